/*
 * Drives the frame's real event procedure from tests: input goes into the OS event queue, a pass
 * handles it, and the page callback draws. Time comes from a counter that moves only in pass(), so
 * runs don't depend on real time. The wrapped buffer swap calls end_of_pass(), which runs script
 * steps even in passes that a dialog makes for itself. open() must succeed first, since it
 * installs the clock and resets the state shared here.
 */
#include "frame/tests/list_support.h"

#include <GL/gl.h>

#include "frame/hl_mnw.h"
#include "frame/tests/bitmap_files.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace list_support {
namespace {

float g_now = 0.0f;
std::function<void()> g_page;
std::vector<std::function<void()>> g_steps;
size_t g_next_step = 0;
int g_passes = 0;
bool g_scripted = false;
std::vector<unsigned char> g_frame;
bool g_frame_read = false;

float test_clock() { return g_now; }

// Window units to mouse pixels, truncated; y is flipped because pixels count from the top. With
// y_res_now 768 and win_y 0, y = 300 gives 468.
int px(float x) { return (int)(x + mnw.win_x + mnw.x_off); }
int py(float y) { return mnw.y_res_now - (int)(y + mnw.win_y); }

// The end of a pass, just before its frame is shown.
void end_of_pass() {
  // The cached frame belongs to the pass before; dropping it ahead of the step makes frame_now()
  // read the new one.
  g_frame_read = false;
  if (!g_scripted) return;
  g_passes++;
  if (g_next_step < g_steps.size()) {
    g_steps[g_next_step++]();
  } else if (g_passes == (int)g_steps.size() + 40) {
    // The equality posts the quit once: with 3 steps, they run in passes 1 to 3 and the quit goes
    // in at pass 43.
    OS_post_quit();
  }
}

}  // namespace

bool open() {
  if (!drawkit_support::have_display() || !drawkit_support::open_window()) return false;
  OS_set_window_proc(IBM_handlewin);
  // Must come before the resets below, which undo whatever the leftover events changed.
  OS_pump_events();  // nothing left over from an earlier test
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  g_now = 0.0f;
  g_page = nullptr;
  g_steps.clear();
  g_next_step = 0;
  g_scripted = false;
  g_passes = 0;
  g_done = 0;
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.mx = mnw.my = 0.0f;
  mnw.now_dragging = mnw.mouse_clicked = mnw.mouse_lifted = 0;
  active_popup_code = select_popup_code = popup_menu_select = 0;
  g_cs_input[0] = 0;
  MACIBM_startwind(kWindow, "list test");
  stl.win_name = "Lists";
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  return true;
}

void set_page(std::function<void()> page) { g_page = std::move(page); }

void pass() {
  g_now += 0.05f;
  MACIBM_event_proc();
}

void post_move(float x, float y) { OS_post_mouse_move(px(x), py(y)); }

void post_press(float x, float y) {
  OS_post_mouse_move(px(x), py(y));
  OS_post_mouse_button(false, true, px(x), py(y));
}

// Uses the mouse position as it stands when posting, so a move still waiting in the queue is not
// counted.
void post_release() { OS_post_mouse_button(false, false, px(mnw.mx), py(mnw.my)); }

void post_click(float x, float y) {
  post_press(x, y);
  OS_post_mouse_button(false, false, px(x), py(y));
}

void post_key(int vkey, bool shift) {
  OS_post_key(vkey, true, shift, false);
  OS_post_key(vkey, false, shift, false);
}

// Characters other than letters, digits, blank and period are dropped silently.
void post_text(const std::string& text) {
  for (char c : text) {
    if (c >= 'a' && c <= 'z') post_key(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') post_key(c, true);
    if ((c >= '0' && c <= '9') || c == ' ') post_key(c);
    if (c == '.') post_key(0xBE);
  }
}

void click(float x, float y) {
  post_click(x, y);
  pass();
}

void key(int vkey, bool shift) {
  post_key(vkey, shift);
  pass();
}

void script(std::vector<std::function<void()>> steps) {
  g_steps = std::move(steps);
  g_next_step = 0;
  g_passes = 0;
  g_scripted = true;
}

int steps_done() { return (int)g_next_step; }

void end_script() {
  g_scripted = false;
  g_steps.clear();
  g_next_step = 0;
}

std::vector<unsigned char> frame_now() {
  if (!g_frame_read) g_frame = drawkit_support::block(0, 0, 1024, 768);
  g_frame_read = true;
  return g_frame;
}

std::vector<line> lines_of(const gl_record::log& log) {
  std::vector<line> out;
  for (const auto& p : log.prims) {
    if (p.mode != GL_QUADS) continue;
    gl_record::log one;
    // A record of its own for each run keeps the glyphs of separate strings from mixing.
    one.prims.push_back(p);
    std::vector<drawkit_support::glyph> gs;
    for (const auto& g : drawkit_support::glyphs(one))
      if (g.w == 8 && g.h == 11) gs.push_back(g);
    if (gs.empty()) continue;
    // Glyphs stand 2 units below their baseline.
    out.push_back({gs[0].x, gs[0].y + 2.0f, drawkit_support::text_by_x(gs)});
  }
  return out;
}

bool write_png(const std::string& path, const std::vector<unsigned char>& frame) {
  return testkit::write_frame_png(path, 1024, 768, frame);
}

}  // namespace list_support

// Every buffer swap of the test program comes through here (the program is
// linked with the OS layer's swap wrapped): the script's next step runs while
// the pass's frame is still in the back buffer.
extern "C" void __real__Z14OS_swap_windowv();
// The name carries the mangled signature, so it must change with OS_swap_window()'s parameters.
extern "C" void __wrap__Z14OS_swap_windowv() {
  list_support::end_of_pass();
  __real__Z14OS_swap_windowv();
}

void APPLICATION_update() {
  // The page is empty after open(), and calling an empty std::function would throw.
  if (list_support::g_page) list_support::g_page();
}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
