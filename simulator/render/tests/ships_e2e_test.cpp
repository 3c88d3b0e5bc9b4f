// Aviora started in its test mode on the default region's vessel starts: on
// the approach to the carrier and to the oil rig the vessel stands ahead of
// the aircraft, in the middle of the frame, where the same frame with the
// ground's scenery pass (drawing hook 8) silenced shows only sea; on the
// carrier's catapult the aircraft rests on the deck, waiting for the
// launch, while the carrier sails on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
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

std::map<std::string, double> read_state(const std::string& file) {
  std::map<std::string, double> v;
  std::istringstream in(testkit::read_file(file));
  std::string name, hex;
  double value;
  while (in >> name >> hex >> value) v[name] = value;
  return v;
}

void keep_shot(const std::string& tree, const std::string& name) {
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    std::ofstream(std::string(d) + "/ships_" + name, std::ios::binary) << testkit::read_file(tree + name);
}

TEST(ShipsEndToEnd, VesselsStandAheadOnTheirApproachesAndTheCatapultHolds) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ostringstream s;
  s << "calm\nwait 5\n";
  // Each approach seen forward without the panel 2 s on, then paused: the frame with and without the ship pass.
  for (const char* start : {"4801", "4803"})
    s << "menu " << start << "\nmenu 1525\nwait 40\nkey 80\nwait 3\nshot " << tree << "approach_" << start
      << "_on.bmp\nhook 8 0\nwait 3\nshot " << tree << "approach_" << start << "_off.bmp\nhook 8 1\nkey 80\nwait 2\n";
  s << "menu 4204\nwait 5\nstate " << tree << "catapult.txt\nshot " << tree << "catapult.bmp\nwait 40\nstate "
    << tree << "catapult_later.txt\nquit\n";
  std::ofstream(tree + "ships.txt") << s.str();
  // Only the passes before the shots rasterised: the shots come out the same.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "ships.txt", "AVIORA_TEST_PERIOD=0.05",
                                        testkit::kThinDrawing};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 300.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("I can't find one in the area!"), std::string::npos) << errors;

  for (const char* start : {"4801", "4803"}) {
    const std::string on_name = std::string("approach_") + start + "_on.bmp";
    const std::string off_name = std::string("approach_") + start + "_off.bmp";
    keep_shot(tree, on_name);
    keep_shot(tree, off_name);
    testkit::bitmap24 on, off;
    ASSERT_TRUE(on.load(tree + on_name));
    ASSERT_TRUE(off.load(tree + off_name));
    ASSERT_EQ(on.w, off.w);
    // The vessel lies straight ahead, below the eye line: the middle fifth
    // of the frame's width between a fifth and half its height differs.
    const int x1 = on.w * 2 / 5, x2 = on.w * 3 / 5, y1 = on.h / 5, y2 = on.h / 2;
    int hull = 0;
    for (int y = y1; y < y2; y++)
      for (int x = x1; x < x2; x++) {
        int r1, g1, b1, r2, g2, b2;
        on.rgb(x, y, &r1, &g1, &b1);
        off.rgb(x, y, &r2, &g2, &b2);
        if (std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 30) hull++;
      }
    EXPECT_GT(hull, 80) << "the vessel of start " << start << " stands ahead";
    // the sky at the top of the frame is the same
    EXPECT_LT(testkit::differing(on, off, on.h - on.h / 10, on.h - 1), on.w * on.h / 10 / 100) << start;
  }

  keep_shot(tree, "catapult.bmp");
  keep_shot(tree, "catapult.txt");
  keep_shot(tree, "catapult_later.txt");
  auto first = read_state(tree + "catapult.txt");
  auto later = read_state(tree + "catapult_later.txt");
  EXPECT_EQ(first["over_carr"], 1.0);
  EXPECT_EQ(first["surf_tex"], 156.0);
  EXPECT_EQ(first["cat_waiting"], 1.0);
  // resting on the deck, 21 m above the carrier's waterline
  EXPECT_NEAR(first["contact"], first["boat_y0"] + 21.0, 1.0);
  EXPECT_EQ(later["cat_waiting"], 1.0) << "held for the launch";
  const double dt = later["totl_time"] - first["totl_time"];
  ASSERT_GT(dt, 1.5);
  const double moved = std::hypot(later["boat_x0"] - first["boat_x0"], later["boat_z0"] - first["boat_z0"]);
  EXPECT_NEAR(moved, 15.0 * dt, 15.0 * dt * 0.05);
  // The aircraft rides with the carrier, held at the catapult.
  const double rel_x = later["x"] - later["boat_x0"] - (first["x"] - first["boat_x0"]);
  const double rel_z = later["z"] - later["boat_z0"] - (first["z"] - first["boat_z0"]);
  EXPECT_LT(std::hypot(rel_x, rel_z), 2.0) << "the aircraft slid along the deck";
  EXPECT_EQ(later["over_carr"], 1.0) << "still on the deck";
  OS_remove_tree(tree);
}

}  // namespace
