// What the flight-loop tests share: clean records with the program's
// constants, an ISA day, a flat ground, and the wrapped calls recorded.
#pragma once

#include <string>
#include <vector>

// Zeroes the aircraft, flight, frame and weather records and sets the
// constants, the region with its corner at 46 N 8 E on Earth, a flat ground
// at height 0 and a level aircraft heading north.
void flight_fresh();
// Sets con's local atmosphere to the standard atmosphere at h metres.
void isa_at(float h);
// The region's ground flat at height h (m).
void flat_ground(float h);

extern std::vector<int> sound_start_stop_calls;
extern int init_flt_0_calls;
struct sent_datagram {
  std::string label;
  std::vector<unsigned char> data;
  int slot;
};
// Every datagram handed to NET_send (which still sends it).
extern std::vector<sent_datagram> sent;

// A spawn_puff or spawn_vis_wash call.
struct effect_call {
  float x, y, z, vx, vy, vz, size, grow_or_age;
  int color_or_engine;
  float alpha;
};
extern std::vector<effect_call> puffs, washes;
