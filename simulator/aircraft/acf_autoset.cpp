// The automatic settings: what a design derives from what its designer
// entered. Everything written here lies in the persistent body, so the
// aircraft editor saves it with the design, and a second run changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

#if defined(HL_PROGRAM_SIMULATOR)
#include "simulator/ui/set_struct.h"
#endif

namespace {

using elements = int32_t (veh_body_struct::*)[73][10];
using per_part = float (veh_body_struct::*)[73];

// The control families whose element flags give each part a first element
// (elR) and one past its last (elT).
struct family {
  elements on;
  per_part elR, elT;
};
constexpr family kFamilies[] = {
    {&veh_body_struct::ail1, &veh_body_struct::ail1_elR, &veh_body_struct::ail1_elT},
    {&veh_body_struct::ail2, &veh_body_struct::ail2_elR, &veh_body_struct::ail2_elT},
    {&veh_body_struct::elev, &veh_body_struct::elev_elR, &veh_body_struct::elev_elT},
    {&veh_body_struct::rudd, &veh_body_struct::rudd_elR, &veh_body_struct::rudd_elT},
    {&veh_body_struct::spo1, &veh_body_struct::spo1_elR, &veh_body_struct::spo1_elT},
    {&veh_body_struct::spo2, &veh_body_struct::spo2_elR, &veh_body_struct::spo2_elT},
    {&veh_body_struct::yawb, &veh_body_struct::yawb_elR, &veh_body_struct::yawb_elT},
    {&veh_body_struct::sbrk, &veh_body_struct::sbrk_elR, &veh_body_struct::sbrk_elT},
    {&veh_body_struct::flap, &veh_body_struct::flap_elR, &veh_body_struct::flap_elT},
};

int elements_of(const veh_struct& v, int part) { return intlim(v.els[part], 0, 10); }

bool in(int t, int lo, int hi) { return t >= lo && t <= hi; }
bool one_of(int t, std::initializer_list<int> list) {
  for (int k : list)
    if (t == k) return true;
  return false;
}

void propellers_and_rotors(int p, veh_struct& v) {
  const int points = intlim(v.num_thrustpoints, 0, 8);
  for (int en = 0; en < points; en++) {
    if (have_this_part(p, en, 3))
      v.prop_type[en] = 9;  // a jet: no disc
    else
      v.prop_type[en] = intlim(v.prop_type[en], 0, 8);
  }

  v.has_gear = 0;
  for (int part = 67; part <= 72; part++)
    if (have_this_part(p, part, 6)) v.has_gear = 1;

  // Derived afresh: a tail rotor taken off the design goes with it.
  v.has_collective = 0;
  v.collective_en = 0;
  v.has_tailrotor = 0;
  for (int en = 0; en < points; en++) {
    if (!have_this_part(p, en, 6)) continue;
    if (v.prop_type[en] == 5) v.has_tailrotor = 1;
    if (v.prop_type[en] == 3) {
      v.has_collective = 1;
      v.collective_en = en;
    }
  }
}

void sides(int p, veh_struct& v) {
  for (int part = 0; part < 73; part++) {
    if (!have_this_part(p, part, 6)) continue;
    if (part <= 7 || in(part, 28, 43))
      v.is_left[part] = v.Xarm[part] < -0.01f ? 1 : 0;
    else if (part <= 17)
      v.is_left[part] = (part % 2 == 0) ? 1 : 0;
    else if (part <= 19 || part >= 44)
      v.is_left[part] = 0;
    // 20 to 27 keep the side the designer gave them.
    v.lat_sign[part] = v.is_left[part] ? -1.0f : 1.0f;
  }
}

void surface_flags(int p, veh_struct& v) {
  v.flapEQ = 0;
  v.slatEQ = 0;
  v.sbrkEQ = v.brake_area > 0.1f ? 1 : 0;
  v.vardihedEQ = 0;
  v.varsweepEQ = 0;
  v.varincEQ = 0;
  for (int part = 8; part <= 27; part++) {
    if (!have_this_part(p, part, 6)) continue;
    for (int el = 0; el < elements_of(v, part); el++) {
      if (v.flap[part][el] || (v.ail1[part][el] && v.ail1_flaps > 0.01f) ||
          (v.ail2[part][el] && v.ail2_flaps > 0.01f))
        v.flapEQ = 1;
      if (v.slat[part][el]) v.slatEQ = 1;
      if (v.sbrk[part][el]) v.sbrkEQ = 1;
      if (v.vardihed[part]) v.vardihedEQ = 1;
      if (v.varsweep[part]) v.varsweepEQ = 1;
      if (v.varinc[part]) v.varincEQ = 1;
    }
  }
}

void element_geometry(int p, veh_struct& v) {
  for (int part = 0; part < 73; part++) {
    for (const family& f : kFamilies) {
      (v.*f.elR)[part] = 10.0f;
      (v.*f.elT)[part] = 0.0f;
    }
    if (!have_this_part(p, part, 6)) continue;
    const int els = elements_of(v, part);
    // A part without elements has no element length (not an infinity).
    v.element_len[part] = els > 0 ? v.semilen_SEG[part] / (float)els : 0.0f;
    const float root = v.Croot[part], tip = v.Ctip[part];
    const float cos_sweep = std::cos(v.sweep1[part] * 3.14159265f / 180.0f);
    for (int el = 0; el < els; el++) {
      for (const family& f : kFamilies) {
        if (!(v.*f.on)[part][el]) continue;
        (v.*f.elR)[part] = fltmin2((v.*f.elR)[part], (float)el);
        (v.*f.elT)[part] = fltmax2((v.*f.elT)[part], (float)(el + 1));
      }
      const float c_in = root + (tip - root) * (float)el / (float)els;
      const float c_out = root + (tip - root) * (float)(el + 1) / (float)els;
      const float sum = c_in + c_out;
      v.s[part][el] = sum * 0.5f * v.semilen_SEG[part] * cos_sweep / (float)els;
      // The mean aerodynamic chord of a trapezoid; nothing for an element
      // without chord.
      v.mac[part][el] = sum != 0.0f ? 2.0f / 3.0f * (sum - c_in * c_out / sum) : 0.0f;
    }
  }
}

// What the panel of the user's aircraft carries.
void panel_flags(veh_struct& v) {
  int32_t* flags[] = {&v.has_radar,      &v.has_SC_fd,      &v.has_DC_fd,        &v.has_stallwarn,
                      &v.has_clutchswitch, &v.has_prerotate, &v.has_idlespeed,    &v.has_FADECswitch,
                      &v.has_asi_set,    &v.has_vvi_set,    &v.has_hdg_set,      &v.has_alt_set,
                      &v.has_mixture,    &v.has_knots_mach, &v.has_press_controls, &v.has_radalt,
                      &v.has_hsi,        &v.beaconEQ};
  // The marker beacon lights too: a panel that lost them must not keep them.
  for (int32_t* f : flags) *f = 0;

#if defined(HL_PROGRAM_SIMULATOR)
  set.auto_fea_EQ = set.battery_EQ = set.avionics_EQ = 0;
  set.generator_EQ = set.inverter_EQ = set.fuelpump_EQ = 0;
  float* centre[5] = {&set.thro_x_ctr, &set.prop_x_ctr, &set.mixt_x_ctr, &set.heat_x_ctr, &set.cowl_x_ctr};
  int count[5] = {0, 0, 0, 0, 0};
  for (float* c : centre) *c = 0.0f;
#endif

  for (int i = 0; i < 300; i++) {
    const int t = v.ins_type[i];
#if defined(HL_PROGRAM_SIMULATOR)
    // Throttle, propeller, mixture, carburettor heat and cowl flap handles.
    const int handle = in(t, 47, 48) ? 0 : in(t, 49, 50) ? 1 : in(t, 51, 52) ? 2 : in(t, 53, 54) ? 3 : t == 55 ? 4 : -1;
    if (handle >= 0) {
      *centre[handle] += v.ins_x[i];
      count[handle]++;
    }
    if (t == 6) set.auto_fea_EQ = 1;
    if (t == 29) set.battery_EQ = 1;
    if (t == 30) set.avionics_EQ = 1;
    if (t == 31) set.generator_EQ = 1;
    if (t == 32) set.inverter_EQ = 1;
    if (t == 33) set.fuelpump_EQ = 1;
    if (t == 188) {
      // The orbiter's primary display brings its horizon, HSI and Mach
      // elements, sized to the room its tapes leave them and scaled with
      // it: the horizon between the upper tapes' read-outs, the HSI below
      // it clear of the deceleration tape and inside the display's foot,
      // the Mach window between the two.
      const float x = v.ins_x[i], y = v.ins_y[i];
      const float k = v.ins_size[i] > 0.0f && std::isfinite(v.ins_size[i]) ? v.ins_size[i] : 1.0f;
      const struct {
        int slot, type;
        float dx, dy, size;
      } added[3] = {{299, 166, 0.0f, 70.0f, 0.8f}, {298, 169, 0.0f, -80.0f, 0.7f}, {297, 180, 0.0f, 2.0f, 0.8f}};
      for (const auto& a : added) {
        v.ins_type[a.slot] = a.type;
        v.ins_size[a.slot] = a.size * k;
        v.ins_x[a.slot] = x + a.dx * k;
        v.ins_y[a.slot] = y + a.dy * k;
      }
    }
#endif
    if (in(t, 334, 336)) v.has_radalt = 1;
    if (in(t, 110, 121) || in(t, 167, 169) || in(t, 557, 558) || t == 583) v.has_hsi = 1;
    if (one_of(t, {185, 186, 187, 371, 372, 373, 191, 333})) v.has_radar = 1;
    if (t == 37) v.has_SC_fd = 1;
    if (t == 403) v.has_DC_fd = 1;
    if (t == 339) v.has_stallwarn = 1;
    if (t == 446) v.has_clutchswitch = 1;
    if (t == 15) v.has_prerotate = 1;
    if (t == 411) v.has_idlespeed = 1;
    if (t == 9) v.has_FADECswitch = 1;
    if (one_of(t, {282, 494, 290})) v.has_asi_set = 1;
    if (one_of(t, {283, 495, 291})) v.has_hdg_set = 1;
    if (one_of(t, {284, 496, 292})) v.has_alt_set = 1;
    if (t == 293) v.has_vvi_set = 1;
    if (t == 51 || t == 52) v.has_mixture = 1;
    if (t == 213 || t == 214) v.beaconEQ = 1;
    if (t == 476) v.has_knots_mach = 1;
    if (in(t, 416, 421)) v.has_press_controls = 1;
    if (in(t, 110, 121)) v.has_hdg_set = 1;
  }

#if defined(HL_PROGRAM_SIMULATOR)
  for (int k = 0; k < 5; k++)
    if (count[k] > 0) *centre[k] /= (float)count[k];
#endif
}

void sound_references(veh_struct& v) {
  if (v.snd_kias < 1.0f) v.snd_kias = v.Vne_kts;
  if (v.snd_n1 < 1.0f) v.snd_n1 = 100.0f;
  if (v.snd_rpm_prp < 1.0f) {
    for (int en = 0; en < intlim(v.num_thrustpoints, 0, 8); en++) {
      const int k = v.prop_type[en];
      if (one_of(k, {0, 1, 2, 4, 5, 8})) v.snd_rpm_prp = 2500.0f;
      if (k == 3 || k == 7) v.snd_rpm_prp = 400.0f;
      if (k == 6) v.snd_rpm_prp = 100.0f;
    }
  }
  if (v.snd_rpm_eng < 1.0f) {
    for (int en = 0; en < intlim(v.num_engines, 0, 8); en++) {
      const int k = v.engn_type[en];
      if (k == 0 || k == 1 || k == 3) v.snd_rpm_eng = 2500.0f;
      if (k == 2 || k == 8) v.snd_rpm_eng = 1900.0f;
    }
  }
}

void trims(veh_struct& v) {
  float* range[6] = {&v.min_trim_elev, &v.max_trim_elev, &v.min_trim_ailn,
                     &v.max_trim_ailn, &v.min_trim_rudd, &v.max_trim_rudd};
  bool none = true;
  for (float* r : range)
    if (!(*r < 0.005f)) none = false;
  if (none) {
    v.min_trim_elev = v.max_trim_elev = 0.5f;
    v.min_trim_ailn = v.max_trim_ailn = 0.25f;
    v.min_trim_rudd = v.max_trim_rudd = 0.25f;
  }
  for (float* r : range) *r = fltmax2(*r, 0.001f);
  for (float* r : {&v.elev_trim_speedrat, &v.ailn_trim_speedrat, &v.rudd_trim_speedrat})
    if (*r == 0.0f) *r = 1.0f;
}

// The autopilot's laws divide by six of its tuning values, with these
// defaults: a designer's own tuning that leaves one of them at zero or below
// gets the default for it, and the error log says so.
const struct {
  float veh_struct::*field;
  float value;
  const char* name;
} kDivisors[] = {{&veh_struct::ott_asi_kts_off_for_full_def, 10.0f, "ott_asi_kts_off_for_full_def"},
                 {&veh_struct::ott_phi_deg_off_for_full_def, 60.0f, "ott_phi_deg_off_for_full_def"},
                 {&veh_struct::ott_phi_sec_to_tune, 20.0f, "ott_phi_sec_to_tune"},
                 {&veh_struct::ott_def_sec_to_tune, 20.0f, "ott_def_sec_to_tune"},
                 {&veh_struct::ott_the_deg_off_for_full_def, 45.0f, "ott_the_deg_off_for_full_def"},
                 {&veh_struct::ott_the_sec_to_tune, 10.0f, "ott_the_sec_to_tune"}};

void autopilot_divisors(int p, veh_struct& v) {
  for (const auto& d : kDivisors) {
    float& x = v.*d.field;
    if (x > 0.0f && std::isfinite(x)) continue;
    if (xer) {
      std::fprintf(xer, "Aircraft %d (%.500s): autopilot tuning %s was %g, now %g\n", p, v.name, d.name,
                   (double)x, (double)d.value);
      std::fflush(xer);
    }
    x = d.value;
  }
}

void autopilot(int p, veh_struct& v) {
  if (v.custom_autopilot != 0) {
    autopilot_divisors(p, v);
    return;
  }
  for (const auto& d : kDivisors) v.*d.field = d.value;
  v.ott_asi_ratio = 0.04f;
  v.ott_asi_sec_into_future = 20.0f;
  v.ott_phi_ratio = 1.0f;
  v.ott_phi_sec_into_future = 1.0f;
  v.ott_def_sec_into_future = 60.0f;
  v.ott_def_dot_off_for_full_def = 4.0f;
  v.ott_the_ratio = v.has_collective == 1 ? 0.25f : 1.0f;
  v.ott_the_sec_into_future = 5.0f;
  v.ott_the_deg_per_kt = 0.5f;
  v.ott_vvi_sec_into_future = 5.0f;
}

void when_zero(float& field, float value) {
  if (field == 0.0f) field = value;
}

// A tail station of the first body that does not lie behind the one before
// it is pulled just behind it, so the body closes towards its tail.
void body_tail(veh_struct& v) {
  for (int r = 12; r < 20; r++) {
    for (int k = 0; k < 18; k++) {
      if (v.body_Z[44][r][k] > v.body_Z[44][r - 1][k]) continue;
      v.body_X[44][r][k] = v.body_X[44][r - 1][k];
      v.body_Y[44][r][k] = v.body_Y[44][r - 1][k];
      v.body_Z[44][r][k] = v.body_Z[44][r - 1][k] + 0.001f;
    }
  }
}

}  // namespace

void ACF_autoset(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  veh_struct& v = veh[p];

  propellers_and_rotors(p, v);

  v.tailnum[6] = 0;
  v.author[112] = 0;
  v.descrip[112] = 0;
  v.ICAO[39] = 0;

  if (v.ASlo_the_V == 0.0f && v.ASlo_psi_V == 0.0f && v.ASlo_phi_V == 0.0f && v.AShi_the_V == 0.0f &&
      v.AShi_psi_V == 0.0f && v.AShi_phi_V == 0.0f) {
    v.ASlo_the_V = v.ASlo_psi_V = v.ASlo_phi_V = v.ASloV_old_all;
    v.AShi_the_V = v.AShi_psi_V = v.AShi_phi_V = v.AShiV_old_all;
  }

  sides(p, v);
  surface_flags(p, v);
  element_geometry(p, v);
  if (p == 0) panel_flags(v);
  sound_references(v);
  trims(v);
  autopilot(p, v);

  when_zero(v.fuel_intro_time_prop, 5.0f);
  when_zero(v.fuel_intro_time_jet, 10.0f);
  when_zero(v.throt_time_prop, 1.0f);
  when_zero(v.throt_time_jet, 1.0f);
  when_zero(v.inertia_rat_prop, 1.0f);
  when_zero(v.spool_time_jet, 1.0f);
  when_zero(v.exhaust_rat, 1.0f);

  body_tail(v);

  if (v.HUD_ctr_y_OLD != 0.0f && v.HUD_ctr_y[0] == 0.0f) {
    v.HUD_ctr_y[0] = v.HUD_ctr_y_OLD;
    v.HUD_ctr_y_OLD = 0.0f;
    for (int k = 1; k <= 7; k++) v.HUD_ctr_y[k] = 555.0f;
  }
  for (float* cutout : {&v.ail1_vmax, &v.ail2_vmax, &v.spo1_vmax, &v.spo2_vmax})
    if (*cutout < 0.01f) *cutout = 9999.0f;
  if (v.vect_min_nace == 0.0f && v.vect_max_nace == 0.0f) {
    v.vect_min_nace = v.vect_min_disc;
    v.vect_max_nace = v.vect_max_disc;
  }
  v.HUD_ctr_y[8] = v.HUD_ctr_y[0];

  when_zero(v.max_ITT, 680.0f);
  when_zero(v.max_EGT, 1450.0f);
  when_zero(v.max_CHT, 350.0f);
  when_zero(v.max_OILT, 245.0f);
  when_zero(v.max_OILP, 20.0f);

  if (v.flap_deftime < 0.1f) v.flap_deftime = 1.0f;
  for (int part = 67; part <= 72; part++)
    if (v.gear_cyctim[part] < 0.1f) v.gear_cyctim[part] = 1.0f;

  v.is_flying_stab = 0;
  for (int el = 0; el < elements_of(v, 16); el++)
    if (v.inc_trim[16][el]) v.is_flying_stab = 1;

  // A surface hinged ahead of the centre of gravity acts in the reversed sense.
  for (int part = 8; part <= 27; part++)
    v.rev_con[part] = (v.Zarm[part] + v.Croot[part] * (0.25f + 0.25f * v.delta_fac[part]) < v.cgZ) ? 1 : 0;
}
