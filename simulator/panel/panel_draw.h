// What the panel core's own files share: the slot's drawing state, colours
// and the checks that keep a drawer from reading an image that is not there.
#pragma once

#include <string>

// 1 when texture t was loaded (it has a visible and an allocated size).
bool tex_loaded(int t);
// The current slot's image path, or "type N" for a type the catalogue lacks.
std::string slot_path();
// One texture unit, blending on, no fog, lighting or depth; t bound.
void slot_draw_state(int tex);
// Colour 44 (the instrument light) when lit, else colour 0 in the cockpit light.
void slot_colour(int lit);
// v limited to -lim..lim, a NaN to 0, then truncated to an int.
int clamp_to_int(float v, float lim);
