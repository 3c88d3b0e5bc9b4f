/*
 * Turns fatal alerts into exceptions and puts input bytes on disk below one temporary folder,
 * which the first request makes and process exit removes.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "platform/hl_alert.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"

namespace fuzz {
namespace {

void sink(const alert_record& rec) {
  // Alerts of other types just return, so the reader carries on past them.
  if (rec.type == ALERT_FATAL)
    throw XException(rec.line[0], rec.line[1], rec.line[2], rec.line[3], rec.file, rec.line_no);
}

std::string g_folder;
void remove_folder() {
  if (!g_folder.empty()) OS_remove_tree(g_folder);
}

}  // namespace

void quiet_alerts() {
  static const bool done = [] {
    ALERT_set_sink(sink);
    return true;
  }();
  (void)done;
}

const std::string& work_folder() {
  if (g_folder.empty()) {
    g_folder = OS_make_temp_dir();
    if (g_folder.empty()) std::abort();
    g_folder += "/";
    std::atexit(remove_folder);
  }
  return g_folder;
}

std::string put_file(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = work_folder() + name;
  OS_make_folders(path);
  // Mode "wb" drops what an earlier input left under this name; an empty input still leaves a file
  // of zero bytes.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return path;
}

}  // namespace fuzz
