// Hullwright inside a test program: its window with the drawing kit and the
// program's English texts from the data tree, passes on a test clock, input
// through the scripted-input driver the program itself uses, and recording
// versions of what the windows, the panel and body editors, the undo history
// and the weapon file supply. The save prompt and the file dialog answer
// from queues the test fills.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace hw_support {

// What the recording versions saw, in order.
struct record {
  int specs = 0;                     // update_plane_specs calls
  std::vector<int> smoothed;         // smoothit_main parts
  std::vector<std::vector<int>> bodies;  // BODY_update calls: part, stations, points
  std::vector<int> panel_keys;       // PANEL_handlekey keys
  int purges = 0, undos = 0, redos = 0;
  std::vector<std::string> weapon_reads, weapon_writes;  // IO_wpn names
  bool weapon_write_fails = false;   // a write leaves wpn_mod as it was
  std::vector<std::string> asked;    // names the save prompt asked about
  std::deque<int> answers;           // the prompt's answers (3 when empty)
  // The file dialog: each entry a chosen name and path; empty: cancelled.
  std::deque<std::pair<std::string, std::string>> chosen;
  int dialogs = 0;
};
record& rec();

// Records as at start-up, the window open, the program folder `folder`
// (ending in '/'), a new design with nothing to save, the main view up and
// the record cleared. False when the window could not be made.
bool start(const std::string& folder);
// One pass of the program's own loop.
void pass();

// A design written into the program folder at `rel` (':' separators) from
// the data tree's trainer, its name the last part; the full path.
std::string trainer_copy(const std::string& rel);
// Width of a texture as the loader booked it.
int tex_width(int index);

}  // namespace hw_support

namespace hw_support {
// The pixels of a texture's first level as RGBA.
std::vector<unsigned char> tex_pixels(int index);
// Names of the designs the window showed, one entry each time it changed.
std::vector<std::string>& shown();
// The file's bytes ("" when missing).
std::string bytes(const std::string& path);
}  // namespace hw_support
