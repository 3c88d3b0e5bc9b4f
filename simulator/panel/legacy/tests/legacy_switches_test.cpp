// The legacy switches, selectors, handles and lamps worked with the mouse:
// the sprites they draw and the gear sound are recorded, the hot spots are
// the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

using namespace panel_fixture;
using legacy_record::sounds;

enum class mouse { away, hover, click, hold, release };

class LegacySwitches : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(100.0f, 0.02f);
  }
  // One pass of slot `type` at (100, 100) with the mouse at (dx, dy) from
  // its origin, clicked or held as asked; returns the states drawn.
  std::vector<int> pass(int type, mouse m = mouse::away, float dx = 0, float dy = 0, int en = 0) {
    make_slot(0, type, 100, 100);
    const bool there = m != mouse::away;
    mnw.mx = 100 + (there ? dx : 500);
    mnw.my = 100 + (there ? dy : 500);
    mnw.mouse_clicked = m == mouse::click;
    mnw.now_dragging = m == mouse::click || m == mouse::hold;
    legacy_record::handles.clear();
    OLD_update_dashbool(-1, en);
    return legacy_record::states();
  }
  std::vector<int> click(int type, float dx = 0, float dy = 0, int en = 0) { return pass(type, mouse::click, dx, dy, en); }
  std::vector<int> hold(int type, float dx = 0, float dy = 0, int en = 0) { return pass(type, mouse::hold, dx, dy, en); }
  // Clicks on the upper-right (+1) or lower-left (-1) half.
  std::vector<int> turn(int type, int dir, int en = 0) { return click(type, 6.0f * dir, 6.0f * dir, en); }
};

const std::vector<int> NONE{}, LIT{0};

TEST_F(LegacySwitches, EveryToggleFlipsItsFlagAndDrawsOnlyWhileOn) {
  struct row {
    int type;
    int* flag;
  };
  const row rows[] = {
      {1, &flt[0].lan_lite},        {2, &set.HUD_on},           {3, &set.ice_pitot_heat},   {4, &set.ice_all},
      {7, &set.yaw_damper_on},      {8, &set.prop_sync_on},     {9, &set.fadec_on[3]},      {10, &set.arrest_gear},
      {12, &set.dumping_fuel},      {13, &set.chute_on},        {15, &set.pre_rotating},    {16, &set.pre_rotate_level},
      {29, &set.battery},           {30, &set.avionics},        {31, &set.generator[3]},    {32, &set.inverter},
      {33, &set.fuel_pump[3]},      {387, &flt[0].nav_lite},    {388, &flt[0].bea_lite},    {389, &set.art_stab_on},
      {411, &set.idle_speed[3]},    {436, &flt[0].str_lite},    {446, &set.clutch_trq_engag}, {447, &set.igniter[3]},
      {450, &set.puffers_on},       {456, &flt[0].tax_lite},    {459, &set.water_scoop},    {466, &set.ice_auto_ignite},
      {467, &set.ice_inert_sep},    {468, &set.ice_inlet_heat}, {469, &set.ice_prop_heat},  {470, &set.ice_surf_heat},
      {471, &set.ice_surf_boot},    {472, &set.ice_window_heat},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    *r.flag = 0;
    EXPECT_EQ(pass(r.type, mouse::away, 0, 0, 3), NONE);
    EXPECT_EQ(click(r.type, 0, 0, 3), LIT);
    EXPECT_EQ(*r.flag, 1);
    // Held on: no second flip however many passes the button stays down.
    for (int i = 0; i < 3; i++) EXPECT_EQ(hold(r.type, 0, 0, 3), LIT);
    EXPECT_EQ(*r.flag, 1);
    *r.flag = 7;  // any other non-zero is on, and a click writes 0
    EXPECT_EQ(click(r.type, 0, 0, 3), NONE);
    EXPECT_EQ(*r.flag, 0);
  }
}

TEST_F(LegacySwitches, EngineSlotsOutsideTheEightEnginesAreLeftAlone) {
  for (int type : {9, 31, 33, 34, 411, 413, 447}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(click(type, 0, 0, 8), NONE);
    EXPECT_EQ(click(type, 0, 0, -1), NONE);
  }
}

TEST_F(LegacySwitches, HeldControlsActEveryPassWhileDownOnly) {
  struct row {
    int type;
    float* timeout;
    float x, y;  // a point inside the box
    float after;  // what a held pass writes past totl_time
  };
  const row rows[] = {
      {413, &set.amm_is_volt_timeout[2], 0, 0, 0.1f},
      {414, &flt[0].prop_ospeed_test_timeout, 0, 0, 0.04f},
      {455, &nav.auto_test_timeout, 14, 9, 0.2f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    *r.timeout = 0;
    for (float t : {100.0f, 101.0f}) {
      mnw.totl_time = t;
      hold(r.type, r.x, r.y, 2);
      EXPECT_FLOAT_EQ(*r.timeout, t + r.after);
    }
    mnw.totl_time = 102.0f;
    pass(r.type, mouse::hover, r.x, r.y, 2);  // released
    hold(r.type, 30, 30, 2);                   // held, but off the button
    EXPECT_FLOAT_EQ(*r.timeout, 101.0f + r.after);
  }
}

TEST_F(LegacySwitches, SelectorLimitsApplyOnEveryPass) {
  nav.HSIsel = 2;
  pass(24);
  EXPECT_EQ(nav.HSIsel, 0);
  nav.RMIsel = 2;
  pass(26);
  EXPECT_EQ(nav.RMIsel, 0);
  nav.HSIsel = -2000000000;  // far out: wrapped at once
  pass(25);
  EXPECT_EQ(nav.HSIsel, 1);
  set.fuel_tank_sel = 4;
  EXPECT_EQ(pass(393), std::vector<int>{2});
  EXPECT_EQ(set.fuel_tank_sel, 2);
  for (int v : {1, 2, 3}) {
    set.fuel_tank_sel = v;
    pass(38);
    EXPECT_EQ(set.fuel_tank_sel, v);
  }
  set.fuel_tank_sel = 1;
  turn(38, -1);
  EXPECT_EQ(set.fuel_tank_sel, 0);
  turn(38, +1);
  EXPECT_EQ(set.fuel_tank_sel, 4);
}

TEST_F(LegacySwitches, SelectorsTurnBySideOfTheDiagonalAndStopAtTheirEnds) {
  set.auto_brake_lvl = -1;
  EXPECT_EQ(turn(5, -1), std::vector<int>{-1});
  EXPECT_EQ(mnw.cursor_type, 4);
  set.auto_brake_lvl = 4;
  turn(5, +1);
  EXPECT_EQ(set.auto_brake_lvl, 4);
  EXPECT_EQ(mnw.cursor_type, 5);
  turn(5, -1);
  EXPECT_EQ(set.auto_brake_lvl, 3);
  // On the diagonal nothing moves.
  click(5, 5, -5);
  EXPECT_EQ(set.auto_brake_lvl, 3);
  // Hovering does not turn.
  pass(5, mouse::hover, 6, 6);
  EXPECT_EQ(set.auto_brake_lvl, 3);

  set.fuel_tank_sel = 0;
  std::vector<int> seen;
  for (int i = 0; i < 4; i++) seen.push_back((turn(394, +1), set.fuel_tank_sel));
  EXPECT_EQ(seen, (std::vector<int>{1, 4, 2, 2}));
  seen.clear();
  for (int i = 0; i < 4; i++) seen.push_back((turn(394, -1), set.fuel_tank_sel));
  EXPECT_EQ(seen, (std::vector<int>{4, 1, 0, 0}));

  set.fire_rate = 5;
  EXPECT_EQ(turn(439, +1), std::vector<int>{3});
  EXPECT_EQ(set.fire_rate, 10);
  turn(439, +1);
  EXPECT_EQ(set.fire_rate, 10);

  // The EFIS pointer selector: centre (4, -1), dark at 0.
  nav.EFIS_1_sel = 0;
  EXPECT_EQ(click(369, 10, 5), std::vector<int>{0});
  EXPECT_EQ(nav.EFIS_1_sel, 1);
  EXPECT_EQ(click(369, 0, -5), NONE);
  EXPECT_EQ(nav.EFIS_1_sel, 0);
}

TEST_F(LegacySwitches, ArmamentSelectorsShareOnePosition) {
  // Start from a known position: the "all" selector turned down to 0.
  turn(422, -1);
  turn(433, +1);
  turn(433, +1);  // sel 2: "any" arms the rockets
  EXPECT_EQ(set.roc_armed, 1);
  EXPECT_EQ(set.gun_armed, 0);
  // A gun/bombs selector drawn later in the frame sees the same 2: bombs.
  EXPECT_EQ(pass(425), std::vector<int>{2});
  EXPECT_EQ(set.bom_armed, 1);
  EXPECT_EQ(set.roc_armed, 0);
  EXPECT_EQ(set.mis_armed, 0);
  // The one-position "all" selector clamps the shared value to 1.
  pass(422);
  EXPECT_EQ(set.gun_armed + set.roc_armed + set.mis_armed + set.bom_armed, 4);
  turn(422, -1);
}

TEST_F(LegacySwitches, IgnitionKeyStepsOnPressAndStartsAfterTheDelayOnPower) {
  veh[0].engn_type[1] = 0;
  flt[0].CONT_ignition[1] = 2;
  EXPECT_EQ(turn(34, +1, 1), std::vector<int>{3});  // press pass: one step
  // Held, not yet 0.25 s: no further step, no start.
  EXPECT_EQ(hold(34, 6, 6, 1), std::vector<int>{3});
  mnw.delay_dragging = 1;
  mnw.mouse_clicked = 0;
  // A click flag while dragging is late does not step either.
  make_slot(0, 34, 100, 100);
  mnw.mouse_clicked = 1;
  legacy_record::clear();
  OLD_update_dashbool(-1, 1);
  EXPECT_EQ(flt[0].CONT_ignition[1], 3);
  EXPECT_FLOAT_EQ(set.start_time[1], 100.04f);
  EXPECT_EQ(legacy_record::states(), std::vector<int>{4});  // position + 1 while cranking
  // On a bus of 0.1 the starter does not engage.
  set.start_time[1] = 0;
  flt[0].ENGN_bat_volt[0] = 0.1f;
  EXPECT_EQ(hold(34, 6, 6, 1), std::vector<int>{3});
  EXPECT_EQ(set.start_time[1], 0.0f);
}

TEST_F(LegacySwitches, TurbineKeysHaveOnlyOffAndStart) {
  veh[0].engn_type[0] = 2;
  flt[0].CONT_ignition[0] = 0;
  EXPECT_EQ(turn(35, +1), std::vector<int>{1});
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  EXPECT_EQ(turn(35, -1), std::vector<int>{2});
  EXPECT_EQ(flt[0].CONT_ignition[0], 0);
}

TEST_F(LegacySwitches, JatoAndJettison) {
  veh[0].jato_dur = 10;
  flt[0].jato_left = 10;
  set.jato_on = 1;
  EXPECT_EQ(click(14), NONE);
  EXPECT_EQ(set.jato_on, 1);  // never switched off while fuel is left
  flt[0].jato_left = 0.01f;
  EXPECT_EQ(click(14), LIT);
  EXPECT_EQ(set.jato_on, 0);

  // Another aircraft: the load goes at once, the lamp stays lit.
  veh[0].jett_is_water = 0;
  flt[0].m_jettison = 0;
  EXPECT_EQ(pass(11), LIT);  // lit from the start without a load
  flt[0].m_jettison = 500;
  EXPECT_EQ(pass(11), NONE);
  EXPECT_EQ(click(11), LIT);
  EXPECT_EQ(flt[0].m_jettison, 0.0f);
  EXPECT_EQ(pass(11), LIT);
  // A water bomber dumps only while water is left, and never stops.
  veh[0].jett_is_water = 1;
  flt[0].m_jettison = 0;
  flt[0].is_dumping_water = 0;
  click(11);
  EXPECT_EQ(flt[0].is_dumping_water, 0);
  flt[0].m_jettison = 200;
  EXPECT_EQ(click(11), LIT);
  EXPECT_EQ(flt[0].is_dumping_water, 1);
  EXPECT_EQ(flt[0].m_jettison, 200.0f);
}

TEST_F(LegacySwitches, GearHandlesAndLamps) {
  veh[0].gear_retract = 0;
  mnw.cursor_type = 0;
  flt[0].gear_handle = 1;
  for (int type : {20, 21}) EXPECT_EQ(click(type), NONE);
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(mnw.cursor_type, 0);
  EXPECT_TRUE(sounds.empty());
  veh[0].gear_deploy[67] = 1;
  EXPECT_EQ(pass(22, mouse::away, 0, 0, 67), std::vector<int>{1});  // fixed gear: lamps follow the table

  veh[0].gear_retract = 1;
  flt[0].gear_handle = 0;
  EXPECT_EQ(click(21, 0, 60), LIT);
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].slot, 38);
  EXPECT_EQ(sounds[0].frq, 1.0f);
  EXPECT_EQ(sounds[0].vol, 1.0f);
  EXPECT_EQ(hold(21, 0, 60), LIT);
  EXPECT_EQ(sounds.size(), 1u);

  struct row {
    float handle, deploy;
    mouse m;
    std::vector<int> drawn;
  };
  const row rows[] = {
      {1, 1.0f, mouse::away, {1}},  {1, 0.99f, mouse::away, {0}},  {0, 0.01f, mouse::away, {0}},
      {0, NAN, mouse::away, {0}},   {0, 0.0f, mouse::away, {}},    {0, 0.0f, mouse::hold, {1}},
      {0, 0.0f, mouse::release, {}},
  };
  for (const row& r : rows) {
    flt[0].gear_handle = r.handle;
    veh[0].gear_deploy[68] = r.deploy;
    EXPECT_EQ(pass(23, r.m, 0, 0, 68), r.drawn) << r.handle << " " << r.deploy;
  }
  flt[0].ENGN_bat_volt[0] = 0.1f;
  flt[0].gear_handle = 1;
  veh[0].gear_deploy[68] = 1;
  EXPECT_EQ(pass(23, mouse::away, 0, 0, 68), NONE);
  flt[0].gear_handle = 0;
  veh[0].gear_deploy[68] = 0;
  EXPECT_EQ(hold(23, 0, 0, 68), NONE);
}

TEST_F(LegacySwitches, TrimResetsLightInTheClickPassOnly) {
  for (auto [type, trim] : {std::pair{17, &flt[0].rudd_trim}, std::pair{18, &flt[0].ailn_trim}}) {
    *trim = 0.3f;
    EXPECT_EQ(click(type), LIT);
    EXPECT_EQ(*trim, 0.0f);
    EXPECT_EQ(hold(type), NONE);
  }
}

TEST_F(LegacySwitches, ParkingBrakeAndClutchLamp) {
  flt[0].parkbrake = 0.05f;
  EXPECT_EQ(click(19, 20, 0), LIT);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  EXPECT_EQ(click(19, -20, 0), NONE);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);
  flt[0].l_brake_add = 0.6f;
  EXPECT_EQ(pass(19), LIT);

  veh[0].has_clutchswitch = 1;
  veh[0].prop_clutch_EQ[0] = veh[0].prop_clutch_EQ[1] = veh[0].prop_clutch_EQ[2] = 1;
  veh[0].engn_type[2] = 2;  // a turbine's clutch has no lamp
  set.clutch_rat[0] = 0.01f;
  set.clutch_rat[1] = 0.99f;
  set.clutch_rat[2] = 0.5f;
  EXPECT_EQ(pass(457), (std::vector<int>{0, 0}));
  set.clutch_rat[1] = 1.0f;
  EXPECT_EQ(pass(457), LIT);
  veh[0].has_clutchswitch = 0;
  EXPECT_EQ(pass(457), NONE);
}

TEST_F(LegacySwitches, DropTanksHeldReleaseEveryUnreleasedTank) {
  auto& w = veh[0].wpn;
  w[0].type = 23;                                      // carried
  w[1].type = 23, w[1].free_flyer = 1, w[1].action_mode = 2;  // gone
  w[2].type = 5;                                       // a bomb
  w[23].type = 23, w[23].free_flyer = 1;               // carried, will fly
  w[24].type = 23;                                     // past the stations
  pass(473, mouse::hover);
  EXPECT_EQ(w[0].action_mode, 0);
  hold(473);
  EXPECT_EQ(w[0].action_mode, 1);
  EXPECT_EQ(w[1].action_mode, 2);
  EXPECT_EQ(w[2].action_mode, 0);
  EXPECT_EQ(w[23].action_mode, 1);
  EXPECT_EQ(w[24].action_mode, 0);
}

}  // namespace
