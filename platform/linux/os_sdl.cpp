/*
 * Opens SDL2 at run time and fills a table of function pointers that callers use in place of
 * linked functions. The first OS_sdl call runs the load, and later calls return the same table,
 * whether or not it succeeded. If the library or one of its functions is missing, the table holds
 * local replacements that report failure or an idle state, with the reason kept in g_why for
 * SDL_GetError.
 */
#include "platform/linux/os_sdl.h"

#include <dlfcn.h>

#include <string>

#include "platform/linux/os.h"

namespace {

// Every release of SDL2 keeps this name.
constexpr const char* kSoname = "libSDL2-2.0.so.0";

std::string g_why;  // why the library could not be loaded

// What the calls reached before any subsystem has started answer when the
// library is missing: what SDL itself answers when a subsystem fails.
int no_init(Uint32) { return -1; }
void no_quit(Uint32) {}
Uint32 no_was_init(Uint32) { return 0; }
const char* no_error() { return g_why.c_str(); }
int no_set_error(const char*, ...) { return -1; }
SDL_bool no_hint(const char*, const char*) { return SDL_FALSE; }
// Really waits, so a loop paced by SDL_Delay does not spin.
void no_delay(Uint32 ms) { OS_sleep_sec(ms * 1e-3); }
int no_box(Uint32, const char*, const char*, SDL_Window*) { return -1; }
SDL_Keymod no_mods() { return KMOD_NONE; }
SDL_Keycode no_key(SDL_Scancode) { return SDLK_UNKNOWN; }
int no_joysticks() { return 0; }
void no_update() {}
SDL_Window* no_window() { return nullptr; }

os_sdl_library load() {
  os_sdl_library s;
  void* h = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  bool all = h != nullptr;
  if (!h) {
    const char* e = dlerror();
    g_why = std::string("SDL2 (") + kSoname + ") cannot be loaded" + (e ? std::string(": ") + e : "");
  }
#define X(fn)                                                           \
  if (all && !(s.fn = reinterpret_cast<decltype(s.fn)>(dlsym(h, #fn)))) { \
    all = false;                                                        \
    g_why = std::string("SDL2 (") + kSoname + ") lacks " #fn;           \
  }
  OS_SDL_FUNCTIONS(X)
  X(SDL_GetWindowWMInfo)
#undef X
  if (all) {
    s.loaded = true;
    return s;
  }
  // Drops the pointers found before the missing one, so that real functions and replacements are
  // never mixed. Entries not set below stay null.
  s = os_sdl_library{};
  s.SDL_InitSubSystem = no_init;
  s.SDL_QuitSubSystem = no_quit;
  s.SDL_WasInit = no_was_init;
  s.SDL_GetError = no_error;
  s.SDL_SetError = no_set_error;
  s.SDL_SetHint = no_hint;
  s.SDL_Delay = no_delay;
  s.SDL_ShowSimpleMessageBox = no_box;
  s.SDL_GetModState = no_mods;
  s.SDL_GetKeyFromScancode = no_key;
  s.SDL_NumJoysticks = no_joysticks;
  s.SDL_JoystickUpdate = no_update;
  s.SDL_GL_GetCurrentWindow = no_window;
  return s;
}

}  // namespace

const os_sdl_library& OS_sdl() {
  static const os_sdl_library s = load();
  return s;
}
