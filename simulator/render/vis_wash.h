// The visible wash trail behind the user's engines.
#pragma once

// One element of the wash trail of the user's engine en at world (x, y, z),
// moving with (vx, vy, vz): its start size, growth and greatest age.
void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                    float sizeinc, float agemax, int en);
