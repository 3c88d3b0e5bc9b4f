// The least forms of the terrain, the frame driver and the scenery drawing:
// the rendering defaults and the main preference file; no textures, sky,
// ships or vehicles to draw yet, and the ground always in view.
#include <GL/gl.h>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "simulator/render/render_services.h"

void init_world_rendering(int init_type) {
  if (init_type != 0) return;
  mnw.movie_dx = 320;
  mnw.movie_dy = 240;
  mnw.movie_framerate = 20.0f;
  handle_prefs(1, PRF_READ, gen_path);
}

void WORLD_math_all_cases() { ren.ground_is_vis = 1; }

// An empty view until the world is drawn.
void WORLD_scene_all_cases() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

void build_a_carr() {}
void build_a_frig() {}
void build_a_opla() {}
void build_a_orig() {}
void init_a_car_geo(int) {}
void handle_pan_zoom(int) {}
