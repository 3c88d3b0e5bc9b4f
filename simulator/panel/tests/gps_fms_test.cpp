// The GPS head, the flight-plan unit and the plan's pass, on small fixture
// lists of invented airports, navaids and fixes: one VOR identifier at two
// distant places and an airport without runways. The text and lamps the
// heads draw are recorded on their way to the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

// ---- what the heads draw ----------------------------------------------------------

struct text_call {
  float x, y;
  std::string s;
};
struct lamp_call {
  float x, y;
  int frame;
  float frames;
};
static std::vector<text_call> g_text;
static std::vector<lamp_call> g_lamps;

extern "C" void __wrap__Z16TEXT_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf(
    float x, float y, const std::string& s, float) {
  g_text.push_back({x, y, s});
}
extern "C" void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float, int frame, float frames, int, int,
                                                    int) {
  g_lamps.push_back({x, y, frame, frames});
}

namespace {

constexpr float CELL = 6.0f;  // one character of the text font

// The text drawn with its lower-left corner at (x, y); "?" when none.
std::string text_at(float x, float y) {
  for (const text_call& t : g_text)
    if (std::fabs(t.x - x) < 0.01f && std::fabs(t.y - y) < 0.01f) return t.s;
  return "?";
}

vec_apt_struct airport(const char* id, const char* name, float lat, float lon, bool runway = true) {
  vec_apt_struct a{};
  std::strncpy(a.apt_id, id, sizeof a.apt_id);
  a.apt_name = name;
  if (runway) {
    vec_rwy_struct r{};
    r.lat = lat;
    r.lon = lon;
    a.rwy.push_back(r);
  }
  return a;
}
vec_nav_struct navaid(int type, const char* id, const char* name, float lat, float lon) {
  vec_nav_struct n{};
  n.type = type;
  std::strncpy(n.nav_id, id, sizeof n.nav_id - 1);
  n.nav_name = name;
  n.lat = lat;
  n.lon = lon;
  return n;
}
vec_fix_struct fix(const char* id, float lat, float lon) {
  vec_fix_struct f{};
  std::strncpy(f.fix_name, id, sizeof f.fix_name - 1);
  f.lat = lat;
  f.lon = lon;
  return f;
}

// Invented places: three airports (the last without runways), navaids with
// the VOR "ABC" in both hemispheres, and three fixes.
void fixture_lists() {
  vec_apt = {airport("QAA", "Alpha Field", 10.0f, 20.0f), airport("QABCD", "Bravo Regional Airport Of Testing", 11.0f, 21.0f),
             airport("QNR", "Runwayless Meadow", 12.0f, 22.0f, false)};
  vec_nav = {navaid(2, "QN1", "First Beacon", 10.2f, 20.2f), navaid(3, "ABC", "Abbey Crossing VOR", 10.5f, 20.5f),
             navaid(2, "QN2", "Second Beacon", 9.0f, 19.0f), navaid(3, "ABC", "Southern Abbey VOR", -30.0f, -60.0f),
             navaid(3, "QV2", "Quiet Valley VOR", 10.8f, 20.8f)};
  vec_fix = {fix("QFX01", 10.1f, 20.1f), fix("QFX02", 10.3f, 20.3f), fix("QFX03", 10.4f, 20.4f)};
}

void powered(bool on = true) {
  set.avionics = on ? 1 : 0;
  set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].fail_stat[44] = 0;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  nav.power[4] = 1;
}

void slot(int type) {
  ins_index = 7;
  ins_type = type;
  ins_size = 1.0f;
  mnw.win_x = 500;
  mnw.win_y = 400;
  // The text font: 53 cells of 6 units.
  ren.tex_dx_vis[PANEL_LAYER_TEX[4] + ins_index] = 53 * CELL;
}

// A click at slot point (x, y) through `draw`, the mouse released after.
template <typename F>
void click(float x, float y, F draw) {
  mnw.mx = mnw.win_x + x * ins_size;
  mnw.my = mnw.win_y + y * ins_size;
  mnw.mouse_clicked = 1;
  draw();
  mnw.mouse_clicked = 0;
  mnw.mx = mnw.my = -10000;
}

class GpsFmsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();
    con.planet_rad = 6378145.0f;
    env.planet = 0;
    env.lat_sou = 0;
    env.lon_wes = 0;
    env.mag_var = 0;
    std::memset(&nav, 0, sizeof nav);
    std::memset(&flt[0], 0, sizeof flt[0]);
    fixture_lists();
    powered();
    mnw.menu_up = -1;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = mnw.puff1 = 0;
    mnw.mx = mnw.my = -10000;
    mnw.prd_FM = 0.02f;
    msc.show_hotspots = 0;
    scroll_mode = 0;
    entry_chr = entry_alt = 0;
    old_fms_next_index = -1;
    g_text.clear();
    g_lamps.clear();
  }
  void TearDown() override {
    vec_apt.clear();
    vec_nav.clear();
    vec_fix.clear();
  }
};

// ---- the GPS head -----------------------------------------------------------------------

using GpsHead = GpsFmsTest;

TEST_F(GpsHead, KindRingAndPowerGate) {
  slot(234);
  struct row {
    int from, to;
  };
  for (const row r : {row{1, 11}, row{11, 2}, row{2, 3}, row{3, 1}, row{13, 13}}) {
    nav.gps_type = r.from;
    update_GPS(3);
    EXPECT_EQ(nav.gps_type, r.to) << r.from;
  }
  // Without the avionics switch, the bus or the receiver's own power
  // nothing acts and nothing is drawn.
  for (int cut = 0; cut < 3; cut++) {
    powered();
    if (cut == 0) set.avionics = 0;
    if (cut == 1) flt[0].ENGN_bat_volt[0] = 0.1f;
    if (cut == 2) nav.power[4] = 0;
    nav.gps_type = 1;
    update_GPS(11);
    update_GPS(3);
    update_GPS(0);
    EXPECT_EQ(nav.gps_type, 1) << cut;
    EXPECT_TRUE(g_text.empty() && g_lamps.empty()) << cut;
  }
}

TEST_F(GpsHead, ListStepsWrapAndNavaidKindsFindTheirFirst) {
  slot(234);
  struct row {
    int kind, from, input, delay;
    float prd;
    int want;
  };
  const row rows[] = {
      {1, 2, -1, 0, 0.02f, 0},   // step on past the last airport
      {1, 0, 1, 0, 0.02f, 2},    // step back before the first
      {1, 1, -1, 1, 0.08f, 2},   // held: 16 records, 17 wraps to 2
      {11, 2, -1, 1, 5.0f, 1},   // held long: at most 200 a frame
      {3, 4, -1, 0, 0.02f, 1},   // a VOR step goes to the first VOR
      {3, 0, 1, 1, 0.08f, 1},    // whichever the way and the size
      {2, 3, -1, 0, 0.02f, 0},   // the first NDB
      {13, 0, -1, 0, 0.02f, 5},  // no navaid of kind 13: the list's size
  };
  for (const row& r : rows) {
    nav.gps_type = r.kind;
    nav.gps_use_index = r.from;
    mnw.delay_dragging = r.delay;
    mnw.prd_FM = r.prd;
    update_GPS(r.input);
    EXPECT_EQ(nav.gps_use_index, r.want) << r.kind << " from " << r.from;
  }
}

TEST_F(GpsHead, KindButtonsReturnToTheirLastRecordAndTheListModeFollowsIt) {
  slot(233);
  nav.gps_type = 1;
  nav.gps_vor_index = 4;
  nav.gps_fix_index = -1;
  std::strcpy(nav.nav_id[4], "QAA");
  // The VOR button of this face, clicked.
  click(-65, 10, [] { update_GPS(0); });
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 4);
  EXPECT_STREQ(nav.nav_id[4], "QV2");
  // Stepping on in list mode: the head remembers the VOR index and shows its name.
  update_GPS(-1);
  g_text.clear();
  update_GPS(0);
  EXPECT_EQ(nav.gps_vor_index, 1);
  EXPECT_STREQ(nav.nav_id[4], "ABC");
  EXPECT_EQ(text_at(17 - 65 + 6 * CELL, -6 + 20), "Abbey Crossing");
  // A kind whose remembered index is none keeps the identifier.
  update_GPS(13);
  EXPECT_EQ(nav.gps_use_index, -1);
  EXPECT_STREQ(nav.nav_id[4], "ABC");
  // An airport's five-byte identifier is copied without running on.
  nav.gps_apt_index = 1;
  update_GPS(10);
  EXPECT_STREQ(nav.nav_id[4], "QABCD");
}

TEST_F(GpsHead, CursorAndLetterSteps) {
  slot(234);
  struct cursor_row {
    int kind, from, input, want;
  };
  for (const cursor_row r : {cursor_row{1, 4, 2, 0}, cursor_row{11, 5, 2, 1}, cursor_row{11, 0, -2, 4},
                             cursor_row{3, 0, -2, 4}}) {
    nav.gps_type = r.kind;
    scroll_mode = r.from;
    update_GPS(r.input);
    EXPECT_EQ(scroll_mode, r.want) << r.kind << " from " << r.from;
  }

  nav.gps_type = 1;
  struct char_row {
    const char* id;
    int cursor, input;
    const char* want;
  };
  const char_row rows[] = {
      {"A B", 2, -1, "A0B"},  {"AZ", 2, -1, "A "},  {"A B", 2, 1, "AZB"},
      {"AB", 3, -1, "AB1"},   // the terminator steps as "0"
      {"AB", 5, -1, "AB  1"}, // blanks up to the cursor
  };
  for (const char_row& r : rows) {
    std::strcpy(nav.nav_id[4], "XXXXXXX");
    std::strcpy(nav.nav_id[4], r.id);  // stale letters stay beyond the terminator
    scroll_mode = r.cursor;
    update_GPS(r.input);
    EXPECT_STREQ(nav.nav_id[4], r.want) << r.id << " at " << r.cursor;
  }
  // A held step runs through the codes as often as it needs.
  std::strcpy(nav.nav_id[4], "A");
  scroll_mode = 1;
  mnw.delay_dragging = 1;
  mnw.prd_FM = 0.5f;  // 100 codes: 11 + 100 = 111 = 3 * 37
  update_GPS(-1);
  EXPECT_STREQ(nav.nav_id[4], " ");
}

TEST_F(GpsHead, LetterModeResolvesTheNearestCopyOnThePulse) {
  slot(234);
  nav.gps_type = 3;
  nav.gps_use_index = 4;
  scroll_mode = 1;
  std::strcpy(nav.nav_id[4], "ABC ");
  flt[0].dob_lat = -29;
  flt[0].dob_lon = -59;
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 4) << "only on the once-a-second pulse";
  mnw.puff1 = 1;
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 3);
  EXPECT_EQ(nav.gps_vor_index, 3);
  flt[0].dob_lat = 11;
  flt[0].dob_lon = 21;
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 1);
  // An identifier nobody has keeps the last destination.
  std::strcpy(nav.nav_id[4], "ZZZ");
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 1);
  // An airport without runways is no match.
  nav.gps_type = 1;
  nav.gps_use_index = 0;
  std::strcpy(nav.nav_id[4], "QNR");
  update_GPS(0);
  EXPECT_EQ(nav.gps_use_index, 0);
}

TEST_F(GpsHead, ReadOuts) {
  slot(234);
  const float osx = 10, osy = -4;
  nav.gps_type = 1;
  struct row {
    float course, mag_var, dist, kts;
    const char *brg, *dis, *spd, *min;
  };
  const row rows[] = {
      {359.9f, 0, 12.34f, 120, "359", "0012.3", "0120", "006"},
      {-0.4f, 0, 20000, 0, "359", "9999.0", "0000", "999"},
      {100, -10, 30, 0, "090", "0030.0", "0000", "999"},  // 10 degrees east
      {45, 0, -3, 20000, "045", "0000.0", "9999", "000"},
  };
  for (const row& r : rows) {
    g_text.clear();
    nav.gps_crnt_course_true = r.course;
    env.mag_var = r.mag_var;
    nav.dme_dist_nm[4] = r.dist;
    flt[0].V_msc = (r.kts + 0.01f) / con.msctokts;
    update_GPS(0);
    EXPECT_EQ(text_at(osx - 65, osy + 10), r.brg) << r.course;
    EXPECT_EQ(text_at(osx - 65 + 4 * CELL, osy + 10), "mag");
    EXPECT_EQ(text_at(osx - 65 + 8 * CELL, osy + 10), r.dis) << r.dist;
    EXPECT_EQ(text_at(osx - 65, osy), r.spd) << r.kts;
    EXPECT_EQ(text_at(osx - 65 + 8 * CELL, osy), r.min) << r.dist << " at " << r.kts;
  }
  // The airport's name beside its identifier, cut at 14 characters.
  nav.gps_use_index = 1;
  g_text.clear();
  update_GPS(0);
  EXPECT_EQ(text_at(osx - 65 + 6 * CELL, osy + 20), "Bravo Regional");
}

TEST_F(GpsHead, LampsAndTheDeviationRowByFace) {
  // Faces 232 and 233: a two-frame lamp at each kind button, lit for the kind.
  slot(232);
  nav.gps_type = 2;
  nav.hdef_dot[4] = -9;
  update_GPS(0);
  ASSERT_EQ(g_lamps.size(), 4u);
  for (int b = 0; b < 4; b++) {
    EXPECT_EQ(g_lamps[b].frames, 2);
    EXPECT_EQ(g_lamps[b].frame, b == 2 ? 1 : 0) << b;  // airport, VOR, NDB, fix
  }
  EXPECT_EQ(text_at(-7 - 25, -4 - 9), "|");
  int markers = 0;
  for (const text_call& t : g_text)
    if (t.s == "o") {
      markers++;
      EXPECT_FLOAT_EQ(t.x, -7 - 25);  // held at the end of the scale
    }
  EXPECT_EQ(markers, 1);

  // Face 234: one four-frame annunciator, none for a kind-13 destination, no deviation row.
  slot(234);
  for (int kind : {1, 3, 2, 11, 13}) {
    g_lamps.clear();
    g_text.clear();
    nav.gps_type = kind;
    update_GPS(0);
    if (kind == 13) {
      EXPECT_TRUE(g_lamps.empty());
    } else {
      ASSERT_EQ(g_lamps.size(), 1u);
      EXPECT_EQ(g_lamps[0].frames, 4);
      EXPECT_EQ(g_lamps[0].x, 10 - 54);
    }
    EXPECT_EQ(text_at(10, -4 - 9), "?");
  }
  EXPECT_EQ(g_lamps.size(), 0u);
}

// ---- the plan and its pass -----------------------------------------------------------------

using FmsPlan = GpsFmsTest;

void put_entry(int e, int kind, const char* id, float lat, float lon, const char* alt = "") {
  nav.fms_type[e] = kind;
  std::strcpy(nav.fms_idstr[e], id);
  std::strcpy(nav.fms_altstr[e], alt);
  nav.fms_lat[e] = lat;
  nav.fms_lon[e] = lon;
}

TEST_F(FmsPlan, LegsOnTheSphereAtSixtyMilesADegree) {
  struct row {
    float lat1, lon1, lat2, lon2, nm, tol;
  };
  const row rows[] = {
      {0, 0, 0, 1, 60.0f, 0.05f},
      {40, 0, 40, 1, 45.96f, 0.05f},
      {0, 0, 0, 90, 5400.0f, 0.05f},
      {60, 0, 60, 180, 3600.0f, 0.05f},
      {51.47f, -0.46f, 40.64f, -73.78f, 2989.3f, 2.99f},
  };
  for (const row& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    flt[0].dob_lat = r.lat1;
    flt[0].dob_lon = r.lon1;
    put_entry(0, 13, "", r.lat2, r.lon2);
    put_entry(1, 13, "", r.lat2, r.lon2 + 1);  // beyond the displayed entry: not counted
    sequence_fms_plan();
    EXPECT_NEAR(dis_to_go_nm, r.nm, r.tol) << r.lat2 << ", " << r.lon2;
  }
}

TEST_F(FmsPlan, ShortLegsBlendFlatAndGreatCircleMiles) {
  // Far from the region's reference the flat frame stretches a leg, so the
  // two measures differ enough to tell which one was taken.
  env.lat_sou = 0;
  env.lon_wes = 0;
  auto flat_nm = [](float la1, float lo1, float la2, float lo2) {
    double x1, y1, z1, x2, y2, z2;
    xdob_xyz_with_latlonel(&x1, &y1, &z1, la1, lo1, 0);
    xdob_xyz_with_latlonel(&x2, &y2, &z2, la2, lo2, 0);
    return std::hypot(x2 - x1, z2 - z1) / 1852.0;
  };
  struct row {
    float lat, lon1, lon2;
  };
  for (const row r : {row{60, 30, 30.1f}, row{60, 30, 30.5f}, row{60, 30, 30.8f}}) {
    const double gc = fms_great_circle_nm(r.lat, r.lon1, r.lat, r.lon2), flat = flat_nm(r.lat, r.lon1, r.lat, r.lon2);
    const double mean = (gc + flat) / 2;
    const double want = mean <= 10 ? flat : (mean >= 20 ? gc : flat + (gc - flat) * (mean - 10) / 10);
    EXPECT_NEAR(fms_leg_nm(r.lat, r.lon1, r.lat, r.lon2, nullptr), want, 0.01) << r.lon2;
    EXPECT_GT(std::fabs(gc - flat), 0.1) << "the fixture must tell the measures apart";
  }
  // A leg of 15 nm mean length takes the mean of the two.
  float lo = 0, hi = 1;
  for (int k = 0; k < 40; k++) {
    const float mid = (lo + hi) / 2;
    const double m = (fms_great_circle_nm(60, 30, 60, 30 + mid) + flat_nm(60, 30, 60, 30 + mid)) / 2;
    (m < 15 ? lo : hi) = mid;
  }
  const double gc = fms_great_circle_nm(60, 30, 60, 30 + lo), flat = flat_nm(60, 30, 60, 30 + lo);
  EXPECT_NEAR((gc + flat) / 2, 15, 0.01);
  EXPECT_NEAR(fms_leg_nm(60, 30, 60, 30 + lo, nullptr), (gc + flat) / 2, 0.01);
}

TEST_F(FmsPlan, TimeToGo) {
  struct row {
    float nm, kts;
    int hrs, min;
  };
  const row rows[] = {{100, 200, 0, 30}, {100, 0, 99, 59}, {5e6f, 1, 99, 59}, {0, 0, 0, 0}, {90, 60, 1, 30}};
  for (const row& r : rows) {
    int h = -1, m = -1;
    fms_time_to_go(r.nm, r.kts / con.msctokts, &h, &m);
    EXPECT_EQ(h, r.hrs) << r.nm << " nm at " << r.kts;
    EXPECT_EQ(m, r.min) << r.nm << " nm at " << r.kts;
  }
}

TEST_F(FmsPlan, PositionTextResolves) {
  struct row {
    const char* typed;
    float lat, lon;
    const char* formed;
  };
  const row rows[] = {
      {"+12.34 -123.45", 12.34f, -123.45f, "+12.34 -123.45"},
      {"-1A.3x +0B9.9", -10.30f, 9.90f, "-10.30 +009.90"},  // letters read as 0; point and blank put back
      {"", 0, 0, "+00.00 +000.00"},
  };
  for (const row& r : rows) {
    std::memset(nav.fms_idstr[5], 0, 150);
    std::strcpy(nav.fms_idstr[5], r.typed);
    nav.fms_type[5] = 13;
    resolve_fms_entry(5, 0);
    EXPECT_NEAR(nav.fms_lat[5], r.lat, 1e-4) << r.typed;
    EXPECT_NEAR(nav.fms_lon[5], r.lon, 1e-4) << r.typed;
    EXPECT_STREQ(nav.fms_idstr[5], r.formed);
  }
}

TEST_F(FmsPlan, IdentifiersResolveNearTheAircraftAndEntryZeroBecomesTheTarget) {
  flt[0].dob_lat = -20;
  flt[0].dob_lon = -50;
  nav.fms_next_index = 3;
  put_entry(0, 3, "ABC", 0, 0);
  resolve_fms_entry(0, 0);
  EXPECT_EQ(nav.fms_index[0], 3);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], -30);
  EXPECT_FLOAT_EQ(nav.fms_lon[0], -60);
  // Touching entry 0 makes it the GPS target even while entry 3 is active.
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 3);
  EXPECT_STREQ(nav.nav_id[4], "ABC");

  // Airport, fix and NDB positions; the runwayless airport and an unknown
  // identifier leave the entry as it was.
  struct row {
    int kind;
    const char* id;
    int index;
    float lat, lon;
  };
  const row rows[] = {{1, "QAA", 0, 10, 20},       {11, "QFX02", 1, 10.3f, 20.3f}, {2, "QN2", 2, 9, 19},
                      {1, "QNR", 77, 1.5f, 2.5f}, {3, "NOPE", 77, 1.5f, 2.5f}};
  for (const row& r : rows) {
    put_entry(4, r.kind, r.id, 1.5f, 2.5f);
    nav.fms_index[4] = 77;
    resolve_fms_entry(4, 0);
    EXPECT_EQ(nav.fms_index[4], r.index) << r.id;
    EXPECT_FLOAT_EQ(nav.fms_lat[4], r.lat) << r.id;
    EXPECT_FLOAT_EQ(nav.fms_lon[4], r.lon) << r.id;
  }
}

TEST_F(FmsPlan, PassingWaypointsAndTheDisplayJump) {
  // The aircraft at (0, 0) flying east; entry 1 active, a tenth of a degree
  // (6 nm) ahead or behind, or twice that behind.
  flt[0].psi = 90;
  struct row {
    float lon;
    int next_after;
  };
  for (const row r : {row{0.1f, 1}, row{-0.1f, 2}, row{-0.2f, 1}}) {
    std::memset(&nav, 0, sizeof nav);
    old_fms_next_index = 1;
    put_entry(1, 11, "QFX01", 0, r.lon);
    put_entry(2, 3, "QV2", 0, 1);
    nav.fms_index[2] = 4;
    nav.fms_next_index = 1;
    nav.fms_disp_index = 5;
    sequence_fms_plan();
    EXPECT_EQ(nav.fms_next_index, r.next_after) << r.lon;
    if (r.next_after == 2) {
      EXPECT_EQ(nav.fms_disp_index, 2);  // the display jumps to the new active entry
      EXPECT_STREQ(nav.nav_id[4], "QV2");
      EXPECT_EQ(nav.gps_use_index, 4);
    } else {
      EXPECT_EQ(nav.fms_disp_index, 5);
    }
  }
}

TEST_F(FmsPlan, LegsStartFromTheLastMeasuredPosition) {
  // Entry 1 has no position, entry 2 lies off the globe: the leg to entry 3
  // starts at entry 0, not at (0, 0).
  flt[0].dob_lat = 40;
  flt[0].dob_lon = 0;
  flt[0].psi = 90;
  put_entry(0, 13, "", 40, 1);
  put_entry(1, 3, "NOPE", 0, 0);
  put_entry(2, 13, "", 99.99f, 999.99f);
  put_entry(3, 13, "", 40, 2);
  nav.fms_disp_index = 3;
  sequence_fms_plan();
  EXPECT_NEAR(dis_to_go_nm, 2 * 45.96f, 0.1f);
  // A displayed entry before the active one: nothing to go.
  nav.fms_next_index = 3;
  old_fms_next_index = 3;
  nav.fms_disp_index = 0;
  sequence_fms_plan();
  EXPECT_EQ(dis_to_go_nm, 0.0f);
  EXPECT_EQ(ete_hrs * 60 + ete_min, 0);
}

TEST_F(FmsPlan, AltitudeHandOff) {
  struct row {
    int hsi, mode;
    const char* alt;
    float want;
  };
  const row rows[] = {
      {2, 19, "12000", 12000}, {2, 19, "00500", 500}, {2, 19, "", -5},  {2, 19, "+", -5},
      {2, 19, "-300", -5},     {2, 19, "12a", -5},    {1, 19, "9000", -5}, {2, 18, "9000", -5},
  };
  for (const row& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    nav.HSIsel = r.hsi;
    nav.mode_hnav = r.mode;
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = -5;
    nav.fms_next_index = 2;
    std::strcpy(nav.fms_altstr[2], r.alt);
    sequence_fms_plan();
    EXPECT_EQ(nav.alt_hold_ft_dial, r.want) << "\"" << r.alt << "\"";
    EXPECT_EQ(nav.alt_hold_ft_use, r.want) << "\"" << r.alt << "\"";
  }
}

// ---- the control unit -----------------------------------------------------------------------

using FmsUnit = GpsFmsTest;

// Key centres of the large unit.
constexpr float kFun[5] = {-56, -33, -10, 13, 36};
constexpr float TOP = 12, BOT = -6;
float key_x(int i) { return -60.0f + 17.0f * (float)i; }
float key_y(int j) { return -26.0f - 15.0f * (float)j; }
void press(float x, float y) { click(x, y, [] { update_FMS(); }); }
// A keyboard character: digits, letters; '\b' back, '\0' end.
void key(char c) {
  static const char* rows[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "\b0\0PQRST", "lsUVWXYZ"};
  for (int j = 0; j < 5; j++)
    for (int i = 0; i < 8; i++)
      if (rows[j][i] == c) return press(key_x(i), key_y(j));
  ADD_FAILURE() << "no key " << (int)c;
}

TEST_F(FmsUnit, PositionCursorVisitsOnlySignsAndDigits) {
  slot(374);
  press(kFun[0], TOP);  // clear plan
  press(kFun[4], BOT);  // latitude/longitude
  std::vector<int> seen = {entry_chr};
  for (int k = 0; k < 11; k++) {
    key('5');
    seen.push_back(entry_chr);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4, 5, 7, 8, 9, 10, 12, 13, 0}));
  EXPECT_STREQ(nav.fms_idstr[0], "+55.55 +555.55");
  EXPECT_NEAR(nav.fms_lat[0], 55.55f, 1e-4);
  EXPECT_NEAR(nav.fms_lon[0], 555.55f, 1e-3);
}

TEST_F(FmsUnit, IdentifierLengthsByKind) {
  slot(374);
  struct row {
    float kind_x;
    const char* typed;
    const char* want;
  };
  const row rows[] = {{kFun[0], "ABCDE", "EBCD"}, {kFun[3], "ABCDE", "ABCDE"}, {kFun[3], "ABCDEF", "FBCDE"}};
  for (const row& r : rows) {
    press(kFun[0], TOP);
    press(r.kind_x, BOT);
    for (const char* c = r.typed; *c; c++) key(*c);
    EXPECT_STREQ(nav.fms_idstr[0], r.want) << r.typed;
  }
}

TEST_F(FmsUnit, TypingFindsTheVorOnTheThirdLetterAndAfterClearEntryOnEnd) {
  slot(374);
  flt[0].dob_lat = 10;
  flt[0].dob_lon = 20;
  press(kFun[0], TOP);
  press(kFun[1], BOT);  // VOR
  key('A');
  key('B');
  EXPECT_EQ(nav.fms_lat[0], 0);
  key('C');
  EXPECT_EQ(nav.fms_index[0], 1);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 10.5f);

  // Clear entry leaves five blanks: "ABC  " is no identifier until end.
  press(kFun[3], TOP);
  press(kFun[1], BOT);
  nav.fms_lat[0] = 0;
  nav.fms_index[0] = 0;
  key('A');
  key('B');
  key('C');
  EXPECT_EQ(nav.fms_index[0], 0);
  key('\0');
  EXPECT_EQ(nav.fms_index[0], 1);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 10.5f);
}

TEST_F(FmsUnit, EntryKeysActivateAndTheScreen) {
  slot(374);
  flt[0].dob_lat = 10;
  flt[0].dob_lon = 19;
  flt[0].V_msc = 120 / con.msctokts;
  press(kFun[0], TOP);
  // Previous at entry 1 stays; next at entry 100 stays and shows 00.
  press(kFun[1], TOP);
  EXPECT_EQ(nav.fms_disp_index, 0);
  nav.fms_disp_index = 99;
  g_text.clear();
  press(kFun[2], TOP);
  EXPECT_EQ(nav.fms_disp_index, 99);
  EXPECT_EQ(text_at(-60 + 13 * CELL, 65), "00");

  // Entry 2: airport QAA, 12000 ft; activated without touching the GPS identifier.
  nav.fms_disp_index = 1;
  press(kFun[0], BOT);
  for (char c : std::string("QAA")) key(c);
  press(76, 39);  // the altitude field
  for (char c : std::string("12000")) key(c);
  EXPECT_STREQ(nav.fms_altstr[1], "12000");
  std::strcpy(nav.nav_id[4], "KEEP");
  press(kFun[4], TOP);
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "KEEP");

  // The pass on the pulse, then the screen of the active entry.
  mnw.puff1 = 1;
  g_text.clear();
  update_FMS();
  mnw.puff1 = 0;
  EXPECT_EQ(nav.fms_disp_index, 1);
  EXPECT_EQ(text_at(-60, 65), "Plan Segment");
  EXPECT_EQ(text_at(-60 + 13 * CELL, 65), "02");
  EXPECT_EQ(text_at(-60, 55), "APT");
  EXPECT_EQ(text_at(-60 + 4 * CELL, 55), "QAA");
  EXPECT_EQ(text_at(-60, 45), "Alpha Field");
  EXPECT_EQ(text_at(-60 + 7 * CELL, 35), "12000");
  // One degree of longitude at 10 N: 59.09 nm; at 120 kt 29 min.
  EXPECT_EQ(text_at(-60 + 4 * CELL, 25), "00059.0");
  EXPECT_EQ(text_at(-60 + 19 * CELL, 25), "00");
  EXPECT_EQ(text_at(-60 + 22 * CELL, 25), "29");
}

TEST_F(FmsUnit, AltitudeFieldKeepsItsFiveCharactersAndTheSignKeyTheIdentifier) {
  slot(374);
  press(kFun[0], TOP);
  press(kFun[1], BOT);
  key('A');
  press(-76, 39);  // the altitude field
  for (char c : std::string("1234567")) key(c);
  EXPECT_STREQ(nav.fms_altstr[0], "67345");
  key('Q');  // letters only move the cursor
  EXPECT_STREQ(nav.fms_altstr[0], "67345");
  const int at = entry_chr;
  press(59, -7);  // the sign key flips the identifier's character, the cursor stays
  EXPECT_EQ(entry_chr, at);
  EXPECT_EQ(nav.fms_idstr[0][at], '-');
  press(59, -7);
  EXPECT_EQ(nav.fms_idstr[0][at], '+');
  for (int k = 0; k < 20; k++) {
    key('9');
    EXPECT_LE(entry_chr, 4);
  }
  EXPECT_EQ(nav.fms_altstr[0][5], 0);
  key('\b');
  key('\b');
  EXPECT_GE(entry_chr, 0);
}

TEST_F(FmsUnit, UnpoweredIsDarkAndInert) {
  slot(374);
  put_entry(0, 13, "+00.00 +000.10", 0, 0.1f);
  nav.fms_next_index = 0;
  flt[0].psi = 270;  // entry 0 behind
  set.avionics = 0;
  mnw.puff1 = 1;
  press(kFun[0], TOP);
  EXPECT_EQ(nav.fms_type[0], 13);
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_TRUE(g_text.empty());
  set.avionics = 1;
  update_FMS();
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_FALSE(g_text.empty());
}

TEST_F(FmsUnit, EntryNumbersFromOutsideAreHeldToThePlan) {
  slot(374);
  put_entry(99, 13, "+01.00 +001.00", 1, 1, "5000");
  nav.HSIsel = 2;
  nav.mode_hnav = 19;
  struct row {
    int next, disp;
    const char* shown;
  };
  for (const row r : {row{1000, -5, "01"}, row{-7, 250, "00"}}) {
    nav.fms_next_index = r.next;
    nav.fms_disp_index = r.disp;
    old_fms_next_index = r.next;
    mnw.puff1 = 1;
    g_text.clear();
    update_FMS();
    key('A');
    EXPECT_EQ(text_at(-60 + 13 * CELL, 65), r.shown) << r.next << " " << r.disp;
  }
  EXPECT_EQ(nav.alt_hold_ft_use, 5000);  // entry 99 stood for the active entry past the plan
  get_targ_for_index(100);
  get_targ_for_index(-1);
}

TEST_F(FmsUnit, NameLineWithAnEmptyListShowsNoName) {
  slot(390);  // the small unit: text 19 units lower
  vec_nav.clear();
  put_entry(0, 3, "ABC", 0, 0);
  nav.fms_index[0] = 3;
  update_FMS();
  EXPECT_EQ(text_at(-60, -19 + 45), "");
  EXPECT_EQ(text_at(-60, -19 + 55), "VOR");
}

}  // namespace
