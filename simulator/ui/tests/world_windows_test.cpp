// The world map and the flight-path view, drawn in every pass of the
// frame's real event procedure with clicks posted into its queue. What they
// hand to OpenGL is recorded; the flight starts and the terrain drawing
// they ask for are recorded in place of being made.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/records/snap.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/window_shot.h"
#include "simulator/ui/windows.h"
#include "simulator/ui/world_map_window.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// What the wrappers below were called with. They outlive a single test, so SetUp empties them, and
// a test that checks several passes clears them again between rows.
std::vector<std::pair<int, int>> g_flights;
std::vector<std::pair<double, double>> g_shifts;
std::vector<std::array<int, 4>> g_terrain;  // the plot window each terrain drawing saw
int g_paths = 0;

// The linker's --wrap option sends calls of a symbol to __wrap_ plus its name. That name is the
// mangled C++ one, so extern "C" must keep the compiler from mangling it again, and a changed
// parameter list needs a new name here.
extern "C" void __wrap__Z10init_flt_0ii(int a, int b) { g_flights.push_back({a, b}); }
extern "C" void __wrap__Z15check_for_shiftdd(double lat, double lon) { g_shifts.push_back({lat, lon}); }
// The plot window is copied at the moment of the call, because the view puts the old values back
// before the pass ends and a later look at ren would miss them.
extern "C" void __wrap__Z24SIM_terrain_whole_regionv() {
  g_terrain.push_back({ren.i1_plot, ren.i2_plot, ren.j1_plot, ren.j2_plot});
}
extern "C" void __wrap__Z18SIM_flight_path_3dv() { g_paths++; }

namespace {

vec_apt_struct airport_at(float lat, float lon) {
  vec_apt_struct a{};
  std::memcpy(a.apt_id, "KXYZ", 4);
  a.apt_name = "Somewhere";
  vec_rwy_struct r{};
  r.lat = lat;
  r.lon = lon;
  r.len = 1000.0f;
  r.width = 30.0f;
  a.rwy.push_back(r);
  return a;
}

double rad(double d) { return d * M_PI / 180.0; }

// Runs one window procedure inside the frame's event loop. A test picks the procedure with
// `manage` and the time step with `prd`, sets the globals, then calls ls::pass or ls::click and
// looks at the records.
class WorldWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    vec_apt.clear();
    // All snapshots are marked unused, so only the slots a test marks can add points to the globe.
    std::memset(&pat, 0, sizeof pat);
    msc.loc_apt_wrl = 0;
    env.planet = 0;
    con.planet_rad = 6378145.0f;
    con.sl_r_met = 1.225f;
    con.fttomtrs = 0.3048f;
    con.radtodeg = 57.29578f;
    con.degtorad = 1.0f / con.radtodeg;
    veh[0].est_Vs_msc = 30.0f;
    ren.plan_zoom = 7.0f;
    ren.current_alpha = 1.0f;
    set.numacf = 1;
    set.start_ramp = 0;
    ren.night_vision_on = 0;
    g_flights.clear();
    g_shifts.clear();
    g_terrain.clear();
    g_paths = 0;
    // The page goes through the members, so a test can change `manage` or `prd` between passes
    // without setting the page again. It captures `this`, which is why TearDown must take it out
    // before the fixture goes.
    ls::set_page([this] {
      if (mnw.top_win != ls::kWindow) return;
      if (prd >= 0.0f) mnw.prd_UI = prd;
      manage();
    });
    // The globe's first pass of all turns it at random; the tests set it after.
    manage = manage_wrl;
    ls::pass();
  }
  void TearDown() override { ls::set_page(nullptr); }

  // The globe held still at this turn, its target the same.
  void hold(float lat_angle, float lon_angle) {
    // Angle and target are set together, so there is no distance left to close. The point then
    // facing the viewer has latitude lat_angle and longitude -90 - lon_angle: hold(25, 40) faces
    // 25, -130.
    world_map_lat_angle() = lat_angle;
    world_map_lon_angle() = lon_angle;
    ren.circ_the_rad = (float)rad(lat_angle);
    ren.circ_psi_rad = (float)rad(lon_angle);
  }
  // Where (window units) the first point of the batch of points was drawn,
  // worked out from the recorded frustum, viewport and model-view.
  static std::pair<float, float> first_point_on_screen() {
    const gl_record::log& log = gl_record::got();
    for (const gl_record::primitive& p : log.prims) {
      if (p.mode != GL_POINTS || p.v.empty()) continue;
      const auto& m = p.modelview;
      const float v[4] = {p.v[0].x, p.v[0].y, p.v[0].z, 1.0f};
      float e[4] = {};
      // OpenGL keeps matrices by column, so row r, column c is m[c * 4 + r].
      for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) e[r] += m[c * 4 + r] * v[c];
      const auto& f = log.frustum.back();  // left, right, bottom, top, near, far
      // Relies on the pass setting the globe's viewport second to last; another viewport call
      // after the globe would make this pick the wrong one.
      const auto& vp = log.viewport[log.viewport.size() - 2];  // the globe's, before the flat one
      // The perspective divide, with -e[2] as the depth since the eye looks down negative z. The
      // frustum's off-centre terms are left out, so this holds only for a frustum symmetric about
      // the axis.
      const double xn = 2.0 * f[4] / (f[1] - f[0]) * e[0] / -e[2];
      const double yn = 2.0 * f[4] / (f[3] - f[2]) * e[1] / -e[2];
      const double px = vp[0] + (xn + 1.0) / 2.0 * vp[2], py = vp[1] + (yn + 1.0) / 2.0 * vp[3];
      // Pixels become window units by undoing the scale and then the window's corner; only x has
      // the extra offset x_off.
      return {(float)(px / mnw.xy_scale - mnw.x_off - mnw.win_x), (float)(py / mnw.xy_scale - mnw.win_y)};
    }
    ADD_FAILURE() << "no points drawn";
    return {0.0f, 0.0f};
  }
  float centre_x() const { return mnw.win_dx / 2.0f; }
  // The globe's view starts 10 units above the bottom and is 40 lower than the window: a window
  // 750 high has its centre at 10 + 710 / 2 = 365.
  float centre_y() const { return 10.0f + (mnw.win_dy - 40.0f) / 2.0f; }

  std::function<void()> manage;
  // Seconds per pass handed to mnw.prd_UI; a negative value leaves the frame's own time in place,
  // and 0 stops the globe from turning.
  float prd = -1.0f;
};

using WorldMapWindow = WorldWindowTest;
using FlightPathView = WorldWindowTest;

TEST_F(WorldMapWindow, TheGlobeClosesOnItsTargetTheShortWay) {
  manage = manage_wrl;
  prd = 0.01f;
  struct row {
    // A step of 0.01 s covers a tenth of the way. From -179 to 179 the short way is -2 degrees,
    // giving -179.2: the angle may run past 180 and is not wrapped.
    float from, target, after;
  } const rows[] = {{10.0f, 20.0f, 11.0f}, {-179.0f, 179.0f, -179.2f}, {179.0f, -179.0f, 179.2f}};
  for (const row& r : rows) {
    hold(0.0f, r.from);
    ren.circ_psi_rad = (float)rad(r.target);
    ls::pass();
    EXPECT_NEAR(world_map_lon_angle(), r.after, 0.001f) << r.from << " to " << r.target;
  }
  hold(30.0f, 0.0f);
  ren.circ_the_rad = (float)rad(40.0);
  ls::pass();
  EXPECT_NEAR(world_map_lat_angle(), 31.0f, 0.001f);
}

TEST_F(WorldMapWindow, TheCentreReadsThePointFacingTheViewer) {
  manage = manage_wrl;
  prd = 0.0f;
  for (float zoom : {7.0f, 70.0f}) {
    ren.plan_zoom = zoom;
    hold(25.0f, 40.0f);
    float lat, lon;
    ls::pass();
    ASSERT_TRUE(world_map_point(centre_x(), centre_y(), &lat, &lon));
    EXPECT_NEAR(lat, 25.0f, 0.01f);
    EXPECT_NEAR(lon, -130.0f, 0.01f);
    // Beside the globe there is no point; close up the globe fills the view.
    EXPECT_EQ(world_map_point(15.0f, 15.0f, &lat, &lon), zoom == 70.0f) << zoom;
  }
}

TEST_F(WorldMapWindow, AClickOnAnAirportStartsThere) {
  manage = manage_wrl;
  prd = 0.0f;
  // Ten degrees from the point facing the viewer, and a second far away.
  for (float zoom : {7.0f, 20.0f, 70.0f}) {
    // At zoom 70 the view is so narrow that the airport is put one degree off the facing point
    // instead of ten, to stay in sight.
    const float lat = zoom == 70.0f ? 21.0f : 30.0f, lon = zoom == 70.0f ? -120.0f : -115.0f;
    vec_apt = {airport_at(lat, lon), airport_at(-40.0f, 60.0f)};
    ren.plan_zoom = zoom;
    hold(20.0f, 30.0f);  // facing latitude 20, longitude -120
    // The click of the row before closed the window, so it has to be opened again.
    mnw.top_win = ls::kWindow;
    gl_record::start();
    ls::pass();
    const auto [ax, ay] = first_point_on_screen();
    // Starts on the other airport, so the 0 expected below can only come from the click.
    msc.loc_apt_wrl = 1;
    g_flights.clear();
    ls::click(ax, ay);
    EXPECT_EQ(mnw.top_win, 0) << zoom;
    EXPECT_EQ(msc.loc_apt_wrl, 0) << zoom;
    EXPECT_EQ(g_flights, (std::vector<std::pair<int, int>>{{608, 601}})) << zoom;
  }
}

TEST_F(WorldMapWindow, AClickAwayFromEveryAirportStartsInTheAir) {
  manage = manage_wrl;
  prd = 0.0f;
  struct row {
    int planet;
    float density, away;  // degrees of latitude from the clicked point
    float speed_factor;
  } const rows[] = {{0, 1.225f, 1.9f, 4.0f}, {1, 0.01505f, 4.0f, 36.09f}, {0, 0.0f, 1.9f, 4.0f}};
  // The speed is est_Vs_msc times 4 times the square root of 1.225 over the density: 0.01505 gives
  // 4 * 9.02 = 36.09, so 30 becomes about 1083. A density of zero cannot be divided by and is
  // expected to give the plain factor 4.
  for (const row& r : rows) {
    env.planet = r.planet;
    con.sl_r_met = r.density;
    hold(10.0f, 50.0f);  // facing latitude 10, longitude -140
    vec_apt = {airport_at(10.0f + r.away, -140.0f)};
    msc.loc_apt_wrl = 0;
    mnw.top_win = ls::kWindow;
    g_flights.clear();
    g_shifts.clear();
    ls::pass();
    ls::click(centre_x(), centre_y());
    // Leaving with "planet region" starts the flight at the custom point.
    EXPECT_EQ(mnw.top_win, 0);
    EXPECT_TRUE(g_flights.empty());
    EXPECT_NEAR(set.cus_lat, 10.0f, 0.01f);
    EXPECT_NEAR(set.cus_lon, -140.0f, 0.01f);
    EXPECT_NEAR(set.cus_alt, 9144.0f, 1.0f);
    EXPECT_EQ(set.cus_psi, 0.0f);
    EXPECT_NEAR(set.cus_v, 30.0f * r.speed_factor, 0.01f * r.speed_factor) << r.planet;
  }
  // Within the snap radius across the ±180° meridian the airport is found.
  env.planet = 0;
  con.sl_r_met = 1.225f;
  hold(0.0f, 89.9f);  // facing longitude -179.9
  // The second airport is 0.2 degrees of longitude and 0.5 of latitude from the click, though the
  // plain difference of longitudes is 359.8; the first is 10.1 degrees off and must lose.
  vec_apt = {airport_at(0.0f, 170.0f), airport_at(0.5f, 179.9f)};
  mnw.top_win = ls::kWindow;
  g_flights.clear();
  ls::pass();
  ls::click(centre_x(), centre_y());
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  EXPECT_EQ(g_flights, (std::vector<std::pair<int, int>>{{608, 601}}));
  // With no airport every click starts in the air and the choice stays.
  vec_apt.clear();
  msc.loc_apt_wrl = 5;
  // Values no click can give, so the checks below show that both were written.
  set.cus_lat = set.cus_lon = 99.0f;
  mnw.top_win = ls::kWindow;
  g_flights.clear();
  ls::pass();
  ls::click(centre_x(), centre_y());
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_TRUE(g_flights.empty());
  EXPECT_NEAR(set.cus_lat, 0.0f, 0.01f);
  EXPECT_NEAR(set.cus_lon, -179.9f, 0.01f);
  EXPECT_EQ(msc.loc_apt_wrl, 5);
}

TEST_F(WorldMapWindow, ClicksBesideTheGlobeDoNothing) {
  manage = manage_wrl;
  prd = 0.0f;
  hold(0.0f, 0.0f);
  // This airport lies right at the facing point, so a click wrongly taken for the globe's centre
  // would start a flight and be noticed.
  vec_apt = {airport_at(0.0f, -90.0f)};
  for (auto [x, y] : std::vector<std::pair<float, float>>{{15.0f, 15.0f}, {5.0f, 5.0f}, {centre_x(), mnw.win_dy - 20.0f}}) {
    ls::pass();
    ls::click(x, y);
    EXPECT_EQ(mnw.top_win, ls::kWindow) << x << ", " << y;
  }
  EXPECT_TRUE(g_flights.empty());
}

TEST_F(WorldMapWindow, RecordedSnapshotsAlternateColoursBySlot) {
  manage = manage_wrl;
  prd = 0.0f;
  hold(0.0f, 0.0f);
  for (int i : {0, 1, 3, 4, 7}) pat.snap[i].chr_dat[0] = 1;
  gl_record::start();
  // Setting both colours once records the channels they come out as, so the test needs no colour
  // values of its own. The record is started afresh before the pass, which keeps these two calls
  // out of the result.
  OGL_setcolorINDEX(19, 0.5f);
  OGL_setcolorINDEX(17, 0.5f);
  const std::array<float, 4> c19 = gl_record::got().colours.at(0), c17 = gl_record::got().colours.at(1);
  gl_record::start();
  ls::pass();
  // The colours set inside the batch of points, after the airports' colour.
  std::vector<std::array<float, 4>> in_batch;
  for (const std::array<float, 4>& c : gl_record::got().colours)
    if (c[3] == 0.5f) in_batch.push_back(c);
  // Even slots take colour 19 and odd ones 17, by slot number and not by drawing order: slots 1
  // and 3 follow each other and are both 17.
  EXPECT_EQ(in_batch, (std::vector<std::array<float, 4>>{c19, c17, c17, c19, c17}));
  keep_window_shot("world_map_window");
}

TEST_F(FlightPathView, TheWholeGridIsDrawnAndThePlotWindowKept) {
  manage = manage_thr;
  struct row {
    int planet, i2, j2;
  } const rows[] = {{0, 449, 399}, {1, 383, 319}};
  for (const row& r : rows) {
    env.planet = r.planet;
    env.lo_x = -50000.0f, env.hi_x = 50000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
    // An odd window well inside the grid, so that both widening it and putting it back can be
    // seen.
    ren.i1_plot = 100, ren.i2_plot = 200, ren.j1_plot = 110, ren.j2_plot = 210;
    g_terrain.clear();
    ls::pass();
    EXPECT_EQ(g_terrain, (std::vector<std::array<int, 4>>{{0, r.i2, 0, r.j2}}));
    EXPECT_EQ(ren.i1_plot, 100);
    EXPECT_EQ(ren.i2_plot, 200);
    EXPECT_EQ(ren.j1_plot, 110);
    EXPECT_EQ(ren.j2_plot, 210);
  }
  EXPECT_EQ(g_paths, 2);
}

TEST_F(FlightPathView, TheRegionSizeSetsTheDistances) {
  manage = manage_thr;
  float far[2], fog_start[2], fog_end[2];
  for (int k = 0; k < 2; k++) {
    const float s = k == 0 ? 1.0f : 2.0f;
    // The sides are 60 and 80 km, so the diagonal is 100 km and the far plane 150 km; the near
    // plane is then 15 m and the fog starts at 30 km. The second round doubles the sides, and
    // every distance must double with them.
    env.lo_x = -30000.0f * s, env.hi_x = 30000.0f * s, env.lo_z = -40000.0f * s, env.hi_z = 40000.0f * s;
    gl_record::start();
    ls::pass();
    const gl_record::log& log = gl_record::got();
    ASSERT_FALSE(log.frustum.empty());
    far[k] = (float)log.frustum.back()[5];
    EXPECT_NEAR(log.frustum.back()[4], far[k] * 0.0001, 1e-3);
    // Read from OpenGL itself after the pass, so this needs the view to leave its fog distances
    // set.
    glGetFloatv(GL_FOG_START, &fog_start[k]);
    glGetFloatv(GL_FOG_END, &fog_end[k]);
  }
  EXPECT_NEAR(far[0], 1.5f * 100000.0f, 1.0f);  // a diagonal of 100 km
  EXPECT_NEAR(fog_start[0], 0.2f * far[0], 1.0f);
  EXPECT_NEAR(fog_end[0], far[0], 1.0f);
  EXPECT_NEAR(far[1], 2.0f * far[0], 1.0f);
  EXPECT_NEAR(fog_start[1], 2.0f * fog_start[0], 1.0f);
  EXPECT_NEAR(fog_end[1], 2.0f * fog_end[0], 1.0f);
}

TEST_F(FlightPathView, TheBackgroundAndAnEmptyRegion) {
  manage = manage_thr;
  // Plants a known colour in the one sky texel that the day background is expected to come from.
  for (int i = 0; i < 3; i++) ren.raw_sky_256[0][5][6][11][i] = (unsigned char)(i == 0 ? 100 : i == 1 ? 150 : 200);
  struct row {
    int night;
    std::array<float, 4> colour;
  } const rows[] = {{0, {100 / 255.0f, 150 / 255.0f, 200 / 255.0f, 1.0f}}, {1, {0.0f, 1.0f, 0.0f, 1.0f}}};
  env.lo_x = env.hi_x = env.lo_z = env.hi_z = 0.0f;  // no region
  for (const row& r : rows) {
    ren.night_vision_on = r.night;
    // OpenGL holds errors until they are read, so old ones are drained first and the check after
    // the pass speaks for this pass alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    gl_record::start();
    ls::pass();
    const gl_record::log& log = gl_record::got();
    bool found = false;
    // The background is known by its first corner at (10, 10), as other quads may be drawn in the
    // same pass.
    for (const gl_record::primitive& p : log.prims)
      if (p.mode == GL_QUADS && p.v.size() == 4 && p.v[0].x == 10.0f && p.v[0].y == 10.0f) {
        found = true;
        for (int c = 0; c < 4; c++) EXPECT_NEAR(p.colour[c], r.colour[c], 1e-4) << r.night;
      }
    EXPECT_TRUE(found);
    // A region without size would give a far plane of zero, which glFrustum rejects; the view must
    // therefore skip the projection, the terrain and the path.
    EXPECT_TRUE(log.frustum.empty());
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  }
  EXPECT_TRUE(g_terrain.empty());
  EXPECT_EQ(g_paths, 0);
}

}  // namespace
