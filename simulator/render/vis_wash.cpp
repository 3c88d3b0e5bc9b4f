// The least form of the wash trail: until the trail is drawn, its elements
// are not kept.
#include "simulator/render/vis_wash.h"

void spawn_vis_wash(float, float, float, float, float, float, float, float, float, int) {}
