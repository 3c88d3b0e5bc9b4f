// Reading a flight-plan file held in memory: word by word, each word
// bounded, every number checked, nothing taken from a file that fails.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "simulator/world/fms_plan_file.h"

namespace {

constexpr int FMS_VERSION = 3;
constexpr int ENTRIES = 100;

// A word of the file: the text up to the next blank or line end.
class words {
 public:
  words(const char* b, const char* e) : c_(b), end_(e) {}
  // The next word, of which at most `keep` characters are kept; false at
  // the end of the file.
  bool next(std::string* w, std::size_t keep) {
    while (c_ < end_ && is_space(*c_)) c_++;
    if (c_ >= end_) return false;
    w->clear();
    while (c_ < end_ && !is_space(*c_)) {
      if (w->size() < keep) w->push_back(*c_);
      c_++;
    }
    return true;
  }
  // The rest of the current line is passed over.
  void skip_line() {
    while (c_ < end_ && *c_ != '\n' && *c_ != '\r') c_++;
    if (c_ < end_ && *c_ == '\r') c_++;
    if (c_ < end_ && *c_ == '\n') c_++;
  }

 private:
  static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  const char* c_;
  const char* end_;
};

bool to_int(const std::string& w, int* v) {
  if (w.empty() || w.size() > 9) return false;
  char* stop = nullptr;
  const long n = std::strtol(w.c_str(), &stop, 10);
  if (*stop) return false;
  *v = (int)n;
  return true;
}

// A coordinate: a number of at most 40 characters, finite and within
// -limit..limit (90 for a latitude, 180 for a longitude).
bool to_coord(const std::string& w, float limit, float* v) {
  if (w.empty() || w.size() > 40) return false;
  char* stop = nullptr;
  const float f = std::strtof(w.c_str(), &stop);
  if (*stop || !std::isfinite(f) || f < -limit || f > limit) return false;
  *v = f;
  return true;
}

// The kinds a plan entry can have: empty, airport, the navaid types, fix,
// latitude/longitude.
bool plan_kind(int t) { return t >= 0 && t <= 13; }

// A word of the file in memory form: "_" is a blank and the empty marker
// is an empty text.
void from_word(const std::string& w, const char* empty_mark, char* dst, std::size_t dim) {
  std::memset(dst, 0, dim);
  if (w == empty_mark) return;
  for (std::size_t k = 0; k < w.size() && k + 1 < dim; k++) dst[k] = w[k] == '_' ? ' ' : w[k];
}

}  // namespace

int fms_plan_parse(const char* begin, const char* end, fms_plan_text* out, std::string* why) {
  words in(begin, end);
  std::string w;
  // The field that could not be read, with the word the file holds there.
  auto refuse = [&](const std::string& field) {
    if (why) *why = field + (w.empty() ? " is missing" : " cannot be \"" + w + "\"");
    return 0;
  };
  if (!in.next(&w, 2) || (w != "I" && w != "A")) return refuse("the byte-order letter");
  int version = 0;
  w.clear();
  if (!in.next(&w, 10) || !to_int(w, &version) || version != FMS_VERSION) return refuse("the version");
  in.skip_line();
  w.clear();
  if (!in.next(&w, 10) || !to_int(w, &out->next_index)) return refuse("the next entry");
  w.clear();
  if (!in.next(&w, 10) || !to_int(w, &out->disp_index)) return refuse("the shown entry");
  for (int e = 0; e < ENTRIES; e++) {
    const std::string entry = "entry " + std::to_string(e + 1) + ": ";
    w.clear();
    if (!in.next(&w, 10) || !to_int(w, &out->type[e]) || !plan_kind(out->type[e])) return refuse(entry + "the kind");
    w.clear();
    if (!in.next(&w, sizeof out->idstr[e] - 1)) return refuse(entry + "the identifier");
    from_word(w, "----", out->idstr[e], sizeof out->idstr[e]);
    w.clear();
    if (!in.next(&w, sizeof out->altstr[e] - 1)) return refuse(entry + "the altitude");
    from_word(w, "0", out->altstr[e], sizeof out->altstr[e]);
    // One character past the longest number a coordinate may be written
    // with, so a longer one is seen and refused rather than cut.
    w.clear();
    if (!in.next(&w, 41) || !to_coord(w, 90.0f, &out->lat[e])) return refuse(entry + "the latitude");
    w.clear();
    if (!in.next(&w, 41) || !to_coord(w, 180.0f, &out->lon[e])) return refuse(entry + "the longitude");
  }
  return 1;
}
