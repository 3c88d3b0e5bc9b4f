// Smoke, dust and spray puffs in the world: short-lived camera-facing
// squares that drift with the wind, slow, grow, fade and disappear.
#pragma once

#include "platform/hl_types.h"

// vec_puf and zero_puf are program-wide records (platform/records/vectors.h).
// The most puffs alive at once; a spawn with every slot taken is dropped.
inline constexpr int PUFF_SLOTS = 20000;

// Adds a puff at the world point (m) moving with the given velocity (m/s),
// of size1 metres, colour code color1 and opacity alpha1, in the lowest
// free slot. Sizes of 0 or less and values that are not finite add nothing.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size1, int color1,
                float alpha1);
// Frees slot i for the next spawn.
void puff_release(int i);
// Empties the array (start-up).
void puff_clear();

// Advances every live puff by one flight-model period, once a frame (in
// the frame's first render), and draws those inside the sky box.
void plot_puffs();
