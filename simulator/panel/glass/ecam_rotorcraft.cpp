// The ECAM rotorcraft page: a compound rotorcraft's engine (engine 0,
// driving the propeller, thrust point 0) and lifting rotor (thrust point 1).
// While one of five conditions holds it shows and speaks a warning and
// keeps the master caution lit; otherwise it lists the values of the page
// nav.mode_ecam selects.
#include <cmath>
#include <string>

#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/panel/glass/ecam.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace {

// The last warning raised, kept after it clears until the next replaces it.
std::string& warn_str() {
  static std::string s;
  return s;
}

struct value_line {
  const char* label;  // 18 characters, the number placed after them
  float value;
  int dig, dec;
};

int rotorcraft_warning(float flapping) {
  const flt_struct& f = flt[0];
  const float rotor = f.POINT_tac_rad[1];
  if (f.POINT_pitch_deg_use[1] > 6.0f && rotor < 250.0f * con.rpmtorsc) return 1;
  if (flapping > 7.0f && rotor > 50.0f * con.rpmtorsc) return 2;
  if (flapping > 6.0f && rotor > 50.0f * con.rpmtorsc) return 3;
  if (f.v_ind_kts >= 50.0f && f.v_ind_kts <= 80.0f && f.gear_handle == 0.0f) return 4;
  if (f.v_ind_kts > 130.0f && f.gear_handle != 0.0f) return 5;
  return 0;
}

}  // namespace

const std::string& ecam_warn_str() { return warn_str(); }

void ecam_rotorcraft_page() {
  const flt_struct& f = flt[0];
  const auto& v = veh[0];
  const float flapping = std::sqrt(f.cyclic_elev_blad_alph[1] * f.cyclic_elev_blad_alph[1] +
                                   f.cyclic_ailn_blad_alph[1] * f.cyclic_ailn_blad_alph[1]);

  set.ecam_warning = 0;
  if (mnw.totl_time > set.warning_suppress_timeout) {
    static const char* const texts[6] = {"", "Collective High", "Flapping Critical", "Flapping Warning",
                                         "Gear Up", "Gear Down"};
    set.ecam_warning = rotorcraft_warning(flapping);
    if (set.ecam_warning > 0) warn_str() = texts[set.ecam_warning];
  }

  if (set.ecam_warning > 0) {
    // Every two seconds while it holds; each utterance cuts off the last.
    if (mnw.puff05) SPEECH_speakstring(warn_str(), 0);
    set.master_caution_timeout = mnw.totl_time + 0.1f;
    TEXT_plot_string(-70.0f, 40.0f, warn_str(), 0);
    return;
  }

  // The advance ratio against the rotor's tip speed, held away from 0.
  float tip = f.POINT_tac_rad[1] * v.semilen_SEG[1];
  if (tip > -0.1f && tip < 0.1f) tip = tip < 0.0f ? -0.1f : 0.1f;
  const float mu = f.V_msc / tip;
  const float engine_rpm = f.ENGN_tacrad[0] * con.rsctorpm;
  const float oil = f.ENGN_OILP[0] * v.max_OILP;
  const float rotor_lift = f.POINT_thrust[1] * con.ntntolbs;
  const float anem = f.AV_msc * con.msctokts * (v.asi_is_kts ? 1.0f : con.nm_to_sm);
  const float power_hp = f.ENGN_power[0] * con.watttohp;

  const value_line page0[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Oil Pressure      ", oil, 4, 0},
      {"Hi Pressure Fuel  ", oil, 4, 0},
      {"Lo Pressure Fuel  ", oil * 0.25f, 4, 0},
      {"Alternator L Amps ", f.ENGN_bat_amp[0] * 20.0f, 4, 0},
      {"Alternator R Amps ", f.ENGN_bat_amp[0] * 20.0f, 4, 0},
      {"Charging Amps     ", f.ENGN_bat_amp[0] * 40.0f, 4, 0},
      {"Rotor Lift        ", rotor_lift, 4, 0},
      {"Battery Voltage   ", 14.0f, 4, 0},
  };
  const value_line page1[] = {
      {"Airspeed Anem     ", anem, 4, 0},
      {"Mu                ", mu, 4, 3},
      {"Rotor Flapping    ", flapping, 4, 1},
      {"Rotor Pitch       ", f.POINT_pitch_deg_use[1], 4, 1},
      {"Rotor RPM         ", f.POINT_tac_rad[1] * con.rsctorpm, 4, 0},
      {"Spindle Trim Pos %", f.rotr_trim * 100.0f, 3, 0},
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Rotor Lift        ", rotor_lift, 4, 0},
  };
  const value_line page2[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Rotor  RPM        ", f.POINT_tac_rad[1] * con.rsctorpm, 4, 0},
      {"Spindle F/A       ", f.cyclic_elev_command[1] + f.vert_disc_cant_vector[1] - 90.0f, 4, 1},
      {"Spindle S/S       ", f.cyclic_ailn_command[1], 4, 1},
      {"Rotor Torque      ", f.ENGN_TRQ_nm[1] * con.nmtoftlb, 4, 0},
      {"Manifold Pressure ", f.ENGN_MPR[0], 4, 1},
      {"Water Temp        ", f.ENGN_OILT[0], 4, 0},
      {"Pitch Hold        ", 0.0f, 4, 0},
  };
  const value_line page3[] = {
      {"Airspeed Anem     ", anem, 4, 0},
      {"Mu                ", mu, 4, 3},
      {"Airspeed Hold     ", 0.0f, 4, 0},
      {"Prop Eff          ", f.POINT_prop_eff[0], 4, 2},
      {"Prop Pitch        ", f.POINT_pitch_deg_use[0], 4, 0},
      {"Fuse RTA          ", f.alpha, 4, 0},
      {"Pylon Angle       ", f.vert_nace_cant_vector[1] - 90.0f, 3, 0},
      {"Engine Power-Trq  ", power_hp, 4, 0},
  };
  // The manifold pressure has its own label here, as on page 2.
  const value_line page4[] = {
      {"Engine RPM        ", engine_rpm, 4, 0},
      {"Engine Trq        ", f.ENGN_TRQ_nm[0] * con.nmtoftlb, 4, 0},
      {"Engine Power-Trq  ", power_hp, 4, 0},
      {"Manifold Pressure ", f.ENGN_MPR[0], 4, 0},
      {"Thrust            ", f.POINT_thrust[0] * con.ntntolbs, 4, 0},
      {"Fuel Flow         ", f.ENGN_FF_kgs[0] * con.kgstolbs * 3600.0f, 4, 0},
  };
  struct page {
    const value_line* lines;
    int count;
  };
  const page pages[5] = {{page0, 9}, {page1, 8}, {page2, 8}, {page3, 8}, {page4, 6}};
  // nav.mode_ecam only selects; outside 0..4 no line shows.
  if (nav.mode_ecam < 0 || nav.mode_ecam > 4) return;
  const page& p = pages[nav.mode_ecam];
  float y = 50.0f;
  for (int k = 0; k < p.count; k++) {
    y -= 10.0f;
    plot_CC_ecam(-70.0f, y, p.lines[k].label, p.lines[k].value, p.lines[k].dig, p.lines[k].dec);
  }
}
