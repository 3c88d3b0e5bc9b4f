// Metbook's one window, its menu commands and its start.
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/common/hl_editor.h"
#include "apps/metbook/metbook.h"
#include "apps/metbook/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/world/nav_db.h"

set_struct set;

namespace {

// Which airport list the keyboard types into: 0 departure, 1 destination;
// each list's search field state and typed filter.
int e = 0;
int entry_field[2] = {0, 0};
char dep_str_entry[C_STR_LEN] = {0};
char arr_str_entry[C_STR_LEN] = {0};

// One airport list: its own search state and filter swapped in, and the
// typed text going to the list that owns the keyboard.
void airport_list(int which, float x, int* sel, char* str_entry) {
  if (e == which) C_to_C((const char*)g_cs_input, str_entry);
  mnw.entry_field = entry_field[which];
  // Keys typed for the other list must not search this one again and move
  // its selection away from the row the user chose.
  const int key_hit = mnw.key_hit;
  if (e != which) mnw.key_hit = 0;
  if (BTN_big_name_list(NAME_LIST_AIRPORTS, x, 565.0f, sel, 0, (int)vec_apt.size() - 1,
                        str_entry))
    e = which;
  mnw.key_hit = key_hit;
  entry_field[which] = mnw.entry_field;
  if (e == which) C_to_C(str_entry, (char*)g_cs_input);
}

bool file_exists(std::string path) {
  set_dir_chars(path);
  if (!OS_find_path(path).empty()) return true;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

void prep_plane() {
  if (!IO_acf(ACF_IO_READ, 0, 0)) return;
  float factor = 1.0f;
  switch (veh[0].engn_type[0]) {
    case 0:
    case 1: factor = 1.1f; break;
    case 2:
    case 8: factor = 1.5f; break;
    case 4:
    case 5: factor = 2.0f; break;
    default: break;
  }
  set.Vcruise = veh[0].Vno_kts * 0.75f * factor;
}

void MB_start() {
  std::memset((void*)&set, 0, sizeof set);
  set_planet_specs(0);
  set.alt = 5000.0f;
  mnw.search_type = 1;

  char apt_path[C_STR_LEN];
  C_plus_C(ear_path.c_str(), "apt.dat", apt_path);
  IO_apt(0, apt_path);

  C_to_C("untitled.acf", veh[0].name);
  prep_plane();

  mb_weather_file = file_exists(app_path + "metar.lwf");
  if (mb_weather_file) return;
  if (handle_prefs(1, PRF_READ, gen_path)) return;
  APP_alert("I could not find an Aviora prefs file or a Metar.lwf weather file!",
            "In other words, I have no weather to give you a briefing with!",
            "Let Aviora download the weather reports into its folder, or run Aviora once so "
            "that it saves its preferences, then start Metbook again.",
            "", ALERT_FATAL);
}

void APPLICATION_update() {
  OGL_plot_background();
  BTN_fillwin(0, 19);

  airport_list(0, 10.0f, &set.dep, dep_str_entry);
  airport_list(1, 350.0f, &set.arr, arr_str_entry);

  // The file dialog takes the typed text for its own name field; the airport
  // list that owns the keyboard keeps its filter.
  char typed[C_STR_LEN];
  C_to_C((const char*)g_cs_input, typed);
  if (BTN_select_file(700.0f, 650.0f, veh[0].name, veh[0].path, 4, DIALOG_OPEN, stl.text[0])) {
    C_to_C(typed, (char*)g_cs_input);
    prep_plane();
  }
  BTN_flt(800.0f, 600.0f, &set.alt, 5, 0, 0, stl.text[1]);
  // Without airports there is nothing to brief.
  if (!vec_apt.empty() && BTN_action(830.0f, 550.0f, 0, 1, stl.text[2])) make_the_report();

  BTN_frame2(15, 10.0f, 320.0f, mnw.win_dx - 20.0f, 100.0f, "");
  BTN_frame2(15, 10.0f, 10.0f, mnw.win_dx - 20.0f, 300.0f, "");
  OGL_string(42, 20.0f, 400.0f, req, 800.0f, 100);
  OGL_string(42, 20.0f, 290.0f, dep, 800.0f, 100);
  OGL_string(42, 20.0f, 190.0f, enr, 800.0f, 100);
  OGL_string(42, 20.0f, 90.0f, arr, 800.0f, 100);
}

void APPLICATION_handlemenu(int item) {
  switch (item) {
    case MB_ABOUT:
      __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
      break;
    case MB_WRITE_FILE:
      if (vec_apt.empty()) break;
      APP_alert("I will now create a file called 'Metbook.txt' with this briefing in it.",
                "You may print it for reference during your flight.",
                "This is common practice in real aviation.", "", ALERT_MESSAGE);
      write_briefing_file();
      break;
    case MB_QUIT:
      g_done = 1;
      break;
    default:
      break;
  }
}

// Typing reaches the airport lists through the frame; no key commands.
void APPLICATION_handlekey(int, int) {}
