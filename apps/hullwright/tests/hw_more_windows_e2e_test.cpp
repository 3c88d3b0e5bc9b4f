// The identity window as a user works it, in the real program driven by
// posted input: a tail number changed by one click is saved and shows on
// the aircraft's panel in Aviora. (The weapon windows' files are the
// WeaponFiles suite's.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_io.h"

namespace {

class MoreWindowsEndToEnd : public hw_program::on_trainer_with_simulator {};

// An empty part of the trainer's panel.
constexpr float PLATE_X = 640, PLATE_Y = 345;


std::string text_field(const std::string& json, const std::string& field) {
  std::smatch m;
  return std::regex_search(json, m, std::regex("\"" + field + "\": \"([^\"]*)\"")) ? m[1].str() : "<none>";
}

TEST_F(MoreWindowsEndToEnd, ATailNumberChangedByOneClickIsSavedAndShowsOnTheSimulatorsPanel) {
  // A tail-number plate put on the trainer's panel through the design writer.
  const std::string tree = f_->path();
  const std::string old_app = app_path;
  app_path = tree;
  ASSERT_EQ(IO_acf(ACF_IO_READ, 0, 0), 1);
  ASSERT_STREQ(veh[0].tailnum, "N401TF");
  int slot = 0;
  while (slot < 299 && veh[0].ins_type[slot] != -1) slot++;
  veh[0].ins_type[slot] = 0;
  veh[0].ins_size[slot] = 1.0f;
  veh[0].ins_x[slot] = PLATE_X;
  veh[0].ins_y[slot] = PLATE_Y;
  const int written = IO_acf(ACF_IO_WRITE, 0, 0);
  app_path = old_app;
  ASSERT_EQ(written, 1);

  // The upper half of the tail number's second cell steps its '4' to '3'.
  const hw_spot tail = hw_identity::kTail;
  ASSERT_EQ(f_->run_thin("wait 10\npick 600\nwait 3\nclick " + hw_program::at(tail.x + 10.0f + 5.0f, tail.y + 6.0f) +
                         "\nwait 3\nkey 13\nwait 3\npick 302\nwait 5\npick 305\nwait 10\nquit\n"),
            0)
      << f_->error_log();
  EXPECT_EQ(text_field(hw_program::design_fields(tree + hw_program::kTrainerDesign), "tailnum"), "N301TF");

  const testkit::bitmap24 shot =
      hw_program::simulator_shot(tree, "Aircraft:General Aviation:Trainer Four:Trainer Four.acf", "tail");
  // The plate's font draws the digit 0 and the letter O alike at this size.
  std::string read = hw_program::plate_text(shot, PLATE_X, PLATE_Y);
  std::replace(read.begin(), read.end(), 'O', '0');
  EXPECT_EQ(read, "N301TF");
}

}  // namespace
