// The fire line, the engines' wash trail and the wakes on the water: what
// they keep and what reaches OpenGL, recorded under X.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/fires.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/vis_wash.h"
#include "simulator/render/wakes.h"
#include "simulator/render/tests/top_down_view.h"

// The ground: flat, or rising northwards by slope metres per metre.
float ground_slope = 0.0f;
extern "C" float __wrap__Z12find_local_yffPfS_S_PiS0_i(float, float z, float* vx, float* vy, float* vz, int*,
                                                        int*, int) {
  *vx = *vy = *vz = 0;
  return -z * ground_slope;
}

// Smoke puffs are recorded, not spawned.
struct puff_call {
  float x, y, z, vy, size;
  int colour;
};
std::vector<puff_call> puffs;
extern "C" void __wrap__Z10spawn_pufffffffffif(float x, float y, float z, float, float vy, float, float size,
                                               int colour, float) {
  puffs.push_back({x, y, z, vy, size, colour});
}

namespace {

// Everything north of z = 0 is in view; what lies south is behind.
void view_north() {
  env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
  const float B = 40000;
  ren.x0_cone_ground = -B, ren.z0_cone_ground = 0;
  ren.x1_cone_ground = -B, ren.z1_cone_ground = -B;
  ren.x2_cone_ground = B, ren.z2_cone_ground = -B;
  ren.x3_cone_ground = B, ren.z3_cone_ground = 0;
  atm.vis_ground = 40000;
  dis_fog_avail = 0;
}

std::vector<gl_record::primitive> quads() {
  std::vector<gl_record::primitive> q;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == GL_QUADS && !p.v.empty()) q.push_back(p);
  return q;
}

class FireLine : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    view_north();
    HL_srand(7);
    fires_reset_for_tests();
    ground_slope = 0;
    puffs.clear();
    scn.fire_avail = 1;
    for (int i = 0; i < 10; i++) {
      scn.fire_on[i] = 1;
      scn.firexyz[i][0] = 0, scn.firexyz[i][1] = 0, scn.firexyz[i][2] = -1000;
    }
    atm.set_wind_dir_mag[0] = 270;
    mnw.totl_time = 0;
    mnw.puff10 = 0;
    frame_render_index = 0;
    ren.final_psi = 0;
  }
};

TEST_F(FireLine, LineLiesAcrossTheWindAndFollowsTheGround) {
  for (float slope : {0.0f, 0.2f}) {
    ground_slope = slope;
    plot_fires();
    const float(*f)[3] = scn.firexyz;
    const float north = -(f[8][2] - f[0][2]);
    EXPECT_GE(north, 410.0f);
    EXPECT_LE(north, 490.0f);
    EXPECT_LE(std::fabs(f[8][0] - f[0][0]), 40.0f);
    EXPECT_EQ(f[9][0], f[0][0]);
    EXPECT_EQ(f[9][2], f[0][2]);
    for (int i = 0; i < 10; i++) EXPECT_FLOAT_EQ(f[i][1], -f[i][2] * slope) << "spot " << i;
  }
}

// The fire's shape and smoke come from a sequence of its own: drawing it,
// smoke pulses included, leaves the program's random sequence (weather,
// instruments) where it was, so a flight is the same with or without it.
TEST_F(FireLine, DrawingTheFireLeavesTheProgramsRandomSequenceAlone) {
  HL_srand(11);
  const int expected = HL_rand();
  HL_srand(11);
  for (int k = 0; k < 30; k++) {
    mnw.puff10 = k % 2;
    mnw.totl_time = 0.1f * k;
    plot_fires();
  }
  EXPECT_EQ(HL_rand(), expected);
  EXPECT_GT(puffs.size(), 0u) << "the smoke still rose";
}

TEST_F(FireLine, FramesFollowTheClockAndThePhase) {
  // the phases are drawn from the seeded generator: find them through the
  // frame a spot shows at time 0
  gl_record::start();
  plot_fires();
  auto q0 = quads();
  ASSERT_EQ(q0.size(), 10u);
  for (float time : {1.25f, 1.35f}) {
    mnw.totl_time = time;
    const int step = (int)std::floor(time * 10) % 12;
    gl_record::start();
    plot_fires();
    auto q = quads();
    ASSERT_EQ(q.size(), 10u);
    for (size_t i = 0; i < q.size(); i++) {
      const int k0 = (int)std::lround(q0[i].v[0].t * 12);
      const int k = (k0 + step) % 12;
      EXPECT_NEAR(q[i].v[0].t, k / 12.0f, 1e-5f);
      EXPECT_NEAR(q[i].v[1].t, k / 12.0f + 0.0833f, 1e-5f);
      EXPECT_NEAR(q[i].v[2].y - q[i].v[0].y, 52.5f, 1e-4f);
      EXPECT_NEAR(q[i].v[2].x - q[i].v[0].x, 70.0f, 1e-4f);
    }
  }
  // at 1.25 s every spot shows its own phase's frame again, as at 0 s
  for (size_t i = 0; i < q0.size(); i++) EXPECT_NEAR(q0[i].v[0].t * 12, std::round(q0[i].v[0].t * 12), 1e-4f);
}

TEST_F(FireLine, SpotsOutOrBehindDrawNothingButKeepHeightAndSmoke) {
  ground_slope = 0.1f;
  mnw.puff10 = 1;
  for (int i = 0; i < 10; i++) scn.fire_on[i] = 0;
  gl_record::start();
  plot_fires();
  EXPECT_TRUE(quads().empty());
  ASSERT_EQ(puffs.size(), 1u);
  EXPECT_EQ(puffs[0].colour, 11);
  EXPECT_FLOAT_EQ(puffs[0].vy, 30.0f);
  EXPECT_FLOAT_EQ(puffs[0].size, 10.0f);

  // burning but behind the viewer (south of the cone)
  for (int i = 0; i < 10; i++) scn.fire_on[i] = 1;
  scn.firexyz[0][2] = 2000;
  gl_record::start();
  plot_fires();
  EXPECT_TRUE(quads().empty());
  EXPECT_EQ(puffs.size(), 2u);
  EXPECT_FLOAT_EQ(scn.firexyz[0][1], -2000 * 0.1f);
  bool smoke_on_a_spot = false;
  for (int i = 0; i < 10; i++)
    if (puffs[1].x == scn.firexyz[i][0] && puffs[1].y == scn.firexyz[i][1] + 20) smoke_on_a_spot = true;
  EXPECT_TRUE(smoke_on_a_spot);

  // a later render of the same frame adds no smoke
  frame_render_index = 1;
  plot_fires();
  EXPECT_EQ(puffs.size(), 2u);
}


class EngineWash : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    std::memset(&scn.cont_index, 0, sizeof scn.cont_index);
    std::memset(scn.cont_inited, 0, sizeof scn.cont_inited);
    env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
    veh[0].num_engines = 2;
    for (int en = 0; en < 8; en++) veh[0].engn_type[en] = 4, veh[0].Xarm[en] = 0;
    flt[0].terrain_y_cg = -1000;
    atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0;
    mnw.prd_FM = 0.05f;
    mnw.paused = 0;
    frame_render_index = 0;
    HL_srand(3);
  }
  static float* centre(int en, int i) { return scn.cont_xyz[en][i]; }
  static bool live(int en, int i) { return scn.cont_inited[en][i] != 0; }
  static int line_strips() {
    int n = 0;
    for (const auto& p : gl_record::got().prims) n += p.mode == GL_LINE_STRIP;
    return n;
  }
};

TEST_F(EngineWash, SpinByEngineKindAndSide) {
  struct {
    int type;
    float xarm, side_wash, prop_dir, spin;
  } cases[] = {
      {4, -2, 0, 1, 1.5f},   // a left jet
      {4, 2, 0, 1, -1.5f},   // a right jet
      {4, 0, 0, 1, 0},       // a jet on the centre line
      {0, -2, 12, 1, 12},    // a propeller: side wash over the blade (1 m)
      {0, -2, -12, -1, -12},
  };
  for (const auto& c : cases) {
    veh[0].engn_type[0] = c.type;
    veh[0].Xarm[0] = c.xarm;
    veh[0].semilen_SEG[0] = 1.0f;
    veh[0].prop_dir[0] = c.prop_dir;
    flt[0].POINT_side_wash[0] = c.side_wash;
    const int i = scn.cont_index[0];
    spawn_vis_wash(0, 0, 0, 0, 0, 0, 1, 1, 1, 0);
    EXPECT_FLOAT_EQ(scn.cont_rot_rate[0][i], c.spin) << "type " << c.type << " Xarm " << c.xarm;
  }
}

TEST_F(EngineWash, RingWrapsAndRefusesBadEnginesAndSizes) {
  scn.cont_index[1] = 999;
  scn.cont_inited[1][0] = 1;
  spawn_vis_wash(0, 0, 0, 0, 0, 0, 1, 1, 1, 1);
  EXPECT_TRUE(live(1, 999));
  EXPECT_FALSE(live(1, 0));
  EXPECT_EQ(scn.cont_index[1], 0);

  const scn_struct before = scn;
  for (int en : {-1, 8, 100}) spawn_vis_wash(0, 0, 0, 0, 0, 0, 1, 1, 1, en);
  spawn_vis_wash(0, 0, 0, 0, 0, 0, 0.005f, 1, 1, 0);
  spawn_vis_wash(0, 0, 0, 0, 0, 0, NAN, 1, 1, 0);
  EXPECT_EQ(std::memcmp(&before, &scn, sizeof scn), 0);
}

TEST_F(EngineWash, OneStepDriftsSlowsAndKeepsAboveGround) {
  atm.wind_X_msc = 2, atm.wind_Z_msc = -1;
  spawn_vis_wash(100, 50, 200, 10, 4, -6, 1, 0, 5, 0);
  const float size0 = scn.cont_size[0][0];
  plot_vis_wash();
  EXPECT_NEAR(centre(0, 0)[0], 100 + 12 * 0.05f, 1e-4f);
  EXPECT_NEAR(centre(0, 0)[1], 50 + 4 * 0.05f, 1e-4f);
  EXPECT_NEAR(centre(0, 0)[2], 200 - 7 * 0.05f, 1e-4f);
  EXPECT_NEAR(scn.cont_vxyz[0][0][0], 10 * 0.85f, 1e-4f);
  EXPECT_NEAR(scn.cont_vxyz[0][0][2], -6 * 0.85f, 1e-4f);
  EXPECT_NEAR(scn.cont_age[0][0], 0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(scn.cont_size[0][0], size0);  // no growth asked

  // the ground under the aircraft holds it at its half-width
  flt[0].terrain_y_cg = 60;
  plot_vis_wash();
  EXPECT_FLOAT_EQ(centre(0, 0)[1], 60 + scn.cont_size[0][0]);

  // a later render of the same frame, or a pause, moves nothing
  const float x = centre(0, 0)[0];
  frame_render_index = 1;
  plot_vis_wash();
  frame_render_index = 0;
  mnw.paused = 1;
  plot_vis_wash();
  EXPECT_EQ(centre(0, 0)[0], x);

  // past its life it dies
  mnw.paused = 0;
  for (int k = 0; k < 200; k++) plot_vis_wash();
  EXPECT_FALSE(live(0, 0));
}

TEST_F(EngineWash, TrailDirectionFromThePreviousElement) {
  // the first element after a dead slot faces north-south
  spawn_vis_wash(0, 100, 0, 0, 0, 0, 1, 0, 5, 0);
  EXPECT_FLOAT_EQ(scn.cont_sinpsi[0][0], 0);
  EXPECT_FLOAT_EQ(scn.cont_sinthe[0][0], 0);
  // straight above the previous one: pitched by -90 degrees, lying flat
  spawn_vis_wash(0, 110, 0, 0, 0, 0, 1, 0, 5, 0);
  EXPECT_FLOAT_EQ(scn.cont_sinthe[0][1], -1);
  // eastwards: heading atan2(-dx, dz)
  spawn_vis_wash(10, 110, 0, 0, 0, 0, 1, 0, 5, 0);
  EXPECT_NEAR(std::atan2(scn.cont_sinpsi[0][2], scn.cont_cospsi[0][2]), -M_PI / 2, 1e-5);
  plot_vis_wash();
  for (int k = 1; k < 4; k++)
    EXPECT_NEAR(scn.cont_xyz_vertex[0][1][k][1], scn.cont_xyz_vertex[0][1][0][1], 1e-4f);
}

TEST_F(EngineWash, DeadElementsAreNotDrawn) {
  // on the live previous one's centre: no direction, dropped at once
  spawn_vis_wash(0, 100, 0, 0, 0, 0, 1, 0, 5, 0);
  spawn_vis_wash(0, 100, 0, 0, 0, 0, 1, 0, 5, 0);
  spawn_vis_wash(0, 100, 20, 0, 0, 0, 1, 0, 5, 0);
  spawn_vis_wash(0, 100, 40, 0, 0, 0, 1, 0, 5, 0);
  gl_record::start();
  plot_vis_wash();
  EXPECT_FALSE(live(0, 1));
  // element 2 joined to 3; 0 is not joined to the dead 1, and the newest
  // has no square of its own
  EXPECT_EQ(line_strips(), 1);

  // a corner outside the region kills its element
  spawn_vis_wash(44999.5f, 100, 0, 0, 0, 0, 2, 0, 5, 1);
  spawn_vis_wash(0, 100, 0, 0, 0, 0, 2, 0, 5, 1);
  plot_vis_wash();
  EXPECT_FALSE(live(1, 0));
  EXPECT_TRUE(live(1, 1));

  // rings past the aircraft's engines are neither moved nor drawn
  veh[0].num_engines = 1;
  scn.cont_index[1] = 0;
  spawn_vis_wash(0, 100, 0, 0, 0, 0, 1, 0, 5, 1);
  spawn_vis_wash(0, 100, 10, 0, 0, 0, 1, 0, 5, 1);
  gl_record::start();
  plot_vis_wash();
  EXPECT_EQ(scn.cont_age[1][0], 0);
  EXPECT_EQ(line_strips(), 1);  // ring 0's square alone
}


class ShipWakes : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    view_north();
    std::memset(scn.cp, 0, sizeof scn.cp);
    std::memset(scn.connect, 0, sizeof scn.connect);
    std::memset(scn.e_base, 0, sizeof scn.e_base);
    for (int s = 0; s < 6; s++) scn.xlast[s] = scn.zlast[s] = 0;
    mnw.prd_FM = 0.05f;
    mnw.paused = 0;
    frame_render_index = 0;
    con.degtorad = (float)(M_PI / 180.0);
    ren.current_alpha = 1;
    ren.night_vision_on = 0;
    flt[0].onground_any = 1;
    flt[0].i = 10, flt[0].j = 10;
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 14;
  }
  // One call of vessel s heading north at z (x 0), v m/s; the quads drawn.
  static std::vector<gl_record::vertex> call(int s, float z, float v = 15, float x = 0) {
    gl_record::start();
    plot_wake(s, x, 2, z, v, 0);
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_QUADS) return p.v;
    return {};
  }
  static size_t quads(int s, float z, float v = 15) { return call(s, z, v).size() / 4; }
  // The alphas of the last call's last three quads.
  static std::vector<float> alphas() {
    const auto& c = gl_record::got().colours;
    std::vector<float> a;
    for (size_t k = c.size() >= 3 ? c.size() - 3 : 0; k < c.size(); k++) a.push_back(c[k][3]);
    return a;
  }
};

TEST_F(ShipWakes, PointsEachSegmentAndQuadsBehindTheNewest) {
  EXPECT_EQ(quads(0, -75), 0u);  // exactly one segment lays none
  EXPECT_EQ(scn.e_base[0], 0);
  EXPECT_EQ(quads(0, -75.5f), 0u);  // the first point has no quad
  EXPECT_EQ(scn.e_base[0], 1);
  EXPECT_EQ(quads(0, -150.5f), 0u);
  for (int n = 2; n <= 40; n++) {
    const size_t got = quads(0, -75.5f - 76.0f * (n - 1));
    EXPECT_EQ(got, (size_t)(3 * std::min(n - 1, 29))) << n << " points";
  }
  EXPECT_FLOAT_EQ(ren.cone_buffer_ground, 2000.0f);
}

TEST_F(ShipWakes, OffsetsDriftAndFadeOfEachVessel) {
  struct {
    int slot;
    float v, offset, delpos, duration;
  } cases[] = {{0, 15, 22.5f, 3.75f, 150}, {1, 10, 15, 2.5f, 150}, {2, 1, 1.2f, 0.25f, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    call(c.slot, -1000, c.v);  // a jump: a fresh trail
    const int e = scn.e_base[c.slot];
    const float(*p)[7] = scn.cp[c.slot][e];
    // starboard lies east of a northbound vessel; the call drifted it once
    EXPECT_NEAR(p[0][0], c.offset - 0.05f * c.delpos, 1e-4f);
    EXPECT_NEAR(p[2][0], -c.offset + 0.05f * c.delpos, 1e-4f);
    EXPECT_NEAR(p[0][2], -c.delpos, 1e-5f);
    EXPECT_NEAR(p[2][2], c.delpos, 1e-5f);
    // the side strips cross the track after offset / delpos seconds (6 s
    // for the ships)
    const int calls = (int)std::lround(c.offset / c.delpos / 0.05f);
    for (int k = 1; k < calls; k++) plot_wake(c.slot, 0, 2, -1000, c.v, 0);
    EXPECT_NEAR(p[0][0], 0, 1e-3f);
    // alpha 1 − √(age / duration), from the older point of each quad
    mnw.paused = 1;
    call(c.slot, -1000 - 1.5f * (c.slot == 2 ? 4 : 75), c.v);
    for (float age : {0.0f, c.duration / 4, c.duration * 1.1f}) {
      for (int b = 0; b < 3; b++) scn.cp[c.slot][e][b][6] = age;
      call(c.slot, -1000 - 1.5f * (c.slot == 2 ? 4 : 75), c.v);
      const auto a = alphas();
      ASSERT_EQ(quads(c.slot, -1000 - 1.5f * (c.slot == 2 ? 4 : 75), c.v), 3u);
      ASSERT_EQ(a.size(), 3u);
      const float want = age == 0 ? 1.0f : age < c.duration ? 0.5f : 0.0f;
      for (float got : a) EXPECT_NEAR(got, want, 1e-4f);
    }
    mnw.paused = 0;
  }
}

TEST_F(ShipWakes, JumpsAndBreaksLeaveNoQuadAcrossThem) {
  for (int n = 0; n < 5; n++) call(0, -1000 - 80.0f * n);
  EXPECT_EQ(quads(0, -1320 - 751), 0u);
  for (int e = 0; e < 30; e++) EXPECT_EQ(scn.connect[0][e], e == scn.e_base[0]) << e;
  const auto v = call(0, -2071 - 80);
  ASSERT_EQ(v.size(), 12u);
  for (const auto& p : v) EXPECT_LT(p.z, -2000.0f);

  // the aircraft on water lays points; on land it lays none, its trail
  // fades on and vanishes once it is 40 m from the last point
  for (int n = 0; n < 3; n++) call(2, -500 - 5.0f * n, 5);
  EXPECT_EQ(quads(2, -510, 5), 6u);
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 1;
  const int e = scn.e_base[2];
  EXPECT_EQ(quads(2, -530, 5), 6u);
  EXPECT_EQ(scn.e_base[2], e);
  EXPECT_EQ(quads(2, -551, 5), 0u);

  // airborne, the trail ends at the last point on the water and is not
  // joined to the points of the next landing
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 15;
  for (int n = 0; n < 3; n++) call(2, -700 - 5.0f * n, 5);
  flt[0].onground_any = 0;
  EXPECT_EQ(quads(2, -720, 5), 6u);
  EXPECT_EQ(scn.connect[2][scn.e_base[2]], 0);
  flt[0].onground_any = 1;
  const auto after = call(2, -730, 5);
  EXPECT_EQ(after.size(), 24u);
  for (const auto& p : after) EXPECT_GE(p.z, -711.0f - 3.0f);

  // a cell on the grid's last row or column counts as dry
  for (auto ij : {std::pair{GRID_NI - 1, 10}, std::pair{10, GRID_NJ - 1}}) {
    flt[0].i = ij.first, flt[0].j = ij.second;
    const int before = scn.e_base[2];
    call(2, -760, 5);
    EXPECT_EQ(scn.e_base[2], before);
  }
}

TEST_F(ShipWakes, PausedLaysAndDrawsButNothingMovesAndBehindHidesAll) {
  mnw.paused = 1;
  call(1, -1000, 10);
  call(1, -1060, 10);
  const float x = scn.cp[1][scn.e_base[1]][0][0];
  EXPECT_EQ(quads(1, -1120, 10), 6u);
  EXPECT_EQ(scn.cp[1][scn.e_base[1]][0][0], x);
  EXPECT_EQ(scn.cp[1][scn.e_base[1]][0][6], 0);
  mnw.paused = 0;

  // the trail reaches into view, the vessel itself is 2100 m behind
  for (float z = -1500; z <= 2000; z += 60) call(1, z, 10);
  EXPECT_GT(quads(1, 1900, 10), 0u);
  EXPECT_EQ(quads(1, 2100, 10), 0u);
}

// From straight above, a carrier steaming north over the sea: the side
// strips' foam crosses the track behind the stern and then opens into a V,
// each arm 0.25 m further out for every metre behind, with open sea between
// the arms and the centre strip.
TEST_F(ShipWakes, SeenFromAboveTheSideFoamOpensIntoAV) {
  mnw.tex_res = 4;  // full size
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;  // by day
  ASSERT_TRUE(OGL_texbmp(tex_load, 221, -110, "world:overlays:wake.bmp"));
  // 1,200 m at 15 m/s, one call a frame
  float z = -1000;
  for (int n = 0; n < 1600; n++, z -= 0.75f) {
    if (n % 100 == 0) gl_record::start();
    plot_wake(0, 0, 2, z, 15, 0);
  }
  // the sea, seen from 500 m up at 0.6 pixels a metre, north up, the
  // vessel 500 m above the middle
  const float ppm = 0.6f, cz = z + 500.0f;
  drawkit_support::fresh_frame();
  glViewport(0, 0, 1024, 768);
  glClearColor(0.05f, 0.2f, 0.35f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFogi(GL_FOG_MODE, GL_LINEAR);  // no haze over 500 m
  glFogf(GL_FOG_START, 1e6f);
  glFogf(GL_FOG_END, 2e6f);
  look_straight_down(0, cz, ppm);
  gl_record::start();
  plot_wake(0, 0, 2, z, 15, 0);
  glFinish();
  // the red of the sea's pixel at (x, d metres behind the vessel)
  const auto red = [&](float x, float d) {
    return drawkit_support::pixel((int)std::lround(x * ppm + 512.0f),
                                  (int)std::lround(384.0f - (z + d - cz) * ppm))[0];
  };
  const int sea = red(-700, 300);
  EXPECT_LT(sea, 30);
  EXPECT_LT(red(0, -60), sea + 10) << "no foam ahead of the bow";
  EXPECT_GT(red(0, 300), sea + 40) << "the centre strip";
  for (float d : {450.0f, 650.0f, 850.0f}) {
    SCOPED_TRACE(d);
    const float arm = 0.25f * d - 22.5f;
    for (float side : {-1.0f, 1.0f}) {
      // the brightest foam beyond the centre strip lies on the arm
      float at = 0;
      int best = -1;
      for (float x = 45; x < 350; x += 1.0f / ppm)
        if (red(side * x, d) > best) best = red(side * x, d), at = x;
      EXPECT_GT(best, sea + 25);
      EXPECT_NEAR(at, arm, 10.0f);
      // open sea between the arm and the centre strip
      EXPECT_LT(red(side * (arm - 45), d), sea + 10);
    }
  }
}

}  // namespace
