// The flight-condition gauges: magnetic compass, G-meter, angle of attack
// and the approach cue, stall lamp, total-energy variometer with its tones,
// radar altimeters with their decision height, the digital barometer
// setting and the outside-air thermometers.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/io/sound.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"

namespace {

// Sound slots of the variometer tones and the decision-height call.
constexpr int SND_CLIMB = 37, SND_SINK = 36, SND_MINIMUMS = 49;

// The layer-3 face over a needle, in the cockpit light.
void cover() { plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3); }
void needle(float ang) { plot_ins_overlay(0, 0, ang, 0, 1, 0, 1, 2); }

// Variometer memory, shared by every variometer slot.
struct vario_state {
  bool seeded = false;
  float e_o = 0, t_o = 0, del = 0;
  int o_warn_up = 0, o_warn_dn = 0;
};
vario_state g_vario;

// Radar altimeter memory: the lamp flashes from the start until clicked.
struct radalt_state {
  int below_dh = 1, below_2500 = 1, flash_2500 = 1, tog = 0;
};
radalt_state g_radalt;

int g_metric_units = 0;  // the digital thermometer shows Celsius

// One tone of the variometer: started and stopped on its edges, tuned while on.
void tone(int slot, int was_on, int is_on, float f) {
  if (was_on && !is_on) SOUND_stop_buffer(slot);
  if (!was_on && is_on) SOUND_play_buffer(slot, 1.0f, 0.01f);
  if (is_on) {
    f = fltlim(f, 0.01f, 2.0f);
    SOUND_set_frq_vol(slot, f, f);
  }
}

// The radar altimeters' faces: knob centre, lamp box centre and their art.
struct radalt_face {
  int type;
  float knob_x, knob_y, lamp_x, lamp_y;
};
constexpr radalt_face kRadaltFaces[] = {{334, 43, -47, -41, 42}, {335, 12, -46, -2, 51}};

// The round radar altimeter's scale: 500 ft at 165 degrees, then 74 degrees
// per 1,500 ft.
float radalt_ang(float h) { return h < 500.0f ? h * 165.0f / 500.0f : 165.0f + (h - 500.0f) * 74.0f / 1500.0f; }

}  // namespace

void update_compass() {
  const float x = ins_type == 108 ? 9.0f : 0.0f, y = ins_type == 108 ? 3.0f : 0.0f;
  plot_solid_tape_horz(x, y, flt[0].com_ind_mag, 0, 1, bus_powered() ? 1 : 0);
}

void update_Gmeter() {
  if (ins_type == 329) needle(flt[0].g_nrml * 17.0f - 90.0f);
  if (ins_type == 330) plot_solid_tape_vert(0, 0, flt[0].g_nrml, 0, 1);
}

void update_AOA() {
  const flt_struct& f = flt[0];
  // The indication fades to nothing below 1 m/s.
  const float a = f.alpha * fltlim(f.V_msc * f.V_msc, 0.0f, 1.0f);
  if (ins_type == 89) plot_solid_tape_vert(0, 0, a, 0, 1);
  if (ins_type == 378) needle(90.0f - fltlim(a, -30.0f, 30.0f) * 6.0f);
  if (ins_type != 437) return;
  const float vso = veh[0].Vso_kts;
  const bool approach = (f.v_ind_kts >= 0.1f * vso && f.v_ind_kts <= 2.0f * vso) ||
                        (veh[0].gear_retract && f.gear_handle != 0.0f) || f.flap_rqst > 0.0f;
  if (!approach) return;
  const float opt = veh[0].stall_warn_aoa * 0.6f;
  if (a > opt + 1.0f) plot_ins_overlay(0, 19, 0, 2, 3, 1, 0, 2);
  if (a >= opt - 2.0f && a <= opt + 2.0f) plot_ins_overlay(0, 0, 0, 1, 3, 1, 0, 2);
  if (a < opt - 1.0f) plot_ins_overlay(0, -19, 0, 0, 3, 1, 0, 2);
}

void update_stall() {
  if (bus_powered() && flt[0].stall_warning) plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
}

void update_totenergy() {
  vario_state& v = g_vario;
  const float e = con.g * (float)flt[0].dob_y + flt[0].V_msc * flt[0].V_msc * 0.5f;
  const float now = mnw.totl_time, dt = now - v.t_o;
  // The first call, and a clock that jumped (a replay or a reposition), have
  // no last frame to compare with: the reading starts again from 0.
  if (!v.seeded || dt < -0.001f || dt > 1.0f) {
    v.seeded = true;
    v.del = 0.0f;
  } else if (std::fabs(dt) > 0.001f) {
    v.del = (e - v.e_o) / dt;
  }
  v.e_o = e;
  v.t_o = now;
  const float vario = v.del / con.g * con.msctofpm;
  needle(small_needle_angle(23, -800.0f, 800.0f, -218.0f, 38.0f, 0, vario));
  cover();

  const int up = set.tot_ener_audio && vario > 10.0f;
  const int dn = set.tot_ener_audio && vario < -10.0f;
  tone(SND_CLIMB, v.o_warn_up, up, (vario + 10.0f) / 600.0f);
  // Type 337's sink tone rises with the sink rate, type 397's falls.
  tone(SND_SINK, v.o_warn_dn, dn, ins_type == 397 ? (vario + 600.0f) / 600.0f : (10.0f - vario) / 600.0f);
  v.o_warn_up = up;
  v.o_warn_dn = dn;
}

void update_radalt() {
  radalt_state& r = g_radalt;
  const bool power = gauge_bus_live();
  const float top = ins_type == 335 ? 2600.0f : 2500.0f;
  const float h = power ? fltlim(flt[0].y_agl_mtr * con.mtrstoft, 0.0f, top) : 0.0f;
  if (power) {
    if (h < nav.radalt_bug_ft && !r.below_dh) SOUND_play_buffer(SND_MINIMUMS, 1.0f, 1.0f);
    if (h < 2500.0f && !r.below_2500) r.flash_2500 = 1;
  }
  r.below_dh = h < nav.radalt_bug_ft;
  r.below_2500 = h < 2500.0f;
  int dh_lit = 0;
  if (power) {
    if (mnw.puff2) r.tog = !r.tog;
    if (r.flash_2500) dh_lit = r.tog;
    if (r.below_dh) dh_lit = 1;
  }

  if (ins_type == 336) {
    if (!power) return;
    if (h < 2500.0f) NUM_plot_number(-26, 0, h, 4, 0, 0);
    NUM_plot_number(24, 0, nav.radalt_bug_ft, 4, 0, 0);
    return;
  }
  const radalt_face* face = nullptr;
  for (const radalt_face& x : kRadaltFaces)
    if (x.type == ins_type) face = &x;
  if (!face) return;
  if (ins_type == 334) {
    plot_ins_overlay(0, 0, radalt_ang(h), 0, 2, 0, 1, 2);
    plot_ins_overlay(0, 0, radalt_ang(nav.radalt_bug_ft), 1, 2, 0, 1, 2);
    if (dh_lit) plot_ins_overlay(face->lamp_x, face->lamp_y, 0, 0, 1, 1, 0, 1);
  } else {
    plot_solid_tape_vert(-2, 6, h, 0, 2);
    const float s = ins_size;
    OGL_scissors(-19.0f * s, -49.0f * s, 20.0f * s, 13.0f * s);
    plot_solid_0_10_vert(-8, -42, nav.radalt_bug_ft, 3, 1, 2, 0);
    OGL_scissors_end();
    if (dh_lit) plot_ins_overlay(face->lamp_x, face->lamp_y, 0, 0, 2, 1, 0, 2);
  }
  if (but_bool(face->lamp_x, face->lamp_y, 10, 0)) r.flash_2500 = 0;
  // The decision-height knob: 10 ft a click; held, 100 ft/s below 500 ft, else 500 ft/s.
  const float rate = nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f;
  const float step = but_scroll(0, face->knob_x, face->knob_y, 10, 10, rate, 1);
  nav.radalt_bug_ft = fltlim(nav.radalt_bug_ft + step, 0.0f, 2500.0f);
}

void update_baro_pressdig() {
  if (!bus_powered()) return;
  const float k = con.metric_press ? con.hg_tomil : 100.0f;
  NUM_plot_number(-10, -1, nav.baro_setting_HG * k, 4, 0, 0);
}

void update_thermo() {
  if (ins_type == 352 || ins_type == 353) {
    update_sqr_eng(0);
    return;
  }
  if (ins_type != 351) return;
  if (but_mouse_region(20, -10, 40, 10, 0)) g_metric_units = !g_metric_units;
  plot_ins_overlay(30, 0, 0, but_mouse_region(20, -10, 40, 10, 1) ? 3 : 2, 4, 0, 0, 1);
  if (!bus_powered()) return;
  const float c = con.lcl_T_cel;
  NUM_plot_number(-15, 0, g_metric_units ? c : c * 1.8f + 32.0f, 3, 0, 0);
  plot_ins_overlay(10, 0, 0, g_metric_units ? 0 : 1, 4, 1, 0, 1);
}
