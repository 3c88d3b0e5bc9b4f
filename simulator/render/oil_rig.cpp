// The oil rig: four columns, two deck boxes, a top module with deck houses,
// a lattice derrick, three cranes and a helideck cantilevered to the south.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/render_services.h"
#include "simulator/render/ships.h"
#include "simulator/ui/set_struct.h"

// Lays out a rig from a table of 25 tapered blocks plus cylinders, lattice masts, rails and
// cables, and lights it. build_a_orig first computes the crane tips and the corner posts, then
// issues textured faces followed by untextured lines. draw_a_orig calls the list DL_orig and reads
// the same posts and tips for the deck test and the lights, so the build has to come first. Block
// numbers tie the parts together: the rails, the helideck and the loops over blocks pick their
// entries by position in kBlocks.
float orig_pxyz[100][2][3];
float crane_tip[3][3];

namespace {

// Regions of the steel sheet as s from, t from, s to, t to.
constexpr float kP[4] = {0.25f, 0.5f, 0.5f, 1.0f};
constexpr float kQ[4] = {0.0f, 0.5f, 0.25f, 1.0f};
constexpr float kR[4] = {0.25f, 0.0f, 0.5f, 0.5f};
constexpr float kDeckTop = 97.0f;
// Index into kBlocks; that block's y1 and kDeckTop are the same 97 and have to change together.
constexpr int kHelideck = 5;

struct block {
  // sx and sz are full widths, halved in fill_posts. The scales shrink the footprint at either
  // end: the helideck, 28 wide with 0.95 below, reaches 13.3 m from its centre at the bottom and
  // 14 m at the top.
  float cx, cz, sx, sz, y0, y1, bottom_scale, top_scale;
  const float* region;
};
// Order matters: kHelideck and kRails name entries by index, odd entries get pulsing red lights,
// and the last two are left out of the caps and corner lights. A new block also needs the literal
// counts and the size of orig_pxyz raised.
constexpr block kBlocks[25] = {
    {0, 0, 100, 100, 95, 110, 1, 1, kP},      {0, 0, 140, 140, 55, 65, 1, 1, kQ},
    {0, 0, 140, 140, 85, 95, 1, 1, kQ},       {0, 0, 116, 116, 105, 106, 1, 1, kQ},
    {0, 0, 4, 4, 0, 210, 1, 1, kQ},           {0, 90, 28, 28, 95, 97, 0.95f, 1, kR},
    {35, 35, 10, 10, 110, 120, 1, 0.75f, kR}, {35, 5, 10, 10, 112, 122, 1, 0.75f, kR},
    {-35, 35, 20, 20, 110, 135, 1, 1, kP},    {35, -5, 24, 60, 110, 112, 1, 1, kQ},
    {35, -35, 18, 18, 110, 125, 1, 1, kQ},    {-35, -35, 28, 28, 110, 130, 1, 1, kQ},
    {-35, 35, 30, 30, 120, 121, 1, 1, kP},    {-35, 35, 30, 30, 130, 131, 1, 1, kP},
    {-10, 76, 3, 56, 90, 96, 1, 1, kP},       {10, 76, 3, 56, 90, 96, 1, 1, kP},
    {0, 0, 116, 116, 100, 101, 1, 1, kP},     {0, 35, 20, 20, 110, 123, 1, 1, kP},
    {0, 35, 24, 24, 115, 116, 1, 1, kP},      {0, 35, 24, 24, 120, 121, 1, 1, kP},
    {0, 0, 130, 130, 70, 71, 1, 1, kP},       {0, 0, 130, 130, 78, 79, 1, 1, kP},
    {-35, 0, 10, 10, 110, 120, 1, 0.75f, kR}, {-30, 0, 40, 120, 65, 85, 1, 1, kP},
    {30, 0, 40, 120, 65, 85, 1, 1, kP}};

// Lattice masts: foot, turn about z (degrees), width factors at foot and top.
struct mast {
  // A positive turn leans the mast towards -x, a negative one towards +x.
  float x, y, z, turn, w_foot, w_top;
};
// The first is the derrick; the other three are the crane booms, which set_crane_tips reaches as c
// + 1.
constexpr mast kMasts[4] = {{0, 110, 0, 0, 4, 0.8f},
                            {35, 117, 5, -50, 0.8f, 0.2f},
                            {35, 115, 35, -75, 0.8f, 0.2f},
                            {-35, 115, 0, 45, 0.8f, 0.2f}};
constexpr float kCableLength[3] = {100.0f, 45.0f, 105.0f};

// A walk around a square outline: from (x, z), four sides in the order
// -z, +x, +z, -x, `stations` stops a side, `step` metres apart.
template <typename F>
void walk_square(float x, float z, float step, int stations, F at) {
  static const float dir[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int s = 0; s < 4; s++)
    for (int n = 0; n < stations; n++) {
      // Each corner is visited once, as the first station of the side that leaves it, and the
      // start is not visited again at the end. For a walk to close, step times stations has to
      // equal the side.
      at(s, x, z);
      x += dir[s][0] * step;
      z += dir[s][1] * step;
    }
}

void set_crane_tips() {
  // the boom's foot plus 106 m along it, rising at 40, 15 and 45 degrees
  static const float elev[3] = {40.0f, 15.0f, 45.0f};
  for (int c = 0; c < 3; c++) {
    const mast& m = kMasts[c + 1];
    // The elevations are 90 degrees less the size of the boom's turn, so a change in kMasts needs
    // one here. The boom is 21 bays of 5 m, which puts the tip 1 m past its end. Crane 0: 106 *
    // cos 40 = 81.2 and 106 * sin 40 = 68.1, giving a tip at x 116.2, y 185.1.
    const float e = elev[c] * HL_DEGTORAD, dx = 106.0f * std::cos(e);
    crane_tip[c][0] = m.x + (m.turn > 0.0f ? -dx : dx);
    crane_tip[c][1] = m.y + 106.0f * std::sin(e);
    crane_tip[c][2] = m.z;
  }
}

void fill_posts() {
  // The same corner order as walk_square's path, which is why a walk can start at corner 0.
  static const float corner[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  for (int b = 0; b < 25; b++) {
    const block& k = kBlocks[b];
    for (int c = 0; c < 4; c++) {
      float* lo = orig_pxyz[4 * b + c][0];
      float* up = orig_pxyz[4 * b + c][1];
      lo[0] = k.cx + corner[c][0] * k.sx * 0.5f * k.bottom_scale;
      lo[1] = k.y0;
      lo[2] = k.cz + corner[c][1] * k.sz * 0.5f * k.bottom_scale;
      up[0] = k.cx + corner[c][0] * k.sx * 0.5f * k.top_scale;
      up[1] = k.y1;
      up[2] = k.cz + corner[c][1] * k.sz * 0.5f * k.top_scale;
    }
  }
}

float* up(int b, int c) { return orig_pxyz[4 * b + c][1]; }
float* lo(int b, int c) { return orig_pxyz[4 * b + c][0]; }

// An upright cylinder of `facets` sides from a top circle around (tx, ty, tz)
// to a bottom circle around (bx, by, bz), the texture's region R once round.
void cylinder(float tx, float ty, float tz, float bx, float by, float bz, float r, int facets) {
  glBegin(GL_QUAD_STRIP);
  // Runs one past the last facet so that the strip closes: the pair at 360 degrees repeats the
  // first position but with s at 0.5 instead of 0.25.
  for (int f = 0; f <= facets; f++) {
    const float a = 360.0f * (float)f / (float)facets, s = std::sin(a * HL_DEGTORAD), c = std::cos(a * HL_DEGTORAD);
    // The normal stays horizontal, and so do both circles, even when the two centres are offset as
    // for the braces.
    glNormal3f(s, 0.0f, -c);
    glTexCoord2f(a / 1440.0f + 0.25f, 0.0f);
    glVertex3f(tx + r * s, ty, tz - r * c);
    glTexCoord2f(a / 1440.0f + 0.25f, 0.5f);
    glVertex3f(bx + r * s, by, bz - r * c);
  }
  glEnd();
}

void draw_mast(const mast& m) {
  glPushMatrix();
  glTranslatef(m.x, m.y, m.z);
  glRotatef(m.turn, 0.0f, 0.0f, 1.0f);
  glBegin(GL_LINE_STRIP);
  for (int k = 0; k <= 20; k++) {
    // Width goes linearly from foot to top over bays 0 to 20; the derrick's bay 10 has 4 - 10 *
    // 3.2 / 20 = 2.4. Within a bay it is constant, so the taper comes in steps.
    const float w = m.w_foot + (float)k * (m.w_top - m.w_foot) / 20.0f;
    const float A[2] = {0.0f, 5.0f * w}, B[2] = {-4.33f * w, -2.5f * w}, C[2] = {4.33f * w, -2.5f * w};
    const float lo_y = 5.0f * (float)k, hi_y = lo_y + 5.0f;
    OGL_setcolorINDEX(k % 2 == 0 ? 5 : 8, 1.0f);
    const float* p[10] = {A, B, B, C, C, A, A, B, C, A};
    const float y[10] = {hi_y, lo_y, hi_y, lo_y, hi_y, lo_y, hi_y, hi_y, hi_y, hi_y};
    for (int v = 0; v < 10; v++) glVertex3f(p[v][0], y[v], p[v][1]);
  }
  glEnd();
  glPopMatrix();
}

}  // namespace

void build_a_orig() {
  set_crane_tips();
  fill_posts();
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(193, 0);
  glBegin(GL_QUADS);
  for (int b = 0; b < 25; b++) {
    const float* r = kBlocks[b].region;
    for (int c = 0; c < 4; c++)
      OGL_3dquad_st(up(b, c), lo(b, c), lo(b, (c + 1) % 4), up(b, (c + 1) % 4), r[0], r[1], r[2], r[3]);
  }
  // Tops and undersides, the latter in reverse corner order so that they face down. Blocks 23 and
  // 24 go without, as their ends meet the deck boxes at 65 and 85. The helideck is skipped because
  // its top takes another texture below.
  for (int b = 0; b <= 22; b++) {
    if (b == kHelideck) continue;
    OGL_3dquad_st(up(b, 0), up(b, 1), up(b, 2), up(b, 3), kP[0], kP[1], kP[2], kP[3]);
    OGL_3dquad_st(lo(b, 3), lo(b, 2), lo(b, 1), lo(b, 0), kP[0], kP[1], kP[2], kP[3]);
  }
  glEnd();
  static const float kColumns[4][2] = {{-40, -40}, {-40, 40}, {40, -40}, {40, 40}};
  for (const auto& c : kColumns) cylinder(c[0], 55.0f, c[1], c[0], 0.0f, c[1], 13.0f, 12);
  static const float kBraces[8][4] = {{0, 40, -35, 40}, {0, 40, 35, 40},  {40, 0, 40, 35},  {40, 0, 40, -35},
                                      {0, -40, 35, -40}, {0, -40, -35, -40}, {-40, 0, -40, -35}, {-40, 0, -40, 35}};
  // Each brace starts 1 m inside the lower deck box and ends 5 m from a column's axis, within its
  // 13 m radius, so the open ends are hidden.
  for (const auto& b : kBraces) cylinder(b[0], 56.0f, b[1], b[2], 21.0f, b[3], 5.0f, 8);
  OGL_bind(168, 0);
  glBegin(GL_QUADS);
  OGL_3dquad(up(kHelideck, 0), up(kHelideck, 1), up(kHelideck, 2), up(kHelideck, 3));
  glEnd();

  OGL_setstate(0, 0, 2, 4, 8, 10);
  OGL_setcolorINDEX(8, 1.0f);
  // The lines below set no normal of their own, so this one serves them all.
  glNormal3f(0.0f, 1.0f, 0.0f);
  // the zig-zag rails around the deck boxes and houses
  struct rail {
    int block;
    float low, high, step;
    int stations;
  };
  static const rail kRails[5] = {{1, 65, 85, 14, 10}, {20, 65, 79, 13, 10}, {3, 95, 105, 11.6f, 10},
                                 {13, 110, 130, 6, 5}, {19, 110, 120, 4.8f, 5}};
  for (const rail& r : kRails) {
    glBegin(GL_LINE_STRIP);
    // Low then high at each station gives an upright and a diagonal to the next. Steps match the
    // block's width, for example 10 * 14 = 140 for block 1.
    walk_square(lo(r.block, 0)[0], lo(r.block, 0)[2], r.step, r.stations, [&](int, float x, float z) {
      glVertex3f(x, r.low, z);
      glVertex3f(x, r.high, z);
    });
    glEnd();
  }
  for (const mast& m : kMasts) draw_mast(m);
  OGL_setcolorINDEX(12, 1.0f);
  glBegin(GL_LINES);
  for (int c = 0; c < 3; c++) {
    glVertex3f(crane_tip[c][0] - 1.0f, crane_tip[c][1], crane_tip[c][2]);
    // Crane 0's cable hangs from 185.1 down to 85.1.
    glVertex3f(crane_tip[c][0] - 1.0f, crane_tip[c][1] - kCableLength[c], crane_tip[c][2]);
  }
  glEnd();
}

void draw_a_orig(float xcg, float ycg, float zcg) {
  // Four posts per block, so the helideck's corners start at post 20.
  helideck_test(orig_pxyz + 4 * kHelideck, xcg, ycg, zcg, kDeckTop);
  call_vessel_list(ren.DL_orig);
  if (!(ren.lite_rat_on > 0.0f)) return;

  open_vessel_lights(3);
  vessel_light_ring(12.0f, 98.0f, 90.0f, 0, 20, 1, 1, 0.5f, 1, LITE_GLOW);
  // rows along the deck edges and around two deck houses, 2 m outside them
  struct row {
    float x, z, step;
    int stations;
    float high, low;
  };
  static const row kRows[4] = {{-72, 72, 14.4f, 10, 83, 67}, {-60, 60, 12, 10, 103, 97},
                               {-52, 52, 6.8f, 5, 128, 112}, {-12, 47, 5.6f, 5, 118, 113}};
  for (const row& r : kRows)
    walk_square(r.x, r.z, r.step, r.stations, [&](int side, float x, float z) {
      util_point_lite_draw(x, r.high, z, 1, 1, 1, 1, 1, 0, side, LITE_PLAIN);
      util_point_lite_draw(x, r.low, z, 1, 1, 1, 1, 1, 0, side, LITE_PLAIN);
    });
  for (int b = 0; b <= 22; b++) {
    const bool odd = b % 2 == 1;
    // Odd blocks pulse red, each with its own argument to pulse; even ones burn a steady pale
    // yellow.
    const float r = odd ? pulse(2.0f * (float)b) : 1.0f, g = odd ? 0.0f : 1.0f, bl = odd ? 0.0f : 0.5f;
    for (int c = 0; c < 4; c++) util_point_lite_draw(up(b, c)[0], up(b, c)[1], up(b, c)[2], r, g, bl, 1, 1, 0, b, LITE_PLAIN);
  }
  // Taken once, so the three crane tips flash together.
  const float flash = pulse(23.0f);
  for (const auto& t : crane_tip) util_point_lite_draw(t[0], t[1], t[2], 1, 0, 0, flash, 1, 0, 0, LITE_PLAIN);
  util_point_lite_close();
}
