// What the world's drawing calls in other subsystems: the aircraft loader,
// sound, the autogen specifications, the region loader, flight starts and the
// plug-in hooks. Those not built yet have stand-ins of least behaviour that
// the real subsystem replaces (they are weak symbols).
#pragma once

#include <string>

#include "simulator/io/plugins.h"
#include "simulator/shell/flight_start.h"
#include "simulator/world/region.h"

// Loads aircraft slot p's design; 1 when it loaded.
int load_plane(int p);
// Fills sound slot `slot` from the WAV `name` in `folder` below the sounds
// folder (the sound engine's, simulator/io/sound.h).
void SOUND_fill_buffer(int slot, const std::string& folder, const std::string& name);
// Empties the autogen lists of every land texture (simulator/render/autogen.h).
void init_tex_specs();
// Plug-in drawing hook at phase `phase` (the plug-in host's); non-zero lets
// the program draw.
int AVPDoDrawingHook(int phase);

// What the terrain, the frame driver and the scenery drawing do for the shell.

// The world math of every pass, windows open or not.
void WORLD_math_all_cases();
// Draws the whole frame of the flight view.
void WORLD_scene_all_cases();
// The drawing commands of the carrier, the frigate, the oil platform and the
// oil rig, compiled into the display list that is open.
void build_a_carr();
void build_a_frig();
void build_a_opla();
void build_a_orig();
// The geometry of vehicle type car_type (0 to 11) into the open display list.
void init_a_car_geo(int car_type);
// Pans and zooms the map windows, the path windows or the outside view.
void handle_pan_zoom(int z_type);
