#include "platform/io_opensave.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

namespace {

struct ext_kind {
  const char* ext;
  int kind;
};
constexpr ext_kind kKinds[] = {
    {".AFL", 2},  {".WPN", 3},  {".ACF", 4},  {".OBJ", 5},  {".SIT", 6},  {".SMO", 7},
    {".LOG", 8},  {".FMS", 9},  {".GAM", 10}, {".TRA", 11}, {".CAR", 12}, {".SPA", 13},
    {".REG", 14}, {".WAV", 15}, {".BMP", 16}, {".PNG", 16}, {".ENV", 17}, {".FDR", 20},
};

constexpr int kImageKind = 16;
constexpr int kTerrainTextures = 18;
constexpr int kInstrumentImages = 19;

// The kind the last four characters of the name give, 0 for none.
// A listing asks this of every entry: the four characters are compared in
// place, with no string made for them.
int kind_of_name(const std::string& name) {
  if (name.size() < 4) return 0;
  char tail[4];
  for (int i = 0; i < 4; i++) {
    tail[i] = name[name.size() - 4 + (std::size_t)i];
    xchr_to_upper(&tail[i]);
  }
  for (const ext_kind& k : kKinds)
    if (tail[0] == k.ext[0] && tail[1] == k.ext[1] && tail[2] == k.ext[2] && tail[3] == k.ext[3]) return k.kind;
  return 0;
}

// Whether the six characters before the end of the path begin with one of
// the three-character heads, case aside. A path shorter than six characters
// has no such characters and matches none.
bool tail_begins(const std::string& path, const char* const (&heads)[4]) {
  if (path.size() < 6) return false;
  const std::string at = path.substr(path.size() - 6, 3);
  for (const char* h : heads)
    if (lo_case_strcmp_len(at.c_str(), h, 3) == 0) return true;
  return false;
}

// The panel folder of the bitmaps folder, in the platform's separators, less
// its last three characters: the prefix of every path in it. Worked out once
// for a listing, not for each of its entries.
std::string panel_prefix() {
  std::string panels = bmp_path + "cockpit:-PANELS-:";
  set_dir_chars(panels);
  panels.resize(panels.size() - 3);
  return panels;
}

// The panel folder and everything in it, compared in the platform's separators.
bool in_panel_folder(std::string path, const std::string& panels) {
  set_dir_chars(path);
  return lo_case_strcmp_len(path.c_str(), panels.c_str(), (int)panels.size()) == 0;
}

// A name the program's paths can carry: its directory characters would
// split it into folders that are not there.
bool plain_name(const std::string& name) {
  for (char c : name)
    if (is_a_dir_char(c)) return false;
  return true;
}

}  // namespace

namespace {

// Whether a listing of file_type keeps the entry, its kind set from its name
// (*kind holds 1 for a folder, else 0, on entry). `panels` is panel_prefix(),
// asked only by the instrument images' listings.
int keeps(const std::string& name, const std::string& path, int* kind_io, int file_type,
          const std::string& panels) {
  const int kind = kind_of_name(name);
  if (kind != 0) *kind_io = kind;

  if (file_type == kInstrumentImages) {
    if (in_panel_folder(path, panels)) return 0;
    static const char* const layers[4] = {"-1.", "-2.", "-3.", "-4."};
    if (tail_begins(path, layers)) return 0;
  }
  if (file_type == kTerrainTextures) {
    static const char* const borders[4] = {"C1.", "C2.", "C3.", "C4."};
    if (tail_begins(path, borders)) return 0;
  }
  // No way up and no hidden entries: the dialog's folder menu leads up.
  if (name.empty() || name[0] == '.') return 0;

  const int k = *kind_io;
  if (k == OPENSAVE_FOLDER || file_type == 0 || k == file_type) return 1;
  if ((file_type == kTerrainTextures || file_type == kInstrumentImages) && k == kImageKind) return 1;
  return 0;
}

}  // namespace

int opensave_takeit(int n_ret, int file_type) {
  if (n_ret < 0 || n_ret >= G_FILE_MAX) return 0;
  return keeps(g_file[n_ret], g_path[n_ret], &g_file_type[n_ret], file_type,
               file_type == kInstrumentImages ? panel_prefix() : std::string());
}

std::vector<opensave_item> opensave_list_tree_level(const std::string& wrk, int file_type) {
  std::vector<opensave_item> out;
  if (wrk.empty() || !is_a_dir_char(wrk.back())) return out;
  std::string folder = wrk;
  set_dir_chars(folder);
  const std::string panels = file_type == kInstrumentImages ? panel_prefix() : std::string();
  for (const OS_folder_entry& e : OS_list_folder(folder)) {
    if (e.is_folder && e.is_link) continue;
    if (!plain_name(e.name)) continue;
    opensave_item item{e.name, wrk + e.name + (e.is_folder ? "/" : ""),
                       e.is_folder ? OPENSAVE_FOLDER : 0};
    if ((int)item.path.size() >= C_STR_LEN) continue;
    if (keeps(item.file, item.path, &item.type, file_type, panels)) out.push_back(std::move(item));
  }
  std::sort(out.begin(), out.end(),
            [](const opensave_item& a, const opensave_item& b) { return a.file < b.file; });
  return out;
}

int opensave_getitems(int file_type) {
  if (wrk_path.empty() || !is_a_dir_char(wrk_path.back())) {
    APP_alert("Working path does not appear to be a directory!",
              "This is not consistent with my labelling practices!",
              "I need to end all paths with the directory indicator!",
              "See the instrument-check in Hullwright for example.", ALERT_FATAL);
    return 0;
  }
  std::string folder = wrk_path;
  set_dir_chars(folder);
  const std::vector<OS_folder_entry> entries = OS_list_folder(folder);
  const std::string panels = file_type == kInstrumentImages ? panel_prefix() : std::string();

  int count = 0;
  for (const OS_folder_entry& e : entries) {
    if (count >= G_FILE_MAX) break;
    if (!plain_name(e.name)) continue;
    std::string path = wrk_path + e.name;
    if (e.is_folder) path += '/';
    // Paths are held to 500 characters; a longer one could never be opened.
    if ((int)path.size() >= C_STR_LEN) continue;
    g_file[count] = e.name;
    g_path[count] = path;
    g_file_type[count] = e.is_folder ? OPENSAVE_FOLDER : 0;
    if (keeps(g_file[count], g_path[count], &g_file_type[count], file_type, panels))
      count++;
    else
      g_file[count].clear();
  }

  // By name, bytes compared as unsigned values: upper case before lower
  // case, a name before any longer name it begins, folders among files.
  std::vector<int> order((size_t)count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [](int a, int b) { return g_file[a] < g_file[b]; });
  std::vector<std::string> files((size_t)count), paths((size_t)count);
  std::vector<int> types((size_t)count);
  for (int i = 0; i < count; i++) {
    files[(size_t)i] = std::move(g_file[order[(size_t)i]]);
    paths[(size_t)i] = std::move(g_path[order[(size_t)i]]);
    types[(size_t)i] = g_file_type[order[(size_t)i]];
  }
  for (int i = 0; i < count; i++) {
    g_file[i] = std::move(files[(size_t)i]);
    g_path[i] = std::move(paths[(size_t)i]);
    g_file_type[i] = types[(size_t)i];
  }
  return count;
}
