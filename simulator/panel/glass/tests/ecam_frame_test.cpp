// The ECAM display's frame: the power gate, the page buttons of the display
// and of the single-button slots, the one page every slot shares, and the
// number format of the pages.
#include <cmath>
#include <limits>

#include "simulator/panel/glass/tests/ecam_support.h"

using namespace ecam_support;
using entry_support::slot;

namespace {

// The frames (0 unlit, 1 lit) the five buttons of a 194 slot were drawn with.
std::vector<int> button_frames() {
  std::vector<int> out;
  for (const auto& s : rec().sprites)
    if (s.layer == 2) out.push_back(s.val);
  return out;
}

class EcamFrame : public EcamTest {};

TEST_F(EcamFrame, PowerGateAtOneTenthBlanksTheSlotAndKillsItsButtons) {
  struct gate_case {
    float volts;
    bool drawn;
  };
  for (const gate_case c : {gate_case{0.1f, false}, gate_case{0.1001f, true}}) {
    SCOPED_TRACE(c.volts);
    flt[0].ENGN_bat_volt[0] = c.volts;
    set.avionics = 0;  // not asked
    for (int type : {194, 207}) {
      nav.mode_ecam = 0;
      entry_support::clear();
      slot(type);
      // The FUEL button of either slot.
      if (type == 194) click_at(-30.0f, -72.0f);
      else click_at(0.0f, -3.0f);
      update_ECAM_display();
      update_ECAM_mode();
      EXPECT_EQ(!rec().empty(), c.drawn) << type;
      EXPECT_EQ(nav.mode_ecam, c.drawn ? 1 : 0) << type;
    }
  }
}

TEST_F(EcamFrame, DisplayButtonsScaleWithTheSlotButThePageRisesAPlainFifteen) {
  msc.show_hotspots = 1;  // the click boxes drawn as their outlines
  nav.mode_ecam = 2;
  slot(194, 2.0f);
  gl_record::start();
  update_ECAM_display();
  // Each button's image centred at twice its slot position.
  std::vector<std::pair<float, float>> centres;
  for (const auto& s : rec().sprites)
    if (s.layer == 2) centres.push_back({s.x * 2.0f, s.y * 2.0f});
  const float xs[5] = {-116, -60, -4, 52, 108};
  ASSERT_EQ(centres.size(), 5u);
  for (int k = 0; k < 5; k++) {
    EXPECT_FLOAT_EQ(centres[(size_t)k].first, xs[k]);
    EXPECT_FLOAT_EQ(centres[(size_t)k].second, -144.0f);
  }
  // The quads drawn land there on the screen (the page's own markers come after).
  std::vector<const gl_record::primitive*> qs;
  for (const gl_record::primitive& p : gl_record::got().prims)
    if (p.mode == GL_QUADS && p.v.size() == 4) qs.push_back(&p);
  ASSERT_GE(qs.size(), 5u);
  for (int k = 0; k < 5; k++) {
    float cx = 0, cy = 0;
    for (const auto& v : qs[(size_t)k]->v) cx += v.x / 4.0f, cy += v.y / 4.0f;
    EXPECT_NEAR(cx - X0, xs[k], 1.0f);
    EXPECT_NEAR(cy - Y0, -144.0f, 1.0f);
  }
  // Click boxes of 40 by 40 around them.
  int boxes = 0;
  for (const auto& r : rec().rects)
    if (r.colour == 54 && !r.filled && r.oy == Y0) {
      EXPECT_FLOAT_EQ(r.dx, 40.0f);
      EXPECT_FLOAT_EQ(r.dy, 40.0f);
      EXPECT_FLOAT_EQ(r.x + 20.0f, xs[boxes]);
      EXPECT_FLOAT_EQ(r.y, -164.0f);
      boxes++;
    }
  EXPECT_EQ(boxes, 5);
  // The page (flight controls here) stands 15 screen units higher, not 30,
  // and the origin is back when the slot is done.
  ASSERT_NE(rec().text("AILERON "), nullptr);
  EXPECT_FLOAT_EQ(rec().text("AILERON ")->oy, Y0 + 15.0f);
  EXPECT_FLOAT_EQ(mnw.win_y, Y0);
}

TEST_F(EcamFrame, AClickLightsItsButtonInTheSameCallAfterTheOnesBeforeIt) {
  nav.mode_ecam = 1;
  slot(194);
  click_at(26.0f, -72.0f);  // HYD
  update_ECAM_display();
  // FUEL was drawn before the click was seen and still shows the old page.
  EXPECT_EQ(button_frames(), (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(nav.mode_ecam, 3);
  entry_support::clear();
  mnw.mouse_clicked = 0;
  update_ECAM_display();
  EXPECT_EQ(button_frames(), (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_NE(rec().text("HYDRAULIC PUMP 1"), nullptr);
}

TEST_F(EcamFrame, EverySlotShowsTheOnePageAnyButtonChose) {
  // A button slot of each page, clicked, lights itself and moves a display
  // and a second display to its page.
  const char* const marks[5] = {nullptr, "FUEL 1:            LB", "AILERON ", "HYDRAULIC PUMP 1", "AILERONS"};
  veh[0].num_tanks = 1;
  for (int k = 0; k < 5; k++) {
    SCOPED_TRACE(k);
    nav.mode_ecam = (k + 2) % 5;
    entry_support::clear();
    slot(206 + k);
    click_at(0.0f, -3.0f);
    update_ECAM_mode();
    ASSERT_EQ(rec().sprites.size(), 1u);
    EXPECT_EQ(rec().sprites[0].val, 1);
    EXPECT_EQ(rec().sprites[0].layer, 1);
    mnw.mouse_clicked = 0;
    for (int type : {193, 194}) {
      entry_support::clear();
      slot(type);
      update_ECAM_display();
      if (marks[k]) EXPECT_NE(rec().text(marks[k]), nullptr) << type;
      else EXPECT_TRUE(rec().texts.empty()) << type;
      if (type == 194) {
        std::vector<int> lit(5, 0);
        lit[(size_t)k] = 1;
        EXPECT_EQ(button_frames(), lit);
      }
    }
  }
}

TEST_F(EcamFrame, APageOutOfRangeShowsNothingUntilAClickRepairsIt) {
  for (int bad : {7, -1, 1 << 30}) {
    SCOPED_TRACE(bad);
    nav.mode_ecam = bad;
    entry_support::clear();
    slot(194);
    update_ECAM_display();
    EXPECT_EQ(button_frames(), (std::vector<int>(5, 0)));
    EXPECT_TRUE(rec().texts.empty());
    EXPECT_TRUE(rec().lines.empty());
    click_at(-2.0f, -72.0f);
    update_ECAM_display();
    mnw.mouse_clicked = 0;
    EXPECT_EQ(nav.mode_ecam, 2);
  }
}

TEST_F(EcamFrame, AFuelPageWithoutEnginesIsEmptyWhileItsButtonIsLit) {
  veh[0].num_engines = 0;
  veh[0].num_tanks = 2;
  nav.mode_ecam = 1;
  slot(194);
  update_ECAM_display();
  EXPECT_EQ(button_frames(), (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_TRUE(rec().texts.empty());
}

TEST_F(EcamFrame, NumberFormat) {
  struct number_case {
    float v;
    int dig, dec;
    const char* text;
  };
  const number_case cases[] = {
      {12.34f, 3, 1, "12.3"},
      {7.0f, 6, 0, "000007"},
      {-5.0f, 3, 0, "000"},
      {1234567.0f, 6, 0, "234567"},  // beyond the old guard of 999,999
      {0.785f, 4, 3, "0.785"},
      {3.99f, 4, 2, "03.99"},
      {12345678.0f, 5, 0, "45678"},
      {1e30f, 4, 0, "3647"},  // held to the int range, not overflowed
      {std::numeric_limits<float>::quiet_NaN(), 4, 1, "000.0"},
  };
  for (const number_case& c : cases) EXPECT_EQ(ecam_number(c.v, c.dig, c.dec), c.text) << c.v;
}

}  // namespace
