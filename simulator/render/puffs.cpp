// The least form of the puffs: until the puff drawing is built, a puff is
// asked for and nothing is drawn.
#include "simulator/render/puffs.h"

void spawn_puff(float, float, float, float, float, float, float, int, float) {}
