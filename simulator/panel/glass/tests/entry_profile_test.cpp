// The nominal entry profile, the page the distance to go selects, the
// distance and value scales and the reference the guidance rests on.
#include "simulator/panel/glass/tests/entry_support.h"

using entry_support::EntryTest;

namespace {

class EntryProfile : public EntryTest {
 protected:
  // The vehicle at alt_ft above the destination at vel_fs, dis nm to go.
  void vehicle(float alt_ft, float vel_fs, float dis) {
    flt[0].dob_y = alt_ft * con.fttomtrs;
    flt[0].V_msc = vel_fs * con.fttomtrs;
    orb.dis_nm = dis;
    ASSERT_TRUE(entry_state_update());
  }
};

TEST_F(EntryProfile, EnergyColumnIsMadeInDoublePrecision) {
  EXPECT_NEAR(nomin_enr[3], 1868488.0f, 1.0f);
  EXPECT_NEAR(nomin_enr[4], 684986.0f, 1.0f);
  EXPECT_NEAR(nomin_enr[5], 180307.0f, 1.0f);
  for (int i = 0; i < 8; i++)
    EXPECT_EQ(nomin_enr[i], (float)(nomin_alt[i] + (double)nomin_vel[i] * nomin_vel[i] / 64.23)) << i;
}

TEST_F(EntryProfile, PageFollowsTheDistanceToGo) {
  const struct {
    float dis;
    int page;
  } rows[] = {{6000, 0}, {1100, 0}, {1099.9f, 1}, {591, 1}, {590, 2}, {60, 4},
              {59.9f, 5}, {16, 5}, {15.9f, 6}, {0, 6}, {NAN, 0}};
  for (const auto& r : rows) EXPECT_EQ(entry_page(r.dis), r.page) << r.dis;
}

TEST_F(EntryProfile, DistanceScaleRunsFromTheNearEndToTheFarEnd) {
  for (int p = 0; p <= 6; p++) {
    orb.EFIS_mode = p;
    bool defined = false;
    EXPECT_FLOAT_EQ(TAEM_disX(nomin_dis[p + 1], &defined), -47.0f) << p;
    EXPECT_TRUE(defined);
    EXPECT_NEAR(TAEM_disX(nomin_dis[p]), 91.0f, 1e-4f) << p;
    EXPECT_FLOAT_EQ(entry_value_y(nomin_alt, nomin_alt[p + 1]), -78.0f);
    EXPECT_FLOAT_EQ(entry_value_y(nomin_alt, nomin_alt[p]), 78.0f);
  }
  orb.EFIS_mode = 0;
  EXPECT_NEAR(TAEM_disX(3076.5f), 138.0f * std::sqrt(0.5f) - 47.0f, 1e-3f);
  EXPECT_NEAR(TAEM_disX(3076.5f), 50.58f, 0.01f);
  // Inside the near end, and a distance that is not a number: held at the
  // near end, with no place of their own.
  const struct {
    int page;
    float dis;
  } outside[] = {{6, 3.0f}, {6, 0.0f}, {3, -5.0f}, {0, NAN}};
  for (const auto& o : outside) {
    orb.EFIS_mode = o.page;
    bool defined = true;
    EXPECT_EQ(TAEM_disX(o.dis, &defined), -47.0f) << o.dis;
    EXPECT_FALSE(defined) << o.dis;
  }
}

TEST_F(EntryProfile, ReferenceAndRatioAtTheEndsOfThePages) {
  // Row 3's speed and altitude at 378 nm: the near end of the speed page.
  vehicle(152000.0f, 10500.0f, 378.0f);
  EXPECT_EQ(orb.EFIS_mode, 2);
  entry_reference r = entry_reference_at(TAEM_disX(orb.dis_nm));
  EXPECT_NEAR(r.energy_ref, 10500.0f, 0.01f);
  EXPECT_NEAR(r.energy_rat, 1.0f, 1e-4f);
  // Just inside: the far end of the first energy page, whose table divides
  // by 64.23 where the vehicle's energy divides by 64.34.
  vehicle(152000.0f, 10500.0f, 377.999f);
  EXPECT_EQ(orb.EFIS_mode, 3);
  r = entry_reference_at(TAEM_disX(orb.dis_nm));
  EXPECT_NEAR(r.energy_ref, nomin_enr[3], 50.0f);
  EXPECT_NEAR(r.energy_rat, 0.99843f, 2e-5f);
  // The first altitude page at its near end refers to the energy there.
  vehicle(30000.0f, 701.0f, 16.0f);
  EXPECT_EQ(orb.EFIS_mode, 5);
  r = entry_reference_at(TAEM_disX(orb.dis_nm));
  EXPECT_NEAR(r.energy_ref, nomin_enr[6], 0.5f);
  EXPECT_FLOAT_EQ(r.energy_ref_pix, -78.0f);
  // A vehicle at rest on the ground divides by 1, not by nothing.
  vehicle(0.0f, 0.0f, 16.0f);
  orb.EFIS_mode = 2;
  r = entry_reference_at(NAN);
  EXPECT_EQ(r.energy_rat, 0.0f);
}

TEST_F(EntryProfile, NoAirportDestinationLeavesTheStateAlone) {
  orb.dis_nm = 100.0f;
  orb.EFIS_mode = 2;
  orb.vel_fs = 123.0f;
  flt[0].V_msc = 3000.0f;
  nav.gps_use_index = (int)vec_apt.size();
  EXPECT_FALSE(entry_state_update());
  nav.gps_use_index = -1;
  EXPECT_FALSE(entry_state_update());
  nav.gps_use_index = 0;
  nav.gps_type = 2;
  EXPECT_FALSE(entry_state_update());
  EXPECT_EQ(orb.EFIS_mode, 2);
  EXPECT_EQ(orb.vel_fs, 123.0f);
}

TEST_F(EntryProfile, AxisLabelsOfEveryPage) {
  const struct {
    const char *dislo, *dishi, *enrlo, *enrhi;
  } rows[7] = {
      {"1100nm", "5053nm", "11257kt", "15241kt"}, {"591nm", "1100nm", "8294kt", "11257kt"},
      {"378nm", "591nm", "6221kt", "8294kt"},     {"166nm", "378nm", "684kft", "1868kft"},
      {"60nm", "166nm", "180kft", "684kft"},      {"16nm", "60nm", "30000ft", "83000ft"},
      {"4nm", "16nm", "5800ft", "30000ft"},
  };
  for (int p = 0; p <= 6; p++) {
    orb.dis_nm = 0.5f * (nomin_dis[p] + nomin_dis[p + 1]);
    entry_support::slot(190);
    entry_support::clear();
    update_orb_vert();
    ASSERT_EQ(orb.EFIS_mode, p);
    const auto& t = entry_support::rec().texts;
    ASSERT_GE(t.size(), 12u);
    // The title and seven tab labels come first.
    const std::string dislo = rows[p].dislo, dishi = rows[p].dishi, lo = rows[p].enrlo, hi = rows[p].enrhi;
    EXPECT_EQ(t[8].s, dislo);
    EXPECT_EQ(t[8].x, -64.0f);
    EXPECT_EQ(t[8].y, -3.0f);
    EXPECT_EQ(t[9].s, dishi);
    EXPECT_EQ(t[9].x, 111.0f - 6.0f * (float)dishi.size());
    EXPECT_EQ(t[10].s, lo);
    EXPECT_EQ(t[10].x, 22.0f - 3.0f * (float)lo.size());
    EXPECT_EQ(t[10].y, -98.0f);
    EXPECT_EQ(t[11].s, hi);
    EXPECT_EQ(t[11].x, 22.0f - 3.0f * (float)hi.size());
    EXPECT_EQ(t[11].y, 87.0f);
    if (p == 0) EXPECT_EQ(t[9].x, 75.0f);
    if (p == 6) EXPECT_EQ(t[9].x, 87.0f);
  }
}

TEST_F(EntryProfile, NoAirportDestinationDrawsNothing) {
  orb.dis_nm = 300.0f;
  entry_support::slot(190);
  update_orb_vert();
  ASSERT_EQ(orb.EFIS_mode, 3);
  const entry_state before = orb;
  orb.dis_nm = 800.0f;
  for (int index : {(int)vec_apt.size(), -1}) {
    nav.gps_use_index = index;
    entry_support::clear();
    update_orb_vert();
    EXPECT_TRUE(entry_support::rec().empty()) << index;
    EXPECT_EQ(orb.EFIS_mode, 3);
    EXPECT_EQ(orb.old_mode, before.old_mode);
    EXPECT_EQ(orb.x_predictor, before.x_predictor);
  }
}

}  // namespace
