// The approach profile under the map: the side view of the approach to the
// runway end best aligned with the user's heading, its 3-degree glide path,
// height lines in feet above the field and the flown path seen from the side.
// Heights are drawn six times their horizontal scale.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/map_2d.h"

namespace {
constexpr float kDeg = 0.017453292f;
constexpr float kProfileDigitPitch = 6.0f;  // the small type's (font 101) character pitch
float wrap180(float d) {
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

map_touchdown map_choose_touchdown(const vec_apt_struct& A, float psi) {
  map_touchdown t{0, 0, 0, 0};
  float delta_min = 99999.0f;
  auto place = [&](const vec_rwy_struct& R) {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, R.lat, R.lon, A.h);
    const float d = R.len * 0.5f - 900.0f * con.fttomtrs;
    t.x = (float)x - std::sin(t.h_base * kDeg) * d;
    t.y = (float)y;
    t.z = (float)z + std::cos(t.h_base * kDeg) * d;
  };
  for (const vec_rwy_struct& R : A.rwy) {
    if (R.num_str[0] == 'x') continue;
    const float fwd = std::fabs(wrap180(psi - R.psi_true));
    const float bac = std::fabs(wrap180(psi - R.psi_true + 180.0f));
    if (fwd < delta_min) {
      delta_min = fwd;
      t.h_base = R.psi_true;
      place(R);
    }
    if (bac < delta_min) {
      delta_min = bac;
      t.h_base = R.psi_true + 180.0f;
      place(R);
    }
  }
  return t;
}

int map_height_line_spacing(float pix_per_meter) {
  const int div = (int)(20.0f / (con.fttomtrs * 6.0f * pix_per_meter));
  if (div < 150) return 100;
  if (div < 350) return 200;
  if (div < 750) return 500;
  if (div < 1500) return 1000;
  if (div < 3000) return 2000;
  return 5000;
}

void plot_approach_profile() {
  const float x1 = mnw.map_x1_pix, x2 = mnw.map_x2_pix;
  const float y1 = 15.0f, y2 = 205.0f;
  const float s = mnw.map_pix_per_meter;
  OGL_scissors(x1, y1, x2 - x1, 190.0f);
  const map_touchdown t = map_choose_touchdown(vec_apt[msc.plt_apt_wrl], flt[0].psi);
  const bool on_left = t.h_base >= 180.0f && t.h_base <= 360.0f;
  const float x1_gs = (on_left ? x1 + 15.0f : x2 - 15.0f) - mnw.map_os_x * s;
  const float y1_gs = y1;
  OGL_line(42, 1.0f, x1_gs, y1_gs, on_left ? x1_gs + 1000.0f : x1_gs - 1000.0f,
           y1_gs + std::sin(3.0f * kDeg) * 1000.0f * 6.0f);
  const int spacing = map_height_line_spacing(s);
  const int div = spacing;
  const float per_ft = con.fttomtrs * 6.0f * s;
  int alt = div;
  float y_hline = y1 + (float)div * per_ft;
  // The heights right-aligned in the small type, whose thousands separator
  // takes a place of its own ("10,000" is six), a blank before "AGL" and
  // the line after it.
  const float pitch = kProfileDigitPitch;
  const float num_right = x1 + 3.0f + 6.0f * pitch, agl_x = num_right + pitch;
  while (y_hline < y2 && per_ft > 0.0f) {
    const int dig = alt >= 10000 ? 5 : (alt >= 1000 ? 4 : 3);
    const int places = dig + (dig - 1) / 3;
    OGL_number(42, num_right - (float)places * pitch, y_hline - 3.0f, (float)alt, dig, 0, 101);
    OGL_string(42, agl_x, y_hline - 3.0f, "AGL", 9999.0f, 101);
    OGL_line(42, 1.0f, agl_x + 3.0f * pitch + 4.0f, y_hline, x2, y_hline);
    alt += spacing;
    y_hline += (float)spacing * per_ft;
  }
  OGL_setstate(0, 0, 3, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  glLineWidth(2.0f);
  glBegin(GL_LINE_STRIP);
  const float sh = std::sin(t.h_base * kDeg), ch = std::cos(t.h_base * kDeg);
  // The reference latitude's sines are the same for every snapshot: taken
  // once, the conversion of each is the very same as the full one's.
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  for (int c = 0; c < PATH_SNAPS; c++) {
    const double* p = pat.snap[c].lat_lon_ele;
    float hx = 0.0f, hy = 0.0f;
    if (pat.snap[c].chr_dat[0] != 0) {
      double x, y, z;
      const double phi = p[0] * HL_DEGTORAD, lam = hl_lam_from_ref(p[1]);
      xdob_xyz_with_sines(&x, &y, &z, std::sin(phi), std::cos(phi), std::sin(lam), std::cos(lam), sp0, cp0,
                          p[2]);
      const float hgt = ((float)y - t.y) * 6.0f * s;
      const float del = (sh * (t.x - (float)x) - ch * (t.z - (float)z)) * s;
      hx = x1_gs + (on_left ? del : -del);
      hy = y1_gs + hgt;
    }
    plot_path(c, hx, hy);
  }
  glEnd();
  glLineWidth(1.0f);
  OGL_scissors_end();
}
