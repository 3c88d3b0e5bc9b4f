// The design checks, built as each program that reads designs: one mutation
// per check of designs that pass, the alert each program raises, and the
// autopilot's instrument sources the simulator takes from the panel.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/hl_exception.h"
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

// The trainer as it stands after a read, in slot p.
veh_struct& trainer(int p = 0) {
  std::memset(&veh[p], 0, sizeof veh[p]);
  aircraft_designs::build_trainer(veh[p]);
  ACF_autoset(p);
  std::strcpy(veh[p].path, "/planes/Trainer.acf");
  return veh[p];
}

// Runs the checks and returns the line of the one alert raised, 0 for none.
int failed_line(int p, int is_batch = 0) {
  testkit::clear_alerts();
  try {
    ACF_check(p, is_batch);
  } catch (const XException&) {
  }
  EXPECT_LE(testkit::alerts().size(), 1u);
  return testkit::alerts().empty() ? 0 : testkit::alerts()[0].line_no;
}

TEST(AcfCheck, EachCheckCatchesItsMutation) {
  struct row {
    int line;
    std::function<void(veh_struct&)> spoil;
  } rows[] = {
      {428, [](veh_struct& v) { std::strcpy(v.tailnum, "   "); }},
      {440, [](veh_struct& v) { v.prop_type[0] = 1; }},
      {441, [](veh_struct& v) { v.max_pitch[0] = 25.0f; }},
      {446, [](veh_struct& v) { v.Vne_kts = 0.0f; }},
      {451, [](veh_struct& v) { v.m_empty = 0.0f; }},
      {452, [](veh_struct& v) { v.m_max = 0.0f; }},
      {456, [](veh_struct& v) { v.m_empty = v.m_max + 1.0f; }},
      {466, [](veh_struct& v) { v.engn_type[0] = 4, v.thrust_max = 1000.0f; }},
      {471, [](veh_struct& v) { v.rev_thrust_EQ = 1; }},
      {475, [](veh_struct& v) { v.throt_max_FWD = 0.0f; }},
      {480, [](veh_struct& v) { v.rev_thrust_EQ = 1, v.throt_max_REV = 0.5f, v.throt_max_FWD = 0.4f; }},
      {486, [](veh_struct& v) { v.MP_max = 0.0f; }},
      {494, [](veh_struct& v) { v.RSC_mingreen_ENGN = 0.0f; }},
      {497, [](veh_struct& v) { v.RSC_idlespeed_ENGN = 3000.0f; }},
      {500, [](veh_struct& v) { v.power_max = 0.0f; }},
      {505, [](veh_struct& v) { v.engn_type[0] = 5, v.face_jet = 20.0f; }},
      {509, [](veh_struct& v) { v.engn_type[0] = 6, v.rock_max_sl = v.rock_max_vac = 100.0f; }},
      {532, [](veh_struct& v) { v.ail1_vmax = 0.0f; }},
      {537, [](veh_struct& v) { v.ail2[11][0] = 1, v.ail2_vmax = 0.0f; }},
      {542, [](veh_struct& v) { v.spo1[8][0] = 1, v.spo1_vmax = 0.0f; }},
      {547, [](veh_struct& v) { v.spo2[9][1] = 1, v.spo2_vmax = 0.0f; }},
      {554, [](veh_struct& v) { v.flap[10][3] = 1; }},
      {560, [](veh_struct& v) { v.flap_dn[3] = 0.0f; }},
      {569, [](veh_struct& v) { v.tire_radius[68] = 0.0f; }},
      {573, [](veh_struct& v) { v.h_eqlbm = 0.0f; }},
      {581, [](veh_struct& v) { v.Croot[16] = 0.0f; }},
      {590, [](veh_struct& v) { v.has_HOOPS_HUD = 1, v.HUD_del_x = 1.0f; }},
      {601, [](veh_struct& v) { v.tank_rat[1] = 0.49f; }},
      // Designs that pass.
      {0, [](veh_struct& v) { std::strcpy(v.tailnum, " X "); }},
      {0, [](veh_struct& v) { v.flap_detents = 0, v.flap_dn[0] = 0.0f, v.flap_dn[3] = 0.0f; }},
      {0, [](veh_struct& v) { v.m_fuel_tot = 0.0f, v.tank_rat[1] = 0.0f; }},
      // No cutout speeds, and no surfaces they would stop.
      {0, [](veh_struct& v) {
         v.ail1_vmax = v.ail2_vmax = v.spo1_vmax = v.spo2_vmax = 0.0f;
         std::memset(v.ail1, 0, sizeof v.ail1);
       }},
  };
  for (const row& r : rows) {
    veh_struct& v = trainer();
    r.spoil(v);
    EXPECT_EQ(failed_line(0), r.line) << "expected line " << r.line;
  }
}

TEST(AcfCheck, EnginesAndPropellersEachTestTheirOwn) {
  // Engine 0 a jet without thrust, engine 1 a piston engine without
  // manifold pressure: engine 0's pass reports the thrust, and only that.
  veh_struct& v = trainer();
  v.num_engines = v.num_thrustpoints = 2;
  v.engn_type[0] = 5;
  v.face_jet = 20.0f;
  v.thrust_max = 0.0f;
  v.engn_type[1] = 0;
  v.MP_max = 0.0f;
  EXPECT_EQ(failed_line(0), 505);

  // Propeller 1 is variable-pitch with one pitch: its own values count, not
  // propeller 0's.
  veh_struct& w = trainer();
  w.num_engines = w.num_thrustpoints = 2;
  w.engn_type[1] = 0;
  w.prop_type[1] = 1;
  w.min_pitch[1] = w.max_pitch[1] = 20.0f;
  EXPECT_EQ(failed_line(0), 440);
  w.max_pitch[1] = 35.0f;
  EXPECT_EQ(failed_line(0), 0);

  // A glider: no engines, no throttle.
  std::memset(&veh[0], 0, sizeof veh[0]);
  aircraft_designs::build_glider(veh[0]);
  ACF_autoset(0);
  veh[0].throt_max_FWD = 0.0f;
  EXPECT_EQ(failed_line(0), 0);
}

TEST(AcfCheck, EachProgramRaisesTheAlertItsWay) {
  for (int batch : {0, 1}) {
    veh_struct& v = trainer();
    v.Vne_kts = 0.0f;
    ASSERT_EQ(failed_line(0, batch), 446);
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.file, "IO_ACF");
    EXPECT_EQ(a.line[0], "You entered a Vne of zero!");
    EXPECT_EQ(a.line[2], "");
    switch (hl_program) {
      case PROGRAM_SIMULATOR:
        // A message even so: the loader falls back on the default aircraft.
        EXPECT_EQ(a.type, ALERT_MESSAGE);
        EXPECT_EQ(a.line[3], "Fix this problem in Hullwright. The plane in question is: /planes/Trainer.acf");
        break;
      case PROGRAM_AIRCRAFT_EDITOR:
        EXPECT_EQ(a.type, batch ? ALERT_FATAL : ALERT_MESSAGE);
        EXPECT_EQ(a.line[3].rfind("I CAN READ AND WRITE THE FILE", 0), 0u);
        EXPECT_EQ(a.line[3].substr(a.line[3].size() - 19), "/planes/Trainer.acf");
        break;
      default:
        EXPECT_EQ(a.type, batch ? ALERT_FATAL : ALERT_MESSAGE);
        EXPECT_EQ(a.line[3], "");
        break;
    }
  }
  trainer();
  EXPECT_EQ(ACF_check(0, 0), 1);
}

TEST(AcfCheck, AutopilotSourcesFromThePanelOfTheUsersAircraft) {
  for (int p : {0, 1}) {
    veh_struct& v = trainer(p);
    v.ins_type[4] = 90;
    nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 7;
    EXPECT_EQ(failed_line(p), 0);
    const bool sets = hl_program == PROGRAM_SIMULATOR && p == 0;
    EXPECT_EQ(nav.otto_ah_vac_ele, sets ? 0 : 7) << p;
    EXPECT_EQ(nav.otto_dg_vac_ele, sets ? 1 : 7) << p;
  }
}

}  // namespace
