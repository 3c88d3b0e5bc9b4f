// The plug-in manager's loading and the forwarders through which the
// simulator offers it drawing phases, input, menus, events and the camera.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_menu.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "platform/linux/os_library.h"
#include "simulator/io/plugins.h"
#include "simulator/io/plugins/av_plugin.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/io/plugins/host_callbacks.h"
#include "simulator/ui/set_struct.h"

void* AVLoadDLL(const char* path) { return OS_load_library(path); }
void AVUnloadDLL(void* handle) { OS_unload_library(handle); }
void* AVFindSymbol(void* handle, const char* name) { return OS_library_symbol(handle, name); }

namespace {

void* avlmDLL = nullptr;
void* widgetDLL = nullptr;
AVLMHooks avlmHooks;
int hasMouse = 0;

// The manager's fourteen entry points and its optional count of drawing
// callbacks, null when missing.
struct entry_points {
  AVLMInitializePlugins_t init;
  AVLMShutdownPlugins_t shutdown;
  AVLMDoDrawingHook_t draw;
  AVLMMouseClickHook_t mouse;
  AVLMKeyPressHook_t key;
  AVLMEventHook_t event;
  AVLMCameraHook_t camera;
  AVLMRegisterDataAccessor_f reg;
  AVLMUnregisterDataAccessor_t unreg;
  AVLMMenuHook_t menu;
  AVLMCheckMenuHook_t check_menu;
  AVLMMenuItemEnabled_t item_enabled;
  AVLMGetNumberPlanesToHandle_t planes;
  AVLMUpdatePlaneNameAndPath_t plane_name;
  AVLMDrawingCallbackCount_t drawings;
} lm;

template <typename F>
void find(F* slot, const char* name) {
  *slot = reinterpret_cast<F>(AVFindSymbol(avlmDLL, name));
}

// The platform path of a library of the plug-ins folder.
std::string library_path(const char* folder, const char* name) {
  std::string path = folder;
  checklen(path.c_str());
  path += "Resources:plugins:";
  path += name;
  checklen(path.c_str());
  set_dir_chars(path);
  const std::string found = OS_find_path(path);
  return found.empty() ? path : found;
}

bool no_window() { return mnw.top_win == 0; }
bool guard_phase(int phase) {
  return phase == 2 || phase == 4 || phase == 6 || phase == 8 || phase == 10 || phase == 13 ||
         phase == 15 || phase == 17;
}

}  // namespace

void AVPInitializePlugins(const char* app_folder) {
  plg.disable_draw_cockpit_object = 0;
  plg.disable_twosided_fuselage = 0;
  std::snprintf(gBuildInfoStringSim, sizeof gBuildInfoStringSim, "%s %s", __DATE__, __TIME__);
  if (!app_folder) return;
  avlmDLL = AVLoadDLL(library_path(app_folder, "AVLM.so").c_str());
  if (avlmDLL) {
    find(&lm.init, "AVLMInitializePlugins");
    find(&lm.shutdown, "AVLMShutdownPlugins");
    find(&lm.draw, "AVLMDoDrawingHook");
    find(&lm.mouse, "AVLMMouseClickHook");
    find(&lm.key, "AVLMKeyPressHook");
    find(&lm.event, "AVLMEventHook");
    find(&lm.camera, "AVLMCameraHook");
    find(&lm.reg, "AVLMRegisterDataAccessor");
    find(&lm.unreg, "AVLMUnregisterDataAccessor");
    find(&lm.menu, "AVLMMenuHook");
    find(&lm.check_menu, "AVLMCheckMenuHook");
    find(&lm.item_enabled, "AVLMMenuItemEnabled");
    find(&lm.planes, "AVLMGetNumberPlanesToHandle");
    find(&lm.plane_name, "AVLMUpdatePlaneNameAndPath");
    find(&lm.drawings, "AVLMDrawingCallbackCount");
    // Kept loaded for the manager's own use; the simulator calls nothing in it.
    if (!widgetDLL) widgetDLL = AVLoadDLL(library_path(app_folder, "AVWidgets.so").c_str());
  }
  if (lm.init) {
    AV_fill_hooks(&avlmHooks);
    if (lm.reg) RegisterDataAccessors(lm.reg);
    lm.init(app_folder, &avlmHooks);
  }
}

void AVPShutdownPlugins() {
  if (lm.shutdown) lm.shutdown();
  AVUnloadDLL(avlmDLL);
  avlmDLL = nullptr;
  // The manager's code is gone: every forwarder answers its default again.
  lm = entry_points{};
  hasMouse = 0;
}

namespace {
unsigned silenced_hooks = 0;  // a bit for each phase 0..31
}  // namespace

void AVPSilenceDrawingHook(int phase, bool silent) {
  if (phase < 0 || phase > 31) return;
  const unsigned bit = 1u << phase;
  silenced_hooks = silent ? (silenced_hooks | bit) : (silenced_hooks & ~bit);
}

int AVPDoDrawingHook(int phase) {
  if (phase >= 0 && phase <= 31 && (silenced_hooks & (1u << phase)) != 0) return 0;
  if (!lm.draw || !no_window()) return 1;
  const int r = lm.draw(phase);
  return guard_phase(phase) ? r : 1;
}

int AVPOnlyOwnDrawing(int phase) {
  if (phase >= 0 && phase <= 31 && (silenced_hooks & (1u << phase)) != 0) return 0;
  if (!lm.draw || !no_window()) return 1;
  // A manager whose plug-ins hold no drawing callback draws nothing; one
  // that cannot say may draw at any phase.
  return lm.drawings && lm.drawings() == 0 ? 1 : 0;
}

int AVPMouseClickHook(int x, int y, int down) {
  if (!lm.mouse || !no_window()) return 1;
  const float bar = mnw.y_off + 750.0f;
  if ((float)y > bar) {
    if (!hasMouse) return 1;
    y = (int)bar;
  }
  const int m = mnw.menu_up;
  if (m >= 0 && m < MENU_COUNT) {
    int left = 9999, right = 0, bottom = 9999, top = 0;
    for (int k = 0; k < MENU_ITEMS; k++) {
      if (stl.item_name[m][k].empty()) continue;
      left = std::min(left, (int)mnw.itemx1[m][k]);
      right = std::max(right, (int)mnw.itemx2[m][k]);
      bottom = std::min(bottom, (int)mnw.itemy1[m][k]);
      top = std::max(top, (int)mnw.itemy2[m][k]);
    }
    if (left <= x && x <= right && bottom <= y && y <= top) return 1;
  }
  const int r = lm.mouse(x, y, down);
  hasMouse = down ? (r == 0) : 0;
  return r;
}

int AVPKeyPressHook(int message, int wParam, int lParam) {
  if (!lm.key || !no_window()) return 1;
  return lm.key(message, wParam, lParam);
}

int AVPHandleMenu(int item_code) { return lm.menu ? lm.menu(item_code) : 1; }

int AVPCheckMenu(int menu, int item, int* state) {
  return lm.check_menu ? lm.check_menu(menu, item, state) : 1;
}

int AVPMenuItemEnabled(int menu, int item) {
  return lm.item_enabled ? lm.item_enabled(menu, item) : 1;
}

int AVPGetNumberPlanesToHandle(int inMaxPossible, int inLoading) {
  if (!lm.planes) return inMaxPossible;
  // Every loop over the aircraft ends at this count: the user's aircraft is
  // always flown, and no loop may run past the configured aircraft.
  const int n = lm.planes(inMaxPossible, inLoading);
  const int most = inMaxPossible < 1 ? 1 : inMaxPossible;
  return n < 1 ? 1 : (n > most ? most : n);
}

int AVPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1,
                 long inFuture2) {
  if (!lm.event) return 1;
  return lm.event(inEventType, inElapsedTime, inFuture0, inFuture1, inFuture2);
}

int AVPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom) {
  if (!lm.camera) return 1;
  const int r = lm.camera(x, y, z, the, psi, phi, zoom);
  if (r == 0) {
    ren.cock_the = 0.0f;
    ren.cock_psi = 0.0f;
  }
  return r;
}

void AVPUpdatePlaneNameAndPath(int inPlaneIndex, char* inName, char* inPath) {
  if (!lm.plane_name) return;
  lm.plane_name(inPlaneIndex, inName, inPath);
  // The manager may have written the two 500-byte fields: they stay texts.
  inName[499] = 0;
  inPath[499] = 0;
}
