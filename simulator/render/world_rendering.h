// The rendering set-up of the world: the planet's sky and light tables, the
// fixed world textures and the region's terrain mesh, by set-up type.
#pragma once

// Type 3: the current planet's sky and light colour tables; type 4: the
// region's terrain mesh and land textures.
void init_world_rendering(int type);
