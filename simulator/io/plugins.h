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
// The number of aircraft the simulator handles itself.
int AVPGetNumberPlanesToHandle(int inMaxPossible, int inLoading);
