// The test kit's helpers that talk to the X server as a window manager or
// the user would: the close request of a window's close box, and a pointer
// that keeps moving over the screen.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/linux/os_sdl.h"
#include "platform/testkit/testkit.h"

namespace testkit {

bool request_window_close() {
  SDL_Window* window = OS_sdl().SDL_GL_GetCurrentWindow();
  if (!window) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!OS_sdl().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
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
