// The panel editor as a user works it: Hullwright on a copy of the trainer,
// the panel window chosen from the menu bar, the tail number dragged from
// the palette preview onto the panel, taken back and put back by key, the
// design saved. The saved file holds it where it was dropped, and Aviora's
// panel shows it there. A second run lays out the default
// panel with the box's button.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {

// The box where the first run puts it, and the tail number's image (36 by
// 36, the palette type at start) in it.
constexpr float IX = 512, IY = 384, IMG = 36;
// An empty part of the trainer's panel, clear of the box.
constexpr float DROP_X = 640, DROP_Y = 345;

class PanelEditorEndToEnd : public hw_program::on_trainer_with_simulator {
 protected:
  void SetUp() override {
    on_trainer_with_simulator::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    set.interface_x = IX;
    set.interface_y = IY;
    set.show_editor = set.show_panel = 1;
    ASSERT_TRUE(f_->write_prefs());
  }
};


TEST_F(PanelEditorEndToEnd, ATailNumberPlacedAndSavedShowsInTheSimulatorsPanel) {
  const std::string dir = f_->path() + "Aircraft/General Aviation/Trainer Four/";
  ASSERT_TRUE(OS_copy_file(dir + "Trainer Four.acf", dir + "Trainer Four Plain.acf"));
  // The preview's centre: its lower left corner is (ix + 10 - w, iy + 133 - h / 2).
  const float px = IX + 10 - IMG / 2, py = IY + 133;
  // Caps Lock keeps the guides from moving the drop by a few pixels.
  const std::string script = "wait 10\npick 602\nwait 5\nhold 20\ndown " + hw_program::at(px, py) + "\nmove " +
                             hw_program::at(DROP_X, DROP_Y) + "\nwait 2\nup " + hw_program::at(DROP_X, DROP_Y) +
                             "\nwait 2\nrelease 20\nwait 2\nkey 90\nwait 3\nshot undone.bmp\n"
                             "key 89\nwait 3\nshot redone.bmp\nclick 15 758\nwait 3\npick 302\nwait 5\npick 305\n"
                             "wait 10\nquit\n";
  ASSERT_EQ(f_->run(script), 0) << f_->error_log();

  testkit::bitmap24 undone, redone;
  ASSERT_TRUE(undone.load(f_->path() + "undone.bmp"));
  ASSERT_TRUE(redone.load(f_->path() + "redone.bmp"));
  EXPECT_GT(testkit::differing(undone, redone, (int)DROP_Y - 10, (int)DROP_Y + 10), 20);

  const std::string fields = hw_program::design_fields(f_->path() + hw_program::kTrainerDesign);
  ASSERT_FALSE(fields.empty());
  int found = -1;
  for (int n = 0; n < 300 && found < 0; n++)
    if (hw_program::json_at(fields, "ins_type", n) == 0 && hw_program::json_at(fields, "ins_x", n) == DROP_X)
      found = n;
  ASSERT_GE(found, 0) << "no tail number at x " << DROP_X;
  EXPECT_EQ(hw_program::json_at(fields, "ins_y", found), DROP_Y);

  // Aviora on the saved design and on the unedited original: the panel
  // differs where the instrument was dropped.
  const std::string tree = f_->path();
  auto fly = [&](const std::string& rel, const std::string& shot) { return hw_program::simulator_shot(tree, rel, shot); };
  const testkit::bitmap24 edited = fly("Aircraft:General Aviation:Trainer Four:Trainer Four.acf", "edited");
  const testkit::bitmap24 plain = fly("Aircraft:General Aviation:Trainer Four:Trainer Four Plain.acf", "plain");
  ASSERT_EQ(edited.w, plain.w);
  ASSERT_EQ(edited.h, plain.h);
  int changed = 0;
  for (int y = (int)DROP_Y - 12; y <= (int)DROP_Y + 12; y++)
    for (int x = (int)DROP_X - 12; x <= (int)DROP_X + 12; x++) {
      int r1, g1, b1, r2, g2, b2;
      edited.rgb(x, y, &r1, &g1, &b1);
      plain.rgb(x, y, &r2, &g2, &b2);
      if (std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 60) changed++;
    }
  EXPECT_GT(changed, 25 * 25 / 2);

  // And the plate carries the design's registration, as a pilot reads it.
  EXPECT_EQ(hw_program::plate_text(edited, DROP_X, DROP_Y), "N401TF");
}

TEST_F(PanelEditorEndToEnd, TheDefaultsButtonLaysOutThePistonPanel) {
  // The defaults button's left part: its right part lies under the import button.
  const std::string script = "wait 10\npick 602\nwait 5\nclick " + hw_program::at(IX + 120, IY + 287) +
                             "\nwait 3\nclick 15 758\nwait 3\npick 302\nwait 5\npick 305\nwait 10\nquit\n";
  ASSERT_EQ(f_->run_thin(script), 0) << f_->error_log();
  const std::string fields = hw_program::design_fields(f_->path() + hw_program::kTrainerDesign);
  ASSERT_FALSE(fields.empty());
  const int order[] = {0, 339, 29, 30, 338, 347, 19, 34, 66, 67, 47, 51, 62, 65, 94, 90, 80, 131, 101, 109,
                       122, 132, 211, 213, 223, 225, 232, 239, 324, 294, 345, 53, 1, 3, 107, 351, 354, 103, 39};
  for (int k = 0; k < 39; k++) EXPECT_EQ(hw_program::json_at(fields, "ins_type", k), order[k]) << k;
  EXPECT_EQ(hw_program::json_at(fields, "ins_type", 39), -1);
}

}  // namespace
