// The program's one pseudo-random generator. It behaves like the C
// standard's example generator (0 to 32767, seed 1 unless seeded), so the
// random ratio table and every draw from it are the same on every run and
// every machine. The C library's rand() is never called.
#pragma once

inline constexpr int HL_RAND_MAX = 32767;

int HL_rand();
void HL_srand(unsigned seed);
