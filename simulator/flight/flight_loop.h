// The flight loop: the world step and the step of each aircraft.
#pragma once

// The world step of the simulation for one pass.
void WORLD_math_in_flight();
// One step of aircraft p by its update type, or its replay.
void PLANE_math_in_flight(int p);
// Moves network aircraft p on from its last received state.
void update_with_net(int p);
