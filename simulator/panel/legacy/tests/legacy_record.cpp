/*
 * Calls redirected by the linker's --wrap option land here and append their arguments to shared
 * lists, in call order, instead of drawing or playing anything. The lists grow until clear()
 * empties them.
 */
#include "simulator/panel/legacy/tests/legacy_record.h"

#include <cstdio>

#include "platform/hl_types.h"

namespace legacy_record {

std::vector<handle> handles;
std::vector<econ> econs;
std::vector<needle> needles;
std::vector<text> texts;
std::vector<std::vector<float>> clips;
std::vector<sound> sounds;
bool clip_open = false;

void clear() {
  handles.clear();
  econs.clear();
  needles.clear();
  texts.clear();
  clips.clear();
  sounds.clear();
  // A window left open would otherwise mark the next needles as clipped.
  clip_open = false;
}

std::vector<int> states() {
  std::vector<int> out;
  for (const handle& h : handles) out.push_back(h.state);
  return out;
}

}  // namespace legacy_record

using namespace legacy_record;

// After __wrap_ comes the mangled signature (ffi is float, float, int), so a changed parameter
// list needs a new name here.
extern "C" void __wrap__Z19OLD_plot_INS_handleffi(float x, float y, int state) { handles.push_back({x, y, state, mnw.win_x}); }
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) {
  needles.push_back({x, y, angle, kind, clip_open});
}
extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int color, float x, float y, const char* s, float, int charset) {
  // A std::string must not be built from a null pointer.
  texts.push_back({color, x, y, s ? s : "(null)", charset});
}
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int color, float x, float y, float v, int, int, int, int charset) {
  char b[32];
  // %g keeps six significant digits and drops trailing zeros: 109.50 becomes "109.5".
  std::snprintf(b, sizeof b, "%g", v);
  texts.push_back({color, x, y, b, charset});
}
extern "C" void __wrap__Z12OGL_scissorsffff(float x, float y, float dx, float dy) {
  clips.push_back({x, y, dx, dy});
  clip_open = true;
}
extern "C" void __wrap__Z16OGL_scissors_endv() { clip_open = false; }
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float frq, float vol) { sounds.push_back({slot, frq, vol}); }
extern "C" int __wrap__Z13OLD_plot_econffPffffi(float top, float bot, float* val, float top_trav, float bot_trav, float w,
                                                int graball) {
  // Stores the pointer, not the value, so a test can check which field was passed.
  econs.push_back({top, bot, val, top_trav, bot_trav, w, graball});
  return 0;
}
