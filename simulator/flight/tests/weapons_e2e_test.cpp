// Aviora itself with the armed design on an approach: the release mode set
// to pairs on the panel, all weapons armed and the fire key held for 40
// passes fire the gun at its rate with tracers in view ahead, launch the
// rockets, one missile and the pair of bombs, which fall to the ground
// nearly as fast as in a vacuum and leave dark marks seen from above; the
// next press launches the other missile; the aircraft flies on and nothing
// raises an alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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

struct station {
  int type = 0, mode = 0;
  double x = 0, y = 0, z = 0, rounds = 0, impact = 0;
};
struct weapons {
  double time = -1.0;
  std::map<int, station> slot;
  int shots = 0;
};

weapons read_weapons(const std::string& path) {
  weapons out;
  std::istringstream in(testkit::read_file(path));
  std::string word;
  while (in >> word) {
    if (word == "time") {
      in >> out.time;
    } else if (word == "wpn") {
      int en = 0;
      station s;
      in >> en >> s.type >> s.mode >> s.x >> s.y >> s.z >> s.rounds >> s.impact;
      out.slot[en] = s;
    } else if (word == "bro") {
      int type = 0;
      double x, y, z;
      in >> type >> x >> y >> z;
      out.shots += type == 3;
    }
  }
  return out;
}

// Near-white pixels in the middle of a 24-bit screenshot.
int bright_middle(const std::string& path) {
  const std::string b = testkit::read_file(path);
  if (b.size() < 54) return -1;
  int w = 0, h = 0;
  std::memcpy(&w, &b[18], 4);
  std::memcpy(&h, &b[22], 4);
  const int row = (w * 3 + 3) & ~3;
  int n = 0;
  for (int y = h / 2 - 150; y < h / 2 + 150; y++)
    for (int x = w / 2 - 150; x < w / 2 + 150; x++) {
      const std::size_t at = 54 + (std::size_t)y * row + (std::size_t)x * 3;
      if (at + 2 < b.size() && (unsigned char)b[at] > 235 && (unsigned char)b[at + 1] > 235 &&
          (unsigned char)b[at + 2] > 235)
        n++;
    }
  return n;
}

// The orbit view tilted to its stop (81 degrees down), drawn out a little
// (one view action a frame) and the instruments hidden, with four seconds
// for the camera to settle; then, paused, wt.txt, top.bmp and the same frame
// with the marks hidden (drawing hook 8 answering 0) in top_bare.bmp.
std::string from_above() {
  std::string s = "menu 1520\nwait 2\nkey 38 200\nwait 2\n";
  for (int i = 0; i < 15; i++) s += "menu 1528\nwait 1\n";
  return s + "hook 13 0\nhook 15 0\nwait 191\nkey 80\nwait 2\nweapons wt.txt\nshot top.bmp\nhook 8 0\nwait 2\n"
             "shot top_bare.bmp\nhook 8 1\nkey 80\n";
}

// The largest 8-connected cluster of pixels that are near black in `with`
// and clearly brighter in `without`. Hook 8 also hides trees and scenery
// objects, but those are neither that dark nor gone as a dark blob.
int largest_dark_blob(const testkit::bitmap24& with, const testkit::bitmap24& without) {
  if (with.w != without.w || with.h != without.h) return -1;
  std::vector<char> dark((std::size_t)with.w * with.h, 0);
  for (int y = 0; y < with.h; y++)
    for (int x = 0; x < with.w; x++) {
      int r, g, b, r0, g0, b0;
      with.rgb(x, y, &r, &g, &b);
      without.rgb(x, y, &r0, &g0, &b0);
      dark[(std::size_t)y * with.w + x] = r + g + b < 60 && r0 + g0 + b0 - (r + g + b) > 60;
    }
  int best = 0;
  std::vector<int> stack;
  for (int start = 0; start < (int)dark.size(); start++) {
    if (!dark[start]) continue;
    int n = 0;
    dark[start] = 0;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back(), x = at % with.w, y = at / with.w;
      stack.pop_back();
      n++;
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
          const int nx = x + dx, ny = y + dy, next = ny * with.w + nx;
          if (nx < 0 || ny < 0 || nx >= with.w || ny >= with.h || !dark[next]) continue;
          dark[next] = 0;
          stack.push_back(next);
        }
    }
    best = std::max(best, n);
  }
  return best;
}

TEST(WeaponsEndToEnd, TheArmedDesignFiresItsGunRocketsMissileAndBomb) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree =
      testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils", "Weapons"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "weapons.script";
  std::ofstream(script) << "plane Aircraft:Fighters:Attack Trainer 2:Attack Trainer 2.acf\n"
                        << "calm\n"
                        << "start KSBD 0 603\n"
                        << "wait 20\n"
                        << "click 846 66\n"  // the release mode's knob, one step: pairs
                        << "wait 2\n"
                        << "shot before.bmp\n"
                        << "weapons w0.txt\n"
                        << "arm A\n"
                        << "fire 40\n"
                        << "weapons w1.txt\n"
                        << "shot after.bmp\n"
                        << "wait 50\n"
                        << "weapons w2.txt\n"
                        << "state s2.txt\n"
                        << "fire 2\n"  // the other missile, so the wings carry even loads
                        << "wait 500\n"
                        << from_above()  // just after the bombs met the ground
                        << "wait 140\n"
                        << "weapons w3.txt\n"
                        << "state s3.txt\n"
                        << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_PERIOD=0.02",
                                        testkit::kThinDrawing};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  const std::string log = testkit::read_file(tree + "Error.out");
  ASSERT_EQ(code, 0) << log;
  const weapons w0 = read_weapons(tree + "w0.txt"), w1 = read_weapons(tree + "w1.txt"),
                w2 = read_weapons(tree + "w2.txt"), w3 = read_weapons(tree + "w3.txt");
  ASSERT_EQ(w0.slot.size(), 8u) << "every station carries its store";
  ASSERT_GT(w1.time, w0.time);

  // The gun: 20 rounds a second while the key was held, its shots in the
  // air. A shot waits for the first sub-step after its interval, so the
  // rate may fall short by up to one sub-step (10 ms) in each 50 ms.
  ASSERT_EQ(w0.slot.at(0).type, 3);
  const double fired = w0.slot.at(0).rounds - w1.slot.at(0).rounds, held = w1.time - w0.time;
  EXPECT_LE(fired, 20.0 * held + 1.0);
  EXPECT_GE(fired, 20.0 * held * 5.0 / 6.0 - 1.0);
  EXPECT_GT(w1.shots, 0);
  EXPECT_GT(bright_middle(tree + "after.bmp"), bright_middle(tree + "before.bmp")) << "tracers ahead";
  // Rockets from both pods; one missile and both bombs away.
  EXPECT_LT(w1.slot.at(4).rounds, 7.0);
  EXPECT_LT(w1.slot.at(5).rounds, 7.0);
  EXPECT_EQ(w1.slot.at(6).mode + w1.slot.at(7).mode, 1);
  EXPECT_EQ(w1.slot.at(2).mode, 1);
  EXPECT_EQ(w1.slot.at(3).mode, 1);
  EXPECT_EQ(w1.slot.at(1).mode, 0) << "the drop tank stays";
  // The missile flew on ahead of its station's twin.
  const station& gone = w2.slot.at(6).mode ? w2.slot.at(6) : w2.slot.at(7);
  const station& kept = w2.slot.at(6).mode ? w2.slot.at(7) : w2.slot.at(6);
  EXPECT_GT(std::hypot(gone.x - kept.x, gone.z - kept.z), 100.0);
  // The next press launched the next missile.
  EXPECT_NE(w3.slot.at(6).mode, 0);
  EXPECT_NE(w3.slot.at(7).mode, 0);
  // The bombs left at the press (no later than w0's time) and met the
  // ground within 1.2 times a fall in a vacuum; the aircraft flies on.
  for (int en : {2, 3}) {
    const station& hit = w3.slot.at(en);
    ASSERT_EQ(hit.mode, 2) << "bomb " << en;
    const double h = w0.slot.at(en).y - hit.y;
    EXPECT_GT(h, 900.0);
    EXPECT_GT(hit.impact, w0.time);
    EXPECT_LE(hit.impact - w0.time, 1.2 * std::sqrt(2.0 * h / 9.81)) << "bomb " << en;
  }
  const std::map<std::string, double> s3 = testkit::read_state(tree + "s3.txt");
  EXPECT_GT(s3.at("agl"), 500.0);
  EXPECT_EQ(s3.at("crashes"), 0.0);
  EXPECT_EQ(log.find("file: "), std::string::npos) << log;
  EXPECT_EQ(log.find("The weapon file"), std::string::npos) << log;
  // Seen from above just after they met the ground, the bombs left dark
  // marks that nothing else in the frame explains.
  const weapons wt = read_weapons(tree + "wt.txt");
  ASSERT_EQ(wt.slot.at(2).mode, 2);
  testkit::bitmap24 top, bare;
  ASSERT_TRUE(top.load(tree + "top.bmp") && bare.load(tree + "top_bare.bmp"));
  EXPECT_GE(largest_dark_blob(top, bare), 8) << "the bombs' marks";
  OS_remove_tree(tree);
}

}  // namespace
