/*
 * Turns raw bytes of a text row into field offsets, tests those fields against a letter pattern,
 * and pads values into output text. split_row has to run first: the pattern check, rest_of_row and
 * the skipped-row note all work from the offsets it leaves in `fields`. These point into the
 * caller's buffer, so the same buffer must be passed again.
 */
#include "simulator/world/db_rows.h"

#include <charconv>
#include <cstdio>

#include "platform/io_utils.h"

namespace world_rows {

void split_row(const unsigned char* b, int c, int c_max, fields& f) {
  f.n = 0;
  int p = c;
  while (p < c_max) {
    unsigned char ch = b[p];
    if (ch == 0 || ch == 13 || ch == 10) break;
    if (ch == ' ') {
      p++;
      continue;
    }
    int s = p;
    while (p < c_max && b[p] != ' ' && b[p] != 0 && b[p] != 13 && b[p] != 10) p++;
    // Words beyond the limit are still walked over, so that eol ends up at the real line end.
    if (f.n < kMaxFields) {
      f.beg[f.n] = s;
      f.end[f.n] = p;
      f.n++;
    }
  }
  f.eol = p;
}

namespace {
// The order is fixed: "-+5" passes, but "+-5" leaves the '-' to fail as a digit.
int skip_signs(const unsigned char* b, int p, int end) {
  if (p < end && b[p] == '-') p++;
  if (p < end && b[p] == '+') p++;
  return p;
}
}  // namespace

bool is_int_field(const unsigned char* b, int beg, int end) {
  int p = skip_signs(b, beg, end);
  if (p >= end) return false;
  for (; p < end; p++)
    if (b[p] < '0' || b[p] > '9') return false;
  return true;
}

bool is_real_field(const unsigned char* b, int beg, int end) {
  int p = skip_signs(b, beg, end);
  int digits = 0, points = 0;
  for (; p < end; p++) {
    if (b[p] >= '0' && b[p] <= '9')
      digits++;
    else if (b[p] == '.' && points == 0)
      points++;
    else
      return false;
  }
  // "5." and ".5" pass; "." or a lone sign does not.
  return digits > 0;
}

bool fields_match(const unsigned char* b, const fields& f, int first, const char* pattern) {
  for (int k = 0; pattern[k]; k++) {
    int i = first + k;
    // Checked before the offsets are read, as those from f.n on are unset. Fields beyond the
    // pattern are ignored.
    if (i >= f.n) return false;
    if (pattern[k] == 'i' && !is_int_field(b, f.beg[i], f.end[i])) return false;
    if (pattern[k] == 'r' && !is_real_field(b, f.beg[i], f.end[i])) return false;
  }
  return true;
}

std::string rest_of_row(const unsigned char* b, const fields& f, int k) {
  if (k >= f.n) return std::string();
  // Running to eol keeps inner blanks: k = 2 in "1 2 New York" gives "New York".
  return std::string(reinterpret_cast<const char*>(b) + f.beg[k], (std::size_t)(f.eol - f.beg[k]));
}

void note_skipped_row(bool& noted, const std::string& path, const unsigned char* b, int c,
                      const fields& f) {
  if (noted) return;
  noted = true;
  int len = f.eol - c;
  if (len > 120) len = 120;
  FILE* out = xer ? xer : stderr;
  std::fputs("Skipped rows with missing or malformed fields in ", out);
  std::fputs(path.c_str(), out);
  std::fputs(", the first:\n", out);
  std::fwrite(b + c, 1, (std::size_t)(len > 0 ? len : 0), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void put_fixed(std::string& out, double v, int width, int decimals) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  // A value too long for buf leaves `width` blanks.
  int len = (r.ec == std::errc()) ? (int)(r.ptr - buf) : 0;
  for (int k = len; k < width; k++) out.push_back(' ');
  out.append(buf, (std::size_t)len);
}

void put_int(std::string& out, long long v, int width) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  int len = (int)(r.ptr - buf);
  for (int k = len; k < width; k++) out.push_back(' ');
  out.append(buf, (std::size_t)len);
}

void put_word(std::string& out, const std::string& w, int width) {
  for (int k = (int)w.size(); k < width; k++) out.push_back(' ');
  out += w;
}

std::string planet_file(const char* name) {
  // Any planet number but 1 uses ear_path.
  std::string path = (env.planet == 1 ? mar_path : ear_path) + name;
  set_dir_chars(path);
  return path;
}

}  // namespace world_rows
