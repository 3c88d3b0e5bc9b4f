// The oil platform: a slab on three lattice legs, a module, a lattice
// derrick and a helideck the user's aircraft can land on.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/render_services.h"
#include "simulator/render/ships.h"
#include "simulator/ui/set_struct.h"

// Builds a fixed offshore structure from a small table of box corners and five lattice trusses,
// then draws it with its lights. build_a_opla fills opla_pxyz and issues the textured faces and
// truss lines; draw_a_opla calls the list DL_opla and adds the lights on top. The two share
// opla_pxyz, whose first four posts are the landing deck handed to helideck_test, so the table has
// to be filled before the first draw. kTrusses likewise feeds both the lattices and the lights at
// their tops.
float opla_pxyz[16][2][3];

namespace {

constexpr float kSlab[4] = {0.0f, 0.5f, 0.25f, 1.0f};
constexpr float kEdge[4] = {0.25f, 0.0f, 0.5f, 0.5f};
constexpr float kModule[4] = {0.25f, 0.5f, 0.5f, 1.0f};
constexpr float kDeckTop = 60.0f;

// A triangular lattice truss: base centre, bays, bay height, the scale of
// its lowest bay and the change per bay; colour kind 0 the legs' bands,
// else the grey of colour 4.
struct truss {
  float x0, y0, z0;
  int bays;
  float h, s0, ds;
  // Nonzero gives the bands worked out in bay_colour; zero draws each bay in colour 4.
  int banded;
};
// Three legs, the derrick and the short truss under the helideck. The derrick's scale falls from 3
// to 3 - 20 * 0.125 = 0.5 in its top bay. The last rises from the slab top at 54 by 2 * 2.5 to the
// deck's underside at 59.
constexpr truss kTrusses[5] = {{0, 0, 40, 21, 5, 1, 0, 1},     {-28, 0, -33, 21, 5, 1, 0, 1},
                               {28, 0, -33, 21, 5, 1, 0, 1},   {0, 61, 0, 21, 5, 3, -0.125f, 0},
                               {0, 54, 65, 2, 2.5f, 1, 0, 0}};

// Posts 0-3 are the helideck, 4-7 the slab, 8-11 the module and 12-15 the column inside the
// derrick; index e is 0 for the lower end and 1 for the upper. sides and the top faces rely on
// this corner order.
void fill_tables() {
  // four blocks of four corners: (-x, +z), (-x, -z), (+x, -z), (+x, +z)
  auto box = [](int first, int e, float y, float x, float z1, float z2) {
    const float c[4][2] = {{-x, z2}, {-x, z1}, {x, z1}, {x, z2}};
    for (int k = 0; k < 4; k++) {
      float* p = opla_pxyz[first + k][e];
      p[0] = c[k][0], p[1] = y, p[2] = c[k][1];
    }
  };
  box(0, 0, 59, 11, 54, 76);
  box(0, 1, kDeckTop, 12, 53, 77);
  static const float slab[4][2] = {{-5, 75}, {-40, -40}, {40, -40}, {5, 75}};
  for (int k = 0; k < 4; k++)
    for (int e = 0; e < 2; e++) {
      float* p = opla_pxyz[4 + k][e];
      p[0] = slab[k][0], p[1] = e ? 54.0f : 45.0f, p[2] = slab[k][1];
    }
  box(8, 0, 54, 19, -19, 19);
  box(8, 1, 61, 19, -19, 19);
  box(12, 0, 61, 1, -1, 1);
  box(12, 1, 165, 1, -1, 1);
}

float* up(int p) { return opla_pxyz[p][1]; }
float* lo(int p) { return opla_pxyz[p][0]; }
// Needs an open GL_QUADS; the modulo joins the block's last corner to its first.
void sides(int first, const float* r) {
  for (int k = 0; k < 4; k++) {
    const int a = first + k, b = first + (k + 1) % 4;
    OGL_3dquad_st(up(a), lo(a), lo(b), up(b), r[0], r[1], r[2], r[3]);
  }
}

void bay_colour(const truss& t, int k) {
  if (!t.banded) {
    OGL_setcolorINDEX(4, 1.0f);
    return;
  }
  // grey near the water, red and white bands from 50 m up
  const float w = fltlim(1.0f - 0.1f * (float)k, 0.0f, 1.0f);
  // Bay 0 has w = 1 and comes out 0.5 grey; from bay 10 on w is 0, so even bays are pure red and
  // odd ones white.
  const float r = 1.0f - w / 2.0f, gb = (k % 2 == 0) ? w / 2.0f : 1.0f - w / 2.0f;
  OGL_setcolorRGBA(r, gb, gb, 1.0f, 0);  // the kit applies the alpha factor
}

void draw_truss(const truss& t) {
  glBegin(GL_LINE_STRIP);
  for (int k = 0; k < t.bays; k++) {
    const float s = t.s0 + t.ds * (float)k;
    const float F[2] = {t.x0, t.z0 + 5.0f * s}, L[2] = {t.x0 - 4.33f * s, t.z0 - 2.5f * s},
                R[2] = {t.x0 + 4.33f * s, t.z0 - 2.5f * s};
    const float y0 = t.y0 + (float)k * t.h, y1 = y0 + t.h;
    bay_colour(t, k);
    // One strip covers the bay: three diagonals and three uprights alternating, then the ring at
    // its top. It ends at F on the top level, where the next bay carries on.
    const float* c[10] = {F, L, L, R, R, F, F, L, R, F};
    const float y[10] = {y1, y0, y1, y0, y1, y0, y1, y1, y1, y1};
    for (int v = 0; v < 10; v++) glVertex3f(c[v][0], y[v], c[v][1]);
  }
  glEnd();
}

}  // namespace

void build_a_opla() {
  fill_tables();
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(168, 0);
  glBegin(GL_QUADS);
  OGL_3dquad(up(2), up(3), up(0), up(1));
  glEnd();
  OGL_bind(156, 0);
  glBegin(GL_QUADS);
  OGL_3dquad(up(11), up(8), up(9), up(10));
  OGL_3dquad(up(15), up(12), up(13), up(14));
  glEnd();
  OGL_bind(193, 0);
  glBegin(GL_QUADS);
  OGL_3dquad_st(up(7), up(4), up(5), up(6), kSlab[0], kSlab[1], kSlab[2], kSlab[3]);
  sides(4, kSlab);
  sides(0, kEdge);
  sides(8, kModule);
  sides(12, kModule);
  glEnd();

  OGL_setstate(0, 0, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  glNormal3f(0.0f, 1.0f, 0.0f);
  for (const truss& t : kTrusses) draw_truss(t);
}

void draw_a_opla(float xcg, float ycg, float zcg) {
  // Stands before the lights' early return, so the deck is tested by day too.
  helideck_test(opla_pxyz, xcg, ycg, zcg, kDeckTop);
  call_vessel_list(ren.DL_opla);
  if (!(ren.lite_rat_on > 0.0f)) return;

  open_vessel_lights(4);
  vessel_light_ring(11.0f, 61.0f, 65.0f, 0, 20, 1, 1, 0.5f, 1, LITE_GLOW);
  vessel_light_ring(13.0f, 61.0f, 65.0f, 45, 90, 1, 1, 1, 2, LITE_GLOW);
  for (int t = 0; t < 4; t++) {
    const truss& tr = kTrusses[t];
    // 105 is 21 bays of 5 m and 0.5 the derrick's top scale, so these follow kTrusses by hand.
    const float s = t < 3 ? 1.0f : 0.5f, y = tr.y0 + 105.0f;
    const float r = t < 3 ? 1.0f : pulse(0.0f), g = t < 3 ? 1.0f : 0.0f;
    util_point_lite_draw(tr.x0, y, tr.z0 + 5.0f * s, r, g, g, 1, 1, 0, t, LITE_PLAIN);
    util_point_lite_draw(tr.x0 - 4.33f * s, y, tr.z0 - 2.5f * s, r, g, g, 1, 1, 0, t, LITE_PLAIN);
    util_point_lite_draw(tr.x0 + 4.33f * s, y, tr.z0 - 2.5f * s, r, g, g, 1, 1, 0, t, LITE_PLAIN);
  }
  util_point_lite_close();
}
