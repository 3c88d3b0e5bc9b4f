// The trainer's outer wing lengthened in Hullwright with the mouse, as a
// user does it: the wings window chosen from the menu bar, its second tab,
// one press on the tens digit of the semi-length, back to the main view,
// Save and Quit. A second start opens and saves it unedited; the file holds
// the new length. Aviora then flies it and the original beside it with the
// same keys: the longer wing leaves the ground at a lower speed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_program.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {

// Hullwright and Aviora in one program folder, Hullwright's preferences
// naming the trainer there.
class FlightWindowsEndToEnd : public hw_program::on_trainer_with_simulator {};

// Aviora on the design at `rel` (below the program folder, ':' between
// folders): calm air, brakes off, full throttle, the yoke a step back, a
// state file at every 1 m/s from 20 m/s. The speed (m/s) of the first state
// more than 0.5 m above where it rolled; 0 when it never left the ground.
double lift_off_speed(const std::string& tree, const std::string& rel, const std::string& tag) {
  constexpr int kFirst = 20, kLast = 50;
  std::ostringstream s;
  s << "menu 1525\nwait 25\nplane " << rel << "\ncalm\nwait 3\n"
    << "key 66\n"       // 'b': the brakes off
    << "key 113 20\n"   // F2: full throttle
    << "key 98 1\n";    // keypad 2: the yoke back
  for (int v = kFirst; v <= kLast; v++) s << "until_speed " << v << " 3000\nstate " << tag << v << ".txt\n";
  s << "quit\n";
  const std::string script = tree + tag + ".script";
  std::ofstream(script) << s.str();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                                        testkit::kThinDrawing, "AVIORA_TEST_SCRIPT=" + script};
  const int code = OS_run_program(tree + "Aviora", tree, env, 600.0);
  EXPECT_EQ(code, 0) << tag << "\n" << testkit::read_file(tree + "Error.out");
  double rolling = -1.0;
  for (int v = kFirst; v <= kLast; v++) {
    const std::map<std::string, double> st = testkit::read_state(tree + tag + std::to_string(v) + ".txt");
    if (!st.count("agl") || !st.count("V")) continue;
    if (rolling < 0.0) rolling = st.at("agl");
    if (st.at("agl") > rolling + 0.5) return st.at("V");
  }
  return 0.0;
}

TEST_F(FlightWindowsEndToEnd, AWingLengthenedWithTheMouseIsSavedAndTakesOffSlower) {
  const std::string dir = f_->path() + "Aircraft/General Aviation/Trainer Four/";
  // The original kept beside the copy Hullwright edits.
  ASSERT_TRUE(OS_copy_file(dir + "Trainer Four.acf", dir + "Trainer Four Plain.acf"));

  // Where the user clicks: window 607's second tab (part 11, the outer wing
  // panel) and the upper half of its semi-length's tens digit.
  std::string title;
  float dx = 0, dy = 0;
  ASSERT_TRUE(FRAME_window_entry(607, &title, &dx, &dy));
  if (dy <= 0) dy = 768;
  ASSERT_EQ(hw_lifting::part_of(607, 1), 11);
  const hw_spot semilen = hw_lifting::kGeometry[hw_lifting::SEMILEN];
  char clicks[200];
  std::snprintf(clicks, sizeof clicks, "click %g %g\nwait 3\nclick %g %g\nwait 3\n", (double)BTN_tab_x(1),
                (double)BTN_tab_y(dy, 0), (double)(semilen.x + 10 + 5), (double)(semilen.y + 10));
  ASSERT_EQ(f_->run_thin(std::string("wait 10\npick 607\nwait 3\n") + clicks +
                    "key 13\nwait 3\npick 302\nwait 5\npick 305\nwait 10\nquit\n"),
            0)
      << f_->error_log();
  // A second start on the same copy: opened, saved unedited, quit.
  ASSERT_EQ(f_->run_thin("wait 10\npick 302\nwait 5\npick 305\nwait 10\nquit\n"), 0) << f_->error_log();

  const std::string edited = hw_program::design_fields(dir + "Trainer Four.acf");
  const std::string plain = hw_program::design_fields(dir + "Trainer Four Plain.acf");
  ASSERT_FALSE(edited.empty());
  EXPECT_NEAR(hw_program::json_at(plain, "semilen_SEG", 11), 9.84, 0.005);
  for (int part : {10, 11}) EXPECT_NEAR(hw_program::json_at(edited, "semilen_SEG", part), 19.84, 0.005) << part;

  const double plain_v = lift_off_speed(f_->path(), "Aircraft:General Aviation:Trainer Four:Trainer Four Plain.acf",
                                        "plain");
  const double edited_v =
      lift_off_speed(f_->path(), "Aircraft:General Aviation:Trainer Four:Trainer Four.acf", "edited");
  ASSERT_GT(plain_v, 0.0) << "the original never left the ground";
  ASSERT_GT(edited_v, 0.0) << "the edited design never left the ground";
  // The trainer leaves the ground when its elevator can raise the nose, not
  // at the stall speed of its wing, so the larger wing shows as a couple of
  // per cent, not the fifth its area alone would give. A step of pull: with
  // two, its wide elevator lifts either wing off at the same speed.
  EXPECT_LE(edited_v, 0.98 * plain_v) << edited_v << " m/s against " << plain_v;
}

}  // namespace
