#include "apps/common/editor_test_input.h"

#include <GL/gl.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {

struct step {
  std::string op;
  float a = 0.0f, b = 0.0f;
  std::string file;
};

struct script_state {
  bool loaded = false;
  std::vector<step> steps;
  size_t next = 0;
  int waiting = 0;     // passes still to let go by
  bool release = false;  // a press to release in the next pass
  int px = 0, py = 0;  // where the pointer was put last, window pixels
};
script_state g;

std::vector<step> parse(const std::string& text) {
  std::vector<step> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    step s;
    if (!(words >> s.op) || s.op[0] == '#') continue;
    if (s.op == "shot") {
      words >> s.file;
    } else if (s.op == "type") {
      std::getline(words >> std::ws, s.file);
    } else {
      words >> s.a;
      if (!(words >> s.b)) s.b = 0.0f;
    }
    out.push_back(s);
  }
  return out;
}

void load_from_environment() {
  g.loaded = true;
  const char* path = std::getenv("AVIORA_TEST_SCRIPT");
  if (!path || !*path) return;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  g.steps = parse(text.str());
}

// Window pixels (y down from the top) of a point of the open window.
void to_pixels(float x, float y, int* px, int* py) {
  if (x < 0.0f) x += mnw.win_dx;
  if (y < 0.0f) y += mnw.win_dy;
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  *px = intround((x + mnw.win_x + mnw.x_off) * scale);
  *py = intround((float)mnw.y_res_now - (y + mnw.win_y) * scale);
}

// The frame last shown. Reading the front buffer gives nothing on the
// virtual display, so this reads the back buffer, which still holds that
// frame: nothing has drawn since the buffers were swapped.
void shot(const std::string& file) {
  const int w = intlim(mnw.x_res_now, 1, 1024) / 4 * 4, h = intlim(mnw.y_res_now, 1, 1024);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, scratch_array);
  OGL_make_bmp(file, w, h);
}

void press(int vkey, bool shift) {
  OS_post_key(vkey, true, shift, false);
  OS_post_key(vkey, false, shift, false);
}

// Letters (capitals with Shift), digits, blanks, '.', '-' and '_'.
void type(const std::string& text) {
  for (char c : text) {
    if (c >= 'a' && c <= 'z')
      press(c - 'a' + 'A', false);
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
      press(c, c >= 'A' && c <= 'Z');
    else if (c == '.')
      press(0xBE, false);
    else if (c == '-' || c == '_')
      press(0xBD, c == '_');
  }
}

// The menu item that sends `code` chosen as a user does: a click on its
// menu's title, then one on the item. Nothing when no bar menu has it.
void pick(int code) {
  for (int m = 0; m < MENU_COUNT; m++) {
    if (mnw.menu_prnt[m] != -1 || mnw.menux1[m] == MENU_NO_BOX) continue;
    for (int i = 0; i < MENU_ITEMS; i++) {
      const std::string& text = stl.item_name[m][i];
      if (text.empty() || text[0] == '-' || text[0] == '=' || mnw.item_code[m][i] != code)
        continue;
      auto centre = [](float a, float b) { return (a + b) * 0.5f; };
      step title{"click", centre(mnw.menux1[m], mnw.menux2[m]),
                 centre(mnw.menuy1[m], mnw.menuy2[m]), ""};
      step item{"click", centre(mnw.itemx1[m][i], mnw.itemx2[m][i]),
                centre(mnw.itemy1[m][i], mnw.itemy2[m][i]), ""};
      const step steps[3] = {title, {"wait", 2, 0, ""}, item};
      g.steps.insert(g.steps.begin() + (long)g.next, steps, steps + 3);
      return;
    }
  }
}

}  // namespace

void EDITOR_test_input_install() { MNW_set_pass_hook(EDITOR_test_input_pass); }

void EDITOR_test_input_set(const std::string& script) {
  g = script_state();
  g.loaded = true;
  g.steps = parse(script);
}

bool EDITOR_test_input_done() { return g.next >= g.steps.size() && !g.release && g.waiting == 0; }

void EDITOR_test_input_pass() {
  if (!g.loaded) load_from_environment();
  if (g.release) {
    OS_post_mouse_button(false, false, g.px, g.py);
    g.release = false;
  }
  if (g.waiting > 0) {
    g.waiting--;
    return;
  }
  while (g.next < g.steps.size()) {
    const step s = g.steps[g.next++];
    if (s.op == "wait") {
      g.waiting = (int)s.a - 1;
      if (g.waiting < 0) g.waiting = 0;
      return;
    }
    if (s.op == "move" || s.op == "click") {
      to_pixels(s.a, s.b, &g.px, &g.py);
      OS_post_mouse_move(g.px, g.py);
      if (s.op == "click") {
        OS_post_mouse_button(false, true, g.px, g.py);
        g.release = true;
        return;  // the press is a pass of its own
      }
    } else if (s.op == "key") {
      for (int k = 0; k < intmax2((int)s.b, 1); k++) press((int)s.a, false);
    } else if (s.op == "type") {
      type(s.file);
    } else if (s.op == "pick") {
      pick((int)s.a);
    } else if (s.op == "menu") {
      APPLICATION_handlemenu((int)s.a);
    } else if (s.op == "shot") {
      shot(s.file);
    } else if (s.op == "quit") {
      OS_post_quit();
    }
  }
}
