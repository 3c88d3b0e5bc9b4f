// The frigate: its shape, its helicopter pad under the user's aircraft and
// the pad's lights.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/render_services.h"
#include "simulator/render/ships.h"
#include "simulator/ui/set_struct.h"

// Builds the frigate from a table of 13 hull points and seven four-cornered blocks, each point
// with a lower and an upper end. build_a_frig fills the table and issues the shape; draw_a_frig
// then reads the pad's corners from the same table, so it needs the build to have run. Each draw
// tests the user's aircraft against the pad, plays the display list and, if lights are on, rings
// the pad with lamps.
float frig_pxyz[41][2][3];

namespace {

constexpr float kDeck[4] = {0.0f, 0.5f, 0.25f, 1.0f};
constexpr float kFunnel[4] = {0.25f, 0.5f, 0.5f, 1.0f};
constexpr float kHullSide[4] = {0.5f, 1.0f, 0.75f, 0.5f};

void fill_tables() {
  // the hull outline: transom port, forward along the port side, around the
  // stem and aft along the starboard side
  static const float port[7][6] = {{-12, -6, 82, -12, 6, 84}, {-15, -6, 70, -15, 6, 70}, {-15, -7, 70, -15, 7, 70},
                                   {-15, -7, 40, -15, 7, 40}, {-15, -8, 40, -15, 8, 40}, {-15, -8, -50, -15, 8, -60},
                                   {0, -10, -90, 0, 10, -100}};
  for (int p = 0; p < 13; p++) {
    const bool stbd = p > 6;
    // Points 7 to 12 mirror rows 5 to 0. Point 9 takes row 3, so its upper end (-15, 7, 40)
    // becomes (15, 7, 40).
    const float* r = port[stbd ? 12 - p : p];
    const float m = stbd ? -1.0f : 1.0f;
    for (int e = 0; e < 2; e++) {
      frig_pxyz[p][e][0] = m * r[3 * e];
      frig_pxyz[p][e][1] = r[3 * e + 1];
      frig_pxyz[p][e][2] = r[3 * e + 2];
    }
  }
  // blocks: base y, half-width, aft z, fore z; top the same
  static const float blocks[7][8] = {{8, 11, 35, 5, 15, 10, 30, 5},          {15, 7, 25, 10, 21, 6, 23, 10},
                                     {8, 11, -5, -45, 15, 10, -5, -40},      {15, 7, -20, -35, 24, 6, -20, -33},
                                     {24, 1, -25, -27, 50, 0.5f, -19.5f, -20.5f}, {21, 4, 20, 12.3f, 28, 3, 20, 15},
                                     {15, 5, -8, -18, 28, 3, -8, -13}};
  for (int b = 0; b < 7; b++)
    for (int e = 0; e < 2; e++) {
      const float* r = blocks[b] + 4 * e;
      // The corners run clockwise from above, starting aft on the port side, as the hull outline
      // does; side relies on this for its facing.
      const float corner[4][2] = {{-r[1], r[2]}, {-r[1], r[3]}, {r[1], r[3]}, {r[1], r[2]}};
      for (int c = 0; c < 4; c++) {
        // Blocks follow the 13 hull points: block 4 starts at 13 + 16 = 29, and the last ends at
        // 40.
        float* q = frig_pxyz[13 + 4 * b + c][e];
        q[0] = corner[c][0], q[1] = r[0], q[2] = corner[c][1];
      }
    }
}

float* up(int p) { return frig_pxyz[p][1]; }
float* lo(int p) { return frig_pxyz[p][0]; }
void quad(float* a, float* b, float* c, float* d, const float* r) { OGL_3dquad_st(a, b, c, d, r[0], r[1], r[2], r[3]); }
void side(int a, int b, const float* r) { quad(up(a), lo(a), lo(b), up(b), r); }

}  // namespace

void build_a_frig() {
  fill_tables();
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(193, 0);
  glBegin(GL_QUADS);
  // The repeated corner makes this quad a triangle, closing the deck at the stem.
  quad(up(5), up(5), up(6), up(7), kDeck);
  quad(up(8), up(4), up(5), up(7), kDeck);
  // Points 3 and 4 differ only in height, so this quad is the upright step from the pad at 7 to
  // the foredeck at 8.
  quad(up(9), up(3), up(4), up(8), kDeck);
  quad(up(11), up(1), up(2), up(10), kDeck);
  quad(up(12), up(0), up(1), up(11), kDeck);
  for (int b = 0; b < 7; b++) {
    const int i = 13 + 4 * b;
    // The last two blocks take the other region of the sheet.
    const float* r = b >= 5 ? kFunnel : kDeck;
    for (int c = 0; c < 4; c++) side(i + c, i + (c + 1) % 4, r);
    quad(up(i + 3), up(i), up(i + 1), up(i + 2), r);
  }
  // Pairs such as 1-2 and 3-4 are left out because they share x and z, and a side between them
  // would have no width.
  static const int kHull[9][2] = {{0, 1}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {11, 12}, {12, 0}};
  for (const auto& s : kHull) side(s[0], s[1], kHullSide);
  glEnd();

  OGL_bind(168, 0);
  glBegin(GL_QUADS);
  // The pad was left out of the deck quads above because it has its own texture.
  OGL_3dquad(up(9), up(10), up(2), up(3));
  glEnd();

  OGL_setstate(0, 0, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_setcolorINDEX(8, 1.0f);
  glNormal3f(0.0f, 1.0f, 0.0f);
  static const float kRigging[10][6] = {
      {0, 50, -20, 0, 60, -17.7f},    {-6, 50, -20, 6, 50, -20},      {0, 46, -21, -4, 50, -20},
      {0, 46, -21, 4, 50, -20},       {0, 44, -21, 0, 44, -28},       {0, 40, -22.4f, 0, 44, -26.4f},
      {-8, 38, -23, 8, 38, -23},      {-10, 37, -23, 10, 37, -23},    {0, 33, -24, -4, 37, -23},
      {0, 33, -24, 4, 37, -23}};
  glBegin(GL_LINES);
  for (const auto& s : kRigging) {
    glVertex3f(s[0], s[1], s[2]);
    glVertex3f(s[3], s[4], s[5]);
  }
  glEnd();
}

void draw_a_frig(float xcg, float zcg) {
  const float psi = env.boat_psi[1] * HL_DEGTORAD;
  const float sp = std::sin(psi), cp = std::cos(psi);
  // The aircraft's offset stays in world axes; the test turns the pad's corners by the heading
  // instead.
  const float ax = (float)flt[0].dob_x - xcg, az = (float)flt[0].dob_z - zcg;
  // Clockwise from above, as the edge test needs; the loop stops at the first edge the aircraft is
  // outside.
  static const int kPad[4] = {2, 3, 9, 10};
  bool over = true;
  for (int k = 0; k < 4 && over; k++) {
    const float* a = up(kPad[k]);
    const float* b = up(kPad[(k + 1) % 4]);
    over = inside_cw_reg_rotated(a[0], a[2], b[0], b[2], ax, az, sp, cp) != 0;
  }
  if (over) {
    env.over_frig = 1;
    env.surf_tex = 156;
  }

  call_vessel_list(ren.DL_frig);
  // Returning before the lights are opened leaves nothing to close.
  if (!(ren.lite_rat_on > 0.0f)) return;

  open_vessel_lights(1);
  // 36 lamps, one each 10 degrees, around z = 55, midway between the pad's ends at 40 and 70.
  vessel_light_ring(14.0f, 8.0f, 55.0f, 0, 10, 1, 1, 0.5f, 1, LITE_GLOW);
  // Four larger lamps at 45, 135, 225 and 315 degrees, each about 11.3 m out along both axes.
  vessel_light_ring(16.0f, 8.0f, 55.0f, 45, 90, 1, 1, 1, 2, LITE_GLOW);
  util_point_lite_close();
}
