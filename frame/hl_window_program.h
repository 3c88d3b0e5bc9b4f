// What differs between the programs when the frame switches windows: each
// program's table of windows (title and size), what the simulator does on
// leaving or entering some of its windows, and the image behind its main view.
// Compiled once for each program, with its kind defined.
#pragma once

#include <string>

// The title and size (in units) of window `win` of this program. False for
// a number the program has no entry for: it keeps the current title and
// gets the whole screen. A size of 0 by 0 is the whole screen with a title.
bool FRAME_window_entry(int win, std::string* title, float* dx, float* dy);

// What a switch from window old_win to new_win sets off before the new
// window is sized: in the simulator the looping sounds, which play only in
// the main view, and (unless the new window is the alert) the flights,
// calibrations and flight plans that leaving or entering a window means.
// from_str is why the switch happens: "select airport" and "planet region"
// carry meaning. Nothing in the other programs.
void FRAME_window_switching(int old_win, int new_win, const std::string& from_str);

// The image the background texture is built from for the current window:
// the window background in scratch_array, except in the simulator's main
// view, which shows the aircraft's panel image of the current view. The
// simulator also sets the panel scroll to that view's centre.
unsigned char* FRAME_background_image();
