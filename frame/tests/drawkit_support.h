// A window with the drawing kit ready: the program's fixed OpenGL settings,
// the interface sheet loaded as at start-up, the 2-D projection, and helpers
// to read the frame back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/tests/gl_record.h"

namespace drawkit_support {

// False when there is no X display (the test is then skipped).
bool have_display();
// The window (1024 x 768 unless the program's first call asks for another
// size), made once per test program; records and the kit's state as at
// start-up, the window corner at the origin, the frame black. False when the
// window could not be made.
bool open_window(int w = 1024, int h = 768);
// For benchmarks: into the data tree's folder run_dir, then the window.
// Null when ready, else why not (no display, no window).
const char* open_window_in(const char* run_dir);
// Clears the frame to black and puts the kit's inputs back to their start values.
void fresh_frame();

// The frame's pixel at window pixel (x, y), from the bottom left: red, green, blue.
std::array<int, 3> pixel(int x, int y);
// A block of the frame, rows from the bottom, 3 bytes a pixel.
std::vector<unsigned char> block(int x, int y, int w, int h);

// The interface sheet's texel alpha at (s, t), as the loader left it at start-up.
int sheet_alpha(int s, int t);
// The texel itself: red, green, blue and alpha; all 0 outside the sheet.
std::array<int, 4> sheet_texel(int s, int t);

// One glyph as the text code drew it: its quad and the character its
// texture coordinates show (the cell found in either Latin set).
struct glyph {
  float x, y, w, h;
  char c;
  bool mono;  // from the monospaced cells
};
// Every glyph quad of the record, in the order drawn.
std::vector<glyph> glyphs(const gl_record::log& log);
// Their characters ordered by x.
std::string text_by_x(const std::vector<glyph>& g);

}  // namespace drawkit_support
