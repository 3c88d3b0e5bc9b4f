// C-string and string helpers. C strings in this system hold at most 499
// characters and a terminator; the copying helpers stop the program with the
// "String too long!" alert rather than truncate a longer one silently.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

inline constexpr int C_STR_LEN = 500;

// Fatal alert when the C string has 500 characters or more.
void checklen(const char* C_string);
// Copies C1 into the 500-byte buffer C2; a null C1 leaves C2 as it was.
void C_to_C(const char* C1, char* C2);
// Appends C2 to C1 (both 500-byte buffers).
void app_C(char* C1, const char* C2);
// C3 = C1 followed by C2.
void C_plus_C(const char* C1, const char* C2, char* C3);

inline char int_to_chr(int input) { return (input >= 0 && input <= 9) ? (char)('0' + input) : '0'; }
inline int chr_to_int(char input) {
  if (input == '+') return 1;
  if (input == '-') return -1;
  if (input >= '0' && input <= '9') return input - '0';
  return 0;
}
inline int chr_is_int(char input) { return (input >= '0' && input <= '9') ? 1 : 0; }
// Every character a digit, '-' or '+'; the empty string passes.
int str_is_int(const std::string& str);
// -1 unless str_is_int passes and the length is 1 to 9.
int str_to_int(const std::string& str);
// Decimal text, '-' for negatives, zero-padded to min_len digits.
void int_to_str(int input, char* str, int min_len);
void int_to_str(int input, std::string& str, int min_len);

inline int is_a_dir_char(char letter) { return (letter == '\\' || letter == ':' || letter == '/') ? 1 : 0; }
// Drops a dot and a three-letter extension; 0 for strings under 5 characters.
int nuke_ext(std::string& path);
int nuke_ext(char* path);
// file = path cut just after its last separator (searched from position 1).
void get_path_with_path(std::string& file, const std::string& path);

inline char xchr_to_lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }
// strcmp / strncmp of the strings with A-Z lowered, of any length; a null
// string compares as the empty one.
int lo_case_strcmp(const char* str1, const char* str2);
int lo_case_strcmp_len(const char* str1, const char* str2, int len);

int find_str(const std::string& look_for, const std::string& source_str);

// A format that must be written in the code: outside text can never become a
// format string. Built only from a string literal, checked when compiling.
struct hl_format {
  template <std::size_t N>
  consteval hl_format(const char (&form)[N]) : text(form) {}
  const char* text;
};

// Formats the two values with the literal format into a 500-byte buffer.
template <typename A, typename B>
inline void stl_sprint(std::string& target, hl_format form, A val1, B val2) {
  char buf[C_STR_LEN];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  std::snprintf(buf, sizeof buf, form.text, val1, val2);
#pragma GCC diagnostic pop
  target = buf;
}

// The text and binary scanners of the file readers.
#include "platform/hl_scan.h"
