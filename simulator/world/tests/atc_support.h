// The transmissions and the generator as the controllers' tests see them:
// every SPEECH_speakstring call is recorded, and HL_rand returns scripted
// values first and the real generator's after.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace atc_support {
extern std::vector<std::string> spoken;
extern std::deque<int> scripted_rand;
// Clears both, seeds the generator and sets the unit factors as the frame does.
void reset();
// The raw value whose draw of n is k.
inline int raw_for(int k, int n) { return (k * 32768 + n - 1) / n; }
}  // namespace atc_support
