// The generated airliner's legacy glass flight-display elements on the
// screen: a read-out read back from the picture by the text reader.
// Pictures are kept when AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <string>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

class LegacyGlassShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    load(aircraft_designs::kJumboLegacyPath, "jumbo legacy");
    ASSERT_EQ(veh[0].old_cus_layers, 1);
  }
};

TEST_F(LegacyGlassShots, GroundSpeedElementReadsTheSpeedOverTheGround) {
  // 250 kt over the ground, along a diagonal and with a climb that the
  // element leaves out.
  const float msc = 250.0f / con.msctokts;
  flt[0].vx = msc * 0.6f;
  flt[0].vz = -msc * 0.8f;
  flt[0].vy = 20;
  flt[0].V_msc = std::sqrt(msc * msc + 400.0f);
  const frame f = draw();
  keep(f, "legacy_jumbo_groundspeed_250");
  int s = 0;
  while (s < 300 && veh[0].ins_type[s] != 179) s++;
  ASSERT_LT(s, 300) << "no ground-speed element";
  // The number's three places from slot point (-9, -4); the legacy digits
  // keep their size, their pitch shrinks with the slot.
  const float x = veh[0].ins_x[s] - 9, y = veh[0].ins_y[s] - 4, k = veh[0].ins_size[s];
  EXPECT_EQ(read_box(f, (int)x - 3, (int)y - 4, (int)std::ceil(x + 18 * k) + 4, (int)y + 14, 4, "0123456789"), "250");
}

}  // namespace
