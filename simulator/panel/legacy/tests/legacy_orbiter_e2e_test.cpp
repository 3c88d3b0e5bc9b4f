// Aviora itself, headless, with the winged orbiter of the legacy panel on
// San Bernardino's runway: its entry display draws the plot frame and a page
// title, the synthetic-vision inset shows sky above the horizon and
// textured ground below it, and the run leaves no alert in Error.out. The
// slots are found where the design puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"
#include "tools/make_aircraft_designs.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

struct slot {
  float x = 0, y = 0, size = 1;
  bool found = false;
};

// The first slot of `type` on the orbiter's legacy panel.
slot slot_of(int type) {
  auto v = std::make_unique<veh_struct>();
  aircraft_designs::build_orbiter_legacy(*v);
  for (int s = 0; s < (int)(sizeof v->ins_type / sizeof v->ins_type[0]); s++)
    if (v->ins_type[s] == type) return {v->ins_x[s], v->ins_y[s], v->ins_size[s], true};
  return {};
}

bool green(const testkit::bitmap24& s, int x, int y) {
  int r, g, b;
  s.rgb(x, y, &r, &g, &b);
  return g > r + 20 && g > b + 20;
}
// The green pixels of a line of n pixels from (x, y), a column when
// `column` is set, else a row; the best of that line and the one before it
// (a frame's far edge falls on the last pixel inside its size). The
// display's dark green lines.
int green_on_line(const testkit::bitmap24& s, bool column, int x, int y, int n) {
  int best = 0;
  for (int back : {1, 0}) {
    int count = 0;
    for (int k = 0; k < n; k++)
      count += column ? green(s, x - back, y + k) : green(s, x + k, y - back);
    best = std::max(best, count);
  }
  return best;
}

// The box read as one line: the green ink (the title stands on the grey
// panel above the screen) turned black on white, four times larger.
std::string read_box(const testkit::bitmap24& s, int x0, int y0, int x1, int y1) {
  const int k = 4, w = (x1 - x0) * k, h = (y1 - y0) * k;
  std::vector<unsigned char> page((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) page[(size_t)y * w + x] = green(s, x0 + x / k, y1 - 1 - y / k) ? 0 : 255;
  return testkit::read_text_line(page, w, h, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789: ");
}

// What a band of the inset holds: pixels with blue above red, and the
// number of distinct colours (in steps of 8 levels).
struct band {
  int pixels = 0, blue_over_red = 0, colours = 0;
};
band band_of(const testkit::bitmap24& s, int x0, int x1, int y0, int y1) {
  band out;
  std::set<int> seen;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) {
      int r, g, b;
      s.rgb(x, y, &r, &g, &b);
      out.pixels++;
      out.blue_over_red += b > r;
      seen.insert((r / 8) << 10 | (g / 8) << 5 | (b / 8));
    }
  out.colours = (int)seen.size();
  return out;
}

TEST(LegacyOrbiterEndToEnd, OnTheRunwayTheEntryDisplayAndSyntheticVisionDraw) {
  TESTKIT_NEED_DISPLAY();
  const slot entry = slot_of(190), vision = slot_of(191);
  ASSERT_TRUE(entry.found && vision.found) << "the design carries the entry and synthetic-vision displays";

  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "script.txt") << "plane " << aircraft_designs::kOrbiterLegacyPath << "\n"
                                     << "calm\nstart KSBD 0 601\nwait 30\nshot " << tree << "shot.bmp\nquit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    OS_copy_file(tree + "shot.bmp", std::string(d) + "/legacy_orbiter_runway.bmp");
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;

  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "shot.bmp"));
  ASSERT_EQ(shot.w, 1024);
  ASSERT_EQ(shot.h, 768);

  // The entry display's plot frame, x -67..111 and y -98..98 from its
  // origin (unscaled): its four edges in the display's green.
  const int ex = (int)entry.x, ey = (int)entry.y;
  EXPECT_GT(green_on_line(shot, true, ex - 67, ey - 90, 181), 150) << "left edge";
  EXPECT_GT(green_on_line(shot, true, ex + 111, ey - 90, 181), 150) << "right edge";
  EXPECT_GT(green_on_line(shot, false, ex - 60, ey - 98, 165), 140) << "bottom edge";
  EXPECT_GT(green_on_line(shot, false, ex - 60, ey + 98, 165), 140) << "top edge";
  // Its title at (-110, 130), one of the seven pages' (the glyphs set
  // small letters as small capitals; the recogniser leaves the blanks out).
  std::string title = read_box(shot, ex - 112, ey + 126, ex + 116, ey + 142);
  title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
  // The small glyphs lose a letter now and then; the longest words stay.
  const bool known = title.find("TRAJECTORY") != std::string::npos || title.find("SITUATION") != std::string::npos;
  EXPECT_TRUE(known) << "title read \"" << title << "\"";

  // The synthetic-vision inset: 83 units each side of the slot's origin,
  // from 10 below it to 138 above, scaled by the slot. A band of its upper
  // quarter and one of its lower fifth, between the side tapes.
  const float s = vision.size;
  const int x0 = (int)(vision.x - 30 * s), x1 = (int)(vision.x + 30 * s);
  const int bottom = (int)(vision.y - 10 * s), top = (int)(vision.y + 138 * s);
  const int h = top - bottom;
  const band sky = band_of(shot, x0, x1, top - h / 4, top - 4);
  const band ground = band_of(shot, x0, x1, bottom + 3, bottom + h / 5);
  EXPECT_GT(sky.blue_over_red, sky.pixels * 9 / 10) << "the sky above the horizon";
  EXPECT_LT(ground.blue_over_red, ground.pixels / 2) << "no sky below the horizon";
  EXPECT_GE(ground.colours, 8) << "the ground textured, not one flat colour";
  OS_remove_tree(tree);
}

}  // namespace
