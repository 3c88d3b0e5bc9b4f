// Window helpers of the test kit: a window for drawing tests. What talks to
// the X server itself is in testkit_x11.cpp, so that only the tests that use
// it load the X client library.
#include <cstdlib>
#include <string>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace testkit {

bool no_display_on_purpose() {
  const char* v = std::getenv("AVIORA_NO_DISPLAY");
  return v && *v;
}

std::string window_error() {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return "DISPLAY is not set (AVIORA_NO_DISPLAY=1 skips the tests that draw)";
  const std::string& e = OS_window_error();
  return "display " + std::string(d) + ": " + (e.empty() ? "no window or OpenGL context" : e);
}

bool open_window(int w, int h) {
  if (!OS_create_window("Solvanes", w, h, 32) || !OS_make_gl_current()) return false;
  // The tests post their pointer. The display's own pointer is not theirs:
  // each window another test maps or unmaps over this one (the suite runs in
  // parallel on one display) would report it here and move the mouse between
  // a test's posted move and its click.
  OS_pointer_from_posts_only(true);
  OS_show_window();
  OS_pump_events();
  return true;
}

}  // namespace testkit
