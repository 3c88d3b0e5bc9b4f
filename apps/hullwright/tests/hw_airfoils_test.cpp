// The airfoil window driven by presses on its own row table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_airfoils;
constexpr int W = 900;

class AirfoilWindow : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
  // A box, or the second-angle field as a sweep or incidence (3 digits, 1 decimal).
  hw_spot at(int b, row_field f) const { return {kRow[f].x, row_y(b) + kRow[f].y, 3, 1}; }
  // A press on the file icon of a chooser, the dialog answering `name`.
  void choose(int b, row_field f, const std::string& name) {
    hw_support::rec().chosen.push_back({name, name.empty() ? "" : app_path + "Airfoils:" + name});
    hw_drive::press(W, kRow[f].x - 17.0f, row_y(b) + kRow[f].y + 3.0f);
  }
  std::string name(const char (&n)[40]) { return std::string(n, strnlen(n, 40)); }
  veh_struct& v = veh[0];
};

TEST_F(AirfoilWindow, TheSecondAngleIsHiddenUntilAFlagIsTurnedOnThenFollowsTheLastKind) {
  ASSERT_EQ(shown_angle(), -1);  // as the program starts
  set.foilW_tab = 1;
  v.semilen_SEG[11] = 10.0f;  // wing 2, row 1
  hw_drive::pass(W);
  ASSERT_EQ(v.part_eq[11], 1);
  v.varsweep[11] = 1;
  v.sweep2[11] = 20.0f;
  EXPECT_FALSE(hw_drive::shows(W, at(1, SECOND_ANGLE), &v.sweep2[11]));
  hw_drive::box(W, at(1, VARINC));
  EXPECT_EQ(v.varinc[11], 1);
  EXPECT_EQ(shown_angle(), 2);
  // One field, now the incidence's.
  v.inc2[11] = 5.0f;
  EXPECT_TRUE(hw_drive::shows(W, at(1, SECOND_ANGLE), &v.inc2[11]));
  hw_drive::digit(W, at(1, SECOND_ANGLE), 1, true);
  EXPECT_FLOAT_EQ(v.inc2[11], 6.0f);
  EXPECT_FLOAT_EQ(v.sweep2[11], 20.0f);
  // Turning a flag off leaves the kind shown; turning one on switches it.
  hw_drive::box(W, at(1, VARINC));
  EXPECT_EQ(shown_angle(), 2);
  hw_drive::box(W, at(1, VARSWEEP));  // off
  hw_drive::box(W, at(1, VARSWEEP));  // on again
  EXPECT_EQ(shown_angle(), 0);
  hw_drive::digit(W, at(1, SECOND_ANGLE), 1, true);
  EXPECT_FLOAT_EQ(v.sweep2[11], 21.0f);
}

TEST_F(AirfoilWindow, RowsTitledForEveryPartContentsOnlyForPresentOnes) {
  EXPECT_EQ(row_y(7), mnw.win_dy - 641.0f);
  const struct {
    int tab, rows;
    std::string title;
  } cases[] = {{0, 8, "PROPELLER"}, {1, 7, "WING 1"}, {2, 8, "ADDITIONAL WING"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    int rows = 0;
    for (int b = 0; b < 8; b++) rows += part_of(c.tab, b) >= 0;
    EXPECT_EQ(rows, c.rows);
    set.foilW_tab = c.tab;
    hw_drive::strings().clear();
    hw_drive::pass(W);
    EXPECT_TRUE(hw_drive::drew(c.title));
  }
  // A jet's thrust point and an absent wing: the titled panel, no chooser.
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 4;
  set.foilW_tab = 0;
  choose(0, ROOT0, "");
  EXPECT_EQ(hw_support::rec().dialogs, 0);
  set.foilW_tab = 2;
  v.semilen_SEG[20] = 0.0f;
  choose(0, ROOT0, "");
  EXPECT_EQ(hw_support::rec().dialogs, 0);
  hw_support::rec().chosen.clear();
}

TEST_F(AirfoilWindow, EitherChooserLoadsThePartFromItsSetZeroFile) {
  set.foilW_tab = 2;
  v.semilen_SEG[22] = 10.0f;  // row 2
  hw_drive::pass(W);
  std::strcpy(v.Rafl0[22], "root zero.afl");
  std::strcpy(v.Tafl0[22], "tip zero.afl");
  hw_drive::foil_loads().clear();
  choose(2, ROOT1, "root one.afl");
  EXPECT_EQ(name(v.Rafl1[22]), "root one.afl");
  choose(2, TIP1, "");  // cancelled: the current file again
  choose(2, ROOT0, "new root.afl");
  using L = hw_drive::foil_load;
  EXPECT_EQ(hw_drive::foil_loads(), (std::vector<L>{{"root zero.afl", 0, 22, 0, 0},
                                                    {"tip zero.afl", 0, 22, 1, 0},
                                                    {"new root.afl", 0, 22, 0, 0}}));
}

TEST_F(AirfoilWindow, ANameTooLongForItsFieldIsRefusedAndTheOldOneKept) {
  set.foilW_tab = 0;
  v.num_engines = v.num_thrustpoints = 1;
  v.engn_type[0] = 0;
  std::strcpy(v.Tafl0[0], "kept.afl");
  testkit::clear_alerts();
  hw_drive::foil_loads().clear();
  const std::string forty(36, 'x');
  choose(0, TIP0, forty + ".afl");  // 40 characters: no room for the end
  EXPECT_EQ(name(v.Tafl0[0]), "kept.afl");
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  ASSERT_EQ(hw_drive::foil_loads().size(), 1u);
  EXPECT_EQ(hw_drive::foil_loads()[0].name, "kept.afl");
  choose(0, TIP0, forty.substr(1) + ".afl");  // 39 fit
  EXPECT_EQ(name(v.Tafl0[0]), forty.substr(1) + ".afl");
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

}  // namespace
