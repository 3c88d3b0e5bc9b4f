// Aviora itself opening the trainer saved as a version-626 file: the design
// is converted on reading, named in the flight model's printout, loaded
// without an alert, and flown off KSBD's runway with the keys a user
// presses: brakes off, full throttle, the centre line kept with the rudder,
// the yoke back at the rotation speed, then the yoke eased and the attitude
// held.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#if !defined(AVIORA_RUN_DIR) || !defined(OLD_DESIGN_FIXTURES)
#error "the data tree's folder and the older design files are needed"
#endif

namespace {

constexpr float kPeriod = 0.02f;  // seconds a pass
int passes(float seconds) { return (int)(seconds / kPeriod + 0.5f); }

// Keys, as Windows virtual-key codes.
constexpr int kBrakeKey = 0x42;      // 'b': the brakes a runway start sets
constexpr int kThrottleUp = 0x71;    // F2
constexpr int kPitchUp = 0x62;       // keypad 2: the yoke back
constexpr int kPitchDown = 0x68;     // keypad 8: the yoke forward
constexpr int kCentre = 0x65;        // keypad 5: roll and rudder centred
constexpr int kWingLeveller = 0x4C;  // 'L' (with Shift)
constexpr int kPitchHold = 0x58;     // 'X' (with Shift)

const char* const kDesign = "Aircraft:General Aviation:Trainer Four:Trainer Four 626.acf";
constexpr int kSamples = 30;          // states every kSampleEvery seconds once the climb is set
constexpr float kSampleEvery = 2.0f;

TEST(OldDesignEndToEnd, TheTrainerSavedAsVersion626FliesFromKSBD) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::string file = kDesign;
  for (char& c : file)
    if (c == ':') c = '/';
  std::filesystem::copy_file(std::string(OLD_DESIGN_FIXTURES) + "/Trainer Four 626.acf", tree + file);

  std::ostringstream s;
  s << "menu 1525\n"  // the forward view without the panel: the flight is what is tested
    << "wait 25\n"
    << "plane " << kDesign << "\n"
    << "wait " << passes(1.0f) << "\n"
    << "state old_start.txt\n"
    << "key " << kBrakeKey << "\n"
    << "key " << kThrottleUp << " 20\n"
    << "keep_line\n"
    << "until_kias 55 " << passes(60.0f) << "\n"
    << "key " << kPitchUp << " 2\n"
    << "until_airborne " << passes(60.0f) << "\n"
    << "until_pitch_up 8 " << passes(15.0f) << "\n"
    << "key " << kCentre << "\n"
    << "key " << kPitchDown << " 2\n"
    << "shiftkey " << kWingLeveller << "\n"
    << "shiftkey " << kPitchHold << "\n";
  for (int k = 0; k < kSamples; k++) s << "state old_" << k << ".txt\nwait " << passes(kSampleEvery) << "\n";
  s << "quit\n";
  std::ofstream(tree + "old.script") << s.str();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "old.script", testkit::kThinDrawing,
                                        "AVIORA_TEST_PERIOD=0.02"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 900.0), 0) << testkit::read_file(tree + "Error.out");

  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  // The printout names the design flown (in the program's own path form).
  const std::string out = testkit::read_file(tree + "Aviora.out");
  const std::size_t named = out.rfind("Simulating ");
  ASSERT_NE(named, std::string::npos) << out.substr(0, 2000);
  EXPECT_NE(out.substr(named, out.find('\n', named) - named).find("Trainer Four 626.acf"), std::string::npos)
      << out.substr(named, 300);

  const auto start = testkit::read_state(tree + "old_start.txt");
  ASSERT_FALSE(start.empty());
  EXPECT_LT(start.at("V"), 1.0) << "standing on the runway with its brakes set";
  // The first state more than 30 m above the ground, within a minute of
  // the throttle going full.
  double above_at = -1.0, last_agl = 0.0;
  for (int k = 0; k < kSamples && above_at < 0.0; k++) {
    const auto st = testkit::read_state(tree + "old_" + std::to_string(k) + ".txt");
    ASSERT_FALSE(st.empty()) << k;
    last_agl = st.at("agl");
    if (last_agl > 30.0) above_at = st.at("totl_time") - start.at("totl_time");
  }
  ASSERT_GE(above_at, 0.0) << "never 30 m up; at the last state " << last_agl << " m";
  EXPECT_LE(above_at, 60.0) << "seconds from full throttle to 30 m up";
  std::printf("30 m above the ground %.1f s after full throttle\n", above_at);
  if (!HasFailure()) OS_remove_tree(tree);
}

}  // namespace
