// The Morse sequences of the navaid idents the receivers' audio plays.
#pragma once

// A Morse sequence of 24 elements, each a kind (0 gap, 1 dot, 2 dash) and a
// start time (s): element n becomes a dot, dash or gap and element n + 1
// starts 0.5, 0.9 or 0.65 s after it. An n outside the sequence, or whose
// successor lies outside it, changes nothing.
constexpr int MORSE_ELEMENTS = 24;
void add_dot(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n);
void add_das(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n);
void add_qui(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n);
