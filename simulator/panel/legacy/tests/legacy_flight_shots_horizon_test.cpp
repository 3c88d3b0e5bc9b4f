// The generated legacy designs' attitude indicators drawn on the screen
// and measured: sky and ground where the attitude puts them, the adjust
// knob clicked through the window's events. Pictures are kept when
// AVIORA_SHOT_DIR names a folder.
#include <array>

#include "frame/hl_app.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

// The mean colour of the 5 x 5 pixels about screen point (x, y).
std::array<float, 3> colour_at(const frame& f, float x, float y) {
  std::array<float, 3> sum{0, 0, 0};
  for (int j = (int)y - 2; j <= (int)y + 2; j++)
    for (int i = (int)x - 2; i <= (int)x + 2; i++)
      for (int k = 0; k < 3; k++) sum[(size_t)k] += f[((std::size_t)j * W + i) * 3 + (size_t)k] / 25.0f;
  return sum;
}
bool sky(const std::array<float, 3>& c) { return c[2] > c[0] + 60; }
bool ground(const std::array<float, 3>& c) { return c[0] > c[2] + 40; }

class LegacyFlightShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.prd_FM = 0.02f;
  }
};

TEST_F(LegacyFlightShots, TheTrainersHorizonShowsPitchAndBank) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  // The face stands 2 left of and 2 above its slot.
  const auto slot = slot_of(90);
  const float cx = slot[0] - 2, cy = slot[1] + 2;
  struct row {
    const char* name;
    float pitch, bank;
    float sky_dx, sky_dy, ground_dx, ground_dy;
  };
  const row rows[] = {
      {"legacy_horizon_level", 0, 0, 0, 30, 0, -30},
      {"legacy_horizon_pitch_10", 10, 0, 0, -5, 0, -15},  // the horizon line 9 below the centre
      {"legacy_horizon_bank_90", 0, 90, -30, 6, 30, 6},  // clear of the wings
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flt[0].the_ind[0] = r.pitch, flt[0].phi_ind[0] = r.bank;
    const frame f = draw();
    keep(f, r.name);
    EXPECT_TRUE(sky(colour_at(f, cx + r.sky_dx, cy + r.sky_dy)));
    EXPECT_TRUE(ground(colour_at(f, cx + r.ground_dx, cy + r.ground_dy)));
  }
  flt[0].the_ind[0] = flt[0].phi_ind[0] = 0;

  // A click on the knob's upper-right half raises the symbol a unit.
  nav.ah_adjust = 0;
  click(cx + 54, cy - 46);
  EXPECT_EQ(nav.ah_adjust, 1);
}

TEST_F(LegacyFlightShots, TheAirlinersGlassHorizonShowsAttitude) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const auto c = slot_of(93);
  flt[0].phi_ind[1] = 90;
  const frame banked = draw();
  keep(banked, "legacy_glass_horizon_bank_90");
  EXPECT_TRUE(sky(colour_at(banked, c[0] - 30, c[1] + 20)));
  EXPECT_TRUE(ground(colour_at(banked, c[0] + 30, c[1] + 20)));
  // Unpowered, the display shows none of its sky.
  set.avionics = 0;
  EXPECT_FALSE(sky(colour_at(draw(), c[0] - 30, c[1] + 20)));
}

}  // namespace
