// The window of an editor's test program, opened once for all its tests:
// the records and tables started, the interface sheet and its colours
// loaded, and the program's text file read.
#pragma once

// False when the window or the sheet cannot be had.
bool EDITOR_test_open_window(const char* text_file);

// The pass hook of a scripted test: the script's next steps; a test whose
// script leaves a dialog or prompt waiting would hang, so after 1000 passes
// since the last reset the window is closed, which ends every modal loop.
void EDITOR_test_scripted_pass();
void EDITOR_test_reset_pass_count();
