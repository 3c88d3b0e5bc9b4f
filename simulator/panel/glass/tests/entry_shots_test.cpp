// Aviora itself, headless, started 591 nm out from Edwards at 167,270 ft and
// 14,000 ft/s in the orbiter: its panel shows the three entry displays, the
// vertical one titled with its entry page, and the horizontal one steers the
// heading hold along the GPS course to the heading-alignment circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "platform/testkit/testkit_text_read.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// The named values of a state file.
std::map<std::string, double> state(const std::string& file) {
  std::map<std::string, double> out;
  std::istringstream in(testkit::read_file(file));
  std::string name, hex;
  double v;
  while (in >> name >> hex >> v) out[name] = v;
  return out;
}

int lum(const testkit::bitmap24& s, int x, int y) {
  int r, g, b;
  s.rgb(x, y, &r, &g, &b);
  return (r + g + b) / 3;
}

// Pixels of the box (x0, y0)..(x1, y1) (y up) brighter than the dark screen.
int lit(const testkit::bitmap24& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += lum(s, x, y) > 90;
  return n;
}

// The box read as one line: light ink on the dark screen turned dark on
// white, four times larger.
std::string read_box(const testkit::bitmap24& s, int x0, int y0, int x1, int y1) {
  const int k = 4, w = (x1 - x0) * k, h = (y1 - y0) * k;
  std::vector<unsigned char> page((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) page[(size_t)y * w + x] = (unsigned char)(255 - lum(s, x0 + x / k, y1 - 1 - y / k));
  return testkit::read_text_line(page, w, h, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789: ");
}

TEST(EntryShots, FinalGlideShowsTheEntryDisplaysAndSteers) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "script.txt") << "calm\nmenu 4808\nwait 30\nstate " << tree << "state.txt\nshot " << tree
                                     << "shot.bmp\nquit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "shot.bmp", std::string(d) + "/entry_final_glide.bmp");

  // The heading hold on the way to the circle's first fix, a few miles from
  // Edwards some 600 nm ahead: the bearing the GPS gives for Edwards itself.
  const std::map<std::string, double> st = state(tree + "state.txt");
  ASSERT_TRUE(st.count("hdg_hold") && st.count("gps_crs"));
  const double apart = std::fabs(std::remainder(st.at("hdg_hold") - st.at("gps_crs"), 360.0));
  EXPECT_LT(apart, 4.0) << "heading hold " << st.at("hdg_hold") << ", GPS course " << st.at("gps_crs");

  // The three displays side by side, each lit on its dark screen, the
  // vertical one titled with its entry page.
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "shot.bmp"));
  ASSERT_EQ(shot.w, 1024);
  ASSERT_EQ(shot.h, 768);
  for (int cx : {240, 512, 784}) EXPECT_GT(lit(shot, cx - 130, 10, cx + 130, 300), 400) << "display at x " << cx;
  // The recogniser leaves the blanks out.
  std::string title = read_box(shot, 690, 292, 920, 312);
  title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
  EXPECT_EQ(title.rfind("ENTRYTRAJECTORY", 0), 0u) << title;
  OS_remove_tree(tree);
}

}  // namespace

namespace {

// The orbiter on an 8 nm final to Edwards (the last entry start), drawn at
// 1,024 x 768: the horizontal display names the touchdown point with the
// destination the start set, and the primary display's tape read-outs,
// labels and Mach window each read whole, none under the horizon or HSI
// its loading adds.
TEST(EntryLabels, TheFinalStartsDisplaysReadTheirDestinationAndReadOuts) {
  TESTKIT_NEED_DISPLAY();
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "script.txt") << "calm\nmenu 4810\nwait 10\nkey 80\nwait 2\nstate " << tree
                                     << "state.txt\nshot " << tree << "shot.bmp\nquit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "shot.bmp", std::string(d) + "/entry_final.bmp");
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "shot.bmp"));
  ASSERT_EQ(shot.w, 1024);

  // The horizontal display (centre 512, 156): on the final the approach
  // fits 25 units a mile (the circle 4.6 nm left of the centre line), so
  // touchdown, 8 nm ahead, stands 200 units above the vehicle at -115, its
  // name 11 units left of it and 12 below.
  EXPECT_EQ(read_box(shot, 512 - 14, 156 + 73 - 3, 512 + 16, 156 + 73 + 11), "KEDW");

  // The primary display (centre 240, 156): the top row's blocks at 70 up,
  // labels 60 above a block, read-outs of 6-unit cells from 9 left of it
  // about 56 above; the airspeed's apart from the angle of attack's.
  const int top = 156 + 70;
  EXPECT_EQ(read_box(shot, 240 - 84, top + 58, 240 - 56, top + 72), "KIAS");
  EXPECT_EQ(read_box(shot, 240 + 56, top + 58, 240 + 84, top + 72), "VERT");
  const std::map<std::string, double> st = state(tree + "state.txt");
  ASSERT_TRUE(st.count("kias"));
  const std::string kias = read_box(shot, 240 - 70 - 11, top + 48, 240 - 70 + 12, top + 61);
  EXPECT_EQ(kias, std::to_string((int)st.at("kias"))) << "the airspeed read-out";
  // The Mach window between the horizon and the HSI, 2 units above the
  // centre: three places of the Mach number after the point.
  const std::string mach = read_box(shot, 240 - 6, 156 - 6, 240 + 28, 156 + 11);
  EXPECT_EQ(mach.size(), 3u) << mach;
  OS_remove_tree(tree);
}

}  // namespace
