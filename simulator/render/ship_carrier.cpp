// The aircraft carrier: its shape, its deck under the user's aircraft, the
// arresting wires and the catapult, its deck lights and the landing aid.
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

// Keeps the carrier as one table of points, each with a lower and an upper end, and uses it both
// to draw the ship and to test where the user's aircraft is. build_a_carr fills the tables and
// issues the shape, so it must run before draw_a_carr, which plays the ship's display list. Each
// draw first runs the deck logic, which raises the deck, wire and catapult flags, and then adds
// the lights. Coordinates are the ship's own, with the bow toward minus z; only the deck tests
// turn them by the heading.
float carr_pxyz[52][2][3];
// Entries 0 to 62 are three runs of deck lights and 63 to 69 the landing aid. The ships' navaids
// take their position from entry 30.
float carr_lxyz[70][3];

namespace {

// The landing aid's centre, on the port side beside the landing area.
constexpr float kVasi[3] = {-35.0f, 23.0f, 76.0f};

// Regions of the steel sheet (texture 193) as s1, t1, s2, t2.
constexpr float kHullSide[4] = {0.5f, 1.0f, 0.75f, 0.5f};
constexpr float kUpperHull[4] = {0.0f, 0.5f, 0.25f, 1.0f};
constexpr float kRoof[4] = {0.25f, 0.5f, 0.5f, 1.0f};

void set_pair(int p, float x0, float y0, float z0, float x1, float y1, float z1) {
  float* lo = carr_pxyz[p][0];
  float* up = carr_pxyz[p][1];
  lo[0] = x0, lo[1] = y0, lo[2] = z0;
  up[0] = x1, up[1] = y1, up[2] = z1;
}

// Lights first..first+n-1 evenly from a to b, both ends included.
void light_run(int first, int n, float ax, float az, float bx, float bz) {
  // n must be at least 2, since n - 1 divides. The first run's 20 lights lie about 10.8 m apart
  // along z.
  for (int k = 0; k < n; k++) {
    const float f = (float)k / (float)(n - 1);
    carr_lxyz[first + k][0] = ax + (bx - ax) * f;
    // The lamps are drawn at 22; this height reaches only the navaids, through entry 30.
    carr_lxyz[first + k][1] = 21.0f;
    carr_lxyz[first + k][2] = az + (bz - az) * f;
  }
}

void fill_tables() {
  // the lower hull, port stern forward around the stem and aft to starboard
  static const float hull[7][6] = {{-8, -10, 140, -15, 10, 155}, {-16, -10, 100, -18, 10, 140},
                                   {-16, -10, 0, -18, 10, -60},  {0, -10, -140, 0, 10, -145},
                                   {16, -10, 0, 18, 10, -60},    {16, -10, 100, 18, 10, 140},
                                   {8, -10, 140, 15, 10, 155}};
  // Entries 0 to 6 are the lower hull, 7 to 11 the band above it, 12 to 23 the deck slab and 24 to
  // 51 the island and mast.
  for (int p = 0; p < 7; p++) set_pair(p, hull[p][0], hull[p][1], hull[p][2], hull[p][3], hull[p][4], hull[p][5]);
  static const float band[5][4] = {{-18, 140, -18, 140}, {-18, -60, -18, -75}, {0, -145, 0, -152},
                                   {18, -60, 18, -75},   {18, 140, 18, 140}};
  for (int p = 0; p < 5; p++) set_pair(7 + p, band[p][0], 10, band[p][1], band[p][2], 18, band[p][3]);
  static const float deck[12][2] = {{-19, 160}, {-19, -56}, {-15, -154}, {15, -154}, {20, -62}, {20, 154},
                                    {-19, 112}, {-35, 80},  {-35, -51},  {19, 98},   {36, -39}, {36, 98}};
  for (int p = 0; p < 12; p++) set_pair(12 + p, deck[p][0], 18, deck[p][1], deck[p][0], 21, deck[p][1]);
  // the island and its mast: rings of four corners around (28, 21 + h, 11)
  static const float ring[7][3] = {{0, 6, 10},     {3.51f, 6, 10}, {5.97f, 8, 12},    {13.71f, 8, 12},
                                   {15, 6, 10},    {15, 0.4f, 0.4f}, {30, 0.4f, 0.4f}};
  static const float corner[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  for (int r = 0; r < 7; r++)
    for (int c = 0; c < 4; c++) {
      const float x = 28.0f + corner[c][0] * ring[r][1], y = 21.0f + ring[r][0], z = 11.0f + corner[c][1] * ring[r][2];
      // A ring has a single height, so both ends are equal; walls join one ring to the next.
      set_pair(24 + 4 * r + c, x, y, z, x, y, z);
    }

  light_run(0, 20, -10.5f, 158.73f, -35.0f, -46.0f);
  // The middle run's ends are the means of the outer two: x starts at (-10.5 + 13) / 2 = 1.25.
  light_run(20, 21, 1.25f, 156.835f, -26.695f, -58.5f);
  light_run(41, 22, 13.0f, 154.94f, -18.39f, -71.0f);
  for (int k = 63; k < 70; k++) {
    // Seven lamps 1.5 m apart, with entry 66 at the centre, where the moving ball is drawn.
    carr_lxyz[k][0] = kVasi[0] + (float)(k - 66) * 1.5f;
    carr_lxyz[k][1] = kVasi[1];
    carr_lxyz[k][2] = kVasi[2];
  }
}

float* up(int p) { return carr_pxyz[p][1]; }
float* lo(int p) { return carr_pxyz[p][0]; }

// Walking an outline clockwise from above gives faces that are clockwise from outside; swapping a
// and b turns one inside out.
void side(int a, int b, const float* r) { OGL_3dquad_st(up(a), lo(a), lo(b), up(b), r[0], r[1], r[2], r[3]); }

// Whether (ax, az), relative to the ship in world axes, lies inside the
// clockwise outline through the given deck entries.
bool inside_outline(const int* entries, int n, float ax, float az, float sp, float cp) {
  // The point must be on the inner side of each edge, which works only for a convex outline. That
  // is why the deck is tested as three pieces.
  for (int k = 0; k < n; k++) {
    const float* a = carr_pxyz[entries[k]][1];
    const float* b = carr_pxyz[entries[(k + 1) % n]][1];
    if (!inside_cw_reg_rotated(a[0], a[2], b[0], b[2], ax, az, sp, cp)) return false;
  }
  return true;
}

bool inside_zone(const float (*c)[2], int n, float ax, float az, float sp, float cp) {
  for (int k = 0; k < n; k++)
    if (!inside_cw_reg_rotated(c[k][0], c[k][1], c[(k + 1) % n][0], c[(k + 1) % n][1], ax, az, sp, cp))
      return false;
  return true;
}

void deck_logic(float ax, float az, float sp, float cp) {
  static const int kMain[6] = {12, 13, 14, 15, 16, 17};
  static const int kPort[4] = {18, 19, 20, 13};
  static const int kStarboard[4] = {16, 22, 23, 21};
  if (inside_outline(kMain, 6, ax, az, sp, cp) || inside_outline(kPort, 4, ax, az, sp, cp) ||
      inside_outline(kStarboard, 4, ax, az, sp, cp)) {
    env.over_carr = 1;
    env.surf_tex = 156;
  }

  // The 15 must match the carrier's speed in kShip; an aircraft at 75 m/s meets the deck at 60.
  const float over_deck = flt[0].V_msc - 15.0f;  // the speed over the deck
  static const float kWires[4][2] = {{-16, 136}, {-23, 80}, {5, 76}, {13, 131}};
  if (set.arrest_gear && flt[0].onground_any && !set.wired && flt_abs(flt[0].beta) < 90.0f && over_deck > 10.0f &&
      inside_zone(kWires, 4, ax, az, sp, cp)) {
    set.wired = 1;
    // The speed at the catch fixes the deceleration: 60 m/s gives 18 m/s².
    set.trap_accel = over_deck * over_deck / 200.0f;  // stops it on the deck within 100 m
  }
  // The wire lets go once the aircraft falls more than 2 m/s behind the ship, below 13 m/s.
  if (set.wired && over_deck < -2.0f) set.wired = 0;

  static const float kCatapult[4][2] = {{-16.5f, -51}, {-16.5f, -59}, {-8.5f, -59}, {-8.5f, -51}};
  if (flt[0].onground_all && !set.wired && !set.cat_inprog && !set.cat_waiting && over_deck < 20.0f &&
      inside_zone(kCatapult, 4, ax, az, sp, cp)) {
    // cat_waiting blocks this branch from then on, so the brake is set once and not forced again
    // on later draws.
    flt[0].parkbrake = 1.0f;
    set.cat_waiting = 1;
  }
}

}  // namespace

float carrier_view_elevation(float dx, float dy, float dz) {
  // 70 m up at 1,000 m away gives about 4 degrees. A viewer straight above gives 90, and atan2
  // needs no guard for zero distance.
  return std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * 57.29578f;
}

float carrier_ball_offset(float e, int* red) {
  // Four degrees centres the ball and each degree moves it 2 m, up to 4 m. At 4.5 it sits 1 m
  // high; at 2.5 it is 3 m low and red, as it is below 3 degrees.
  const float o = fltlim((e - 4.0f) * 2.0f, -4.0f, 4.0f);
  *red = o < -2.0f ? 1 : 0;
  return o;
}

void build_a_carr() {
  fill_tables();
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(193, 0);
  glBegin(GL_QUADS);
  for (int p = 0; p < 7; p++) side(p, (p + 1) % 7, kHullSide);
  for (int p = 7; p < 12; p++) side(p, p == 11 ? 7 : p + 1, kUpperHull);
  // The outer rim in clockwise order, taking in the port and starboard extensions.
  static const int kEdge[12] = {12, 18, 19, 20, 13, 14, 15, 16, 22, 23, 21, 17};
  for (int k = 0; k < 12; k++) side(kEdge[k], kEdge[(k + 1) % 12], kUpperHull);
  OGL_3dquad_st(up(6), up(0), up(1), up(5), kRoof[0], kRoof[1], kRoof[2], kRoof[3]);
  OGL_3dquad_st(lo(43), lo(40), lo(41), lo(42), kRoof[0], kRoof[1], kRoof[2], kRoof[3]);
  for (int c = 0; c < 4; c++) {
    const int a = 44 + c, b = 44 + (c + 1) % 4;
    OGL_3dquad_st(lo(a), lo(b), lo(b + 4), lo(a + 4), kUpperHull[0], kUpperHull[1], kUpperHull[2], kUpperHull[3]);
  }
  // the island's sides, the window band's height following each step
  static const float kRingH[5] = {0.0f, 3.51f, 5.97f, 13.71f, 15.0f};
  for (int r = 0; r < 4; r++) {
    const float t_lo = 0.5f + 0.5f * kRingH[r] / 15.0f, t_up = 0.5f + 0.5f * kRingH[r + 1] / 15.0f;
    for (int c = 0; c < 4; c++) {
      const int a = 24 + 4 * r + c, b = 24 + 4 * r + (c + 1) % 4;
      OGL_3dquad_st(lo(a + 4), lo(a), lo(b), lo(b + 4), 0.75f, t_up, 1.0f, t_lo);
    }
  }
  glEnd();

  // the flight deck, its picture laid once over the whole deck
  OGL_bind(192, 0);
  glBegin(GL_QUADS);
  static const int kDeck[4][4] = {{12, 13, 16, 17}, {13, 14, 15, 16}, {19, 20, 13, 18}, {21, 16, 22, 23}};
  // The range starts at x = -35, z = 160 and spans 71 by -314, the deck's full extent to x = 36, z
  // = -154.
  for (const auto& q : kDeck)
    OGL_3dquad_range(up(q[0]), up(q[1]), up(q[2]), up(q[3]), -35.0f, 160.0f, 71.0f, -314.0f, 0.0f, 0.0f, 1.0f,
                     1.0f);
  glEnd();

  OGL_setstate(0, 0, 2, 4, 8, 10);
  OGL_setcolorINDEX(8, 1.0f);
  glNormal3f(0.0f, 1.0f, 0.0f);
  static const float kAntenna[11][6] = {
      {28, 51, 11, 28, 60, 11}, {25, 55, 11, 31, 55, 11}, {28, 55, 8, 28, 55, 14}, {18, 51, 11, 38, 51, 11},
      {20, 50, 11, 36, 50, 11}, {28, 46, 11, 24, 50, 11}, {28, 46, 11, 32, 50, 11}, {28, 45, 1, 28, 45, 21},
      {28, 44, 3, 28, 44, 19},  {28, 40, 11, 28, 44, 7},  {28, 40, 11, 28, 44, 15}};
  glBegin(GL_LINES);
  for (const auto& s : kAntenna) {
    glVertex3f(s[0], s[1], s[2]);
    glVertex3f(s[3], s[4], s[5]);
  }
  glEnd();
}

void draw_a_carr(float xcg, float zcg) {
  const float psi = env.boat_psi[0] * HL_DEGTORAD;
  const float sp = std::sin(psi), cp = std::cos(psi);
  // The deck logic runs only when the ship is drawn, and again for each render that draws it.
  deck_logic((float)flt[0].dob_x - xcg, (float)flt[0].dob_z - zcg, sp, cp);

  call_vessel_list(ren.DL_carr);

  int red = 0;
  // manage_ships refreshes carr_dxyz before this draw. It is in world axes, so the ship's rocking
  // does not move the ball.
  const float o =
      carrier_ball_offset(carrier_view_elevation(atc.carr_dxyz[0], atc.carr_dxyz[1], atc.carr_dxyz[2]), &red);

  open_vessel_lights(0);
  // Deck lights depend on the light level; the landing aid below is drawn regardless.
  if (ren.lite_rat_on > 0.0f)
    for (int k = 0; k < 63; k++)
      util_point_lite_draw(carr_lxyz[k][0], 22.0f, carr_lxyz[k][2], 1, 1, 1, 1, 1, 0, k, LITE_PLAIN);
  util_point_lite_draw(carr_lxyz[66][0], 23.0f + o, carr_lxyz[66][2], 1, red ? 0.0f : 1.0f, 0, 1, 3, -1, 63,
                       LITE_PLAIN);
  for (int k = 63; k < 70; k++)
    if (k != 66) util_point_lite_draw(carr_lxyz[k][0], carr_lxyz[k][1], carr_lxyz[k][2], 0.5f, 1, 0.5f, 1, 2, -1, k,
                                      LITE_PLAIN);
  util_point_lite_close();
}
