// The synthetic view inset as its drawing calls record them: the power,
// arming and station gates, the weapon's steering pad, the picture's
// projection, fog and far clip, the night mode, the two terrain passes, the
// runways it draws and the image noise over the picture.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/hits.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/flat_region.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {
std::vector<int> g_runways;
bool g_hits_recording = false;
}  // namespace

extern "C" {
void __real__Z17SIM_runway_staticiiii(int, int, int, int);
void __wrap__Z17SIM_runway_staticiiii(int apt, int rwy, int geo, int real) {
  if (g_hits_recording) {
    g_runways.push_back(rwy);
    return;
  }
  __real__Z17SIM_runway_staticiiii(apt, rwy, geo, real);
}
}

namespace {

constexpr float X0 = 300.0f, Y0 = 400.0f, kNm = 1852.0f;

class SyntheticInset : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    con.nmtomtrs = kNm;
    con.mtrstonm = 1.0f / kNm;
    env.planet = 0;
    env.lo_x = env.lo_z = -55500.0f;
    env.hi_x = env.hi_z = 55500.0f;
    panel_fixture::flat_region(100.0f);
    apt_lcl_max = -1;
    flt[0].i = flt[0].j = 200;
    flt[0].dob_x = 20000.0;
    flt[0].dob_z = -20000.0;
    ren.view_xyz[0] = 20000.0f;
    ren.view_xyz[1] = 300.0f;
    ren.view_xyz[2] = -20000.0f;
    ren.ins_brt = 0.8f;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f / 0.33f / 3.0f;  // day_lite 1
    atm.vis_sky = 1000.0f;
    mnw.xy_scale = 1.0f;
    mnw.x_off = 0.0f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    g_runways.clear();
    g_hits_recording = true;
  }
  void TearDown() override { g_hits_recording = false; }
  void draw(int type) {
    panel_fixture::make_slot(0, type, X0, Y0);
    gl_record::start();
    update_HITS();
  }
  void day_lite(float d) { r_manual_lighting = g_manual_lighting = b_manual_lighting = d / 0.99f; }
};

TEST_F(SyntheticInset, GatesDrawNothing) {
  struct row {
    const char* name;
    int type, avionics;
    float bus;
    int armed, wpn_type;
  };
  const row rows[] = {
      {"bus 0.1", 191, 1, 0.1f, 0, 0},      {"avionics off", 589, 0, 1.0f, 0, 0},
      {"guide not armed", 435, 1, 1.0f, 0, 14}, {"armed, other weapons", 435, 1, 1.0f, 1, 9},
  };
  for (const row& r : rows) {
    panel_fixture::powered_bus();
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    set.bom_armed = r.armed;
    veh[0].wpn[3].type = r.wpn_type;
    draw(r.type);
    const auto& got = gl_record::got();
    EXPECT_TRUE(got.prims.empty() && got.viewport.empty() && got.colours.empty() && got.enables == 0) << r.name;
  }
}

TEST_F(SyntheticInset, GuideLooksFromTheReleasedWeaponAndSteers) {
  veh[0].wpn[20].type = 14;  // on its station
  veh[0].wpn[2].type = 14;   // released and flying
  veh[0].wpn[2].free_flyer = 1;
  veh[0].wpn[2].action_mode = 1;
  EXPECT_EQ(hits_station(), 2);
  veh[0].wpn[2].action_mode = 2;  // ended: the one on its station again
  EXPECT_EQ(hits_station(), 20);
  veh[0].wpn[2].action_mode = 1;

  set.bom_armed = 1;
  veh[0].wpn[2].x = 20000.0f;
  veh[0].wpn[2].y = 500.0f;
  veh[0].wpn[2].z = -20000.0f;
  veh[0].wpn[2].i = veh[0].wpn[2].j = 200;
  struct row {
    float dx, dy;
    int held;
    float rudd, elev;
  };
  // The pad's centre 62 units below the slot origin; full at 9, answers to 15.
  const row rows[] = {{9, 0, 1, 1.0f, -0.0f}, {4.5f, -4.5f, 1, 0.5f, 0.5f}, {16, 0, 1, 0.25f, 0.25f},
                      {9, 0, 0, 0.25f, 0.25f}};
  for (const row& r : rows) {
    veh[0].wpn[2].rudd_rat = veh[0].wpn[2].elev_rat = 0.25f;
    mnw.now_dragging = r.held;
    mnw.mx = X0 + r.dx;
    mnw.my = Y0 - 62.0f + r.dy;
    draw(435);
    EXPECT_EQ(veh[0].wpn[2].rudd_rat, r.rudd) << r.dx << " held " << r.held;
    EXPECT_EQ(veh[0].wpn[2].elev_rat, r.elev) << r.dx << " held " << r.held;
    EXPECT_FALSE(gl_record::got().prims.empty());
  }
  // A weapon position that is no number: no picture.
  mnw.now_dragging = 0;
  veh[0].wpn[2].x = NAN;
  draw(435);
  EXPECT_TRUE(gl_record::got().prims.empty());
}

TEST_F(SyntheticInset, ProjectionFogAndFarClip) {
  set.bom_armed = 1;
  veh[0].wpn[0].type = 21;
  veh[0].wpn[0].x = 20000.0f;
  veh[0].wpn[0].z = -20000.0f;
  struct row {
    int type;
    float vis, high_deg, fog0, fog1, far_clip;
  };
  const row rows[] = {{191, 1000.0f, 90.0f, 7408.0f, 14816.0f, 37040.0f},
                      {435, 1000.0f, 70.2f, 400.0f, 800.0f, 2000.0f},
                      {589, 1000.0f, 81.7f, 400.0f, 800.0f, 2000.0f},
                      {589, 99999.0f, 81.7f, 7408.0f, 14816.0f, 37040.0f}};
  for (const row& r : rows) {
    atm.vis_sky = r.vis;
    draw(r.type);
    const auto& got = gl_record::got();
    ASSERT_GE(got.frustum.size(), 1u) << r.type;
    const auto& f = got.frustum[0];  // left, right, bottom, top, near, far
    EXPECT_NEAR(2.0 * std::atan(f[1] / f[4]) * 180.0 / M_PI, 90.0, 0.05) << r.type;
    EXPECT_NEAR(std::atan(f[3] / f[4]) * 180.0 / M_PI - std::atan(f[2] / f[4]) * 180.0 / M_PI, r.high_deg, 0.1)
        << r.type;
    EXPECT_EQ(f[4], 1.0);
    EXPECT_NEAR(f[5], r.far_clip, 0.01 * r.far_clip / 1000.0) << r.type;
    GLfloat start, end;
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    EXPECT_NEAR(start, r.fog0, 0.5f) << r.type;
    EXPECT_NEAR(end, r.fog1, 0.5f) << r.type;
    GLint mode;
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_LINEAR);
    // The viewport on the picture; the 2-D projection back at the end.
    ASSERT_EQ(got.viewport.size(), 2u);
    const float dx = r.type == 191 ? 83.0f : 74.0f;
    EXPECT_EQ(got.viewport[0][2], (int)(2 * dx));
    EXPECT_EQ(got.viewport[1][2], 1024);
    // Pinhole: a direction 30 degrees right of the nose lands 83 tan 30 =
    // 47.9 units right of a 191 picture's centre.
    if (r.type == 191) EXPECT_NEAR(std::tan(M_PI / 6.0) / (f[1] / f[4]) * dx, 47.9, 1.0);
  }
}

TEST_F(SyntheticInset, NightModeAndNoise) {
  for (float d : {0.4f, 0.6f}) {
    day_lite(d);
    draw(589);
    const auto& got = gl_record::got();
    ASSERT_FALSE(got.prims.empty());
    const auto sky = got.prims[0].colour;  // the drum
    GLfloat amb[4];
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    if (d < 0.5f) {
      EXPECT_NEAR(sky[0], 0.0f, 1e-4f);
      EXPECT_NEAR(sky[1], 0.8f, 1e-4f);
      EXPECT_NEAR(amb[1], 0.8f, 1e-4f);
      EXPECT_NEAR(amb[0], 0.0f, 1e-4f);
    } else {
      EXPECT_NEAR(sky[0], 0.7f * 0.8f * 0.6f, 2e-3f);
      EXPECT_NEAR(sky[1], 0.8f * 0.8f * 0.6f, 2e-3f);
      EXPECT_NEAR(sky[2], 1.0f * 0.8f * 0.6f, 2e-3f);
    }
    // The noise exactly over the picture (-74..74 by -57..71 round the origin).
    const auto& q = got.prims.back();
    ASSERT_EQ(q.mode, (GLenum)GL_QUADS);
    ASSERT_EQ(q.v.size(), 4u);
    EXPECT_FLOAT_EQ(q.v[0].x, X0 - 74.0f);
    EXPECT_FLOAT_EQ(q.v[0].y, Y0 - 57.0f);
    EXPECT_FLOAT_EQ(q.v[2].x, X0 + 74.0f);
    EXPECT_FLOAT_EQ(q.v[2].y, Y0 + 71.0f);
    for (const auto& v : q.v) {
      EXPECT_TRUE(v.s >= 0.0f && v.s <= 3.0f && v.t >= 0.0f && v.t <= 3.0f);
    }
    // Green noise at night (colour 46), white by day.
    EXPECT_EQ(q.colour[0] < 0.5f, d < 0.5f);
  }
}

TEST_F(SyntheticInset, WaterCellsInTheirOwnPass) {
  // One water node makes its four cells water: two runs of two cells.
  landuse[210][230] = 14;
  draw(191);
  const auto& p = gl_record::got().prims;
  ASSERT_GE(p.size(), 4u);
  const auto& w1 = p[p.size() - 2];
  const auto& w2 = p[p.size() - 1];
  for (const auto* w : {&w1, &w2}) {
    ASSERT_EQ(w->mode, (GLenum)GL_TRIANGLE_STRIP);
    ASSERT_EQ(w->v.size(), 6u);
    EXPECT_EQ(w->v.front().x, 100.0f * 209);
    EXPECT_EQ(w->v.back().x, 100.0f * 211);
  }
  // No land strip crosses the water node's column in those rows.
  for (size_t k = 1; k + 2 < p.size(); k++)
    for (const auto& v : p[k].v)
      if (v.z == -100.0f * 230 || v.z == -100.0f * 229 || v.z == -100.0f * 231) {
        if (v.z != -100.0f * 231 && v.z != -100.0f * 229) EXPECT_NE(v.x, 100.0f * 210) << k;
      }
}

TEST_F(SyntheticInset, RunwaysNearTheBox) {
  // Heading north from (20000, -20000): the box reaches 1.1 x 10 nm north and
  // to the sides, nothing south. A runway 2,000 m long centred 1,000 m south
  // lies within 0.55 x its length of it; one 1,200 m south does not.
  vec_apt.assign(1, vec_apt_struct{});
  vec_rwy_geo.assign(3, vec_rwy_geo_struct{});
  const float south[3] = {1000.0f, 1200.0f, 1000.0f};
  for (int k = 0; k < 3; k++) {
    vec_rwy_struct r{};
    std::strncpy(r.num_str, k == 2 ? "xA" : "18", 3);
    r.len = 2000.0f;
    r.geo_ind = k;
    vec_apt[0].rwy.push_back(r);
    vec_rwy_pol_struct pol{};
    for (int e = 0; e < 2; e++) {
      pol.xyz[e][0] = 20000.0f;
      pol.xyz[e][2] = -20000.0f + south[k];
    }
    vec_rwy_geo[(size_t)k].vec_rwy_pol.assign(2, pol);
  }
  apt_lcl_to_wrl[0] = 0;
  apt_lcl_max = 0;
  draw(191);
  EXPECT_EQ(g_runways, std::vector<int>{0});
}

TEST_F(SyntheticInset, APlainSlotAfterTheInsetDrawsAsBefore) {
  // Slot 1: a 32 x 32 checker in its layer 1, drawn at (600, 200).
  std::vector<unsigned char> px(32 * 32 * 4);
  for (int k = 0; k < 32 * 32; k++) {
    const bool on = ((k % 32) / 4 + (k / 32) / 4) % 2 == 0;
    px[(size_t)k * 4] = on ? 250 : 20;
    px[(size_t)k * 4 + 1] = on ? 120 : 200;
    px[(size_t)k * 4 + 2] = 60;
    px[(size_t)k * 4 + 3] = 255;
  }
  const int t = PANEL_LAYER_TEX[1] + 1;
  glBindTexture(GL_TEXTURE_2D, (GLuint)t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  OGL_state_changed();
  auto plain_slot = [&] {
    panel_fixture::make_slot(1, 80, 600.0f, 200.0f);
    panel_fixture::book_layer(1, 32, 32, 32, 32);
    plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1);
  };
  auto grab = [] {
    std::vector<unsigned char> out(48 * 48 * 4);
    glReadPixels(576, 176, 48, 48, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  };
  drawkit_support::fresh_frame();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  plain_slot();
  const std::vector<unsigned char> before = grab();
  int lit = 0;
  for (size_t k = 0; k < before.size(); k += 4) lit += before[k] > 200 ? 1 : 0;
  ASSERT_GT(lit, 200);  // the checker is there to compare
  GLdouble proj_before[16];
  glGetDoublev(GL_PROJECTION_MATRIX, proj_before);

  drawkit_support::fresh_frame();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  atm.vis_sky = 5000.0f;
  panel_fixture::make_slot(0, 589, X0, Y0);
  update_HITS();
  GLdouble proj_after[16];
  glGetDoublev(GL_PROJECTION_MATRIX, proj_after);
  for (int k = 0; k < 16; k++) EXPECT_EQ(proj_after[k], proj_before[k]) << k;
  GLint depth_func;
  glGetIntegerv(GL_DEPTH_FUNC, &depth_func);
  EXPECT_EQ(depth_func, GL_LEQUAL);
  EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
  plain_slot();
  EXPECT_TRUE(grab() == before);
}

}  // namespace
