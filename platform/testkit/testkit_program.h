// Support for tests that start a whole program as a user starts it: a
// program folder of the test's own built from the data tree, the files the
// program leaves behind, and the screenshots it writes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testkit {

// The environment entry that has the simulator in its test mode rasterise
// only the pass before each screenshot (and every thousandth): every pass
// still runs all of its drawing code, so a flight flies bit for bit as when
// every pass is drawn. For the long flights that read the flight's state;
// the software rasteriser is most of a drawn pass's time, and the passes
// nobody looks at need none of it.
inline const char* const kThinDrawing = "AVIORA_TEST_DRAW_EVERY=1000";

// The whole file, or "" when it cannot be read.
std::string read_file(const std::string& path);

// The Python interpreter for the tests' scripts, quoted for a shell command:
// the system's own (/usr/bin, then /usr/local/bin) before whatever "python3"
// the path finds first, where a version manager's stand-in costs most of a
// second of CPU time to start each interpreter.
const std::string& python();

// Copies the folder `from` into `to` (made as needed), file by file, leaving
// out the land textures (only the simulator and the scenery editor load
// them), anybody's preferences and the tests' own files. False on any
// failure.
bool copy_data_folder(const std::string& from, const std::string& to);

// A program folder for `program` in a new temporary folder, as on a new
// machine: an empty Resources/Preferences/ and the rest of the data tree
// `run` in folders of its own, so that nothing the program writes (its
// logbook, scenery packages, saved files) can reach `run`, whatever a user
// has added there. Small files are copied and large ones hard-linked, as in
// the kit's scratch copies (the programs save by replacing a file, which
// leaves a link's original alone); the entries named in `copied` (the
// program itself at least) are copied whole, since a program reads some
// folders (its aircraft, its airfoils) only from inside its own folder with
// links resolved. The folder's path ending in '/', or "" on failure
// (nothing left behind). The caller removes it.
std::string program_folder(const std::string& run, const std::vector<std::string>& copied);

// The values of a state file a program writes in its test mode, by name:
// each line a name, the value as a hexadecimal floating-point number (read
// exactly) and the same value in decimal for a reader.
std::map<std::string, double> read_state(const std::string& path);

// A 24-bit bitmap as the programs write their screenshots: rows from the
// bottom, blue first.
struct bitmap24 {
  int w = 0, h = 0;
  std::string bytes;
  bool load(const std::string& path);
  // Red, green and blue of pixel (x, y), y from the bottom.
  void rgb(int x, int y, int* r, int* g, int* b) const;
  // The pixels of rows y1..y2 (from the bottom) within 8 levels of a colour.
  int count(int y1, int y2, int r, int g, int b) const;
};

// The pixels of rows y1..y2 (from the bottom) that differ by more than a few
// levels between two screenshots.
int differing(const bitmap24& a, const bitmap24& b, int y1, int y2);

}  // namespace testkit
