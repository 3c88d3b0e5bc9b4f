// The landing gear window driven by presses on its own field tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_gear;
// Writes gear and door fields of veh[0], runs passes of window 618 and checks both the stored
// values and what was drawn. Presses are aimed through the window's own hw_gear places, so the
// tests follow a field that is moved in its table. The fixture starts on tab 0 with no gear, and
// the door tests switch the shared set to tab 1. Values that the window derives or clamps can be
// read only after a pass, so state is written first.
constexpr int W = 618;

class GearWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    // Indices 67 to 72 are the six gear columns. With every type at 0 the pass below leaves
    // has_gear at 0, which the first test asserts before doing anything else.
    for (int n = 67; n <= 72; n++) v.gear_type[n] = 0;
    set.gearW_tab = 0;
    hw_drive::pass(W);
  }
  // Only x depends on the gear, so a field lies on the same row in each column. The type lists are
  // the exception: their y comes from type_y.
  hw_spot at(int n, column_field f) const {
    return {column_x(n) + kColumn[f].x, kColumn[f].y, kColumn[f].dig, kColumn[f].dec};
  }
  veh_struct& v = veh[0];
};

TEST_F(GearWindow, WithoutGearOnlyTheTypeListsTheGroundAttitudeAndTheWaterRudder) {
  ASSERT_EQ(v.has_gear, 0);
  // Cleared so that the check for the heading sees only strings from the next pass.
  hw_drive::strings().clear();
  hw_drive::pass(W);
  EXPECT_TRUE(hw_drive::drew("GROUND ATTITUDE"));
  for (int n = 67; n <= 72; n++) EXPECT_FALSE(hw_drive::shows(W, at(n, ZARM), &v.Zarm[n])) << n;
  EXPECT_TRUE(hw_drive::shows(W, kRight[WATER_RUD_AREA], &v.water_rud_area));
  EXPECT_FALSE(hw_drive::shows(W, kRight[ROLL_CO], &v.roll_co));
  EXPECT_FALSE(hw_drive::shows(W, kRight[STEER_LOW], &v.nw_steerdeg1));
  v.the_eqlbm = 50.0f;
  // Digit 0 is the tens of this field, so one step down takes 50 to 40.
  hw_drive::digit(W, kRight[GROUND_ATTITUDE], 0, false);
  EXPECT_NEAR(v.the_eqlbm, 40.0f, 1e-4f);
}

TEST_F(GearWindow, ColumnsFollowTheGearTypeAndUnitsStandRightOfTheLastGear) {
  v.gear_type[67] = v.gear_type[68] = 2;
  v.part_eq[69] = 1;  // a type of 0 hides the fields, present or not
  hw_drive::pass(W);
  ASSERT_EQ(v.has_gear, 1);
  EXPECT_TRUE(hw_drive::shows(W, at(68, TIRE_RADIUS), &v.tire_radius[68]));
  EXPECT_TRUE(hw_drive::box_shows(W, at(67, STEERS), &v.gear_steers[67]));
  EXPECT_FALSE(hw_drive::shows(W, at(69, ZARM), &v.Zarm[69]));
  EXPECT_TRUE(hw_drive::shows(W, kRight[ROLL_CO], &v.roll_co));
  hw_drive::labels().clear();
  hw_drive::pass(W);
  const hw_spot z67 = at(67, ZARM), z68 = at(68, ZARM), t68 = at(68, TIRE_RADIUS);
  // Gears 67 and 68 share this row and 68 is the last one shown, so the unit stands beside 68
  // alone.
  EXPECT_TRUE(hw_drive::units_of(z67.x, z67.y, z67.dig).empty());
  EXPECT_EQ(hw_drive::units_of(z68.x, z68.y, z68.dig), std::vector<std::string>{"(ft)"});
  EXPECT_EQ(hw_drive::units_of(t68.x, t68.y, t68.dig), std::vector<std::string>{"(ft)"});
  // A picked type shows the column.
  hw_drive::pick(W, at(70, TYPE).x, type_y(70), 1);
  EXPECT_EQ(v.gear_type[70], 1);
  EXPECT_TRUE(hw_drive::shows(W, at(70, LEGLEN), &v.gear_leglen[70]));
}

TEST_F(GearWindow, DefaultSkidsAreTwoBodiesAsLongAsTheWheelbase) {
  v.gear_type[67] = v.gear_type[69] = 2;
  // Gear 72, like fairing 65 below, is set beforehand to give the press something to clear; the
  // expected tables hold 0 for both.
  v.gear_type[72] = 3;
  v.part_eq[65] = 1;
  for (int n : {67, 69}) v.gear_lonE[n] = v.gear_lonN[n] = 0.0f;
  v.Zarm[67] = 2.0f, v.Zarm[69] = 12.0f;
  v.tire_radius[67] = 0.8f, v.tire_radius[68] = 0.5f;
  hw_drive::pass(W);
  // Arms of 2 and 12 make the wheelbase 10, the length by which the expected ring heights are
  // scaled further down.
  ASSERT_NEAR(ret_gear_znodef(0, 69) - ret_gear_znodef(0, 67), 10.0f, 1e-4f);
  // The second press starts from the gear types the first one wrote and must still produce the
  // same bodies.
  for (int twice = 0; twice < 2; twice++) {
    SCOPED_TRACE(twice);
    hw_drive::press(W, kRight[DEFAULT_SKIDS].x, kRight[DEFAULT_SKIDS].y);
    const int types[6] = {1, 1, 1, 1, 0, 0}, fairings[6] = {1, 1, 0, 0, 0, 0};
    for (int k = 0; k < 6; k++) {
      EXPECT_EQ(v.gear_type[67 + k], types[k]) << k;
      EXPECT_EQ(v.part_eq[61 + k], fairings[k]) << k;
    }
    EXPECT_NEAR(v.body_Z[61][0][0], -6.0f, 1e-4f);
    EXPECT_NEAR(v.body_Z[61][7][9], 12.0f, 1e-4f);
    EXPECT_NEAR(v.body_Z[61][5][3], 5.0f, 1e-4f);
    for (int f : {61, 62})
      for (int s = 0; s < 8; s++) {
        // Each ring's centre is raised by ky times the wheelbase, so station 0 sits at 0.048 * 10
        // = 0.48. Stations 0 and 7 shrink to a point; between them body 61 takes the tire radius
        // of gear 67 and body 62 that of gear 68.
        const float ky[8] = {0.048f, 0.03f, 0.013f, 0.005f, 0, 0, 0, 0};
        const float want = (s == 0 || s == 7) ? 0.0f : f == 61 ? 0.8f : 0.5f;
        for (int r = 0; r < 10; r++)
          EXPECT_NEAR(std::hypot(v.body_X[f][s][r], v.body_Y[f][s][r] - ky[s] * 10.0f), want, 1e-4f)
              << f << " " << s << " " << r;
        EXPECT_NEAR(v.body_Y[f][s][9], v.body_Y[f][s][0], 1e-4f);  // the circle closes
      }
  }
}

TEST_F(GearWindow, DoorOutlinesAreClampedToTheDoorSize) {
  set.gearW_tab = 1;
  v.gear_door_size = 0.5f;
  // Doors 2 and 4 get the same oversized corner, but only door 2 has a type, so only its corner
  // may be clamped.
  v.gear_door_typ[2] = 1, v.gear_door_typ[4] = 0;
  v.gear_door_geo[2][0][2] = 2.0f, v.gear_door_geo[4][0][2] = 2.0f;
  v.gear_door_geo[2][1][1] = 0.5f;
  hw_drive::pass(W);
  EXPECT_EQ(v.gear_door_size, 1.0f);
  // The size has just been raised from 0.5 to 1, and at that size 2.0 is cut to 0.75. The other
  // coordinate may not rise above 0.
  EXPECT_EQ(v.gear_door_geo[2][0][2], 0.75f);
  EXPECT_EQ(v.gear_door_geo[2][1][1], 0.0f);
  // A door of type 0: its panel and type list, no outline and no fields.
  EXPECT_EQ(v.gear_door_geo[4][0][2], 2.0f);
  const hw_spot ext = {door_x(4) + kDoor[EXT_ANG].x, door_y(4) + kDoor[EXT_ANG].y, 4, 1};
  EXPECT_FALSE(hw_drive::shows(W, ext, &v.gear_door_ext_ang[4]));
  hw_drive::pick(W, door_x(4) + kDoor[DOOR_TYPE].x, door_y(4) + kDoor[DOOR_TYPE].y, 2);
  EXPECT_EQ(v.gear_door_typ[4], 2);
  EXPECT_TRUE(hw_drive::shows(W, ext, &v.gear_door_ext_ang[4]));
}

TEST_F(GearWindow, APressPicksTheNearestCornerWhichTheDragMoves) {
  set.gearW_tab = 1;
  v.gear_door_size = 1.0f;
  v.gear_door_typ[3] = 1;
  // Corners 1 and 2 seven units apart on the box's middle line, 0 and 3 far off.
  float(&geo)[4][3] = v.gear_door_geo[3];
  geo[0][2] = -0.7f, geo[0][1] = 0.0f;
  geo[1][2] = 0.0f, geo[1][1] = -0.5f;
  geo[2][2] = 0.0f, geo[2][1] = -0.5f + 7.0f / 110.0f;
  geo[3][2] = 0.7f, geo[3][1] = -1.0f;
  // At door size 1 one unit is 110 pixels, measured from the middle of the box in x and from its
  // top edge y2 in y.
  const float mid = box_x1(3) + kBoxDx / 2, y2 = box_y1(3) + kBoxDy;
  // Corner 1 lies at y2 - 55 and corner 2 at y2 - 48. The press at y2 - 52 is 3 pixels from the
  // first and 4 from the second, so corner 1 wins narrowly.
  hw_drive::press(W, mid, y2 - 55.0f + 3.0f);
  EXPECT_EQ(corner_selected(), 1);
  EXPECT_EQ(door_selected(), 3);
  // Dragged: the corner follows the pointer, past the box too, and is held on the next pass.
  mnw.now_dragging = 1;
  // 22 and 11 pixels are 0.2 and 0.1 units. The second is above the limit of 0 and stays there
  // until the next pass clamps it.
  mnw.mx = mid + 22.0f, mnw.my = y2 + 11.0f;
  mnw.top_win = W;
  APPLICATION_update();
  mnw.now_dragging = 0;
  EXPECT_NEAR(geo[1][2], 0.2f, 1e-5f);
  EXPECT_NEAR(geo[1][1], 0.1f, 1e-5f);
  hw_drive::pass(W);
  EXPECT_EQ(geo[1][1], 0.0f);
  // Lifting the mouse ends the selection: corner and door both go back to -9, the value for none.
  mnw.mouse_lifted = 1;
  hw_drive::pass(W);
  mnw.mouse_lifted = 0;
  EXPECT_EQ(corner_selected(), -9);
  EXPECT_EQ(door_selected(), -9);
  hw_drive::press(W, 500.0f, 700.0f);  // outside every box
  EXPECT_EQ(corner_selected(), -9);
}

}  // namespace
