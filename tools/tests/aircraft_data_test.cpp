// Checks the aircraft the build wrote into the data tree (the tests run from
// its root): each reads without an alert in this program, and the trainer and
// the airliner have the geometry, masses and engines of their class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_io.h"
#include "tools/make_aircraft_designs.h"

#if defined(HL_PROGRAM_SIMULATOR)
#include "simulator/ui/set_struct.h"
// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;
#endif

namespace {

constexpr float FT = 0.3048f, LB = 0.4535925f;

int read(const char* relative, const char* name) {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  app_path = std::filesystem::current_path().string() + "/";
  afl_path = app_path + "Airfoils:";
  std::memset(&veh[0], 0, sizeof veh[0]);
  std::strcpy(veh[0].name, name);
  std::strcpy(veh[0].path, (app_path + relative).c_str());
  return IO_acf(ACF_IO_READ, 0, 0);
}

TEST(AircraftData, EveryDesignReadsWithoutAnAlert) {
  for (const aircraft_designs::design& d : aircraft_designs::written_designs()) {
    testkit::clear_alerts();
    EXPECT_EQ(read(d.path, d.name), 1) << d.path;
    for (const alert_record& a : testkit::alerts()) ADD_FAILURE() << d.path << ": " << a.line[0];
    if (hl_program != PROGRAM_BRIEFING) {
      // The airfoils of the tailplane were loaded.
      EXPECT_GT(veh[0].afl[16].clM[0][0], 0.05f) << d.path;
    }
  }
}

TEST(AircraftData, TheTrainerIsAFourSeatHighWingTrainer) {
  if (hl_program != PROGRAM_SIMULATOR) GTEST_SKIP() << "the design itself is checked once";
  ASSERT_EQ(read(aircraft_designs::kTrainerPath, "Trainer Four.acf"), 1);
  const veh_struct& v = veh[0];
  EXPECT_NEAR(aircraft_designs::wing_span_m(v), 11.0f, 0.05f);
  EXPECT_NEAR(aircraft_designs::wing_area_m2(v), 16.2f, 0.1f);
  EXPECT_FLOAT_EQ(v.dihed1[10], 1.7f);
  EXPECT_NEAR(v.incidence[8][0] - v.incidence[10][4], 5.0f * 0.9f, 0.01f);  // washout, element centres
  EXPECT_NEAR(v.m_empty * LB, 760.0f, 0.5f);
  EXPECT_NEAR(v.m_max * LB, 1157.0f, 0.5f);
  EXPECT_NEAR(v.power_max * 0.7457f, 134.0f, 0.5f);
  EXPECT_FLOAT_EQ(v.MP_max, 29.92f);
  EXPECT_EQ(v.engn_type[0], 0);
  EXPECT_EQ(v.prop_type[0], 0);
  EXPECT_FLOAT_EQ(v.min_pitch[0], v.max_pitch[0]);
  EXPECT_NEAR(2.0f * v.semilen_SEG[0] * FT, 1.9f, 0.01f);
  EXPECT_FLOAT_EQ(v.num_blades[0], 2.0f);
  EXPECT_STREQ(v.tailnum, "N401TF");
  EXPECT_EQ(v.cockpit_type, 0);
  // The basic six of its panel, in a T.
  for (int t : {80, 90, 94, 101, 109, 122})
    EXPECT_NE(std::find(std::begin(v.ins_type), std::end(v.ins_type), t), std::end(v.ins_type)) << t;
  EXPECT_EQ(v.gear_retract, 0);
  EXPECT_EQ(v.gear_steers[67], 1);
  EXPECT_EQ(v.steer_gear, 67);
  EXPECT_EQ(v.num_tanks, 2);
  EXPECT_FLOAT_EQ(v.tank_rat[0] + v.tank_rat[1], 1.0f);
  EXPECT_EQ(v.flap_detents, 3);
  EXPECT_FLOAT_EQ(v.flap_dn[3], 30.0f);
  // The wing's reference line is its quarter chord; the centre of gravity
  // lies between the loading limits, inside the class's envelope of 15 %
  // to 36 % of the mean chord behind its leading edge.
  const float mac = aircraft_designs::wing_mac_m(v) / FT;
  const float le_mac = aircraft_designs::wing_mac_quarter_z_m(v) / FT - 0.25f * mac;
  EXPECT_GT((v.cgZ - le_mac) / mac, 0.15f);
  EXPECT_LT((v.cgZ - le_mac) / mac, 0.36f);
  EXPECT_NEAR((v.cgZ_fwd - le_mac) / mac, 0.15f, 0.01f);
  EXPECT_NEAR((v.cgZ_aft - le_mac) / mac, 0.36f, 0.01f);
  // Every design sets where its stall warning sounds.
  EXPECT_GT(v.stall_warn_aoa, 5.0f);
  EXPECT_LT(v.cgZ_fwd, v.cgZ);
  EXPECT_GT(v.cgZ_aft, v.cgZ);
  EXPECT_NEAR(v.Zarm[8] * FT - 0.25f * v.Croot[8] * FT, 1.75f, 0.01f);  // the leading edge at the root
  EXPECT_NEAR(v.body_Z[44][19][0] * FT, 8.2f, 0.01f);
  EXPECT_NEAR(2.0f * v.body_X[44][5][4] * FT, 1.1f, 0.1f);  // cabin width
  EXPECT_EQ(v.rev_con[16], 0);                                // the tail lies behind the centre of gravity
  EXPECT_EQ(v.rev_con[18], 0);
}

TEST(AircraftData, TheDefaultAircraftIsAFourEngineWideBody) {
  if (hl_program != PROGRAM_SIMULATOR) GTEST_SKIP() << "the design itself is checked once";
  ASSERT_EQ(read(aircraft_designs::kDefaultPath, "Jumbo-400.acf"), 1);
  const veh_struct& v = veh[0];
  EXPECT_NEAR(aircraft_designs::wing_span_m(v), 64.4f, 0.5f);
  EXPECT_NEAR(aircraft_designs::wing_area_m2(v), 525.0f, 10.0f);
  EXPECT_FLOAT_EQ(v.sweep1[8], 37.5f);
  EXPECT_NEAR(v.m_max * LB, 397000.0f, 100.0f);
  EXPECT_NEAR(v.m_empty * LB, 180000.0f, 100.0f);
  EXPECT_EQ(v.num_engines, 4);
  for (int en = 0; en < 4; en++) EXPECT_EQ(v.engn_type[en], 5);
  EXPECT_EQ(v.prop_type[0], 9);
  EXPECT_NEAR(v.thrust_max * 4.448222f / 1000.0f, 250.0f, 0.5f);
  EXPECT_EQ(v.gear_retract, 1);
  EXPECT_EQ(v.gear_type[68], 5);
  EXPECT_EQ(v.slatEQ, 1);
  EXPECT_EQ(v.flapEQ, 1);
  EXPECT_EQ(v.is_flying_stab, 1);
}

TEST(AircraftData, TheTestFixturesAreWhatTheyClaim) {
  if (hl_program != PROGRAM_SIMULATOR) GTEST_SKIP() << "the designs themselves are checked once";
  ASSERT_EQ(read(aircraft_designs::kGliderPath, "Sailplane 15.acf"), 1);
  EXPECT_EQ(veh[0].num_engines, 0);
  EXPECT_NEAR(aircraft_designs::wing_span_m(veh[0]), 15.0f, 0.1f);

  ASSERT_EQ(read(aircraft_designs::kTwinJetPath, "Twin Jet 9.acf"), 1);
  EXPECT_EQ(veh[0].num_engines, 2);
  EXPECT_EQ(veh[0].engn_type[1], 5);

  ASSERT_EQ(read(aircraft_designs::kHelicopterPath, "Rotor Utility.acf"), 1);
  EXPECT_EQ(veh[0].has_collective, 1);
  EXPECT_EQ(veh[0].collective_en, 0);
  EXPECT_EQ(veh[0].has_tailrotor, 1);
  for (int part = 67; part <= 70; part++) EXPECT_EQ(veh[0].gear_type[part], 1) << part;

  ASSERT_EQ(read(aircraft_designs::kFloatPlanePath, "Float Utility.acf"), 1);
  EXPECT_EQ(veh[0].has_gear, 0);
  EXPECT_EQ(veh[0].part_eq[45] + veh[0].part_eq[46], 2);
  EXPECT_GT(veh[0].h_eqlbm, 0.01f);
}

}  // namespace
