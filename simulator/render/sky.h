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

// Draws the sky in the view-turned, eye-centred frame: dome of radius
// dome_rad, stars, sun and moon discs with the halo, and the fogged band.
void sky_draw(float dome_rad, float view_sig_earth_rat, float view_sig_planet_rat, float vis_nm);
