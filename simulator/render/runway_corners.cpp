// Runway corners and map airports.
#include "simulator/render/runway_corners.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"

namespace {

// The label bounds of the airport being drawn: the lowest pixel y reached
// and the sum and count of the pixel x values.
float ymin = 0.0f, xsum = 0.0f, vrts = 0.0f;

}  // namespace

void runway_packed_feet(float packed, float* own_ft, float* other_ft) {
  *own_ft = *other_ft = 0.0f;
  const double v = packed;
  if (!std::isfinite(v) || v <= 0.0) return;
  // The four decimals are the other end's feet: 1200.03 is 1200 and 300.
  // Rounding the whole value to ten thousandths first keeps a float's
  // 0.0499999 from reading as 499 and 99.99996 from reading as 99 and 10000.
  const long long total = std::llround(v * 10000.0);
  *own_ft = (float)(total / 10000);
  *other_ft = (float)(total % 10000);
}

void runway_corners(int apt_wrl, int rwy_wrl, double* corner_lat, double* corner_lon,
                    double* corner_ele, float* pix_x, float* pix_y) {
  const vec_apt_struct& A = vec_apt[apt_wrl];
  const vec_rwy_struct& R = A.rwy[rwy_wrl];
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, R.lat, R.lon, A.h);
  const double psi = ((double)z_north_os(R.lat, R.lon) + (double)R.psi_true) * HL_DEGTORAD;
  const double sp = std::sin(psi), cp = std::cos(psi);
  float blas_ft, blasR_ft;
  runway_packed_feet(R.blast, &blas_ft, &blasR_ft);
  const double w = 0.5 * R.width;
  const double l1 = (double)blas_ft * con.fttomtrs + 0.5 * R.len;
  const double l2 = (double)blasR_ft * con.fttomtrs + 0.5 * R.len;
  // across, along (along positive towards the runway's own end)
  const double off[4][2] = {{-w, l1}, {w, l1}, {-w, -l2}, {w, -l2}};
  for (int k = 0; k < 4; k++) {
    const double a = off[k][0], b = off[k][1];
    // The corner stays on the centre's tangent plane.
    const double x = X + a * cp - b * sp;
    const double z = Z + b * cp + a * sp;
    xdob_latlonel_with_xyz(&corner_lat[k], &corner_lon[k], &corner_ele[k], x, Y, z);
    pix_x[k] = (float)((x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix);
    pix_y[k] = (float)(mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter);
  }
}

void plot_build_rwy(int apt_wrl, int rwy_wrl, float* corner_lat, float* corner_lon,
                    float* corner_ele, int plot_runways) {
  double la[4], lo[4], el[4];
  float px[4], py[4];
  runway_corners(apt_wrl, rwy_wrl, la, lo, el, px, py);
  for (int k = 0; k < 4; k++) {
    corner_lat[k] = (float)la[k];
    corner_lon[k] = (float)lo[k];
    corner_ele[k] = (float)el[k];
    ymin = fltmin2(ymin, py[k]);
    xsum += px[k];
  }
  vrts += 4.0f;
  if (plot_runways)
    for (int k : {2, 3, 1, 0}) glVertex2f(mnw.win_x + px[k], mnw.win_y + py[k]);
}

void plot_build_apt(float x, float y, int color, int apt_wrl, int plot_runways, int plot_name) {
  ymin = y - 12.0f;
  xsum = x;
  vrts = 1.0f;
  const vec_apt_struct& A = vec_apt[apt_wrl];
  if (plot_runways && mnw.map_zoom < 15.0f) {
    plot_icon(x, y, color, 98, 0);
  } else {
    if (plot_runways) {
      OGL_setstate(1, 0, 3, 4, 9, 0);
      OGL_setcolorINDEX(color, 1.0f);
      glBegin(GL_QUADS);
    }
    float lat[4], lon[4], ele[4];
    for (int r = 0; r < (int)A.rwy.size(); r++) plot_build_rwy(apt_wrl, r, lat, lon, ele, plot_runways);
    if (plot_runways) glEnd();
  }
  if (plot_name && mnw.map_zoom > 4.0f) {
    const float n = (float)A.apt_name.size();
    OGL_string(color, xsum / vrts - 1.5f * n, ymin - 10.0f, A.apt_name, 3.0f * n, 100);
  }
}
