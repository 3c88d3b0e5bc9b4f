// The visible wash trail behind the user's engines.
#pragma once

// One ring of elements per engine.
inline constexpr int VIS_WASH_RINGS = 8, VIS_WASH_SLOTS = 1000;

// One element of the wash trail of the user's engine en at world (x, y, z),
// moving with (vx, vy, vz): its start size, growth and greatest age. Engines
// outside 0..7 and sizes below 0.01 m start nothing.
void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                    float sizeinc, float agemax, int en);
// Moves every live element by one step (in the frame's first render only)
// and draws the trails as squares joined corner to corner.
void plot_vis_wash();
