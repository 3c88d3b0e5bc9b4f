// Drawing object models: compiling a level of detail into its day and night
// display lists, and drawing one instance (level of detail by distance, the
// display list, then the live commands: night lights, the movie screen,
// smoke sources and hard roofs). Main thread, OpenGL context current.
#pragma once

// DL_type 0 compiles LOD L of model M (night list when nite is 1); DL_type 1
// draws one instance at (x, y, z) turned by psi, the, phi degrees, the LOD
// chosen by the distance to the camera. check_elev lets hard roofs hold the
// user's aircraft.
void plot_build_obj(int M, int L, float x, float y, float z, float psi, float the, float phi,
                    int nite, int DL_type, int check_elev);
// The drawing state of a primitive code; nothing when it is the current one.
void OBJ_setstate(int new_state);
// Whether command C of LOD L of model M goes into the display lists, and
// whether it stays live after compiling.
int cmd_is_DIS(int M, int L, int C);
int cmd_is_ACT(int M, int L, int C);

// A smoke command C of the drawn LOD emits one puff at the instance turned
// by psi degrees.
void poly_puff(int M, int L, int C, float x, float y, float z, float psi);
// A hard quad at C (quad_hard, normal, four corners) under the user's
// aircraft records its height in env; psi is the instance's heading.
void poly_hard(int M, int L, int C, float x, float y, float z, float psi);

// Between these two, instances of one model's LOD drawn one after another
// share the first one's state set-up: nothing else may draw in between.
void objects_batch_begin();
void objects_batch_end();

// The movie screen's corner counter back to its start (tests).
void objects_draw_reset();
