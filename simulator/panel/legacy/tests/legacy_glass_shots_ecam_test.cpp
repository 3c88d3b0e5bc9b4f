// The legacy airliner's engine and systems display on the screen: the
// engine page's tapes found on the picture, and a click on the FUEL page
// button posted through the window's events, its page read back by the
// text reader. Pictures are kept when AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <string>

#include "simulator/panel/legacy/tests/legacy_shot_slots.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;
using namespace legacy_shots;

namespace {

// The columns between slot x u0 and u1 where frame `a` has more than `least`
// pixels that differ from frame `b` between slot heights v0 and v1, merged
// into runs: the x of each run's middle, slot units.
std::vector<float> changed_columns(const frame& a, const frame& b, const slot_point& p, float u0, float u1, float v0,
                                   float v1, int least) {
  std::vector<float> out;
  int run_start = -1;
  const int x0 = (int)std::lround(p.x(u0)), x1 = (int)std::lround(p.x(u1));
  for (int x = x0; x <= x1 + 1; x++) {
    int n = 0;
    if (x <= x1)
      for (int y = (int)std::lround(p.y(v0)); y <= (int)std::lround(p.y(v1)); y++)
        n += std::abs(lum(a, x, y) - lum(b, x, y)) > 30;
    if (n > least && run_start < 0) run_start = x;
    if (n <= least && run_start >= 0) {
      out.push_back(((float)(run_start + x - 1) * 0.5f - p.at[0]) / p.size);
      run_start = -1;
    }
  }
  return out;
}

class LegacyGlassShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.typing_message = 0;
    load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
    ASSERT_EQ(veh[0].old_cus_layers, 1);
    ASSERT_EQ(veh[0].num_engines, 4);
    // The standard sea-level pressure the pressure-ratio scale is made from.
    con.sl_P_pas = 101325.0f;
  }
};

TEST_F(LegacyGlassShots, TheEnginePageShowsFourEprAndFourFuelFlowTapes) {
  const slot_point ecam = slot_at(199);
  nav.mode_ecam = 0;
  const frame idle = draw();
  // Each engine at its own pressure ratio and fuel flow: what changes from
  // the idle picture is the tapes' filled columns.
  for (int en = 0; en < 4; en++) {
    flt[0].ENGN_EPR[en] = 1.2f + 0.1f * (float)en;
    flt[0].ENGN_FF_kgs[en] = 1.0f + 0.2f * (float)en;
  }
  const frame on = draw();
  keep(on, "legacy_airliner_ecam_engines");
  const std::vector<float> epr = changed_columns(on, idle, ecam, -46, -18, -60, 40, 8);
  const std::vector<float> flow = changed_columns(on, idle, ecam, 18, 44, -60, 40, 8);
  ASSERT_EQ(epr.size(), 4u);
  ASSERT_EQ(flow.size(), 4u);
  for (int en = 0; en < 4; en++) {
    EXPECT_NEAR(epr[en], -40 + 6 * en, 2.5f) << en;
    EXPECT_NEAR(flow[en], 22 + 6 * en, 2.5f) << en;
  }
}

TEST_F(LegacyGlassShots, AClickOnTheFuelButtonBringsUpTheFuelPage) {
  const slot_point ecam = slot_at(199), fuel = slot_at(207);
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = flt[0].m_fuel[2] = 10000;
  nav.mode_ecam = 0;
  draw();
  const frame clicked = click(fuel.at[0], fuel.at[1]);
  EXPECT_EQ(nav.mode_ecam, 1);
  // The FUEL button lights in its click's own frame; the ENG button, drawn
  // earlier in that frame, goes dark in the next.
  const auto brightness = [&](const frame& f, const slot_point& b) {
    int sum = 0;
    for (int y = -8; y <= 8; y++)
      for (int x = -14; x <= 14; x++) sum += lum(f, (int)(b.at[0]) + x, (int)(b.at[1]) + y);
    return sum / (17 * 29);
  };
  const slot_point eng = slot_at(206), hyd = slot_at(209);
  EXPECT_GT(brightness(clicked, fuel), brightness(clicked, hyd) + 60);
  EXPECT_GT(brightness(clicked, eng), brightness(clicked, hyd) + 60);
  const frame page = draw();
  keep(page, "legacy_airliner_ecam_fuel");
  EXPECT_GT(brightness(page, fuel), brightness(page, eng) + 60);
  // The row of the tanks' total: its label's first eight places.
  const int x = (int)std::lround(ecam.x(-65)), y = (int)std::lround(ecam.y(18)) - 2;
  const std::string row = read_box(page, x - 2, y - 3, x + 6 * 8 + 2, y + 11 + 3, 4,
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789: ");
  // The reader does not report the gap between the words.
  EXPECT_EQ(row.substr(0, 7), "FUELTOT") << row;
}

}  // namespace
