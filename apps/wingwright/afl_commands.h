// The airfoil editor around its screen: start-up, the menu commands with the
// question about unsaved changes, the default airfoil and the batch re-save
// of older airfoil files. Everything works on the edited airfoil
// veh[0].afl[0] (set [0][0]) and the program's `set` record.
#pragma once

#include <string>

// Menu commands.
inline constexpr int AFL_ABOUT = 0, AFL_NEW = 300, AFL_OPEN = 301, AFL_SAVE = 302,
                     AFL_SAVE_AS = 303, AFL_RESAVE_OLD = 305, AFL_QUIT = 307,
                     AFL_FULL_RANGE = 600;

// The start after the frame's: the start-up screen, the default airfoil, the
// preferences and the airfoil they name.
void AFL_start();

// Closing the window: Quit, with the question about unsaved changes.
void AFL_close_request();

// The default airfoil, named "Untitled.afl", with nothing to save.
void reset_to_default();
// New, Open or Quit once the question about unsaved changes is settled.
void dothing(int request);
// Reads the airfoil file at `path` (called `file`) into the edited airfoil
// and names it so. A file that does not read leaves the airfoil, its name
// and its changed flag as they were, and the user is told; 0 then.
int AFL_open(const std::string& file, const std::string& path);
// Writes the airfoil to C_path; airfoil_mod stays 1 when the write failed.
void AFL_write();
// Re-saves every airfoil file older than the current format in the airfoils
// and aircraft folders.
void batch_update();
// Re-saves the older airfoil files of one folder and its subfolders.
void handle_level(std::string* path_input);
