/*
 * Reads numbers, words and lines, either from bytes held in memory or from the stream that inf_use
 * picks out of inf. The memory readers work on a copy of the cursor and store it once at the end.
 * The numeric stream readers branch on text or binary, then leave check_scan to settle what a
 * failed stream means. Text lines and words first clear a failure caused only by the end of the
 * file.
 */
#include "platform/hl_scan.h"

#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"

float hl_scan_detail::pow10_far(int decimals) { return std::pow(10.0f, (float)decimals); }

int hl_scan_detail::int_scan_bytes(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  int p = c;
  skip_spaces(MAP_add, p, c_max);
  int64_t sign = 1;
  if (p < c_max && MAP_add[p] == '-') {
    sign = -1;
    p++;
  }
  if (p < c_max && MAP_add[p] == '+') {
    sign = 1;
    p++;
  }
  // Sixteen bytes of any value cannot leave the 64-bit range; from there on
  // the value is held at the edge of the int range.
  constexpr int64_t lim = (int64_t)1 << 31;
  int64_t v = 0;
  const int fast_end = (c_max - p > 16) ? p + 16 : c_max;
  for (; p < fast_end; p++) {
    unsigned char b = MAP_add[p];
    if (ends_value(b)) break;
    v = v * 10 + ((int)b - '0');
  }
  for (; p < c_max; p++) {
    unsigned char b = MAP_add[p];
    if (ends_value(b)) break;
    // Clamping before the multiplication keeps v within 2^31, so ten times it plus a digit fits
    // easily in 64 bits. The lower clamp is needed because bytes below '0' count as negative
    // digits.
    if (v > lim) v = lim;
    if (v < -lim) v = -lim;
    v = v * 10 + ((int)b - '0');
  }
  if (v > lim) v = lim;
  if (v < -lim) v = -lim;
  pass_value_end(MAP_add, p, c_max);
  c = p;
  // The sign comes before the int clamp because the two ends differ: 2147483648 is cut to
  // 2147483647, while -2147483648 passes unchanged.
  v *= sign;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return (int)v;
}

float hl_scan_detail::flt_scan_bytes(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0.0f;
  int p = c;
  skip_spaces(MAP_add, p, c_max);
  bool negative = false, point = false;
  int decimals = 0;
  float v = 0.0f;
  for (; p < c_max; p++) {
    unsigned char b = MAP_add[p];
    if (ends_value(b)) break;
    if (b == '-') {
      negative = true;
    } else if (b == '+') {
      negative = false;
    } else if (b == '.') {
      point = true;
    } else {
      v = v * 10.0f + (float)((int)b - '0');
      // Counts only the digits after the point: 1.25 leaves v at 125 and decimals at 2, and the
      // single division below gives 1.25.
      decimals += point;
    }
  }
  pass_value_end(MAP_add, p, c_max);
  c = p;
  if (decimals) v /= pow10f(decimals);
  return negative ? -v : v;
}

namespace {

hl_ifstream& current() { return inf[inf_use ? 1 : 0]; }
bool current_is_bin() { return inf_is_bin[inf_use ? 1 : 0] != 0; }

void reverse_bytes(unsigned char* b, int n) {
  for (int i = 0, j = n - 1; i < j; i++, j--) {
    unsigned char t = b[i];
    b[i] = b[j];
    b[j] = t;
  }
}

template <typename T>
T read_binary(hl_ifstream& in) {
  unsigned char b[sizeof(T)];
  T v{};
  if (in.read(reinterpret_cast<char*>(b), sizeof b)) {
    if (rev_inf_bin) reverse_bytes(b, (int)sizeof b);
    std::memcpy(&v, b, sizeof b);
  }
  return v;
}

template <typename T>
T read_value(const std::string& fname) {
  hl_ifstream& in = current();
  T v{};
  if (current_is_bin())
    v = read_binary<T>(in);
  else
    in >> v;
  check_scan(fname);
  return v;
}

// A line or word that ran into the end of the file was still read whole:
// the stream stays usable (at its end) rather than failed, as for a number.
void keep_last_line(hl_ifstream& in, bool read_something) {
  // Only the fail flag is dropped; eofbit stays, so the next read fails at once. A stream with
  // badbit, a real read error, is left failed.
  if (read_something && in.eof() && !in.bad()) in.clear(std::ios::eofbit);
}

void assign_bounded(std::string& target, const signed char* buf) {
  const char* p = reinterpret_cast<const char*>(buf);
  target.assign(p, strnlen(p, C_STR_LEN));
}

}  // namespace

int eoln(char letter) {
  return (letter == x_eln || letter == 13 || letter == 10 || current().fail()) ? 1 : 0;
}

int eowd(char letter) {
  return (eoln(letter) || letter == 9 || letter == ' ' || letter == ',') ? 1 : 0;
}

namespace {
// A count rather than a flag, so guards can nest: the alert stays off until the last guard on this
// thread is gone.
constinit thread_local int refusing_reads = 0;
}  // namespace

scan_refusals::scan_refusals() { refusing_reads++; }
scan_refusals::~scan_refusals() { refusing_reads--; }

int check_scan(const std::string& fname) {
  hl_ifstream& in = current();
  if (!in.fail()) return 1;
  // Tested before the names, so a guarded reader keeps its stream open even for "prefs".
  if (refusing_reads > 0) return 0;
  if (fname == "prefs" || fname == "checklist") {
    in.close();
    return 0;
  }
  __MACIBM_alert(0, "File-scanning error!", "", "file:", fname, ALERT_FATAL, "hl_string", __LINE__);
  return 0;
}

int int_scan(const std::string& fname) { return read_value<int32_t>(fname); }
float flt_scan(const std::string& fname) { return read_value<float>(fname); }
double dob_scan(const std::string& fname) { return read_value<double>(fname); }

char chr_scan(const std::string& fname) {
  hl_ifstream& in = current();
  char c = 0;
  if (current_is_bin())
    in.get(c);
  else
    in >> c;
  check_scan(fname);
  return c;
}

void lin_scan(const std::string& fname) {
  hl_ifstream& in = current();
  char letter = 0;
  bool read_any = false;
  while (!in.fail()) {
    if (!in.get(letter)) break;
    read_any = true;
    if (eoln(letter)) break;
  }
  // Noted before keep_last_line can clear the failure: at the end of the file a further get would
  // fail the stream again.
  bool at_line_end = !in.fail();
  keep_last_line(in, read_any);
  if (at_line_end && extra_char_eoln) in.get(letter);
  check_scan(fname);
}

void str_scan(char* C_string, int dim, int stop_for_comma) {
  hl_ifstream& in = current();
  if (dim < 1) return;
  if (current_is_bin()) {
    in.read(C_string, dim);
    return;
  }
  char letter = 0;
  bool have = false, stored = false, read_any = false;
  int count = 0;
  auto ends_read = [&](char l) { return eoln(l) || (stop_for_comma && l == ','); };
  while (!in.fail() && !(have && ends_read(letter))) {
    char ch;
    if (!in.get(ch)) break;
    read_any = true;
    letter = ch;
    have = true;
    if ((ch == ' ' || ch == '\t') && !stored) continue;
    C_string[count] = ch;
    stored = true;
    // Once full, count stays at dim - 1 and the rest of the line overwrites that slot. With dim 5,
    // abcdefg and its line end leave count at 4, and the terminator at index 3 gives abc.
    count = (count + 1 < dim - 1) ? count + 1 : dim - 1;
  }
  if (!in.fail()) {
    // The character that ended the read was stored last: the terminator
    // takes its place.
    C_string[count > 0 ? count - 1 : 0] = 0;
    if (extra_char_eoln) in.get(letter);
  } else {
    // The file ended the line: every stored character belongs to it.
    int end = count < dim - 1 ? count : dim - 2;
    // The same limit without a line end to drop: with dim 5, ab ends at index 2 and abcde is cut
    // at 3. The floor at 0 covers dim 1, where end is -1.
    C_string[end > 0 ? end : 0] = 0;
    keep_last_line(in, read_any);
  }
}

void str_scan_to_EOL(std::string& stl_string) {
  str_scan(reinterpret_cast<char*>(C_s), C_STR_LEN, 0);
  assign_bounded(stl_string, C_s);
}

void str_scan_to_LEN(std::string& stl_string, int dim) {
  if (dim > C_STR_LEN) dim = C_STR_LEN;
  str_scan(reinterpret_cast<char*>(C_s), dim, 1);
  if (dim >= 1) assign_bounded(stl_string, C_s);
}

int wrd_scan(char* C_string, int dim, int forcelen) {
  hl_ifstream& in = current();
  if (dim < 1) return in.fail() ? 0 : 1;
  int count = 0;
  int cap = forcelen ? dim : dim - 1;
  bool done = false;
  while (!done) {
    char letter = 0;
    bool got = (bool)in.get(letter);
    bool sep = !got || eowd(letter);
    // Tested before the letter is stored, so with dim 3 the read at count 2 is the last and its
    // letter still goes in: ABC is taken whole.
    if (forcelen && count >= dim - 1) done = true;
    if (count > 0 && sep && !forcelen) done = true;
    if (!got) done = true;
    if (!sep) {
      C_string[count] = letter;
      count = (count + 1 < cap) ? count + 1 : cap;
    }
  }
  C_string[count] = 0;
  // A word ended by the file counts as good; with nothing read the stream stays failed and the
  // result is 0.
  keep_last_line(in, count > 0);
  return in.fail() ? 0 : 1;
}

int wrd_scan(std::string& stl_string, int dim, int forcelen) {
  int limit = forcelen ? C_STR_LEN - 1 : C_STR_LEN;
  if (dim > limit) dim = limit;
  int r = wrd_scan(reinterpret_cast<char*>(C_s), dim, forcelen);
  if (dim >= 1) assign_bounded(stl_string, C_s);
  return r;
}
