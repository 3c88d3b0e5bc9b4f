// Aviora started in its test mode on San Bernardino's runway by day with a
// main preference file, written by the project's own preference writer,
// that has real weather on and the view tilted 30 degrees up: after its
// first pass the weather holds the two layers of the generated report file,
// and the cumulus of the lower layer shows in the sky.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/ui/set_struct.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

const std::vector<std::string> kEnv = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.05"};

// The share of the upper half that is cloud: lighter and greyer than the
// deep blue of a clear sky seen upward.
double cloud_share_of_upper_half(const testkit::bitmap24& shot) {
  int n = 0, cloud = 0;
  for (int y = shot.h / 2; y < shot.h; y++)
    for (int x = 0; x < shot.w; x++) {
      int r, g, b;
      shot.rgb(x, y, &r, &g, &b);
      n++;
      if (r > 90 && b - r < 80) cloud++;
    }
  return n ? (double)cloud / n : 0.0;
}

// Runs the script in the tree; the screenshot it took.
bool fly(const std::string& tree, const std::string& script, testkit::bitmap24* shot) {
  std::ofstream(tree + "script.txt") << script;
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_SCRIPT=" + tree + "script.txt");
  const int code = OS_run_program(tree + "Aviora", tree, env, 240.0);
  EXPECT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  return code == 0 && shot->load(tree + "up.bmp");
}

TEST(RealWeatherEndToEnd, TheReportsLayersFillTheSkyAtKsbd) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // A first run writes the preferences; real weather is then switched on
  // in them, as the weather window would, with the file on disk as source.
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_PASSES=3");
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 120.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  ASSERT_EQ(handle_prefs(1, PRF_READ, prefs), 1);
  EXPECT_EQ(atm.use_lwf, 0) << "real weather is off at the first start";
  EXPECT_EQ(atm.download_lwf, 0);
  EXPECT_EQ(set.lwf_server[0], 0) << "no weather server by default";
  ren.off_vrt_deg = 30.0f;
  // first a clear sky without real weather, as the reference
  ASSERT_EQ(handle_prefs(1, PRF_WRITE, prefs), 1);
  testkit::bitmap24 clear;
  ASSERT_TRUE(fly(tree, "calm\ncloud 0 0\nstart KSBD 0 601\nwait 40\nshot " + tree + "up.bmp\nquit\n", &clear));
  atm.use_lwf = 1;
  ASSERT_EQ(handle_prefs(1, PRF_WRITE, prefs), 1);
  testkit::bitmap24 up;
  ASSERT_TRUE(fly(tree,
                  "calm\nstart KSBD 0 601\nwait 40\nstate " + tree + "state.txt\nshot " + tree +
                      "up.bmp\nquit\n",
                  &up));
  const auto state = testkit::read_state(tree + "state.txt");
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(state.at("has_lwf"), 1.0);
  EXPECT_EQ(state.at("cld_type0"), 3.0);
  EXPECT_NEAR(state.at("cld_base0"), 810.5, 1.0);
  EXPECT_EQ(state.at("cld_type1"), 1.0);
  EXPECT_NEAR(state.at("cld_base1"), 7973.0, 1.0);
  EXPECT_LT(cloud_share_of_upper_half(clear), 0.005) << "a clear sky without real weather";
  EXPECT_GT(cloud_share_of_upper_half(up), 0.03) << "cumulus in the sky above";
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "up.bmp", std::string(d) + "/e2e_real_weather.bmp");
  OS_remove_tree(tree);
}

}  // namespace
