// The scanners every file reader takes its values through.
//
// Stream scanners read the current input stream `inf[inf_use]` that
// `inf_open` opened, as text or binary, one value, word or line at a time,
// and check the stream after each value (`check_scan`).
//
// Mapped scanners read a whole file held in memory with a byte cursor `c`
// and the end `c_max` (one past the last byte). They never fail and never
// read outside [0, c_max): at the end they give 0 and leave the cursor.
//
// Text line ends may be LF, CR LF or CR; the end of the buffer ends a line too.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Set while the current binary file holds big-endian numbers (its header
// letter was 'a'). One per thread: each worker reads its own files.
extern constinit thread_local int rev_inf_bin;

// ---- stream scanners -------------------------------------------------------------------

// 1 for the file's line-end character `x_eln`, CR and LF, and whenever the
// current stream has failed.
int eoln(char letter);
// 1 for everything eoln accepts and for tab, space and comma.
int eowd(char letter);

// 1 while the current stream has not failed. Otherwise: for the names
// "prefs" and "checklist" the stream is closed quietly; any other name stops
// the program with the "File-scanning error!" alert naming the file. 0.
int check_scan(const std::string& fname);

// While one is held on a thread, a failed read there is not that alert:
// check_scan gives 0, the stream stays failed, and the reader (of a file
// from outside, which must not end the program) refuses the file itself.
class scan_refusals {
 public:
  scan_refusals();
  ~scan_refusals();
  scan_refusals(const scan_refusals&) = delete;
  scan_refusals& operator=(const scan_refusals&) = delete;
};

// One value: binary files 4 (or 8) raw bytes, reversed when rev_inf_bin is
// set; text files a number after any white space. Then check_scan(fname).
int int_scan(const std::string& fname);
float flt_scan(const std::string& fname);
double dob_scan(const std::string& fname);
// Binary: one byte. Text: the next character that is not white space.
char chr_scan(const std::string& fname);
// Skips the rest of the current line, then check_scan(fname).
void lin_scan(const std::string& fname);

// Text files: reads the rest of the line into C_string (dim bytes), leading
// blanks and tabs dropped, without its line end; a line longer than dim - 2
// characters keeps its first dim - 2 and the rest is skipped. With
// stop_for_comma a comma ends the read too (the stream stays just after it).
// A last line that ends with the file is read whole.
// Binary files: reads dim raw bytes.
void str_scan(char* C_string, int dim, int stop_for_comma);
// str_scan of a whole line (at most 498 characters) into a string.
void str_scan_to_EOL(std::string& stl_string);
// str_scan up to a line end or a comma, dim bytes at most (dim <= 500).
void str_scan_to_LEN(std::string& stl_string, int dim);

// Reads one word: leading separators (eowd) are skipped, the next separator
// ends it; at most dim - 1 characters are kept, the rest of a longer word is
// skipped. With forcelen the separators inside are dropped and exactly dim
// characters are taken (dim - 1 when the last one read was a separator): the
// buffer must then hold dim + 1 bytes. 1 when the stream is still good.
int wrd_scan(char* C_string, int dim, int forcelen);
// The same into a string; dim at most 500 (499 with forcelen).
int wrd_scan(std::string& stl_string, int dim, int forcelen);

// ---- mapped scanners -------------------------------------------------------------------

namespace hl_scan_detail {
inline bool is_line_end(unsigned char b) { return b == 0 || b == 13 || b == 10; }
// Bytes above the blank are never terminators: one compare for most bytes.
inline bool ends_value(unsigned char b) { return b <= ' ' && (b == ' ' || b == 13 || b == 10); }
// Whether any of the eight bytes is 0, CR or LF.
inline bool has_line_end(uint64_t w) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto has_zero = [](uint64_t x) { return ((x - ones) & ~x & highs) != 0; };
  return has_zero(w) || has_zero(w ^ (ones * 13)) || has_zero(w ^ (ones * 10));
}
// Moves the cursor past the byte that ended a value; a CR LF pair counts as
// one line end, so files with either line end read alike.
inline void pass_value_end(const unsigned char* MAP_add, int& c, int c_max) {
  if (c >= c_max) return;
  if (MAP_add[c] == 13 && c + 1 < c_max && MAP_add[c + 1] == 10) c++;
  c++;
}
// Moves `p` past a run of spaces, eight bytes at a time where it can.
inline void skip_spaces(const unsigned char* MAP_add, int& p, int c_max) {
  while (c_max - p >= 8) {
    uint64_t w;
    std::memcpy(&w, MAP_add + p, 8);
    uint64_t x = w ^ 0x2020202020202020ull;  // non-zero bytes are not spaces
    if (x) {
      p += __builtin_ctzll(x) >> 3;
      return;
    }
    p += 8;
  }
  while (p < c_max && MAP_add[p] == ' ') p++;
}

// The eight bytes at `p` with '0'..'9' turned into 0..9, and the number of
// decimal digits they begin with (0 to 8).
inline int digit_bytes8(const unsigned char* p, uint64_t& d) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  uint64_t w;
  std::memcpy(&w, p, 8);
  d = w ^ (ones * '0');
  uint64_t other = ((d + ones * 0x76) | d) & highs;  // bytes that were not digits
  return other ? __builtin_ctzll(other) >> 3 : 8;
}

// The value of the first k (0 to 8) digits of digit_bytes8.
inline uint64_t digits_value(uint64_t d, int k) {
  if (k == 0) return 0;
  d <<= (8 - k) * 8;  // the digits to the top, zeros (leading zeros) below
  d = ((d & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
  d = ((d & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
  d = ((d & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
  return d;
}

inline constexpr uint32_t pow10_int[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

inline constexpr float pow10_table[] = {1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,
                                       1e7f,  1e8f,  1e9f,  1e10f, 1e11f, 1e12f, 1e13f,
                                       1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f, 1e20f};
float pow10_far(int decimals);
inline float pow10f(int decimals) {
  return (decimals >= 0 && decimals <= 20) ? pow10_table[decimals] : pow10_far(decimals);
}
}  // namespace hl_scan_detail

// The byte at the cursor and the cursor + 1; 0 at the end.
inline char BIN_MAP_chr_scan(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  return (char)MAP_add[c++];
}

// The 4 bytes at the cursor (no alignment needed), reversed when
// rev_inf_bin is set; cursor + 4. 0 at the end; a value cut by the end of
// the buffer reads 0 and leaves the cursor at the end.
inline int BIN_MAP_int_scan(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  if (c_max - c < 4) {
    c = c_max;
    return 0;
  }
  uint32_t v;
  std::memcpy(&v, MAP_add + c, 4);
  c += 4;
  if (rev_inf_bin) v = __builtin_bswap32(v);
  return (int)v;
}

// As BIN_MAP_int_scan but never reversed (a 32-bit value).
inline int32_t BIN_MAP_lon_scan(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  if (c_max - c < 4) {
    c = c_max;
    return 0;
  }
  int32_t v;
  std::memcpy(&v, MAP_add + c, 4);
  c += 4;
  return v;
}

// The 2 bytes at the cursor as a 16-bit value, never reversed; cursor + 2.
inline short BIN_MAP_shr_scan(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  if (c_max - c < 2) {
    c = c_max;
    return 0;
  }
  int16_t v;
  std::memcpy(&v, MAP_add + c, 2);
  c += 2;
  return v;
}

// 1 if the byte at `c` is 0, CR or LF, and at (or past) the end.
inline int TXT_MAP_eoln(const unsigned char* MAP_add, int c, int c_max) {
  if (c < 0 || c >= c_max) return 1;
  return hl_scan_detail::is_line_end(MAP_add[c]) ? 1 : 0;
}

// Moves the cursor past a run of line-end bytes (0, CR, LF), blank lines
// included; nothing when the cursor is not on one.
inline void TXT_MAP_finish_line(const unsigned char* MAP_add, int& c, int c_max) {
  if (c < 0) return;
  int p = c;
  while (p < c_max && hl_scan_detail::is_line_end(MAP_add[p])) p++;
  c = p;
}

// 0 at the end, or when the line at the cursor is the end marker "99"
// followed by a line end or the end of the file; else 1.
inline int TXT_MAP_continue(const unsigned char* MAP_add, int c, int c_max) {
  if (c < 0 || c >= c_max) return 0;
  if (c + 1 < c_max && MAP_add[c] == '9' && MAP_add[c + 1] == '9' &&
      (c + 2 == c_max || MAP_add[c + 2] == 13 || MAP_add[c + 2] == 10))
    return 0;
  return 1;
}

// Skips spaces and takes the bytes up to the next space, CR, LF or the end
// as one word (into `input` when given); the cursor stays on the byte that
// ended the word. Nothing at the end.
inline void TXT_MAP_str_scan_space(const unsigned char* MAP_add, int& c, int c_max,
                                   std::string* input = nullptr) {
  if (c < 0 || c >= c_max) return;
  int p = c;
  hl_scan_detail::skip_spaces(MAP_add, p, c_max);
  int start = p;
  while (p < c_max && !hl_scan_detail::ends_value(MAP_add[p])) p++;
  c = p;
  if (input) input->assign(reinterpret_cast<const char*>(MAP_add) + start, (std::size_t)(p - start));
}

// Skips spaces and takes the rest of the line (into `input` when given),
// then moves past the line end and any blank lines. Nothing at the end.
inline void TXT_MAP_str_scan_eoln(const unsigned char* MAP_add, int& c, int c_max,
                                  std::string* input = nullptr) {
  if (c < 0 || c >= c_max) return;
  int p = c;
  hl_scan_detail::skip_spaces(MAP_add, p, c_max);
  int start = p;
  // Eight bytes at a time while no line end is among them (and all eight
  // lie inside the buffer), then byte by byte.
  while (c_max - p >= 8) {
    uint64_t w;
    std::memcpy(&w, MAP_add + p, 8);
    if (hl_scan_detail::has_line_end(w)) break;
    p += 8;
  }
  while (p < c_max && !hl_scan_detail::is_line_end(MAP_add[p])) p++;
  if (input) input->assign(reinterpret_cast<const char*>(MAP_add) + start, (std::size_t)(p - start));
  while (p < c_max && hl_scan_detail::is_line_end(MAP_add[p])) p++;
  c = p;
}

namespace hl_scan_detail {
// The number readers byte by byte, for every case the quick paths below
// leave to them (a number near the end of the buffer, unusual bytes, long
// numbers).
int int_scan_bytes(const unsigned char* MAP_add, int& c, int c_max);
float flt_scan_bytes(const unsigned char* MAP_add, int& c, int c_max);

// The start both quick paths share: at least `room` bytes left from c and
// a non-blank among the next eight. Then p is past up to seven blanks and
// an optional '-', and neg tells whether there was one. False leaves the
// number to the byte-by-byte reader.
inline bool quick_number_start(const unsigned char* MAP_add, int c, int c_max, int room, int& p, bool& neg) {
  if (c < 0 || c_max - c < room) return false;
  uint64_t w;
  std::memcpy(&w, MAP_add + c, 8);
  const uint64_t not_space = w ^ 0x2020202020202020ull;
  if (!not_space) return false;
  p = c + (__builtin_ctzll(not_space) >> 3);
  neg = MAP_add[p] == '-';
  p += neg;
  return true;
}
}  // namespace hl_scan_detail

// A whole number: spaces skipped, a '-' and then a '+' taken as signs, then
// every byte up to a space, CR, LF or the end counts as a digit (byte - '0',
// unchecked, as the files have always been read: "12a" is 169). The value
// is held within the int range instead of overflowing. The cursor ends past
// the byte that ended the number.
inline int TXT_MAP_int_scan(const unsigned char* MAP_add, int& c, int c_max) {
  // The common case, up to seven blanks, an optional '-' and up to seven
  // decimal digits ended by a space or line end, is read eight bytes at a
  // time.
  int p;
  bool neg;
  if (hl_scan_detail::quick_number_start(MAP_add, c, c_max, 18, p, neg)) {
    uint64_t d;
    int k = hl_scan_detail::digit_bytes8(MAP_add + p, d);
    if (k < 8 && hl_scan_detail::ends_value(MAP_add[p + k])) {
      p += k;
      hl_scan_detail::pass_value_end(MAP_add, p, c_max);
      c = p;
      int v = (int)hl_scan_detail::digits_value(d, k);
      return neg ? -v : v;
    }
  }
  return hl_scan_detail::int_scan_bytes(MAP_add, c, c_max);
}

// A decimal number in single precision: spaces skipped, then every byte up
// to a space, CR, LF or the end: '-' makes it negative and '+' positive
// wherever they stand, the first '.' is the decimal point (later ones change
// nothing), any other byte is a digit, value = value x 10 + digit at each
// step. No exponents. The cursor ends past the byte that ended the number.
inline float TXT_MAP_flt_scan(const unsigned char* MAP_add, int& c, int c_max) {
  // The common case, up to seven blanks, then [-]digits[.digits] with at
  // most 7 digits before the point and 8 after it, read eight bytes at a
  // time. The first seven digits are exact in single precision (below 2^24);
  // any later ones are stepped in one by one, rounding as they always have.
  int p;
  bool neg;
  if (hl_scan_detail::quick_number_start(MAP_add, c, c_max, 27, p, neg)) {
    uint64_t di, df = 0;
    int k1 = hl_scan_detail::digit_bytes8(MAP_add + p, di), k2 = 0;
    int e = p + k1;
    if (k1 <= 7 && MAP_add[e] == '.') {
      k2 = hl_scan_detail::digit_bytes8(MAP_add + e + 1, df);
      e += 1 + k2;
    }
    if (k1 <= 7 && hl_scan_detail::ends_value(MAP_add[e])) {
      int m = (k1 + k2 <= 7) ? k2 : 7 - k1;  // the fraction digits that are exact
      uint64_t exact = hl_scan_detail::digits_value(di, k1) * hl_scan_detail::pow10_int[m] +
                       hl_scan_detail::digits_value(df, m);
      float v = (float)exact;
      for (int j = m; j < k2; j++) v = v * 10.0f + (float)((df >> (8 * j)) & 0xff);
      hl_scan_detail::pass_value_end(MAP_add, e, c_max);
      c = e;
      if (k2) v /= hl_scan_detail::pow10f(k2);
      return neg ? -v : v;
    }
  }
  return hl_scan_detail::flt_scan_bytes(MAP_add, c, c_max);
}
