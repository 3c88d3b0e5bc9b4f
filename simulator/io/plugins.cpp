// The least form of the plug-in interface: no plug-in manager is loaded, so
// every hook answers as if there were none.
#include "simulator/io/plugins.h"

void AVPInitializePlugins(const char*) {}
void AVPShutdownPlugins() {}
int AVPKeyPressHook(int, int, int) { return 1; }
int AVPMouseClickHook(int, int, int) { return 1; }
int AVPHandleMenu(int) { return 1; }
int AVPCheckMenu(int, int, int*) { return 1; }
int AVPMenuItemEnabled(int, int) { return 1; }
int AVPGetNumberPlanesToHandle(int inMaxPossible, int) { return inMaxPossible; }
int AVPEventHook(int, float, float, long, long) { return 1; }
