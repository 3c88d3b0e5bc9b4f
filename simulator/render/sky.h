// The sky of a render: where the sun and moon stand, the current colours
// blended from the time-of-day tables of the five sky conditions, the sky
// texture, and the drawing of dome, stars, sun, moon and the band below the
// horizon.
#pragma once

// The two rows of the 512-row tables for sun elevation `the` (degrees) and
// mnw.locl_time, with their weights (rat1 + rat2 = 1).
void get_time_pixels(int* ind1, int* ind2, float* rat1, float* rat2, float the);
// The same for the 16 frames of the sky tables.
void get_time_frames(int* ind1, int* ind2, float* rat1, float* rat2, float the);
// Adds (r, g, b) to the current colours (flashes, night vision).
void inc_colors(float r, float g, float b, int is_nite_vis);

// Positions of the render: index 0 the sun, 1 the moon, 2 their blend.
struct sky_positions {
  float hours, declination_deg, side_time_hrs;
  float phase_fraction;  // 0 new, 0.5 full
  int moon_tex;          // 228 (moon01, new) .. 239 (moon12, full) .. 250
  float moon_brt;
  float lat[3], azi[3], dec[3], psi[3], the[3];  // degrees
  float sun_use_rat, moon_use_rat;
};
extern sky_positions sky_pos;

// Step one: the sun and moon for flt[0]'s place, mnw's date and time.
void sky_compute_positions(float view_sig_earth_rat);
// Step two: condition weights, current colours, fog colour and sky texture.
// vis_nm the sky visibility in nautical miles.
void sky_compute_colors(float view_sig_earth_rat, float view_sig_planet_rat, float vis_nm);
// The condition weights of the last sky_compute_colors, clean to overcast.
extern float sky_cond_weight[5];

// The shooting star kept from render to render: start and step in window
// pixels (the frame layer's x1_pix..x2_pix, y1_pix..y2_pix), and how long it
// has burnt (s); it shows while burn_time < 2.
struct sky_meteor_state {
  float sx, sy, dx, dy, burn_time;
};
extern sky_meteor_state sky_meteor;
// On the 10-second tick (mnw.puff01) a new meteor may start, at the rate of
// atm.meteorite_code, somewhere in the window, falling. Returns 1 when one
// started. The sky's drawing calls it while the stars show, then moves a
// burning meteor on by its step and mnw.prd_FM of burn time and draws it.
int sky_meteor_step();

// One of the four aurora ribbons, evolving from render to render: half-width
// dx, top dy (m), where the ribbon's texture splits (cx, 0..1), opacity al,
// their rates and accelerations.
struct aurora_ribbon {
  float dx, dy, cx, al;
  float vdx, vdy, vcx, val;
  float adx, ady, acx, aal;
};
extern aurora_ribbon sky_aurora[4];
// Whether the ribbons have been sized on a first drawn aurora.
extern bool sky_aurora_started;
// Back to the state of the program's start (meteor and aurora).
void sky_reset_state();

// Draws the sky in the view-turned, eye-centred frame: dome of radius
// dome_rad, stars, meteor, sun and moon discs with the halo, the aurora to
// the north and the fogged band.
void sky_draw(float dome_rad, float view_sig_earth_rat, float view_sig_planet_rat, float vis_nm);
