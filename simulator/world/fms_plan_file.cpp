// Saving and loading the flight plan. A save writes a normalised copy of
// the plan; a load reads the whole file into a scratch plan first and takes
// it over only when every field could be read, so a damaged file never
// leaves half a plan behind.
#include "simulator/world/fms_plan_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "frame/hl_dialog.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_stream.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

constexpr int FMS_FILE_TYPE = 9, FMS_VERSION = 3;
constexpr int ENTRIES = 100;

// The file and, when the fault lies in a field, which field and why.
void could_not_deal(const std::string& path, const std::string& why) {
  __MACIBM_alert(0, "I could not deal with this flight plan file!", path, why, "", ALERT_MESSAGE, "fms_plan_file",
                 __LINE__);
}

// A text of the plan in file form: blanks become "_", an empty one the marker.
std::string to_word(const char* src, std::size_t dim, const char* empty_mark) {
  std::string w(src, strnlen(src, dim));
  if (w.empty()) return empty_mark;
  for (char& c : w)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
  return w;
}

int load(const std::string& chosen, std::string* why) {
  std::string path = chosen;
  set_dir_chars(path);
  const unsigned char* first = nullptr;
  XMappedFile file(path.c_str(), first);
  if (!file.ok()) return 0;
  auto plan = std::make_unique<fms_plan_text>();
  if (!fms_plan_parse((const char*)file.begin(), (const char*)file.end(), plan.get(), why)) return 0;

  nav.fms_next_index = nav.fms_disp_index = 0;  // a loaded plan starts at its first entry
  for (int e = 0; e < ENTRIES; e++) {
    nav.fms_type[e] = plan->type[e];
    std::memcpy(nav.fms_idstr[e], plan->idstr[e], sizeof nav.fms_idstr[e]);
    std::memcpy(nav.fms_altstr[e], plan->altstr[e], sizeof nav.fms_altstr[e]);
    nav.fms_lat[e] = plan->lat[e];
    nav.fms_lon[e] = plan->lon[e];
    int found = nav.fms_index[e];
    if (get_index_from_id(std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], 150)), nav.fms_type[e], &found,
                          nav.fms_lat[e], nav.fms_lon[e]))
      nav.fms_index[e] = found;
  }
  return 1;
}

int save(const std::string& chosen) {
  std::string path = chosen;
  set_ext(path, FMS_FILE_TYPE);
  if (!ouf_open(path, FMS_FILE_TYPE, FMS_VERSION)) return 0;
  const std::string text = fms_plan_file_text();
  // The header is already written; the body follows it.
  const std::size_t body = text.find('\n', text.find('\n') + 1) + 1;
  ouf.write(text.data() + body, (std::streamsize)(text.size() - body));
  return ouf.close() ? 1 : 0;
}

}  // namespace

std::string fms_plan_file_text() {
  std::string out = "I\n" + std::to_string(FMS_VERSION) + " version\n";
  char line[400];
  std::snprintf(line, sizeof line, "%6d\n%6d\n", nav.fms_next_index, nav.fms_disp_index);
  out += line;
  for (int e = 0; e < ENTRIES; e++) {
    const std::string id = to_word(nav.fms_idstr[e], sizeof nav.fms_idstr[e], "----");
    const std::string alt = to_word(nav.fms_altstr[e], sizeof nav.fms_altstr[e], "0");
    std::snprintf(line, sizeof line, "%6d  %s  %s  %12.6f  %12.6f\n", nav.fms_type[e], id.c_str(), alt.c_str(),
                  (double)nav.fms_lat[e], (double)nav.fms_lon[e]);
    out += line;
  }
  return out;
}

void save_load_fms_plan(int open_save) {
  if (open_save != DIALOG_OPEN && open_save != DIALOG_SAVE) return;
  std::string file = "Unitled.FMS", path = fms_path + file;
  if (!dialog_opensave(open_save, FMS_FILE_TYPE, &file, &path)) return;
  std::string why;
  const int ok = open_save == DIALOG_OPEN ? load(path, &why) : save(path);
  if (!ok) {
    std::string shown = path;
    set_dir_chars(shown);
    could_not_deal(shown, why);
  }
}
