// Aviora started in its test mode with roads and rivers switched on, the
// aircraft placed 800 m short of a river of the default region and facing
// across it: the river shows as a band of water ahead where its scenery
// file puts it (against the same frame with roads and rivers switched
// off), and not once the aircraft has passed it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "tools/scenery_vectors.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// The columns of the frame's middle third where the lower half of `shot`
// shows water that `bare` (the same place without roads and rivers) does
// not: pixels of blue clearly above red and green, and brighter blue.
int water_columns(const testkit::bitmap24& shot, const testkit::bitmap24& bare) {
  int columns = 0;
  for (int x = shot.w / 3; x < shot.w * 2 / 3; x++) {
    int water = 0;
    for (int y = 0; y < shot.h / 2; y++) {
      int r, g, b, r0, g0, b0;
      shot.rgb(x, y, &r, &g, &b);
      bare.rgb(x, y, &r0, &g0, &b0);
      if (b > r + 30 && b > g + 15 && b > b0 + 20) water++;
    }
    if (water >= 3) columns++;
  }
  return columns;
}

TEST(RoadEndToEnd, ARiverShowsAheadWhereItsFilePutsIt) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // The middle of the first river's second reach; the start's heading is
  // runway 06's, 72 degrees true.
  const auto& river = scenery_vectors::features();
  const scenery_vectors::feature* f = nullptr;
  for (const auto& c : river)
    if (c.list == scenery_vectors::RIVERS && !f) f = &c;
  ASSERT_NE(f, nullptr);
  const scenery_vectors::latlon m{0.5 * (f->pts[0].lat + f->pts[1].lat), 0.5 * (f->pts[0].lon + f->pts[1].lon)};
  auto frame = [&](const char* name, double along, bool vectors) {
    const scenery_vectors::latlon p = scenery_vectors::offset(m, 72.0, along);
    {
      std::ofstream s(tree + "script.txt");
      s.precision(9);
      // the forward view without the panel (1525): the whole frame shows the world
      s << "calm\n" << (vectors ? "vectors\n" : "") << "start KSBD 0 601\nmenu 1525\nwait 20\nplace " << p.lat << " " << p.lon
        << " 120\nwait 3\nshot " << tree << name << "\nquit\n";
    }
    const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                          "AVIORA_TEST_SCRIPT=" + tree + "script.txt",
                                          "AVIORA_TEST_PERIOD=0.05"};
    EXPECT_EQ(OS_run_program(tree + "Aviora", tree, env, 180.0), 0) << testkit::read_file(tree + "Error.out");
    testkit::bitmap24 shot;
    EXPECT_TRUE(shot.load(tree + name));
    return shot;
  };
  // The frames without roads and rivers first: the program keeps its
  // switches in its preferences at the end of a run.
  const testkit::bitmap24 bare = frame("bare.bmp", -800.0, false);
  const testkit::bitmap24 passed_bare = frame("passed_bare.bmp", 800.0, false);
  const testkit::bitmap24 ahead = frame("ahead.bmp", -800.0, true);
  const testkit::bitmap24 passed = frame("passed.bmp", 800.0, true);
  ASSERT_EQ(ahead.w, 1024);
  EXPECT_GT(water_columns(ahead, bare), 1024 / 3 * 9 / 10) << "the river 800 m ahead";
  EXPECT_EQ(water_columns(passed, passed_bare), 0) << "the river 800 m behind";
  OS_remove_tree(tree);
}

}  // namespace
