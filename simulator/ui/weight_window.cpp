// The weight, balance and weapons window, and the endurance of the fuel on
// board that it and the flight plan show.
#include <GL/gl.h>

#include <cmath>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/ui/chosen_file.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/windows.h"

float util_hours_fuel() {
  // A typical cruise flow: rockets at full flow, jets at a quarter of it
  // (0.35 x 0.75), propellers at 65 %; electric engines burn no fuel.
  float flow = 0.0f;
  for (int en = 0; en < veh[0].num_engines && en < 8; en++) {
    const int type = veh[0].engn_type[en];
    const float sfc = veh[0].SFC[en];
    if (type == 6 || type == 7) {
      flow += sfc * veh[0].rock_max_opt * 3600.0f;
    } else if (type == 4 || type == 5) {
      const float full = veh[0].burner_inc > 1.0f ? sfc * veh[0].thrust_max * 3.0f : sfc * veh[0].thrust_max;
      flow += full * 0.35f * 0.75f * 3600.0f;
    } else if (type == 0 || type == 1 || type == 2 || type == 8) {
      flow += sfc * veh[0].power_max * 0.65f * 3600.0f;
    }
  }
  if (flow < 0.001f) return 999.9f;
  return (flt[0].m_fuel[0] + flt[0].m_fuel[1] + flt[0].m_fuel[2]) / flow;
}

namespace {

// The weapon preview: the slot shown and how it turns.
struct preview_state {
  int en_disp = 0;
  float psi = 90.0f, targ_psi = 90.0f, phi = 0.0f, targ_phi = 0.0f, next_time = 0.0f;
} pv;

std::string whole(float v) {
  std::string s;
  int_to_str((int)v, s, 0);
  return s;
}
std::string pounds(float kg) { return whole(kg * con.kgstolbs); }

// A weapon that is loaded and still on its attach point.
bool weapon_on(int w) {
  const wpn_struct& k = veh[0].wpn[w];
  return wpn_can_exist(0, w) && !(k.free_flyer && k.action_mode);
}

void weight_tab() {
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  const float max_weight_disp = 1.5f * v.m_max;
  float m_fuel012 = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  float m_jato = f.jato_left * v.jato_thrust * v.jato_sfc / 3600.0f / con.g;
  const float m_jato_max = v.jato_dur * v.jato_thrust * v.jato_sfc / 3600.0f / con.g;
  float m_weapons = 0.0f;
  for (int w = 0; w < 24; w++)
    if (v.wpn_name[w][0] && weapon_on(w)) m_weapons += v.wpn[w].added_mass + v.wpn[w].total_weapon_mass_now;
  f.m_total = v.m_empty + f.m_fixed + f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2] + f.m_jettison + m_jato + m_weapons;
  const float z_fwd = v.cgZ_fwd - 0.5f * v.average_MAC_acf;
  const float z_aft = v.cgZ_aft + 0.5f * v.average_MAC_acf;
  const int wgt_col = f.m_total > v.m_max ? 53 : 46;
  int bal_col = f.cgz_ref_to_default > 0.0f ? 54 : 46;
  if (f.cgz_ref_to_default > v.cgZ_aft || f.cgz_ref_to_default < v.cgZ_fwd) bal_col = 53;

  const float x = 110.0f, len = 750.0f;
  BTN_slide_scale(x, 560.0f, len, bal_col, z_fwd, z_aft, &f.cgz_ref_to_default, 1, stl.text[339],
                  whole(f.cgz_ref_to_default * con.mtrstoft * 12.0f));
  float m_empty = v.m_empty;
  BTN_slide_scale(x, 510.0f, len, 46, 0.0f, max_weight_disp, &m_empty, 0, stl.text[340], pounds(v.m_empty));
  BTN_slide_scale(x, 460.0f, len, 46, 0.0f, max_weight_disp, &f.m_fixed, 1, stl.text[341], pounds(f.m_fixed));
  const std::string fuel_text = pounds(m_fuel012);
  const int grabbed012 = BTN_slide_scale(x, 410.0f, len, 46, 0.0f, max_weight_disp, &m_fuel012, 1, stl.text[11], fuel_text);
  m_fuel012 = fltlim(m_fuel012, 0.0f, v.m_fuel_tot);
  for (int t = 0; t < 3; t++) {
    if (v.num_tanks >= t + 1)
      BTN_slide_scale(x, 360.0f - 50.0f * (float)t, len, 46, 0.0f, max_weight_disp, &f.m_fuel[t], 1, stl.text[342],
                      pounds(f.m_fuel[t]));
    f.m_fuel[t] = fltlim(f.m_fuel[t], 0.0f, v.m_fuel_tot * v.tank_rat[t]);
  }
  if (m_jato_max > 0.1f) {
    BTN_slide_scale(x, 210.0f, len, 46, 0.0f, max_weight_disp, &m_jato, 1, stl.text[343], pounds(m_jato));
    m_jato = fltlim(m_jato, 0.0f, m_jato_max);
  }
  if (v.m_jettison > 0.1f)
    BTN_slide_scale(x, 160.0f, len, 46, 0.0f, max_weight_disp, &f.m_jettison, 1, stl.text[344], pounds(f.m_jettison));
  f.m_jettison = fltlim(f.m_jettison, 0.0f, v.m_jettison);
  float m_total = f.m_total, m_max = v.m_max;
  BTN_slide_scale(x, 110.0f, len, wgt_col, 0.0f, max_weight_disp, &m_total, 0, stl.text[345], pounds(f.m_total));
  BTN_slide_scale(x, 60.0f, len, wgt_col, 0.0f, max_weight_disp, &m_max, 0, stl.text[346], pounds(v.m_max));

  BTN_display_number(900.0f, 410.0f, util_hours_fuel(), 4, 1, "|-(hr)");
  // A design with thrust but no propellant figure gets half its burn.
  f.jato_left = interp(0.0f, 0.0f, m_jato_max, v.jato_dur, m_jato, 0);
  if (grabbed012)
    for (int t = 0; t < v.num_tanks && t < 3; t++) f.m_fuel[t] = m_fuel012 * v.tank_rat[t];
  if (v.jett_is_slung) {
    float feet = f.jett_len * con.mtrstoft;
    BTN_flt_range(960.0f, 160.0f, &feet, 3, 0, 5.0f, 500.0f, stl.text[189]);
    f.jett_len = feet * con.fttomtrs;
  }
}

void weapon_preview() {
  // Fog off, one texture unit, lit, no blending, depth tested and written.
  OGL_setstate(1, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_viewport(3, -1.5f, -1.5f, 1.5f, 1.5f, mnw.win_x + 10.0f, mnw.win_y + 366.0f, mnw.win_x + mnw.win_dx - 10.0f,
               mnw.win_y + mnw.win_dy - 62.0f, 1.0f, 100.0f, 1.0f);
  glClear(GL_DEPTH_BUFFER_BIT);
  const float amb[4] = {0.3f, 0.3f, 0.3f, 1.0f}, dif[4] = {0.7f, 0.7f, 0.7f, 1.0f}, dir[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_POSITION, dir);

  // Once the view has settled it waits a second, then turns half the time
  // about the heading by 180 degrees, else about the bank by 90, either way.
  if (std::fabs(pv.psi - pv.targ_psi) < 0.01f && std::fabs(pv.phi - pv.targ_phi) < 0.01f) {
    if (mnw.real_time > pv.next_time) {
      const float r = (float)HL_rand() / 32767.0f;
      const float s = (float)HL_rand() * 2.0f / 32767.0f - 1.0f < 0.0f ? -1.0f : 1.0f;
      if (r < 0.5f)
        pv.targ_psi = fltwrap(pv.targ_psi + 180.0f * s, 0.0f, 360.0f);
      else
        pv.targ_phi = fltwrap(pv.targ_phi + 90.0f * s, -180.0f, 180.0f);
    }
  } else {
    pv.next_time = mnw.real_time + 1.0f;
  }
  const float lim = 30.0f * mnw.prd_UI;
  pv.psi = fltwrap(pv.psi + fltlim(0.1f * (pv.targ_psi - pv.psi), -lim, lim), 0.0f, 360.0f);
  pv.phi = fltwrap(pv.phi + fltlim(0.1f * (pv.targ_phi - pv.phi), -lim, lim), -180.0f, 180.0f);

  // The weapon is drawn from its own record, placed 5 m before the eye; its
  // place in the world comes back afterwards, so a round in flight or a mark
  // on the ground is where it was when the window closes.
  wpn_struct& k = veh[0].wpn[pv.en_disp];
  const float place[6] = {k.x, k.y, k.z, k.psi_wrl, k.the_wrl, k.phi_wrl};
  k.x = 0.0f, k.y = 0.0f, k.z = -5.0f;
  k.psi_wrl = pv.psi, k.the_wrl = 0.0f, k.phi_wrl = pv.phi;
  if (k.type != 0) SIM_draw_weapon(pv.en_disp);
  k.x = place[0], k.y = place[1], k.z = place[2];
  k.psi_wrl = place[3], k.the_wrl = place[4], k.phi_wrl = place[5];
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
}

void weapons_tab() {
  veh_struct& v = veh[0];
  BTN_frame2(15, 10.0f, 366.0f, mnw.win_dx - 20.0f, mnw.win_dy - 428.0f, stl.text[613]);
  if (BTN_action(mnw.win_dx / 2.0f, 338.0f, 0, 1, stl.text[614])) {
    for (int w = 0; w < 24; w++)
      if (v.wpn_name[w][0]) SIM_read_weapon(w);
    SIM_rebuild_plane_geometry();
  }
  for (int w = 0; w < 24; w++) {
    if (!v.wpn_name[w][0]) continue;
    const float xos = w % 2 == 0 ? 0.0f : 451.0f, yos = -25.0f * (float)(w / 2);
    bool load = false;
    if (weapon_on(w)) {
      if (BTN_action(xos + 72.0f, yos + 303.0f, 0, 0, stl.text[615])) v.wpn[w].type = 0;
    } else if (BTN_action(xos + 72.0f, yos + 303.0f, 0, 0, stl.text[616])) {
      load = true;
      pv.en_disp = w;
    }
    std::string file, path;
    // Cancel leaves no name: the slot keeps its weapon and its row. A name the
    // slot cannot hold is refused the same way.
    if (BTN_select_file(xos + 159.0f, yos + 299.0f, &file, &path, 3, 998, stl.text[617]) && !file.empty()) {
      pv.en_disp = w;
      if (store_chosen_text(file, v.wpn_name[w], sizeof v.wpn_name[w])) load = true;
    }
    if (load) {
      SIM_read_weapon(w);
      SIM_rebuild_plane_geometry();
    }
  }
  if (pv.en_disp >= 0 && pv.en_disp < 24) weapon_preview();
}

}  // namespace

void manage_wgt() {
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &set.wgtW_tab, stl.text[532]);
  BTN_tab(1, 0, &set.wgtW_tab, stl.text[543]);
  if (set.wgtW_tab == 0) weight_tab();
  if (set.wgtW_tab == 1) weapons_tab();
}

void weight_preview_state(float* psi, float* targ_psi, float* phi, float* targ_phi) {
  *psi = pv.psi, *targ_psi = pv.targ_psi, *phi = pv.phi, *targ_phi = pv.targ_phi;
}
