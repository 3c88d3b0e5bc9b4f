// The scenery region that follows the flight: the shift check, the region
// load with its two worker steps, the scenery file reader, the shift and
// clear of everything held in the region frame, the object queue, the local
// airport lists with the start menus, and the region's finishing step.
//
// Everything here runs on the main thread except the two worker steps of a
// load (MP_shift_and_clear and MP_finish_planet), which run beside a
// main-thread step that touches other data.
#pragma once

#include <string>
#include <vector>

// ---- shift check and load driver ------------------------------------------------

// Makes the region follow the position: stores it as the user's aircraft's
// geodetic position, then shifts the region by a degree (codes 2..5) or
// reloads it around the position (code 1) when the position nears or passes
// the region's edges. A latitude outside -90..90 or a longitude outside
// -180..180 (or either not a number) is a fatal alert.
void check_for_shift(double lat, double lon);

// The same for positions that come from peers and snapshots: an
// out-of-range or non-numeric position is dropped (0) instead of stopping
// the program; 1 when it was passed on.
int check_for_shift_checked(double lat, double lon);

// Rebuilds the region for the corner env.lat_sou, env.lon_wes: shift code 1
// reloads, 2..5 shift west, east, north, south by one degree.
void load_region(int typeshift);

// How long the main thread waits for each worker step of a load, seconds.
// 60 in the program; tests shorten it.
extern float region_worker_wait_sec;

// Called at the start of each of the four overlapping steps of a load
// (0 shift and clear, 1 airports and menus, 2 finish on the worker, 3 globe
// on the main thread), on the thread that runs it; null in the program.
extern void (*region_step_probe)(int step);

// The custom terrain textures the region's files use: entry n is texture
// id 1000 + n and land-use code 1000 + n; empty is free.
inline constexpr int CUS_TEX_MAX = 6000;
extern std::string cus_tex_path[CUS_TEX_MAX];

// Per grid vertex: its custom texture code was translated to a region-wide
// one during this load.
extern signed char tex_use_is_other_quadrant[451][401];

// ---- scenery file reader ----------------------------------------------------------

// Reads the scenery file of the square degree (lat_file, lon_file) into
// file row lat_os and column lon_os of the region grids and queues its
// objects. Custom packages are searched before the default folder; a missing
// file leaves the grids as they were.
void read_a_quadrant(int lat_file, int lat_os, int lon_file, int lon_os, int force_read);

// The file's six linear-feature lists at the cursor (roads, trails,
// railways, power lines, taxiway lines, rivers) cut into the cells of buc
// from i0, j0 on, with edges, headings, spans, normals, bridges over wet
// cells, linked power towers and one car per road piece. A list whose end
// mark is missing ends with the file (logged once); a point outside the
// file's square degree is a fatal alert.
void read_linear_lists(const unsigned char* MAP_add, int& c, int c_max, int lat_file, int lon_file,
                       int i0, int j0, const std::string& env_path);
// A new load: the next power line links to no tower placed before.
void linear_lists_new_load();

// A 4-byte float at the cursor, byte-swapped for big-endian files; 0 at or
// past the end (a value cut by the end still moves the cursor by 4).
float BIN_MAP_flt_scan(const unsigned char* MAP_add, int* c, int c_max);

// ---- shift and clear, object queue -------------------------------------------------

// Carries everything that moves in the region frame into the new frame on a
// shift (or moves ships 0, 1, 3 and 4 away on a reload), then clears the
// grids to flat sea water. Returns 1.
int MP_shift_and_clear(int typeshift);

// Rotates (x, y, z), in region axes, by the unit quaternion q (scalar first,
// then north, east, down). The outputs may alias the inputs.
void rot_quat(const float* q, float x, float y, float z, float* x_out, float* y_out, float* z_out);

struct obs_lis_struct {
  int typ;
  std::string basic_path;
  std::string scene_path;
  float x_cent, z_cent;
  float psi, dh;
};
extern std::vector<obs_lis_struct> obs_lis;

// The queue of objects to place: manage 0 empties it, 1 appends one, 2
// builds every queued object; other values do nothing.
void MPSP_manage_obs_lis(float x_cent, float z_cent, float psi, float dh, std::string basic_path,
                         int typ, int manage);

// Whether (lat, lon) lies inside the region shrunk by margin degrees at each
// edge (edges included unless strict); longitudes are compared as wrapped
// differences, so a region reaching past the antimeridian holds the places
// beyond it.
bool region_holds(float lat, float lon, float margin, bool strict = false);

// ---- local airports and menus -------------------------------------------------------

// Marks the database entries inside the region, makes the local airport,
// navaid and fix lists, the runway geometry and the start menus. Returns 1.
int MP_make_airports_and_menus(int typeshift);

// ---- finish --------------------------------------------------------------------------

// Queues hangars, towers and navaid antennas and (on Earth) places the fires
// and the ships that are not in the region. Returns 1.
int MP_finish_planet(int typeshift);
// Places the planet globe's vertices in the region frame and drops its
// display list (main thread: it deletes a list).
void SP_finish_planet();
// The globe's display list, compiled from the vertices on the first call
// after they changed (the caller draws: a GL context is current); 0 before
// the vertices are placed.
int planet_globe_list();
// The globe's vertices: [i][k] is longitude i - 180, latitude k - 90.
extern float planet_xyz[361][181][3];

// ---- what the region asks of the airport scenery -----------------------------------

// Appends the pavement strip of runway r of airport apt to vec_rwy_geo as
// entry geo_ind (empty while the ground is not shown); the lights of the
// same runway go into that entry once every runway of the airport has its
// strip (simulator/world/runways.h has the rest).
void set_up_runway_geo(int apt, int r, int geo_ind);
void set_up_runway_lit(int apt, int r, int geo_ind);
// Whether (x, z) lies on, or within 5 m of, the pavement strip of a runway
// of the airport other than the one whose geo_ind is skip; taxiways count
// only with taxi_too. Reads only: the finishing worker calls it too.
int in_runway(int apt, int skip, int taxi_too, float x, float z);

// The number of aircraft the shift carries into the new frame; the load
// driver asks the plug-ins for it on the main thread before the worker starts.
extern int region_planes_to_handle;
