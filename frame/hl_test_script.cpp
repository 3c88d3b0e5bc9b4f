/*
 * Turns script text into steps, reads the settings of a scripted run from the environment, and
 * gives the key, screenshot and thinning calls used while the steps play. The parser keeps
 * nothing: the caller holds the list and its position, and passes both back to ask whether a
 * screenshot is due. What outlasts a call is the thinning, held in two OpenGL switches and
 * ogl_pixels_unread, which stays on until it is turned off.
 */
#include "frame/hl_test_script.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/linux/os.h"

namespace {

bool listed(const std::vector<std::string>& ops, const std::string& op) {
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

// Up to two numbers; a missing one is 0.
void read_numbers(std::istringstream& words, test_step& s) {
  // A failed read leaves the stream failed, so after a word that is no number the second value is
  // 0 too.
  if (!(words >> s.a)) s.a = 0.0f;
  if (!(words >> s.b)) s.b = 0.0f;
}

}  // namespace

std::vector<test_step> TEST_script_parse(const std::string& text, const std::vector<std::string>& file_ops,
                                         const std::vector<std::string>& line_ops) {
  std::vector<test_step> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    test_step s;
    // A blank line yields no word and is skipped; a '#' may have blanks before it.
    if (!(words >> s.op) || s.op[0] == '#') continue;
    if (listed(file_ops, s.op)) {
      words >> s.file;
      read_numbers(words, s);
    } else if (listed(line_ops, s.op)) {
      // Blanks before the text are dropped, those at its end stay.
      std::getline(words >> std::ws, s.file);
    } else {
      read_numbers(words, s);
    }
    out.push_back(s);
  }
  return out;
}

std::vector<test_step> TEST_script_from_environment(const std::vector<std::string>& file_ops,
                                                    const std::vector<std::string>& line_ops) {
  const char* path = std::getenv("AVIORA_TEST_SCRIPT");
  if (!path || !*path) return {};
  // A file that cannot be opened reads as empty text, so it gives no steps and no error.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return TEST_script_parse(text.str(), file_ops, line_ops);
}

void TEST_screenshot(const std::string& file) {
  // A width that is a multiple of 4 makes 3-byte rows that need no BMP padding: 1023 becomes 1020,
  // 3060 bytes a row.
  const int w = intlim(mnw.x_res_now, 1, 1024) / 4 * 4, h = intlim(mnw.y_res_now, 1, 1024);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, scratch_array);
  OGL_make_bmp(file, w, h);
}

void TEST_press_key(int vkey, bool shift, bool ctrl) {
  OS_post_key(vkey, true, shift, ctrl);
  OS_post_key(vkey, false, shift, ctrl);
}

float TEST_pass_period() {
  const char* period = std::getenv("AVIORA_TEST_PERIOD");
  const double v = period ? std::atof(period) : 0.0;
  return v > 0.0 ? (float)v : 0.0f;
}

int TEST_draw_every() {
  const char* every = std::getenv("AVIORA_TEST_DRAW_EVERY");
  return every ? intlim(std::atoi(every), 1, 1000) : 1;
}

bool TEST_script_shot_next(const std::vector<test_step>& steps, size_t next, int waiting) {
  if (waiting > 0) return false;
  for (size_t k = next; k < steps.size(); k++) {
    const std::string& op = steps[k].op;
    if (op == "shot") return true;
    // With steps key, shot, wait the answer is true; with key, wait, shot it is false, as the shot
    // belongs to a later pass.
    if (op == "wait" || op.compare(0, 6, "until_") == 0) return false;
  }
  return false;
}

// The vertex-program switch of the legacy pipeline (GL_VERTEX_PROGRAM_ARB):
// on with no program bound, every draw is an invalid operation.
constexpr GLenum kVertexProgram = 0x8620;

void TEST_thin_drawing(bool on) {
  if (on) {
    glEnable(GL_RASTERIZER_DISCARD);
    glEnable(kVertexProgram);
  } else {
    glDisable(GL_RASTERIZER_DISCARD);
    glDisable(kVertexProgram);
    // OpenGL holds the first error until it is read, so one call is enough however many draws were
    // refused.
    glGetError();
  }
  ogl_pixels_unread = on;
}
