// Scripted input for the end-to-end tests of the editors. A test starts a
// program with AVIORA_TEST_SCRIPT naming a script file (or, inside a test
// program, hands the script over as text); once installed, the driver runs
// at the start of every pass of the frame, whichever loop runs it, and the
// script's steps go into the window system's event queue as a user's input
// would. While a script runs the window takes posted pointer messages only
// (the display's own pointer is not the script's). Without a script nothing
// happens.
//
// One step a line; blank lines and lines beginning with '#' are skipped:
//   wait N       let N passes go by before the next step
//   move X Y     the pointer to (X, Y) of the open window, in screen units; a
//                negative X counts from the window's right edge, a negative Y
//                from its top
//   click X Y    the pointer there and the button pressed; released one pass later
//   press        the button pressed where the pointer rests, with no move
//                first (a window that opened under it); released one pass later
//   down X Y     the pointer there and the button pressed and held, so that
//                the moves after it drag
//   up X Y       the pointer there and the button released
//   pick N       the menu item that sends command N, chosen with the mouse:
//                a click on its menu's title, then one on the item
//   menu N       the menu command N handed to the program directly
//   key N [M]    the key of Windows virtual-key code N pressed and let go, M times
//   hold N       the key of virtual-key code N pressed and held until released:
//                Alt (18) and Caps Lock (20) count as down meanwhile, and Shift
//                (16) and Ctrl (17) go with every key the script posts
//   release N    that key let go
//   type TEXT    the rest of the line typed: letters, digits, blanks, '.', '-', '_'
//   shot FILE    the frame last shown, as a 24-bit BMP in the current folder
//   quit         the window's close message
// Every step but wait takes no pass of its own: the steps up to the next wait
// are done in one call.
//
// AVIORA_TEST_PERIOD=S (seconds) has the pass clock go on by S a pass: the
// selected item's blinking, help balloons, double clicks and a drag's first
// quarter second then fall on the same passes of a script however long the
// machine takes for each, so that its shots are the same from run to run.
//
// AVIORA_TEST_DRAW_EVERY=N (testkit::kThinDrawing) has only every Nth pass
// rasterised, and the pass before each screenshot: the others run all of
// their drawing with the rasteriser left out, so what the program does and
// writes is the same; for scripts whose checks read files, not pixels.
#pragma once

#include <string>

// Makes the frame run EDITOR_test_input_pass at the start of every pass.
void EDITOR_test_input_install();
void EDITOR_test_input_pass();
// Replaces the script; the next call starts at its first step.
void EDITOR_test_input_set(const std::string& script);
// True once every step of the script has been done (and with no script).
bool EDITOR_test_input_done();
