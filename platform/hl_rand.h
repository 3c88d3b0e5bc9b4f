// The program's one pseudo-random generator. It behaves like the C
// standard's example generator (0 to 32767, seed 1 unless seeded), so the
// random ratio table and every draw from it are the same on every run and
// every machine. The C library's rand() is never called.
#pragma once

#include <cstdint>

inline constexpr int HL_RAND_MAX = 32767;

int HL_rand();
void HL_srand(unsigned seed);

// The generator's state, from which the next HL_rand steps.
uint32_t HL_rand_state();
// One step of the generator on a state the caller holds: the number HL_rand
// would give from that state. A long run of draws on one thread takes the
// state with HL_rand_state, steps a copy of it and hands it back with
// HL_srand, so the sequence goes on exactly as HL_rand alone would give it.
inline int HL_rand_step(uint32_t* next) {
  *next = *next * 1103515245u + 12345u;
  return (int)((*next / 65536u) % 32768u);
}
