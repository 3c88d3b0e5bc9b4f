// The alert window and the start-up screen as drawn in a real window: the
// frames a person would see are read back just before each buffer swap, and
// written as PNG files ("alert_message.png", "alert_about.png",
// "alert_language.png", "startup_screen.png" in the test's folder) for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_alert_window.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/bitmap_files.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/tests/file_fixtures.h"
#include "platform/testkit/testkit.h"

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

namespace {

float g_now = 0.0f;
float test_clock() { return g_now; }

// Runs at every buffer swap, before the frame is shown.
std::function<void()> g_at_swap;

// Every texture image sent to OpenGL, counted.
int g_tex_images = 0;

}  // namespace

extern "C" void __real_glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
extern "C" void __wrap_glTexImage2D(GLenum target, GLint level, GLint inner, GLsizei w, GLsizei h, GLint border,
                                    GLenum format, GLenum type, const void* pixels) {
  ++g_tex_images;
  __real_glTexImage2D(target, level, inner, w, h, border, format, type, pixels);
}

extern "C" void __real__Z14OS_swap_windowv();
extern "C" void __wrap__Z14OS_swap_windowv() {
  if (g_at_swap) g_at_swap();
  g_now += 0.05f;
  __real__Z14OS_swap_windowv();
}

namespace {

using frame = std::vector<unsigned char>;  // 1024 x 768, 3 bytes a pixel, bottom row first

frame read_frame() { return drawkit_support::block(0, 0, 1024, 768); }

std::array<int, 3> at(const frame& f, int x, int y) {
  const unsigned char* p = &f[((size_t)y * 1024 + x) * 3];
  return {p[0], p[1], p[2]};
}

void save(const std::string& name, const frame& f) {
  EXPECT_TRUE(testkit::write_frame_png(fixtures::test_folder() + name, 1024, 768, f));
}

// The window with the English texts of the simulator, in the main view,
// painted once so that passes are full passes.
bool open_frame() {
  if (!drawkit_support::have_display() || !drawkit_support::open_window()) return false;
  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  g_now = 0.0f;
  g_at_swap = nullptr;
  mnw.prd_FM = mnw.prd_UI = 0.02f;
  mnw.menu_up = -1;
  LANG_read_texts("Resources:text:english:Aviora.txt");
  g_OGL_inited = 1;
  mnw.top_win = 0;
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  return true;
}

struct window_alerts {
  alert_handler sink = ALERT_sink();
  window_alerts() {
    ALERT_set_sink(nullptr);
    ALERT_set_frame_handler(MACIBM_alert_window);
  }
  ~window_alerts() {
    ALERT_set_frame_handler(nullptr);
    ALERT_set_sink(sink);
  }
};

// Raises the alert, keeps the frame of its third pass with what was drawn
// for it, and dismisses it by Return.
struct alert_shot {
  frame f;
  gl_record::log log;
};
alert_shot show_alert(int type, const std::string (&line)[4]) {
  alert_shot shot;
  int swaps = 0;
  g_at_swap = [&] {
    ++swaps;
    if (swaps == 2) gl_record::start();
    if (swaps == 3) {
      shot.log = gl_record::got();
      shot.f = read_frame();
      OS_post_key(0x0D, true, false, false);
    }
  };
  __MACIBM_alert(0, line[0], line[1], line[2], line[3], type, "here.cpp", 1);
  g_at_swap = nullptr;
  return shot;
}

// The characters drawn on the text row whose glyphs stand at absolute
// height y, left to right.
std::string row_text(const gl_record::log& log, float y) {
  std::vector<drawkit_support::glyph> row;
  for (const auto& g : drawkit_support::glyphs(log))
    if (g.c != '?' && g.w > 0.0f && g.w <= 9.0f && std::fabs(g.y - y) < 1.5f) row.push_back(g);
  return drawkit_support::text_by_x(row);
}

TEST(AlertDrawing, AMessageTheAboutBoxAndTheLanguageChooser) {
  TESTKIT_NEED_WINDOW(open_frame());
  window_alerts on;
  const std::string lines[4] = {"The file could not be opened.", "It may be in use by another "
                                "program, or its folder may no longer exist.",
                                "Nothing was changed.", "Press OK to go on."};
  const alert_shot message = show_alert(ALERT_MESSAGE, lines);
  save("alert_message.png", message.f);
  // The lines stand 10 units in from the window's left edge, from y 185
  // down; glyphs sit 2 units below the text's height.
  const float x0 = 312 + 10, y0 = 274;
  EXPECT_EQ(row_text(message.log, y0 + 185 - 2), lines[0]);
  EXPECT_EQ(row_text(message.log, y0 + 65 - 2), lines[3]);
  // Inside the window differs from the background beside it.
  EXPECT_NE(at(message.f, (int)x0 + 190, 274 + 110), at(message.f, 200, 110));
  EXPECT_EQ(mnw.top_win, 0);

  const alert_shot about = show_alert(ALERT_ABOUT, lines);
  save("alert_about.png", about.f);
  const float ys[4] = {185, 145, 105, 65};
  for (int k = 0; k < 4; k++) {
    const std::string want = std::string(ALERT_about_lines[k]).substr(0, 20);
    EXPECT_EQ(row_text(about.log, y0 + ys[k] - 2).substr(0, 20), want) << k;
  }

  mnw.lang = 3;
  const std::string none[4];
  const alert_shot chooser = show_alert(ALERT_LANG, none);
  save("alert_language.png", chooser.f);
  const char* names[7] = {"English", "French", "German", "Italian", "Spanish", "Korean", "Portuguese"};
  for (int k = 0; k < 7; k++)
    EXPECT_EQ(row_text(chooser.log, y0 + 180 - 20 * k - 2), names[k]) << k;
  EXPECT_EQ(mnw.lang, 3);
}

// A pixel of the bar's row; and where the fill ends, the last column of the
// fill's colour (taken from the middle of a first call's short fill: the bare
// track is darker).
std::array<int, 3> bar_pixel(const frame& row, int x) {
  return {row[(size_t)x * 3], row[(size_t)x * 3 + 1], row[(size_t)x * 3 + 2]};
}
int bar_fill_end(const frame& row, const std::array<int, 3>& fill) {
  int end = 0;
  for (int x = 0; x < 1024; x++)
    if (bar_pixel(row, x) == fill) end = x;
  return end;
}

TEST(StartUpScreen, TheBarGrowsAHundredthACallFromTwoPercent) {
  TESTKIT_NEED_WINDOW(open_frame());
  MACIBM_startwind(-1, "initial init");
  MNW_reset_pass_state();
  std::vector<frame> bars;  // the bar's row at calls 1, 51, 101 and 102
  frame first;
  int call = 0;
  g_at_swap = [&] {
    ++call;
    if (call == 1) first = read_frame();
    if (call == 1 || call == 51 || call == 101 || call == 102) bars.push_back(drawkit_support::block(0, 15, 1024, 1));
  };
  // A redraw interval apart, every call is drawn.
  for (int k = 0; k < 102; k++) {
    g_now += STARTUP_REDRAW_SEC;
    MACIBM_showinit("Will init sound.");
  }
  g_at_swap = nullptr;
  save("startup_screen.png", first);
  ASSERT_EQ(bars.size(), 4u);

  const std::array<int, 3> fill = bar_pixel(bars[0], 18), track = bar_pixel(bars[0], 600);
  ASSERT_NE(fill, track);
  // e = 8 + 1008 r: 28 at 2 % (never less), 512 at 50 %, 1016 full; the
  // fill's colour stops 4 columns short of e, at its rim.
  EXPECT_EQ(bar_fill_end(bars[0], fill), 24);
  EXPECT_EQ(bar_fill_end(bars[1], fill), 508);
  EXPECT_EQ(bar_fill_end(bars[2], fill), 1012);
  EXPECT_EQ(bars[3], bars[2]) << "full from the 101st call on";
}

// A loading step worth many calls (an editor's start runs the bar to its end
// in one) is drawn once, with the bar its last call would show.
TEST(StartUpScreen, AStepOfManyCallsIsDrawnOnceWithItsBar) {
  TESTKIT_NEED_WINDOW(open_frame());
  MACIBM_startwind(-1, "initial init");
  MNW_reset_pass_state();
  std::vector<frame> bars;
  g_at_swap = [&] { bars.push_back(drawkit_support::block(0, 15, 1024, 1)); };
  MACIBM_showinit("first");
  g_now += STARTUP_REDRAW_SEC;
  MACIBM_showinit_steps("", 50);  // calls 2 to 51
  ASSERT_EQ(bars.size(), 2u);
  g_now += STARTUP_REDRAW_SEC;
  MACIBM_showinit_steps("", 201);
  g_at_swap = nullptr;
  ASSERT_EQ(bars.size(), 3u) << "one drawing a step";
  const std::array<int, 3> fill = bar_pixel(bars[0], 18);
  EXPECT_EQ(bar_fill_end(bars[1], fill), 508);
  EXPECT_EQ(bar_fill_end(bars[2], fill), 1012);
}

// Messages that come within the redraw interval of the last drawing are not
// drawn, but the next drawing's bar counts them; a window switch shows the
// next message at once.
TEST(StartUpScreen, MessagesWithinTheRedrawIntervalOnlyMoveTheBar) {
  TESTKIT_NEED_WINDOW(open_frame());
  MACIBM_startwind(-1, "initial init");
  MNW_reset_pass_state();
  int swaps = 0;
  std::vector<frame> bars;
  g_at_swap = [&] {
    ++swaps;
    bars.push_back(drawkit_support::block(0, 15, 1024, 1));
  };
  const float t0 = g_now;
  MACIBM_showinit("first");
  EXPECT_EQ(swaps, 1) << "the first message is drawn";
  g_now = t0 + 0.5f * STARTUP_REDRAW_SEC;
  for (int k = 0; k < 59; k++) MACIBM_showinit("within the interval");
  EXPECT_EQ(swaps, 1);
  g_now = t0 + STARTUP_REDRAW_SEC;
  MACIBM_showinit("sixty-first");
  ASSERT_EQ(swaps, 2) << "drawn once the interval is over";
  EXPECT_NE(bars[1], bars[0]) << "the bar counts the messages not drawn";
  MACIBM_startwind(-1, "again");
  MACIBM_showinit("after a switch");
  EXPECT_EQ(swaps, 3) << "a switched window's first message is drawn at once";
  g_at_swap = nullptr;
}

// Loading an aircraft composes its panel and asks for the view's background
// anew, through the image buffer every load passes its pictures through:
// while the start-up screen shows, its picture stays (it showed what was
// left in the buffer, over the picture, for the rest of the start).
TEST(StartUpScreen, ItsPictureStaysWhileTheLoadingUsesTheImageBuffer) {
  TESTKIT_NEED_WINDOW(open_frame());
  MACIBM_startwind(-1, "initial init");
  MNW_reset_pass_state();
  std::vector<frame> shots;
  g_at_swap = [&] { shots.push_back(read_frame()); };
  MACIBM_showinit("first");
  for (int k = 0; k < IMAGE_BUFFER_BYTES; k++) scratch_array[k] = (unsigned char)(k % 4 == 3 ? 255 : 37 * (k % 7));
  MACIBM_update_back_texes();
  g_now += STARTUP_REDRAW_SEC;
  MACIBM_showinit("second");
  g_at_swap = nullptr;
  ASSERT_EQ(shots.size(), 2u);
  // Above the text box and the bar only the picture is drawn.
  const size_t from = (size_t)260 * 1024 * 3;
  EXPECT_TRUE(std::equal(shots[0].begin() + (long)from, shots[0].end(), shots[1].begin() + (long)from));
}

// The view's background is sent again when its image or the window's scale
// changed, and only then; what the texture then holds is the image.
TEST(Background, AChangedImageIsSentAgainAndAnUnchangedOneIsNot) {
  TESTKIT_NEED_WINDOW(open_frame());
  MACIBM_startwind(0, "main view");
  unsigned char* image = APP_background_image();
  for (int k = 0; k < IMAGE_BUFFER_BYTES; k++) image[k] = (unsigned char)(k * 13);
  auto sends = [&] {
    const int before = g_tex_images;
    MACIBM_update_back_texes();
    return g_tex_images - before;
  };
  EXPECT_EQ(sends(), 1);
  EXPECT_EQ(sends(), 0) << "unchanged";
  image[IMAGE_BUFFER_BYTES / 2 + 1] ^= 1;  // one texel's green, in the middle
  EXPECT_EQ(sends(), 1) << "one texel changed";
  std::vector<unsigned char> held(IMAGE_BUFFER_BYTES);
  OGL_bind(480, 0);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, held.data());
  EXPECT_TRUE(std::equal(held.begin(), held.end(), image));
  const float scale = mnw.xy_scale;
  mnw.xy_scale = 1.5f;
  EXPECT_EQ(sends(), 1) << "the window's scale changes the filter";
  mnw.xy_scale = scale;
  EXPECT_EQ(sends(), 1);
  EXPECT_EQ(sends(), 0);
}

}  // namespace
