// The file field over two character buffers of 500 bytes.
#include <cstring>
#include <string>

#include "apps/common/hl_editor.h"
#include "frame/hl_btn.h"
#include "platform/hl_alert.h"
#include "platform/hl_string.h"

int BTN_select_file(float x, float y, char* c_file, char* c_path, int file_type, int open_save,
                    std::string label0) {
  std::string file(c_file, strnlen(c_file, C_STR_LEN));
  std::string path(c_path, strnlen(c_path, C_STR_LEN));
  const int result = BTN_select_file(x, y, &file, &path, file_type, open_save, label0);
  // A name or path the buffers cannot hold is refused whole: the buffers keep
  // the file they named.
  if (file.size() >= (size_t)C_STR_LEN || path.size() >= (size_t)C_STR_LEN) {
    APP_alert("I can not use this file: its name or the path to it is too long.", file.substr(0, 200),
              "Choose a file with a shorter name, or move it to a folder nearer the program.", "",
              ALERT_MESSAGE);
    return 0;
  }
  C_to_C(file.c_str(), c_file);
  C_to_C(path.c_str(), c_path);
  return result;
}
