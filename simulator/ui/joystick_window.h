// The joystick and equipment window (window 14): axes and buttons, null
// zones and response, and the equipment fitted. manage_joy (windows.h) draws
// it once a pass.
#pragma once

#include <string>

// The axes-and-buttons tab.
void JOY_assign_axis();
// One calibration figure of the response tab: type 0 a box, 1 a horizontal
// bar, 2 a vertical bar, filled to ratx and raty of its size.
void util_cal_scale(int cal_type, float x, float y, float ratx, float raty, const std::string& label);
// The button slot whose function the window shows.
int JOY_window_button_slot();
