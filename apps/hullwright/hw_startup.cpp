// Hullwright's start: the view defaults, the preferences of the last run,
// the light sprite, the proof that the instrument images the panel editor
// offers are complete and distinct, and the design and weapon of the last run.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/common/editor_test_input.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_prf.h"

set_struct set;

namespace {

constexpr int kInstrumentImages = 19;
int g_found = 0;

void fatal(const std::string& l1, const std::string& l2, const std::string& l3,
           const std::string& l4, int line) {
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_FATAL, "PLN_MAIN", line);
}

void view_defaults() {
  ren.zoom_act = 1.0f;
  set.fuse_zoom = 1.0f;
  set.fuse_osx = 0.0f;
  set.fuse_osy = 0.0f;
  set.interface_x = 512.0f;
  set.interface_y = 384.0f;
  set.show_panel = 1;
  set.show_editor = 1;
}

// A tab outside its window's tabs becomes the first.
void tab_in(int* tab, int count) {
  if (*tab < 0 || *tab >= count) *tab = 0;
}
void finite_or(float* v, float start) {
  if (!std::isfinite(*v)) *v = start;
}

void check_duplicates() {
  for (int i = 0; i < INS_TYPES; i++)
    for (int j = 0; j < INS_TYPES; j++)
      if (i != j && ins_path[i] == ins_path[j])
        fatal("Instrument used multiple times!", ins_path[i], "", "Intolerable!", __LINE__);
}

// The start-up screen names every fifth image as it loads: a frame drawn
// for each of the 611 would take most of the start.
void load_instruments() {
  const int lights = plot_init_lights;
  for (int t = 0; t < INS_TYPES; t++) {
    const int tex = HW_INS_TEX + t;
    plot_init_lights = tex % 5 == 0 ? lights : 0;
    const int found = OGL_texbmp(tex_load, tex, filt_magenta_key, ins_path[t]);
    plot_init_lights = lights;
    if (found != 1)
      fatal("I could not find an instrument!", "I need this instrument:", ins_path[t], "",
            __LINE__);
  }
}

}  // namespace

void HW_repair_prefs() {
  tab_in(&set.limsW_tab, 2);
  tab_in(&set.engnW_tab, 3);
  tab_in(&set.wingW_tab, 7);
  tab_in(&set.addiW_tab, 8);
  tab_in(&set.pylnW_tab, 2);
  tab_in(&set.bodyW_tab, 8);
  tab_in(&set.naceW_tab, 8);
  tab_in(&set.fairW_tab, 6);
  tab_in(&set.gearW_tab, 2);
  tab_in(&set.foilW_tab, 3);
  tab_in(&set.astbW_tab, 2);
  tab_in(&set.wdefW_tab, 2);
  tab_in(&set.wbldW_tab, 4);
  tab_in(&set.body_edit_view, 3);
  finite_or(&set.fuse_zoom, 1.0f);
  finite_or(&set.fuse_osx, 0.0f);
  finite_or(&set.fuse_osy, 0.0f);
  finite_or(&set.interface_x, 512.0f);
  finite_or(&set.interface_y, 384.0f);
}

void handle_ins_level(const std::string& folder) {
  for (const opensave_item& item : opensave_list_tree_level(folder, kInstrumentImages)) {
    if (item.type == OPENSAVE_FOLDER) {
      handle_ins_level(item.path);
      continue;
    }
    if (++g_found >= HW_MAX_INS_FILES) fatal("Too many instruments found!", "", "", "", __LINE__);
  }
}

int HW_ins_files_found() { return g_found; }
void HW_ins_inventory_reset() { g_found = 0; }

void HW_close_request() { APPLICATION_handlemenu(HW_QUIT); }

void HW_before_init() { EDITOR_test_input_install(); }

void HW_start() {
  MNW_set_close_hook(HW_close_request);
  view_defaults();
  handle_prefs(1, PRF_READ, gen_path);
  HW_repair_prefs();
  set.has_t_pln_fuse_top = 0;
  set.has_t_pln_fuse_lft = 0;
  set.has_t_pln_totl_any = 0;
  set.wpn_mod = 0;
  // Every weapon read or write leaves the weapon unmodified.
  wpn_io_done_hook = [] { set.wpn_mod = 0; };
  OGL_texbmp(tex_load, HW_LIGHT_TEX, filt_bright_alpha, "world:lites:lights.bmp");
  check_duplicates();
  handle_ins_level(bmp_path + "cockpit:");
  load_instruments();
  wrk_path = app_path;
  read_acf(0, 0);
  if (set.weapn_name[0])
    IO_wpn(0, 0, 24, std::string(set.weapn_name, strnlen(set.weapn_name, sizeof set.weapn_name)),
           std::string(set.weapn_path, strnlen(set.weapn_path, sizeof set.weapn_path)), 0);
}
