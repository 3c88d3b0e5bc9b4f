// Aviora started in its test mode 40 m over the houses south-west of San
// Bernardino's field, looking along the runway's heading: by day houses,
// offices, trees and cars stand on the land, so the ground of the frame
// differs from the same frame with the ground's autogen pass silenced; at
// ten at night street lights burn there, bright points the silenced frame
// does not have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

int lum(const testkit::bitmap24& b, int x, int y) {
  int r, g, bl;
  b.rgb(x, y, &r, &g, &bl);
  return r + g + bl;
}

// The frames with and without the ground's autogen pass (drawing hook 8),
// drawn paused from the same place.
void shots(const std::string& tree, const std::string& name) {
  {
    std::ofstream s(tree + name + ".txt");
    s << "calm\nstart KSBD 0 601\nmenu 1525\nwait 5\nplace 34.026 -117.31 40\nwait 3\nkey 80\nwait 3\nshot " << tree << name
      << "_on.bmp\nhook 8 0\nwait 3\nshot " << tree << name << "_off.bmp\nquit\n";
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + name + ".txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    for (const char* k : {"_on", "_off"})
      std::ofstream(std::string(d) + "/autogen_" + name + k + ".bmp", std::ios::binary)
          << testkit::read_file(tree + name + k + ".bmp");
}

TEST(AutogenEndToEnd, TheTownGrowsByDayAndItsStreetLightsBurnAtNight) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // A first run leaves the preferences: noon in June by the program's clock.
  std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PASSES=3"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 90.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  auto set_clock = [&](float zulu_hours) {
    ASSERT_TRUE(handle_prefs(1, PRF_READ, prefs));
    mnw.zulu_time = zulu_hours * 3600.0f;
    mnw.use_sys_time = 0;
    mnw.sys_offset_hours = 0.0f;
    ASSERT_TRUE(handle_prefs(1, PRF_WRITE, prefs));
  };

  set_clock(20.0f);  // noon in California
  shots(tree, "day");
  testkit::bitmap24 on, off;
  ASSERT_TRUE(on.load(tree + "day_on.bmp"));
  ASSERT_TRUE(off.load(tree + "day_off.bmp"));
  ASSERT_EQ(on.w, off.w);
  // The lower half of the frame is ground: a good share of it now shows
  // what stands on it.
  const int ground = testkit::differing(on, off, 0, on.h / 2);
  EXPECT_GT(ground, on.w * on.h / 2 / 20) << "autogen covers at least 5 % of the ground";
  // The sky above the hills is the same.
  EXPECT_LT(testkit::differing(on, off, on.h - on.h / 8, on.h - 1), on.w * on.h / 8 / 100);

  set_clock(6.0f);  // ten at night
  shots(tree, "night");
  ASSERT_TRUE(on.load(tree + "night_on.bmp"));
  ASSERT_TRUE(off.load(tree + "night_off.bmp"));
  // Bright points that the frame without autogen lacks.
  int lit = 0;
  for (int y = 2; y < on.h / 2 + 40; y++)
    for (int x = 2; x < on.w - 2; x++)
      if (lum(on, x, y) > 300 && lum(on, x, y) > lum(off, x, y) + 150) lit++;
  EXPECT_GT(lit, 50) << "street lights burn in the town";
  OS_remove_tree(tree);
}

}  // namespace
