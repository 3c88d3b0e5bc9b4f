// Aviora started in its test mode with the trainer seen from the chase view
// (the 'x' key): by day on San Bernardino's runway 06 its white and red
// paint stands in the middle of the frame where the program projects it,
// and at full throttle its propeller shows as a disc round the hub; at ten
// at night on the 10-nm final its red navigation light shines left of the
// centre and its green one right; the sailplane's ailerons and elevator
// follow the yoke while the rest of it stays. Each shot is compared with the same
// frame drawn without the aircraft (drawing hook 10 answering 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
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

constexpr int kChaseKey = 0x58;     // 'x': the chase view
constexpr int kThrottleUp = 0x71;   // F2
constexpr int kYokeForward = 0x68;  // keypad 8
constexpr int kYokeRight = 0x66;    // keypad 6
constexpr const char* kSailplane = "Aircraft:Gliders:Sailplane 15:Sailplane 15.acf";

struct point {
  double x = -1, y = -1, r = 0, rate = 0;
};
std::map<std::string, point> read_outline(const std::string& path) {
  std::map<std::string, point> out;
  std::istringstream in(testkit::read_file(path));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string name;
    point p;
    l >> name >> p.x >> p.y;
    if (name == "hub") l >> p.r >> p.rate;
    out[name] = p;
  }
  return out;
}

struct rgb {
  int r, g, b;
};
rgb at(const testkit::bitmap24& b, int x, int y) {
  rgb c{0, 0, 0};
  if (x >= 0 && y >= 0 && x < b.w && y < b.h) b.rgb(x, y, &c.r, &c.g, &c.b);
  return c;
}
bool differs(const testkit::bitmap24& a, const testkit::bitmap24& b, int x, int y, int by = 30) {
  const rgb p = at(a, x, y), q = at(b, x, y);
  return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > by;
}

// Only the passes before the shots (and every thousandth) are rasterised: the
// shots come out the same to the byte.
std::vector<std::string> env_for(const std::string& script) {
  return {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_PERIOD=0.05",
          testkit::kThinDrawing};
}

constexpr const char* kTrainer = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";
// A program folder where Aviora has run once, with the default design (the
// airliner) in its preferences: the chase view keeps the distance it took
// for the airliner when the trainer is opened after it, so the trainer is
// seen whole. With `night` the clock stands at 06:00 universal time, ten at
// night in California's zone, off the computer's clock. Empty when that
// failed.
std::string folder(bool night) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty() || !night) return tree;
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PASSES=3"};
  if (OS_run_program(tree + "Aviora", tree, env, 90.0) != 0) return "";
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  if (!handle_prefs(1, PRF_READ, prefs)) return "";
  mnw.zulu_time = 6.0f * 3600.0f;
  mnw.use_sys_time = 0;
  mnw.sys_offset_hours = 0.0f;
  if (!handle_prefs(1, PRF_WRITE, prefs)) return "";
  return tree;
}

// The shots with and without the aircraft: NAME.bmp, NAME_bare.bmp, NAME.txt.
// The simulation is paused ('p') while they are taken, so that the two
// differ only in the aircraft.
std::string shots(const std::string& tree, const std::string& name) {
  return "key 80\nwait 2\noutline " + tree + name + ".txt\nshot " + tree + name + ".bmp\nhook 10 0\nwait 2\nshot " +
         tree + name + "_bare.bmp\nhook 10 1\nkey 80\nwait 2\n";
}

TEST(OutsideAircraftEndToEnd, TheTrainerFromTheChaseViewByDayWithItsPropellerDisc) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = folder(false);
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "day.txt");
    s << "calm\nplane " << kTrainer << "\nstart KSBD 0 601\nwait 5\nkey " << kChaseKey << "\nwait 200\n" << shots(tree, "day");
    s << "key " << kThrottleUp << " 20\nwait 60\n" << shots(tree, "full") << "quit\n";
  }
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env_for(tree + "day.txt"), 240.0), 0)
      << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 day, bare, full, full_bare;
  ASSERT_TRUE(day.load(tree + "day.bmp"));
  ASSERT_TRUE(bare.load(tree + "day_bare.bmp"));
  ASSERT_TRUE(full.load(tree + "full.bmp"));
  ASSERT_TRUE(full_bare.load(tree + "full_bare.bmp"));
  std::map<std::string, point> o = read_outline(tree + "day.txt");
  ASSERT_TRUE(o.count("centre") && o.count("left") && o.count("right") && o.count("hub"));

  // the aircraft sits in the middle of the frame, its wings across it
  const point c = o["centre"];
  EXPECT_NEAR(c.x, day.w / 2.0, day.w / 8.0);
  EXPECT_NEAR(c.y, day.h / 2.0, day.h / 4.0);
  EXPECT_LT(o["left"].x, c.x - 40);
  EXPECT_GT(o["right"].x, c.x + 40);
  // its silhouette where the program projects it: along the span the frame
  // differs from the one without it, and far from it nothing does
  int along = 0, samples = 0, far_changed = 0, far_samples = 0, red = 0;
  for (int k = 1; k < 20; k++) {
    const double t = k / 20.0;
    const int x = (int)(o["left"].x + t * (o["right"].x - o["left"].x));
    const int y = (int)(o["left"].y + t * (o["right"].y - o["left"].y));
    bool hit = false;
    for (int d = -3; d <= 3 && !hit; d++) hit = differs(day, bare, x, y + d);
    along += hit;
    samples++;
  }
  const double span = o["right"].x - o["left"].x;
  for (int y = 0; y < day.h; y++)
    for (int x = 0; x < day.w; x++) {
      const double dx = x - c.x, dy = y - c.y;
      if (std::hypot(dx, dy) > span) {
        far_samples++;
        far_changed += differs(day, bare, x, y);
      } else {
        const rgb p = at(day, x, y);
        red += p.r > 120 && p.r > p.g * 2 && p.r > p.b * 2 && differs(day, bare, x, y);
      }
    }
  EXPECT_GT(along, samples * 3 / 4) << "the wings span the frame where projected";
  EXPECT_LT(far_changed, far_samples / 50) << "nothing of it far from where it is";
  EXPECT_GT(red, 3) << "the red of its paint";

  // full throttle: the disc round the hub, drawn where no blade would be;
  // it darkens what lies behind it a little, and nothing just outside it
  const point h = read_outline(tree + "full.txt")["hub"];
  ASSERT_GT(h.rate, 15.0) << "the propeller turns fast enough for its disc";
  ASSERT_GT(h.r, 6.0);
  int disc = 0, beyond = 0, ring = 0;
  for (int a = 0; a < 360; a += 15) {
    const double s = std::sin(a * M_PI / 180), co = std::cos(a * M_PI / 180);
    ring++;
    disc += differs(full, full_bare, (int)(h.x + 0.85 * h.r * co), (int)(h.y + 0.85 * h.r * s), 10);
    beyond += differs(full, full_bare, (int)(h.x + 1.4 * h.r * co), (int)(h.y + 1.4 * h.r * s), 10);
  }
  EXPECT_LT(beyond, ring / 2) << "the aircraft round the disc is thinner than the disc";
  EXPECT_GT(disc, ring * 3 / 4) << "the disc fills its circle";
  OS_remove_tree(tree);
}

TEST(OutsideAircraftEndToEnd, TheTrainersNavigationLightsAtTenAtNight) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = folder(true);
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "night.txt");
    s << "calm\nplane " << kTrainer << "\nstart KSBD 0 603\nwait 5\nkey " << kChaseKey << "\nwait 200\n" << shots(tree, "night") << "quit\n";
  }
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env_for(tree + "night.txt"), 240.0), 0)
      << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 night, bare;
  ASSERT_TRUE(night.load(tree + "night.bmp"));
  ASSERT_TRUE(bare.load(tree + "night_bare.bmp"));
  std::map<std::string, point> o = read_outline(tree + "night.txt");
  ASSERT_TRUE(o.count("centre"));
  const double cx = o["centre"].x;
  // the lit pixels of each colour that the aircraft brings to the frame, on
  // either side of its centre line (the red beacon on the fin stands on it)
  int red[2] = {0, 0}, green[2] = {0, 0};
  for (int y = 0; y < night.h; y++)
    for (int x = 0; x < night.w; x++) {
      if (std::fabs(x - cx) < 12 || !differs(night, bare, x, y)) continue;
      const rgb p = at(night, x, y);
      const int side = x < cx ? 0 : 1;
      if (p.r > 150 && p.r > 2 * p.g && p.r > 2 * p.b) red[side]++;
      if (p.g > 150 && p.g > 2 * p.r && p.g > 2 * p.b) green[side]++;
    }
  std::printf("red %d | %d, green %d | %d\n", red[0], red[1], green[0], green[1]);
  EXPECT_GT(red[0], 0) << "red on the left wing";
  EXPECT_EQ(red[1], 0);
  EXPECT_GT(green[1], 0) << "green on the right";
  EXPECT_EQ(green[0], 0);
  OS_remove_tree(tree);
}

// Pixels where the aircraft is drawn: those its shot and the bare one differ in.
std::vector<bool> silhouette(const testkit::bitmap24& shot, const testkit::bitmap24& bare) {
  std::vector<bool> s((size_t)shot.w * shot.h);
  for (int y = 0; y < shot.h; y++)
    for (int x = 0; x < shot.w; x++) s[(size_t)y * shot.w + x] = differs(shot, bare, x, y);
  return s;
}

TEST(OutsideAircraftEndToEnd, TheSailplanesAileronsAndElevatorFollowTheYoke) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = folder(false);
  ASSERT_FALSE(tree.empty());
  {
    std::ofstream s(tree + "yoke.txt");
    s << "calm\nplane " << kSailplane << "\nstart KSBD 0 601\nwait 5\nkey " << kChaseKey << "\nwait 200\n"
      << shots(tree, "centred") << "key " << kYokeRight << " 25\nkey " << kYokeForward << " 25\nwait 20\n"
      << shots(tree, "deflected") << "quit\n";
  }
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env_for(tree + "yoke.txt"), 240.0), 0)
      << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 centred, centred_bare, deflected, deflected_bare;
  ASSERT_TRUE(centred.load(tree + "centred.bmp") && centred_bare.load(tree + "centred_bare.bmp"));
  ASSERT_TRUE(deflected.load(tree + "deflected.bmp") && deflected_bare.load(tree + "deflected_bare.bmp"));
  std::map<std::string, point> o = read_outline(tree + "centred.txt");
  ASSERT_TRUE(o.count("centre") && o.count("left") && o.count("right"));
  const double cx = o["centre"].x, half = 0.5 * (o["right"].x - o["left"].x);
  ASSERT_GT(half, 20.0);
  const std::vector<bool> a = silhouette(centred, centred_bare), b = silhouette(deflected, deflected_bare);
  // what moved lies on the aircraft, on the outer wings and round the tail,
  // and the rest of it stays as it was
  int moved_outer[2] = {0, 0}, moved_middle = 0, moved_off = 0, kept = 0;
  // (the hills' edges flicker between frames: what changes without the
  // aircraft too is left out)
  for (int y = 0; y < centred.h; y++)
    for (int x = 0; x < centred.w; x++) {
      if (differs(centred_bare, deflected_bare, x, y)) continue;
      const size_t i = (size_t)y * centred.w + x;
      const bool on = a[i] || b[i];
      const bool moved = differs(centred, deflected, x, y);
      if (!moved) {
        kept += a[i] && b[i];
        continue;
      }
      if (!on) {
        moved_off++;
        continue;
      }
      const double d = std::fabs(x - cx) / half;
      if (d > 0.4) moved_outer[x < cx ? 0 : 1]++;
      if (d < 0.3) moved_middle++;
    }
  const int moved = moved_outer[0] + moved_outer[1] + moved_middle;
  EXPECT_LE(moved_off, moved / 20) << "nothing but the aircraft changes (a few pixels on its edges aside)";
  EXPECT_GT(moved_outer[0], 0) << "the left aileron";
  EXPECT_GT(moved_outer[1], 0) << "the right aileron";
  EXPECT_GT(moved_middle, 0) << "the elevator";
  EXPECT_GT(kept, moved) << "most of the aircraft stays";
  OS_remove_tree(tree);
}

}  // namespace
