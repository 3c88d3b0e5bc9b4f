// The scenery passes of a frame's render and the small drawers they and
// other subsystems share: what lies on the ground (after the terrain), what
// stands in the sky (after the clouds), and the user's own airframe seen
// from the pilot's seat (after the puffs and rain); fences, the recorded
// flight path, the waving figure and the instrument-light colour. Main
// thread, inside a frame's 3-D pass.
#pragma once

// The ground pass: road vectors, airports, power lines, automatic objects,
// explosions, fires, ships, road vehicles and the hot-air balloons.
void APPLICATION_cover_terrain();
// The sky pass: other aircraft and weapons, fences, flow visualisation,
// flight path, tow and sling lines, slung load, drag chute, refuelling
// hose with its fuel transfer, and the HUD's approach boxes.
void APPLICATION_fill_sky();
// The own airframe and its weapons over everything, in the cockpit views.
void APPLICATION_fill_screen();

// The fence along the outline of the airport ground near the viewer.
void plot_fence();
// The recorded flight path as a 3-D line.
void plot_flight_path_3d();
// A standing person at (x, y, z) of the current frame, turned by psi
// degrees, waving with its phase shifted by wave_offset (2 s a unit).
void OGL_person(float x, float y, float z, float psi, float wave_offset);
// Colour 44, the instrument light: col_type 0 not darker than the ambient
// light, 1 the instrument brightness, 2 the HUD brightness.
void set_lit_ins(int col_type);

// Drawers of other subsystems the passes call; each draws nothing until
// its subsystem is built.
void plot_vectors1();
void plot_vectors2();
void plot_cus_spec();
void plot_explosions();
void plot_fires();
void manage_ships();
void plot_cars();
void plot_planes_ext();
void plot_weapons();
void plot_vis_wash();
void plot_chute(float* xyz, float* vec, float area, float deploy_rat);
void HUD_HOOPS_plot();
void plot_plane_3D(int p, int render_type);
void plot_weapon(int p, int w);

// Test access: the refuelling flow's frame stamp and the balloons back to
// their state at program start.
void scenery_reset_for_tests();
