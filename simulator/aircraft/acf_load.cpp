// The aircraft load: the design file of the slot, or the default aircraft,
// read and built up.
#include "simulator/aircraft/acf_load.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/aircraft/acf_panel.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

void copy_field(char (&field)[500], const std::string& text) {
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text.c_str(), sizeof field - 1);
}

// The name is what follows the path's last separator; the path is scanned
// from its end down to its second character.
void name_from_path(int p) {
  veh_struct& v = veh[p];
  const int len = (int)strnlen(v.path, sizeof v.path);
  for (int i = len - 1; i >= 1; i--) {
    if (is_a_dir_char(v.path[i])) {
      copy_field(v.name, std::string(v.path + i + 1, v.path + len));
      return;
    }
  }
}

std::string default_path() {
  return app_path + std::string(set.def_pln_path, strnlen(set.def_pln_path, sizeof set.def_pln_path));
}

bool is_default(int p) {
  return std::string(veh[p].path, strnlen(veh[p].path, sizeof veh[p].path)) == default_path();
}

// Reads the default aircraft into the slot; without it the program cannot
// go on. `tried` when the design that just failed was the default itself:
// it is not read again, so what its reader found wrong is said only once.
void read_default(int p, bool tried) {
  checklen(set.def_pln_file);
  checklen(app_path.c_str());
  checklen(set.def_pln_path);
  const std::string path = default_path();
  checklen(path.c_str());
  copy_field(veh[p].name, std::string(set.def_pln_file, strnlen(set.def_pln_file, sizeof set.def_pln_file)));
  copy_field(veh[p].path, path);
  std::string shown = path;
  set_dir_chars(shown);
  const bool there = !OS_find_path(shown).empty();
  if (there && !tried && IO_acf(ACF_IO_READ, p, 0)) return;
  const char* restore =
      "Build the program again, or copy the 'Aircraft' folder back from your copy of the program.";
  if (!there)
    __MACIBM_alert(0, "The default aircraft, which is needed to start, is missing from the 'Aircraft' folder:",
                   shown, "I looked for it at the path above.", restore, ALERT_FATAL, "INITPLN", __LINE__);
  else
    __MACIBM_alert(0, "The default aircraft, which is needed to start, could not be read:", shown,
                   "It is damaged, cut short or of a version this program does not read.", restore, ALERT_FATAL,
                   "INITPLN", __LINE__);
}

}  // namespace

int load_plane(int p) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  if (set.numacf <= p) set.numacf = p + 1;
  std::memset(flt[p].fail_stat, 0, sizeof flt[p].fail_stat);
  name_from_path(p);
  // The plug-in manager may send the loader to another design.
  AVPUpdatePlaneNameAndPath(p, veh[p].name, veh[p].path);

  int retval = IO_acf(ACF_IO_READ, p, 0);
  if (!retval) read_default(p, is_default(p));
  bool on_default = !retval || is_default(p);

  for (;;) {
    const int body = acf_build_up(p);
    if (body < 0) break;
    // The flight model divides by a body's frontal area. A user's design
    // without one gives way to the default aircraft; only the default's own
    // fault stops the program, since the saved preferences would name the
    // faulty design at every start.
    const std::string name(veh[p].name, strnlen(veh[p].name, sizeof veh[p].name));
    __MACIBM_alert(0, "I have found a body with no frontal area!. This is bad news for the math engine!",
                   "This is the body with no frontal area, which you must give some area or remove from the "
                   "plane in Hullwright:",
                   name, acf_part_name(body), on_default ? ALERT_FATAL : ALERT_MESSAGE, "INITPLN", __LINE__);
    if (on_default) break;
    read_default(p, false);
    on_default = true;
    retval = 0;
  }
  // The drawable geometry starts from the design's first sweep and dihedral.
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  for (int en = 0; en < 73; en++) {
    v.sweepnow[en] = v.sweep1[en];
    v.dihednow[en] = v.dihed1[en];
    const float d = v.dihednow[en] * con.degtorad, s = v.sweepnow[en] * con.degtorad;
    f.sin_act_dihed[en] = std::sin(d);
    f.cos_act_dihed[en] = std::cos(d);
    f.sin_act_sweep[en] = std::sin(s);
    f.cos_act_sweep[en] = std::cos(s);
  }
  load_plane_panel_and_sounds(p);
  return retval;
}
