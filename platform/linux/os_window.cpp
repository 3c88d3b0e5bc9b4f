// The window, its OpenGL context, display modes and the event queue, on SDL2.
// SDL's events are turned into the messages the frame's window procedure
// knows, in the order they arrive.
#include "platform/linux/os_sdl.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/linux/os.h"

namespace {

os_window_proc g_proc = nullptr;
bool g_events = false;       // SDL's event queue is running
bool g_video = false;        // SDL's video subsystem is running
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
std::deque<os_event> g_pending;  // messages made here rather than by SDL
// An event taken from SDL's queue by a wait, not yet handed on.
SDL_Event g_waited{};
bool g_has_waited = false;
Uint16 g_key_mods = 0;           // modifiers of the key message being handled
// Alt and Caps Lock held, from the key messages handled so far (posted ones
// included): a posted press changes no keyboard state SDL keeps.
bool g_alt_held = false, g_caps_held = false;
// The window's first expose is its first paint. Later exposes (another
// window passing over it) are not: the frame redraws everything every pass,
// and a paint message enters the current window afresh, which would close an
// open menu, drop a click and put an open dialog's size back to the screen's.
bool g_painted = false;
bool g_posted_pointer_only = false;

// Posted pointer events name no window; the window system's name ours.
bool dropped_pointer(Uint32 window_id) { return g_posted_pointer_only && window_id != 0; }

bool g_mode_switched = false;  // the window runs full-screen in a chosen mode
bool g_mode_wanted = false;    // a mode was chosen before the window existed
SDL_DisplayMode g_mode{};

bool video_start() {
  if (g_video) return true;
  if (OS_sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // With no display SDL falls back to drivers that show nothing: a program
  // would then run unseen and could not be closed. Those count as no
  // display unless they were asked for by name.
  const char* driver = OS_sdl().SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || !*asked) &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
       std::strcmp(driver, "evdev") == 0)) {
    const std::string fallback = driver;
    OS_sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The error SDL leaves behind is its fallback's; say what happened.
    OS_sdl().SDL_SetError(
        "SDL could not open the display and fell back to its \"%s\" video driver, which shows nothing",
        fallback.c_str());
    return false;
  }
  g_video = true;
  g_events = true;  // video brings the event queue with it
  return true;
}

// The Windows virtual-key code of a key, by its place on a US keyboard.
int vkey_of(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 0x70 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 0x61 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0: return 0x60;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x6A;
    case SDL_SCANCODE_KP_PLUS: return 0x6B;
    case SDL_SCANCODE_KP_MINUS: return 0x6D;
    case SDL_SCANCODE_KP_PERIOD: return 0x6E;
    case SDL_SCANCODE_KP_DIVIDE: return 0x6F;
    case SDL_SCANCODE_KP_ENTER: return 0x0D;
    case SDL_SCANCODE_RETURN: return 0x0D;
    case SDL_SCANCODE_BACKSPACE: return 0x08;
    case SDL_SCANCODE_TAB: return 0x09;
    case SDL_SCANCODE_ESCAPE: return 0x1B;
    case SDL_SCANCODE_SPACE: return 0x20;
    case SDL_SCANCODE_PAGEUP: return 0x21;
    case SDL_SCANCODE_PAGEDOWN: return 0x22;
    case SDL_SCANCODE_END: return 0x23;
    case SDL_SCANCODE_HOME: return 0x24;
    case SDL_SCANCODE_LEFT: return 0x25;
    case SDL_SCANCODE_UP: return 0x26;
    case SDL_SCANCODE_RIGHT: return 0x27;
    case SDL_SCANCODE_DOWN: return 0x28;
    case SDL_SCANCODE_INSERT: return 0x2D;
    case SDL_SCANCODE_DELETE: return 0x2E;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return 0x10;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return 0x11;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return 0x12;
    case SDL_SCANCODE_PAUSE: return 0x13;
    case SDL_SCANCODE_CAPSLOCK: return 0x14;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_EQUALS: return 0xBB;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_MINUS: return 0xBD;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    default: return 0;
  }
}

void dispatch(const os_event& ev) {
  if (g_proc) g_proc(ev);
}

// One SDL event as a window message; false when the frame has no use for it.
bool translate(const SDL_Event& e, os_event& ev) {
  switch (e.type) {
    case SDL_QUIT:
      ev.type = OS_EV_DESTROY;
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED && !g_painted) {
        g_painted = true;
        ev.type = OS_EV_PAINT;
        return true;
      }
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ev.type = e.type == SDL_KEYDOWN ? OS_EV_KEYDOWN : OS_EV_KEYUP;
      ev.vkey = vkey_of(e.key.keysym.scancode);
      g_key_mods = e.key.keysym.mod;
      if (e.key.keysym.scancode == SDL_SCANCODE_LALT || e.key.keysym.scancode == SDL_SCANCODE_RALT)
        g_alt_held = e.type == SDL_KEYDOWN;
      if (e.key.keysym.scancode == SDL_SCANCODE_CAPSLOCK) g_caps_held = e.type == SDL_KEYDOWN;
      return ev.vkey != 0;
    case SDL_TEXTINPUT:
      ev.type = OS_EV_TEXT;
      std::snprintf(ev.text, sizeof ev.text, "%s", e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      if (dropped_pointer(e.motion.windowID)) return false;
      ev.type = OS_EV_MOUSEMOVE;
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (dropped_pointer(e.button.windowID)) return false;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT)
        ev.type = down ? OS_EV_LBUTTONDOWN : OS_EV_LBUTTONUP;
      else if (e.button.button == SDL_BUTTON_RIGHT)
        ev.type = down ? OS_EV_RBUTTONDOWN : OS_EV_RBUTTONUP;
      else
        return false;
      ev.x = e.button.x;
      ev.y = e.button.y;
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (dropped_pointer(e.wheel.windowID)) return false;
      int notches = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches == 0) return false;
      ev.type = OS_EV_MOUSEWHEEL;
      ev.wheel = notches * 120;
      return true;
    }
    default:
      return false;
  }
}

// A full-screen window in the chosen mode.
bool apply_mode() {
  if (OS_sdl().SDL_SetWindowDisplayMode(g_window, &g_mode) != 0) return false;
  if (OS_sdl().SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN) != 0) return false;
  g_mode_switched = true;
  return true;
}

void push(const SDL_Event& e) {
  if (!g_events) return;
  SDL_Event copy = e;
  OS_sdl().SDL_PushEvent(&copy);
}

}  // namespace

// The desktop bus library that SDL's video loads keeps a buffer for the
// process's lifetime, and so does the software renderer for textures read
// back; the leak checker of sanitised builds is told so.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}

void OS_set_window_proc(os_window_proc proc) { g_proc = proc; }

bool OS_events_start() {
  if (g_events) return true;
  if (OS_sdl().SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
  g_events = true;
  return true;
}

void OS_pump_events() {
  while (!g_pending.empty()) {
    os_event ev = g_pending.front();
    g_pending.pop_front();
    dispatch(ev);
  }
  if (!g_events) return;
  SDL_Event e;
  if (g_has_waited) {
    g_has_waited = false;
    os_event ev;
    if (translate(g_waited, ev)) dispatch(ev);
  }
  while (OS_sdl().SDL_PollEvent(&e)) {
    os_event ev;
    if (translate(e, ev)) dispatch(ev);
  }
}

bool OS_wait_events(double sec) {
  if (!g_pending.empty() || g_has_waited) return true;
  if (!g_events) {
    OS_sleep_sec(sec);
    return false;
  }
  // SDL sleeps on the display's connection until something comes or the
  // time is up. The event it hands over is the first of the next pump.
  const int ms = sec > 0.0 ? (int)(sec * 1000.0 + 0.5) : 0;
  if (OS_sdl().SDL_WaitEventTimeout(&g_waited, ms) != 1) return false;
  g_has_waited = true;
  return true;
}

bool OS_shift_down() { return (g_key_mods & KMOD_SHIFT) != 0; }
bool OS_ctrl_down() { return (g_key_mods & KMOD_CTRL) != 0; }
bool OS_alt_down() { return g_alt_held || (OS_sdl().SDL_GetModState() & KMOD_ALT) != 0; }
bool OS_caps_lock() { return g_caps_held || (OS_sdl().SDL_GetModState() & KMOD_CAPS) != 0; }

bool OS_display_available() { return video_start(); }

bool OS_display_mode_now(int* w, int* h, int* bits) {
  if (!video_start()) return false;
  SDL_DisplayMode m;
  if (OS_sdl().SDL_GetCurrentDisplayMode(0, &m) != 0) return false;
  *w = m.w;
  *h = m.h;
  *bits = (int)SDL_BITSPERPIXEL(m.format);
  return true;
}

int OS_display_mode_count() {
  if (!video_start()) return 0;
  int n = OS_sdl().SDL_GetNumDisplayModes(0);
  return n < 0 ? 0 : n;
}

bool OS_display_mode(int index, int* w, int* h, int* bits) {
  if (!video_start()) return false;
  SDL_DisplayMode m;
  if (OS_sdl().SDL_GetDisplayMode(0, index, &m) != 0) return false;
  *w = m.w;
  *h = m.h;
  *bits = (int)SDL_BITSPERPIXEL(m.format);
  return true;
}

bool OS_switch_display_mode(int index) {
  if (!video_start()) return false;
  if (OS_sdl().SDL_GetDisplayMode(0, index, &g_mode) != 0) return false;
  g_mode_wanted = true;
  return g_window ? apply_mode() : true;
}

void OS_restore_display_mode() {
  if (g_window && g_mode_switched) OS_sdl().SDL_SetWindowFullscreen(g_window, 0);
  g_mode_switched = false;
  g_mode_wanted = false;
}

bool OS_create_window(const char* title, int w, int h, int color_bits) {
  static const int depths[3] = {32, 24, 16};
  return OS_create_window_depths(title, w, h, color_bits, depths, 3);
}

namespace {

std::string g_window_error;  // why the last window could not be made

// A software OpenGL builds each frame in memory it takes from the heap and
// gives back when the frame is done: some 40 KB for every texture change, so
// tens of megabytes for a full panel. By default the C library hands freed
// memory at the top of the heap back to the system at once, so every frame
// took fresh pages and paid a page fault for each, costing far more than the
// drawing itself. Up to this much freed memory now stays with the program
// for the next frame; what a frame needs at its peak is unchanged.
// Setting the trim threshold also stops the library from raising on its own
// the size above which it maps a block afresh, as it would when the first
// large block is freed. Left at 128 KiB, every vertex buffer the renderer
// fills for the immediate-mode calls (some 600 KB, once or twice a pass) was
// mapped, zeroed page by page through faults and unmapped again, every pass.
// Blocks up to the library's own ceiling for that size now come from the
// heap.
void keep_freed_memory_for_frames() {
#if defined(__GLIBC__)
  static bool done = false;
  if (done) return;
  done = true;
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

// One try at the window with each depth in turn.
bool try_window(const char* title, int w, int h, int color_bits, const int* depths, int n_depths) {
  if (!video_start()) {
    const char* err = OS_sdl().SDL_GetError();
    g_window_error = err && *err ? err : "no display to show a window on";
    return false;
  }
  int channel = color_bits <= 16 ? 5 : 8;
  for (int k = 0; k < n_depths; k++) {
    OS_sdl().SDL_GL_ResetAttributes();
    OS_sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    OS_sdl().SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    OS_sdl().SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, color_bits <= 16 ? 6 : 8);
    OS_sdl().SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    OS_sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depths[k]);
    // An ordinary decorated desktop window; full screen only when a display
    // mode was asked for.
    SDL_Window* win = OS_sdl().SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!win) {
      g_window_error = OS_sdl().SDL_GetError();
      continue;
    }
    SDL_GLContext ctx = OS_sdl().SDL_GL_CreateContext(win);
    if (!ctx) {
      g_window_error = OS_sdl().SDL_GetError();
      OS_sdl().SDL_DestroyWindow(win);
      continue;
    }
    g_window = win;
    g_context = ctx;
    g_painted = false;
    keep_freed_memory_for_frames();
    if (g_mode_wanted && !apply_mode()) {
      OS_destroy_window();
      g_window_error.clear();
      return false;
    }
    // Keys come as key messages; the window procedure does not want the
    // input method's text events.
    OS_sdl().SDL_StopTextInput();
    os_event ev;
    ev.type = OS_EV_CREATE;
    g_pending.push_back(ev);
    return true;
  }
  return false;
}

}  // namespace

bool OS_create_window_depths(const char* title, int w, int h, int color_bits, const int* depths,
                             int n_depths) {
  if (g_window) return false;
  // A display server under heavy load now and then refuses a window or a
  // context it gives a moment later; a few tries, each failure logged.
  constexpr int kTries = 3;
  for (int t = 1; t <= kTries; t++) {
    g_window_error.clear();
    if (try_window(title, w, h, color_bits, depths, n_depths)) return true;
    if (g_window_error.empty()) return false;  // refused by the chosen display mode, not the server
    std::fprintf(stderr, "The window could not be opened (try %d of %d): %s\n", t, kTries,
                 g_window_error.c_str());
    if (t < kTries) OS_sdl().SDL_Delay(250u * (unsigned)t);
  }
  return false;
}

const std::string& OS_window_error() { return g_window_error; }

void OS_show_window() {
  if (g_window) OS_sdl().SDL_ShowWindow(g_window);
}

bool OS_make_gl_current() {
  if (!g_window || !g_context || OS_sdl().SDL_GL_MakeCurrent(g_window, g_context) != 0) return false;
  // Swaps wait for the display's refresh where the driver offers it, so an
  // idle program does not draw hundreds of frames a second; without it the
  // loop runs free as before.
  OS_sdl().SDL_GL_SetSwapInterval(1);
  return true;
}

bool OS_window_exists() { return g_window != nullptr; }

int OS_gl_depth_bits() {
  int bits = 0;
  if (!g_context || OS_sdl().SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &bits) != 0) return 0;
  return bits;
}

void OS_swap_window() {
  if (g_window) OS_sdl().SDL_GL_SwapWindow(g_window);
}

double OS_display_refresh_hz() {
  if (!g_window) return 0.0;
  SDL_DisplayMode m;
  if (OS_sdl().SDL_GetCurrentDisplayMode(0, &m) != 0 || m.refresh_rate <= 0) return 0.0;
  return (double)m.refresh_rate;
}

bool OS_window_minimised() {
  return g_window && (OS_sdl().SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void OS_destroy_window() {
  if (g_window && g_mode_switched) OS_sdl().SDL_SetWindowFullscreen(g_window, 0);
  g_mode_switched = false;
  if (g_context) OS_sdl().SDL_GL_DeleteContext(g_context);
  if (g_window) OS_sdl().SDL_DestroyWindow(g_window);
  g_context = nullptr;
  g_window = nullptr;
  g_pending.clear();
  g_has_waited = false;
}

void* OS_gl_proc_address(const char* name) {
  if (!g_context) return nullptr;
  return OS_sdl().SDL_GL_GetProcAddress(name);
}

void OS_show_cursor(bool show) {
  if (g_window) OS_sdl().SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void OS_post_quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
}

void OS_post_mouse_move(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  push(e);
}

void OS_post_mouse_button(bool right, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  push(e);
}

void OS_pointer_from_posts_only(bool posted_only) { g_posted_pointer_only = posted_only; }

void OS_post_mouse_wheel(int notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(e);
}

bool OS_post_key(int vkey, bool down, bool shift, bool ctrl) {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; sc++) {
    if (vkey_of((SDL_Scancode)sc) != vkey) continue;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = (SDL_Scancode)sc;
    e.key.keysym.sym = OS_sdl().SDL_GetKeyFromScancode((SDL_Scancode)sc);
    e.key.keysym.mod = (Uint16)((shift ? KMOD_LSHIFT : 0) | (ctrl ? KMOD_LCTRL : 0));
    push(e);
    return true;
  }
  return false;
}

