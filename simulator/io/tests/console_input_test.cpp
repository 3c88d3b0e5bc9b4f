// The console's flight controls: channels, yoke, trim, toe brakes and the
// throttle quadrant's models, each fed through the link.
#include <gtest/gtest.h>

#include <algorithm>

#include "simulator/io/joystick.h"
#include "simulator/io/tests/console_test_kit.h"

namespace {

using console_test::bytes;

// Sends raw bytes down a pseudo-terminal and checks which of the simulator's globals they move,
// and how far. SetUp calibrates nine channels to 0 to 200, so a raw 100 is mid-travel; feed sends
// one batch and runs one reading pass. The link takes each byte as a command with the next byte as
// its value, and holds a batch's last byte for the batch after it. The button and trim tests
// therefore close their batches with 0x40 as a filler.
class ConsoleInput : public console_test::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    for (int c = 0; c < 9; c++) mnw.console_cal_min[c] = 0.0f, mnw.console_cal_max[c] = 200.0f;
    for (int k = 0; k < 3; k++) mnw.joy_null_rat[k] = 0.0f, mnw.joy_power_rat[k] = 1.0f;
    veh[0].throt_max_FWD = 1.0f;
    veh[0].throt_max_REV = 0.6f;
    for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = 0.0f, flt[0].CONT_prop_mode[e] = 1, flt[0].fail_stat[75 + e] = 0;
    net.getting_roll = net.getting_ptch = net.getting_hdng = 0;
  }
  void feed(const bytes& b) {
    console_sends(b);
    read_pass();
  }
};

TEST_F(ConsoleInput, YokeAxesScaleOnTheirCalibration) {
  open_with(&mnw.eq_console_yoke);
  // Raw 0, 100 and 200 become -1, 0 and 1 before the curve. Roll is sent twice in this batch and
  // the later value, 100, is the one that stays.
  feed({0x80, 0, 0x81, 200, 0x80, 100});
  EXPECT_FLOAT_EQ(mnw.YK_roll, JOY_curve(0.0f, 1));
  EXPECT_FLOAT_EQ(mnw.YK_ptch, JOY_curve(1.0f, 0));
  feed({0x80, 0});
  EXPECT_FLOAT_EQ(mnw.YK_roll, JOY_curve(-1.0f, 1));
  // Roll's calibration is slot 6. An empty span leaves nothing to divide by, so the axis is
  // centred.
  mnw.console_cal_min[6] = mnw.console_cal_max[6] = 50.0f;
  feed({0x80, 90});
  EXPECT_FLOAT_EQ(mnw.YK_roll, JOY_curve(0.0f, 1)) << "an empty span";
  mnw.YK_hdng = 0.25f;
  feed({0x82, 200});
  EXPECT_FLOAT_EQ(mnw.YK_hdng, 0.25f) << "rudder only with toe-brake pedals";
}

TEST_F(ConsoleInput, YokeButtonsPressTheirSlots) {
  open_with(&mnw.eq_console_yoke);
  // values[s] is the code that presses slot s: 10 presses slot 0, 2 presses slot 3. Slots are
  // cleared before each code, so the row also shows that the other eight stay 0.
  const int values[9] = {10, 12, 11, 2, 0, 3, 1, 5, 7};
  for (int s = 0; s < 9; s++) {
    for (int& p : mnw.n_button_pressed) p = 0;
    feed({0x9B, static_cast<unsigned char>(values[s]), 0x40});
    for (int k = 0; k < 9; k++) EXPECT_EQ(mnw.n_button_pressed[k], k == s ? 1 : 0) << "value " << values[s];
  }
  for (int& p : mnw.n_button_pressed) p = 0;
  feed({0x9B, 4, 0x40, 0xD8, 0x40});
  for (int k = 0; k < 96; k++) EXPECT_EQ(mnw.n_button_pressed[k], 0);
  EXPECT_EQ(nav.mode_alt_, 17);
  feed({0xC8, 0x40});
  EXPECT_EQ(nav.mode_alt_, 9);
}

TEST_F(ConsoleInput, TrimMovesWhileHeldAndTurnsTheDirectorOffOnce) {
  open_with(&mnw.eq_console_yoke);
  veh[0].elev_trim_speedrat = 2.0f;
  flt[0].elev_trim = 0.0f;
  nav.mode_fdir = 2;
  console_test::calls().clear();
  feed({0xD0, 0x40});
  // The trim moves by the time between passes, so the clock is advanced and a pass of fillers run:
  // one second at 0.05 times the ratio of 2 gives -0.1.
  mnw.totl_time += 1.0f;
  feed({0x40, 0x40});
  EXPECT_NEAR(flt[0].elev_trim, -0.05f * 2.0f, 1e-5f);
  EXPECT_EQ(nav.mode_fdir, 0);
  EXPECT_EQ(console_test::calls().size(), 1u) << "key 9 once";
  // The release arrives with the clock unmoved, so it adds no movement of its own.
  feed({0xC0, 0x40});
  mnw.totl_time += 1.0f;
  feed({0x40, 0x40});
  EXPECT_NEAR(flt[0].elev_trim, -0.1f, 1e-5f) << "released";
}

TEST_F(ConsoleInput, ToeBrakes) {
  open_with(&mnw.eq_console_pedals);
  // Between 110 and 70 the brake is (110 - raw) / 40, so 90 gives 20 / 40 = 0.5; outside that
  // range it is held to 0 or 1.
  const struct { int raw; float brake; } rows[] = {{200, 0.0f}, {110, 0.0f}, {90, 0.5f}, {70, 1.0f}, {10, 1.0f}};
  for (const auto& r : rows) {
    feed({0x86, static_cast<unsigned char>(r.raw), 0x8A, static_cast<unsigned char>(r.raw)});
    EXPECT_FLOAT_EQ(flt[0].l_brake_add, r.brake) << r.raw;
    EXPECT_FLOAT_EQ(flt[0].r_brake_add, r.brake) << r.raw;
  }
}

TEST_F(ConsoleInput, LeversScaleFromMinimumOneToMaximumZero) {
  mnw.eq_console_quadrant = 1;
  open_with(&mnw.eq_console_quadrant);
  // The scale is (raw - max) * 1.1 / (min - max) - 0.05, held to 0..1, so full travel is reached
  // just short of the stops: raw 0 gives 1.05, held to 1, and raw 200 gives -0.05, held to 0.
  const struct { int raw; float thro; } rows[] = {{0, 1.0f}, {200, 0.0f}, {255, 0.0f}};
  for (const auto& r : rows) {
    feed({0x85, static_cast<unsigned char>(r.raw)});
    EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], r.thro) << r.raw;
  }
  mnw.console_cal_min[0] = mnw.console_cal_max[0] = 80.0f;
  feed({0x85, 10});
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.49999997f) << "an empty span";
  flt[0].CONT_mixt[0] = 0.3f;
  feed({0x83, 0x7B});
  EXPECT_FLOAT_EQ(flt[0].CONT_mixt[0], 0.3f) << "0x7B leaves lever 5";
  // Raw 20 lies below the minimum of 80. The calibration widens to take it in with window 14 on
  // top and tab 1 chosen, but not with tab 0.
  mnw.top_win = 14;
  set.joyW_tab = 0;
  feed({0x85, 20});
  EXPECT_FLOAT_EQ(mnw.console_cal_min[0], 80.0f) << "no widening outside the calibration tab";
  set.joyW_tab = 1;
  feed({0x85, 20});
  EXPECT_FLOAT_EQ(mnw.console_cal_min[0], 20.0f);
  mnw.top_win = 0;
  set.joyW_tab = 0;
}

// Which channel moves which control, one row per quadrant model; the lever
// sits at its minimum (scaled 1).
TEST_F(ConsoleInput, QuadrantModelsRouteTheirLevers) {
  veh[0].RSC_mingreen_PROP = 100.0f;
  veh[0].RSC_redline_PROP = 200.0f;
  veh[0].beta_prop_EQ = veh[0].rev_thrust_EQ = 0;
  const unsigned char cmd[6] = {0x85, 0x89, 0x84, 0x88, 0x83, 0x87};
  struct row {
    int model, channel;
    float* control;
    float expect;
  };
  flt_struct& f = flt[0];
  // Throttles take the scaled 1 as it is, propellers turn it into 100 + 1 * (200 - 100) = 200, and
  // heat and sbrk_rqst run the other way, to 0.
  const row rows[] = {
      {1, 0, &f.CONT_thro_ref[0], 1.0f}, {1, 4, &f.CONT_mixt[0], 1.0f},     {2, 2, &f.CONT_prop_rsc[0], 200.0f},
      {3, 0, &f.CONT_heat[0], 0.0f},     {3, 2, &f.CONT_thro_ref[0], 1.0f}, {4, 1, &f.CONT_thro_ref[1], 1.0f},
      {5, 3, &f.CONT_prop_rsc[1], 200.0f}, {6, 0, &f.CONT_prop_rsc[0], 200.0f}, {7, 3, &f.CONT_thro_ref[1], 1.0f},
      {7, 5, &f.CONT_mixt[1], 1.0f},     {8, 0, &f.sbrk_rqst, 0.0f},        {8, 3, &f.CONT_thro_ref[1], 1.0f},
      {9, 3, &f.CONT_thro_ref[2], 1.0f}, {10, 4, &f.CONT_thro_ref[3], 1.0f}, {11, 4, &f.CONT_thro_ref[1], 1.0f},
      {12, 0, &f.sbrk_rqst, 0.0f},
  };
  mnw.eq_console_quadrant = 1;
  open_with(&mnw.eq_console_quadrant);
  for (const row& r : rows) {
    // The control is first set to 0.5, which no row expects, so a lever that fails to reach it
    // shows up.
    mnw.eq_console_quadrant = r.model;
    *r.control = 0.5f;
    feed({cmd[r.channel], 0});
    EXPECT_FLOAT_EQ(*r.control, r.expect) << "model " << r.model << " channel " << r.channel;
  }
}

TEST_F(ConsoleInput, ReverseLeversAndTheReverseSelector) {
  open_with(&mnw.eq_console_quadrant);
  mnw.eq_console_quadrant = 11;
  // channel 1 near its maximum (0.05 or below), then channel 2 at 0.5
  feed({0x89, 199});
  // Raw 100 scales to 0.55 - 0.05 = 0.5. Reverse thrust would then be 1 - 0.5 * 0.6 = 0.7, which
  // is over throt_max_REV, so 0.6 is expected.
  const float half = (100.0f - 200.0f) * 1.0999999f / -200.0f - 0.05f;
  feed({0x84, 100});
  EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], std::min(1.0f - half * 0.6f, 0.6f)) << "held to the reverse limit";

  mnw.eq_console_quadrant = 10;
  // Engine 2 has fail_stat 6, so the selector on channel 5 passes it by and it keeps mode 1 while
  // the other seven go to 3.
  flt[0].fail_stat[75 + 2] = 6;
  flt[0].CONT_prop_mode[2] = 1;
  feed({0x87, 200});
  for (int e = 0; e < 8; e++) EXPECT_EQ(flt[0].CONT_prop_mode[e], e == 2 ? 1 : 3) << "engine " << e;
  flt[0].fail_stat[75 + 2] = 0;
}

}  // namespace
