// The rendering set-up of the world by set-up type; type 4 builds the
// region's terrain mesh.
#include "simulator/render/world_rendering.h"

#include "simulator/render/terrain.h"

void init_world_rendering(int type) {
  if (type == 4) build_region_mesh();
}
