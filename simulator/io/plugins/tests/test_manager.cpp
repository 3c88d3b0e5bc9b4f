// The recording plug-in manager (test_manager.h). Built twice: whole, and
// with entry points left out (TEST_MANAGER_PARTIAL: no start and no drawing
// hook).
#include "test_manager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// C linkage keeps each name unmangled, so a symbol lookup by plain name finds it; default
// visibility exports it even from a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Filled while the library loads, before a test can script it: counters start at zero and hook
// answers at 1, so an unscripted manager takes nothing.
test_manager_record rec = [] {
  test_manager_record r;
  std::memset(&r, 0, sizeof r);
  for (int& a : r.draw_answer) a = 1;
  r.mouse_answer = r.key_answer = r.camera_answer = r.menu_answer = r.check_answer = 1;
  r.enabled_answer = 1;
  r.planes_answer = -1;
  r.drawing_callbacks = 1;
  return r;
}();
// Run inside the program: AVIORA_TEST_MANAGER_SKIP names a phase answered
// with 0, and the phases that arrived are listed in the program folder's
// manager_phases.txt at shutdown.
bool in_program = false;
// Indexed by phase, 1 to 18; slot 0 stays unused.
bool seen[19];
}  // namespace

// The pointer is into this library's own data, so it holds only while the library stays loaded;
// the test keeps a second handle to read counts after the host's shutdown.
EXPORT test_manager_record* test_manager_record_get() { return &rec; }

#ifndef TEST_MANAGER_PARTIAL
EXPORT int AVLMInitializePlugins(const char* folder, AVLMHooks* hooks) {
  rec.calls[0]++;
  if (const char* skip = std::getenv("AVIORA_TEST_MANAGER_SKIP")) {
    in_program = true;
    // Text that is no number gives 0, which skips no phase but still has the phases listed at
    // shutdown.
    const int phase = std::atoi(skip);
    if (phase >= 1 && phase <= 18) rec.draw_answer[phase] = 0;
  }
  rec.hooks = hooks;
  // One byte short of the field, so the zeroed record keeps its terminator.
  std::strncpy(rec.folder, folder, sizeof rec.folder - 1);
  return 1;
}
#endif
EXPORT void AVLMShutdownPlugins() {
  rec.calls[1]++;
  if (!in_program) return;
  // The name is appended directly, so the folder must end in a slash.
  if (std::FILE* f = std::fopen((std::string(rec.folder) + "manager_phases.txt").c_str(), "w")) {
    for (int p = 1; p <= 18; p++)
      if (seen[p]) std::fprintf(f, "%d\n", p);
    std::fclose(f);
  }
}
#ifndef TEST_MANAGER_PARTIAL
EXPORT int AVLMDoDrawingHook(int phase) {
  rec.calls[2]++;
  // The log stops at 64 entries while calls and seen go on, so a long run still lists late phases.
  if (rec.n_phases < 64) rec.phases[rec.n_phases++] = phase;
  if (phase >= 1 && phase <= 18) seen[phase] = true;
  return phase >= 1 && phase <= 18 ? rec.draw_answer[phase] : 1;
}
EXPORT int AVLMDrawingCallbackCount() { return rec.drawing_callbacks; }
#endif
EXPORT int AVLMMouseClickHook(int x, int y, int down) {
  rec.calls[3]++;
  if (rec.n_clicks < 16) {
    int* c = rec.clicks[rec.n_clicks++];
    c[0] = x, c[1] = y, c[2] = down;
  }
  return rec.mouse_answer;
}
EXPORT int AVLMKeyPressHook(int message, int wparam, int lparam) {
  rec.calls[4]++;
  if (rec.n_keys < 16) {
    int* k = rec.keys[rec.n_keys++];
    k[0] = message, k[1] = wparam, k[2] = lparam;
  }
  return rec.key_answer;
}
EXPORT int AVLMEventHook(int code, float, float, long a, long) {
  rec.calls[5]++;
  if (rec.n_events < 64) {
    // Stored before the count moves, so argument and code share an index.
    rec.event_arg[rec.n_events] = a;
    rec.events[rec.n_events++] = code;
  }
  return 1;
}
EXPORT int AVLMCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom) {
  rec.calls[6]++;
  if (rec.camera_answer == 0) {
    float* v[7] = {x, y, z, the, psi, phi, zoom};
    for (int k = 0; k < 7; k++) *v[k] = rec.camera[k];
  }
  return rec.camera_answer;
}
EXPORT void* AVLMRegisterDataAccessor(const char*, int, int, AVGetInt_f, AVSetInt_f, AVGetFloat_f,
                                      AVSetFloat_f, AVGetDouble_f, AVSetDouble_f, AVGetIntArray_f,
                                      AVSetIntArray_f, AVGetFloatArray_f, AVSetFloatArray_f, AVGetData_f,
                                      AVSetData_f, void*, void*) {
  rec.calls[7]++;
  rec.items++;
  return nullptr;
}
EXPORT void AVLMUnregisterDataAccessor(void*) { rec.calls[8]++; }
EXPORT int AVLMMenuHook(int) {
  rec.calls[9]++;
  return rec.menu_answer;
}
EXPORT int AVLMCheckMenuHook(int, int, int* state) {
  rec.calls[10]++;
  if (rec.check_answer == 0) *state = rec.check_state;
  return rec.check_answer;
}
EXPORT int AVLMMenuItemEnabled(int, int) {
  rec.calls[11]++;
  return rec.enabled_answer;
}
EXPORT int AVLMGetNumberPlanesToHandle(int max, int) {
  rec.calls[12]++;
  // Other answers go back unbounded, such as 99 for a maximum of 5, leaving the host to limit
  // them.
  return rec.planes_answer == -1 ? max : rec.planes_answer;
}
EXPORT void AVLMUpdatePlaneNameAndPath(int, char* name, char* path) {
  rec.calls[13]++;
  rec.name_calls++;
  if (rec.overfill_name) {
    // No terminator is written, and both buffers must hold 500 bytes.
    std::memset(name, 'n', 500);
    std::memset(path, 'p', 500);
  }
}
