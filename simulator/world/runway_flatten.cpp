// Level ground under the runways of a scenery file: the file's terrain
// follows its own elevation data, which rarely matches the airports.
#include <algorithm>
#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"
#include "simulator/world/runway_geo.h"
#include "simulator/world/runways.h"
#include "simulator/world/terrain_height.h"

namespace {

// A heliport this far above the terrain stands on a building.
constexpr float RAISED_PAD_M = 25.0f;

void end_centre(const float* clat, const float* clon, int c, float h, double* x, double* z) {
  double y;
  xdob_xyz_with_latlonel(x, &y, z, 0.5 * ((double)clat[c] + clat[c + 1]),
                         0.5 * ((double)clon[c] + clon[c + 1]), h);
}

}  // namespace

void flatten_runways_of_file(int lat_file, int lat_os, int lon_file, int lon_os) {
  const int P = (env.planet == 1) ? 1 : 0;
  const int imax = file_imax[P], jmax = file_jmax[P];
  const int i0 = lon_os * imax, j0 = lat_os * jmax;

  // 1. Runway centres in the file, or just south or west of it unless the
  // file lies on the region's south or west edge.
  const float lat_lo = (float)lat_file - (lat_os > 0 ? 0.05f : 0.0f);
  const float lon_lo = (float)lon_file - (lon_os > 0 ? 0.05f : 0.0f);
  const float lat_hi = (float)lat_file + 1.0f, lon_hi = (float)lon_file + 1.0f;

  for (apt_lcl = 0; apt_lcl <= apt_lcl_max; apt_lcl++) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    // A local list older than the airport records names nothing to level.
    if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
    vec_apt_struct& A = vec_apt[(size_t)apt_wrl];
    int ic = 0, jc = 0;
    for (rwy_wrl = 0; rwy_wrl < (int)A.rwy.size(); rwy_wrl++) {
      const vec_rwy_struct& R = A.rwy[(size_t)rwy_wrl];
      if (!(lat_lo < R.lat && R.lat < lat_hi && lon_lo < R.lon && R.lon < lon_hi)) continue;
      double cx, cy, cz;
      xdob_xyz_with_latlonel(&cx, &cy, &cz, R.lat, R.lon, A.h);
      float vx, vy, vz;
      const float g = find_local_y((float)cx, (float)cz, &vx, &vy, &vz, &ic, &jc, 0);

      // A pad on a roof: an object at the pad's height, no levelling.
      if ((A.apt_type == 17 || A.apt_type == 20) && (float)cy > g + RAISED_PAD_M) {
        A.apt_type = 20;
        MPSP_manage_obs_lis((float)cx, (float)cz, 0, (float)cy - g, "HELIPAD SO GIVE EXACT HEIGHT!",
                            105, 1);
        continue;
      }

      double dlat[4], dlon[4], dele[4];
      float px[4], py[4];
      runway_corners(apt_wrl, rwy_wrl, dlat, dlon, dele, px, py);
      float clat[4], clon[4], cele[4];
      for (int c = 0; c < 4; c++) {
        clat[c] = (float)dlat[c];
        clon[c] = (float)dlon[c];
        cele[c] = (float)dele[c];
      }
      double e1x, e1z, e2x, e2z;
      end_centre(clat, clon, 0, A.h, &e1x, &e1z);
      end_centre(clat, clon, 2, A.h, &e2x, &e2z);

      const int k = std::max(1, (int)(R.len / 400.0f));
      int ia = std::max(ic - k, i0), ib = std::min(ic + k, i0 + imax - 1);
      int ja = std::max(jc - k, j0), jb = std::min(jc + k, j0 + jmax - 1);
      if (ia > 0) ia--;
      if (ja > 0) ja--;

      double dx = e2x - e1x, dz = e2z - e1z;
      if (dx >= -1.0 && dx <= 1.0) dx = (dx < 0.0) ? -1.0 : 1.0;
      if (dz >= -1.0 && dz <= 1.0) dz = (dz < 0.0) ? -1.0 : 1.0;
      const double hw = 0.5 * R.width;

      for (int i = ia; i <= ib; i++)
        for (int j = ja; j <= jb; j++) {
          // The centre line, as a line through both ends, against the
          // cell's box widened by half the runway's width.
          const double xa = std::min(planexyz[i][j][0], planexyz[i][j + 1][0]) - hw;
          const double xb = std::max(planexyz[i + 1][j][0], planexyz[i + 1][j + 1][0]) + hw;
          const double ta = (xa - e1x) / dx, tb = (xb - e1x) / dx;
          if (!(std::min(ta, tb) < 1.0 && std::max(ta, tb) > 0.0)) continue;
          const double za = std::min(planexyz[i][j + 1][2], planexyz[i + 1][j + 1][2]) - hw;
          const double zb = std::max(planexyz[i][j][2], planexyz[i + 1][j][2]) + hw;
          const double ua = (za - e1z) / dz, ub = (zb - e1z) / dz;
          if (!(std::min(ua, ub) < 1.0 && std::max(ua, ub) > 0.0)) continue;
          if (!(std::max(std::min(ta, tb), std::min(ua, ub)) < std::min(std::max(ta, tb), std::max(ua, ub))))
            continue;

          // Where two airports' runways share a cell the lower one wins.
          const int corner[4][2] = {{i, j}, {i, j + 1}, {i + 1, j}, {i + 1, j + 1}};
          for (const auto& v : corner) {
            float* V = planexyz[v[0]][v[1]];
            double lat, lon, e;
            xdob_latlonel_with_xyz(&lat, &lon, &e, V[0], V[1], V[2]);
            const double h = is_apt[i][j] ? std::min(e, (double)A.h) : (double)A.h;
            double x, y, z;
            xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, h);
            V[0] = (float)x;
            V[1] = (float)y;
            V[2] = (float)z;
          }
          if (A.apt_type == 1 || A.apt_type == 17) {
            is_apt[i][j] = 1;
            for (const auto& v : corner) {
              uint16_t& u = landuse[v[0]][v[1]];
              if (u >= 80 && u <= 83) u = 84;
            }
          }
        }
    }
  }
}
