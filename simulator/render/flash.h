// What the light of a render does beyond the sky: lightning strikes and
// their thunder, the flash of a strike or strobe, the maps laid on the
// ground (landing light, sun reflection, cloud shadows) and the glare of
// looking into the sun or moon.
#pragma once

// A new strike on the one-second tick in a thunderstorm over a dense
// cloud cell, its bolt and thunder; then this render's strike_alpha.
// `new_frame` is set in the first render of a frame only.
void lightning_step(bool new_frame);
// A strike tried at `dist` nautical miles on bearing `a` (radians) from the
// eye: it falls only from a cloud cell denser than 0.2 whose base stands
// above the ground below; then the bolt, the strike's end time and the
// thunder. True when it fell.
bool lightning_strike(float dist, float a);
// The flash of a strike or a strobe in a dim scene; added to the colours.
// Returns its ratio, 0 when nothing flashes.
float flash_step(float sig_planet);
// The landing-light map, sun reflection and cloud-shadow choice.
void ground_light_maps();
// The glare ratio from the angle between the view and the light.
void glare_step();
