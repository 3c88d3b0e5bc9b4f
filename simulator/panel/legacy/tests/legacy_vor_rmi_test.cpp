// The legacy VOR and ILS heads and the ADF and RMI heads: cards, flags,
// needles and pointers recorded on their way out, the course knob and the
// source buttons worked with the mouse through the real hot spots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace {
std::vector<float> card_angles;  // one entry a card drawn
}  // namespace

extern "C" float __wrap__Z11OLD_plot_DGfii(float angle, int kind, int glass) {
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(glass, 0);
  card_angles.push_back(angle);
  return 59;
}

namespace {

using legacy_record::handles;
using legacy_record::needles;
using legacy_record::texts;
using panel_fixture::make_slot;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class LegacyVorRmi : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(10.0f, 0.1f);
    set.inverter = 1;
    card_angles.clear();
  }
  // One pass of `type` at (300, 200), the mouse at (dx, dy) from the slot
  // origin, with `dt` seconds a pass.
  void pass(int type, float dt = 0.1f, float size = 1, bool click = false, float dx = 500, float dy = 500,
            bool held = false) {
    make_slot(0, type, 300, 200, size);
    mnw.prd_FM = dt;
    mnw.mx = 300 + dx, mnw.my = 200 + dy;
    mnw.mouse_clicked = click;
    mnw.now_dragging = mnw.delay_dragging = held;
    legacy_record::clear();
    card_angles.clear();
    if (type == 131 || type == 480 || type == 482) OLD_update_VOR_GS(0);
    else if (type == 132 || type == 481 || type == 483) OLD_update_VOR_GS(1);
    else OLD_update_RMI_ADF();
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  }
  // Brings every pointer to a known angle: NAV 1 10, NAV 2 20, ADF 1 30,
  // ADF 2 40, GPS 50 (a pass of a second closes 45 degrees at once).
  void settle(float base = 10) {
    for (int i = 0; i < 5; i++) nav.rel_bearing[i] = base + 10.0f * (float)i;
    nav.type[0] = nav.type[1] = 3;
    for (int k = 0; k < 5; k++) {
      nav.RMI_L_adf = nav.RMI_R_adf = 0;
      pass(154, 1.0f);
      nav.RMI_L_adf = nav.RMI_R_adf = 1;
      pass(154, 1.0f);
      nav.RMIsel = 2;
      pass(151, 1.0f);
    }
    nav.RMI_L_adf = nav.RMI_R_adf = 0;
    nav.RMIsel = 0;
  }
  // The pointers drawn: angle and kind.
  static std::vector<std::pair<float, int>> pointers() {
    std::vector<std::pair<float, int>> out;
    for (const legacy_record::needle& n : needles) {
      EXPECT_EQ(n.x, 0);
      EXPECT_EQ(n.y, 0);
      out.push_back({n.angle, n.kind});
    }
    return out;
  }
  // The angle receiver i's pointer is drawn at now, by a still pass of a
  // head that shows it.
  float pointer_of(int i) {
    const int l = nav.RMI_L_adf, r = nav.RMI_R_adf, sel = nav.RMIsel;
    nav.RMIsel = 2, nav.RMI_L_adf = nav.RMI_R_adf = i == 2 || i == 3;
    pass(i == 4 ? 151 : 154, 0);
    nav.RMI_L_adf = l, nav.RMI_R_adf = r, nav.RMIsel = sel;
    const std::vector<std::pair<float, int>> p = pointers();
    return p.at(i == 1 || i == 3 ? 1 : 0).first;
  }
};

using pointer_list = std::vector<std::pair<float, int>>;

TEST_F(LegacyVorRmi, PointersCloseAtMost45DegreesASecondTheShortWayRound) {
  struct {
    float from, bearing;
    std::vector<float> after;  // the pointer after each pass of 0.1 s
  } cases[] = {
      {0, 170, {4.5f, 9.0f}},        // far away: the rate limit
      {0, 10, {1.0f, 1.9f, 2.71f}},  // close: a tenth of the error, slowing
      {350, 10, {352, 353.8f}},      // across north, clockwise
      {10, -10, {8, 6.2f}},          // bearings left of the nose
      {90, NaN, {85.5f, 81.0f}},     // no number: toward 0 for the pass
  };
  for (const auto& c : cases) {
    nav.rel_bearing[2] = c.from;
    for (int k = 0; k < 5; k++) pass(133, 1.0f);
    ASSERT_NEAR(pointer_of(2), c.from, 1e-3) << c.from;
    nav.rel_bearing[2] = c.bearing;
    for (float want : c.after) {
      pass(133);
      ASSERT_EQ(needles.size(), 1u);
      EXPECT_NEAR(needles[0].angle, want, 1e-3) << c.from << " -> " << c.bearing;
    }
  }
  // From 350 toward 10 the pointer runs through 360 to 0 and never back.
  nav.rel_bearing[2] = -10;
  for (int k = 0; k < 5; k++) pass(133, 1.0f);
  nav.rel_bearing[2] = 10;
  float last = 350;
  for (int k = 0; k < 300; k++) {
    pass(133, 0.02f);
    const float step = std::fmod(needles[0].angle - last + 360.0f, 360.0f);
    ASSERT_LT(step, 1.0f) << k;
    last = needles[0].angle;
    ASSERT_TRUE(last >= 0 && last <= 360) << last;
  }
  EXPECT_NEAR(last, 10, 0.1f);
}

TEST_F(LegacyVorRmi, EachHeadShowsItsSourcesAndCard) {
  settle();
  nav.card_psi_mag[0] = 100, nav.card_psi_mag[2] = 200, nav.card_psi_mag[3] = 300;
  set.inverter = 0;  // the slaved cards hold their heading
  struct {
    int type, rmisel, left_adf, right_adf;
    float card;
    pointer_list shown;
  } cases[] = {
      {133, 0, 0, 0, 200, {{30, 16}}},
      {136, 0, 0, 0, 300, {{40, 17}}},
      {139, 0, 0, 0, 200, {{30, 16}, {40, 17}}},
      {143, 0, 0, 0, 100, {{30, 16}}},
      {146, 0, 0, 0, 100, {{40, 17}}},
      {150, 0, 0, 0, 100, {{30, 16}, {40, 17}}},
      {151, 0, 0, 0, 100, {{10, 16}}},
      {152, 1, 0, 0, 100, {{20, 16}}},
      {153, 2, 0, 0, 100, {{50, 16}}},
      {153, 3, 0, 0, 100, {}},
      {153, -1, 0, 0, 100, {}},
      {154, 0, 0, 0, 100, {{10, 16}, {20, 17}}},
      {155, 0, 1, 0, 100, {{20, 17}, {30, 16}}},
      {156, 0, 0, 1, 100, {{10, 16}, {40, 17}}},
      {156, 0, 1, 1, 100, {{30, 16}, {40, 17}}},
      {134, 2, 1, 1, 100, {}}, {135, 0, 0, 0, 100, {}}, {137, 0, 0, 0, 100, {}},
      {138, 0, 0, 0, 100, {}}, {140, 0, 0, 0, 100, {}}, {141, 0, 0, 0, 100, {}},
  };
  for (const auto& c : cases) {
    nav.RMIsel = c.rmisel, nav.RMI_L_adf = c.left_adf, nav.RMI_R_adf = c.right_adf;
    pass(c.type, 0);
    EXPECT_EQ(card_angles, std::vector<float>{c.card}) << c.type;
    EXPECT_EQ(pointers(), c.shown) << c.type << " sel " << c.rmisel;
    if (c.type < 154) {
      EXPECT_TRUE(handles.empty() && texts.empty()) << c.type;
    }
  }
}

TEST_F(LegacyVorRmi, NavPointersHoldWithoutAVor) {
  settle();
  nav.rel_bearing[0] = nav.rel_bearing[4] = 90;
  nav.type[0] = nav.type[4] = 4;  // a localizer on NAV 1; the GPS needs no station kind
  pass(151, 1.0f);
  EXPECT_EQ(pointers(), (pointer_list{{10, 16}}));
  nav.RMIsel = 2;
  pass(151, 1.0f);
  EXPECT_EQ(pointers(), (pointer_list{{90, 16}}));
  nav.type[0] = 3, nav.RMIsel = 0;
  pass(151, 1.0f);
  EXPECT_EQ(pointers(), (pointer_list{{55, 16}}));
}

TEST_F(LegacyVorRmi, SlavedCardsFollowTheElectricGyroWhilePowered) {
  struct {
    const char* what;
    int battery, avionics, inverter, fail50;
    float gyro;
    float card;  // the slaved card afterwards, from 100
  } cases[] = {
      {"powered", 1, 1, 1, 0, 250, 250},
      {"avionics switch off", 1, 0, 1, 0, 250, 250},
      {"no bus", 0, 1, 1, 0, 250, 100},
      {"inverter off", 1, 1, 0, 0, 250, 100},
      {"gyro failed", 1, 1, 1, 6, 250, 100},
      {"gyro no number", 1, 1, 1, 0, NaN, 0},
  };
  for (const auto& c : cases) {
    for (int type : {133, 142, 151, 156}) {
      nav.card_psi_mag[0] = 100;
      set.battery = c.battery, set.avionics = c.avionics, set.inverter = c.inverter;
      flt[0].fail_stat[50] = (signed char)c.fail50;
      flt[0].psi_ind_mag[1] = c.gyro;
      pass(type);
      EXPECT_EQ(nav.card_psi_mag[0], type == 133 ? 100 : c.card) << c.what << " " << type;
    }
  }
}

TEST_F(LegacyVorRmi, HeadingWithRelativeBearing) {
  // Heading 090, station 45 degrees right: 090 at the top, the pointer along
  // 45 degrees over the card's 135.
  flt[0].psi_ind_mag[1] = 90;
  nav.type[0] = 3;
  nav.rel_bearing[0] = 45;
  for (int k = 0; k < 5; k++) pass(151, 1.0f);
  EXPECT_EQ(card_angles, std::vector<float>{90});
  EXPECT_EQ(pointers(), (pointer_list{{45, 16}}));
}

TEST_F(LegacyVorRmi, SourceButtonsSwitchPointerNextFrameMarkAndDmeAtOnce) {
  settle();
  nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 12.3f;
  nav.has_dme[1] = 1, nav.dme_dist_nm[1] = 4.5f;
  for (float s : {1.0f, 2.0f}) {
    nav.RMI_L_adf = nav.RMI_R_adf = 0;
    // A click inside the left button, then one inside the right.
    pass(156, 0, s, true, -55 * s, -58 * s);
    EXPECT_EQ(nav.RMI_L_adf, 1);
    EXPECT_EQ(mnw.cursor_type, 10);
    EXPECT_EQ(pointers(), (pointer_list{{10, 16}, {20, 17}})) << "old selection this frame";
    ASSERT_EQ(handles.size(), 1u);
    EXPECT_EQ(handles[0].state, 4);
    EXPECT_FLOAT_EQ(handles[0].x, -54 * s);
    EXPECT_FLOAT_EQ(handles[0].y, -52 * s);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].s, "4.5");  // the right side still on NAV 2
    EXPECT_EQ(texts[1].s, "---");  // ADF 1 has no DME
    EXPECT_FLOAT_EQ(texts[1].x, -56 * s);
    pass(156, 0, s);
    EXPECT_EQ(pointers(), (pointer_list{{20, 17}, {30, 16}}));
    pass(156, 0, s, true, 55 * s, -58 * s);
    EXPECT_EQ(nav.RMI_R_adf, 1);
    EXPECT_EQ(handles.size(), 2u);
    EXPECT_EQ(pointers(), (pointer_list{{20, 17}, {30, 16}}));
    pass(156, 0, s);
    EXPECT_EQ(pointers(), (pointer_list{{30, 16}, {40, 17}}));
    // Outside both buttons, and on the gap between them, nothing switches.
    for (float dx : {-70.0f, -40.0f, 0.0f, 40.0f, 70.0f}) {
      pass(156, 0, s, true, dx * s, -58 * s);
      EXPECT_EQ(nav.RMI_L_adf + nav.RMI_R_adf, 2) << dx;
    }
    // A selector set elsewhere to another value clicks back to NAV.
    nav.RMI_L_adf = 7;
    pass(156, 0, s, true, -55 * s, -58 * s);
    EXPECT_EQ(nav.RMI_L_adf, 0);
  }
}

TEST_F(LegacyVorRmi, SourceMarksByHead) {
  struct {
    int type;
    int left_state;
    float lx, ly;
    int right_state;
    float rx, ry;
  } cases[] = {{154, 0, -41, -44, 1, 42, -44}, {155, 2, -48, -50, 3, 54, -50}, {156, 4, -54, -52, 5, 58, -52}};
  for (const auto& c : cases) {
    nav.RMI_L_adf = nav.RMI_R_adf = 1;
    pass(c.type, 0, 1.5f);
    ASSERT_EQ(handles.size(), 2u) << c.type;
    EXPECT_EQ(legacy_record::states(), (std::vector<int>{c.left_state, c.right_state}));
    EXPECT_FLOAT_EQ(handles[0].x, c.lx * 1.5f);
    EXPECT_FLOAT_EQ(handles[0].y, c.ly * 1.5f);
    EXPECT_FLOAT_EQ(handles[1].x, c.rx * 1.5f);
    EXPECT_FLOAT_EQ(handles[1].y, c.ry * 1.5f);
    nav.RMI_L_adf = nav.RMI_R_adf = 0;
    pass(c.type, 0, 1.5f);
    EXPECT_TRUE(handles.empty());
  }
}

TEST_F(LegacyVorRmi, DmeReadOuts) {
  struct {
    int dme_left, dme_right;
    float left, right;
    std::vector<std::string> shown;
  } cases[] = {
      {0, 0, 5, 5, {"---", "---"}},
      {1, 1, 120, 12.5f, {"99", "12.5"}},
      {1, 0, -3, 5, {"0", "---"}},
      {0, 1, 5, NaN, {"0", "---"}},
  };
  for (const auto& c : cases) {
    nav.has_dme[0] = c.dme_left, nav.has_dme[1] = c.dme_right;
    nav.dme_dist_nm[0] = c.left, nav.dme_dist_nm[1] = c.right;
    pass(156, 0, 2);
    std::vector<std::string> shown;
    for (const legacy_record::text& t : texts) {
      shown.push_back(t.s);
      EXPECT_FLOAT_EQ(t.y, 124);
      const bool left = t.x < 0;
      EXPECT_FLOAT_EQ(t.x, left ? -112 : 88);
      EXPECT_EQ(t.charset, t.s == "---" ? 110 : 114);
      EXPECT_EQ(t.color, t.s == "---" ? 46 : 45);
    }
    EXPECT_EQ(shown, c.shown) << c.left << " " << c.right;
  }
  // The other dual heads have no read-outs.
  for (int type : {154, 155}) {
    pass(type, 0);
    EXPECT_TRUE(texts.empty());
  }
}

TEST_F(LegacyVorRmi, VorFlagsShowTheReceiversState) {
  struct {
    int w, ntf, station;
    std::vector<int> states;
  } cases[] = {
      {0, 1, 3, {1, 4}},  // TO on a VOR: no glideslope received
      {0, 2, 3, {0, 4}},  // FROM
      {0, 0, 0, {2, 4}},  // nothing: NAV 1's off flag
      {1, 0, 0, {3, 4}},  // NAV 2's
      {0, 1, 4, {1}},     // a localizer with glideslope hides the flag
      {1, 2, 5, {0, 4}},  // a localizer alone shows it
      {0, 7, 3, {4}},     // a state no receiver reports: no flag of it
  };
  for (const auto& c : cases) {
    nav.ntf[c.w] = c.ntf, nav.type[c.w] = c.station;
    nav.OBS_mag[c.w] = 123;
    pass(c.w == 0 ? 131 : 483, 0, 2);
    EXPECT_EQ(legacy_record::states(), c.states) << c.w << " " << c.ntf << " " << c.station;
    EXPECT_EQ(card_angles, std::vector<float>{123});
  }
  const std::pair<float, float> at[] = {{44, -20}, {44, 20}, {18, 42}, {18, 42}, {-36, 16}};
  nav.type[0] = 0;
  for (int ntf : {0, 1, 2}) {
    nav.ntf[0] = ntf;
    pass(131, 0, 2);
    for (const legacy_record::handle& h : handles) EXPECT_EQ(std::make_pair(h.x, h.y), at[h.state]) << h.state;
  }
}

TEST_F(LegacyVorRmi, DeviationNeedlesSlideOrPivot) {
  struct {
    int type;
    float h, v;
    std::vector<float> lateral, vertical;  // x, y, angle
  } cases[] = {
      {131, 1, 1, {10.2f, -34, 0}, {-34, -10.2f, 90}},
      {481, -2.5f, -2, {-25.5f, -34, 0}, {-34, 20.4f, 90}},
      {482, 1, 1, {0, 34, 162}, {-34, 0, 108}},
      {483, -2, 0.5f, {0, 34, 216}, {-34, 0, 99}},
      {131, 4, 0, {40.8f, -34, 0}, {-34, 0, 90}},  // not limited here
      {482, NaN, NaN, {0, 34, 180}, {-34, 0, 90}},  // no number: centred
  };
  for (const auto& c : cases) {
    const int w = c.type == 131 || c.type == 480 || c.type == 482 ? 0 : 1;
    nav.hdef_dot[w] = c.h, nav.vdef_dot[w] = c.v;
    pass(c.type, 0, 2);
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_EQ(needles[0].kind, 48);
    EXPECT_EQ(needles[1].kind, 48);
    EXPECT_NEAR(needles[0].x, c.lateral[0], 1e-4) << c.type << " " << c.h;
    EXPECT_NEAR(needles[0].y, c.lateral[1], 1e-4);
    EXPECT_NEAR(needles[0].angle, c.lateral[2], 1e-4);
    EXPECT_NEAR(needles[1].x, c.vertical[0], 1e-4);
    EXPECT_NEAR(needles[1].y, c.vertical[1], 1e-4);
    EXPECT_NEAR(needles[1].angle, c.vertical[2], 1e-4);
  }
}

TEST_F(LegacyVorRmi, CourseKnobLowLeftOfTheHead) {
  struct {
    int type;
    float size, dx, dy;  // from the knob's centre, in units
    bool click, held;
    float obs0, obs1;  // the courses afterwards, from 100 and 200
  } cases[] = {
      {131, 1, 5, 5, true, false, 101, 200},    // upper-right half: up
      {131, 1, -5, -5, true, false, 99, 200},   // lower-left half: down
      {131, 1, 5, -5, true, false, 100, 200},   // on the diagonal: nothing
      {132, 1, 5, 5, true, false, 100, 201},
      {482, 2, 4, 8, true, false, 101, 200},
      {483, 2, -8, -4, false, true, 100, 197},  // held 0.1 s: 30 a second
      {131, 1, 12, 0, true, false, 100, 200},   // outside the hot box
      {131, 2, 6, 0, true, false, 101, 200},    // as far on the screen, inside at size 2
      {480, 1, 5, 5, true, false, 100, 200},    // no knob
      {481, 1, 5, 5, true, false, 100, 200},
  };
  for (const auto& c : cases) {
    nav.OBS_mag[0] = 100, nav.OBS_mag[1] = 200;
    pass(c.type, 0.1f, c.size, c.click, (-47 + c.dx) * c.size, (-55 + c.dy) * c.size, c.held);
    EXPECT_NEAR(nav.OBS_mag[0], c.obs0, 1e-4) << c.type << " at " << c.dx << "," << c.dy;
    EXPECT_NEAR(nav.OBS_mag[1], c.obs1, 1e-4) << c.type << " at " << c.dx << "," << c.dy;
  }
  // The course wraps past north, and one that is no number starts at 0.
  nav.OBS_mag[0] = 359.5f;
  pass(131, 0.1f, 1, true, -42, -50);
  EXPECT_NEAR(nav.OBS_mag[0], 0.5f, 1e-4);
  nav.OBS_mag[1] = NaN;
  pass(132, 0.1f, 1, true, -52, -60);
  EXPECT_NEAR(nav.OBS_mag[1], 359, 1e-4);
}

}  // namespace
