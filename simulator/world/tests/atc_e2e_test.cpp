// Aviora in its test mode works the radio request menu with Return and the
// arrow keys: on San Bernardino's runway the menu is drawn over the view, the
// wind check is answered and a filed plan picked up is cleared; in the air the
// ILS vectors are flown onto the localizer; on a carrier approach the signal
// officer calls the ball and corrects.
#include <gtest/gtest.h>

#include <cmath>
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
#include "simulator/world/tests/shot_text.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr int kReturn = 0x0D, kLeft = 0x25, kUp = 0x26, kDown = 0x28;

// The message lines of the state files, in order.
std::vector<std::string> messages(const std::string& tree, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; i++) {
    std::string message;
    std::ifstream in(tree + "state" + std::to_string(i) + ".txt");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("message: ", 0) == 0) message = line.substr(9);
    out.push_back(message);
  }
  return out;
}

// The named values of a state file.
std::map<std::string, double> state_values(const std::string& file) {
  std::map<std::string, double> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, hex;
    double v;
    if (words >> name >> hex >> v) out[name] = v;
  }
  return out;
}

const std::vector<std::string> kEnv = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_DRAW_EVERY=20"};

// Runs Aviora on the script `steps` in a fresh program folder; the folder.
std::string run_script(const std::string& steps, const std::string& period = "0.05") {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return tree;
  std::string text = steps;
  for (std::string::size_type at; (at = text.find("@/")) != std::string::npos;) text.replace(at, 2, tree);
  std::ofstream(tree + "script.txt") << text;
  std::vector<std::string> env = kEnv;
  env.push_back("AVIORA_TEST_SCRIPT=" + tree + "script.txt");
  env.push_back("AVIORA_TEST_PERIOD=" + period);
  EXPECT_EQ(OS_run_program(tree + "Aviora", tree, env, 500.0), 0) << testkit::read_file(tree + "Error.out");
  return tree;
}

void keep_shot(const std::string& tree, const std::string& shot, const std::string& name) {
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + shot, std::string(d) + "/" + name);
}

TEST(AtcEndToEnd, MenuAnswersTheWindCheckAndClearsAFiledPlan) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream script(tree + "script.txt");
  // The arrow keys only move the selection; the menu clamps it when it is
  // next drawn, so each run of presses gets a few passes of its own.
  auto to_row = [&](int row) {
    script << "key " << kUp << " 30\nwait 5\nkey " << kDown << " " << row << "\nwait 5\n";
  };
  script << "calm\nstart KSBD 0 601\nwait 20\n"
         << "key " << kReturn << "\nwait 10\nshot " << tree << "menu.bmp\n";
  to_row(18);
  script << "key " << kReturn << "\nwait 10\nstate " << tree << "state0.txt\n"
         << "file KEDW 8000 ifr\nwait 5\nkey " << kReturn << "\nwait 5\n";
  to_row(5);
  script << "key " << kReturn << "\nwait 40\nstate " << tree << "state1.txt\nquit\n";
  script.close();
  // Only the frame before the screenshot is looked at: the others run their
  // drawing without the rasteriser.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.05",
                                        testkit::kThinDrawing, "AVIORA_TEST_SCRIPT=" + tree + "script.txt"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 300.0), 0) << testkit::read_file(tree + "Error.out");

  const std::vector<std::string> said = messages(tree, 2);
  EXPECT_EQ(said[0].rfind("Jumbo-400 ", 0), 0u) << said[0];
  EXPECT_NE(said[0].find("Wind"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("cleared as filed maintain at or below"), std::string::npos) << said[1];
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(log.find("alert"), std::string::npos) << log;

  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "menu.bmp"));
  // Row 2 of the main list, baseline 737 - 20 from the bottom.
  const std::string read = shot_text::read_light_line(shot, 5, 340, 712, 730, 500, true);
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "menu.bmp", std::string(d) + "/e2e_atc_menu.bmp");
  if (!HasFailure()) OS_remove_tree(tree);
  ASSERT_FALSE(read.empty()) << "the text recogniser read nothing from the list (is tesseract installed?)";
  std::string packed;  // the recogniser may not see the narrow gap between words
  for (char c : read)
    if (c != ' ') packed += c;
  EXPECT_NE(packed.find("GetATIS"), std::string::npos) << read;
}


// San Bernardino's ILS 06: the localizer antenna beyond the far end and its
// course (true), as the generated navigation data places them.
constexpr double kLocLat = 34.100388, kLocLon = -117.216095, kLocCourse = 72.0;

TEST(AtcEndToEnd, IlsVectorsBringTheAircraftOntoTheLocalizer) {
  TESTKIT_NEED_DISPLAY();
  // 17 nm south-west of the localizer, 24 degrees off its course and flying
  // parallel to it at 6,000 ft and 230 kt: the ILS is asked for as a user asks (Return, the row of the
  // main list, the third of the ILS list after the two carriers'), then the
  // headings and altitudes heard are flown on the autopilot until the
  // controller clears the intercept.
  std::ostringstream script;
  auto to_row = [&](int row) {
    script << "key " << kUp << " 30\nwait 5\nkey " << kDown << " " << row << "\nwait 5\n";
  };
  script << "calm\ncloud 0 0\ncustom 33.9108 -117.4704 6000 72 230\nwait 20\ndial 230 6000\nkey " << kReturn << "\nwait 5\n";
  to_row(14);
  script << "key " << kReturn << "\nwait 5\nkey " << kLeft << " 6\n";
  to_row(2);
  script << "shot @/ils_list.bmp\nfollow_atc @/heard.txt\nkey " << kReturn << "\nwait 5\n"
         << "state @/first.txt\nuntil_said intercept 4000\nstate @/cleared.txt\nwait 2\n"
         << "shot @/intercept.bmp\nquit\n";
  // A pass of a tenth of a second: the minutes of the approach run in fewer passes.
  const std::string tree = run_script(script.str(), "0.1");
  ASSERT_FALSE(tree.empty());

  const std::string first = testkit::read_file(tree + "first.txt"), heard = testkit::read_file(tree + "heard.txt");
  // The first answer: a turn and an altitude, the vectors and the offer.
  // The start's band within 30 nm: the field's 1,159 ft + 6,000 rounded to 500.
  EXPECT_NE(first.find("message: Jumbo-400 "), std::string::npos) << first;
  EXPECT_NE(first.find(" turn left heading 0 0 5 climb and maintain 7000 feet"), std::string::npos) << first;
  EXPECT_NE(first.find(" vectors San Bernardino Intl ILS 06, if you would like another approach instead just tell me."),
            std::string::npos)
      << first;
  // Vectors after the first (the joining turns), then the clearance.
  int turns = 0;
  for (std::string::size_type at = 0; (at = heard.find(" heading ", at)) != std::string::npos; at++) turns++;
  EXPECT_GE(turns, 3) << heard;
  const std::map<std::string, double> cleared = state_values(tree + "cleared.txt");
  const std::string cleared_text = testkit::read_file(tree + "cleared.txt");
  EXPECT_NE(cleared_text.find("intercept localizer altimeter"), std::string::npos) << heard;
  EXPECT_NE(cleared_text.find(" cleared San Bernardino Intl ILS 06 contact tower."), std::string::npos) << heard;
  EXPECT_EQ(cleared.at("atc_phase"), 7.0);
  EXPECT_EQ(cleared.at("atc_vectors"), 0.0);
  // Where the aircraft is: within a few degrees of the course seen from the
  // antenna (the controller clears within 8), and pointed along it.
  const double north = (cleared.at("lat") - kLocLat) * 60.0;
  const double east = (cleared.at("lon") - kLocLon) * 60.0 * std::cos(kLocLat * M_PI / 180.0);
  const double from_antenna = std::atan2(east, north) * 180.0 / M_PI;
  const double off = std::remainder(from_antenna - (kLocCourse + 180.0), 360.0);
  EXPECT_LT(std::fabs(off), 5.0) << "bearing from the antenna " << from_antenna << "\n" << heard;
  EXPECT_LT(std::fabs(std::remainder(cleared.at("psi") - kLocCourse, 360.0)), 45.0) << heard;
  EXPECT_EQ(cleared.at("on_ground"), 0.0);
  EXPECT_EQ(cleared.at("crashes"), 0.0);
  keep_shot(tree, "ils_list.bmp", "e2e_atc_ils_list.bmp");
  keep_shot(tree, "intercept.bmp", "e2e_atc_intercept.bmp");
  if (!HasFailure()) OS_remove_tree(tree);
}

TEST(AtcEndToEnd, CarrierApproachGetsTheSignalOfficersCalls) {
  TESTKIT_NEED_DISPLAY();
  // The carrier approach start puts the attack trainer in the groove: the
  // first five-second call is the ball, the next a correction.
  const std::string tree = run_script(
      "calm\nplane Aircraft:Fighters:Attack Trainer 2:Attack Trainer 2.acf\nwait 5\nmenu 4801\nwait 5\nstate @/start.txt\nuntil_said ball 400\nstate @/ball.txt\nwait 2\n"
      "shot @/ball.bmp\nfollow_atc @/heard.txt\nwait 140\nstate @/later.txt\nshot @/later.bmp\nquit\n");
  ASSERT_FALSE(tree.empty());
  const std::map<std::string, double> start = state_values(tree + "start.txt");
  const std::string ball = testkit::read_file(tree + "ball.txt"), heard = testkit::read_file(tree + "heard.txt");
  std::ostringstream heading;  // the angled deck, 8 degrees left of the ship's heading
  const long deck = std::lround(std::remainder(start.at("boat_psi0") - 8.0, 360.0) + 360.0) % 360;
  heading << deck / 100 << " " << deck / 10 % 10 << " " << deck % 10;
  EXPECT_NE(ball.find("message: Call the ball, I L S 1 0 8 point 0 0, heading " + heading.str()),
            std::string::npos)
      << ball;
  // A correction next, and no second call of the ball while in the groove.
  const bool corrected = heard.find("Power") != std::string::npos || heard.find("Attitude!") != std::string::npos ||
                         heard.find("line up") != std::string::npos || heard.find("Come left") != std::string::npos ||
                         heard.find("Wave Off!") != std::string::npos;
  EXPECT_TRUE(corrected) << heard;
  EXPECT_EQ(heard.find("Call the ball"), std::string::npos) << heard;
  keep_shot(tree, "ball.bmp", "e2e_atc_ball.bmp");
  keep_shot(tree, "later.bmp", "e2e_atc_carrier_call.bmp");
  if (!HasFailure()) OS_remove_tree(tree);
}

}  // namespace
