#include "apps/hullwright/tests/hw_support.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/aircraft/acf_io.h"

namespace hw_support {
namespace {

record g_rec;
// In seconds. Only pass() moves it on, so timing in a test depends on the number of passes and not
// on the machine's speed.
float g_now = 0.0f;
float test_clock() { return g_now; }

bool open_window() { return EDITOR_test_window("Hullwright.txt"); }


}  // namespace

record& rec() { return g_rec; }

// Returns before any state is touched when there is no window, so callers must check the result.
bool start(const std::string& folder) {
  if (!open_window()) return false;
  OS_pump_events();
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  g_now = 0.0f;
  // The same 0.02 s that pass() adds to the clock, so frame period and clock agree.
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.menu_up = -1;
  g_done = 0;
  // This clears the zoom too, so fuse_zoom has to be set to 1 after it.
  std::memset((void*)&set, 0, sizeof set);
  set.fuse_zoom = 1.0f;
  ren.zoom_act = 1.0f;
  app_path = folder;
  wrk_path = folder;
  afl_path = folder + "Airfoils:";
  OS_make_folders(folder + "Aircraft/");
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  setup_base_acf();
  MACIBM_startwind(0, "test");
  EDITOR_test_input_set("");
  testkit::clear_alerts();
  // Cleared after the set-up calls, so nothing they recorded counts towards a test.
  g_rec = record{};
  shown().clear();
  return true;
}

void pass() {
  g_now += 0.02f;
  MACIBM_run_pass();
}

// The trainer is read from disk once and kept for later calls. For rel "Aircraft:A.acf" the file
// lands in Aircraft/A.acf under the program folder, while the returned path keeps its ':' as the
// program expects.
std::string trainer_copy(const std::string& rel) {
  static std::string bytes;
  if (bytes.empty())
    bytes = testkit::read_file(testkit::original_folder() +
                               "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  std::string platform = app_path + rel;
  for (char& c : platform)
    if (c == ':') c = '/';
  OS_make_folders(platform);
  FILE* f = std::fopen(platform.c_str(), "wb");
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return app_path + rel;
}

int tex_width(int index) { return (int)ren.tex_dx_vis[index]; }

// Leaves the texture bound. The size comes from GL itself, not from the loader's booking that
// tex_width() reports; a level without size gives an empty vector.
std::vector<unsigned char> tex_pixels(int index) {
  glBindTexture(GL_TEXTURE_2D, (GLuint)index);
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  std::vector<unsigned char> px((size_t)w * (size_t)h * 4);
  if (!px.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

std::vector<std::string>& shown() {
  static std::vector<std::string> names;
  return names;
}

std::string bytes(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == ':') c = '/';
  return testkit::read_file(p);
}

}  // namespace hw_support

// ---- the recording versions ------------------------------------------------------------


void PANEL_update() {}
void PANEL_handlekey(int, int key) { hw_support::rec().panel_keys.push_back(key); }
void UNDO_PurgeUndo() { hw_support::rec().purges++; }
void UNDO_Undo() { hw_support::rec().undos++; }
void UNDO_Redo() { hw_support::rec().redos++; }
void BODY_update(int en, int sdim, int rdim) { hw_support::rec().bodies.push_back({en, sdim, rdim}); }
void smoothit_main(int en, int, int) { hw_support::rec().smoothed.push_back(en); }
// A test of the weapon windows reads and writes real weapon files.
#ifndef HW_REAL_WEAPON_FILES
void IO_wpn(int IO_type, int p, int en, std::string name, std::string, int) {
  auto& r = hw_support::rec();
  if (IO_type == 0) {
    r.weapon_reads.push_back(name);
    veh[p].wpn[en].type = 0;
    set.wpn_mod = 0;
  } else {
    r.weapon_writes.push_back(name);
    if (!r.weapon_write_fails) set.wpn_mod = 0;
  }
}
#endif

// The save prompt and the file dialog, answered from the queues.
int hw_wrapped_prompt(std::string name, int)
    __asm__("__wrap__Z17MACIBM_nuke_alertNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi");
// The assembler name is __wrap_ plus the mangled name of the real function, the form the GNU
// linker's --wrap option redirects calls to. The mangled part encodes the parameter types, so it
// must change whenever the real signature does.
int hw_wrapped_prompt(std::string name, int) {
  auto& r = hw_support::rec();
  r.asked.push_back(name);
  if (r.answers.empty()) return 3;
  const int a = r.answers.front();
  r.answers.pop_front();
  return a;
}
int hw_wrapped_dialog(int, int, std::string* file, std::string* path) __asm__(
    "__wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_");
int hw_wrapped_dialog(int, int, std::string* file, std::string* path) {
  auto& r = hw_support::rec();
  r.dialogs++;
  // An empty queue and an entry with an empty name both mean cancelled. The entry is used up, and
  // the caller's strings stay untouched.
  if (r.chosen.empty() || r.chosen.front().first.empty()) {
    if (!r.chosen.empty()) r.chosen.pop_front();
    return 0;
  }
  *file = r.chosen.front().first;
  *path = r.chosen.front().second;
  r.chosen.pop_front();
  return 1;
}
