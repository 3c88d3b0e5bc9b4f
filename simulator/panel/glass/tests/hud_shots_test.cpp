// Aviora itself, headless, in Twin Jet 9 on the runway at KSBD with its
// engines running (so its avionics and HUD are on): the HUD's green
// symbology and the approach boxes stand round the screen centre in the
// forward view without panel, and are gone from the same view without HUD;
// with the panel its terrain inset shows the sky above the horizon, and
// the HUD's glass and symbols stand above the glare shield.
#include <gtest/gtest.h>

#include <cmath>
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

// Pixels round the screen centre whose green stands well above red and blue.
int green_dominant(const testkit::bitmap24& s) {
  int n = 0;
  for (int y = s.h / 2 - 200; y < s.h / 2 + 200; y++)
    for (int x = s.w / 2 - 250; x < s.w / 2 + 250; x++) {
      int r, g, b;
      s.rgb(x, y, &r, &g, &b);
      n += (g > 90 && g > r + 40 && g > b + 40) ? 1 : 0;
    }
  return n;
}

// Aviora run in Twin Jet 9 on the runway at KSBD, its three pictures
// loaded: the forward view with the HUD, the same without it and the
// forward view with the panel. A failure is recorded when the run or a
// picture fails.
struct twin_jet_views {
  testkit::bitmap24 hud, plain, panel;
};
void run_twin_jet(twin_jet_views& v, const char* kept_as) {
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
    for (const char* name : {"hud", "plain", "panel"})
      OS_copy_file(tree + name + ".bmp", std::string(d) + "/" + kept_as + name + ".bmp");
  ASSERT_TRUE(v.hud.load(tree + "hud.bmp"));
  ASSERT_TRUE(v.plain.load(tree + "plain.bmp"));
  ASSERT_TRUE(v.panel.load(tree + "panel.bmp"));
  OS_remove_tree(tree);
}

TEST(HudShots, SymbologyAndBoxesInTheForwardView) {
  TESTKIT_NEED_DISPLAY();
  twin_jet_views v;
  run_twin_jet(v, "hud_");
  if (HasFatalFailure()) return;
  const testkit::bitmap24 &hud = v.hud, &plain = v.plain, &panel = v.panel;
  const int with = green_dominant(hud), without = green_dominant(plain);
  EXPECT_GT(with, without + 300) << "with the HUD " << with << ", without " << without;

  // With the panel, the terrain inset at (787, 200) of the twin jet's face,
  // at 0.6 of its size: the sky colour (0.7, 0.8, 1.0) x the
  // instrument brightness above its horizon, the ground below.
  ASSERT_EQ(panel.w, 1024);
  int r, g, b;
  panel.rgb(787, 200 + 36, &r, &g, &b);
  EXPECT_GT(b, 100);
  EXPECT_NEAR(r, 0.7 * b, 3.0) << r << " " << g << " " << b;
  EXPECT_NEAR(g, 0.8 * b, 3.0) << r << " " << g << " " << b;
  int r2, g2, b2;
  panel.rgb(787, 200 - 30, &r2, &g2, &b2);
  EXPECT_GT(std::abs(b2 - b) + std::abs(r2 - r), 40) << r2 << " " << g2 << " " << b2;
}

// The HUD is only lit symbols over the outside view. In the forward view
// without panel nothing of it darkens the view as an instrument's face
// would; in the forward view with the panel its glass and every symbol
// stand above the glare shield, none over the panel below it.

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
  twin_jet_views v;
  run_twin_jet(v, "hud_combiner_");
  if (HasFatalFailure()) return;
  const testkit::bitmap24 &hud = v.hud, &plain = v.plain, &panel = v.panel;
  ASSERT_EQ(hud.w, 1024);
  ASSERT_EQ(hud.h, 768);

  // The forward view: round the screen centre, where the HUD's slots lie
  // (the design's centre 512, 384 is the screen's), nothing opaque.
  int symbols = 0;
  for (int y = 250; y < 560; y++)
    for (int x = 300; x < 730; x++) symbols += hud_ink(hud, x, y, 40);
  EXPECT_GT(symbols, 1000) << "the HUD's symbols";
  // The two shots' outside views may differ along the horizon by a small
  // pitch of the aircraft settling on its gear (some hundreds of pixels of
  // the runway's far edge); an instrument's face left in the HUD darkens a
  // disc of some ten thousand.
  EXPECT_LT(darkened(hud, plain, 300, 250, 730, 560), 2000);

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
}

}  // namespace
