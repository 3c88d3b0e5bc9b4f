#include "platform/hl_string.h"

#include <cstdint>
#include <cstring>

#include "platform/hl_alert.h"

namespace {
// Length up to the point where it is already too long, so an unterminated
// or huge buffer is never read further than needed.
std::size_t bounded_len(const char* s) { return strnlen(s, C_STR_LEN); }
}  // namespace

void checklen(const char* C_string) {
  if (!C_string) return;
  if (bounded_len(C_string) >= (std::size_t)C_STR_LEN) {
    std::string first(C_string, C_STR_LEN - 1);
    __MACIBM_alert(0, "String too long!",
                   "I can not repeat this entire string or I will overflow the alert procedure!",
                   "Here is the first part of the string, though:", first, ALERT_FATAL, "hl_string",
                   __LINE__);
  }
}

void C_to_C(const char* C1, char* C2) {
  if (!C1) return;
  checklen(C1);
  std::memcpy(C2, C1, bounded_len(C1) + 1);
}

void app_C(char* C1, const char* C2) {
  checklen(C1);
  checklen(C2);
  std::size_t a = bounded_len(C1), b = bounded_len(C2);
  if (a + b >= (std::size_t)C_STR_LEN) {
    // Report the joined text without writing past C1's buffer.
    std::string joined = std::string(C1, a) + std::string(C2, b);
    checklen(joined.c_str());
    return;
  }
  std::memcpy(C1 + a, C2, b + 1);
}

void C_plus_C(const char* C1, const char* C2, char* C3) {
  checklen(C1);
  checklen(C2);
  std::size_t a = bounded_len(C1), b = bounded_len(C2);
  if (a + b >= (std::size_t)C_STR_LEN) {
    std::string joined = std::string(C1, a) + std::string(C2, b);
    checklen(joined.c_str());
    return;
  }
  // C3 may be C1 itself: move C2 first only when it cannot overlap.
  std::memmove(C3, C1, a);
  std::memmove(C3 + a, C2, b);
  C3[a + b] = 0;
}

int str_is_int(const std::string& str) {
  for (char c : str)
    if (!chr_is_int(c) && c != '-' && c != '+') return 0;
  return 1;
}

int str_to_int(const std::string& str) {
  if (!str_is_int(str)) return -1;
  int len = (int)str.size();
  if (len < 1 || len > 9) return -1;
  int sum = 0, place = 1;
  for (int i = len - 1; i >= 0; i--) {
    sum += chr_to_int(str[i]) * place;
    place *= 10;
  }
  return sum;
}

void int_to_str(int input, char* str, int min_len) {
  // Work on the magnitude as an unsigned 64-bit value: INT_MIN has no int magnitude.
  long long v = input;
  unsigned long long mag = (v < 0) ? (unsigned long long)(-v) : (unsigned long long)v;
  char digits[12];
  int n = 0;
  do {
    digits[n++] = (char)('0' + mag % 10);
    mag /= 10;
  } while (mag && n < 10);
  if (min_len > 10) min_len = 10;
  while (n < min_len) digits[n++] = '0';
  int k = 0;
  if (input < 0) str[k++] = '-';
  while (n) str[k++] = digits[--n];
  str[k] = 0;
}

void int_to_str(int input, std::string& str, int min_len) {
  char buf[C_STR_LEN];
  int_to_str(input, buf, min_len);
  str = buf;
}

int nuke_ext(std::string& path) {
  if (path.size() < 5) return 0;
  path.erase(path.size() - 4);
  return 1;
}

int nuke_ext(char* path) {
  std::size_t n = bounded_len(path);
  if (n < 5) return 0;
  path[n - 4] = 0;
  return 1;
}

void get_path_with_path(std::string& file, const std::string& path) {
  std::size_t cut = 0;
  for (std::size_t i = 1; i < path.size(); i++)
    if (is_a_dir_char(path[i])) cut = i;
  file = path.substr(0, cut + 1);
}

namespace {
// Compares in place, as strcmp would compare the lower-cased strings, up to
// `limit` characters: a name or path of any length (a deep folder, a long
// file name from a listing) compares without a copy into a fixed buffer. A
// null string compares as the empty one.
int lower_compare(const char* str1, const char* str2, std::size_t limit) {
  const char* a = str1 ? str1 : "";
  const char* b = str2 ? str2 : "";
  for (std::size_t k = 0; k < limit; k++) {
    const unsigned char x = (unsigned char)xchr_to_lower(a[k]), y = (unsigned char)xchr_to_lower(b[k]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) break;
  }
  return 0;
}
}  // namespace

int lo_case_strcmp(const char* str1, const char* str2) { return lower_compare(str1, str2, SIZE_MAX); }

int lo_case_strcmp_len(const char* str1, const char* str2, int len) {
  return lower_compare(str1, str2, len < 0 ? 0 : (std::size_t)len);
}

int find_str(const std::string& look_for, const std::string& source_str) {
  return source_str.find(look_for) != std::string::npos ? 1 : 0;
}
