// The body windows hand the body editor the part and grid of their tab.
#include <gtest/gtest.h>

#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/testkit/testkit.h"

namespace {

class BodyWindows : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
};

TEST_F(BodyWindows, EachWindowAndTabMakesOneCallWithItsPartAndGrid) {
  const struct {
    int win, tab, part, stations, points;
  } cases[] = {{611, 0, 44, 20, 18}, {611, 5, 44, 20, 18}, {612, 0, 45, 12, 18}, {612, 7, 52, 12, 18},
               {613, 0, 53, 12, 18}, {613, 7, 60, 12, 18}, {614, 0, 61, 8, 10},  {614, 5, 66, 8, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win * 10 + c.tab);
    // Every tab variable holds the tab: the fuselage's window has none and ignores them.
    set.bodyW_tab = set.naceW_tab = set.fairW_tab = set.wingW_tab = c.tab;
    hw_support::rec().bodies.clear();
    hw_drive::pass(c.win);
    EXPECT_EQ(hw_support::rec().bodies, (std::vector<std::vector<int>>{{c.part, c.stations, c.points}}));
  }
  // The other windows leave the body editor alone.
  hw_support::rec().bodies.clear();
  for (int win : {0, 607, 616, 620}) hw_drive::pass(win);
  EXPECT_TRUE(hw_support::rec().bodies.empty());
}

}  // namespace
