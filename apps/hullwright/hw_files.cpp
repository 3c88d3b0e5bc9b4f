// Designs and weapons between memory and disk: reading a design with what
// depends on it (panel picture, instrument images, attached weapons, the
// drawn aircraft), writing it under the design extension, the questions
// before unsaved changes are dropped, and the batch re-save of every design
// under the program's "Aircraft" folder.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_dialog.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_io.h"

namespace {

// The slot a design is read into before it replaces aircraft 0, so a file
// that does not read never empties the design being edited.
constexpr int kReadSlot = 1;
constexpr int kDesignFiles = 4;

std::vector<std::string> g_skipped, g_unwritten;

// What the editor's own load fills in from the files around a design for
// its drawing and panel (the drawn size, the cockpit model, the lit paint
// and legacy panel sheets it found, the attached weapons' shapes in the
// body slots of their stations), which every reader works out afresh: a
// save writes them as the file held them, so a plain re-save changes
// nothing but the path. A new design, never read, writes what it has.
struct as_read {
  bool valid = false;
  veh_body_struct body;
};
as_read& read_body() {
  static as_read r;
  return r;
}

void keep_as_read(const std::string& path) {
  as_read& r = read_body();
  r.valid = ACF_read_body(path, kReadSlot) == 1;
  if (r.valid) std::memcpy((void*)&r.body, &veh_body(veh[kReadSlot]), sizeof r.body);
}

void put_back_as_read(veh_struct& v) {
  const as_read& r = read_body();
  if (!r.valid) return;
  const veh_body_struct& b = r.body;
  v.size_x = b.size_x;
  v.size_z = b.size_z;
  v.size_tot = b.size_tot;
  v.cockpit_M = b.cockpit_M;
  v.has_litemap_tex_1 = b.has_litemap_tex_1;
  v.has_litemap_tex_2 = b.has_litemap_tex_2;
  v.old_cus_layers = b.old_cus_layers;
  for (int w = 0; w < 24; w++) {
    if (!v.wpn_name[w][0] || std::strncmp(v.wpn_name[w], b.wpn_name[w], sizeof v.wpn_name[w]) != 0) continue;
    v.body_r[w] = b.body_r[w];
    std::memcpy(v.body_X[w], b.body_X[w], sizeof v.body_X[w]);
    std::memcpy(v.body_Y[w], b.body_Y[w], sizeof v.body_Y[w]);
    std::memcpy(v.body_Z[w], b.body_Z[w], sizeof v.body_Z[w]);
  }
}

// Writes aircraft 0 to its path with the loaded quantities as read; the
// design in memory keeps what the editor shows.
int write_design() {
  static veh_body_struct shown;
  std::memcpy((void*)&shown, &veh_body(veh[0]), sizeof shown);
  put_back_as_read(veh[0]);
  const int written = IO_acf(ACF_IO_WRITE, 0, 0);
  std::memcpy((void*)&veh_body(veh[0]), &shown, sizeof shown);
  return written;
}

std::string text_of(const char* field, size_t n) { return std::string(field, strnlen(field, n)); }

// Whether `path` lies in the program folder, where designs are read and written.
bool in_program_folder(const std::string& path) {
  return !app_path.empty() && path.size() > app_path.size() &&
         lo_case_strcmp_len(path.c_str(), app_path.c_str(), (int)app_path.size()) == 0;
}

// Everything a design read brings along: the panel picture, the panel's
// default images with the design folder's own over them, the weapons it
// carries and the drawn aircraft.
void after_read() {
  setup_base_panel();
  for (int t : veh[0].ins_type)
    if (t >= 0 && t < INS_TYPES) OGL_texbmp(tex_load, HW_INS_TEX + t, filt_magenta_key, ins_path[t]);
  std::string folder;
  get_path_with_path(folder, text_of(veh[0].path, sizeof veh[0].path));
  // Every image lies under the folder's "cockpit:": without one there is
  // nothing to look for (each look draws a frame of the loading screen).
  if (!opensave_list_tree_level(folder + "cockpit:", 0).empty())
    for (int t = 0; t < INS_TYPES; t++)
      OGL_texbmp(tex_load, HW_INS_TEX + t, filt_magenta_key, folder + ins_path[t]);
  for (int w = 0; w < 24; w++)
    if (veh[0].wpn_name[w][0]) IO_wpn(0, 0, w, text_of(veh[0].wpn_name[w], 500), "", 0);
  load_plane_geo(1, 0, 0, 0);
  set.acf_mod = 0;
}

// Weapon slot 24's file: found by its name like the attached ones.
void write_weapon() {
  IO_wpn(1, 0, 24, text_of(set.weapn_name, sizeof set.weapn_name),
         text_of(set.weapn_path, sizeof set.weapn_path), 0);
}

}  // namespace

void HW_forget_read_design() { read_body().valid = false; }

int HW_open_design(const std::string& name, const std::string& path, int is_batch_up) {
  if ((int)name.size() >= 500 || (int)path.size() >= 500) return 0;
  std::memset(veh[kReadSlot].name, 0, sizeof veh[kReadSlot].name);
  std::memset(veh[kReadSlot].path, 0, sizeof veh[kReadSlot].path);
  C_to_C(name.c_str(), veh[kReadSlot].name);
  C_to_C(path.c_str(), veh[kReadSlot].path);
  if (IO_acf(ACF_IO_READ, kReadSlot, is_batch_up) == 0) return 0;
  veh[0] = veh[kReadSlot];
  keep_as_read(path);
  after_read();
  return 1;
}

void read_acf(int is_manual_sel, int is_batch_up) {
  const std::string name = text_of(veh[0].name, sizeof veh[0].name);
  const std::string path = text_of(veh[0].path, sizeof veh[0].path);
  if (HW_open_design(name, path, is_batch_up)) return;
  if (is_manual_sel == 0) {
    setup_base_acf();
    return;
  }
  HW_tell_unreadable(path);
}

void HW_tell_unreadable(const std::string& path) {
  __MACIBM_alert(0, "I could not open this airplane!", "Perhaps it is an old version?", path, "",
                 ALERT_MESSAGE, "PLN_MAIN", __LINE__);
}

std::string HW_with_ext(const std::string& path, const std::string& ext) {
  if (path.size() < ext.size()) return path + ext;
  std::string tail = path.substr(path.size() - ext.size()), upper = ext;
  for (char& c : upper) c = (char)std::toupper((unsigned char)c);
  return tail == ext || tail == upper ? path : path + ext;
}

std::string HW_with_acf_ext(const std::string& path) { return HW_with_ext(path, ".acf"); }

int write_acf(int force_new_name) {
  std::string name = text_of(veh[0].name, sizeof veh[0].name);
  std::string path = text_of(veh[0].path, sizeof veh[0].path);
  // A design without a place in the program folder (a new one's bare
  // "Untitled.acf") is named first, never written into the working folder.
  if (force_new_name || !in_program_folder(path)) {
    if (!dialog_opensave(DIALOG_SAVE, kDesignFiles, &name, &path)) return 0;
    // The name is the file's: with the extension it is saved under, as the
    // preferences and the next start name it.
    name = HW_with_acf_ext(name);
    if ((int)name.size() >= 500 || (int)HW_with_acf_ext(path).size() >= 500) {
      APP_alert("That name is too long for a design file.", name, "", "", ALERT_MESSAGE);
      return 0;
    }
    std::memset(veh[0].name, 0, sizeof veh[0].name);
    C_to_C(name.c_str(), veh[0].name);
  }
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  C_to_C(HW_with_acf_ext(path).c_str(), veh[0].path);
  return write_design();
}

int check_acf_save() {
  if (set.acf_mod == 0) return 1;
  const int answer = MACIBM_nuke_alert(text_of(veh[0].name, sizeof veh[0].name), 1);
  if (answer == 1) return write_acf(0) != 0 ? 1 : 0;
  return answer == 2 ? 1 : 0;
}

int check_wpn_save() {
  if (set.wpn_mod == 0) return 1;
  const int answer = MACIBM_nuke_alert(text_of(set.weapn_name, sizeof set.weapn_name), 1);
  if (answer == 1) {
    write_weapon();
    // A weapon that was not written keeps its changes: the command stops.
    return set.wpn_mod == 0 ? 1 : 0;
  }
  return answer == 2 ? 1 : 0;
}

void batch_update() {
  g_skipped.clear();
  g_unwritten.clear();
  // The walk replaces the design in memory: unsaved work is asked about first.
  if (!check_acf_save() || !check_wpn_save()) return;
  handle_level(app_path + "Aircraft:");
  auto listed = [](const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& s : items) list += (list.empty() ? "" : ", ") + s;
    return list;
  };
  if (!g_skipped.empty())
    __MACIBM_alert(0, "These airplanes could not be read and were left as they were:", listed(g_skipped), "", "",
                   ALERT_MESSAGE, "PLN_MAIN", __LINE__);
  if (!g_unwritten.empty())
    __MACIBM_alert(0, "These airplanes could not be saved and were left as they were:", listed(g_unwritten), "",
                   "", ALERT_MESSAGE, "PLN_MAIN", __LINE__);
}

void handle_level(const std::string& folder) {
  // The whole folder at once: the walk below lists other folders and the
  // save of each design changes nothing in this listing.
  const std::vector<opensave_item> items = opensave_list_tree_level(folder, kDesignFiles);
  for (const opensave_item& item : items) {
    if (item.type == OPENSAVE_FOLDER) {
      handle_level(item.path);
      continue;
    }
    if (!HW_open_design(item.file, item.path, 1)) {
      g_skipped.push_back(item.path);
      continue;
    }
    for (int k = 0; k < 100; k++) MACIBM_event_proc();
    // Back to the file it came from, whatever the case of its extension. A
    // write that fails leaves the old file whole (the writer replaces it
    // only once the new one is complete) and is listed with its reason.
    if (write_design() != 1) {
      const std::string why = ouf.reason();
      g_unwritten.push_back(item.path + " (" + (why.empty() ? std::string("the write did not complete") : why) + ")");
    }
  }
}

const std::vector<std::string>& HW_batch_skipped() { return g_skipped; }
const std::vector<std::string>& HW_batch_unwritten() { return g_unwritten; }
