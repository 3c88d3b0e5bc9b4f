// The legacy rotary knobs and the vertical levers worked with the mouse; the
// lever frames the levers hand on are recorded, the throttle law is the
// real one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using legacy_record::econs;

namespace {

using namespace panel_fixture;

class LegacyKnobsLevers : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(10.0f, 0.1f);
  }
  // One knob pass at (100, 100), the mouse at (dx, dy) from it.
  void knob(int type, float dx, float dy, bool click, bool delay = false) {
    make_slot(0, type, 100, 100);
    mnw.mx = 100 + dx, mnw.my = 100 + dy;
    mnw.mouse_clicked = click;
    mnw.now_dragging = click || delay;
    mnw.delay_dragging = delay;
    OLD_update_rhe();
  }
  // One lever pass at (200, 100) with the mouse at (dx, dy) from it.
  void lever(int type, int en, float dy = 500, bool down = false, float dx = 0, float dely = 76) {
    make_slot(0, type, 200, 100);
    mnw.mx = 200 + dx, mnw.my = 100 + dy;
    mnw.now_dragging = down;
    legacy_record::clear();
    OLD_update_econs(en, dely);
  }
};

TEST_F(LegacyKnobsLevers, KnobsStepByClickAndByTimeHeld) {
  ren.pan_brt = 0.5f;
  knob(39, 5, -5, true);  // on the diagonal
  EXPECT_FLOAT_EQ(ren.pan_brt, 0.5f);
  knob(39, 5, 5, true);
  EXPECT_FLOAT_EQ(ren.pan_brt, 0.55f);
  EXPECT_EQ(mnw.cursor_type, 3);
  knob(39, -5, -5, true, true);  // held: the rate replaces the click step
  EXPECT_FLOAT_EQ(ren.pan_brt, 0.52f);
  EXPECT_EQ(mnw.cursor_type, 2);
  ren.pan_brt = 0.05f;  // set elsewhere below the range
  knob(39, 50, 50, false);
  EXPECT_FLOAT_EQ(ren.pan_brt, 0.1f);

  ren.hud_brt = 0.5f;
  knob(40, 5, 5, true);
  EXPECT_FLOAT_EQ(ren.hud_brt, 1.0f);
  knob(40, -5, -5, true);
  EXPECT_FLOAT_EQ(ren.hud_brt, 0.1f);

  // The decision height: 100 ft/s up to 500 ft, 500 ft/s from there.
  nav.radalt_bug_ft = 480;
  std::vector<float> seen;
  for (int i = 0; i < 4; i++) seen.push_back((knob(46, 5, 5, false, true), nav.radalt_bug_ft));
  EXPECT_EQ(seen, (std::vector<float>{490, 500, 550, 600}));
  for (int i = 0; i < 100; i++) knob(46, 5, 5, false, true);
  EXPECT_EQ(nav.radalt_bug_ft, 2500.0f);
  for (int i = 0; i < 100; i++) knob(46, -5, -5, false, true);
  EXPECT_EQ(nav.radalt_bug_ft, 0.0f);
}

TEST_F(LegacyKnobsLevers, CoursesWrapAndTheHsiKnobFollowsItsSource) {
  nav.OBS_mag[0] = 359.5f;
  knob(42, 5, 5, true);
  EXPECT_NEAR(nav.OBS_mag[0], 0.5f, 1e-4f);
  nav.OBS_mag[0] = 360.0f;
  knob(42, 50, 50, false);
  EXPECT_EQ(nav.OBS_mag[0], 360.0f);
  nav.card_psi_mag[2] = 10;
  knob(44, 5, 5, true);  // the ADF card turns the other way
  EXPECT_FLOAT_EQ(nav.card_psi_mag[2], 9.0f);

  struct row {
    int hsisel, entry;
  };
  for (const row& r : {row{0, 0}, row{1, 1}, row{2, 4}, row{3, 0}, row{-7, 0}, row{1000000, 0}}) {
    std::memset(nav.OBS_mag, 0, sizeof nav.OBS_mag);
    nav.HSIsel = r.hsisel;
    knob(375, 5, 5, true);
    for (int e = 0; e < 6; e++) EXPECT_EQ(nav.OBS_mag[e], e == r.entry ? 1.0f : 0.0f) << r.hsisel << " " << e;
  }
}

TEST_F(LegacyKnobsLevers, AKnobThatIsNoNumberRestartsAtItsLowEnd) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  nav.baro_setting_HG = nan;
  knob(41, 50, 50, false);
  EXPECT_EQ(nav.baro_setting_HG, 0.0f);
  ren.pan_brt = inf;
  knob(39, 50, 50, false);
  EXPECT_EQ(ren.pan_brt, 0.1f);
  nav.OBS_mag[1] = nan;
  knob(43, 5, 5, true);
  EXPECT_EQ(nav.OBS_mag[1], 1.0f);
}

TEST_F(LegacyKnobsLevers, TravelsAtSizeOne) {
  struct row {
    int type;
    float dely, top, bottom, w;
  };
  const row rows[] = {
      {52, 76, 33, -33, 10}, {51, 76, -5, -33, 16},  {55, 49, 19.5f, -19.5f, 10}, {56, 76, 25, -5, 10},
      {58, 76, 31, -21, 10}, {458, 76, 31, -21, 10}, {59, 76, 31, -21, 10},      {61, 76, 33, -33, 10},
  };
  for (const row& r : rows) {
    lever(r.type, 0, 500, false, 0, r.dely);
    ASSERT_EQ(econs.size(), 1u) << r.type;
    EXPECT_FLOAT_EQ(econs[0].top_trav, r.top) << r.type;
    EXPECT_FLOAT_EQ(econs[0].bot_trav, r.bottom) << r.type;
    EXPECT_EQ(econs[0].w, r.w) << r.type;
  }
  // The throttle's handle runs over the same travels.
  veh[0].throt_max_FWD = 1;
  flt[0].CONT_prop_mode[0] = 1;
  flt[0].CONT_thro_ref[0] = 1;
  lever(48, 0);
  ASSERT_EQ(legacy_record::handles.size(), 1u);
  EXPECT_FLOAT_EQ(legacy_record::handles[0].y, 33.0f);
  flt[0].CONT_thro_ref[0] = 0;
  lever(47, 0);
  EXPECT_FLOAT_EQ(legacy_record::handles[0].y, -33.0f);
}

TEST_F(LegacyKnobsLevers, ForwardThrottleEntersBetaOrReverseOnlyAfterTheDelay) {
  veh[0].throt_max_FWD = veh[0].throt_max_REV = 1;
  veh[0].rev_thrust_EQ = veh[0].beta_prop_EQ = 1;
  struct row {
    float ratio;  // where on the linear travel the pointer is dragged
    int delay, mode;
    float thro;
  };
  const row rows[] = {{0.25f, 0, 1, 0}, {0.0f, 0, 1, 0}, {0.25f, 1, 2, 0}, {0.0f, 1, 3, 1}, {1.0f, 0, 1, 1}};
  for (const row& r : rows) {
    flt[0].CONT_prop_mode[0] = 1;
    flt[0].CONT_thro_ref[0] = 0.5f;
    mnw.delay_dragging = r.delay;
    lever(48, 0, -33 + 66 * r.ratio, true);
    EXPECT_EQ(flt[0].CONT_prop_mode[0], r.mode) << r.ratio << " " << r.delay;
    EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], r.thro) << r.ratio << " " << r.delay;
  }
}

TEST_F(LegacyKnobsLevers, ThrottleSlotsEnginesAndGroups) {
  veh[0].num_engines = 2;
  veh[0].throt_max_FWD = 1;
  flt[0].CONT_prop_mode[0] = flt[0].CONT_prop_mode[1] = 1;
  flt[0].CONT_thro_ref[0] = 0;
  flt[0].CONT_thro_ref[1] = 1;
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  for (int n = 0; n < 3; n++) {
    veh[0].ins_type[n] = 48;
    veh[0].ins_size[n] = 1;
    veh[0].ins_x[n] = 100.0f + 40.0f * n;
  }
  mnw.win_x = mnw.win_y = 0;
  mnw.mx = mnw.my = 5000;
  legacy_record::clear();
  OLD_ins_loop();
  ASSERT_EQ(legacy_record::handles.size(), 3u);
  EXPECT_FLOAT_EQ(legacy_record::handles[0].y, -33.0f);  // engine 0
  EXPECT_FLOAT_EQ(legacy_record::handles[1].y, 33.0f);   // engine 1
  EXPECT_FLOAT_EQ(legacy_record::handles[2].y, -33.0f);  // engine 0 again

  // With thrust vectoring every engine takes the last slot's request.
  veh[0].vect_EQ = 1;
  flt[0].CONT_thro_ref[0] = 0.25f;
  lever(48, 1);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
  veh[0].vect_EQ = 0;

  // The group box: a drag in the family's column moves a lever whose own
  // box is elsewhere; a centre of 0 grabs nothing.
  flt[0].CONT_thro_ref[0] = 0;
  set.thro_x_ctr = 0;
  lever(48, 0, 33, true, 300);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  set.thro_x_ctr = 500.7f;
  flt[0].CONT_prop_mode[1] = 3;
  lever(48, 0, 33, true, 300);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
  EXPECT_EQ(flt[0].CONT_prop_mode[1], 1);  // the group's mode follows
  EXPECT_EQ(mnw.cursor_type, 11);
}

TEST_F(LegacyKnobsLevers, SpeedbrakeDetents) {
  struct row {
    int engines, on_td;
    float in, out;
  };
  const row rows[] = {{0, 0, -0.5f, 0}, {0, 1, -0.5f, -0.5f}, {1, 0, 0.3f, 0.5f}, {1, 0, 0.2f, 0},
                      {1, 1, -0.25f, -0.5f}, {1, 0, 0.75f, 1}, {0, 0, 0.3f, 0.3f}, {1, 0, NAN, 0}};
  for (const row& r : rows) {
    veh[0].num_engines = r.engines;
    veh[0].sbrk_on_td_EQ = r.on_td;
    flt[0].sbrk_rqst = r.in;
    lever(57, 0);
    EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, r.out) << r.engines << " " << r.on_td << " " << r.in;
  }
}

TEST_F(LegacyKnobsLevers, CollectiveDrivesEveryCollectiveRotor) {
  veh[0].num_thrustpoints = 3;
  veh[0].prop_type[0] = 3, veh[0].prop_type[1] = 0, veh[0].prop_type[2] = 3;
  veh[0].min_pitch[0] = 1, veh[0].max_pitch[0] = 10;
  veh[0].min_pitch[2] = 2, veh[0].max_pitch[2] = 12;
  lever(60, 0);
  ASSERT_EQ(econs.size(), 2u);
  EXPECT_EQ(econs[0].val, &flt[0].POINT_pitch_deg_ref[0]);
  EXPECT_EQ(econs[0].top_setting, 1.0f);
  EXPECT_EQ(econs[0].bot_setting, 10.0f);
  EXPECT_EQ(econs[1].val, &flt[0].POINT_pitch_deg_ref[2]);
  EXPECT_EQ(econs[1].top_setting, 2.0f);
  EXPECT_EQ(econs[1].top_trav, 33.0f);
  EXPECT_EQ(econs[1].bot_trav, -33.0f);
  // A design claiming more points than the eight there are.
  for (int i = 0; i < 8; i++) veh[0].prop_type[i] = 3;
  veh[0].num_thrustpoints = 99;
  lever(60, 0);
  EXPECT_EQ(econs.size(), 8u);
  // No collective rotor: nothing drawn.
  for (int i = 0; i < 8; i++) veh[0].prop_type[i] = 0;
  lever(60, 0);
  EXPECT_TRUE(econs.empty());
  EXPECT_TRUE(legacy_record::handles.empty());
}

}  // namespace
