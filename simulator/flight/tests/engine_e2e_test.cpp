// Aviora itself with its engines under the pilot's keys, as the state files
// show them. The trainer on the runway idles at closed throttle, stops when
// the mixture is pulled to cut-off and runs again after the mixture goes
// rich and the starter turns it for two seconds; the float plane on the
// 10-nm final holds its propeller at the lever's 2,700 rpm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

constexpr float kPeriod = 0.02f;  // seconds a pass
// Keys, as Windows virtual-key codes.
constexpr int kThrottleDown = 0x70;  // F1
constexpr int kMixtureLean = 0x78;   // F9
constexpr int kMixtureRich = 0x2D;   // Insert, the F10 of the key map
constexpr int kStarter1 = 0x31;      // '1' with Ctrl: engine 1's starter

int passes(float seconds) { return (int)std::lround(seconds / kPeriod); }

// Runs `script` in a scratch program folder; the state files it names come
// back by name. Empty when the run failed.
std::map<std::string, std::map<std::string, double>> run(const std::string& script_text,
                                                         const std::vector<std::string>& states) {
  std::map<std::string, std::map<std::string, double>> out;
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) {
    ADD_FAILURE() << "no program folder";
    return out;
  }
  const std::string script = tree + "engine.script";
  std::ofstream(script) << script_text;
  char period[32];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)kPeriod);
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + script, period, testkit::kThinDrawing};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  if (code != 0) {
    ADD_FAILURE() << "exit " << code << "\n" << testkit::read_file(tree + "Error.out");
    return out;
  }
  for (const std::string& s : states) {
    out[s] = testkit::read_state(tree + s + ".txt");
    if (out[s].empty()) ADD_FAILURE() << "no state " << s << "\n" << testkit::read_file(tree + "Error.out");
  }
  OS_remove_tree(tree);
  return out;
}

TEST(EngineEndToEnd, TrainerIdlesStopsOnCutOffAndStartsAgainOnTheStarter) {
  TESTKIT_NEED_DISPLAY();
  std::ostringstream s;
  s << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
    << "calm\n"
    << "start KSBD 0 601\n"
    << "key " << kThrottleDown << " 20\n"
    << "wait " << passes(30.0f) << "\n"
    << "state idle.txt\n"
    << "key " << kMixtureLean << " 20\n"
    << "wait " << passes(20.0f) << "\n"
    << "state cut.txt\n"
    << "wait " << passes(10.0f) << "\n"
    << "state cut_later.txt\n"
    << "key " << kMixtureRich << " 20\n";
  // The starter key held for two seconds: its repeats keep the starter turning.
  for (int k = 0; k < 20; k++) s << "ctrlkey " << kStarter1 << "\n" << "wait " << passes(0.1f) << "\n";
  s << "wait " << passes(8.0f) << "\n"
    << "state restarted.txt\n"
    << "quit\n";
  auto st = run(s.str(), {"idle", "cut", "cut_later", "restarted"});
  if (HasFailure()) return;

  struct row {
    const char* state;
    bool burning;
    double rpm_lo, rpm_hi;
  };
  for (const row& r : {row{"idle", true, 500.0, 1000.0}, row{"cut", false, -100.0, 100.0},
                       row{"cut_later", false, -100.0, 100.0}, row{"restarted", true, 500.0, 1000.0}}) {
    SCOPED_TRACE(r.state);
    const auto& v = st[r.state];
    EXPECT_EQ(v.at("burning"), r.burning ? 1.0 : 0.0);
    EXPECT_GE(v.at("rpm0"), r.rpm_lo);
    EXPECT_LE(v.at("rpm0"), r.rpm_hi);
    EXPECT_LT(v.at("V"), 1.0) << "held by its brakes";
    std::printf("%s: %.0f rpm, burning %.0f\n", r.state, v.at("rpm0"), v.at("burning"));
  }
}

TEST(EngineEndToEnd, FloatPlaneGovernsAtTheLeverSpeedOnTheFinal) {
  TESTKIT_NEED_DISPLAY();
  std::ostringstream s;
  s << "plane Aircraft:Seaplanes:Float Utility:Float Utility.acf\n"
    << "calm\n"
    << "start KSBD 0 603\n"
    << "wait " << passes(30.0f) << "\n"
    << "state final.txt\n"
    << "wait " << passes(10.0f) << "\n"
    << "state final_later.txt\n"
    << "quit\n";
  auto st = run(s.str(), {"final", "final_later"});
  if (HasFailure()) return;
  for (const char* name : {"final", "final_later"}) {
    SCOPED_TRACE(name);
    const auto& v = st[name];
    EXPECT_GT(v.at("agl"), 100.0) << "flying the final";
    EXPECT_EQ(v.at("mode0"), 1.0) << "governed";
    EXPECT_NEAR(v.at("prop_rpm0"), 2700.0, 0.02 * 2700.0);
    std::printf("%s: %.0f m up, propeller %.0f rpm, engine %.0f rpm\n", name, v.at("agl"), v.at("prop_rpm0"),
                v.at("rpm0"));
  }
}

}  // namespace
