// The simulator's menu commands: APPLICATION_handlemenu (frame/hl_app.h),
// and what a peer's menu command and situation need of them.
#pragma once

struct vec_apt_struct;

// Airport start items: the local airport's ramp starts, take-offs, 3-nm and
// 10-nm finals, 300 items an airport.
inline constexpr int MENU_AIRPORT_FIRST = 6000, MENU_AIRPORT_LAST = 365999;

// An airport start item: the local airport, the start kind, and the entry
// k (the start location, or 2 x runway + 1 for its other end).
struct SHELL_airport_item {
  int lcl, k, kind;
};
SHELL_airport_item SHELL_decode_airport_item(int item);
// Whether the airport has the runway or start location the item names.
bool SHELL_airport_has_entry(const vec_apt_struct& apt, const SHELL_airport_item& d);

// The snapshot a situation or replay starts from: the recorded one with the
// earliest time (the lower index on a tie), 0 when none is recorded.
int SHELL_earliest_snapshot();

// 0 for an airport start item past the local airport list or naming a
// runway or start location its airport does not have (the local menus never
// hold such an item); 1 for every other item.
int SHELL_menu_is_held(int item);

// Takes over a situation (prf 2) or replay (3) that handle_prefs has just
// read: its aircraft (the path put below the program folder), its first
// snapshot's place with the scenery region moved there, and the view a
// situation opens with. false, with veh[0].path put back to kept_path (500
// bytes), when the aircraft's path would not fit below the program folder.
bool SHELL_take_situation(int prf, const char* kept_path);
