// Aviora itself, headless, in Twin Jet 9 on the runway at KSBD with its
// engines running (so its avionics and HUD are on): the HUD's green
// symbology and the approach boxes stand round the screen centre in the
// forward view without panel, and are gone from the same view without HUD;
// with the panel its terrain inset shows the sky above the horizon.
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

TEST(HudShots, SymbologyAndBoxesInTheForwardView) {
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
    for (const char* name : {"hud", "plain", "panel"})
      OS_copy_file(tree + name + ".bmp", std::string(d) + "/hud_" + name + ".bmp");

  testkit::bitmap24 hud, plain;
  ASSERT_TRUE(hud.load(tree + "hud.bmp"));
  ASSERT_TRUE(plain.load(tree + "plain.bmp"));
  const int with = green_dominant(hud), without = green_dominant(plain);
  EXPECT_GT(with, without + 300) << "with the HUD " << with << ", without " << without;

  // With the panel, the terrain inset at (787, 200) of the twin jet's face,
  // at 0.6 of its size: the sky colour (0.7, 0.8, 1.0) x the
  // instrument brightness above its horizon, the ground below.
  testkit::bitmap24 panel;
  ASSERT_TRUE(panel.load(tree + "panel.bmp"));
  ASSERT_EQ(panel.w, 1024);
  int r, g, b;
  panel.rgb(787, 200 + 36, &r, &g, &b);
  EXPECT_GT(b, 100);
  EXPECT_NEAR(r, 0.7 * b, 3.0) << r << " " << g << " " << b;
  EXPECT_NEAR(g, 0.8 * b, 3.0) << r << " " << g << " " << b;
  int r2, g2, b2;
  panel.rgb(787, 200 - 30, &r2, &g2, &b2);
  EXPECT_GT(std::abs(b2 - b) + std::abs(r2 - r), 40) << r2 << " " << g2 << " " << b2;
  OS_remove_tree(tree);
}

}  // namespace
