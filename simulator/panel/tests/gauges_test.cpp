// The needle gauges as their drawing calls record them: needle angles and
// frames, scale ticks and numbers from the digit font, limit-mark strips,
// the read-outs of the linear forms and the values handed to the drums.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

// The drums' values, recorded on their way to the drum drawer.
struct drum_call {
  // The height as the caller passes it: the tests below expect -23 with the slot at Y0 = 400, so
  // it counts from the slot point, not from the window.
  float y, val;
  int dig, lit;
};
// Filled by the wrapper below and emptied by Gauges::SetUp, so a test that calls SetUp again for
// each table row sees only that row's drums.
static std::vector<drum_call> g_drums;
// These are the names of the GNU linker's --wrap option: calls to the mangled plot_solid_0_10_vert
// land in __wrap_, and __real_ reaches the drum drawer itself. The trailing fffiiii encodes the
// parameter types, so a change of the drawer's signature changes the symbol, and both names here
// have to follow.
extern "C" void __real__Z20plot_solid_0_10_vertfffiiii(float, float, float, int, int, int, int);
extern "C" void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int num_dig, int mask_num, int num_masks,
                                             int lit) {
  g_drums.push_back({y, val, num_dig, lit});
  // Passing the call on keeps the drum drawn as usual; the wrapper only listens.
  __real__Z20plot_solid_0_10_vertfffiiii(x, y, val, num_dig, mask_num, num_masks, lit);
}

namespace {

// The slot point of the recorded tests. With cus_dat_1 and cus_dat_2 at 0 it is also the dial's
// centre, so expected positions are written as offsets from it.
constexpr float X0 = 500, Y0 = 400;
// Needle strips: frames 8 texels wide, 40 high, in a 32 x 64 texture.
constexpr float NEEDLE_H = 40;
// Digit fonts: cells 10 texels wide (layer 3) and 8 wide (layer 4).
constexpr float CELL3 = 10.0f / 256.0f, CELL4 = 8.0f / 128.0f, ROW = 12.0f / 128.0f;

float rpm(float r) { return r / con.rsctorpm; }  // RPM as rad/s

// Compares directions, not numbers: 225 and -135 differ by 360, which fmod takes to 0. After fmod
// the difference lies within one turn, so a single correction brings it to -180..180. A NAN on
// either side makes the last comparison false, so a needle that was not found fails the test.
bool same_angle(float a, float b, float tol) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::fabs(d) <= tol;
}

// Four vertices in drawing order: v[0] to v[1] is the left side going up, v[0] to v[3] the bottom
// edge. Height and width are measured along those sides, so they stay the same however far the
// quad is turned, and the tests can recognise a part by its size.
struct quad {
  gl_record::vertex v[4];
  float h() const { return std::hypot(v[1].x - v[0].x, v[1].y - v[0].y); }
  float w() const { return std::hypot(v[3].x - v[0].x, v[3].y - v[0].y); }
  // The clockwise turn of the quad's upward side.
  float ang() const { return std::atan2(v[1].x - v[0].x, v[1].y - v[0].y) * 180.0f / (float)M_PI; }
};

// Cuts the recorded primitives of one mode into groups of four vertices, in drawing order. One
// primitive may hold many quads; vertices left over after the last full group are dropped.
std::vector<quad> quads_of(GLenum mode) {
  std::vector<quad> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    if (p.mode != mode) continue;
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) out.push_back({{p.v[k], p.v[k + 1], p.v[k + 2], p.v[k + 3]}});
  }
  return out;
}

struct needle {
  float ang;
  int frame;
  float x, y;  // centre
};
// Picks needles out of everything drawn by their height alone, 40 units times the instrument size,
// so a gauge drawn at size 2 needs needles(2). The frame comes from the left texture edge: a frame
// is 8 of 32 texels, so s = 0.5 is frame 2.
std::vector<needle> needles(float s = 1.0f) {
  std::vector<needle> out;
  for (const quad& q : quads_of(GL_QUADS))
    if (std::fabs(q.h() - NEEDLE_H * s) < 0.01f)
      out.push_back({q.ang(), (int)std::lround(q.v[0].s / (8.0f / 32.0f)),
                     (q.v[0].x + q.v[2].x) * 0.5f, (q.v[0].y + q.v[2].y) * 0.5f});
  return out;
}

struct glyph {
  int col, row;
  float x, y, ang;  // anchor: left edge, middle height
};
// Glyphs of the font whose cells are `cell` wide in texture units and w
// on screen, at instrument size s.
std::vector<glyph> glyphs(float cell, float w, float s = 1.0f) {
  std::vector<glyph> out;
  // Both fonts are 12 units high, so only the width tells them apart: 8 for layer 4, 10 for layer
  // 3. Dividing the texture corner by the cell size gives the column and row, for example s =
  // 0.1875 / 0.0625 = column 3, with lround absorbing float error.
  for (const quad& q : quads_of(GL_QUADS))
    if (std::fabs(q.h() - 12.0f * s) < 0.01f && std::fabs(q.w() - w) < 0.01f)
      out.push_back({(int)std::lround(q.v[0].s / cell), (int)std::lround(q.v[0].t / ROW),
                     (q.v[0].x + q.v[1].x) * 0.5f, (q.v[0].y + q.v[1].y) * 0.5f, q.ang()});
  return out;
}
std::vector<glyph> scale_glyphs() { return glyphs(CELL4, 8); }
// Strings the digits of all numbers together in drawing order, without a mark between them: the
// labels 0, 20, 40 come out as 0, 2, 0, 4, 0.
std::vector<int> number_cols(const std::vector<glyph>& g) {
  std::vector<int> out;
  for (const glyph& x : g)
    if (x.col != NUM_tick) out.push_back(x.col);
  return out;
}

class Gauges : public panel_fixture::DrawTest {
 protected:
  // The table-driven tests call this again for every row, so whatever state the rows change must
  // be put back here or by the helpers it calls.
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    veh[0].asi_is_kts = 1;
    // A turning engine with its generator on adds bus voltage, as the bus test at the end shows.
    // With the generators off, the battery voltage a test sets decides whether a gauge has power,
    // whatever N1 it sets.
    for (int e = 0; e < 8; e++) set.generator[e] = 0;
    nav.mode_ecam = 0;
    nav.vvi_hold_fpm = 0;
    ren.view_bmp_avail[0] = 0;
    g_drums.clear();
  }
  // Slot 0 of `type` at (X0, Y0): a needle strip, a digit font, pivot at
  // the slot point, ticks on radius 40 and numbers on radius 30.
  void slot(int type, float size = 1.0f) {
    // Aircraft data may be set before this call, but changes to the radii or further layers must
    // come after it, since it writes both.
    make_slot(0, type, X0, Y0, size);
    book_layer(2, 24, NEEDLE_H, 32, 64);
    // Sixteen columns of 8 texels by eight rows of 12, which is what CELL4 and ROW divide by.
    book_layer(4, 128, 96, 128, 128);
    cus_dat_1[type] = cus_dat_2[type] = 0;
    cus_dat_3[type] = 40;
    cus_dat_4[type] = 30;
    // Recording starts last, so the record holds what the gauge draws and not the preparation.
    gl_record::start();
  }
  // The angle of the only needle (frame 0) drawn for slot `type`.
  float needle_at(int type, int en = 0, int side = 0) {
    slot(type);
    update_eng_asi(en, side);
    const std::vector<needle> n = needles();
    EXPECT_GE(n.size(), 1u) << type;
    // With no needle the expectation above has already failed; NAN keeps the caller from reading
    // an empty vector and fails its angle check too.
    return n.empty() ? NAN : n[0].ang;
  }
};

// Empty subclasses that share the fixture and only give each group of tests its own suite name.
class NeedleGauge : public Gauges {};
class GaugeScale : public Gauges {};
class AirspeedDial : public Gauges {};
class EngineReadout : public Gauges {};
class VsiRotor : public Gauges {};

// ---- the generic needle gauge -------------------------------------------------------

TEST_F(NeedleGauge, KindsRangesAndOverrides) {
  // Asks gauge_setup for the range and value directly and draws nothing, so a wrong range shows
  // here before it shows as a wrong angle.
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    float lo, hi;  // the gauge's value range
    float value;   // NAN: not looked at
  };
  const float ff = con.kgstolbs * 3600.0f;  // lb/h per kg/s
  auto jet = [](float burner) {
    // 0.001 times 1000 is 1 kg/s, which makes the expected top exactly ff. A burner_inc of 2 adds
    // twice that again, hence 3 * ff.
    veh[0].engn_type[0] = 4;
    veh[0].SFC[0] = 0.001f;
    veh[0].thrust_max = 1000.0f;
    veh[0].burner_inc = burner;
  };
  // A custom range in entry 4, with values and angles unlike the built-in ones. Four gauge types
  // share this entry, and each must take all four numbers from it.
  auto kind4 = [] {
    veh[0].cus_rnd_use[4] = 1;
    veh[0].cus_rnd_lo_val[4] = 100;
    veh[0].cus_rnd_hi_val[4] = 900;
    veh[0].cus_rnd_lo_ang[4] = -90;
    veh[0].cus_rnd_hi_ang[4] = 90;
  };
  // The EPR and Mach tops go up to the next tenth: 1.62 gives 1.7, 1.55 gives 1.6, and 0.82 gives
  // 0.9. In the torque row 0.25 of a maximum raised to 1 reads 25 percent; with 0.5 left as it is
  // it would read 50. Unusable speeds must still come out as finite numbers, even with the low end
  // above the high one.
  const row rows[] = {
      {"torque maximum 0.5 counts as 1", 298, [] { veh[0].trq_max_eng = 0.5f; flt[0].ENGN_TRQ_nm[0] = 0.25f; }, 0, 100, 25},
      {"EPR limit 1.62", 297, [] { veh[0].EPR_max = 1.62f; }, 1, 1.7f, NAN},
      {"EPR limit 1.55 stays below 1.7", 297, [] { veh[0].EPR_max = 1.55f; }, 1, 1.6f, NAN},
      {"airspeed dial from Vso and Vne", 80, [] { veh[0].Vso_kts = 35; veh[0].Vne_kts = 135; }, 20, 160, NAN},
      {"thrust vectoring starts at 0", 80, [] { veh[0].Vso_kts = 35; veh[0].Vne_kts = 135; veh[0].vect_EQ = 1; }, 0, 160, NAN},
      {"jet fuel flow", 299, [&] { jet(0); }, 0, ff, NAN},
      {"afterburner triples the top", 299, [&] { jet(2); }, 0, 3 * ff, NAN},
      {"Mach dial top", 86, [] { veh[0].Mmo = 0.82f; }, 0, 0.9f, NAN},
      {"speeds no dial can show are held", 80, [] { veh[0].Vso_kts = 1e30f; veh[0].Vne_kts = NAN; }, 9999, 0, NAN},
      {"kind 4 on propeller RPM", 294, kind4, 100, 900, NAN},
      {"kind 4 on engine RPM", 461, kind4, 100, 900, NAN},
      {"kind 4 on the helicopter tachometer", 322, kind4, 100, 900, NAN},
      {"kind 4 on the gyroplane tachometer", 323, kind4, 100, 900, NAN},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    const gauge_params g = gauge_setup(0, 0);
    // The tolerance grows with the top of the range, as fuel flow runs to thousands of lb/h where
    // a float cannot hold 1e-4; below 1 it stays at 1e-4.
    EXPECT_NEAR(g.lo_val_ned, r.lo, 1e-4f * std::fmax(1.0f, r.hi)) << r.what;
    EXPECT_NEAR(g.hi_val_ned, r.hi, 1e-4f * std::fmax(1.0f, r.hi)) << r.what;
    if (!std::isnan(r.value)) EXPECT_NEAR(g.value, r.value, 1e-3f) << r.what;
    // The types that take entry 4; the other rows leave the angles unchecked.
    if (r.type == 294 || r.type == 461 || r.type == 322 || r.type == 323) {
      EXPECT_EQ(g.lo_ang_ned, -90.0f) << r.what;
      EXPECT_EQ(g.hi_ang_ned, 90.0f) << r.what;
    }
  }
}

TEST_F(NeedleGauge, Angles) {
  struct row {
    const char* what;
    int type, en, side;
    std::function<void()> prep;
    float want;
  };
  // All three engines stand at the top of the range, so each needle points at the end of the
  // sweep. Engine 1 is mirrored to -135, written 225 below, while engines 0 and 2 stay at 135.
  auto mirror5 = [] {
    veh[0].cus_rnd_use[5] = veh[0].cus_rnd_mirror[5] = 1;
    veh[0].cus_rnd_lo_val[5] = 0;
    veh[0].cus_rnd_hi_val[5] = 100;
    veh[0].cus_rnd_lo_ang[5] = -135;
    veh[0].cus_rnd_hi_ang[5] = 135;
    for (int e = 0; e < 3; e++) flt[0].ENGN_N1_[e] = 100;
  };
  // The two halves of gauge 607 both rise towards the top of the dial: the left one runs from 200
  // up to 320 degrees, the right one from 160 down to 40. Opposite readings on the two engines
  // show that each half picks the right engine and the right quantity.
  auto oil = [] {
    veh[0].num_engines = 2;
    veh[0].max_OILT = 100;
    veh[0].max_OILP = 80;
    flt[0].ENGN_OILT[0] = 100;  // engine 0 hot, engine 1 cold
    flt[0].ENGN_OILP[0] = 0;    // engine 0 without pressure, engine 1 full
    flt[0].ENGN_OILP[1] = 80;
  };
  const row rows[] = {
      {"N1 50", 295, 0, 0, [] { flt[0].ENGN_N1_[0] = 50; }, 0},
      {"N1 150 stops at the end", 295, 0, 0, [] { flt[0].ENGN_N1_[0] = 150; }, 135},
      {"N1 not a number reads the low end", 295, 0, 0, [] { flt[0].ENGN_N1_[0] = NAN; }, -135},
      {"mirror: engine 0", 295, 0, 0, mirror5, 135},
      {"mirror: engine 1", 295, 1, 0, mirror5, 225},
      {"mirror: engine 2", 295, 2, 0, mirror5, 135},
      {"607 left, oil temperature of engine 0 at the top", 607, 0, 0, oil, 320},
      {"607 left, engine 1 cold", 607, 1, 0, oil, 200},
      {"607 right, oil pressure of engine 1 at the top", 607, 1, 1, oil, 40},
      {"607 right, engine 0 without pressure", 607, 0, 1, oil, 160},
      {"propeller RPM of a tail rotor with no gear ratio", 294, 0, 0,
       [] {
         // The expected 0 degrees is the middle of the -135..135 sweep, so 600 RPM has to be half
         // of the dial's top: 1200, or 1.2 times the redline. The gear ratio of 0 must not enter
         // the reading.
         veh[0].prop_type[0] = 5;
         veh[0].prop_gear_rat[0] = 0;
         veh[0].RSC_redline_PROP = rpm(1000);
         flt[0].POINT_tac_rad[0] = rpm(600);
       },
       0},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    // quad::ang gives angles from -180 to 180, so wanted values such as 320 or 225 can only be
    // compared as directions.
    EXPECT_TRUE(same_angle(needle_at(r.type, r.en, r.side), r.want, 0.01f)) << r.what;
  }
}

TEST_F(NeedleGauge, PowerAndPageGates) {
  // Distinct paint for the lit scale colour, entry 44, and the unlit one, entry 0, so the recorded
  // colours tell which of them the gauge used.
  OGL_assigncolor(44, 1, 0, 1);
  OGL_assigncolor(0, 0.25f, 0.5f, 0.75f);
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
  };
  const row blank[] = {
      {"engine page gauge on another page", 198, [] { nav.mode_ecam = 1; }},
      {"engine page linear gauge on another page", 575, [] { nav.mode_ecam = 1; }},
      {"engine page gauge, avionics off", 198, [] { set.avionics = 0; }},
      {"glass vertical speed at bus 0.1", 584, [] { flt[0].ENGN_bat_volt[0] = 0.1f; }},
  };
  for (const row& r : blank) {
    SetUp();
    r.prep();
    slot(r.type);
    update_eng_asi(0, 0);
    // Blank means nothing at all: a scale or a needle left standing would also fail here.
    EXPECT_TRUE(gl_record::got().prims.empty()) << r.what;
  }
  // A round engine gauge without power keeps its needle and draws its
  // scale unlit.
  SetUp();
  // The same 0.1 that blanks the glass vertical speed above; a round engine gauge reacts by losing
  // only its lighting.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  flt[0].ENGN_N1_[0] = 50;
  slot(295);
  update_eng_asi(0, 0);
  ASSERT_EQ(needles().size(), 1u);
  EXPECT_FALSE(scale_glyphs().empty());
  bool unlit = false, lit = false;
  for (const auto& c : gl_record::got().colours) {
    // Exact equality works because 0.25, 0.5 and 0.75 have exact binary forms.
    unlit |= c == std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f};
    lit |= c == std::array<float, 4>{1, 0, 1, 1};
  }
  EXPECT_TRUE(unlit);
  EXPECT_FALSE(lit);
}

// ---- the scale -------------------------------------------------------------------

TEST_F(GaugeScale, Spacing) {
  // Feeds gauge_scale_layout with hand-made parameters. step is the distance between ticks, modnum
  // between numbers, units the divisor applied before a number is printed, and lo_lab the value of
  // the first tick.
  struct row {
    const char* what;
    int type, cus_sel;
    bool vvi;
    float lo, hi, la, ha;
    float step, modnum, units, lo_lab;
  };
  // For the vertical speed -2000 is printed as 2000 / 100 = 20. The range from 13 starts at 20,
  // the first multiple of the number spacing 20, although 15 would already be a multiple of the
  // tick spacing 5.
  const row rows[] = {
      {"N1 over 270 degrees", 295, 5, false, 0, 100, -135, 135, 5, 20, 1, 0},
      {"vertical speed", 440, 2, true, -2000, 2000, 110, 430, 200, 1000, 100, -2000},
      {"EPR", 297, 8, false, 1.0f, 1.7f, -135, 135, 0.02f, 0.1f, 1, 1.0f},
      {"oil temperature keeps tens", 599, 15, false, 0, 150, -135, 135, 5, 20, 10, 0},
      {"first tick on the number spacing", 599, 15, false, 13, 150, -135, 135, 5, 20, 10, 20},
      {"a sweep of no size: the coarsest spacing", 294, 4, false, 0, 3000, 0, 0.5f, 2000000, 10000000, 100000, 0},
  };
  for (const row& r : rows) {
    // Sets up the radii and the digit font for the type; the range and angles come from g, not
    // from gauge_setup.
    slot(r.type);
    gauge_params g;
    g.cus_sel = r.cus_sel;
    g.is_round = true;
    g.is_vvi = r.vvi;
    g.lo_val_ned = r.lo;
    g.hi_val_ned = r.hi;
    g.lo_ang_ned = r.la;
    g.hi_ang_ned = r.ha;
    const scale_layout L = gauge_scale_layout(g);
    EXPECT_TRUE(L.ticks) << r.what;
    EXPECT_FLOAT_EQ(L.step, r.step) << r.what;
    EXPECT_FLOAT_EQ(L.modnum, r.modnum) << r.what;
    EXPECT_FLOAT_EQ(L.units, r.units) << r.what;
    EXPECT_NEAR(L.lo_val_lab, r.lo_lab, 1e-5) << r.what;
  }
}

// Draws whole gauges and reads the scale back from the digit font: which numbers are printed, how
// many ticks there are, then where the first glyphs stand.
TEST_F(GaugeScale, TicksAndNumbers) {
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    std::vector<int> numbers;  // digit columns of every number, in order
    // A negative count leaves the ticks unchecked.
    int ticks;
  };
  // In scale numbers the point is drawn after the digits, so 1.20 is recorded as 1, 2, 0, P.
  const int P = NUM_period;
  const row rows[] = {
      {"N1: ticks every 5, numbers every 20", 295, [] {}, {0, 2, 0, 4, 0, 6, 0, 8, 0, 1, 0, 0}, 21},
      {"vertical speed from -2000, signs not printed", 440, [] {}, {2, 0, 1, 0, 0, 1, 0, 2, 0}, 21},
      // Every 0.1 the three figures of neighbours would run into each
      // other on this dial: every 0.2.
      {"EPR with the decimal point",
       297,
       [] { veh[0].EPR_max = 1.62f; },
       {1, 0, 0, P, 1, 2, 0, P, 1, 4, 0, P, 1, 6, 0, P},
       -1},
      {"1200 with units 1 prints 200",
       295,
       [] {
         // Numbers of more than one digit show their last three figures: 0, 500, 1000 and 1500
         // come out as 0, 500, 000 and 500. The ticks stand every 50, and 1500 / 50 + 1 is 31.
         veh[0].cus_rnd_use[5] = 1;
         veh[0].cus_rnd_hi_val[5] = 1500;
         veh[0].cus_rnd_lo_ang[5] = -135;
         veh[0].cus_rnd_hi_ang[5] = 135;
       },
       {0, 5, 0, 0, 0, 0, 0, 5, 0, 0},  // every 500: every 200 would collide
       31},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    update_eng_asi(0, 0);
    const std::vector<glyph> g = scale_glyphs();
    EXPECT_EQ(number_cols(g), r.numbers) << r.what;
    int ticks = 0;
    for (const glyph& x : g) ticks += x.col == NUM_tick;
    if (r.ticks >= 0) EXPECT_EQ(ticks, r.ticks) << r.what;
  }

  // The N1 dial's first tick: on radius 40 at -135 degrees, turned with
  // it, from the numbered row; the next one from the plain row.
  SetUp();
  slot(295);
  update_eng_asi(0, 0);
  std::vector<glyph> ticks;
  for (const glyph& x : scale_glyphs())
    if (x.col == NUM_tick) ticks.push_back(x);
  ASSERT_GE(ticks.size(), 2u);
  // Ticks are placed on whole units: 40 * sin(-135 degrees) is -28.28 and becomes -28, so the
  // first tick stands at (472, 372).
  EXPECT_NEAR(ticks[0].x, X0 + std::round(40 * std::sin(-135 * M_PI / 180)), 1e-3);
  EXPECT_NEAR(ticks[0].y, Y0 + std::round(40 * std::cos(-135 * M_PI / 180)), 1e-3);
  EXPECT_TRUE(same_angle(ticks[0].ang, -135, 0.01f));
  EXPECT_EQ(ticks[0].row, 0);
  EXPECT_EQ(ticks[1].row, 1);

  // "1.00": digits from rows 2, 1, 0, the point two and a half glyphs left
  // of their end and two units lower.
  SetUp();
  veh[0].EPR_max = 1.62f;
  slot(297);
  update_eng_asi(0, 0);
  std::vector<glyph> first;
  for (const glyph& x : scale_glyphs())
    if (x.col != NUM_tick && first.size() < 4) first.push_back(x);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0].row, 2);
  EXPECT_EQ(first[1].row, 1);
  EXPECT_EQ(first[2].row, 0);
  EXPECT_FLOAT_EQ(first[1].x - first[0].x, 8);
  // The three digits begin at 0, 8 and 16 and end at 24; two and a half glyphs back from there is
  // 4, between the first two digits.
  EXPECT_FLOAT_EQ(first[3].x, first[0].x + 3 * 8 - 2.5f * 8);
  EXPECT_FLOAT_EQ(first[3].y, first[0].y - 2);
}

TEST_F(GaugeScale, CustomRangesThatCannotBeLaidOut) {
  struct row {
    const char* what;
    float hi, hi_ang;
    // Serves as both bounds below: 1000 asks for 1 to 1000 ticks, 1 for exactly one, and 0 for
    // none.
    int max_ticks;
  };
  // Endless ranges must not hang the panel; a sweep of no size has room
  // for one tick.
  const row rows[] = {
      {"a huge range", 1e30f, 135, 1000},
      {"an endless top", INFINITY, 135, 0},
      {"a top that is no number", NAN, 135, 0},
      {"a sweep of no size", 3000, 0.5f, 1},
  };
  for (const row& r : rows) {
    SetUp();
    veh[0].cus_rnd_use[4] = 1;
    veh[0].cus_rnd_hi_val[4] = r.hi;
    veh[0].cus_rnd_hi_ang[4] = r.hi_ang;
    slot(294);
    update_eng_asi(0, 0);
    int ticks = 0;
    for (const glyph& x : scale_glyphs()) ticks += x.col == NUM_tick;
    EXPECT_LE(ticks, r.max_ticks) << r.what;
    EXPECT_GE(ticks, std::min(r.max_ticks, 1)) << r.what;
    // Even where no scale can be laid out, the needle must still be drawn.
    EXPECT_EQ(needles().size(), 1u) << r.what;
  }
  // A green arc over ten turns is drawn over one: at most 64 point pairs.
  SetUp();
  veh[0].cus_rnd_use[4] = 1;
  veh[0].cus_rnd_hi_val[4] = 3000;
  // Ten turns. Stepping the whole arc by 0.1 rad would take some 630 point pairs, while one turn
  // takes 2 * pi / 0.1, about 63 steps.
  veh[0].cus_rnd_hi_ang[4] = 3600;
  veh[0].RSC_maxgreen_PROP = rpm(3000);
  slot(294);
  update_eng_asi(0, 0);
  size_t longest = 0;
  for (const gl_record::primitive& p : gl_record::got().prims)
    if (p.mode == GL_QUAD_STRIP) longest = std::max(longest, p.v.size());
  // A strip holds two vertices per point pair, so 64 pairs are 128 vertices. The lower bound shows
  // that the arc was cut to a full turn and not left out.
  EXPECT_GT(longest, 100u);
  EXPECT_LE(longest, 128u);
}

TEST_F(GaugeScale, MirroredWithItsNeedle) {
  // Propeller RPM 0..3000 with the kind's mirror on: engine 1's ticks and
  // RPM marks are engine 0's reflected about the dial's vertical.
  struct drawn {
    std::vector<glyph> ticks;
    std::vector<std::vector<float>> strip_angles;  // per strip, its vertices' angles
  };
  // Draws the same aircraft afresh for the given engine and returns only geometry, so the two
  // results differ by nothing but the engine index.
  auto draw = [&](int en) {
    SetUp();
    veh[0].num_engines = 2;
    veh[0].cus_rnd_use[4] = veh[0].cus_rnd_mirror[4] = 1;
    veh[0].cus_rnd_hi_val[4] = 3000;
    veh[0].cus_rnd_lo_ang[4] = -135;
    veh[0].cus_rnd_hi_ang[4] = 135;
    veh[0].RSC_mingreen_PROP = rpm(1500);
    veh[0].RSC_maxgreen_PROP = rpm(2400);
    veh[0].RSC_redline_PROP = rpm(2500);
    slot(294);
    update_eng_asi(en, 0);
    drawn d;
    for (const glyph& x : scale_glyphs())
      if (x.col == NUM_tick) d.ticks.push_back(x);
    for (const gl_record::primitive& p : gl_record::got().prims) {
      if (p.mode != GL_QUAD_STRIP) continue;
      std::vector<float> a;
      for (const gl_record::vertex& v : p.v) {
        float deg = std::atan2(v.x - X0, v.y - Y0) * 180.0f / (float)M_PI;
        // atan2 gives -180..180; moved to 0..360, the reflection of an angle a about the vertical
        // is simply 360 - a.
        if (deg < 0) deg += 360;
        a.push_back(deg);
      }
      d.strip_angles.push_back(a);
    }
    return d;
  };
  const drawn e0 = draw(0), e1 = draw(1);
  // An assertion, because the loop below indexes both lists with the same k.
  ASSERT_EQ(e0.ticks.size(), e1.ticks.size());
  for (size_t k = 0; k < e0.ticks.size(); k++) {
    // One unit of slack, since tick positions are rounded to whole units. The angles are not
    // rounded and must match closely.
    EXPECT_NEAR(e1.ticks[k].x - X0, -(e0.ticks[k].x - X0), 1.0f) << k;
    EXPECT_NEAR(e1.ticks[k].y, e0.ticks[k].y, 1.0f) << k;
    EXPECT_TRUE(same_angle(e1.ticks[k].ang, -e0.ticks[k].ang, 0.01f)) << k;
  }
  // The green arc and the red line on both, the mirrored ones within the
  // reflection of the unmirrored ones (a strip steps 0.1 rad).
  ASSERT_EQ(e0.strip_angles.size(), 2u);
  ASSERT_EQ(e1.strip_angles.size(), 2u);
  for (size_t s = 0; s < 2; s++) {
    // Four vertices are two point pairs, the least that make a visible piece of strip.
    ASSERT_GE(e1.strip_angles[s].size(), 4u) << s;
    float lo = 360, hi = 0;
    for (float a : e0.strip_angles[s]) lo = std::fmin(lo, a), hi = std::fmax(hi, a);
    for (float a : e1.strip_angles[s]) {
      // A step of 0.1 rad is 5.7 degrees, so 6 degrees allow the mirrored strip to be out by one
      // step at either end.
      EXPECT_GE(360 - a, lo - 6) << s;
      EXPECT_LE(360 - a, hi + 6) << s;
    }
  }
}

using rgb = std::array<int, 3>;
// The tolerance is per channel on a 0..255 scale, wide enough for rounding and blending yet well
// below the distance between the colours compared here.
bool near(const rgb& a, const rgb& b, int tol = 24) {
  for (int k = 0; k < 3; k++)
    if (std::abs(a[(size_t)k] - b[(size_t)k]) > tol) return false;
  return true;
}
std::string str(const rgb& c) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}
// The pixel at distance r from (x, y) in direction deg (clockwise from up).
rgb pixel_at(float x, float y, float deg, float r) {
  // Angles count clockwise from up and y grows upwards, so the sine goes with x and the cosine
  // with y.
  const float a = deg * (float)M_PI / 180.0f;
  return drawkit_support::pixel((int)std::lround(x + r * std::sin(a)), (int)std::lround(y + r * std::cos(a)));
}

// Draws into the window and reads pixels back, because which mark covers which, and how they
// blend, cannot be seen from recorded vertices.
TEST_F(GaugeScale, AirspeedLimitMarksOnTheScreen) {
  // Pure colours, so each mark is told by its hue at 0.6 opacity over black.
  const int entries[5] = {0, 1, 2, 13, 16};
  const float paint[5][3] = {{1, 1, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
  float kept[5][3];
  for (int k = 0; k < 5; k++) {
    // The palette is shared by the whole program, so the five entries are saved here and put back
    // at the end. The checks in between are EXPECTs, which do not leave the function, so the
    // restoring loop is reached after a failed one too.
    std::memcpy(kept[k], col_rgb[entries[k]], sizeof kept[k]);
    OGL_assigncolor(entries[k], paint[k][0], paint[k][1], paint[k][2]);
  }
  // Full intensity at 0.6 opacity over black: 0.6 * 255 = 153.
  const rgb white = {153, 153, 153}, red = {153, 0, 0}, yellow = {153, 153, 0}, green = {0, 153, 0},
            blue = {0, 0, 153};

  struct probe {
    float kts, radius;
    rgb want;
  };
  // The dial reads 30 to 200 kt over 330 degrees; ticks on radius 100
  // (50 at size 2); the inner band from 94 to 100, the outer to 106. A
  // line's middle lies 0.01 rad before its speed.
  auto deg = [](float kts) { return (kts - 30.0f) / 170.0f * 330.0f; };
  const float line = -0.01f * 180.0f / (float)M_PI;
  // The second pass sets Vyse to 0, which must draw no line: the probe at 80 kt then finds plain
  // green.
  for (int with_vyse = 1; with_vyse >= 0; with_vyse--) {
    SetUp();
    veh[0].Vso_kts = 50;
    veh[0].Vs_kts = 60;
    veh[0].Vfe_kts = 100;
    veh[0].Vno_kts = 140;
    veh[0].Vne_kts = 180;
    veh[0].Vmca_kts = 70;
    veh[0].Vyse_kts = with_vyse ? 80 : 0;
    drawkit_support::fresh_frame();
    // The slot is set up by hand through the panel's globals, with the window position taking the
    // place of X0 and Y0.
    ins_index = 0;
    ins_type = 80;
    ins_size = 2;
    mnw.win_x = 400;
    mnw.win_y = 350;
    for (int layer = 1; layer <= 4; layer++) {
      const int t = PANEL_LAYER_TEX[layer];
      // Zero texture sizes for the four layers; the probes look at the limit marks alone, not at
      // needles or digits.
      ren.tex_dx_vis[t] = ren.tex_dy_vis[t] = ren.tex_dx_tot[t] = ren.tex_dy_tot[t] = 0;
    }
    cus_dat_1[80] = cus_dat_2[80] = 0;
    cus_dat_3[80] = 50;
    cus_dat_4[80] = 40;
    update_eng_asi(0, 0);
    // ins_size is a global and would otherwise carry the double size into whatever is drawn next.
    ins_size = 1;
    // Inside, green runs from Vs 60 to Vno 140 and yellow on to Vne 180, so 55 kt is black there.
    // Outside, the white flap arc runs from Vso 50 to Vfe 100.
    const probe probes[] = {
        {100, 97, green}, {160, 97, yellow}, {75, 103, white}, {55, 97, {0, 0, 0}},
        {130, 103, {0, 0, 0}},  // no flap arc above Vfe
    };
    for (const probe& p : probes) {
      const rgb c = pixel_at(400, 350, deg(p.kts), p.radius);
      EXPECT_TRUE(near(c, p.want)) << p.kts << " kt at radius " << p.radius << ": " << str(c);
    }
    // The lines lie over the green arc, which shows through them.
    auto over = [](rgb top, rgb under) {
      // The top colour already carries its 0.6, so the layer below adds the remaining 0.4: blue
      // over green gives 0, 61, 153.
      return rgb{top[0] + under[0] * 2 / 5, top[1] + under[1] * 2 / 5, top[2] + under[2] * 2 / 5};
    };
    // The Vne line is probed in the outer band, where no arc lies beneath it, so it shows pure
    // red.
    const probe lines[] = {
        {180, 103, red}, {70, 97, over(red, green)}, {80, 97, with_vyse ? over(blue, green) : green}};
    for (const probe& p : lines) {
      const rgb c = pixel_at(400, 350, deg(p.kts) + line, p.radius);
      EXPECT_TRUE(near(c, p.want)) << p.kts << " kt line, Vyse " << with_vyse << ": " << str(c);
    }
  }
  for (int k = 0; k < 5; k++) OGL_assigncolor(entries[k], kept[k][0], kept[k][1], kept[k][2]);
}

// ---- airspeed and Mach ---------------------------------------------------------------

TEST_F(AirspeedDial, PresetDialLaw) {
  struct row {
    int type;
    float kts, deg;
  };
  // Type 74 turns 2.2 degrees per knot between 40 and 120 kt: 30 + 40 * 2.2 = 118. Speeds beyond
  // the dial are held at 360, but infinity, like NAN, reads 0.
  const row rows[] = {
      {74, 40, 30},  {74, 80, 118}, {74, 120, 206}, {74, 200, 320}, {75, 30, 10.5f},  {78, 30, 0},
      {78, 250, 244}, {78, 450, 334}, {527, 450, 334}, {77, 400, 330}, {74, NAN, 0},   {74, INFINITY, 0},
      {74, 900, 360},
  };
  for (const row& r : rows) EXPECT_NEAR(asi_to_ang(r.type, r.kts), r.deg, 0.01f) << r.type << " at " << r.kts;
  // Type 80 has no preset law, so asking for one is a fatal error. The message ends with the file
  // name of the gauge, so ins_type is set to match.
  ins_type = 80;
  const std::vector<std::string> lines = testkit::fatal_lines([] { asi_to_ang(80, 100); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Bad asi_to_ang ins_type!", "", "",
                                             "cockpit:standard six:airspeed:asi_adap_GA.png"}));
}

TEST_F(AirspeedDial, BarberPoleInTheStandardAtmosphere) {
  // The 1976 standard atmosphere: speed of sound and density ratio.
  auto air = [](float ft) {
    const double R = 287.053, h = ft * 0.3048;
    double T, p;
    // Up to 11000 m the temperature falls by 6.5 K per km; above, it stays at 216.65 K and the
    // pressure decays exponentially. Of the altitudes tested only 41000 ft, about 12500 m, takes
    // the second branch.
    if (h <= 11000) {
      T = 288.15 - 0.0065 * h;
      p = 101325 * std::pow(T / 288.15, 5.255877);
    } else {
      T = 216.65;
      p = 22632.06 * std::exp(-9.80665 * (h - 11000) / (R * T));
    }
    con.lcl_a = (float)std::sqrt(1.4 * R * T);
    con.lcl_sig = (float)((p / (R * T)) / (101325 / (R * 288.15)));
  };
  struct row {
    float ft, vne, kts;
  };
  // The pole is the lower of Vne and the Mach limit as an indicated speed, Mmo times the speed of
  // sound times the root of the density ratio. At sea level 0.82 * 340.3 m/s is 542.4 kt, below a
  // Vne of 600; in the last row Vne 350 is lower and wins.
  const row rows[] = {{0, 600, 542.4f},     {10000, 600, 449.8f}, {25000, 600, 330.4f},
                      {35000, 600, 263.1f}, {41000, 600, 227.8f}, {0, 350, 350}};
  veh[0].Mmo = 0.82f;
  for (const row& r : rows) {
    air(r.ft);
    veh[0].Vne_kts = r.vne;
    EXPECT_NEAR(asi_barber_kts(), r.kts, 0.5f) << r.ft << " ft";
  }
  con.lcl_sig = NAN;
  EXPECT_EQ(asi_barber_kts(), 0.0f);
  // con is shared with the other tests, so sea-level air replaces the NAN.
  air(0);
}

TEST_F(AirspeedDial, Needles) {
  // A preset dial fed miles per hour: 80 mph sits where 80 kt would.
  veh[0].asi_is_kts = 0;
  // Given in knots so that the conversion to miles per hour yields 80; the needle must then stand
  // at the 118 degrees that type 74 has for 80.
  flt[0].v_ind_kts = 80.0f / con.nm_to_sm;
  slot(74);
  book_layer(2, 24, NEEDLE_H, 32, 64);
  update_eng_asi(0, 0);
  std::vector<needle> n = needles();
  ASSERT_EQ(n.size(), 1u);  // no barber pole without a Mach limit
  EXPECT_EQ(n[0].frame, 0);
  EXPECT_NEAR(n[0].ang, 118, 0.02f);

  // The Mach dial: 0 to 0.9 over 330 degrees, the pole at 0.82 under the needle.
  SetUp();
  veh[0].Mmo = 0.82f;
  flt[0].Mach = 0.45f;
  slot(86);
  update_eng_asi(0, 0);
  n = needles();
  ASSERT_EQ(n.size(), 2u);
  // Drawing order decides what covers what: the pole in frame 1 comes first and the speed needle
  // in frame 0 goes over it.
  EXPECT_EQ(n[0].frame, 1);
  EXPECT_TRUE(same_angle(n[0].ang, 0.82f / 0.9f * 330, 0.02f)) << n[0].ang;
  EXPECT_EQ(n[1].frame, 0);
  EXPECT_NEAR(n[1].ang, 165, 0.02f);

  // A dial with a drum hands it the speed.
  SetUp();
  flt[0].v_ind_kts = 123;
  slot(83);
  update_eng_asi(0, 0);
  ASSERT_EQ(g_drums.size(), 1u);
  EXPECT_EQ(g_drums[0].y, -23);
  EXPECT_EQ(g_drums[0].val, 123);
  EXPECT_EQ(g_drums[0].dig, 3);
}

// ---- engine read-outs --------------------------------------------------------------------

TEST_F(EngineReadout, LinearNumbers) {
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    // The font columns and rows of the glyphs in drawing order. The digit rows count down to 0 at
    // the last digit, and the point uses row 0. Unlike in the scale numbers, the point is recorded
    // at its place between the digits.
    std::vector<int> cols, rows;
  };
  const int P = NUM_period;
  // Values are cut, not rounded: 29.96 would otherwise become 30.0. Out of range they are held to
  // what the digits can show, 0 below and 9.99 above, while NAN leaves the read-out empty.
  const row rows[] = {
      {"EPR 1.52", 311, [] { flt[0].ENGN_EPR[0] = 1.52f; }, {1, P, 5, 2}, {2, 0, 1, 0}},
      {"manifold pressure 29.96 is cut to 29.9", 577, [] { flt[0].ENGN_MPR[0] = 29.96f; }, {2, 9, P, 9}, {2, 1, 0, 0}},
      {"negative torque shows zeros", 312, [] { flt[0].ENGN_TRQ_nm[0] = -5; }, {0, 0, 0}, {2, 1, 0}},
      {"EPR not a number shows nothing", 311, [] { flt[0].ENGN_EPR[0] = NAN; }, {}, {}},
      {"EPR 1e30 shows the largest number", 311, [] { flt[0].ENGN_EPR[0] = 1e30f; }, {9, P, 9, 9}, {2, 0, 1, 0}},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    // slot() books only the needle and scale fonts; the read-out takes its digits from layer 3,
    // sixteen cells of 10 texels.
    book_layer(3, 160, 96, 256, 128);
    update_eng_asi(0, 0);
    std::vector<int> cols, rws;
    for (const glyph& x : glyphs(CELL3, 10)) cols.push_back(x.col), rws.push_back(x.row);
    EXPECT_EQ(cols, r.cols) << r.what;
    EXPECT_EQ(rws, r.rows) << r.what;
  }
}

TEST_F(EngineReadout, FuelFlowDrum) {
  struct row {
    float top, shown, tol;
  };
  // The same 3456 lb/h each time; the dial's top picks the divisor so that the four-digit drum
  // suits the range: 1 at 9000, 100 at 12000 and 1000 at 250000.
  const row rows[] = {{12000, 34.56f, 0.01f}, {250000, 3.456f, 0.001f}, {9000, 3456, 1}};
  const float lbh = con.kgstolbs * 3600.0f;
  for (const row& r : rows) {
    SetUp();
    veh[0].engn_type[0] = 0;
    veh[0].power_max = 1;
    // With power_max at 1 the product of the two is the top flow in kg/s, which comes back as
    // r.top once converted to lb/h.
    veh[0].SFC[0] = r.top / lbh;
    flt[0].ENGN_FF_kgs[0] = 3456 / lbh;
    slot(306);
    update_eng_asi(0, 0);
    ASSERT_EQ(g_drums.size(), 1u) << r.top;
    EXPECT_NEAR(g_drums[0].val, r.shown, r.tol) << r.top;
    EXPECT_EQ(g_drums[0].y, -23);
    EXPECT_EQ(g_drums[0].dig, 4);
  }
}

TEST_F(EngineReadout, LinearGaugeWithAndWithoutPower) {
  OGL_assigncolor(44, 1, 0, 1);
  for (int powered = 1; powered >= 0; powered--) {
    SetUp();
    flt[0].ENGN_bat_volt[0] = powered ? 1.0f : 0.0f;
    veh[0].EPR_max = 1.62f;
    flt[0].ENGN_EPR[0] = 1.35f;
    slot(311, 2.0f);
    book_layer(1, 20, 84, 32, 128);
    book_layer(3, 160, 96, 256, 128);
    update_eng_asi(0, 0);
    // The bar: 20 units wide from the bottom of the travel to the value's
    // height, every length at twice the size.
    const quad* bar = nullptr;
    // bar points into this vector, so it has to stay alive and unchanged until the last check of
    // the bar.
    std::vector<quad> q = quads_of(GL_QUADS);
    for (const quad& x : q)
      if (std::fabs(x.w() - 40) < 0.01f) bar = &x;
    const std::vector<glyph> numbers = glyphs(CELL3, 20, 2.0f);
    // Scale numbers of the linear form stand 6 units right of its axis.
    std::vector<glyph> scale;
    // Only the place matters here, so column and row are left at 0. At size 2 a scale digit is 24
    // high and 16 wide, which keeps it apart from the 20 wide read-out digits.
    for (const quad& x : q)
      if (std::fabs(x.h() - 24) < 0.01f && std::fabs(x.w() - 16) < 0.01f)
        scale.push_back({0, 0, x.v[0].x, (x.v[0].y + x.v[1].y) * 0.5f, 0});
    ASSERT_FALSE(scale.empty()) << powered;
    EXPECT_FLOAT_EQ(scale[0].x, X0 + 12);
    EXPECT_FLOAT_EQ(scale[0].y, Y0 - 100);  // 1.0 at the bottom of the travel
    // Without power the scale checked above remains, but the bar, the read-out and the pointer are
    // gone.
    if (!powered) {
      EXPECT_EQ(bar, nullptr);
      EXPECT_TRUE(numbers.empty());
      EXPECT_TRUE(needles(2).empty());
      continue;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->v[0].y, Y0 - 100);
    // 1.35 is half of the range 1.0 to 1.7, so the bar covers 42 of its 84 units and ends at -50 +
    // 42 = -8, which is 16 below the slot point at size 2.
    EXPECT_NEAR(bar->v[1].y, Y0 + 2 * (-50 + 0.35f / 0.7f * 84), 1e-3);
    EXPECT_EQ(needles(2).size(), 1u);  // the pointer
    // Four places (three digits and the point) centred, at 44 units up.
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_FLOAT_EQ(numbers[0].x, X0 - 4 * 20 / 2);
    EXPECT_FLOAT_EQ(numbers[1].x - numbers[0].x, 20);
    EXPECT_FLOAT_EQ(numbers[0].y, Y0 + 88);
  }
}

// ---- vertical speed and rotors --------------------------------------------------------------

TEST_F(VsiRotor, VerticalSpeedDial) {
  struct row {
    float vvi, hold, needle, marker;
  };
  // The dial spreads -2000..2000 fpm over 110..430 degrees, 0.08 degrees per fpm with 0 at 270. So
  // a hold of -500 is 270 - 40 = 230, while 3000 and -6000 stop at the ends.
  const row rows[] = {{0, 0, 270, 270}, {3000, -500, 430, 230}, {-6000, 1000, 110, 430 - 80}};
  for (const row& r : rows) {
    SetUp();
    flt[0].vvi_ind_fpm = r.vvi;
    nav.vvi_hold_fpm = r.hold;
    slot(440);
    update_eng_asi(0, 0);
    const std::vector<needle> n = needles();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].frame, 0);
    EXPECT_TRUE(same_angle(n[0].ang, r.needle, 0.01f)) << r.vvi;
    EXPECT_EQ(n[1].frame, 2);
    EXPECT_TRUE(same_angle(n[1].ang, r.marker, 0.01f)) << r.hold;
    // The third quad stays at -90 degrees, the direction of zero, whatever the speed and the hold
    // are.
    EXPECT_EQ(n[2].frame, 1);
    EXPECT_TRUE(same_angle(n[2].ang, -90, 0.01f));
  }
}

TEST_F(VsiRotor, Tachometers) {
  // The wanted angle for a reading on a -135..135 dial: 300 of 600 is straight up, and readings
  // beyond the top stay at 135.
  auto angle = [](float v, float top) { return -135 + std::fmin(v, top) / top * 270; };
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    // The first value is the gauge's own needle; the complete set follows, so the leading reading
    // appears twice.
    std::vector<float> values;  // on the dial, in the order drawn
    float top;
  };
  const row rows[] = {
      {"twin helicopter, gear ratio 10", 322,
       [] {
         // Engine speeds are divided by the gear ratio to share the rotor's scale: 2500 and 2000
         // RPM read 250 and 200. The top of 600 is 1.2 times the redline of 500.
         veh[0].num_engines = 2;
         veh[0].prop_gear_rat[0] = 10;
         veh[0].RSC_redline_ENGN = rpm(500);
         flt[0].POINT_tac_rad[0] = rpm(300);
         flt[0].ENGN_tacrad[0] = rpm(2500);
         flt[0].ENGN_tacrad[1] = rpm(2000);
       },
       {300, 300, 250, 200}, 600},
      {"helicopter without a gear ratio", 322,
       [] {
         veh[0].RSC_redline_ENGN = rpm(500);
         flt[0].POINT_tac_rad[0] = rpm(300);
         flt[0].ENGN_tacrad[0] = rpm(250);
       },
       {300, 300, 250}, 600},
      {"gyroplane rotor on thrust point 1", 323,
       [] {
         // A type 7 propeller is the rotor, and its needle shows ten times its speed so that it
         // fits the engine scale: 300 RPM stands at 3000.
         veh[0].num_thrustpoints = 2;
         veh[0].prop_type[1] = 7;
         veh[0].RSC_redline_ENGN = rpm(3000);
         flt[0].ENGN_tacrad[0] = rpm(2400);
         flt[0].POINT_tac_rad[1] = rpm(300);
       },
       {2400, 2400, 3000}, 3600},
      {"gyroplane, each rotor its own thrust point", 323,
       [] {
         veh[0].num_thrustpoints = 2;
         veh[0].prop_type[0] = veh[0].prop_type[1] = 7;
         veh[0].RSC_redline_ENGN = rpm(3000);
         flt[0].ENGN_tacrad[0] = rpm(2400);
         flt[0].POINT_tac_rad[0] = rpm(150);
         flt[0].POINT_tac_rad[1] = rpm(300);
       },
       {2400, 2400, 1500, 3000}, 3600},
      {"gyroplane rotor separated", 323,
       [] {
         veh[0].num_thrustpoints = 2;
         veh[0].prop_type[1] = 7;
         veh[0].RSC_redline_ENGN = rpm(3000);
         flt[0].ENGN_tacrad[0] = rpm(2400);
         flt[0].POINT_tac_rad[1] = rpm(300);
         // State 6 in this entry takes the rotor's needle away, though its speed is still set; the
         // engine's needles remain.
         flt[0].fail_stat[60] = 6;
       },
       {2400, 2400}, 3600},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    cus_dat_1[r.type] = 4;  // the own needle at its pivot, the others at the slot point
    update_eng_asi(0, 0);
    const std::vector<needle> n = needles();
    // An assertion, since the loop below reads r.values at the same index as n.
    ASSERT_EQ(n.size(), r.values.size()) << r.what;
    for (size_t k = 0; k < n.size(); k++) {
      EXPECT_NEAR(n[k].ang, angle(r.values[k], r.top), 0.01f) << r.what << " needle " << k;
      EXPECT_NEAR(n[k].x, k == 0 ? X0 + 4 : X0, 1e-3) << r.what << " needle " << k;
    }
  }
}

// ---- bus voltage --------------------------------------------------------------------------

TEST(BusVoltage, RatioBySwitchesEnginesAndFailure) {
  struct row {
    const char* what;
    int fail, engines, battery, generator, type;
    float bat0, bat1, n1;
    float want;
  };
  // Battery voltages add up and the sum stops at 1: 0.6 + 0.7 gives 1. With no engines only slot 0
  // counts, so 0.3 and 0.5 give 0.3. A generator contributes by N1 on the jet and the turboprop,
  // but nothing on the piston engine even at 90.
  const row rows[] = {
      {"electrical failure", 6, 1, 1, 0, 0, 1, 1, 0, 0},
      {"failure state other than 6", 1, 1, 1, 0, 0, 0.4f, 0, 0, 0.4f},
      {"glider reads the first slot", 0, 0, 1, 0, 0, 0.3f, 0.5f, 0, 0.3f},
      {"two batteries clamp to 1", 0, 2, 1, 0, 0, 0.6f, 0.7f, 0, 1},
      {"jet at 7.5 % N1 with its generator", 0, 1, 0, 1, 4, 0, 0, 7.5f, 0.5f},
      {"jet, generator off", 0, 1, 0, 0, 4, 0, 0, 7.5f, 0},
      {"piston engine with its generator", 0, 1, 0, 1, 1, 0, 0, 90, 0},
      {"turboprop at 60 % clamps to 1", 0, 1, 0, 1, 2, 0, 0, 60, 1},
  };
  for (const row& r : rows) {
    // This test does not use the fixture, so each row starts from zeroed structs and sets what it
    // needs.
    std::memset(&veh[0], 0, sizeof veh[0]);
    std::memset(&flt[0], 0, sizeof flt[0]);
    flt[0].fail_stat[44] = (signed char)r.fail;
    veh[0].num_engines = r.engines;
    veh[0].engn_type[0] = veh[0].engn_type[1] = r.type;
    set.battery = r.battery;
    set.generator[0] = set.generator[1] = r.generator;
    flt[0].ENGN_bat_volt[0] = r.bat0;
    flt[0].ENGN_bat_volt[1] = r.bat1;
    flt[0].ENGN_N1_[0] = r.n1;
    EXPECT_NEAR(tot_volt_avail(), r.want, 1e-6) << r.what;
  }
}

}  // namespace
