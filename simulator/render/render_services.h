// What the terrain, the frame driver and the scenery drawing do for the shell.
#pragma once

// The world math of every pass, windows open or not; sets ren.ground_is_vis.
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
