// The camera of every view.
#include "simulator/render/camera.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"

__attribute__((weak)) int AVPCameraHook() { return 1; }

namespace {

constexpr float DEG = (float)(M_PI / 180.0);
float circle_dist = 4.0f, freeview_psi_rad = 0.0f, freeview_the_rad = 0.0f;

bool finite3(const float* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
float wrap180(float x) { return std::isfinite(x) ? fltwrap(x, -180.0f, 180.0f) : 0.0f; }
float wrap360(float x) { return std::isfinite(x) ? fltwrap(x, 0.0f, 360.0f) : 0.0f; }
float wrap_pi(float x) { return std::isfinite(x) ? fltwrap(x, -(float)M_PI, (float)M_PI) : 0.0f; }

// Turns (x, y, z) by heading psi, pitch the, roll phi (degrees), body to world.
void body_to_world(float psi, float the, float phi, float v[3]) {
  const float sp = std::sin(psi * DEG), cp = std::cos(psi * DEG);
  const float st = std::sin(the * DEG), ct = std::cos(the * DEG);
  const float sr = std::sin(phi * DEG), cr = std::cos(phi * DEG);
  // roll about the line of sight (-z), pitch about x, heading about -y
  float x = v[0] * cr + v[1] * sr, y = -v[0] * sr + v[1] * cr, z = v[2];
  float y2 = y * ct - z * st, z2 = y * st + z * ct;
  y = y2;
  z = z2;
  v[0] = x * cp - z * sp;
  v[1] = y;
  v[2] = x * sp + z * cp;
}

bool is_external(int v) {
  return v == 1515 || v == 1516 || (v >= 1518 && v <= 1522) || v == 1538;
}

void apply_action(int a) {
  switch (a) {
    case 1530: ren.trans_panel = !ren.trans_panel; break;
    case 1532: ren.night_vision_on = !ren.night_vision_on; break;
    case 1534: ren.show_path = !ren.show_path; break;
    default: break;
  }
}

}  // namespace

void WORLD_view_per_frame() {
  const float prd = fltlim(mnw.prd_FM, 0.0f, 1.0f);
  const flt_struct& f = flt[0];
  const float tx = (float)f.dob_x, ty = (float)f.dob_y, tz = (float)f.dob_z;
  ren.wpn_to_track = -1;

  // Values a plug-in or a peer left that are not numbers are dropped.
  if (!finite3(ren.view_xyz)) {
    ren.view_xyz[0] = tx;
    ren.view_xyz[1] = ty;
    ren.view_xyz[2] = tz;
  }
  if (!std::isfinite(ren.basic_the) || !std::isfinite(ren.basic_psi) || !std::isfinite(ren.basic_phi)) {
    ren.basic_the = f.the;
    ren.basic_psi = f.psi;
    ren.basic_phi = f.phi;
  }
  if (!std::isfinite(ren.zoom_act)) ren.zoom_act = 1.0f;
  if (!std::isfinite(ren.zoom_req)) ren.zoom_req = 1.0f;
  ren.FOV = std::isfinite(ren.FOV) ? fltlim(ren.FOV, 15.0f, 160.0f) : 45.0f;

  if (ren.view_menu_ACTION > 0) apply_action(ren.view_menu_ACTION);
  const int t = ren.view_menu_TYPE;
  if (t > 0 && (t == 1500 || (t >= 1505 && t <= 1525) || t == 1538)) {
    ren.zoom_act = ren.zoom_req = 1.0f;
    ren.view_is_external = is_external(t) ? 1 : 0;
    const float v = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
    const float offset = fltmax2(1.5f * veh[0].size_x, 0.05f * v);
    if (t == 1518) ren.circ_the_rad = ren.circ_psi_rad = 0.0f;
    if (t == 1521) {
      ren.spot_x = ren.view_xyz[0] = tx + 4.0f * f.vx + offset;
      ren.spot_y = ren.view_xyz[1] = ty + 4.0f * f.vy + offset;
      ren.spot_z = ren.view_xyz[2] = tz + 4.0f * f.vz + offset;
    }
    if (t == 1522) {
      ren.view_xyz[0] = tx + 0.5f * f.vx + offset;
      ren.view_xyz[1] = ty + 0.5f * f.vy + offset;
      ren.view_xyz[2] = tz + 0.5f * f.vz + offset;
      ren.spot_vx = f.vx;
      ren.spot_vy = f.vy;
      ren.spot_vz = f.vz;
    }
    ren.view_type_act = t;
  }
  ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
  if (mnw.first_miss_cycle) ren.zoom_act = ren.zoom_req = 1.0f;

  if (AVPCameraHook()) {
    const int vt = ren.view_type_act;
    if (vt == 1522 && !mnw.paused) {
      ren.view_xyz[0] += ren.spot_vx * prd;
      ren.view_xyz[1] += ren.spot_vy * prd;
      ren.view_xyz[2] += ren.spot_vz * prd;
    }
    if (vt == 1521 || vt == 1516) {
      const float k = fltlim(4.0f * prd * ren.zoom_act, 0.0f, 1.0f - prd);
      const float spot[3] = {ren.spot_x, ren.spot_y, ren.spot_z};
      for (int a = 0; a < 3; a++) ren.view_xyz[a] = (1 - k) * ren.view_xyz[a] + k * spot[a];
    }
    if (!ren.view_is_external) {
      float eye[3] = {veh[0].pe_xyz[0], veh[0].pe_xyz[1], veh[0].pe_xyz[2]};
      body_to_world(f.psi, f.the, f.phi, eye);
      ren.view_xyz[0] = tx + eye[0];
      ren.view_xyz[1] = ty + eye[1];
      ren.view_xyz[2] = tz + eye[2];
      ren.basic_the = f.the;
      ren.basic_psi = f.psi;
      ren.basic_phi = f.phi;
    } else {
      circle_dist += (ren.circ_dist - circle_dist) * prd;
      freeview_psi_rad = wrap_pi(freeview_psi_rad + wrap_pi(wrap_pi(ren.circ_psi_rad) - freeview_psi_rad) * 4 * prd);
      freeview_the_rad = wrap_pi(freeview_the_rad + wrap_pi(wrap_pi(ren.circ_the_rad) - freeview_the_rad) * 4 * prd);
      if (vt == 1518) {
        const float v = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
        const float psa = wrap180(f.psi), thp = wrap180(f.the);
        const float psp = v > 0.01f ? wrap180(std::atan2(f.vx, -f.vz) / DEG) : psa;
        const float thpp = v > 0.01f ? std::atan2(f.vy, std::sqrt(f.vx * f.vx + f.vz * f.vz)) / DEG : thp;
        const float hpath = fltlim(psa + (psp - psa) * (v - 10) / 10, fltmin2(psa, psp), fltmax2(psa, psp));
        const float vpath = fltlim(thp + (thpp - thp) * (v - 10) / 10, fltmin2(thp, thpp), fltmax2(thp, thpp));
        const float a = hpath * DEG + freeview_psi_rad, b = vpath * DEG - freeview_the_rad;
        ren.view_xyz[0] = tx + circle_dist * (-std::sin(a) * std::cos(b));
        ren.view_xyz[1] = ty + circle_dist * (-std::sin(b));
        ren.view_xyz[2] = tz + circle_dist * (std::cos(a) * std::cos(b));
      } else if (vt == 1519 || vt == 1520 || vt == 1538) {
        const float a = freeview_psi_rad, b = freeview_the_rad;
        ren.view_xyz[0] = tx + circle_dist * (-std::sin(a) * std::cos(b));
        ren.view_xyz[1] = ty + circle_dist * std::sin(b);
        ren.view_xyz[2] = tz + circle_dist * (std::cos(a) * std::cos(b));
      }
      ren.view_xyz[1] = fltmax2(ren.view_xyz[1], ren.local_y_vp + 1.7f);
      const float dx = ren.view_xyz[0] - tx, dy = ren.view_xyz[1] - ty, dz = ren.view_xyz[2] - tz;
      const float the_des = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) / DEG;
      const float psi_des = std::atan2(dx, dz) / DEG;
      const float phi_des = ren.view_ele > 50000.0f ? -(float)f.dob_lat : 0.0f;
      const float k = fltmin2(6.0f * prd, 1.0f);
      ren.basic_the = wrap180(ren.basic_the + wrap180(-the_des - ren.basic_the) * k);
      ren.basic_psi = wrap360(ren.basic_psi + wrap180(-psi_des - ren.basic_psi) * k);
      ren.basic_phi = wrap180(ren.basic_phi + wrap180(phi_des - ren.basic_phi) * k);
    }
    ren.basic_the = wrap180(ren.basic_the);
    ren.basic_psi = wrap360(ren.basic_psi);
    ren.basic_phi = wrap180(ren.basic_phi);
    if (ren.basic_the > 90.0f) {
      ren.basic_the = 180.0f - ren.basic_the;
      ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
      ren.basic_phi = wrap360(180.0f - ren.basic_phi);
    } else if (ren.basic_the < -90.0f) {
      ren.basic_the = -180.0f - ren.basic_the;
      ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
      ren.basic_phi = wrap360(180.0f - ren.basic_phi);
    }
  }

  // cockpit look
  ren.cock_psi = ren.off_lat_deg;
  ren.cock_the = ren.off_vrt_deg;
  if (ren.view_type_act == 1512 || ren.view_type_act == 1513) ren.cock_the += 30.0f;
  ren.cock_phi = ren.off_phi_deg;
  if (ren.mouse_look) {
    ren.cock_psi += ren.mouse_look_os_psi;
    ren.cock_the += ren.mouse_look_os_the;
  }

  ren.zoom_req = fltlim(ren.zoom_req, 1.0f, 5000.0f);
  ren.zoom_act = fltlim(ren.zoom_act, 1.0f, 5000.0f);
  const float step = 6.0f * prd * ren.zoom_act;
  ren.zoom_act = fltlim(ren.zoom_req, ren.zoom_act - step, ren.zoom_act + step);
  ren.circ_dist = fltmax2(ren.circ_dist, 1.5f * veh[0].size_tot);

  // final line of sight
  const float half = std::tan(ren.FOV * 0.5f * DEG);
  const float psc = std::atan(half * ren.off_lat_rat) / DEG + ren.cock_psi;
  const float thc = std::atan(half * ren.off_vrt_rat) / DEG + ren.cock_the;
  float fw[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  for (float* v : {fw, up}) {
    body_to_world(psc, thc, ren.cock_phi, v);
    body_to_world(ren.basic_psi, ren.basic_the, ren.basic_phi, v);
    body_to_world(ren.elum_ref_psi, ren.elum_ref_the, ren.elum_ref_phi, v);
  }
  ren.final_psi = wrap360(std::atan2(fw[0], -fw[2]) / DEG);
  ren.final_the = std::atan2(fw[1], std::sqrt(fw[0] * fw[0] + fw[2] * fw[2])) / DEG;
  const float spf = std::sin(ren.final_psi * DEG), cpf = std::cos(ren.final_psi * DEG);
  const float stf = std::sin(ren.final_the * DEG), ctf = std::cos(ren.final_the * DEG);
  const float a = cpf * up[0] + spf * up[2], b = cpf * up[2] - spf * up[0];
  const float c = ctf * up[1] + stf * b;
  ren.final_phi = std::atan2(a, c) / DEG;
  ren.sin_final_the = stf;
  ren.cos_final_the = ctf;
  ren.sin_final_psi = spf;
  ren.cos_final_psi = cpf;
  ren.sin_final_phi = std::sin(ren.final_phi * DEG);
  ren.cos_final_phi = std::cos(ren.final_phi * DEG);
}
