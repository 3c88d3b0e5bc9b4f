// The simulator's menu commands: APPLICATION_handlemenu (frame/hl_app.h).
#pragma once

// The snapshot a situation or replay starts from: the recorded one with the
// earliest time (the lower index on a tie), 0 when none is recorded.
int SHELL_earliest_snapshot();

// 0 for an airport start item past the local airport list or naming a
// runway or start location its airport does not have (the local menus never
// hold such an item); 1 for every other item.
int SHELL_menu_is_held(int item);
