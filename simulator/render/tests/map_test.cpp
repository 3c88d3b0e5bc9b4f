// The 2-D map: pan and zoom of every view, the chart colours of the terrain
// grid, the sprites of the symbols and the flown path, with what reaches
// OpenGL recorded.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/map_2d.h"
#include "simulator/render/render_services.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float kPi = 3.14159265f;

// A 100 km by 50 km region shown in a 900 x 450 rectangle at zoom 1.
void map_view(int win) {
  mnw.top_win = win;
  env.lo_x = -50000, env.hi_x = 50000, env.lo_z = -25000, env.hi_z = 25000;
  mnw.map_x1_pix = 15, mnw.map_x2_pix = 915, mnw.map_y1_pix = 100, mnw.map_y2_pix = 550;
  mnw.map_zoom = 1;
  mnw.map_pix_per_meter = 0.009f;
  mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
}

float centre_x() { return mnw.map_os_x + 450.0f / mnw.map_pix_per_meter; }
float centre_z() { return mnw.map_os_z - 225.0f / mnw.map_pix_per_meter; }

TEST(MapPanZoom, ZoomStepsKeepTheCentreAndSnapBackBelowOne) {
  map_view(16);
  mnw.map_zoom = 4999;
  handle_pan_zoom(0x7C01);
  EXPECT_NEAR(mnw.map_zoom, 5498.9f, 0.01f);
  handle_pan_zoom(0x7C01);
  EXPECT_NEAR(mnw.map_zoom, 5498.9f, 0.01f);

  map_view(19);
  mnw.map_zoom = 2, mnw.map_pix_per_meter = 0.018f, mnw.map_os_x = -10000, mnw.map_os_z = 5000;
  const float cx = centre_x(), cz = centre_z();
  handle_pan_zoom(50004);
  EXPECT_NEAR(mnw.map_zoom, 2.02f, 1e-4f);
  EXPECT_NEAR(mnw.map_pix_per_meter, 2.02f * 0.009f, 1e-6f);
  EXPECT_NEAR(centre_x(), cx, 0.5f);
  EXPECT_NEAR(centre_z(), cz, 0.5f);

  mnw.map_zoom = 1.05f;
  handle_pan_zoom(0x7C02);
  EXPECT_EQ(mnw.map_zoom, 1.0f);
  EXPECT_EQ(mnw.map_os_x, env.lo_x);
  EXPECT_EQ(mnw.map_os_z, env.hi_z);
}

TEST(MapPanZoom, PansStepByTheRegionsNorthSouthSizeWithinLimits) {
  struct pan { int code; float dx, dz; } pans[] = {
      {0x7B00, -500, 0}, {0x7C00, 500, 0}, {0x7E00, 0, -500}, {0x7D00, 0, 500},
      {50001, -50, 0},   {50003, 50, 0},   {50000, 0, -50},   {50002, 0, 50}};
  for (const pan& p : pans) {
    map_view(23);
    mnw.map_zoom = 10, mnw.map_os_x = 0, mnw.map_os_z = 0;
    handle_pan_zoom(p.code);
    EXPECT_NEAR(mnw.map_os_x, p.dx, 0.01f) << p.code;
    EXPECT_NEAR(mnw.map_os_z, p.dz, 0.01f) << p.code;
  }
  map_view(16);
  for (int k = 0; k < 100; k++) handle_pan_zoom(0x7C00);
  EXPECT_EQ(mnw.map_os_x, env.hi_x + 100000.0f);
  handle_pan_zoom(12345);
  EXPECT_EQ(mnw.map_os_x, env.hi_x + 100000.0f);
}

TEST(MapPanZoom, CamerasOrbitZoomAndLookUp) {
  mnw.top_win = 0;
  mnw.prd_FM = 0.5f;
  ren.view_type_act = 1518;
  ren.circ_dist = 50, ren.circ_the_rad = 0.4f * kPi, ren.circ_psi_rad = 0.1f;
  handle_pan_zoom(0x7E00);  // 0.2 rad up at the floor rate 0.4 rad/s
  EXPECT_NEAR(ren.circ_the_rad, 0.45f * kPi, 1e-5f);
  handle_pan_zoom(0x7C00);
  EXPECT_NEAR(ren.circ_psi_rad, 0.1f - 0.2f + 2 * kPi, 1e-5f);
  handle_pan_zoom(0x7B00);
  EXPECT_NEAR(ren.circ_psi_rad, 0.1f, 1e-5f);
  handle_pan_zoom(50001);  // fine: ten times the rate
  EXPECT_NEAR(ren.circ_psi_rad, 2.1f, 1e-5f);
  handle_pan_zoom(0x7C01);
  EXPECT_NEAR(ren.circ_dist, 50.0f * (1 - 2.0f), 1e-4f);

  mnw.top_win = 17;
  ren.plan_zoom = 68;
  handle_pan_zoom(0x7C01);
  EXPECT_EQ(ren.plan_zoom, 70.0f);
  ren.plan_zoom = 7.2f;
  handle_pan_zoom(0x7C02);
  EXPECT_EQ(ren.plan_zoom, 7.0f);

  mnw.top_win = 0;
  struct look { int view, code, before, after; } looks[] = {
      {1500, 0x7D00, 0, 1}, {1505, 0x7D00, 2, 2}, {1511, 0x7E00, 0, 0},
      {1511, 0x7E00, 2, 1}, {1512, 0x7D00, 0, 0}, {1501, 0x7D00, 1, 1}};
  for (const look& l : looks) {
    ren.view_type_act = l.view;
    mnw.look_up_mode = l.before;
    handle_pan_zoom(l.code);
    EXPECT_EQ(mnw.look_up_mode, l.after) << l.view;
  }
  ren.view_type_act = 1501, ren.zoom_req = 2;
  handle_pan_zoom(0x7C01);
  EXPECT_EQ(ren.zoom_req, 3.0f);
}

// Tests that draw: a window, the symbols' colours and the trig tables.
class MapGl : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    for (int a = 0; a <= 360; a++) {
      lookup_sin[a] = std::sin(a * kPi / 180.0f);
      lookup_cos[a] = std::cos(a * kPi / 180.0f);
    }
    mnw.win_x = 3, mnw.win_y = 5;
    con.nmtomtrs = 1852.0f;
    gl_record::start();
  }
  static std::vector<gl_record::primitive> prims(GLenum mode) {
    std::vector<gl_record::primitive> q;
    for (const auto& p : gl_record::got().prims)
      if (p.mode == mode && !p.v.empty()) q.push_back(p);
    return q;
  }
};
using MapFlightPath = MapGl;
using MapSymbols = MapGl;

TEST_F(MapFlightPath, VerticesAndBreaks) {
  std::memset(pat.snap, 0, sizeof pat.snap);
  auto draw = [] {
    gl_record::start();
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k < PATH_SNAPS; k++) plot_path(k, (float)k, 0.0f);
    glEnd();
  };
  draw();
  EXPECT_TRUE(prims(GL_LINE_STRIP).empty());

  for (int k = 10; k <= 20; k++) pat.snap[k].chr_dat[0] = 1;
  draw();
  // Strips begin anew at 10 and at 21: the one between holds 11 to 20.
  const auto strips = prims(GL_LINE_STRIP);
  ASSERT_EQ(strips.size(), 1u);
  ASSERT_EQ(strips[0].v.size(), 10u);
  for (int k = 0; k < 10; k++) EXPECT_EQ(strips[0].v[k].x, mnw.win_x + 11 + k);
  EXPECT_EQ(gl_record::got().prims.size(), 3u);
  // Every third index black, the others red, each vertex in its own colour.
  const auto& cols = gl_record::got().colours;
  ASSERT_GE(cols.size(), 10u);
  for (int k = 0; k < 10; k++) {
    const auto& c = cols[cols.size() - 10 + k];
    const bool black = (11 + k) % 3 == 0;
    EXPECT_EQ(c[0] < 0.5f, black) << 11 + k;
  }

  for (auto& s : pat.snap) s.chr_dat[0] = 1;
  draw();
  ASSERT_EQ(gl_record::got().prims.size(), 1u);
  EXPECT_EQ(gl_record::got().prims[0].v.size(), (size_t)PATH_SNAPS);
}

// The corners, in drawing order, of a sprite a x b at (x, y) turned psi.
void expect_sprite(const gl_record::primitive& q, float x, float y, float s1, float s2, float t1, float t2,
                   float psi_deg) {
  ASSERT_EQ(q.v.size(), 4u);
  const float a = (s2 - s1) / 2, b = (t2 - t1) / 2;
  const float c = std::cos(psi_deg * kPi / 180), s = std::sin(psi_deg * kPi / 180);
  const float want[4][4] = {{x - a * c - b * s, y - b * c + a * s, s1, t1},
                            {x - a * c + b * s, y + b * c + a * s, s1, t2},
                            {x + a * c + b * s, y + b * c - a * s, s2, t2},
                            {x + a * c - b * s, y - b * c - a * s, s2, t1}};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(q.v[k].x, mnw.win_x + want[k][0], 1e-3f) << k;
    EXPECT_NEAR(q.v[k].y, mnw.win_y + want[k][1], 1e-3f) << k;
    EXPECT_FLOAT_EQ(q.v[k].s, want[k][2] / 512) << k;
    EXPECT_FLOAT_EQ(q.v[k].t, want[k][3] / 512) << k;
  }
}

TEST_F(MapSymbols, SpritesByTheirTables) {
  mnw.top_win = 16;
  plot_icon(100, 200, 45, 3, 0);
  plot_icon(100, 200, 45, 98, 0);  // an airport far off: the sprite, not a square
  auto q = prims(GL_QUADS);
  ASSERT_EQ(q.size(), 2u);
  expect_sprite(q[0], 100, 200, 396, 410, 220, 236, 0);
  expect_sprite(q[1], 100, 200, 378, 392, 238, 254, 0);

  vec_nav.assign(3, zero_nav);
  vec_nav[0].type = 7, vec_nav[0].psi_true = 90;
  vec_nav[1].type = 3, vec_nav[1].frq = 11680;
  std::strcpy(vec_nav[1].nav_id, "ABC");
  vec_nav[1].nav_name = "Twelve Chars";
  vec_nav[2].type = 4;
  env.mag_var = 10;
  set.mapW_tab = 2;
  struct nav_case { int win, I; float s1, s2, t1, t2, psi; } cases[] = {
      {16, 0, 396, 410, 256, 272, 90},  // a marker turns with its course
      {16, 1, 306, 377, 219, 290, -10}, // the rose turned by the variation
      {23, 1, 378, 392, 274, 290, 0}};  // the chart's small VOR
  for (const nav_case& c : cases) {
    mnw.top_win = c.win;
    gl_record::start();
    plot_nav(100, 200, 61, vec_nav[c.I].type, c.I);
    q = prims(GL_QUADS);
    ASSERT_GE(q.size(), 1u) << c.I;
    expect_sprite(q[0], 100, 200, c.s1, c.s2, c.t1, c.t2, c.psi);
  }
  // A localizer: five feather lines and no sprite; labelled only in 23.
  for (int win : {16, 23}) {
    mnw.top_win = win;
    gl_record::start();
    plot_nav(100, 200, 61, 4, 2);
    int sprites = 0, lines = 0;
    for (const auto& p : gl_record::got().prims) {
      if (p.mode == GL_QUADS && p.v.size() == 4 && p.v[0].s > 0.5f) sprites++;
      if (p.mode == GL_LINES) lines += (int)p.v.size() / 2;
    }
    EXPECT_EQ(sprites, 0);
    EXPECT_EQ(lines, win == 23 ? 6 : 5) << "the leader line in window 23";
  }
}

TEST_F(MapSymbols, AircraftSizeAndRangeRings) {
  veh[0].size_x = 10, veh[0].size_z = 20;
  flt[0].psi = 0;
  mnw.map_pix_per_meter = 0.01f;
  for (int win : {16, 19}) {
    mnw.top_win = win;
    gl_record::start();
    plot_icon(300, 300, 72, 99, 0);
    const auto q = prims(GL_QUADS);
    ASSERT_GE(q.size(), 1u);
    EXPECT_NEAR(q[0].v[2].x - q[0].v[0].x, 21.21f, 0.01f);
    EXPECT_NEAR(q[0].v[2].y - q[0].v[0].y, 42.43f, 0.01f);
    const auto strips = prims(GL_LINE_STRIP);
    if (win == 16) {
      EXPECT_TRUE(strips.empty());
      continue;
    }
    // Two circles of 20 and 10 nm, then twelve spokes.
    ASSERT_EQ(strips.size(), 2u);
    const float r = 20 * 1852.0f * 0.01f;
    EXPECT_NEAR(strips[0].v[0].y - mnw.win_y - 300, r + 0.5f, 0.01f);
    EXPECT_NEAR(strips[1].v[0].y - mnw.win_y - 300, r / 2 + 0.5f, 0.01f);
    int spokes = 0;
    for (const auto& p : prims(GL_LINES)) spokes += (int)p.v.size() / 2;
    EXPECT_EQ(spokes, 12);
  }
  // Another aircraft gets no rings.
  veh[1] = veh[0];
  gl_record::start();
  plot_icon(300, 300, 54, 99, 1);
  EXPECT_TRUE(prims(GL_LINE_STRIP).empty());
}

// The whole map of a small world: a flat region of land, one towered
// airport with a runway and a taxiway, a VOR, a fix, an obstacle, ships and
// the fire; what plot_2d_map hands to OpenGL is recorded.
class MapDrawing : public MapGl {
 protected:
  void SetUp() override {
    MapGl::SetUp();
    if (IsSkipped()) return;
    env.planet = 0;
    con.planet_rad = 6378145.0f, con.fttomtrs = 0.3048f;
    env.lat_sou = 34, env.lon_wes = -118;
    ren.current_alpha = 1.0f;
    map_view(16);
    const int im = regn_imax[0], jm = regn_jmax[0];
    for (int i = 0; i <= im; i++)
      for (int j = 0; j <= jm; j++) {
        planexyz[i][j][0] = env.lo_x + (env.hi_x - env.lo_x) * (float)i / (float)im;
        planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = env.hi_z - (env.hi_z - env.lo_z) * (float)j / (float)jm;
        planenrml[i][j][0] = planenrml[i][j][2] = 0.0f, planenrml[i][j][1] = 1.0f;
      }
    buc.clear(GRID_NI, GRID_NJ);
    std::memset(landuse, 0, sizeof landuse);
    vec_apt.assign(1, zero_apt);
    vec_apt_struct& A = vec_apt[0];
    A.atc_twr = 1, A.inreg = 1;
    for (const char* n : {"09", "x1"}) {
      vec_rwy_struct r = zero_rwy;
      r.lat = 34.5f, r.lon = -117.5f, r.psi_true = 90, r.len = 3000;
      std::memcpy(r.num_str, n, 2);
      A.rwy.push_back(r);
    }
    apt_lcl_max = 0, apt_lcl_to_wrl[0] = 0, msc.plt_apt_wrl = 0;
    vec_nav.assign(1, zero_nav);
    vec_nav[0].type = 3, vec_nav[0].inreg = 1, vec_nav[0].lat = 34.4f, vec_nav[0].lon = -117.6f;
    vec_nav[0].frq = 11680;
    vec_fix.assign(1, vec_fix_struct{});
    vec_fix[0].inreg = 1, vec_fix[0].lat = 34.6f, vec_fix[0].lon = -117.4f;
    vec_awy.clear();
    // An obstacle in the middle of the region.
    vec_mod.assign(1, vec_mod_struct{});
    vec_mod[0].mod_type = 2;
    buc[im / 2][jm / 2].vec_ins.push_back(vec_ins_struct{0, {0.0f, 0.0f, 0.0f, 0.0f}});
    for (int k = 0; k < 5; k++) env.boat_x[k] = env.boat_z[k] = 0.0f;
    scn.fire_avail = 0;
    std::memset(pat.snap, 0, sizeof pat.snap);
    set.numacf = 1;
    flt[0].dob_x = flt[0].dob_z = 0.0;
    veh[0].size_x = veh[0].size_z = 10;
  }
  // The map drawn at zoom z, centred on the region's middle.
  static void draw(int tab, float zoom) {
    set.mapW_tab = tab;
    mnw.map_zoom = zoom;
    const float ppm = zoom * 0.009f;
    mnw.map_os_x = -450.0f / ppm, mnw.map_os_z = 225.0f / ppm;
    gl_record::start();
    plot_2d_map(0);
  }
  // Sprites of the sheet whose first corner is texel (s1, t1).
  static int sprites(float s1, float t1) {
    int n = 0;
    for (const auto& p : prims(GL_QUADS))
      if (p.v.size() == 4 && p.v[0].s == s1 / 512 && p.v[0].t == t1 / 512) n++;
    return n;
  }
  static std::array<float, 4> index_colour(int index, float alpha) {
    gl_record::start();
    OGL_setcolorINDEX(index, alpha);
    return gl_record::got().colours.back();
  }
};

TEST_F(MapDrawing, LayersByTabAndZoom) {
  struct layers { int tab; float zoom; bool navaid, fix, obstacle; } cases[] = {
      {0, 1, true, false, false},   {0, 5, true, false, false},  {1, 5.5f, true, true, false},
      {2, 1.5f, false, false, false}, {2, 1.6f, true, false, false}, {2, 4, true, false, false},
      {2, 4.5f, true, false, true}, {3, 6, false, false, false},  {5, 6, false, false, true}};
  for (const layers& c : cases) {
    draw(c.tab, c.zoom);
    EXPECT_EQ(sprites(306, 219) > 0, c.navaid) << c.tab << " " << c.zoom;
    EXPECT_EQ(sprites(378, 220) > 0, c.fix) << c.tab << " " << c.zoom;
    EXPECT_EQ(sprites(396, 220) > 0, c.obstacle) << c.tab << " " << c.zoom;
  }
}

TEST_F(MapDrawing, TheToweredAirportAndItsCentrelines) {
  const std::array<float, 4> tower = index_colour(66, 1.0f);
  for (int tab = 0; tab <= 5; tab++) {
    if (tab == 4) continue;  // the textured terrain needs the region's textures
    draw(tab, 1);
    int found = 0;
    for (const auto& p : prims(GL_QUADS))
      if (p.v.size() == 4 && p.v[0].s == 378.0f / 512 && p.v[0].t == 238.0f / 512) {
        found++;
        for (int k = 0; k < 3; k++) EXPECT_FLOAT_EQ(p.colour[k], tower[k]) << tab;
      }
    EXPECT_EQ(found, 1) << tab;
  }
  // Window 19 extends the chosen airport's runways, not its taxiway, in the
  // tab's airport colour at half strength; window 16 draws none.
  const std::array<float, 4> apt = index_colour(61, 0.5f);
  for (int win : {16, 19}) {
    mnw.top_win = win;
    draw(0, 1);
    int lines = 0;
    for (const auto& p : prims(GL_LINES))
      if (p.colour == apt) lines++;
    EXPECT_EQ(lines, win == 19 ? 1 : 0) << win;
  }
}

TEST_F(MapDrawing, ShipsAndTheFire) {
  struct scene { int slot; float x; bool fire; float rain, t_cel; int ships, fires; } cases[] = {
      {0, 0, true, 0, 15, 1, 1},      // the frigate and the fire
      {2, 0, true, 0.5f, 15, 0, 0},   // slot 2 is never shown; rain puts the fire out
      {1, 90000, true, 0, 0, 0, 0}};  // the carrier outside the region; frost, no fire
  for (const scene& c : cases) {
    for (int k = 0; k < 5; k++) env.boat_x[k] = 1e6f;
    env.boat_x[c.slot] = c.x, env.boat_z[c.slot] = 0;
    scn.fire_avail = c.fire ? 1 : 0;
    scn.firexyz[0][0] = scn.firexyz[0][2] = 0;
    atm.rain_set = c.rain, con.sl_T_cel = c.t_cel;
    draw(0, 1);
    const int ships = sprites(467, 238) + sprites(485, 238) + sprites(450, 256) + sprites(450, 238);
    EXPECT_EQ(ships, c.ships) << c.slot;
    EXPECT_EQ(sprites(450, 220), c.fires) << c.slot;
  }
}

TEST_F(MapDrawing, ScaleTicksAndTheStateLeftBehind) {
  struct scale { float zoom, nm; } cases[] = {{1, 10}, {4, 2}, {10, 1}};
  for (const scale& c : cases) {
    draw(0, c.zoom);
    // Ticks along the bottom edge: vertical lines 5 units long.
    std::vector<float> xs;
    for (const auto& p : prims(GL_LINES))
      if (p.v.size() == 2 && p.v[0].x == p.v[1].x && std::fabs(p.v[1].y - p.v[0].y - 5.0f) < 1e-3f)
        xs.push_back(p.v[0].x);
    ASSERT_GE(xs.size(), 2u) << c.zoom;
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[1] - xs[0], c.nm * 1852.0f * c.zoom * 0.009f, 0.01f) << c.zoom;
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
  }
}

TEST(MapTerrainGrid, ChartColoursAndSectionalBands) {
  env.planet = 0;
  con.fttomtrs = 0.3048f;
  map_grid = {0, 0, 20, 20, 0, 0};
  std::memset(landuse, 0, sizeof landuse);
  // A lone water corner makes a cell water; with land around it, coastal.
  landuse[5][5] = 14;
  EXPECT_EQ(map_chart_colour(5, 5), 58);
  EXPECT_EQ(map_chart_colour(4, 4), 58);
  EXPECT_EQ(map_chart_colour(3, 3), 51);
  // A sea of 10 x 10 vertices: open water inside, coast along its edge.
  for (int i = 10; i < 20; i++)
    for (int j = 10; j < 20; j++) landuse[i][j] = 15;
  // Cell 9 has water corners, so it is water beside land cell 8.
  EXPECT_EQ(map_chart_colour(14, 14), 46);
  EXPECT_EQ(map_chart_colour(10, 14), 46);
  EXPECT_EQ(map_chart_colour(9, 14), 58);
  // At the grid's last cell no neighbour beyond the grid is read.
  map_grid = {0, 0, regn_imax[0] - 1, regn_jmax[0] - 1, 0, 0};
  for (int i = regn_imax[0] - 3; i <= regn_imax[0]; i++)
    for (int j = regn_jmax[0] - 3; j <= regn_jmax[0]; j++) landuse[i][j] = 14;
  EXPECT_EQ(map_chart_colour(regn_imax[0] - 1, regn_jmax[0] - 1), 46);

  struct band { float ft; bool water; float r, g, b; } bands[] = {
      {999, false, 212, 226, 175}, {1000, false, 188, 205, 154}, {4999, false, 241, 222, 136},
      {7000, false, 223, 175, 72}, {100, true, 170, 205, 220}};
  for (const band& b : bands) {
    float rgb[3];
    map_sectional_rgb(b.ft * 0.3048f, b.water, rgb);
    EXPECT_EQ(rgb[0], b.r) << b.ft;
    EXPECT_EQ(rgb[1], b.g) << b.ft;
    EXPECT_EQ(rgb[2], b.b) << b.ft;
  }
}

TEST(MapTerrainGrid, TheVisibleWindowNarrowsOnlyWhenZoomedIn) {
  env.planet = 0;
  const int im = regn_imax[0], jm = regn_jmax[0];
  for (int i = 0; i <= im; i++)
    for (int j = 0; j <= jm; j++) {
      planexyz[i][j][0] = -45000.0f + 200.0f * i;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = 40000.0f - 200.0f * j;
    }
  env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
  mnw.win_x = 0, mnw.win_y = 0;
  mnw.map_x1_pix = 0, mnw.map_x2_pix = 2000, mnw.map_y1_pix = 0, mnw.map_y2_pix = 800;
  mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
  mnw.map_pix_per_meter = 0.01f;  // the whole region, the rectangle wider
  map_prepare_grid();
  EXPECT_EQ(map_grid.i1, 0);
  EXPECT_EQ(map_grid.j1, 0);
  EXPECT_EQ(map_grid.i2, im - 1);
  EXPECT_EQ(map_grid.j2, jm - 1);
  // Zoomed to 2 km square around the middle (vertices 225..235 east,
  // 200..210 north inside): one vertex of margin beyond the last one
  // outside on the low sides, two on the high sides.
  mnw.map_pix_per_meter = 1.0f;
  mnw.map_x2_pix = 2000, mnw.map_y2_pix = 2000;
  mnw.map_os_x = 0, mnw.map_os_z = 0;
  map_prepare_grid();
  EXPECT_EQ(map_grid.i1, 223);
  EXPECT_EQ(map_grid.j1, 198);
  EXPECT_EQ(map_grid.i2, 238);
  EXPECT_EQ(map_grid.j2, 213);
}

// Navaid labels on the map: each box holds its whole name and its
// identifier beside the frequency, and two navaids side by side get two
// boxes apart.
using WindowLabels = MapGl;
TEST_F(WindowLabels, MapNavaidBoxesHoldTheirWholeNamesApart) {
  mnw.map_x1_pix = 15, mnw.map_x2_pix = 915;
  map_forget_labels();
  const map_label_box a = map_place_label(400, 300, "San Bernardino", "SBD", 6);
  const map_label_box b = map_place_label(405, 296, "Tamarisk North", "TMN", 6);
  const map_label_box c = map_place_label(405, 290, "Tamarisk Ridge", "TMR", 3);
  const struct {
    const map_label_box* box;
    const char* name;
  } placed[] = {{&a, "San Bernardino"}, {&b, "Tamarisk North"}, {&c, "Tamarisk Ridge"}};
  for (const auto& p : placed) {
    EXPECT_GE(p.box->x2 - p.box->x1, str_dx(p.name) + 6.0f) << p.name;
    EXPECT_GE(p.box->x2 - p.box->x1, str_dx("TMN") + 6.0f + 6.0f * 3.0f + 6.0f) << p.name;
    EXPECT_FLOAT_EQ(p.box->y2 - p.box->y1, 20.0f) << p.name;
  }
  EXPECT_GE(b.x2 - b.x1, str_dx("TMN") + 6.0f + 6.0f * 6.0f + 6.0f) << "six places of frequency";
  const auto apart = [](const map_label_box& p, const map_label_box& q) {
    return p.x2 <= q.x1 || q.x2 <= p.x1 || p.y2 <= q.y1 || q.y2 <= p.y1;
  };
  EXPECT_TRUE(apart(a, b));
  EXPECT_TRUE(apart(a, c));
  EXPECT_TRUE(apart(b, c));
  EXPECT_FLOAT_EQ(a.x1, 387.0f) << "a label with room stays where it was meant";
  EXPECT_FLOAT_EQ(a.y1, 290.0f);
  // A new frame starts with no labels placed; a label at the map's right
  // edge comes back inside it, where the map's clip would cut it.
  map_forget_labels();
  EXPECT_FLOAT_EQ(map_place_label(405, 296, "Tamarisk North", "TMN", 6).y1, 286.0f);
  EXPECT_FLOAT_EQ(map_place_label(900, 100, "Tamarisk Regional", "TMR", 6).x2, 913.0f);
}

}  // namespace

namespace {

TEST(ApproachProfile, TheBestAlignedEndAndItsTouchdown) {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.fttomtrs = 0.3048f;
  env.lat_sou = 34, env.lon_wes = -118;
  vec_apt_struct A = zero_apt;
  vec_rwy_struct r = zero_rwy;
  r.lat = 34.5f, r.lon = -117.5f, r.psi_true = 90, r.len = 3000;
  std::memcpy(r.num_str, "09", 2);
  vec_rwy_struct taxi = r;
  std::memcpy(taxi.num_str, "x1", 2);
  taxi.psi_true = 275;
  A.rwy = {taxi, r};
  // Heading 275: the reciprocal end, 900 ft past the 27 threshold, which
  // lies at the east end: the touchdown point is east of the middle.
  const map_touchdown w = map_choose_touchdown(A, 275.0f);
  const map_touchdown e = map_choose_touchdown(A, 85.0f);
  EXPECT_EQ(w.h_base, 270.0f);
  EXPECT_EQ(e.h_base, 90.0f);
  const float d = 1500.0f - 900.0f * 0.3048f;
  EXPECT_NEAR(w.x - e.x, 2 * d, 0.5f);
  EXPECT_NEAR(w.z, e.z, 0.5f);
  // Equally aligned runways: the first in the list.
  vec_rwy_struct r2 = r;
  r2.lat = 34.6f;
  A.rwy = {r2, r};
  const float z_first = map_choose_touchdown(A, 90.0f).z;
  A.rwy = {r2};
  EXPECT_EQ(z_first, map_choose_touchdown(A, 90.0f).z);
  // No runway: all zero.
  A.rwy.clear();
  const map_touchdown none = map_choose_touchdown(A, 90.0f);
  EXPECT_EQ(none.h_base + none.x + none.y + none.z, 0.0f);
}

// The profile as drawn: an aircraft that flew the 3-degree path down to the
// touchdown point of runway 09, seen under a 900-unit-wide map.
TEST(ApproachProfile, TheGlideLineRisesAtThreeDegreesClippedAtItsTopAndTheFlownPathFollowsIt) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.fttomtrs = 0.3048f;
  env.lat_sou = 34, env.lon_wes = -118;
  vec_apt_struct A = zero_apt;
  A.h = 300.0f;
  vec_rwy_struct r = zero_rwy;
  r.lat = 34.5f, r.lon = -117.5f, r.psi_true = 90, r.len = 3000;
  std::memcpy(r.num_str, "09", 2);
  A.rwy = {r};
  vec_apt = {A};
  msc.plt_apt_wrl = 0;
  flt[0].psi = 85.0f;  // landing east: the touchdown point at the right
  mnw.win_x = 3, mnw.win_y = 5;
  mnw.map_x1_pix = 15, mnw.map_x2_pix = 915, mnw.map_os_x = 0, mnw.map_pix_per_meter = 0.009f;
  const float s = mnw.map_pix_per_meter;
  const map_touchdown t = map_choose_touchdown(A, flt[0].psi);
  // Snapshots 100 to 199 on the 3-degree path, 8 km out to the touchdown.
  std::memset(pat.snap, 0, sizeof pat.snap);
  const double tan3 = std::tan(3.0 * 3.14159265358979 / 180.0);
  for (int c = 100; c < 200; c++) {
    const double d = 8000.0 * (199 - c) / 99.0;
    double* lle = pat.snap[c].lat_lon_ele;
    xdob_latlonel_with_xyz(&lle[0], &lle[1], &lle[2], t.x - d, t.y + d * tan3, t.z);
    pat.snap[c].chr_dat[0] = 1;
  }
  gl_record::start();
  plot_approach_profile();
  const gl_record::log& got = gl_record::got();

  // Everything drawn inside the profile area: 15 to 205 up, the map's width across.
  ASSERT_FALSE(got.scissor.empty());
  EXPECT_EQ(got.scissor[0], (std::array<int, 4>{15 + 3, 15 + 5, 900, 190}));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the clip ends with the profile";

  // The glide line: from the touchdown point, 15 units in from the right,
  // 1000 units to the left, rising at 3 degrees on the sixfold height scale.
  const float tx = 915.0f - 15.0f + 3.0f + 0.5f, ty = 15.0f + 5.0f + 0.5f;
  const gl_record::primitive* glide = nullptr;
  for (const auto& p : got.prims)
    if (p.mode == GL_LINES && p.v.size() == 2 && p.v[0].x == tx && p.v[0].y == ty) glide = &p;
  ASSERT_NE(glide, nullptr);
  EXPECT_FLOAT_EQ(glide->v[1].x, tx - 1000.0f);
  EXPECT_NEAR((glide->v[1].y - ty) / 1000.0f, 6.0f * std::sin(3.0f * kPi / 180.0f), 1e-4f);

  // The flown path: one strip of the 99 stretches, each point on the glide
  // line, the last at the touchdown point.
  std::vector<gl_record::vertex> path;
  for (const auto& p : got.prims)
    if (p.mode == GL_LINE_STRIP) path.insert(path.end(), p.v.begin(), p.v.end());
  ASSERT_EQ(path.size(), 99u);
  for (const auto& v : path)
    EXPECT_NEAR(v.y - (ty - 0.5f), (tx - 0.5f - v.x) * 6.0f * tan3, 0.05f) << v.x;
  EXPECT_NEAR(path.back().x, tx - 0.5f, 0.05f);
  EXPECT_NEAR(path.front().x, tx - 0.5f - 8000.0f * 98.0f / 99.0f * s, 0.05f);

  // Each height line: its number, a blank, "AGL", then the line, apart.
  int rows = 0;
  const auto& pr = got.prims;
  for (size_t k = 1; k < pr.size(); k++) {
    if (pr[k].mode != GL_QUADS || pr[k].v.size() != 12 || pr[k - 1].mode != GL_QUADS) continue;
    float num_right = -1e9f, agl_left = 1e9f, agl_right = -1e9f;
    for (const auto& v : pr[k - 1].v) num_right = std::max(num_right, v.x);
    for (const auto& v : pr[k].v) agl_left = std::min(agl_left, v.x), agl_right = std::max(agl_right, v.x);
    EXPECT_GE(agl_left - num_right, 2.0f) << "row " << rows;
    ASSERT_LT(k + 1, pr.size());
    ASSERT_EQ(pr[k + 1].mode, (GLenum)GL_LINES);
    EXPECT_GE(pr[k + 1].v[0].x - agl_right, 2.0f) << "row " << rows;
    EXPECT_LT(pr[k + 1].v[0].y, 205.0f + 5.0f) << "a line above the area is not drawn";
    rows++;
  }
  EXPECT_GE(rows, 2);
  vec_apt.clear();
}

TEST(ApproachProfile, HeightLineSpacing) {
  con.fttomtrs = 0.3048f;
  struct sp { float ft_per_20, spacing; } cases[] = {{140, 100}, {149, 100}, {200, 200}, {700, 500},
                                                     {1400, 1000}, {2999, 2000}, {3001, 5000}};
  for (const sp& c : cases) {
    // 20 units cover ft_per_20 feet on the sixfold height scale.
    const float s = 20.0f / (c.ft_per_20 * 0.3048f * 6.0f);
    EXPECT_EQ(map_height_line_spacing(s), c.spacing) << c.ft_per_20;
  }
}

}  // namespace
