// A small widget gallery for the tests: a program window whose update draws
// a page of widgets, run through the real event procedure and driven by
// mouse events posted into the real event queue.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/testkit/testkit.h"

// The first lines of a test that draws: skipped without an X display.
#define NEED_WINDOW()                                                     \
  do {                                                                    \
    TESTKIT_NEED_WINDOW(drawkit_support::open_window());                  \
  } while (0)
#define NEED_GALLERY()                                                    \
  do {                                                                    \
    TESTKIT_NEED_WINDOW(gallery::open());                                 \
  } while (0)

namespace gallery {

// The window the gallery runs in (a program window, so close boxes show).
inline constexpr int kWindow = 1;  // no table entry: the whole screen

// Opens the drawing window (once per test program), puts the frame's pass
// state back to its start, opens the gallery's window and runs no pass yet.
// False when there is no display or no window.
bool open();
// What the window's update draws in every pass; an empty page draws nothing.
void set_page(std::function<void()> page);
// The full gallery: every widget with its own variables.
void full_page();

// One pass of the event procedure, 50 ms after the previous one.
void pass();
// The pass clock (seconds).
float clock();
// Mouse events at window-relative units, each followed by one pass.
void move_to(float x, float y);
void press(float x, float y);
void release();
// A press and a release at (x, y): two passes.
void click(float x, float y);

// The codes the pan-and-zoom control handed to the program's handler, in order.
extern std::vector<int> pan_zoom_codes;

// Runs one more pass and reads its frame back just before it is shown:
// 1024 x 768 pixels, 3 bytes each, rows from the bottom.
std::vector<unsigned char> shown_frame();
// Writes it as an 8-bit PNG (rows from the top); false on failure.
bool write_png(const std::string& path, const std::vector<unsigned char>& frame);

// ---- reading a record of what was drawn ----------------------------------------------

// One line of text as drawn: where its first glyph stands (the glyphs stand
// 2 units below the text's y) and what it says.
struct line {
  float x, y;
  std::string text;
};
// The lines of text of a record, top line first, left to right; glyphs of
// one line share a height and stand less than 13 units apart. Glyphs are
// told from the widget art by their 8 x 11 quads.
std::vector<line> lines_of(const gl_record::log& log);
// The quads of a record whose first corner takes texel (s, t) of the sheet.
int quads_from(const gl_record::log& log, float s, float t);
// The same for a cell given as widgets give it: centre and half-sizes.
inline int cells_from(const gl_record::log& log, float sc, float tc, float ds, float dt) {
  return quads_from(log, sc - ds, tc - dt);
}

}  // namespace gallery
