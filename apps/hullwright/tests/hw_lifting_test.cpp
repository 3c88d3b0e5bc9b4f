// The lifting-part windows driven by presses on their own field tables.
#include <gtest/gtest.h>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_lifting;

class LiftingPartWindows : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  // A part made present with `els` elements, shown on window 607 tab 0.
  void wing(int n, int els) {
    v.semilen_SEG[n] = 10.0f;
    v.els[n] = els;
    set.wingW_tab = 0;
    hw_drive::pass(607);  // present from the end of this pass
    hw_drive::pass(607);
  }
  hw_spot at(int e, element_field f) const {
    return {element_x(e) + kElement[f].x, kElement[f].y, kElement[f].dig, kElement[f].dec};
  }
  veh_struct& v = veh[0];
};

TEST_F(LiftingPartWindows, EachTabEditsItsPart) {
  const struct {
    int win, tab, part;
  } cases[] = {{607, 0, 9}, {607, 1, 11}, {607, 3, 15}, {607, 4, 17}, {607, 5, 18},
               {607, 6, 19}, {608, 0, 20}, {608, 7, 27}, {609, 1, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    set.wingW_tab = set.addiW_tab = set.pylnW_tab = c.tab;
    v.semilen_SEG[c.part] = 3.0f;
    hw_drive::digit(c.win, kGeometry[SEMILEN], 1, true);  // the tens
    EXPECT_FLOAT_EQ(v.semilen_SEG[c.part], 13.0f);
    EXPECT_EQ(part_of(c.win, c.tab), c.part);
  }
}

TEST_F(LiftingPartWindows, APylonsPositionIsTypedAsAnOffsetFromTheFirstEngine) {
  v.num_engines = v.num_thrustpoints = 1;
  v.Xarm[0] = 10.0f, v.Xarm[28] = 14.0f;
  set.pylnW_tab = 0;
  hw_drive::pass(609);
  EXPECT_FLOAT_EQ(v.Xarm[28], 14.0f);
  hw_drive::digit(609, kGeometry[XARM], 2, true);  // 4 -> 5 -> 6
  hw_drive::digit(609, kGeometry[XARM], 2, true);
  EXPECT_FLOAT_EQ(v.Xarm[28], 16.0f);
  // The field's limits hold the offset, not the stored position.
  v.Xarm[0] = 900.0f, v.Xarm[28] = 990.0f;
  hw_drive::digit(609, kGeometry[XARM], 1, true);
  EXPECT_FLOAT_EQ(v.Xarm[28], 1000.0f);
}

TEST_F(LiftingPartWindows, PylonBoxesOnePerThrustPoint) {
  set.pylnW_tab = 1;
  v.num_thrustpoints = 0;
  for (int i = 0; i < 8; i++) EXPECT_FALSE(hw_drive::box_shows(609, pylon_box(i), &v.part_eq[36 + i])) << i;
  v.num_thrustpoints = v.num_engines = 8;
  for (int i = 0; i < 8; i++) v.semilen_SEG[36 + i] = 5.0f;  // a pylon without a length is none
  for (int i = 0; i < 8; i++) EXPECT_TRUE(hw_drive::box_shows(609, pylon_box(i), &v.part_eq[36 + i])) << i;
  EXPECT_EQ(pylon_box(7).y, 310.0f);
  // A pylon is not a wing: no element grid in its window.
  v.part_eq[36] = 1, v.semilen_SEG[36] = 5.0f, v.els[36] = 1;
  hw_drive::pass(609);
  EXPECT_EQ(v.els[36], 1);
}

TEST_F(LiftingPartWindows, TheElementCountIsKeptFrom2To10WhereTheGridIsDrawn) {
  wing(9, 1);
  EXPECT_EQ(v.els[9], 2);
  wing(9, 11);
  EXPECT_EQ(v.els[9], 10);
  hw_drive::digit(607, at(9, INCIDENCE), 2, true);  // the last column is there
  EXPECT_FLOAT_EQ(v.incidence[9][9], 0.1f);
}

TEST_F(LiftingPartWindows, AileronsAndFlapExcludeEachOtherOnAnElement) {
  wing(9, 5);
  v.ail1[9][3] = v.ail2[9][3] = 1;
  v.ail1[9][2] = v.slat[9][3] = 1;
  hw_drive::box(607, at(3, FLAP));
  EXPECT_EQ(v.flap[9][3], 1);
  EXPECT_EQ(v.ail1[9][3] + v.ail2[9][3], 0);
  EXPECT_EQ(v.ail1[9][2], 1);  // its neighbour keeps its aileron
  EXPECT_EQ(v.slat[9][3], 1);  // and the element its slat
  hw_drive::box(607, at(3, AIL2));
  EXPECT_EQ(v.ail2[9][3], 1);
  EXPECT_EQ(v.flap[9][3], 0);
  // Turning an aileron off clears a flap too.
  v.flap[9][3] = 1;
  hw_drive::box(607, at(3, AIL2));
  EXPECT_EQ(v.ail2[9][3] + v.flap[9][3], 0);
}

TEST_F(LiftingPartWindows, AnAbsentPartShowsItsGeometryAndTheGridFromThePassAfterItGetsALength) {
  set.wingW_tab = 0;
  v.semilen_SEG[9] = 0.0f;
  v.els[9] = 4;
  hw_drive::pass(607);
  EXPECT_EQ(v.part_eq[9], 0);
  EXPECT_FALSE(hw_drive::shows(607, kElements, &v.els[9]));
  EXPECT_TRUE(hw_drive::shows(607, kGeometry[CROOT], &v.Croot[9]));
  hw_drive::digit(607, kGeometry[SEMILEN], 3, true);  // 0.10 ft
  EXPECT_EQ(v.part_eq[9], 1);
  EXPECT_TRUE(hw_drive::shows(607, kElements, &v.els[9]));
}

TEST_F(LiftingPartWindows, SweepAndDihedralKeepTheirLimits) {
  set.wingW_tab = 0;
  const struct {
    float sweep, dihed, sweep_kept, dihed_kept;
  } cases[] = {{95, -200, 90, -180}, {-95, 200, -90, 180}, {45, -175, 45, -175}};
  for (const auto& c : cases) {
    v.sweep1[9] = c.sweep, v.dihed1[9] = c.dihed;
    hw_drive::pass(607);
    EXPECT_EQ(v.sweep1[9], c.sweep_kept);
    EXPECT_EQ(v.dihed1[9], c.dihed_kept);
  }
}

}  // namespace
