// The engines window driven by presses and picks on its own field tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace hw_engines;
constexpr int W = 604;

class EnginesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    set.engnW_tab = 1;
    // Two propeller engines on two thrust points.
    v.num_engines = v.num_thrustpoints = 2;
    for (int e = 0; e < 2; e++) {
      v.engn_type[e] = 0;
      v.prop_type[e] = 1;
      v.des_kts_acf[e] = 100.0f;
      v.des_kts_prp[e] = 600.0f;
      v.Croot[e] = v.Ctip[e] = 0.5f;
    }
    hw_drive::pass(W);
  }
  hw_spot at(int e, column_field f) const {
    return {column_x(e) + kColumn[f].x, kColumn[f].y, kColumn[f].dig, kColumn[f].dec};
  }
  void pick_engine(int e, int type) { hw_drive::pick(W, at(e, ENGN_TYPE).x, at(e, ENGN_TYPE).y, type); }
  veh_struct& v = veh[0];
};

TEST_F(EnginesWindow, APickedEngineTypeStartsFromItsFuelConsumption) {
  const float sfc[9] = {0.44f, 0.40f, 0.702f, 0.0f, 0.85f, 0.55f, 9.97f, 13.5f, 0.604f};
  for (int type = 8; type >= 0; type--) {
    v.SFC[1] = 2.0f;
    pick_engine(1, type);
    EXPECT_EQ(v.engn_type[1], type);
    EXPECT_FLOAT_EQ(v.SFC[1], sfc[type]) << type;
  }
  // Picking the type already chosen starts it afresh too.
  v.SFC[1] = 2.0f;
  pick_engine(1, 0);
  EXPECT_FLOAT_EQ(v.SFC[1], 0.44f);
}

TEST_F(EnginesWindow, FieldsFollowTheKindOfEngineAndPropeller) {
  EXPECT_TRUE(hw_drive::shows(W, at(0, SFC), &v.SFC[0]));
  pick_engine(0, 3);  // electric: no fuel
  EXPECT_FALSE(hw_drive::shows(W, at(0, SFC), &v.SFC[0]));
  EXPECT_TRUE(hw_drive::box_shows(W, at(0, CLUTCH), &v.prop_clutch_EQ[0]));
  EXPECT_TRUE(hw_drive::shows(W, at(0, GEAR_RAT), &v.prop_gear_rat[0]));
  v.prop_type[0] = 6;  // a fan
  EXPECT_FALSE(hw_drive::box_shows(W, at(0, CLUTCH), &v.prop_clutch_EQ[0]));
  EXPECT_FALSE(hw_drive::shows(W, at(0, GEAR_RAT), &v.prop_gear_rat[0]));
  EXPECT_TRUE(hw_drive::box_shows(W, at(0, DUCTED), &v.is_ducted[0]));
  // A jet drives no propeller: its thrust point keeps only the fields every one shows.
  pick_engine(1, 4);
  hw_drive::pass(W);
  EXPECT_EQ(v.prop_type[1], 9);
  EXPECT_FALSE(hw_drive::shows(W, at(1, SEMILEN), &v.semilen_SEG[1]));
  EXPECT_TRUE(hw_drive::shows(W, at(1, SFC), &v.SFC[1]));
  EXPECT_TRUE(hw_drive::shows(W, at(1, ZARM), &v.Zarm[1]));
  pick_engine(1, 2);  // a turboprop: the propeller is back
  EXPECT_EQ(v.prop_type[1], 8);
  // A thrust point beyond the engines is a propeller without an engine.
  v.num_thrustpoints = 3;
  v.prop_type[2] = 0;
  EXPECT_TRUE(hw_drive::shows(W, at(2, SEMILEN), &v.semilen_SEG[2]));
  EXPECT_FALSE(hw_drive::shows(W, at(2, SFC), &v.SFC[2]));
}

TEST_F(EnginesWindow, TheDesignBladeSpeedStaysAboveItsFloor) {
  const struct {
    float acf, typed, kept;
  } cases[] = {{100, 300, 400}, {500, 520, 550}, {500, 700, 700}};
  for (const auto& c : cases) {
    v.des_kts_acf[0] = c.acf;
    v.des_kts_prp[0] = c.typed;
    hw_drive::pass(W);
    EXPECT_FLOAT_EQ(v.des_kts_prp[0], c.kept) << c.acf << " " << c.typed;
  }
  // A press that takes it under the floor is taken back.
  v.des_kts_acf[0] = 100, v.des_kts_prp[0] = 450;
  hw_drive::digit(W, at(0, DES_KTS_PRP), 1, false);  // the hundreds
  EXPECT_EQ(v.des_kts_prp[0], 400.0f);
}

TEST_F(EnginesWindow, ChordsAreTypedInInchesAndKeptInFeet) {
  EXPECT_FLOAT_EQ(v.Croot[0], 0.5f);  // shown as 06.0 inches
  hw_drive::digit(W, at(0, CROOT), 1, true);
  EXPECT_FLOAT_EQ(v.Croot[0], 7.0f / 12.0f);
  v.Ctip[1] = 0.001f;  // under a tenth of an inch
  hw_drive::pass(W);
  EXPECT_FLOAT_EQ(v.Ctip[1], 0.1f / 12.0f);
}

TEST_F(EnginesWindow, EachCaptionStandsOnceWithItsUnitWhileSomeColumnShowsItsField) {
  auto count = [](const std::string& caption) {
    hw_drive::labels().clear();
    hw_drive::pass(W);
    int n = 0;
    for (const hw_drive::drawn_label& l : hw_drive::labels())
      if (l.text == "-" + caption) n++;
    return n;
  };
  EXPECT_EQ(count("radius (ft)"), 1);
  EXPECT_EQ(count("position (ft)"), 3);
  EXPECT_EQ(count("fuel use (lb/hp/hr)"), 1);
  // Nothing beside the columns' fields.
  for (int e = 0; e < 2; e++)
    for (column_field f : {ZARM, SEMILEN, GEAR_RAT})
      EXPECT_TRUE(hw_drive::units_of(at(e, f).x, at(e, f).y, at(e, f).dig).empty());
  // One column still with a propeller keeps the propeller's captions; none, none.
  pick_engine(1, 4);
  EXPECT_EQ(count("radius (ft)"), 1);
  pick_engine(0, 4);
  EXPECT_EQ(count("radius (ft)"), 0);
  EXPECT_EQ(count("position (ft)"), 3);
  EXPECT_EQ(count("fuel use (lb/hp/hr)"), 1);
}

TEST_F(EnginesWindow, NoThrustPointsShowsOnlyTheTwoCounts) {
  v.num_thrustpoints = 0;
  hw_drive::labels().clear();
  hw_drive::pass(W);
  for (const auto& l : hw_drive::labels())
    EXPECT_TRUE(l.y == kEngines.y || l.y == kThrustPoints.y || l.y > 700) << l.text << " at " << l.y;
  hw_drive::digit(W, kThrustPoints, 0, true);
  EXPECT_EQ(v.num_thrustpoints, 1);
}

TEST_F(EnginesWindow, TheOtherTabsEditTheirFields) {
  set.engnW_tab = 0;
  // Engine speed marks in their order, which the rebuild keeps.
  v.RSC_idlespeed_ENGN = 600, v.RSC_mingreen_ENGN = 2000, v.RSC_maxgreen_ENGN = 2500, v.RSC_redline_ENGN = 2700;
  for (int k = 0; k < kTab0Rows; k++) {
    const hw_row& r = kTab0[k];
    if (r.kind == 'b') {
      EXPECT_TRUE(hw_drive::box_shows(W, r.at, r.i(v))) << k;
    } else {
      EXPECT_TRUE(hw_drive::shows(W, r.at, r.f(v))) << k;
    }
  }
  set.engnW_tab = 2;
  for (int k = 0; k < kTab2Rows; k++) EXPECT_TRUE(hw_drive::shows(W, kTab2[k].at, kTab2[k].f(v))) << k;
}

TEST_F(EnginesWindow, AnEditedLanguageListDoesNotEndTheProgram) {
  // A '|' and 120 entries, which the choice list refuses as fatal.
  std::string list = "recip|carb";
  for (int k = 1; k < 120; k++) list += "-type " + std::to_string(k);
  const std::string kept = stl.text[86];
  stl.text[86] = list;
  testkit::clear_alerts();
  pick_engine(0, 99);
  stl.text[86] = kept;
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  EXPECT_EQ(v.engn_type[0], 99);  // the 100th entry
  EXPECT_FLOAT_EQ(v.SFC[0], kDefaultSFC[8]);  // a type past the table starts as the last
}

}  // namespace
