// The region's finishing step: hangars, towers and navaid antennas queued,
// fires and ships placed, and the planet globe rebuilt in the region frame.
// Also the least form of the object placement the region relies on.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"

float planet_xyz[361][181][3];

namespace {

bool cell_is_wet(int i, int j) {
  for (int u : {(int)landuse[i][j], (int)landuse[i][j + 1], (int)landuse[i + 1][j + 1],
                (int)landuse[i + 1][j]})
    if (u == 14 || u == 15) return true;
  return false;
}

void queue_navaid(const vec_nav_struct& n, float x, float z) {
  switch (n.type) {
    case 2: MPSP_manage_obs_lis(x, z, 0, 0, "NAVAID: NDB", 9, 1); break;
    case 3: MPSP_manage_obs_lis(x, z, 0, 0, "NAVAID: VOR", 10, 1); break;
    case 4: MPSP_manage_obs_lis(x, z, n.psi_true, 0, "NAVAID: ILS", 11, 1); break;
    case 5: MPSP_manage_obs_lis(x, z, n.psi_true, 0, "NAVAID: LOC", 11, 1); break;
    case 6: MPSP_manage_obs_lis(x, z, 0, 0, "NAVAID: SLO", 12, 1); break;
    case 7:
    case 8:
    case 9: MPSP_manage_obs_lis(x, z, 0, 0, "NAVAID: MAR", 13, 1); break;
    case 12: MPSP_manage_obs_lis(x, z, 0, 0, "NAVAID: NDB", 9, 1); break;
    default: break;
  }
}

}  // namespace

int MP_finish_planet(int typeshift) {
  if (region_step_probe) region_step_probe(2);
  const int P = (env.planet == 1) ? 1 : 0;

  // 1. Hangars and towers of the local airports.
  for (int i = 0; i <= apt_lcl_max; i++) {
    const int a = apt_lcl_to_wrl[i];
    const vec_apt_struct& apt = vec_apt[a];
    if (apt.def_bld && !apt.rwy.empty()) {
      const vec_rwy_struct& r = apt.rwy[0];
      const float strt_w = fltmax2(4.2f * r.width, 80.0f);
      const float strt_l = 0.35f * r.len;
      const float psi = r.psi_true * con.degtorad;
      const float sp = std::sin(psi), cp = std::cos(psi);
      double dx, dy, dz;
      xdob_xyz_with_latlonel(&dx, &dy, &dz, r.lat, r.lon, apt.h);
      float x = (float)dx, y = (float)dy, z = (float)dz;
      x += strt_w * cp - strt_l * sp;
      z += strt_l * cp + strt_w * sp;
      for (int k = 0; k < 4; k++) {
        x += 45.0f * sp;
        z += -45.0f * cp;
        double lat, lon, ele;
        xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
        if (region_holds((float)lat, (float)lon, 0.01f) && !in_runway(a, -1, 0, x, z))
          MPSP_manage_obs_lis(x, z, 0, 0, "hangar", 94, 1);
      }
    }
    if (apt.twr_vis && (flt_abs(apt.twr_lat) > 0.01f || flt_abs(apt.twr_lon) > 0.01f) &&
        ret_latlon_inreg(apt.twr_lat, apt.twr_lon)) {
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, apt.twr_lat, apt.twr_lon, apt.h);
      MPSP_manage_obs_lis((float)x, (float)z, 0, apt.twr_hgt, apt.apt_name, 1, 1);
    }
  }

  // 2. Navaid antennas (not the six ship navaids at the front).
  for (int n = 6; n < (int)vec_nav.size(); n++) {
    const vec_nav_struct& v = vec_nav[n];
    // Strictly inside: a navaid on the edge gets no antenna.
    if (!v.inreg || !region_holds(v.lat, v.lon, 0.0f, true)) continue;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, v.lat, v.lon, v.h);
    queue_navaid(v, (float)x, (float)z);
  }

  // 3. Mars has no fires or ships.
  if (P != 0) return 1;

  // 4. Fires stay while one still burns well inside the region.
  const int im = regn_imax[P], jm = regn_jmax[P];
  scn.fire_avail = 0;
  if (typeshift != 1) {
    const float x1 = planexyz[20][20][0], x2 = planexyz[im - 20][jm - 20][0];
    const float z1 = planexyz[im - 20][jm - 20][2], z2 = planexyz[20][20][2];
    for (int f = 0; f < 10; f++)
      if (x1 <= scn.firexyz[f][0] && scn.firexyz[f][0] <= x2 && z1 <= scn.firexyz[f][2] &&
          scn.firexyz[f][2] <= z2)
        scn.fire_avail = 1;
  }

  // 5. Else a new site: the steepest of a random sample of dry vertices.
  if (!scn.fire_avail) {
    float best = 0.0f;
    for (int i = 20; i <= im - 20; i += 10)
      for (int j = 20; j <= jm - 20; j += 10) {
        if (cell_is_wet(i, j)) continue;
        const float slope = std::sqrt(planenrml[i][j][0] * planenrml[i][j][0] +
                                      planenrml[i][j][2] * planenrml[i][j][2]);
        if (slope > best && (float)HL_rand() / 32767.0f < 0.1f) {
          best = slope;
          scn.fire_avail = 1;
          for (int f = 0; f < 10; f++) {
            scn.firexyz[f][0] = planexyz[i][j][0];
            scn.firexyz[f][2] = planexyz[i][j][2];
            scn.fire_on[f] = 1;
          }
        }
      }
  }

  // 6. Ships not in the region go to coastal water.
  for (int b = 0; b < 6; b++) {
    if (ret_xz_inreg(env.boat_x[b], env.boat_z[b])) continue;
    for (int i = 50; i <= im - 50; i += 5)
      for (int j = 50; j <= jm - 50; j += 5) {
        if (!cell_is_wet(i, j)) continue;
        int dry = 0;
        for (int di = -10; di <= 10; di += 2)
          for (int dj = -10; dj <= 10; dj += 2)
            if (!cell_is_wet(i + di, j + dj)) dry++;
        if (dry < 1 || dry > 20) continue;
        const float xcg = 0.5f * (planexyz[i][j][0] + planexyz[i + 1][j + 1][0]);
        const float ycg = 0.5f * (planexyz[i][j][1] + planexyz[i + 1][j + 1][1]);
        const float zcg = 0.5f * (planexyz[i][j][2] + planexyz[i + 1][j + 1][2]);
        bool clear = true;
        for (int o : {0, 1, 3, 4}) {
          const float ddx = xcg - env.boat_x[o], ddz = zcg - env.boat_z[o];
          if (ddx * ddx + ddz * ddz <= 10000.0f * 10000.0f) clear = false;
        }
        if (!clear) continue;
        double lat, lon, ele;
        xdob_latlonel_with_xyz(&lat, &lon, &ele, xcg, ycg, zcg);
        if (!(ele > -100.0 && ele < 100.0)) continue;
        env.boat_x[b] = xcg;
        env.boat_y[b] = ycg;
        env.boat_z[b] = zcg;
      }
  }
  return 1;
}

namespace {
// The globe's vertices changed since its display list was compiled.
bool g_globe_list_stale = false;
}  // namespace

void SP_finish_planet() {
  if (region_step_probe) region_step_probe(3);
  // A whole degree apart, each latitude and longitude's sines taken once.
  double sin_lat[181], cos_lat[181];
  for (int k = 0; k <= 180; k++) {
    const double phi = (k - 90.0) * HL_DEGTORAD;
    sin_lat[k] = std::sin(phi);
    cos_lat[k] = std::cos(phi);
  }
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  for (int i = 0; i <= 360; i++) {
    const double lam = hl_lam_from_ref(i - 180.0);
    const double sl = std::sin(lam), cl = std::cos(lam);
    for (int k = 0; k <= 180; k++) {
      double x, y, z;
      xdob_xyz_with_sines(&x, &y, &z, sin_lat[k], cos_lat[k], sl, cl, sp0, cp0, 0.0);
      planet_xyz[i][k][0] = (float)x;
      planet_xyz[i][k][1] = (float)y;
      planet_xyz[i][k][2] = (float)z;
    }
  }
  // The globe is seen only from high up: its list (some 10 MB in a software
  // renderer) is compiled when a frame first shows it, not with every region.
  g_globe_list_stale = true;
  if (ren.DL_planet_real && g_OGL_inited) glDeleteLists((GLuint)ren.DL_planet_real, 1);
  ren.DL_planet_real = 0;
}

int planet_globe_list() {
  if (!g_globe_list_stale) return ren.DL_planet_real;
  g_globe_list_stale = false;
  // fogged, one image, lit by the sun, opaque and depth-tested like the terrain
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  ren.DL_planet_real = (int)glGenLists(1);
  glNewList((GLuint)ren.DL_planet_real, GL_COMPILE);
  // The list binds its images itself: the kit's bind would be compiled only
  // when its cache says the image is not bound already, and the cache would
  // then name an image that is not bound. Whoever calls the list tells the
  // kit that the binding changed.
  const float R = con.planet_rad;
  for (int half = 0; half < 2; half++) {
    glBindTexture(GL_TEXTURE_2D, half == 0 ? 386 : 387);
    const int i1 = half * 180, i2 = i1 + 180;
    for (int k = 0; k < 180; k++) {
      glBegin(GL_QUAD_STRIP);
      for (int i = i1; i <= i2; i++) {
        const float s = (float)i / 180.0f - (float)half;
        for (int kk = k; kk <= k + 1; kk++) {
          // the normal points away from the planet's centre, (0, -R, 0) in
          // the region frame; it is sound at the poles too
          const float* p = planet_xyz[i][kk];
          const float up[3] = {p[0], p[1] + R, p[2]};
          const float len = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
          if (len > 0.0f) glNormal3f(up[0] / len, up[1] / len, up[2] / len);
          glTexCoord2f(s, (float)kk / 180.0f);
          glVertex3fv(p);
        }
      }
      glEnd();
    }
  }
  glEndList();
  return ren.DL_planet_real;
}
