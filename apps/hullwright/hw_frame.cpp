// Every pass of the editor: the modified marks, the open design window with
// its tab row, the rebuild of the design's drawing and derived quantities,
// and the main screen with the aircraft, its path and ground attitude, the
// tracing picture and the spin.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/render/acf_draw.h"

namespace {

float g_tab_dy = 0.0f;

// The design windows with tabs: the window's tab variable and its tab labels
// (text entries), in tab order.
struct tabbed_window {
  int id;
  int set_struct::*tab;
  int labels[8];
};
const tabbed_window kTabbed[] = {
    {601, &set_struct::limsW_tab, {700, 701, -1, -1, -1, -1, -1, -1}},
    {604, &set_struct::engnW_tab, {702, 703, 704, -1, -1, -1, -1, -1}},
    {607, &set_struct::wingW_tab, {705, 706, 707, 708, 709, 710, 711, -1}},
    {608, &set_struct::addiW_tab, {712, 713, 714, 715, 716, 717, 718, 719}},
    {609, &set_struct::pylnW_tab, {720, 721, -1, -1, -1, -1, -1, -1}},
    {612, &set_struct::bodyW_tab, {722, 723, 724, 725, 726, 727, 728, 729}},
    {613, &set_struct::naceW_tab, {730, 731, 732, 733, 734, 735, 736, 737}},
    {614, &set_struct::fairW_tab, {423, 457, 460, 463, 501, 502, -1, -1}},
    {618, &set_struct::gearW_tab, {738, 739, -1, -1, -1, -1, -1, -1}},
    {900, &set_struct::foilW_tab, {740, 741, 742, -1, -1, -1, -1, -1}},
    {905, &set_struct::astbW_tab, {349, 504, -1, -1, -1, -1, -1, -1}},
    {907, &set_struct::wdefW_tab, {743, 744, -1, -1, -1, -1, -1, -1}},
    {908, &set_struct::wbldW_tab, {745, 746, 747, 748, -1, -1, -1, -1}},
};

const tabbed_window* tabs_of(int id) {
  for (const tabbed_window& w : kTabbed)
    if (w.id == id) return &w;
  return nullptr;
}

// The window blocks, found by window id (and tab, -1 for every tab). A window
// whose block is not here shows its background and fill only.
struct window_block {
  int id, tab;
  void (*draw)();
};
void panel_block() { PANEL_update(); }
const window_block kBlocks[] = {
    {600, -1, HW_identity_window},
    {601, -1, [] { HW_limits_window(set.limsW_tab); }},
    {602, -1, panel_block},
    {604, -1, [] { HW_engines_window(set.engnW_tab); }},
    {605, -1, HW_systems_window},
    {607, -1, [] { HW_lifting_window(607, set.wingW_tab); }},
    {608, -1, [] { HW_lifting_window(608, set.addiW_tab); }},
    {609, -1, [] { HW_lifting_window(609, set.pylnW_tab); }},
    {611, -1, [] { HW_body_window(611, 0); }},
    {612, -1, [] { HW_body_window(612, set.bodyW_tab); }},
    {613, -1, [] { HW_body_window(613, set.naceW_tab); }},
    {614, -1, [] { HW_body_window(614, set.fairW_tab); }},
    {616, -1, HW_controls_window},
    {618, -1, [] { HW_gear_window(set.gearW_tab); }},
    {620, -1, HW_weight_window},
    {900, -1, [] { HW_airfoil_window(set.foilW_tab); }},
    {902, -1, HW_vectoring_window},
    {903, -1, HW_misc_window},
    {905, -1, [] { HW_stability_window(set.astbW_tab); }},
    {907, -1, [] { HW_weapons_window(set.wdefW_tab); }},
    {908, -1, [] { HW_weapon_editor_window(set.wbldW_tab); }},
};

void run_block(int id, int tab) {
  for (const window_block& b : kBlocks)
    if (b.id == id && (b.tab == -1 || b.tab == tab)) b.draw();
}

std::string text_entry(int n) { return (n >= 0 && n < 1200) ? stl.text[n] : std::string(); }

}  // namespace

float HW_tab_dy() { return g_tab_dy; }

std::vector<int> HW_tab_texts(int win) {
  std::vector<int> texts;
  if (const tabbed_window* w = tabs_of(win))
    for (int label : w->labels)
      if (label != -1) texts.push_back(label);
  return texts;
}

int HW_attitude_format_ok(const std::string& form) {
  int floats = 0;
  for (size_t i = 0; i < form.size(); i++) {
    if (form[i] != '%') continue;
    if (++i < form.size() && form[i] == '%') continue;
    // flags, width and precision, then the conversion itself
    while (i < form.size() && std::string("-+ #0").find(form[i]) != std::string::npos) i++;
    while (i < form.size() && form[i] >= '0' && form[i] <= '9') i++;
    if (i < form.size() && form[i] == '.') {
      i++;
      while (i < form.size() && form[i] >= '0' && form[i] <= '9') i++;
    }
    if (i >= form.size() || std::string("fFeEgG").find(form[i]) == std::string::npos) return 0;
    floats++;
  }
  return floats == 2 ? 1 : 0;
}

std::string HW_attitude_text(const std::string& form, float the, float h) {
  char buf[C_STR_LEN];
  // The language file is outside input: its text is a format only when it
  // takes exactly the two numbers given.
  if (HW_attitude_format_ok(form)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    std::snprintf(buf, sizeof buf, form.c_str(), (double)the, (double)h);
#pragma GCC diagnostic pop
  } else {
    std::snprintf(buf, sizeof buf, "%.1f %.2f", (double)the, (double)h);
  }
  return buf;
}

void HW_rebuild_design() {
  flt_struct& f = flt[0];
  if (set.move_cons) {
    // The controls and flaps swing back and forth with time.
    const float swing = std::sin(2.0f * mnw.real_time);
    f.FC_ptch = f.FC_roll = f.FC_hdng = swing;
    f.flap_rqst = 0.5f + 0.5f * swing;
    MNW_keep_awake();
  }
  acf_draw_sw = {set.move_cons, set.draw_wire, set.lite_tex};
  f.swdi_rat = 0.0f;
  update_def_angles(0);
  load_plane_geo(0, 0, 0, 0);
  update_plane_specs();
}

void HW_main_screen() {
  const float x1 = 10.0f, y1 = 30.0f, x2 = mnw.win_dx - 10.0f, y2 = mnw.win_dy - 30.0f;
  const std::string attitude = HW_attitude_text(text_entry(314), veh[0].the_eqlbm, veh[0].h_eqlbm);
  BTN_frame2(15, x1, y1, x2 - x1, y2 - y1, "");
  BTN_frame1(9, 487.0f, 13.0f, 580.0f, 0);
  BTN_frame1(9, 898.0f, 13.0f, 230.0f, 0);
  OGL_string(40, 202.0f, 10.0f, veh[0].path, 9999.0f, 100);
  OGL_string(40, 792.0f, 10.0f, attitude, 9999.0f, 100);
  // The two buttons stand whole inside the window's left edge, apart from each other and the path.
  if (BTN_action(48.0f, 14.0f, 0, 0, text_entry(315))) set.has_t_pln_totl_any = 0;
  if (BTN_action(138.0f, 14.0f, 0, 0, text_entry(316))) {
    std::string file, path;
    // A cancelled dialog leaves the picture and its flag as they were.
    if (dialog_opensave(998, 16, &file, &path)) {
      const bool fits = HW_picture_fits(path);
      if (!fits) std::fprintf(stderr, "Hullwright: %s is not a 24-bit picture of at most 1024 by 1024\n", path.c_str());
      set.has_t_pln_totl_any = (fits && OGL_texbmp(-100, HW_PICTURE_TEX, -109, path)) ? 1 : 0;
    }
  }
  if (set.rotate < set.rotate_max) {
    MNW_keep_awake();
    set.rotate += 60.0f * mnw.prd_FM;
    flt[0].the = 0.0f;
    // The views all show the aircraft at heading 270: the spin turns it from there.
    flt[0].psi = fltwrap(270.0f - set.rotate, 0.0f, 360.0f);
    flt[0].phi = fltwrap(-set.rotate, 0.0f, 360.0f);
  }
  const float vis_dx = ren.tex_dx_vis[HW_PICTURE_TEX], vis_dy = ren.tex_dy_vis[HW_PICTURE_TEX];
  const float tot_dx = ren.tex_dx_tot[HW_PICTURE_TEX], tot_dy = ren.tex_dy_tot[HW_PICTURE_TEX];
  if (set.has_t_pln_totl_any && vis_dx > 0.0f && tot_dx > 0.0f && tot_dy > 0.0f) {
    const float h = 1024.0f * vis_dy / vis_dx, s = vis_dx / tot_dx, t = vis_dy / tot_dy;
    OGL_2dquad(HW_PICTURE_TEX, 45, 0.5f, 0.0f, 375.0f - h * 0.5f, 0.0f, 0.0f, 0.0f, 375.0f + h * 0.5f, 0.0f, t,
               1024.0f, 375.0f + h * 0.5f, s, t, 1024.0f, 375.0f - h * 0.5f, s, 0.0f, 1, 5);
  }
  plot_plane_2D(x1, y1, x2, y2, 0);
}

void APPLICATION_update() {
  const int win = mnw.top_win;
  // Any click in a design window counts as a change, field or not.
  if (mnw.mouse_clicked) {
    if (win != 0 && win != 908) set.acf_mod = 1;
    if (win == 908) set.wpn_mod = 1;
  }
  const tabbed_window* tabbed = (win == 0 || win == 602) ? nullptr : tabs_of(win);
  g_tab_dy = 0.0f;
  OGL_plot_background();
  if (!tabbed) {
    BTN_fillwin(1, 19);
  } else {
    BTN_fillwin(1, 1);
    g_tab_dy = 34.0f;
    int& tab = set.*(tabbed->tab);
    for (int i = 0; i < 8; i++) {
      if (tabbed->labels[i] == -1) continue;
      // Undo steps belong to one tab: any tab click, the current one too, drops them.
      if (BTN_tab(i, 0, &tab, text_entry(tabbed->labels[i]))) UNDO_PurgeUndo();
    }
  }
  run_block(win, tabbed ? set.*(tabbed->tab) : -1);
  HW_rebuild_design();
  if (win == 0) HW_main_screen();
}
