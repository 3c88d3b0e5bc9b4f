// A small widget gallery for the tests: a program window whose update draws
// a page of widgets, run through the real event procedure and driven by
// mouse events posted into the real event queue.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Runs one more pass and reads its frame back just before it is shown:
// 1024 x 768 pixels, 3 bytes each, rows from the bottom.
std::vector<unsigned char> shown_frame();
// Writes it as an 8-bit PNG (rows from the top); false on failure.
bool write_png(const std::string& path, const std::vector<unsigned char>& frame);

}  // namespace gallery
