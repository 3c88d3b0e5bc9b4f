// Autogen: what grows on the ground of each land texture. Every land
// texture may carry a small text file beside its image listing custom
// objects, trees, forest patches, lights, parked cars and looping roads with
// moving cars; the lists are read when the texture is loaded and placed on
// every visible cell of that texture by the autogen pass. Positions are
// recomputed each frame from the cell, the entry and the fixed random table,
// so a cell always shows the same things. Main thread.
#pragma once

#include <string>
#include <vector>

// One entry of a texture's autogen lists (all zero when made).
struct ag_obj_struct {
  float rat_x, rat_z;  // place across the cell, 0 at its first corner, 1 at its opposite one
  float ran_xz;        // largest random shift, a fraction of the cell
  float chance;        // probability of standing in a given cell
  float psi;           // heading, degrees (objects, cars; a road car's heading)
  int index1, index2;  // object-list index of the object and of its alternative
  float y;             // a light's height above the ground, m
  float r, g, b;       // a light's colour, 0..1
  int tre_type;        // picture in the tree or forest image
  int nex_road;        // road points: index of the next point in list 5
  signed char act_brake, act_blink;  // road car: braking; blinker 0 / 2 turning, 1 none
  int act_road;                      // road car: the point it left last
  float act_ratio;                   // road car: progress along its segment, 0..1
  float act_rat_x, act_rat_z;        // road car: its place in the cell
};

struct ag_struct {
  ag_struct();
  std::vector<ag_obj_struct> obj;
};

// List kinds of a slot.
inline constexpr int AG_OBJECTS = 0, AG_TREES = 1, AG_FOREST = 2, AG_LIGHTS = 3, AG_CARS = 4,
                     AG_ROADS = 5;
inline constexpr int AG_SLOTS = 49;

// The lists of every land texture slot.
extern ag_struct ag[AG_SLOTS][6];

// Empties every slot's lists.
void init_tex_specs();
// Empties slot t's lists and fills them from the autogen file at path (a
// path in the program's ':' form). A missing file leaves the slot empty.
// Values out of range, a missing object and a slot of 49 or more stop the
// program with a fatal alert; a "ran" that follows no "obj", a "ret" that
// would be its slot's first road point and a road chain left open are each
// reported on one line of the error log (the first two are skipped, the
// chain is closed on its first point).
void grab_tex_specs(const std::string& path, int t);
// The autogen file of a land image: the image path under the bitmaps folder
// with its four-character extension replaced by ".txt".
std::string tex_list_path(const std::string& image_path);

// The terrain height at (x, z) on the plane of the triangle of cell (i, j)
// that holds the point; outside the cell the nearer triangle's plane goes on.
float hs_h(int i, int j, float x, float z);

// ---- placement -------------------------------------------------------------------

// The cells the autogen pass covers: the plot window held within `reach`
// cells of its centre cell.
struct ag_window {
  int i1, i2, j1, j2;
};
ag_window autogen_window(int reach);
// Whether generated things grow on cell (i, j): in the region, in view, not
// an airport, not a border quad and of a land use below 97.
bool autogen_cell_ok(int i, int j);
// Entry k of a list in cell (i, j): false when the chance test leaves it
// out; else its place (x, z) and the draw r that picked it.
bool autogen_place(int i, int j, int k, const ag_obj_struct& e, float* x, float* z, float* r);
// The object an "obj" entry shows for the draw r: its alternative when r is
// 0.5 or more.
int autogen_object_of(const ag_obj_struct& e, float r);
// Whether lights and lit object textures are on: at dusk or night, in poor
// visibility or under a low overcast.
int autogen_night_lighting();

// What the last autogen pass drew (lights: those switched on), for the
// tests and the frame statistics; set to zero when the pass begins.
struct autogen_tally {
  int objects, lights, trees, forests, people;
};
extern autogen_tally ag_tally;

// ---- the pass's steps, in the order plot_cus_spec runs them ----------------------

void autogen_draw_objects(int use_lites);
void autogen_draw_lights();
void autogen_draw_trees();  // lists the cells' parked and road cars too
void autogen_draw_forest();
// Moves every road car of every slot one flight-model period on. I and J
// are one past the autogen window's last column and row.
void autogen_move_road_cars(int I, int J);
// Cars parked along the edges of the airport cells near the viewer, with a
// person beside each.
void autogen_airport_edges();

// ---- vehicles --------------------------------------------------------------------

// One road car's step along its loop in `roads` (a slot's list 5), one
// flight-model period of dt seconds.
void road_car_step(std::vector<ag_obj_struct>& roads, int k, int I, int J, float dt);
// Lists the parked and road cars of cell (i, j) of slot t.
void autogen_list_cars(int i, int j, int t, int step);
