// The simulator's menu commands: APPLICATION_handlemenu (frame/hl_app.h).
#pragma once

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
