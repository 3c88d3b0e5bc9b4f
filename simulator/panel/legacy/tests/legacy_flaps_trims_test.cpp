// The legacy flap lever and indicators, the trim wheels and indicators,
// worked with the mouse; the sprites and needles they draw are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

using namespace panel_fixture;
using legacy_record::handles;

class LegacyFlapsTrims : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(1000.0f, 0.1f);
  }
  void mouse(float dx, float dy, bool click, bool down, bool delay = false) {
    mnw.mx = 100 + dx, mnw.my = 100 + dy;
    mnw.mouse_clicked = click;
    mnw.now_dragging = down;
    mnw.delay_dragging = delay;
  }
  void flaps(int type) {
    make_slot(0, type, 100, 100);
    legacy_record::clear();
    OLD_update_flaps();
  }
  void trims(int type) {
    make_slot(0, type, 100, 100);
    legacy_record::clear();
    OLD_update_trims(-1, mnw.delay_dragging);
  }
  void detents(std::vector<float> dn) {
    veh[0].flap_detents = (int)dn.size() - 1;
    for (size_t e = 0; e < dn.size(); e++) veh[0].flap_dn[e] = dn[e];
  }
};

TEST_F(LegacyFlapsTrims, FlapLeverSnapsToItsDetents) {
  mouse(0, 500, false, false);
  struct row {
    std::vector<float> dn;
    float rqst, snapped;
  };
  const row rows[] = {
      {{30}, 0.9f, 0.5f},          {{0, 16, 32}, 0.25f, 0.0f}, {{0, 16, 32}, 0.26f, 0.5f},
      {{0, 16, 32}, 0.8f, 1.0f},   {{10, 10}, 0.0f, 0.5f},     {{0, 10, 20, 30}, 0.4f, 1.0f / 3},
  };
  for (const row& r : rows) {
    detents(r.dn);
    flt[0].flap_rqst = r.rqst;
    flaps(62);
    EXPECT_FLOAT_EQ(flt[0].flap_rqst, r.snapped) << r.rqst;
    ASSERT_EQ(handles.size(), 1u);
    EXPECT_FLOAT_EQ(handles[0].y, 28.0f - 56.0f * r.snapped);
  }
  // A detent count past the eight deflections is held to the last one.
  detents({0, 0, 0, 0, 0, 0, 0, 40});
  veh[0].flap_detents = 1000;
  flt[0].flap_rqst = 0.9f;
  flaps(63);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 1.0f);
}

TEST_F(LegacyFlapsTrims, FlapLeverDraggedAndTheIndicators) {
  detents({0, 10, 20, 30});
  flt[0].flap_rqst = 1;
  mouse(0, 28, true, true);  // dragged to the top
  flaps(64);
  EXPECT_EQ(flt[0].flap_rqst, 0.0f);
  EXPECT_EQ(mnw.cursor_type, 11);
  mouse(0, 28 - 0.4f * 56, false, true);  // 40 % of the way down
  flaps(64);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 1.0f / 3);
  mouse(0, -40, false, true);  // past the box's bottom: no longer driven
  flaps(64);
  EXPECT_FLOAT_EQ(flt[0].flap_rqst, 1.0f / 3);

  flt[0].flap_rat = 0.5f;
  flaps(65);
  EXPECT_FLOAT_EQ(handles[0].y, 2.0f);
  flaps(453);
  ASSERT_EQ(legacy_record::needles.size(), 1u);
  EXPECT_FLOAT_EQ(legacy_record::needles[0].angle, 67.5f);
  veh[0].cus_rnd_use[22] = 1;
  veh[0].cus_rnd_lo_val[22] = 0, veh[0].cus_rnd_hi_val[22] = 1;
  veh[0].cus_rnd_lo_ang[22] = -90, veh[0].cus_rnd_hi_ang[22] = 90;
  flaps(453);
  EXPECT_FLOAT_EQ(legacy_record::needles[0].angle, 0.0f);
}

TEST_F(LegacyFlapsTrims, WheelsStepByClickAndByTimeHeld) {
  veh[0].elev_trim_speedrat = 2;
  flt[0].elev_trim = 0;
  mouse(0, 15, true, true);  // the upper box
  trims(66);
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.001f);
  mouse(0, 15, false, true);  // held, not yet 0.25 s
  trims(66);
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.001f);
  mouse(0, 15, false, true, true);  // held on: 0.05 x factor a second
  trims(66);
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.011f);
  mouse(0, -15, false, true, true);  // the lower box raises it
  trims(66);
  EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.001f);
  EXPECT_EQ(mnw.cursor_type, 10);

  veh[0].rudd_trim_speedrat = 1;
  flt[0].rudd_trim = 0;
  mouse(15, 0, true, true);  // right
  trims(68);
  EXPECT_FLOAT_EQ(flt[0].rudd_trim, 0.0005f);

  // The rotor trim is held to 0..1; the others run free.
  flt[0].rotr_trim = 0.99f;
  for (int i = 0; i < 3; i++) mouse(0, -15, false, true, true), trims(72);
  EXPECT_EQ(flt[0].rotr_trim, 1.0f);
  flt[0].rotr_trim = 0.01f;
  for (int i = 0; i < 3; i++) mouse(0, 15, false, true, true), trims(72);
  EXPECT_EQ(flt[0].rotr_trim, 0.0f);
  flt[0].rudd_trim = -5;
  mouse(-15, 0, true, true);
  trims(68);
  EXPECT_FLOAT_EQ(flt[0].rudd_trim, -5.0005f);
}

TEST_F(LegacyFlapsTrims, AWheelSpinsWhileWorkedAndStopsWhereItWas) {
  // The aileron wheel turns +5 phases a second while worked to the right:
  // 0.5 a pass here, frames 0 and 1 drawn twice a pass, nothing from 2 to
  // 3. Its phase lasts for the program's life, so the case first turns it
  // until it comes round to the start of the turn.
  veh[0].ailn_trim_speedrat = 1;
  std::vector<int> last{0};
  bool round = false;
  for (int i = 0; i < 12 && !round; i++) {
    mnw.totl_time += 0.1f;
    mouse(15, 0, true, true);
    trims(70);
    round = last.empty() && !legacy_record::states().empty();
    last = legacy_record::states();
  }
  ASSERT_TRUE(round);
  EXPECT_EQ(last, (std::vector<int>{0, 0}));  // phase 0.5
  EXPECT_EQ(handles[0].x, 0.0f);
  EXPECT_EQ(handles[0].y, 2.0f);
  std::vector<std::vector<int>> seen;
  mouse(0, 500, false, false);
  for (int i = 0; i < 4; i++) {
    mnw.totl_time += 0.1f;
    trims(70);
    seen.push_back(legacy_record::states());
  }
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 1}, {1, 1}, {}, {}}));
  // Left alone past 0.5 s it stays where it was, at 2 or more: not drawn.
  for (int i = 0; i < 5; i++) {
    mnw.totl_time += 0.5f;
    trims(70);
    EXPECT_TRUE(legacy_record::states().empty());
  }
}

TEST_F(LegacyFlapsTrims, TrimIndicators) {
  veh[0].min_trim_elev = 0.5f, veh[0].max_trim_elev = 0.25f;
  struct row {
    int type;
    float* trim;
    float value, x, y;
  };
  const row rows[] = {
      {67, &flt[0].elev_trim, -0.5f, 7, 25},    {67, &flt[0].elev_trim, 0.25f, 7, -25},
      {69, &flt[0].rudd_trim, 0.0f, 0, -6},     {73, &flt[0].rotr_trim, 0.5f, 6, 0},
      {71, &flt[0].ailn_trim, 0.1f, 1500, -6},  // a limit of 0: held to 0.001
  };
  for (const row& r : rows) {
    *r.trim = r.value;
    trims(r.type);
    ASSERT_EQ(handles.size(), 1u);
    EXPECT_FLOAT_EQ(handles[0].x, r.x) << r.type << " " << r.value;
    EXPECT_FLOAT_EQ(handles[0].y, r.y) << r.type << " " << r.value;
  }
}

}  // namespace
