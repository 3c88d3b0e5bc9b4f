// What the legacy controls' tests record on the way out of a drawer: the
// sprites, needles, strings and numbers drawn, the clip windows opened, the
// sounds started and the calls handed on to other drawers.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace legacy_record {

struct needle {
  float x, y, angle;
  int kind;
  bool clipped;  // drawn inside a clip window
};
struct text {
  int color;
  float x, y;
  std::string s;  // the string, or the number printed with %g
  int charset;
};
struct sound {
  int slot;
  float frq, vol;
};
struct handle {
  float x, y;
  int state;
  float win_x;  // the slot origin it was drawn at
};

// A lever frame handed the lever's settings, field and travel.
struct econ {
  float top_setting, bot_setting;
  float* val;
  float top_trav, bot_trav, w;
  int graball;
};

extern std::vector<handle> handles;
extern std::vector<econ> econs;
extern std::vector<needle> needles;
extern std::vector<text> texts;
extern std::vector<std::vector<float>> clips;  // x, y, dx, dy
extern std::vector<sound> sounds;

// Forgets everything recorded so far.
void clear();
// The states of the sprites drawn.
std::vector<int> states();

// A powered one-engine aircraft with its settings and radios zeroed but for
// the battery and avionics, the mouse at rest, the clock at `time` with
// flight-model steps of `step` seconds, and nothing recorded.
inline void fresh_cockpit(float time, float step) {
  panel_fixture::powered_aircraft();
  panel_fixture::mouse_at_rest();
  std::memset(&set, 0, sizeof set);
  std::memset(&nav, 0, sizeof nav);
  set.battery = set.avionics = 1;
  mnw.totl_time = time;
  mnw.prd_FM = step;
  clear();
}

}  // namespace legacy_record
