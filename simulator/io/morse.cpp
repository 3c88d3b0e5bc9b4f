// The Morse sequences of the navaid idents the receivers' audio plays.
#include "simulator/io/morse.h"

namespace {

// Each call writes the kind of element n and the start of element n + 1, so a sequence is built in
// rising order from a time_snd[0] set by the caller; n = 22 is the last one accepted.
void add_element(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n, int kind, float len) {
  if (n < 0 || n + 1 >= MORSE_ELEMENTS) return;
  type_snd[n] = kind;
  time_snd[n + 1] = time_snd[n] + len;
}

}  // namespace

void add_dot(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n) {
  add_element(type_snd, time_snd, n, 1, 0.5f);
}
void add_das(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n) {
  add_element(type_snd, time_snd, n, 2, 0.9f);
}
void add_qui(int type_snd[MORSE_ELEMENTS], float time_snd[MORSE_ELEMENTS], int n) {
  add_element(type_snd, time_snd, n, 0, 0.65f);
}
