// The rendering options window used through clicks posted into the frame's
// real event procedure. The texts it draws, the plug-in events, the loads
// and the flight start a language change sets off are recorded.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/list_support.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/rendering_window.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/ui/tests/window_shot.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

std::vector<std::string> g_calls;  // loads, starts and plug-in events in order
bool g_null_driver = false;

extern "C" int __wrap__Z10load_planei(int p) {
  g_calls.push_back("load_plane " + std::to_string(p) + (veh[p].path[0] == 0 && veh[p].name[0] == 0 ? " default" : ""));
  return 1;
}
extern "C" void __wrap__Z11load_regioni(int t) { g_calls.push_back("load_region " + std::to_string(t)); }
extern "C" void __wrap__Z10init_flt_0ii(int a, int b) {
  g_calls.push_back("init_flt_0 " + std::to_string(a) + " " + std::to_string(b));
}
extern "C" int __wrap__Z12AVPEventHookiffll(int e, float, float, long, long) {
  g_calls.push_back("event " + std::to_string(e));
  return 1;
}
extern "C" const GLubyte* __real_glGetString(GLenum);
extern "C" const GLubyte* __wrap_glGetString(GLenum what) { return g_null_driver ? nullptr : __real_glGetString(what); }

namespace {

class RenderingWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    set.numacf = 1;  // no traffic to load when the window opens
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    app_path = std::string(AVIORA_RUN_DIR) + "/";
    men_path = app_path + "Resources:menus:";
    txt_path = app_path + "Resources:text:";
    mnw.lang = 0;
    mnw.col_res_req = 32;
    mnw.prd_max = 0.08f;
    mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.col_res_now = 32;
    set.numacf = 1;
    set.drawvectors = set.drawcars = 0;
    ren.FOV = 45.0f;
    ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1.0f;
    std::memset(ren.tex_vram, 0, sizeof ren.tex_vram);
    std::snprintf(veh[0].path, sizeof veh[0].path, "somewhere.acf");
    std::snprintf(veh[0].name, sizeof veh[0].name, "somewhere.acf");
    g_calls.clear();
    g_null_driver = false;
    ls::set_page([] {
      if (mnw.top_win == ls::kWindow) manage_ren();
    });
    ls::pass();
  }
  void TearDown() override {
    ls::set_page(nullptr);
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  }
  void draw() {
    g_texts.clear();
    ls::pass();
  }
  static std::string text_at(float x, float y) { return drawn_text_at(x, y); }
};

TEST_F(RenderingWindow, TheColourDepthIsSixteenOrThirtyTwo) {
  for (auto [asked, kept] : {std::pair{24, 16}, {32, 32}, {16, 16}, {0, 16}}) {
    mnw.col_res_req = asked;
    draw();
    EXPECT_EQ(mnw.col_res_req, kept) << asked;
  }
}

TEST_F(RenderingWindow, AnyLanguageClickStartsOverWithTheDefaultAircraft) {
  try {
    ls::click(740, 601);  // English, the one chosen
  } catch (const XException& e) {
    FAIL() << e.c1_ << " " << e.c2_ << " " << e.c3_ << " " << e.file_ << ":" << e.line_;
  }
  EXPECT_EQ(mnw.lang, 0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"load_plane 0 default", "load_region 1", "init_flt_0 608 601"}));
  EXPECT_EQ(stl.text[400], "Screen");  // the texts read again
}

TEST_F(RenderingWindow, TheCountTheCarsAndTheFrameRateFloor) {
  set.numacf = 10;
  ls::pass();
  ls::click(55, 568);  // the count's tens up
  EXPECT_EQ(set.numacf, 10);
  EXPECT_EQ(g_calls, std::vector<std::string>{"event 7"});
  // Cars only with the roads.
  set.drawcars = 1;
  ls::pass();
  EXPECT_EQ(set.drawcars, 0);
  ls::click(270, 550);  // cars on
  EXPECT_EQ(set.drawcars, 0);
  ls::click(270, 580);  // roads on
  ls::click(270, 550);
  EXPECT_EQ(set.drawcars, 1);
  ls::click(270, 580);  // roads off
  EXPECT_EQ(set.drawcars, 0);
  // The floor as a rate within 12.5 .. 99.9.
  for (auto [period, kept] : {std::pair{0.08f, 0.08f}, {1.0f, 0.08f}, {0.001f, 1.0f / 99.9f}, {0.0f, 1.0f / 99.9f}}) {
    mnw.prd_max = period;
    ls::pass();
    EXPECT_NEAR(mnw.prd_max, kept, 1e-7f) << period;
  }
}

TEST_F(RenderingWindow, TheVideoMemoryLines) {
  stl.text[145] = "%.6f MB";
  std::array<std::string, 4> lines = video_memory_lines();
  EXPECT_EQ(lines[0], "3.145728 MB");  // 1,024 x 768 x 4 bytes
  for (int t = 500; t < 750; t++) ren.tex_vram[t] = 1000;
  for (int t = 7000; t < 7350; t++) ren.tex_vram[t] = 1000;
  ren.tex_vram[1000] = -5;  // an empty slot
  lines = video_memory_lines();
  EXPECT_EQ(lines[0], "3.745728 MB");
  EXPECT_EQ(lines[1], "250 object textures (50%)");
  EXPECT_EQ(lines[2], "0 terrain textures (0%)");
  EXPECT_EQ(lines[3], "350 border textures (50%)");
  // Texts that are not formats of the numbers passed give way to the built-in ones.
  for (const char* bad : {"%s MB", "%n%.1f", "%.1f %.1f", "%*f", "%.1f%", "%99999f"}) {
    stl.text[145] = bad;
    EXPECT_EQ(video_memory_lines()[0], "3.7 MB of video memory in use") << bad;
  }
  stl.text[146] = "%d objects %.0f";
  EXPECT_EQ(video_memory_lines()[1], "250 object textures (50%)");
  stl.text[146] = "%.0f %.0f" + std::string(600, 'x');  // cut to 499 characters
  EXPECT_EQ(video_memory_lines()[1], "250 50" + std::string(490, 'x'));
  // Drawn in the window's information panel.
  stl.text[145] = "%.1f MB";
  stl.text[146] = "%.0f object textures (%.0f%%)";
  draw();
  EXPECT_EQ(text_at(30, 55), "3.7 MB");
  EXPECT_EQ(text_at(30, 25), "350 border textures (50%)");
  keep_window_shot("rendering_window");
}

TEST_F(RenderingWindow, ANullDriverStringShowsNothing) {
  draw();
  EXPECT_NE(text_at(150, 125), "");
  g_null_driver = true;
  draw();
  EXPECT_EQ(text_at(150, 125), "");
  EXPECT_EQ(text_at(150, 115), "");
  EXPECT_EQ(text_at(350, 115), "");
}

}  // namespace
