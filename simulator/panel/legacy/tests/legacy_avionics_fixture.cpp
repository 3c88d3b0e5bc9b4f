/*
 * Link-time replacements (the linker's wrap option) for four legacy drawing calls append their
 * arguments to shared lists and draw nothing; the lists grow across passes until clear() empties
 * them.
 */
#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"

#include <string>

namespace legacy_avionics {
std::vector<drawn> numbers, markers, sprites;
std::vector<text_call> strings;
std::vector<drawn> drums;
void clear() { numbers.clear(), markers.clear(), sprites.clear(), strings.clear(), drums.clear(); }
}  // namespace legacy_avionics

using namespace legacy_avionics;

extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int, float x, float y, float input, int, int, int, int charset) {
  numbers.push_back({x, y, input, charset});
}
extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int, float x, float y, const char* input, float, int charset) {
  // A std::string cannot be built from a null pointer, so null text is recorded as empty.
  const std::string text = input ? input : "";
  strings.push_back({text, x, y, charset});
  // An underscore lands in both lists, so strings still holds every call.
  if (text == "_") markers.push_back({x, y, 0, charset});
}
extern "C" void __wrap__Z19OLD_plot_INS_handleffi(float x, float y, int state) {
  sprites.push_back({x, y, (float)state, 0});
}
extern "C" void __wrap__Z25OLD_plot_solid_tape_groupfffi(float x, float y, float fnum, int dig) {
  drums.push_back({x, y, fnum, dig});
}
