// The 2-D moving map: the region from above in six chart styles, with its
// airports, navaids, fixes, airways, objects, lines, ships, the fire, the
// radar picture, the flown path, every aircraft and a distance scale.
#pragma once

#include <string>

// Draws the map into the map rectangle of the open map window; do_borders
// goes to the textured terrain of tab 4.
void plot_2d_map(int do_borders);
// One navaid of vec_nav (index I, kind obj_type) at the window-relative
// map point (x, y): its symbol, a localizer's course feather, its label.
void plot_nav(float x, float y, int color, int obj_type, int I);
// A navaid label's box in window units, lower-left to upper-right.
struct map_label_box {
  float x1, y1, x2, y2;
};
// The box of a label meant for (bx - 13, by - 10) upwards: wide enough for
// the whole name, and for the identifier, a gap and `freq_chars` characters
// of frequency; moved down, a box height at a time, off every label placed
// since the last map_forget_labels (which each map frame starts with).
map_label_box map_place_label(float bx, float by, const std::string& name, const std::string& id, int freq_chars);
void map_forget_labels();
// One point symbol (icon 3, 97..104) at (x, y); 99 draws aircraft I.
void plot_icon(float x, float y, int color, int obj_type, int I);
// Adds snapshot c of the replay record at (x, y) to the open line strip.
void plot_path(int c, float x, float y);

// The part of the region mesh the rectangle shows (vertex indices), and the
// elevation range of the vertices the last preparation scanned.
struct map_grid_window {
  int i1, j1, i2, j2;
  float min_elev, max_elev;
};
extern map_grid_window map_grid;
// Projects the mesh into plotxyz near the rectangle and narrows map_grid.
void map_prepare_grid();
// Tabs 0 and 1: 46 open water, 58 coastal water, 51 land for cell (i, j).
int map_chart_colour(int i, int j);
// Tab 2: the sectional tint (0..255) of a cell at ele metres.
void map_sectional_rgb(float ele, bool water, float rgb[3]);

// The approach profile of airport msc.plt_apt_wrl under the map.
void plot_approach_profile();
struct vec_apt_struct;
// The landing direction best aligned with heading psi (the first runway,
// own end first, on a tie) and its touchdown point 900 ft past the
// threshold; all zero when no runway qualifies.
struct map_touchdown {
  float h_base, x, y, z;
};
map_touchdown map_choose_touchdown(const vec_apt_struct& A, float psi);
// Feet between the profile's height lines at this map scale.
int map_height_line_spacing(float pix_per_meter);
