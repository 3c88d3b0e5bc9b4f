// What the frame draws over the 3-D world in every channel pass: the rain or
// snow around the camera, the windshield's hail marks, glare, frost and yaw
// string, and the 2-D overlay on top of everything (head-up display, replay
// controls, messages, text display or checklist, the controllers' menu, the
// on-screen data and the red-out, black-out and glare tint).
#pragma once

// Falling rain or snow: 2,000 points in every 20 m cell around the camera,
// scrolled with the air's motion relative to the aircraft. Draws nothing
// and does not scroll while rain and snow at the aircraft total 0.01 or less.
void OGL_rain();
// The windshield in the forward cockpit views, drawn in the 2-D projection.
// hail_rat: the hail at the aircraft; ice_rat: the windshield's ice.
void OGL_windshield_effects(int is_frontview, float hail_rat, float ice_rat);
// The 2-D overlay pass; it issues the plug-in drawing phases 17 (a guard
// of the on-screen data) and 18.
void WORLD_scene_2d_overlay();

// The opacity of a rain drop at p (metres from the camera, world axes) in
// the current view: 1 at the camera down to 0 at 20 m ahead; 0 (not drawn)
// behind the camera or 20 m or more ahead.
float rain_drop_alpha(const float p[3]);
// The hail marks on the windshield (0 to 50).
int windshield_marks();
// The replay bar: the thumb's x for the current replay time (511.5 for a
// recorded span of no length), and the time a drag at x gives, within the span.
float replay_thumb_x();
float replay_drag_time(float mx);
// The overlay's lags, strengths and checklist box back to their start (for tests).
void overlay_reset();
// The head-up display's slot n, drawn over the forward views (the glass
// cockpit supplies it).
void HUD_reg_plot(int n);
