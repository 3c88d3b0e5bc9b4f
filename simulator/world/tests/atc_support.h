// The transmissions and the generator as the controllers' tests see them:
// every SPEECH_speakstring call is recorded, and HL_rand returns scripted
// values first and the real generator's after.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace atc_support {
extern std::vector<std::string> spoken;
extern std::deque<int> scripted_rand;
// Clears both, seeds the generator and sets the unit factors as the frame does.
void reset();
// The world the controllers' answers are tested in, around 34 N 117.5 W:
//  0 "Alpha Field"  towered, runway 27, 400 ft       at 34.10 N 117.50 W
//  1 "Bravo Strip"  no tower, runway 36, sea level   at 34.30 N 117.50 W
//  2 "Alpha Field"  a second of that name            at 34.60 N 117.50 W
//  3 "Pad Seven"    a heliport                       at 34.05 N 117.50 W
// and the navaids 0 "Alpha ILS 27" (ILS, course 270, at Alpha's runway),
// 1 "Bravo LOC 36" (localizer, course 360) and 2 "Alpha glide slope 27"
// (a glide slope coded 300270). All local; the region spans 34..35 N,
// 118..117 W. The user is "Jumbo-400", tail N1.
void build_world();
// reset(), then the controllers' records and module state cleared, the
// world built, the user's aircraft zeroed, the clocks at 1000 s and nothing
// on the air, the lights off.
void reset_controllers();
// Local-frame position of a latitude, longitude and elevation (m).
void local_xyz(double lat, double lon, double ele, double* x, double* y, double* z);
// Puts the user's aircraft at local (x, z) with elevation ele (m), flat
// terrain at sea level below it.
void place_user(double x, double z, double ele);
// The user's callsign opening every answer.
inline const char* kOpen = "Jumbo-400 one ";
// What the request menu drew and opened since the last reset or clear_drawn.
struct drawn_text {
  int color;
  float x, y;
  std::string text;
};
struct drawn_frame {
  int color;
  float x, y, w, h;
};
extern std::vector<drawn_text> texts;
extern std::vector<drawn_frame> frames;
extern std::vector<int> windows_opened;
void clear_drawn();
// The raw value whose draw of n is k.
inline int raw_for(int k, int n) { return (k * 32768 + n - 1) / n; }
}  // namespace atc_support
