// Aviora started in its test mode on San Bernardino's runway by day: the
// weather window, opened from the Settings menu, sets an overcast layer low
// over the field, the visibility and the wind, and once it closes the
// overcast hides the blue of the sky; then "use real weather" in the window
// takes the clouds, rain and wind of the report file in the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

constexpr double kFt = 0.3048;
constexpr double kKsbdElevationFt = 1159.0;  // the airport of the generated world

// The mean of blue minus red over the frame's upper third.
double blue_over_red(const testkit::bitmap24& shot) {
  double sum = 0.0;
  int n = 0;
  for (int y = shot.h * 2 / 3; y < shot.h; y++)
    for (int x = 0; x < shot.w; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      sum += b - r;
      n++;
    }
  return n ? sum / n : 0.0;
}

// The report file with San Bernardino's report replaced.
void rewrite_ksbd_report(const std::string& file, const std::string& report) {
  std::ifstream in(file);
  std::stringstream out;
  std::string line;
  while (std::getline(in, line)) out << (line.find(" KSBD ") != std::string::npos ? report : line) << "\n";
  in.close();
  std::ofstream(file) << out.str();
}

TEST(WeatherWindowEndToEnd, TheWeatherSetInTheWindowShowsInTheSky) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // Read only once real weather is ticked in the window.
  rewrite_ksbd_report(tree + "metar.lwf", "METAR KSBD 121753Z 16012KT 1SM RA OVC008 18/15 A2990");
  // Window units of the weather window: layer 0's type list and its base
  // field, the visibility slider (25 nm over 220 units) and layer 0's wind
  // speed (200 kt over 160), the close box at the top left.
  std::ostringstream s;
  s << "calm\nstart KSBD 0 601\nwait 40\nshot " << tree << "before.bmp\n"
    << "menu 902\nwait 2\n"
    << "click 262 553\nwait 1\n"
    << "click 262 508\nwait 2\n";  // overcast, four rows below the thin high layer shown
  for (int k = 0; k < 7; k++) s << "click 140 492\n";  // the base's thousands, 8,500 down to 1,500 ft
  s << "click 118 290\n"    // 2 nm
    << "click 472 478\n"    // 40 kt
    << "wait 1\nshot " << tree << "window.bmp\n"
    << "click 16 756\nwait 60\n"
    << "state " << tree << "set.txt\nshot " << tree << "after.bmp\n"
    << "menu 902\nwait 2\nclick 670 414\nclick 16 756\nwait 60\n"
    << "state " << tree << "real.txt\nquit\n";
  std::ofstream(tree + "script.txt") << s.str();
  // Only the frames before the shots are looked at: the others run their
  // drawing without the rasteriser.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", testkit::kThinDrawing,
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");

  const auto set = testkit::read_state(tree + "set.txt");
  ASSERT_FALSE(set.empty());
  EXPECT_EQ(set.at("cld_type0"), 5.0);
  EXPECT_NEAR(set.at("cld_base0"), 1500.0 * kFt, 5.0);
  EXPECT_NEAR(set.at("vis"), 3704.0, 250.0);
  EXPECT_NEAR(set.at("wind_spd0"), 40.0, 2.0);
  testkit::bitmap24 before, after;
  ASSERT_TRUE(before.load(tree + "before.bmp"));
  ASSERT_TRUE(after.load(tree + "after.bmp"));
  EXPECT_GT(blue_over_red(before), 20.0) << "a blue sky first";
  EXPECT_LE(blue_over_red(after), blue_over_red(before) / 2.0) << "the overcast hides the blue";

  const auto real = testkit::read_state(tree + "real.txt");
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real.at("has_lwf"), 1.0);
  EXPECT_EQ(real.at("cld_type0"), 5.0);
  EXPECT_NEAR(real.at("cld_base0"), kKsbdElevationFt * kFt + 243.8, 5.0);
  EXPECT_GT(real.at("rain"), 0.2);
  EXPECT_NEAR(real.at("wind_dir0"), 160.0, 0.5);
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) {
    OS_copy_file(tree + "before.bmp", std::string(d) + "/e2e_weather_before.bmp");
    OS_copy_file(tree + "after.bmp", std::string(d) + "/e2e_weather_after.bmp");
    OS_copy_file(tree + "window.bmp", std::string(d) + "/e2e_weather_window.bmp");
  }
  OS_remove_tree(tree);
}

}  // namespace
