// Language texts used as printf formats. A translator's text is outside
// input: it is used as a format only when its conversions are exactly the
// ones the caller passes, so a stray "%s" or "%n" can neither read nor write
// through the arguments.
#pragma once

#include <cstddef>
#include <string>

// True when `text` holds exactly `count` floating conversions (f F e E g G
// a A, with flags, a width and a precision written as digits) and nothing
// else but "%%" escapes.
bool text_takes_floats(const std::string& text, int count);

// `text` (cut to 499 characters) printed with the numbers a and b when it
// takes exactly `count` floating conversions (1 or 2; widths and precisions of at most three digits), else `builtin` printed
// with them.
std::string format_floats(const std::string& text, const char* builtin, int count, double a, double b = 0.0);

// The text of a fixed character field that may fill its whole size without
// a terminator.
std::string field_text(const char* field, size_t size);
template <size_t N>
std::string field_text(const char (&field)[N]) {
  return field_text(field, N);
}

// The end of `text` that fits `width` window units in the program's type,
// behind "..." when its front had to go; the whole text when it fits.
std::string tail_that_fits(const std::string& text, float width);
