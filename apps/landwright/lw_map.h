// The editor's 2-D map of the loaded one-degree file: screen units against
// degrees, the point-in-quad test of the grid, the map's pan and zoom, its
// drawing, and the drag of airport items.
#pragma once

// Latitude to screen y and back; longitude to screen x at the point's own
// latitude (meridians close in towards the poles) and back.
float ret_y_pix(float lat);
float ret_x_pix(float lon, float lat);
float ret_lat(float y);
float ret_lon(float x, float y);

// Whether the mouse lies in the map rectangle (edges included).
bool map_has_mouse();

// Screen units per degree of latitude at the current zoom.
float map_pix_per_degree();

// Whether (x, y) lies inside the quad whose corners (x0, y0) .. (x3, y3) run
// clockwise on the screen.
bool map_inside_quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                     float x, float y);

// Starts a drag of an airport item with the screen outline (x0, y0) ..
// (x3, y3), clockwise, standing at (lat, lon): 1 when the click grabbed it.
int drag_something(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                   float lat, float lon);
// 1 while the drag of an item of airport apt goes on.
int dragging_this_apt(int apt);
// The drag state: which kind of item is held and the grab offset.
extern int dragging_twr, dragging_sta, dragging_rwy;
extern float os_lat_grab, os_lon_grab;
// The airport drawer's part of the drag for airport `apt`: the tower, the
// start locations and the runways offer handles from zoom 15 up, in that
// order, and a held item follows the mouse.
void drag_airport_items(int apt);

// Airport `apt` on the map: from zoom 15 its runways, start locations
// (turned by their heading, the selected one in colour 1) and tower, below
// that its symbol; its name above zoom 4.
void plot_airport(int apt);

// The map's pan and zoom commands (31745 zoom in, 31746 out, the pan codes).
void handle_pan_zoom(int z_type);

// Node screen positions, the terrain, grid, node labels, airports, navaids,
// objects, linear features and the scale, clipped to the map rectangle.
void plot_2d_map(int do_borders);

// The texel rectangle of icon cell (i, j) of the interface sheet.
void thing_st(int i, int j, float* s1, float* t1, float* s2, float* t2);
// A map symbol from the interface sheet's icon cells, centred on (x, y) in
// colour `color`: object types 2, 3, 5, 6, 8 and the navigation symbols 97
// (VOR), 98 (airport), 99 (NDB), 100 and 101 (markers), 102 (localizer), 103
// (glide slope), 104 (DME). Placed custom object I is drawn as its turned
// outline from zoom 30. 1 when drawn, 0 for a type without a symbol.
int plot_icon(float x, float y, int color, int obj_type, int I);
// The symbol of a navaid of the database's type (2 NDB, 3 VOR, 4 and 5
// localizer, 6 glide slope, 7 to 9 markers, 12 DME).
int plot_nav(float x, float y, int color, int nav_type);

// One vertex of the map's terrain: texture coordinates, then the position.
// The drawer sends each through map_emit (the GL calls; a test may record).
using map_emitter = void (*)(float s, float t, float x, float y);
extern map_emitter map_emit;
// Quad (i, j) of the node screen positions p_xyz (three floats a node, a
// column of nodes after another: the next entry is node (i, j+1), one
// column on is node (i+1, j)) as two triangles, (i, j+1), (i+1, j), (i, j)
// and (i, j+1), (i+1, j+1), (i+1, j), with the texture coordinates of
// corners 1, 3, 0 and 1, 2, 3 of p_st (the quad's four corners).
void terrain_poly_2d_3d(const float* p_xyz, const float (*p_st)[2]);

// Red, green and blue of pixel (i, j) of the scratch image: as bytes, and
// as fractions of 255.
void get_color_sample_255(unsigned char* rgb, int i, int j);
void get_color_sample_rat(float* rgb, int i, int j);
