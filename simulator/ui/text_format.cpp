/*
 * Lets a text serve as a printf format only after its conversions have been counted and checked by
 * hand, and prints the builtin format otherwise. The scan steps through flags, width, precision
 * and letter, so "%*f" and "%lf" are refused. The other helpers read fields without a terminator
 * and shorten a text from the front until it fits.
 */
#include "simulator/ui/text_format.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "frame/hl_graph.h"

namespace {
// Skips a width or precision; more than three digits is no sane field.
bool digits(const std::string& text, size_t* i) {
  int n = 0;
  while (*i < text.size() && std::isdigit((unsigned char)text[*i])) (*i)++, n++;
  return n <= 3;
}
}  // namespace

bool text_takes_floats(const std::string& text, int count) {
  int found = 0;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != '%') continue;
    i++;
    if (i < text.size() && text[i] == '%') continue;
    while (i < text.size() && std::strchr("-+ #0", text[i])) i++;
    if (!digits(text, &i)) return false;
    if (i < text.size() && text[i] == '.') {
      i++;
      if (!digits(text, &i)) return false;
    }
    if (i >= text.size() || !std::strchr("fFeEgGaA", text[i])) return false;
    found++;
  }
  return found == count;
}

std::string format_floats(const std::string& text, const char* builtin, int count, double a, double b) {
  // Cutting comes before the check, so a conversion split at the cut is refused and the builtin is
  // used.
  const std::string line = text.substr(0, 499);
  const char* format = text_takes_floats(line, count) ? line.c_str() : builtin;
  char out[1024];
  std::snprintf(out, sizeof out, format, a, b);
  return out;
}

std::string field_text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

std::string tail_that_fits(const std::string& text, float width) {
  if (str_dx(text) <= width) return text;
  const float room = width - str_dx("...");
  size_t from = 0;
  while (from < text.size() && str_dx(text.substr(from)) > room) from++;
  return "..." + text.substr(from);
}
