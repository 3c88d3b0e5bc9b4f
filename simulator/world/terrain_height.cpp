// The ground-height query: the height of the terrain mesh (or, with the full
// check, of the deck, object top or network plane under the user's aircraft)
// at a horizontal position, its slope and its velocity. Single precision,
// no allocation; a remembered cell makes it two triangle tests.
#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/world/terrain_height.h"

namespace {

// South-west triangle of cell (i, j): edges (i,j)->(i,j+1), (i,j+1)->(i+1,j),
// (i+1,j)->(i,j). edge_skip bits leave region-edge tests out (bit 0 the
// first edge, bit 2 the third).
inline bool in_sw(int i, int j, float x, float z, int edge_skip) {
  const float* a = planexyz[i][j];
  const float* b = planexyz[i][j + 1];
  const float* c = planexyz[i + 1][j];
  // Bits 0 and 2 open the west and south sides (x grows with i, z falls with j). The diagonal is
  // shared with the north-east triangle, so it is tested whatever the mask says.
  if (!(edge_skip & 1) && !inside_cw_reg(a[0], a[2], b[0], b[2], x, z, 1.0f)) return false;
  if (!inside_cw_reg(b[0], b[2], c[0], c[2], x, z, 1.0f)) return false;
  if (!(edge_skip & 4) && !inside_cw_reg(c[0], c[2], a[0], a[2], x, z, 1.0f)) return false;
  return true;
}

// North-east triangle: (i,j+1)->(i+1,j+1), (i+1,j+1)->(i+1,j), (i+1,j)->(i,j+1).
inline bool in_ne(int i, int j, float x, float z, int edge_skip) {
  const float* a = planexyz[i][j + 1];
  const float* b = planexyz[i + 1][j + 1];
  const float* c = planexyz[i + 1][j];
  // In this triangle the sides that can be opened are the north one (bit 0) and the east one (bit
  // 1), so the masks of the two triangles are not interchangeable.
  if (!(edge_skip & 1) && !inside_cw_reg(a[0], a[2], b[0], b[2], x, z, 1.0f)) return false;
  if (!(edge_skip & 2) && !inside_cw_reg(b[0], b[2], c[0], c[2], x, z, 1.0f)) return false;
  if (!inside_cw_reg(c[0], c[2], a[0], a[2], x, z, 1.0f)) return false;
  return true;
}

// A square that keeps its sign: 0.5 gives 0.25 and -0.5 gives -0.25, so the bumps go both above
// and below the plane.
inline float q2(float v) { return v * flt_abs(v); }

}  // namespace

// Finds the triangle under (x, z), takes its plane or that of a deck, object or network patch, and
// evaluates the plane at the point. A remembered cell of (0, 0) counts as none, so a caller in
// that corner cell gets a fresh estimate each time.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* ci, int* cj, int fullcheck) {
  const int P = (env.planet == 1) ? 1 : 0;
  const int im = regn_imax[P], jm = regn_jmax[P];

  // 1. Starting cell.
  int i, j;
  if (*ci == 0 && *cj == 0) {
    i = (int)interp(env.lo_x, 0.0f, env.hi_x, (float)im, x, 0);
    j = (int)interp(env.hi_z, 0.0f, env.lo_z, (float)jm, z, 0);
  } else {
    i = *ci;
    j = *cj;
  }
  // The last usable cell is im - 1, jm - 1, because the triangle tests read the vertices at i + 1
  // and j + 1.
  i = intlim(i, 0, im - 1);
  j = intlim(j, 0, jm - 1);

  // 2.-4. Fast test, walk, scan.
  bool sw = true, hit = false;
  if (in_sw(i, j, x, z, 0)) {
    hit = true;
  } else if (in_ne(i, j, x, z, 0)) {
    hit = true;
    sw = false;
  }
  if (!hit) {
    int h1i = -999, h1j = -999, h2i = -999, h2j = -999;
    // Moving along one index can shift the vertices' other coordinate on a skewed mesh, so the
    // walk repeats until a pass changes nothing. Returning to the cell of two passes ago means it
    // is swinging between two cells, and the scan below decides.
    for (;;) {
      h2i = h1i;
      h2j = h1j;
      h1i = i;
      h1j = j;
      while (planexyz[i][j][0] <= x && i < im - 1) i++;
      while (planexyz[i][j][0] >= x && i > 0) i--;
      while (planexyz[i][j][2] >= z && j < jm - 1) j++;
      while (planexyz[i][j][2] <= z && j > 0) j--;
      if (i == h2i && j == h2j) break;
      if (i == h1i && j == h1j) break;  // settled: the next pass would match h2
    }
    // Looks through the settled cell and its neighbours. i and j change only on a hit, which ends
    // both loops, so the bounds hold still while scanning.
    for (int ii = intmax2(i - 1, 0); ii <= intmin2(i + 1, im - 1) && !hit; ii++)
      for (int jj = intmax2(j - 1, 0); jj <= intmin2(j + 1, jm - 1) && !hit; jj++) {
        // Sides on the region's rim are opened, so a point just outside can still take a border
        // triangle. The corner cell ii = 0, jj = 0 gives 1 | 4 = 5: west and south both open.
        const int sw_skip = ((ii == 0) ? 1 : 0) | ((jj == 0) ? 4 : 0);
        const int ne_skip = ((jj == jm - 1) ? 1 : 0) | ((ii == im - 1) ? 2 : 0);
        if (in_sw(ii, jj, x, z, sw_skip)) {
          hit = true;
          sw = true;
        } else if (in_ne(ii, jj, x, z, ne_skip)) {
          hit = true;
          sw = false;
        }
        if (hit) {
          i = ii;
          j = jj;
        }
      }
    // With no triangle found, the plane of the walked cell's south-west triangle is extended to
    // the point.
    if (!hit) sw = true;
  }

  // 5. Result.
  *ci = i;
  *cj = j;
  *vx = *vy = *vz = 0.0f;
  // The three cases exclude each other: an object top wins over a deck, and the network plane over
  // both. Without the full check all are false and the mesh answers.
  const bool on_top = fullcheck && !net.getting_terrain && env.over_obs;
  const bool on_deck = fullcheck && !net.getting_terrain && !env.over_obs && (env.over_carr || env.over_frig);
  const bool net_plane = fullcheck && net.getting_terrain;

  // These point into env, so a mesh, object or deck answer leaves its plane there for others; the
  // network case reads the plane already stored and writes nothing to it.
  float* ctr = env.terrain_ctr;
  float* nrm = env.terrain_nrm;
  bool sloped = false;  // the plane of a terrain triangle: its slopes below
  float slope_x = 0.0f, slope_z = 0.0f;
  if (on_top) {
    ctr[0] = x;
    ctr[1] = env.obj_y_top;
    ctr[2] = z;
    nrm[0] = 0.0f;
    nrm[1] = 1.0f;
    nrm[2] = 0.0f;
  } else if (on_deck) {
    // The carrier wins when both flags are set. hd is the distance of the deck from the ship's
    // reference point along the deck normal, s the forward speed: at heading 0 the carrier moves
    // at vz = -15.
    const int b = env.over_carr ? 0 : 1;
    const float hd = (b == 0) ? 21.0f : 7.0f;
    const float s = (b == 0) ? 15.0f : 10.0f;
    const float th = env.boat_the[b] * con.degtorad, ps = env.boat_psi[b] * con.degtorad,
                ph = env.boat_phi[b] * con.degtorad;
    const float sth = std::sin(th), cth = std::cos(th), sps = std::sin(ps), cps = std::cos(ps),
                sph = std::sin(ph), cph = std::cos(ph);
    nrm[0] = sph * cps - sth * sps;
    nrm[1] = cph * cth;
    nrm[2] = sph * sps + sth * cps;
    ctr[0] = env.boat_x[b] + hd * nrm[0];
    ctr[1] = env.boat_y[b] + hd * nrm[1];
    ctr[2] = env.boat_z[b] + hd * nrm[2];
    const float dx = x - ctr[0], dz = z - ctr[2];
    const float r = std::sqrt(dx * dx + dz * dz);
    // beta is the bearing of the point from the deck centre, 0 towards -z and growing towards +x;
    // rho is the same measured from the bow. A point 100 m ahead under a pitch rate of 1 degree
    // per second rises at about 1.75 m/s.
    const float beta = std::atan2(dx, -dz);
    const float rho = beta - ps;
    const float wthe = env.boat_vthe[b] * con.degtorad, wpsi = env.boat_vpsi[b] * con.degtorad,
                wphi = env.boat_vphi[b] * con.degtorad;
    *vx = s * sps + wpsi * r * std::cos(beta) + hd * (wphi * cps - wthe * sps);
    *vz = -s * cps + wpsi * r * std::sin(beta) + hd * (wthe * cps + wphi * sps);
    *vy = r * std::cos(rho) * wthe - r * std::sin(rho) * wphi;
  } else if (!net_plane) {
    // p0 is the corner opposite the diagonal. The north-east triangle is the south-west one turned
    // by half a turn, so D has the same sign for both.
    const float* p0 = sw ? planexyz[i][j] : planexyz[i + 1][j + 1];
    const float* p1 = sw ? planexyz[i + 1][j] : planexyz[i][j + 1];
    const float* p2 = sw ? planexyz[i][j + 1] : planexyz[i + 1][j];
    const float dx1 = p1[0] - p0[0], dz1 = p1[2] - p0[2];
    const float dx2 = p2[0] - p0[0], dz2 = p2[2] - p0[2];
    const float D = dx1 * dz2 - dx2 * dz1;
    // D is twice the triangle's signed horizontal area. A sliver would blow up the division, so
    // its corner height is returned as it is, with no bumps, zero velocity and the stored plane
    // left alone.
    if (flt_abs(D) < 1.0f) return p0[1];
    const float dy1 = p1[1] - p0[1], dy2 = p2[1] - p0[1];
    // Solves a dx + b dz = dy along both sides. With sides (100, 0) and (0, -100) rising 5 and 10,
    // D = -10000, a = 0.05 and b = -0.1.
    const float a = (dy1 * dz2 - dy2 * dz1) / D;
    const float b = (dy2 * dx1 - dy1 * dx2) / D;
    ctr[0] = p0[0];
    ctr[1] = p0[1];
    ctr[2] = p0[2];
    // The unit normal of y = a x + b z, upward however steep the ground.
    const float len = std::sqrt(1.0f + a * a + b * b);
    nrm[0] = -a / len;
    nrm[1] = 1.0f / len;
    nrm[2] = -b / len;
    sloped = true;
    slope_x = a;
    slope_z = b;
  }
  // For the other planes the slopes come from the normal with its y part taken as 1, which is
  // close for small tilts: 5 degrees gives 0.0872 against a tangent of 0.0875.
  if (!sloped) {
    slope_x = -nrm[0];
    slope_z = -nrm[2];
  }
  float h = ctr[1] + (x - ctr[0]) * slope_x + (z - ctr[2]) * slope_z;

  // 6. Surface texture bumps, under the user's aircraft only.
  if (fullcheck && !env.over_obs && !env.over_frig && !env.over_carr) {
    // The weights add up to 0.08, so this part stays within 0.08 times the roughness: at most 0.02
    // m at 0.25. The stored normal does not follow the bumps.
    h += env.roughness * (0.025f * q2(std::cos(0.2f * z)) + 0.025f * q2(std::sin(0.2f * x)) +
                          0.01f * q2(std::sin(x)) + 0.01f * q2(std::cos(z)) +
                          0.005f * q2(std::sin(5.0f * x)) + 0.005f * q2(std::cos(5.0f * z)));
    // These waves do not scale with the roughness. They reach at most 0.1 m for codes up to 49 and
    // 0.01 m for code 167; a code not listed adds nothing.
    const int st = env.surf_tex;
    if (st <= 49)
      h += 0.025f * (std::cos(z) + std::sin(x) + std::sin(4.0f * x) + std::cos(4.0f * z));
    else if (st == 164 || st == 170)
      h += 0.01f * (std::cos(z) + std::sin(x) + std::sin(4.0f * x) + std::cos(4.0f * z));
    else if (st == 165 || st == 171)
      h += 0.02f * (std::cos(2.0f * z) + std::sin(2.0f * x) + std::sin(4.0f * x) + std::cos(4.0f * z));
    else if (st == 166)
      h += 0.02f * (std::cos(4.0f * z) + std::sin(4.0f * x));
    else if (st == 167)
      h += 0.005f * (std::cos(4.0f * z) + std::sin(4.0f * x));
  }
  return h;
}
