// The panel images and sounds of the user's aircraft, set up at the end of
// every aircraft load.
#pragma once

#include <string>

// The panel image path of the user's aircraft: kind t 0 its own bitmap for
// view view_sel (0 forward .. 7 left front, 8 the lit overlay), 1 the PNG
// panel in its folder, 2 the default panel of its cockpit type. A kind or
// cockpit type without a path leaves *path as it was.
void panel_path(int t, int view_sel, std::string* path);

// The nine panel images of the user's aircraft with its instruments' static
// images blended in, the panel scroll limits and the instruments' layers.
void load_panel_images();

// The closing stretch of load_plane(p): the drawable geometry; for the
// user's aircraft the nine panel images, the panel scroll limits, the
// instruments' images and layers, the calibration files, the wake scale and
// the sound slots; then the plug-ins are told the aircraft is loaded.
void load_plane_panel_and_sounds(int p);

// The engine, propeller and starter sounds of engine and thrust-point kinds
// (empty when the kind has none).
std::string engine_sound(int engn_type);
std::string prop_sound(int prop_type);
std::string starter_sound(int engn_type);
