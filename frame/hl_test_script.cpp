#include "frame/hl_test_script.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frame/hl_bitmap.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/linux/os.h"

std::vector<test_step> TEST_script_parse(const std::string& text, const std::vector<std::string>& file_ops,
                                         const char* line_op) {
  std::vector<test_step> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    test_step s;
    if (!(words >> s.op) || s.op[0] == '#') continue;
    if (std::find(file_ops.begin(), file_ops.end(), s.op) != file_ops.end()) {
      words >> s.file;
    } else if (line_op && s.op == line_op) {
      std::getline(words >> std::ws, s.file);
    } else {
      words >> s.a;
      if (!(words >> s.b)) s.b = 0.0f;
    }
    out.push_back(s);
  }
  return out;
}

std::vector<test_step> TEST_script_from_environment(const std::vector<std::string>& file_ops, const char* line_op) {
  const char* path = std::getenv("AVIORA_TEST_SCRIPT");
  if (!path || !*path) return {};
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return TEST_script_parse(text.str(), file_ops, line_op);
}

void TEST_screenshot(const std::string& file) {
  const int w = intlim(mnw.x_res_now, 1, 1024) / 4 * 4, h = intlim(mnw.y_res_now, 1, 1024);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, scratch_array);
  OGL_make_bmp(file, w, h);
}

void TEST_press_key(int vkey, bool shift) {
  OS_post_key(vkey, true, shift, false);
  OS_post_key(vkey, false, shift, false);
}
