// Aviora itself, headless, in Twin Jet 9 on the runway at KSBD: the head-up
// display is only lit symbols over the outside view. In the forward view
// without panel nothing of it darkens the view as an instrument's face
// would; in the forward view with the panel its glass and every symbol
// stand above the glare shield, none over the panel below it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

int view_lum(const testkit::bitmap24& s, int x, int y) {
  int r, g, b;
  s.rgb(x, y, &r, &g, &b);
  return (r + g + b) / 3;
}

// The HUD's ink: green well above red and no less than blue.
bool hud_ink(const testkit::bitmap24& s, int x, int y, int margin) {
  int r, g, b;
  s.rgb(x, y, &r, &g, &b);
  return g > r + margin && g >= b + margin / 2;
}

// Pixels of the box (x0, y0)..(x1, y1) (y up) that `shot` has nearly black
// where `plain` shows the lit outside view, and not in the HUD's green:
// what an instrument's face or screen leaves over the view. (The two
// views' scenes differ by a pixel here and there along the runway's edge.)
int darkened(const testkit::bitmap24& shot, const testkit::bitmap24& plain, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      n += view_lum(shot, x, y) < 40 && view_lum(plain, x, y) >= 60 && !hud_ink(shot, x, y, 10);
  return n;
}

TEST(HudCombiner, OnlyLitSymbolsOverTheOutsideViewAboveTheGlareShield) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "script.txt") << "calm\nplane Aircraft:Business Jets:Twin Jet 9:Twin Jet 9.acf\n"
                                     << "start KSBD 0 601\nwait 20\nmenu 1524\nwait 5\nshot " << tree
                                     << "hud.bmp\nmenu 1525\nwait 5\nshot " << tree << "plain.bmp\nmenu 1500\nwait 5\nshot "
                                     << tree << "panel.bmp\nquit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    for (const char* name : {"hud", "panel"})
      OS_copy_file(tree + name + ".bmp", std::string(d) + "/hud_combiner_" + name + ".bmp");

  testkit::bitmap24 hud, plain, panel;
  ASSERT_TRUE(hud.load(tree + "hud.bmp"));
  ASSERT_TRUE(plain.load(tree + "plain.bmp"));
  ASSERT_TRUE(panel.load(tree + "panel.bmp"));
  ASSERT_EQ(hud.w, 1024);
  ASSERT_EQ(hud.h, 768);

  // The forward view: round the screen centre, where the HUD's slots lie
  // (the design's centre 512, 384 is the screen's), nothing opaque.
  int symbols = 0;
  for (int y = 250; y < 560; y++)
    for (int x = 300; x < 730; x++) symbols += hud_ink(hud, x, y, 40);
  EXPECT_GT(symbols, 1000) << "the HUD's symbols";
  EXPECT_LT(darkened(hud, plain, 300, 250, 730, 560), 300);

  // The forward view with the panel, the same outside view: the glass
  // (x 362..662, y 346..546) over it holds nothing opaque, and between the
  // glare shield's edge (some 338) and the panel's top instruments (300)
  // no symbol shows.
  EXPECT_LT(darkened(panel, plain, 362, 346, 662, 546), 300);
  int below = 0;
  for (int y = 300; y < 336; y++)
    for (int x = 362; x < 662; x++) below += hud_ink(panel, x, y, 40);
  EXPECT_EQ(below, 0) << "HUD symbols over the glare shield";
  int on_glass = 0;
  for (int y = 346; y < 546; y++)
    for (int x = 362; x < 662; x++) on_glass += hud_ink(panel, x, y, 40);
  EXPECT_GT(on_glass, 1000) << "the HUD's symbols on the glass";
  OS_remove_tree(tree);
}

}  // namespace
