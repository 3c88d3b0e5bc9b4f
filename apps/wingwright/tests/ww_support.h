// The airfoil editor inside a test program: its window with the drawing kit,
// the interface sheet and the program's English texts from the data tree,
// passes on a test clock, and input through the scripted-input driver the
// program itself uses, so clicks and pointer moves arrive as real events.
#pragma once

#include <string>
#include <vector>

#include "frame/tests/gl_record.h"

namespace ww_support {

// False without an X display (the test is then skipped).
bool have_display();
// Records as at start-up, the default airfoil, window 0 painted once, the
// window state back to its start and the program's answer to a close; the preference file in `folder` (which is
// created). False when the window could not be made.
bool start(const std::string& folder);
// One pass of the program's own loop (the scripted input runs at its start),
// with its answer to a close request.
void pass();
// Hands the script to the driver and runs passes until it is done, then
// `extra` more.
void run(const std::string& script, int extra = 1);

// The window point of a field at grid (i, j) with `dig` digits, over column
// `col` (0 the leftmost digit), on its up or down arrow.
float field_x(float i, int dig, int col);
float field_y(float j, bool up);

// Text the drawing code drew in the monospaced sets in the box x1..x2,
// y1..y2 (the glyphs' lower-left corners, absolute units), one string per
// line, top line first.
std::vector<std::string> mono_lines(const gl_record::log& log, float x1, float x2, float y1 = 0,
                                    float y2 = 768);

}  // namespace ww_support
