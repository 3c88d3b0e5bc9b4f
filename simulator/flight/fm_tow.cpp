// Tow, winch and sling lines: each line is a spring and damper between its
// two ends (placed by the flight loop once per frame) whose tension pulls
// the user's aircraft at its hook. The winch reels its line in; the slung
// load is a small body of its own with drag and ground contact.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/ui/set_struct.h"

namespace {

float ramp_up = 0.0f;   // the winch's spin-up, 0..1
float prev_len = 0.0f;  // the sling's length in the previous sub-step; 0 = none

// The angle (deg) of a force component against the axial one. An axial
// component of zero gives a quarter turn by the other's sign (0 with both
// zero); otherwise the plain arctangent, which the wake buffet's window
// expects.
float line_angle(float num, float fzt) {
  if (std::fabs(fzt) < 1e-6f) return num > 0.0f ? 90.0f : (num < 0.0f ? -90.0f : 0.0f);
  return std::atan(num / fzt) * con.radtodeg;
}

void tow_and_winch(float dt) {
  const bool tow = set.tow_waiting || set.tow_inprog;
  bool win = set.win_waiting || set.win_inprog;
  if (!set.win_inprog) ramp_up = 0.0f;
  if (!tow && !win) return;
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float* a = env.tow_line[0];
  const float* b = env.tow_line[1];
  float dx, dy, dz, len, ang;
  line_getlenang(a[0], b[0], a[1], b[1], a[2], b[2], &dx, &dy, &dz, &len, &ang);

  float win_rate = 0.0f;
  if (set.win_inprog) {
    win_rate = 45.0f * con.ktstomsc -
               atm.wind_spd_msc * std::cos((atm.wind_dir_true - f.psi) * con.degtorad);
    ramp_up = fltlim(ramp_up + 0.2f * dt, 0.0f, 1.0f);
    win_rate *= ramp_up;
    if (std::fabs(ang) > 45.0f) win_rate *= 0.5f;
    if (std::fabs(ang) > 60.0f) {
      set.win_inprog = 0;
      set.win_waiting = 0;
      ramp_up = 0.0f;
      win = false;
    }
    set.win_len -= win_rate * dt;
  }

  float l_des = 0.0f, v_des = 0.0f;
  if (tow) {
    l_des = 55.0f;
    v_des = flt[1].V_msc;
  }
  if (win) {
    l_des = set.win_len;
    v_des = win_rate;
  }
  // A spring of m_total N per metre of stretch with a damper of m_total N
  // per m/s of closing speed; it never goes slack.
  const float t = std::fmax(((len - l_des) - (f.V_msc - v_des)) * f.m_total, 1.0f);

  float fxt = 0.0f, fyt = 0.0f, fzt = 0.0f;
  if (tow) line_getforces(t, len, 0.0f, v.tow_hook_Y, v.tow_hook_Z, dx, dy, dz, &fxt, &fyt, &fzt);
  if (win) line_getforces(t, len, 0.0f, v.win_hook_Y, v.win_hook_Z, dx, dy, dz, &fxt, &fyt, &fzt);
  env.tow_line_alph = line_angle(fyt, fzt);
  env.tow_line_beta = line_angle(fxt, fzt);
}

void sling(float dt) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (!v.jett_is_slung || !(f.m_jettison > 0.01f)) {
    prev_len = 0.0f;
    return;
  }
  float* a = env.jet_line[0];
  float* b = env.jet_line[1];
  float dx, dy, dz, len, ang;
  line_getlenang(a[0], b[0], a[1], b[1], a[2], b[2], &dx, &dy, &dz, &len, &ang);

  const float stretch = len - f.jett_len;
  float rate = (prev_len == 0.0f || dt <= 0.0f) ? 0.0f : (len - prev_len) / dt;
  if (stretch < 0.0f) rate = 0.0f;
  prev_len = len;

  const float m = f.m_jettison;
  const float g = con.g;
  float ten = (stretch + rate * 1.0f) * m * g * 5.0f;
  ten = ten < 1.0f ? 1.0f : std::fmin(ten, 5.0f * m * g);

  const float L = len > 0.0f ? len : 1.0f;
  const float force[3] = {ten * dx / L, ten * dy / L, ten * dz / L};
  float fxt, fyt, fzt;
  line_getforces(ten, len, v.jett_xyz[0], v.jett_xyz[1], v.jett_xyz[2], dx, dy, dz, &fxt, &fyt, &fzt);

  f.jett_size = std::sqrt(1.5f * m / (2000.0f * con.lbstokgs));
  const float s = f.jett_size * f.jett_size;
  float acc[3];
  for (int k = 0; k < 3; k++) {
    const float vk = env.jet_vel[k];
    acc[k] = (-force[k] - s * 1.0f * vk * std::fabs(vk) * con.lcl_r_met * 0.5f) / m;
  }
  const float floor_y = 0.5f * f.jett_size + f.terrain_y_cg;
  if (b[1] < floor_y) {
    b[1] = floor_y;
    env.jet_vel[1] = 0.0f;
    acc[1] = con.lcl_g;
    for (int k = 0; k < 3; k += 2) {
      const float vk = env.jet_vel[k];
      acc[k] -= con.lcl_g * std::fmin(std::fabs(vk), 1.0f) * (vk < 0.0f ? -1.0f : 1.0f);
    }
  }
  env.jet_vel[0] += acc[0] * dt;
  env.jet_vel[1] += (acc[1] - con.lcl_g) * dt;
  env.jet_vel[2] += acc[2] * dt;
}

}  // namespace

void line_getlenang(float x1, float x2, float y1, float y2, float z1, float z2, float* dx, float* dy,
                    float* dz, float* len, float* ang) {
  *dx = x2 - x1;
  *dy = y2 - y1;
  *dz = z2 - z1;
  const float h = std::sqrt(*dx * *dx + *dz * *dz);
  *len = std::sqrt(h * h + *dy * *dy);
  *ang = std::atan2(-*dy, h) * con.radtodeg;
}

void line_getforces(float ten, float len, float x, float y, float z, float dx, float dy, float dz,
                    float* fxt, float* fyt, float* fzt) {
  const flt_struct& f = flt[0];
  const float L = len > 1.0f ? len : 1.0f;
  const float fx = ten * dx / L, fy = ten * dy / L, fz = ten * dz / L;
  const float xh = fz * f.sin_psi + fx * f.cos_psi;
  const float zh = fz * f.cos_psi - fx * f.sin_psi;
  const float yp = zh * f.sin_the + fy * f.cos_the;
  *fxt = xh * f.cos_phi - yp * f.sin_phi;
  *fyt = xh * f.sin_phi + yp * f.cos_phi;
  *fzt = zh * f.cos_the - fy * f.sin_the;
  addFaprop(0, *fzt, x, y);
  addFsprop(0, *fxt, y, z);
  addFnprop(0, *fyt, x, z);
}

void tow_line_forces() {
  const float dt = mnw.prd_FM;
  tow_and_winch(dt);
  sling(dt);
}
