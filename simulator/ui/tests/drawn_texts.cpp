/*
 * Keeps a copy of each string on its way to OGL_string, then lets the real function draw it, so a
 * test can ask what stood where; on repeated positions the earliest entry wins.
 */
#include "simulator/ui/tests/drawn_texts.h"

std::vector<drawn_text> g_texts;

extern "C" void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int, float, float, const std::string&, float, int);
extern "C" void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& s, float dx, int charset) {
  g_texts.push_back({x, y, s});
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, s, dx, charset);
}

std::string drawn_text_at(float x, float y) {
  for (const drawn_text& t : g_texts)
    if (t.x == x && t.y == y) return t.text;
  return "(none)";
}
