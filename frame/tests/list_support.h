// A window for the list, text-field and file-dialog tests, run through the
// real event procedure with mouse and key events posted into the real event
// queue. Widgets are drawn by a page that the program's update calls in
// every pass; the file dialog runs its own passes, so input for it is posted
// by a script whose steps run one at the end of each pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/tests/gl_record.h"

namespace list_support {

// The program window the pages run in.
inline constexpr int kWindow = 1;  // no table entry: the whole screen

// Opens the drawing window (once per test program), puts the frame's pass
// state back to its start and enters the page window; no pass yet. False
// when there is no display or no window.
bool open();
// What the program's update draws in every pass.
void set_page(std::function<void()> page);

// One pass of the event procedure, 50 ms after the previous one.
void pass();
// Events at window-relative units (the window open when they are posted),
// without a pass.
void post_move(float x, float y);
void post_click(float x, float y);
void post_press(float x, float y);
void post_release();
// A key given by its Windows virtual-key code, down and up.
void post_key(int vkey, bool shift = false);
// Letters, digits and blanks as key presses; upper-case letters with Shift.
void post_text(const std::string& text);
// The same followed by one pass each.
void click(float x, float y);
void key(int vkey, bool shift = false);

// Steps run at the end of the coming passes, one a pass, before the frame is
// shown. Once they are done, a quit message goes in after 40 more passes, so
// a dialog the steps failed to close cannot hold the test.
void script(std::vector<std::function<void()>> steps);
// Steps run so far, and the end of the script (no more steps, no quit).
int steps_done();
void end_script();

// The frame being shown at the end of this pass, read back (1024 x 768,
// 3 bytes a pixel, rows from the bottom); for a script step.
std::vector<unsigned char> frame_now();
// One string of text as drawn: where its first glyph stands and what it says.
struct line {
  float x, y;  // y: the baseline, in the whole screen's units
  std::string text;
};
// The strings of text of a record in the order drawn (each string is one run
// of quads, of which the glyphs are the 8 x 11 ones).
std::vector<line> lines_of(const gl_record::log& log);

// Writes a frame as a PNG, rows from the top.
bool write_png(const std::string& path, const std::vector<unsigned char>& frame);

}  // namespace list_support
