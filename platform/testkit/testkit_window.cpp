// Window helpers of the test kit: a window for drawing tests, and the close
// request a window manager sends when the user clicks the window's close box.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

bool request_window_close() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // From a connection of its own, as the window manager would send it.
  Display* d = XOpenDisplay(nullptr);
  if (!d) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = info.info.x11.window;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(d, info.info.x11.window, False, NoEventMask, &ev) != 0;
  // The server has handled the request once this returns; it may still be
  // writing the message to the program's own connection.
  XSync(d, False);
  XCloseDisplay(d);
  return sent;
}

struct wandering_pointer::walk {
  std::atomic<bool> stop{false};
  std::thread thread;
};

wandering_pointer::wandering_pointer() : walk_(new walk) {
  walk_->thread = std::thread([w = walk_] {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    const Window root = DefaultRootWindow(d);
    const int width = DisplayWidth(d, DefaultScreen(d)), height = DisplayHeight(d, DefaultScreen(d));
    // A fixed walk over the whole screen, somewhere else every step.
    unsigned x = 1, y = 7;
    while (!w->stop.load()) {
      x = (x * 1103515245u + 12345u) & 0x7fffffffu;
      y = (y * 1103515245u + 12345u) & 0x7fffffffu;
      XWarpPointer(d, None, root, 0, 0, 0, 0, (int)(x % (unsigned)width), (int)(y % (unsigned)height));
      XFlush(d);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(d);
  });
}

wandering_pointer::~wandering_pointer() {
  walk_->stop.store(true);
  if (walk_->thread.joinable()) walk_->thread.join();
  delete walk_;
}

}  // namespace testkit
