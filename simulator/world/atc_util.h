// Number helpers of the controllers' phrases.
#pragma once

#include <string>

namespace atc_util {
// A draw of n: 0..n-1 from one fresh value of the program's generator.
int draw(int n);
// Toward zero, held within +-2e9 (0 for not-a-number).
int cut(double v);
// Half away from zero, held like cut.
int round_away(double v);
// A draw on 0..1 (both ends included).
double rand01();
// Degrees into -180..180.
float wrap180(float d);
// Plain decimal digits.
std::string int_text(int v);
}  // namespace atc_util
