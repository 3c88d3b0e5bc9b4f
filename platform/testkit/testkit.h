// Test support shared by every test program.
//
// The alert sink records each alert instead of showing it. A message alert
// is dismissed at once; a fatal one is recorded and then thrown as an
// XException, so a test can see that the program would have stopped without
// stopping the test run.
//
// Scratch folders: every test program runs in a scratch copy of the folder
// it is started from when that is a data tree (the build's "run" folder;
// elsewhere an empty one), made by the kit's main
// before the first test and removed after the last one: a layer over the
// tree where the system allows one (every write lands in the layer), else
// a mirror as scratch_program_folder makes it. A test may read the
// data tree through relative paths as the programs do, and write beside it
// (preferences, test files) without touching the build's own tree. A test
// that needs a folder of its own takes scratch_folder().
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_exception.h"

namespace testkit {

// Every alert raised since the last clear, oldest first.
const std::vector<alert_record>& alerts();
void clear_alerts();
// The number of recorded alerts of this type.
int count_alerts(int type);
// The first line of the last alert if it was fatal; "(no fatal alert)" otherwise.
std::string last_fatal_line();
// Runs `f` with the alerts cleared: the four lines of the fatal alert that
// stopped it, or {"no alert"}. `file` (when given) gets where it was raised.
std::vector<std::string> fatal_lines(const std::function<void()>& f, std::string* file = nullptr);

// What the error log got while `f` ran (at most 4 KB); the log is put back
// after.
std::string logged(const std::function<void()>& f);

// Runs `f` on this thread; when it has not returned after `seconds` the test
// program ends at once with a failure naming `what`, so a reader caught in
// an endless loop fails its test instead of holding the run until the
// suite's time limit.
void returns_within(double seconds, const std::string& what, const std::function<void()>& f);

// A scratch copy of the program folder `from` in a new temporary folder: the
// folders are made anew, files under 64 KB are copied, larger ones (the
// programs, images) and everything under Resources/bitmaps are hard links
// (symbolic ones across file systems). A save through the safe-save stream
// replaces a link and leaves the original alone; a test must not write into
// a large data file or an image in place.
// The folder's path ending in '/', or "" on failure. Removed at the end of
// the test program.
std::string scratch_program_folder(const std::string& from);
// One file or folder of a program folder into `to` the same way.
bool mirror_entry(const std::string& from, const std::string& to);
// A new empty temporary folder, its path ending in '/'; removed at the end
// of the test program.
std::string scratch_folder();
// True when the test program runs in a layer over the data tree (not a mirror).
bool scratch_is_layer();
// The folder the test program was started from (the build's data tree),
// before the kit moved into its scratch copy; ends in '/'.
const std::string& original_folder();

// A test that draws skips only when the run was told on purpose that there
// is no display: AVIORA_NO_DISPLAY set and not empty. A display that is not
// set or does not answer otherwise fails it, so a broken display can never
// pass as a run of skipped tests.
bool no_display_on_purpose();
// Why the window could not be opened: that DISPLAY is not set, or SDL's text.
std::string window_error();
// In a test (or its SetUp) that needs a window: skips when there is no
// display on purpose; otherwise fails the test unless `opened` is true.
#define TESTKIT_NEED_WINDOW(opened)                                                          \
  do {                                                                                       \
    if (testkit::no_display_on_purpose()) GTEST_SKIP() << "AVIORA_NO_DISPLAY: no display";  \
    if (!(opened)) FAIL() << "the window could not be opened: " << testkit::window_error(); \
  } while (0)

// In a test (or its SetUp) that starts a program on the display or opens
// its own window later: skips when there is no display on purpose; fails
// when DISPLAY is not set.
#define TESTKIT_NEED_DISPLAY()                                                              \
  do {                                                                                      \
    if (testkit::no_display_on_purpose()) GTEST_SKIP() << "AVIORA_NO_DISPLAY: no display"; \
    const char* testkit_display = std::getenv("DISPLAY");                                   \
    if (!testkit_display || !*testkit_display) FAIL() << testkit::window_error();           \
  } while (0)

// Makes the program's window, w by h, with its OpenGL context current, shown
// and its first messages taken in. Its pointer messages are the posted ones
// only (OS_pointer_from_posts_only). False without a display or a context.
bool open_window(int w, int h);
// Sends the window the close request a window manager sends when the user
// clicks its close box (X11's WM_DELETE_WINDOW), from a display connection of
// its own. The server has taken the request when this returns, but the
// message reaches the program's queue some time later: a test pumps until it
// has arrived. False without an X11 window.
bool request_window_close();

// While it lives, moves the display's own pointer about the screen every
// few milliseconds, from a display connection of its own: what the windows
// of other programs coming and going do to the pointer a window sees on a
// display the tests share, only more often. Nothing without a display.
class wandering_pointer {
 public:
  wandering_pointer();
  ~wandering_pointer();
  wandering_pointer(const wandering_pointer&) = delete;
  wandering_pointer& operator=(const wandering_pointer&) = delete;

 private:
  struct walk;
  walk* walk_;
};

}  // namespace testkit
