#include "apps/wingwright/afl_commands.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "apps/common/hl_editor.h"
#include "apps/wingwright/afl_window.h"
#include "apps/wingwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_dialog.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"

set_struct set;

namespace {

airfoil_struct* edited() { return &veh[0].afl[0]; }

// The airfoil writer gives every file it makes a lower-case extension, so
// "WING.AFL" is written as "WING.afl": a different file where letter case
// counts.
std::string with_written_ext(std::string name) {
  const size_t n = name.size();
  if (n > 3)
    for (size_t i = n - 3; i < n; i++) name[i] = xchr_to_lower(name[i]);
  return name;
}

bool file_exists(std::string path) {
  set_dir_chars(path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

bool has_afl_ext(const std::string& name) {
  const size_t n = name.size();
  return n >= 4 && lo_case_strcmp(name.substr(n - 4).c_str(), ".afl") == 0;
}

// Save As: the file named in the save dialog, then the write. A name typed
// without the airfoil extension gets it, so the file is one that Open lists
// and the batch and the simulator find.
void save_as_command() {
  std::string file = set.C_file, path = set.C_path;
  if (!dialog_opensave(DIALOG_SAVE, 2, &file, &path)) return;
  if (!has_afl_ext(file)) {
    file += ".afl";
    path += ".afl";
  }
  C_to_C(file.c_str(), set.C_file);
  C_to_C(path.c_str(), set.C_path);
  AFL_write();
}

// Save: an airfoil that has never had a file (a new one) is named first.
void save_command() {
  if (set.C_path[0] == 0)
    save_as_command();
  else
    AFL_write();
}

// The question about unsaved changes, then the command. A save that did not
// go through (failed, or no name given) keeps the changes and stops the
// command, so they are never thrown away unasked.
void ask_then(int request) {
  if (set.airfoil_mod) {
    const int answer = MACIBM_nuke_alert(set.C_file, 1);
    if (answer == 3) return;
    if (answer == 1) {
      save_command();
      if (set.airfoil_mod) return;
    }
  }
  dothing(request);
}

void open_command() {
  std::string file = set.C_file, path = set.C_path;
  if (dialog_opensave(DIALOG_OPEN, 2, &file, &path)) AFL_open(file, path);
}

}  // namespace

void AFL_close_request() { APPLICATION_handlemenu(AFL_QUIT); }

void AFL_start() {
  MNW_set_close_hook(AFL_close_request);
  MACIBM_showinit_steps("", 201);
  // The default airfoil takes the linear range of the airfoil before it; at
  // the start there is none, and it gets the range older files are read with.
  if (edited()->Llinrange == 0.0f) edited()->Llinrange = 10.0f;
  reset_to_default();
  handle_prefs(1, PRF_READ, gen_path);
  IO_afl(AFL_IO_READ, edited(), 0, 0, set.C_path);
}

void reset_to_default() {
  afl_set_default(edited());
  set.airfoil_mod = 0;
  C_to_C("Untitled.afl", set.C_file);
  gen_cl_cd_cm(edited(), 0, 0);
}

int AFL_open(const std::string& file, const std::string& path) {
  const int told = ALERT_raised();
  const int version = IO_afl(AFL_IO_READ, edited(), 0, 0, path);
  if (version == 0) {
    // The reader left the airfoil as it was; it keeps its own name and its
    // changed flag, so a refused file never asks to save edits not made.
    // A file the reader found damaged has been reported by it: a second
    // alert guessing at an old version would contradict it.
    if (ALERT_raised() != told) return 0;
    __MACIBM_alert(0, "I could not open this airfoil!", path,
                   "It may be an older version than is supported!",
                   "Try opening and re-saving this foil with Wingwright version 7.30 to get it "
                   "up to the new format. Version 7.40 and later have dropped support for very "
                   "old foils!",
                   ALERT_MESSAGE, "AFL_MAIN", 125);
    return 0;
  }
  set.airfoil_mod = 0;
  C_to_C(file.c_str(), set.C_file);
  C_to_C(path.c_str(), set.C_path);
  return 1;
}

void AFL_write() {
  const int written = IO_afl(AFL_IO_WRITE, edited(), 0, 0, set.C_path);
  set.airfoil_mod = written == 0 ? 1 : 0;
  // Under another extension case the file written is the airfoil's file
  // from now on; the old one stays as it was.
  if (written) {
    C_to_C(with_written_ext(set.C_path).c_str(), set.C_path);
    C_to_C(with_written_ext(set.C_file).c_str(), set.C_file);
  }
}

void dothing(int request) {
  switch (request) {
    case AFL_NEW:
      reset_to_default();
      // A new airfoil has no file yet: Save asks for a name rather than
      // writing over the file of the airfoil before.
      set.C_path[0] = 0;
      break;
    case AFL_OPEN:
      open_command();
      break;
    case AFL_QUIT:
      g_done = 1;
      break;
    default:
      break;
  }
}

void APPLICATION_handlemenu(int item) {
  switch (item) {
    case AFL_ABOUT:
      __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
      break;
    case AFL_NEW:
    case AFL_OPEN:
    case AFL_QUIT:
      ask_then(item);
      break;
    case AFL_SAVE:
      save_command();
      break;
    case AFL_SAVE_AS:
      save_as_command();
      break;
    case AFL_RESAVE_OLD:
      batch_update();
      break;
    case AFL_FULL_RANGE:
      set.full_range = set.full_range ? 0 : 1;
      break;
    default:
      break;
  }
}

// The editor has no key commands.
void APPLICATION_handlekey(int, int) {}

void batch_update() {
  __MACIBM_alert(0,
                 "OK I shall now re-save every PREVIOUS-VERSION (pre-version 7) airfoil in the "
                 "AIRFOILS AND AIRCRAFT folders.",
                 "This will get them all up to the latest format.",
                 "This new format has data all the way to plus and minus 180 degrees angle of "
                 "attack.",
                 "This improves realism on helos and gyros... especially the fast ones, where "
                 "parts of the rotor are moving BACKWARDS!",
                 ALERT_MESSAGE, __FILE__, __LINE__);
  // The walk reads every file into the edited airfoil so the screen shows
  // each one as it goes; the airfoil being edited, with its name and any
  // changes not saved yet, comes back afterwards.
  auto kept = std::make_unique<airfoil_struct>(*edited());
  const set_struct kept_set = set;
  std::string path = app_path + "Airfoils:";
  handle_level(&path);
  path = app_path + "Aircraft:";
  handle_level(&path);
  *edited() = *kept;
  set = kept_set;
}

void handle_level(std::string* path_input) {
  wrk_path = *path_input;
  const int n = opensave_getitems(2);
  for (int i = 0; i < n; i++) {
    // A folder below lists into the same arrays: list this one again.
    wrk_path = *path_input;
    if (i >= opensave_getitems(2)) break;
    if (g_file_type[i] == 1) {
      std::string sub = g_path[i];
      handle_level(&sub);
      continue;
    }
    const std::string path = g_path[i], new_path = with_written_ext(path);
    // A file with an upper-case extension is re-saved under the lower-case
    // one and the old file removed, so the folder holds one file of the
    // airfoil, as a folder that ignores letter case would; never over
    // another file that already has that name.
    if (new_path != path && file_exists(new_path)) continue;
    const int version = IO_afl(AFL_IO_READ, edited(), 0, 0, path);
    if (version < 1 || version > 699) continue;
    gen_cl_cd_cm(edited(), 0, 0);
    if (IO_afl(AFL_IO_WRITE, edited(), 0, 0, path) == 0) continue;
    if (new_path != path) {
      std::string old_file = path;
      set_dir_chars(old_file);
      std::remove(old_file.c_str());
    }
    C_to_C(with_written_ext(g_file[i]).c_str(), set.C_file);
    C_to_C(new_path.c_str(), set.C_path);
    MACIBM_event_proc();
  }
}
