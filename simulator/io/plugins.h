// The plug-in manager and the hooks through which plug-ins see the simulator.
// The manager is a shared library in the plug-ins folder; every forwarder
// below is safe to call without it (or without its entry point) and then
// answers as if no plug-in existed. Main thread only.
#pragma once

// The events, plane counts and loads the lower rooms report.
#include "simulator/ui/sim_hooks.h"

// The operating system's library calls: load by full path (null on
// failure), unload (a null handle does nothing), and an exported address
// (null for a null handle or a name not exported).
void* AVLoadDLL(const char* path);
void AVUnloadDLL(void* handle);
void* AVFindSymbol(void* handle, const char* name);

// Loads the manager (Resources/plugins/AVLM.so below the program folder,
// which ends with a separator) and the widgets library beside it, hands the
// manager the host callbacks and the data items, and starts it.
void AVPInitializePlugins(const char* app_folder);
// Stops the manager and unloads it; afterwards every forwarder answers its
// default again.
void AVPShutdownPlugins();

// A drawing hook answered 0 whatever the plug-ins say, as a plug-in that
// draws that phase itself would answer it: the test mode compares a frame
// with and without what the phase draws. Phases 0..31.
void AVPSilenceDrawingHook(int phase, bool silent);
// Keys and clicks are offered to the plug-ins first: 1 lets the frame act,
// 0 means a plug-in took it. Keys are the window's key-down (0x100) and
// key-up (0x101) messages with the virtual-key code and the key flags.
int AVPKeyPressHook(int message, int wParam, int lParam);
int AVPMouseClickHook(int x, int y, int down);
// Menu commands, check marks and enabled items are asked of the plug-ins
// first. AVPHandleMenu: 0 means a plug-in carried the command out.
// AVPCheckMenu: 0 means the plug-ins decided the mark, left in *state (-1 no
// mark, 0 off, 1 on). AVPMenuItemEnabled: 0 means the item is disabled.
int AVPHandleMenu(int item_code);
int AVPCheckMenu(int menu, int item, int* state);
int AVPMenuItemEnabled(int menu, int item);

