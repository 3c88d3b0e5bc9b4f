// The rendering set-up of the world: the planet's sky and light tables, the
// fixed world textures and the region's terrain mesh, by set-up type.
#pragma once

// Type 0: the rendering defaults, then the main preference file; type 3: the
// current planet's sky and light colour tables; type 4: the region's terrain
// mesh and land textures. Types 1 (the sky's stars) and 2 (the scenery and
// sky textures) have nothing to set up yet.
void init_world_rendering(int type);
