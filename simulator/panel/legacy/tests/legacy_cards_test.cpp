// The legacy panel's round cards, lever frames and the preset airspeed
// dials' needle law.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_quads.h"
#include "simulator/panel/tests/panel_fixture.h"

using panel_fixture::make_slot;

namespace legacy_cards_test {

using placed = legacy_quads::quad;
const auto placed_quads = legacy_quads::drawn;

class LegacyCards : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    make_slot(0, 48, 200, 100);
    panel_fixture::mouse_at_rest();
    ren.cockpit_lite_on = 0;
    mnw.tex_res = 2;
    ren.tex_dx_tot[472] = 512;
    ren.tex_dx_tot[475] = 256;
    OGL_assigncolor(45, 1, 1, 1);
    testkit::clear_alerts();
  }
};

TEST_F(LegacyCards, CardsTurnAboutTheSlotOrigin) {
  gl_record::start();
  EXPECT_FLOAT_EQ(OLD_plot_DG(90, 1, 0), 59);
  std::vector<placed> q = placed_quads();
  ASSERT_EQ(q.size(), 1u);
  // The card's lower-left texel corner turned a quarter counter-clockwise
  // comes to the lower right.
  EXPECT_NEAR(q[0].xy[0][0], 259, 1e-3);
  EXPECT_NEAR(q[0].xy[0][1], 41, 1e-3);
  EXPECT_NEAR(q[0].s1, 1, 1e-3);
  EXPECT_NEAR(q[0].t1, 258, 1e-3);
  EXPECT_EQ(o_tex[0], 472);

  ins_size = 1.5f;
  EXPECT_FLOAT_EQ(OLD_plot_DG(0, 2, 0), 88.5f);
  ins_size = 1;

  // The compass rose: the whole of its own sheet, upright, undimmed.
  gl_record::start();
  EXPECT_FLOAT_EQ(OLD_plot_DG(0, 3, 1), 128);
  q = placed_quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(q[0].xy[0][0], 72, 1e-3);
  EXPECT_NEAR(q[0].xy[0][1], -28, 1e-3);
  EXPECT_EQ(q[0].s1, 0);
  EXPECT_EQ(o_tex[0], 475);
  EXPECT_FLOAT_EQ(q[0].colour[0], 1);

  // A rose never loaded, or a heading that is no number: no stray quad.
  ren.tex_dx_tot[476] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(OLD_plot_DG(0, 4, 1), 0);
  gl_record::start();
  OLD_plot_DG(std::numeric_limits<float>::quiet_NaN(), 1, 0);
  q = placed_quads();
  ASSERT_EQ(q.size(), 1u);
  for (const auto& c : q[0].xy) EXPECT_TRUE(std::isfinite(c[0]) && std::isfinite(c[1]));
}

TEST_F(LegacyCards, LeverFrame) {
  // The handle is drawn where a handle of this slot at `place` stands.
  auto handle_at = [](float place) {
    gl_record::start();
    OLD_plot_INS_handle(0, place, 0);
    return placed_quads();
  };
  struct row {
    const char* what;
    float mx, my;  // from the slot origin
    int dragging, menu, graball;
    float want_val;
    int want_ret, want_cursor;
  };
  const row rows[] = {
      {"dragged inside", 5, 20, 1, -1, 0, 0.75f, 1, 11},
      {"dragged past the top, held", 5, 48, 1, -1, 0, 1, 1, 11},
      {"outside the zone", 15, 20, 1, -1, 0, 0.25f, 0, 0},
      {"outside, grabbed with the group", 15, 20, 1, -1, 1, 0.75f, 1, 0},
      {"button up inside", 5, 20, 0, -1, 0, 0.25f, 0, 11},
      {"menu open", 5, 20, 1, 3, 0, 0.25f, 0, 0},
      {"menu open, grabbed with the group", 5, 20, 1, 3, 1, 0.75f, 1, 0},
  };
  for (const row& w : rows) {
    mnw.mx = 200 + w.mx, mnw.my = 100 + w.my;
    mnw.now_dragging = w.dragging;
    mnw.menu_up = w.menu;
    mnw.cursor_type = 0;
    float val = 0.25f;
    gl_record::start();
    EXPECT_EQ(OLD_plot_econ(1, 0, &val, 40, -40, 10, w.graball), w.want_ret) << w.what;
    const std::vector<placed> drawn = placed_quads();
    EXPECT_FLOAT_EQ(val, w.want_val) << w.what;
    EXPECT_EQ(mnw.cursor_type, w.want_cursor) << w.what;
    // Drawn from the value held on entry.
    const std::vector<placed> want = handle_at(-20);
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(drawn.size(), want.size()) << w.what;
    EXPECT_EQ(drawn[0].xy, want[0].xy) << w.what;
  }
  // Another type gets the button cursor; equal ends take the middles.
  make_slot(0, 70, 200, 100);
  mnw.menu_up = -1;
  mnw.now_dragging = 1;
  mnw.mx = 200, mnw.my = 100;
  float val = 0.3f;
  EXPECT_EQ(OLD_plot_econ(2, 2, &val, 10, 10, 10, 0), 1);
  EXPECT_FLOAT_EQ(val, 2);
  EXPECT_EQ(mnw.cursor_type, 10);
}

TEST_F(LegacyCards, PresetAirspeedLaw) {
  struct row {
    int type;
    float kts, angle, tol;
  };
  const row rows[] = {
      {74, 120, 206, 0.01f}, {74, 20, 13.06f, 0.01f}, {74, 300, 360, 0}, {74, -50, 0, 0},
      {78, 0, 0, 0},         {78, 60, 0, 0.001f},     {78, 250, 244.0f, 0.05f},
  };
  for (const row& w : rows) {
    ins_type = w.type;
    EXPECT_NEAR(OLD_a_of_v(w.kts), w.angle, w.tol) << w.type << " at " << w.kts;
  }
  ins_type = 80;
  EXPECT_EQ(testkit::fatal_lines([] { OLD_a_of_v(100); })[0], "Bad OLD_a_of_v ins_type!");
}

}  // namespace legacy_cards_test
