// What the companion programs' tests share: the program's window opened once
// in the test program with the drawing kit and the program's texts, and the
// resolution preferences of a program folder as an earlier start left them.
#pragma once

#include <string>

// Records as at start-up, the 1,024 by 768 window with the interface sheet
// and the English texts of `texts` (e.g. "Wingwright.txt"); made once per
// test program. False when it could not be made.
bool EDITOR_test_window(const std::string& texts);

// The frame made ready for passes of the main window: its pass state as at
// start, no menu open, the program not done and the window painted once.
void EDITOR_test_frame_ready();

// Writes the resolution preferences at `path` as a first start leaves them
// once the language is chosen: 1,024 by 768 in 32 bits. 1 when written.
int EDITOR_write_start_resolution(const std::string& path);

// The pass hook of a scripted test: the script's next steps; a test whose
// script leaves a dialog or prompt waiting would hang, so after 1000 passes
// since the last reset the window is closed, which ends every modal loop.
void EDITOR_test_scripted_pass();
void EDITOR_test_reset_pass_count();
