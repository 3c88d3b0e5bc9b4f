#include "simulator/render/terrain_tex_paths.h"

#include <algorithm>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

namespace {

// The range of a world-wide texture folder; the table names those folders.
constexpr const char* kWorldRange = "-90+90 -180+180";
constexpr std::size_t kRangeLen = 15;

// One bound of a folder's range: a sign ('+', anything else is minus) and
// `len` digits. Digits mixed with other characters than signs read as -1.
int range_field(const std::string& r, std::size_t at, std::size_t len) {
  int v = 0;
  bool number = true;
  for (std::size_t i = at + 1; i <= at + len; i++) {
    char c = r[i];
    if (c >= '0' && c <= '9')
      v = v * 10 + (c - '0');
    else if (c != '+' && c != '-')
      number = false;
  }
  if (!number) v = -1;
  return r[at] == '+' ? v : -v;
}

}  // namespace

void border_get_tex_paths(int tex, std::string* tex_path, std::string* border_path_1,
                          std::string* border_path_2, std::string* border_path_3,
                          std::string* border_path_4, float lat, float lon) {
  if (tex < 0 || tex >= (int)(sizeof stl.tex_path / sizeof stl.tex_path[0])) return;
  const std::string& stem = stl.tex_path[tex];
  // The prefix is "terrain:", the category and its blank.
  std::string prefix = stem;
  std::size_t at = prefix.find(kWorldRange);
  if (at != std::string::npos) prefix.resize(at);

  wrk_path = bmp_path + "terrain:";
  set_dir_chars(wrk_path);
  set_dir_chars(prefix);

  // The folder in name order (bytes compared as unsigned), so that the
  // first of two equal boxes does not depend on the file system.
  std::vector<OS_folder_entry> entries = OS_list_folder(wrk_path);
  entries.erase(
      std::remove_if(entries.begin(), entries.end(),
                     [](const OS_folder_entry& e) { return e.name.empty() || e.name[0] == '.'; }),
      entries.end());
  std::sort(entries.begin(), entries.end(),
            [](const OS_folder_entry& a, const OS_folder_entry& b) { return a.name < b.name; });

  int best_area = 999 * 999;
  for (const OS_folder_entry& e : entries) {
    // The entry's path below the bitmaps folder: "terrain/" and its name.
    std::string below = wrk_path.substr(std::min(wrk_path.size(), bmp_path.size())) + e.name;
    if (e.is_folder) below += '/';
    if (below.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string range = below.substr(prefix.size());
    if (range.size() < kRangeLen) continue;  // too short to hold a range
    const int lat1 = range_field(range, 0, 2), lat2 = range_field(range, 3, 2);
    const int lon1 = range_field(range, 7, 3), lon2 = range_field(range, 11, 3);
    if (!(lat1 <= lat && lat <= lat2 && lon1 <= lon && lon <= lon2)) continue;
    const int area = (lon2 - lon1) * (lat2 - lat1);
    if (area >= best_area) continue;
    best_area = area;
    // The stem with the folder's range (and what follows it in the
    // folder's path) in place of the world-wide one.
    std::string resolved = stem;
    for (std::size_t i = 0; i < range.size(); i++) {
      std::size_t pos = prefix.size() + i;
      if (pos < resolved.size())
        resolved[pos] = range[i];
      else
        resolved += range[i];
    }
    *tex_path = resolved + ".bmp";
    *border_path_1 = resolved + "_C1.bmp";
    *border_path_2 = resolved + "_C2.bmp";
    *border_path_3 = resolved + "_C3.bmp";
    *border_path_4 = resolved + "_C4.bmp";
  }
}
