// The legacy globe: the planet list called under the model-view, light and
// fog recorded at the call, and the silhouette quad as it reaches OpenGL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace legacy_globe_test {

// The OpenGL state the planet list was called under.
struct list_call {
  std::array<float, 16> modelview;
  std::array<float, 4> ambient, diffuse, specular, position, fog_colour;
  float fog_start, fog_end;
  bool lighting, fog, depth_test;
};
std::vector<list_call> list_calls;

list_call state_now() {
  list_call c{};
  glGetFloatv(GL_MODELVIEW_MATRIX, c.modelview.data());
  glGetLightfv(GL_LIGHT0, GL_AMBIENT, c.ambient.data());
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, c.diffuse.data());
  glGetLightfv(GL_LIGHT0, GL_SPECULAR, c.specular.data());
  glGetLightfv(GL_LIGHT0, GL_POSITION, c.position.data());
  glGetFloatv(GL_FOG_COLOR, c.fog_colour.data());
  glGetFloatv(GL_FOG_START, &c.fog_start);
  glGetFloatv(GL_FOG_END, &c.fog_end);
  c.lighting = glIsEnabled(GL_LIGHTING);
  c.fog = glIsEnabled(GL_FOG);
  c.depth_test = glIsEnabled(GL_DEPTH_TEST);
  return c;
}

bool same_light_and_fog(const list_call& a, const list_call& b) {
  return a.ambient == b.ambient && a.diffuse == b.diffuse && a.specular == b.specular && a.position == b.position &&
         a.fog_colour == b.fog_colour && a.fog_start == b.fog_start && a.fog_end == b.fog_end;
}

// Column-major m times (x, y, z, 1).
std::array<float, 3> apply(const std::array<float, 16>& m, float x, float y, float z) {
  return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[2] * x + m[6] * y + m[10] * z + m[14]};
}

}  // namespace legacy_globe_test

using namespace legacy_globe_test;

extern "C" void __real_glCallList(GLuint list);
extern "C" void __wrap_glCallList(GLuint list) {
  list_calls.push_back(state_now());
  __real_glCallList(list);
}

namespace legacy_globe_test {

class LegacyGlobe : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    if (IsSkipped()) return;
    drawkit_support::fresh_frame();
    // An empty stand-in for the planet, so no map need be loaded.
    if (ren.DL_planet_map == 0) {
      ren.DL_planet_map = (int)glGenLists(1);
      glNewList((GLuint)ren.DL_planet_map, GL_COMPILE);
      glEndList();
    }
    ren.night_vision_on = 0;
    std::memset(&flt[0], 0, sizeof flt[0]);
    list_calls.clear();
    gl_record::start();
  }
  // One globe at (400, 300) of size `size`.
  static void draw(float size = 1) {
    panel_fixture::make_slot(0, 477, 400, 300, size);
    OLD_update_planet();
  }
  // The silhouette: the textured quad drawn after the list.
  static const gl_record::primitive* silhouette() {
    for (const gl_record::primitive& p : gl_record::got().prims)
      if (p.mode == GL_QUADS && p.v.size() == 4 && p.v[1].t == 1.0f && p.v[1].x == -10.0f) return &p;
    return nullptr;
  }
};

TEST_F(LegacyGlobe, TheAircraftsPointFacesTheViewerWithNorthUp) {
  struct row {
    double lat, lon;
  } rows[] = {{0, 0}, {90, 0}, {90, 77}, {45, -120}, {-33.9, 151.2}, {10, 180}};
  for (const row& r : rows) {
    flt[0].dob_lat = r.lat;
    flt[0].dob_lon = r.lon;
    list_calls.clear();
    draw();
    ASSERT_EQ(list_calls.size(), 1u);
    const auto& m = list_calls[0].modelview;
    const double phi = r.lat * M_PI / 180, lam = r.lon * M_PI / 180;
    const float px = (float)(std::cos(phi) * std::cos(lam)), py = (float)std::sin(phi),
                pz = (float)(-std::cos(phi) * std::sin(lam));
    // The point lies on the axis toward the viewer, one radius in front of
    // the centre, which sits on the far plane.
    const auto p = apply(m, px, py, pz);
    EXPECT_NEAR(p[0], 0, 1e-4) << r.lat << " " << r.lon;
    EXPECT_NEAR(p[1], 0, 1e-4) << r.lat << " " << r.lon;
    EXPECT_NEAR(p[2], -9, 1e-4) << r.lat << " " << r.lon;
    const auto c = apply(m, 0, 0, 0);
    EXPECT_NEAR(c[2], -10, 1e-4);
    // North up: the pole lies straight above the centre (or faces the viewer).
    const auto n = apply(m, 0, 1, 0);
    EXPECT_NEAR(n[0] - c[0], 0, 1e-4);
    EXPECT_NEAR(n[1] - c[1], std::cos(phi), 1e-4);
  }
}

TEST_F(LegacyGlobe, SilhouetteTurnsWithTheHeadingAndKeepsItsSize) {
  for (float size : {1.0f, 2.0f}) {
    flt[0].psi = 90;
    gl_record::start();
    draw(size);
    const gl_record::primitive* q = silhouette();
    ASSERT_NE(q, nullptr);
    // Its nose (0, 10) is turned a quarter clockwise: to the right of the
    // slot origin, 10 units out whatever the size.
    const auto nose = apply(q->modelview, 0, 10, 0);
    EXPECT_NEAR(nose[0], 410, 1e-3);
    EXPECT_NEAR(nose[1], 300, 1e-3);
    const auto corner = apply(q->modelview, 10, 10, 0);
    EXPECT_NEAR(corner[0], 410, 1e-3);
    EXPECT_NEAR(corner[1], 290, 1e-3);
    // The globe's square: 190 units across a size, centred on the slot.
    const auto& log = gl_record::got();
    ASSERT_GE(log.viewport.size(), 2u);
    const auto& vp = log.viewport[0];
    EXPECT_NEAR(vp[2], 190 * size * mnw.xy_scale, 1.0);
    EXPECT_NEAR(vp[3], 190 * size * mnw.xy_scale, 1.0);
    EXPECT_NEAR(vp[0], (400 - 95 * size + mnw.x_off) * mnw.xy_scale, 1.0);
    ASSERT_FALSE(log.frustum.empty());
    EXPECT_NEAR(log.frustum[0][1], 1.0 / 6, 1e-6);
    EXPECT_EQ(log.frustum[0][4], 1.0);
    EXPECT_EQ(log.frustum[0][5], 10.0);
    // Back to the flat panel afterwards, where the slot loop goes on.
    EXPECT_FALSE(log.ortho.empty());
  }
}

TEST_F(LegacyGlobe, SilhouetteIsAmberAndGreenUnderNightVision) {
  draw();
  const gl_record::primitive* day = silhouette();
  ASSERT_NE(day, nullptr);
  EXPECT_GT(day->colour[0], day->colour[1]);
  EXPECT_GT(day->colour[1], day->colour[2]);
  ren.night_vision_on = 1;
  gl_record::start();
  draw();
  const gl_record::primitive* night = silhouette();
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->colour[0], 0.0f);
  EXPECT_GT(night->colour[1], 0.0f);
  EXPECT_EQ(night->colour[2], 0.0f);
  ren.night_vision_on = 0;
}

TEST_F(LegacyGlobe, LightAndFogAreItsOwnAndPutBack) {
  // Two different states left by earlier passes.
  const float dim[4] = {0.05f, 0.0f, 0.1f, 1.0f}, odd[4] = {0.3f, -0.7f, 0.2f, 0.0f};
  const float warm[4] = {0.9f, 0.6f, 0.1f, 1.0f}, overhead[4] = {0.0f, 1.0f, 0.0f, 0.0f};
  auto leave = [](const float* light, const float* pos, float fog_start) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLenum what : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) glLightfv(GL_LIGHT0, what, light);
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glFogfv(GL_FOG_COLOR, light);
    glFogf(GL_FOG_START, fog_start);
    glFogf(GL_FOG_END, fog_start + 1000);
    OGL_setstate(1, 0, 3, 4, 8, 10);
  };
  list_call before[2], at[2], after[2];
  for (int k = 0; k < 2; k++) {
    if (k == 0)
      leave(dim, odd, 50);
    else
      leave(warm, overhead, 4000);
    before[k] = state_now();
    list_calls.clear();
    flt[0].dob_lat = 20 * k;
    draw();
    ASSERT_EQ(list_calls.size(), 1u);
    at[k] = list_calls[0];
    after[k] = state_now();
    EXPECT_TRUE(same_light_and_fog(before[k], after[k])) << k;
    EXPECT_EQ(OGL_state_check(), "");
  }
  EXPECT_TRUE(same_light_and_fog(at[0], at[1]));
  // The globe itself is drawn lit and fogged, without the depth test.
  EXPECT_TRUE(at[0].lighting && at[0].fog && !at[0].depth_test);
}

}  // namespace legacy_globe_test
