// The orbiter's horizontal situation display: a heading-up plan of the
// approach round the heading-alignment circle to the GPS destination's
// runway, with the predicted positions 20, 40 and 60 s ahead. It also
// steers: the GPS course and the heading hold point at the next approach
// point, and the distance to go along the approach is left for the
// vertical display.
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"

namespace {

constexpr float x2_orbiter = 0.0f, y2_orbiter = -115.0f;

struct point {
  float x = 0.0f, z = 0.0f;
};

float dist(point a, point b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A display position from a position that may have come from a peer: not
// a number reads as 0, and nothing lies beyond a million units.
float on_screen(float v) { return fltlim(finite_or_zero(v), -1.0e6f, 1.0e6f); }

void predict(float T, float& x, float& z) {
  const float k = mnw.prd_FM;
  const float px = T * (flt[0].vx + flt[0].ax * T * 0.5f);
  const float pz = T * (flt[0].vz + flt[0].az * T * 0.5f);
  const float nx = (1.0f - k) * x + k * px, nz = (1.0f - k) * z + k * pz;
  // A velocity that is not a number would stay in the filter for good.
  if (std::isfinite(nx) && std::isfinite(nz)) {
    x = nx;
    z = nz;
  }
}

// The two labels of an approach point at display position (X, Y).
void point_labels(float X, float Y, const char* upper, const std::string& lower, float lower_dx = -2.0f) {
  TEXT_plot_string(X - 2.0f, Y - 3.0f, upper, 0.0f);
  TEXT_plot_string(X + lower_dx, Y - 12.0f, lower, 0.0f);
}

}  // namespace

void update_orb_horz() {
  const size_t index = (size_t)(unsigned)nav.gps_use_index;
  const bool airport = nav.gps_type == 1;
  if (index >= (airport ? vec_apt.size() : vec_nav.size())) return;
  TEXT_plot_string(-55.0f, 140.0f, "Horizontal Situation 1", 0.0f);
  // Only an airport's runway gives the approach a direction and a
  // touchdown point; a navaid, a fix or an airport without runways leaves
  // the plan, the course and the heading hold alone.
  if (!airport || vec_apt[index].rwy.empty()) return;
  const vec_apt_struct& apt = vec_apt[index];
  orb.rwy_wrl = apt.rwy.size() > 6 ? 6 : (int)apt.rwy.size() - 1;
  const vec_rwy_struct& rwy = apt.rwy[(size_t)orb.rwy_wrl];

  predict(20.0f, orb.x3_in20sec, orb.z3_in20sec);
  predict(40.0f, orb.x3_in40sec, orb.z3_in40sec);
  predict(60.0f, orb.x3_in60sec, orb.z3_in60sec);

  // The approach points relative to the vehicle, x east and z south.
  double rx, ry, rz;
  xdob_xyz_with_latlonel(&rx, &ry, &rz, rwy.lat, rwy.lon, apt.h);
  const float psi = rwy.psi_true * (float)HL_DEGTORAD;
  const float sp = std::sin(psi), cp = std::cos(psi);
  const float h = rwy.len * 0.5f;
  const float nm = con.nmtomtrs, R = 2.3f * nm;
  point td, fa, cn, f1, f2;
  td.x = (float)(rx + (double)(-h * sp) - flt[0].dob_x);
  td.z = (float)(rz + (double)(h * cp) - flt[0].dob_z);
  fa = {td.x - 7.0f * nm * sp, td.z + 7.0f * nm * cp};
  cn = {fa.x - R * cp, fa.z - R * sp};
  f1 = {cn.x - R * cp, cn.z - R * sp};
  f2 = {cn.x - R * sp, cn.z + R * cp};

  // Heading up: x to the right of the nose, z behind (ahead negative).
  const float sh = flt[0].sin_psi, ch = flt[0].cos_psi;
  auto turn = [&](point p) { return point{p.x * ch + p.z * sh, p.z * ch - p.x * sh}; };
  const point r_td = turn(td), r_fa = turn(fa), r_cn = turn(cn), r_f1 = turn(f1), r_f2 = turn(f2);
  const point r_20 = turn({orb.x3_in20sec, orb.z3_in20sec}), r_40 = turn({orb.x3_in40sec, orb.z3_in40sec}),
              r_60 = turn({orb.x3_in60sec, orb.z3_in60sec});

  // The runway, the final-approach point and the whole circle fit the
  // screen, and never less than 10 nm shows ahead.
  const float xhi = fltlim(std::fmax(std::fmax(r_td.x, r_fa.x), r_cn.x + R), 1.0f, 9.9e9f);
  const float xlo = fltlim(std::fmin(std::fmin(r_td.x, r_fa.x), r_cn.x - R), -9.9e9f, -1.0f);
  const float zlo = fltlim(std::fmin(std::fmin(r_td.z, r_fa.z), r_cn.z - R), -9.9e9f, -1.0f);
  const float ppm =
      std::fmin(std::fmin(115.0f / xhi, -115.0f / xlo), std::fmin(-250.0f / zlo, 250.0f / (10.0f * nm)));
  auto X = [&](point p) { return on_screen(x2_orbiter + p.x * ppm); };
  auto Y = [&](point p) { return on_screen(y2_orbiter - p.z * ppm); };

  // Passing near a later point passes the earlier ones too.
  if (mnw.first_miss_cycle) orb.has_HACfix1 = orb.has_HACfix2 = orb.has_finalapp = 0;
  const point here;
  if (dist(here, fa) < nm) orb.has_HACfix1 = orb.has_HACfix2 = orb.has_finalapp = 1;
  if (dist(here, f2) < nm) orb.has_HACfix1 = orb.has_HACfix2 = 1;
  if (dist(here, f1) < nm) orb.has_HACfix1 = 1;

  // The legs not flown yet (the circle's as chords), and the next point.
  float rest_nm = 0.0f;
  if (!orb.has_HACfix1) rest_nm += dist(f1, f2) / nm;
  if (!orb.has_HACfix2) rest_nm += dist(f2, fa) / nm;
  if (!orb.has_finalapp) rest_nm += dist(fa, td) / nm;
  const point next = !orb.has_HACfix1 ? f1 : !orb.has_HACfix2 ? f2 : !orb.has_finalapp ? fa : td;
  const float to_go = dist(here, next) / nm + rest_nm;
  const float course = std::atan2(next.x, -next.z) * (float)HL_RADTODEG + env.mag_var;
  if (std::isfinite(to_go) && std::isfinite(course)) {
    orb.dis_nm = to_go;
    nav.OBS_mag[4] = nav.hdg_hold_mag = course;
  }

  const float s = ins_size;
  OGL_scissors(-115.0f * s, -130.0f * s, 230.0f * s, 280.0f * s);
  OGL_framecircle(64, X(r_cn) * s, Y(r_cn) * s, on_screen(R * ppm) * s);
  OGL_line(64, 1.0f, X(r_fa) * s, Y(r_fa) * s, X(r_td) * s, Y(r_td) * s);
  point_labels(X(r_f1), Y(r_f1), orb.has_HACfix1 ? "x" : "o", orb.has_HACfix1 ? " " : "1");
  point_labels(X(r_f2), Y(r_f2), orb.has_HACfix2 ? "x" : "o", orb.has_HACfix2 ? " " : "2");
  point_labels(X(r_fa), Y(r_fa), orb.has_finalapp ? "x" : "o", orb.has_finalapp ? " " : "3");
  point_labels(X(r_td), Y(r_td), "o", std::string(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4])),
               -11.0f);
  for (const point& p : {r_20, r_40, r_60}) plot_ins_overlay(X(p), Y(p), 0.0f, 1, 2.0f, 1, 0, 1);
  plot_ins_overlay(x2_orbiter, y2_orbiter, 0.0f, 0, 2.0f, 1, 0, 1);
  OGL_scissors_end();

  TEXT_plot_string(x2_orbiter - 30.0f, y2_orbiter - 18.0f, "G-Load:", 0.0f);
  // One integer digit and one tenth: 12.3 g reads 2.3, a negative load 0.0.
  const int n = clamp_to_int(flt[0].g_nrml * 10.0f, 1.0e9f);
  const char load[4] = {int_to_chr((n / 10) % 10), '.', int_to_chr(n % 10), 0};
  TEXT_plot_string(x2_orbiter + 6.0f, y2_orbiter - 18.0f, load, 0.0f);
}
