#include "simulator/flight/fm_water.h"

#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

float time_last_play;     // when the water sound last started, s
float anchor_x, anchor_z;  // where the aircraft was anchored, world m

bool waves_flat() { return !(atm.wave_amp * con.mtrstoft > 0.1f) || !(atm.wave_length > 0.0f); }

}  // namespace

float wave_h(float x, float y, float z) {
  // Waves of a tenth of a foot or less, or without a length, leave the water flat.
  if (waves_flat()) return y;
  const int d = intlim(atm.wave_dir, 0, 360);
  const float sd = lookup_sin[d], cd = lookup_cos[d];
  const float S = atm.wave_speed * mnw.totl_time;
  const float phase = ((z - S * cd) * cd - (x + S * sd) * sd) / atm.wave_length;
  return y + 0.5f * atm.wave_amp * std::sin(2.0f * con.pi * phase);
}

int cell_is_wet(int i, int j) {
  i = intlim(i, 0, GRID_NI - 2);
  j = intlim(j, 0, GRID_NJ - 2);
  return poly_is_wet(i, j);
}

int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf) {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float rho = con.planet_rho_water, g = con.g;

  // The point and its velocity in world axes.
  float px, py, pz, rvx, rvy, rvz;
  veh_to_wrl(x_acf, y_acf, z_acf, &px, &py, &pz, 0);
  veh_to_wrl(f.Prad * y_acf - f.Rrad * z_acf, -f.Prad * x_acf - f.Qrad * z_acf, f.Rrad * x_acf + f.Qrad * y_acf,
             &rvx, &rvy, &rvz, 0);
  const float x_glo = (float)f.dob_x + px, y_glo = (float)f.dob_y + py, z_glo = (float)f.dob_z + pz;
  const float vx_glo = f.vx + rvx, vy_glo = f.vy + rvy, vz_glo = f.vz + rvz;

  const float depth = wave_h(x_glo, f.terrain_y_cg, z_glo) - y_glo;
  if (depth < 0.0f) return 0;

  const float hpath_water = fltwrap(std::atan2(vx_glo, -vz_glo) * con.radtodeg, 0.0f, 360.0f);
  const float beta_water = fltwrap(f.psi - hpath_water, -180.0f, 180.0f) * con.degtorad;
  const float v_glo = std::sqrt(vx_glo * vx_glo + vy_glo * vy_glo + vz_glo * vz_glo);

  // The panel: its width around the section, its length to the next
  // station, pitched with the aircraft.
  const auto& X = v.body_X[en];
  const auto& Y = v.body_Y[en];
  const auto& Z = v.body_Z[en];
  const float w = (X[s][r - 1] - X[s][r + 1]) * 0.5f;
  const float a = Y[s + 1][r] - Y[s][r], b = Z[s + 1][r] - Z[s][r];
  const float a1 = a * f.cos_the - b * f.sin_the;
  const float b1 = a * f.sin_the + b * f.cos_the;
  float b2 = b1;
  if (b1 >= -0.01f && b1 <= 0.01f) b2 = b1 >= 0.0f ? 0.01f : -0.01f;
  const float slope = fltlim(a1 / b2, -2.0f, 0.0f);
  const float wet_area = std::fabs(b * w);
  const float cap_area = fltmax2(0.0f, -w * a1);
  const float sid_area = std::fabs(b1 * a1);

  const float Q = 0.5f * rho * v_glo * v_glo;
  const float sin_b = std::sin(beta_water), cos_b = std::cos(beta_water);
  const float buoyancy = depth * wet_area * rho * g;
  const float damping = -vy_glo * std::fabs(vy_glo) * wet_area * rho;
  // The planing lift of a panel meeting the water at trim tau: a planing
  // bottom's lift grows about linearly with tau at the small trims a float
  // runs at (a lift slope of some 0.5 a radian on the dynamic pressure and
  // the wetted area), and like an impact, as tan(tau) sin(tau), at steep
  // ones. The impact term alone left a flat keel, whose trim on the step is
  // 2 to 6 degrees, almost no lift, so the floats ploughed up to flying
  // speed instead of rising onto the step.
  const float run = std::sqrt(a1 * a1 + b1 * b1);
  const float sin_tau = run > 0.0f ? fltmax2(0.0f, -a1 / run) : 0.0f;
  const float planing_linear = 0.25f * v_glo * std::fabs(v_glo) * sin_tau * wet_area * rho;
  const float planing = fltmax2(planing_linear, -v_glo * std::fabs(v_glo) * slope * cap_area * rho);
  const float D = Q * (0.0016f * wet_area + 0.025f * cap_area + 0.25f * sid_area * std::fabs(sin_b));
  const float F = 0.1f * sid_area * Q * sin_b * cos_b;
  const float h = hpath_water * con.degtorad, sh = std::sin(h), ch = std::cos(h);
  const float lim = f.m_total * g;
  const float fx = fltlim(F * ch - D * sh, -lim, lim);
  const float fz = fltlim(D * ch + F * sh, -lim, lim);
  const float fy = fltlim(buoyancy + damping + planing, -lim, lim);

  float side, nrml, axil;
  wrl_to_any(fx, fy, fz, &side, &nrml, &axil, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  addFsgear(0, side, y_acf, z_acf);
  addFngear(0, nrml, x_acf, z_acf);
  addFagear(0, axil, x_acf, y_acf);

  if (mnw.puff10) {
    const float size = 0.5f * std::sqrt(w * w + a1 * a1 + b1 * b1) * std::sqrt(0.006f * v_glo);
    if (size > 0.01f * v.size_tot) SIM_spawn_puff(x_glo, y_glo, z_glo, vx_glo, vy_glo, vz_glo, size, 24, 1.0f);
  }
  return 1;
}

void water_contact() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  for (int p = 44; p <= 66; p++) {
    if (!have_this_part(0, p, 6)) continue;
    if (mnw.cyc_out) {
      cyc_txt("\n");
      cyc_rule();
      cyc_a5(3);
      cyc_txt(acf_part_name(p));
      cyc_txt(" WATER-CONTACT");
      cyc_a5(72);
      cyc_txt("\n");
      cyc_rule();
    }
    const int ns = f_body_s_DIM(0, p, 0), nr = f_body_r_DIM(p, 0);
    for (int s = 0; s + 2 <= ns; s++)
      for (int r = nr / 2 - 3; r <= nr / 2 + 2; r++) {
        const float x = (v.body_X[p][s][r] + v.body_X[p][s + 1][r]) * 0.5f + v.Xarm[p];
        const float y = (v.body_Y[p][s][r] + v.body_Y[p][s + 1][r]) * 0.5f + v.Yarm[p];
        const float z = (v.body_Z[p][s][r] + v.body_Z[p][s + 1][r]) * 0.5f + v.Zarm[p];
        if (handle_float_point(p, s, r, x, y, z)) f.onground_any = f.onground_all = 1;
      }
  }

  if (f.onground_any) {
    // The water rudder steers against the slip between heading and path.
    const float b = fltwrap(f.psi - f.h_path, -180.0f, 180.0f);
    const float input = steering_input();
    const float k = fltlim((v.water_rud_maxdef * input - b) * 0.05f, -1.0f, 1.0f);
    const float F = fltlim(k * v.water_rud_area * con.planet_rho_water * f.V_msc * f.V_msc * 0.5f, -v.m_empty,
                           v.m_empty);
    addFsgear(0, -F, 0.0f, v.water_rud_longarm);
    if (time_last_play + 1.5f < mnw.totl_time) {
      time_last_play = mnw.totl_time;
      SOUND_play_buffer(39, fltlim(f.V_msc * 0.05f, 0.0f, 1.0f), fltlim(f.V_msc * 0.02f, 0.0f, 1.0f));
    }
  }

  // Afloat on the parking brake the aircraft is held at its anchor point;
  // the drift is turned into the aircraft's axes so the pull points back
  // whatever the heading.
  if (!f.onground_any || f.parkbrake <= 0.5f) {
    anchor_x = (float)f.dob_x;
    anchor_z = (float)f.dob_z;
  } else {
    float vxa, vya, vza, ox, oy, oz;
    wrl_to_any(f.vx, f.vy, f.vz, &vxa, &vya, &vza, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
               f.cos_phi);
    wrl_to_any((float)f.dob_x - anchor_x, 0.0f, (float)f.dob_z - anchor_z, &ox, &oy, &oz, f.sin_psi, f.cos_psi,
               f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
    const float ax = fltlim(-vxa - ox * 0.1f, -2.0f, 2.0f);
    const float az = fltlim(-vza - oz * 0.1f, -2.0f, 2.0f);
    addFsgear(0, f.m_total * ax, 0.0f, 0.0f);
    addFagear(0, f.m_total * az, 0.0f, 0.0f);
  }
}

void water_scoop_and_dump() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (!v.jett_is_water) return;
  const float C = v.m_jettison, dt = mnw.prd_FM;
  if (set.water_scoop && f.onground_any && cell_is_wet(f.i, f.j) && f.m_jettison < C) {
    f.faxil_aero_acf += (C / 12.0f) * f.V_msc;  // the scooped water brought up to speed
    f.m_jettison += (C / 12.0f) * dt;
  }
  if (f.is_dumping_water) {
    f.m_jettison -= (C / 4.0f) * dt;
    if (f.m_jettison <= 0.0f) f.is_dumping_water = 0;
  }
  f.m_jettison = fltlim(f.m_jettison, 0.0f, C);
}

void water_reset() { time_last_play = anchor_x = anchor_z = 0.0f; }
