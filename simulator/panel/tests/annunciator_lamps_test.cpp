// The annunciator lamps: lit from the flight loop's codes, the master
// caution flashing with the clock, master lamps cancelled by a click, the
// test button, and nothing at all without the bus.
#include <gtest/gtest.h>

#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/switches_support.h"

namespace {

using namespace switches_support;

class AnnunciatorLamps : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    fresh();
  }
};

shown pass(int type, int en = 0) {
  ins_type = type;
  gl_record::start();
  update_annunciator(en);
  return drawn();
}

TEST_F(AnnunciatorLamps, TheMasterCautionFlashesWithTheClock) {
  set.ann_code[0] = 1;
  const struct {
    float t;
    int lit;
  } rows[] = {{0.5f, 1}, {0.7f, 0}, {0.9f, 0}, {1.0f, 1}};
  for (const auto& r : rows) {
    mnw.totl_time = r.t;
    EXPECT_EQ(pass(355), (shown{r.lit, 2})) << r.t;
  }
  set.ann_code[0] = 0;
  mnw.totl_time = 0.5f;
  EXPECT_EQ(pass(355), (shown{0, 2}));
}

TEST_F(AnnunciatorLamps, AClickCancelsAMasterLampAndOtherLampsTakeNone) {
  set.master_warning_working = set.master_caution_working = 1;
  set.ann_code[1] = 1;
  mouse(14, -14, true, true);
  // Still lit in this frame: the flight loop darkens it once it sees the flag.
  EXPECT_EQ(pass(138), (shown{1, 2}));
  EXPECT_EQ(set.master_warning_working, 0);
  EXPECT_EQ(set.master_caution_working, 1);
  mnw.cursor_type = 0;
  pass(356);
  EXPECT_EQ(mnw.cursor_type, 0);
}

TEST_F(AnnunciatorLamps, EngineLampsShowTheirEnginesBit) {
  set.ann_code[11] = 4;
  for (int en = 0; en < 8; en++) EXPECT_EQ(pass(361, en), (shown{en == 2, 2})) << en;
  // The test lights every lamp, a flag lamp and engine 7's alike.
  for (int& c : set.ann_code) c = 511;
  EXPECT_EQ(pass(386, 7), (shown{1, 2}));
  EXPECT_EQ(pass(610), (shown{1, 2}));
}

TEST_F(AnnunciatorLamps, TheTestButtonRunsWhileHeld) {
  mouse(9, 9, false, true);
  EXPECT_EQ(pass(368), (shown{1, 2}));
  EXPECT_FLOAT_EQ(set.annunciator_test_timeout, 10.04f);
  mouse(11, 0, false, true);
  mnw.totl_time = 10.02f;
  EXPECT_EQ(pass(368), (shown{0, 2}));
  EXPECT_FLOAT_EQ(set.annunciator_test_timeout, 10.04f);
}

TEST_F(AnnunciatorLamps, WithoutTheBusNothingShowsAndNothingIsTaken) {
  flt[0].ENGN_bat_volt[0] = 0.1f;
  set.master_caution_working = 1;
  set.ann_code[0] = 1;
  mnw.totl_time = 0.5f;
  mouse(0, 0, true, true);
  EXPECT_EQ(pass(355).frame, -1);
  EXPECT_EQ(pass(368).frame, -1);
  EXPECT_EQ(set.master_caution_working, 1);
  EXPECT_EQ(set.annunciator_test_timeout, 0.0f);
  EXPECT_EQ(mnw.cursor_type, 0);
  EXPECT_TRUE(gl_record::got().prims.empty());
}

}  // namespace
