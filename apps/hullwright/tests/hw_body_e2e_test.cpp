// The body editor as a user works it: Hullwright on a copy of the trainer,
// the fuselage window chosen from the menu bar, the widest node of a middle
// station dragged one foot outward in the station view, the sections
// smoothed by key and the smoothing taken back, the design saved. The saved
// file holds the node one foot further out, and its mirror with it; the
// simulator's loader builds that surface point 0.3048 m further out than
// from the unedited design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {

constexpr int FUSE = 44, S = 10, STATIONS = 20, RADII = 18;

class BodyEditorEndToEnd : public hw_program::on_trainer {
 protected:
  void SetUp() override {
    on_trainer::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    set.fuse_osx = set.fuse_osy = 0;
    set.fuse_zoom = 1;
    set.body_edit_view = 0;
    ASSERT_TRUE(f_->write_prefs());
  }
};

int body_index(int s, int r) { return (FUSE * STATIONS + s) * RADII + r; }

// The surface point the simulator's loader builds for node (S, r) of the
// fuselage of the design at `rel` (':' separators) in the program folder.
bool built_point(const std::string& folder, const std::string& rel, int r, double xyz[3]) {
  const std::string cmd = "cd '" + folder + "' && '" + std::string(HW_SIM_BODY_POINT) + "' '" + folder + "' '" +
                          folder + rel + "' " + std::to_string(FUSE) + " " + std::to_string(S) + " " +
                          std::to_string(r) + " 2>>'" + folder + "sim_body_point.log'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return false;
  const int got = std::fscanf(p, "%lf %lf %lf", &xyz[0], &xyz[1], &xyz[2]);
  return pclose(p) == 0 && got == 3;
}


TEST_F(BodyEditorEndToEnd, ANodeDraggedOutwardIsSavedThere) {
  const std::string dir = f_->path() + "Aircraft/General Aviation/Trainer Four/";
  ASSERT_TRUE(OS_copy_file(dir + "Trainer Four.acf", dir + "Trainer Four Plain.acf"));
  const std::string before = hw_program::design_fields(f_->path() + hw_program::kTrainerDesign);
  ASSERT_FALSE(before.empty());
  // The widest node of the half ring of station 10.
  int r = 1;
  for (int k = 1; k < RADII / 2 - 1; k++)
    if (hw_program::json_at(before, "body_X", body_index(S, k)) > hw_program::json_at(before, "body_X", body_index(S, r)))
      r = k;
  const double x0 = hw_program::json_at(before, "body_X", body_index(S, r));
  const double y0 = hw_program::json_at(before, "body_Y", body_index(S, r));
  const double body_r = hw_program::json_at(before, "body_r", FUSE);
  ASSERT_LT(x0 + 1, body_r) << "the node would stand at the body radius";
  // The view's own layout: column 10 at x = 837, the centre line at 237,
  // 70 pixels to the body radius; the node is drawn 2 px left of and
  // above the pointer.
  const double scale = 70 / body_r, col = 80.0 * S + 37;
  const int px = (int)(col + x0 * scale + 2 + 0.5), py = (int)(237 + y0 * scale - 2 + 0.5);
  const int qx = (int)(col + (x0 + 1) * scale + 2 + 0.5);
  const std::string script = "wait 10\npick 611\nwait 5\ndown " + hw_program::at(px, py) + "\nmove " + hw_program::at(qx, py) +
                             "\nwait 2\nup " + hw_program::at(qx, py) + "\nwait 3\nshot dragged.bmp\nkey 112\nwait 3\n"
                             "shot smoothed.bmp\nkey 90\nwait 3\nshot undone.bmp\nkey 13\nwait 3\n"
                             "pick 302\nwait 5\npick 305\nwait 10\nquit\n";
  ASSERT_EQ(f_->run(script), 0) << f_->error_log();

  testkit::bitmap24 dragged, smoothed, undone;
  ASSERT_TRUE(dragged.load(f_->path() + "dragged.bmp"));
  ASSERT_TRUE(smoothed.load(f_->path() + "smoothed.bmp"));
  ASSERT_TRUE(undone.load(f_->path() + "undone.bmp"));
  // The sections' drawing box: smoothing changed it, the undo put it back.
  EXPECT_GT(testkit::differing(dragged, smoothed, 167, 307), 0);
  EXPECT_EQ(testkit::differing(dragged, undone, 167, 307), 0);

  const std::string after = hw_program::design_fields(f_->path() + hw_program::kTrainerDesign);
  ASSERT_FALSE(after.empty());
  const double half_px = 0.5 / scale + 1e-4;  // where the pointer's pixel puts it
  EXPECT_NEAR(hw_program::json_at(after, "body_X", body_index(S, r)), x0 + 1, half_px);
  EXPECT_NEAR(hw_program::json_at(after, "body_X", body_index(S, RADII - 1 - r)),
              -hw_program::json_at(after, "body_X", body_index(S, r)), 1e-6);
  EXPECT_NEAR(hw_program::json_at(after, "body_Y", body_index(S, r)), y0, half_px);
  // The other stations are as they were.
  for (int s : {S - 1, S + 1})
    EXPECT_EQ(hw_program::json_at(after, "body_X", body_index(s, r)),
              hw_program::json_at(before, "body_X", body_index(s, r)));

  // Aviora's loader on the saved design and on the unedited copy: the same
  // point one foot (0.3048 m) further from the centre plane.
  double edited[3], plain[3];
  ASSERT_TRUE(built_point(f_->path(), "Aircraft:General Aviation:Trainer Four:Trainer Four.acf", r, edited));
  ASSERT_TRUE(built_point(f_->path(), "Aircraft:General Aviation:Trainer Four:Trainer Four Plain.acf", r, plain));
  EXPECT_NEAR(std::fabs(edited[0]) - std::fabs(plain[0]), 0.3048, half_px * 0.3048);
  EXPECT_NEAR(edited[2], plain[2], 1e-6);
}

}  // namespace
