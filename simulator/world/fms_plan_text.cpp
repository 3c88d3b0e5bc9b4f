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

bool to_float(const std::string& w, float* v) {
  if (w.empty()) return false;
  char* stop = nullptr;
  const float f = std::strtof(w.c_str(), &stop);
  if (*stop) return false;
  *v = std::isfinite(f) ? f : 0.0f;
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

int fms_plan_parse(const char* begin, const char* end, fms_plan_text* out) {
  words in(begin, end);
  std::string w;
  if (!in.next(&w, 2) || (w != "I" && w != "A")) return 0;
  int version = 0;
  if (!in.next(&w, 10) || !to_int(w, &version) || version != FMS_VERSION) return 0;
  in.skip_line();
  if (!in.next(&w, 10) || !to_int(w, &out->next_index)) return 0;
  if (!in.next(&w, 10) || !to_int(w, &out->disp_index)) return 0;
  for (int e = 0; e < ENTRIES; e++) {
    if (!in.next(&w, 10) || !to_int(w, &out->type[e]) || !plan_kind(out->type[e])) return 0;
    if (!in.next(&w, sizeof out->idstr[e] - 1)) return 0;
    from_word(w, "----", out->idstr[e], sizeof out->idstr[e]);
    if (!in.next(&w, sizeof out->altstr[e] - 1)) return 0;
    from_word(w, "0", out->altstr[e], sizeof out->altstr[e]);
    if (!in.next(&w, 40) || !to_float(w, &out->lat[e])) return 0;
    if (!in.next(&w, 40) || !to_float(w, &out->lon[e])) return 0;
  }
  return 1;
}

