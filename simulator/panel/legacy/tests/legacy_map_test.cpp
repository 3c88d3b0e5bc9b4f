// The legacy moving map and its symbol pass: the radar picture, lines,
// needles, strings, numbers, clip windows and sounds are recorded on their
// way out, the symbols and label glyphs read from the recorded quads; the
// world lists come from a small hand-made region.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace legacy_map_test {

// The window origin is stored with the arguments because a recorder run after the pass could not
// tell where the origin stood during the call; adding it back to an argument gives a window
// position.
struct radar_call {
  float args[8];
  float psi, win_x, win_y;
};
// End points are pixels from the slot origin with the slot's size already applied, so a needle's
// position must be multiplied by the size before it is compared with them.
struct line {
  int colour;
  float alpha, x1, y1, x2, y2;
};
// Positions are window pixels, unlike those of a line or a symbol, so a test adds X0 and Y0 to a
// symbol's centre before comparing the two.
struct glyph {
  float x, y;
  char c;
  int charset;
};
struct rect {
  int colour;
  float x, y, dx, dy;
};

std::vector<radar_call> radars;
std::vector<line> lines;
std::vector<glyph> glyphs;
std::vector<rect> rects;
int hsi_calls = 0;
// An input, not a recording: a negative value lets the plane count asked for pass straight
// through, while zero or more is returned as it stands, even beyond the maximum.
int planes_answer = -1;

// Starts a new recording. It leaves planes_answer alone, so a test can set the answer first and
// draw afterwards; SetUp puts it back to -1.
void forget() {
  radars.clear();
  lines.clear();
  glyphs.clear();
  rects.clear();
  hsi_calls = 0;
  legacy_record::clear();
  gl_record::start();
}

constexpr float X0 = 400, Y0 = 400;

}  // namespace legacy_map_test

using namespace legacy_map_test;

extern "C" {
// The linker's wrap option sends calls here by mangled name, which spells out the parameter types.
// If the signature of the real function changes, this name has to change with it or the call is no
// longer caught.
void __wrap__Z14radar_tex_plotffffffffiff(float a, float b, float c, float d, float e, float f, float g, float h, int,
                                           float, float psi) {
  radars.push_back({{a, b, c, d, e, f, g, h}, psi, mnw.win_x, mnw.win_y});
}
void __wrap__Z8OGL_lineifffff(int col, float alpha, float x1, float y1, float x2, float y2) {
  lines.push_back({col, alpha, x1, y1, x2, y2});
}
int __real__Z12OLD_OGL_charffii(float, float, int, int);
// Records the glyph and still calls the real function, so that its quads reach the GL recording
// too; the one-batch test compares both counts.
int __wrap__Z12OLD_OGL_charffii(float x, float y, int n, int charset) {
  glyphs.push_back({x, y, (char)n, charset});
  return __real__Z12OLD_OGL_charffii(x, y, n, charset);
}
void __wrap__Z12OGL_fillrectifffff(int colour, float, float x, float y, float dx, float dy) {
  rects.push_back({colour, x, y, dx, dy});
}
// Draws nothing and returns a fixed 60 whatever it is given, so no result here depends on the real
// function.
float __wrap__Z11OLD_plot_DGfii(float, int, int) { return 60.0f; }
void __wrap__Z17OLD_update_DG_HSIv() { hsi_calls++; }
int __wrap__Z26AVPGetNumberPlanesToHandleii(int max_possible, int) {
  return planes_answer >= 0 ? planes_answer : max_possible;
}
}

namespace legacy_map_test {

using legacy_record::needles;
using legacy_record::sounds;
using legacy_record::texts;

// A symbol read from the quads: its atlas cell and its centre from the
// slot origin.
struct symbol {
  // The texture position of the quad's first corner, in texels of a 512 by 512 atlas; x and y are
  // pixels from the slot origin and are not divided by the slot size.
  int s0, t0;
  float x, y;
};
// Finds symbols by size alone: a quad counts when its opposite corners lie 14 pixels apart both
// ways, at any slot size. The result keeps drawing order, which tests rely on when they index it.
// The window origin is read now, not at draw time, so call this before another slot is made.
std::vector<symbol> symbols() {
  std::vector<symbol> out;
  for (const gl_record::primitive& p : gl_record::got().prims)
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) {
      const gl_record::vertex &a = p.v[k], &c = p.v[k + 2];
      if (std::fabs(c.x - a.x - 14) > 1e-3f || std::fabs(c.y - a.y - 14) > 1e-3f) continue;
      // Rounding removes float error from the texture coordinates: 56/512 comes back as 56. A quad
      // from 400 to 414 with the window origin at 400 has its centre at 7.
      out.push_back({(int)std::lround(a.s * 512), (int)std::lround(a.t * 512), (a.x + c.x) * 0.5f - mnw.win_x,
                     (a.y + c.y) * 0.5f - mnw.win_y});
    }
  return out;
}
int count_cell(int s0, int t0) {
  int n = 0;
  for (const symbol& s : symbols()) n += s.s0 == s0 && s.t0 == t0;
  return n;
}
// Each pair is the s and t texel of a cell's first corner, as symbols() reports it.
constexpr int NDB[2] = {56, 231}, VOR[2] = {41, 215}, FIX[2] = {41, 231}, APT[2] = {56, 215}, SHIP[2] = {7, 91};
int count(const int (&c)[2]) { return count_cell(c[0], c[1]); }

std::string label_text() {
  std::string s;
  for (const glyph& g : glyphs) s += g.c;
  return s;
}

// The own-aircraft needle, drawn last.
legacy_record::needle own_symbol() { return needles.empty() ? legacy_record::needle{} : needles.back(); }

// Both suites use this one fixture under two names. A test changes the state SetUp left, then
// calls draw(), or does the same by hand as slot(), click(), forget() and the map pass when a
// mouse press has to go in between.
class Map : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();
    // Comes before the assignments below, so that the values set here are the ones that stand.
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    // Other aircraft far off the map unless a test brings them in.
    for (int p = 1; p < ACF_COUNT; p++) {
      std::memset(&flt[p], 0, sizeof flt[p]);
      flt[p].dob_x = 1.0e7;
    }
    vec_apt.clear();
    vec_nav.clear();
    vec_fix.clear();
    // The maxima are last used indices, so -1 means an empty list and the first entry added goes
    // to index 0.
    apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
    env.planet = 0;
    env.lat_sou = 33.0f;
    env.lon_wes = -118.0f;
    env.mag_var = 0;
    // Ten thousand kilometres away, so no ship shows up in a count unless a test moves one in.
    for (int e = 0; e < 6; e++) env.boat_x[e] = env.boat_z[e] = 1.0e7f;
    con.planet_rad = 6378145.0f;
    // The same scale that place() divides by, so a point placed a number of metres away is
    // projected at that distance.
    con.planet_deg_mtrs = con.nmtomtrs * 60.0f;
    // The aircraft at the region's centre.
    flt[0].dob_lat = 34.0, flt[0].dob_lon = -116.5;
    set.numacf = 1;
    planes_answer = -1;
    // Selection 2 is the 40 nm range, which prints 20 at half range.
    nav.map_range_sel = 2;
    nav.arg_mode = 8;
    nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
    nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
    nav.gps_type = -1;
    mnw.tex_res = 3;
    // Two frame ends with no map drawn between them clear the traffic alert's memory; otherwise a
    // conflict left by an earlier test would count as already sounded.
    legacy_map_frame_done();
    legacy_map_frame_done();
    forget();
  }
  void slot(int type, float size = 1) { panel_fixture::make_slot(0, type, X0, Y0, size); }
  // Recording restarts after the slot is made, so only what the map pass itself sends out is seen.
  void draw(int type, float size = 1) {
    slot(type, size);
    forget();
    OLD_update_EFIS_map();
  }
  // The mouse pressed at slot point (x, y) for one pass.
  void click(float x, float y) {
    // Scales by ins_size, so slot() has to be called first; the point is then the same place on
    // the instrument at any size.
    mnw.mx = X0 + x * ins_size;
    mnw.my = Y0 + y * ins_size;
    mnw.mouse_clicked = 1;
  }
  // Latitude and longitude of a point `east` and `north` metres from the
  // aircraft by the map's flat conversion.
  static void place(float east, float north, float& lat, float& lon) {
    lat = 34.0f + north / con.planet_deg_mtrs;
    // Uses the cosine of the point's own latitude, not the aircraft's. A float near -116.5 moves
    // in steps of about 0.0000076 degree, under a metre, which is small beside a pixel.
    lon = -116.5f + east / (con.planet_deg_mtrs * std::cos(lat * con.degtorad));
  }
  static int add_nav(int type, float east, float north, const char* id) {
    float lat, lon;
    place(east, north, lat, lon);
    return facts_lists::add_local_nav(type, lat, lon, id);
  }
  // An airport has no position of its own here: it comes from the first runway, so with `runway`
  // false there is nothing to place. The return value is the index in vec_apt, which is what
  // gps_apt_index takes, not the local list index.
  static int add_airport(float east, float north, const char* id, bool runway = true) {
    vec_apt_struct a{};
    // The copy stops at the field's size, so a five-letter name fills it and leaves no terminator;
    // shorter names end in the zeros of the cleared struct.
    std::memcpy(a.apt_id, id, strnlen(id, sizeof a.apt_id));
    if (runway) {
      vec_rwy_struct r{};
      place(east, north, r.lat, r.lon);
      r.psi_true = 90;
      a.rwy.push_back(r);
    }
    vec_apt.push_back(a);
    apt_lcl_to_wrl[++apt_lcl_max] = (int)vec_apt.size() - 1;
    return (int)vec_apt.size() - 1;
  }
  // Aircraft i `east` and `north` metres away and `above` feet higher.
  static void traffic(int i, float east, float north, float above) {
    flt[i].dob_x = flt[0].dob_x + east;
    // World z grows to the south, so going north subtracts.
    flt[i].dob_z = flt[0].dob_z - north;
    flt[i].dob_y = flt[0].dob_y + (double)above / (double)con.mtrstoft;
    // The count only grows, so adding aircraft 9 also brings 2 to 8 into the loop; they stay far
    // away where SetUp put them.
    set.numacf = std::max(set.numacf, i + 1);
  }
};

using LegacyMap = Map;
using LegacyMapSymbols = Map;

// ---- LegacyMap -------------------------------------------------------------------------------

TEST_F(LegacyMap, MapBoxRangeButtonsClampAndShareTheirEdge) {
  // A press at -18 steps down and one at -32 steps up, held within 0 to 6. At -25 both buttons
  // act: from 0, down stays at 0 and up gives 1; from 6, down gives 5 and up gives 6 again. In the
  // opposite order those two would end at 0 and 5.
  const struct {
    int from;
    float y;
    int to;
  } cases[] = {
      {0, -18, 0}, {6, -32, 6}, {3, -18, 2}, {3, -32, 4},
      // Exactly on the shared edge: down first, then up.
      {0, -25, 1}, {1, -25, 1}, {4, -25, 4}, {6, -25, 6},
  };
  for (const auto& c : cases) {
    nav.map_range_sel = c.from;
    slot(331);
    click(38, c.y);
    forget();
    OLD_update_EFIS_map();
    EXPECT_EQ(nav.map_range_sel, c.to) << c.from << " at " << c.y;
  }
}

TEST_F(LegacyMap, MapBoxModeButtonsAndBoxes) {
  const struct {
    float y;
    int mode;
    std::vector<int> boxes;
  } cases[] = {{29, 7, {58, 69, 69}}, {14, 8, {69, 58, 69}}, {-1, 9, {69, 69, 58}}};
  for (const auto& c : cases) {
    nav.arg_mode = 8;
    slot(331);
    click(38, c.y);
    forget();
    OLD_update_EFIS_map();
    EXPECT_EQ(nav.arg_mode, c.mode);
    std::vector<int> boxes;
    for (const rect& r : rects) boxes.push_back(r.colour);
    // Comparing the whole list also fixes the number of filled boxes at three and their order; the
    // chosen mode has colour 58 and the other two 69, already in the pass that took the click.
    EXPECT_EQ(boxes, c.boxes) << c.mode;
    // The selected label in green on its box, in the same call.
    int lit = 0;
    for (const auto& t : texts)
      if (t.s == "DP" || t.s == "EN" || t.s == "AR") lit += t.color == 46;
    EXPECT_EQ(lit, 1);
  }
}

TEST_F(LegacyMap, LayoutsTurnTheMapOrTheAircraftSymbol) {
  // Heading east, the eastern VOR is straight ahead. Where the map turns, it lies above an upright
  // aircraft symbol; with the map box in mode 9 north stays up, so the symbol turns by 90 and the
  // northern NDB is above it.
  flt[0].psi = 90;
  add_nav(3, 5000, 0, "EAST");
  add_nav(2, 0, 5000, "NRTH");
  const struct {
    int type, arg_mode;
    float symbol_angle;
    int up_is_ndb;  // 1: the northern station straight above the aircraft
  } cases[] = {{185, 8, 0, 0}, {331, 7, 0, 0}, {331, 8, 0, 0}, {331, 9, 90, 1}};
  for (const auto& c : cases) {
    nav.arg_mode = c.arg_mode;
    draw(c.type);
    EXPECT_FLOAT_EQ(own_symbol().angle, c.symbol_angle) << c.type << " " << c.arg_mode;
    EXPECT_EQ(own_symbol().kind, c.type == 331 ? 44 : 45);
    const float ax = own_symbol().x;
    bool found = false;
    for (const symbol& s : symbols()) {
      const bool is_ndb = s.s0 == NDB[0] && s.t0 == NDB[1];
      if (is_ndb != (c.up_is_ndb == 1)) continue;
      found = true;
      // Symbols sit on whole pixels, so a centre can be half a pixel from the exact place.
      EXPECT_NEAR(s.x, ax, 0.51f) << c.type << " " << c.arg_mode;
      EXPECT_GT(s.y, own_symbol().y);
    }
    EXPECT_TRUE(found) << c.type << " " << c.arg_mode;
  }
}

TEST_F(LegacyMap, PointAheadProjectsByTheLayoutTable) {
  // 10 nm straight ahead at 20 nm: half the range's pixels above the
  // aircraft. Tall map: aircraft at (0, -115 + 0.15 h), y2 = 0.85 h.
  flt[0].psi = 30;
  const float d = 10 * con.nmtomtrs;
  add_nav(3, d * std::sin(30 * con.degtorad), d * std::cos(30 * con.degtorad), "AHD");
  nav.map_range_sel = 1;
  draw(185);
  const float h = 230, psy = -115 + 0.15f * h;
  ASSERT_EQ(count(VOR), 1);
  const symbol s = symbols()[0];
  EXPECT_NEAR(s.x, 0, 0.51f);
  // With h = 230 the aircraft is at -115 + 34.5 = -80.5, and half of the 195.5 pixels ahead of it
  // puts the station at 17.25 before rounding.
  EXPECT_NEAR(s.y, psy + 0.5f * 0.85f * h, 0.51f);
  EXPECT_FLOAT_EQ(own_symbol().x, 0);
  EXPECT_FLOAT_EQ(own_symbol().y, psy);
}

TEST_F(LegacyMap, RadarDisplayDrawsOnlyThePictureAndTheAircraft) {
  // A station, a route entry and an aircraft are all in range, so the empty recordings below mean
  // that this display leaves them out, not that there was nothing to draw.
  add_nav(3, 0, 3000, "VOR");
  nav.fms_lat[0] = 34.1f, nav.fms_lon[0] = -116.4f;
  traffic(1, 0, 2000, 0);
  for (int wxr : {0, 1}) {
    nav.EFIS_wxr = wxr;
    draw(333);
    EXPECT_EQ(radars.size(), 1u);
    EXPECT_TRUE(lines.empty() && texts.empty() && glyphs.empty() && legacy_record::handles.empty());
    EXPECT_TRUE(legacy_record::clips.empty());
    EXPECT_EQ(symbols().size(), 0u);
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_EQ(needles[0].kind, 45);
  }
  // The map box never shows the radar; the maps only with the layer on.
  draw(331);
  // The weather layer is still on from the loop's last turn, so it is the instrument type that
  // keeps the picture away here.
  EXPECT_TRUE(radars.empty());
  nav.EFIS_wxr = 0;
  draw(185);
  EXPECT_TRUE(radars.empty());
}

TEST_F(LegacyMap, GatesPowerSecondDisplayAndHsiHandOver) {
  // The failure blanks 185 and 371 but not 191, 331 or 333. Voltage must be above 0.1: exactly 0.1
  // draws nothing and 0.11 draws.
  const struct {
    int type;
    int failed, avionics;
    float volts;
    bool draws;
  } cases[] = {
      {185, 1, 1, 1, false}, {371, 1, 1, 1, false}, {191, 1, 1, 1, true}, {331, 1, 1, 1, true},
      {333, 1, 1, 1, true},  {185, 0, 0, 1, false}, {331, 0, 1, 0.1f, false}, {331, 0, 1, 0.11f, true},
  };
  for (const auto& c : cases) {
    flt[0].fail_stat[8] = c.failed ? 6 : 0;
    set.avionics = c.avionics;
    flt[0].ENGN_bat_volt[0] = c.volts;
    nav.map_range_sel = 0;
    slot(c.type);
    click(38, -32);
    forget();
    OLD_update_EFIS_map();
    EXPECT_EQ(!needles.empty(), c.draws) << c.type << " " << c.failed << c.avionics << c.volts;
    // An unpowered map box takes no click.
    if (c.type == 331) {
      EXPECT_EQ(nav.map_range_sel, c.draws ? 1 : 0) << c.volts;
    }
  }
  // The HSI page goes to the HSI before any gate; other types ignore it.
  nav.map_mode_is_HSI = 1;
  // With the avionics off, the map box draws nothing either, so the needles stay empty for all
  // three types while the hand-over to the HSI still happens for two of them.
  set.avionics = 0;
  for (int type : {185, 373, 331}) {
    draw(type);
    EXPECT_EQ(hsi_calls, type == 331 ? 0 : 1) << type;
    EXPECT_TRUE(needles.empty());
  }
}

TEST_F(LegacyMap, HalfRangeNumberForEveryRange) {
  const float halves[7] = {5, 10, 20, 40, 80, 160, 320};
  for (int sel = 0; sel <= 7; sel++) {
    nav.map_range_sel = sel;
    draw(185);
    std::string got;
    for (const auto& t : texts)
      if (t.x == 4) got = t.s;
    // Selection 7 is past the table and prints 5, the same as selection 0.
    EXPECT_EQ(got, std::to_string((int)halves[sel == 7 ? 0 : sel])) << sel;
  }
}

TEST_F(LegacyMap, TrackReadOutBlendsAlongTheShorterArc) {
  // The read-out moves from heading to path as speed goes from 0 to 10, then adds the variation.
  // From 350 to 10 the short way is +20, so half way at speed 5 gives 360; from 10 to 350 it is
  // -20, giving 0. Heading 10 with variation -20 is -10 and wraps to 350.
  const struct {
    float v, psi, path, var, shown;
  } cases[] = {
      {5, 350, 10, 0, 360}, {0, 350, 10, 0, 350}, {10, 350, 10, 0, 10}, {40, 90, 100, 0, 100},
      {5, 10, 350, 0, 0}, {0, 10, 0, -20, 350}, {5, 80, 120, 0, 100},
  };
  for (const auto& c : cases) {
    flt[0].V_msc = c.v, flt[0].psi = c.psi, flt[0].h_path = c.path, env.mag_var = c.var;
    draw(185);
    std::string track;
    for (const auto& t : texts)
      if (t.x == -8) track = t.s;
    // If no read-out was drawn the string is empty and std::stof throws, which also fails the
    // test.
    EXPECT_NEAR(std::stof(track), c.shown, 1e-3f) << c.v << " " << c.psi << " " << c.path;
  }
  // The box above the frame, not scaled.
  draw(185, 2);
  ASSERT_EQ(legacy_record::handles.size(), 1u);
  // The frame's top doubles to 230 with the slot size while the gap of 6 stays, giving 236.
  EXPECT_FLOAT_EQ(legacy_record::handles[0].y, 115 * 2 + 6);
  EXPECT_EQ(legacy_record::handles[0].state, 1);
}

TEST_F(LegacyMap, RadarPictureCentresOnTheAircraftSymbol) {
  flt[0].dob_x = 1000, flt[0].dob_z = -500;
  // The aircraft at (1000, -500) is 21,000 m and 29,500 m in from the edges of a 60,000 m square:
  // inside it but off centre, so picture edges lie on both sides of the aircraft.
  ren.cld_buc00_origin_x = -20000, ren.cld_buc00_origin_z = -30000;
  ren.all_bucs_dx = ren.all_bucs_dz = 60000;
  flt[0].psi = 40;
  for (int type : {185, 191, 333}) {
    draw(type);
    ASSERT_EQ(radars.size(), 1u);
    const radar_call& r = radars[0];
    // The picture turns about the origin it is drawn at: the aircraft.
    EXPECT_FLOAT_EQ(r.win_x - X0, own_symbol().x) << type;
    EXPECT_FLOAT_EQ(r.win_y - Y0, own_symbol().y) << type;
    EXPECT_FLOAT_EQ(r.psi, -40);
    // The clip window is still the frame.
    EXPECT_FLOAT_EQ(r.args[0] + r.win_x - X0, type == 191 ? -111 : type == 333 ? -43 : -95) << type;
    // The aircraft's own place in the picture is that origin.
    EXPECT_LT(r.args[4], 0);
    EXPECT_GT(r.args[6], 0);
  }
}

TEST_F(LegacyMap, RouteLegsRunThroughTheSymbolsAtAnyScale) {
  float lat1, lon1, lat2, lon2;
  place(3000, 8000, lat1, lon1);
  place(-4000, 15000, lat2, lon2);
  add_nav(3, 3000, 8000, "A");
  add_nav(3, -4000, 15000, "B");
  nav.fms_lat[0] = lat1, nav.fms_lon[0] = lon1;
  nav.fms_lat[1] = lat2, nav.fms_lon[1] = lon2;
  for (float size : {1.0f, 0.7f}) {
    draw(185, size);
    std::vector<line> route;
    for (const line& l : lines)
      if (l.colour == 53) route.push_back(l);
    ASSERT_EQ(route.size(), 2u) << size;
    const auto s = symbols();
    ASSERT_EQ(s.size(), 2u);
    // From the aircraft to A, then A to B.
    EXPECT_NEAR(route[0].x1, own_symbol().x * size, 0.01f);
    // The legs keep fractions of a pixel and the symbols are rounded, so they may differ by half a
    // pixel. Symbols come in the order the stations were added: A, then B.
    EXPECT_NEAR(route[0].x2, s[0].x, 0.6f) << size;
    EXPECT_NEAR(route[0].y2, s[0].y, 0.6f) << size;
    EXPECT_NEAR(route[1].x2, s[1].x, 0.6f) << size;
    EXPECT_NEAR(route[1].y2, s[1].y, 0.6f) << size;
  }
}

TEST_F(LegacyMap, RouteWithAGapStartsAtTheLastPlace) {
  float la[3], lo[3];
  place(0, 5000, la[0], lo[0]);
  place(2000, 10000, la[1], lo[1]);
  place(-2000, 15000, la[2], lo[2]);
  // Entries: 0 = P0, 1 empty, 2 = P1, 3 empty, 4 = P2; flying to entry 1.
  nav.fms_lat[0] = la[0], nav.fms_lon[0] = lo[0];
  nav.fms_lat[2] = la[1], nav.fms_lon[2] = lo[1];
  nav.fms_lat[4] = la[2], nav.fms_lon[4] = lo[2];
  nav.fms_next_index = 1;
  draw(185);
  // The size is unsigned: with fewer than two lines the subtraction wraps to a huge number, and
  // the assertion stops the test before lines[2] is read.
  ASSERT_EQ(lines.size() - 2, 2u);  // the heading and selected-heading lines first
  const line& a = lines[2];
  const line& b = lines[3];
  // P0 -> P1, then P1 -> P2; nothing runs to the far corner 0 N 0 E.
  EXPECT_NEAR(a.x1, 0, 0.5f);
  EXPECT_NEAR(a.y2, b.y1, 1e-3f);
  EXPECT_NEAR(a.x2, b.x1, 1e-3f);
  EXPECT_LT(a.y1, a.y2);
  EXPECT_LT(b.y1, b.y2);
  // 34 degrees of latitude is 2,040 nm, about 9,970 pixels when 195.5 pixels cover 40 nm, so a leg
  // to 0 N 0 E would go far past this limit.
  for (const line& l : lines) EXPECT_LT(std::fabs(l.y2), 1000) << "a leg from the empty entry";
}

// ---- LegacyMapSymbols -----------------------------------------------------------------------

TEST_F(LegacyMapSymbols, ClipTestFrameEdgesAndWedge) {
  // Frame edges count as inside. The tall map also cuts its lower corners: a point must be above
  // -115 + |x|, so at x = 10 the height -105 is out and -104.9 is in, and the bottom point (0,
  // -115) is out. The map box has no such cut and keeps its corners.
  const struct {
    int type;
    float x, y;
    int shown;
  } cases[] = {
      {185, 0, -100, 1},  {185, -95, 115, 1}, {185, 95, 115, 1}, {185, 0, 115, 1},   {185, 95.1f, 50, 0},
      {185, 0, 115.1f, 0}, {185, 10, -105, 0}, {185, -10, -105, 0}, {185, 10, -104.9f, 1}, {185, 0, -115, 0},
      {331, -40, -40, 1}, {331, 23, 40, 1},   {331, 23, -40, 1}, {331, 23.1f, 0, 0},
  };
  for (const auto& c : cases) {
    // OLD_in_efis is not told the instrument type, so the slot must be made current for the right
    // outline to apply.
    slot(c.type);
    const float y1 = c.type == 331 ? -40 : -115, x2 = c.type == 331 ? 23 : 95, y2 = c.type == 331 ? 40 : 115;
    const float x1 = c.type == 331 ? -40 : -95;
    EXPECT_EQ(OLD_in_efis(x1, y1, x2, y2, c.x, c.y), c.shown) << c.type << " (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(LegacyMapSymbols, LabelsByRangeAndTheirPlace) {
  add_nav(2, 0, 3000, "NB");
  add_nav(3, 0, 6000, "VOR");
  add_nav(11, 0, 9000, "FIXXY");
  add_airport(0, 12000, "KAPT");
  // Fix names go after selection 1, NDB and VOR names after 2, and airport names remain. The
  // joined string also shows the drawing order: NDBs, VORs, fixes, airports.
  const struct {
    int sel;
    const char* labels;
  } cases[] = {{1, "NBVORFIXXYKAPT"}, {2, "NBVORKAPT"}, {3, "KAPT"}, {6, "KAPT"}};
  for (const auto& c : cases) {
    nav.map_range_sel = c.sel;
    draw(185);
    EXPECT_EQ(label_text(), c.labels) << c.sel;
    for (const glyph& g : glyphs) EXPECT_EQ(g.charset, 110);
  }
  // Three characters from 9 left of the rounded centre, 15 below, 6 apart.
  nav.map_range_sel = 1;
  draw(185);
  const auto s = symbols();
  ASSERT_GE(s.size(), 2u);
  const float X = s[1].x + X0, Y = s[1].y + Y0;
  EXPECT_EQ(X, std::round(X));
  ASSERT_GE(glyphs.size(), 5u);
  // Glyphs 0 and 1 are NB, so 2 to 4 are VOR. Three characters of 6 pixels are 18 wide, and half
  // of that is the 9 to the left.
  EXPECT_FLOAT_EQ(glyphs[2].x, X - 9);
  EXPECT_FLOAT_EQ(glyphs[2].y, Y - 15);
  EXPECT_FLOAT_EQ(glyphs[3].x, X - 3);
  EXPECT_FLOAT_EQ(glyphs[4].x, X + 3);
}

TEST_F(LegacyMapSymbols, EmptyAndFullIdentifiers) {
  // An empty name still gets its symbol, only without glyphs.
  add_nav(3, 0, 5000, "");
  // A full field has no terminator: five bytes, not the next field's.
  const int a = add_airport(0, 9000, "ABCDE");
  EXPECT_EQ(std::memcmp(vec_apt[(size_t)a].apt_id, "ABCDE", 5), 0);
  draw(185);
  EXPECT_EQ(count(VOR), 1);
  EXPECT_EQ(label_text(), "ABCDE");
}

TEST_F(LegacyMapSymbols, GpsTargetShowsWithItsLayerOffWithinItsVector) {
  const int ndb = add_nav(2, 0, 3000, "N1");
  const int vor = add_nav(3, 0, 6000, "V1");
  const int fix = add_nav(11, 0, 9000, "F1");
  nav.EFIS_ndb = nav.EFIS_vor = nav.EFIS_fix = nav.EFIS_apt = 0;
  // Both the kind's own index and gps_use_index must be inside the vector: -5 or 7 with a use
  // index of 0 shows nothing, and neither does a valid NDB index with a use index of 40.
  const struct {
    int type, index, use;
    const int* cell;
    int shown;
  } cases[] = {
      {2, ndb, ndb, NDB, 1}, {3, vor, vor, VOR, 1}, {11, fix, fix, FIX, 1},
      {3, 99, 99, VOR, 0},   {3, -5, 0, VOR, 0},    {11, 7, 0, FIX, 0},  {2, ndb, 40, NDB, 0},
  };
  for (const auto& c : cases) {
    nav.gps_type = c.type;
    nav.gps_use_index = c.use;
    nav.gps_ndb_index = nav.gps_vor_index = nav.gps_fix_index = c.index;
    draw(185);
    EXPECT_EQ(count_cell(c.cell[0], c.cell[1]), c.shown) << c.type << " " << c.index;
    EXPECT_EQ(symbols().size(), (size_t)c.shown);
  }
}

TEST_F(LegacyMapSymbols, DestinationIsARunwayOnlyWithTheAirportLayer) {
  add_airport(0, 5000, "KONE");
  const int dest = add_airport(0, 9000, "KDST");
  add_airport(0, 12000, "NORW", false);
  nav.gps_type = 1;
  const struct {
    int apt_layer, index;
    int airports, runways;
  } cases[] = {{1, dest, 1, 1}, {0, dest, 0, 0}, {1, 57, 2, 0}, {1, -1, 2, 0}, {1, 2, 2, 0}};
  // The airport without a runway is never drawn. A valid destination changes from airport symbol
  // to runway, leaving one airport; an index of 57, -1 or 2 (the one without a runway) picks no
  // destination, so the other two are both plain airports.
  for (const auto& c : cases) {
    nav.EFIS_apt = c.apt_layer;
    nav.gps_apt_index = c.index;
    draw(185);
    EXPECT_EQ(count(APT), c.airports) << c.index;
    int runways = 0;
    for (const auto& n : needles) runways += n.kind == 47;
    EXPECT_EQ(runways, c.runways) << c.index;
    bool named = false;
    for (const auto& t : texts) named |= t.s == "KDST";
    EXPECT_EQ(named, c.runways == 1);
  }
  // The centreline runs 20 km behind the runway, half bright.
  nav.EFIS_apt = 1, nav.gps_apt_index = dest;
  draw(185);
  const line* centreline = nullptr;
  for (const line& l : lines)
    if (l.colour == 45 && l.alpha == 0.5f) centreline = &l;
  ASSERT_NE(centreline, nullptr);
  // The runway points east, so the line runs west and x1 is the larger; 20 km at this range is
  // about 52.8 pixels.
  EXPECT_NEAR(centreline->x1 - centreline->x2, 20000 * 195.5f / (40 * con.nmtomtrs), 0.5f);
}

TEST_F(LegacyMapSymbols, ShipsNeedTheAirportLayerAndBoats) {
  env.boat_x[0] = 0, env.boat_z[0] = -4000;
  env.boat_x[1] = 500, env.boat_z[1] = -8000;
  const struct {
    int apt, boats, ships;
  } cases[] = {{1, 1, 2}, {0, 1, 0}, {1, 0, 0}};
  // The other four boats stay where SetUp put them, so two is the most that can show.
  for (const auto& c : cases) {
    nav.EFIS_apt = c.apt, set.drawboats = c.boats;
    draw(185);
    EXPECT_EQ(count(SHIP), c.ships);
    int names = 0;
    for (const auto& t : texts) names += (t.s == "CARRIER" || t.s == "FRIGATE") && t.color == 58;
    EXPECT_EQ(names, c.ships);
  }
}

TEST_F(LegacyMapSymbols, TrafficColoursAndAlertCondition) {
  const float nm = con.nmtomtrs;
  // The limits are strict. Under 8 nm and 1,000 ft gives colour 54, under 4 nm and 500 ft gives
  // 53, anything else 45. The alert needs less than 1 nm and 100 ft either way, with the own
  // aircraft off the ground: 0.9 nm and 99 ft below sounds, exactly 1 nm or 100 ft does not.
  const struct {
    float north_nm, above_ft;
    int onground, colour, alert;
  } cases[] = {
      {10, 0, 0, 45, 0},   {7.9f, 999, 0, 54, 0}, {8.0f, 0, 0, 45, 0},   {3, 1000, 0, 45, 0},
      {3.9f, 499, 0, 53, 0}, {4.0f, 0, 0, 54, 0}, {3, 500, 0, 54, 0},   {0.9f, -99, 0, 53, 1},
      {1.0f, 0, 0, 53, 0}, {0.5f, 100, 0, 53, 0}, {0.5f, 50, 1, 53, 0},
  };
  nav.map_range_sel = 0;
  for (const auto& c : cases) {
    // Clears the alert's memory, so each case is judged as a new conflict and not as the previous
    // one going on.
    legacy_map_frame_done();
    legacy_map_frame_done();
    flt[0].onground_any = c.onground;
    traffic(1, 0, c.north_nm * nm, c.above_ft);
    // Selection 0 reaches 10 nm, so the aircraft at 10 nm needs the 20 nm range to be well inside
    // the map.
    nav.map_range_sel = c.north_nm > 8 ? 1 : 0;
    draw(185);
    int drawn = 0;
    for (const auto& t : texts)
      if (t.s == "o") {
        drawn++;
        EXPECT_EQ(t.color, c.colour) << c.north_nm << " nm " << c.above_ft << " ft";
      }
    EXPECT_EQ(drawn, 1) << c.north_nm;
    EXPECT_EQ((int)sounds.size(), c.alert) << c.north_nm << " nm " << c.above_ft << " ft";
  }
  // Level, 1.5 nm off to the side and behind, outside the wedge: not drawn.
  legacy_map_frame_done();
  legacy_map_frame_done();
  flt[0].onground_any = 0;
  // On the 10 nm range 2,000 m is about 21 pixels, which puts the aircraft at (21, -102). The
  // lower cut at x = 21 is -94, so it is outside although the frame's rectangle contains it.
  traffic(1, 2000, -2000, 0);
  draw(185);
  for (const auto& t : texts) EXPECT_NE(t.s, "o");
  EXPECT_TRUE(sounds.empty());
}

TEST_F(LegacyMapSymbols, AlertSoundsOncePerRisingEdgeOverThePanel) {
  // A map box, a map with traffic off and a traffic map on one panel.
  for (int n = 0; n < 200; n++) veh[0].ins_type[n] = -1;
  veh[0].ins_type[0] = 331, veh[0].ins_size[0] = 1;
  veh[0].ins_type[1] = 185, veh[0].ins_size[1] = 1;
  veh[0].ins_type[2] = 186, veh[0].ins_size[2] = 1;
  traffic(1, 0, 600, 30);
  // Draws the whole panel, so the number returned covers all three instruments in one frame.
  auto frame = [] {
    forget();
    OLD_ins_loop();
    return sounds.size();
  };
  // Sound comes only when a conflict begins. If an instrument that shows no traffic wiped the
  // memory while the panel was drawn, the second and third frames would sound again.
  const struct {
    bool conflict;
    size_t sounds;
  } frames[] = {{true, 1}, {true, 0}, {true, 0}, {false, 0}, {true, 1}, {true, 0}};
  for (const auto& f : frames) {
    flt[1].dob_y = f.conflict ? flt[0].dob_y + 30 / con.mtrstoft : flt[0].dob_y + 3000;
    EXPECT_EQ(frame(), f.sounds);
  }
  // With the traffic layer off no map evaluates traffic: the memory
  // clears, and the next conflict sounds again.
  nav.EFIS_tcas = 0;
  // The conflict from the last frame is still there; it is silent only because the layer is off.
  EXPECT_EQ(frame(), 0u);
  nav.EFIS_tcas = 1;
  EXPECT_EQ(frame(), 1u);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].slot, 69);
}

TEST_F(LegacyMapSymbols, PlugInCountHeldToTheAircraftRecords) {
  traffic(1, 0, 3000, 0);
  traffic(9, 0, 5000, 0);
  // Aircraft 9 needs a count of at least 10. An answer of 50 must still draw just these two, and
  // an answer of 0 draws none even though both are in range.
  for (int answer : {0, 50, 10}) {
    planes_answer = answer;
    draw(185);
    int drawn = 0;
    for (const auto& t : texts) drawn += t.s == "o";
    EXPECT_EQ(drawn, answer == 0 ? 0 : 2) << answer;
  }
}

TEST_F(LegacyMapSymbols, OneBatchForAllSymbolsAndLabels) {
  add_nav(2, 0, 3000, "NB");
  add_nav(3, 1000, 6000, "VOR");
  add_nav(11, -1000, 9000, "FX");
  add_airport(0, 12000, "KAPT");
  nav.map_range_sel = 1;
  draw(185);
  // Every symbol and glyph of the pass lies in one primitive.
  const auto& prims = gl_record::got().prims;
  size_t batch = 0, quads_in = 0;
  for (const auto& p : prims) {
    if (p.v.size() < 4 || p.v.size() % 4) continue;
    const float w = p.v[2].x - p.v[0].x;
    // The batch is recognised by its first quad, so a symbol has to come before the label glyphs
    // in it; a single 14-pixel quad on its own does not count.
    if (std::fabs(w - 14) < 1e-3f && p.v.size() > 4) batch++, quads_in = p.v.size() / 4;
  }
  EXPECT_EQ(batch, 1u);
  // Four symbols and 2 + 3 + 2 + 4 label characters make 15 quads.
  EXPECT_EQ(quads_in, 4 + glyphs.size());
}

TEST_F(LegacyMapSymbols, YIsWorkedOutOnlyForCandidatesInsideInX) {
  // Full lists: a third of each kind inside the map's width, the rest off
  // to either side.
  int inside = 0;
  const float far = 100 * con.nmtomtrs;
  for (int k = 0; k < 300; k++) {
    // Every third candidate is 1,000 m to one side and the others are 100 nm away, alternating
    // between left and right so that both limits of the x test are used.
    const float east = k % 3 == 0 ? (k % 2 ? 1000.0f : -1000.0f) : (k % 2 ? far : -far);
    inside += 3 * (k % 3 == 0);
    add_nav(2, east, 5000, "N");
    add_nav(3, east, 6000, "V");
    add_airport(east, 7000, "A");
  }
  for (int k = 0; k < 1200; k++) {
    const float east = k % 3 == 0 ? 500.0f : far;
    inside += k % 3 == 0;
    add_nav(11, east, 8000, "F");
  }
  nav.EFIS_tcas = 0;
  // This pass sets up the slot and is not counted; the counters are read after it and the map is
  // drawn a second time.
  draw(331);
  const long x0 = legacy_map_projections_x, y0 = legacy_map_projections_y;
  forget();
  OLD_update_EFIS_map();
  EXPECT_EQ(legacy_map_projections_x - x0, 300 * 3 + 1200);
  // Of 2,100 x projections, 100 of each of the three kinds and 400 fixes go on to y, 700 in all.
  // Working out y before the x test would make both counts equal.
  EXPECT_EQ(legacy_map_projections_y - y0, inside);
}

}  // namespace legacy_map_test
