// SDL2, loaded when the program first asks for a window, an event queue,
// sound, a joystick or a message box. Linking it would make every program
// and test map and relocate it and the fifty libraries it brings (the
// display servers, the sound servers, the desktop bus and their codecs) at
// every start, although most test programs never use any of it: that was
// most of the start-up time of a short test. Only the platform layer's
// SDL-using files include this header.
#pragma once

#include <SDL2/SDL.h>

#define OS_SDL_FUNCTIONS(X)       \
  X(SDL_InitSubSystem)            \
  X(SDL_QuitSubSystem)            \
  X(SDL_WasInit)                  \
  X(SDL_GetError)                 \
  X(SDL_SetError)                 \
  X(SDL_SetHint)                  \
  X(SDL_Delay)                    \
  X(SDL_ShowSimpleMessageBox)     \
  X(SDL_GetCurrentVideoDriver)    \
  X(SDL_GetCurrentDisplayMode)    \
  X(SDL_GetNumDisplayModes)       \
  X(SDL_GetDisplayMode)           \
  X(SDL_SetWindowDisplayMode)     \
  X(SDL_SetWindowFullscreen)      \
  X(SDL_CreateWindow)             \
  X(SDL_DestroyWindow)            \
  X(SDL_ShowWindow)               \
  X(SDL_GL_ResetAttributes)       \
  X(SDL_GL_SetAttribute)          \
  X(SDL_GL_GetAttribute)          \
  X(SDL_GL_CreateContext)         \
  X(SDL_GL_DeleteContext)         \
  X(SDL_GL_MakeCurrent)           \
  X(SDL_GL_GetCurrentWindow)      \
  X(SDL_GL_SetSwapInterval)       \
  X(SDL_GL_SwapWindow)            \
  X(SDL_GL_GetProcAddress)        \
  X(SDL_PollEvent)                \
  X(SDL_WaitEventTimeout)         \
  X(SDL_GetWindowFlags)           \
  X(SDL_PushEvent)                \
  X(SDL_GetModState)              \
  X(SDL_GetKeyFromScancode)       \
  X(SDL_StopTextInput)            \
  X(SDL_ShowCursor)               \
  X(SDL_OpenAudioDevice)          \
  X(SDL_CloseAudioDevice)         \
  X(SDL_PauseAudioDevice)         \
  X(SDL_LockAudioDevice)          \
  X(SDL_UnlockAudioDevice)        \
  X(SDL_NumJoysticks)             \
  X(SDL_JoystickOpen)             \
  X(SDL_JoystickClose)            \
  X(SDL_JoystickEventState)       \
  X(SDL_JoystickUpdate)           \
  X(SDL_JoystickGetAttached)      \
  X(SDL_JoystickNumAxes)          \
  X(SDL_JoystickNumHats)          \
  X(SDL_JoystickNumButtons)       \
  X(SDL_JoystickGetAxis)          \
  X(SDL_JoystickGetHat)           \
  X(SDL_JoystickGetButton)        \
  X(SDL_JoystickInstanceID)       \
  X(SDL_JoystickGetDeviceInstanceID) \
  X(SDL_JoystickAttachVirtual)    \
  X(SDL_JoystickDetachVirtual)    \
  X(SDL_JoystickSetVirtualAxis)   \
  X(SDL_JoystickSetVirtualButton) \
  X(SDL_JoystickSetVirtualHat)

struct os_sdl_library {
#define X(fn) decltype(&::fn) fn = nullptr;
  OS_SDL_FUNCTIONS(X)
#undef X
  // Declared by SDL_syswm.h, which brings the X11 headers with it: only the
  // test kit, which talks to the X server itself, includes that.
  SDL_bool(SDLCALL* SDL_GetWindowWMInfo)(SDL_Window* window, struct SDL_SysWMinfo* info) = nullptr;
  // False when the library could not be loaded: every subsystem then fails
  // to start (SDL_GetError says why), the message box is not shown, no key
  // modifier is held and no joystick is attached, and nothing else is
  // reached, since every other call follows a subsystem's start.
  bool loaded = false;
};

// The library, loaded by the first call (from any thread) and kept loaded.
const os_sdl_library& OS_sdl();
