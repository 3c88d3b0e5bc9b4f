// Aircraft drawn under X: small designs built by hand, drawn through the
// aircraft drawing with a recorder on the OpenGL calls (counts, positions,
// colours, textures) and with pixels read back where the look is the point.
// Every drawing leaves the matrix stack as it found it, no OpenGL error and
// clockwise front faces.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/aircraft/tests/geo_fixture.h"
#include "simulator/render/acf_draw.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"

// ---- what the drawing calls, answered and recorded by the test ----------------------

namespace {
float g_volts = 1.0f;        // the user's bus
float g_ground = 0.0f;       // the ground height under every aircraft
int g_hook10 = 1;            // what drawing hook 10 answers
std::vector<int> g_hooks;    // drawing hooks asked, in order
std::vector<std::array<int, 2>> g_plane_calls;  // plot_plane_3D (p, type)
bool g_pass_planes = true;   // plot_plane_3D goes on to draw
std::vector<std::array<int, 2>> g_binds;        // OGL_bind (tex, unit)
int g_discs = 0;             // wheels drawn
struct flame_call {
  int tex, p, en;
  float proprot, len, rad, brt;
};
std::vector<flame_call> g_flames;
int g_pushes = 0, g_pops = 0, g_cockpit_objects = 0;
std::vector<std::array<int, 2>> g_attached, g_weapons_drawn;
std::vector<std::array<float, 16>> g_plane_matrix;  // model-view at each plot_plane_3D
}  // namespace

extern "C" {
// These follow the linker's --wrap convention: a call to a wrapped symbol lands in its __wrap_
// function, and __real_ reaches the original. The C++ functions appear under their mangled names,
// and extern "C" keeps those from being mangled a second time.
void __real__Z13plot_plane_3Dii(int, int);
void __real__Z8OGL_bindii(int, int);
void __real__Z8OGL_discfffffffff(float, float, float, float, float, float, float, float, float);
void __real__Z10draw_flameiiifffffffff(int, int, int, float, float, float, float, float, float, float, float,
                                      float);
void __real_glPushMatrix();
void __real_glPopMatrix();

float __wrap__Z14tot_volt_availv() { return g_volts; }
// Answers with flat ground: the height a test chose and a normal pointing straight up.
float __wrap__Z12find_local_yffPfS_S_PiS0_i(float, float, float* vx, float* vy, float* vz, int*, int*, int) {
  *vx = 0, *vy = 1, *vz = 0;
  return g_ground;
}
// Phases other than 10 are answered with 1, so a test can refuse the aircraft pass alone through
// g_hook10.
int __wrap__Z16AVPDoDrawingHooki(int phase) {
  g_hooks.push_back(phase);
  return phase == 10 ? g_hook10 : 1;
}
// Records the model-view matrix on entry, before the aircraft applies its own transform. With
// g_pass_planes false, a test sees who would be drawn and with which type, and nothing is drawn.
void __wrap__Z13plot_plane_3Dii(int p, int type) {
  g_plane_calls.push_back({p, type});
  std::array<float, 16> m;
  glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
  g_plane_matrix.push_back(m);
  if (g_pass_planes) __real__Z13plot_plane_3Dii(p, type);
}
void __wrap__Z8OGL_bindii(int tex, int unit) {
  g_binds.push_back({tex, unit});
  __real__Z8OGL_bindii(tex, unit);
}
void __wrap__Z8OGL_discfffffffff(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
  g_discs++;
  __real__Z8OGL_discfffffffff(a, b, c, d, e, f, g, h, i);
}
// Keeps the texture, aircraft, engine, rotation and size of the flame. Position and nozzle angles
// are passed on but not recorded.
void __wrap__Z10draw_flameiiifffffffff(int tex, int p, int en, float x, float y, float z, float vert, float side,
                                      float proprot, float len, float rad, float brt) {
  g_flames.push_back({tex, p, en, proprot, len, rad, brt});
  __real__Z10draw_flameiiifffffffff(tex, p, en, x, y, z, vert, side, proprot, len, rad, brt);
}
// Calls made by the tests themselves are counted too, so a test that compares counts pushes its
// own matrix before restart().
void __wrap_glPushMatrix() {
  g_pushes++;
  __real_glPushMatrix();
}
void __wrap_glPopMatrix() {
  g_pops++;
  __real_glPopMatrix();
}
// This and the two weapon functions below replace the originals entirely: the call is noted and
// nothing is drawn.
void __wrap__Z14plot_build_objiiffffffiii(int, int, float, float, float, float, float, float, int, int, int) {
  g_cockpit_objects++;
}
void __wrap__Z13attach_weaponii(int p, int w) { g_attached.push_back({p, w}); }
void __wrap__Z11plot_weaponii(int p, int w) { g_weapons_drawn.push_back({p, w}); }
}

namespace {

using gl_record::primitive;
using geo_test::wing;

constexpr float kEps = 1e-3f;

// Turns the design laid out in veh[p] into the geometry in geo[p] that tests read back. Shapes are
// filled in before this call; tests that change flags or element counts afterwards do so on
// purpose, leaving geo[p] as built.
void build(int p) {
  geo_wing_surfaces(p);
  geo_body_surfaces(p);
  geo_normals(p);
  geo_paint_mapping(p);
  geo_size(p);
}

// A wing pair 8 and 9 of two elements each: aileron outboard, flap inboard.
void wings(int p) {
  veh_struct& v = veh[p];
  // Surface 8 is the left wing and 9 the right, with roots 0.5 m either side of the centreline.
  // Element 0 carries the flap (span 0 to 1) and element 1 the aileron (span 1 to 2).
  for (int en : {8, 9}) {
    wing(p, en, en == 8 ? -0.5f : 0.5f, 0.0f, 0.0f, 2.0f, 5.0f, 2);
    v.is_left[en] = en == 8;
    v.ail1[en][1] = 1;
    v.ail1_elR[en] = 1.0f;
    v.ail1_elT[en] = 2.0f;
    v.flap[en][0] = 1;
    v.flap_elR[en] = 0.0f;
    v.flap_elT[en] = 1.0f;
  }
  v.ail1_cratR = v.ail1_cratT = 0.3f;
  v.flap_cratR = v.flap_cratT = 0.3f;
}

// One propeller of two elements of 0.5 m in front of the nose.
void propeller(int p, float blades) {
  veh_struct& v = veh[p];
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 0;
  v.num_blades[0] = blades;
  v.prop_dir[0] = 1.0f;
  v.els[0] = 2;
  v.element_len[0] = 0.5f;
  v.semilen_SEG[0] = 1.0f;
  v.Croot[0] = 0.15f;
  v.Ctip[0] = 0.1f;
  v.afl[0].t_rat[0] = v.afl[0].t_rat[1] = 0.1f;
  v.Zarm[0] = -3.0f;
}

// The fuselage of 20 round stations.
void fuselage(int p) {
  veh_struct& v = veh[p];
  v.part_eq[44] = 1;
  for (int s = 0; s < 20; s++)
    for (int k = 0; k < 18; k++) {
      // Points 0 to 8 run from 0 to 180 degrees and points 9 to 17 from 180 to 360. The 18 points
      // thus hold 16 directions, with top and bottom present twice so that each half is complete.
      // Stations run from z = -4 to 5.5.
      const float ang = ((k <= 8) ? (float)k * 22.5f : 180.0f + (float)(k - 9) * 22.5f) * con.degtorad;
      v.body_X[44][s][k] = 0.6f * std::sin(ang);
      v.body_Y[44][s][k] = 0.6f * std::cos(ang);
      v.body_Z[44][s][k] = 0.5f * (float)s - 4.0f;
    }
}

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    for (int p = 0; p < ACF_COUNT; p++) {
      acf_test::reset(p);
      std::memset((void*)&flt[p], 0, sizeof flt[p]);
      // A zeroed record means zero angles, whose cosines are 1. The drawing reads the cosines
      // directly, for instance to size the shadow, so they have to agree with the angles.
      flt[p].cos_the = flt[p].cos_phi = flt[p].cos_psi = 1.0f;
      veh[p].cockpit_M = -1;
    }
    drawkit_support::fresh_frame();
    ren.view_is_external = 1;
    ren.zoom_act = 1.0f;
    ren.lite_rat_on = 0.0f;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    scn.vis_math_level = 0;
    set.jato_on = 0;
    set.numacf = 1;
    plg.disable_twosided_fuselage = plg.disable_draw_cockpit_object = 0;
    g_volts = 1.0f;
    g_hook10 = 1;
    g_pass_planes = true;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 16 by 12 units in a 1024 by 768 window makes 64 pixels per unit in both directions, so
    // shapes are not stretched.
    glOrtho(-8, 8, -6, 6, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // TearDown compares against this depth, so a test has to balance its own pushes before it
    // ends.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_);
    // Comes last, so that the calls made while setting up are not in the record.
    restart();
  }
  void TearDown() override {
    // A skipped test has no window to query and no stored depth to compare with.
    if (IsSkipped()) return;
    GLint depth = 0, front = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    glGetIntegerv(GL_FRONT_FACE, &front);
    EXPECT_EQ(depth, depth_) << "the matrix stack as it was";
    EXPECT_EQ(front, GL_CW) << "front faces clockwise again";
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  }
  // Empties the records and counters but leaves the answers alone: g_volts, g_ground, g_hook10 and
  // g_pass_planes keep what the test chose. Called before every drawing whose calls are to be
  // counted on their own.
  static void restart() {
    gl_record::start();
    g_hooks.clear();
    g_plane_calls.clear();
    g_plane_matrix.clear();
    g_binds.clear();
    g_flames.clear();
    g_attached.clear();
    g_weapons_drawn.clear();
    g_discs = g_pushes = g_pops = g_cockpit_objects = 0;
  }
  // Returns copies of the recorded primitives of one mode, with 0 for any vertex count. The tests
  // tell pieces apart by that count: among triangle strips 24 vertices mark a fixed wing strip, 36
  // a fuselage strip, 10 a moving surface and 6 a panel.
  static std::vector<primitive> prims(GLenum mode, size_t vertices = 0) {
    std::vector<primitive> out;
    for (const primitive& p : gl_record::got().prims)
      if (p.mode == mode && (vertices == 0 || p.v.size() == vertices)) out.push_back(p);
    return out;
  }
  static bool bound(int tex, int unit = 0) {
    return std::any_of(g_binds.begin(), g_binds.end(), [&](const std::array<int, 2>& b) { return b[0] == tex && b[1] == unit; });
  }
  GLint depth_ = 0;
};

// A vertex of a primitive in the frame the test set (the model-view applied).
std::array<float, 3> placed(const primitive& p, const gl_record::vertex& v) {
  const float* m = p.modelview.data();
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12], m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14]};
}

// Compares the vertices as submitted, without the model-view matrix, so the point has to be in the
// coordinates the part was drawn in. Each axis may differ by less than kEps.
bool has_point(const primitive& p, const float* xyz) {
  return std::any_of(p.v.begin(), p.v.end(), [&](const gl_record::vertex& v) {
    return std::fabs(v.x - xyz[0]) < kEps && std::fabs(v.y - xyz[1]) < kEps && std::fabs(v.z - xyz[2]) < kEps;
  });
}

// ---- one part ------------------------------------------------------------------------

using PlanePart = Drawing;

TEST_F(PlanePart, ADeflectedAileronChangesOnlyItsOwnPixelsMirroredLeftAndRight) {
  constexpr int P = 1;
  wings(P);
  build(P);
  // seen from behind and above, the upper surface toward the viewer
  auto draw = [&](float def) {
    drawkit_support::fresh_frame();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -6, 6, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(40.0f, 1, 0, 0);
    OGL_setstate(1, 0, 3, 4, 8, 10);
    OGL_setcolorRGBA(1, 1, 1, 1, 1);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides get the same deflection rather than opposite ones, so the two pictures differ by
    // a pattern that mirrors about the middle of the window.
    flt[P].ail1_def[8] = flt[P].ail1_def[9] = def;
    plot_plane_part(P, 8);
    plot_plane_part(P, 9);
    return drawkit_support::block(0, 0, 1024, 768);
  };
  const std::vector<unsigned char> still = draw(0.0f), turned = draw(25.0f);
  // the outboard elements' outlines, the turned surface included
  GLdouble mv[16], pr[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  // Repeats OpenGL's own path for a point: model-view, projection, division by w, then scaling
  // from -1..1 to the viewport. With x = 0 after the division the point lands at pixel 512 of
  // 1024.
  auto window_x = [&](const float* q, double* wx, double* wy) {
    double e[4], c[4];
    for (int i = 0; i < 4; i++) e[i] = mv[i] * q[0] + mv[4 + i] * q[1] + mv[8 + i] * q[2] + mv[12 + i];
    for (int i = 0; i < 4; i++) c[i] = pr[i] * e[0] + pr[4 + i] * e[1] + pr[8 + i] * e[2] + pr[12 + i] * e[3];
    *wx = vp[0] + (c[0] / c[3] + 1) * 0.5 * vp[2];
    *wy = vp[1] + (c[1] / c[3] + 1) * 0.5 * vp[3];
  };
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  // Sections 2 and 3 are the two ends of element 1, which carries the aileron; element 0 has
  // sections 0 and 1. Each section has 14 outline points.
  for (int en : {8, 9})
    for (int s : {2, 3})
      for (int r = 0; r < 14; r++) {
        const float* a = geo[P].a_xyz[en][s][r];
        // the trailing edge swung by up to 25 degrees about the hinge
        const float* co = geo[P].co_xyz[en][2];
        const float dz = a[2] - co[2], dy = a[1] - co[1];
        for (float ang : {-25.0f, 0.0f, 25.0f}) {
          const float c = std::cos(ang * con.degtorad), sn = std::sin(ang * con.degtorad);
          // Turns the point about the hinge in the plane of y and z and keeps its x. Trying -25, 0
          // and 25 degrees for every point gives a box that holds the surface whichever way it
          // swings.
          const float q[3] = {a[0], co[1] + dy * c - dz * sn, co[2] + dz * c + dy * sn};
          double wx, wy;
          window_x(q, &wx, &wy);
          x0 = std::min(x0, wx), x1 = std::max(x1, wx), y0 = std::min(y0, wy), y1 = std::max(y1, wy);
        }
      }
  auto changed = [&](int x, int y) {
    const size_t i = ((size_t)y * 1024 + (size_t)x) * 3;
    // The differences of the three colour bytes are summed, and up to 30 counts as unchanged, so
    // slight shading differences do not pass for movement.
    return std::abs(still[i] - turned[i]) + std::abs(still[i + 1] - turned[i + 1]) + std::abs(still[i + 2] - turned[i + 2]) > 30;
  };
  int inside = 0, outside = 0, left = 0, right = 0, mirrored = 0;
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      if (!changed(x, y)) continue;
      // Two pixels of margin cover the rounding of edges to whole pixels.
      const bool in_right = x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2;
      const bool in_left = 1023 - x >= x0 - 2 && 1023 - x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2;
      (in_right || in_left ? inside : outside)++;
      (x < 512 ? left : right)++;
      bool m = false;
      // Pixel x mirrors to 1023 - x, so 0 pairs with 1023. One pixel of play each way allows for
      // edges that round differently on the two sides, and the clamp keeps the search inside the
      // window.
      for (int d = -1; d <= 1 && !m; d++)
        for (int e = -1; e <= 1 && !m; e++) m = changed(std::clamp(1023 - x + d, 0, 1023), std::clamp(y + e, 0, 767));
      mirrored += m;
    }
  EXPECT_GT(inside, 200) << "the ailerons move visibly";
  EXPECT_EQ(outside, 0) << "nothing outside the outboard elements changes";
  // The sides may differ by a tenth of all changed pixels: with 4000 changed, by up to 400.
  EXPECT_NEAR(left, right, (left + right) / 10);
  EXPECT_GT(mirrored, (left + right) * 9 / 10);
}

TEST_F(PlanePart, SurfacesAreCutAtTheirHingesOnlyWhenTheyMove) {
  constexpr int P = 1;
  wings(P);
  build(P);
  // Cleared after build(), so the geometry stays as built and the inboard flap is left as the
  // surface that can be cut out.
  veh[P].ail1[9][1] = 0;  // the right outboard element plain
  veh[P].ail1[8][1] = 0;
  // A value of 6 in fail_right means the right flaps are gone. Their gap then shows even at zero
  // deflection, so the wing is cut there without a moving piece, while flap kind 5 draws two
  // moving pieces per side instead of one.
  const struct {
    const char* name;
    float flap_def;
    int flap_type, fail_right;
    int tubes_left, tubes_right;
    bool cut_right;
  } cases[] = {
      {"at zero deflection", 0.0f, 0, 0, 0, 0, false},
      {"a deflected flap", 20.0f, 0, 0, 1, 1, true},
      {"a deflected flap of kind 5", 20.0f, 5, 0, 2, 2, true},
      {"right flaps departed", 0.0f, 0, 6, 0, 0, true},
      {"right flaps departed, deflected", 20.0f, 0, 6, 1, 0, true},
  };
  for (const auto& c : cases) {
    flt[P].flap_def[8] = flt[P].flap_def[9] = c.flap_def;
    veh[P].flap_type = c.flap_type;
    flt[P].fail_stat[29] = (signed char)c.fail_right;
    int tubes[2], cut[2];
    for (int side = 0; side < 2; side++) {
      // Each side is drawn into its own record, so the counts of left and right cannot mix.
      restart();
      plot_plane_part(P, 8 + side);
      tubes[side] = (int)prims(GL_TRIANGLE_STRIP, 10).size();
      // the inboard element's fixed strip holds its hinge points only when cut
      const std::vector<primitive> fixed = prims(GL_TRIANGLE_STRIP, 24);
      ASSERT_FALSE(fixed.empty()) << c.name;
      // Point 5 of section 0 is a hinge point of the inboard element. An uncut wing runs past it
      // without a vertex there, so finding it in the first fixed strip proves the cut.
      cut[side] = has_point(fixed[0], geo[P].a_xyz[8 + side][0][5]);
    }
    EXPECT_EQ(tubes[0], c.tubes_left) << c.name;
    EXPECT_EQ(tubes[1], c.tubes_right) << c.name;
    EXPECT_EQ(cut[1] != 0, c.cut_right) << c.name;
    // The failure is on the right, so the left side is cut just when its flap is deflected.
    EXPECT_EQ(cut[0] != 0, c.flap_def != 0.0f) << c.name << ": the left side keeps its flap";
  }
}

TEST_F(PlanePart, PanelsShowWhenTheyShould) {
  constexpr int P = 1;
  wing(P, 9, 0.5f, 0.0f, 0.0f, 2.0f, 5.0f, 1);
  veh_struct& v = veh[P];
  v.spo1_elR[9] = 0.0f, v.spo1_elT[9] = 1.0f;
  build(P);
  v.sbrk_up = 60.0f;
  // A spoiler panel shows even when retracted. Speed brake and slat appear above 0.01 and not at
  // 0.01 itself, and a yaw brake has two panels.
  const struct {
    const char* name;
    int kind;  // 0 spoiler, 1 speed brake, 2 slat, 3 yaw brake
    float open;
    int panels;
  } cases[] = {
      {"a retracted spoiler", 0, 0.0f, 1},   {"an open spoiler", 0, 30.0f, 1},
      {"a speed brake at 0.01", 1, 0.01f, 0}, {"a speed brake at 0.02", 1, 0.02f, 1},
      {"a slat at 0.01", 2, 0.01f, 0},        {"a slat at 0.02", 2, 0.02f, 1},
      {"a yaw brake at 0.02 degrees", 3, 0.02f, 2},
  };
  for (const auto& c : cases) {
    // One device is switched on per case and the others are off, so every six-vertex strip counted
    // below belongs to it.
    v.spo1[9][0] = c.kind == 0;
    v.sbrk[9][0] = c.kind == 1;
    v.slat[9][0] = c.kind == 2;
    v.yawb[9][0] = c.kind == 3;
    flt[P].spo1_def[9] = c.kind == 0 ? c.open : 0.0f;
    flt[P].sbrk_rat = c.kind == 1 ? c.open : 0.0f;
    flt[P].slat_rat = c.kind == 2 ? c.open : 0.0f;
    flt[P].yawb_def[9] = c.kind == 3 ? c.open : 0.0f;
    restart();
    plot_plane_part(P, 9);
    EXPECT_EQ((int)prims(GL_TRIANGLE_STRIP, 6).size(), c.panels) << c.name;
  }
}

TEST_F(PlanePart, BladesTurnOnlySlowlyAndByTheirCount) {
  constexpr int P = 1;
  propeller(P, 2.0f);
  build(P);
  // Blades are drawn up to and including 15 rad/s and vanish at 15.01. A count of 2.5 draws three
  // blades, while 0.5 and negative counts draw none.
  const struct {
    float blades, rate;
    int drawn;
  } cases[] = {{2.0f, 10.0f, 2}, {2.5f, 15.0f, 3}, {3.0f, 15.01f, 0}, {0.5f, 5.0f, 0}, {-2.0f, 5.0f, 0}};
  for (const auto& c : cases) {
    veh[P].num_blades[0] = c.blades;
    flt[P].POINT_tac_rad[0] = c.rate;
    restart();
    plot_plane_part(P, 0);
    // Each drawn blade ends in one triangle fan at its tip, so fans count blades.
    const std::vector<primitive> tips = prims(GL_TRIANGLE_FAN);
    EXPECT_EQ((int)tips.size(), c.drawn) << c.blades << " blades at " << c.rate << " rad/s";
    if (c.blades == 2.5f && tips.size() == 3) {
      // three blades 144 degrees apart: the tips' first points turned about the hub
      for (int i = 0; i < 3; i++) {
        const std::array<float, 3> a = placed(tips[i], tips[i].v[0]);
        const std::array<float, 3> b = placed(tips[0], tips[0].v[0]);
        const float ang = std::atan2(a[1], a[0]) - std::atan2(b[1], b[0]);
        // Blades stand 360 / 2.5 = 144 degrees apart. A difference of two atan2 results can be off
        // by a whole turn: blade 2 belongs at 288 but may read as -72, and remainder() brings -72
        // - 288 = -360 to 0.
        EXPECT_NEAR(std::remainder(ang * con.radtodeg - 144.0f * (float)i, 360.0f), 0.0f, 0.5f) << "blade " << i;
      }
    }
  }
}

TEST_F(PlanePart, APartOfMoreElementsThanTheGridHoldsIsNotDrawn) {
  constexpr int P = 1;
  propeller(P, 2.0f);
  wing(P, 9, 0.5f, 0.0f, 0.0f, 2.0f, 5.0f, 2);
  wing(P, 30, 0.5f, -0.5f, 0.0f, 1.0f, 0.5f, 1);
  build(P);
  for (int en : {0, 9, 30}) {
    // Raised after build(), so that the geometry is made with a valid count and just the drawing
    // meets the 11. The part has to be left out as a whole, not drawn up to some limit.
    veh[P].els[en] = 11;
    restart();
    plot_plane_part(P, en);
    EXPECT_TRUE(gl_record::got().prims.empty()) << "part " << en;
  }
}

TEST_F(PlanePart, GearLegsCarryTheirWheels) {
  constexpr int P = 1;
  veh_struct& v = veh[P];
  v.part_eq[67] = 1;
  v.Yarm[67] = 0.0f;
  v.gear_ynodef[67] = -1.0f;
  v.tire_radius[67] = 0.3f;
  v.tire_swidth[67] = 0.1f;
  // Wheels by gear type. Types 0 and 1 have none, and type 9 lies past the end of the table, which
  // is why the comparison below tests the type before it indexes.
  const int wheels[9] = {0, 0, 1, 2, 2, 4, 6, 4, 6};
  for (int type = 0; type <= 9; type++) {
    v.gear_type[67] = type;
    restart();
    plot_plane_part(P, 67);
    EXPECT_EQ(g_discs, type <= 8 ? wheels[type] : 0) << "gear type " << type;
    ASSERT_FALSE(gl_record::got().prims.empty());
    // The strut is a strip of 18 vertices and is drawn for every type, including those without
    // wheels.
    EXPECT_EQ(gl_record::got().prims[0].mode, (GLenum)GL_QUAD_STRIP) << "the strut first";
    EXPECT_EQ(gl_record::got().prims[0].v.size(), 18u);
  }
}

TEST_F(PlanePart, TheFuselageIsDrawnTwiceOnlyFromOutside) {
  constexpr int P = 1;
  fuselage(P);
  build(P);
  // Twenty stations leave 19 gaps, each filled by a strip of 2 * 18 = 36 vertices. Drawing both
  // sides doubles that to 38, which needs an outside view and the plug-in switch left at 0.
  const struct {
    int external, plugin_off, strips;
  } cases[] = {{1, 0, 38}, {0, 0, 19}, {1, 1, 19}};
  for (const auto& c : cases) {
    ren.view_is_external = c.external;
    plg.disable_twosided_fuselage = c.plugin_off;
    restart();
    plot_plane_part(P, 44);
    EXPECT_EQ((int)prims(GL_TRIANGLE_STRIP, 36).size(), c.strips);
  }
}

// ---- the whole aircraft --------------------------------------------------------------

using PlaneDraw = Drawing;

// The user's trainer-like aircraft: wings, fuselage, propeller, lights.
void small_aircraft(int p) {
  wings(p);
  fuselage(p);
  propeller(p, 2.0f);
  build(p);
  veh[p].has_navlites = 1;
  flt[p].nav_lite = 1;
  flt[p].dob_y = 20.0;
}

TEST_F(PlaneDraw, EachRenderTypeDrawsItsShare) {
  small_aircraft(1);
  std::array<float, 4> wire;
  // Sets the indexed colour and reads it back, so the check for type 3 does not depend on what the
  // palette holds.
  OGL_setcolorINDEX(42, 1.0f);
  glGetFloatv(GL_CURRENT_COLOR, wire.data());
  int pushes[4];
  for (int type = 0; type <= 3; type++) {
    // Type 2 expects the caller to have placed the aircraft already, so the test applies the same
    // 20 m that the other types take from dob_y. Pushing before restart() keeps this push out of
    // the count.
    if (type == 2) {
      glPushMatrix();
      glTranslatef(0, 20, 0);
    }
    restart();
    plot_plane_3D(1, type);
    if (type == 2) glPopMatrix();
    const bool parts = !prims(GL_TRIANGLE_STRIP, 24).empty();
    EXPECT_EQ(parts, type != 0) << type;
    // The aircraft is number 1: its shadow texture is 180 + 1 and its paint 424 + 4.
    EXPECT_EQ(bound(180 + 1), type == 1 || type == 2) << "shadow, type " << type;
    EXPECT_EQ(bound(225), type != 3) << "lights, type " << type;
    EXPECT_EQ(bound(424 + 4), type == 1 || type == 2) << "paint, type " << type;
    if (type == 3) {
      for (const primitive& p : gl_record::got().prims)
        for (int k = 0; k < 4; k++) EXPECT_NEAR(p.colour[k], wire[k], 1e-4f);
      GLint mode[2];
      glGetIntegerv(GL_POLYGON_MODE, mode);
      EXPECT_EQ(mode[0], GL_FILL) << "filled again";
    }
    pushes[type] = g_pushes;
    if (type == 1 || type == 2) {
      // the fuselage lands in the same place: the caller's frame with type 2
      const std::vector<primitive> body = prims(GL_TRIANGLE_STRIP, 36);
      ASSERT_FALSE(body.empty());
      // The last 36-vertex strip is a fuselage strip, and element 13 of its matrix is the height.
      // Type 1 gets the 20 m from the drawing and type 2 from the caller, and both have to end at
      // the same place.
      EXPECT_NEAR(body.back().modelview[13], 20.0f, 1e-4f) << type;
    }
  }
  EXPECT_EQ(pushes[1] - pushes[2], 1) << "type 2 neither pushes nor pops the aircraft's transform";
}

TEST_F(PlaneDraw, TheShadowLiesOnTheGroundNarrowedByTheAttitude) {
  small_aircraft(1);
  flt_struct& f = flt[1];
  g_ground = 3.0f;
  f.dob_x = 10.0, f.dob_y = 50.0, f.dob_z = -7.0;
  const struct {
    float the, phi;
    int type;
  } cases[] = {{0, 0, 1}, {30, 0, 1}, {0, 60, 1}, {20, 45, 2}};
  for (const auto& c : cases) {
    f.the = c.the, f.phi = c.phi, f.psi = 0;
    // The shadow is sized from the stored cosines, so they are set along with the angles.
    f.cos_the = std::cos(c.the * con.degtorad), f.cos_phi = std::cos(c.phi * con.degtorad);
    glPushMatrix();
    // For type 2 the test applies position and attitude itself, in the order translation, heading,
    // pitch, roll. The shadow then has to come out level on the ground although the frame it is
    // drawn in is tilted by 20 and 45 degrees.
    if (c.type == 2) {
      glTranslated(f.dob_x, f.dob_y, f.dob_z);
      glRotatef(-f.psi, 0, 1, 0);
      glRotatef(-f.the, -1, 0, 0);
      glRotatef(-f.phi, 0, 0, 1);
    }
    restart();
    plot_plane_3D(1, c.type);
    glPopMatrix();
    const std::vector<primitive> quads = prims(GL_QUADS);
    ASSERT_FALSE(quads.empty());
    const primitive& s = quads[0];  // the shadow comes first
    float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    for (const auto& v : s.v) {
      const std::array<float, 3> w = placed(s, v);
      EXPECT_NEAR(w[1], g_ground, 1e-3f);
      x0 = std::min(x0, w[0]), x1 = std::max(x1, w[0]), z0 = std::min(z0, w[2]), z1 = std::max(z1, w[2]);
    }
    // Roll narrows the width and pitch the length: 60 degrees of roll leaves half of 2 * size_x,
    // and 30 degrees of pitch leaves 0.866 of 2 * size_z.
    EXPECT_NEAR(x1 - x0, 2 * veh[1].size_x * f.cos_phi, 1e-3f) << c.the << " " << c.phi;
    EXPECT_NEAR(z1 - z0, 2 * veh[1].size_z * f.cos_the, 1e-3f) << c.the << " " << c.phi;
    EXPECT_NEAR(0.5f * (x0 + x1), 10.0f, 1e-3f);
    EXPECT_NEAR(0.5f * (z0 + z1), -7.0f, 1e-3f);
  }
  // SetUp does not touch g_ground, so it goes back to 0 here for the tests that follow.
  g_ground = 0.0f;
}

TEST_F(PlaneDraw, ThePropellerDiscAboveFifteenRadiansASecond) {
  small_aircraft(0);
  const struct {
    float rate;
    int external;
    int fans;
    // At exactly 15 rad/s there is no disc yet, which is the rate up to which separate blades are
    // drawn. The case seen from inside expects half the opacity.
    float alpha;
  } cases[] = {{15.0f, 1, 0, 0}, {15.5f, 1, 1, 1.0f}, {30.0f, 0, 1, 0.5f}};
  for (const auto& c : cases) {
    flt[0].POINT_tac_rad[0] = c.rate;
    ren.view_is_external = c.external;
    restart();
    plot_plane_3D(0, 1);
    // Blade tips are triangle fans as well, so the disc is picked out by its 38 vertices.
    const std::vector<primitive> discs = prims(GL_TRIANGLE_FAN, 38);
    ASSERT_EQ((int)discs.size(), c.fans) << c.rate;
    if (c.fans) {
      EXPECT_NEAR(discs[0].colour[3], c.alpha, 1e-4f);
      EXPECT_TRUE(bound(218));
      // Vertex 1 lies on the rim. Two elements of 0.5 m put the tip at 1 m.
      const float r = std::hypot(discs[0].v[1].x, discs[0].v[1].y);
      EXPECT_NEAR(r, 1.0f, 1e-3f) << "the blade tip's radius";
    }
  }
}

TEST_F(PlaneDraw, NightPaintOnlyAboveAQuarterWithTheAdditiveEnvironment) {
  small_aircraft(1);
  veh[1].has_litemap_tex_1 = 1;
  // Whether the driver offers the additive mode is global state, so the value found is kept and
  // put back at the end.
  const int had_add = add_env_avail;
  const struct {
    float lite;
    int add_env;
    bool night;
  } cases[] = {{0.25f, 1, false}, {0.26f, 1, true}, {0.9f, 0, false}};
  for (const auto& c : cases) {
    ren.lite_rat_on = c.lite;
    add_env_avail = c.add_env;
    restart();
    plot_plane_3D(1, 1);
    // The night paint goes on texture unit 1, on top of the day paint on unit 0.
    EXPECT_EQ(bound(425 + 4, 1), c.night) << c.lite;
  }
  add_env_avail = had_add;
}

TEST_F(PlaneDraw, FailedPartsAndTornDoorsAreNotDrawn) {
  small_aircraft(0);
  veh_struct& v = veh[0];
  v.gear_door_typ[0] = 1;
  // The bits of k choose the corner: 0 to 3 give (0,0), (1,0), (0,1) and (1,1) in x and z.
  for (int k = 0; k < 4; k++) v.gear_door_geo[0][k][0] = (float)(k & 1), v.gear_door_geo[0][k][2] = (float)(k >> 1);
  restart();
  plot_plane_part(0, 9);
  // The wing is first drawn alone, so that the number of strips that should vanish with it is
  // known.
  const size_t wing_strips = prims(GL_TRIANGLE_STRIP).size();
  restart();
  plot_plane_3D(0, 1);
  const size_t strips = prims(GL_TRIANGLE_STRIP).size(), quads = prims(GL_QUADS).size();
  // The failure entry of a part is 123 plus its number, and a value of 6 takes the part away.
  // over_vle tears off the doors, here one quad.
  flt[0].fail_stat[123 + 9] = 6;  // the right wing gone
  flt[0].over_vle = 1;
  restart();
  plot_plane_3D(0, 1);
  EXPECT_EQ(prims(GL_TRIANGLE_STRIP).size(), strips - wing_strips) << "the right wing's strips gone";
  EXPECT_EQ(prims(GL_QUADS).size(), quads - 1) << "the user's door gone";
  // Aircraft 1 becomes a full copy, including over_vle. Its door is still drawn, so the tearing
  // applies to the user's aircraft 0.
  flt[1] = flt[0];
  veh[1] = veh[0];
  geo[1] = geo[0];
  restart();
  plot_plane_3D(1, 1);
  EXPECT_EQ(prims(GL_QUADS).size(), quads) << "another aircraft keeps its door";
}

// ---- lights --------------------------------------------------------------------------

using AircraftLights = Drawing;

// The light quads drawn: centre (aircraft frame), colour, half-size.
struct lamp {
  float x, y, z;
  std::array<float, 4> rgba;
  float h;
};
// The aircraft's lights are drawn one sprite at a time when it is turned at
// all: a thousandth of a degree of heading keeps them apart in the record.
constexpr float kTurned = 1e-3f;
// Turns each four-vertex quad into a lamp: the centre is the mean of the placed corners, and the
// half-size comes from the x distance of the opposite corners 0 and 2. The callers draw with type
// 0, which leaves out the shadow, a quad that would otherwise be taken for a lamp.
std::vector<lamp> lamps() {
  std::vector<lamp> out;
  for (const primitive& p : gl_record::got().prims) {
    if (p.mode != GL_QUADS || p.v.size() != 4) continue;
    lamp l{0, 0, 0, p.colour, std::fabs(p.v[0].x - p.v[2].x) / 2};
    for (const auto& v : p.v) {
      const std::array<float, 3> w = placed(p, v);
      l.x += w[0] / 4, l.y += w[1] / 4, l.z += w[2] / 4;
    }
    out.push_back(l);
  }
  return out;
}

TEST_F(AircraftLights, NavigationLightsOnTheOutermostWingAndNoneWithoutPower) {
  constexpr int P = 1;
  // wings 1, 2 and 3 with tips at 5, 4 and 4.5 m: the chain picks wing 3
  const float tips[3] = {5.0f, 4.0f, 4.5f};
  for (int w = 0; w < 3; w++)
    for (int side = 0; side < 2; side++) {
      const int en = 8 + 2 * w + side;
      wing(P, en, 0.0f, 0.0f, (float)w, 1.0f, tips[w], 1);
      // With the root on the centreline, the tip's distance is the span alone. The z of each wing
      // is its index, so z = 2 identifies wing 3.
      veh[P].Xarm[en] = 0.0f;
    }
  veh[P].has_navlites = 1;
  flt[P].nav_lite = 1;
  flt[P].psi = kTurned;
  // 0.1 V is still too little and 0.5 V is enough, so the limit itself counts as no power.
  for (float volts : {0.1f, 0.5f}) {
    g_volts = volts;
    restart();
    plot_plane_3D(P, 0);
    const std::vector<lamp> l = lamps();
    if (volts <= 0.1f) {
      EXPECT_TRUE(l.empty()) << "no power, no lights";
      continue;
    }
    ASSERT_EQ(l.size(), 2u);
    for (const lamp& k : l) {
      // The lamp sits one percent beyond the tip: 1.01 * 4.5 = 4.545 m.
      EXPECT_NEAR(std::fabs(k.x), 1.01f * 4.5f, 1e-3f) << "wing 3's tip";
      EXPECT_NEAR(k.z, 2.0f, 1e-3f);
      // Negative x is the left side, which carries the red light; the right one is green.
      const bool red = k.x < 0;
      EXPECT_EQ(k.rgba[0] > 0.5f, red);
      EXPECT_EQ(k.rgba[1] > 0.5f, !red);
    }
  }
  // in a strobe flash they turn white and grow from 1.5 to 4
  restart();
  plot_plane_3D(P, 0);
  // The steady size is measured first, so the flash is checked as a ratio, 4 / 1.5 or about 2.67,
  // whatever scale the sprites have.
  const float steady = lamps()[0].h;
  flt[P].str_inflash = 1;
  restart();
  plot_plane_3D(P, 0);
  for (const lamp& k : lamps()) {
    EXPECT_GT(std::min({k.rgba[0], k.rgba[1], k.rgba[2]}), 0.99f);
    EXPECT_NEAR(k.h / steady, 4.0f / 1.5f, 1e-3f);
  }
  EXPECT_TRUE(std::any_of(g_binds.begin(), g_binds.end(), [](auto& b) { return b[0] == 225; }));
  // a zoom of 0 or below gives the sprites no size: nothing is drawn
  for (float zoom : {0.0f, -1.0f}) {
    ren.zoom_act = zoom;
    restart();
    plot_plane_3D(P, 0);
    EXPECT_TRUE(lamps().empty()) << zoom;
  }
}

TEST_F(AircraftLights, BeaconsBlinkOnAQuarterPeriodShiftedPerAircraft) {
  for (int p : {0, 3}) {
    veh[p].has_fuserb1 = 1;
    veh[p].fuserb1_xyz[1] = 1.0f;
    flt[p].bea_lite = 1;
    flt[p].psi = kTurned;
  }
  // Draws aircraft p at time t and returns the opacity of its first lamp, or -1 when none was
  // drawn.
  auto alpha = [](int p, float t) {
    mnw.totl_time = t;
    restart();
    plot_plane_3D(p, 0);
    const std::vector<lamp> l = lamps();
    return l.empty() ? -1.0f : l[0].rgba[3];
  };
  for (float t : {0.0f, 0.3f, 1.1f}) {
    // Each aircraft runs 1.5 s ahead of the one before it, so number 3 shows now what number 0
    // shows 4.5 s later. The pattern repeats every pi / 2, about 1.57 s.
    EXPECT_NEAR(alpha(3, t), alpha(0, t + 4.5f), 1e-3f) << t;
    EXPECT_NEAR(alpha(0, t), alpha(0, t + (float)M_PI / 2), 1e-3f) << t;
  }
  // Guards the equalities above, which would also hold for a constant light or for no light at
  // all.
  EXPECT_GT(std::fabs(alpha(0, 0.0f) - alpha(0, 0.4f)), 0.1f) << "it blinks";
}

TEST_F(AircraftLights, FinsOfEqualHeightBothCarryTheBeacon) {
  constexpr int P = 2;
  for (int en : {18, 19}) {
    wing(P, en, en == 18 ? -1.0f : 1.0f, 0.0f, 4.0f, 1.0f, 2.0f, 1);
    // The drawing takes the direction of a surface from its stored sine and cosine; 0 and 1 turn
    // the span upwards.
    flt[P].cos_act_dihed[en] = 0.0f, flt[P].sin_act_dihed[en] = 1.0f;  // upright
  }
  veh[P].has_navlites = 1;
  flt[P].bea_lite = 1;
  flt[P].bea_alpha = 0.7f;
  flt[P].psi = kTurned;
  const struct {
    float h19;
    int lights;
  } cases[] = {{2.0f, 2}, {2.005f, 2}, {2.5f, 1}};
  // Fins that differ by 5 mm still count as equal and both get a light. At half a metre of
  // difference just the taller one does.
  for (const auto& c : cases) {
    veh[P].element_len[19] = c.h19;
    restart();
    plot_plane_3D(P, 0);
    const std::vector<lamp> l = lamps();
    ASSERT_EQ((int)l.size(), c.lights) << c.h19;
    // The brightness is bea_alpha times a factor drawn from seed 0. Asking for the same seed and
    // range gives the test the same factor.
    for (const lamp& k : l) EXPECT_NEAR(k.rgba[3], 0.7f * flt_seedrand(0.35f, 1.0f, 0), 1e-4f);
    if (c.lights == 1) EXPECT_GT(l[0].x, 0.0f) << "the taller fin";
  }
}

// ---- flames and vectors --------------------------------------------------------------

using Flames = Drawing;

TEST_F(Flames, EachEngineItsFlame) {
  constexpr int P = 1;
  veh_struct& v = veh[P];
  flt_struct& f = flt[P];
  v.num_engines = v.num_thrustpoints = 1;
  v.face_jet = 0.5f;
  v.face_rocket = 0.2f;
  // Without burning fuel an engine would not qualify for a flame, so it is set once for all the
  // cases.
  f.ENGN_burning_fuel[0] = 1;
  const struct {
    const char* name;
    int type;
    float mach, burner, throttle;
    int tex;
    float len;
  } cases[] = {
      {"fast afterburner", 4, 2.0f, 1.0f, 1.0f, 208, 15.0f},
      {"slow afterburner", 5, 1.99f, 0.5f, 1.0f, 209, 15.0f * 0.75f},
      {"no afterburner", 4, 2.0f, 0.0f, 1.0f, -1, 0},
      {"rocket at zero throttle", 6, 2.0f, 0.0f, 0.0f, 210, 0.0f},
      {"rocket at full throttle", 6, 2.0f, 0.0f, 1.0f, 210, 30.0f},
  };
  // The mach number of 2.0 already counts as fast and 1.99 as slow, which selects the texture. A
  // texture of -1 stands for no flame at all, whereas the rocket at zero throttle still draws one,
  // of length 0.
  for (const auto& c : cases) {
    v.engn_type[0] = c.type;
    v.max_mach_eff = c.mach;
    f.ENGN_burner_rat[0] = c.burner;
    f.CONT_thro_use[0] = c.throttle;
    restart();
    plot_plane_3D(P, 1);
    if (c.tex < 0) {
      EXPECT_TRUE(g_flames.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(g_flames.size(), 1u) << c.name;
    // From area = pi * r * r: the jet's 0.5 gives a radius of about 0.399, so a full afterburner
    // flame is 15 * 0.399, about 5.98 long. Half burner gives three quarters of that.
    const float rad = std::sqrt((c.type == 6 ? v.face_rocket : v.face_jet) / con.pi);
    EXPECT_EQ(g_flames[0].tex, c.tex) << c.name;
    EXPECT_NEAR(g_flames[0].rad, rad, 1e-5f) << c.name << ": the radius of a disc of the nozzle's area";
    EXPECT_NEAR(g_flames[0].len, c.len * rad, 1e-4f) << c.name;
  }
}

TEST_F(Flames, TipFlamesOnePerBlade) {
  constexpr int P = 1;
  veh_struct& v = veh[P];
  flt_struct& f = flt[P];
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 7;
  v.face_rocket = 0.1f;
  f.ENGN_burning_fuel[0] = 1;
  f.CONT_thro_use[0] = 1.0f;
  // The blade angle is read from tire_rotation of slot 0. With three blades the flames stand at
  // 10, 130 and 250 degrees.
  f.tire_rotation[0] = 10.0f;
  const struct {
    float blades;
    size_t flames;
  } cases[] = {{3.0f, 3}, {0.0f, 0}, {-1.0f, 0}};
  for (const auto& c : cases) {
    v.num_blades[0] = c.blades;
    restart();
    plot_plane_3D(P, 1);
    ASSERT_EQ(g_flames.size(), c.flames) << c.blades;
    for (size_t i = 0; i < g_flames.size(); i++) EXPECT_NEAR(g_flames[i].proprot, 10.0f + 120.0f * (float)i, 1e-3f);
  }
}

TEST_F(Flames, TheTakeOffRocketOnlyOnTheUsersAircraftNear) {
  for (int p : {0, 1}) veh[p].jato_thrust = 10000.0f;
  set.jato_on = 1;
  const struct {
    int p, type;
    size_t flames;
  } cases[] = {{0, 1, 1}, {0, 0, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    restart();
    plot_plane_3D(c.p, c.type);
    ASSERT_EQ(g_flames.size(), c.flames) << c.p << " " << c.type;
    if (c.flames) {
      EXPECT_EQ(g_flames[0].tex, 211);
      EXPECT_NEAR(g_flames[0].len, 1.0f, 1e-4f);
      EXPECT_NEAR(g_flames[0].rad, 0.1f, 1e-5f);
    }
  }
  veh[0].jato_thrust = -5.0f;  // a negative thrust is not rooted
  restart();
  plot_plane_3D(0, 1);
  ASSERT_EQ(g_flames.size(), 1u);
  // The flame is still requested, with a length of 0 rather than the NaN that a square root of -5
  // would give.
  EXPECT_EQ(g_flames[0].len, 0.0f);
}

TEST_F(Flames, TheVectorsGrowWithTheVisualisationLevel) {
  small_aircraft(0);
  scn.vis_scale = 0.01f;
  // The visualisation draws arrows for forces, so the propeller and both wings get one to show.
  for (int en : {0, 8, 9}) flt[0].force_XYZ[en][0][1] = 100.0f;
  // lines: one thrust arrow, three per wing element (2 wings x 2), one per blade station element
  const struct {
    int level;
    size_t lines;
  } cases[] = {{0, 0}, {1, 1}, {2, 1 + 3 * 4}, {4, 1 + 3 * 4 + 4 * 2}};
  for (const auto& c : cases) {
    scn.vis_math_level = c.level;
    restart();
    plot_plane_3D(0, 0);
    EXPECT_EQ(prims(GL_LINES).size(), c.lines) << "level " << c.level;
  }
}

// ---- seen from outside ---------------------------------------------------------------

using OutsideAircraft = Drawing;

TEST_F(OutsideAircraft, WhoIsDrawnAndHow) {
  // Stops each aircraft at the recorder, since the test is about the choice of aircraft and type
  // and not about the picture.
  g_pass_planes = false;
  set.numacf = 3;
  for (int k = 0; k < 3; k++) ren.xyz_lo_cone_sky[k] = -1000.0f, ren.xyz_hi_cone_sky[k] = 1000.0f;
  for (int p = 0; p < 3; p++) veh[p].size_tot = 10.0f;
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
  // Runs the outside pass and returns the render type by aircraft. An aircraft missing from the
  // map was not drawn at all.
  auto types = [](int external) {
    ren.view_is_external = external;
    restart();
    plot_planes_ext();
    std::map<int, int> t;
    for (auto& c : g_plane_calls) t[c[0]] = c[1];
    return t;
  };
  // With a size of 10 m the limit for a full drawing is 100 * 10 = 1000 m: 900 lies within and
  // 1099 beyond. Both are inside the view box, whose 1000 m are widened by 100 m.
  flt[0].dob_x = 0, flt[1].dob_x = 900, flt[2].dob_x = 1099;
  std::map<int, int> t = types(0);
  EXPECT_EQ(t.count(0), 0u) << "from the cockpit the own aircraft is left to the cockpit pass";
  EXPECT_EQ(t.at(1), 1);
  EXPECT_EQ(t.at(2), 0) << "beyond a hundred times its size";
  EXPECT_EQ(types(1).count(0), 1u);
  // zoomed in twice, whole out to 2,000 m
  ren.zoom_act = 2.0f;
  flt[2].dob_z = 1000.0;
  flt[2].dob_x = 1000.0;
  ren.xyz_hi_cone_sky[2] = 1000.0f;
  EXPECT_EQ(types(1).at(2), 1);
  // the view box widened by 100 m
  ren.zoom_act = 1.0f;
  // On either side of the widened edge at 1100 m: 1099 is drawn and 1101 is not.
  flt[1].dob_x = 1099.0;
  flt[2].dob_x = 1101.0;
  t = types(1);
  EXPECT_EQ(t.count(1), 1u);
  EXPECT_EQ(t.count(2), 0u);
  // restart() inside types() cleared the list, so these are the hooks of the last pass alone.
  EXPECT_EQ(g_hooks, (std::vector<int>{10, 11}));
  g_hook10 = 0;
  EXPECT_TRUE(types(1).empty());
  EXPECT_EQ(g_hooks, (std::vector<int>{10, 11})) << "hook 11 still told";
}

TEST_F(OutsideAircraft, WeaponsStillHungOrInFlight) {
  g_pass_planes = false;
  set.numacf = 1;
  const struct {
    int type, free_flyer, mode;
    bool drawn;
  } cases[] = {{0, 0, 0, false}, {1, 0, 3, true}, {1, 1, 0, true}, {1, 1, 1, true}, {1, 1, 2, false}};
  // An empty slot of type 0 draws nothing. A weapon still hung is drawn whatever its mode, here 3,
  // while a released one is drawn in modes 0 and 1 and gone in mode 2.
  for (const auto& c : cases) {
    veh[0].wpn[5].type = c.type;
    veh[0].wpn[5].free_flyer = c.free_flyer;
    veh[0].wpn[5].action_mode = c.mode;
    restart();
    plot_planes_ext();
    EXPECT_EQ(!g_weapons_drawn.empty(), c.drawn) << c.type << c.free_flyer << c.mode;
  }
}

// ---- the drag chute ------------------------------------------------------------------

using Chute = Drawing;

TEST_F(Chute, TheChuteGrowsWithItsDeployment) {
  // The canopy's full radius is that of a disc of area S: sqrt(20 / pi), about 2.52 m.
  const float S = 20.0f, a = std::sqrt(S / con.pi);
  float at[3] = {1, 2, 3}, dir[3] = {0, 0, 1};
  const struct {
    float rat, len, rad;
  } cases[] = {{0.25f, 2 * a, 0}, {0.5f, 4 * a, 0}, {1.0f, 4 * a, a}};
  for (const auto& c : cases) {
    restart();
    plot_chute(at, dir, S, c.rat);
    const std::vector<primitive> lines = prims(GL_LINES);
    ASSERT_EQ(lines.size(), 2u);
    // the riser, last
    const primitive& riser = lines[1];
    // The chute is attached at (1, 2, 3) and streams along +z, so the riser's length is its end z
    // less 3.
    EXPECT_NEAR(placed(riser, riser.v[1])[2] - 3.0f, c.len, 1e-3f) << c.rat;
    // the rigging lines meet the rim half a riser beyond the confluence
    const primitive& rig = lines[0];
    // The lines are vertex pairs, and the odd vertex of each pair is the end at the rim.
    for (size_t k = 1; k < rig.v.size(); k += 2) {
      const std::array<float, 3> e = placed(rig, rig.v[k]);
      EXPECT_NEAR(std::hypot(e[0] - 1.0f, e[1] - 2.0f), c.rad, 1e-3f);
      EXPECT_NEAR(e[2] - 3.0f, 1.5f * c.len, 1e-3f) << c.rat;
    }
    // the canopy: a cap of radius rad; none while rad is 0
    float widest = 0.0f;
    for (const primitive& q : prims(GL_QUAD_STRIP))
      for (const auto& v : q.v) widest = std::max(widest, std::hypot(v.x, v.y));
    EXPECT_NEAR(widest, c.rad, 1e-3f) << c.rat;
  }
}

// ---- the 2-D view --------------------------------------------------------------------

using Plane2D = Drawing;

TEST_F(Plane2D, TheAircraftAloneInItsRectangle) {
  small_aircraft(0);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.size_tot = 8.0f;
  v.cgY = 0.4f, v.cgZ = 1.2f;
  v.gear_retract = 1;
  v.part_eq[67] = 1;
  v.gear_deploy[67] = 0.0f;
  v.gear_cyctim[67] = 10.0f;
  mnw.prd_FM = 0.02f;  // the handle is up: the leg may start one step of its travel
  v.num_thrustpoints = 1;
  f.tire_vrt_def_veh[67] = 0.2f;
  f.the = 20, f.psi = 30, f.phi = -15;
  // The sines and cosines are filled in by hand, because no flight model derives them from the
  // angles here.
  f.sin_the = std::sin(20 * con.degtorad), f.cos_the = std::cos(20 * con.degtorad);
  f.sin_psi = std::sin(30 * con.degtorad), f.cos_psi = std::cos(30 * con.degtorad);
  f.sin_phi = std::sin(-15 * con.degtorad), f.cos_phi = std::cos(-15 * con.degtorad);
  f.dob_x = 1.0, f.dob_y = -0.5;
  v.wpn[0].type = 1;
  v.wpn[1].type = 1, v.wpn[1].free_flyer = 1, v.wpn[1].action_mode = 1;  // released, in flight
  // A scale of 1 without offsets makes the rectangle's coordinates equal window pixels, so the
  // comparison below can use them directly.
  mnw.xy_scale = 1.0f, mnw.x_off = 0.0f, mnw.win_x = mnw.win_y = 0.0f;

  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_fillrect(3, 1.0f, 0, 0, 1024, 768);
  // Pixels and OpenGL state are taken before the drawing, so everything that changes outside the
  // rectangle or stays changed afterwards can be found.
  const std::vector<unsigned char> before = drawkit_support::block(0, 0, 1024, 768);
  GLfloat proj[16], mv[16];
  GLint vp[4];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetIntegerv(GL_VIEWPORT, vp);
  restart();
  plot_plane_2D(300, 200, 700, 500, 0);
  const std::vector<unsigned char> after = drawkit_support::block(0, 0, 1024, 768);

  int changed_out = 0, changed_in = 0;
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      const size_t i = ((size_t)y * 1024 + x) * 3;
      const bool diff = std::memcmp(&before[i], &after[i], 3) != 0;
      // The rectangle holds its lower edges and not its upper ones: x from 300 to 699 and y from
      // 200 to 499.
      const bool in = x >= 300 && x < 700 && y >= 200 && y < 500;
      (in ? changed_in : changed_out) += diff;
    }
  EXPECT_EQ(changed_out, 0);
  EXPECT_GT(changed_in, 1000) << "the aircraft shows";

  GLfloat proj2[16], mv2[16];
  GLint vp2[4];
  glGetFloatv(GL_PROJECTION_MATRIX, proj2);
  glGetFloatv(GL_MODELVIEW_MATRIX, mv2);
  glGetIntegerv(GL_VIEWPORT, vp2);
  // The call has to hand back projection, model-view and viewport bit for bit and with the scissor
  // test off, or whatever is drawn next would land in the wrong place.
  EXPECT_EQ(std::memcmp(proj, proj2, sizeof proj), 0);
  EXPECT_EQ(std::memcmp(mv, mv2, sizeof mv), 0);
  EXPECT_EQ(std::memcmp(vp, vp2, sizeof vp), 0);
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

  // the centre of gravity on the pan point
  ASSERT_EQ(g_plane_matrix.size(), 1u);
  // Repeats the aircraft's own transform on top of the matrix recorded on entry, then steps to the
  // centre of gravity at (0, 0.4, 1.2). That point has to land on dob_x, dob_y and dob_z, so the
  // aircraft turns about its centre of gravity and not about the design's origin.
  glPushMatrix();
  glLoadMatrixf(g_plane_matrix[0].data());
  glTranslated(f.dob_x, f.dob_y, f.dob_z);
  glRotatef(-f.psi, 0, 1, 0);
  glRotatef(-f.the, -1, 0, 0);
  glRotatef(-f.phi, 0, 0, 1);
  glTranslatef(0, v.cgY, v.cgZ);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  glPopMatrix();
  EXPECT_NEAR(m[12], (float)f.dob_x, 1e-3f);
  EXPECT_NEAR(m[13], (float)f.dob_y, 1e-3f);
  EXPECT_NEAR(m[14], (float)f.dob_z, 1e-3f);
  // The test never sets dob_z; the drawing call chooses this distance itself.
  EXPECT_NEAR(f.dob_z, -16.0, 1e-4);

  // The leg was up and the handle is up too, so the drawing lowers the gear itself. One step of
  // 0.02 s in a 10 s cycle takes off a few thousandths at most, hence 0.99 and not 1.
  EXPECT_GT(v.gear_deploy[67], 0.99f) << "gear down";
  EXPECT_EQ(f.tire_vrt_def_veh[67], 0.0f) << "tyres uncompressed";
  // Weapon 0 still hangs on the aircraft, so it is attached and drawn. Weapon 1 has been released
  // and is neither moved nor drawn in this view.
  EXPECT_EQ(g_attached, (std::vector<std::array<int, 2>>{{0, 0}})) << "the released weapon keeps its flight";
  EXPECT_EQ(g_weapons_drawn, (std::vector<std::array<int, 2>>{{0, 0}}));
}

TEST_F(Plane2D, NothingForAnEmptyRectangleOrNoZoom) {
  small_aircraft(0);
  const struct {
    float x2, y2, zoom;
  } cases[] = {{300, 500, 1.0f}, {700, 200, 1.0f}, {700, 500, 0.0f}, {700, 500, -1.0f}};
  for (const auto& c : cases) {
    ren.zoom_act = c.zoom;
    restart();
    plot_plane_2D(300, 200, c.x2, c.y2, 0);
    EXPECT_TRUE(g_plane_calls.empty());
    // No projection was set up either, so the call gives up before it touches the OpenGL state.
    EXPECT_TRUE(gl_record::got().ortho.empty());
  }
}

}  // namespace
