// What the design windows share: their texts and their titled panels.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"

// Looks up the program's texts, shapes them into labels, captions and choice lists, and draws the
// panels and fields built on them. HW_row takes its label from HW_text and passes the widget a
// pointer into veh[0], so an edit lands in the design itself. An index outside 0 to 1199 gives an
// empty string instead of a read past the table.
std::string HW_text(int n) { return (n >= 0 && n < 1200) ? stl.text[n] : std::string(); }

std::string HW_list(int n) {
  std::string list;
  int entries = 1;
  for (char c : HW_text(n)) {
    if (c == '|') continue;
    // The count starts at 1 because the first entry has no '-' before it: the 99th '-' opens entry
    // 100, and the next one ends the copy before it is added.
    if (c == '-' && ++entries > 100) break;
    list += c;
  }
  return list;
}

void HW_panel(float x, float y, float dx, float dy, const std::string& title, float* x2, float* y2) {
  float nx = 0.0f, ny = 0.0f;
  BTN_subwin(HW_tab_dy(), 13, x, y, dx, dy, title, &nx, &ny);
  if (x2) *x2 = nx;
  if (y2) *y2 = ny;
}

int HW_row(const hw_row& r) {
  veh_struct& v = veh[0];
  // A std::string must not be built from a null pointer, so a row with neither text nor literal
  // gets "".
  const std::string label = r.text >= 0 ? HW_text(r.text) : std::string(r.literal ? r.literal : "");
  // The kind decides which accessor is called: f for 'n', 's' and 'r', i for 'i' and 'b'. That one
  // must not be null.
  switch (r.kind) {
    case 'n':
    case 's': return BTN_flt(r.at.x, r.at.y, r.f(v), r.at.dig, r.at.dec, r.kind == 's', label);
    case 'r': return BTN_flt_range(r.at.x, r.at.y, r.f(v), r.at.dig, r.at.dec, r.lo, r.hi, label);
    case 'i': return BTN_int_range(r.at.x, r.at.y, r.i(v), r.at.dig, r.lo, r.hi, label);
    case 'b': return BTN_bool(r.at.x, r.at.y, r.i(v), label, 0);
    default: return 0;
  }
}

int HW_name_chooser(float x, float y, char* name, size_t size, int file_type, const std::string& label) {
  // strnlen stops at the field's end even if no terminator is found there.
  std::string file(name, strnlen(name, size)), path;
  if (!BTN_select_file(x, y, &file, &path, file_type, 998, label)) return 0;
  // One byte stays free for the terminator: a 40-byte field takes 39 characters at most.
  if (file.size() >= size) {
    const std::string what = file_type == 2 ? "airfoil" : "file";
    APP_alert("I can not use this " + what + ": its name is too long for the design.", file.substr(0, 200),
              "Give the " + what + " a name of at most " + std::to_string(size - 1) + " characters.", "",
              ALERT_MESSAGE);
  } else {
    // Clearing the whole field first removes the tail of a longer old name and leaves the new one
    // terminated.
    std::memset(name, 0, size);
    std::memcpy(name, file.data(), file.size());
  }
  return 1;
}

namespace {
std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  // A string of spaces alone must return here, since substr from npos would throw.
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

std::string HW_caption(const std::string& label) {
  std::string line1, line2, help;
  label0to12h(label, &line1, &line2, &help);
  line1 = trimmed(line1);
  line2 = trimmed(line2);
  // The space goes in only between two non-empty parts.
  return line1 + (line1.empty() || line2.empty() ? "" : " ") + line2;
}

std::string HW_help(const std::string& label) {
  std::string help;
  label_part(label, &help, 0, 0);
  return help;
}

void HW_caption_lines(float x, float y, const std::vector<std::string>& lines) {
  // Three lines start at y + 10 and end at y - 10. The size becomes a float before the
  // subtraction, so an empty list cannot wrap around.
  float line_y = y + 5.0f * ((float)lines.size() - 1.0f);
  for (const std::string& line : lines) {
    // A leading '-' keeps the caption on its one line.
    if (!line.empty()) BTN_util_draw_label(x, line_y, 0, "-" + line);
    // An empty line still takes up its 10 units.
    line_y -= 10.0f;
  }
}

std::vector<std::string> HW_words(const std::string& caption) {
  std::vector<std::string> words;
  std::istringstream in(caption);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}
