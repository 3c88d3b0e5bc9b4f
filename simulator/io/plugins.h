// The plug-in manager and the hooks through which plug-ins see the simulator.
#pragma once

// Loads the plug-in manager from the plug-ins folder under the program
// folder and starts the plug-ins.
void AVPInitializePlugins(const char* app_folder);
// Tells the plug-in manager to shut down.
void AVPShutdownPlugins();
// Keys and clicks are offered to the plug-ins first: 1 lets the frame act,
// 0 means a plug-in took it. Without a manager the answer is 1.
int AVPKeyPressHook(int message, int wParam, int lParam);
int AVPMouseClickHook(int x, int y, int down);
// Menu commands, check marks and enabled items are asked of the plug-ins
// first. AVPHandleMenu: 0 means a plug-in carried the command out.
// AVPCheckMenu: 0 means the plug-ins decided the mark, left in *state (-1 no
// mark, 0 off, 1 on). AVPMenuItemEnabled: 0 means the item is disabled.
// Without a manager each answers 1 and leaves *state as it was.
int AVPHandleMenu(int item_code);
int AVPCheckMenu(int menu, int item, int* state);
int AVPMenuItemEnabled(int menu, int item);
// The number of aircraft the simulator handles itself.
int AVPGetNumberPlanesToHandle(int inMaxPossible, int inLoading);
// Forwards a simulator event to the plug-in manager and returns its answer;
// 1 without a manager. 0 the per-pass event, 1 the view changed, 3 an
// aircraft loaded, 4 the flight reset.
int AVPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1,
                 long inFuture2);
