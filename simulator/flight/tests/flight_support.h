// What the flight-loop tests share: clean records with the program's
// constants, an ISA sea-level day, and counts of the wrapped calls.
#pragma once

#include <string>
#include <vector>

// Zeroes the aircraft, flight, frame and weather records and sets the
// constants, the region with its corner at 46 N 8 E on Earth, a level aircraft heading north.
void flight_fresh();
// Sets con's local atmosphere to the standard atmosphere at h metres.
void isa_at(float h);

extern std::vector<int> sound_start_stop_calls;
extern int init_flt_0_calls;
struct sent_datagram {
  std::string label;
  std::vector<unsigned char> data;
  int slot;
};
extern std::vector<sent_datagram> sent;
