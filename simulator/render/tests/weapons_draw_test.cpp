// Weapons drawn under X with a recorder on the OpenGL calls: laser beams,
// the sprites of shots in flight, the marks where the user's weapons ended,
// and one weapon's body, fins and chute.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"

namespace {
// What the wrapped calls below were given, in call order; SetUp empties all of these before each
// case.
std::vector<std::array<int, 6>> g_states;
std::vector<int> g_binds, g_offsets, g_puff_colours;
std::vector<float> g_puff_sizes, g_chutes;
}  // namespace

extern "C" {
// With the linker's --wrap option, calls to a wrapped symbol go to __wrap_ and __real_ reaches the
// original. The names are mangled C++ signatures, so a changed parameter list needs a new name
// here and in the link options.
void __real__Z12OGL_setstateiiiiii(int, int, int, int, int, int);
void __real__Z8OGL_bindii(int, int);
void __real__Z15OGL_poly_offseti(int);
void __wrap__Z12OGL_setstateiiiiii(int a, int b, int c, int d, int e, int f) {
  g_states.push_back({a, b, c, d, e, f});
  __real__Z12OGL_setstateiiiiii(a, b, c, d, e, f);
}
// Keeps the texture only; the unit is passed on but not recorded.
void __wrap__Z8OGL_bindii(int tex, int unit) {
  g_binds.push_back(tex);
  __real__Z8OGL_bindii(tex, unit);
}
void __wrap__Z15OGL_poly_offseti(int amount) {
  g_offsets.push_back(amount);
  __real__Z15OGL_poly_offseti(amount);
}
// Recorded without calling on, so no puff is spawned and the size and colour asked for are all
// that remains to check.
void __wrap__Z10spawn_pufffffffffif(float, float, float, float, float, float, float size, int colour, float) {
  g_puff_sizes.push_back(size);
  g_puff_colours.push_back(colour);
}
void __wrap__Z10plot_chutePfS_ff(float*, float*, float area, float) { g_chutes.push_back(area); }
}

namespace {

using gl_record::primitive;

// Needs a display and a window. Tests also call SetUp themselves between cases, to clear the
// weapons and the recorders in the middle of a test.
class WeaponDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    drawkit_support::fresh_frame();
    for (int p = 0; p < 2; p++) {
      std::memset(static_cast<void*>(veh[p].wpn), 0, sizeof veh[p].wpn);
      std::memset(static_cast<void*>(&flt[p]), 0, sizeof flt[p]);
      // With the sines left at zero by the memset, cosines of one make both aircraft level and
      // heading north.
      flt[p].cos_psi = flt[p].cos_the = flt[p].cos_phi = 1.0f;
    }
    vec_bro.clear();
    set.numacf = 2;
    ren.final_psi = ren.final_the = 0.0f;
    ren.current_alpha = 1.0f;
    mnw.puff1 = 0;
    // An identity modelview means the translation found later in a recorded matrix is the world
    // position itself.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    g_states.clear();
    g_binds.clear();
    g_offsets.clear();
    g_puff_sizes.clear();
    g_puff_colours.clear();
    g_chutes.clear();
    // Recording starts last, after the matrix has been reset.
    gl_record::start();
  }
  // The recorded primitives of one mode, kept in drawing order.
  static std::vector<primitive> prims(GLenum mode) {
    std::vector<primitive> out;
    for (const primitive& p : gl_record::got().prims)
      if (p.mode == mode) out.push_back(p);
    return out;
  }
};

// A carried laser's beam every frame, along its aircraft's heading and pitch
// whatever its own hanging; a range of 0 draws a line of no length.
TEST_F(WeaponDrawing, LaserBeamAlongTheAircraft) {
  struct row {
    float psi, the, range;
  } rows[] = {{30.0f, 10.0f, 1000.0f}, {200.0f, -5.0f, 50.0f}, {30.0f, 10.0f, 0.0f}};
  for (const row& r : rows) {
    SetUp();
    const float d = 3.14159265f / 180.0f;
    // For psi 30, the 10 and range 1000 the beam ends near (502.4, 193.6, -822.9): 492.4 east,
    // 173.6 up and 852.9 north, which is subtracted because north is -z.
    flt[1].sin_psi = std::sin(r.psi * d), flt[1].cos_psi = std::cos(r.psi * d);
    flt[1].sin_the = std::sin(r.the * d), flt[1].cos_the = std::cos(r.the * d);
    wpn_struct& w = veh[1].wpn[3];
    w.type = 1;
    w.x = 10.0f, w.y = 20.0f, w.z = 30.0f;
    w.psi_acf = 45.0f;  // hung askew: the beam does not follow it
    w.las_range = r.range;
    plot_weapons();
    const auto lines = prims(GL_LINES);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].v.size(), 2u);
    const auto& a = lines[0].v[0];
    const auto& b = lines[0].v[1];
    EXPECT_NEAR(a.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.x, 10.0f + std::sin(r.psi * d) * std::cos(r.the * d) * r.range, 1e-2f);
    EXPECT_NEAR(b.y, 20.0f + std::sin(r.the * d) * r.range, 1e-2f);
    EXPECT_NEAR(b.z, 30.0f - std::cos(r.psi * d) * std::cos(r.the * d) * r.range, 1e-2f);
    EXPECT_EQ(g_states.front(), (std::array<int, 6>{0, 0, 3, 5, 8, 9}));
  }
}

// With no shots the state and texture are still set, but no quad is drawn.
TEST_F(WeaponDrawing, ShotsAreThreeMetreSprites) {
  plot_weapons();
  EXPECT_TRUE(prims(GL_QUADS).empty());
  EXPECT_EQ(g_states.back(), (std::array<int, 6>{0, 1, 3, 5, 8, 9}));
  EXPECT_EQ(g_binds, std::vector<int>{225});

  SetUp();
  for (int k = 0; k < 3; k++) {
    vec_bro.push_back(zero_bro);
    // Gives types 3, 0 and 4 at x = 0, 100 and 200. Type 0 is an empty entry and draws nothing, so
    // the second quad is the one at 200.
    vec_bro.back().type = k == 1 ? 0 : 3 + (k == 2);
    vec_bro.back().x = 100.0f * (float)k;
  }
  plot_weapons();
  const auto quads = prims(GL_QUADS);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[1].modelview[12], 200.0f);
  ASSERT_EQ(quads[0].v.size(), 4u);
  // Corners at -1.5 and 1.5 about the shot's own position make the three-metre side.
  EXPECT_EQ(quads[0].v[0].x, -1.5f);
  EXPECT_EQ(quads[0].v[2].y, 1.5f);
  EXPECT_EQ(quads[0].v[2].s, 0.25f);
  EXPECT_EQ(quads[0].v[2].t, 0.5f);
}

// Where the user's weapons ended: a mark of half-size warhead^0.33 over the
// depth buffer, smoking once a second; none for other aircraft's.
TEST_F(WeaponDrawing, MarksWhereTheUsersWeaponsEnded) {
  struct row {
    int p;
    float warhead;
    int puff1;
    int marks, puffs;
    // 1000^0.33 is 9.772, so the puff expected below is 0.4 times that, about 3.909. A zero
    // warhead still gives a mark and a puff, both of size zero.
    float half;
  } rows[] = {
      {0, 1000.0f, 0, 1, 0, 9.772f},
      {0, 1000.0f, 1, 1, 1, 9.772f},
      {0, 0.0f, 1, 1, 1, 0.0f},
      {1, 1000.0f, 1, 0, 0, 0.0f},
  };
  for (const row& r : rows) {
    SetUp();
    // Must follow SetUp, which sets puff1 back to 0.
    mnw.puff1 = r.puff1;
    wpn_struct& w = veh[r.p].wpn[5];
    w.type = 22;
    w.free_flyer = 1;
    w.action_mode = 2;
    w.fuel_warhead_mass_max = r.warhead;
    w.x = 50.0f;
    plot_explosions();
    const auto quads = prims(GL_QUADS);
    ASSERT_EQ((int)quads.size(), r.marks);
    EXPECT_EQ((int)g_puff_sizes.size(), r.puffs);
    if (r.marks) {
      EXPECT_NEAR(quads[0].v[2].x, r.half, 1e-3f);
      // The half-size is measured along x and z, since the mark lies flat on the ground.
      EXPECT_NEAR(quads[0].v[0].z, r.half, 1e-3f);
      EXPECT_EQ(quads[0].modelview[12], 50.0f);
    }
    if (r.puffs) {
      EXPECT_NEAR(g_puff_sizes[0], 0.4f * r.half, 1e-3f);
      EXPECT_EQ(g_puff_colours[0], 14);
    }
    EXPECT_EQ(g_states.front(), (std::array<int, 6>{0, 1, 2, 5, 9, 9}));
    EXPECT_EQ(g_binds, std::vector<int>{222});
    // The polygon offset is raised for the marks and put back to 0 afterwards, even when no mark
    // was drawn.
    EXPECT_EQ(g_offsets, (std::vector<int>{3, 0}));
  }
}

// The body in 11 strips of 36 points; a fin pair with a tip chord but no
// root chord is drawn, in its own bitmap column; the chute only for a
// released weapon.
TEST_F(WeaponDrawing, BodyFinsAndChute) {
  // The reference stays good across the second SetUp, which zeroes the weapon in place; every
  // field needed must then be set again.
  wpn_struct& w = veh[0].wpn[2];
  w.type = 22;
  w.free_flyer = 1;
  // A chute area alone is not enough: action_mode is still 0 here, so no chute is expected.
  w.mis_drag_chute_S = 2.0f;
  plot_weapon(0, 2);
  auto strips = prims(GL_TRIANGLE_STRIP);
  ASSERT_EQ(strips.size(), 11u);
  for (const primitive& s : strips) EXPECT_EQ(s.v.size(), 36u);
  EXPECT_TRUE(prims(GL_QUADS).empty());
  EXPECT_TRUE(g_chutes.empty());

  SetUp();
  w.type = 22;
  w.free_flyer = 1;
  w.action_mode = 1;
  w.mis_drag_chute_S = 2.0f;
  w.mis_fin_semilen[2] = 0.3f;
  w.mis_fin_ct[2] = 0.2f;
  w.mis_fin_semilen[1] = 0.3f;  // no chord at all: not drawn
  plot_weapon(0, 2);
  const auto quads = prims(GL_QUADS);
  // Only fin pair 2 is drawn, as two batches of eight vertices, which is four quads.
  ASSERT_EQ(quads.size(), 2u);
  float lo = 1.0f, hi = 0.0f;
  for (const primitive& q : quads) {
    EXPECT_EQ(q.v.size(), 8u);
    for (const auto& v : q.v) lo = std::min(lo, v.s), hi = std::max(hi, v.s);
  }
  // Each fin index moves the column by 42/512, so index 2 adds 0.1641 and the coordinates run from
  // about 0.6778 to 0.7539.
  EXPECT_NEAR(lo, 0.5137f + 2.0f * 42.0f / 512.0f, 1e-6f);
  EXPECT_NEAR(hi, 0.5898f + 2.0f * 42.0f / 512.0f, 1e-6f);
  EXPECT_EQ(g_chutes, std::vector<float>{2.0f});
  EXPECT_EQ(g_binds, std::vector<int>{7701 + 2});
}

}  // namespace
