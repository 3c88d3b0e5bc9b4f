// The file dialog and the folder listing the editor's commands go through.
// Until the frame lists folders for its dialog, the batch lists them itself,
// the way the dialog's listing does for airfoil files.
#include <algorithm>
#include <vector>

#include "apps/wingwright/afl_commands.h"
#include "frame/hl_opensave.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

int AFL_file_dialog(int open_save, std::string* file, std::string* path) {
  return dialog_opensave(open_save, 2, file, path);
}

int AFL_list_folder() {
  std::string folder = wrk_path;
  set_dir_chars(folder);
  struct item {
    std::string name;
    bool is_folder;
  };
  std::vector<item> items;
  for (const OS_folder_entry& e : OS_list_folder(folder)) {
    if (items.size() >= (size_t)G_FILE_MAX) break;
    if (e.name.empty() || e.name[0] == '.') continue;
    const size_t n = e.name.size();
    const bool afl = n >= 4 && lo_case_strcmp(e.name.substr(n - 4).c_str(), ".afl") == 0;
    if (e.is_folder || afl) items.push_back({e.name, e.is_folder});
  }
  std::sort(items.begin(), items.end(),
            [](const item& a, const item& b) { return a.name < b.name; });
  for (size_t k = 0; k < items.size(); k++) {
    g_file[k] = items[k].name;
    g_path[k] = wrk_path + items[k].name + (items[k].is_folder ? ":" : "");
    g_file_type[k] = items[k].is_folder ? 1 : 2;
  }
  return (int)items.size();
}
