// Starting flights: the user's aircraft and the traffic around it. The frame
// calls these when a window switch starts a flight (an airport or a planet
// region chosen on the world map) and to fill empty traffic slots.
#pragma once

// Starts a new flight of the user's aircraft of the given start type and
// sets mnw.first_miss_cycle = 1.
void init_flt_0(int type_start1, int type_start2);
// Loads a randomly chosen aircraft into aircraft slot p for traffic.
void get_random_plane(int p);
// Places traffic aircraft p relative to the user's aircraft and starts its flight.
void init_flt_p_other_ai(int p);
