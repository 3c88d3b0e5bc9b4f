// The least form of the file services the frame's start-up relies on: path
// conversion and the output file with its common header.
#include "platform/io_utils.h"

#include <cstdint>
#include <cstdio>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"

void set_dir_chars(std::string& path) {
  // The program folder is taken as the system gave it; only what follows it
  // uses the ':' separators of the data paths.
  size_t from = 2;
  if (!app_path.empty() && path.compare(0, app_path.size(), app_path) == 0) from = app_path.size();
  for (size_t i = from; i < path.size(); i++)
    if (path[i] == ':' || path[i] == '\\' || path[i] == '/') path[i] = '/';
}

void set_dir_chars(char* path) {
  if (!path) return;
  std::string s(path);
  set_dir_chars(s);
  for (size_t i = 0; i < s.size(); i++) path[i] = s[i];
}

bool ftype_is_binary(int ftype) { return ftype == 21; }

bool ouf_open(const std::string& stl_path, int ftype, int version) {
  std::string path = stl_path;
  set_dir_chars(path);
  ouf_is_bin = ftype_is_binary(ftype) ? 1 : 0;
  ouf = std::fopen(path.c_str(), ouf_is_bin ? "wb" : "w");
  bool ok = ouf != nullptr;
  if (ok && ouf_is_bin) {
    unsigned char head[5] = {'i', 0, 0, 0, 0};
    uint32_t v = (uint32_t)version;
    for (int k = 0; k < 4; k++) head[1 + k] = (unsigned char)(v >> (8 * k));
    ok = std::fwrite(head, 1, 5, ouf) == 5;
  } else if (ok) {
    ok = std::fprintf(ouf, "I\n%d version\n", version) > 0;
  }
  if (!ok) {
    if (ouf) std::fclose(ouf);
    ouf = nullptr;
    APP_alert("I could not save the file! Could the directory that the file sits in be missing? Or "
              "flagged as READ-ONLY by the operating system? (Windows machines typically do this).",
              stl_path, "", "", ALERT_MESSAGE);
  }
  return ok;
}
