// The drawing of one frame of the flight view: one render per display
// channel, each placing the camera, working out visibility, sky and light,
// and drawing sky, terrain and the later passes in order.
#pragma once

void WORLD_scene_all_cases();
void WORLD_scene_per_dome();

// Values of the last render, for the passes and for tests.
struct frame_values {
  float near_clip, far_clip, dome_rad;
  float view_sig_earth_rat, view_sig_planet_rat, vis_nm;
  int renders;  // renders in the last frame
  bool planet_drawn;  // the globe seen from high up was drawn
  // The world view of the last render: modelview (eye at the view point),
  // projection and viewport, as OpenGL keeps them.
  double modelview[16], projection[16];
  int viewport[4];
};
extern frame_values frame_last;

// The window pixel (x right, y up) where the last render drew the world
// point xyz; false when it lies behind the eye.
bool WORLD_project(const float* xyz, double* wx, double* wy);

// The fog end distance of the last render (m).
extern float frame_fog_dis;
// The render of the frame being drawn, 0 for the first: what moves with
// time in a pass moves in the first render only.
extern int frame_render_index;
