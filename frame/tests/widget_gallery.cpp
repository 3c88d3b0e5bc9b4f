/*
 * Runs a page of real widgets in a test window and lets a test work it as a user would. After
 * open() and set_page(), the mouse calls post events to the OS layer, and pass() steps a private
 * clock and runs the event procedure, which reaches the page through APPLICATION_update(). The
 * swap wrapper copies the frame for shown_frame(), while lines_of() and quads_from() search a
 * recorded log of drawing calls. The state is global, so a test must begin with open(), which
 * resets it.
 */
#include "frame/tests/widget_gallery.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "frame/hl_btn.h"
#include "frame/hl_mnw.h"
#include "frame/tests/bitmap_files.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace gallery {
namespace {

float g_now = 0.0f;
std::function<void()> g_page;
bool g_capture = false;
std::vector<unsigned char> g_shown;

float test_clock() { return g_now; }

int px(float x) { return (int)(x + mnw.win_x + mnw.x_off); }
// Window heights run upwards and the OS layer's run downwards, hence the flip: with 768 rows and
// the window at 0, y = 650 is row 118. No scale is applied, so one unit must be one pixel.
int py(float y) { return mnw.y_res_now - (int)(y + mnw.win_y); }

// The gallery's own variables, kept between passes as a window's routine keeps them.
}  // namespace

std::vector<int> pan_zoom_codes;

namespace {

struct gallery_state {
  int tab = 0;
  int clicks = 0;
  int sound = 1, shadows = 0, units = 1;
  float visibility = 12.5f, heading = 270.0f, trim = -1.5f;
  int passengers = 4;
  float volume = 0.6f, fuel = 35.0f, range = 0.75f;
  int first_row = 3;
  std::string file = "Trainer 12.acf", path = "Aircraft:Trainer 12.acf";
};
gallery_state st;

}  // namespace

bool open() {
  if (!drawkit_support::have_display() || !drawkit_support::open_window()) return false;
  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();  // nothing left over from an earlier test
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  g_now = 0.0f;
  g_page = nullptr;
  st = gallery_state();
  pan_zoom_codes.clear();
  slider_grabbed = 0;
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.top_win = kWindow;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = 0.0f;
  mnw.now_dragging = mnw.mouse_clicked = mnw.mouse_lifted = 0;
  stl.win_name = "Widget Gallery";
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

float clock() { return g_now; }

void move_to(float x, float y) {
  OS_post_mouse_move(px(x), py(y));
  pass();
}

void press(float x, float y) {
  OS_post_mouse_move(px(x), py(y));
  OS_post_mouse_button(false, true, px(x), py(y));
  pass();
}

void release() {
  // Lets go where the program last saw the pointer, so after a drag with move_to() this is the
  // drag's end.
  OS_post_mouse_button(false, false, px(mnw.mx), py(mnw.my));
  pass();
}

void click(float x, float y) {
  press(x, y);
  release();
}

std::vector<unsigned char> shown_frame() {
  // Clearing first means that an empty result tells the caller no swap took place in the pass.
  g_shown.clear();
  g_capture = true;
  pass();
  g_capture = false;
  return g_shown;
}

bool write_png(const std::string& path, const std::vector<unsigned char>& frame) {
  return testkit::write_frame_png(path, 1024, 768, frame);
}

void full_page() {
  BTN_fillwin(1, 1);
  const char* tabs[] = {"Controls", "Values", "Files"};
  for (int k = 0; k < 3; k++) BTN_tab(k, 0, &st.tab, tabs[k]);

  float x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  // The x2 filled in here is the left edge of the next panel, and the lower row uses it again in
  // the same way, so the panels must be called in this order.
  BTN_subwin(34, 13, -1, 300, 320, -1, "Buttons", &x2, &y2);
  if (BTN_action(90, 650, 0, 0, "Apply")) st.clicks++;
  BTN_action(200, 650, 1, 0, "Held down");
  BTN_action(110, 610, 0, 1, "Show the press at once");
  BTN_util_draw_label(160, 560, 0, "Left label");
  BTN_util_draw_label(170, 560, 2, "Right label");
  BTN_util_draw_label(160, 530, 0, "A label broken in two");
  BTN_util_draw_label(170, 530, 2, "-A label kept on one line");

  BTN_subwin(34, 15, x2, 300, -1, -1, "Check boxes and fields", &x3, &y3);
  BTN_bool(480, 640, &st.sound, "Sound{ Plays the engine and the wind", 0);
  BTN_bool(480, 615, &st.shadows, "Shadows", 0);
  // All three share st.units and differ in the value they stand for; it starts at 1, metres.
  BTN_is_int(480, 580, &st.units, 0, "Units|feet");
  BTN_is_int(540, 580, &st.units, 1, "|metres");
  BTN_is_int(610, 580, &st.units, 2, "|nautical miles");
  BTN_flt_range(480, 520, &st.visibility, 4, 1, 0.0f, 100.0f,
                "Visibility|km{ How far the weather lets you see");
  BTN_flt(480, 460, &st.heading, 3, 0, 0, "Heading|degrees");
  BTN_flt(480, 400, &st.trim, 2, 1, 1, "Trim|units");
  BTN_int_range(760, 520, &st.passengers, 2, 0, 12, "Passengers");
  BTN_display_number(760, 460, 1234.5f, 6, 1, "Fuel used|lb");

  BTN_subwin(0, 13, -1, -1, 320, 280, "Bars", &x2, &y2);
  for (int k = 0; k < 4; k++) BTN_frame1(2, 120, 250 - 30.0f * k, 60 + 40.0f * k, 0);
  BTN_frame1(9, 120, 130, 151, 0);
  BTN_frame1(10, 120, 95, 130, 0);
  BTN_frame0(6, 290, 170, 200);

  BTN_subwin(0, 13, x2, -1, -1, 280, "Sliders, map and files", &x3, &y3);
  // The caption is built before the call, so it shows the volume as it was before this slider
  // could change it, cut to a whole number: 0.6 gives "60".
  BTN_slide_scale(440, 240, 200, 46, 0, 1, &st.volume, 1, "Volume{ How loud everything is",
                  std::to_string((int)(st.volume * 100)));
  BTN_slide_scale(440, 190, 200, 58, 0, 100, &st.fuel, 0, "Fuel|lb", "");
  BTN_slide_scale(440, 140, 200, 15, 0, 1, &st.range, 1, "Range", "Long range");
  BTN_vert_slider(800, 40, 250, 0, 20, &st.first_row);
  BTN_pan_zoom(920, 190);
  BTN_select_file(440, 60, &st.file, &st.path, 4, 998, "Aircraft{ Choose the aircraft to fly");
}

std::vector<line> lines_of(const gl_record::log& log) {
  // Keyed by minus y so that the map runs from the top line down.
  std::map<float, std::vector<drawkit_support::glyph>> by_y;
  for (const auto& g : drawkit_support::glyphs(log))
    if (g.w == 8 && g.h == 11) by_y[-g.y].push_back(g);
  std::vector<line> out;
  for (auto& [neg_y, gs] : by_y) {
    std::stable_sort(gs.begin(), gs.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // Texts side by side on one height are told apart by the gap between them.
    size_t from = 0;
    // The loop goes one past the end to close the last run. Glyphs at x = 10, 17 and 40 have gaps
    // of 7 and 23, so the first two form one text and the third another.
    for (size_t k = 1; k <= gs.size(); k++) {
      if (k < gs.size() && gs[k].x - gs[k - 1].x <= 12.0f) continue;
      const std::vector<drawkit_support::glyph> run(gs.begin() + (long)from, gs.begin() + (long)k);
      out.push_back({run[0].x, -neg_y, drawkit_support::text_by_x(run)});
      from = k;
    }
  }
  return out;
}

int quads_from(const gl_record::log& log, float s, float t) {
  int n = 0;
  for (const auto& p : log.prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t i = 0; i + 3 < p.v.size(); i += 4)
      if (std::fabs(p.v[i].s * 512.0f - s) < 0.01f && std::fabs(p.v[i].t * 512.0f - t) < 0.01f)
        n++;
  }
  return n;
}

}  // namespace gallery

// Every buffer swap of the test program comes through here (the program is
// linked with the OS layer's swap wrapped): the frame about to be shown is
// read back while a capture is asked for.
extern "C" void __real__Z14OS_swap_windowv();
// The name is the mangled OS_swap_window() with the linker's prefix. The frame must be read before
// the real swap, since OpenGL leaves the back buffer undefined after it.
extern "C" void __wrap__Z14OS_swap_windowv() {
  if (gallery::g_capture) gallery::g_shown = drawkit_support::block(0, 0, 1024, 768);
  __real__Z14OS_swap_windowv();
}

void handle_pan_zoom(int z_type) { gallery::pan_zoom_codes.push_back(z_type); }

void APPLICATION_update() {
  // Calling an empty std::function would throw, and open() leaves the page empty.
  if (gallery::g_page) gallery::g_page();
}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
