// The byte order of payloads and the size check of record messages.
#include <cstdio>
#include <cstring>

#include "platform/hl_types.h"
#include "simulator/io/net/net_internal.h"

namespace {

// Turns the byte order of a payload around in place, checks record lengths and reads single
// numbers. rev_bytes looks the label up in a table of byte ranges, reverses plain four-byte words,
// then the doubles as eight-byte units. The net_ readers copy bytes with memcpy, so an offset need
// not be aligned, but the caller must make sure the payload reaches far enough.
struct range {
  int lo, hi;
};
struct label_ranges {
  const char* label;
  range text[2];
  range dbl;
};
// Payload byte ranges (inclusive) that are text or doubles; {0, -1} is none.
constexpr label_ranges kRanges[] = {
    {"ISET", {{4, 19}, {20, 25}}, {0, -1}},
    {"OBJN", {{4, 503}, {0, -1}}, {0, -1}},
    {"VEHN", {{4, 153}, {0, -1}}, {0, -1}},
    {"SOUN", {{0, 499}, {0, -1}}, {0, -1}},
    {"PAPT", {{0, 4}, {0, -1}}, {0, -1}},
    {"STAT", {{0, 171}, {0, -1}}, {0, -1}},
    {"SNAP", {{136, 257}, {0, -1}}, {8, 31}},
    {"OBJL", {{0, -1}, {0, -1}}, {4, 27}},
    {"VEH1", {{0, -1}, {0, -1}}, {4, 27}},
    {"VEHA", {{0, -1}, {0, -1}}, {4, 267}},
};

// The first test keeps the empty range {0, -1} from matching.
bool overlaps(range r, int lo, int hi) { return r.lo <= r.hi && lo <= r.hi && hi >= r.lo; }

void reverse(unsigned char* p, int n) {
  for (int a = 0, b = n - 1; a < b; a++, b--) {
    const unsigned char t = p[a];
    p[a] = p[b];
    p[b] = t;
  }
}

}  // namespace

// A label missing from the table has all its whole words reversed; one to three bytes left over at
// the end stay as they are.
void rev_bytes(unsigned char* payload, int len, const char* label) {
  if (!payload || len <= 0) return;
  for (const char* text : {"PMAP", "MESS", "LSIT", "MENU"})
    if (std::strncmp(label, text, 4) == 0) return;
  const label_ranges* r = nullptr;
  for (const auto& k : kRanges)
    if (std::strncmp(label, k.label, 4) == 0) r = &k;
  for (int at = 0; at + 4 <= len; at += 4) {
    // One shared byte is enough to skip a word: VEHN text ends at 153, so 152 to 155 stays
    // untouched.
    if (r && (overlaps(r->text[0], at, at + 3) || overlaps(r->text[1], at, at + 3) ||
              overlaps(r->dbl, at, at + 3)))
      continue;
    reverse(payload + at, 4);
  }
  // For SNAP, 8 to 31 gives doubles at 8, 16 and 24; one cut off by len is left alone.
  if (r && r->dbl.lo <= r->dbl.hi)
    for (int at = r->dbl.lo; at + 8 <= r->dbl.hi + 1 && at + 8 <= len; at += 8) reverse(payload + at, 8);
}

int util_load_struct(const char* label, int len_int, int str_int) {
  if (len_int == str_int) return 1;
  net_log(label, "its length is not its record's size");
  return 0;
}

int net_i32(const unsigned char* p, int at) {
  int v;
  std::memcpy(&v, p + at, 4);
  return v;
}
float net_f32(const unsigned char* p, int at) {
  float v;
  std::memcpy(&v, p + at, 4);
  return v;
}
double net_f64(const unsigned char* p, int at) {
  double v;
  std::memcpy(&v, p + at, 8);
  return v;
}
