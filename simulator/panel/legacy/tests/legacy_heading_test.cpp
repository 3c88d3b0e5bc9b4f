// The legacy airspeed indicators, the course and deviation symbols, and
// the directional gyros and situation indicators with their knobs: the
// needles, sprites, numbers, clip windows, tapes, cards and calls they hand
// on are recorded on their way out; the hot spots are the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace legacy_heading_test {

struct tape_call {
  std::vector<float> args;  // every argument in order, the integers as floats
};
struct asi_call {
  int type;
  float dx, dy;
  int en, ec_type;
};
struct rect {
  int colour;
  float x, y, dx, dy;
};
struct card {
  float angle;
  int kind, glass;
};
struct strip {
  int kind;
  float x, y, val;
};

std::vector<tape_call> tapes;
std::vector<asi_call> asis;
std::vector<rect> rects;
std::vector<card> cards;
std::vector<strip> strips;

void forget() {
  tapes.clear();
  asis.clear();
  rects.clear();
  cards.clear();
  strips.clear();
  legacy_record::clear();
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace legacy_heading_test

using namespace legacy_heading_test;

extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int disp_color, int pointer_color, float x_num,
                                                             float x_tic, float yctr, float dely, float delyexc,
                                                             float input, float step, int modnum,
                                                             float pix_per_unit, int dir, int colorcode, int font) {
  tapes.push_back({{(float)disp_color, (float)pointer_color, x_num, x_tic, yctr, dely, delyexc, input, step,
                    (float)modnum, pix_per_unit, (float)dir, (float)colorcode, (float)font}});
}
extern "C" void __wrap__Z18OLD_update_eng_asiiffii(int type, float dx, float dy, int en, int ec_type) {
  asis.push_back({type, dx, dy, en, ec_type});
}
extern "C" void __wrap__Z12OGL_fillrectifffff(int colour, float, float x, float y, float dx, float dy) {
  rects.push_back({colour, x, y, dx, dy});
}
// A card of radius 59 at every scale, as the linear sheet's cards are.
extern "C" float __wrap__Z11OLD_plot_DGfii(float angle, int kind, int glass) {
  cards.push_back({angle, kind, glass});
  return 59.0f * ins_size;
}
extern "C" void __wrap__Z19OLD_plot_solid_tapeifff(int kind, float x, float y, float val) {
  strips.push_back({kind, x, y, val});
}

namespace legacy_heading_test {

using legacy_record::handles;
using legacy_record::needles;
using legacy_record::texts;
using panel_fixture::make_slot;

// The needles of `kind` drawn.
std::vector<legacy_record::needle> of_kind(int kind) {
  std::vector<legacy_record::needle> out;
  for (const auto& n : needles)
    if (n.kind == kind) out.push_back(n);
  return out;
}

class Legacy : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    testkit::clear_alerts();
    forget();
  }
  // Slot `type` at (200, 300), nothing recorded yet.
  void slot(int type, float size = 1) {
    make_slot(0, type, 200, 300, size);
    forget();
  }
  // One deviation pass of `type` with the card at `psi`.
  void loc_gls(int type, float psi = 0, float size = 1) {
    slot(type, size);
    OLD_update_loc_gls(psi);
  }
  // Receiver w on a localizer with glideslope, TO, at (hdef, vdef) dots.
  static void ils(int w, float hdef, float vdef) {
    nav.type[w] = 4;
    nav.ntf[w] = 1;
    nav.hdef_dot[w] = hdef;
    nav.vdef_dot[w] = vdef;
  }
};

using LegacyAirspeedLocGs = Legacy;

TEST_F(LegacyAirspeedLocGs, RoundDialsAndTapesGetTheirArguments) {
  flt[0].v_ind_kts = 123;
  flt[0].Mach = 0.5f;
  for (int type = 74; type <= 86; type++) {
    slot(type);
    OLD_update_airspeed();
    ASSERT_EQ(asis.size(), 1u) << type;
    EXPECT_EQ(asis[0].type, type);
    EXPECT_TRUE(asis[0].dx == 0 && asis[0].dy == 0 && asis[0].en == 0 && asis[0].ec_type == 0);
    EXPECT_TRUE(tapes.empty());
  }
  const struct {
    int type;
    std::vector<float> args;
  } cases[] = {
      {87, {0, 1, -13, 9, 0, 58, -999, 123, 2, 10, 2, 1, 0, 110}},
      {88, {0, 1, -13, 10, 0, 60, -999, 0.5f, 0.1f, 1, 50, 1, 0, 110}},
      {170, {45, -1, -12, 11, 0, 62, 10, 123, 5, 10, 2, 1, 0, 110}},
  };
  for (const auto& c : cases) {
    slot(c.type);
    OLD_update_airspeed();
    ASSERT_EQ(tapes.size(), 1u) << c.type;
    EXPECT_EQ(tapes[0].args, c.args) << c.type;
    EXPECT_TRUE(asis.empty());
  }
  // The linear tapes are mechanical: no power needed.
  set.avionics = 0;
  slot(87);
  OLD_update_airspeed();
  EXPECT_EQ(tapes.size(), 1u);
}

TEST_F(LegacyAirspeedLocGs, GlassSpeedTapeReadOutMarksAndPower) {
  veh[0].Vso_kts = 50, veh[0].Vs_kts = 60, veh[0].Vno_kts = 130, veh[0].Vne_kts = 161;
  // The read-out held to 0..999, the marks within 30 kt of the speed.
  const struct {
    float kts;
    const char* shown;
    std::vector<int> colours;
  } cases[] = {
      {-5, "0", {}},   {1200, "999", {}}, {80, "80", {45, 46}},
      {131, "131", {54, 53}}, {NaN, "0", {}}, {29, "29", {45}},
  };
  for (const auto& c : cases) {
    flt[0].v_ind_kts = c.kts;
    slot(170, 2);
    OLD_update_airspeed();
    ASSERT_EQ(texts.size(), 1u) << c.kts;
    EXPECT_EQ(texts[0].s, c.shown) << c.kts;
    EXPECT_EQ(texts[0].color, 46);
    EXPECT_FLOAT_EQ(texts[0].x, -26);
    EXPECT_FLOAT_EQ(texts[0].y, -8);
    EXPECT_EQ(texts[0].charset, 110);
    std::vector<int> colours;
    for (const rect& r : rects) colours.push_back(r.colour);
    EXPECT_EQ(colours, c.colours) << c.kts;
  }
  // A mark 30 kt above stands at 2 units a knot, in plain units.
  flt[0].v_ind_kts = 131;
  slot(170, 2);
  OLD_update_airspeed();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FLOAT_EQ(rects[1].x, 9);
  EXPECT_FLOAT_EQ(rects[1].y, 63);
  EXPECT_FLOAT_EQ(rects[1].dx, 4);
  EXPECT_FLOAT_EQ(rects[1].dy, 5);

  // No avionics, no bus or the first EFIS failed: nothing at all.
  for (int k = 0; k < 3; k++) {
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    if (k == 0) set.avionics = 0;
    if (k == 1) flt[0].ENGN_bat_volt[0] = 0.05f;
    if (k == 2) flt[0].fail_stat[7] = 6;
    slot(170);
    OLD_update_airspeed();
    EXPECT_TRUE(tapes.empty() && texts.empty() && rects.empty()) << k;
  }
}

TEST_F(LegacyAirspeedLocGs, DeflectionsByKind) {
  ils(0, 2.5f, 1);
  // Lateral 8 units a dot on the mechanical HSIs, 11 on glass; the
  // glideslope 17 units a dot, down for a positive deviation.
  const struct {
    int type, bar_kind;
    float bar, gs_x;
    int gs_kind;
  } cases[] = {
      {110, 31, 20, 60, 25}, {119, 32, 27.5f, 60, 26}, {185, 32, 27.5f, 80, 26}, {372, 32, 27.5f, 80, 26},
  };
  for (const auto& c : cases) {
    for (float size : {1.0f, 2.0f}) {
      loc_gls(c.type, 0, size);
      const auto bar = of_kind(c.bar_kind);
      ASSERT_EQ(bar.size(), 1u) << c.type;
      // Needle offsets are instrument units; the needle scales them.
      EXPECT_NEAR(bar[0].x, c.bar, 1e-4) << c.type;
      EXPECT_NEAR(bar[0].y, 0, 1e-4);
      const auto gs = of_kind(c.gs_kind), gs_right = of_kind(c.gs_kind + 2);
      ASSERT_EQ(gs.size(), 1u) << c.type;
      ASSERT_EQ(gs_right.size(), 1u);
      EXPECT_FLOAT_EQ(gs[0].x, -c.gs_x);
      EXPECT_FLOAT_EQ(gs_right[0].x, c.gs_x);
      EXPECT_FLOAT_EQ(gs[0].y, -17);
      EXPECT_FLOAT_EQ(gs_right[0].y, -17);
    }
  }
  // The glass elements: the scale, then one pointer.
  loc_gls(173);
  ASSERT_EQ(handles.size(), 1u);
  ASSERT_EQ(needles.size(), 1u);
  EXPECT_EQ(needles[0].kind, 50);
  EXPECT_FLOAT_EQ(needles[0].x, 27.5f);
  EXPECT_FLOAT_EQ(needles[0].y, 0);
  loc_gls(174);
  ASSERT_EQ(handles.size(), 1u);
  ASSERT_EQ(needles.size(), 1u);
  EXPECT_EQ(needles[0].kind, 26);
  EXPECT_FLOAT_EQ(needles[0].x, 0);
  EXPECT_FLOAT_EQ(needles[0].y, -17);
}

struct placed_needle {
  int kind;
  float x, y, angle;
};
// The needles drawn, in order, against those wanted.
void expect_needles(const std::vector<placed_needle>& want) {
  ASSERT_EQ(needles.size(), want.size());
  for (size_t k = 0; k < want.size(); k++) {
    EXPECT_EQ(needles[k].kind, want[k].kind) << k;
    EXPECT_NEAR(needles[k].x, want[k].x, 1e-4) << k;
    EXPECT_NEAR(needles[k].y, want[k].y, 1e-4) << k;
    EXPECT_NEAR(needles[k].angle, want[k].angle, 1e-4) << k;
  }
}

TEST_F(LegacyAirspeedLocGs, SymbolsTurnWithTheCourse) {
  ils(0, 1, 0);
  nav.type[0] = 3;
  // Course on the heading: the bar straight sideways, TO at (15, 15).
  nav.OBS_mag[0] = 30;
  loc_gls(110, 30);
  expect_needles({{29, 0, 0, 0}, {31, 8, 0, 0}, {23, 15, 15, 0}});
  // The course 90 degrees left of the heading: everything a quarter turn
  // counter-clockwise; FROM is the arrow at (15, -15), reversed.
  nav.OBS_mag[0] = 0;
  nav.ntf[0] = 2;
  loc_gls(110, 90);
  expect_needles({{29, 0, 0, -90}, {31, 0, 8, -90}, {23, 15, 15, 90}});
}

TEST_F(LegacyAirspeedLocGs, GlideslopeFlagsAndPointers) {
  // Station kind, signal -> the glideslope symbols and whether the to/from
  // arrow shows.
  const struct {
    int kind, ntf;
    std::vector<int> glideslope;
    bool to_from;
  } cases[] = {
      {4, 0, {33, 33}, false}, {4, 1, {25, 27}, true}, {4, 2, {25, 27}, true},
      {3, 0, {}, false},       {5, 1, {}, true},
  };
  for (const auto& c : cases) {
    nav.type[0] = c.kind;
    nav.ntf[0] = c.ntf;
    loc_gls(110);
    std::vector<int> gs;
    bool to_from = false;
    for (const auto& n : needles) {
      if (n.kind >= 25 && n.kind <= 28) gs.push_back(n.kind);
      if (n.kind == 33 || n.kind == 34) {
        gs.push_back(n.kind);
        EXPECT_FLOAT_EQ(std::fabs(n.x), 60);
        EXPECT_FLOAT_EQ(n.y, 0);
      }
      if (n.kind == 23) to_from = true;
    }
    EXPECT_EQ(gs, c.glideslope) << c.kind << " " << c.ntf;
    EXPECT_EQ(to_from, c.to_from) << c.kind << " " << c.ntf;
  }
}

TEST_F(LegacyAirspeedLocGs, SelectorReadsTheGpsAsEntryFour) {
  for (int w = 0; w < 6; w++) nav.hdef_dot[w] = (float)(w + 1);
  // Selector -> the receiver whose deviation shows (any value a peer could
  // set lands on a receiver).
  const struct {
    int sel, receiver;
  } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, 0}, {-1, 0}, {1000000, 0}};
  for (const auto& c : cases) {
    nav.HSIsel = c.sel;
    for (int type : {116, 121, 173}) {
      loc_gls(type);
      const int kind = type == 116 ? 31 : type == 121 ? 32 : 50;
      const auto bar = of_kind(kind);
      ASSERT_EQ(bar.size(), 1u);
      EXPECT_FLOAT_EQ(bar[0].x, (float)(c.receiver + 1) * (type == 116 ? 8 : 11)) << c.sel << " " << type;
    }
  }
  // The fixed ones keep their own receiver.
  nav.HSIsel = 2;
  loc_gls(113);
  EXPECT_FLOAT_EQ(of_kind(31)[0].x, 16);
}

TEST_F(LegacyAirspeedLocGs, PowerAndFailure) {
  ils(0, 2, 1);
  // Unpowered glass draws nothing; a mechanical HSI centres its bar and
  // its glideslope pointers but still shows them.
  set.avionics = 0;
  for (int type : {119, 168, 173, 174, 185}) {
    loc_gls(type);
    EXPECT_TRUE(needles.empty() && handles.empty()) << type;
  }
  loc_gls(110);
  ASSERT_EQ(of_kind(31).size(), 1u);
  EXPECT_FLOAT_EQ(of_kind(31)[0].x, 0);
  EXPECT_FLOAT_EQ(of_kind(25)[0].y, 0);
  EXPECT_FLOAT_EQ(of_kind(27)[0].y, 0);

  set.avionics = 1;
  flt[0].fail_stat[7] = 6;
  loc_gls(121);
  EXPECT_TRUE(needles.empty() && handles.empty());
  loc_gls(110);
  EXPECT_FLOAT_EQ(of_kind(31)[0].x, 16);
}

TEST_F(LegacyAirspeedLocGs, GlassScalesAndTheArcHsi) {
  ils(0, 1, 1);
  // The glass HSIs put the glideslope element's scale at +-R x size and
  // keep their own type; the arc HSI gets nothing here.
  loc_gls(120, 0, 2);
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_FLOAT_EQ(handles[0].x, -120);
  EXPECT_FLOAT_EQ(handles[1].x, 120);
  EXPECT_EQ(ins_type, 120);
  loc_gls(371, 0, 1);
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_FLOAT_EQ(handles[1].x, 80);
  loc_gls(168);
  EXPECT_TRUE(needles.empty() && handles.empty());
  loc_gls(111);
  EXPECT_TRUE(handles.empty());
}

TEST_F(LegacyAirspeedLocGs, OtherTypesAreAFatalAlert) {
  for (int type : {90, 109, 167, 170, 479}) {
    slot(type);
    EXPECT_EQ(testkit::fatal_lines([] { OLD_update_loc_gls(0); })[0], "Bad OLD_update_loc_gls ins_type!") << type;
    EXPECT_TRUE(needles.empty());
  }
}

TEST_F(LegacyAirspeedLocGs, ValuesThatAreNoNumbers) {
  ils(0, NaN, std::numeric_limits<float>::infinity());
  nav.OBS_mag[0] = NaN;
  loc_gls(110, NaN);
  ASSERT_FALSE(needles.empty());
  for (const auto& n : needles) EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.angle));
  EXPECT_FLOAT_EQ(of_kind(31)[0].x, 0);
}

// ---- directional gyros and situation indicators -----------------------------------------

class LegacyHeadingInstruments : public Legacy {
 protected:
  // One pass of `type` with the mouse at (dx, dy) from slot point (cx, cy),
  // clicked and/or held past the delay as asked.
  void pass(int type, float cx = 500, float cy = 500, float dx = 0, float dy = 0, bool click = false,
            bool held = false, float size = 1) {
    slot(type, size);
    mnw.mx = 200 + cx * size + dx;
    mnw.my = 300 + cy * size + dy;
    mnw.mouse_clicked = click;
    mnw.now_dragging = click || held;
    mnw.delay_dragging = held;
    if (type == 478)
      OLD_update_heading_bug();
    else
      OLD_update_DG_HSI();
  }
};

TEST_F(LegacyHeadingInstruments, GyroCardAndSymbolsByType) {
  flt[0].psi_ind_mag[0] = 10;
  flt[0].psi_ind_mag[1] = 20;
  // Type -> gyro heading on the card, card kind, glass, whether the
  // course symbols follow.
  const struct {
    int type;
    float heading;
    int kind, glass;
    bool course;
  } cases[] = {
      {109, 10, 2, 0, false}, {479, 10, 2, 0, false}, {110, 20, 2, 0, true}, {115, 20, 2, 0, true},
      {118, 20, 2, 0, true},  {119, 20, 2, 1, true},  {169, 20, 2, 1, true}, {188, 20, 2, 1, true},
      {191, 20, 2, 1, true},  {186, 20, 4, 1, true},  {373, 20, 4, 1, true}, {168, 20, 2, 1, false},
  };
  for (const auto& c : cases) {
    pass(c.type);
    ASSERT_EQ(cards.size(), 1u) << c.type;
    EXPECT_FLOAT_EQ(cards[0].angle, c.heading) << c.type;
    EXPECT_EQ(cards[0].kind, c.kind) << c.type;
    EXPECT_EQ(cards[0].glass, c.glass) << c.type;
    EXPECT_EQ(of_kind(29 + c.glass).size(), c.course ? 1u : 0u) << c.type;
    // Bug and lubber in the card's variant.
    EXPECT_EQ(of_kind(21 + c.glass).size(), 1u) << c.type;
    EXPECT_EQ(of_kind(19 + c.glass).size(), 1u) << c.type;
  }
  // The course arrow is set against the instrument's own heading.
  nav.OBS_mag[0] = 50;
  pass(110);
  EXPECT_FLOAT_EQ(of_kind(29)[0].angle, 30);
  // Types without a card draw nothing.
  pass(90);
  EXPECT_TRUE(cards.empty() && needles.empty());
}

TEST_F(LegacyHeadingInstruments, BugAndLubberRideTheCard) {
  flt[0].psi_ind_mag[1] = 0;
  // Bug heading -> where the bug stands (3 units inside the radius 59) and
  // how it is turned; the same at every size.
  const struct {
    float bug, x, y;
  } cases[] = {{0, 0, 56}, {90, 56, 0}, {180, 0, -56}, {-90, -56, 0}};
  for (const auto& c : cases)
    for (float size : {1.0f, 2.0f}) {
      nav.hdg_hold_mag = c.bug;
      pass(112, 500, 500, 0, 0, false, false, size);
      const auto bug = of_kind(21), lubber = of_kind(19);
      ASSERT_EQ(bug.size(), 1u);
      EXPECT_NEAR(bug[0].x, c.x, 1e-3) << c.bug;
      EXPECT_NEAR(bug[0].y, c.y, 1e-3) << c.bug;
      EXPECT_FLOAT_EQ(bug[0].angle, c.bug);
      EXPECT_NEAR(lubber[0].x, 0, 1e-4);
      EXPECT_NEAR(lubber[0].y, 1.02f * 59, 1e-3);
    }
}

TEST_F(LegacyHeadingInstruments, HeadingReadOuts) {
  // Both ends of 0..360 stand; beyond them the heading wraps; no number
  // reads 0.
  const struct {
    float heading;
    const char* shown;
  } cases[] = {{360, "360"}, {0, "0"}, {-10, "350"}, {725, "5"}, {NaN, "0"}};
  for (const auto& c : cases) {
    flt[0].psi_ind_mag[1] = c.heading;
    for (int type : {167, 168, 169}) {
      pass(type, 500, 500, 0, 0, false, false, 2);
      ASSERT_EQ(texts.size(), 1u) << type;
      EXPECT_EQ(texts[0].s, c.shown) << type << " " << c.heading;
      EXPECT_EQ(texts[0].charset, 110);
      // The strip's read-out stands at fixed offsets, the card's scale.
      EXPECT_FLOAT_EQ(texts[0].x, type == 167 ? -9 : -16);
      EXPECT_FLOAT_EQ(texts[0].y, type == 167 ? 15 : 120);
    }
  }
}

TEST_F(LegacyHeadingInstruments, DmeAndCourseReadOuts) {
  nav.OBS_mag[1] = 365;
  nav.OBS_mag[4] = 45;
  nav.has_dme[1] = nav.has_dme[4] = 1;
  // Type, DME -> offsets at size 2, font and the two numbers shown.
  const struct {
    int type;
    float dme, dx, dy;
    int font;
    const char *dist, *course;
  } cases[] = {
      {114, 150, 38, 60, 113, "99", "5"}, {115, -3, 48, 67, 114, "0", "5"},
      {114, 12.3f, 38, 60, 113, "12.3", "5"}, {114, NaN, 38, 60, 113, "0", "5"},
  };
  for (const auto& c : cases) {
    nav.dme_dist_nm[1] = c.dme;
    pass(c.type, 500, 500, 0, 0, false, false, 2);
    ASSERT_EQ(texts.size(), 2u) << c.type;
    EXPECT_EQ(texts[0].s, c.dist);
    EXPECT_FLOAT_EQ(texts[0].x, (-c.dx - 8) * 2);
    EXPECT_FLOAT_EQ(texts[0].y, c.dy * 2);
    EXPECT_EQ(texts[1].s, c.course);
    EXPECT_FLOAT_EQ(texts[1].x, (c.dx - 8) * 2);
    EXPECT_EQ(texts[0].charset, c.font);
    EXPECT_EQ(texts[1].charset, c.font);
  }
  // Without a DME the course still shows, alone.
  nav.has_dme[1] = 0;
  pass(114);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].s, "5");
  // The GPS-capable HSI follows the selector; 118 sits lower.
  nav.HSIsel = 2;
  pass(118);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].s, "45");
  EXPECT_FLOAT_EQ(texts[1].y, 73);
  // The others show no read-outs.
  for (int type : {109, 110, 113, 116, 119, 479}) {
    pass(type);
    EXPECT_TRUE(texts.empty()) << type;
  }
}

TEST_F(LegacyHeadingInstruments, HeadingStrip) {
  flt[0].psi_ind_mag[1] = 100;
  nav.HSIsel = 2;
  nav.OBS_mag[4] = 80;
  // Bug offset -> drawn or not, at both sizes; the offset stays in
  // instrument units so the needle puts it over the strip's mark.
  const struct {
    float bug;
    bool drawn;
  } cases[] = {{110, true}, {140.8f, true}, {140.9f, false}, {59.1f, false}, {240, false}, {100, true}};
  for (const auto& c : cases)
    for (float size : {1.0f, 2.0f}) {
      nav.hdg_hold_mag = c.bug;
      pass(167, 500, 500, 0, 0, false, false, size);
      ASSERT_EQ(strips.size(), 1u);
      EXPECT_EQ(strips[0].kind, 2);
      EXPECT_FLOAT_EQ(strips[0].val, 100);
      const auto bug = of_kind(22);
      ASSERT_EQ(bug.size(), c.drawn ? 1u : 0u) << c.bug << " " << size;
      if (c.drawn) {
        EXPECT_NEAR(bug[0].x, 1.2f * (c.bug - 100), 1e-3);
        EXPECT_FLOAT_EQ(bug[0].y, -10);
      }
      // The course pointer from the GPS entry, 20 degrees left.
      ASSERT_EQ(of_kind(49).size(), 1u);
      EXPECT_NEAR(of_kind(49)[0].x, -24, 1e-3);
      EXPECT_TRUE(cards.empty());
      EXPECT_TRUE(of_kind(30).empty());
    }
  nav.hdg_hold_mag = 110;
  pass(167, 500, 500, 0, 0, false, false, 2);
  EXPECT_FLOAT_EQ(of_kind(22)[0].x * ins_size, 24);
}

TEST_F(LegacyHeadingInstruments, ArcHsiMovesItsOriginAndClips) {
  nav.type[0] = 4;
  nav.ntf[0] = 1;
  pass(168);
  EXPECT_FLOAT_EQ(mnw.win_y, 270);
  ASSERT_EQ(legacy_record::clips.size(), 1u);
  EXPECT_EQ(legacy_record::clips[0], (std::vector<float>{-100, 0, 200, 100}));
  ASSERT_FALSE(needles.empty());
  for (const auto& n : needles) {
    EXPECT_TRUE(n.clipped);
    EXPECT_TRUE(n.kind == 20 || n.kind == 22) << n.kind;
  }
  // The clip ends with the call.
  needles.clear();
  OLD_plot_INS_needle(0, 0, 0, 1);
  EXPECT_FALSE(needles[0].clipped);
}

TEST_F(LegacyHeadingInstruments, GlassNeedsPowerAndTheFirstEfis) {
  for (int k = 0; k < 3; k++) {
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    if (k == 0) set.avionics = 0;
    if (k == 1) flt[0].ENGN_bat_volt[0] = 0.05f;
    if (k == 2) flt[0].fail_stat[7] = 6;
    for (int type : {119, 167, 169, 185, 191, 168}) {
      pass(type);
      EXPECT_TRUE(cards.empty() && strips.empty() && needles.empty() && texts.empty()) << k << " " << type;
    }
    EXPECT_FLOAT_EQ(mnw.win_y, 300);
    // The mechanical ones do not ask.
    pass(110);
    EXPECT_EQ(cards.size(), 1u);
  }
}

TEST_F(LegacyHeadingInstruments, KnobsByType) {
  // Type, knob centre, the mouse on its upper-right half -> which setting
  // rises (or, for the drift, falls) by a click.
  enum setting { drift, bug, course0, course1, course4, none };
  const struct {
    int type;
    float cx, cy;
    setting moves;
    int sel;
  } cases[] = {
      {109, -48, -56, drift, 0},  {109, 48, -56, bug, 0},    {479, -49, -56, drift, 0}, {479, 49, -56, none, 0},
      {110, -55, -59, course0, 0}, {110, 55, -59, bug, 0},   {114, -55, -57, course1, 0}, {112, -55, -72, course0, 0},
      {118, 55, -72, bug, 0},     {116, -55, -59, course4, 2}, {117, -55, -57, course0, 9}, {119, 55, -59, none, 0},
      {120, -55, -59, none, 0},
  };
  for (const auto& c : cases)
    for (float size : {1.0f, 1.5f}) {
      flt[0].dg_drift[0] = 100;
      nav.hdg_hold_mag = 100;
      for (float& o : nav.OBS_mag) o = 100;
      nav.HSIsel = c.sel;
      mnw.cursor_type = 0;
      pass(c.type, c.cx, c.cy, 3, 2, true, false, size);
      const float want[5] = {c.moves == drift ? 99.0f : 100.0f, c.moves == bug ? 101.0f : 100.0f,
                             c.moves == course0 ? 101.0f : 100.0f, c.moves == course1 ? 101.0f : 100.0f,
                             c.moves == course4 ? 101.0f : 100.0f};
      const float got[5] = {flt[0].dg_drift[0], nav.hdg_hold_mag, nav.OBS_mag[0], nav.OBS_mag[1], nav.OBS_mag[4]};
      for (int k = 0; k < 5; k++) EXPECT_FLOAT_EQ(got[k], want[k]) << c.type << " at " << c.cx << " value " << k;
      EXPECT_EQ(mnw.cursor_type, c.moves == none ? 0 : 3) << c.type;
    }
}

TEST_F(LegacyHeadingInstruments, KnobStepsAndWraps) {
  // On the bug knob of 110 at (55, -59): mouse offset, click, held ->
  // the bug after one pass from 100 at 0.1 s a pass.
  const struct {
    float dx, dy;
    bool click, held;
    float bug;
    int cursor;
  } cases[] = {
      {3, 2, true, false, 101, 3},  {-3, -2, true, false, 99, 2}, {3, 2, false, true, 103, 3},
      {3, 2, true, true, 103, 3},   {-3, -2, true, true, 97, 2},  {4, -4, true, true, 100, 0},
      {3, 2, false, false, 100, 3}, {11, 0, true, false, 100, 0},
  };
  for (const auto& c : cases) {
    nav.hdg_hold_mag = 100;
    mnw.cursor_type = 0;
    pass(110, 55, -59, c.dx, c.dy, c.click, c.held);
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.bug) << c.dx << " " << c.dy << " " << c.click << c.held;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.dx << " " << c.dy;
  }
  // Settings are kept in 0..360 on every pass, the mouse away; a setting
  // that is no number restarts at 0.
  const struct {
    float before, after;
  } wraps[] = {{370, 10}, {-30, 330}, {360, 360}, {0, 0}, {NaN, 0}, {1e30f, 0}};
  for (const auto& w : wraps) {
    nav.OBS_mag[0] = nav.hdg_hold_mag = w.before;
    pass(110);
    EXPECT_FLOAT_EQ(nav.OBS_mag[0], w.after) << w.before;
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, w.after) << w.before;
  }
  // A course knob step below 0 comes round to 359.
  nav.OBS_mag[0] = 0;
  pass(110, -55, -59, -3, -2, true);
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 359);
}

TEST_F(LegacyHeadingInstruments, LoneHeadingBugKnob) {
  const struct {
    float dx, dy;
    bool click, held;
    float bug;
  } cases[] = {
      {2, 1, true, false, 1}, {-2, -1, true, false, 359}, {2, 1, false, true, 3},
      {-2, 2, true, false, 0}, {0, 16, true, false, 0},
  };
  for (const auto& c : cases) {
    nav.hdg_hold_mag = 0;
    pass(478, 0, 0, c.dx, c.dy, c.click, c.held, 1.5f);
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.bug) << c.dx << " " << c.dy;
    EXPECT_TRUE(needles.empty() && cards.empty() && texts.empty());
  }
  // No power or failure stops it.
  set.avionics = 0;
  flt[0].fail_stat[7] = 6;
  pass(478, 0, 0, 2, 1, true);
  EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 1);
}

}  // namespace legacy_heading_test
