// What a program hands to the frame. The frame calls these and never reaches
// into a program's own code: each of the five programs defines every name
// below once (the simulator in simulator/, the companion programs in apps/,
// whose devices, network and plug-ins are the empty forms of apps/common/).
// The program's preference field list is `PRF_program` of platform/io_prf.h,
// defined by the program in the same way.
#pragma once

#include <string>

// ---- the program's work -------------------------------------------------------------------

// The program's work for one pass: update and draw the main view or the open window.
void APPLICATION_update();
// A key: kind 0 a plain character, 1 a special key, 3 with Ctrl held, 4 a
// function key (50..73); in the simulator also kind 2 from the joysticks.
void APPLICATION_handlekey(int kind, int code);
// The menu command with this item code.
void APPLICATION_handlemenu(int item_code);

// ---- what differs in the frame's start-up, passes and shutdown ---------------------------

// Where the land-use check finds a land texture's images (see the terrain's
// border_get_tex_paths); null in programs without a land-use table.
using frame_tex_paths = void (*)(int tex, std::string* tex_path, std::string* border_path_1,
                                 std::string* border_path_2, std::string* border_path_3,
                                 std::string* border_path_4, float lat, float lon);

// A window of a program's table: its number, the text entry of its title
// (-1: the literal title instead), its size (0 by 0: the whole screen).
struct frame_window_entry {
  int win;
  int text;
  float dx, dy;
  const char* title = nullptr;
};

struct frame_program {
  const char* name;        // "Aviora": the menu and text files are this + ".txt"
  const char* prefs_name;  // the main preference file in "Resources:Preferences:"
  int eula;                // the end-user-terms marker path is set
  int tex_res;             // start value of mnw.tex_res
  int scale_from_res;      // the virtual-screen scale follows the resolution (else 1)
  int cycle_dump;          // the cycle-dump stream "Aviora.out" is opened
  int clock_advances_random;
  int land_use;            // the land-use table is read at start
  int devices;             // sound, speech and joysticks are started
  int plugins;             // the plug-in manager is started
  int main_prefs_at_exit;  // a normal exit writes the main preference file too
  frame_tex_paths tex_paths = nullptr;
  const frame_window_entry* windows = nullptr;  // the program's own windows
  int window_count = 0;
};

extern const frame_program FRAME_program;

// Points the program's extra image buffers (the simulator's panel images).
void FRAME_point_program_buffers();
// Zeroes the program's own settings record `set`.
void FRAME_zero_program_set();
// Empties the region grid's lists, the navigation and object lists and the
// land-use grid (the programs with region grids).
void FRAME_empty_region_grids();

// ---- windows -------------------------------------------------------------------------------

// The title and size (in units) of window `win`: the frame's own modal
// windows, then the program's table. False for a number neither has: the
// window keeps the current title and gets the whole screen. A size of 0 by
// 0 is the whole screen with a title. (Defined by the frame.)
bool FRAME_window_entry(int win, std::string* title, float* dx, float* dy);
// A title the program makes itself for window `win` (true), instead of the
// one its table gives.
bool APP_window_title(int win, std::string* title);
// What a switch from window old_win to new_win sets off before the new
// window is sized (in the simulator the looping sounds, and unless the new
// window is the alert, the flights, calibrations and flight plans that
// leaving or entering a window means); from_str is why the switch happens.
void APP_window_switching(int old_win, int new_win, const std::string& from_str);
// A language chosen in a running program: called with 0 before the new
// menus and texts are read, with 1 after (the simulator reloads the default
// aircraft, then the scenery region and the flight).
void APP_language_reset(int after);
// The image the background texture is built from for the current window.
unsigned char* APP_background_image();
// The check mark of item `item` of menu `menu`, whose command is `code`:
// -1 none, 0 off, 1 on.
int MENU_check_state(int menu, int item, int code);

// ---- devices, plug-ins and network -------------------------------------------------------

// Starts sound, speech and joysticks, announcing each on the start-up screen.
void APP_start_devices();
// Starts the plug-ins from the program folder; tells them to shut down.
void APP_start_plugins(const char* app_folder);
void APP_stop_plugins();
// Closes the serial console; then, after the display mode is restored, the
// network, joysticks and sound.
void APP_close_console();
void APP_stop_devices();
// Keys, clicks and menu commands are offered to the plug-ins first: 1 lets
// the frame act, 0 means a plug-in took it. APP_menu_item_enabled: 0 for an
// item a plug-in disabled.
int APP_key_hook(int message, int vkey);
int APP_click_hook(int x, int y, int down);
int APP_menu_hook(int item_code);
int APP_menu_item_enabled(int menu, int item);
// The datagrams waiting, asked with no wait; one is received per call of
// APP_net_receive; APP_net_apply applies what was received. Once a pass.
int APP_net_waiting();
void APP_net_receive(long event);
void APP_net_apply();
// The click sound, a key let go (the fire trigger), and the end of a full pass.
void APP_click_sound();
void APP_key_up();
void APP_pass_end();
