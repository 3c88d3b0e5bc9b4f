// The airport pass of a frame's ground scenery: which airports of the
// region lie in the view (a sweep spread over frames), the airport nearest
// the user's aircraft (the local airport the shell, air traffic control and
// the program-flown traffic use), and the drawing of every airport in view:
// buoys on water runways, the runway, taxiway and helipad surfaces, snow,
// runway signs, parked aircraft on large aprons, and last the lights,
// beacons and windsocks. While it walks the runways it reports in env which
// runway lies under the user's aircraft and lets the armed arresting gear
// catch it. Main thread, inside a frame's 3-D pass.
#pragma once

// The airport pass (the ground scenery pass calls it once per render).
void plot_airports();

// Draws one runway, taxiway or helipad surface: airport apt_wrl, runway
// rwy_wrl of its list, geometry rwy_geo of vec_rwy_geo (at least one
// station). real 1 draws for the world view (shoulders, skid marks, the
// landing-light pool and cloud shadows as further texture layers), 0 for an
// inset view (the surface alone). The caller has set the view and the
// polygon offset.
void plot_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real);

// What plot_runway_static decides before it draws, for its callers' tests:
// the layers and units it uses and the skid marks' ramp.
struct runway_layers {
  bool is_rwy, ablnd;                        // a runway (not a taxiway), a blended surface
  bool has_skid, has_litemap, has_shadows;
  int units;                                 // texture units of the surface
  float skid_dt;                             // skid coordinate step per station
  int skid_fade;                             // the station after which the marks fade
};
runway_layers runway_layer_plan(int apt_wrl, int rwy_wrl, int rwy_geo, int real);

// One vertex of the snow layer over a runway: the snow texture's coordinate
// on unit 0 (world x and z from the snow origin, every 50 m, turned to the
// wind), the landing-light pool's on unit 1 when has_litemap, then the
// vertex. Between the caller's begin and end.
void snow_vert(const float* run_xyz, int has_litemap);

// Whether (x, z) lies inside the quadrilateral p1 -> p2 -> p3 -> p4 (clockwise
// on a map with north up), widened by dis; a point on an edge is outside.
char inside_cw_reg_vecs(const float* p1, const float* p2, const float* p3, const float* p4, float x,
                        float z, float dis);

// The ground-cone test of the scenery passes: whether (x, z) lies in the
// ground the view reaches, widened by buffer metres. Writes the cone's
// scratch fields of ren.
bool in_ground_cone(float x, float z, float buffer);

// Module state the runway surfaces and the lights read.
extern int TU_pave, TU_skid, TU_lite, TU_shad;  // GL_TEXTURE0 + unit of each layer
extern float taxi_dx, taxi_dz;                  // taxiway texture origin, world m
extern float snow_dx, snow_dz;                  // snow texture origin, world m
extern float sinwindpsi, coswindpsi;            // the snow pattern's turn to the wind
extern signed char apt_inrange[300];            // per local airport: a runway in view

// The lights stage: beacons, windsocks and every runway light of the
// airports in view (runs at the end of plot_airports).
void plot_airport_lights();
// The colour a glide-slope indicator light of code 75..84 shows to an eye
// `elevation_deg` above it: 1 white, 0 red; -1 for any other code.
int indicator_is_white(int code, float elevation_deg);

// How far a windsock droops below the horizontal in a wind of windv m/s,
// degrees: -90 (hanging) in calm air, 0 (standing out) from 10 m/s.
float windsock_droop(float windv);

// Test access: the sweep back to its state at program start.
void airports_reset_for_tests();

// The three glyph cells of a runway-designation sign for runway num_str
// ("09L"): tens, units and suffix (15 blank, 10 'L', 11 'R'). Direction 1
// faces traffic toward the runway's own end, 0 toward the reciprocal end,
// which shows the reciprocal number and the opposite letter.
void runway_sign_cells(const char* num_str, int direction, int cells[3]);
