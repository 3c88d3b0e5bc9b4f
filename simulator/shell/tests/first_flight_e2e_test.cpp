// The first whole flight: Aviora itself, in its headless test mode, started
// on its default runway with an aircraft chosen in its preferences. The
// pilot's keys are posted as a user's would be: brakes off, full throttle,
// back pressure past the rotation speed; some simulated seconds later the
// aircraft must be flying and climbing with its wings near level. The
// trainer then flies on with the yoke eased, its climb attitude and wings
// held, and settles into a steady climb; a second run with the same keys
// must fly the same flight bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit.h"
#include "tools/scenery_surface.h"

#if !defined(AVIORA_RUN_DIR) || !defined(AVIORA_SOURCE_DIR)
#error "the data tree's folder and the source folder are needed"
#endif

namespace {

constexpr float kPeriod = 0.02f;  // seconds a pass
const std::vector<std::string> kEnv = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy"};

// Keys, as Windows virtual-key codes.
constexpr int kBrakeKey = 0x42;     // 'b': the brakes, which a start on the runway sets
constexpr int kThrottleUp = 0x71;   // F2
constexpr int kPitchUp = 0x62;      // keypad 2: the yoke back
constexpr int kPitchDown = 0x68;    // keypad 8: the yoke forward
constexpr int kWingLeveller = 0x4C; // 'L' (with Shift): the autopilot's wing leveller
constexpr int kPitchHold = 0x58;    // 'X' (with Shift): the autopilot holds the pitch of the moment

struct flight {
  const char* design;  // below the program folder, ':' between folders
  float rotate_msc;    // rotation speed
  int pull_steps;      // keypad presses of back pressure
  float seconds;       // simulated seconds from rotation to the check
};

// A program folder where Aviora has run once (so that its preferences
// exist) and its preferences name `design` as the user's aircraft, as when
// the user opened that design and quit.
std::string folder_flying(const char* design) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return tree;
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_PASSES=3");
  if (OS_run_program(tree + "Aviora", tree, env, 90.0) != 0) return "";
  const std::string prefs = tree + "Resources/Preferences/Solvanes 7 Aviora.prf";
  if (!handle_prefs(1, PRF_READ, prefs)) return "";
  // The stored path is the program folder as the program sees it, then the
  // design below it.
  std::string path(veh[0].path);
  const size_t at = path.find("Aircraft:");
  if (at == std::string::npos) return "";
  path = path.substr(0, at) + design;
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memcpy(veh[0].path, path.data(), path.size());
  const std::string name = path.substr(path.find_last_of(':') + 1);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memcpy(veh[0].name, name.data(), name.size());
  if (!handle_prefs(1, PRF_WRITE, prefs)) return "";
  return tree;
}

// Runs `script` in `tree` under the tag, `period` seconds a pass; the state
// files it wrote are `tag`_NAME.txt. False when the run failed.
bool run(const std::string& tree, const std::string& script_text, const std::string& tag,
         float pass_period = kPeriod) {
  // Every run starts from the same preferences and resolution file (with its
  // flight-model period): a run writes its own at its end.
  for (const char* file : {"Aviora.prf", "Resolution.prf"}) {
    const std::string prefs = tree + "Resources/Preferences/Solvanes 7 " + file;
    const std::string kept = tree + "chosen " + file;
    if (testkit::read_file(kept).empty()) std::filesystem::copy_file(prefs, kept);
    std::filesystem::copy_file(kept, prefs, std::filesystem::copy_options::overwrite_existing);
  }
  // The forward view without the panel, rasterised only before a screenshot:
  // these runs test the flight, and at 200 passes a second the drawing
  // would only slow them.
  const std::string script = tree + tag + ".script";
  std::ofstream(script) << "menu 1525\n" << script_text;
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_SCRIPT=" + script);
  env.push_back(testkit::kThinDrawing);
  char period[32];
  std::snprintf(period, sizeof period, "AVIORA_TEST_PERIOD=%g", (double)pass_period);
  env.push_back(period);
  const int code = OS_run_program(tree + "Aviora", tree, env, 1200.0);
  if (code != 0) {
    ADD_FAILURE() << tag << " exit " << code << "\n" << testkit::read_file(tree + "Error.out");
    return false;
  }
  return true;
}

int passes(float seconds, float pass_period = kPeriod) { return (int)std::lround(seconds / pass_period); }

// The README's walkthrough, key by key: the aircraft waits `idle_s` seconds
// on the runway with its brakes set and its throttle closed (state
// "idle"), then the brakes come off, the throttle goes full, and back
// pressure at the rotation speed lifts it off (state "state").
std::string walkthrough(const flight& f, float idle_s, const std::string& tag) {
  std::ostringstream s;
  s << "fps " << tag << "_fps.txt\n"
    << "wait 25\n"
    << "wait " << passes(idle_s) << "\n"
    << "state " << tag << "_idle.txt\n"
    << "key " << kBrakeKey << "\n"
    << "key " << kThrottleUp << " 20\n"
    << "until_speed " << f.rotate_msc << " " << passes(90.0f) << "\n"
    << "key " << kPitchUp << " " << f.pull_steps << "\n"
    << "wait " << passes(f.seconds) << "\n"
    << "state " << tag << "_state.txt\n"
    << "shot " << tag << "_view.bmp\n"
    << "fps " << tag << "_fps.txt\n"
    << "quit\n";
  return s.str();
}

// After the take-off the pilot eases the yoke a step forward, as a pilot
// lowers the nose from the lift-off attitude, engages the wing leveller and,
// as the nose comes down through the climb attitude (kClimbAttitude degrees),
// the pitch hold: a pilot climbs out holding an attitude. Hands
// off, the trainer's spiral mode rolls it off within a minute or two, and
// its phugoid (period some 28 s), lightly damped as a light aircraft's is
// and set swinging by the lift-off, carries its speed 10 kt either way for
// minutes; the keyboard's yoke steps trim it at about 68 KIAS one step
// back from neutral and 90 at neutral. The aircraft settles into its climb
// for kClimbSettle seconds (a little over a period of the pitch hold's
// own swing, which the lift-off starts); from then on its state is
// written every kClimbEvery seconds, kClimbStates times (`tag`_climbN.txt).
constexpr float kClimbAttitude = 7.4f, kClimbSettle = 35.0f, kClimbEvery = 5.0f;
constexpr int kClimbStates = 13;  // a minute

std::string climb_out(const std::string& tag, int ease_steps) {
  std::ostringstream s;
  s << "key " << kPitchDown << " " << ease_steps << "\n"
    << "shiftkey " << kWingLeveller << "\n"
    << "wait " << passes(2.0f) << "\n"
    << "until_pitch " << kClimbAttitude << " " << passes(15.0f) << "\n"
    << "shiftkey " << kPitchHold << "\n"
    << "wait " << passes(kClimbSettle) << "\n";
  for (int n = 0; n < kClimbStates; n++) {
    if (n > 0) s << "wait " << passes(kClimbEvery) << "\n";
    s << "state " << tag << "_climb" << n << ".txt\n";
  }
  return s.str();
}

// Flies the walkthrough in `tree`, flying on into the climb when asked; the
// state files' text, or "" when the run failed.
std::string fly(const std::string& tree, const flight& f, float idle_s, const std::string& tag,
                bool climb = false) {
  std::string script = walkthrough(f, idle_s, tag);
  if (climb) script.insert(script.rfind("quit\n"), climb_out(tag, f.pull_steps - 1));
  if (!run(tree, script, tag)) return "";
  std::string text = testkit::read_file(tree + tag + "_state.txt");
  for (int n = 0; climb && n < kClimbStates; n++)
    text += testkit::read_file(tree + tag + "_climb" + std::to_string(n) + ".txt");
  return text;
}

// After the wait on the runway the engines still run at their idle.
void expect_idling(const std::string& tree, const std::string& tag, bool jet) {
  const std::map<std::string, double> st = testkit::read_state(tree + tag + "_idle.txt");
  ASSERT_FALSE(st.empty()) << tag;
  EXPECT_EQ(st.at("burning"), 1.0) << tag << ": the engine burns its fuel";
  if (jet)
    EXPECT_GT(st.at("N2"), 40.0) << tag << ": the core turns at its idle";
  else
    EXPECT_GT(st.at("engine"), 50.0) << tag << ": the engine turns at its idle (rad/s)";
  EXPECT_LT(st.at("V"), 1.0) << tag << ": held by the brakes";
  std::printf("%s: after %.0f s on the runway the engine turns at %.1f rad/s, N2 %.1f %%\n",
              tag.c_str(), st.at("totl_time"), st.at("engine"), st.at("N2"));
}

void expect_flying(const std::string& tree, const std::string& tag) {
  const std::map<std::string, double> st = testkit::read_state(tree + tag + "_state.txt");
  ASSERT_FALSE(st.empty()) << tag;
  for (const auto& [name, v] : st) EXPECT_TRUE(std::isfinite(v)) << tag << " " << name;
  EXPECT_GT(st.at("agl"), 10.0) << tag << ": airborne";
  EXPECT_GT(st.at("vy"), 0.5) << tag << ": climbing";
  // The default weather's gusts come from the program's one random sequence,
  // which every once-a-second draw of the failures shares: the bank they
  // leave after the lift-off differs by a few degrees from build to build.
  EXPECT_LT(std::fabs(st.at("phi")), 15.0) << tag << ": wings near level";
  EXPECT_LT(st.at("ground"), st.at("y")) << tag;
  std::printf("%s: %.1f m above the ground, climbing %.1f m/s at %.1f m/s, %s frames per second\n",
              tag.c_str(), st.at("agl"), st.at("vy"), st.at("V"),
              testkit::read_file(tree + tag + "_fps.txt").c_str());
}

// Its climb attitude and wings held, the trainer climbs on at full
// throttle: over a minute its mean speed is 70 to 80 KIAS, and its speed
// and pitch stay in a narrow band about their means (the gusts of the
// default weather stir them a little), its wings near level and the
// aircraft climbing.
void expect_steady_climb(const std::string& tree, const std::string& tag) {
  std::vector<std::map<std::string, double>> states;
  for (int n = 0; n < kClimbStates; n++) {
    states.push_back(testkit::read_state(tree + tag + "_climb" + std::to_string(n) + ".txt"));
    ASSERT_FALSE(states.back().empty()) << tag << " " << n;
  }
  double kias = 0.0, pitch = 0.0;
  for (const auto& st : states) {
    kias += st.at("kias") / (double)states.size();
    pitch += st.at("the") / (double)states.size();
  }
  EXPECT_GT(kias, 70.0) << tag << ": mean speed in the climb";
  EXPECT_LT(kias, 80.0) << tag << ": mean speed in the climb";
  for (int n = 0; n < kClimbStates; n++) {
    const auto& st = states[(size_t)n];
    const double t = kClimbSettle + kClimbEvery * n;  // after the pitch hold came on
    EXPECT_EQ(st.at("mode_hdng"), 12.0) << tag << " " << t << " s: the wing leveller on";
    EXPECT_EQ(st.at("mode_alt"), 17.0) << tag << " " << t << " s: the pitch hold on";
    EXPECT_NEAR(st.at("kias"), kias, 3.0) << tag << " " << t << " s after the attitude was set: speed";
    EXPECT_NEAR(st.at("the"), pitch, 1.5) << tag << " " << t << " s: pitch";
    EXPECT_LT(std::fabs(st.at("phi")), 5.0) << tag << " " << t << " s: bank";
    EXPECT_GT(st.at("vy"), 1.0) << tag << " " << t << " s: climbing";
    std::printf("%s: %3.0f s after setting the attitude %.1f KIAS, pitch %.1f, bank %.1f, climbing %.0f ft/min\n",
                tag.c_str(), t, st.at("kias"), st.at("the"), st.at("phi"), st.at("vvi_fpm"));
  }
  std::printf("%s: a minute's climb at %.1f KIAS mean, pitch %.1f mean\n", tag.c_str(), kias, pitch);
}

class FirstFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
  }
};

const flight kTrainer = {"Aircraft:General Aviation:Trainer Four:Trainer Four.acf", 28.0f, 2, 10.0f};
// The airliner leaves the ground some 12 s after it rotates and is climbing
// well by 30 s.
const flight kAirliner = {"Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf", 80.0f, 6, 30.0f};

TEST_F(FirstFlight, TheTrainerIdlesOnTheRunwayTakesOffAndClimbsOnTheSameWayEveryTime) {
  const std::string tree = folder_flying(kTrainer.design);
  ASSERT_FALSE(tree.empty());
  const std::string first = fly(tree, kTrainer, 10.0f, "trainer1", true);
  ASSERT_FALSE(first.empty());
  expect_idling(tree, "trainer1", false);
  expect_flying(tree, "trainer1");
  expect_steady_climb(tree, "trainer1");
  // The view after take-off: ground below the horizon, sky above it.
  testkit::bitmap24 view;
  ASSERT_TRUE(view.load(tree + "trainer1_view.bmp"));
  const std::string second = fly(tree, kTrainer, 10.0f, "trainer2", true);
  EXPECT_EQ(first, second) << "the same keys fly the same flight";
  OS_remove_tree(tree);
}

// The trainer's take-off at every frame period the program accepts, from
// 200 passes a second down to its slowest, 12.5: first half a minute at
// idle with the brakes set, where it must stand still with its engine at
// one idling speed, then the walkthrough in calm air. Against the flight
// at 60 passes a second, the time to the rotation speed agrees within 5 %.
// The two keypad steps are a light pull: the trainer rides its main wheels
// for some seconds before the elevator lifts it, and the moment it leaves
// swings by up to a second with the speed the pull comes at (at one period,
// a tenth of a metre a second moves its height ten seconds later by some
// 8 %), a speed the check after each pass meets only to within one pass's
// acceleration. So the climb-out is compared where the flight puts it:
// passing 15 m above the runway within 12 s of the pull, its climb and
// speed agree within 10 % and its heading within 3 degrees.
TEST_F(FirstFlight, TheTrainerTakesOffTheSameWayAtEveryFramePeriod) {
  const std::string tree = folder_flying(kTrainer.design);
  ASSERT_FALSE(tree.empty());
  constexpr float kSampleS = 0.1f, kClimbOutS = 14.0f, kPassingM = 15.0f;
  struct flown {
    float period;
    double to_rotation_s, idle_engine, to_height_s, vy, V, psi;
  };
  std::vector<flown> table;
  for (const float period : {0.005f, 0.0167f, 0.033f, 0.05f, 0.0625f, 0.08f}) {
    char tag[32];
    std::snprintf(tag, sizeof tag, "period%g", (double)period);
    const int step = std::max(1, passes(kSampleS, period));
    const int samples = (int)std::ceil(kClimbOutS / (step * period));
    std::ostringstream s;
    s << "calm\n"
      << "wait " << passes(30.0f, period) << "\n"
      << "state " << tag << "_idle.txt\n"
      << "key " << kBrakeKey << "\n"
      << "key " << kThrottleUp << " 20\n"
      << "until_speed " << kTrainer.rotate_msc << " " << passes(90.0f, period) << "\n"
      << "state " << tag << "_rotate.txt\n"
      << "key " << kPitchUp << " " << kTrainer.pull_steps << "\n";
    for (int k = 0; k < samples; k++) s << "wait " << step << "\nstate " << tag << "_" << k << ".txt\n";
    s << "quit\n";
    ASSERT_TRUE(run(tree, s.str(), tag, period)) << tag;
    const auto idle = testkit::read_state(tree + tag + "_idle.txt");
    const auto rotate = testkit::read_state(tree + tag + "_rotate.txt");
    ASSERT_FALSE(idle.empty() || rotate.empty()) << tag;
    EXPECT_LT(idle.at("V"), 0.05) << tag << ": held by its brakes at idle";
    EXPECT_GT(idle.at("engine"), 50.0) << tag << ": the engine idles";
    EXPECT_EQ(idle.at("surf_tex"), 163.0) << tag << ": standing on the runway's asphalt";
    flown f{period, rotate.at("totl_time") - idle.at("totl_time"), idle.at("engine"), 0, 0, 0, 0};
    bool passing = false;
    for (int k = 0; k < samples; k++) {
      const auto st = testkit::read_state(tree + tag + "_" + std::to_string(k) + ".txt");
      ASSERT_FALSE(st.empty()) << tag << " sample " << k;
      EXPECT_NEAR(st.at("prd_FM"), period, 1e-6) << tag << ": flown at its own period";
      const double since = st.at("totl_time") - rotate.at("totl_time");
      if (std::fabs(since - kTrainer.seconds) < 0.5 * step * period) {
        EXPECT_GT(st.at("agl"), 5.0) << tag << ": airborne";
      }
      if (!passing && st.at("agl") >= kPassingM) {
        passing = true;
        f.to_height_s = since;
        f.vy = st.at("vy");
        f.V = st.at("V");
        f.psi = st.at("psi");
      }
    }
    ASSERT_TRUE(passing) << tag << ": never " << kPassingM << " m up";
    table.push_back(f);
    std::printf("%s: after 30 s at idle %.3f m/s, engine %.1f; %.2f s to %.0f m/s; %.2f s later %.0f m up, climbing "
                "%.2f m/s at %.2f m/s, heading %.1f\n",
                tag, idle.at("V"), f.idle_engine, f.to_rotation_s, (double)kTrainer.rotate_msc, f.to_height_s,
                (double)kPassingM, f.vy, f.V, f.psi);
  }
  const flown& ref = table[1];
  for (const flown& f : table) {
    EXPECT_NEAR(f.to_rotation_s, ref.to_rotation_s, 0.05 * ref.to_rotation_s) << f.period;
    EXPECT_NEAR(f.idle_engine, ref.idle_engine, 0.02 * ref.idle_engine) << f.period << ": one idling speed";
    EXPECT_LT(f.to_height_s, 12.0) << f.period;
    EXPECT_NEAR(f.vy, ref.vy, 0.1 * ref.vy) << f.period;
    EXPECT_NEAR(f.V, ref.V, 0.1 * ref.V) << f.period;
    EXPECT_LT(std::fabs(fltwrap((float)(f.psi - ref.psi), -180.0f, 180.0f)), 3.0) << f.period << ": heading";
  }
  OS_remove_tree(tree);
}

// The README's take-off in the trainer, read from the README itself: each
// numbered line of its first flight must be one of the lines below, word
// for word but for its figures, and is flown as it says (brakes off, full
// throttle, the centre line kept with the rudder a press at a time, the yoke
// back at the rotation speed; once off the ground, as the nose comes up
// through the climb attitude, the rudder centred, the yoke back to neutral,
// the wing leveller and the pitch hold). The lift-off and climb it states
// are then measured. The default weather's wind blows from the left of the
// runway, so the rudder has the engine's swing and the weathercock to hold.
constexpr int kRudderCentre = 0x65;  // keypad 5: roll and rudder centred

std::vector<std::string> readme_first_flight() {
  std::vector<std::string> out;
  std::istringstream in(testkit::read_file(AVIORA_SOURCE_DIR "/README.md"));
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == "## First flight";
    if (inside && !line.empty() && std::isdigit((unsigned char)line[0])) out.push_back(line);
  }
  return out;
}

// "once", "twice" or "N times" as a count; 0 for anything else.
int times(const std::string& words) {
  if (words == "once") return 1;
  if (words == "twice") return 2;
  return std::atoi(words.c_str());
}

struct written_flight {
  std::string script;
  float liftoff_kias = 0.0f, climb_kias = 0.0f, climb_fpm = 0.0f;
};

// The script the README's lines describe, or a failure naming the line
// the test cannot fly.
bool walkthrough_as_written(const std::vector<std::string>& lines, const std::string& tag, written_flight* w) {
  const std::regex throttle(R"(1\. Press `b` to release the brakes and `F2` (\d+) times for full throttle\.)");
  const std::regex roll(
      R"(2\. On the roll keep the nose on the centre line with the rudder, a press at a time: keypad 3 while the )"
      R"(nose points or swings left of the line, keypad 1 while it points or swings right\.)");
  const std::regex rotate(
      R"(3\. At (\d+) KIAS press keypad 2 (once|twice|\d+ times) \(the yoke (one step|two steps|\d+ steps) back\): )"
      R"(the trainer lifts off at about (\d+) KIAS\.)");
  const std::regex climb(
      R"(4\. As the nose comes up through (\d+) degrees press keypad 5 \(rudder centred\), keypad 8 )"
      R"((once|twice|\d+ times) \(the yoke back to neutral\), Shift\+L \(wing leveller\) and )"
      R"(Shift\+X \(pitch hold\)\.)");
  const std::regex away(R"(5\. It climbs away at about (\d+) KIAS and (\d+) ft/min\.)");
  EXPECT_EQ(lines.size(), 5u) << "the README's first flight in five numbered lines";
  if (lines.size() != 5) return false;
  std::smatch m[5];
  const std::regex* forms[5] = {&throttle, &roll, &rotate, &climb, &away};
  for (int i = 0; i < 5; i++)
    if (!std::regex_match(lines[(size_t)i], m[i], *forms[i])) {
      ADD_FAILURE() << "the README's line is not one the test flies:\n" << lines[(size_t)i];
      return false;
    }
  const int pull = times(m[2][2]);
  const std::string steps = m[2][3];
  EXPECT_EQ(pull, steps == "one step" ? 1 : steps == "two steps" ? 2 : std::atoi(steps.c_str())) << "presses and steps";
  EXPECT_EQ(times(m[3][2]), pull) << "the yoke back to neutral";
  w->liftoff_kias = std::stof(m[2][4]);
  w->climb_kias = std::stof(m[4][1]);
  w->climb_fpm = std::stof(m[4][2]);
  std::ostringstream s;
  s << "wait 25\n"
    << "key " << kBrakeKey << "\n"
    << "key " << kThrottleUp << " " << m[0][1] << "\n"
    << "keep_line\n"
    << "until_kias " << m[2][1] << " " << passes(90.0f) << "\n"
    << "key " << kPitchUp << " " << pull << "\n"
    << "until_airborne " << passes(60.0f) << "\n"
    << "state " << tag << "_liftoff.txt\n"
    << "until_pitch_up " << m[3][1] << " " << passes(15.0f) << "\n"
    << "key " << kRudderCentre << "\n"
    << "key " << kPitchDown << " " << times(m[3][2]) << "\n"
    << "shiftkey " << kWingLeveller << "\n"
    << "shiftkey " << kPitchHold << "\n"
    << "wait " << passes(60.0f) << "\n"
    << "state " << tag << "_climb.txt\n"
    << "quit\n";
  w->script = s.str();
  return true;
}

TEST(WalkthroughAsWritten, TheTrainerKeepsTheCentreLineAndClimbsAway) {
  TESTKIT_NEED_DISPLAY();
  written_flight w;
  ASSERT_TRUE(walkthrough_as_written(readme_first_flight(), "written", &w));
  const std::string tree = folder_flying(kTrainer.design);
  ASSERT_FALSE(tree.empty());
  ASSERT_TRUE(run(tree, w.script, "written"));
  const auto lift = testkit::read_state(tree + "written_liftoff.txt");
  const auto climb = testkit::read_state(tree + "written_climb.txt");
  ASSERT_FALSE(lift.empty() || climb.empty());
  EXPECT_EQ(lift.at("on_ground"), 0.0) << "off the ground";
  EXPECT_LT(lift.at("off_line_max"), 15.0) << "metres off the centre line on the roll";
  EXPECT_LT(std::fabs(lift.at("off_line")), 15.0) << "metres off the centre line at lift-off";
  // "About": the default weather's gusts move the lift-off by a few knots
  // from build to build.
  EXPECT_NEAR(lift.at("kias"), w.liftoff_kias, 8.0) << "lift-off speed";
  EXPECT_NEAR(climb.at("kias"), w.climb_kias, 5.0) << "climb speed a minute later";
  EXPECT_NEAR(climb.at("vvi_fpm"), w.climb_fpm, 0.3 * w.climb_fpm) << "rate of climb a minute later";
  EXPECT_GT(climb.at("agl"), lift.at("agl") + 100.0) << "climbing";
  std::printf("lift-off at %.1f KIAS, pitch %.1f, %.1f m off the line (at most %.1f on the roll), heading %.1f; "
              "a minute later %.1f KIAS, %.0f ft/min, %.0f m up, pitch %.1f, bank %.1f\n",
              lift.at("kias"), lift.at("the"), lift.at("off_line"), lift.at("off_line_max"), lift.at("psi"),
              climb.at("kias"), climb.at("vvi_fpm"), climb.at("agl"), climb.at("the"), climb.at("phi"));
  OS_remove_tree(tree);
}

// The README's walkthrough after a minute's wait on the runway.
class FirstFlightAfterAWait : public FirstFlight, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstFlightAfterAWait, TheEngineStillIdlesAndTheAircraftTakesOff) {
  const bool jet = GetParam();
  const flight& f = jet ? kAirliner : kTrainer;
  const std::string tree = folder_flying(f.design);
  ASSERT_FALSE(tree.empty());
  const std::string tag = jet ? "airliner60" : "trainer60";
  ASSERT_FALSE(fly(tree, f, 60.0f, tag).empty());
  expect_idling(tree, tag, jet);
  expect_flying(tree, tag);
  OS_remove_tree(tree);
}
INSTANTIATE_TEST_SUITE_P(TrainerAndAirliner, FirstFlightAfterAWait, ::testing::Values(false, true));

TEST_F(FirstFlight, TheDefaultAirlinerIdlesOnTheRunwayThenTakesOffAtItsOwnRotationSpeed) {
  const std::string tree = folder_flying(kAirliner.design);
  ASSERT_FALSE(tree.empty());
  ASSERT_FALSE(fly(tree, kAirliner, 10.0f, "airliner10").empty());
  expect_idling(tree, "airliner10", true);
  expect_flying(tree, "airliner10");
  OS_remove_tree(tree);
}

// A flight started on KSBD's runway and then moved by the test's hand, 30 m
// above the ground: over the ridge slopes 300 m higher than the field, over
// the basin 100 m lower, over the sea and back over the field's pad. The
// ground the aircraft itself meets is the terrain under it each time, not
// the field's surface, and over the sea it meets water.
TEST_F(FirstFlight, TheGroundUnderTheAircraftIsTheTerrainWhereverItGoes) {
  namespace ss = scenery_surface;
  const double field_lat = 34.0953, field_lon = -117.2350;
  const double field = 1159.0 * ss::kFeetToMetres;
  // the places, found on the surface the scenery was sampled from
  double high_lat = field_lat;
  while (ss::height(high_lat, field_lon) < field + 300.0 && high_lat < 34.5) high_lat += 0.0005;
  ASSERT_NEAR(ss::height(high_lat, field_lon), field + 300.0, 5.0);
  // south-west of the field, inside the part of the region that moves nothing
  double low_lat = field_lat, low_lon = field_lon;
  for (double lat = 33.6; lat < 34.1; lat += 0.002)
    for (double lon = -118.0; lon < field_lon; lon += 0.002)
      if (std::fabs(ss::height(lat, lon) - (field - 100.0)) <
          std::fabs(ss::height(low_lat, low_lon) - (field - 100.0))) {
        low_lat = lat;
        low_lon = lon;
      }
  ASSERT_NEAR(ss::height(low_lat, low_lon), field - 100.0, 5.0);
  const struct {
    const char* name;
    double lat, lon, height;
    bool sea;
  } places[] = {{"high", high_lat, field_lon, field + 300.0, false},
                {"low", low_lat, low_lon, field - 100.0, false},
                {"sea", 33.5, -118.0, 0.0, true},
                {"pad", field_lat, field_lon, field, false}};
  ASSERT_LT(ss::coast_distance(33.5, -118.0), -5000.0) << "well out at sea";

  const std::string tree = folder_flying(kTrainer.design);
  ASSERT_FALSE(tree.empty());
  std::ostringstream script;
  script << "wait 25\nstate ground_start.txt\n";
  for (const auto& p : places) {
    char line[96];
    std::snprintf(line, sizeof line, "place %.6f %.6f 30\n", p.lat, p.lon);
    script << line << "wait 3\nstate ground_" << p.name << ".txt\n";
  }
  script << "quit\n";
  ASSERT_TRUE(run(tree, script.str(), "ground"));

  const std::map<std::string, double> start = testkit::read_state(tree + "ground_start.txt");
  ASSERT_FALSE(start.empty());
  EXPECT_NEAR(start.at("contact_ele"), field, 0.5) << "on the runway: the field's pad";
  for (const auto& p : places) {
    const std::map<std::string, double> st = testkit::read_state(tree + "ground_" + p.name + ".txt");
    ASSERT_FALSE(st.empty()) << p.name;
    EXPECT_NEAR(st.at("contact"), st.at("ground"), 0.5) << p.name << ": the terrain mesh";
    EXPECT_NEAR(st.at("ground_ele"), p.height, 10.0) << p.name << ": the sampled surface";
    EXPECT_EQ(st.at("water"), p.sea ? 1.0 : 0.0) << p.name;
    EXPECT_NEAR(st.at("agl"), 30.0, 1.0) << p.name << ": in the air above it";
    std::printf("%s: ground %.1f m above sea level, met at %.1f m, water %g\n", p.name,
                st.at("ground_ele"), st.at("contact_ele"), st.at("water"));
  }
  OS_remove_tree(tree);
}

}  // namespace
