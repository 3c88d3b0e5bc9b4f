// The radios' tuning steps, the Morse builders, and the radio and DME heads
// as their drawing calls record them: which read-outs and frames a head
// draws, and what its knobs, buttons and switches change.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "simulator/io/morse.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/radio_heads.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

namespace {

// ---- frequency and code stepping -------------------------------------------------------

enum radio { NAV, COM, ADF, XPN };
int stepped(radio r, int v, int inc, int part) {
  switch (r) {
    case NAV: NAVinc(&v, inc, part); break;
    case COM: COMinc(&v, inc, part); break;
    case ADF: ADFinc(&v, inc, part); break;
    case XPN: XPNinc(&v, inc, part); break;
  }
  return v;
}

TEST(FrequencyStepping, PartsWrapWithoutCarry) {
  struct row {
    radio r;
    int v, inc, part, want;
  };
  const row rows[] = {
      {NAV, 11797, 1, 2, 11700},  {NAV, 10800, -1, 2, 10897}, {NAV, 11700, 1, 1, 10800},
      {NAV, 10850, -1, 1, 11750}, {COM, 13600, 1, 1, 11800},  {COM, 11800, -1, 1, 13600},
      {COM, 12000, 1, 2, 12002},  {COM, 12002, 1, 2, 12005},  {COM, 12005, 1, 2, 12007},
      {COM, 12007, 1, 2, 12010},  {COM, 12010, -1, 2, 12007}, {COM, 12007, -1, 2, 12005},
      {COM, 12005, -1, 2, 12002}, {COM, 12002, -1, 2, 12000}, {COM, 12000, 0, 2, 12002},
      {COM, 12000, 0, 1, 12000},  {COM, 12097, 5, 2, 12000},  {NAV, 11033, 1, 2, 11035},
      {ADF, 1650, 1, 3, 651},     {ADF, 395, 1, 1, 495},      {ADF, 995, 1, 1, 95},
      {ADF, 190, -1, 2, 180},     {ADF, 900, 1, 3, 901},      {XPN, 7777, 1, 4, 7770},
      {XPN, 1200, -1, 1, 200},    {XPN, 1200, -3, 2, 1700},   {XPN, 7780, 1, 4, 7781},
      // Steps of many megahertz wrap by whole turns.
      {COM, 11800, 19 * 1000 + 1, 1, 11900}, {NAV, 11000, -10 * 7, 1, 11000},
  };
  for (const row& x : rows)
    EXPECT_EQ(stepped(x.r, x.v, x.inc, x.part), x.want) << x.r << " " << x.v << " " << x.inc << " part " << x.part;
  for (radio r : {NAV, COM, ADF, XPN})
    for (int part : {0, 5, -1})
      for (int inc : {-1, 1}) EXPECT_EQ(stepped(r, 11250, inc, part), r == ADF ? 250 : r == XPN ? 1250 : 11250) << r << " " << part;
}

TEST(FrequencyStepping, FortyFineStepsGoRoundTheRaster) {
  const std::set<int> raster_ends = {0, 2, 5, 7};
  for (radio r : {NAV, COM})
    for (int h = 0; h < 100; h++) {
      if (!raster_ends.count(h % 10)) continue;
      for (int inc : {1, -1}) {
        const int start = (r == NAV ? 11300 : 12100) + h;
        int v = start;
        std::set<int> seen;
        for (int k = 0; k < 40; k++) {
          v = stepped(r, v, inc, 2);
          ASSERT_EQ(v / 100, start / 100) << start;
          ASSERT_TRUE(raster_ends.count(v % 10)) << start << " reached " << v;
          seen.insert(v);
        }
        EXPECT_EQ(v, start);
        EXPECT_EQ(seen.size(), 40u) << start;
      }
    }
  // Huge steps stay in the band without running long.
  for (int inc : {INT_MAX, INT_MIN, INT_MIN + 1}) {
    const int nav = stepped(NAV, 11000, inc, 1) / 100, com = stepped(COM, 12000, inc, 1) / 100;
    EXPECT_TRUE(nav >= 108 && nav <= 117) << inc;
    EXPECT_TRUE(com >= 118 && com <= 136) << inc;
    EXPECT_LE(stepped(ADF, 555, inc, 2), 999);
  }
}

TEST(FrequencyStepping, TransponderStepsKeepEveryCodeOctal) {
  auto octal = [](int v) {
    for (int k = 0; k < 4; k++, v /= 10)
      if (v % 10 > 7) return false;
    return v == 0;
  };
  int codes = 0;
  for (int v = 0; v <= 7777; v++) {
    if (!octal(v)) continue;
    codes++;
    for (int part = 1; part <= 4; part++)
      for (int inc : {-9, -1, 1, 3, 8}) {
        const int got = stepped(XPN, v, inc, part);
        ASSERT_TRUE(octal(got)) << v << " " << inc << " part " << part;
        // Only the chosen digit moves.
        const int p = (int)std::pow(10, 4 - part);
        ASSERT_EQ(got - (got / p) % 10 * p, v - (v / p) % 10 * p) << v << " part " << part;
      }
  }
  EXPECT_EQ(codes, 4096);
}

// ---- Morse builders ------------------------------------------------------------------------

struct morse {
  int type[MORSE_ELEMENTS] = {};
  float time[MORSE_ELEMENTS] = {};
  int n = 0;
  void letter(const char* code) {
    for (const char* c = code; *c; c++) (*c == '.' ? add_dot : add_das)(type, time, n++);
    add_qui(type, time, n++);
  }
};

TEST(MorseBuilders, LettersLayOutTheirElementsAndQuietGaps) {
  morse m;
  m.time[0] = 100.0f;
  m.letter(".-");
  m.letter("-...");
  const int kinds[] = {1, 2, 0, 2, 1, 1, 1, 0};
  const float starts[] = {100.0f, 100.5f, 101.4f, 102.05f, 102.95f, 103.45f, 103.95f, 104.45f, 105.1f};
  ASSERT_EQ(m.n, 8);
  for (int k = 0; k < 8; k++) EXPECT_EQ(m.type[k], kinds[k]) << k;
  for (int k = 0; k < 9; k++) EXPECT_NEAR(m.time[k], starts[k], 1e-4f) << k;

  morse e;
  e.time[0] = 5.0f;
  e.letter(".");
  EXPECT_EQ(e.n, 2);
  EXPECT_NEAR(e.time[2], 6.15f, 1e-5f);
}

TEST(MorseBuilders, FourLongLettersFitAndNothingIsWrittenPastTheArrays) {
  morse m;
  for (const char* code : {"-...", "-.-.", "..-.", "--.-"}) m.letter(code);
  EXPECT_EQ(m.n, 20);
  EXPECT_GT(m.time[20], 0.0f);
  // The last slot has no successor to take its end time; further slots and
  // negative ones are refused and leave the sequence as it was.
  morse before = m;
  add_dot(m.type, m.time, MORSE_ELEMENTS - 2);
  EXPECT_EQ(m.type[MORSE_ELEMENTS - 2], 1);
  before = m;
  for (int n : {MORSE_ELEMENTS - 1, MORSE_ELEMENTS, 1000, -1}) {
    add_das(m.type, m.time, n);
    add_qui(m.type, m.time, n);
  }
  EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
}

// ---- the heads ----------------------------------------------------------------------------

constexpr float X0 = 400, Y0 = 300;
// Digit font: 16 cells of 8 texels, six rows of 12, in a 128 x 128 texture.
constexpr float CELL = 8.0f / 128.0f, ROW = 12.0f / 128.0f;
// Layer-1 frames are 20 x 20 texels, layer-2 frames 16 x 10.
constexpr float F1 = 20, F2W = 16, F2H = 10;

struct quad {
  gl_record::vertex v[4];
  float w() const { return v[3].x - v[0].x; }
  float h() const { return v[1].y - v[0].y; }
  float cx() const { return (v[0].x + v[2].x) * 0.5f; }
  float cy() const { return (v[0].y + v[2].y) * 0.5f; }
};
std::vector<quad> all_quads() {
  std::vector<quad> out;
  for (const auto& q : panel_fixture::quads()) out.push_back({{q[0], q[1], q[2], q[3]}});
  return out;
}

// A read-out as text: digits, 'L' the lead-zero glyph, '.', '_', '-'.
struct readout {
  float x, y;  // slot point of the first cell
  std::string text;
};
char glyph_char(int col) {
  if (col <= 9) return (char)('0' + col);
  switch (col) {
    case NUM_period: return '.';
    case NUM_underscore: return '_';
    case NUM_dash: return '-';
    case NUM_colon: return ':';
    case NUM_tick: return '|';
    case NUM_lead_zero: return 'L';
    default: return '?';
  }
}
// Glyph runs of the digit font, grouped by line and by touching cells.
std::vector<readout> readouts() {
  std::vector<quad> g;
  for (const quad& q : all_quads())
    if (std::fabs(q.w() - 8) < 0.01f && std::fabs(q.h() - 12) < 0.01f) g.push_back(q);
  std::sort(g.begin(), g.end(), [](const quad& a, const quad& b) {
    return a.cy() != b.cy() ? a.cy() > b.cy() : a.v[0].x < b.v[0].x;
  });
  std::vector<readout> out;
  float next_x = -1e9f, line_y = -1e9f;
  for (const quad& q : g) {
    const char c = glyph_char((int)std::lround(q.v[0].s / CELL));
    if (out.empty() || q.cy() != line_y || std::fabs(q.v[0].x - next_x) > 0.01f)
      out.push_back({q.v[0].x - X0, q.cy() - Y0, ""});
    out.back().text += c;
    next_x = q.v[0].x + 8;
    line_y = q.cy();
  }
  return out;
}
std::vector<std::string> texts() {
  std::vector<std::string> out;
  for (const readout& r : readouts()) out.push_back(r.text);
  return out;
}
// The glyph rows of the read-out at slot point (x, y), left to right.
std::vector<int> rows_at(float x, float y) {
  std::vector<std::pair<float, int>> cells;
  for (const quad& q : all_quads())
    if (std::fabs(q.w() - 8) < 0.01f && std::fabs(q.h() - 12) < 0.01f && q.cy() == Y0 + y && q.v[0].x >= X0 + x)
      cells.push_back({q.v[0].x, (int)std::lround(q.v[0].t / ROW)});
  std::sort(cells.begin(), cells.end());
  std::vector<int> out;
  for (auto& c : cells) out.push_back(c.second);
  return out;
}

struct frame_drawn {
  int layer, frame;
  float x, y;  // slot point
};
std::vector<frame_drawn> frames() {
  std::vector<frame_drawn> out;
  for (const quad& q : all_quads()) {
    if (std::fabs(q.w() - F1) < 0.01f && std::fabs(q.h() - F1) < 0.01f)
      out.push_back({1, (int)std::lround(q.v[0].s * 512.0f / F1), q.cx() - X0, q.cy() - Y0});
    else if (std::fabs(q.w() - F2W) < 0.01f && std::fabs(q.h() - F2H) < 0.01f)
      out.push_back({2, (int)std::lround(q.v[0].s * 128.0f / F2W), q.cx() - X0, q.cy() - Y0});
  }
  return out;
}
// The frame of layer `layer` drawn nearest slot point (x, y), -1 for none.
int frame_at(int layer, float x, float y) {
  for (const frame_drawn& f : frames())
    if (f.layer == layer && std::fabs(f.x - x) <= 0.5f && std::fabs(f.y - y) <= 0.5f) return f.frame;
  return -1;
}

// The walk's arguments for each radio-head type.
void draw_head(int type) {
  ins_type = type;
  switch (type) {
    case 215: case 216: update_NAV_COM_ADF(0, 1, 0, 0, 0, type == 216); break;
    case 217: case 218: update_NAV_COM_ADF(1, 1, 0, 0, 0, type == 218); break;
    case 219: case 220: update_NAV_COM_ADF(0, 0, 1, 0, 0, type == 220); break;
    case 221: case 222: update_NAV_COM_ADF(1, 0, 1, 0, 0, type == 222); break;
    case 223: case 224: update_NAV_COM_ADF(0, 1, 1, 0, 0, type == 224); break;
    case 225: case 226: update_NAV_COM_ADF(1, 1, 1, 0, 0, type == 226); break;
    case 227: case 228: update_NAV_COM_ADF(2, 0, 0, 1, 0, type == 228); break;
    case 229: case 230: update_NAV_COM_ADF(3, 0, 0, 1, 0, type == 230); break;
    case 231: case 474: update_NAV_COM_ADF(0, 1, 1, 1, 0, 1); break;
    case 235: case 236: update_NAV_COM_ADF(5, 0, 0, 0, 1, type == 236); break;
    case 237: case 238: update_NAV_COM_ADF(nav.DME_01, 0, 0, 0, 1, type == 238); break;
    case 454: update_NAV_COM_ADF(nav.DME_mode == 1 ? 5 : nav.DME_01, 0, 0, 0, 1, 0); break;
    default: FAIL() << type;
  }
}

class Radios : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_bus();
    for (int r = 0; r < 6; r++) {
      nav.power[r] = 1;
      nav.Nfreq[r] = nav.NfreqSTDBY[r] = nav.Cfreq[r] = nav.CfreqSTDBY[r] = 0;
      nav.has_dme[r] = 0;
      nav.dme_dist_nm[r] = nav.dme_sped[r] = nav.dme_time[r] = 0;
    }
    nav.DME_mode = 2;
    nav.DME_01 = 0;
    radio_mode = 0;
    radio_adf_digit = ff_adf_digit = 1;
    mnw.menu_up = -1;
    mnw.cursor_type = 0;
    msc.show_hotspots = 0;
    release();
  }
  // Slot 0 of `type` at (X0, Y0) with strips of n1 and n2 frames.
  void slot(int type, int n1 = 7, int n2 = 6) {
    make_slot(0, type, X0, Y0);
    book_layer(1, F1 * n1, F1, 512, 32);
    book_layer(2, F2W * n2, F2H, 128, 16);
    book_layer(4, 128, 72, 128, 128);
    ins_type = type;
  }
  // One frame of the head: the mouse at slot point (x, y), clicked or not.
  void frame(int type, float x = -500, float y = -500, bool click = false) {
    mnw.mx = X0 + x;
    mnw.my = Y0 + y;
    mnw.mouse_clicked = click;
    gl_record::start();
    draw_head(type);
  }
  void click(int type, float x, float y) { frame(type, x, y, true); }
  static void release() { mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0; }
};

class RadioHeads : public Radios {};
class DmeHeads : public Radios {};

TEST_F(RadioHeads, PowerNeedsTheAvionicsABusAboveATenthAndTheReceiver) {
  struct row {
    const char* what;
    int type;
    int avionics;
    float bus;
    int receiver_power;  // every nav.power entry
    bool lit;
  };
  const row rows[] = {
      {"GA NAV-COM powered", 223, 1, 1.0f, 1, true},
      {"bus exactly a tenth", 223, 1, 0.1f, 1, false},
      {"bus just above", 223, 1, 0.11f, 1, true},
      {"avionics off", 223, 0, 1.0f, 1, false},
      {"receiver off", 223, 1, 1.0f, 0, false},
      {"all-in-one with every receiver off", 231, 1, 1.0f, 0, true},
      {"all-in-one, bus exactly a tenth", 231, 1, 0.1f, 1, false},
  };
  for (const row& r : rows) {
    SetUp();
    slot(r.type, 14, 1);
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    for (int k = 0; k < 6; k++) nav.power[k] = r.receiver_power;
    frame(r.type);
    EXPECT_EQ(!readouts().empty(), r.lit) << r.what;
  }
}

TEST_F(RadioHeads, ReadOutsShowTheStoredIntegerDigits) {
  slot(223);
  struct row {
    int nav_freq;
    const char* nav_text;
  };
  // NAV on the right, COM on the left; both from the stored hundredths.
  for (const row& r : {row{10800, "108.00"}, row{12815, "128.15"}, row{13697, "136.97"}, row{11170, "111.70"}}) {
    nav.Nfreq[0] = r.nav_freq;
    nav.Cfreq[0] = 12100;
    frame(223);
    const std::vector<readout> got = readouts();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "121.00");
    EXPECT_EQ(got[0].x, -52);
    EXPECT_EQ(got[1].text, r.nav_text);
    EXPECT_EQ(got[1].x, 27);
    EXPECT_EQ(got[1].y, 14);
  }
  // Each digit place from its own glyph row; the point from row 0.
  EXPECT_EQ(rows_at(27, 14), (std::vector<int>{4, 3, 2, 0, 1, 0}));
  // One batch of at most seven glyphs a read-out.
  for (const gl_record::primitive& p : gl_record::got().prims) EXPECT_LE(p.v.size(), 28u);
  EXPECT_EQ(gl_record::got().prims.size(), 2u);

  slot(227);
  for (auto [f, text] : std::vector<std::pair<int, std::string>>{{5, "LL5"}, {0, "LLL"}, {1650, "650"}}) {
    nav.Nfreq[2] = f;
    frame(227);
    ASSERT_EQ(texts().size(), 1u) << f;
    EXPECT_EQ(texts()[0], text) << f;
  }
}

TEST_F(RadioHeads, IntegerAndTextReadOutsDrawTheirGlyphs) {
  slot(223);
  gl_record::start();
  NUM_plot_number_int(0, 0, -1234, 5, 2);
  NUM_plot_string(0, 20, "1 _x-:|.");
  const std::vector<readout> got = readouts();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].text, "1L_");  // 'x' leaves its cell empty
  EXPECT_EQ(got[1].text, "-:|.");
  EXPECT_EQ(got[0].x, 0);
  EXPECT_EQ(got[1].x, 32);
  EXPECT_EQ(got[2].text, "-L12.34");
  EXPECT_EQ(got[2].x, -8);  // the minus one cell to the left
  EXPECT_EQ(rows_at(0, 20), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  // A stored value beyond six places shows its bounded magnitude.
  gl_record::start();
  NUM_plot_number_int(0, 0, INT_MIN, 6, 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"-999999"}));
}

TEST_F(RadioHeads, TheDualKnobStepsFineInsideAndCoarseOnTheRing) {
  slot(215);
  nav.Nfreq[0] = 11050;
  struct row {
    float x, y;
    int want;
  };
  // Knob at (9, -14): inner square half-size 5, ring out to 15.
  const row rows[] = {{11, -13, 11052}, {7, -15, 11050}, {21, -10, 11150}, {-3, -18, 11050}, {9 + 16, -14, 11050}};
  for (const row& r : rows) {
    click(215, r.x, r.y);
    EXPECT_EQ(nav.Nfreq[0], r.want) << r.x << " " << r.y;
  }
  // Over the inner square with no click the fine cursor stays.
  for (auto [x, y] : std::vector<std::pair<float, float>>{{11, -13}, {7, -15}}) {
    mnw.cursor_type = 0;
    frame(215, x, y);
    EXPECT_TRUE(mnw.cursor_type == 2 || mnw.cursor_type == 3) << mnw.cursor_type;
  }
  mnw.cursor_type = 0;
  frame(215, 21, -10);
  EXPECT_EQ(mnw.cursor_type, 5);
  // A cursor an earlier control left is not mistaken for the inner knob's.
  mnw.cursor_type = 2;
  frame(215, 21, -10);
  EXPECT_EQ(mnw.cursor_type, 5);
}

TEST_F(RadioHeads, GaHeadsTuneTheActiveFrequencyEvenSwitchedOff) {
  slot(215);
  nav.power[0] = 0;
  nav.Nfreq[0] = 11050;
  click(215, 11, -13);
  EXPECT_EQ(nav.Nfreq[0], 11052);
  EXPECT_TRUE(readouts().empty());
  nav.power[0] = 1;
  frame(215);
  EXPECT_EQ(texts(), (std::vector<std::string>{"110.52"}));

  // GA ADF: three digit boxes at (-18, -10), (0, -10), (18, -10).
  slot(227);
  struct row {
    float x;
    int want;
  };
  for (const row& r : {row{18, 190}, row{0, 109}, row{-18, 299}}) {
    nav.Nfreq[2] = 199;
    click(227, r.x + 2, -9);
    EXPECT_EQ(nav.Nfreq[2], r.want) << r.x;
  }
  nav.Nfreq[2] = 199;
  click(227, 16, -11);
  EXPECT_EQ(nav.Nfreq[2], 198);
}

TEST_F(RadioHeads, BcHeadsTuneTheStandbyAndSwapAtTheFlipFlop) {
  slot(216);
  nav.Nfreq[0] = 11300;
  nav.NfreqSTDBY[0] = 11050;
  click(216, 17, -21);  // inner knob at (15, -22)
  EXPECT_EQ(nav.NfreqSTDBY[0], 11052);
  click(216, 17, -21);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11055);
  nav.NfreqSTDBY[0] = 11050;
  click(216, 25, -18);  // the ring
  EXPECT_EQ(nav.NfreqSTDBY[0], 11150);
  EXPECT_EQ(nav.Nfreq[0], 11300);
  // The same frame shows the new standby under the active one.
  EXPECT_EQ(texts(), (std::vector<std::string>{"113.00", "111.50"}));
  EXPECT_EQ(readouts()[1].y, 16);

  // The flip-flop at (26, 19) swaps and the same frame shows it.
  click(216, 27, 20);
  EXPECT_EQ(nav.Nfreq[0], 11150);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11300);
  EXPECT_EQ(texts(), (std::vector<std::string>{"111.50", "113.00"}));
  // Held over it: pressed; elsewhere released; sto and tes released.
  mnw.now_dragging = 1;
  frame(216, 26, 19);
  EXPECT_EQ(frame_at(1, 26, 19), 3);
  release();
  frame(216);
  EXPECT_EQ(frame_at(1, 26, 19), 4);
  EXPECT_EQ(frame_at(1, -1, -13), 5);
  EXPECT_EQ(frame_at(1, -1, -29), 5);
  mnw.now_dragging = 1;
  frame(216, -1, -13);
  EXPECT_EQ(frame_at(1, -1, -13), 6);
  release();
}

TEST_F(RadioHeads, PowerKnobsWorkUnpoweredAndStayInTheirRange) {
  struct row {
    int type, frames, w;
    float x, y;  // the power knob
    int max;
  };
  for (const row& r : {row{216, 7, 0, -20, -22, 2}, row{228, 8, 2, -20, -22, 3}, row{224, 7, 0, -59, -22, 2}}) {
    SetUp();
    slot(r.type, r.frames);
    nav.power[r.w] = 0;
    for (int k = 1; k <= r.max + 1; k++) {
      click(r.type, r.x + 3, r.y + 2);
      EXPECT_EQ(nav.power[r.w], std::min(k, r.max)) << r.type;
    }
    // The knob shows the value from before this frame's click.
    click(r.type, r.x - 3, r.y - 2);
    EXPECT_EQ(frame_at(1, r.x, r.y), r.max) << r.type;
    EXPECT_EQ(nav.power[r.w], r.max - 1);
    for (int k = 0; k <= r.max; k++) click(r.type, r.x - 3, r.y - 2);
    EXPECT_EQ(nav.power[r.w], 0) << r.type;
  }
  // On a NAV-COM head the COM knob's one power darkens the NAV part too.
  SetUp();
  slot(224);
  nav.Nfreq[0] = 11000;
  nav.Cfreq[0] = 12000;
  frame(224);
  EXPECT_EQ(texts().size(), 4u);
  click(224, -62, -24);
  EXPECT_EQ(nav.power[0], 0);
  // The call that turned it off was powered when it began.
  EXPECT_EQ(texts().size(), 4u);
  frame(224);
  EXPECT_TRUE(readouts().empty());
}

TEST_F(RadioHeads, TheFlipFlopAdfKnobMovesTheCursorAndStepsItsDigit) {
  slot(228, 8);
  nav.NfreqSTDBY[2] = 350;
  click(228, 25, -18);  // ring up: tens
  EXPECT_EQ(ff_adf_digit, 2);
  click(228, 17, -21);  // inner up
  EXPECT_EQ(nav.NfreqSTDBY[2], 360);
  click(228, 13, -23);
  click(228, 13, -23);
  EXPECT_EQ(nav.NfreqSTDBY[2], 340);
  click(228, 25, -18);
  click(228, 25, -18);  // units, then round to the hundreds
  EXPECT_EQ(ff_adf_digit, 1);
  click(228, 5, -26);  // ring down: back to the units
  EXPECT_EQ(ff_adf_digit, 3);
  // The cursor stands under the units digit of the standby read-out.
  const std::vector<readout> got = readouts();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].text, "340");
  EXPECT_EQ(got[1].y, 15);
  EXPECT_EQ(got[2].text, "_");
  EXPECT_EQ(got[2].x, -10 + 12);
  EXPECT_EQ(got[2].y, 13);
  // An ADF2 head shares the cursor.
  slot(230, 8);
  frame(230);
  EXPECT_EQ(readouts().back().x, -10 + 12);
}

TEST_F(RadioHeads, AllInOneHeadsShareTheSelectionAndSwapAFrameLater) {
  slot(231, 14, 1);
  // COM2 (-18, -26) chosen with the avionics off: selected, not lit.
  set.avionics = 0;
  click(231, -18, -26);
  EXPECT_EQ(radio_mode, 3);
  frame(231);
  EXPECT_EQ(frame_at(1, -18, -26), 7);
  EXPECT_EQ(frame_at(1, -45, -6), 0);
  EXPECT_EQ(frame_at(2, -18, -26), -1);
  set.avionics = 1;
  nav.Cfreq[1] = 12100;
  nav.CfreqSTDBY[1] = 13000;
  frame(231);
  EXPECT_EQ(frame_at(2, -18, -26), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"121.00", "130.00"}));
  EXPECT_EQ(readouts()[0].x, -54);
  EXPECT_EQ(readouts()[1].x, 24);

  // The knob tunes the standby; the flip-flop (0, 18) swaps after the read-outs.
  click(231, 56, -17);
  EXPECT_EQ(nav.CfreqSTDBY[1], 13002);
  mnw.now_dragging = 1;
  click(231, 1, 19);
  release();
  EXPECT_EQ(nav.Cfreq[1], 13002);
  EXPECT_EQ(texts(), (std::vector<std::string>{"121.00", "130.02"}));
  EXPECT_EQ(frame_at(1, 0, 18), 13);
  frame(231);
  EXPECT_EQ(texts(), (std::vector<std::string>{"130.02", "121.00"}));
  EXPECT_EQ(frame_at(1, 0, 18), 12);

  // The small head follows the large one's selection and draws no buttons.
  slot(474, 14, 1);
  frame(474);
  EXPECT_EQ(texts(), (std::vector<std::string>{"130.02", "121.00"}));
  EXPECT_EQ(frame_at(1, -13, -11), -1);
  EXPECT_EQ(frame_at(2, -13, -11), 0);
  // ADF2 on the small head: three digits and the cursor under the hundreds.
  click(474, 9, -11);
  EXPECT_EQ(radio_mode, 5);
  nav.NfreqSTDBY[3] = 350;
  click(474, 39, 1);
  EXPECT_EQ(nav.NfreqSTDBY[3], 450);
  EXPECT_EQ(readouts().back().text, "_");
  EXPECT_EQ(readouts().back().x, 10);
  EXPECT_EQ(readouts().back().y, 11);
  // No power: the knob and the flip-flop do nothing.
  set.avionics = 0;
  click(474, 39, 1);
  click(474, 1, 15);
  EXPECT_EQ(nav.NfreqSTDBY[3], 450);
}

// ---- DME heads ---------------------------------------------------------------------------

void fill_dme(int w, float dist, float speed, float time) {
  nav.has_dme[w] = 1;
  nav.dme_dist_nm[w] = dist;
  nav.dme_sped[w] = speed;
  nav.dme_time[w] = time;
}

TEST_F(DmeHeads, EachHeadShowsTheReadOutsOfItsModeAndReceiver) {
  fill_dme(5, 51.5f, 120, 25);
  fill_dme(0, 12.37f, 140, 5);
  fill_dme(1, 33.0f, 160, 12);
  nav.Nfreq[5] = 11370;
  struct row {
    int type, n1, mode, dme01;
    std::vector<std::string> want;  // top line first, left to right
  };
  const row rows[] = {
      {235, 2, 2, 0, {"120", "L25"}},
      {235, 2, 1, 0, {"113.70", "LL51.5"}},
      {235, 2, 0, 0, {}},
      {454, 5, 2, 0, {"140", "LL5", "LL12.3"}},
      {454, 5, 0, 1, {"160", "L12", "LL33.0"}},
      {454, 5, 1, 0, {"113.70", "L25", "LL51.5"}},
      // Distance and speed stand cell to cell.
      {237, 2, 2, 1, {"LL33.0160", "L12"}},
      {236, 7, 2, 0, {"120", "L25"}},
      {236, 7, 1, 0, {"113.70", "LL51.5"}},
      {238, 7, 0, 0, {"LL12.3", "LL5"}},
  };
  for (const row& r : rows) {
    slot(r.type, r.n1);
    nav.DME_mode = r.mode;
    nav.DME_01 = r.dme01;
    frame(r.type);
    EXPECT_EQ(texts(), r.want) << r.type << " mode " << r.mode;
  }
  // Out of range: labels stay, the digits go, the frequency stays.
  nav.has_dme[5] = 0;
  slot(235, 2);
  nav.DME_mode = 1;
  frame(235);
  EXPECT_EQ(texts(), (std::vector<std::string>{"113.70"}));
  EXPECT_EQ(frame_at(2, -76 + 42, 3), 5);
  EXPECT_EQ(frame_at(2, -22 + 40, 3), 3);
}

TEST_F(DmeHeads, DistancesAreTruncatedToATenth) {
  slot(238);
  nav.DME_mode = 2;
  for (auto [d, text] : std::vector<std::pair<float, std::string>>{
           {0.0f, "LLLL.L"}, {12.37f, "LL12.3"}, {999.0f, "L999.0"}, {5.25f, "LLL5.2"}}) {
    fill_dme(0, d, 0, 0);
    frame(238);
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts()[0], text) << d;
  }
}

TEST_F(DmeHeads, EveryDmeHeadFollowsTheDmePowerButItsSwitchesStillWork) {
  fill_dme(1, 10, 100, 6);
  nav.DME_01 = 1;
  nav.power[5] = 0;
  slot(237, 2);
  frame(237);
  EXPECT_TRUE(readouts().empty());
  click(237, 50, 0);  // NAV1 half of the switch
  EXPECT_EQ(nav.DME_01, 0);
  EXPECT_EQ(frame_at(1, 62, 0), 0);

  // The GA knobs are inert unpowered; the BC knob still tunes.
  nav.Nfreq[5] = 11000;
  slot(235, 2);
  click(235, 66, -6);
  EXPECT_EQ(nav.Nfreq[5], 11000);
  nav.power[5] = 1;
  click(235, 66, -6);
  EXPECT_EQ(nav.Nfreq[5], 11002);
  nav.power[5] = 0;
  slot(236, 7);
  click(236, 25, -18);
  EXPECT_EQ(nav.Nfreq[5], 11102);
  // Its power knob switches the DME back on.
  click(236, -17, -20);
  EXPECT_EQ(nav.power[5], 1);

  // Head 238's knob steps the DME's power, the one its head tests.
  slot(238, 7);
  nav.power[0] = 1;
  click(238, -23, -24);
  EXPECT_EQ(nav.power[5], 0);
  EXPECT_EQ(nav.power[0], 1);
  EXPECT_EQ(frame_at(1, -20, -22), 1);
  frame(238);
  EXPECT_EQ(frame_at(1, -20, -22), 0);
  EXPECT_TRUE(readouts().empty());
}

TEST_F(DmeHeads, SwitchesSetTheModeAndTheSlavedReceiver) {
  struct row {
    int type, n1;
    float x, y;
    int mode, dme01;  // after the click, from mode 2 and NAV1
    float fx, fy;
    int frame;
  };
  const row rows[] = {
      {235, 2, 30, 0, 1, 0, 38, 1, 0},   {235, 2, 45, 0, 2, 0, 38, 1, 1},  {454, 5, 14, 4, 0, 0, 30, 8, 0},
      {454, 5, 30, 4, 1, 0, 30, 8, 1},   {454, 5, 40, 4, 2, 0, 30, 8, 2},  {454, 5, 40, -6, 2, 1, 30, -3, 4},
      {237, 2, 70, 0, 2, 1, 62, 0, 1},   {236, 7, 26, 19, 1, 0, 26, 19, 4}, {238, 7, 26, 19, 2, 1, 26, 19, 4},
  };
  for (const row& r : rows) {
    slot(r.type, r.n1);
    nav.DME_mode = 2;
    nav.DME_01 = 0;
    click(r.type, r.x, r.y);
    EXPECT_EQ(nav.DME_mode, r.mode) << r.type << " " << r.x << " " << r.y;
    EXPECT_EQ(nav.DME_01, r.dme01) << r.type << " " << r.x << " " << r.y;
    frame(r.type);
    EXPECT_EQ(frame_at(1, r.fx, r.fy), r.type == 238 ? 3 : r.type == 236 ? 4 : r.frame) << r.type;
  }
  // From the next frame head 238 follows NAV2 and its knob tunes NAV2.
  slot(238, 7);
  nav.DME_01 = 1;
  nav.Nfreq[1] = 11000;
  click(238, 17, -21);
  EXPECT_EQ(nav.Nfreq[1], 11002);
  // A slaved receiver out of range is held to NAV1 or NAV2.
  fill_dme(1, 20, 0, 0);
  nav.DME_01 = 7;
  slot(237, 2);
  frame(237);
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0], "LL20.0LLL");
  EXPECT_EQ(frame_at(1, 62, 0), 1);
}

}  // namespace
