// The glass flight display's elements as their drawing calls record them:
// the bus gate and the instrument light around every element, the number
// read-out they share, the tapes' calls into the tape services with the
// speed bands they place, the speed trend vector and the vertical-speed
// read-outs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/glass/glass.h"
#include "platform/hl_inline.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;
using panel_fixture::quads;

namespace {

// The fields stand in the parameter order of `plot_clear_tape`, because the wrapper fills them by
// position. `big` and `num` are integers in the call but floats here, so a test can lay the
// arguments in one float array.
struct tape_call {
  float x_num, x_tic, y_ctr, y_siz, input;
  int dig;
  float sma, big, num, scale;
  int dir;
};
// Same order as the parameters of `plot_solid_0_10_vert`, filled by position in its wrapper.
struct drum_call {
  float x, y, val;
  int num_dig, mask_num, num_masks, lit;
};
// This order differs from the call's: the angle moves to the end, and the `lit` and `rotated`
// arguments are dropped. A new field needs a matching change in the wrapper's braces.
struct frame_call {
  float x, y;
  int val, num_vals, layer;
  float ang;
};
// The four lists keep call order, and the tests rely on it when they look at the first, last or
// next-to-last entry.
std::vector<tape_call> g_tapes;
std::vector<drum_call> g_drums;
std::vector<frame_call> g_frames;
// Holds its own copy of the text, so the record outlives the string the element passed in.
struct text_call {
  float x, y;
  std::string text;
  int row;
};
std::vector<text_call> g_texts;
// Records the services only while the element itself calls them.
bool g_recording = false;

}  // namespace

extern "C" {
// The declarations spell out mangled names, so their parameter lists must agree with the letters
// at the end of each name: here five floats, an int, a float, two ints, a float and an int.
void __real__Z15plot_clear_tapefffffifiifi(float, float, float, float, float, int, float, int, int, float, int);
void __real__Z20plot_solid_0_10_vertfffiiii(float, float, float, int, int, int, int);
void __real__Z16plot_ins_overlayfffifiii(float, float, float, int, float, int, int, int);
void __real__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(float, float,
                                                                                        const std::string&, float);

void __wrap__Z15plot_clear_tapefffffifiifi(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig,
                                            float sma, int big, int num, float scale, int dir) {
  // The casts on `big` and `num` are required, since an int variable may not narrow to a float
  // inside braces. The entry is stored before the real service runs, so the tape's record precedes
  // whatever it draws.
  if (g_recording) g_tapes.push_back({x_num, x_tic, y_ctr, y_siz, input, dig, sma, (float)big, (float)num, scale, dir});
  __real__Z15plot_clear_tapefffffifiifi(x_num, x_tic, y_ctr, y_siz, input, dig, sma, big, num, scale, dir);
}
void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int num_dig, int mask_num, int num_masks,
                                             int lit) {
  if (g_recording) g_drums.push_back({x, y, val, num_dig, mask_num, num_masks, lit});
  __real__Z20plot_solid_0_10_vertfffiiii(x, y, val, num_dig, mask_num, num_masks, lit);
}
void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float ang, int val, float num_vals, int lit, int rotated,
                                          int layer) {
  // `num_vals` arrives as a float and is stored as an int, so tests can compare frame counts
  // exactly.
  if (g_recording) g_frames.push_back({x, y, val, (int)num_vals, layer, ang});
  __real__Z16plot_ins_overlayfffifiii(x, y, ang, val, num_vals, lit, rotated, layer);
}
void __wrap__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(float x, float y,
                                                                                        const std::string& text,
                                                                                        float row) {
  // The font row comes in as a float and is cut to an int for exact comparison.
  if (g_recording) g_texts.push_back({x, y, text, (int)row});
  __real__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(x, y, text, row);
}
}

namespace {

// The slot origin lies away from zero, so a drawing that forgets the slot's position lands visibly
// wrong in the checks.
constexpr float X0 = 300.0f, Y0 = 400.0f;

// One glyph of the layer-4 digit font as drawn: its glyph, font row and
// left edge in slot units.
struct cell {
  int glyph, row;
  float x;
};

// The digit font booked 256 x 128 in a texture of the same size: a glyph
// cell is 16 units wide, a row 12 texels high.
void book_font() { book_layer(4, 256, 128, 256, 128); }

// Works back from the recorded quads to glyphs. A quad counts as a glyph if its left edge is 12
// slot units high. With 16 glyphs across, s = 0.1875 gives glyph 3; with rows of 12 in 128 texels,
// t = 0.1875 gives row 2.
std::vector<cell> cells() {
  std::vector<cell> out;
  for (const auto& q : quads()) {
    // Comparing against `ins_size` makes the test hold at other slot sizes. An image booked 12
    // units high would pass too, so the books in these tests use other heights for their images.
    if (std::fabs(q[1].y - q[0].y - 12.0f * ins_size) > 0.01f) continue;
    // Rounding absorbs float error in the texture coordinates. The x is taken back from screen to
    // slot units, which is why `make_slot` must have set `ins_size` first.
    out.push_back({(int)std::lround(q[0].s * 16.0f), (int)std::lround(q[0].t * 128.0f / 12.0f),
                   (q[0].x - X0) / ins_size});
  }
  return out;
}

// The glyphs shown, blank cells left out.
std::vector<int> shown(const std::vector<cell>& cs) {
  std::vector<int> out;
  for (const cell& c : cs)
    if (c.glyph != NUM_lead_zero) out.push_back(c.glyph);
  return out;
}

// Each test starts from a powered aircraft with the mouse at rest and empty record lists.
// Recording is switched on last, so nothing drawn during set-up is kept, and off again in
// `TearDown`.
class EfisTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    // Knots are the starting unit for the speed tape; the tests that want miles per hour set this
    // to 0 themselves.
    veh[0].asi_is_kts = 1;
    g_tapes.clear();
    g_drums.clear();
    g_frames.clear();
    g_texts.clear();
    g_recording = true;
  }
  void TearDown() override { g_recording = false; }
};

// The empty classes share the fixture and exist to give each group its own suite name, by which
// the groups can be run apart.
class EfisFrame : public EfisTest {};
class EfisTapes : public EfisTest {};
class EfisReadouts : public EfisTest {};
class GlassHsi : public EfisTest {};

// One power condition is spoilt per row. The bus rows bracket the threshold: 0.05 must draw
// nothing and 0.2 must draw, so the limit lies somewhere between them.
TEST_F(EfisFrame, DrawsOnlyOnALiveAvionicsBus) {
  struct row {
    int avionics;
    float bus;
    int failed;  // the fail_stat entry set to 6, 0 for none
    bool drawn;
  };
  const row rows[] = {
      {0, 1.0f, 0, false}, {1, 0.05f, 0, false}, {1, 0.2f, 0, true}, {1, 1.0f, 7, false}, {1, 1.0f, 44, false},
  };
  for (const row& r : rows) {
    // Power is restored first and the row's own values are then laid over it; the other order
    // would wipe them out.
    panel_fixture::powered_bus();
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    if (r.failed) flt[0].fail_stat[r.failed] = 6;
    make_slot(3, 181, X0, Y0);
    book_layer(1, 64, 32, 64, 32);
    book_font();
    flt[0].vvi_ind_fpm = 500.0f;
    gl_record::start();
    update_EFIS_element();
    // Any primitive at all counts as drawn, so a dark element must not even leave its background.
    EXPECT_EQ(!gl_record::got().prims.empty(), r.drawn)
        << "avionics " << r.avionics << " bus " << r.bus << " failed " << r.failed;
  }
}

// Checks the light from both sides: the element's first primitive must carry the 0.8 of `ins_brt`,
// and a colour set afterwards must have its red back at 1.0. The unknown type must restore the
// light too, although it ends in an alert.
TEST_F(EfisFrame, InstrumentLightOnlyInsideTheElement) {
  ren.ins_brt = 0.8f;
  r_manual_lighting = 1.0f;
  g_manual_lighting = b_manual_lighting = 0.5f;
  // This restarts the recording, so the element's own primitives have to be examined before it is
  // called.
  auto colour_44 = [] {
    gl_record::start();
    OGL_setcolorINDEX(44, 1.0f);
    return gl_record::got().colours.back();
  };
  struct row {
    int type;
    float vvi;
    bool alert;
  };
  // 181 drawn, 590 whose read-out stays hidden inside its band, and a type
  // the element drawer does not know.
  const row rows[] = {{181, 1234.0f, false}, {590, 0.0f, false}, {160, 0.0f, true}};
  for (const row& r : rows) {
    make_slot(3, r.type, X0, Y0);
    book_layer(1, 64, 32, 64, 32);
    book_font();
    flt[0].vvi_ind_fpm = r.vvi;
    // A vertical speed of 0 lies inside this band, so type 590 draws its background without digits
    // and the light is still checked on it.
    veh[0].cus_rnd_lo_val[2] = -2000.0f;
    veh[0].cus_rnd_hi_val[2] = 2000.0f;
    gl_record::start();
    // `fatal_lines` gives the alert's four strings, or the single line "no alert" when none was
    // raised, so the result can be compared whole in both cases.
    const std::vector<std::string> fatal = testkit::fatal_lines([] { update_EFIS_element(); });
    if (r.alert) {
      EXPECT_EQ(fatal, (std::vector<std::string>{"Bad efis type!", "", "", ""}));
    } else {
      EXPECT_EQ(fatal, std::vector<std::string>{"no alert"}) << r.type;
      ASSERT_FALSE(gl_record::got().prims.empty()) << r.type;
      const auto c = gl_record::got().prims.front().colour;
      EXPECT_NEAR(c[0], 0.8f, 1e-4f) << r.type;
      EXPECT_NEAR(c[1], 0.8f, 1e-4f) << r.type;
    }
    const auto after = colour_44();
    EXPECT_NEAR(after[0], 1.0f, 1e-4f) << r.type;
    EXPECT_NEAR(after[1], 0.8f, 1e-4f) << r.type;
    EXPECT_NEAR(after[2], 0.8f, 1e-4f) << r.type;
  }
}

// The walk hands the drawer only the element types: a map slot goes to the
// map, and a type nobody draws raises the walk's own alert, never the
// element drawer's.
TEST_F(EfisFrame, TheWalkSendsOtherTypesElsewhere) {
  // Type 185 is the map and 160 has no drawer. Slots are emptied first so that slot 3 is the
  // single instrument the walk meets.
  for (int type : {185, 160}) {
    for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1;
    veh[0].ins_type[3] = type;
    veh[0].ins_x[3] = X0;
    veh[0].ins_y[3] = Y0;
    veh[0].ins_size[3] = 1.0f;
    mnw.win_x = mnw.win_y = 0.0f;
    mnw.look_up = 0.0f;
    const std::vector<std::string> fatal = testkit::fatal_lines([] { APPLICATION_update_panel(); });
    ASSERT_FALSE(fatal.empty());
    // "no alert" passes as well: the test rules out one message and does not demand another.
    EXPECT_NE(fatal[0], "Bad efis type!") << type;
  }
  // The aircraft's slots are shared by the tests, so the odd type is taken out again.
  veh[0].ins_type[3] = -1;
}

// The cell count covers digits, while the minus and the point are extra cells in row 0. Digit rows
// count down to the base at the right: three cells with base 5 use rows 7, 6, 5. Digits that do
// not fit are lost from the left, so 12345 in three cells shows 345.
TEST_F(EfisFrame, NumberReadout) {
  struct row {
    float value;
    int cells, decimals, base;
    std::vector<int> glyphs, rows;  // every cell drawn, left to right
    float first_x;
  };
  // A short name for the blank glyph keeps the table readable. Note that -0.4 rounds to a blank
  // zero and yet keeps its minus, one 16-unit cell left of the origin.
  const int B = NUM_lead_zero;
  const row rows[] = {
      {0.0f, 3, 0, 0, {B, B, B}, {2, 1, 0}, 0.0f},
      {-0.4f, 3, 0, 0, {NUM_dash, B, B, B}, {0, 2, 1, 0}, -16.0f},
      {12345.0f, 3, 0, 0, {3, 4, 5}, {2, 1, 0}, 0.0f},
      {12345.0f, 3, 0, 5, {3, 4, 5}, {7, 6, 5}, 0.0f},
      {0.785f, 5, 3, 0, {B, B, NUM_period, 7, 8, 5}, {4, 3, 0, 2, 1, 0}, 0.0f},
      {0.785f, 5, 3, 5, {B, B, NUM_period, 7, 8, 5}, {9, 8, 0, 7, 6, 5}, 0.0f},
  };
  for (const row& r : rows) {
    make_slot(3, 180, X0, Y0);
    book_font();
    gl_record::start();
    // The service is called directly, with no element around it, so `make_slot` is needed merely
    // for the position and size it sets.
    NUM_plot_number(0.0f, 0.0f, r.value, r.cells, r.decimals, r.base);
    std::vector<int> glyphs, font_rows;
    const std::vector<cell> cs = cells();
    for (const cell& c : cs) {
      glyphs.push_back(c.glyph);
      font_rows.push_back(c.row);
    }
    // Blank cells are compared as well, because their number and rows show how the read-out was
    // padded.
    EXPECT_EQ(glyphs, r.glyphs) << r.value << " base " << r.base;
    EXPECT_EQ(font_rows, r.rows) << r.value << " base " << r.base;
    if (!cs.empty()) {
      EXPECT_NEAR(cs.front().x, r.first_x, 0.01f) << r.value;
    }
  }
}

// The tapes' scroll entries as the calibration files give them.
void default_entries() {
  // Entry 11 belongs to the speed tape and entry 10 to the altitude tape. The expected arguments
  // in the tape tests repeat these numbers, so the two must change together.
  sma_tic_scroll[11] = 5;
  big_tic_scroll[11] = 10;
  num_mod_scroll[11] = 20;
  scale_scroll[11] = 2;
  sma_tic_scroll[10] = 100;
  big_tic_scroll[10] = 500;
  num_mod_scroll[10] = 500;
  scale_scroll[10] = 0.2f;
}

// One row per tape and unit. In miles per hour 100 kt becomes 115.078 for both tape and drums. The
// altitude tape gets the full 12340 ft, but its drums get 1234 on four wheels, the height in tens
// of feet.
TEST_F(EfisTapes, CallTheTapeServicesInOrder) {
  default_entries();
  struct row {
    int type, asi_is_kts;
    float v_kts, h_ft;
    tape_call tape;
    drum_call drum;
  };
  const row rows[] = {
      {170, 1, 100.0f, 0.0f, {-23, 9, 0, 64, 100.0f, 4, 5, 10, 20, 2, 1}, {-9, 0, 100.0f, 3, -1, -1, 1}},
      {170, 0, 100.0f, 0.0f, {-23, 9, 0, 64, 115.078f, 4, 5, 10, 20, 2, 1}, {-9, 0, 115.078f, 3, -1, -1, 1}},
      {171, 1, 0.0f, 12340.0f, {-23, -39, 0, 64, 12340.0f, 6, 100, 500, 500, 0.2f, 2}, {6, 0, 1234.0f, 4, -1, -1, 1}},
  };
  for (const row& r : rows) {
    make_slot(3, r.type, X0, Y0);
    book_layer(4, 128, 128, 128, 128);
    book_layer(3, 40, 128, 64, 128);
    veh[0].asi_is_kts = r.asi_is_kts;
    flt[0].v_ind_kts = r.v_kts;
    flt[0].h_ind_ft = r.h_ft;
    // The lists are emptied for each row, because the size checks below expect exactly one tape
    // and one drum call.
    g_tapes.clear();
    g_drums.clear();
    g_frames.clear();
    update_EFIS_element();
    ASSERT_EQ(g_tapes.size(), 1u) << r.type;
    ASSERT_EQ(g_drums.size(), 1u) << r.type;
    const tape_call& t = g_tapes[0];
    // Both sides are laid out as float arrays in parameter order, so a failure can name the
    // argument by its index.
    const float got[] = {t.x_num, t.x_tic, t.y_ctr, t.y_siz, t.input, (float)t.dig, t.sma, t.big, t.num, t.scale,
                         (float)t.dir};
    const float want[] = {r.tape.x_num, r.tape.x_tic, r.tape.y_ctr, r.tape.y_siz, r.tape.input, (float)r.tape.dig,
                          r.tape.sma,   r.tape.big,   r.tape.num,   r.tape.scale, (float)r.tape.dir};
    for (int k = 0; k < 11; k++) EXPECT_NEAR(got[k], want[k], 0.01f) << r.type << " argument " << k;
    const drum_call& d = g_drums[0];
    EXPECT_EQ(d.x, r.drum.x);
    EXPECT_NEAR(d.val, r.drum.val, 0.01f);
    EXPECT_EQ(d.num_dig, r.drum.num_dig);
    EXPECT_EQ(d.mask_num, -1);
    EXPECT_EQ(d.lit, 1);
    // Layer 3 under the tape, then the window's two frames around the drums
    // (the tape's own bug and marks come between).
    const int n = r.type == 170 ? 5 : 6;
    // The first entry and the last two are read below, so at least three must exist before
    // `front()` and the subtraction from `size()` make sense.
    ASSERT_GE(g_frames.size(), 3u);
    EXPECT_EQ(g_frames.front().layer, 3);
    const frame_call& last = g_frames.back();
    EXPECT_EQ(last.layer, 2);
    EXPECT_EQ(last.val, 1);
    EXPECT_EQ(last.num_vals, n);
    // The window is drawn back half first: frame 0, then frame 1 at the very end. The frame count
    // differs by type, 5 in the speed tape's strip and 6 in the altitude tape's.
    const frame_call& before = g_frames[g_frames.size() - 2];
    EXPECT_EQ(before.layer, 2);
    EXPECT_EQ(before.val, 0);
    EXPECT_EQ(before.num_vals, n);
  }
}

// The bands a jet-less tape lays beside its numbers, 2 units a knot: the
// yellow band starts at Vno whether the tape reads knots or miles per hour.
TEST_F(EfisTapes, BandsStartAtTheVSpeedsInTheTapesUnit) {
  // The five speeds rise in order, so each band has some height and gives a quad of its own, which
  // the fixed index below depends on.
  veh[0].Vso_kts = 40;
  veh[0].Vs_kts = 48;
  veh[0].Vfe_kts = 85;
  veh[0].Vno_kts = 129;
  veh[0].Vne_kts = 163;
  struct row {
    int asi_is_kts;
    float input;
  };
  // The input is Vno in the tape's own unit, 129 kt or about 148.5 mph, which puts Vno at the
  // tape's centre. A band left in knots on the mph tape would start some 39 units too low.
  const row rows[] = {{1, 129.0f}, {0, 129.0f * 1.150779f}};
  for (const row& r : rows) {
    make_slot(3, 170, X0, Y0);
    veh[0].asi_is_kts = r.asi_is_kts;
    gl_record::start();
    // Called directly with centre 0 and 2 units a knot, so no window or other image adds quads
    // that would shift the band order.
    plot_clear_tape(0, 0, 0, 64, r.input, 4, 5, 10, 20, 2, 1);
    const auto qs = quads();
    ASSERT_GE(qs.size(), 5u);
    // Red, green, yellow, red, white in that order; yellow's lower edge.
    const auto& yellow = qs[2];
    // The lowest corner is searched for, so the check does not depend on the order of the quad's
    // vertices.
    float lo = 1e9f;
    for (const auto& v : yellow) lo = std::min(lo, v.y);
    EXPECT_NEAR(lo, Y0, 0.5f) << "asi_is_kts " << r.asi_is_kts;
  }
}

// The altitude tape's ground mark (layer 2 frame 3 of 6) stands the radio
// height below the read-out, 0.2 units a foot.
TEST_F(EfisTapes, GroundMarkAtTheHeightAboveGround) {
  // The expected depth uses the altitude scale of 0.2 set here: 30 m is 98.4 ft, so the mark
  // stands 19.7 units down; at 0 m it lies on the read-out.
  default_entries();
  const float agl_m[] = {0.0f, 30.0f, 100.0f};
  for (float agl : agl_m) {
    make_slot(3, 171, X0, Y0);
    book_layer(4, 128, 128, 128, 128);
    book_layer(3, 40, 128, 64, 128);
    book_layer(2, 96, 22, 128, 32);
    // The indicated height stays at 5000 ft throughout while the radio height changes, so a mark
    // placed from the wrong one of the two would fail.
    flt[0].h_ind_ft = 5000.0f;
    flt[0].y_agl_mtr = agl;
    g_frames.clear();
    update_EFIS_element();
    // Frame number and strip size are both matched, which tells the mark from the window's frames
    // 0 and 1 in the same layer. The pointer is used before the list is changed again.
    const frame_call* ground = nullptr;
    for (const frame_call& f : g_frames)
      if (f.layer == 2 && f.val == 3 && f.num_vals == 6) ground = &f;
    ASSERT_NE(ground, nullptr) << agl;
    EXPECT_NEAR(ground->y, -agl * 3.2808f * 0.2f, 0.01f) << agl;
  }
}

// The trend filter runs in frames of prd_FM; every call is one frame.
float g_time = 10.0f;
// Runs one frame of the trend element at speed `v`. The clock moves on first, because the filter
// takes its rate from elapsed time, and it runs on from test to test so that time does not jump
// back. Records are cleared each call, so after a loop just the last frame remains.
void trend_frame(float v, float ins = 1.0f) {
  g_time += mnw.prd_FM;
  mnw.totl_time = g_time;
  flt[0].v_ind_kts = v;
  make_slot(5, 445, X0, Y0, ins);
  book_layer(1, 32, 64, 64, 64);
  g_frames.clear();
  gl_record::start();
  update_glass_ASI_trend();
}

// The vector is five times the rate: 2 kt/s gives 10 units and 12 kt/s gives 60, where it is
// capped, so 20 kt/s gives 60 too. Frame 3 is the head pointing up and frame 2 the one pointing
// down.
TEST_F(EfisTapes, TrendVectorPointsFiveSecondsAhead) {
  mnw.prd_FM = 0.02f;
  struct row {
    float rate, ins, v_msc;
    int head;  // frame of the head, -1 nothing drawn
    float L;
  };
  const row rows[] = {
      {0.0f, 1, 1, -1, 0},   {2.0f, 1, 1, 3, 10},   {-2.0f, 1, 1, 2, -10},
      {12.0f, 1, 1, 3, 60},  {20.0f, 1, 1, 3, 60},  {2.0f, 2, 1, 3, 10},
  };
  for (const row& r : rows) {
    flt[0].V_msc = r.v_msc;
    float v = 100.0f;
    // 500 frames of 0.02 s are 10 s. The filter keeps 0.96 of its value per frame, so by then the
    // jump back to 100 kt at the start of a row has died away and the steady rate is left.
    for (int k = 0; k < 500; k++) trend_frame(v += r.rate * mnw.prd_FM, r.ins);
    if (r.head < 0) {
      EXPECT_TRUE(g_frames.empty()) << r.rate;
      EXPECT_TRUE(gl_record::got().prims.empty()) << r.rate;
      continue;
    }
    // Two images make the vector: a base at the origin and the head at its end, both in slot units
    // whatever the slot's size.
    ASSERT_EQ(g_frames.size(), 2u) << r.rate;
    EXPECT_EQ(g_frames[0].val, 0);
    EXPECT_EQ(g_frames[0].x, 0.0f);
    EXPECT_EQ(g_frames[0].y, 0.0f);
    EXPECT_EQ(g_frames[1].val, r.head) << r.rate;
    EXPECT_NEAR(g_frames[1].y, r.L, 0.1f) << r.rate;  // float frame times
    // The stem: the last quad, from the origin to L, in screen units.
    const auto qs = quads();
    ASSERT_FALSE(qs.empty());
    const auto& stem = qs.back();
    // Quads are in screen units, so at size 2 the 10-unit vector is a stem 20 high. Its width is
    // an eighth of the 32-unit image to each side, 8 units at size 1.
    EXPECT_NEAR(stem[1].y - stem[0].y, r.L * r.ins, 0.1f) << r.rate << " at size " << r.ins;
    EXPECT_NEAR(stem[2].x - stem[1].x, 2.0f * 32.0f * 0.125f * r.ins, 0.01f);
  }
  // Standing still, the speed jumps by 30 kt: nothing while the aircraft
  // does not move through the air.
  flt[0].V_msc = 0.0f;
  // The filter is settled at 100 kt first, so the jump that follows is the one thing that could
  // produce a vector.
  for (int k = 0; k < 500; k++) trend_frame(100.0f);
  trend_frame(130.0f);
  trend_frame(130.0f);
  EXPECT_TRUE(g_frames.empty());
}

// The filter's state is shared between slots rather than kept for each, so drawing a second one in
// the same frame changes the length shown. This test pins that behaviour down.
TEST_F(EfisTapes, SecondTrendSlotInAFrameStepsTheFilterAgain) {
  mnw.prd_FM = 0.02f;
  flt[0].V_msc = 1.0f;
  // A settled filter starts from zero, which makes the two lengths below follow from single steps.
  for (int k = 0; k < 500; k++) trend_frame(100.0f);
  // 1 kt in one frame: del 50 kt/s, accel 0.04 * 50 = 2, L 10.
  trend_frame(101.0f);
  ASSERT_EQ(g_frames.size(), 2u);
  EXPECT_NEAR(g_frames[1].y, 10.0f, 0.05f);
  // The second slot sees no time pass, keeps del and steps once more:
  // 0.96 * 2 + 2 = 3.92, L 19.6.
  g_frames.clear();
  // Calling the element directly, not through `trend_frame`, leaves `totl_time` where it was; that
  // is what makes this a second slot in the same frame.
  update_glass_ASI_trend();
  ASSERT_EQ(g_frames.size(), 2u);
  EXPECT_NEAR(g_frames[1].y, 19.6f, 0.05f);
}

// Type 181 rounds to tens: -1234 shows -1230, 5 shows 10, and 4 rounds to nothing. Type 590
// appears below its low limit, rounded to hundreds, so -2051 shows -2100. Type 591 appears above
// its high limit. Standing exactly on a limit keeps the read-out hidden.
TEST_F(EfisReadouts, VerticalSpeedReadouts) {
  struct row {
    int type;
    float lo, hi, fpm;
    std::vector<int> glyphs;  // blank cells left out; empty: no read-out
  };
  const int M = NUM_dash;
  const row rows[] = {
      {181, 0, 0, -1234.0f, {M, 1, 2, 3, 0}},
      {181, 0, 0, 5.0f, {1, 0}},
      {181, 0, 0, 4.0f, {}},
      {590, -2000, 1e6f, -2000.0f, {}},
      {590, -2000, 1e6f, -2051.0f, {M, 2, 1, 0, 0}},
      {591, -1e6f, 2000, 2000.1f, {2, 0, 0, 0}},
      {591, -1e6f, 2000, 2000.0f, {}},
  };
  for (const row& r : rows) {
    make_slot(3, r.type, X0, Y0);
    book_layer(1, 64, 32, 64, 32);
    book_font();
    // Each row puts the limit it does not test a million away, so just one end of the band can
    // decide.
    veh[0].cus_rnd_lo_val[2] = r.lo;
    veh[0].cus_rnd_hi_val[2] = r.hi;
    flt[0].vvi_ind_fpm = r.fpm;
    g_frames.clear();
    gl_record::start();
    update_EFIS_element();
    // The background always comes first.
    ASSERT_FALSE(g_frames.empty());
    EXPECT_EQ(g_frames[0].layer, 1);
    const std::vector<cell> cs = cells();
    // An empty list here means that the background stands alone, since the frame check above has
    // already passed.
    EXPECT_EQ(shown(cs), r.glyphs) << r.type << " at " << r.fpm;
    // The first cell's left edge at -10 (the minus one cell left of it).
    for (const cell& c : cs)
      if (c.glyph != M) {
        EXPECT_NEAR(c.x, -10.0f, 0.51f) << r.type;
        break;
      }
  }
}

// The glass vertical-speed scale: the needle (layer 2 frame 0, turned from
// pointing right) eases from 0.1 degree per ft/min near zero to 63 degrees
// at 3,000 ft/min, either way.
TEST_F(EfisReadouts, VerticalSpeedNeedle) {
  // The pairs sample the curve: 650 ft/min gives 30 degrees and 1000 gives 40, so it flattens as
  // speed grows. 6000 must give the same 63 as 3000, and -1000 the mirror image of 1000.
  struct row {
    float fpm, degrees;
  };
  const row rows[] = {{650, 30}, {1000, 40}, {2000, 57.2f}, {3000, 63}, {6000, 63}, {-1000, -40}, {0, 0}};
  for (const row& r : rows) {
    make_slot(3, 172, X0, Y0);
    book_layer(1, 48, 148, 64, 256);
    book_layer(2, 24, 76, 32, 128);
    flt[0].vvi_ind_fpm = r.fpm;
    g_frames.clear();
    update_EFIS_element();
    const frame_call* needle = nullptr;
    for (const frame_call& f : g_frames)
      if (f.layer == 2 && f.val == 0) needle = &f;
    ASSERT_NE(needle, nullptr) << r.fpm;
    // The overlay's angle is -90 for a needle pointing right, so adding 90 gives the deflection:
    // level flight reads 0.
    EXPECT_NEAR(needle->ang + 90.0f, r.degrees, 0.3f) << r.fpm;
  }
}

// The frames of layer 2 drawn, by frame number; nullptr for one not drawn.
const frame_call* mark(int frame) {
  // Returns the first match in call order. The pointer reaches into `g_frames`, so it is good
  // until the list is next cleared or added to.
  for (const frame_call& f : g_frames)
    if (f.layer == 2 && f.val == frame) return &f;
  return nullptr;
}

// Prepares a heading display without drawing it, so a caller can go on to `update_EFIS_element`.
// The image heights of 64, 32 and 80 keep these quads from passing as 12-unit glyphs in `cells()`.
void hsi_slot(int type, float size = 1.0f) {
  make_slot(3, type, X0, Y0, size);
  book_layer(1, 430, 64, 512, 64);
  book_layer(2, 288, 32, 512, 32);
  book_layer(3, 120, 80, 128, 128);
  book_font();
  g_frames.clear();
  gl_record::start();
}

TEST_F(GlassHsi, TapeMarksInsideTheWindowOnly) {
  // k = 430 / 430 = 1 unit a degree; the window is 120 units: +-60 degrees.
  flt[0].psi_ind_mag[1] = 10.0f;
  // The bug at 350 seen from heading 10 must come out at -20 and not at 340, which checks the wrap
  // through north.
  nav.hdg_hold_mag = 350.0f;
  struct row {
    float course;
    bool drawn;
    float x;
  };
  // Course 110 is 100 degrees off and outside the window. 69 and 311 sit one degree inside its two
  // edges, and 311 again needs the wrap: 301 becomes -59.
  const row rows[] = {{110.0f, false, 0}, {69.0f, true, 59.0f}, {311.0f, true, -59.0f}};
  for (const row& r : rows) {
    nav.OBS_mag[0] = r.course;
    hsi_slot(167);
    update_EFIS_element();
    ASSERT_NE(mark(1), nullptr);
    EXPECT_NEAR(mark(1)->x, -20.0f, 1e-3f);
    EXPECT_NEAR(mark(0)->x, 0.0f, 1e-3f);  // standing still the track is the heading
    // A mark outside the window is left out altogether, not held at the edge.
    EXPECT_EQ(mark(2) != nullptr, r.drawn) << r.course;
    if (mark(2)) {
      EXPECT_NEAR(mark(2)->x, r.x, 1e-3f) << r.course;
    }
  }
}

TEST_F(GlassHsi, TrackAndBugOnTheRose) {
  struct row {
    float psi, path, v, track;
  };
  // Speed blends the track from heading to path: at 0.5 it is halfway, 15 between 10 and 20, and
  // from 1 upwards it is the path itself. The last row takes the short way across north, so 359
  // and 1 meet at 0 rather than 180.
  const row rows[] = {{10, 20, 0, 10}, {10, 20, 0.5f, 15}, {10, 20, 1, 20}, {10, 20, 7, 20}, {359, 1, 0.5f, 0}};
  // With the variation at zero the path can be compared with the magnetic heading directly.
  env.mag_var = 0.0f;
  nav.hdg_hold_mag = 350.0f;
  for (const row& r : rows) {
    flt[0].psi_ind_mag[1] = r.psi;
    flt[0].h_path = r.path;
    flt[0].V_msc = r.v;
    hsi_slot(169);
    update_EFIS_element();
    ASSERT_NE(mark(7), nullptr);
    // The pointer is turned by track minus heading. Wrapping the difference lets angles a whole
    // turn apart count as equal.
    EXPECT_NEAR(fltwrap(mark(7)->ang + r.psi - r.track, -180.0f, 180.0f), 0.0f, 1e-3f) << r.psi << " at " << r.v;
    EXPECT_NEAR(fltwrap(mark(8)->ang, -180.0f, 180.0f), fltwrap(350.0f - r.psi, -180.0f, 180.0f), 1e-3f);
  }
}

TEST_F(GlassHsi, HeadingReadout) {
  const int B = NUM_lead_zero;
  struct row {
    float psi;
    std::vector<int> glyphs;
  };
  // The heading is cut, not rounded: 359.9 shows 359 and 0.7 shows blanks, as a zero does. A
  // negative heading is brought into range first, so -15 shows 345.
  const row rows[] = {{5, {B, B, 5}}, {45, {B, 4, 5}}, {359.9f, {3, 5, 9}}, {0.7f, {B, B, B}}, {-15, {3, 4, 5}}};
  for (const row& r : rows) {
    flt[0].psi_ind_mag[1] = r.psi;
    hsi_slot(169);
    update_EFIS_element();
    std::vector<int> got;
    // Blank cells are kept here, so the padding on the left is checked along with the digits.
    for (const cell& c : cells()) got.push_back(c.glyph);
    EXPECT_EQ(got, r.glyphs) << r.psi;
  }
}

TEST_F(GlassHsi, SourceSelectsPointerBarAndToFrom) {
  struct row {
    int sel, type0, ntf;
    std::vector<int> drawn, hidden;
  };
  // Frames 0 and 1 are the NAV pointer and bar, 5 and 6 those of the GPS, and 3 and 4 follow `ntf`
  // values 1 and 2. The track and bug, frames 7 and 8, do not depend on the source.
  const row rows[] = {
      {2, 0, 0, {5, 6, 7, 8, 2}, {0, 1, 3, 4}},  // GPS: its own pointer and bar, with nothing received
      {0, 0, 0, {0, 7, 8}, {1, 5, 6, 3, 4}},      // NAV 1 receiving nothing: no bar
      {0, 3, 1, {0, 1, 3}, {4}},
      {0, 3, 2, {0, 1, 4}, {3}},
      {7, 3, 1, {0, 1, 3}, {5, 6}},  // a selector out of range reads as NAV 1
  };
  for (const row& r : rows) {
    nav.HSIsel = r.sel;
    for (int k = 0; k < 6; k++) nav.type[k] = 0, nav.ntf[k] = 0;
    nav.type[0] = r.type0;
    // Entry 4 is the receiver that selector 2 reads, so the row's flag applies whichever source is
    // chosen. Its type stays 0 in every row.
    nav.ntf[0] = nav.ntf[4] = r.ntf;
    hsi_slot(169);
    update_EFIS_element();
    for (int f : r.drawn) EXPECT_NE(mark(f), nullptr) << "selector " << r.sel << " frame " << f;
    for (int f : r.hidden) EXPECT_EQ(mark(f), nullptr) << "selector " << r.sel << " frame " << f;
  }
  // The selector is global and would otherwise stay at the last row's value of 7.
  nav.HSIsel = 0;
}

TEST_F(GlassHsi, HalfRoseMovesItsCentreAndDeflectsTheBar) {
  // Clears the eight custom tables for type 168, so the three values set below are the only
  // offsets in play.
  for (int k = 0; k < 8; k++) {
    float* c[] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
    c[k][168] = 0.0f;
  }
  // The first two entries move the rose's centre by 10 and -20, and the seventh is the bar's
  // travel for one dot, 15 units.
  cus_dat_1[168] = 10.0f;
  cus_dat_2[168] = -20.0f;
  cus_dat_7[168] = 15.0f;
  nav.HSIsel = 0;
  nav.type[0] = 3;
  nav.hdef_dot[0] = 1.0f;
  flt[0].psi_ind_mag[1] = 0.0f;
  struct row {
    float size, course, bar_x, bar_y;
  };
  // The bar's offset turns with the course: one dot is 15 to the right on course 0, and on course
  // 90 the same dot points down, giving (0, -15).
  const row rows[] = {{1, 0, 15, 0}, {2, 0, 15, 0}, {1, 90, 0, -15}};
  for (const row& r : rows) {
    nav.OBS_mag[0] = r.course;
    hsi_slot(168, r.size);
    update_EFIS_element();
    // Screen units, the same at every size.
    EXPECT_NEAR(mnw.win_x, X0 + 10.0f, 1e-3f);
    EXPECT_NEAR(mnw.win_y, Y0 - 20.0f, 1e-3f);
    ASSERT_FALSE(g_frames.empty());
    const frame_call* window = nullptr;
    for (const frame_call& f : g_frames)
      if (f.layer == 3) window = &f;
    ASSERT_NE(window, nullptr);
    // The window stands 20 up from the moved centre, which undoes the centre's shift of -20.
    EXPECT_NEAR(window->y, 20.0f, 1e-3f);
    ASSERT_NE(mark(1), nullptr);
    EXPECT_NEAR(mark(1)->x, r.bar_x, 1e-3f) << r.course;
    EXPECT_NEAR(mark(1)->y, r.bar_y, 1e-3f) << r.course;
  }
}

// The supplementary windows: a font of 4-unit cells, so that read-outs side
// by side do not share cells, and a 40 x 30 background.
void supplement_slot(int type) {
  // Sets up the slot, books its images and draws it in one go, unlike `hsi_slot`, so every input
  // has to be in place before the call.
  make_slot(3, type, X0, Y0);
  book_layer(1, 40, 30, 64, 32);
  book_layer(2, 12, 30, 16, 32);
  book_layer(4, 64, 128, 64, 128);
  g_frames.clear();
  g_texts.clear();
  gl_record::start();
  update_EFIS_element();
}

// The cells of the read-out whose left cell is at (X, Y), the minus cell
// and a decimal-point cell included.
std::vector<cell> readout_at(float X, float Y, int n) {
  std::vector<cell> out;
  for (const auto& q : quads()) {
    // The centre height comes from the lowest and highest corner, which does not depend on vertex
    // order. Sizes are compared unscaled, as these slots are drawn at size 1.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : q) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    if (std::fabs(hi - lo - 12.0f) > 0.01f || std::fabs((lo + hi) * 0.5f - Y0 - Y) > 0.51f) continue;
    const float x = q[0].x - X0;
    // The range runs from one 4-unit cell left of X, for a minus, to one past the n digits, for a
    // point. With X -16 and n 4 it is -20.5 to 0.5, which leaves out a neighbour starting at 13.
    if (x < X - 4.5f || x > X + 4.0f * (float)n + 0.5f) continue;
    out.push_back({(int)std::lround(q[0].s * 16.0f), (int)std::lround(q[0].t * 128.0f / 12.0f), x});
  }
  return out;
}

// Clears reception, distance and flag for the six receivers and selects NAV 1. Courses, distances
// in miles and identifiers stay as they were, so a row that depends on them sets its own.
void no_navaids() {
  for (int k = 0; k < 6; k++) nav.type[k] = nav.has_dme[k] = nav.ntf[k] = 0;
  nav.HSIsel = 0;
}

TEST_F(EfisReadouts, SupplementaryReadouts) {
  const float kts = 1.0f / con.msctokts;  // m/s a knot
  struct row {
    int type;
    // A plain function pointer takes only lambdas that capture nothing, so each row's set-up works
    // on globals.
    void (*setup)();
    float X, Y;
    int n;
    std::vector<int> glyphs, rows;  // cells shown, blank ones left out
    int background;                 // layer-1 frame, -1 none
  };
  // Being static, this copy of the factor can be used in the lambdas without a capture, which the
  // local `kts` could not.
  static float s_kts;
  s_kts = kts;
  // Each row sets one input and reads one window. Wind from 0 with a variation of -3 reads 357, a
  // sideways -95.4 kt reads 95 without a sign, course -270 reads 90, and 29.92 inches reads 1013
  // in metric. The row numbers follow from the read-out's base, as in `NumberReadout`.
  const row rows[] = {
      {175, [] { flt[0].vx = 120.4f * s_kts; }, -16, 15, 4, {1, 2, 0}, {7, 6, 5}, 0},
      {175, [] { flt[0].AV_msc = 250.4f * s_kts; }, 13, 15, 4, {2, 5, 0}, {7, 6, 5}, 0},
      {175, [] { atm.wind_dir_true = 0.0f, env.mag_var = -3.0f; }, -25, 6, 3, {3, 5, 7}, {4, 3, 2}, 0},
      {175, [] { atm.wind_spd_msc = 15.4f * s_kts; }, 1, 6, 2, {1, 5}, {1, 0}, 0},
      {179, [] { flt[0].vz = -95.4f * s_kts; }, -1, 0, 3, {9, 5}, {1, 0}, 0},
      {180, [] { flt[0].Mach = 0.785f; }, -17, 1, 5, {NUM_period, 7, 8, 5}, {0, 2, 1, 0}, 0},
      {182, [] { nav.radalt_bug_ft = 200.0f; }, -4, 0, 4, {2, 0, 0}, {2, 1, 0}, 0},
      {182, [] { nav.radalt_bug_ft = 0.0f; }, -4, 0, 4, {}, {}, 0},
      {451, [] { nav.type[0] = 3, nav.OBS_mag[0] = 360.0f; }, -6, -3, 3, {3, 6, 0}, {2, 1, 0}, 1},
      {451, [] { nav.type[0] = 3, nav.OBS_mag[0] = 0.0f; }, -6, -3, 3, {}, {}, 1},
      {451, [] { nav.OBS_mag[0] = 90.0f; }, -6, -3, 3, {}, {}, -1},
      {452, [] { nav.type[1] = 3, nav.OBS_mag[1] = -270.0f; }, -6, -3, 3, {9, 0}, {1, 0}, 1},
      {586, [] { nav.baro_setting_HG = 29.92f, con.metric_press = 0; }, -16, 0, 4, {2, 9, 9, 2}, {3, 2, 1, 0}, 0},
      {586, [] { nav.baro_setting_HG = 29.92f, con.metric_press = 1; }, -16, 0, 4, {1, 0, 1, 3}, {3, 2, 1, 0}, 1},
      {587, [] { flt[0].AV_msc = 250.4f * s_kts; }, 0, 4, 4, {2, 5, 0}, {7, 6, 5}, 0},
      {587, [] { flt[0].vx = 120.4f * s_kts; }, 0, -4, 4, {1, 2, 0}, {7, 6, 5}, 0},
      {588, [] { atm.wind_dir_true = 0.0f, env.mag_var = -3.0f; }, -24, 6, 3, {3, 5, 7}, {4, 3, 2}, 0},
      {588, [] { atm.wind_spd_msc = 15.4f * s_kts; }, 0, 6, 2, {1, 5}, {1, 0}, 0},
      {596, [] { flt[0].psi_ind_mag[1] = 45.0f; }, -5, 0, 3, {4, 5}, {1, 0}, 0},
      // A value a peer left as no number reads as 0.
      {596, [] { flt[0].psi_ind_mag[1] = std::nanf(""); }, -5, 0, 3, {}, {}, 0},
  };
  const int saved_metric = con.metric_press;
  for (const row& r : rows) {
    // The shared inputs go back to zero before the row's own set-up; in the other order the reset
    // would erase it.
    no_navaids();
    atm.wind_dir_true = atm.wind_spd_msc = 0.0f;
    env.mag_var = 0.0f;
    nav.radalt_bug_ft = 0.0f;
    flt[0].vx = flt[0].vz = flt[0].AV_msc = 0.0f;
    r.setup();
    supplement_slot(r.type);
    // The pressure unit is put back right after the drawing, before any check can fail, so one row
    // cannot change the next.
    con.metric_press = saved_metric;
    std::vector<int> glyphs, font_rows;
    for (const cell& c : readout_at(r.X, r.Y, r.n))
      if (c.glyph != NUM_lead_zero) glyphs.push_back(c.glyph), font_rows.push_back(c.row);
    EXPECT_EQ(glyphs, r.glyphs) << r.type << " at (" << r.X << ", " << r.Y << ")";
    EXPECT_EQ(font_rows, r.rows) << r.type << " at (" << r.X << ", " << r.Y << ")";
    // Without a receiver the whole window is absent, which is stricter than a background with
    // blank digits.
    if (r.background < 0) {
      EXPECT_TRUE(g_frames.empty()) << r.type;
      EXPECT_TRUE(gl_record::got().prims.empty()) << r.type;
    } else {
      ASSERT_FALSE(g_frames.empty()) << r.type;
      EXPECT_EQ(g_frames[0].layer, 1) << r.type;
      EXPECT_EQ(g_frames[0].val, r.background) << r.type;
    }
  }
}

TEST_F(EfisReadouts, BearingSourceWindows) {
  struct row {
    int type, selector, nav_type, dme;
    float nm;
    int frame;  // -1: nothing drawn
    const char* id;
    const char* distance;
  };
  // Selector 2 takes the NAV receivers, 0 the ADF ones, and 1 shows nothing. The frame follows the
  // station type: 0 for type 3, 1 for type 2, 2 for type 5. Distances keep three whole digits, so
  // 1234.5 shows 234.5, a negative one shows zero, and no DME shows dashes.
  const row rows[] = {
      {176, 2, 3, 1, 7.25f, 0, "NAV1", "007.2"}, {176, 2, 3, 1, 0.04f, 0, "NAV1", "000.0"},
      {176, 2, 3, 0, 7.25f, 0, "NAV1", "---"},   {176, 2, 5, 1, 1234.5f, 2, "NAV1", "234.5"},
      {176, 0, 2, 1, 12.0f, 1, "ADF1", "012.0"}, {176, 1, 3, 1, 7.25f, -1, "", ""},
      {177, 2, 3, 1, 7.25f, 0, "NAV2", "007.2"}, {177, 0, 2, 0, 7.25f, 1, "ADF2", "---"},
      {176, 2, 3, 1, -5.0f, 0, "NAV1", "000.0"},
  };
  const char* ids[] = {"NAV1", "NAV2", "ADF1", "ADF2"};
  for (const row& r : rows) {
    no_navaids();
    nav.EFIS_1_sel = nav.EFIS_2_sel = r.selector;
    // The four receivers get the same type and distance but different names, so the identifier
    // drawn tells which receiver the window read.
    for (int w = 0; w < 4; w++) {
      std::snprintf(nav.nav_id[w], sizeof nav.nav_id[w], "%s", ids[w]);
      nav.type[w] = r.nav_type;
      nav.has_dme[w] = r.dme;
      nav.dme_dist_nm[w] = r.nm;
    }
    supplement_slot(r.type);
    if (r.frame < 0) {
      EXPECT_TRUE(gl_record::got().prims.empty()) << r.type << " selector " << r.selector;
      continue;
    }
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0].val, r.frame) << r.type << " selector " << r.selector;
    EXPECT_EQ(g_frames[0].num_vals, 3);
    ASSERT_EQ(g_texts.size(), 2u);
    EXPECT_EQ(g_texts[0].text, r.id);
    EXPECT_EQ(g_texts[0].y, -7.0f);
    EXPECT_EQ(g_texts[1].text, r.distance) << r.nm;
    EXPECT_EQ(g_texts[1].y, -15.0f);
    // The text's font row has to match the background's frame number, so the two change together
    // with the station type.
    EXPECT_EQ(g_texts[0].row, r.frame);
    EXPECT_EQ(g_texts[1].row, r.frame);
  }
  // An identifier a peer wrote without its end is read only to the end of
  // its field.
  no_navaids();
  nav.EFIS_1_sel = 2;
  // Fills the field to its last byte, leaving no terminator; the text drawn must then be exactly
  // the field's length.
  std::memset(nav.nav_id[0], 'Q', sizeof nav.nav_id[0]);
  supplement_slot(176);
  ASSERT_FALSE(g_texts.empty());
  EXPECT_EQ(g_texts[0].text.size(), sizeof nav.nav_id[0]);
  // Ends the identifier again, so later code does not meet an unterminated one.
  nav.nav_id[0][0] = 0;
}

TEST_F(EfisReadouts, GpsWaypointTimeAndIdentifierRow) {
  struct row {
    float nm, kts, zulu;
    int map_mode, gps_type;
    const char *hours, *minutes, *distance;
    int id_row;
  };
  // Arrival is the clock plus distance over speed: 100 nm at 200 kt is 30 minutes, so 23:45
  // becomes 00:15. With no speed the 999 hours leave 15 after whole days. Exactly midnight shows
  // as 24:00. The identifier uses row 2 where `map_mode` 1 meets type 4, or 0 meets type 3.
  const row rows[] = {
      {100, 200, 23 * 3600 + 45 * 60, 1, 3, "00", "15", "100.0", 1},
      {5, 0, 0, 0, 4, "15", "00", "005.0", 0},  // 999 h ahead
      {0, 0, 3600 + 120, 0, 5, "01", "02", "000.0", 0},
      {0, 0, 86400, 1, 4, "24", "00", "000.0", 2},
      {12.5f, 250, 0, 0, 3, "00", "03", "012.5", 2},
  };
  for (const row& r : rows) {
    no_navaids();
    std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "WPT01");
    nav.dme_dist_nm[4] = r.nm;
    // The table gives knots and the aircraft holds metres per second, hence the division.
    flt[0].V_msc = r.kts / con.msctokts;
    mnw.zulu_time = r.zulu;
    nav.map_mode = r.map_mode;
    nav.gps_type = r.gps_type;
    supplement_slot(178);
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0].num_vals, 2);
    // The four texts come in a fixed order: identifier, hours, minutes, distance.
    ASSERT_EQ(g_texts.size(), 4u);
    EXPECT_EQ(g_texts[0].text, "WPT01");
    EXPECT_EQ(g_texts[0].row, r.id_row) << r.map_mode << " " << r.gps_type;
    EXPECT_EQ(g_texts[1].text, r.hours) << r.nm << " nm at " << r.kts;
    EXPECT_EQ(g_texts[2].text, r.minutes) << r.nm << " nm at " << r.kts;
    EXPECT_EQ(g_texts[3].text, r.distance);
  }
}

TEST_F(EfisReadouts, WindArrowTurnsWithAirspeed) {
  struct row {
    float wind, psi, av, angle;
  };
  // With no airspeed the arrow points to 180 whatever the wind. With airspeed it turns to wind
  // plus 180 less heading: 90 gives 270, and wind 0 on heading 30 gives 150. At 0.5 it is halfway,
  // 225.
  const row rows[] = {{90, 0, 2, 270}, {90, 0, 0, 180}, {250, 40, 0, 180}, {90, 0, 0.5f, 225}, {0, 30, 5, 150}};
  for (int type : {175, 588})
    for (const row& r : rows) {
      atm.wind_dir_true = r.wind;
      flt[0].psi = r.psi;
      flt[0].AV_msc = r.av;
      supplement_slot(type);
      ASSERT_FALSE(g_frames.empty());
      // The arrow is the last image the window draws, so it is found at the back of the list.
      const frame_call& arrow = g_frames.back();
      EXPECT_EQ(arrow.layer, 2);
      EXPECT_EQ(arrow.x, -14.0f);
      EXPECT_EQ(arrow.y, -10.0f);
      EXPECT_NEAR(arrow.ang, r.angle, 1e-3f) << type << " wind " << r.wind << " at " << r.av;
    }
}

// The flap and gear windows keep their timers for the whole run: each test
// starts well past what the one before left.
float g_clock = 1e5f;

TEST_F(EfisReadouts, FlapWindowShowsWhileOutAndTenSecondsAfter) {
  // The jump puts the window's timer out of reach of earlier tests, so the first row really starts
  // hidden.
  g_clock += 1000.0f;
  // The last detent's angle is the full travel, so a ratio of 0.5 reads 20 degrees.
  veh[0].flap_detents = 2;
  veh[0].flap_dn[2] = 40.0f;
  struct row {
    float t, rat, rqst;
    bool shown;
    int pointer;
    std::vector<int> rows;
  };
  // The rows are one history and must stay in order. Flaps are last out at 2 s, so the window
  // holds at 11.9 and is gone at 12.1. Pointer frame 1 and font rows 3, 2 mean ratio and request
  // differ; frame 2 and rows 1, 0 mean they agree. Retracted flaps show no digits.
  const row rows[] = {
      {0, 0.0f, 0.0f, false, 0, {}},       {1, 0.5f, 1.0f, true, 1, {3, 2}}, {2, 0.5f, 0.5f, true, 2, {1, 0}},
      {3, 0.0f, 0.0f, true, 2, {}},        {11.9f, 0.0f, 0.0f, true, 2, {}}, {12.1f, 0.0f, 0.0f, false, 0, {}},
  };
  for (const row& r : rows) {
    mnw.totl_time = g_clock + r.t;
    flt[0].flap_rat = r.rat;
    flt[0].flap_rqst = r.rqst;
    supplement_slot(183);
    EXPECT_EQ(!g_frames.empty(), r.shown) << "at " << r.t;
    if (!r.shown) continue;
    // y_bar = 15 - 30 * rat.
    const float y_bar = 15.0f - 30.0f * r.rat;
    ASSERT_EQ(g_frames.size(), 2u);
    EXPECT_EQ(g_frames[1].val, r.pointer) << "at " << r.t;
    EXPECT_NEAR(g_frames[1].y, y_bar, 1e-4f);
    std::vector<int> glyphs, font_rows;
    // The digits travel with the pointer, so they are looked for at the same height.
    for (const cell& c : readout_at(7, y_bar, 2))
      if (c.glyph != NUM_lead_zero) glyphs.push_back(c.glyph), font_rows.push_back(c.row);
    EXPECT_EQ(font_rows, r.rows) << "at " << r.t;
    if (!r.rows.empty()) {
      EXPECT_EQ(glyphs, (std::vector<int>{2, 0}));
    }
    // The bar from the top of the image down to the pointer, 2 units wide
    // (a sixth of the pointer strip each side), cut from its first frame.
    bool bar = false;
    for (const auto& q : quads()) {
      if (std::fabs(q[0].x - (X0 - 2.0f)) > 1e-3f || std::fabs(q[2].x - (X0 + 2.0f)) > 1e-3f) continue;
      if (std::fabs(q[0].s) > 1e-4f) continue;  // the pointer's frames lie further along the strip
      bar = true;
      EXPECT_NEAR(q[0].y, Y0 + y_bar, 1e-3f);
      EXPECT_NEAR(q[1].y, Y0 + 15.0f, 1e-3f);
      // The 12-unit strip holds three frames of 4 in a texture 16 wide, so the first frame ends at
      // 0.25.
      EXPECT_NEAR(q[2].s, 4.0f / 16.0f, 1e-4f);
    }
    EXPECT_TRUE(bar) << "at " << r.t;
  }
  // A detent index out of the table reads the last entry.
  veh[0].flap_detents = 1000;
  // The angle goes into entry 7, the last of the table, and the read-out must show its 30. At full
  // flap the pointer is at 15 - 30 = -15.
  veh[0].flap_dn[7] = 30.0f;
  mnw.totl_time = g_clock + 20.0f;
  flt[0].flap_rat = flt[0].flap_rqst = 1.0f;
  supplement_slot(183);
  std::vector<int> glyphs;
  for (const cell& c : readout_at(7, -15.0f, 2))
    if (c.glyph != NUM_lead_zero) glyphs.push_back(c.glyph);
  EXPECT_EQ(glyphs, (std::vector<int>{3, 0}));
  // Leaves the flaps up, since the window stays visible for as long as they are out.
  flt[0].flap_rat = 0.0f;
}

TEST_F(EfisReadouts, GearWindowAroundGearMovement) {
  g_clock += 1000.0f;
  struct row {
    float t, g67, g68, g69;
    int frame;  // -1 hidden
  };
  // Another history that must stay in order. Frame 1 is gear in transit, 2 up and 0 down. Movement
  // last seen at 2 s keeps the window to 11.9 but not 12.1. One leg stuck at 0.5 counts as transit
  // and still shows a minute later, so the ten seconds start when the last leg arrives.
  const row rows[] = {
      {0, 1, 1, 1, -1},      {1, 0.98f, 0.98f, 0.98f, 1}, {2, 0.5f, 0.5f, 0.5f, 1}, {3, 0, 0, 0, 2},
      {11.9f, 0, 0, 0, 2},   {12.1f, 0, 0, 0, -1},        {20, 0.1f, 0.1f, 0.1f, 1}, {21, 1, 1, 1, 0},
      {31.1f, 1, 1, 1, -1},  {40, 1, 0.5f, 1, 1},         {100, 1, 0.5f, 1, 1},
  };
  for (const row& r : rows) {
    mnw.totl_time = g_clock + r.t;
    // The three legs are parts 67 to 69 of the aircraft, each 0 for up and 1 for down.
    veh[0].gear_deploy[67] = r.g67;
    veh[0].gear_deploy[68] = r.g68;
    veh[0].gear_deploy[69] = r.g69;
    supplement_slot(184);
    if (r.frame < 0) {
      EXPECT_TRUE(g_frames.empty()) << "at " << r.t;
      continue;
    }
    ASSERT_EQ(g_frames.size(), 1u) << "at " << r.t;
    EXPECT_EQ(g_frames[0].val, r.frame) << "at " << r.t;
    EXPECT_EQ(g_frames[0].num_vals, 3);
  }
}

TEST_F(EfisReadouts, DeviationPointers) {
  struct row {
    int type, sel, nav_type;
    float dots;
    bool shown;
    float x, y;
  };
  // The background is 40 x 30: the pointers stop at 20 and 15 units.
  const row rows[] = {
      {173, 0, 0, 1, false, 0, 0},  {173, 0, 3, 1, true, 15, 0},    {173, 0, 3, 10, true, 20, 0},
      {173, 0, 3, -10, true, -20, 0}, {173, 2, 0, 1, true, 15, 0},  {173, 9, 3, 1, true, 15, 0},
      {174, 0, 4, 1, true, 0, -15}, {174, 0, 4, -0.5f, true, 0, 7.5f}, {174, 0, 3, 1, false, 0, 0},
      {174, 2, 4, 1, false, 0, 0},  {174, 1, 4, 9, true, 0, -15},  {173, 0, 3, std::nanf(""), true, 0, 0},
  };
  for (const row& r : rows) {
    no_navaids();
    nav.HSIsel = r.sel;
    // Repeats the selector's mapping so the inputs land on the receiver being read: 2 means
    // receiver 4, and anything outside 0 to 2 means receiver 0.
    const int rx = r.sel == 2 ? 4 : (r.sel < 0 || r.sel > 2) ? 0 : r.sel;
    nav.type[rx] = r.nav_type;
    // Both deflections get the same value, so the pointer's axis shows which window was drawn.
    nav.hdef_dot[rx] = nav.vdef_dot[rx] = r.dots;
    supplement_slot(r.type);
    if (!r.shown) {
      EXPECT_TRUE(gl_record::got().prims.empty()) << r.type << " selector " << r.sel;
      continue;
    }
    // The scale comes first and the pointer over it, with no turn, since it slides along one axis.
    ASSERT_EQ(g_frames.size(), 2u) << r.type << " selector " << r.sel;
    EXPECT_EQ(g_frames[0].layer, 1);
    EXPECT_EQ(g_frames[1].layer, 2);
    EXPECT_EQ(g_frames[1].ang, 0.0f);
    EXPECT_NEAR(g_frames[1].x, r.x, 1e-4f) << r.type << " at " << r.dots;
    EXPECT_NEAR(g_frames[1].y, r.y, 1e-4f) << r.type << " at " << r.dots;
  }
  // Selector and receivers are globals shared with the other tests, so they are left cleared.
  nav.HSIsel = 0;
  no_navaids();
}

}  // namespace
