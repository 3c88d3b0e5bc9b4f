#include "apps/common/editor_test_input.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "frame/hl_test_script.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {

using step = test_step;

struct script_state {
  bool loaded = false;
  bool discarding = false;  // this pass runs without the rasteriser
  long passes = 0;
  std::vector<step> steps;
  size_t next = 0;
  int waiting = 0;     // passes still to let go by
  bool release = false;  // a press to release in the next pass
  int px = 0, py = 0;  // where the pointer was put last, window pixels
  std::set<int> held;  // virtual keys held down by the script
};
script_state g;
int g_draw_every = 1;  // AVIORA_TEST_DRAW_EVERY: only every Nth pass rasterised
float g_period = 0.0f;  // AVIORA_TEST_PERIOD: the pass clock's step, 0 for the program's clock
long g_clock_passes = 0;  // passes run, whatever script is set

float pass_clock() { return (float)g_clock_passes * g_period; }

// A script moves the pointer itself: the display's own pointer would move it
// too whenever another window comes or goes over this one (on a display the
// tests share), landing between a scripted move and its click. Only a script
// turns this on; without one the user's pointer is the pointer.
void take_pointer_from_script() {
  if (g.steps.empty()) return;
  OS_pointer_from_posts_only(true);
  // A script's steps are counted in passes: the program never rests under it.
  MNW_set_scripted(true);
}

void load_from_environment() {
  g.loaded = true;
  g.steps = TEST_script_from_environment({"shot"}, {"type"});
  take_pointer_from_script();
}

// Window pixels (y down from the top) of a point of the open window.
void to_pixels(float x, float y, int* px, int* py) {
  if (x < 0.0f) x += mnw.win_dx;
  if (y < 0.0f) y += mnw.win_dy;
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  *px = intround((x + mnw.win_x + mnw.x_off) * scale);
  *py = intround((float)mnw.y_res_now - (y + mnw.win_y) * scale);
}

// Letters (capitals with Shift), digits, blanks, '.', '-' and '_'.
void type(const std::string& text) {
  for (char c : text) {
    if (c >= 'a' && c <= 'z')
      TEST_press_key(c - 'a' + 'A', false);
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
      TEST_press_key(c, c >= 'A' && c <= 'Z');
    else if (c == '.')
      TEST_press_key(0xBE, false);
    else if (c == '-' || c == '_')
      TEST_press_key(0xBD, c == '_');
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

// Shift and Ctrl as the script holds them, for every key it posts.
bool held(int vkey) { return g.held.count(vkey) != 0; }
void post_key(int vkey, bool down) { OS_post_key(vkey, down, held(0x10), held(0x11)); }

bool shot_next_pass() { return TEST_script_shot_next(g.steps, g.next, g.waiting); }

// One pass of the script's steps.
void script_pass() {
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
    if (s.op == "move" || s.op == "click" || s.op == "down" || s.op == "up") {
      to_pixels(s.a, s.b, &g.px, &g.py);
      OS_post_mouse_move(g.px, g.py);
      if (s.op == "down") {
        OS_post_mouse_button(false, true, g.px, g.py);
        return;  // the press is a pass of its own; the button stays down
      }
      if (s.op == "up") OS_post_mouse_button(false, false, g.px, g.py);
      if (s.op == "click") {
        OS_post_mouse_button(false, true, g.px, g.py);
        g.release = true;
        return;  // the press is a pass of its own
      }
    } else if (s.op == "press") {
      OS_post_mouse_button(false, true, g.px, g.py);
      g.release = true;
      return;
    } else if (s.op == "key") {
      for (int k = 0; k < intmax2((int)s.b, 1); k++) {
        post_key((int)s.a, true);
        post_key((int)s.a, false);
      }
    } else if (s.op == "hold") {
      g.held.insert((int)s.a);
      post_key((int)s.a, true);
    } else if (s.op == "release") {
      g.held.erase((int)s.a);
      post_key((int)s.a, false);
    } else if (s.op == "type") {
      type(s.file);
    } else if (s.op == "pick") {
      pick((int)s.a);
    } else if (s.op == "menu") {
      APPLICATION_handlemenu((int)s.a);
    } else if (s.op == "shot") {
      TEST_screenshot(s.file);
    } else if (s.op == "quit") {
      OS_post_quit();
    }
  }
}

}  // namespace

void EDITOR_test_input_install() {
  g_draw_every = TEST_draw_every();
  g_period = TEST_pass_period();
  MNW_set_pass_hook(EDITOR_test_input_pass);
  if (g_period > 0.0f) MNW_set_clock(pass_clock);
  const char* script = std::getenv("AVIORA_TEST_SCRIPT");
  if ((script && *script) || g_draw_every > 1 || g_period > 0.0f) MNW_set_scripted(true);
}

void EDITOR_test_input_set(const std::string& script) {
  if (g.discarding) TEST_thin_drawing(false);
  g = script_state();
  g.loaded = true;
  g.steps = TEST_script_parse(script, {"shot"}, {"type"});
  take_pointer_from_script();
}

bool EDITOR_test_input_done() { return g.next >= g.steps.size() && !g.release && g.waiting == 0; }

void EDITOR_test_input_pass() {
  // A thinned pass runs every line of its drawing; only the draws
  // themselves are left out, so nothing the program keeps or writes
  // differs. The pass before a screenshot is always drawn whole.
  if (g.discarding) {
    TEST_thin_drawing(false);
    g.discarding = false;
  }
  g_clock_passes++;
  script_pass();
  g.passes++;
  if (g_draw_every > 1 && g.passes % g_draw_every != 0 && !shot_next_pass()) {
    TEST_thin_drawing(true);
    g.discarding = true;
  }
}
