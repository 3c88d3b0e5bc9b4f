// The fire line, the engines' wash trail and the wakes on the water: what
// they keep and what reaches OpenGL, recorded under X.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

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

}  // namespace
