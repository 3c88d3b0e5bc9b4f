// The generated legacy designs' VOR, ADF and RMI heads drawn on the screen
// by the real loader and slot loop: the VOR head's course knob clicked
// through the window's events, the RMI's pointer measured on the pictures
// as it closes on its station. Pictures are kept when AVIORA_SHOT_DIR names
// a folder.
#include <cmath>

#include "frame/hl_app.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

// The slot's scale, by its type.
float size_of(int type) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type) return veh[0].ins_size[s];
  return 0;
}

// How many pixels frame `a` has brighter than frame `b` between radii r0
// and r1 of (cx, cy) within `half` degrees of direction `dir`.
int gained_in_sector(const frame& a, const frame& b, float cx, float cy, float r0, float r1, float dir, float half) {
  int n = 0;
  for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      const float deg = (float)(std::atan2(dx, dy) * 180.0 / M_PI);
      if (r >= r0 && r <= r1 && apart(deg, dir) <= half && lum(a, x, y) - lum(b, x, y) >= 40) n++;
    }
  return n;
}
// The axis, 0 to 179 degrees, of those pixels: the axis whose two narrow
// sectors hold the most, refined by the mean of the axes within 15 degrees
// of it, each weighted by what its sectors hold. A pointer through its
// pivot lights both its ends.
float gained_axis_of_pointer(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  int n[180];
  int top = 0;
  for (int d = 0; d < 180; d++) {
    n[d] = gained_in_sector(a, b, cx, cy, r0, r1, (float)d, 3) + gained_in_sector(a, b, cx, cy, r0, r1, (float)d + 180, 3);
    if (n[d] > n[top]) top = d;
  }
  double sum = 0, weight = 0;
  for (int k = -15; k <= 15; k++) {
    const int w = n[(top + k + 180) % 180];
    sum += (double)w * (top + k), weight += w;
  }
  const float deg = weight > 0 ? (float)(sum / weight) : (float)top;
  return std::fmod(deg + 180.0f, 180.0f);
}

class LegacyFlightShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.totl_time = 100.0f;
    mnw.prd_FM = 0.02f;
  }
};

TEST_F(LegacyFlightShots, TheTrainersVorCourseKnobTurnsWithAPostedClick) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  std::memset(&nav, 0, sizeof nav);
  nav.OBS_mag[0] = 120;
  nav.ntf[0] = 1, nav.type[0] = 3, nav.hdef_dot[0] = 1;
  nav.rel_bearing[2] = 60, nav.card_psi_mag[2] = 0;
  keep(draw(), "legacy_trainer_nav_heads");

  const auto vor = slot_of(131);
  const float s = size_of(131);
  const float kx = vor[0] - 47 * s, ky = vor[1] - 55 * s;
  click(kx + 3, ky + 3);  // the upper-right half
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 121);
  click(kx - 3, ky - 3);  // the lower-left half
  click(kx - 3, ky - 3);
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 119);
  EXPECT_FLOAT_EQ(nav.OBS_mag[1], 0);
}

TEST_F(LegacyFlightShots, TheAirlinersRmiPointsAtItsStationAfterTheLag) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  std::memset(&nav, 0, sizeof nav);
  set.inverter = 1;
  flt[0].psi_ind_mag[1] = 0;
  nav.RMIsel = 0;
  nav.type[0] = 3;  // NAV 1 on a VOR
  const frame ahead = draw();  // the pointer at rest, straight up
  nav.rel_bearing[0] = 45;
  frame closed;
  for (int k = 0; k < 250; k++) {  // 5 s of passes
    mnw.prd_FM = 0.02f;
    closed = draw();
  }
  keep(closed, "legacy_airliner_rmi_45");
  const auto rmi = slot_of(153);
  const float s = size_of(153);
  // The pointer runs through its pivot: its axis, then its narrow arrow
  // end (the tail keeps its width to the end) on the station's side.
  const float axis = gained_axis_of_pointer(closed, ahead, rmi[0], rmi[1], 8 * s, 36 * s);
  EXPECT_LT(apart(axis, 45), 4) << axis;
  const int head = gained_in_sector(closed, ahead, rmi[0], rmi[1], 30 * s, 48 * s, 45, 20);
  const int tail = gained_in_sector(closed, ahead, rmi[0], rmi[1], 30 * s, 48 * s, 225, 20);
  EXPECT_LT(head * 2, tail) << head << " " << tail;
}

}  // namespace
