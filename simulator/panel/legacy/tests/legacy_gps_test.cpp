// The legacy GPS units on small lists of invented places: the power gate,
// the kind and knob buttons (clicked and held), stepping through each list,
// spelling and resolving an identifier, the actions without the mouse and
// what the screen shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"
#include "simulator/panel/legacy/tests/legacy_places.h"

namespace legacy_gps_test {

using namespace legacy_avionics;
using legacy_places::number_at;
using legacy_places::text_at;

// Hot-spot centres of face 232.
constexpr float APT[2] = {64, 11}, VOR[2] = {64, -4}, NDB[2] = {64, -19}, FIX[2] = {64, -34};
constexpr float MODE_RIGHT[2] = {73, 30}, SELECT_DOWN[2] = {63, 20}, SELECT_UP[2] = {63, 40};

class LegacyGps : public AvionicsTest {
 protected:
  void SetUp() override {
    AvionicsTest::SetUp();
    legacy_places::fill_lists();
    flt[0].dob_lat = 10.0;
    flt[0].dob_lon = 20.0;
    scroll_mode = 0;
    mnw.puff1 = 0;
    nav.gps_type = 1;
    slot(232);
  }
  void pass() override {
    fresh();
    OLD_update_GPS(0);
  }
  void press(const float* at) { click(at[0], at[1]); }
  // The mouse button held on a knob button through one frame.
  void hold(const float* at) {
    mouse(at[0], at[1], false);
    mnw.now_dragging = 1;
    pass();
    mnw.now_dragging = 0;
  }
};

TEST_F(LegacyGps, WithoutPowerNothingIsDrawnAndNothingActs) {
  msc.show_hotspots = 1;
  for (int avionics_off = 0; avionics_off < 2; avionics_off++) {
    unpower(avionics_off);
    press(VOR);
    EXPECT_EQ(nav.gps_type, 1);
    EXPECT_TRUE(strings.empty() && numbers.empty() && sprites.empty());
    EXPECT_EQ(frames(), 0);
    OLD_update_GPS(11);
    EXPECT_EQ(nav.gps_type, 1);
  }
}

TEST_F(LegacyGps, KnobButtonsClickedOrHeld) {
  // Held with dragging on, 200 x 0.025 s = 5 records a frame and the cursor
  // a place a frame; clicked without it, one at a time, and holding does
  // nothing.
  mnw.prd_FM = 0.025f;
  mnw.delay_dragging = 1;
  hold(SELECT_DOWN);
  hold(SELECT_DOWN);
  EXPECT_EQ(nav.gps_use_index, 10);
  hold(MODE_RIGHT);
  hold(MODE_RIGHT);
  EXPECT_EQ(scroll_mode, 2);

  scroll_mode = 0;
  nav.gps_use_index = 0;
  mnw.delay_dragging = 0;
  press(SELECT_DOWN);
  EXPECT_EQ(nav.gps_use_index, 1);
  hold(SELECT_DOWN);
  EXPECT_EQ(nav.gps_use_index, 1);
  press(SELECT_UP);
  press(SELECT_UP);
  EXPECT_EQ(nav.gps_use_index, legacy_places::AIRPORTS - 1);  // below 0 wraps to the last
  EXPECT_EQ(nav.gps_apt_index, legacy_places::AIRPORTS - 1);
  EXPECT_EQ(std::string(nav.nav_id[4]), "QA11");
}

TEST_F(LegacyGps, ModeRightWrapsWithinTheKindsRange) {
  struct {
    int kind, from, want;
  } rows[] = {{1, 4, 0}, {11, 5, 1}, {1, 5, 1}, {3, 0, 1}};
  for (const auto& r : rows) {
    nav.gps_type = r.kind;
    scroll_mode = r.from;
    press(MODE_RIGHT);
    EXPECT_EQ(scroll_mode, r.want) << r.kind << " from " << r.from;
  }
}

TEST_F(LegacyGps, NavaidStepsStayWithinTheirKindAndWrap) {
  // Navaids: 0 far VOR ABC, 1 NDB ABC, 2 near VOR ABC, 3 NDB QN2, 4 VOR QV2.
  struct {
    int kind, from;
    const float* button;
    int want;
  } rows[] = {{3, 0, SELECT_DOWN, 2}, {3, 2, SELECT_DOWN, 4}, {3, 4, SELECT_DOWN, 0}, {3, 0, SELECT_UP, 4},
              {2, 1, SELECT_DOWN, 3}, {2, 3, SELECT_DOWN, 1}, {2, 1, SELECT_UP, 3},   {3, 1, SELECT_DOWN, 2},
              {3, 99, SELECT_DOWN, 0}};
  for (const auto& r : rows) {
    nav.gps_type = r.kind;
    nav.gps_use_index = r.from;
    press(r.button);
    EXPECT_EQ(nav.gps_use_index, r.want) << r.kind << " from " << r.from;
  }
  // Five records at once among three VORs: twice round and two on.
  mnw.delay_dragging = 1;
  mnw.prd_FM = 0.025f;
  nav.gps_type = 3;
  nav.gps_use_index = 0;
  hold(SELECT_DOWN);
  EXPECT_EQ(nav.gps_use_index, 4);
  // No navaid of the kind: the count.
  mnw.delay_dragging = 0;
  vec_nav.resize(1);
  nav.gps_type = 2;
  press(SELECT_DOWN);
  EXPECT_EQ(nav.gps_use_index, 1);
}

TEST_F(LegacyGps, KindsReturnToTheirOwnLastRecord) {
  press(VOR);
  press(SELECT_DOWN);
  press(SELECT_DOWN);  // the VOR QV2
  press(NDB);
  press(SELECT_DOWN);
  press(VOR);
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 4);
  EXPECT_EQ(std::string(nav.nav_id[4]), "QV2");
  press(FIX);
  EXPECT_EQ(nav.gps_type, 11);
  EXPECT_EQ(std::string(nav.nav_id[4]), "QFX01");
  EXPECT_EQ(text_at(-73, 16), "?");  // a fix has no name line
}

TEST_F(LegacyGps, SpelledIdentifierResolvesToTheNearestOnceASecond) {
  nav.gps_type = 3;
  nav.gps_use_index = 4;
  scroll_mode = 4;
  std::strcpy(nav.nav_id[4], "ABC ");
  rest();
  EXPECT_EQ(nav.gps_use_index, 4);  // only on the once-a-second pulse
  mnw.puff1 = 1;
  rest();
  EXPECT_EQ(nav.gps_use_index, 2);  // the VOR beside the aircraft, not the NDB nor the far one
  EXPECT_EQ(nav.gps_vor_index, 2);
  std::strcpy(nav.nav_id[4], "QZZ");  // no such VOR: the destination stays
  rest();
  EXPECT_EQ(nav.gps_use_index, 2);
  EXPECT_EQ(text_at(-73, 6), "QZZ");
}

TEST_F(LegacyGps, EditingPastTheEndPadsWithBlanksAndKeepsTheTerminator) {
  std::memcpy(nav.nav_id[4], "AB\0ZZZZ", 8);  // stale bytes behind the end
  nav.gps_type = 3;
  struct {
    int place;
    const float* button;
    const char* shown;
  } rows[] = {{4, SELECT_DOWN, "AB 1"}, {5, SELECT_UP, "AB 1 "}, {1, SELECT_UP, "9B 1 "}};
  for (const auto& r : rows) {
    scroll_mode = r.place;
    press(r.button);
    EXPECT_EQ(text_at(-73, 6), r.shown) << r.place;
    EXPECT_EQ(nav.nav_id[4][5], 0);
  }
}

TEST_F(LegacyGps, TheScreen) {
  nav.gps_type = 3;
  nav.gps_use_index = 2;
  nav.gps_crnt_course_true = 0.4f;
  env.mag_var = -1.0f;
  nav.hdef_dot[4] = 4.0f;
  const float kts_to_msc = 1.0f / con.msctokts;
  struct {
    float nm, kts, minutes;
  } rows[] = {{120, 0.5f, 999}, {120, 240, 30}};
  for (const auto& r : rows) {
    nav.dme_dist_nm[4] = r.nm;
    flt[0].V_msc = r.kts * kts_to_msc;
    rest();
    // Origin (-7, -4): name and identifier, course, distance, speed, time.
    EXPECT_EQ(text_at(-73, 16), "Near Abbey VOR");
    EXPECT_EQ(text_at(-73, 6), "ABC");
    EXPECT_EQ((int)number_at(-43, 6), 359);
    EXPECT_FLOAT_EQ(number_at(-1, 6), r.nm);
    EXPECT_NEAR(number_at(-1, -4), r.minutes, 0.01f);
    EXPECT_EQ(strings.back().text, "o");  // the needle at full scale, after the dots
    EXPECT_EQ(strings.back().x, -7 + 25);
  }
  ASSERT_EQ(sprites.size(), 1u);  // the VOR lamp on its button
  EXPECT_EQ(sprites[0].value, 1);
  EXPECT_EQ(sprites[0].x, VOR[0]);
  EXPECT_EQ(sprites[0].y, VOR[1]);

  // The large face's lamp is one annunciator at a fixed place, and it has
  // no deviation bar; a typed position keeps its text.
  slot(234, 2.0f);
  nav.gps_type = 13;
  std::strcpy(nav.nav_id[4], "+10.00 +020.00");
  rest();
  EXPECT_EQ(text_at(-56, 17), "User-Defined Fix");
  EXPECT_EQ(text_at(-56, 7), "+10.00 +020.00");
  EXPECT_TRUE(sprites.empty());
  EXPECT_EQ(text_at(10, -13), "?");
  nav.gps_type = 2;
  rest();
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].x, -40);
  EXPECT_EQ(sprites[0].y, 28);
  EXPECT_EQ(sprites[0].value, 2);
}

TEST_F(LegacyGps, EachFaceHasItsButtonsAndText) {
  struct {
    int type;
    float size, vor_x, vor_y, down_x, down_y, ox, oy;
  } rows[] = {{232, 2, 64, -4, 63, 20, -7, -4}, {233, 1, -64, 10, -5, -45, 17, -6}, {234, 1.5f, -25, -16, 25, -33, 10, -3}};
  for (const auto& r : rows) {
    slot(r.type, r.size);
    nav.gps_type = 1;
    nav.gps_vor_index = 0;
    click(r.vor_x, r.vor_y);
    EXPECT_EQ(nav.gps_type, 3) << r.type;
    click(r.down_x, r.down_y);
    EXPECT_EQ(nav.gps_use_index, 2) << r.type;
    EXPECT_EQ(text_at(r.ox - 66, r.oy + 10), "ABC") << r.type;  // text is not scaled
    EXPECT_EQ(strings[0].charset, r.type == 234 ? 114 : 111) << r.type;
    click(r.vor_x + 9, r.vor_y);  // beside the button: nothing
    EXPECT_EQ(nav.gps_use_index, 2) << r.type;
  }
}

TEST_F(LegacyGps, ActionsWithoutTheMouse) {
  struct {
    int kind, mode, input;
    int want_kind, want_mode, want_index;
  } rows[] = {
      {1, 0, 11, 3, 0, 0},  {1, 0, 12, 2, 0, 0},  {1, 0, 13, 11, 0, 0}, {3, 0, 10, 1, 0, 0},
      {1, 0, 3, 11, 0, 0},  {11, 1, 3, 2, 1, 0},  {2, 0, 3, 3, 0, 0},   {3, 0, 3, 1, 0, 0},
      {13, 0, 3, 13, 0, 7}, {1, 0, 2, 1, 1, 7},   {1, 0, -2, 1, 4, 7},  {1, 0, -1, 1, 0, 8},
      {1, 0, 1, 1, 0, 6},
  };
  for (const auto& r : rows) {
    nav.gps_type = r.kind;
    scroll_mode = r.mode;
    nav.gps_use_index = 7;
    nav.gps_apt_index = nav.gps_vor_index = nav.gps_ndb_index = nav.gps_fix_index = 0;
    mouse(0, 200, false);
    fresh();
    OLD_update_GPS(r.input);
    EXPECT_EQ(nav.gps_type, r.want_kind) << r.input << " on " << r.kind;
    EXPECT_EQ(scroll_mode, r.want_mode) << r.input << " on " << r.kind;
    EXPECT_EQ(nav.gps_use_index, r.want_index) << r.input << " on " << r.kind;
    EXPECT_TRUE(strings.empty() && numbers.empty() && sprites.empty());
  }
}

}  // namespace legacy_gps_test
