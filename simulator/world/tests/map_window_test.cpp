// The map window used as a user uses it: clicks posted into the frame's real
// event procedure while the window draws in every pass; the map drawing and
// the flight starts are recorded through the window's hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/world/map_window.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

namespace {

int maps_drawn = 0, profiles_drawn = 0;
std::vector<std::pair<int, int>> user_starts;
struct placed {
  int p;
  float psi, x, y, z, v;
};
std::vector<placed> placements;

class MapWindow;
class MapWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    list_win = mnw.top_win;
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    MAP_set_hooks({[](int) {
                     maps_drawn++;
                     // The map's scale as the drawing leaves it: the region fits.
                     mnw.map_pix_per_meter = mnw.map_zoom * std::min((mnw.map_x2_pix - mnw.map_x1_pix) / (env.hi_x - env.lo_x),
                                                                     (mnw.map_y2_pix - mnw.map_y1_pix) / (env.hi_z - env.lo_z));
                   },
                   [] { profiles_drawn++; }, [](int a, int b) { user_starts.push_back({a, b}); },
                   [](int p, float, float psi, float, float x, float y, float z, float v, int) {
                     placements.push_back({p, psi, x, y, z, v});
                   }});
    maps_drawn = profiles_drawn = 0;
    user_starts.clear();
    placements.clear();
    env.planet = 0;
    con.planet_rad = 6378145.0f, con.planet_mu = 3.986e14f;
    con.fttomtrs = 0.3048f, con.mtrstoft = 3.2808399f, con.msctokts = 1.9438445f, con.ktstomsc = 0.5144444f;
    env.lat_sou = 34, env.lon_wes = -118;
    env.lo_x = -46000, env.hi_x = 46000, env.lo_z = -55000, env.hi_z = 55000;
    mnw.map_zoom = 1, mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
    set.numacf = 1;  // more would be loaded at a window switch
    set.cus_alt = 1000, set.cus_v = 50, set.cus_psi = 90;
    veh[0].Vne_kts = 200;
    vec_apt.clear();
    msc.plt_apt_wrl = 0;
    net.use_ip[17] = 0;
  }
  void TearDown() override {
    ls::set_page(nullptr);
    mnw.top_win = list_win;  // the test's own window, as the frame left it
    set.numacf = 1;          // no other aircraft to load at the next window switch
  }
  int list_win = 0;
  // The map window full screen inside the test's window, drawn every pass.
  static void open_map(int win) {
    map_win = win;
    ls::set_page([] {
      if (map_win == 0) return;
      mnw.top_win = map_win;
      mnw.puff1 = 1;  // the once-a-second lookups every pass
      mnw.win_x = mnw.win_y = 0;
      mnw.win_dx = 1024, mnw.win_dy = 768;
      manage_map();
      if (mnw.top_win != map_win) map_win = 0;
    });
    ls::pass();
  }
  static int map_win;
};

int MapWindow::map_win = 0;

TEST_F(MapWindow, TheThreeLayouts) {
  vec_apt.push_back(zero_apt);
  struct layout { int win; float x1, y1, x2, y2; bool profile; } layouts[] = {
      {16, 15, 15, 905, 701, false}, {19, 163, 225, 905, 701, true}, {23, 15, 225, 905, 701, true}};
  for (const layout& l : layouts) {
    open_map(l.win);
    profiles_drawn = 0;
    ls::pass();
    EXPECT_EQ(mnw.map_x1_pix, l.x1) << l.win;
    EXPECT_EQ(mnw.map_y1_pix, l.y1) << l.win;
    EXPECT_EQ(mnw.map_x2_pix, l.x2) << l.win;
    EXPECT_EQ(mnw.map_y2_pix, l.y2) << l.win;
    EXPECT_EQ(profiles_drawn > 0, l.profile) << l.win;
  }
  EXPECT_GT(maps_drawn, 0);
}

// The placement settings beside the local map: every label whole in the
// column right of the map, none over another.
using WindowLabels = MapWindow;
TEST_F(WindowLabels, LocalMapPlacementLabelsBesideTheMapApart) {
  set.numacf = 3;
  open_map(16);
  g_texts.clear();
  ls::pass();
  set.numacf = 1;
  struct box {
    std::string text;
    float x1, y1, x2, y2;
  };
  std::vector<box> column;
  for (const drawn_text& t : g_texts)
    if (t.x + str_dx(t.text) > mnw.map_x2_pix && t.y > 300.0f)
      column.push_back({t.text, t.x, t.y - 2.0f, t.x + str_dx(t.text), t.y + 8.0f});
  for (const char* want : {"Heading", "Speed kt", "Your aircraft", "Aircraft 1", "Aircraft 2"}) {
    const auto it = std::find_if(column.begin(), column.end(), [&](const box& b) { return b.text == want; });
    ASSERT_NE(it, column.end()) << want;
    EXPECT_GE(it->x1, mnw.map_x2_pix + 2.0f) << want << " begins over the map";
    EXPECT_LE(it->x2, 1024.0f - 2.0f) << want << " runs past the window";
  }
  for (size_t a = 0; a < column.size(); a++)
    for (size_t b = a + 1; b < column.size(); b++) {
      const box &p = column[a], &q = column[b];
      EXPECT_TRUE(p.x2 <= q.x1 || q.x2 <= p.x1 || p.y2 <= q.y1 || q.y2 <= p.y1) << p.text << " / " << q.text;
    }
}

TEST_F(MapWindow, TheSpeedFieldStaysBelowTheLimit) {
  // Vne 200 kt at 11 km: 1.5 x 200 / sqrt(0.297) is about 550 kt.
  set.cus_alt = 11000, set.cus_v = 400;  // 778 kt
  open_map(16);
  EXPECT_NEAR(set.cus_v * con.msctokts, 550.0f, 11.0f);
}

TEST_F(MapWindow, MapStartsByAClickOnTheMap) {
  set.cus_acf_to_place = 3;
  open_map(16);
  // Exactly on the left edge: placed, window kept; one unit outside: nothing.
  ls::click(15.0f, 300.0f);
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].p, 3);
  EXPECT_NEAR(placements[0].v, 50.0f, 0.01f);
  EXPECT_EQ(mnw.top_win, 16);
  ls::click(14.0f, 300.0f);
  EXPECT_EQ(placements.size(), 1u);
  // The user's aircraft: a new flight there and the window closed.
  set.cus_acf_to_place = 0;
  ls::click(460.0f, 358.0f);
  ASSERT_EQ(user_starts.size(), 1u);
  EXPECT_EQ(user_starts[0], std::make_pair(1200, 0));
  EXPECT_EQ(map_win, 0);
}

TEST_F(MapWindow, MapStartsFromTheInstructorsRunways) {
  // Airport 1 of the region: a taxiway, a helipad and runway 09/27, index 2.
  vec_apt.assign(2, zero_apt);
  vec_apt_struct& a = vec_apt[1];
  std::memcpy(a.apt_id, "KEDW", 4);
  a.inreg = 1;
  for (const char* n : {"x1", "H1", "09"}) {
    vec_rwy_struct r = zero_rwy;
    r.lat = 34.9f, r.lon = -117.9f, r.psi_true = 90, r.len = 3000;
    std::memcpy(r.num_str, n, 2);
    a.rwy.push_back(r);
  }
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = 1;
  msc.plt_apt_wrl = 0;
  open_map(19);
  ls::click(40.0f, 695.0f);
  ls::post_text("kedw");
  ls::pass();
  ls::pass();
  EXPECT_EQ(msc.plt_apt_wrl, 1) << "the typed airport is the profile's";
  // "long" in the second row of runway 2 (the helipad's rows come first).
  ls::click(136.0f, 589.0f);
  ASSERT_EQ(user_starts.size(), 1u);
  EXPECT_EQ(user_starts[0], std::make_pair(608, 603));
  EXPECT_EQ(msc.lcl_rwy_ram, 2);
  EXPECT_EQ(msc.backwards, 1);
}

TEST(MapStarts, ThePeerTextAndTheAircraftLabel) {
  struct pmap { float lon, lat, psi, alt, v; int acf; const char* text; } cases[] = {
      {-122.5f, 37.25f, 90, 1000, 50, 0, "377500053725000900010000005000"},
      {-122.5f, 37.25f, 90, -20, 50, 0, "37750005372500090-0002000050" "00"},
      {-122.5f, 37.25f, 90, 2e6f, 2e5f, 120, "377500053725000909999999999999"}};
  for (const pmap& c : cases) EXPECT_EQ(map_pmap_text(c.lon, c.lat, c.psi, c.alt, c.v, c.acf), c.text);

  struct label { const char* text; const char* shown; } labels[] = {
      {"Plane %d %s%n", "Plane 3 %s%n"}, {"Aircraft %.0f", "Aircraft 3"}, {"No number", "No number"},
      {"100%", "100%"}};
  for (const label& l : labels) EXPECT_EQ(map_aircraft_label(l.text, 3), l.shown);
}

}  // namespace
