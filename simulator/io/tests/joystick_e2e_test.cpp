// Aviora itself with its test joystick (3 axes, a hat, 21 buttons): the
// joystick window assigns a button, the stick flies the roll and the button
// lowers the flaps.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(JoystickEndToEnd, TheWindowAssignsAButtonAndTheStickFlies) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "joystick.script";
  // Button 5 selects its slot (12) in the window, code 58 (flaps down) goes
  // on it, the close box shuts the window; the stick's X axis swept to both
  // ends and set to three quarters of its range; then the button pressed.
  std::ofstream(script) << "wait 100\n"
                        << "menu 916\n"
                        << "wait 5\n"
                        << "joy_button 5 1\nwait 3\njoy_button 5 0\nwait 3\n"
                        << "click 612 225\nwait 3\n"
                        << "shot joystick_window.bmp\n"
                        << "click 16 758\nwait 5\n"
                        << "joy_axis 0 -32768\nwait 2\njoy_axis 0 32767\nwait 2\njoy_axis 0 16384\nwait 2\n"
                        << "state rolled.txt\n"
                        << "joy_button 5 1\nwait 200\n"
                        << "state flaps.txt\n"
                        << "quit\n";
  // Only the pass before the shot (and every thousandth) rasterised.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                                        "AVIORA_TEST_SCRIPT=" + script, "AVIORA_TEST_JOYSTICK=1",
                                        testkit::kThinDrawing};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 600.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR"))
    OS_copy_file(tree + "joystick_window.bmp", std::string(dir) + "/joystick_window_in_aviora.bmp");
  const std::map<std::string, double> rolled = testkit::read_state(tree + "rolled.txt");
  const std::map<std::string, double> flaps = testkit::read_state(tree + "flaps.txt");
  ASSERT_TRUE(rolled.count("yoke_roll") && rolled.count("flap") && flaps.count("flap"));
  EXPECT_NEAR(rolled.at("yoke_roll"), 0.354, 0.01);
  EXPECT_GT(flaps.at("flap"), rolled.at("flap")) << "the button lowers the flaps";
  OS_remove_tree(tree);
}

}  // namespace
