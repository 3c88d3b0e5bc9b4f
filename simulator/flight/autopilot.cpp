// The automatic-control step of the user's aircraft, once a frame after the
// pilot's inputs: the flight director and autopilot (modes, captures and
// the laws that turn them into director commands, servo commands and
// throttle movements), then the control mixing with the artificial
// stability, trims, jammed controls and the small automatic actions
// (touchdown, idle braking, brake steering, high-lift couplings), then the
// engine automation.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr int OFF = 9;

// What the step keeps between frames. The mode copies tell a mode just
// engaged from one already on; the rest are rate memories and integrators.
struct memory {
  int thro = OFF, hdng = OFF, alt = OFF;
  float kts_old = 0, def_old = 0, the_old = 0, Glo_old = 0, alp_old = 0;
  float hdng_tune = 0, roll_tune = 0, ptch_tune = 0, trim_tune = 0;
  int old_onground_any = 1;
  float old_atidle = 1.0f;
};
memory m;

// The shell's key commands by slot, installed by the shell where it is
// linked: the touchdown actions issue them whatever key the user bound.
void (*slot_command)(int slot) = nullptr;
void command(int slot) {
  if (slot_command) slot_command(slot);
}

// What the autopilot stages hand to the mixing stages of the same call.
struct handover {
  float AP_ptch = 0, AP_roll = 0, AP_hdng = 0;
  bool ptch_servo_acted = false;
  float alph_use = 0, beta_use = 0, Glo_dot = 0, alp_dot = 0;
  float c_rat_artstab = 1;
};

float clampf(float x, float a, float b) { return fltlim(x, a, b); }
float wrap180(float x) { return fltwrap(x, -180.0f, 180.0f); }
float wrap360(float x) { return fltwrap(x, 0.0f, 360.0f); }
float finite_or_0(float x) { return std::isfinite(x) ? x : 0.0f; }
bool failed(const flt_struct& f, int n) { return f.fail_stat[n] == 6; }
// A rate over the frame; none when the frame has no length.
float rate(float now, float old, float dt) { return dt > 0.0f ? (now - old) / dt : 0.0f; }
int engines(const veh_struct& v) { return intlim(v.num_engines, 0, 8); }

bool became(int copy, int field, int v) { return copy != v && field == v; }

// ---- the autopilot: modes, captures, laws --------------------------------------

void raise_director(const veh_struct& v) {
  if (nav.mode_hdng == OFF && nav.mode_alt_ == OFF && nav.mode_hnav == OFF && nav.mode_vnav == OFF) return;
  const bool director = v.has_SC_fd || v.has_DC_fd;
  if (director && nav.mode_fdir < 1) nav.mode_fdir = 1;
  if (!mnw.eq_console_switches && !director && nav.mode_fdir < 2) nav.mode_fdir = 2;
}

struct engagement {
  bool grab_asi = false, grab_hdg = false, grab_vvi = false, grab_alt = false, grab_the = false;
  bool dial = false, spd_with_thro = false, spd_with_ptch = false, hnav_off = false, vnav_off = false;
  bool alt_to_lca = false, lca_to_alt = false;
  bool alt_here_when_undialled = false;  // altitude hold with no altitude dialled
};

engagement engagements(const veh_struct& v) {
  engagement e;
  if (became(m.thro, nav.mode_thro, 10)) {
    e.grab_asi |= !v.has_asi_set;
    e.spd_with_thro = true;
  }
  if (became(m.hdng, nav.mode_hdng, 11)) {
    e.grab_hdg |= !v.has_hdg_set;
    e.hnav_off = true;
  }
  const int a = nav.mode_alt_;
  if (m.alt != a) {
    switch (a) {
      case 13:
        e.grab_asi |= !v.has_asi_set;
        e.spd_with_ptch = e.vnav_off = true;
        break;
      case 14:
        e.grab_vvi |= !v.has_vvi_set;
        e.vnav_off = true;
        break;
      case 15:
        e.grab_alt |= !v.has_alt_set;
        e.grab_vvi |= !v.has_vvi_set;
        e.vnav_off = true;
        e.lca_to_alt = m.alt == 16;
        e.dial |= !mnw.eq_console_switches;
        e.alt_here_when_undialled = true;
        break;
      case 16:
        e.grab_asi = e.spd_with_ptch = e.vnav_off = e.dial = true;
        e.alt_to_lca = m.alt == 15;
        break;
      case 17:
        e.grab_the = e.vnav_off = true;
        break;
      default:
        break;
    }
  }
  m.thro = nav.mode_thro;
  m.hdng = nav.mode_hdng;
  m.alt = nav.mode_alt_;
  return e;
}

void take_targets(const engagement& e, const flt_struct& f, int ah) {
  if (e.dial) nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
  if (e.grab_asi) nav.asi_hold_kts_mac = nav.km_is_mach ? f.Mach : f.v_ind_kts;
  if (e.grab_hdg) nav.hdg_hold_mag = f.psi_ind_mag[ah];
  if (e.grab_vvi) nav.vvi_hold_fpm = f.vvi_ind_fpm;
  if (e.grab_alt) nav.alt_hold_ft_use = f.h_ind_ft;
  if (e.grab_the) nav.syn_hold_deg = f.the_ind[ah];
  // A dial left at 0 holds no chosen altitude: altitude hold engaged so
  // holds the altitude of the moment, and the dial shows it, rather than
  // diving for the ground.
  if (e.alt_here_when_undialled && nav.alt_hold_ft_dial == 0.0f)
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = f.h_ind_ft;
}

// Every throttle moved by `step`, within the forward range.
void nudge_throttles(flt_struct& f, const veh_struct& v, float step) {
  for (int en = 0; en < engines(v); en++)
    f.CONT_thro_ref[en] = clampf(f.CONT_thro_ref[en] + step, 0.0f, v.throt_max_FWD);
}

void interlocks(const engagement& e, flt_struct& f, const veh_struct& v) {
  if (e.spd_with_thro && (nav.mode_alt_ == 13 || nav.mode_alt_ == 16)) nav.mode_alt_ = OFF;
  if (e.spd_with_ptch && nav.mode_thro == 10) nav.mode_thro = OFF;
  const float s = nav.alt_hold_ft_use - f.h_ind_ft < 0.0f ? -1.0f : 1.0f;
  if (e.alt_to_lca) nudge_throttles(f, v, 0.05f * s);
  if (e.lca_to_alt) nudge_throttles(f, v, -0.05f * s);
  if (e.hnav_off && nav.mode_hnav == 19) nav.mode_hnav = OFF;
  if (e.vnav_off && nav.mode_vnav == 21) nav.mode_vnav = OFF;
}

void captures(const flt_struct& f, int src) {
  if (net.getting_auto_mode) return;
  if (nav.mode_hnav == 18 && (src == 4 || std::fabs(nav.hdef_dot[src]) < 2.25f)) {
    nav.mode_hnav = 19;
    nav.mode_hdng = OFF;
  }
  if (nav.mode_vnav == 20 && std::fabs(nav.vdef_dot[src]) < 0.05f) {
    nav.mode_vnav = 21;
    nav.mode_alt_ = OFF;
  }
  if (nav.mode_alt_ == 16 && std::fabs(nav.alt_hold_ft_use - f.h_ind_ft) < 150.0f) {
    nav.mode_alt_ = 15;
    nav.mode_thro = 10;
  }
}

// Above 28,000 ft the speed target is a Mach number, below it knots, on an
// aircraft without its own knots/Mach button.
void knots_mach(const flt_struct& f, const veh_struct& v) {
  if (v.has_knots_mach) return;
  const double h = 28000.0 * con.fttomtrs;
  if ((!nav.km_is_mach && f.dob_y > h) || (nav.km_is_mach == 1 && f.dob_y < h)) update_dashbool(476, 0);
}

// The values the laws share, measured once a frame whatever the modes.
struct measured {
  float v_req_kts = 0, def_dot = 0, the_dot = 0, kts_dot = 0, del_v_kts = 0;
  float c_rat_antitrq = 1, c_rat_hdng = 1, c_rat_ptch = 1;
};

measured measure(const flt_struct& f, const veh_struct& v, int src, int ah, float dt, handover& h) {
  measured s;
  const float fade = clampf(0.1f * f.v_ind_kts, 0.0f, 1.0f);
  h.alph_use = f.alpha * fade;
  h.beta_use = f.beta * fade;
  const float v_act_kts = f.v_ind_kts;
  s.v_req_kts = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
  s.def_dot = rate(nav.hdef_dot[src], m.def_old, dt);
  m.def_old = nav.hdef_dot[src];
  s.the_dot = rate(f.the_ind[ah], m.the_old, dt);
  m.the_old = f.the_ind[ah];
  h.Glo_dot = rate(f.g_nrml, m.Glo_old, dt);
  m.Glo_old = f.g_nrml;
  h.alp_dot = rate(h.alph_use, m.alp_old, dt);
  s.kts_dot = rate(v_act_kts, m.kts_old, dt);
  // An aircraft without a stall speed keeps its full gains.
  float q_rat = 1.0f;
  if (!v.has_collective && v.est_Vs_msc > 0.0f) {
    const float r = con.ktstomsc * f.v_ind_kts / (2.0f * v.est_Vs_msc);
    q_rat = clampf(r * r, 1.0f, 100.0f);
  }
  s.c_rat_antitrq = 0.5f / q_rat + 0.5f;
  s.c_rat_hdng = v.ott_phi_ratio / q_rat;
  s.c_rat_ptch = v.ott_the_ratio / q_rat;
  h.c_rat_artstab = 1.0f / q_rat;
  s.del_v_kts = v_act_kts + s.kts_dot * v.ott_asi_sec_into_future - s.v_req_kts;
  return s;
}

bool powered(const flt_struct& f) {
  return tot_volt_avail() > 0.1f && set.inverter && !failed(flt[0], 50) && !failed(f, 47);
}

void autothrottle(flt_struct& f, const veh_struct& v, const measured& s, float dt) {
  float des = clampf(0.5f - s.del_v_kts / v.ott_asi_kts_off_for_full_def, 0.0f, v.throt_max_FWD);
  if (nav.mode_vnav == 21 && f.y_agl_mtr < 15.0f) des = 0.0f;
  const float lim = dt * v.ott_asi_ratio;
  const float step = clampf(des - f.CONT_thro_ref[0], -lim, lim);
  const float t = f.CONT_thro_ref[0] + step;
  for (float& r : f.CONT_thro_ref) r = t;
}

// The bank a lateral mode may command, deg: a standard-rate turn's (3 deg/s)
// up to 30, or the pilot's fixed choice.
float bank_limit(const flt_struct& f) {
  static const float fixed[7] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f};
  if (nav.hdg_roll_mode >= 1 && nav.hdg_roll_mode <= 6) return fixed[nav.hdg_roll_mode];
  const float psi_dot_des_rad = 3.0f * con.degtorad;
  return clampf(con.radtodeg * std::atan(f.V_msc * psi_dot_des_rad / con.g), 0.0f, 30.0f);
}

void roll_channel(const flt_struct& f, const veh_struct& v, const measured& s, int src, int dg, bool servo_on,
                  float dt, handover& h) {
  const float trim_wash = clampf(1.0f - 0.1f * std::fabs(f.phi), 0.0f, 1.0f);
  float des_psi_mag;
  if (nav.mode_hdng == 12) {
    des_psi_mag = f.psi_ind_mag[dg] - f.phi_ind[dg] - f.P;
  } else if (nav.mode_hdng == 11) {
    des_psi_mag = nav.hdg_hold_mag;
  } else {
    const float sign = nav.loc_is_back ? -1.0f : 1.0f;
    const float nav_error = clampf(sign * (nav.hdef_dot[src] + s.def_dot * v.ott_def_sec_into_future) *
                                       v.ott_def_dot_off_for_full_def,
                                   -30.0f, 30.0f);
    m.hdng_tune = clampf(m.hdng_tune + nav_error * dt * trim_wash / v.ott_def_sec_to_tune, -30.0f, 30.0f);
    des_psi_mag = wrap360(nav.course_true[src] + env.mag_var + clampf(nav_error + m.hdng_tune, -30.0f, 30.0f) +
                          (nav.loc_is_back ? 180.0f : 0.0f));
  }
  const float limit = bank_limit(f);
  if (!net.getting_FD) nav.fd_roll = clampf(wrap180(des_psi_mag - f.psi_ind_mag[dg]), -limit, limit);
  if (!servo_on) return;
  const float err = nav.fd_roll - f.phi;
  m.roll_tune =
      clampf((m.roll_tune + err * dt * trim_wash / v.ott_phi_sec_to_tune) * (1.0f - dt * (1.0f - trim_wash)),
             -0.5f, 0.5f);
  h.AP_roll = (err - f.P * v.ott_phi_sec_into_future + m.roll_tune) / v.ott_phi_deg_off_for_full_def * s.c_rat_hdng;
}

// The vertical-speed law: the pitch that flies the wanted climb rate, from
// the altitude error, the vertical-speed target or the glide path.
float vertical_speed_law(const flt_struct& f, const veh_struct& v, const measured& s, int src, float dt) {
  const float vmax = con.fpmtomsc * fltmax2(std::fabs(nav.vvi_hold_fpm), 500.0f);
  float w = 0.0f;
  if (nav.mode_alt_ == 14) w = nav.vvi_hold_fpm * con.fpmtomsc;
  if (nav.mode_alt_ == 15) w = clampf((nav.alt_hold_ft_use - f.h_ind_ft) * con.fttomtrs * 0.05f, -vmax, vmax);
  if (nav.mode_vnav == 21) {
    const float sign = nav.loc_is_back ? -1.0f : 1.0f;
    w = -f.V_msc * std::sin(con.degtorad * (nav.slope[src] * sign + nav.vdef_dot[src]));
    // The flare: the descent dies away over the last 30 m.
    if (f.y_agl_mtr < 30.0f) w = w * f.y_agl_mtr / 30.0f;
  }
  const float e = w - con.fpmtomsc * f.vvi_ind_fpm;
  const float d = fltmax2(fltmax2(1.0f, std::fabs(1.1f * e)), fltmax2(std::fabs(1.1f * w), f.V_msc));
  const float gw = con.radtodeg * std::asin(w / d);
  const float ge = con.radtodeg * std::asin(e / d);
  m.ptch_tune = clampf(m.ptch_tune + ge * dt / v.ott_the_sec_to_tune, -10.0f, 10.0f);
  return m.ptch_tune + ge + gw - s.the_dot * v.ott_vvi_sec_into_future;
}

void pitch_channel(const flt_struct& f, const veh_struct& v, const measured& s, int src, int ah, float dt,
                   handover& h) {
  if (!net.getting_FD) {
    if (nav.mode_alt_ == 17)
      nav.fd_ptch = nav.syn_hold_deg;
    else if (nav.mode_alt_ == 13 || nav.mode_alt_ == 16)
      nav.fd_ptch = s.del_v_kts * v.ott_the_deg_per_kt;
    else
      nav.fd_ptch = vertical_speed_law(f, v, s, src, dt);
    nav.fd_ptch = clampf(nav.fd_ptch, -20.0f, 20.0f);
  }
  if (nav.mode_fdir != 2) return;
  const float err = nav.fd_ptch - f.the_ind[ah];
  m.trim_tune = clampf(m.trim_tune + err / v.ott_the_sec_to_tune * dt, -0.5f, 0.5f);
  h.AP_ptch = ((err - s.the_dot * v.ott_the_sec_into_future) / v.ott_the_deg_off_for_full_def + m.trim_tune) *
              s.c_rat_ptch;
  h.ptch_servo_acted = true;
}

void autopilot_stages(int p, handover& h) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const float dt = mnw.prd_FM;
  const int src = nav.HSIsel == 2 ? 4 : intlim(nav.HSIsel, 0, 1);
  const int ah = intlim(nav.otto_ah_vac_ele, 0, 1);
  const int dg = intlim(nav.otto_dg_vac_ele, 0, 1);

  raise_director(v);
  const engagement e = engagements(v);
  take_targets(e, f, ah);
  interlocks(e, f, v);
  captures(f, src);
  knots_mach(f, v);
  const measured s = measure(f, v, src, ah, dt, h);

  const bool power = powered(f);
  const bool auto_on = power && nav.mode_fdir > 0;
  const bool servo_on = power && nav.mode_fdir == 2;
  if (net.getting_FD) {
    // A director supplied from outside that is no number commands nothing.
    nav.fd_ptch = finite_or_0(nav.fd_ptch);
    nav.fd_roll = finite_or_0(nav.fd_roll);
  } else {
    nav.fd_ptch = nav.fd_roll = 0.0f;
  }

  if (auto_on && nav.mode_thro == 10) autothrottle(f, v, s, dt);

  if (v.has_tailrotor &&
      (set.auto_coord_helos || (servo_on && (nav.mode_hdng == 11 || nav.mode_hdng == 12 || nav.mode_hnav == 19))))
    h.AP_hdng = -(0.1f * h.beta_use + 0.05f * f.R) * s.c_rat_antitrq;

  if (auto_on && (nav.mode_hdng == 11 || nav.mode_hdng == 12 || nav.mode_hnav == 19)) {
    roll_channel(f, v, s, src, dg, servo_on, dt, h);
  } else {
    m.hdng_tune = m.roll_tune = 0.0f;
  }

  if (auto_on && ((nav.mode_alt_ >= 13 && nav.mode_alt_ <= 17) || nav.mode_vnav == 21)) {
    pitch_channel(f, v, s, src, ah, dt, h);
  } else {
    m.ptch_tune = f.the_ind[ah];
    m.trim_tune = f.elev_trim;
  }
  m.kts_old = f.v_ind_kts;
  m.alp_old = h.alph_use;
}

// ---- control mixing and artificial stability -------------------------------------

// The low- and high-speed weights of one axis at speed v between lo and hi.
void blend(float v, float lo, float hi, float* low, float* high) {
  if (lo == hi) {
    *low = *high = 0.5f;
    return;
  }
  *low = clampf(1.0f - (v - lo) / (hi - lo), 0.0f, 1.0f);
  *high = clampf((v - lo) / (hi - lo), 0.0f, 1.0f);
}

void artificial_stability(const flt_struct& f, const veh_struct& v, const handover& h) {
  if (net.getting_astab) {
    mnw.AS_ptch = finite_or_0(mnw.AS_ptch);
    mnw.AS_roll = finite_or_0(mnw.AS_roll);
    mnw.AS_hdng = finite_or_0(mnw.AS_hdng);
    return;
  }
  const float spd = f.v_ind_kts;
  float lo_p, hi_p, lo_y, hi_y, lo_r, hi_r;
  blend(spd, v.ASlo_the_V, v.AShi_the_V, &lo_p, &hi_p);
  blend(spd, v.ASlo_psi_V, v.AShi_psi_V, &lo_y, &hi_y);
  blend(spd, v.ASlo_phi_V, v.AShi_phi_V, &lo_r, &hi_r);
  const float fade = clampf(0.2f * spd, 0.0f, 1.0f);

  const float d_p = mnw.YK_ptch + h.AP_ptch + f.elev_trim;
  const float d_y = mnw.YK_hdng + h.AP_hdng + f.rudd_trim;
  const float d_r = mnw.YK_roll + h.AP_roll + f.ailn_trim;

  float L_p = (d_p * v.ASlo_max_thedot - f.Q) * v.ASlo_thedot_k;
  float L_y = (d_y * v.ASlo_max_psidot - f.R) * v.ASlo_psidot_k;
  float L_r = (d_r * v.ASlo_max_phidot - f.P) * v.ASlo_phidot_k;
  if (v.lo_speed_is_position) {
    L_p += v.ASlo_the_k * wrap180(d_p * v.ASlo_max_the - f.the);
    L_r += v.ASlo_phi_k * wrap180(d_r * v.ASlo_max_phi - f.phi);
  }
  float H_p = (d_p * v.AShi_max_G - f.g_nrml) * v.AShi_G_k - h.Glo_dot * v.AShi_Gdot_k +
              (d_p * v.AShi_max_alpha - h.alph_use) * v.AShi_alpha_k - h.alp_dot * v.AShi_alphadot_k;
  float H_y = (d_y * v.AShi_max_beta - h.beta_use) * v.AShi_beta_k - f.R * v.AShi_betadot_k;
  float H_r = (d_r * v.AShi_max_phidot - f.P) * v.AShi_phidot_k;
  if (!set.yaw_damper_on) L_y = H_y = 0.0f;
  if (!set.art_stab_on) L_p = L_y = L_r = H_p = H_y = H_r = 0.0f;

  mnw.AS_ptch = (L_p * lo_p + H_p * hi_p * fade) * h.c_rat_artstab;
  mnw.AS_hdng = (L_y * lo_y + H_y * hi_y * fade) * h.c_rat_artstab;
  mnw.AS_roll = (L_r * lo_r + H_r * hi_r * fade) * h.c_rat_artstab;
  if (failed(f, 46)) mnw.AS_ptch = mnw.AS_hdng = mnw.AS_roll = 0.0f;
  if (f.onground_all) mnw.AS_hdng = 0.0f;
}

void trims(flt_struct& f, const veh_struct& v, const handover& h, float dt) {
  if (v.auto_trim_EQ) f.elev_trim += 0.1f * mnw.YK_ptch * dt;
  // The autopilot trims away its own elevator.
  if (h.ptch_servo_acted) f.elev_trim += 0.1f * h.AP_ptch * dt;
  f.elev_trim = clampf(f.elev_trim, -v.min_trim_elev, v.max_trim_elev);
  if (failed(f, 24)) f.elev_trim = 0.0f;
  f.ailn_trim = clampf(f.ailn_trim, -v.min_trim_ailn, v.max_trim_ailn);
  if (failed(f, 23)) f.ailn_trim = 0.0f;
  f.rudd_trim = clampf(f.rudd_trim, -v.min_trim_rudd, v.max_trim_rudd);
  if (failed(f, 25)) f.rudd_trim = 0.0f;
}

void mixing(flt_struct& f, const veh_struct& v, const handover& h) {
  if (net.getting_flightcons) {
    f.FC_ptch = finite_or_0(f.FC_ptch);
    f.FC_roll = finite_or_0(f.FC_roll);
    f.FC_hdng = finite_or_0(f.FC_hdng);
    return;
  }
  // Full authority from two thirds of the hydraulic pressure; the manual
  // reversion's share without it.
  const float g = fltmax2(v.manual_reversion_rat, clampf(1.5f * rel.hyd_rat, 0.0f, 1.0f));
  float ptch = (mnw.YK_ptch + h.AP_ptch + mnw.AS_ptch) * g + v.elev_tab;
  float hdng = (mnw.YK_hdng + h.AP_hdng + mnw.AS_hdng) * g + v.rudd_tab;
  float roll = (mnw.YK_roll + h.AP_roll + mnw.AS_roll) * g + v.ailn_tab;
  if (std::fabs(v.rudd_with_ailn_rat) > 0.01f) hdng += roll * v.rudd_with_ailn_rat;
  if (std::fabs(v.elev_with_flap_rat) > 0.01f) ptch += f.flap_rat * v.elev_with_flap_rat;
  if (!v.is_flying_stab) ptch += f.elev_trim;
  hdng += f.rudd_trim;
  roll += f.ailn_trim;
  ptch = clampf(ptch, -1.0f, 1.0f);
  hdng = clampf(hdng, -1.0f, 1.0f);
  roll = clampf(roll, -1.0f, 1.0f);
  // Jammed surfaces move one way only.
  if (failed(f, 17)) roll = clampf(roll, 0.0f, 1.0f);
  if (failed(f, 18)) roll = clampf(roll, -1.0f, 0.0f);
  if (failed(f, 19)) ptch = clampf(ptch, -1.0f, 0.0f);
  if (failed(f, 20)) ptch = clampf(ptch, 0.0f, 1.0f);
  if (failed(f, 21)) hdng = clampf(hdng, 0.0f, 1.0f);
  if (failed(f, 22)) hdng = clampf(hdng, -1.0f, 0.0f);
  f.FC_ptch = ptch;
  f.FC_hdng = hdng;
  f.FC_roll = roll;
}

// At the moment the wheels first touch: armed spoilers out, reversers in,
// the autopilot off, the auto-brake on. The commands are carried out
// directly, not through whatever key the user bound to them, and reverse is
// set, not toggled, so a bounce never takes it off again.
void touchdown(flt_struct& f, const veh_struct& v) {
  if (f.onground_any && !m.old_onground_any && f.V_msc > 1.0f) {
    if (v.sbrk_on_td_EQ && f.sbrk_rqst < 0.0f) f.sbrk_rqst = 1.0f;
    if (v.revt_on_td_EQ && f.CONT_prop_mode[0] != 3) command(1);
    if (otto_running()) command(9);
    if (v.fbrk_on_td_EQ && set.auto_brake_lvl >= 2 && set.auto_brake_lvl <= 5) f.parkbrake = 1.0f;
  }
  m.old_onground_any = f.onground_any;
}

void idle_braking(flt_struct& f, const veh_struct& v) {
  float t = 1.0f;
  for (int en = 0; en < engines(v); en++) t = fltmin2(t, f.CONT_thro_ref[en]);
  const bool idle = t < 0.1f;
  if (m.old_atidle == 0.0f && idle && set.auto_brake_lvl == 0) f.parkbrake = 1.0f;
  m.old_atidle = idle ? 1.0f : 0.0f;
}

// A castering nosewheel is steered by the wheel brakes at taxi speed.
void brake_steering(flt_struct& f, const veh_struct& v) {
  const bool leg = v.steer_gear >= 67 && v.steer_gear <= 72;
  if (leg && v.nw_steerdeg1 < 0.01f && !mnw.eq_ped_wibrk && f.tire_omega[v.steer_gear] < v.nw_cutoff_omega) {
    const float u = steering_input();
    f.l_brake_add = clampf(-u, 0.0f, 1.0f);
    f.r_brake_add = clampf(u, 0.0f, 1.0f);
  } else if (f.l_brake_add > 0.9f || f.r_brake_add > 0.9f) {
    f.parkbrake = 0.0f;  // a firm toe brake releases the parking brake
  }
}

void couplings(flt_struct& f, const veh_struct& v) {
  if (v.flaps_with_gear_EQ) f.flap_rqst = f.gear_handle;
  if (v.flaps_with_vec_EQ) f.flap_rqst = f.vect_rat * f.vect_rat;
  if (v.sweep_with_vect_EQ) f.swdi_rqst = 1.0f - f.vect_rat;
  if (v.sweep_with_flaps_EQ) f.swdi_rqst = 1.0f - std::sqrt(fltmax2(f.flap_rat, 0.0f));
  f.slat_rqst = f.flap_rqst > 0.01f ? 1.0f : 0.0f;
  if (v.slatEQ && !failed(f, 30) && v.slat_with_stall_EQ && f.v_ind_kts > 0.25f * con.msctokts * v.est_Vs_msc) {
    for (int i = 8; i <= 27; i++) {
      if (std::fabs(v.dihednow[i]) >= 45.0f || !v.part_eq[i] || failed(f, 123 + i)) continue;
      if (f.alpha_el[i][0][0] > v.alpha_max[i] - 5.0f) f.slat_rqst = 1.0f;
    }
  }
}

void mixing_stages(int p, const handover& h) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  artificial_stability(f, v, h);
  trims(f, v, h, mnw.prd_FM);
  mixing(f, v, h);
  touchdown(f, v);
  idle_braking(f, v);
  brake_steering(f, v);
  couplings(f, v);
}

}  // namespace

void update_autopilot(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  handover h;
  autopilot_stages(p, h);
  mixing_stages(p, h);
  update_engine_automation(p);
}

void AUTOPILOT_reset() { m = memory(); }

void AUTOPILOT_set_slot_command(void (*command)(int slot)) { slot_command = command; }
