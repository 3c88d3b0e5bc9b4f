// The legacy synthetic-vision display and TV guidance screen as their
// drawing calls record them: the gates, the page buttons and the map page,
// the weapon's choice and steering, the sky band and fog, the terrain passes
// over a synthetic region grid, the runways near the picture, the outlines
// and goalposts, the overlays around the picture and the OpenGL state left
// behind.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/flat_region.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace legacy_hits_test {

struct tape {
  float x_num, yctr, dely, input;
  int font;
  float win_x;
};
struct rect {
  float x, y, dx, dy, win_x, win_y;
};
std::vector<int> runways;  // the runway indices drawn
std::vector<tape> tapes;
std::vector<rect> rects;
std::vector<float> hsi_at;  // the slot origin's y at each HSI
int map_pages = 0;

}  // namespace legacy_hits_test

using namespace legacy_hits_test;

extern "C" {
void __wrap__Z17SIM_runway_staticiiii(int, int rwy, int, int) { runways.push_back(rwy); }
void __wrap__Z19OLD_update_EFIS_mapv() { map_pages++; }
void __wrap__Z17OLD_update_DG_HSIv() { hsi_at.push_back(mnw.win_y); }
void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int, int, float x_num, float, float yctr, float dely, float,
                                                   float input, float, int, float, int, int, int font) {
  tapes.push_back({x_num, yctr, dely, input, font, mnw.win_x});
}
void __wrap__Z12OGL_fillrectifffff(int, float, float x, float y, float dx, float dy) {
  rects.push_back({x, y, dx, dy, mnw.win_x, mnw.win_y});
}
}

namespace legacy_hits_test {

constexpr float X0 = 400, Y0 = 400, NM = 1852.0f;
// The aircraft's eye, north-bound in the middle of a flat grid of 100 m
// cells (x = 100 i, z = -100 j).
constexpr float EX = 20000, EY = 300, EZ = -20000;

using legacy_record::handles;
using legacy_record::texts;

class LegacyHits : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    drawkit_support::fresh_frame();
    con.nmtomtrs = NM;
    con.mtrstonm = 1.0f / NM;
    con.degtorad = (float)M_PI / 180.0f;
    con.hg_tomil = 33.8639f;
    env.planet = 0;
    env.lo_x = env.lo_z = -55500.0f;
    env.hi_x = env.hi_z = 55500.0f;
    panel_fixture::flat_region(100.0f);
    vec_apt.clear();
    vec_rwy_geo.clear();
    apt_lcl_max = -1;
    flt[0].i = flt[0].j = 200;
    flt[0].dob_x = EX;
    flt[0].dob_z = EZ;
    ren.view_xyz[0] = EX, ren.view_xyz[1] = EY, ren.view_xyz[2] = EZ;
    ren.ic_plot = ren.jc_plot = 200;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    mnw.xy_scale = 1.0f;
    mnw.x_off = 0.0f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    nav.baro_setting_HG = 29.92f;
    forget();
  }
  void TearDown() override { ren.night_vision_on = 0; }
  static void forget() {
    runways.clear();
    tapes.clear();
    rects.clear();
    hsi_at.clear();
    map_pages = 0;
    legacy_record::clear();
    gl_record::start();
  }
  // One pass of slot `type` as the loop's HITS ordinal `index` sees it.
  static void draw(int type, int index = 0, float size = 1) {
    panel_fixture::make_slot(0, type, X0, Y0, size);
    forget();
    OLD_update_HITS(index);
  }
  static void click(float x, float y) {
    mnw.mx = X0 + x;
    mnw.my = Y0 + y;
    mnw.mouse_clicked = 1;
  }
  static void put_mode(int index, int mode) {
    click(mode == 5 ? -88 : -54, -150);
    draw(191, index);
    mnw.mouse_clicked = 0;
  }
  // The mode a slot shows: the indicator drawn and whether the map came.
  static int mode(int index) {
    draw(191, index);
    if (handles.size() != 1) return -1;
    const bool view = handles[0].x == -88 && handles[0].y == -150 && map_pages == 0;
    const bool map = handles[0].x == -54 && handles[0].y == -150 && map_pages == 1;
    return view ? 5 : map ? 6 : -1;
  }
  static bool nothing_drawn() {
    const gl_record::log& g = gl_record::got();
    return g.prims.empty() && g.viewport.empty() && g.colours.empty() && handles.empty() && texts.empty() &&
           map_pages == 0;
  }
  // A runway of airport 0 from cross-section (x, za) to (x, zb), 60 m wide,
  // its own end at za; returns its index.
  static int runway(float x, float za, float zb, const char* num = "36", int surf = 1, int geo = -2) {
    if (vec_apt.empty()) {
      vec_apt.assign(1, vec_apt_struct{});
      apt_lcl_to_wrl[0] = 0;
      apt_lcl_max = 0;
    }
    vec_rwy_struct r{};
    std::memcpy(r.num_str, num, strnlen(num, sizeof r.num_str));
    r.psi_true = za > zb ? 0.0f : 180.0f;
    r.surf_tex = surf;
    r.geo_ind = geo == -2 ? (int)vec_rwy_geo.size() : geo;
    vec_apt[0].rwy.push_back(r);
    vec_rwy_geo_struct g;
    for (float z : {za, zb}) {
      vec_rwy_pol_struct p{};
      p.xyz[0][0] = x - 30, p.xyz[1][0] = x + 30;
      p.xyz[0][2] = p.xyz[1][2] = z;
      g.vec_rwy_pol.push_back(p);
    }
    vec_rwy_geo.push_back(g);
    return (int)vec_apt[0].rwy.size() - 1;
  }
  static const gl_record::primitive* lines() {
    for (const gl_record::primitive& p : gl_record::got().prims)
      if (p.mode == GL_LINES) return &p;
    return nullptr;
  }
};

// First in the program: the modes as the run starts.
TEST_F(LegacyHits, TwoSlotsStartApartAndSwitchAlone) {
  EXPECT_EQ(mode(0), 5);
  EXPECT_EQ(mode(1), 6);
  EXPECT_FALSE(gl_record::got().viewport.size() > 0) << "the map page draws no picture";
  put_mode(0, 6);  // MAP on the first
  EXPECT_EQ(map_pages, 1);
  EXPECT_EQ(mode(0), 6);
  EXPECT_EQ(mode(1), 6);
  put_mode(1, 5);
  put_mode(0, 5);
  put_mode(0, 5);  // HITS again while in the view
  EXPECT_EQ(mode(0), 5);
  EXPECT_EQ(mode(1), 5);
  // An ordinal the loop never gives reads as the first.
  EXPECT_EQ(mode(7), 5);
  put_mode(1, 6);
}

TEST_F(LegacyHits, GatesLeaveTheSlotBlankAndTheButtonsDead) {
  struct row {
    const char* name;
    int type, avionics;
    float bus;
    int efis_fail, armed, station, wpn_type;
  };
  const row rows[] = {
      {"avionics off", 191, 0, 1.0f, 0, 1, 3, 14},    {"bus at 0.1", 191, 1, 0.1f, 0, 1, 3, 14},
      {"first EFIS failed", 191, 1, 1.0f, 6, 1, 3, 14}, {"guide disarmed", 435, 1, 1.0f, 0, 0, 3, 14},
      {"guide, other weapon", 435, 1, 1.0f, 0, 1, 3, 9}, {"guide, station 24 only", 435, 1, 1.0f, 0, 1, 24, 21},
      {"guide, bus at 0.1", 435, 1, 0.1f, 0, 1, 3, 14},
  };
  for (const row& r : rows) {
    panel_fixture::powered_aircraft();
    flt[0].i = flt[0].j = 200;
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    flt[0].fail_stat[7] = r.efis_fail;
    set.bom_armed = r.armed;
    veh[0].wpn[r.station].type = r.wpn_type;
    veh[0].wpn[r.station].rudd_rat = 0.25f;
    mnw.now_dragging = 1;
    if (r.type == 191)
      click(-54, -150);  // MAP
    else
      click(9, -62);  // a drag on the pad
    draw(r.type, 0);
    mnw.mouse_clicked = mnw.now_dragging = 0;
    EXPECT_TRUE(nothing_drawn()) << r.name;
    EXPECT_EQ(veh[0].wpn[r.station].rudd_rat, 0.25f) << r.name;
  }
  panel_fixture::powered_aircraft();
  flt[0].i = flt[0].j = 200;
  EXPECT_EQ(mode(0), 5) << "the dead MAP button left the view";
}

TEST_F(LegacyHits, GuideChoosesItsWeaponAndSteersIt) {
  set.bom_armed = 1;
  struct pick {
    const char* name;
    int on_station[3];  // stations holding a type 14/21 weapon not in flight
    int flying, flying_mode, chosen;
  };
  const pick picks[] = {
      {"the last station", {3, 20, -1}, -1, 0, 20},
      {"a weapon in flight first", {3, 20, -1}, 2, 1, 2},
      {"an ended flight is no choice", {3, -1, -1}, 2, 2, 3},
  };
  for (const pick& p : picks) {
    std::memset(veh[0].wpn, 0, sizeof veh[0].wpn);
    for (int s : p.on_station)
      if (s >= 0) veh[0].wpn[s].type = s == 3 ? 21 : 14;
    if (p.flying >= 0) {
      veh[0].wpn[p.flying].type = 14;
      veh[0].wpn[p.flying].free_flyer = 1;
      veh[0].wpn[p.flying].action_mode = p.flying_mode;
    }
    veh[0].wpn[24].type = 14;  // beyond the guide's stations
    for (auto& w : veh[0].wpn) w.i = w.j = 200, w.x = EX, w.z = EZ;
    mnw.now_dragging = 1;
    mnw.mx = X0 + 9, mnw.my = Y0 - 62;
    draw(435);
    for (int w = 0; w < 25; w++) EXPECT_EQ(veh[0].wpn[w].rudd_rat, w == p.chosen ? 1.0f : 0.0f) << p.name << w;
  }

  // The pad: centred 62 units below the origin, full deflection 9 units
  // out, answering within 15 units whatever the slot's size.
  struct drag {
    float dx, dy, size;
    int held;
    float rudd, elev;
  };
  const drag drags[] = {{9, 0, 1, 1, 1.0f, -0.0f},        {12, -14, 1, 1, 1.0f, 1.0f},
                        {4.5f, 4.5f, 1, 1, 0.5f, -0.5f},   {16, 0, 1, 1, 0.25f, 0.25f},
                        {16, 0, 2, 1, 0.25f, 0.25f},       {9, 0, 1, 0, 0.25f, 0.25f}};
  for (const drag& d : drags) {
    veh[0].wpn[3].rudd_rat = veh[0].wpn[3].elev_rat = 0.25f;
    mnw.now_dragging = d.held;
    mnw.mx = X0 + d.dx, mnw.my = Y0 - 62 + d.dy;
    draw(435, 0, d.size);
    EXPECT_EQ(veh[0].wpn[3].rudd_rat, d.rudd) << d.dx << "," << d.dy << " size " << d.size;
    EXPECT_EQ(veh[0].wpn[3].elev_rat, d.elev) << d.dx << "," << d.dy << " size " << d.size;
  }
  mnw.now_dragging = 0;
  // The guide's picture and no overlays: no buttons, tapes or numbers.
  EXPECT_FALSE(gl_record::got().prims.empty());
  EXPECT_TRUE(handles.empty() && texts.empty() && tapes.empty());
}

TEST_F(LegacyHits, SkyBandFogAndProjection) {
  for (int night : {0, 1}) {
    ren.night_vision_on = night;
    draw(191);
    const gl_record::log& g = gl_record::got();
    ASSERT_FALSE(g.prims.empty());
    const gl_record::primitive& band = g.prims[0];
    ASSERT_EQ(band.mode, (GLenum)GL_QUAD_STRIP);
    ASSERT_EQ(band.v.size(), 18u);
    EXPECT_NEAR(band.v[0].x, 40 * NM, 1);
    const float want[2][3] = {{0.7f, 0.8f, 1.0f}, {0.0f, 1.0f, 0.0f}};
    for (int k = 0; k < 3; k++) EXPECT_NEAR(band.colour[(size_t)k], want[night][k], 1e-4f) << night;
    GLfloat fog[4], start, end;
    glGetFloatv(GL_FOG_COLOR, fog);
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    EXPECT_NEAR(fog[0], 0.7f, 1e-3f);
    EXPECT_NEAR(fog[1], 0.8f, 1e-3f);
    EXPECT_NEAR(fog[2], 1.0f, 1e-3f);
    EXPECT_NEAR(start, 4 * NM, 1);
    EXPECT_NEAR(end, 8 * NM, 1);
    // A 90-degree view from 1.852 m to 25 nm over the inset -83..83 by -10..138.
    ASSERT_EQ(g.frustum.size(), 1u);
    const auto& f = g.frustum[0];
    EXPECT_NEAR(f[1] / f[4], 1.0, 1e-4);
    EXPECT_NEAR(f[3] - f[2], (f[1] - f[0]) * 148.0 / 166.0, 1e-4);
    EXPECT_NEAR(f[4], 0.001 * NM, 1e-3);
    EXPECT_NEAR(f[5], 25 * NM, 1);
    ASSERT_GE(g.viewport.size(), 1u);
    EXPECT_EQ(g.viewport[0], (std::array<int, 4>{317, 390, 166, 148}));
  }
}

TEST_F(LegacyHits, TerrainLandThenWaterInStrips) {
  // One water node makes the four cells round it water; the grid's last row
  // is drawn with its off-grid corners counted as land.
  landuse[210][230] = 15;
  landuse[450][100] = 14;
  struct where {
    int i, j;
    float psi;
  };
  for (const where& w : {where{200, 200, 90.0f}, where{445, 100, 90.0f}}) {
    flt[0].i = ren.ic_plot = w.i;
    flt[0].j = ren.jc_plot = w.j;
    flt[0].psi = w.psi;
    ren.view_xyz[0] = 100.0f * w.i;
    ren.view_xyz[2] = -100.0f * w.j;
    flt[0].dob_x = ren.view_xyz[0], flt[0].dob_z = ren.view_xyz[2];
    draw(191);
    std::vector<const gl_record::primitive*> strips;
    for (const gl_record::primitive& p : gl_record::got().prims)
      if (p.mode == GL_TRIANGLE_STRIP) strips.push_back(&p);
    ASSERT_GE(strips.size(), 2u);
    int max_i = 0;
    bool water_seen = false;
    for (const gl_record::primitive* p : strips) {
      // A strip is one column: pairs at j and j + 1, texture t 0 and 1, s
      // the row; its own kind throughout.
      ASSERT_EQ(p->v.size() % 2, 0u);
      for (size_t k = 0; k < p->v.size(); k += 2) {
        const int i = (int)std::lround(p->v[k].x / 100), j = (int)std::lround(-p->v[k].z / 100);
        EXPECT_EQ(p->v[k].s, (float)i);
        EXPECT_EQ(p->v[k].t, 0.0f);
        EXPECT_EQ(p->v[k + 1].t, 1.0f);
        EXPECT_EQ(-p->v[k + 1].z / 100, (float)(j + 1));
        max_i = std::max(max_i, i);
      }
      const int i0 = (int)std::lround(p->v[0].x / 100), j0 = (int)std::lround(-p->v[0].z / 100);
      const bool water = (i0 == 209 && (j0 == 229 || j0 == 230)) || (i0 == 449 && (j0 == 99 || j0 == 100));
      if (water) {
        // The water strip: its two cells, then the closing pair but at the
        // grid's last row, where the column ends.
        EXPECT_EQ(p->v.size(), i0 == 209 ? 6u : 4u) << i0 << "," << j0;
        water_seen = true;
      } else {
        EXPECT_FALSE(water_seen) << "land after water at " << i0 << "," << j0;
      }
    }
    EXPECT_TRUE(water_seen) << w.i;
    if (w.i == 445) {
      EXPECT_EQ(max_i, GRID_NI - 1);
    }
  }
}

TEST_F(LegacyHits, RunwaysNearTheTerrainBoxOnly) {
  // North-bound: the box reaches 11 nm north and to the sides and nothing
  // south (z above -20000); an end 1,999 m south of it is near, 2,001 m not.
  const float S = EZ + 2000;
  struct row {
    const char* name;
    float za, zb;
    const char* num;
    int surf, geo;
    bool drawn;
  };
  const row rows[] = {
      {"first point 1,999 m out", S - 1, S + 500, "36", 1, -2, true},
      {"both ends 2,001 m out", S + 1, S + 500, "36", 1, -2, false},
      {"far end in", S + 500, S - 1, "18", 1, -2, true},
      {"taxiway", EZ - 1000, EZ - 2000, "xA", 1, -2, false},
      {"surface 177", EZ - 1000, EZ - 2000, "36", 177, -2, false},
      {"geometry past the list", EZ - 1000, EZ - 2000, "36", 1, 99, false},
      {"geometry -1", EZ - 1000, EZ - 2000, "36", 1, -1, false},
  };
  std::vector<int> want;
  for (const row& r : rows) {
    const int k = runway(EX, r.za, r.zb, r.num, r.surf, r.geo);
    if (r.drawn) want.insert(want.begin(), k);  // the last runway first
  }
  vec_rwy_geo.push_back(vec_rwy_geo_struct{});  // one without cross-sections
  vec_rwy_struct bare{};
  bare.num_str[0] = '9';
  bare.geo_ind = (int)vec_rwy_geo.size() - 1;
  vec_apt[0].rwy.push_back(bare);
  // A second local airport whose world index is past the list.
  apt_lcl_to_wrl[1] = 5;
  apt_lcl_max = 1;
  draw(191);
  EXPECT_EQ(runways, want);
  EXPECT_EQ(apt_lcl, 2);  // the loop cursors left at their end values
}

TEST_F(LegacyHits, OutlinesAndGoalpostsWithinSixMiles) {
  struct row {
    const char* name;
    float za, zb;
    size_t posts;
  };
  // Heading north; ends 1 km north, and 3 km or 13 km north of the eye.
  const row rows[] = {{"both ends near", EZ - 1000, EZ - 3000, 30},
                      {"far end beyond 6 nm", EZ - 1000, EZ - 13000, 15},
                      {"taxiway", EZ - 1000, EZ - 3000, 0}};
  for (const row& r : rows) {
    vec_apt.clear();
    vec_rwy_geo.clear();
    runway(EX, r.za, r.zb, r.posts ? "36" : "xB");
    draw(191);
    const gl_record::primitive* l = lines();
    ASSERT_TRUE(l) << r.name;
    const size_t outline = r.posts ? 4 : 0;
    EXPECT_EQ(l->v.size(), 2 * (outline + 3 * r.posts)) << r.name;
    if (!r.posts) continue;
    // The outline closes through both cross-sections' edge points.
    EXPECT_EQ(l->v[1].x, l->v[2].x);
    EXPECT_EQ(l->v[7].x, l->v[0].x);
    EXPECT_EQ(l->v[7].z, l->v[0].z);
    // The nearest post 0.1 nm short of the own end (south of it), 10 m half
    // high and 20 m half wide, rising 1 in 20; the fifteenth at 2.9 nm.
    const gl_record::vertex& lb = l->v[8];
    EXPECT_NEAR(lb.x, EX - 20, 1e-2f);
    EXPECT_NEAR(lb.z, r.za + 0.1f * NM, 1e-2f);
    EXPECT_NEAR(lb.y, 0.05f * 0.1f * NM - 10, 1e-2f);
    const gl_record::vertex& far_lb = l->v[8 + 6 * 14];
    EXPECT_NEAR(far_lb.z, r.za + 2.9f * NM, 0.05f);
    EXPECT_NEAR(far_lb.y, 0.05f * 2.9f * NM - 0.029f * NM, 0.05f);
    // Outline in white, the posts from alpha 0.48 down to about 0.02.
    const auto& c = gl_record::got().colours;
    ASSERT_GE(c.size(), 1 + r.posts);
    // ..., the outline, the posts, then the overlays' white.
    const size_t first = c.size() - 2 - r.posts;
    EXPECT_EQ(c[first][3], 1.0f);
    EXPECT_NEAR(c[first + 1][3], 0.5f - 0.1f / 6, 1e-4f);
    EXPECT_NEAR(c[first + 15][3], 0.5f - 2.9f / 6, 1e-4f);
  }
}

TEST_F(LegacyHits, OverlaysAroundThePicture) {
  flt[0].v_ind_kts = 140;
  flt[0].h_ind_ft = 2500;
  flt[0].vvi_ind_fpm = -700;
  flt[0].Mach = 0.212f;
  struct row {
    float size;
    int metric;
    float baro;
  };
  for (const row& r : {row{1, 0, 2992}, row{2, 1, 29.92f * 33.8639f}}) {
    con.metric_press = r.metric;
    const float s = r.size;
    draw(191, 0, s);
    // The tapes round the HUD box, not scaled; the vertical-speed tape 100
    // units right of the origin, scaled.
    ASSERT_EQ(tapes.size(), 3u);
    EXPECT_EQ(tapes[0].x_num, -112.0f);
    EXPECT_EQ(tapes[0].yctr, 64.0f);
    EXPECT_EQ(tapes[0].dely, 74.0f);
    EXPECT_EQ(tapes[0].input, 140.0f);
    EXPECT_EQ(tapes[1].x_num, 95.0f);
    EXPECT_FLOAT_EQ(tapes[1].input, 25.0f);
    EXPECT_FLOAT_EQ(tapes[2].input, -7.0f);
    EXPECT_EQ(tapes[2].font, 110);
    EXPECT_EQ(tapes[2].win_x, X0 + 100 * s);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].win_x, X0 + 100 * s);
    EXPECT_EQ(rects[0].win_y, Y0 - 76 * s);
    EXPECT_EQ(rects[0].dy, 100 * s);
    EXPECT_EQ(hsi_at, std::vector<float>{Y0 - 76 * s});
    EXPECT_EQ(mnw.win_x, X0);
    EXPECT_EQ(mnw.win_y, Y0);
    struct want {
      int colour;
      float x, y;
      const char* s;
    };
    char baro[32];
    std::snprintf(baro, sizeof baro, "%g", r.baro);
    const want wants[] = {{45, -80, 61, "140"},  {45, 57, 61, "25"},          {45, -86, 61, "<"},
                          {45, 81, 61, ">"},     {45, -2.5f, 61, "+"},        {45, -25 * s, -3 * s, "-7"},
                          {51, 88 * s, -22 * s, baro}, {47, -98 * s, -22 * s, "0.212"}, {47, -111 * s, -22 * s, "M="}};
    ASSERT_EQ(texts.size(), std::size(wants));
    for (size_t k = 0; k < texts.size(); k++) {
      EXPECT_EQ(texts[k].color, wants[k].colour) << k;
      EXPECT_FLOAT_EQ(texts[k].x, wants[k].x) << k;
      EXPECT_FLOAT_EQ(texts[k].y, wants[k].y) << k;
      EXPECT_EQ(texts[k].s, wants[k].s) << k;
    }
    ASSERT_EQ(legacy_record::clips.size(), 1u);
    EXPECT_EQ(legacy_record::clips[0], (std::vector<float>{-86, -10, 173, 148}));
  }
  con.metric_press = 0;
}

TEST_F(LegacyHits, LeavesTheStateAsItFoundIt) {
  runway(EX, EZ - 1000, EZ - 3000);
  set.bom_armed = 1;
  veh[0].wpn[0].type = 14;
  veh[0].wpn[0].i = veh[0].wpn[0].j = 200;
  veh[0].wpn[0].x = EX, veh[0].wpn[0].z = EZ;
  for (int type : {191, 435}) {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glViewport(10, 20, 900, 700);
    glPushMatrix();
    glTranslatef(3, 4, 0);
    glDepthFunc(GL_LESS);
    GLint depth_before, func_before, vp_before[4];
    GLdouble proj_before[16], mv_before[16];
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_before);
    glGetIntegerv(GL_DEPTH_FUNC, &func_before);
    glGetIntegerv(GL_VIEWPORT, vp_before);
    glGetDoublev(GL_PROJECTION_MATRIX, proj_before);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv_before);
    draw(type);
    ASSERT_FALSE(gl_record::got().frustum.empty()) << type;
    GLint depth_after, func_after, vp_after[4], mode;
    GLdouble proj_after[16], mv_after[16];
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_after);
    glGetIntegerv(GL_DEPTH_FUNC, &func_after);
    glGetIntegerv(GL_VIEWPORT, vp_after);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetDoublev(GL_PROJECTION_MATRIX, proj_after);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv_after);
    EXPECT_EQ(depth_after, depth_before) << type;
    EXPECT_EQ(func_after, func_before) << type;
    EXPECT_EQ(mode, GL_MODELVIEW) << type;
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL)) << type;
    for (int k = 0; k < 4; k++) EXPECT_EQ(vp_after[k], vp_before[k]) << type;
    for (int k = 0; k < 16; k++) {
      EXPECT_EQ(proj_after[k], proj_before[k]) << type << " " << k;
      EXPECT_EQ(mv_after[k], mv_before[k]) << type << " " << k;
    }
    EXPECT_EQ(OGL_state_check(), "") << type;
    glPopMatrix();
  }
}

}  // namespace legacy_hits_test
