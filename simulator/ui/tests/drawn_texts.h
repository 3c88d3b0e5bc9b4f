// The strings a window draws, recorded on their way to the screen: the test
// programs that link drawn_texts.cpp wrap OGL_string with the linker.
#pragma once

#include <string>
#include <vector>

struct drawn_text {
  float x, y;  // where the string starts, window-relative as passed
  std::string text;
};
// Every string drawn since the test last cleared it.
extern std::vector<drawn_text> g_texts;

// The string drawn at exactly (x, y) in g_texts; "(none)" when there is none.
std::string drawn_text_at(float x, float y);
