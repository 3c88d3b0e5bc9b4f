// Widget frames. Positions are virtual-screen units relative to the current
// window's corner.
#pragma once

#include <string>

// A bar frame of kind `type` centred on (x, y), `dx` units long.
void BTN_frame1(int type, float x, float y, float dx, int vertical);
// A panel frame of kind `type` with its lower-left corner at (x, y).
void BTN_frame2(int type, float x, float y, float dx, float dy, const std::string& str);
