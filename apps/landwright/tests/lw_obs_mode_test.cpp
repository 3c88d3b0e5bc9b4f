// The object mode driven by pointer events posted through the frame's
// passes: selection, moving, deleting and placing built-in and custom
// objects, and the height field.
#include <gtest/gtest.h>

#include "apps/common/hl_editor.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"
#include "platform/hl_math_fun.h"
#include "platform/tests/file_fixtures.h"

namespace {

// Tests the object mode by setting a tool in set.obj_mode, clicking at a latitude and longitude,
// and reading the object list and the selection afterwards. Tool 0 selects, -1 moves, -2 deletes,
// and a positive tool places an object of that type. SetUp has to run in its order: the base sets
// cus_path, the package path is built on it, and the mode is set up before view reads the map's
// rectangle. ins refers to the global list itself, so the tests see the editor's changes directly.
struct ObjectMode : LandwrightFixture {
  std::vector<vec_ins_struct>& ins = buc[0][0].vec_ins;
  std::string barn;  // a custom object file of the package
  void SetUp() override {
    LandwrightFixture::SetUp();
    stl.custom_scene_path = cus_path + "Mine:";
    OS_make_folders(root + "Custom Scenery/Mine/custom objects/");
    fixtures::write_file(root + "Custom Scenery/Mine/custom objects/barn.obj", "I\n2\n99\n");
    std::string name = "barn";
    rel_abs_custom_file_path(5, &name, &barn, 1);
    setup_for_mode(1);
    view(33.5f, -118.5f, 4.0f);
    if (window) start_passes();
  }
  void add(float lat, float lon, float value, int type) {
    std::string path = type == 8 ? barn : std::to_string(type);
    if (type != 8) rel_abs_custom_file_path(5, &path, &path, 1);
    // build_obs takes longitude before latitude, the reverse of add.
    build_obs(lon, lat, value, 0.0f, path, type, 10);
  }
  void click_at(float lat, float lon) { click(ret_x_pix(lon, lat), ret_y_pix(lat)); }
  int type_of(int k) { return vec_mod[ins[k].mod].mod_type; }
};

TEST_F(ObjectMode, WithoutObjectsSelectMoveAndDeleteDoNothing) {
  TESTKIT_NEED_WINDOW(window);
  // An index past the end of the empty list; each tool has to bring it to -1 instead of using it.
  set.ins_index = 3;
  for (int tool : {0, -1, -2}) {
    set.obj_mode = tool;
    click_at(33.5f, -118.5f);
    EXPECT_EQ(set.ins_index, -1) << tool;
    EXPECT_TRUE(ins.empty()) << tool;
  }
  EXPECT_EQ(set.env_dirty, 1);
}

TEST_F(ObjectMode, SelectsTheNearestTheEarlierOnATieAndMovesIt) {
  TESTKIT_NEED_WINDOW(window);
  add(33.5f, -118.49f, 100, 5);
  add(33.5f, -118.49f, 100, 6);  // as near as the one before it
  add(33.6f, -118.5f, 100, 2);
  set.obj_mode = 0;
  // The two clicks lie 0.01 degree west and east of the shared spot, so the tie is tried from both
  // sides. Selecting 2 beforehand shows that the click made the choice.
  for (float lon : {-118.5f, -118.48f}) {
    set.ins_index = 2;
    click_at(33.5f, lon);
    EXPECT_EQ(set.ins_index, 0) << lon;
  }
  // Move: the click picks, the drag carries it.
  set.obj_mode = -1;
  drag(ret_x_pix(-118.5f, 33.6f), ret_y_pix(33.6f), ret_x_pix(-118.45f, 33.55f), ret_y_pix(33.55f), 5);
  EXPECT_EQ(set.ins_index, 2);
  // The tolerance covers the pointer's rounding to whole pixels in pass_at.
  EXPECT_NEAR(ins[2].xyzpsi[2], 33.55f, 2e-3);
  EXPECT_NEAR(ins[2].xyzpsi[0], -118.45f, 2e-3);
  EXPECT_EQ(ins[0].xyzpsi[2], 33.5f);
}

TEST_F(ObjectMode, PlacingTakesTheLastValueOrTheSelectedCustomFile) {
  TESTKIT_NEED_WINDOW(window);
  add(33.5f, -118.5f, 200, 5);
  set.obj_mode = 3;
  click_at(33.4f, -118.4f);
  ASSERT_EQ(ins.size(), 2u);
  EXPECT_EQ(type_of(1), 3);
  EXPECT_EQ(ins[1].xyzpsi[3], 200.0f);
  EXPECT_EQ(set.ins_index, 1);
  // A custom object while one is selected: its file, heading 0, no dialog.
  add(33.3f, -118.3f, 90, 8);
  set.ins_index = 2;
  set.obj_mode = 8;
  click_at(33.6f, -118.6f);
  ASSERT_EQ(ins.size(), 4u);
  EXPECT_EQ(vec_mod[ins[3].mod].path, barn);
  EXPECT_EQ(ins[3].xyzpsi[3], 0.0f);
  EXPECT_EQ(set.ins_index, 3);
  EXPECT_NEAR(ins[3].xyzpsi[2], 33.6f, 2e-3);
  // The height field: a click on the hundreds digit's upper half adds 100 ft.
  set.obj_mode = 0;
  set.ins_index = 1;
  pass_at(0, 0, 0);
  const float x = BTN_grid_x(0.5f, 4) + 15.0f, y = BTN_grid_y(3.0f) + 12.0f;
  click(x, y);
  // The object was placed with 200, and 200 + 100 = 300.
  EXPECT_EQ(ins[1].xyzpsi[3], 300.0f);
}

TEST_F(ObjectMode, DeletingTheLastMovesTheSelectionToTheNewLast) {
  TESTKIT_NEED_WINDOW(window);
  add(33.5f, -118.5f, 100, 5);
  add(33.45f, -118.45f, 100, 6);
  add(33.4f, -118.42f, 100, 2);
  set.obj_mode = -2;
  // Nearest to the third object, the selection's index 2 would now be past the end, so it becomes
  // 1.
  click_at(33.41f, -118.43f);
  ASSERT_EQ(ins.size(), 2u);
  EXPECT_EQ(set.ins_index, 1);
  EXPECT_EQ(type_of(1), 6);
  // This takes the first of the two; the type 6 object moves down to index 0 and the selection
  // with it.
  click_at(33.5f, -118.5f);
  ASSERT_EQ(ins.size(), 1u);
  EXPECT_EQ(type_of(0), 6);
  EXPECT_EQ(set.ins_index, 0);
}

TEST_F(ObjectMode, ACustomObjectWithoutItsFileIsKeptAndSaved) {
  TESTKIT_NEED_WINDOW(window);
  // No file of this name is written, unlike barn's.
  std::string name = "gone", gone;
  rel_abs_custom_file_path(5, &name, &gone, 1);
  build_obs(-118.5f, 33.5f, 45.0f, 0.0f, gone, 8, 10);
  add(33.4f, -118.4f, 100, 5);
  set.obj_mode = 0;
  click_at(33.5f, -118.5f);
  EXPECT_EQ(set.ins_index, 0);
  ASSERT_EQ(IO_env(1), 1);
  // Emptied so that the two objects counted below can only come from the saved file.
  ins.clear();
  ASSERT_EQ(IO_env(0), 1);
  ASSERT_EQ(ins.size(), 2u);
  EXPECT_EQ(vec_mod[ins[0].mod].path, gone);
  EXPECT_EQ(ins[0].xyzpsi[3], 45.0f);
}

}  // namespace
