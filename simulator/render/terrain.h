// The terrain of the loaded region: its mesh (normals, texture slots, the
// region's land textures and the transition layers where textures meet) and
// its drawing; the ground-height query is world/terrain_height.h.
#pragma once

#include <string>

#include "platform/hl_grids.h"

// init_world_rendering(4): normals, slots, the texture set and the border
// layers of the whole region. Main thread.
void build_region_mesh();

// The mesh's steps, in the order build_region_mesh runs them.
// Normals and PLOT_planetex of every vertex; has[s] set for each land slot used.
void mesh_normals_and_slots(bool has[49]);
// Loads the textures and masks of the used slots that need it (never
// loaded, resolution changed, or another texture region).
void load_region_texture_set(const bool has[49]);
// The layers of every quad where different textures meet.
void build_border_layers();

// The corner pattern (1..14) of slot t among the quad's corner slots; 0
// when t is at no corner or at all four.
int border_which_index(int t0, int t1, int t2, int t3, int t);
// Whether the diagonal pattern (13 or 14) of quad (i, j) stays one band.
bool border_is_land_bridge(int i, int j, int which_border);
// Cuts part (i_os, j_os) of the mask image in the scratch image (rows of
// full_dx four-byte pixels) into the alpha texture tex.
void border_make_texture(int tex, int full_dx, int semi_dx, int semi_dy, int i_os, int j_os,
                         const std::string& path);
// Land slots loaded by load_region_texture_set since the program started.
extern int terrain_slot_loads;

// Draws the region's cells in the plot window (ren.i1_plot..i2_plot,
// j1_plot..j2_plot) from `grid`: dimensions 3 the world view (metres),
// 2 the map (pixels). draw_all draws every cell of the window, else only
// those in the view cone (written to ter_inrange); do_borders adds the
// transition layers.
void terrain_grid_2d_3d(float (*grid)[GRID_NJ][3], int dimensions, int draw_all, int do_borders);
// The cone test of the world view alone: ter_inrange of the plot window and
// the cone box fields of ren.
void terrain_cone_test();
// The drawing state and colour of land (lit, blended when is_clear) or water
// (unlit, in the water colour; the fixed map colour on the map).
void set_water_land_color_state(int is_water, signed char is_clear, int tex, int fog, int deR, int deW);
// The aircraft's landing light as OpenGL light 1, and off again.
void turn_lite_on();
void turn_lite_off();
// Advances the sea animation and answers the sea texture to draw now.
int water_tex();
float water_phase();
void set_water_phase(float p);
