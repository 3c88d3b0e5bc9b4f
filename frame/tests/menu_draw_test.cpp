// The menu bar and an open menu as drawn in a real window: the shipped
// English menus of the simulator, opened by real clicks through the event
// procedure, read back from the frame. The frame is also written as a BMP
// ("menu_open.bmp" in the test's folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/tests/file_fixtures.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {
float g_now = 0.0f;
float test_clock() { return g_now; }
}  // namespace

void APPLICATION_update() { OGL_plot_background(); }
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

namespace {

struct rgb {
  int r, g, b;
  bool operator==(const rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const rgb& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The drawn frame, bottom row first, 3 bytes a pixel.
struct frame_pixels {
  int w = 1024, h = 768;
  std::vector<unsigned char> px;
  rgb at(float x, float y) const {
    const unsigned char* p = &px[((size_t)y * w + (size_t)x) * 3];
    return {p[0], p[1], p[2]};
  }
};

// Draws what a pass draws after the program's update and reads it back
// before the swap.
frame_pixels draw_and_read() {
  OGL_plot_background();
  MACIBM_draw_menus();
  glFinish();
  frame_pixels f;
  f.px.resize((size_t)f.w * f.h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, f.w, f.h, GL_RGB, GL_UNSIGNED_BYTE, f.px.data());
  return f;
}

void write_bmp(const std::string& path, const frame_pixels& f) {
  const int row = f.w * 3;  // already a multiple of 4
  const int size = 54 + row * f.h;
  unsigned char head[54] = {'B', 'M'};
  auto put32 = [&](int at, int v) {
    for (int i = 0; i < 4; i++) head[at + i] = (unsigned char)(v >> (8 * i));
  };
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, f.w);
  put32(22, f.h);
  head[26] = 1;
  head[28] = 24;
  put32(34, row * f.h);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(head, 1, sizeof head, out);
  for (int y = 0; y < f.h; y++)
    for (int x = 0; x < f.w; x++) {
      const unsigned char* p = &f.px[((size_t)y * f.w + x) * 3];
      const unsigned char bgr[3] = {p[2], p[1], p[0]};
      std::fwrite(bgr, 1, 3, out);
    }
  std::fclose(out);
}

void pass_at(float t) {
  g_now = t;
  MACIBM_event_proc();
}
void move_to(float x, float y) { OS_post_mouse_move((int)x, 768 - (int)y); }
void click_at(float x, float y) {
  move_to(x, y);
  OS_post_mouse_button(false, true, (int)x, 768 - (int)y);
  OS_post_mouse_button(false, false, (int)x, 768 - (int)y);
}

TEST(MenuDrawing, BarTitlesAndTheOpenMenu) {
  TESTKIT_NEED_DISPLAY();
  const std::string dir = fixtures::test_folder();

  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_paths(std::string(AVIORA_RUN_DIR) + "/Aviora");
  MACIBM_init_tables();
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  mnw.col_res_now = 32;
  mnw.set_res_now = 0;
  MACIBM_virtual_screen(1);
  ASSERT_EQ(MACIBM_getcontext(), 1);
  // The test posts its pointer; the display's own pointer is not the test's.
  OS_pointer_from_posts_only(true);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glAlphaFunc(GL_GREATER, 0.0f);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint units = 0;
  glGetIntegerv(0x84E2 /* GL_MAX_TEXTURE_UNITS_ARB */, &units);
  ren.num_tex_units = units;
  ASSERT_NE(OGL_texbmp(-100, 468, -110, "interface.png"), 0);
  MACIBM_init_interface_colours();
  MNW_reset_pass_state();
  MNW_set_clock(test_clock);
  mnw.lang = 0;
  MACIBM_read_menus("Aviora.txt");
  ASSERT_EQ(stl.menu_name[1], "Location");
  MACIBM_startwind(0, "menu drawing test");
  os_event paint;
  paint.type = OS_EV_PAINT;
  IBM_handlewin(paint);
  pass_at(0.0f);

  // In the simulator's main view the bar shows only while the mouse is at the top.
  move_to(600.0f, 300.0f);
  pass_at(0.1f);
  frame_pixels f = draw_and_read();
  const rgb background = f.at(900.0f, 300.0f);
  EXPECT_EQ(f.at(900.0f, 759.0f), background);
  move_to(600.0f, 760.0f);
  pass_at(0.2f);
  f = draw_and_read();
  EXPECT_NE(f.at(900.0f, 759.0f), background);

  // "Location" opened by a click; the mouse then rests on its first item.
  const int m = 1;
  click_at((mnw.menux1[m] + mnw.menux2[m]) * 0.5f, 759.0f);
  pass_at(0.3f);
  ASSERT_EQ(mnw.menu_up, m);
  const float x2 = mnw.itemx2[m][0];
  move_to(x2 - 4.0f, mnw.itemy1[m][0] + 6.0f);
  pass_at(0.4f);
  ASSERT_EQ(mnw.menu_up, m);
  f = draw_and_read();
  write_bmp(dir + "menu_open.bmp", f);

  // The menu's panel covers its items; the hovered row and the open menu's
  // title are shaded.
  const rgb row0 = f.at(x2 - 4.0f, mnw.itemy1[m][0] + 6.0f);
  const rgb row1 = f.at(x2 - 4.0f, mnw.itemy1[m][1] + 6.0f);
  EXPECT_NE(row1, background);
  EXPECT_NE(row0, row1);
  EXPECT_EQ(f.at(x2 + 4.0f, mnw.itemy1[m][1] + 6.0f), background);
  EXPECT_NE(f.at(mnw.menux1[m] + 2.0f, 752.0f), f.at(mnw.menux1[0] + 2.0f, 752.0f));

  // Moving along the bar switches to the menu under the mouse.
  move_to((mnw.menux1[2] + mnw.menux2[2]) * 0.5f, 759.0f);
  pass_at(0.5f);
  EXPECT_EQ(mnw.menu_up, 2);
  OS_destroy_window();
}

}  // namespace
