// The least form of the world rendering set-up: there are no sky tables or
// world textures to load yet.
#include "simulator/render/world_rendering.h"

void init_world_rendering(int) {}
