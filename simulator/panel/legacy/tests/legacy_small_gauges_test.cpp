// The legacy small gauges and controls: the angle-of-attack instruments,
// the rocket buttons, the cabin pressurisation knobs and gauges, the water
// load column and the knots/Mach button, their sprites, needles, tapes and
// the drawers they hand on to recorded on the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

void MACIBM_init_tables();

namespace legacy_small_gauges_test {

// What the tapes and the lent altimeter and vertical-speed drawers were handed.
std::vector<float> tape_inputs;
std::vector<std::vector<float>> drum_groups;  // x, y, value, digits
std::vector<float> altitudes_seen, rates_seen;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace legacy_small_gauges_test

using namespace legacy_small_gauges_test;

extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int, int, float, float, float, float, float, float input,
                                                               float, int, float, int, int, int) {
  tape_inputs.push_back(input);
}
extern "C" void __wrap__Z25OLD_plot_solid_tape_groupfffi(float x, float y, float v, int dig) {
  drum_groups.push_back({x, y, v, (float)dig});
}
extern "C" void __wrap__Z19OLD_update_altitudev() { altitudes_seen.push_back(flt[0].h_ind_ft); }
extern "C" void __wrap__Z14OLD_update_VVIv() { rates_seen.push_back(flt[0].vvi_ind_fpm); }

namespace legacy_small_gauges_test {

using legacy_record::handles;
using legacy_record::needles;
using panel_fixture::make_slot;

class LegacySmallGauges : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();
    legacy_record::fresh_cockpit(100.0f, 0.05f);
    std::memset(&env, 0, sizeof env);
    con.sl_r_met = 1.225f;
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
    tape_inputs.clear();
    drum_groups.clear();
    altitudes_seen.clear();
    rates_seen.clear();
  }
  // The mouse at slot point (dx, dy) of a slot at (100, 100), clicked,
  // held over the delay, or resting there.
  static void mouse(float dx, float dy, bool click, bool held = false) {
    mnw.mx = 100 + dx;
    mnw.my = 100 + dy;
    mnw.mouse_clicked = click;
    mnw.now_dragging = click || held;
    mnw.delay_dragging = held;
  }
  static void away() { mouse(500, 500, false); }
};

TEST_F(LegacySmallGauges, AngleOfAttackFadesBelowOneMetreASecondAndStopsAtThirtyDegrees) {
  struct row {
    float v, alpha;
    float needle, tape;
  } rows[] = {
      {0.5f, 8, 78, 1},       // 8 x 0.25 on the dial, x 0.5 more on the tape
      {100, 45, -90, 45},     // the dial's stop at +30 points left
      {100, -45, 270, -45},   // and at -30
      {100, 15, 0, 15},       // +15 points up
      {0, 20, 90, 0},         // no flow: 0 points right
      {NaN, 5, 90, 0},        // an unknown speed reads as none
      {100, NaN, 90, 0},
  };
  for (const row& r : rows) {
    flt[0].V_msc = r.v;
    flt[0].alpha = r.alpha;
    needles.clear();
    tape_inputs.clear();
    make_slot(0, 378, 100, 100);
    OLD_update_AOA();
    make_slot(0, 89, 100, 100);
    OLD_update_AOA();
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_FLOAT_EQ(needles[0].angle, r.needle) << r.v << " " << r.alpha;
    EXPECT_EQ(needles[0].kind, 35);
    ASSERT_EQ(tape_inputs.size(), 1u);
    EXPECT_FLOAT_EQ(tape_inputs[0], r.tape) << r.v << " " << r.alpha;
  }
}

TEST_F(LegacySmallGauges, CueLampsAroundTheOptimumAngle) {
  veh[0].stall_warn_aoa = 15;  // optimum 9
  veh[0].Vso_kts = 60;
  flt[0].V_msc = 50;
  struct row {
    float kts, alpha;
    std::vector<int> lit;
  } rows[] = {
      {100, 9, {1}},      {100, 10, {1}},    {100, 10.5f, {0, 1}}, {100, 7.5f, {1, 2}}, {100, 11.5f, {0}},
      {100, 6.5f, {2}},   {12, 9, {1}},      {120, 9, {1}},        {11.9f, 9, {}},      {120.5f, 9, {}},
      {NaN, 9, {}},
  };
  for (const row& r : rows) {
    flt[0].v_ind_kts = r.kts;
    flt[0].alpha = r.alpha;
    handles.clear();
    make_slot(0, 437, 100, 100, 2);
    OLD_update_AOA();
    EXPECT_EQ(legacy_record::states(), r.lit) << r.kts << " kt, " << r.alpha << " deg";
    // Slow above, fast below, 19 units apart at the slot's size.
    for (const auto& h : handles) EXPECT_FLOAT_EQ(h.y, h.state == 0 ? 38.0f : h.state == 1 ? 0.0f : -38.0f);
  }
}

TEST_F(LegacySmallGauges, ThrusterHeldOneFrameCommandsTwoFramePeriods) {
  veh[0].ins_type[3] = 381;
  veh[0].ins_x[3] = 100;
  veh[0].ins_y[3] = 100;
  veh[0].ins_size[3] = 1;
  mnw.win_x = mnw.win_y = 0;
  mouse(11, -11, false, true);
  OLD_ins_loop();
  EXPECT_EQ(flt[0].rocket_mode, 381);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 100.0f + 2 * 0.05f);
  EXPECT_EQ(mnw.cursor_type, 10);

  // Off the button, not held, or under a menu: no command.
  flt[0].rocket_mode = 0;
  flt[0].rocket_timeout = 0;
  mouse(13, 0, false, true);
  OLD_ins_loop();
  mouse(0, 0, false, false);
  OLD_ins_loop();
  mouse(0, 0, false, true);
  mnw.menu_up = 2;
  OLD_ins_loop();
  EXPECT_EQ(flt[0].rocket_mode, 0);
  EXPECT_EQ(flt[0].rocket_timeout, 0.0f);

  // A command by number needs no mouse and names the thruster itself.
  make_slot(0, 380, 100, 100);
  OLD_update_rocket(1, 384, 3.0f);
  EXPECT_EQ(flt[1].rocket_mode, 384);
  EXPECT_FLOAT_EQ(flt[1].rocket_timeout, 103.0f);
  EXPECT_EQ(ins_type, 384);
  // An aircraft outside the list is refused.
  OLD_update_rocket(-1, 384, 3.0f);
  OLD_update_rocket(ACF_COUNT, 384, 3.0f);
}

TEST_F(LegacySmallGauges, CabinKnobsStepClampAndTurnOnTheirHalves) {
  // Selected cabin altitude: knob at (0, -19), 10 ft a click, 250 ft/s held.
  struct row {
    float start, dx, dy;
    bool click, held;
    float end;
  } alt[] = {
      {12495, 5, -14, true, false, 12500},  // up side, clamped
      {5000, -5, -24, true, false, 4990},   // down side
      {5000, 5, -24, true, false, 5000},    // on the diagonal: nothing
      {5000, 5, -14, false, true, 5012.5f}, // held: 250 ft/s for one 0.05 s period
      {5000, 5, -14, false, false, 5000},   // resting
      {5, -5, -24, true, false, 0},
      {5000, 5, -3, true, false, 5000},     // above the box
      {NaN, 5, -14, true, false, 10},       // an unknown setting starts from 0
  };
  for (const row& r : alt) {
    set.cabin_alt_set_ft = r.start;
    mouse(r.dx, r.dy, r.click, r.held);
    make_slot(0, 418, 100, 100);
    OLD_update_cabin_press();
    EXPECT_FLOAT_EQ(set.cabin_alt_set_ft, r.end) << r.start << " at " << r.dx << ", " << r.dy;
  }
  // Selected cabin rate: knob at (0, 0), 0.1 ft/min a click, 2.5 ft/min a second held.
  const row rate[] = {
      {250, -5, -5, true, false, 250},   {250, 5, 5, true, false, 250.1f},  {1000, -5, -5, true, false, 999.9f},
      {2500, 5, 5, true, false, 2500},   {1000, 5, 5, false, true, 1000.125f},
  };
  for (const row& r : rate) {
    set.cabin_vvi_set_fpm = r.start;
    mouse(r.dx, r.dy, r.click, r.held);
    needles.clear();
    make_slot(0, 419, 100, 100);
    OLD_update_cabin_press();
    EXPECT_FLOAT_EQ(set.cabin_vvi_set_fpm, r.end) << r.start << " at " << r.dx << ", " << r.dy;
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_NEAR(needles[0].angle, (r.end - 250) * 0.12f - 135, 1e-3);
  }
  // The rate needle's ends and the cursors of the two halves.
  set.cabin_vvi_set_fpm = 2500;
  mouse(-5, -5, false);
  needles.clear();
  OLD_update_cabin_press();
  EXPECT_FLOAT_EQ(needles[0].angle, 135.0f);
  EXPECT_EQ(mnw.cursor_type, 4);
  mouse(5, 5, false);
  OLD_update_cabin_press();
  EXPECT_EQ(mnw.cursor_type, 5);
}

TEST_F(LegacySmallGauges, AllowableAltitudeSettlesWhereTheDifferentialAllows) {
  set.cabin_alt_set_ft = 8000;
  veh[0].max_press_diff = 59295;
  away();
  for (float start : {0.0f, 100000.0f, NaN}) {
    set.max_allowable_alt_ft = start;
    for (int frame = 0; frame < 2000; frame++) {
      drum_groups.clear();
      make_slot(0, 418, 100, 100);
      OLD_update_cabin_press();
    }
    // 44,236 ft by the standard atmosphere; the tables' levels bend it a little.
    EXPECT_GT(set.max_allowable_alt_ft, 43000.0f) << start;
    EXPECT_LT(set.max_allowable_alt_ft, 45500.0f) << start;
    const float settled = set.max_allowable_alt_ft;
    drum_groups.clear();
    OLD_update_cabin_press();
    EXPECT_NEAR(set.max_allowable_alt_ft, settled, 1.0f);
    // Both drums in hundreds of feet.
    ASSERT_EQ(drum_groups.size(), 2u);
    EXPECT_EQ(drum_groups[0], (std::vector<float>{-15, 19, 80, 3}));
    EXPECT_FLOAT_EQ(drum_groups[1][2], settled * 0.01f);
  }
  // A differential that is no number leaves the altitude where it was.
  veh[0].max_press_diff = NaN;
  set.max_allowable_alt_ft = 30000;
  OLD_update_cabin_press();
  EXPECT_EQ(set.max_allowable_alt_ft, 30000.0f);
  // Only the altitude knob's slot steps it.
  veh[0].max_press_diff = 59295;
  make_slot(0, 419, 100, 100);
  OLD_update_cabin_press();
  EXPECT_EQ(set.max_allowable_alt_ft, 30000.0f);
}

TEST_F(LegacySmallGauges, CabinGaugesLendTheAltimeterAndVerticalSpeedTheirValues) {
  flt[0].h_ind_ft = 35000;
  flt[0].vvi_ind_fpm = -1500;
  set.cabin_alt_act_ft = 6500;
  set.cabin_vvi_act_fpm = 300;
  make_slot(0, 420, 100, 100);
  OLD_update_cabin_press();
  make_slot(0, 421, 100, 100);
  OLD_update_cabin_press();
  EXPECT_EQ(altitudes_seen, std::vector<float>{6500});
  EXPECT_EQ(rates_seen, std::vector<float>{300});
  EXPECT_EQ(flt[0].h_ind_ft, 35000.0f);
  EXPECT_EQ(flt[0].vvi_ind_fpm, -1500.0f);
}

TEST_F(LegacySmallGauges, WaterColumnLightsOneLampANinthOfTheTank) {
  struct row {
    float capacity, load;
    int lamps;
  } rows[] = {
      {1000, 500, 5},  // 4.5 rounds away from zero
      {1000, 1000, 9}, {1000, 0, 0},  {1000, 2000, 9}, {1000, -300, 0},
      {0, 500, 0},     {-10, 5, 0},   {NaN, 5, 0},     {1000, NaN, 0},
  };
  for (const row& r : rows) {
    veh[0].m_jettison = r.capacity;
    flt[0].m_jettison = r.load;
    handles.clear();
    make_slot(0, 449, 100, 100, 2);
    OLD_update_water_quan();
    EXPECT_EQ(handles.size(), (size_t)r.lamps) << r.capacity << " " << r.load;
    for (size_t i = 0; i < handles.size(); i++) {
      EXPECT_FLOAT_EQ(handles[i].y, 2 * (-30.0f + 7.5f * (float)i));
      EXPECT_EQ(handles[i].state, 1);
    }
    // The lamps are the gear lamp's sprite, and the type stays so.
    EXPECT_EQ(ins_type, 22);
  }
  // No bus power: no lamps.
  veh[0].m_jettison = flt[0].m_jettison = 1000;
  set.battery = 0;
  flt[0].ENGN_bat_volt[0] = 0;
  handles.clear();
  make_slot(0, 449, 100, 100);
  OLD_update_water_quan();
  EXPECT_TRUE(handles.empty());
}

TEST_F(LegacySmallGauges, KnotsMachButtonConvertsTheSpeedTarget) {
  // 35,000 ft in the standard atmosphere: 296.5 m/s, density ratio 0.3099.
  con.lcl_a = 296.54f;
  con.lcl_sig = 0.30993f;
  nav.km_is_mach = 0;
  nav.asi_hold_kts_mac = 250;
  make_slot(0, 476, 100, 100);
  mouse(9, -9, true);
  OLD_update_but_knots_mach(0);
  EXPECT_EQ(nav.km_is_mach, 1);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.779f, 5e-4);
  EXPECT_EQ(mnw.cursor_type, 10);
  OLD_update_but_knots_mach(0);
  EXPECT_EQ(nav.km_is_mach, 0);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 1e-3);

  // Held but not clicked, or off the button: nothing; a call by command
  // needs no mouse.
  mouse(0, 0, false, true);
  OLD_update_but_knots_mach(0);
  mouse(11, 0, true);
  OLD_update_but_knots_mach(0);
  EXPECT_EQ(nav.km_is_mach, 0);
  away();
  OLD_update_but_knots_mach(1);
  EXPECT_EQ(nav.km_is_mach, 1);

  // Thin air: the density ratio's root is held at 0.01.
  nav.km_is_mach = 0;
  nav.asi_hold_kts_mac = 100;
  con.lcl_a = 300;
  con.lcl_sig = 0.0001f;
  OLD_update_but_knots_mach(1);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 100.0f / (300 * con.msctokts * 0.01f), 1e-4);
  nav.km_is_mach = 0;
  nav.asi_hold_kts_mac = 100;
  con.lcl_sig = -1;
  OLD_update_but_knots_mach(1);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 100.0f / (300 * con.msctokts * 0.01f), 1e-4);

  // Without a local atmosphere the target is not made meaningless.
  nav.km_is_mach = 0;
  nav.asi_hold_kts_mac = 250;
  con.lcl_a = 0;
  OLD_update_but_knots_mach(1);
  EXPECT_EQ(nav.km_is_mach, 0);
  EXPECT_EQ(nav.asi_hold_kts_mac, 250.0f);
}

}  // namespace legacy_small_gauges_test
