// Smoke, dust and spray puffs in the world.
#pragma once

// Adds a puff at the world point (m) moving with the given velocity (m/s),
// of size1 metres, colour code color1 and opacity alpha1, in a free slot.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size1, int color1,
                float alpha1);
