// Water: the wave surface, a float settling at its draft, anchoring, the
// water bomber's scoop and dump, and the spacing of the water sound.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_water.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

// Every sound the flight model starts, with the time it started.
struct played {
  int slot;
  float time, frq, vol, speed;
};
static std::vector<played> g_played;
extern "C" void __real__Z17SOUND_play_bufferiff(int slot, float frq_rat, float vol_rat);
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float frq_rat, float vol_rat) {
  g_played.push_back({slot, mnw.totl_time, frq_rat, vol_rat, flt[0].V_msc});
  __real__Z17SOUND_play_bufferiff(slot, frq_rat, vol_rat);
}

namespace {

TEST(Water, WaveSurface) {
  fm_harness::init();
  atm.wave_length = 40.0f;
  atm.wave_speed = 5.0f;
  // A tenth of a foot or less is flat, and so is a wave without length.
  atm.wave_amp = 0.1f / con.mtrstoft;
  EXPECT_EQ(wave_h(3.0f, 2.0f, 7.0f), 2.0f);
  atm.wave_amp = 2.0f;
  atm.wave_length = 0.0f;
  EXPECT_EQ(wave_h(3.0f, 2.0f, 7.0f), 2.0f);
  atm.wave_length = 40.0f;

  // At time 0 heading 0 the surface does not depend on x.
  atm.wave_dir = 0;
  mnw.totl_time = 0.0f;
  for (float x : {-50.0f, 0.0f, 13.0f})
    EXPECT_NEAR(wave_h(x, 2.0f, 10.0f), 2.0f + 1.0f * std::sin(2.0f * con.pi * 10.0f / 40.0f), 1e-5) << x;

  // The crests travel at the wave speed toward (-sin d, cos d).
  for (int d : {0, 30, 135, 270}) {
    atm.wave_dir = d;
    const float sd = std::sin(d * con.degtorad), cd = std::cos(d * con.degtorad);
    mnw.totl_time = 0.0f;
    const float h0 = wave_h(4.0f, 0.0f, 9.0f);
    mnw.totl_time = 3.0f;
    EXPECT_NEAR(wave_h(4.0f - 15.0f * sd, 0.0f, 9.0f + 15.0f * cd), h0, 1e-3) << d;
  }
  // A direction out of the tables' range is kept in it.
  atm.wave_dir = 400;
  const float h400 = wave_h(4.0f, 0.0f, 9.0f);
  atm.wave_dir = 360;
  EXPECT_EQ(h400, wave_h(4.0f, 0.0f, 9.0f));
  atm.wave_dir = -20;
  const float hneg = wave_h(4.0f, 0.0f, 9.0f);
  atm.wave_dir = 0;
  EXPECT_EQ(hneg, wave_h(4.0f, 0.0f, 9.0f));
}

// A 1000 kg float: body 45, 2 m long, with a flat bottom 1 m wide under the
// six panels the water branch tests, 0.1 m below the centre of gravity (low
// enough to float upright on a footprint that narrow); the region all water.
void float_fixture() {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.m_empty = v.m_max = 1000.0f;
  v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 1.0f;
  v.part_eq[45] = 1;
  flt[0].m_total = 1000.0f;  // for the phase run alone, without the mass step
  const float h = 1.0f / 6.0f, a = 3.5f * h;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) {
      float x, y;
      if (r >= 5 && r <= 12) {
        x = a - (float)(r - 5) * h, y = -0.1f;
      } else if (r < 5) {
        x = a, y = 0.5f - 0.2f * (float)r;
      } else {
        x = -a, y = 0.5f - 0.2f * (float)(17 - r);
      }
      v.body_X[45][s][r] = x;
      v.body_Y[45][s][r] = y;
      v.body_Z[45][s][r] = -1.0f + 2.0f * (float)s / 11.0f;
    }
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 15;
}

TEST(Water, AFloatSettlesLevelAtItsDraft) {
  float_fixture();
  // Dropped in level, 3 cm shallow: it bobs and comes to rest (the model
  // damps heave by the water, not roll or pitch, so it starts level).
  fm_harness::place(0.0, -0.37, 0.0, 0, 0, 0, 0, 0, 0);
  for (int n = 0; n < 1800; n++) fm_harness::frame(1.0f / 60.0f);
  const flt_struct& f = flt[0];
  const float w = f.m_total * con.g;
  EXPECT_NEAR(w, 9798.0f, 1.0f);
  EXPECT_NEAR(f.fnrml_gear_acf, w, 0.01f * w);
  EXPECT_NEAR(0.1 - f.dob_y, 0.5, 0.005);  // Archimedes: 1000 kg in 2 m² of 1000 kg/m³
  EXPECT_NEAR(f.the, 0.0f, 0.2f);
  EXPECT_NEAR(f.phi, 0.0f, 0.2f);
  EXPECT_EQ(f.onground_any, 1);
  EXPECT_EQ(f.onground_all, 1);
  // Lifted clear of the water it floats no more.
  fm_harness::place(0.0, 1.0, 0.0, 0, 0, 0, 0, 0, 0);
  set_vel_flight(0);
  EXPECT_EQ(flt[0].onground_any, 0);
  EXPECT_EQ(flt[0].fnrml_gear_acf, 0.0f);
}

// A flat bottom running through the water at a small trim: its planing
// lift grows with the trim about linearly, as a planing bottom's does (a
// lift slope of 0.5 a radian on the dynamic pressure and the wetted area),
// not with the trim squared, which left a float on its flat keel almost
// without lift at the 2 to 6 degrees it runs on the step; trimmed nose down
// it gets none.
TEST(Water, AFlatBottomPlanesWithALiftAboutLinearInItsTrim) {
  const float V = 10.0f, wetted = 2.0f;  // m/s; the fixture's whole bottom, m²
  auto lift = [&](float trim) {
    float n[2];
    for (int moving = 0; moving < 2; moving++) {
      float_fixture();
      fm_harness::place(0.0, -0.4, 0.0, 0, trim, 0, 0, 0, moving ? -V : 0.0f);
      flt_struct& f = flt[0];
      f.fnrml_gear_acf = f.faxil_gear_acf = 0.0f;
      gear_contact_forces();
      // The water's upward force, out of the aircraft's axes.
      const float s = std::sin(trim * con.degtorad), c = std::cos(trim * con.degtorad);
      n[moving] = f.fnrml_gear_acf * c + f.faxil_gear_acf * s;
    }
    return n[1] - n[0];
  };
  float_fixture();
  const float q = 0.5f * con.planet_rho_water * V * V;
  for (float trim : {2.0f, 4.0f, 8.0f}) {
    const float expected = 0.5f * q * wetted * std::sin(trim * con.degtorad);
    EXPECT_NEAR(lift(trim), expected, 0.1f * expected) << trim;
  }
  EXPECT_NEAR(lift(4.0f) / lift(2.0f), 2.0f, 0.1f);
  EXPECT_LT(std::fabs(lift(-3.0f)), 0.002f * q * wetted);
}

TEST(Water, AnchorPullsBackWhateverTheHeading) {
  struct Row {
    float psi, east, south;
    float side, axial;  // expected, per kg
  } rows[] = {
      {0, 10, 0, -1, 0},     // heading north, drifted east: pulled left
      {180, 10, 0, 1, 0},    // heading south, drifted east: pulled right (west)
      {180, 0, 10, 0, 1},    // heading south, drifted south: pulled aft (north)
      {90, 0, 30, -2, 0},    // heading east, drifted far south: at most 2 m/s2
  };
  for (const Row& r : rows) {
    float_fixture();
    fm_harness::place(0.0, -0.4, 0.0, r.psi, 0, 0, 0, 0, 0);
    flt[0].parkbrake = 0.0f;
    gear_contact_forces();  // afloat, the anchor follows
    flt[0].parkbrake = 1.0f;
    fm_harness::place(r.east, -0.4, r.south, r.psi, 0, 0, 0, 0, 0);
    flt_struct& f = flt[0];
    f.fside_gear_acf = f.faxil_gear_acf = 0.0f;
    gear_contact_forces();
    EXPECT_NEAR(f.fside_gear_acf / f.m_total, r.side, 1e-3) << r.psi << " " << r.east << " " << r.south;
    EXPECT_NEAR(f.faxil_gear_acf / f.m_total, r.axial, 1e-3) << r.psi << " " << r.east << " " << r.south;
  }
}

TEST(Water, WaterRudderSteersAgainstTheSlip) {
  struct Row {
    int pedals;
    float yoke_roll, yoke_hdng, slip, speed, side;  // side force, N
  } rows[] = {
      {0, 1.0f, 0.0f, 0.0f, 5.0f, -625.0f},   // full right on the yoke: 30 deg, k 1
      {0, 0.2f, 0.0f, 0.0f, 5.0f, -187.5f},   // 6 deg, k 0.3
      {1, 1.0f, -0.2f, 0.0f, 5.0f, 187.5f},   // pedals fitted: the rudder axis
      {0, 0.0f, 0.0f, 10.0f, 5.0f, 312.5f},   // nose right of the path
      {0, 1.0f, 0.0f, 0.0f, 30.0f, -800.0f},  // at most the empty mass in newtons
  };
  for (const Row& r : rows) {
    float_fixture();
    veh_struct& v = veh[0];
    v.m_empty = 800.0f;
    v.water_rud_area = 0.05f;
    v.water_rud_maxdef = 30.0f;
    v.water_rud_longarm = 3.0f;
    fm_harness::place(0.0, -0.4, 0.0, r.slip, 0, 0, 0, 0, 0);
    flt[0].h_path = 0.0f;
    flt[0].V_msc = r.speed;
    mnw.eq_ped_nobrk = r.pedals;
    mnw.YK_roll = r.yoke_roll;
    mnw.YK_hdng = r.yoke_hdng;
    flt_struct& f = flt[0];
    f.fside_gear_acf = f.N = 0.0f;
    water_contact();
    EXPECT_NEAR(f.fside_gear_acf, r.side, 0.01f) << r.pedals << " " << r.yoke_roll << " " << r.slip;
    EXPECT_NEAR(f.N, -r.side * 3.0f, 0.05f) << r.pedals << " " << r.yoke_roll << " " << r.slip;
  }
  mnw.eq_ped_nobrk = 0;
  mnw.YK_roll = mnw.YK_hdng = 0.0f;
}

TEST(Water, ScoopAndDump) {
  float_fixture();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.jett_is_water = 1;
  v.m_jettison = 1200.0f;
  set.water_scoop = 1;
  f.onground_any = 1;
  f.V_msc = 30.0f;
  mnw.prd_FM = 0.01f;
  for (int n = 0; n < 100; n++) {
    f.faxil_aero_acf = 0.0f;
    water_scoop_and_dump();
  }
  EXPECT_NEAR(f.m_jettison, 100.0f, 0.01f);
  EXPECT_NEAR(f.faxil_aero_acf, 100.0f * 30.0f, 0.01f);
  // Full, it scoops no more.
  f.m_jettison = 1200.0f;
  f.faxil_aero_acf = 0.0f;
  water_scoop_and_dump();
  EXPECT_EQ(f.faxil_aero_acf, 0.0f);
  EXPECT_EQ(f.m_jettison, 1200.0f);
  // Dumped in four seconds.
  set.water_scoop = 0;
  f.is_dumping_water = 1;
  for (int n = 0; n < 399; n++) water_scoop_and_dump();
  EXPECT_EQ(f.is_dumping_water, 1);
  water_scoop_and_dump();
  water_scoop_and_dump();
  EXPECT_EQ(f.is_dumping_water, 0);
  EXPECT_EQ(f.m_jettison, 0.0f);
  set.water_scoop = 0;
}

TEST(Water, TheCellTestStaysOnTheGrid) {
  fm_harness::init();
  landuse[GRID_NI - 1][GRID_NJ - 1] = 14;
  EXPECT_EQ(cell_is_wet(GRID_NI - 1, GRID_NJ - 1), 1);
  EXPECT_EQ(cell_is_wet(GRID_NI + 50, GRID_NJ + 50), 1);
  landuse[0][0] = 15;
  EXPECT_EQ(cell_is_wet(-3, -7), 1);
  EXPECT_EQ(cell_is_wet(100, 100), 0);
  fm_harness::flat_ground(0.0f);
}

TEST(Water, WaterSoundAtMostEveryOneAndAHalfSeconds) {
  float_fixture();
  fm_harness::place(0.0, -0.4, 0.0, 0, 0, 0, 0, 0, -10.0f);
  g_played.clear();
  for (int n = 0; n < 600; n++) fm_harness::frame(1.0f / 60.0f);  // ten seconds afloat
  std::vector<played> water;
  for (const played& p : g_played)
    if (p.slot == 39) water.push_back(p);
  ASSERT_GE(water.size(), 5u);
  for (std::size_t k = 1; k < water.size(); k++) EXPECT_GT(water[k].time - water[k - 1].time, 1.5f);
  // Pitch and loudness grow with the speed (about 10 m/s here).
  EXPECT_GT(water[0].speed, 5.0f);
  EXPECT_FLOAT_EQ(water[0].frq, 0.05f * water[0].speed);
  EXPECT_FLOAT_EQ(water[0].vol, 0.02f * water[0].speed);
}

}  // namespace
