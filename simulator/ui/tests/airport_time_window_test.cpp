// The airport, date and time, quick-flight and planet windows used through
// clicks posted into the frame's real event procedure while the window
// draws in every pass. The texts and numbers drawn, the runways' quads and
// the flight starts and menu commands the windows ask for are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/list_support.h"
#include "platform/io_utils.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/ui/airport_time_windows.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/ui/tests/window_shot.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// Lets window code draw through the real graphics calls while link-time wrappers note what it
// draws and swallow what it would start. A test picks a window procedure in `manage`, and the page
// function installed by the fixture runs it on each pass while the test window is on top. Clicks
// and presses change the shared globals (mnw, set, con, env, msc, flt), and the tests then read
// those globals, the recorded texts, numbers and pixels, or the lists of requested flights and
// menu items. The fixture resets the globals the tests rely on first, since they outlive a single
// test.
struct drawn_number {
  float x, y, value;
};
std::vector<drawn_number> g_numbers;
std::vector<std::pair<int, int>> g_flights;  // init_flt_0's requests
std::vector<int> g_menus;                    // APPLICATION_handlemenu's items

// With the linker's wrap option, calls to the mangled name of OGL_number arrive at the __wrap_
// function, and the __real_ name reaches the original. The encoded parameter types must match the
// real signature, or the wrapper is not bound to it.
extern "C" void __real__Z10OGL_numberifffiii(int, float, float, float, int, int, int);
extern "C" void __wrap__Z10OGL_numberifffiii(int color, float x, float y, float v, int dig, int dec, int cs) {
  g_numbers.push_back({x, y, v});
  __real__Z10OGL_numberifffiii(color, x, y, v, dig, dec, cs);
}
// Nothing is forwarded here, so a window that asks for a flight leaves just its two request codes
// and no flight begins inside the test.
extern "C" void __wrap__Z10init_flt_0ii(int a, int b) { g_flights.push_back({a, b}); }
extern "C" void __wrap__Z15check_for_shiftdd(double, double) {}
extern "C" void __wrap__Z22APPLICATION_handlemenui(int item) { g_menus.push_back(item); }

namespace {

// A runway of `len` by `wid` metres centred on (lat, lon), heading psi.
vec_rwy_struct runway(float lat, float lon, float psi, float len, float wid, const char* num) {
  // The record starts zeroed, so a two-character designator such as "09" is followed by a zero
  // byte. At most three characters are copied, without a terminator.
  vec_rwy_struct r{};
  r.lat = lat;
  r.lon = lon;
  r.psi_true = psi;
  r.len = len;
  r.width = wid;
  std::memcpy(r.num_str, num, std::min<size_t>(3, std::strlen(num)));
  return r;
}

// The identifier is cut to five characters and copied into a zeroed field. The runway list is
// taken by value and moved in, so an empty list makes an airport without runways.
vec_apt_struct airport(const char* id, const std::string& name, std::vector<vec_rwy_struct> rwy) {
  vec_apt_struct a{};
  std::memcpy(a.apt_id, id, std::min<size_t>(5, std::strlen(id)));
  a.apt_name = name;
  a.h = 350.0f;
  a.rwy = std::move(rwy);
  return a;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    vec_apt.clear();
    msc.loc_apt_wrl = 0;
    mnw.locl_time = 43200.0f;
    mnw.sys_offset_hours = 0.0f;
    mnw.locl_date_jan1 = 100;
    mnw.use_sys_time = 0;
    mnw.start_qfl = 0;
    // Longitude 0 puts the aircraft in time zone 0, so local and Zulu time agree until a test
    // moves it.
    flt[0].dob_lon = 0.0;
    set.start_ramp = 0;
    set.numacf = 1;
    env.planet = 0;
    con.planet_rad = 6378145.0f;
    con.planet_mu = 3.986012e14f;
    env.lat_sou = 34.0f;
    env.lon_wes = -118.0f;
    g_flights.clear();
    g_menus.clear();
    // A button that closes the window clears mnw.top_win, and from then on the page draws nothing
    // until reopen() is called. The clock is overridden before manage() runs, so the window sees
    // the fixed time in that same pass.
    ls::set_page([this] {
      if (mnw.top_win != ls::kWindow) return;
      if (fixed_time >= 0.0f) mnw.real_time = fixed_time;
      manage();
    });
  }
  // The page function holds this fixture's `this` pointer, so it has to be removed before the
  // fixture is destroyed.
  void TearDown() override { ls::set_page(nullptr); }

  // What one pass draws.
  void draw() {
    // Clearing first means that the lookups below see a single pass. Tests that call ls::pass()
    // directly let the records pile up instead.
    g_texts.clear();
    g_numbers.clear();
    ls::pass();
  }
  bool drew(const std::string& s) const {
    for (const drawn_text& t : g_texts)
      if (t.text == s) return true;
    return false;
  }
  static std::string text_at(float x, float y) { return drawn_text_at(x, y); }
  // Positions are compared exactly, so the caller must give the very coordinates the window draws
  // at. With no match the result is NAN, which fails both equality and nearness checks rather than
  // passing for a value.
  float number_at(float x, float y) const {
    for (const drawn_number& n : g_numbers)
      if (n.x == x && n.y == y) return n.value;
    return NAN;
  }
  // Opens the window again after a button closed it.
  static void reopen() { mnw.top_win = ls::kWindow; }

  // Must be set before the first pass: calling an empty std::function throws.
  std::function<void()> manage;
  // Seconds put into mnw.real_time on each pass; a negative value leaves the running clock alone.
  float fixed_time = -1.0f;
};

// San Bernardino's two runways, and airports that have no size or no runway.
std::vector<vec_apt_struct> airports() {
  // The tests refer to these by index: 0 has one runway, 1 has two, 2 has a runway of no length or
  // width, 3 has none, and 4 is the last valid index.
  return {airport("KAAA", "Alpha Field", {runway(34.5f, -117.5f, 90.0f, 1000.0f, 30.0f, "09")}),
          airport("KSBD", "San Bernardino Intl",
                  {runway(34.0953f, -117.2350f, 56.0f, 3048.0f, 61.0f, "06"),
                   runway(34.0990f, -117.2300f, 56.0f, 600.0f, 20.0f, "07")}),
          airport("KPNT", "Point Field", {runway(33.0f, -116.0f, 0.0f, 0.0f, 0.0f, "18")}),
          airport("KNRW", "No Runway Field", {}), airport("KZZZ", "Zulu Field", {runway(32.0f, -115.0f, 0.0f, 800.0f, 20.0f, "18")})};
}

using AirportTimeWindow = WindowTest;
using QuickFlightWindow = WindowTest;
using PlanetWindow = WindowTest;

// The zone is the longitude divided by 15, rounded, and Zulu is local time less the zone's hours,
// wrapped into the day. For longitude 100 the zone is 7, so 1000 - 25200 = -24200, and adding
// 86400 gives 62200. A local time of exactly 86400 stays as it is and reads 24:00, and NAN becomes
// 0.
TEST_F(AirportTimeWindow, TheClockTextsAndTheZuluTime) {
  manage = manage_tim;
  struct row {
    float local, offset;
    double lon;
    float zulu;
    const char* shown;
  } const rows[] = {
      {86400.0f, 0.0f, 0.0, 86400.0f, "24:00 local"}, {0.0f, 0.0f, 0.0, 0.0f, "00:00 local"},
      {1000.0f, 0.0f, 100.0, 62200.0f, "00:16 local"},   // zone 7
      {0.0f, 0.0f, -7.5, 3600.0f, "00:00 local"},        // zone -1: halves away from zero
      {0.0f, 0.0f, 7.4, 0.0f, "00:00 local"},            // zone 0
      {3600.0f, -24.0f, 0.0, 3600.0f, "01:00 local"},    // a whole day back wraps once
      {5000.0f, 24.0f, -180.0, 48200.0f, "01:23 local"},  // zone -12 and a day ahead
      {NAN, 0.0f, 0.0, 0.0f, "00:00 local"},
  };
  for (const row& r : rows) {
    mnw.locl_time = r.local;
    mnw.sys_offset_hours = r.offset;
    flt[0].dob_lon = r.lon;
    draw();
    EXPECT_EQ(mnw.zulu_time, r.zulu) << r.local << " s at " << r.lon;
    EXPECT_EQ(text_at(40, 155), r.shown) << r.local;
  }
  // The Zulu text shows the time as it stood before the pass.
  mnw.locl_time = 1000.0f;
  flt[0].dob_lon = 100.0;
  // The first pass computes 62200 s and the second shows it, as 17:16 with the odd 40 seconds
  // dropped. After one pass the text would still come from the last table row.
  draw();
  draw();
  EXPECT_EQ(text_at(120, 155), "17:16 Zulu");
  keep_window_shot("date_and_time_window");
}

// Days count from 0 on January 1 through a 366-day year: January takes 0 to 30 and February 31 to
// 59, so day 59 is February 29 and day 60 is March 1. Values outside 0 to 365 are pulled to the
// nearer end and stored back.
TEST_F(AirportTimeWindow, TheDayOfTheYearShowsItsMonthAndDay) {
  manage = manage_tim;
  struct row {
    int day;
    const char* month;
    int of_month, kept;
  } const rows[] = {{0, "Jan", 1, 0},     {59, "Feb", 29, 59},  {60, "Mar", 1, 60},
                    {365, "Dec", 31, 365}, {-40, "Jan", 1, 0}, {100000, "Dec", 31, 365}};
  for (const row& r : rows) {
    mnw.locl_date_jan1 = r.day;
    draw();
    EXPECT_EQ(text_at(40, 35), r.month) << r.day;
    EXPECT_EQ(number_at(60, 35), (float)r.of_month) << r.day;
    EXPECT_EQ(mnw.locl_date_jan1, r.kept) << r.day;
  }
  // Thirteen month marks, January again at the year's end.
  EXPECT_EQ(text_at(24, 68), "Jan");
  EXPECT_EQ(text_at(524, 68), "Jan");
  // The date slider sets the day.
  ls::post_press(36.0f + 500.0f * 60.0f / 365.0f, 80.0f);
  // The press and the release get a pass each, so the slider sees the button held before it goes
  // up. Day 60 lies 500 * 60 / 365 = 82.2 units along the slider, at x = 118.2, and one day of
  // tolerance covers the rounding.
  ls::pass();
  ls::post_release();
  ls::pass();
  EXPECT_NEAR(mnw.locl_date_jan1, 60, 1);
}

TEST_F(AirportTimeWindow, BothComputerClockBoxesToggleOneSwitch) {
  manage = manage_tim;
  ls::pass();
  ls::click(430, 159);
  EXPECT_EQ(mnw.use_sys_time, 1);
  // The second box turns off what the first turned on, which shows that both work on the same
  // variable.
  ls::click(430, 39);
  EXPECT_EQ(mnw.use_sys_time, 0);
  ls::click(430, 39);
  EXPECT_EQ(mnw.use_sys_time, 1);
}

TEST_F(AirportTimeWindow, CancelKeepsTheAirportScrolledToAndSelectStartsThere) {
  manage = manage_apt;
  vec_apt = airports();
  ls::pass();
  ls::click(150, 170);  // the row under the chosen one
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  keep_window_shot("airport_window");
  ls::click(43, 28);
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  EXPECT_TRUE(g_flights.empty());
  for (int ramp : {0, 1}) {
    // The preceding Cancel or Select closed the window, so without this the page would draw
    // nothing and the click would have no effect.
    reopen();
    set.start_ramp = ramp;
    ls::pass();
    ls::click(247, 28);
    EXPECT_EQ(mnw.top_win, 0);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(g_flights.size(), 1u);
    EXPECT_EQ(g_flights[0], std::make_pair(608, ramp ? 600 : 601));
    EXPECT_EQ(msc.loc_apt_wrl, 1);
    g_flights.clear();
  }
}

TEST_F(AirportTimeWindow, AnAirportWithoutRunwaysOrAnEmptyListStartsNothing) {
  manage = manage_apt;
  vec_apt = airports();
  msc.loc_apt_wrl = 3;  // no runway
  draw();
  EXPECT_TRUE(drew("No Runway Field"));
  ls::click(247, 28);
  EXPECT_EQ(mnw.top_win, ls::kWindow);
  EXPECT_TRUE(g_flights.empty());
  vec_apt.clear();
  // With no airports an index of 7 cannot be valid, yet it must survive the passes and clicks
  // below unchanged. Clamping takes place once the list has entries: 40 becomes 4 for five
  // airports.
  msc.loc_apt_wrl = 7;
  draw();
  EXPECT_TRUE(drew("No airports are loaded."));
  ls::click(247, 28);
  ls::click(43, 28);
  EXPECT_EQ(mnw.top_win, ls::kWindow);
  EXPECT_TRUE(g_flights.empty());
  EXPECT_EQ(msc.loc_apt_wrl, 7);
  // An index left outside the list by another writer is taken back into it.
  vec_apt = airports();
  msc.loc_apt_wrl = 40;
  draw();
  EXPECT_EQ(msc.loc_apt_wrl, 4);
  EXPECT_TRUE(drew("Zulu Field"));
}

TEST_F(AirportTimeWindow, TheRunwaysFillNineTenthsOfTheBox) {
  vec_apt = airports();
  // The drawing box of window 2.
  constexpr float x1 = 331, y1 = 10, x2 = 621, y2 = 300;
  struct row {
    int apt;
    bool drawn;
  } const rows[] = {{1, true}, {0, true}, {2, true}, {3, false}};
  for (const row& r : rows) {
    // The lambda refers to the loop's `r`, so it may run only within this iteration, as the pass
    // below does.
    manage = [&] { util_any_apt_plot(r.apt, x1, y1, x2, y2); };
    gl_record::start();
    ls::pass();
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    int quads = 0;
    for (const gl_record::primitive& p : gl_record::got().prims) {
      if (p.mode != GL_QUADS) continue;
      for (const gl_record::vertex& v : p.v) {
        lo_x = std::min(lo_x, v.x), hi_x = std::max(hi_x, v.x);
        lo_y = std::min(lo_y, v.y), hi_y = std::max(hi_y, v.y);
        // Counts corners, four to a quad; the checks below ask only whether there were any.
        quads++;
      }
    }
    // Plotting an airport must leave the region's corner as SetUp set it and the map zoom at 1,
    // because these globals are shared with other drawing.
    EXPECT_EQ(env.lat_sou, 34.0f);
    EXPECT_EQ(env.lon_wes, -118.0f);
    EXPECT_EQ(mnw.map_zoom, 1.0f);
    if (!r.drawn) {
      EXPECT_EQ(quads, 0) << r.apt;
      continue;
    }
    ASSERT_GT(quads, 0) << r.apt;
    EXPECT_NEAR((lo_x + hi_x) / 2.0f, (x1 + x2) / 2.0f, 0.5f) << r.apt;
    EXPECT_NEAR((lo_y + hi_y) / 2.0f, (y1 + y2) / 2.0f, 0.5f) << r.apt;
    if (r.apt == 2) {  // a point: 2 km across the box
      EXPECT_LT(hi_x - lo_x, 0.1f * (x2 - x1));
      continue;
    }
    // Both axes share one scale, so just the larger extent reaches nine tenths: 261 of the box's
    // 290 units.
    const float fill = std::max((hi_x - lo_x) / (x2 - x1), (hi_y - lo_y) / (y2 - y1));
    EXPECT_NEAR(fill, 0.9f, 0.005f) << r.apt;
  }
}

TEST_F(QuickFlightWindow, ThePreviewTurnsTheAircraftAndPutsItBack) {
  manage = manage_qfl;
  vec_apt = airports();
  // The aircraft and its resources are looked for below the working directory, so the test has to
  // run from the data tree's folder.
  const std::string program = std::filesystem::current_path().string() + "/";
  app_path = program;
  afl_path = program + "Airfoils:";
  acf_path = program + "Aircraft:";
  bmp_path = program + "Resources:bitmaps:";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:General Aviation:Trainer Four:Trainer Four.acf",
                program.c_str());
  wav_path = program + "Resources:sounds:";
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  ren.zoom_act = 1.0f;
  ren.current_alpha = 1.0f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "Aircraft:General Aviation:Trainer Four:Trainer Four.acf");
  std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Trainer Four.acf");
  try {
    ASSERT_EQ(load_plane(0), 1);
    draw();
  } catch (const XException& e) {
    FAIL() << e.c1_ << " " << e.c2_ << " " << e.c3_ << " " << e.file_ << ":" << e.line_;
  }
  // Written after the load, so the captions checked below do not depend on what the aircraft file
  // contains.
  std::snprintf(veh[0].author, sizeof veh[0].author, "A. Builder");
  std::snprintf(veh[0].descrip, sizeof veh[0].descrip, "A two-seat trainer");
  // Six different values, so a field left changed or swapped with another shows up. They are
  // compared exactly, which means the preview has to put back the same bits.
  flt[0].dob_x = 1234.5;
  flt[0].dob_y = -17.25;
  flt[0].dob_z = 9.0e5;
  flt[0].the = 3.5f;
  flt[0].psi = 271.0f;
  flt[0].phi = -12.0f;
  struct row {
    float t;
    const char* caption;
    const char* below;
  } const rows[] = {{1, "About this aircraft:", "A two-seat trainer"},
                    {3, "Made by:", "A. Builder"},
                    {7, "About this aircraft:", "A two-seat trainer"}};
  for (const row& r : rows) {
    fixed_time = r.t;
    draw();
    EXPECT_EQ(text_at(677, 413), r.caption) << r.t;
    EXPECT_EQ(text_at(677, 403), r.below) << r.t;
    EXPECT_EQ(flt[0].dob_x, 1234.5);
    EXPECT_EQ(flt[0].dob_y, -17.25);
    EXPECT_EQ(flt[0].dob_z, 9.0e5);
    EXPECT_EQ(flt[0].the, 3.5f);
    EXPECT_EQ(flt[0].psi, 271.0f);
    EXPECT_EQ(flt[0].phi, -12.0f);
  }
  // The design's real path on one line, its front dropped where it does not fit.
  {
    const std::string shown = text_at(677, 191), whole = shown_path(veh[0].path);
    ASSERT_GT(shown.size(), 3u);
    // Removes a leading "..." so that the rest can be compared with the end of the full path. The
    // size check that follows keeps the unsigned subtraction from wrapping.
    const std::string tail = shown.rfind("...", 0) == 0 ? shown.substr(3) : shown;
    ASSERT_LE(tail.size(), whole.size());
    EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail) << shown;
    EXPECT_NE(tail.find("Trainer Four.acf"), std::string::npos) << shown;
  }
  // The aircraft stands in the preview box: pixels there differ from the panel's.
  const std::vector<unsigned char> f = ls::frame_now();
  // Packs a pixel's three bytes into one number, from rows of 1024 pixels. Pixel (680, 200) starts
  // at byte (200 * 1024 + 680) * 3 = 616440.
  auto at = [&](int x, int y) {
    const unsigned char* p = &f[((size_t)y * 1024 + x) * 3];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  // The box's corner pixel serves as the background colour. More than 500 of the 180 * 260 = 46800
  // pixels must differ from it.
  const int panel = at(680, 200);
  int differ = 0;
  for (int y = 200; y < 380; y++)
    for (int x = 680; x < 940; x++) differ += at(x, y) != panel;
  EXPECT_GT(differ, 500);
  keep_window_shot("quick_flight_window");
}

TEST_F(QuickFlightWindow, TheOpenButtonAndTheStartSwitch) {
  manage = manage_qfl;
  vec_apt = airports();
  // SetUp's 43200 is the very time the slider is asked for at the end, so starting elsewhere makes
  // that check depend on the drag.
  mnw.locl_time = 1000.0f;
  ls::pass();
  ls::click(812, 149);
  EXPECT_EQ(g_menus, std::vector<int>{300});
  EXPECT_EQ(mnw.top_win, ls::kWindow);
  ls::click(447, 274);
  EXPECT_EQ(mnw.start_qfl, 1);
  ls::click(447, 274);
  EXPECT_EQ(mnw.start_qfl, 0);
  // The airport list sits at its offset: its next row chooses the next airport.
  ls::click(356 + 130, 608 - 10);
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  // And the time slider at (406, 80).
  ls::post_press(406.0f + 250.0f, 80.0f);
  ls::pass();
  ls::post_release();
  ls::pass();
  // Halfway along the 500-unit slider is noon. One unit is 86400 / 500 = 172.8 s, hence the
  // tolerance of 200.
  EXPECT_NEAR(mnw.locl_time, 43200.0f, 200.0f);
}

// Gravity is mu divided by the radius squared: 3.986012e14 / 6378145² = 9.7983. The window shows
// mu in units of 1e14 and the radius in kilometres, while con holds both unscaled.
TEST_F(PlanetWindow, TheStandardsAndTheGravity) {
  manage = manage_env;
  ls::pass();
  struct row {
    float x, y;  // the button
    float g, mu, km, temp, baro;
    int planet;
  } const rows[] = {{300, 365, 9.7983f, 3.98601f, 6378.0f, 15.0f, 29.92f, 0},
                    {300, 315, 3.7146f, 0.42845f, 3396.0f, -60.0f, 0.3676f, 1}};
  for (const row& r : rows) {
    ls::click(r.x, r.y);
    draw();
    EXPECT_NEAR(con.lcl_g, r.g, 0.00005f);
    EXPECT_NEAR(number_at(254, 265), r.g, 0.00005f);
    EXPECT_NEAR(number_at(104, 365), r.mu, 0.000005f);
    EXPECT_NEAR(number_at(104, 315), r.km, 0.5f);
    EXPECT_EQ(con.sl_T_cel, r.temp);
    EXPECT_EQ(env.planet, r.planet);
    EXPECT_EQ(nav.baro_setting_HG, r.baro);
  }
  keep_window_shot("planet_window");
  // The gravity field is a result: an edit does not last.
  ls::click(255, 277);
  // The next pass computes gravity again from mu and the radius, so the Mars value returns.
  draw();
  EXPECT_NEAR(con.lcl_g, 3.7146f, 0.00005f);
  // Passes without an edit keep the two scaled constants bit for bit.
  con.planet_mu = 3.986012e14f;
  con.planet_rad = 6378145.0f;
  // Converting to display units and back can round, and writing that back on each pass would let
  // the constants drift; hence many passes and an exact comparison.
  for (int k = 0; k < 100; k++) ls::pass();
  EXPECT_EQ(con.planet_mu, 3.986012e14f);
  EXPECT_EQ(con.planet_rad, 6378145.0f);
  // Typed down to nothing, they keep a finite gravity.
  con.planet_mu = 0.0f;
  con.planet_rad = 0.0f;
  draw();
  // The lower limits of 1000 m and 1e9 keep the division finite: at both limits gravity is 1e9 /
  // 1e6 = 1000.
  EXPECT_TRUE(std::isfinite(con.lcl_g));
  EXPECT_GE(con.planet_rad, 1000.0f);
  EXPECT_GE(con.planet_mu, 1.0e9f);
  // A radius column stepped down from 1 km stops at 1 km.
  con.planet_rad = 1000.0f;
  ls::pass();
  ls::click(155, 311);
  EXPECT_EQ(con.planet_rad, 1000.0f);
}

}  // namespace
