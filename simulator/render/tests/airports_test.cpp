// The airport pass, the runway surfaces, the airport lights, the scenery
// passes, the fences and the scene lights: what they hand to OpenGL
// (recorded on the way) and, at San Bernardino, what they draw under X.
// Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/render/airports.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/sky.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"

// The plug-in drawing hooks as a test plug-in answers them.
std::array<int, 20> hook_answer;
std::vector<int> hook_calls;
namespace {
void catch_view();
}
extern "C" int __wrap__Z16AVPDoDrawingHooki(int phase) {
  hook_calls.push_back(phase);
  if (phase == 4) catch_view();
  return (phase >= 0 && phase < 20) ? hook_answer[phase] : 1;
}

namespace {

constexpr double D2R = M_PI / 180.0;

void earth() {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.planet_deg_mtrs = 111120.0f;
  con.sl_r_met = 1.225f;
  con.nmtomtrs = 1852.0f;
  con.mtrstonm = 1.0f / 1852.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.fttomtrs = 0.3048f;
  con.lbstokgs = 0.45359237f;
}

// A flat region of 200 m cells at height 0, all dry land, the view cone
// open over all of it.
void flat_region() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = 200.0f * (i - 225);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = -200.0f * (j - 200);
      planenrml[i][j][0] = planenrml[i][j][2] = 0.0f;
      planenrml[i][j][1] = 1.0f;
      landuse[i][j] = 1;
      is_apt[i][j] = 0;
      ter_inrange[i][j] = 1;
    }
  env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
  const float B = 40000;
  ren.x0_cone_ground = -B, ren.z0_cone_ground = B;
  ren.x1_cone_ground = -B, ren.z1_cone_ground = -B;
  ren.x2_cone_ground = B, ren.z2_cone_ground = -B;
  ren.x3_cone_ground = B, ren.z3_cone_ground = B;
  atm.vis_ground = 40000;
  dis_fog_avail = 0;
}

// A straight strip of n stations from (x0, z) eastward, 40 m wide, each
// section 40 m long, textures as given (the last repeated).
vec_rwy_geo_struct strip(float x0, float z, int n, std::vector<int> tex) {
  vec_rwy_geo_struct g;
  for (int s = 0; s < n; s++) {
    vec_rwy_pol_struct e = zero_rwy_pol;
    e.tex = tex[(size_t)std::min(s, (int)tex.size() - 1)];
    const float x = x0 + 40.0f * s;
    // heading east: the left edge lies north (−z)
    e.xyz[0][0] = x, e.xyz[0][1] = 0, e.xyz[0][2] = z - 20.0f;
    e.xyz[1][0] = x, e.xyz[1][1] = 0, e.xyz[1][2] = z + 20.0f;
    g.vec_rwy_pol.push_back(e);
  }
  return g;
}

// One airport of one runway (or taxiway) on that strip; it is the local one.
void one_airport(const char* num, int surf_tex, const vec_rwy_geo_struct& g, int apt_type = 1) {
  vec_apt.clear();
  vec_rwy_geo.clear();
  vec_apt_struct a = zero_apt;
  a.inreg = 1;
  a.apt_type = apt_type;
  std::memcpy(a.apt_id, "TEST", 4);
  vec_rwy_struct r = zero_rwy;
  std::memcpy(r.num_str, num, 3);
  r.surf_tex = surf_tex;
  r.psi_true = 90.0f;
  r.len = 40.0f * (float)(g.vec_rwy_pol.size() - 1);
  r.width = 40.0f;
  r.geo_ind = 0;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  vec_rwy_geo.push_back(g);
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = 0;
  msc.loc_apt_wrl = 0;
  msc.loc_apt_lcl = 0;
}

std::vector<gl_record::primitive> prims(GLenum mode) {
  std::vector<gl_record::primitive> out;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == mode && !p.v.empty()) out.push_back(p);
  return out;
}

class Scenery : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    earth();
    hook_answer.fill(1);
    hook_calls.clear();
    airports_reset_for_tests();
    scenery_reset_for_tests();
    flat_region();
    env.lat_sou = 33.0f, env.lon_wes = -1.5f;
    ren.ground_is_vis = 1;
    ren.num_tex_units = 4;
    ren.zoom_act = 1.0f;
    ren.apt_lite_rat = 1.0f;
    ren.plot_lan_litemap = 0;
    ren.shadow_final_tex = 0;
    ren.lite_rat_on = 0.0f;
    set.drawtexlites = 0;
    set.numacf = 1;
    set.draw_apt_acf = 0;
    atm.vis_rep = 40000;
    atm.cld_type[0] = atm.cld_type[1] = 0;
    atm.rain_set = 0;
    con.sl_T_cel = 15;
    mnw.first_miss_cycle = 0;
    mnw.prd_FM = 0.05f;
    mnw.paused = 0;
    frame_render_index = 0;
  }
};

// ---------------------------------------------------------------- AirportPass

TEST_F(Scenery, AirportPassSweepsTenAtATimeAndSkipsSeaplaneBasesAndHeliports) {
  vec_apt.clear();
  vec_rwy_geo.clear();
  for (int k = 0; k < 25; k++) {
    vec_apt_struct a = zero_apt;
    a.apt_type = k == 3 ? 16 : k == 4 ? 17 : k == 5 ? 20 : 1;
    vec_rwy_struct r = zero_rwy;
    std::memcpy(r.num_str, "09 ", 3);
    r.len = 1000;
    r.lat = 34.0f + 0.01f * k;  // airport 3 nearest the aircraft, then 4, 5, 2, 6 ...
    r.lon = 0.0f;
    r.geo_ind = k;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    vec_rwy_geo.push_back(strip(1000.0f * k - 12000.0f, 0.0f, 3, {163}));
    apt_lcl_to_wrl[k] = k;
  }
  apt_lcl_max = 24;
  msc.loc_apt_wrl = 9;
  msc.loc_apt_lcl = 9;
  flt[0].dob_lat = 34.035, flt[0].dob_lon = 0.0;
  hook_answer[4] = 0;  // the sweep runs whatever a plug-in draws
  const int batches[3][2] = {{0, 10}, {10, 20}, {20, 24}};
  for (int f = 0; f < 3; f++) {
    std::memset(apt_inrange, 0, sizeof apt_inrange);
    plot_airports();
    for (int l = 0; l < 25; l++)
      EXPECT_EQ(apt_inrange[l], l >= batches[f][0] && l <= batches[f][1] ? 1 : 0) << "frame " << f << " " << l;
    if (f < 2) EXPECT_EQ(msc.loc_apt_wrl, 9) << "published at the end of a sweep only";
  }
  EXPECT_EQ(msc.loc_apt_wrl, 2) << "the nearest airport that is no seaplane base or heliport";
  EXPECT_EQ(msc.loc_apt_lcl, 2);
  EXPECT_EQ(hook_calls, (std::vector<int>{4, 5, 4, 5, 4, 5}));

  // no local airports at all, or a list longer than 300: nothing breaks
  apt_lcl_max = -1;
  plot_airports();
  apt_lcl_max = 400;
  for (int l = 25; l < 300; l++) apt_lcl_to_wrl[l] = -1;
  for (int k = 0; k < 40; k++) plot_airports();
  apt_lcl_max = 0;
}

TEST_F(Scenery, AirportPassWaterRunwayGetsTenBuoysOnItsLeftEdgeOnly) {
  one_airport("09 ", 177, strip(0.0f, 0.0f, 10, {177}));
  atm.wave_amp = 0.0f;
  gl_record::start();
  plot_airports();
  // each buoy: three bands of nine vertex pairs about its axis
  const auto strips = prims(GL_QUAD_STRIP);
  ASSERT_EQ(strips.size(), 30u) << "ten buoys and no surface";
  std::vector<float> xs;
  for (size_t b = 0; b < strips.size(); b += 3) {
    // the top band ends in a point of radius 0.1 m over the buoy's axis
    float cx = 0, cz = 0;
    for (const auto& v : strips[b + 2].v) cx += v.x, cz += v.z;
    cx /= (float)strips[b + 2].v.size(), cz /= (float)strips[b + 2].v.size();
    EXPECT_NEAR(cz, -20.0f, 0.05f) << "on the left edge";
    xs.push_back(cx);
  }
  std::sort(xs.begin(), xs.end());
  for (int k = 0; k < 10; k++) EXPECT_NEAR(xs[(size_t)k], 40.0f * k, 0.1f) << k;
  EXPECT_EQ(env.over_obs, 0);
}

TEST_F(Scenery, AirportPassTypeTwentyIsDrawnWithoutSurfaceOrLightsButStillReportsContact) {
  auto g = strip(0.0f, 0.0f, 5, {163});
  vec_apt_lit_struct l = zero_apt_lit;
  l.color = 89;
  l.xyz[0] = 40, l.xyz[2] = 20;
  g.vec_apt_lit.push_back(l);
  one_airport("09 ", 163, g, 20);
  ren.lite_rat_on = 1.0f;
  flt[0].dob_x = 60, flt[0].dob_z = 0;
  env.over_obs = 0;
  gl_record::start();
  plot_airports();
  EXPECT_TRUE(prims(GL_QUAD_STRIP).empty());
  EXPECT_TRUE(prims(GL_POINTS).empty());
  EXPECT_EQ(env.over_obs, 1);
}

TEST_F(Scenery, AirportPassArrestingGearCatchesOnlyAFastAlignedAircraftOnAMarsRunway) {
  struct Case {
    const char* num;
    int planet;
    float beta, v;
    int wired;
  } cases[] = {
      {"09 ", 1, 0, 20, 1}, {"xA ", 1, 0, 20, 0}, {"09 ", 1, 90, 20, 0},
      {"09 ", 1, -95, 20, 0}, {"09 ", 1, 0, 10, 0}, {"09 ", 0, 0, 20, 0},
  };
  for (const Case& c : cases) {
    one_airport(c.num, 163, strip(0.0f, 0.0f, 5, {163}));
    env.planet = c.planet;
    set.arrest_gear = 1;
    set.wired = 0;
    set.trap_accel = 0;
    flt[0].onground_any = 1;
    flt[0].beta = c.beta;
    flt[0].V_msc = c.v;
    flt[0].dob_x = 80, flt[0].dob_z = 5;
    plot_airports();
    EXPECT_EQ(set.wired, c.wired) << c.num << " planet " << c.planet << " beta " << c.beta << " v " << c.v;
    EXPECT_EQ(set.trap_accel, c.wired ? 5.0f : 0.0f);
  }
  env.planet = 0;
  set.arrest_gear = 0;
  set.wired = 0;
}

TEST_F(Scenery, AirportPassSignCellsOfBothEnds) {
  struct Case {
    const char* num;
    int dir;
    int cells[3];
  } cases[] = {{"09L", 1, {0, 9, 10}}, {"09L", 0, {2, 7, 11}}, {"09C", 1, {0, 9, 15}},
               {"09C", 0, {2, 7, 15}}, {"27R", 1, {2, 7, 11}}, {"36 ", 0, {1, 8, 15}}};
  for (const Case& c : cases) {
    int g[3];
    runway_sign_cells(c.num, c.dir, g);
    EXPECT_EQ(std::vector<int>(g, g + 3), std::vector<int>(c.cells, c.cells + 3)) << c.num << " " << c.dir;
  }
}

// The runway's signs, as OpenGL gets them. The program draws with
// clockwise front faces, so a face shows from the side it is wound
// clockwise from. Each sign's text must show from the side it reads left to
// right from (the texture running to the viewer's right), and every face of
// the sign's body from outside: a box wound the other way showed its inside
// and its text mirrored from behind.
TEST_F(Scenery, AirportPassSignsShowTheirTextTheRightWayRoundAndTheirBodiesFromOutside) {
  for (const float psi : {90.0f, 33.0f}) {
    one_airport("09L", 163, strip(0.0f, 0.0f, 40, {163}));
    vec_apt[0].rwy[0].dis_left = 1;
    vec_apt[0].rwy[0].psi_true = psi;
    gl_record::start();
    plot_airports();
    // The right-hand normal of a quad's first three corners: inward for a
    // face wound clockwise seen from outside.
    const auto inward = [](const gl_record::vertex* q) {
      const float a[3] = {q[1].x - q[0].x, q[1].y - q[0].y, q[1].z - q[0].z};
      const float b[3] = {q[2].x - q[0].x, q[2].y - q[0].y, q[2].z - q[0].z};
      return std::array<float, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    int fronts = 0, faces = 0;
    for (const auto& pr : prims(GL_QUADS)) {
      if (pr.v.empty() || pr.v[0].s < 0.5f) continue;
      const bool front_run = pr.v[0].s < 0.75f;  // the glyph cells
      for (size_t q = 0; q + 3 < pr.v.size(); q += 4) {
        const gl_record::vertex* v = &pr.v[q];
        const auto n = inward(v);
        if (front_run) {
          // The direction the text runs (the texture's s growing), and the
          // side it reads left to right from: that direction crossed with up.
          float e[3] = {0, 0, 0};
          for (int k = 0; k < 4; k++) {
            const float w = v[k].s - 0.25f * (v[0].s + v[1].s + v[2].s + v[3].s);
            e[0] += w * v[k].x, e[1] += w * v[k].y, e[2] += w * v[k].z;
          }
          const float out[3] = {-e[2], 0.0f, e[0]};  // e x (0, 1, 0)
          EXPECT_LT(n[0] * out[0] + n[1] * out[1] + n[2] * out[2], 0.0f) << "runway heading " << psi << " cell " << q / 4;
          fronts++;
        } else {
          ASSERT_EQ(pr.normals.size() * 4, pr.v.size());
          const auto& out = pr.normals[q / 4];
          EXPECT_LT(n[0] * out[0] + n[1] * out[1] + n[2] * out[2], 0.0f) << "runway heading " << psi << " face " << q / 4;
          faces++;
        }
      }
    }
    // Four signs of each direction on each side: a runway number of three
    // cells and three distance signs of one, each body of four faces.
    EXPECT_EQ(fronts, 2 * 2 * (3 + 3)) << psi;
    EXPECT_EQ(faces, 2 * 2 * 4 * 4) << psi;
  }
}

TEST_F(Scenery, AirportPassParkedAircraftLeaveTheirRecordsAsTheyWere) {
  auto g = strip(0.0f, 0.0f, 5, {163});
  one_airport("xA ", 163, g);
  vec_apt[0].rwy[0].len = 200, vec_apt[0].rwy[0].width = 150;
  set.draw_apt_acf = 1;
  set.numacf = 3;
  flt[0].dob_x = 5000;
  flt[0].psi = 33, flt[0].the = 4, flt[0].flap_rat = 0.5f;
  veh[0].gear_deploy[67] = 0.25f;
  update_def_angles(0);
  static flt_struct f0;
  static veh_struct v0;
  f0 = flt[0];
  v0 = veh[0];
  plot_airports();
  EXPECT_EQ(std::memcmp(&f0, &flt[0], sizeof f0), 0);
  EXPECT_EQ(std::memcmp(&v0, &veh[0], sizeof v0), 0);
  set.draw_apt_acf = 0;
  set.numacf = 1;
}

// --------------------------------------------------------------- RunwaySurface

TEST_F(Scenery, RunwaySurfaceLayerPlanAndSkidRamp) {
  one_airport("09 ", 163, strip(0.0f, 0.0f, 5, {163}));
  runway_layers L = runway_layer_plan(0, 0, 0, 1);
  EXPECT_TRUE(L.has_skid);
  EXPECT_FLOAT_EQ(L.skid_dt, 1.0f);
  EXPECT_EQ(L.skid_fade, 1);
  EXPECT_EQ(L.units, 2);

  one_airport("09 ", 163, strip(0.0f, 0.0f, 400, {163}));
  L = runway_layer_plan(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(L.skid_dt, 0.025f);
  EXPECT_EQ(L.skid_fade, 357);
  // blast pads and displaced thresholds of the far half bring the fade nearer
  vec_rwy_geo[0].vec_rwy_pol[398].tex = 51;
  vec_rwy_geo[0].vec_rwy_pol[399].tex = 55;
  vec_rwy_geo[0].vec_rwy_pol[10].tex = 51;
  EXPECT_EQ(runway_layer_plan(0, 0, 0, 1).skid_fade, 355);

  // two units and the landing light: the light pool, no skid marks, no shadows
  ren.num_tex_units = 2;
  ren.plot_lan_litemap = 1;
  ren.shadow_final_tex = 422;
  L = runway_layer_plan(0, 0, 0, 1);
  EXPECT_FALSE(L.has_skid);
  EXPECT_TRUE(L.has_litemap);
  EXPECT_FALSE(L.has_shadows);
  EXPECT_EQ(L.units, 2);
  // an inset view: the surface alone
  ren.num_tex_units = 4;
  L = runway_layer_plan(0, 0, 0, 0);
  EXPECT_EQ(L.units, 1);
  // an unpaved taxiway is blended and has no skid marks
  one_airport("xA ", 164, strip(0.0f, 0.0f, 5, {164}));
  L = runway_layer_plan(0, 0, 0, 1);
  EXPECT_TRUE(L.ablnd);
  EXPECT_FALSE(L.has_skid);
}

TEST_F(Scenery, RunwaySurfaceStripsMirrorFromTheFirstChangePastTheCentre) {
  // one texture: one strip, right points at s 1, t counting up
  one_airport("09 ", 163, strip(0.0f, 0.0f, 9, {163}));
  gl_record::start();
  plot_runway_static(0, 0, 0, 0);
  auto s = prims(GL_QUAD_STRIP);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].v.size(), 18u);
  for (size_t k = 0; k < 18; k += 2) {
    EXPECT_FLOAT_EQ(s[0].v[k].s, 1.0f);
    EXPECT_FLOAT_EQ(s[0].v[k + 1].s, 0.0f);
    EXPECT_FLOAT_EQ(s[0].v[k].t, (float)(k / 2 + 1));
  }
  // changes at station 2 (before the centre, 4) and at 6 (past it)
  one_airport("09 ", 163, strip(0.0f, 0.0f, 9, {58, 58, 72, 162, 162, 162, 130, 59, 59}));
  gl_record::start();
  plot_runway_static(0, 0, 0, 0);
  s = prims(GL_QUAD_STRIP);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_FLOAT_EQ(s[1].v[0].s, 1.0f) << "not mirrored before the centre";
  EXPECT_FLOAT_EQ(s[3].v[0].s, 0.0f) << "mirrored from station 6 on";
  EXPECT_FLOAT_EQ(s[3].v[0].t, 7.0f);
  EXPECT_FLOAT_EQ(s[3].v[2].t, 6.0f) << "t runs backwards";
  EXPECT_FLOAT_EQ(s[4].v.back().s, 1.0f) << "the left point takes s 1";
}

TEST_F(Scenery, RunwaySurfaceTaxiwaysShareOneWorldTextureGrid) {
  one_airport("xA ", 163, strip(100.0f, 300.0f, 4, {162, 58}));
  taxi_dx = 20.0f, taxi_dz = -40.0f;
  gl_record::start();
  plot_runway_static(0, 0, 0, 1);
  const auto s = prims(GL_QUAD_STRIP);
  ASSERT_EQ(s.size(), 1u) << "later sections' textures are not used";
  for (const auto& v : s[0].v) {
    EXPECT_FLOAT_EQ(v.s, (v.x - 20.0f) * 0.05f);
    EXPECT_FLOAT_EQ(v.t, (v.z + 40.0f) * 0.05f);
  }
}

// --------------------------------------------------------------- AirportLights

TEST(AirportLights, GlideSlopeIndicatorsByTheirThresholds) {
  auto whites = [](float eye) {
    int n = 0;
    for (int c = 77; c <= 80; c++) n += indicator_is_white(c, eye);
    return n;
  };
  EXPECT_EQ(whites(3.0f), 2);
  EXPECT_EQ(whites(3.3f), 3);
  EXPECT_EQ(whites(3.4f), 4) << "on a threshold: white";
  EXPECT_EQ(whites(2.7f), 1);
  EXPECT_EQ(whites(2.5f), 0);
  EXPECT_EQ(indicator_is_white(75, 3.0f), 1) << "two-bar, near bar";
  EXPECT_EQ(indicator_is_white(76, 3.0f), 0) << "two-bar, far bar";
  EXPECT_EQ(indicator_is_white(89, 3.0f), -1);
}

// Every light the stage drew: its colour and alpha, in order.
std::vector<std::array<float, 4>> lights_drawn() {
  gl_record::start();
  plot_airport_lights();
  std::vector<std::array<float, 4>> out;
  const auto& c = gl_record::got().colours;
  size_t n = 0;
  for (const auto& p : prims(GL_POINTS)) n += p.v.size();
  // one colour per light, the last ones set
  for (size_t k = c.size() - std::min(c.size(), n); k < c.size(); k++) out.push_back(c[k]);
  return out;
}

TEST_F(Scenery, AirportLightsByCodeDirectionWeatherAndBrightness) {
  auto g = strip(0.0f, 0.0f, 5, {163});
  for (int code : {1089, 2089, 89, 53, 58, 59, 66, 87, 88, 90, 77, 94, 150, 75})
  {
    vec_apt_lit_struct l = zero_apt_lit;
    l.color = code;
    l.xyz[0] = 100.0f + (float)g.vec_apt_lit.size(), l.xyz[2] = 25;
    g.vec_apt_lit.push_back(l);
  }
  one_airport("09 ", 163, g);
  apt_inrange[0] = 1;
  ren.view_xyz[0] = -3000, ren.view_xyz[1] = 150, ren.view_xyz[2] = 0;
  ren.local_y_vp = 0;
  auto count = [&] { return lights_drawn().size(); };

  // by day in clear air at 10 nm visibility: only the two indicators
  atm.vis_rep = 10 * 1852.0f;
  ren.lite_rat_on = 0;
  EXPECT_EQ(count(), 2u);
  // an overcast 1,500 ft above the local airport: all lights
  atm.cld_type[0] = 5;
  atm.base_h_MSL[0] = 1500 * 0.3048f;
  ren.final_psi = 90;  // looking along the runway heading
  // 14 lights; 2089 faces the other way, codes 94 and 150 are no lights
  EXPECT_EQ(count(), 11u);
  atm.cld_type[0] = 0;
  ren.lite_rat_on = 1;
  ren.final_psi = 270;  // the reciprocal: 1089 hides, 2089 shows
  auto base = lights_drawn();
  ASSERT_EQ(base.size(), 11u);
  ren.apt_lite_rat = 0.5f;
  auto half = lights_drawn();
  ASSERT_EQ(half.size(), 11u);
  // in list order without 1089, 94, 150: 2089, 89, 53, 58, 59, 66, 87, 88, 90, 77, 75
  for (size_t k = 0; k < 9; k++) EXPECT_NEAR(half[k][3], 0.5f * base[k][3], 1e-5) << k;
  for (size_t k = 9; k < 11; k++) EXPECT_FLOAT_EQ(half[k][3], base[k][3]) << "indicators at full strength";
}

TEST(AirportLights, WindsockHangsInCalmAirAndStandsOutFromTenMetresASecond) {
  for (auto [v, droop] : {std::pair{0.0f, -90.0f}, {5.0f, -45.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}})
    EXPECT_FLOAT_EQ(windsock_droop(v), droop) << v;
}

// ---------------------------------------------------------------------- Fences

TEST_F(Scenery, FencesStandWhereAirportGroundMeetsOtherGround) {
  ren.ic_plot = 100, ren.jc_plot = 100;
  ren.i1_plot = 0, ren.j1_plot = 0, ren.i2_plot = 449, ren.j2_plot = 399;
  ren.view_xyz[0] = planexyz[100][100][0], ren.view_xyz[2] = planexyz[100][100][2];
  auto panels = [] {
    gl_record::start();
    plot_fence();
    size_t n = 0;
    for (const auto& p : prims(GL_QUADS)) n += p.v.size() / 4;
    return n;
  };
  is_apt[100][100] = 1;
  EXPECT_EQ(panels(), 4u) << "an isolated airport cell";
  is_apt[101][100] = 1;
  EXPECT_EQ(panels(), 6u) << "two cells side by side";
  landuse[102][101] = 15;
  EXPECT_EQ(panels(), 3u) << "a cell with a water corner has none, even facing dry land";
  landuse[102][101] = 1;
  is_apt[101][100] = 0;
  // opacity falls with distance: none left at 2,500 m
  ren.view_xyz[0] = planexyz[100][100][0] - 2500.0f;
  gl_record::start();
  plot_fence();
  ASSERT_FALSE(gl_record::got().colours.empty());
  EXPECT_FLOAT_EQ(gl_record::got().colours.back()[3], 0.0f);
  is_apt[100][100] = 0;
  // a cell at the grid's corner: its outside neighbours are no airport
  ren.ic_plot = 0, ren.jc_plot = 0;
  ren.view_xyz[0] = planexyz[0][0][0], ren.view_xyz[2] = planexyz[0][0][2];
  is_apt[0][0] = 1;
  EXPECT_EQ(panels(), 4u);
  is_apt[0][0] = 0;
}

// -------------------------------------------------------------- SceneryPasses

TEST_F(Scenery, SceneryPassesHooksAndTheHiddenGround) {
  vec_apt.clear();
  apt_lcl_max = -1;
  APPLICATION_cover_terrain();
  EXPECT_EQ(hook_calls, (std::vector<int>{4, 5, 8, 9}));
  hook_calls.clear();
  ren.ground_is_vis = 0;
  APPLICATION_cover_terrain();
  EXPECT_TRUE(hook_calls.empty());
}

TEST_F(Scenery, SceneryPassesBalloonsByTemperatureAndVisibility) {
  vec_apt.clear();
  apt_lcl_max = -1;
  set.drawobjects = 1;
  flt[0].dob_x = 1000, flt[0].dob_z = 2000;
  struct Case {
    float temp, vis_nm;
    bool shown;
  } cases[] = {{15, 10, true}, {25, 10, true}, {14.9f, 10, false}, {25.1f, 10, false}, {20, 5, false}};
  for (const Case& c : cases) {
    scenery_reset_for_tests();
    con.sl_T_cel = c.temp;
    atm.vis_rep = c.vis_nm * 1852.0f;
    APPLICATION_cover_terrain();
    EXPECT_EQ(scn.balloon_x[0] != 0.0f, c.shown) << c.temp << " C " << c.vis_nm << " nm";
  }
  // placed on the three-mile circle, then drifting once per frame
  scenery_reset_for_tests();
  con.sl_T_cel = 20, atm.vis_rep = 20000;
  atm.wind_X_msc = 10, atm.wind_Z_msc = 0;
  APPLICATION_cover_terrain();
  EXPECT_NEAR(std::hypot(scn.balloon_x[1] - 10 * 0.05f - 1000, scn.balloon_z[1] - 2000), 3 * 1852.0f, 0.5f);
  EXPECT_FLOAT_EQ(scn.balloon_y[1], 100.0f);
  // the aircraft flies up to the balloon, which then stays in the circle
  const float x0 = scn.balloon_x[1];
  flt[0].dob_x = x0 - 100.0f, flt[0].dob_z = scn.balloon_z[1];
  frame_render_index = 1;  // a second dome render of the same frame
  APPLICATION_cover_terrain();
  EXPECT_FLOAT_EQ(scn.balloon_x[1], x0);
  frame_render_index = 0;
  APPLICATION_cover_terrain();
  EXPECT_FLOAT_EQ(scn.balloon_x[1], x0 + 0.5f);
  atm.wind_X_msc = 0;
  set.drawobjects = 0;
}

TEST_F(Scenery, SceneryPassesFlowVectorsFlightPathAndRefuelling) {
  // the flow grid: 11 x 5 x 11 lines; none for an aircraft of no size
  scn.vis_math_level = 3;
  veh[0].size_tot = 10;
  gl_record::start();
  APPLICATION_fill_sky();
  size_t lines = 0;
  for (const auto& p : prims(GL_LINES)) lines += p.v.size() / 2;
  EXPECT_EQ(lines, 605u);
  veh[0].size_tot = 0;
  gl_record::start();
  APPLICATION_fill_sky();
  EXPECT_TRUE(prims(GL_LINES).empty());
  scn.vis_math_level = 0;

  // ten recorded entries from index 0: a line through entries 1 to 9
  for (auto& s : pat.snap) s.chr_dat[0] = 0;
  for (int c = 0; c < 10; c++) {
    pat.snap[c].chr_dat[0] = 1;
    pat.snap[c].lat_lon_ele[0] = 34.0;
    pat.snap[c].lat_lon_ele[1] = 0.001 * c;
    pat.snap[c].lat_lon_ele[2] = 500;
  }
  ren.show_path = 1;
  gl_record::start();
  APPLICATION_fill_sky();
  ren.show_path = 0;
  size_t verts = 0;
  float first_x = 0;
  for (const auto& p : prims(GL_LINE_STRIP)) {
    if (verts == 0) first_x = p.v[0].x;
    verts += p.v.size();
  }
  EXPECT_EQ(verts, 9u);
  double x1, y1, z1;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, 34.0, 0.001, 500);
  EXPECT_NEAR(first_x, x1, 0.01);
  for (auto& s : pat.snap) s.chr_dat[0] = 0;

  // refuelling: once per frame, never while paused
  veh[0].has_refuel = veh[1].has_refuel = 1;
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 100;
  flt[0].dob_x = flt[1].dob_x = 0;
  flt[0].dob_y = flt[1].dob_y = 500;
  flt[0].dob_z = 0, flt[1].dob_z = -3;
  const float step = 0.45359237f * 7370.0f / 60.0f / 2.0f * 0.05f;
  APPLICATION_fill_sky();
  EXPECT_NEAR(flt[0].m_fuel[0], 100 + step, 1e-3);
  frame_render_index = 1;
  APPLICATION_fill_sky();
  frame_render_index = 0;
  mnw.paused = 1;
  APPLICATION_fill_sky();
  mnw.paused = 0;
  EXPECT_NEAR(flt[0].m_fuel[0], 100 + step, 1e-3) << "no more in the same frame or while paused";
  flt[1].dob_z = -5;  // exactly 5 m: no transfer
  APPLICATION_fill_sky();
  EXPECT_NEAR(flt[0].m_fuel[1], 100 + step, 1e-3);
  veh[0].has_refuel = veh[1].has_refuel = 0;
}

TEST(SceneryPasses, InstrumentLightNeverDarkerThanTheScene) {
  ren.ins_brt = 0.5f, ren.hud_brt = 0.3f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.2f;
  set_lit_ins(0);
  EXPECT_FLOAT_EQ(col_rgb[44][0], 0.5f);
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  set_lit_ins(0);
  EXPECT_FLOAT_EQ(col_rgb[44][1], 1.0f);
  set_lit_ins(2);
  EXPECT_FLOAT_EQ(col_rgb[44][2], 0.3f);
}

// --------------------------------------------------------- San Bernardino

// The view the airport pass drew with, caught when it asks hook 4.
GLdouble seen_mv[16], seen_pr[16];
GLint seen_vp[4];
bool caught = false;

void catch_view() {
  glGetDoublev(GL_MODELVIEW_MATRIX, seen_mv);
  glGetDoublev(GL_PROJECTION_MATRIX, seen_pr);
  glGetIntegerv(GL_VIEWPORT, seen_vp);
  caught = true;
}

// Window pixel of a world point in the caught view; false behind the eye.
bool project(const float* p, double* wx, double* wy) {
  double e[4], c[4];
  for (int r = 0; r < 4; r++)
    e[r] = seen_mv[r] * p[0] + seen_mv[4 + r] * p[1] + seen_mv[8 + r] * p[2] + seen_mv[12 + r];
  for (int r = 0; r < 4; r++)
    c[r] = seen_pr[r] * e[0] + seen_pr[4 + r] * e[1] + seen_pr[8 + r] * e[2] + seen_pr[12 + r] * e[3];
  if (c[3] <= 0) return false;
  *wx = seen_vp[0] + (c[0] / c[3] + 1) * 0.5 * seen_vp[2];
  *wy = seen_vp[1] + (c[1] / c[3] + 1) * 0.5 * seen_vp[3];
  return true;
}

class Ksbd : public Scenery {
 protected:
  int apt = -1;
  void SetUp() override {
    Scenery::SetUp();
    if (IsSkipped()) return;
    static bool once = false;
    app_path.clear();
    ear_path = "Resources:Earth nav data:";
    mar_path = "Resources:Mars nav data:";
    if (!once) {
      once = true;
      mnw.tex_res = 4;
      world_rendering_reset_watch();
      init_world_rendering(2);
      init_world_rendering(1);
      init_world_rendering(3);
    }
    env.lat_sou = 33.0f, env.lon_wes = -119.0f;
    ASSERT_EQ(IO_apt(0, ""), 1);
    for (int k = 0; k < (int)vec_apt.size(); k++)
      if (std::strncmp(vec_apt[(size_t)k].apt_id, "KSBD", 4) == 0) apt = k;
    ASSERT_GE(apt, 0);
    vec_apt_struct& A = vec_apt[(size_t)apt];
    A.inreg = 1;
    vec_rwy_geo.clear();
    for (int r = 0; r < (int)A.rwy.size(); r++) {
      A.rwy[(size_t)r].geo_ind = r;
      set_up_runway_geo(apt, r, r);
    }
    for (int r = 0; r < (int)A.rwy.size(); r++) set_up_runway_lit(apt, r, r);
    apt_lcl_max = 0;
    apt_lcl_to_wrl[0] = apt;
    msc.loc_apt_wrl = apt;
    msc.loc_apt_lcl = 0;
    // the ground at the field's elevation
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) planexyz[i][j][1] = A.h;
    hook_answer[2] = 0;  // no terrain: the airport over the sky's ground band
  }
  const std::vector<vec_rwy_pol_struct>& strip06() const {
    return vec_rwy_geo[(size_t)vec_apt[(size_t)apt].rwy[0].geo_ind].vec_rwy_pol;
  }
  // The centre of runway 06's threshold section.
  std::array<float, 3> threshold() const {
    const auto& p = strip06();
    for (size_t s = 0; s + 1 < p.size(); s++)
      if (p[s].tex >= 58 && p[s].tex <= 63) {
        std::array<float, 3> c;
        for (int k = 0; k < 3; k++) c[k] = 0.25f * (p[s].xyz[0][k] + p[s].xyz[1][k] + p[s + 1].xyz[0][k] + p[s + 1].xyz[1][k]);
        return c;
      }
    return {0, 0, 0};
  }
  // A frame from (x, y, z) at heading psi and pitch the, `hours` local time.
  void frame(const std::array<float, 3>& eye, float psi, float the, float hours) {
    double la, lo, el;
    xdob_latlonel_with_xyz(&la, &lo, &el, eye[0], eye[1], eye[2]);
    flt[0].dob_lat = la, flt[0].dob_lon = lo;
    flt[0].dob_x = eye[0], flt[0].dob_y = eye[1], flt[0].dob_z = eye[2];
    flt[0].psi = psi, flt[0].the = the, flt[0].phi = 0;
    mnw.locl_date_jan1 = 163;
    mnw.locl_time = hours * 3600.0f;
    mnw.zulu_time = std::fmod((hours - (float)lo / 15.0f) * 3600.0f + 86400.0f, 86400.0f);
    atm.vis_rep = 40000;
    atm.vis_frmult = 1;
    ren.FOV = 60;
    ren.view_menu_TYPE = 1500;
    ren.elum_renders = 0;
    veh[0].pe_xyz[0] = veh[0].pe_xyz[1] = veh[0].pe_xyz[2] = 0;
    glViewport(0, 0, 1024, 768);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    caught = false;
    WORLD_scene_all_cases();
    glFinish();
  }
  // The eye 1,000 m before runway 06's threshold on a 3-degree path.
  std::array<float, 3> approach_eye() const {
    auto c = threshold();
    const float psi = vec_apt[(size_t)apt].rwy[0].psi_true * (float)D2R;
    return {c[0] - 1000.0f * std::sin(psi), c[1] + 1000.0f * std::tan(3.0f * (float)D2R) + 2.0f,
            c[2] + 1000.0f * std::cos(psi)};
  }
  static std::vector<unsigned char> shot(const char* name) {
    std::vector<unsigned char> px = drawkit_support::block(0, 0, 1024, 768);
    const char* d = std::getenv("AVIORA_SHOT_DIR");
    if (d) {
      testkit::png_spec spec;
      spec.width = 1024;
      spec.height = 768;
      for (int y = 767; y >= 0; y--) spec.rows.emplace_back(px.begin() + y * 1024 * 3, px.begin() + (y + 1) * 1024 * 3);
      testkit::write_png(std::string(d) + "/" + name, spec);
    }
    return px;
  }
};

int lum(const std::vector<unsigned char>& px, int x, int y) {
  if (x < 0 || y < 0 || x >= 1024 || y >= 768) return 0;
  const unsigned char* p = &px[((size_t)y * 1024 + x) * 3];
  return p[0] + p[1] + p[2];
}

TEST_F(Ksbd, ByDayTheRunwayAndItsMarkingsShow) {
  const float psi = vec_apt[(size_t)apt].rwy[0].psi_true;
  frame(approach_eye(), psi, -3.0f, 13.0f);
  ASSERT_TRUE(caught);
  const auto day = shot("ksbd_day.png");
  hook_answer[4] = 0;
  frame(approach_eye(), psi, -3.0f, 13.0f);
  hook_answer[4] = 1;
  const auto bare = shot("ksbd_day_bare.png");
  // the outline projected from the strip's corners
  const auto& p = strip06();
  double qx[4], qy[4];
  const float* c[4] = {p.back().xyz[0], p.back().xyz[1], p.front().xyz[1], p.front().xyz[0]};
  for (int k = 0; k < 4; k++) ASSERT_TRUE(project(c[k], &qx[k], &qy[k]));
  auto inside = [&](double x, double y) {
    bool in = false;
    for (int a = 0, b = 3; a < 4; b = a++)
      if ((qy[a] > y) != (qy[b] > y) && x < (qx[b] - qx[a]) * (y - qy[a]) / (qy[b] - qy[a]) + qx[a]) in = !in;
    return in;
  };
  int n = 0, differ = 0;
  std::vector<int> l;
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      if (!inside(x + 0.5, y + 0.5)) continue;
      n++;
      if (std::abs(lum(day, x, y) - lum(bare, x, y)) > 6) differ++;
      l.push_back(lum(day, x, y));
    }
  ASSERT_GT(n, 800);
  EXPECT_GT(differ, n * 95 / 100) << "the pavement covers its outline";
  std::sort(l.begin(), l.end());
  const int median = l[l.size() / 2], bright = l[l.size() * 98 / 100];
  EXPECT_GE(bright, median * 3 / 2) << "markings stand out from the pavement";
}

TEST_F(Ksbd, AtNightEveryEdgeAndThresholdLightInViewShows) {
  const float psi = vec_apt[(size_t)apt].rwy[0].psi_true;
  frame(approach_eye(), psi, -3.0f, 22.0f);
  ASSERT_TRUE(caught);
  EXPECT_EQ(ren.lite_rat_on, 1.0f);
  const auto night = shot("ksbd_night.png");
  hook_answer[4] = 0;
  frame(approach_eye(), psi, -3.0f, 22.0f);
  hook_answer[4] = 1;
  const auto bare = drawkit_support::block(0, 0, 1024, 768);
  int checked = 0;
  for (const auto& r : vec_apt[(size_t)apt].rwy) {
    if (r.num_str[0] == 'x') continue;
    for (const auto& L : vec_rwy_geo[(size_t)r.geo_ind].vec_apt_lit) {
      const int code = L.color % 1000;
      if (code != 89 && code != 58) continue;
      // lights facing the reciprocal end are not seen from this approach
      if (L.color >= 2000) continue;
      double wx, wy;
      if (!project(L.xyz, &wx, &wy) || wx < 3 || wy < 3 || wx > 1020 || wy > 764) continue;
      bool brighter = false;
      for (int dy = -2; dy <= 2 && !brighter; dy++)
        for (int dx = -2; dx <= 2 && !brighter; dx++) {
          const int x = (int)wx + dx, y = (int)wy + dy;
          brighter = lum(night, x, y) > lum(bare, x, y) + 10;
        }
      EXPECT_TRUE(brighter) << "code " << L.color << " at " << wx << ", " << wy;
      checked++;
    }
  }
  EXPECT_GT(checked, 40);
}

TEST_F(Ksbd, FromAboveTheThresholdStripesAlternateWithThePavement) {
  auto c = threshold();
  const float psi = vec_apt[(size_t)apt].rwy[0].psi_true;
  frame({c[0], c[1] + 150.0f, c[2]}, psi, -90.0f, 13.0f);
  const auto px = shot("ksbd_threshold.png");
  // across the runway, which runs up the screen: the row through the
  // section's middle, between its edges
  ASSERT_TRUE(caught);
  const auto& p = strip06();
  size_t s = 0;
  while (s + 1 < p.size() && !(p[s].tex >= 58 && p[s].tex <= 63)) s++;
  float l[3], r[3];
  for (int k = 0; k < 3; k++) {
    l[k] = 0.5f * (p[s].xyz[0][k] + p[s + 1].xyz[0][k]);
    r[k] = 0.5f * (p[s].xyz[1][k] + p[s + 1].xyz[1][k]);
  }
  double lx, ly, rx, ry;
  ASSERT_TRUE(project(l, &lx, &ly) && project(r, &rx, &ry));
  EXPECT_NEAR(ly, 384, 20);
  const int x1 = (int)std::min(lx, rx) + 3, x2 = (int)std::max(lx, rx) - 3;
  ASSERT_GT(x2 - x1, 200);
  std::vector<int> row;
  for (int x = x1; x <= x2; x++) row.push_back(lum(px, x, (int)ly));
  std::vector<int> sorted = row;
  std::sort(sorted.begin(), sorted.end());
  const int lo = sorted[sorted.size() / 10], hi = sorted[sorted.size() * 9 / 10];
  const int mid = (lo + hi) / 2;
  EXPECT_GE(hi, lo * 3 / 2) << "stripes well above the pavement";
  int alternations = 0;
  bool above = row[0] > mid;
  for (size_t x = 1; x < row.size(); x++)
    if ((row[x] > mid) != above) {
      above = !above;
      if (above) alternations++;
    }
  EXPECT_GE(alternations, 8);
}

TEST_F(Ksbd, RunwayContactIsFoundAgainInEveryRender) {
  const vec_apt_struct& A = vec_apt[(size_t)apt];
  const vec_rwy_struct& R = A.rwy[0];
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, R.lat, R.lon, A.h + 3.0);
  frame({(float)x, (float)y, (float)z}, R.psi_true, 0.0f, 13.0f);
  EXPECT_EQ(env.over_obs, 1);
  float ex, ey, ez;
  xyz_with_latlonel(&ex, &ey, &ez, flt[0].dob_lat, flt[0].dob_lon, A.h);
  EXPECT_NEAR(env.obj_y_top, ey, 0.05f);
  EXPECT_EQ(env.surf_tex, 163);
  EXPECT_EQ(env.rwy_wrl_over, 0);
  EXPECT_FLOAT_EQ(env.roughness, R.roughness);
  // 100 m to the right of the centre line: off the pavement in the next frame
  const float right = (R.psi_true + 90.0f) * (float)D2R;
  frame({(float)x + 100.0f * std::sin(right), (float)y, (float)z - 100.0f * std::cos(right)}, R.psi_true, 0.0f,
        13.0f);
  EXPECT_EQ(env.over_obs, 0);
  EXPECT_EQ(env.rwy_wrl_over, -999);
}

// The runways' images are loaded when a frame first needs one. That load
// names no image on the start-up screen, even while start-up screens are
// shown: the screen would be painted into the frame being drawn.
TEST_F(Ksbd, RunwayImagesLoadedMidFrameDrawNoStartUpScreen) {
  const int lights = plot_init_lights;
  // The runways' images put off again and loaded while a frame is drawn,
  // the start-up screen ended as the world's drawing ends it.
  plot_init_lights = 0;
  init_world_rendering(2);
  drawkit_support::fresh_frame();
  const std::vector<unsigned char> before = drawkit_support::block(0, 0, 1024, 768);
  for (int index = 50; index <= 175; index++) ren.tex_vram[index] = 0;
  for (int index = 50; index <= 175; index++) need_texture(index);
  const std::vector<unsigned char> after = drawkit_support::block(0, 0, 1024, 768);
  EXPECT_GT(ren.tex_vram[56], 0) << "the threshold's image is loaded";
  EXPECT_GT(ren.tex_vram[72], 0) << "runway number 1 is loaded";
  EXPECT_TRUE(before == after) << "the frame is left as it was";
  // The start-up leaves its screen on; the world drawn ends it.
  plot_init_lights = 1;
  frame(approach_eye(), 72.0f, -3.0f, 13.0f);
  EXPECT_EQ(plot_init_lights, 0) << "the world drawn ends the start-up screen";
  plot_init_lights = lights;
}

// ---------------------------------------------------------------- SceneLights

TEST_F(Ksbd, SceneLightsAtNightAndByDay) {
  auto eye = approach_eye();
  frame(eye, 72.0f, -3.0f, 22.0f);
  EXPECT_EQ(ren.lite_rat_on, 1.0f);
  frame(eye, 72.0f, -3.0f, 13.0f);
  EXPECT_EQ(ren.lite_rat_on, 0.0f) << "the noon sun puts the lights out";
  // the GL light at sea level: 0.4 of the ambient light, 0.6 of the direct
  eye[1] = 10.0f;
  frame(eye, 72.0f, -3.0f, 13.0f);
  GLfloat amb[4], dif[4];
  glGetLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  const float sig = frame_last.view_sig_earth_rat;
  EXPECT_NEAR(sig, 1.0f, 0.01f);
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(amb[k], 0.4f * sig * ren.lgt_amb[k], 1e-4) << k;
    EXPECT_NEAR(dif[k], (1.0f - 0.4f * sig) * ren.lgt_dir[k], 1e-4) << k;
  }
  // with power, the cockpit lights come on at night unless a failure says no
  set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  for (auto [f43, f44, on] : {std::array{0, 0, 1}, {6, 0, 0}, {0, 6, 0}}) {
    flt[0].fail_stat[43] = (signed char)f43;
    flt[0].fail_stat[44] = (signed char)f44;
    frame(eye, 72.0f, -3.0f, 22.0f);
    EXPECT_EQ(ren.cockpit_lite_on, on) << f43 << " " << f44;
  }
  flt[0].fail_stat[43] = flt[0].fail_stat[44] = 0;
  set.battery = 0;
}

}  // namespace

namespace {

TEST_F(Scenery, AirportLightsSpritesFaceTheCameraAndGrowWithDistance) {
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
  ren.final_psi = 90.0f, ren.sin_final_psi = 1.0f, ren.cos_final_psi = 0.0f;  // looking east
  ren.final_the = 0.0f, ren.sin_final_the = 0.0f, ren.cos_final_the = 1.0f;
  gl_record::start();
  util_point_lite_init(1);
  util_point_lite_draw(1000.0f, 0.0f, 0.0f, 1, 1, 1, 1, 2.0f, -1, -1, LITE_GLOW);
  util_point_lite_close();
  const auto q = prims(GL_QUADS);
  ASSERT_EQ(q.size(), 1u) << "no ground glow as far as 1,000 m";
  ASSERT_EQ(q[0].v.size(), 4u);
  const float h = std::pow(1000.0f * 1000.0f, 0.35f) * 0.02f * 2.0f;
  for (const auto& v : q[0].v) {
    EXPECT_FLOAT_EQ(v.x, 1000.0f) << "square to the line of sight";
    EXPECT_NEAR(std::fabs(v.y), h, 1e-3);
    EXPECT_NEAR(std::fabs(v.z), h, 1e-3);
  }
  EXPECT_FLOAT_EQ(q[0].v[2].s, 0.25f);
  EXPECT_FLOAT_EQ(q[0].v[2].t, 0.5f);
  // near by: the glow on the ground first, 1 m below the light
  gl_record::start();
  util_point_lite_init(1);
  util_point_lite_draw(100.0f, 10.0f, 0.0f, 1, 1, 1, 1, 2.0f, -1, -1, LITE_GLOW);
  util_point_lite_close();
  const auto g = prims(GL_QUADS);
  ASSERT_EQ(g.size(), 2u);
  for (const auto& v : g[0].v) EXPECT_FLOAT_EQ(v.y, 9.0f);
  EXPECT_FLOAT_EQ(g[0].v[0].s, 0.25f);
  // the size goes by the distance from the viewer, wherever the viewer is
  // in the world: 1,000 m from it, 31,000 m from the world's origin
  ren.view_xyz[0] = 30000.0f;
  gl_record::start();
  util_point_lite_init(1);
  util_point_lite_draw(31000.0f, 0.0f, 0.0f, 1, 1, 1, 1, 2.0f, -1, -1, LITE_GLOW);
  util_point_lite_close();
  const auto far = prims(GL_QUADS);
  ASSERT_EQ(far.size(), 1u);
  for (const auto& v : far[0].v) EXPECT_NEAR(std::fabs(v.z), h, 1e-3);
  ren.view_xyz[0] = 0.0f;
}

}  // namespace
