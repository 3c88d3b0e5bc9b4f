// Aviora itself on the 10-nm final of San Bernardino's runway 06 in the
// airliner, in still air: after five simulated seconds NAV 1, on its start
// frequency, must have the runway's localiser and glide slope centred, its
// DME about 10 nm, and the variation about 12 degrees east.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

TEST(IlsApproach, TheDefaultRunwaysIlsIsReceivedCentredOnTheTenMileFinal) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "ils.script";
  std::ofstream(script) << "plane Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf\n"
                        << "calm\n"
                        << "start KSBD 0 603\n"
                        << "menu 1525\n"  // the flight is tested, not the panel
                        << "wait 250\n"
                        << "state ils_state.txt\n"
                        << "quit\n";
  // Only the radio's state is read: the passes run their drawing without the
  // rasteriser.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_PERIOD=0.02",
                                        testkit::kThinDrawing};
  const int code = OS_run_program(tree + "Aviora", tree, env, 300.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  const std::map<std::string, double> st = testkit::read_state(tree + "ils_state.txt");
  ASSERT_FALSE(st.empty()) << testkit::read_file(tree + "Error.out");
  EXPECT_EQ(st.at("nav_type0"), 4.0);  // localiser with glide slope
  EXPECT_EQ(st.at("ntf0"), 1.0);
  EXPECT_LT(std::fabs(st.at("hdef0")), 0.2);
  EXPECT_LT(std::fabs(st.at("vdef0")), 0.5);
  EXPECT_GT(st.at("dme0"), 9.7);
  EXPECT_LT(st.at("dme0"), 10.2);
  EXPECT_NEAR(st.at("mag_var"), -12.0, 1.5);
  EXPECT_EQ(st.at("ovr_om") + st.at("ovr_mm") + st.at("ovr_im"), 0.0);
  std::printf("NAV 1: type %.0f, %.3f and %.3f dots, %.2f nm; variation %.1f\n", st.at("nav_type0"),
              st.at("hdef0"), st.at("vdef0"), st.at("dme0"), st.at("mag_var"));
  OS_remove_tree(tree);
}

// The same start on the autopilot: the speed and altitude knobs turned to
// 165 kt and 4,400 ft, then NAV, altitude hold, the glideslope and the
// autothrottle pressed (Shift with N, A, G and Z). A minute later both
// needles are captured and centred, the speed held, and the airliner is
// descending on the path; 40 s on it is still so, lower. The start is level
// at no pitch, so the glide slope, captured at once, is first overflown
// low while the pitch law's integrator works up the pitch the aircraft
// lacks: the path is held within a dot at the first look, half a dot at
// the second.
TEST(IlsApproach, TheAutopilotFliesTheAirlinerDownTheIls) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "autopilot.script";
  std::ofstream(script) << "plane Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf\n"
                        << "calm\n"
                        << "start KSBD 0 603\n"
                        << "menu 1525\n"  // the flight is tested, not the panel
                        << "wait 50\n"
                        << "dial 165 4400\n"
                        << "shiftkey 78\n"
                        << "shiftkey 65\n"
                        << "shiftkey 71\n"
                        << "shiftkey 90\n"
                        << "wait 3000\n"
                        << "state ap_60.txt\n"
                        << "wait 2000\n"
                        << "state ap_100.txt\n"
                        << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_PERIOD=0.02",
                                        testkit::kThinDrawing};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  double agl[2] = {0, 0};
  int k = 0;
  for (const char* file : {"ap_60.txt", "ap_100.txt"}) {
    SCOPED_TRACE(file);
    const std::map<std::string, double> st = testkit::read_state(tree + file);
    ASSERT_FALSE(st.empty()) << testkit::read_file(tree + "Error.out");
    std::printf("%s: modes %.0f %.0f %.0f, %.1f KIAS, %.2f and %.2f dots, %.0f m up, %.0f fpm\n", file,
                st.at("mode_hnav"), st.at("mode_vnav"), st.at("mode_thro"), st.at("kias"), st.at("hdef0"),
                st.at("vdef0"), st.at("agl"), st.at("vvi_fpm"));
    EXPECT_EQ(st.at("mode_hnav"), 19.0);
    EXPECT_EQ(st.at("mode_vnav"), 21.0);
    EXPECT_EQ(st.at("mode_thro"), 10.0);
    EXPECT_GT(st.at("kias"), 150.0);
    EXPECT_LT(st.at("kias"), 180.0);
    EXPECT_LT(std::fabs(st.at("hdef0")), 0.5);
    EXPECT_LT(std::fabs(st.at("vdef0")), k == 0 ? 1.0 : 0.5);
    EXPECT_LT(st.at("vvi_fpm"), -300.0);
    agl[k++] = st.at("agl");
  }
  EXPECT_GT(agl[0], 500.0);
  EXPECT_LT(agl[0], 850.0);
  EXPECT_GT(agl[0] - agl[1], 100.0);
  OS_remove_tree(tree);
}

}  // namespace
