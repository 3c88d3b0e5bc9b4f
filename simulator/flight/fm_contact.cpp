#include "simulator/flight/fm_contact.h"

#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/terrain_height.h"

namespace {

// Per gear (part 67 + k), for the whole run.
float gain[6] = {2, 2, 2, 2, 2, 2};
float o_slide_x_vel_tir[6];
float o_slide_z_vel_tir[6];

// The highest the ground can be under any point of the user's aircraft
// within kReach metres of its centre of gravity (horizontally), found once
// a sub-step by contact_bound_ground; points above it need not look for
// the ground. Infinite: no bound, every point looks.
constexpr float kReach = 40.0f;
float ground_ceiling = INFINITY;
float ceiling_x, ceiling_z;

inline float sgn(float v) { return v < 0.0f ? -1.0f : 1.0f; }
inline float ssqrt(float v) { return v < 0.0f ? -std::sqrt(-v) : std::sqrt(v); }

// World axes to the aircraft's: heading, then pitch, then roll.
inline void wrl_to_veh(const flt_struct& f, float x, float y, float z, float* xb, float* yb, float* zb) {
  const float x1 = x * f.cos_psi + z * f.sin_psi;
  const float z1 = z * f.cos_psi - x * f.sin_psi;
  const float y2 = y * f.cos_the + z1 * f.sin_the;
  const float z2 = z1 * f.cos_the - y * f.sin_the;
  *xb = x1 * f.cos_phi - y2 * f.sin_phi;
  *yb = y2 * f.cos_phi + x1 * f.sin_phi;
  *zb = z2;
}

void dump_force(const char* label, float v, const char* tail) {
  cyc_txt(label);
  cyc_num(v, 10, 2);
  cyc_txt(tail);
}

}  // namespace

float contact_surface_factor(int code, float lcl_T_cel, bool on_patch) {
  const bool warm = lcl_T_cel > 0.0f;
  switch (code) {
    case 0: return warm ? 1.0f : 0.8f;
    case 1: return on_patch ? (warm ? 0.75f : 0.45f) : 1.0f;
    case 2: return on_patch ? (warm ? 0.5f : 0.1f) : 1.0f;
    default: return 1.0f;
  }
}

void contact_bound_ground() {
  ground_ceiling = INFINITY;
  const flt_struct& f = flt[0];
  // On a deck, an object or the network's plane the ground is not the mesh.
  if (env.over_obs || env.over_carr || env.over_frig || net.getting_terrain) return;
  const int P = (env.planet == 1) ? 1 : 0;
  const int im = regn_imax[P], jm = regn_jmax[P];
  if (im < 1 || jm < 1 || im >= GRID_NI || jm >= GRID_NJ) return;
  const float x = (float)f.dob_x, z = (float)f.dob_z;
  // The nodes around the centre's cell, widened until their hull holds the
  // square of kReach and a cell more (a point counts as inside a triangle
  // up to a metre beyond its edges). x grows with i, z falls with j.
  const float lo_x = x - kReach - 1.0f, hi_x = x + kReach + 1.0f;
  const float lo_z = z - kReach - 1.0f, hi_z = z + kReach + 1.0f;
  int i0 = intlim(f.i, 0, im), i1 = intlim(f.i + 1, 0, im);
  int j0 = intlim(f.j, 0, jm), j1 = intlim(f.j + 1, 0, jm);
  for (int pass = 0; pass < 64; pass++) {
    bool grown = false;
    for (int j = j0; j <= j1 && !grown; j++)
      if (planexyz[i0][j][0] > lo_x) grown = true;
    if (grown) {
      if (i0 == 0) return;
      i0--;
      continue;
    }
    for (int j = j0; j <= j1 && !grown; j++)
      if (planexyz[i1][j][0] < hi_x) grown = true;
    if (grown) {
      if (i1 == im) return;
      i1++;
      continue;
    }
    for (int i = i0; i <= i1 && !grown; i++)
      if (planexyz[i][j0][2] < hi_z) grown = true;
    if (grown) {
      if (j0 == 0) return;
      j0--;
      continue;
    }
    for (int i = i0; i <= i1 && !grown; i++)
      if (planexyz[i][j1][2] > lo_z) grown = true;
    if (grown) {
      if (j1 == jm) return;
      j1++;
      continue;
    }
    // Covered: the highest node, plus what a plane can rise a metre past
    // its triangle's edge, plus the surface bumps.
    float top = -INFINITY, bottom = INFINITY, cell = INFINITY;
    for (int i = i0; i <= i1; i++)
      for (int j = j0; j <= j1; j++) {
        const float* n = planexyz[i][j];
        top = fltmax2(top, n[1]);
        bottom = fltmin2(bottom, n[1]);
        if (i < i1) cell = fltmin2(cell, flt_abs(planexyz[i + 1][j][0] - n[0]));
        if (j < j1) cell = fltmin2(cell, flt_abs(planexyz[i][j + 1][2] - n[2]));
      }
    if (!(cell > 1.0f) || !std::isfinite(top)) return;
    const float rise = 4.0f * (top - bottom) / cell;
    ground_ceiling = top + rise + 0.1f * flt_abs(env.roughness) + 0.25f;
    ceiling_x = x;
    ceiling_z = z;
    return;
  }
}

void contact_unbound_ground() { ground_ceiling = INFINITY; }

bool contact_out_of_reach(float reach) {
  const flt_struct& f = flt[0];
  return (float)f.dob_y - reach > ground_ceiling && flt_abs((float)f.dob_x - ceiling_x) + reach <= kReach &&
         flt_abs((float)f.dob_z - ceiling_z) + reach <= kReach;
}

void contact_reset() {
  for (int k = 0; k < 6; k++) {
    gain[k] = 2.0f;
    o_slide_x_vel_tir[k] = o_slide_z_vel_tir[k] = 0.0f;
  }
}

int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh, float vx_veh,
                         float fco_roll, float y_glo_ctr, float vy_glo_ctr, float y_veh, float vy_veh,
                         float fco_stat, float spr_con, float* tire_steer, float z_glo_ctr,
                         float vz_glo_ctr, float z_veh, float vz_veh, float fco_kine, float spr_dmp) {
  flt_struct& f = flt[w];
  const veh_struct& v = veh[w];
  const bool is_tire = en >= 67 && en <= 72;
  const int k = en - 67;
  const float dt = mnw.prd_FM;

  // 1.-2. Catapult hold and castoring.
  const bool held = (set.cat_waiting || set.cat_inprog) && is_tire && z_veh < 0.0f;
  const bool castors = v.gear_steers[en] != 0 && v.nw_steerdeg1 < 0.01f;

  // A point above the highest ground around the aircraft cannot touch it
  // and does not look for it: the point lies within its distance from the
  // centre of gravity, which |x| + |y| + |z| bounds. Only a wheel has more
  // to do out of contact.
  const float reach = flt_abs(x_veh) + flt_abs(y_veh) + flt_abs(z_veh);
  const bool clear = w == 0 && !held && y_glo_ctr - reach > ground_ceiling &&
                     flt_abs(x_glo_ctr - ceiling_x) + reach <= kReach && flt_abs(z_glo_ctr - ceiling_z) + reach <= kReach;
  if (clear && !is_tire) return 0;

  // 3. The point and its velocity in world axes.
  float x_glo = x_glo_ctr, y_glo = y_glo_ctr, z_glo = z_glo_ctr;
  float vx_glo = vx_glo_ctr, vy_glo = vy_glo_ctr, vz_glo = vz_glo_ctr;
  float vx_srf = 0.0f, vy_srf = 0.0f, vz_srf = 0.0f;
  float y_grnd_wrl = -INFINITY;
  if (!clear) {
    const float vx = vx_veh + y_veh * f.Prad - z_veh * f.Rrad;
    const float vy = vy_veh - x_veh * f.Prad - z_veh * f.Qrad;
    const float vz = vz_veh + x_veh * f.Rrad + y_veh * f.Qrad;
    float px, py, pz, pvx, pvy, pvz;
    veh_to_wrl(x_veh, y_veh, z_veh, &px, &py, &pz, w);
    veh_to_wrl(vx, vy, vz, &pvx, &pvy, &pvz, w);
    x_glo += px, y_glo += py, z_glo += pz;
    vx_glo += pvx, vy_glo += pvy, vz_glo += pvz;

    // 4. The surface under it.
    y_grnd_wrl = find_local_y(x_glo, z_glo, &vx_srf, &vy_srf, &vz_srf, &f.i, &f.j, 1);
  }
  const float vxr = vx_glo - vx_srf, vyr = vy_glo - vy_srf, vzr = vz_glo - vz_srf;

  // 5.-6. Deflection, its rate and the normal force.
  float def = y_grnd_wrl - y_glo;
  if (!(def > 0.0f)) def = 0.0f;
  float def_dot = -(vxr * env.terrain_nrm[0] + vyr * env.terrain_nrm[1] + vzr * env.terrain_nrm[2]);
  if (def == 0.0f) def_dot = 0.0f;
  const float frc = fltlim(def * spr_con + def_dot * spr_dmp, 0.0f, 4.0f * con.g * v.m_max);

  const bool contact = frc > 0.0f || held;
  float frc_max = 0.0f, v_roll = 0.0f, fz_friction_veh = 0.0f, total_fric_rat = 0.0f, slide = 0.0f;
  float nrm_veh_y = 1.0f;
  const float r = v.tire_radius[en];
  float s = *tire_steer;

  if (contact) {
    // 8. Spring force along the surface normal.
    float nx, ny, nz;
    wrl_to_veh(f, env.terrain_nrm[0], env.terrain_nrm[1], env.terrain_nrm[2], &nx, &ny, &nz);
    nrm_veh_y = ny;
    const float fx_spring_veh = frc * nx, fy_spring_veh = frc * ny, fz_spring_veh = frc * nz;

    // 9.-10. Road speed and slide angle.
    float vxb, vyb, vzb;
    wrl_to_veh(f, vxr, vyr, vzr, &vxb, &vyb, &vzb);
    // Only the speed along the ground rubs: the speed the point presses in
    // with is the spring's and damper's. Counted in, a point settling onto
    // the ground with no speed along it was pushed sideways or forward by
    // friction in whatever direction the rounding of the slide angle gave.
    (void)vyb;
    const float v_road = std::sqrt(vxb * vxb + vzb * vzb);
    const float beta_road = std::atan2(-vxb, -vzb) * con.radtodeg;
    float beta;
    if (castors) {
      s = -beta_road * fltlim(10.0f * std::sqrt(vxb * vxb + vzb * vzb), 0.0f, 1.0f);
      *tire_steer = s;
      beta = 0.0f;
    } else {
      beta = beta_road + s;
    }

    // 11. Runway condition.
    bool on_patch = true;
    if (atm.rway_patchy) {
      const int idx = (int)(0.5f * std::sqrt(x_glo * x_glo + z_glo * z_glo)) % 10000;
      on_patch = !(randrat[idx < 0 ? -idx : idx] < 0.5f);
    }
    const float surf = contact_surface_factor(atm.rway_fric_code, con.lcl_T_cel, on_patch);
    fco_stat *= surf;
    fco_kine *= surf;

    // 12.-14. Tyre speeds, slide slope, ratios.
    const float beta_rad = beta * con.degtorad;
    v_roll = v_road * std::cos(beta_rad);
    const float slide_z = v_roll - f.tire_omega[en] * r;
    const float slide_x = v_road * std::sin(beta_rad);
    slide = std::sqrt(slide_x * slide_x + slide_z * slide_z);
    float slope = 2.0f;
    if (is_tire) {
      const bool reversal = sgn(o_slide_x_vel_tir[k]) != sgn(slide_x) || sgn(o_slide_z_vel_tir[k]) != sgn(slide_z);
      o_slide_x_vel_tir[k] = slide_x;
      o_slide_z_vel_tir[k] = slide_z;
      gain[k] = fltlim(gain[k] * (reversal ? 0.9f : 1.1f), 0.2f, 20.0f);
      slope = gain[k];
    }
    const float r_roll = fltlim(v_roll * slope, -1.0f, 1.0f);
    const float r_z = fltlim(slide_z * slope, -1.0f, 1.0f);
    const float r_x = fltlim(slide_x * slope, -1.0f, 1.0f);
    total_fric_rat = fltlim(std::sqrt(r_x * r_x + r_z * r_z), 0.0f, 1.0f);

    // 15.-17. Friction in the tyre's axes, then the aircraft's.
    const float fco_max = total_fric_rat > 0.999f ? fco_kine : fco_stat;
    frc_max = frc * fco_max;
    const float fx_friction_tir = fltlim(frc * fco_max * r_x, -frc_max, frc_max);
    const float fz_friction_tir =
        fltlim(frc * fco_roll * r_roll - f.tire_trq[en] / fltmax2(r, 0.01f), -frc_max, frc_max);
    const float s_rad = s * con.degtorad, cs = std::cos(s_rad), ss = std::sin(s_rad);
    float fx_friction_veh = fx_friction_tir * cs - fz_friction_tir * ss;
    fz_friction_veh = fz_friction_tir * cs + fx_friction_tir * ss;
    if (v.gear_steers[en] != 0 && v.nw_side_k > 0.01f) {
      const float lim = v.nw_side_k * flt_abs(beta);
      fx_friction_veh = fltlim(fx_friction_veh, -lim, lim);
    }

    // 18. Into the totals, with the lever at the compressed contact point.
    const float h = y_veh + def;
    const float fx = fx_spring_veh + fx_friction_veh;
    const float fz = fz_spring_veh + fz_friction_veh;
    f.fside_gear_acf += fx;
    f.L += fx * h;
    f.N -= fx * z_veh;
    f.fnrml_gear_acf += fy_spring_veh;
    f.L -= fy_spring_veh * x_veh;
    f.M -= fy_spring_veh * z_veh;
    f.faxil_gear_acf += fz;
    f.M += fz * h;
    f.N += fz * x_veh;

    // 19. Cycle dump.
    if (mnw.cyc_out) {
      cyc_a5(3);
      cyc_txt("GROUND-CONTACT ON ");
      cyc_txt(acf_part_name(en));
      cyc_txt(":");
      cyc_a5(67);
      cyc_txt("\nvertical location=");
      cyc_num(y_glo, 7, 2);
      cyc_txt(" m.\n     v_road      =");
      cyc_num(v_road, 7, 2);
      cyc_txt(" m/s.\n  beta_road      =");
      cyc_num(beta, 7, 2);
      cyc_txt(" deg.\n  fco_max        =");
      cyc_num(fco_max, 10, 5);
      cyc_txt(".\n  frc_max        =");
      cyc_num(frc_max, 10, 5);
      cyc_txt(".\n");
      dump_force("  fx_friction_tir=", fx_friction_tir, " N.\n");
      dump_force("  fz_friction_tir=", fz_friction_tir, " N.\n");
      dump_force("  fx_friction_veh=", fx_friction_veh, " N.\n");
      dump_force("  fz_friction_veh=", fz_friction_veh, " N.\n");
      dump_force("  fx_spring_veh  =", fx_spring_veh, " N.\n");
      dump_force("  fy_spring_veh  =", fy_spring_veh, " N.\n");
      dump_force("  fz_spring_veh  =", fz_spring_veh, " N.\n\n");
      gear_forcerep("After landing gear:");
    }
  }

  // 20. Wheel bookkeeping, in contact or not.
  if (is_tire) {
    const float skid = fltlim((total_fric_rat - 0.8f) * 5.0f, 0.0f, 1.0f) *
                       fltlim((slide / 2.0f) * (slide / 2.0f), 0.0f, 1.0f);
    f.tire_skid_rat[en] = skid < 0.1f ? 0.0f : skid;
    f.tire_vrt_frc_veh[en] = contact ? frc * nrm_veh_y : 0.0f;
    f.tire_vrt_def_veh[en] = contact ? def * nrm_veh_y : 0.0f;
    f.tire_net_thrust[en] = -fz_friction_veh;
    f.tire_net_power[en] = v_roll * fz_friction_veh;
    const float w0 = f.tire_omega[en];
    if (v.gear_type[en] == 1) {
      f.term_omega[en] = f.tire_omega[en] = 0.0f;
    } else {
      const float term = v_roll / fltmax2(r, 0.01f);
      f.term_omega[en] = term;
      const float lim = frc_max * r;
      const float T = fltlim(f.tire_trq[en] + (w0 - term) * v.tire_mi[en] / dt, -lim, lim);
      float w1 = w0 + (f.tire_trq[en] - T) / fltmax2(v.tire_mi[en], 0.01f) * dt;
      if ((w0 < term - 0.01f && w1 > term + 0.01f) || (w0 > term + 0.01f && w1 < term - 0.01f)) w1 = term;
      if ((w0 < -0.01f && w1 > 0.01f) || (w0 > 0.01f && w1 < -0.01f)) w1 = 0.0f;
      // A brake holds a stopped wheel; it never drives it backwards against
      // the road.
      if ((term >= 0.0f && w0 >= 0.0f && w1 < 0.0f) || (term <= 0.0f && w0 <= 0.0f && w1 > 0.0f)) w1 = 0.0f;
      f.tire_omega[en] = w1;
    }
    float rot = f.tire_rotation[en] + con.radtodeg * f.tire_omega[en] * dt;
    if (std::isfinite(rot)) {
      rot = std::fmod(rot, 360.0f);
      if (rot < 0.0f) rot += 360.0f;
    } else {
      rot = 0.0f;
    }
    f.tire_rotation[en] = rot;
    if (contact) {
      const float a = flt_abs(f.term_omega[en] * r - f.tire_omega[en] * r);
      const float b = flt_abs(f.tire_omega[en] * r);
      if (b < 0.5f && a > 0.5f) {
        f.tire_drag_dis[en] += a * dt;
        if (f.tire_drag_dis[en] > 100.0f) f.fail_stat[37 + k] = 6;
      }
    }
    f.tire_drag_dis[en] *= 1.0f - 0.05f * dt;
  }

  if (contact) {
    // 21. Smoke, spray and dust.
    if (mnw.puff20) {
      float size = 0.3f * ssqrt(slide - 0.8f);
      int colour = 7;
      if (atm.rway_fric_code > 0) {
        size = 0.3f * ssqrt(v_roll);
        colour = 24;
      }
      if (env.surf_tex < 50) size = 0.3f * ssqrt(v_roll);
      if (size > 0.01f) {
        const float om = f.tire_omega[en], s_rad = s * con.degtorad;
        float rx, ry, rz;
        veh_to_wrl(-om * r * std::sin(s_rad), 0.0f, om * r * std::cos(s_rad), &rx, &ry, &rz, w);
        SIM_spawn_puff(x_glo, y_glo, z_glo, vxr + rx, vyr + ry, vzr + rz, (is_tire ? r : 0.25f) * size, colour,
                   size);
      }
    }
    // 22. Touchdown sound on the rebound.
    if (w == 0) {
      int slot = -1;
      if (def_dot < -4.0f)
        slot = 43;
      else if (def_dot < -3.0f)
        slot = 42;
      else if (def_dot < -2.0f)
        slot = 41;
      else if (def_dot < -1.0f)
        slot = 40;
      if (slot >= 0) SOUND_play_buffer(slot, 1.0f, 1.0f);
    }
  }
  return contact ? 1 : 0;
}
