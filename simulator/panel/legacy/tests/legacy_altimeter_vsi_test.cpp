// The legacy altimeters and vertical-speed indicators: hands, drums, tapes,
// ground marks and read-outs recorded on their way out of the drawers, the
// baro-setting knobs worked through the real hot spots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

// The recorders below fill these records with unnamed braces, so the members must stay in the
// order of the drawer's parameters; swapping two floats would still compile and check the wrong
// value.
struct needle_call {
  float x, y, angle;
  int kind;
};
struct drums_call {
  float x, y, fnum;
  int dig;
};
struct number_call {
  int color;
  float x, y, v;
  int dig, dec, sign, charset;
};
struct tape_call {
  int disp_color, pointer_color;
  float x_num, x_tic, yctr, dely, delyexc, input, step;
  int modnum;
  float pix_per_unit;
  int dir, colorcode, font;
};
struct rect_call {
  int color;
  float alpha, x, y, dx, dy;
};

// Each vector keeps its calls in drawing order, which the tests rely on when they index them.
// forget() empties all six just before a drawer runs, so afterwards they hold that one pass alone.
std::vector<needle_call> needles;
std::vector<drums_call> drums;
std::vector<number_call> numbers;
std::vector<tape_call> tapes;
std::vector<rect_call> rects;
std::vector<int> handed;  // types handed to the engine and airspeed gauge

}  // namespace

// The linker's wrap option sends calls of the drawing primitive here, so nothing is drawn. The
// name after the prefix is the mangled signature, with fffi for three floats and an int; a changed
// parameter list gives another symbol, and the calls would no longer arrive.
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) {
  needles.push_back({x, y, angle, kind});
}
extern "C" void __wrap__Z25OLD_plot_solid_tape_groupfffi(float x, float y, float fnum, int dig) {
  drums.push_back({x, y, fnum, dig});
}
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int color, float x, float y, float v, int dig, int dec, int sign,
                                                  int charset) {
  numbers.push_back({color, x, y, v, dig, dec, sign, charset});
}
extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int disp_color, int pointer_color, float x_num,
                                                              float x_tic, float yctr, float dely, float delyexc,
                                                              float input, float step, int modnum, float pix_per_unit,
                                                              int dir, int colorcode, int font) {
  tapes.push_back({disp_color, pointer_color, x_num, x_tic, yctr, dely, delyexc, input, step, modnum, pix_per_unit, dir,
                   colorcode, font});
}
extern "C" void __wrap__Z12OGL_fillrectifffff(int color, float alpha, float x, float y, float dx, float dy) {
  rects.push_back({color, alpha, x, y, dx, dy});
}
extern "C" void __wrap__Z18OLD_update_eng_asiiffii(int type, float, float, int, int) { handed.push_back(type); }

namespace {

using panel_fixture::make_slot;

constexpr float OX = 300, OY = 200;  // the slot origin

class LegacyAltimeterVsi : public ::testing::Test {
 protected:
  // The memsets follow powered_aircraft() and wipe whatever it left in set and nav, so the battery
  // and avionics switches and the baro setting have to be written after them.
  void SetUp() override {
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    std::memset(&set, 0, sizeof set);
    std::memset(&nav, 0, sizeof nav);
    set.battery = set.avionics = 1;
    mnw.prd_FM = 0.02f;
    con.milto_hg = 0.029528745f;
    con.hg_tomil = 1.0f / con.milto_hg;
    con.mtrstoft = 1.0f / 0.3048f;
    con.metric_press = 0;
    nav.baro_setting_HG = 29.92f;
  }
  static void forget() {
    needles.clear(), drums.clear(), numbers.clear(), tapes.clear(), rects.clear(), handed.clear();
  }
  // One altimeter pass of `type` at `size`, the mouse away.
  static void altimeter(int type, float h, float size = 1) {
    make_slot(0, type, OX, OY, size);
    mnw.mx = mnw.my = -1000;
    flt[0].h_ind_ft = h;
    forget();
    OLD_update_altitude();
  }
  static void vsi(int type, float v) {
    make_slot(0, type, OX, OY);
    flt[0].vvi_ind_fpm = v;
    forget();
    OLD_update_VVI();
  }
  // One pass of `type` with the mouse at (dx, dy) from the knob centre
  // (kx, ky), clicked or held past the delay.
  static void knob_pass(int type, float kx, float ky, float dx, float dy, bool click, bool held = false) {
    make_slot(0, type, OX, OY);
    mnw.mx = OX + kx + dx;
    mnw.my = OY + ky + dy;
    mnw.mouse_clicked = click;
    // The button counts as down for a click and for a hold, but only a hold sets delay_dragging;
    // that flag separates the single step from the timed movement.
    mnw.now_dragging = click || held;
    mnw.delay_dragging = held;
    mnw.cursor_type = 0;
    forget();
    OLD_update_altitude();
    // Releases the button so that the next pass starts afresh. Callers read mnw.cursor_type after
    // this call, so it must survive the reset.
    panel_fixture::mouse_at_rest();
  }
};

// Kinds must match in drawing order. Angles are compared unwrapped, so 360 does not pass for 0.
// The size is asserted first because the loop indexes needles by want; a failure there leaves this
// helper, not the calling test.
void expect_hands(const std::vector<std::pair<int, float>>& want) {
  ASSERT_EQ(needles.size(), want.size());
  for (size_t k = 0; k < want.size(); k++) {
    EXPECT_EQ(needles[k].kind, want[k].first) << k;
    EXPECT_NEAR(needles[k].angle, want[k].second, 0.01f) << k;
    EXPECT_EQ(needles[k].x, 0.0f);
    EXPECT_EQ(needles[k].y, 0.0f);
  }
}

void expect_tape(const tape_call& t, const tape_call& w) {
  EXPECT_EQ(t.disp_color, w.disp_color); EXPECT_EQ(t.pointer_color, w.pointer_color);
  EXPECT_EQ(t.x_num, w.x_num); EXPECT_EQ(t.x_tic, w.x_tic); EXPECT_EQ(t.yctr, w.yctr);
  EXPECT_EQ(t.dely, w.dely); EXPECT_EQ(t.delyexc, w.delyexc); EXPECT_NEAR(t.input, w.input, 1e-3f);
  EXPECT_EQ(t.step, w.step); EXPECT_EQ(t.modnum, w.modnum); EXPECT_EQ(t.pix_per_unit, w.pix_per_unit);
  EXPECT_EQ(t.dir, w.dir); EXPECT_EQ(t.colorcode, w.colorcode); EXPECT_EQ(t.font, w.font);
}

TEST_F(LegacyAltimeterVsi, HandsTurnOncePer1000And10000And100000Feet) {
  struct row {
    int type;
    float h;
    std::vector<std::pair<int, float>> hands;
  };
  // Kind 3 turns 0.36 degrees a foot, kind 4 a tenth of that and kind 5 a hundredth: 12,340 ft
  // gives 4,442.4, 444.24 and 44.424. Whole turns are left in, and a negative altitude turns the
  // hands backwards.
  const row rows[] = {
      {95, 1000, {{5, 3.6f}, {4, 36}, {3, 360}}},
      {96, 12340, {{5, 44.424f}, {4, 444.24f}, {3, 4442.4f}}},
      {94, 1000, {{4, 36}, {3, 360}}},
      {420, 12340, {{4, 444.24f}}},
      // The drum types: one 100-ft hand, 4,442.4 = 12 turns and 122.4 degrees.
      {97, 12340, {{6, 4442.4f}}},
      {98, 12340, {{8, 4442.4f}}},
      {99, 12340, {{7, 4442.4f}}},
      {95, -500, {{5, -1.8f}, {4, -18}, {3, -180}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    altimeter(r.type, r.h);
    expect_hands(r.hands);
  }
  EXPECT_NEAR(std::fmod(4442.4f, 360.0f), 122.4f, 0.01f);
}

TEST_F(LegacyAltimeterVsi, DrumAltimetersCountTensOfFeetBesideAFixedZero) {
  for (int type : {97, 98, 99}) {
    SCOPED_TRACE(type);
    altimeter(type, 12340);
    // The altitude takes the first two groups, 12,340 ft as 1234 tens plus a fixed 0 for the
    // units; the other two are the setting windows, checked in the next test.
    ASSERT_EQ(drums.size(), 4u);
    EXPECT_EQ(drums[0].x, -17); EXPECT_EQ(drums[0].y, 19); EXPECT_FLOAT_EQ(drums[0].fnum, 1234); EXPECT_EQ(drums[0].dig, 4);
    EXPECT_EQ(drums[1].x, 11); EXPECT_EQ(drums[1].y, 19); EXPECT_EQ(drums[1].fnum, 0); EXPECT_EQ(drums[1].dig, 1);
  }
}

TEST_F(LegacyAltimeterVsi, SettingWindowsFollowThePressureUnitOnTheHandTypesOnly) {
  struct window {
    float x, y, fnum;
  };
  const float mb = 29.92f * con.hg_tomil;
  // At standard pressure the millibar window reads 1,013.25.
  EXPECT_NEAR(mb, 1013.25f, 0.01f);
  for (int metric : {0, 1}) {
    con.metric_press = metric;
    for (int type : {94, 95, 96, 420, 97, 98, 99}) {
      SCOPED_TRACE(testing::Message() << type << " metric " << metric);
      altimeter(type, 0);
      const bool drum_type = type >= 97 && type <= 99;
      std::vector<window> want;
      if (drum_type)
        want = {{-36, -24, mb}, {5, -24, 2992}};
      else
        want = {{-12, -26, metric ? mb : 2992}};
      ASSERT_EQ(drums.size(), want.size() + (drum_type ? 2 : 0));
      for (size_t k = 0; k < want.size(); k++) {
        // The setting windows are the last groups drawn, so they are found from the end: for a
        // drum type with four groups and two windows, k = 0 is index 2, behind the two altitude
        // groups. Inches arrive as hundredths, 29.92 as 2992.
        const drums_call& d = drums[drums.size() - want.size() + k];
        EXPECT_EQ(d.x, want[k].x); EXPECT_EQ(d.y, want[k].y); EXPECT_EQ(d.dig, 4);
        EXPECT_NEAR(d.fnum, want[k].fnum, 0.01f);
      }
    }
  }
}

TEST_F(LegacyAltimeterVsi, DesignScaleTurnsTheHandsAndEqualEndsFallBackToTheStandardScale) {
  veh[0].cus_rnd_use[3] = 1;
  veh[0].cus_rnd_lo_val[3] = 0, veh[0].cus_rnd_hi_val[3] = 500;
  veh[0].cus_rnd_lo_ang[3] = 10, veh[0].cus_rnd_hi_ang[3] = 190;
  // 180 degrees over 500: 1,000 ft is 360 past lo_ang, the others a tenth
  // and a hundredth of that altitude.
  altimeter(95, 1000);
  // 1,000 ft times 180 / 500 is 360, and a tenth and a hundredth of it are 36 and 3.6; each hand
  // then adds the 10 degrees of lo_ang.
  expect_hands({{5, 13.6f}, {4, 46}, {3, 370}});
  // The altitude is not offset by the scale's low value.
  veh[0].cus_rnd_lo_val[3] = 100, veh[0].cus_rnd_hi_val[3] = 600;
  // The span is still 500, so the angles stay as before; subtracting the low value would leave 900
  // ft and turn the fastest hand to 334.
  altimeter(95, 1000);
  expect_hands({{5, 13.6f}, {4, 46}, {3, 370}});
  // Equal ends leave a span of zero to divide by, so the standard angles are expected, without
  // lo_ang.
  veh[0].cus_rnd_hi_val[3] = 100;
  altimeter(95, 1000);
  expect_hands({{5, 3.6f}, {4, 36}, {3, 360}});
  veh[0].cus_rnd_use[3] = 0;
  // A usable span is put back, so only the cleared use flag can account for the standard angles
  // that follow.
  veh[0].cus_rnd_hi_val[3] = 600;
  altimeter(95, 1000);
  expect_hands({{5, 3.6f}, {4, 36}, {3, 360}});
}

TEST_F(LegacyAltimeterVsi, BaroKnobsStepByClickAndByTimeHeldWithinTheirRange) {
  struct knob {
    int type;
    float x, y;
  };
  const knob knobs[] = {{94, -47, -55}, {95, -47, -55}, {96, -47, -55}, {97, -47, -55},
                        {98, -47, -55}, {98, 50, -55},  {99, -47, -55}, {99, 50, -55}};
  for (const knob& k : knobs) {
    SCOPED_TRACE(testing::Message() << k.type << " at " << k.x);
    nav.baro_setting_HG = 29.92f;
    // The direction follows the side of the diagonal the mouse is on: (6, 6) has a positive sum
    // and adds 0.01, (-6, 2) a negative one and takes 0.01 off, and (5, -5) sums to zero and does
    // nothing.
    knob_pass(k.type, k.x, k.y, 6, 6, true);
    EXPECT_NEAR(nav.baro_setting_HG, 29.93f, 1e-4f);
    EXPECT_EQ(mnw.cursor_type, 3);
    knob_pass(k.type, k.x, k.y, -6, -6, true);
    knob_pass(k.type, k.x, k.y, -6, 2, true);
    EXPECT_NEAR(nav.baro_setting_HG, 29.91f, 1e-4f);
    EXPECT_EQ(mnw.cursor_type, 2);
    // Held past the delay: 0.1 inch a second, a click's step replaced.
    for (int i = 0; i < 50; i++) knob_pass(k.type, k.x, k.y, 6, 6, i == 0, true);
    // Fifty passes of 0.02 seconds at 0.1 inch a second take 29.91 to 30.01. The first of them is
    // also a click, and its own 0.01 on top would give 30.02, outside the tolerance.
    EXPECT_NEAR(nav.baro_setting_HG, 30.01f, 1e-3f);
    // On the diagonal, or just outside the box, nothing moves.
    knob_pass(k.type, k.x, k.y, 5, -5, true);
    knob_pass(k.type, k.x, k.y, 11, 11, true);
    EXPECT_NEAR(nav.baro_setting_HG, 30.01f, 1e-3f);
  }
  // The right knob is the two-knob types' alone; the cabin altimeter has
  // none, and leaves even a setting out of range as it is.
  for (int type : {94, 95, 96, 97, 420}) {
    SCOPED_TRACE(type);
    nav.baro_setting_HG = 29.92f;
    // Two clicks but at most one expected step: the first lands where these types have no knob, so
    // a response to both would end at 29.94.
    knob_pass(type, 50, -55, 6, 6, true);
    knob_pass(type, -47, -55, 6, 6, true);
    EXPECT_NEAR(nav.baro_setting_HG, type == 420 ? 29.92f : 29.93f, 1e-4f);
  }
  nav.baro_setting_HG = 40;
  altimeter(420, 0);
  EXPECT_EQ(nav.baro_setting_HG, 40);
  // The other types hold it within 0..35 on every call, clicked or not, and
  // a setting that is no number restarts at the standard one.
  struct clamp {
    float before, dx, after;
  };
  // A dx of 0 stands for a pass without a click. From 0.005 a step down would reach -0.005, so the
  // limit has to hold after the step and not just before it.
  const clamp clamps[] = {{40, 0, 35}, {-3, 0, 0}, {35, 6, 35}, {0, -6, 0}, {0.005f, -6, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0, 29.92f}};
  for (const clamp& c : clamps) {
    SCOPED_TRACE(c.before);
    nav.baro_setting_HG = c.before;
    if (c.dx == 0)
      altimeter(94, 0);
    else
      knob_pass(94, -47, -55, c.dx, c.dx, true);
    EXPECT_FLOAT_EQ(nav.baro_setting_HG, c.after);
  }
}

TEST_F(LegacyAltimeterVsi, TapeAltimetersAndTheirGroundMarks) {
  const tape_call want[2] = {{0, -1, -10, -14, 0, 7, -999, 123.4f, 1, 1, 14, 1, 0, 110},
                             {45, -1, -11, -18, 0, 62, 10, 123.4f, 1, 5, 10, 1, 0, 110}};
  const int types[2] = {100, 171};
  for (int k = 0; k < 2; k++) {
    SCOPED_TRACE(types[k]);
    flt[0].y_agl_mtr = 0;
    altimeter(types[k], 12340);
    ASSERT_EQ(tapes.size(), 1u);
    expect_tape(tapes[0], want[k]);
  }
  // The ground's place below the pointer: on the plain tape 14 units per
  // 100 ft in its tick column, gone past 28 ft off; on the glass one 10
  // units per 100 ft, gone past 600 ft.
  struct mark {
    int type;
    float agl_ft;
    bool shown;
    rect_call r;
  };
  // Each y is -3 less the height above ground times the scale: 25 ft on type 100 is -3 - 3.5 =
  // -6.5, and 150 ft on type 171 is -3 - 15 = -18. A negative height moves the mark the other way,
  // -25 ft to 0.5.
  const mark marks[] = {
      {100, 0, true, {1, 1, -18, -3, 4, 5}},      {100, 25, true, {1, 1, -18, -6.5f, 4, 5}},
      {100, 30, false, {}},                       {100, -25, true, {1, 1, -18, 0.5f, 4, 5}},
      {100, -30, false, {}},                      {100, 300, false, {}},
      {171, 595, true, {53, 1, -21, -62.5f, 4, 5}}, {171, 605, false, {}},
      {171, 150, true, {53, 1, -21, -18, 4, 5}},
  };
  for (const mark& m : marks) {
    SCOPED_TRACE(testing::Message() << m.type << " at " << m.agl_ft << " ft");
    flt[0].y_agl_mtr = m.agl_ft * 0.3048f;
    altimeter(m.type, 5000, 2);
    ASSERT_EQ(rects.size(), m.shown ? 1u : 0u);
    if (!m.shown) continue;
    // Fixed units whatever the size.
    EXPECT_EQ(rects[0].color, m.r.color);
    EXPECT_EQ(rects[0].x, m.r.x);
    EXPECT_NEAR(rects[0].y, m.r.y, 1e-3f);
    EXPECT_EQ(rects[0].dx, 4); EXPECT_EQ(rects[0].dy, 5); EXPECT_EQ(rects[0].alpha, 1);
  }
}

TEST_F(LegacyAltimeterVsi, GlassAltitudeReadsToTheNearestTenWithItsSign) {
  nav.baro_setting_HG = 30.12f;
  struct row {
    float h, shown;
  };
  // Halves round away from zero on both sides, -15 to -20 and 15 to 20, while 14.9 falls back to
  // 10. Adding a half and truncating would turn -15 into -10.
  for (const row& r : {row{-15, -20}, row{15, 20}, row{14.9f, 10}, row{-14.9f, -10}, row{12345, 12350}, row{0, 0}}) {
    SCOPED_TRACE(r.h);
    altimeter(171, r.h, 2);
    ASSERT_EQ(numbers.size(), 2u);
    const number_call& a = numbers[0];
    EXPECT_EQ(a.v, r.shown);
    EXPECT_EQ(a.color, 46); EXPECT_EQ(a.x, -22); EXPECT_EQ(a.y, -8);
    EXPECT_EQ(a.dig, 5); EXPECT_EQ(a.dec, 0); EXPECT_EQ(a.sign, 1); EXPECT_EQ(a.charset, 110);
    const number_call& s = numbers[1];
    EXPECT_FLOAT_EQ(s.v, 30.12f);
    EXPECT_EQ(s.color, 55); EXPECT_EQ(s.x, -22); EXPECT_EQ(s.y, -144);
    EXPECT_EQ(s.dig, 4); EXPECT_EQ(s.dec, 2); EXPECT_EQ(s.sign, 0); EXPECT_EQ(s.charset, 110);
  }
}

TEST_F(LegacyAltimeterVsi, GlassTypesDrawNothingUnpoweredOrWithTheFirstDisplayFailed) {
  auto draws_anything = [](int type) {
    flt[0].h_ind_ft = 500, flt[0].vvi_ind_fpm = 500;
    make_slot(0, type, OX, OY);
    forget();
    if (type == 100 || type == 171)
      OLD_update_altitude();
    else
      OLD_update_VVI();
    return !(needles.empty() && tapes.empty() && numbers.empty() && rects.empty());
  };
  for (int type : {171, 172, 181}) {
    SCOPED_TRACE(type);
    // Drawing is proved first with everything working, so an empty pass after it can be laid to
    // what was just taken away.
    EXPECT_TRUE(draws_anything(type));
    set.avionics = 0;
    EXPECT_FALSE(draws_anything(type));
    set.avionics = 1;
    flt[0].ENGN_bat_volt[0] = 0;
    set.battery = 0;
    EXPECT_FALSE(draws_anything(type));
    set.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1;
    flt[0].fail_stat[7] = 6;
    EXPECT_FALSE(draws_anything(type));
    flt[0].fail_stat[7] = 0;
    EXPECT_TRUE(draws_anything(type));
  }
  // The plain tape and the needle types have no such gate.
  set.avionics = 0;
  for (int type : {100, 122, 130}) EXPECT_TRUE(draws_anything(type)) << type;
}

TEST_F(LegacyAltimeterVsi, VsiNeedlesFollowTheirScales) {
  struct row {
    int type;
    float v, scale_angle;  // degrees clockwise from the zero mark
  };
  // Type 123 shows the two segments: 500 fpm reads 35 and 1,000 reads 70, but 1,500 reads 90 where
  // the inner slope would give 105. Type 122 reads 120 at that rate and stops at 160.
  const row rows[] = {
      {122, 1500, 120},  {123, 1500, 90},  {126, 1500, 84.6f}, {129, 1500, 84.6f},
      {122, -1500, -120}, {123, -1500, -90}, {126, -1500, -84.6f},
      // Exactly at the linear segment's end the outer formula gives its angle;
      // just below it the inner one nearly the same.
      {123, 1000, 70},   {123, 999.9f, 70}, {126, 1000, 60},   {172, 1000, 30},
      {123, 500, 35},    {172, 500, 15},    {124, 1000, 80},   {125, 2500, 80},
      {127, 1000, 80},   {128, -5000, -160}, {421, 500, 40},   {126, 6000, 170},
      // Beyond full scale the needle stops.
      {122, 9000, 160},  {122, -9000, -160}, {123, 4000, 150}, {123, -1e6f, -150},
      {172, 20000, 70},  {122, 0, 0},       {123, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << " at " << r.v);
    vsi(r.type, r.v);
    ASSERT_EQ(needles.size(), 1u);
    // Zero on the scale is -90 in the needle's own angle, so 1,500 fpm on type 122 arrives as 120
    // - 90 = 30.
    EXPECT_NEAR(needles[0].angle, r.scale_angle - 90, 0.1f);
  }
  struct kind_row {
    int type, kind;
    float x;
  };
  for (const kind_row& k : {kind_row{122, 11, 0}, kind_row{123, 11, 0}, kind_row{124, 13, 0}, kind_row{126, 13, 0},
                            kind_row{127, 14, 0}, kind_row{129, 14, 0}, kind_row{172, 15, 17}, kind_row{421, 13, 0}}) {
    vsi(k.type, 100);
    ASSERT_EQ(needles.size(), 1u) << k.type;
    EXPECT_EQ(needles[0].kind, k.kind) << k.type;
    EXPECT_EQ(needles[0].x, k.x) << k.type;
    EXPECT_EQ(needles[0].y, 0) << k.type;
  }
}

TEST_F(LegacyAltimeterVsi, VsiTapeDigitalReadOutAndTheAdaptiveDial) {
  vsi(130, -1234);
  ASSERT_EQ(tapes.size(), 1u);
  // The tape takes the rate in hundreds, -1,234 as -12.34, while the read-out below takes it whole
  // and unrounded.
  expect_tape(tapes[0], {0, 1, -13, 9, 0, 58, -999, -12.34f, 1, 10, 5, 2, 0, 110});

  vsi(181, -1234);
  ASSERT_EQ(numbers.size(), 1u);
  const number_call& n = numbers[0];
  EXPECT_EQ(n.color, 45); EXPECT_EQ(n.x, -12); EXPECT_EQ(n.y, -4); EXPECT_EQ(n.v, -1234);
  EXPECT_EQ(n.dig, 4); EXPECT_EQ(n.dec, 0); EXPECT_EQ(n.sign, 1); EXPECT_EQ(n.charset, 110);

  vsi(440, 800);
  EXPECT_EQ(handed, std::vector<int>{440});
  // The engine and airspeed gauge is only a recorder here, so this shows that OLD_update_VVI()
  // itself draws no needle for type 440, not what the gauge draws.
  EXPECT_TRUE(needles.empty());
}

TEST_F(LegacyAltimeterVsi, ReadingsThatAreNoNumbersReadZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Infinities count as no reading and go to zero, not to the end of the scale, where type 123
  // stops at 150 for a large finite rate.
  for (float bad : {nan, inf, -inf}) {
    altimeter(95, bad);
    expect_hands({{5, 0}, {4, 0}, {3, 0}});
    vsi(123, bad);
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_EQ(needles[0].angle, -90);
  }
}

}  // namespace
