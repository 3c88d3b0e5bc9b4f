// What the legacy controls' tests record on the way out of a drawer: the
// sprites, needles, strings and numbers drawn, the clip windows opened, the
// sounds started and the calls handed on to other drawers.
#pragma once

#include <string>
#include <vector>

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

}  // namespace legacy_record
