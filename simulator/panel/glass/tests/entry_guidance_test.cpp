// The guidance cues: the bank command and its side, the dynamic pressure
// and destination read-outs, the energy deviation and the schedules of
// angle of attack and deceleration with their markers.
#include <vector>

#include "simulator/panel/glass/tests/entry_support.h"

using entry_support::EntryTest;
using entry_support::rec;

namespace {

// Each test sets the global flight state, draws one page through cues() and then checks the
// recorded texts or orb. The globals persist between calls in a test, so the order of calls
// matters.
class EntryGuidance : public EntryTest {
 protected:
  // The record is cleared last before the draw, so rec() holds only this call's output. The second
  // reference value is the nominal energy in feet on pages 5 and 6; the third is the energy ratio
  // that moves the bank pointer.
  void cues(int page, entry_reference ref) {
    orb.EFIS_mode = page;
    entry_support::slot(190);
    entry_support::clear();
    entry_guidance_cues(ref);
  }
  // The text drawn right after `label`, or "" when none.
  static std::string after(const std::string& label) {
    // Only the first match counts. Writing the bound as k + 1 < size() keeps an empty record from
    // wrapping below zero.
    const auto& t = rec().texts;
    for (size_t k = 0; k + 1 < t.size(); k++)
      if (t[k].s == label) return t[k + 1].s;
    return "";
  }
  // Matches stay in drawing order, which the marker tests rely on when they index the result.
  static std::vector<entry_support::text_call> all(const std::string& s) {
    std::vector<entry_support::text_call> out;
    for (const auto& t : rec().texts)
      if (t.s == s) out.push_back(t);
    return out;
  }
};

TEST_F(EntryGuidance, BankPointerFromTheEnergyRatio) {
  struct row {
    float rat, phi;
    int roll_dir;
    float x;
  };
  // Centre is x = -23, and 40 units stand for 60 degrees. Ratio 1.00 puts the pointer 20 units to
  // one side, and roll_dir 2 mirrors it, giving -43 or -3. Travel stops 40 units out: the row with
  // phi -50 would pass 17 but is held there. A NaN ratio reads as centred.
  const row rows[] = {
      {0.97f, 0, 0, -23}, {0.5f, 0, 0, -23}, {1.00f, 0, 0, -43}, {1.05f, 0, 0, -63},
      {1.00f, 0, 2, -3},  {0.97f, 20, 0, -23 - 20 * 40.0f / 60.0f}, {1.05f, -50, 2, 17}, {NAN, 0, 0, -23},
  };
  for (const row& r : rows) {
    orb.roll_dir = r.roll_dir;
    // A course of 90 lies inside the hysteresis band, so the roll_dir set above survives the call.
    nav.gps_crnt_course_true = 90.0f;
    flt[0].phi = r.phi;
    cues(2, {0, 1, r.rat});
    const auto v = all("v");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].x, r.x, 1e-3f) << r.rat << " phi " << r.phi;
    EXPECT_EQ(v[0].y, 80.0f);
  }
}

TEST_F(EntryGuidance, BankSideKeepsFourDegreesOfHysteresis) {
  const struct {
    float course;
    int side;
  } seq[] = {{91, 0}, {92.5f, 2}, {89, 2}, {87.9f, 0}, {90, 0}, {NAN, 0}};
  // Each row starts from the side the previous one left. The side becomes 2 above 92 and 0 below
  // 88; 89 keeps 2, 90 keeps 0, and NaN changes nothing.
  for (const auto& s : seq) {
    nav.gps_crnt_course_true = s.course;
    cues(0, {0, 1, 1});
    EXPECT_EQ(orb.roll_dir, s.side) << s.course;
  }
  // The altitude pages leave the side alone.
  nav.gps_crnt_course_true = 200.0f;
  cues(5, {0, 1, 1});
  EXPECT_EQ(orb.roll_dir, 0);
}

TEST_F(EntryGuidance, DestinationAndDynamicPressureReadouts) {
  struct row {
    float course, q_pa;
    const char *offset, *side, *q;
  };
  // A pound-force here is a pound under the planet's own surface gravity
  // (9.798 m/s^2), so 10,131 Pa reads 211.7 psf.
  const row rows[] = {
      {300, 0, "90", "right", "0000.0"},    {95.7f, 1621, "05", "right", "0033.8"},
      {45, 10131, "45", "left", "0211.7"},  {90, 1e30f, "00", "left", "0000.0"},
      {NAN, NAN, "00", "left", "0000.0"},
  };
  // Read-outs are cut, not rounded: 5.7 degrees shows 05. The offset stops at 90, so course 300,
  // 210 degrees off, shows 90.
  for (const row& r : rows) {
    nav.gps_crnt_course_true = r.course;
    flt[0].Qstatic = r.q_pa;
    cues(1, {0, 1, 1});
    EXPECT_EQ(after("Q:"), r.q) << r.q_pa;
    EXPECT_EQ(after("dest:"), r.offset) << r.course;
    EXPECT_EQ(after(r.offset), r.side) << r.course;
    ASSERT_NE(rec().text("Q:"), nullptr);
    EXPECT_EQ(rec().texts.at(5).x, -36.0f);
  }
}

TEST_F(EntryGuidance, SchedulesOfAngleOfAttackAndDeceleration) {
  const struct {
    float v, alpha, decel, tol;
  } rows[] = {
      {20000, 40, 17.2857f, 0.01f}, {2500, 13.745f, 20.5f, 0.01f}, {13999, 40.2f, 33, 0.05f},
      {14000, 40, 33, 0.01f},       {10500, 35.202f, 33, 0.01f},    {22000, 40, 11, 0.01f},
      {25000, 40, 5.5f, 0.01f},     {26000, 40, 5, 0.01f},         {0, 4.177f, 20.5f, 0.01f},
  };
  // The rows at 13,999 and 14,000 ft/s straddle a change in the angle-of-attack schedule, from
  // about 40.2 to 40.
  for (const auto& r : rows) {
    EXPECT_NEAR(entry_alpha_des(r.v), r.alpha, r.tol) << r.v;
    EXPECT_NEAR(entry_decel_des(r.v), r.decel, r.tol) << r.v;
  }
}

TEST_F(EntryGuidance, ScheduleScaleAndMarkers) {
  orb.vel_fs = 20000.0f;
  struct row {
    float alpha, g_axil;
    float alpha_y, decel_y;
  };
  // g_axil is in g, so dividing by g in ft/s^2 makes the last row a deceleration of 10 ft/s^2: 3.5
  // * 10 - 98 = -63. Values are held to 0 to 50, hence the limits -98 and 77.
  const float g_fs = con.g * con.mtrstoft;
  const row rows[] = {
      {60.0f, -100.0f, 77.0f, 77.0f},
      {-5.0f, 1.0f, -98.0f, -98.0f},
      {20.0f, -10.0f / g_fs, -28.0f, -63.0f},
  };
  for (const row& r : rows) {
    flt[0].alpha = r.alpha;
    flt[0].g_axil = r.g_axil;
    cues(3, {0, 1, 1});
    // In both lists the schedule's marker comes first and the vehicle's second.
    const auto up = all(">"), down = all("<");
    ASSERT_EQ(up.size(), 2u);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(up[0].x, -98.0f);
    EXPECT_NEAR(up[0].y, 3.5f * 40.0f - 98.0f, 1e-3f);  // the schedule at 20,000 ft/s
    EXPECT_NEAR(up[1].y, r.alpha_y, 1e-3f) << r.alpha;
    EXPECT_EQ(down[0].x, -89.0f);
    EXPECT_NEAR(down[0].y, 3.5f * 17.2857f - 98.0f, 0.01f);
    EXPECT_NEAR(down[1].y, r.decel_y, 1e-3f) << r.g_axil;
  }
  // Eleven labels up the scale.
  const auto* five = rec().text("5 - 5");
  const auto* fifteen = rec().text("15 - 15");
  ASSERT_TRUE(five && fifteen && rec().text("50 - 50") && rec().text("0 - 0"));
  // Wider labels start further left, and each sits 3 units below its mark, hence 101 rather than
  // 98.
  EXPECT_EQ(five->x, -103.0f);
  EXPECT_NEAR(five->y, 17.5f - 101.0f, 1e-4f);
  EXPECT_EQ(fifteen->x, -109.0f);
  EXPECT_NEAR(fifteen->y, 52.5f - 101.0f, 1e-4f);
  EXPECT_EQ(rec().text("55 - 55"), nullptr);
}

TEST_F(EntryGuidance, EnergyDeviationOnTheAltitudePages) {
  const struct {
    float dev, y;
  } rows[] = {{-4000, -96}, {-9000, -96}, {0, -56}, {4000, -36}, {8000, -16}, {20000, -16}};
  // The scale is uneven: 4,000 ft low moves the mark 40 units down from -56, but 4,000 ft high
  // only 20 up. It stops at -96 and -16.
  for (int page : {5, 6}) {
    for (const auto& r : rows) {
      orb.enr_ft = 50000.0f + r.dev;
      cues(page, {0, 50000.0f, 1});
      const auto mark = all(">");
      // A single ">" also shows that the angle-of-attack markers are absent here.
      ASSERT_EQ(mark.size(), 1u);
      EXPECT_EQ(mark[0].x, 76.0f);
      EXPECT_NEAR(mark[0].y, r.y, 1e-3f) << r.dev;
      EXPECT_NE(rec().text("energy -nom"), nullptr);
      EXPECT_EQ(rec().text("delta roll"), nullptr);
      EXPECT_EQ(rec().text("alp dec"), nullptr);
    }
  }
  cues(4, {0, 50000.0f, 1});
  EXPECT_EQ(rec().text("energy -nom"), nullptr);
  EXPECT_NE(rec().text("delta roll"), nullptr);
}

}  // namespace
