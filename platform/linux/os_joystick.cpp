// Game controllers through SDL's joystick layer.
#include "platform/linux/os_joystick.h"

#include "platform/linux/os_sdl.h"

#include <vector>

namespace {

// A handle is an index into this list, so closing only empties its slot: after closing handle 1 of
// 0, 1 and 2, the others stay valid and the next open returns 3.
std::vector<SDL_Joystick*> g_open;     // by handle; null once closed
std::vector<SDL_Joystick*> g_virtual;  // the test hooks' own references
bool g_started = false;

// Turns a negative, too large or closed handle into null, which the callers test before they hand
// the device to SDL.
SDL_Joystick* dev(int h) {
  return h >= 0 && h < (int)g_open.size() ? g_open[(size_t)h] : nullptr;
}
SDL_Joystick* virt_dev(int v) {
  return v >= 0 && v < (int)g_virtual.size() ? g_virtual[(size_t)v] : nullptr;
}

}  // namespace

bool OS_joy_start() {
  if (g_started) return true;
  OS_sdl().SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (OS_sdl().SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  // The devices are polled once a pass; their events would only fill the queue.
  OS_sdl().SDL_JoystickEventState(SDL_IGNORE);
  // Set only once SDL has started, so a failed start can be tried again.
  g_started = true;
  return true;
}

void OS_joy_stop() {
  if (!g_started) return;
  for (SDL_Joystick*& j : g_open)
    if (j) OS_sdl().SDL_JoystickClose(j), j = nullptr;
  g_open.clear();
  // Detaching empties a slot without shrinking the list, so the loop's bound holds. It calls SDL,
  // so it has to come before the subsystem is stopped.
  for (size_t v = 0; v < g_virtual.size(); v++) OS_joy_detach_virtual((int)v);
  g_virtual.clear();
  OS_sdl().SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  g_started = false;
}

int OS_joy_count() { return g_started ? OS_sdl().SDL_NumJoysticks() : 0; }

int OS_joy_open(int index) {
  // The index is SDL's current device order, which shifts as devices come and go; the handle
  // returned does not.
  if (!g_started || index < 0 || index >= OS_sdl().SDL_NumJoysticks()) return -1;
  SDL_Joystick* j = OS_sdl().SDL_JoystickOpen(index);
  if (!j) return -1;
  g_open.push_back(j);
  return (int)g_open.size() - 1;
}

void OS_joy_close(int h) {
  if (SDL_Joystick* j = dev(h)) {
    OS_sdl().SDL_JoystickClose(j);
    g_open[(size_t)h] = nullptr;
  }
}

int OS_joy_axes(int h) {
  SDL_Joystick* j = dev(h);
  return j ? OS_sdl().SDL_JoystickNumAxes(j) : 0;
}
int OS_joy_hats(int h) {
  SDL_Joystick* j = dev(h);
  return j ? OS_sdl().SDL_JoystickNumHats(j) : 0;
}
int OS_joy_buttons(int h) {
  SDL_Joystick* j = dev(h);
  return j ? OS_sdl().SDL_JoystickNumButtons(j) : 0;
}

void OS_joy_update() {
  if (g_started) OS_sdl().SDL_JoystickUpdate();
}

int OS_joy_axis(int h, int a) {
  SDL_Joystick* j = dev(h);
  return j && a >= 0 && a < OS_sdl().SDL_JoystickNumAxes(j) ? OS_sdl().SDL_JoystickGetAxis(j, a) : 0;
}

int OS_joy_hat(int h, int k) {
  SDL_Joystick* j = dev(h);
  if (!j || k < 0 || k >= OS_sdl().SDL_JoystickNumHats(j)) return 0;
  const Uint8 v = OS_sdl().SDL_JoystickGetHat(j, k);
  // Each direction is translated on its own, so a diagonal keeps both bits: up and right give 1 |
  // 2 = 3.
  return ((v & SDL_HAT_UP) ? OS_HAT_UP : 0) | ((v & SDL_HAT_RIGHT) ? OS_HAT_RIGHT : 0) |
         ((v & SDL_HAT_DOWN) ? OS_HAT_DOWN : 0) | ((v & SDL_HAT_LEFT) ? OS_HAT_LEFT : 0);
}

int OS_joy_button(int h, int b) {
  SDL_Joystick* j = dev(h);
  return j && b >= 0 && b < OS_sdl().SDL_JoystickNumButtons(j) ? (OS_sdl().SDL_JoystickGetButton(j, b) ? 1 : 0)
                                                                : 0;
}

bool OS_joy_attached(int h) {
  SDL_Joystick* j = dev(h);
  return j && OS_sdl().SDL_JoystickGetAttached(j) == SDL_TRUE;
}

int OS_joy_attach_virtual(int axes, int buttons, int hats) {
  if (!OS_joy_start()) return -1;
  const int index = OS_sdl().SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
  if (index < 0) return -1;
  // This reference is separate from one taken by OS_joy_open, so closing that handle leaves the
  // setters working.
  SDL_Joystick* j = OS_sdl().SDL_JoystickOpen(index);
  if (!j) {
    // Takes the new device away again, or it would still be counted with no number to detach it
    // by.
    OS_sdl().SDL_JoystickDetachVirtual(index);
    return -1;
  }
  g_virtual.push_back(j);
  return (int)g_virtual.size() - 1;
}

bool OS_joy_set_virtual_axis(int v, int axis, int value) {
  SDL_Joystick* j = virt_dev(v);
  // Clamped before the cast to 16 bits, which would wrap: 40000 would become -25536 instead of
  // 32767.
  if (value < -32768) value = -32768;
  if (value > 32767) value = 32767;
  // SDL holds the value back until its next update, so the getters see it after OS_joy_update.
  return j && OS_sdl().SDL_JoystickSetVirtualAxis(j, axis, (Sint16)value) == 0;
}

bool OS_joy_set_virtual_button(int v, int button, int down) {
  SDL_Joystick* j = virt_dev(v);
  return j && OS_sdl().SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool OS_joy_set_virtual_hat(int v, int hat, int bits) {
  SDL_Joystick* j = virt_dev(v);
  const Uint8 value = (Uint8)(((bits & OS_HAT_UP) ? SDL_HAT_UP : 0) | ((bits & OS_HAT_RIGHT) ? SDL_HAT_RIGHT : 0) |
                              ((bits & OS_HAT_DOWN) ? SDL_HAT_DOWN : 0) | ((bits & OS_HAT_LEFT) ? SDL_HAT_LEFT : 0));
  return j && OS_sdl().SDL_JoystickSetVirtualHat(j, hat, value) == 0;
}

bool OS_joy_detach_virtual(int v) {
  SDL_Joystick* j = virt_dev(v);
  if (!j) return false;
  // Detaching needs the device's present index, which may differ from the one it was attached at,
  // so it is searched for by its instance id, which stays the same.
  const SDL_JoystickID id = OS_sdl().SDL_JoystickInstanceID(j);
  bool done = false;
  for (int i = 0; i < OS_sdl().SDL_NumJoysticks(); i++)
    if (OS_sdl().SDL_JoystickGetDeviceInstanceID(i) == id) {
      done = OS_sdl().SDL_JoystickDetachVirtual(i) == 0;
      break;
    }
  // The reference is released even when the detach failed, so a second call with this number
  // returns false.
  OS_sdl().SDL_JoystickClose(j);
  g_virtual[(size_t)v] = nullptr;
  // The device's state changes only when the pass's update sees it go.
  OS_sdl().SDL_JoystickUpdate();
  return done;
}
