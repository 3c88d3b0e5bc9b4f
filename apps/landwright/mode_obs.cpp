// Mode 1: objects. Places built-in obstacles with a height and custom objects
// of an object file with a heading, and selects, moves and deletes them.
#include <cmath>
#include <string>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_alert.h"
#include "platform/io_utils.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "simulator/world/scenery_objects.h"

namespace {

// The list build_obs() appends to. An append can move its storage, so a reference to one of its
// elements must not be used after place().
std::vector<vec_ins_struct>& instances() { return buc[0][0].vec_ins; }

// The model type of instance k; a custom object whose file could not be
// built counts as one all the same.
int type_of(int k) {
  // An index outside vec_mod gives 0, which matches neither the height nor the custom panel.
  const int m = instances()[(size_t)k].mod;
  if (m < 0 || m >= (int)vec_mod.size()) return 0;
  const vec_mod_struct& mod = vec_mod[(size_t)m];
  return mod.mod_type == -1 && !mod.path.empty() ? 8 : mod.mod_type;
}

// Does not check the model index: call it only after type_of() returned 8 for k, which proves the
// index is in range.
const std::string& path_of(int k) { return vec_mod[(size_t)instances()[(size_t)k].mod].path; }

// Whether an object file can be built from `path`.
bool object_file_exists(const std::string& path) {
  if (path.empty()) return false;
  std::string p = path;
  set_dir_chars(p);
  return !OS_find_path(p).empty();
}

// Adds an instance; true when the model could be built.
bool place(float lon, float lat, float value, const std::string& path, int type) {
  // Checked first because build_obs() adds an instance even when the file is missing, and still
  // returns a valid model index.
  if (type == 8 && !object_file_exists(path)) return false;
  // `value` lands in xyzpsi[3]: a height for types 1 to 6, a heading for type 8. The zero height
  // argument keeps the model key equal to the path.
  if (build_obs(lon, lat, value, 0.0f, path, type, 10) < 0) return false;
  set.ins_index = (int)instances().size() - 1;
  return true;
}

void custom_panel() {
  vec_ins_struct& in = instances()[(size_t)set.ins_index];
  BTN_frame1(9, 110.0f, 100.0f, 200.0f, 0);
  if (BTN_flt_range(80.0f, 175.0f, &in.xyzpsi[3], 3, 0, 0.0f, 360.0f, stl.text[28]))
    set.env_dirty = 1;
  std::string rel, full = path_of(set.ins_index);
  rel_abs_custom_file_path(5, &rel, &full, 0);
  OGL_string(40, 15.0f, 97.0f, rel, 9999.0f, 100);
  if (!BTN_action(110.0f, 80.0f, 0, 0, stl.text[29])) return;
  std::string file, path;
  if (!dialog_opensave(DIALOG_OPEN, 5, &file, &path)) return;
  // The new file is built first: the old object goes only when it can be
  // replaced, so a bad choice never loses it.
  const int k = set.ins_index;
  // A copy, since place() may reallocate the list and leave `in` dangling.
  const vec_ins_struct old = instances()[(size_t)k];
  if (!place(old.xyzpsi[0], old.xyzpsi[2], old.xyzpsi[3], path, 8)) {
    APP_alert("The object file cannot be read: the object keeps its file.", "", "", "", ALERT_MESSAGE);
    return;
  }
  // The new object was appended, so it moves into the old one's slot and the count stays the same:
  // with 5 objects and k = 2 it arrives at index 5, goes to 2, and the selection returns from 5 to
  // 2.
  vec_ins_struct made = instances().back();
  instances().pop_back();
  instances()[(size_t)k] = made;
  set.ins_index = k;
  set.env_dirty = 1;
}

}  // namespace

// Selection runs before the panels, so they show the object just clicked; placing and deleting
// come last, when `count` and `value` are no longer needed.
void handle_obs() {
  std::vector<vec_ins_struct>& ins = instances();
  const int count = (int)ins.size();
  // Also mends the index after a delete: removing object 4 of 0 to 4 leaves 4 selected until the
  // next call makes it 3.
  set.ins_index = count ? intlim(set.ins_index, 0, count - 1) : -1;

  static const struct { int tool; float y; int label; } kTools[] = {
      {-2, 580, 18}, {-1, 540, 19}, {0, 500, 20}, {2, 420, 21},
      {3, 380, 22},  {5, 340, 23},  {6, 300, 24}, {8, 260, 25}};
  for (const auto& t : kTools) {
    BTN_is_int(26.0f, t.y, &set.obj_mode, t.tool, "|-" + stl.text[t.label]);
    if (t.tool >= 2) plot_icon(10.0f, t.y + 4.0f, 39, t.tool, -1);
  }
  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  const bool click = mnw.mouse_clicked && mnw.menu_up < 0 && map_has_mouse();
  bool found = false;
  if (click) {
    // Dragging and placing below do not set the flag themselves.
    set.env_dirty = 1;
    if (set.obj_mode <= 0) {
      float best = 9999.0f;
      for (int k = 0; k < count; k++) {
        // Distance is in plain degrees and has no limit, so a click anywhere on the map picks the
        // nearest object; on a tie the lower index stays.
        const float dx = ins[(size_t)k].xyzpsi[0] - lon, dz = ins[(size_t)k].xyzpsi[2] - lat;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < best) {
          best = d;
          set.ins_index = k;
          found = true;
        }
      }
    }
  }
  if (set.ins_index >= 0) {
    const int type = type_of(set.ins_index);
    float& value = ins[(size_t)set.ins_index].xyzpsi[3];
    if (type >= 1 && type <= 6) {
      if (set.units == 625) {
        if (BTN_fltij(0.5f, 3.0f, &value, 4, 0, 0, stl.text[26])) set.env_dirty = 1;
      } else {
        // Heights are stored in feet. The metre copy is written back only on an edit, so merely
        // showing it adds no rounding.
        float metres = value * con.fttomtrs;
        if (BTN_fltij(0.5f, 3.0f, &metres, 3, 0, 0, stl.text[27])) {
          value = metres * con.mtrstoft;
          set.env_dirty = 1;
        }
      }
    } else if (type == 8) {
      custom_panel();
    }
  }
  if (set.obj_mode == -1 && set.ins_index >= 0 && mnw.now_dragging && mnw.menu_up < 0 &&
      map_has_mouse()) {
    ins[(size_t)set.ins_index].xyzpsi[0] = lon;
    ins[(size_t)set.ins_index].xyzpsi[2] = lat;
  }
  if (!click) return;
  // `found` is false for an empty list, which keeps erase() away from index -1.
  if (set.obj_mode == -2 && found) {
    ins.erase(ins.begin() + set.ins_index);
  } else if (SCENERY_object_placed(set.obj_mode)) {  // a tool the buttons offer
    const int tool = set.obj_mode;
    if (tool == 8) {
      // The file comes from the selected custom object, else the last one in the list, else the
      // dialog. On cancel this name remains, and place() refuses it unless such a file is found.
      std::string path = "un-selected";
      if (set.ins_index >= 0 && type_of(set.ins_index) == 8) {
        path = path_of(set.ins_index);
      } else {
        int last = -1;
        for (int k = 0; k < (int)ins.size(); k++)
          if (type_of(k) == 8) last = k;
        if (last >= 0) {
          path = path_of(last);
        } else {
          std::string file, chosen;
          if (dialog_opensave(DIALOG_OPEN, 5, &file, &chosen)) path = chosen;
        }
      }
      place(lon, lat, 0.0f, path, 8);
    } else {
      std::string name = std::to_string(tool), path;
      rel_abs_custom_file_path(5, &name, &path, 1);
      // Starts with the last entry's value, so repeated clicks carry on a height just set.
      place(lon, lat, ins.empty() ? 0.0f : ins.back().xyzpsi[3], path, tool);
    }
  }
}
