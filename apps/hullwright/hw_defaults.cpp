// New designs and weapons: the editor's starting aircraft, an empty weapon
// slot and the panel picture of the design.
#include <cmath>
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"

namespace {

// The data tree's own neutral sections: blades, wings, and tails and fins.
constexpr const char* kBladeFoil = "Thin propeller.afl";
constexpr const char* kWingFoil = "Light aircraft wing.afl";
constexpr const char* kTailFoil = "Symmetric tail.afl";
constexpr const char* kFinFoil = "NACA 0009 (symmetrical).afl";

void set_foils(int en, const char* name) {
  veh_struct& v = veh[0];
  for (char* f : {v.Rafl0[en], v.Rafl1[en], v.Tafl0[en], v.Tafl1[en]}) {
    std::memset(f, 0, 40);
    std::strncpy(f, name, 39);
  }
}

// Two half rings of r_dim / 2 points each: top to bottom on the right,
// bottom back to top on the left, so the first and last points both sit at
// the top and the two middle ones at the bottom.
void round_sections(int en, int s_dim, int r_dim) {
  veh_struct& v = veh[0];
  for (int s = 0; s < s_dim; s++)
    for (int r = 0; r < r_dim; r++) {
      v.body_r[en] = 2.0f;
      const int k = r < r_dim / 2 ? r : r - 1;
      const float a = 2.0f * con.pi * (float)k / (float)(r_dim - 2);
      v.body_Z[en][s][r] = (float)s;
      v.body_X[en][s][r] = v.body_r[en] * std::sin(a);
      v.body_Y[en][s][r] = v.body_r[en] * std::cos(a);
    }
}

void scalar_defaults() {
  veh_struct& v = veh[0];
  v.cockpit_M = -1;
  v.MP_max = 29.92f;
  v.asi_is_kts = 1;
  v.HUD_ctr_x = 512.0f;
  for (int i = 0; i < 8; i++) v.HUD_ctr_y[i] = 590.0f;
  v.HUD_del_x = 240.0f;
  v.HUD_del_y = 120.0f;
  v.yawstring_x = 512.0f;
  v.yawstring_y = 431.0f;
  v.lan_lite_the_ref = -5.0f;
  v.roll_co = 0.025f;
  v.brake_co = 0.75f;
  v.starter_rat = 1.0f;
  v.battery_rat = 1.0f;
  v.idle_rat[0] = 0.5f;
  v.idle_rat[1] = 1.0f;
  v.vect_rate = 15.0f;
  v.lan_lite_power = 1.0f;
  v.lan_lite_width = 30.0f;
  v.stall_warn_aoa = 10.0f;
  v.throt_time_prop = 1.0f;
  v.throt_time_jet = 1.0f;
  v.inertia_rat_prop = 1.0f;
  v.spool_time_jet = 1.0f;
  v.num_engines = 1;
  v.throt_max_FWD = 1.0f;
  v.throt_max_REV = 1.0f;
  v.max_mach_eff = 0.8f;
  v.rotor_mi_rat = 1.0f;
  v.jato_sfc = 5.0f;
  v.con_smooth = 1;
  v.flap_detents = 3;
  v.gear_door_size = 3.0f;
  v.elev_trim_speedrat = 1.0f;
  v.ailn_trim_speedrat = 1.0f;
  v.rudd_trim_speedrat = 1.0f;
  v.ail1_vmax = v.ail2_vmax = 9999.0f;
  v.spo1_vmax = v.spo2_vmax = 9999.0f;
  v.flap_deftime = 5.0f;
  v.fuel_intro_time_prop = 5.0f;
  v.fuel_intro_time_jet = 10.0f;
}

void part_defaults() {
  veh_struct& v = veh[0];
  v.part_eq[44] = 1;
  for (int en = 67; en <= 69; en++) {
    v.gear_type[en] = 2;
    v.gear_cyctim[en] = 5.0f;
  }
  // The steering gear is a gear part: the reader repairs any other value,
  // and would ask for every new design to be saved again when it is opened.
  v.steer_gear = 67;
  for (int& t : v.ins_type) t = -1;
  for (int i = 0; i < 50; i++) {
    v.cus_rnd_lo_val[i] = 0.0f;
    v.cus_rnd_hi_val[i] = 1.0f;
    v.cus_rnd_lo_ang[i] = 0.0f;
    v.cus_rnd_hi_ang[i] = 360.0f;
  }
  for (int e = 0; e < 8; e++) v.prop_gear_rat[e] = 1.0f;
  for (int en = 0; en < 8; en++) v.els[en] = 10;
  for (int en = 8; en < 16; en++) v.els[en] = 6;
  for (int en = 16; en < 20; en++) v.els[en] = 4;
  for (int en = 28; en < 44; en++) v.els[en] = 1;
  v.dihed1[18] = v.dihed1[19] = 90.0f;
  for (int en = 28; en < 44; en++) v.dihed1[en] = 90.0f;
}

}  // namespace

void HW_new_tail_number(char* t) {
  std::memset(t, 0, sizeof veh[0].tailnum);
  t[0] = 'N';
  for (int i = 1; i <= 3; i++) t[i] = code_to_char(int_rand(1, 10));
  for (int i = 4; i <= 5; i++) t[i] = code_to_char(int_rand(11, 36));
}

void setup_base_acf() {
  HW_forget_read_design();
  set.acf_mod = 0;
  set.wpn_mod = 0;
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  veh_struct& v = veh[0];
  C_to_C("Untitled.acf", v.name);
  C_to_C("Untitled.acf", v.path);
  v.is_APL = 0;
  HW_new_tail_number(v.tailnum);
  scalar_defaults();
  part_defaults();
  for (int en = 0; en < 73; en++) round_sections(en, f_body_s_DIM(0, en, 0), f_body_r_DIM(en, 0));
  for (int e = 0; e < 8; e++) {
    v.num_blades[e] = 2.0f;
    v.des_kts_prp[e] = 600.0f;
    v.SFC[e] = 0.5f;
    set_foils(e, kBladeFoil);
  }
  for (int en = 8; en < 16; en++) set_foils(en, kWingFoil);
  for (int en = 16; en < 44; en++) set_foils(en, kTailFoil);
  for (int d = 0; d < 10; d++) {
    const float corner[4][3] = {{0, 0, -0.5f}, {0, -1, -0.5f}, {0, -1, 0.5f}, {0, 0, 0.5f}};
    std::memcpy(v.gear_door_geo[d], corner, sizeof corner);
  }
  flt[0].dob_x = 0.0;
  flt[0].dob_y = 0.0;
  flt[0].dob_z = -10.0;
  flt[0].the = 0.0f;
  flt[0].psi = 250.0f;
  flt[0].phi = -30.0f;
  load_plane_geo(1, 0, 0, 0);
  for (int w = 0; w < 25; w++) setup_base_wpn(w);
  setup_base_panel();
}

void setup_base_wpn(int w) {
  if (w < 0 || w > 24) return;
  if (w == 24) std::memset(set.weapn_name, 0, sizeof set.weapn_name);
  std::memset((void*)&veh[0].wpn[w], 0, sizeof veh[0].wpn[w]);
  // The fins take a symmetric section, so the weapon flies straight with
  // them neutral.
  for (char(&foil)[40] : veh[0].wpn[w].mis_afl) std::strncpy(foil, kFinFoil, sizeof foil - 1);
  // A weapon's body: twelve stations of 18 points, stations 12..19 untouched.
  round_sections(w, 12, 18);
}

void setup_base_panel() {
  static const char* const kDefault[8] = {
      "cockpit:-panels-:Panel_General.png",   "cockpit:-panels-:Panel_Airliner.png",
      "cockpit:-panels-:Panel_Fighter.png",   "cockpit:-panels-:Panel_Glider.png",
      "cockpit:-panels-:Panel_Helo.png",      "cockpit:-panels-:Panel_Autogyro.png",
      "cockpit:-panels-:Panel_General_IFR.png", "cockpit:-panels-:Panel_Autogyro_Twin.png"};
  const std::string path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  std::string folder;
  get_path_with_path(folder, path);
  const std::string own = path.size() > 4 ? path.substr(0, path.size() - 4) + "_panel.bmp" : "";
  // A bare file name (a new design's) has no folder of its own: its first
  // character is no folder to look in.
  const bool has_folder = !folder.empty() && is_a_dir_char(folder.back());
  if (has_folder && OGL_texbmp(tex_load, HW_PANEL_TEX, filt_magenta_key, own) == 1) return;
  if (has_folder &&
      OGL_texbmp(tex_load, HW_PANEL_TEX, filt_magenta_key, folder + "cockpit:-PANELS-:panel.png") == 1)
    return;
  const int t = veh[0].cockpit_type;
  if (t >= 0 && t < 8) OGL_texbmp(tex_load, HW_PANEL_TEX, filt_magenta_key, kDefault[t]);
}
