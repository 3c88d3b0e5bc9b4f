// What the world's drawing calls in other subsystems: the aircraft loader,
// the autogen specifications, the region loader and the plug-in drawing
// hook. Those not built yet have stand-ins of least behaviour that
// the real subsystem replaces (they are weak symbols).
#pragma once

#include <string>

#include "simulator/ui/sim_hooks.h"
#include "simulator/world/region.h"

// Loads aircraft slot p's design; 1 when it loaded.
int load_plane(int p);
// Empties the autogen lists of every land texture (simulator/render/autogen.h).
void init_tex_specs();

// What the terrain, the frame driver and the scenery drawing do for the shell.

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
