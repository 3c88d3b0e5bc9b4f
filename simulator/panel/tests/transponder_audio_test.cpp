// The transponder heads, the marker lamps and the audio panel as their
// drawing calls record them, driven by the frame's mouse state: knob and
// button frames, the reply lamp, the code's digits, and what a click writes.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

namespace {

constexpr float X0 = 500, Y0 = 400;

// The recorded quads sorted by their size: layer-1 frames of the
// transponder (20 x 20), its lamp (8 x 8), glyphs (8 x 12), marker lamps
// (10 x 10) and audio-panel lamps (12 x 10).
struct sprite {
  float x, y;  // centre, slot units at the slot's size
  float s0, s1, t1;
  std::array<float, 4> colour;
};
struct glyph {
  int col, row;
  float x, y;  // left edge, middle height; slot units
};

std::vector<sprite> sprites(float w, float h, float size = 1.0f) {
  std::vector<sprite> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) {
      const gl_record::vertex& a = p.v[k];
      const gl_record::vertex& c = p.v[k + 2];
      if (std::fabs((c.x - a.x) - w * size) > 0.01f || std::fabs((c.y - a.y) - h * size) > 0.01f) continue;
      out.push_back({((a.x + c.x) * 0.5f - X0) / size, ((a.y + c.y) * 0.5f - Y0) / size, a.s, c.s, c.t, p.colour});
    }
  }
  return out;
}

std::vector<glyph> glyphs() {
  std::vector<glyph> out;
  for (const sprite& s : sprites(8, 12))
    out.push_back({(int)std::lround(s.s0 * 16), (int)std::lround(s.t1 * 128 / 12) - 1, s.x - 4, s.y});
  return out;
}
// The glyphs of one read-out row, left to right.
std::vector<int> row_at(float y) {
  std::vector<std::pair<float, int>> g;
  for (const glyph& x : glyphs())
    if (std::fabs(x.y - y) < 0.5f) g.push_back({x.x, x.col});
  std::sort(g.begin(), g.end());
  std::vector<int> out;
  for (const auto& p : g) out.push_back(p.second);
  return out;
}

constexpr int L = NUM_lead_zero;

// The frame shown at slot point (x, y) of a strip of n frames, -1 when none.
int frame_at(const std::vector<sprite>& s, float x, float y, int n) {
  for (const sprite& q : s)
    if (std::fabs(q.x - x) < 0.51f && std::fabs(q.y - y) < 0.51f) return (int)std::lround(q.s0 * n);
  return -1;
}

class Radios : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_bus();
    for (int e = 0; e < 8; e++) set.generator[e] = 0;
    panel_fixture::mouse_at_rest();
    mnw.cursor_type = 0;
    ren.current_alpha = 1.0f;
    away();
  }
  static void away() { mnw.mx = mnw.my = -5000; }
  // The mouse at slot point (x, y) of the current slot.
  static void mouse_at(float x, float y) {
    mnw.mx = mnw.win_x + x * ins_size;
    mnw.my = mnw.win_y + y * ins_size;
  }
  // A click at slot point (x, y), then the mouse away and the button up.
  template <class F>
  static void click(float x, float y, F draw) {
    mouse_at(x, y);
    mnw.mouse_clicked = 1;
    draw();
    mnw.mouse_clicked = 0;
    away();
  }
  // The colour a lamp gets lit and unlit (drawn on a spare slot, so the
  // caller makes its own slot current afterwards).
  static std::array<float, 4> colour_of(int lit) {
    make_slot(299, 0, 0, 0);
    book_layer(1, 4, 4, 4, 4);
    gl_record::start();
    plot_ins_overlay(0, 0, 0, 0, 1, lit, 0, 1);
    const std::array<float, 4> c = gl_record::got().prims.back().colour;
    gl_record::start();
    return c;
  }
};

// ---- transponder --------------------------------------------------------------------

class TransponderHead : public Radios {
 protected:
  void SetUp() override {
    Radios::SetUp();
    nav.transponder = 1200;
    set.tran_mode = 1;
    set.tran_ID = 0;
    set.tran_wink_time_left = 0;
    set.tran_alpha = 0;
  }
  static int frames_of(int type) { return type == 240 ? 8 : type == 241 ? 5 : 4; }
  void head(int type, float size = 1.0f) {
    make_slot(0, type, X0, Y0, size);
    book_layer(1, 20.0f * frames_of(type), 20, 20.0f * frames_of(type), 20);
    book_layer(2, 16, 8, 16, 8);
    book_layer(4, 128, 72, 128, 128);
    gl_record::start();
  }
  static void draw() { update_XPNDR(0); }
  // The mode knob of each face.
  static std::array<float, 2> mode_knob(int type) {
    switch (type) {
      case 239: return {62, -2};
      case 240: return {-19, -20};
      case 241: return {50, -17};
      default: return {27, -5};
    }
  }
};

TEST_F(TransponderHead, ModeKnobStopsAtOffAndTestAndShowsEachFacesFrame) {
  struct row {
    int type;
    int frame[5];  // for modes 0..4
  };
  const row rows[] = {{239, {0, 1, 2, 2, 3}}, {475, {0, 1, 2, 2, 3}}, {240, {0, 1, 2, 3, 3}}, {241, {0, 1, 2, 3, 4}}};
  for (const row& r : rows) {
    const auto k = mode_knob(r.type);
    for (int mode = 0; mode <= 4; mode++) {
      head(r.type);
      set.tran_mode = mode;
      draw();
      EXPECT_EQ(frame_at(sprites(20, 20), k[0], k[1], frames_of(r.type)), r.frame[mode])
          << r.type << " mode " << mode;
    }
    // Up from 4 and down from 0 stay put; one click is one step.
    head(r.type);
    set.tran_mode = 4;
    click(k[0] + 3, k[1] + 3, draw);
    EXPECT_EQ(set.tran_mode, 4) << r.type;
    click(k[0] - 3, k[1] - 3, draw);
    EXPECT_EQ(set.tran_mode, 3) << r.type;
    set.tran_mode = 0;
    click(k[0] - 3, k[1] - 3, draw);
    EXPECT_EQ(set.tran_mode, 0) << r.type;
    // Holding the button does not repeat.
    mouse_at(k[0] + 3, k[1] + 3);
    mnw.now_dragging = mnw.delay_dragging = 1;
    mnw.prd_FM = 1;
    draw();
    EXPECT_EQ(set.tran_mode, 0) << r.type;
    mnw.now_dragging = mnw.delay_dragging = 0;
  }
}

TEST_F(TransponderHead, IdentTestAndTheTestPositionRestartTheWink) {
  struct row {
    const char* what;
    int mode;
    bool ident, test, command;
    float wink;
    int id;
  };
  const row rows[] = {
      {"ident held", 1, true, false, false, 5, 1},
      {"test held", 3, false, true, false, 5, 0},
      {"test position renews a second", 4, false, false, false, 1, 0},
      {"ident in the test position", 4, true, false, false, 1, 1},
      {"ident while off", 0, true, false, false, 5, 1},
      {"ident command", 2, false, false, true, 5, 1},
      {"ident command in the test position", 4, false, false, true, 1, 1},
      {"nothing pressed", 2, false, false, false, 0.25f, 0},
  };
  for (const row& r : rows) {
    head(240);
    set.tran_mode = r.mode;
    set.tran_wink_time_left = 0.25f;
    set.tran_ID = 0;
    mnw.now_dragging = 1;
    if (r.ident) mouse_at(0, -10);
    else if (r.test) mouse_at(0, -32);
    if (r.command) {
      // The command path needs no slot and draws nothing.
      ins_index = -1;
      ins_type = -1;
      update_XPNDR(1);
      EXPECT_TRUE(gl_record::got().prims.empty()) << r.what;
    } else {
      draw();
    }
    mnw.now_dragging = 0;
    away();
    EXPECT_FLOAT_EQ(set.tran_wink_time_left, r.wink) << r.what;
    EXPECT_EQ(set.tran_ID, r.id) << r.what;
  }
  // The airline head's buttons show pressed while held.
  head(240);
  mnw.now_dragging = 1;
  mouse_at(0, -13);
  draw();
  const std::vector<sprite> s = sprites(20, 20);
  EXPECT_EQ(frame_at(s, 0, -13, 8), 7);
  EXPECT_EQ(frame_at(s, 0, -29, 8), 6);
}

TEST_F(TransponderHead, WithoutPowerOrSwitchedOffOnlyTheKnobAndButtonsWork) {
  struct row {
    const char* what;
    float volts;
    int avionics, mode;
  };
  const row rows[] = {{"bus at exactly 0.1", 0.1f, 1, 2}, {"avionics off", 1, 0, 2}, {"mode off", 1, 1, 0}};
  for (const row& r : rows) {
    head(239);
    flt[0].ENGN_bat_volt[0] = r.volts;
    set.avionics = r.avionics;
    set.tran_mode = r.mode;
    set.tran_alpha = 1;
    click(9 + 3, -11 + 3, draw);  // the tens knob
    EXPECT_EQ(nav.transponder, 1200) << r.what;
    EXPECT_TRUE(glyphs().empty()) << r.what;
    EXPECT_TRUE(sprites(8, 8).empty()) << r.what;
    EXPECT_EQ(frame_at(sprites(20, 20), 62, -2, 4), r.mode == 0 ? 0 : 2) << r.what;
    // The airline head's selector still turns and stops at 1.
    head(240);
    set.tran_mode = r.mode;
    for (int k = 0; k < 3; k++) click(28 + 3, 22 + 3, draw);
    head(240);
    draw();
    EXPECT_EQ(frame_at(sprites(20, 20), 28, 22, 8), 5) << r.what;
    click(28 - 3, 22 - 3, draw);
    click(28 - 3, 22 - 3, draw);
    head(240);
    draw();
    EXPECT_EQ(frame_at(sprites(20, 20), 28, 22, 8), 4) << r.what;
  }
}

TEST_F(TransponderHead, TheReplyLampIsEightUnitsSquareAboveADimGlow) {
  struct row {
    int type;
    float size, alpha;
    bool drawn;
  };
  const row rows[] = {{239, 1, 0.01f, false}, {239, 1, 0.5f, true}, {241, 2, 1.0f, true}, {475, 0.5f, 0.02f, true}};
  for (const row& r : rows) {
    head(r.type, r.size);
    set.tran_alpha = r.alpha;
    draw();
    // Slot units at size r.size: the lamp is 8 screen units whatever the size.
    const std::vector<sprite> lamps = sprites(8 / r.size, 8 / r.size, r.size);
    ASSERT_EQ(lamps.size(), r.drawn ? 1u : 0u) << r.type << " alpha " << r.alpha;
    if (!r.drawn) continue;
    const float want[4][2] = {{-66, -6}, {0, 0}, {-16, 21}, {4, 8}};
    const int i = r.type == 239 ? 0 : r.type == 241 ? 2 : 3;
    EXPECT_NEAR(lamps[0].x, want[i][0], 0.01f) << r.type;
    EXPECT_NEAR(lamps[0].y, want[i][1], 0.01f) << r.type;
    EXPECT_FLOAT_EQ(lamps[0].s0, 0);
    EXPECT_FLOAT_EQ(lamps[0].s1, 0.5f);
    EXPECT_FLOAT_EQ(lamps[0].t1, 1);
    EXPECT_NEAR(lamps[0].colour[3], r.alpha, 1e-5f);
  }
}

TEST_F(TransponderHead, DigitKnobsStepOneOctalDigitAndShowFromTheNextFrame) {
  struct row {
    int code;
    int knob;  // 0 thousands .. 3 units
    int dir;
    int want;
  };
  const float knob_x[4] = {-37, -14, 9, 32};
  const row rows[] = {{1200, 0, -1, 200}, {1200, 1, -3, 1700}, {7777, 3, 1, 7770}, {7780, 3, 1, 7781}, {1200, 2, 1, 1210}};
  for (const row& r : rows) {
    head(239);
    nav.transponder = r.code;
    const int steps = r.dir < 0 ? -r.dir : r.dir;
    const float d = r.dir < 0 ? -3.0f : 3.0f;
    for (int k = 0; k < steps; k++) click(knob_x[r.knob] + d, -11 + d, draw);
    EXPECT_EQ(nav.transponder, r.want) << r.code << " knob " << r.knob;
  }
  // The read-outs of the frame of a step show the code before it: 7780 as
  // 7, 7, 8 and the lead-zero glyph, each digit from the font's first row.
  head(239);
  nav.transponder = 7780;
  click(32 + 3, -11 + 3, draw);
  EXPECT_EQ(row_at(10), (std::vector<int>{7, 7, 8, L}));
  for (const glyph& g : glyphs()) EXPECT_EQ(g.row, 0);
  std::vector<float> xs;
  for (const glyph& g : glyphs()) xs.push_back(g.x);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-38, -15, 8, 31}));
  head(239);
  draw();
  EXPECT_EQ(row_at(10), (std::vector<int>{7, 7, 8, 1}));
}

TEST_F(TransponderHead, TheConcentricKnobMovesTheMarkWithItsRingAndStepsWithItsCentre) {
  auto mark_under = [] {
    for (const glyph& g : glyphs())
      if (g.col == NUM_underscore && std::fabs(g.y - 15) < 0.01f) return (int)std::lround((g.x + 25) / 10);
    return -1;
  };
  auto ring = [&](int dir) { click(16 + dir * 10.0f, -21 + dir * 10.0f, draw); };
  head(240);
  draw();
  const int start = mark_under();
  ASSERT_GE(start, 0);
  // Round the ring to the thousands digit: 3 wraps to 0 on the way up.
  for (int k = 0; k < 4 - start; k++) ring(1);
  head(240);
  draw();
  EXPECT_EQ(mark_under(), 0);
  EXPECT_EQ(row_at(17), (std::vector<int>{1, 2, L, L}));
  ring(-1);  // 0 wraps to 3
  head(240);
  draw();
  EXPECT_EQ(mark_under(), 3);
  // The centre steps the marked digit and never moves the mark.
  nav.transponder = 1200;
  click(16 + 2, -21 + 2, draw);
  click(16 + 2, -21 + 2, draw);
  EXPECT_EQ(nav.transponder, 1202);
  click(16 - 2, -21 - 2, draw);
  EXPECT_EQ(nav.transponder, 1201);
  head(240);
  draw();
  EXPECT_EQ(mark_under(), 3);
  // Over the centre the small knob's cursor wins over the ring's; each
  // frame starts with the plain cursor.
  const float at[3][2] = {{16 + 2, -21 + 1}, {16 - 2, -21 - 1}, {16 + 10, -21 + 10}};
  const int cursor[3] = {3, 2, 5};
  for (int k = 0; k < 3; k++) {
    mouse_at(at[k][0], at[k][1]);
    mnw.cursor_type = 0;
    draw();
    EXPECT_EQ(mnw.cursor_type, cursor[k]) << k;
  }
  // Back to the thousands for the next test.
  ring(1);
}

TEST_F(TransponderHead, KeypadsEnterDigitsFromTheThousandsOn) {
  struct pad {
    int type;
    float col[3], row[3], out_y;
  };
  const pad pads[] = {{241, {-30, -16, -2}, {11, -4, -19}, 12}, {475, {-41, -27, -13}, {10, 0, -10}, 8}};
  for (const pad& p : pads) {
    auto key = [&](int k) {  // 1..9 in reading order: 1 2 3 / 4 5 6 / 7 0 clear
      gl_record::start();
      click(p.col[(k - 1) % 3], p.row[(k - 1) / 3], draw);
    };
    head(p.type);
    key(9);  // clear: the entry at the thousands
    for (int k : {1, 2, 3, 4}) key(k);
    EXPECT_EQ(nav.transponder, 1234) << p.type;
    key(5);  // the fifth key is the thousands again
    EXPECT_EQ(nav.transponder, 5234) << p.type;
    EXPECT_EQ(row_at(p.out_y), (std::vector<int>{5, 2, 3, 4})) << "a key shows at once";
    key(9);
    key(8);  // 0
    EXPECT_EQ(nav.transponder, 234) << p.type;
    head(p.type);
    draw();
    EXPECT_EQ(row_at(p.out_y), (std::vector<int>{L, 2, 3, 4})) << p.type;
    key(9);
  }
  // A code of five digits set from elsewhere loses its top digit.
  head(241);
  nav.transponder = 12345;
  draw();
  EXPECT_EQ(nav.transponder, 2345);
  // The large keypad's neighbours share an edge: a click on it enters both.
  head(241);
  nav.transponder = 0;
  click(-23, 11, draw);
  EXPECT_EQ(nav.transponder, 1200);
  click(-2, -19, draw);  // clear
}

// ---- markers and audio panel ------------------------------------------------------------

class AudioPanel : public Radios {
 protected:
  void SetUp() override {
    Radios::SetUp();
    nav.audio_sel = 10;
    nav.marker_aud = 1;
  }
  static void markers(int type) {
    make_slot(0, type, X0, Y0);
    book_layer(2, 30, 10, 30, 10);
    gl_record::start();
    update_markers();
  }
  static void face(int type) {
    make_slot(0, type, X0, Y0);
    const float n = type == 211 ? 22 : 16;
    book_layer(1, 12 * n, 10, 12 * n, 10);
    gl_record::start();
  }
  static void draw() { update_audiopanel(); }
};

TEST_F(AudioPanel, MarkerLampsShowTheirFlagsSideBySideWhateverThePower) {
  for (int type : {213, 214})
    for (int powered : {0, 1}) {
      set.avionics = powered;
      nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
      const auto lit = colour_of(1);
      markers(type);
      const std::vector<sprite> s = sprites(10, 10);
      ASSERT_EQ(s.size(), 3u);
      for (int k = 0; k < 3; k++) {
        EXPECT_EQ(frame_at(s, -11.0f + 11.0f * k, 0, 3), k) << type;
        EXPECT_EQ(s[k].colour, lit) << type;
      }
      nav.OM_lit = nav.IM_lit = 0;
      markers(type);
      ASSERT_EQ(sprites(10, 10).size(), 1u);
      EXPECT_EQ(frame_at(sprites(10, 10), 0, 0, 3), 1);
      nav.MM_lit = 0;
      markers(type);
      EXPECT_TRUE(gl_record::got().prims.empty());
    }
}

TEST_F(AudioPanel, ButtonsSelectOrToggleAndLampsLightOnlyWithPower) {
  struct button {
    int type;
    float x, y;
    int sel;  // -1: the marker-tone button
    int frame_off;
  };
  const button buttons[] = {
      {211, -17, -6, 10, 0}, {211, -17, 6, 11, 2}, {211, 10, 6, 0, 4},  {211, 10, -6, 1, 6},
      {211, 37, 6, 2, 8},    {211, 37, -6, 3, 10}, {211, 64, 6, 5, 12}, {211, 64, -6, -1, 14},
      {212, -78, 2, 10, 0},  {212, -56, 2, 11, 2}, {212, -34, 2, 0, 4}, {212, -12, 2, 1, 6},
      {212, 10, 2, 2, 8},    {212, 32, 2, 3, 10},  {212, 54, 2, 5, 12}, {212, 76, 2, -1, 14},
  };
  const auto lit = colour_of(1), dark = colour_of(0);
  EXPECT_NE(lit, dark);
  for (const button& b : buttons) {
    const int n = b.type == 211 ? 22 : 16;
    // Unpowered: the click acts, the lamp stays off.
    set.avionics = 0;
    nav.audio_sel = 99;
    nav.marker_aud = 0;
    face(b.type);
    click(b.x + 7, b.y + (b.y > 0 ? 5.0f : -5.0f), draw);  // clear of the neighbour above or below
    EXPECT_EQ(b.sel >= 0 ? nav.audio_sel : nav.marker_aud, b.sel >= 0 ? b.sel : 1) << b.x;
    face(b.type);
    draw();
    EXPECT_EQ(frame_at(sprites(12, 10), b.x, b.y, n), b.frame_off) << b.type << " " << b.x;
    // Power back: the lamp lights.
    set.avionics = 1;
    face(b.type);
    draw();
    const std::vector<sprite> s = sprites(12, 10);
    EXPECT_EQ(frame_at(s, b.x, b.y, n), b.frame_off + 1) << b.type << " " << b.x;
    for (const sprite& q : s)
      if (std::fabs(q.x - b.x) < 0.5f && std::fabs(q.y - b.y) < 0.5f) {
        EXPECT_EQ(q.colour, lit);
      }
    // A second click: a receiver stays selected, the marker tones go off.
    click(b.x, b.y, draw);
    EXPECT_EQ(b.sel >= 0 ? nav.audio_sel : nav.marker_aud, b.sel >= 0 ? b.sel : 0) << b.x;
  }
  // Nothing selected lights no receiver lamp.
  nav.audio_sel = 99;
  nav.marker_aud = 0;
  face(212);
  draw();
  for (const sprite& q : sprites(12, 10)) EXPECT_EQ((int)std::lround(q.s0 * 16) % 2, 0) << q.x;
  // The light-aircraft face's power lamp and its two switches.
  for (int powered : {0, 1}) {
    set.avionics = powered;
    face(211);
    click(-61, -4, draw);  // vol on
    face(211);
    draw();
    const std::vector<sprite> s = sprites(12, 10);
    EXPECT_EQ(frame_at(s, -51, -6, 22), powered ? 19 : 18);
    EXPECT_EQ(frame_at(s, -61, -4, 22), 17);
    EXPECT_EQ(frame_at(s, -37, 0, 22), 20);
    for (const sprite& q : s)
      if (std::fabs(q.x + 61) < 0.5f || std::fabs(q.x + 37) < 0.5f) {
        EXPECT_EQ(q.colour, dark);
      }
    click(-61, -4, draw);  // vol back off
  }
}

}  // namespace
