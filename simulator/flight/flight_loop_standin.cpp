// The least form of the flight loop: nothing moves yet.
#include "simulator/flight/flight_loop.h"

void WORLD_math_in_flight() {}
void PLANE_math_in_flight(int) {}
void update_with_net(int) {}
