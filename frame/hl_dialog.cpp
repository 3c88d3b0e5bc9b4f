// The open and save dialog: its window, the pass it runs until the user is
// done, the folder menu built from the current folder's path and its
// subfolders, and the name field.
#include "frame/hl_dialog.h"

#include <cstring>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"

namespace {

constexpr float kWinDx = 341.0f, kWinDy = 484.0f;
constexpr float kListX = 20.0f, kListY = 180.0f;  // the name list's left edge and middle
constexpr float kMenuY = 438.0f;                  // baseline of the folder menu field
constexpr int kNameMax = 30;                      // characters of a typed name
constexpr int kMenuMax = 100;                     // entries of a choice field
constexpr float kMenuRow = 12.0f;

// The middle row of the name list: the chosen entry.
int file_selected = 0;
// The folder menu's chosen entry; kept between passes and between dialogs.
int level = 0;

bool simulator() { return hl_program == PROGRAM_SIMULATOR; }

// Folders of their own for the types that have one; any other type starts
// where the last dialog left off.
void start_folder(int file_type) {
  switch (file_type) {
    case 4: wrk_path = acf_path; break;
    case 6: wrk_path = sit_path; break;
    case 7: wrk_path = mov_path; break;
    case 8: wrk_path = log_path; break;
    case 9: wrk_path = fms_path; break;
    case 10: wrk_path = gam_path; break;
    case 11: wrk_path = tra_path; break;
    case 12: wrk_path = car_path; break;
    case 13: wrk_path = spa_path; break;
    case 14: wrk_path = reg_path; break;
    case 5:
      if (has_cus_scene()) wrk_path = stl.custom_scene_path + "custom objects:";
      break;
    case 18:
      if (has_cus_scene()) wrk_path = stl.custom_scene_path + "custom terrain textures:";
      break;
    default: break;
  }
}

// The dialog's window: 341 x 484, centred as every window is, titled with
// the language's word for a file.
void enter_window(int open_save) {
  MACIBM_startwind(open_save, "from opensave");
  mnw.win_dx = kWinDx;
  mnw.win_dy = kWinDy;
  mnw.win_x = (float)intround((1024.0f - kWinDx) * 0.5f);
  mnw.win_y = (float)intround((768.0f - kWinDy) * 0.5f);
  if (simulator()) mnw.win_x = fltmax2(mnw.win_x, 0.0f);
  mnw.win_y = fltmax2(mnw.win_y, 0.0f);
  stl.win_name = stl.text[601];
}

// A name the save dialog accepts: not empty, a plain name (no directory
// character, not "." or "..") and short enough for a path in the folder.
bool saveable(const char* name) {
  const std::size_t n = strnlen(name, C_STR_LEN);
  if (n == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (std::size_t i = 0; i < n; i++)
    if (is_a_dir_char(name[i])) return false;
  return wrk_path.size() + n < (std::size_t)C_STR_LEN;
}

// The folder menu: the program folder, each folder level of wrk_path below
// it, and the subfolders listed; '-' in names shows as a blank.
struct folder_menu {
  std::string text;  // entries separated by '-'
  std::vector<std::string> paths;
};

// As many entries as stand between the window's bottom and the screen's top,
// so that the open list can be moved fully into view; never more than a
// choice field holds.
int menu_capacity() {
  const float room = mnw.y2_pix - mnw.win_y - 2.0f * kMenuRow;
  return intlim((int)(room / kMenuRow), 1, kMenuMax);
}

void add_entry(folder_menu* m, std::string name, const std::string& path, int cap) {
  if ((int)m->paths.size() >= cap) return;
  for (char& c : name)
    if (c == '-') c = ' ';
  if (!m->paths.empty()) m->text += '-';
  m->text += name;
  m->paths.push_back(path);
}

// Builds the menu and draws the current folder's path as a staircase from
// the top left of its box.
folder_menu build_folder_menu(int count) {
  folder_menu m;
  const int cap = menu_capacity();
  add_entry(&m, "Solvanes folder", app_path, cap);
  const std::size_t root = app_path.size();
  std::size_t start = root;
  int k = 0;
  for (std::size_t i = root; i < wrk_path.size(); i++) {
    if (!is_a_dir_char(wrk_path[i])) continue;
    const std::string name = wrk_path.substr(start, i - start);
    k++;
    OGL_string(42, 20.0f + 10.0f * (float)k, 415.0f - 10.0f * (float)k, name, 9999.0f, 100);
    add_entry(&m, name, wrk_path.substr(0, i + 1), cap);
    start = i + 1;
  }
  for (int e = 0; e < count; e++) {
    if (g_file_type[e] != OPENSAVE_FOLDER) continue;
    if (m.text.size() + g_file[e].size() + 1 >= (std::size_t)C_STR_LEN) continue;
    add_entry(&m, g_file[e], g_path[e], cap);
  }
  return m;
}

int popup_identity(float x, float y) { return intround(y * 1024.0f + x); }

void leave(int old_win, const char* why) { MACIBM_startwind(old_win, why); }

}  // namespace

int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path) {
  const int old_win = mnw.top_win;
  const bool saving = open_save == DIALOG_SAVE;

  start_folder(file_type);
  set_dir_chars(wrk_path);
  int count = opensave_getitems(file_type);
  file_selected = count / 2;

  enter_window(open_save);
  C_to_C(file->c_str(), (char*)g_cs_input);

  // Closing the program's window while the dialog is up cancels it.
  while (mnw.top_win == open_save && !g_done) {
    OGL_plot_background();
    BTN_fillwin(1, 19);

    // The disk as it is now, in every pass.
    count = opensave_getitems(file_type);
    const int chose = BTN_big_name_list(open_save, kListX, kListY, &file_selected, 0, count - 1,
                                        (char*)g_cs_input);

    BTN_frame2(15, 20.0f, 300.0f, 280.0f, 120.0f, "");
    BTN_frame1(9, 160.0f, 52.0f, 280.0f, 0);
    if (saving) {
      g_cs_input[kNameMax] = 0;
      const std::string name((const char*)g_cs_input);
      OGL_string(40, 25.0f, 49.0f, name, 510.0f, 100);
      const float w = str_dx(name);
      OGL_line(40, mnw.pulse_alpha, w + 26.0f, 48.0f, w + 26.0f, 55.0f);
      MNW_caret_blinks();
    } else if (count > 0) {
      OGL_string(40, 25.0f, 49.0f, g_file[file_selected], 510.0f, 100);
    }

    const folder_menu menu = build_folder_menu(count);
    const int entries = (int)menu.paths.size();
    const float menu_x = mnw.win_dx * 0.5f;
    level = intlim(level, 0, entries - 1);
    // While the list is open it moves itself into view through `level`.
    if (active_popup_code != popup_identity(menu_x, kMenuY))
      for (int e = 0; e < entries; e++)
        if (menu.paths[(size_t)e] == wrk_path) level = e;

    if (BTN_textlist_of_names(menu_x, kMenuY, &level, menu.text, "")) {
      wrk_path = menu.paths[(size_t)intlim(level, 0, entries - 1)];
    } else if (saving && return_hit) {
      // Return saves under the typed name; a name that is no plain file
      // name in this folder is not taken.
      if (saveable((const char*)g_cs_input)) {
        *file = (const char*)g_cs_input;
        *path = wrk_path + *file;
        leave(old_win, "from opensave win_save return_hit");
        return 1;
      }
    } else if ((chose || return_hit) && count > 0) {
      if (g_file_type[file_selected] == OPENSAVE_FOLDER) {
        wrk_path += g_file[file_selected] + "/";
        count = opensave_getitems(file_type);
        file_selected = count / 2;
      } else if (!saving) {
        *file = g_file[file_selected];
        *path = g_path[file_selected];
        leave(old_win, "from opensave win_open return_hit");
        return 1;
      }
    }

    if (BTN_action(45.0f, 28.0f, 0, 0, stl.text[606])) {
      leave(old_win, "from opensave Cancel");
      return 0;
    }
    MACIBM_event_proc();
  }
  if (mnw.top_win == open_save) leave(old_win, "from opensave quit");
  return 0;
}

int dialog_opensave(int open_save, int file_type, char* cfile, char* cpath) {
  std::string file(cfile, strnlen(cfile, C_STR_LEN));
  std::string path(cpath, strnlen(cpath, C_STR_LEN));
  const int result = dialog_opensave(open_save, file_type, &file, &path);
  C_to_C(file.c_str(), cfile);
  C_to_C(path.c_str(), cpath);
  return result;
}
