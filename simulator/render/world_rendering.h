// The rendering set-up of the world: the planet's sky and light tables and
// the fixed world textures, by set-up type.
#pragma once

// Type 3: the current planet's sky and light colour tables.
void init_world_rendering(int type);
