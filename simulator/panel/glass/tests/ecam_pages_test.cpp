// The ECAM system pages: fuel lines and figures, the flight controls' bars
// and markers, the hydraulic pumps, and the failure list.
#include <algorithm>

#include "simulator/panel/glass/tests/ecam_support.h"

using namespace ecam_support;
using entry_support::slot;

namespace {

class EcamSystemPages : public EcamTest {
 protected:
  void page(int mode, float size = 1.0f) {
    nav.mode_ecam = mode;
    entry_support::clear();
    slot(193, size);
    update_ECAM_display();
  }
  // The number drawn on the line of a caption (same y, at x -5).
  std::string number_of(const std::string& caption) {
    const entry_support::text_call* c = rec().text(caption);
    if (!c) return "(no line)";
    for (const auto& t : rec().texts)
      if (t.x == -5.0f && t.y == c->y) return t.s;
    return "(no number)";
  }
  std::vector<float> ys_of(float x) {
    std::vector<float> out;
    for (const auto& t : rec().texts)
      if (t.x == x) out.push_back(t.y);
    return out;
  }
  int row_of(const std::string& caption) {
    const entry_support::text_call* c = rec().text(caption);
    return c ? c->row : -1;
  }
  // The filled bars of a colour (the tick squares are 3 by 3).
  int bars(int colour) {
    return (int)std::count_if(rec().rects.begin(), rec().rects.end(),
                              [&](const auto& r) { return r.filled && r.colour == colour && r.dx > 3.0f * ins_size; });
  }
};

TEST_F(EcamSystemPages, FuelLinesStepDownWithTanksAndEngines) {
  veh[0].num_tanks = 3;
  veh[0].num_engines = 8;
  page(1);
  const std::vector<float> want = {48, 38, 28, 18, -2, -12, -22, -32, -42, -52, -62, -72, -82, -92, -102};
  EXPECT_EQ(ys_of(-65.0f), want);
  EXPECT_EQ(ys_of(-5.0f), want);
  EXPECT_NE(rec().text("FF #8:             PPH"), nullptr);
  EXPECT_EQ(rec().text("ENDURANCE:         HR")->y, -82.0f);
  EXPECT_EQ(rec().text("WEIGHT:            LB")->y, -102.0f);

  struct tank_case {
    int tanks;
    std::vector<std::string> lines;
  };
  const tank_case cases[] = {
      {1, {"FUEL 1:            LB"}},
      {2, {"FUEL 1:            LB", "FUEL 2:            LB", "FUEL TOT:          LB"}},
      {9, {"FUEL 1:            LB", "FUEL 2:            LB", "FUEL 3:            LB", "FUEL TOT:          LB"}},
  };
  veh[0].num_engines = 20;  // the records hold eight
  for (const tank_case& c : cases) {
    veh[0].num_tanks = c.tanks;
    page(1);
    std::vector<std::string> got;
    for (const auto& t : rec().texts)
      if (t.x == -65.0f && t.s.rfind("FUEL", 0) == 0) got.push_back(t.s);
    EXPECT_EQ(got, c.lines) << c.tanks;
    EXPECT_EQ(rec().text("FF #8:             PPH")->y, rec().text("ENDURANCE:         HR")->y + 10.0f);
  }
}

TEST_F(EcamSystemPages, FuelFiguresCountEveryTankAndFloorTheFlow) {
  // One tank by the design, but fuel in the second entry still counts.
  veh[0].num_tanks = 1;
  flt[0].m_fuel[0] = 300.0f;
  flt[0].m_fuel[1] = 200.0f;
  flt[0].ENGN_FF_kgs[0] = 0.05f;
  flt[0].ENGN_FF_kgs[1] = 5.0f;  // a second engine the design does not have
  flt[0].V_msc = 100.0f;
  flt[0].m_total = 100.0f;
  page(1);
  EXPECT_EQ(number_of("FUEL 1:            LB"), "000661");
  EXPECT_EQ(number_of("FF #1:             PPH"), "000396");
  EXPECT_EQ(number_of("ENDURANCE:         HR"), "02.7");  // 2.78 h
  EXPECT_EQ(number_of("RANGE:             NM"), "00539");  // 539.96 nm at 194.4 kt
  EXPECT_EQ(number_of("WEIGHT:            LB"), "000220");  // 220.46 lb

  // Engines stopped: 500 kg over 0.00001 kg/s is 13,888.9 h.
  flt[0].ENGN_FF_kgs[0] = 0.0f;
  page(1);
  EXPECT_EQ(number_of("ENDURANCE:         HR"), "88.8");
  EXPECT_EQ(number_of("RANGE:             NM").size(), 5u);
}

TEST_F(EcamSystemPages, FlightControlBarsColourByTravel) {
  veh[0].slatEQ = veh[0].flapEQ = veh[0].sbrkEQ = 1;
  struct bar_case {
    float flap_rat, flap_rqst, slat_rat;
    int flap_colour, slat_colour;  // 0: no bar
  };
  const bar_case cases[] = {
      {0.3f, 1.0f, 0.5f, 54, 54},     // travelling; slats half out
      {0.995f, 1.0f, 0.99f, 46, 46},  // within 0.01 of the request; slats out
      {0.01f, 0.0f, 0.01f, 0, 0},     // retracted: no bar
      {0.02f, 0.02f, 0.0f, 46, 0},
  };
  for (const bar_case& c : cases) {
    SCOPED_TRACE(c.flap_rat);
    flt[0].flap_rat = c.flap_rat;
    flt[0].flap_rqst = c.flap_rqst;
    flt[0].slat_rat = c.slat_rat;
    flt[0].sbrk_rat = 0.5f;
    page(2);
    int flaps = 0, slats = 0, brakes = 0;
    for (const auto& r : rec().rects) {
      if (!r.filled) continue;
      if (r.dy == 5.0f) {
        flaps++;
        EXPECT_EQ(r.colour, c.flap_colour);
      }
      if (r.y == 45.0f) {
        slats++;
        EXPECT_EQ(r.colour, c.slat_colour);
      }
      if (r.y == 38.0f) {
        brakes++;
        EXPECT_EQ(r.colour, 46);
      }
    }
    EXPECT_EQ(flaps, c.flap_colour ? 2 : 0);
    EXPECT_EQ(slats, c.slat_colour ? 2 : 0);
    EXPECT_EQ(brakes, 2);
  }
  // Without the surfaces nothing is drawn, whatever they read.
  veh[0].slatEQ = veh[0].flapEQ = veh[0].sbrkEQ = 0;
  flt[0].flap_rat = flt[0].slat_rat = 1.0f;
  page(2);
  EXPECT_EQ(bars(54) + bars(46), 0);
}

TEST_F(EcamSystemPages, ControlMarkersStandOverTheirTicksAtAnySize) {
  struct marker_case {
    float input, x;
  };
  for (const marker_case c : {marker_case{-1, -10}, {0, 20}, {0.5f, 35}, {1, 50}}) {
    flt[0].FC_roll = flt[0].FC_hdng = flt[0].FC_ptch = c.input;
    page(2);
    ASSERT_EQ(rec().sprites.size(), 3u);
    const float rows[3] = {4, -18, -40};
    for (int r = 0; r < 3; r++) {
      const auto& s = rec().sprites[(size_t)r];
      EXPECT_FLOAT_EQ(s.x, c.x) << c.input;
      EXPECT_FLOAT_EQ(s.y, rows[r]);
      EXPECT_EQ(s.val, 0);
      EXPECT_EQ(s.rotated, 1);
    }
  }
  // At twice the size: the wing frame, the scale and the ticks twice as
  // large and far, and a full input still over the right tick on screen.
  veh[0].flapEQ = 1;
  flt[0].flap_rat = flt[0].flap_rqst = 0.5f;
  flt[0].FC_roll = flt[0].FC_hdng = flt[0].FC_ptch = 1.0f;
  page(2, 2.0f);
  const auto& wing = rec().rects[0];
  EXPECT_FALSE(wing.filled);
  EXPECT_EQ((std::vector<float>{wing.x, wing.y, wing.dx, wing.dy}), (std::vector<float>{-136, 54, 126, 44}));
  EXPECT_EQ((std::vector<float>{rec().lines[1].x1, rec().lines[1].y1, rec().lines[1].x2}),
            (std::vector<float>{-20, 22, 100}));
  std::vector<float> ticks;
  for (const auto& r : rec().rects)
    if (r.filled && r.dx == 6.0f) ticks.push_back(r.x);
  ASSERT_EQ(ticks.size(), 9u);
  EXPECT_EQ(ticks[2], 96.0f);
  bool flap_bar = false;
  for (const auto& r : rec().rects) flap_bar |= r.filled && r.x == -100.0f && r.dx == 88.0f && r.dy == 10.0f;
  EXPECT_TRUE(flap_bar);
  const auto qs = panel_fixture::quads();
  ASSERT_FALSE(qs.empty());
  float cx = 0;
  for (const auto& v : qs[qs.size() - 3]) cx += v.x / 4.0f;  // the aileron marker
  EXPECT_NEAR(cx - X0, ticks[2] + 3.0f, 2.0f);
}

TEST_F(EcamSystemPages, HydraulicPumpsFollowTheirEngines) {
  struct pump_case {
    int engines, type0;
    float n1_0, n1_1;
    int row1, row2;  // 1 running, 2 alarm
  };
  const pump_case cases[] = {
      {1, 2, 11, 0, 1, 1},  {1, 2, 5, 50, 2, 2},   // one engine drives both
      {2, 2, 5, 20, 2, 1},  {2, 2, 20, 5, 1, 2},   // each by its own
      {2, 6, 0, 0, 1, 1},   {1, 7, 0, 0, 1, 1},    // a rocket
      {0, 2, 0, 0, 1, 1},   {-3, 2, 0, 0, 1, 1},   // no engine
  };
  for (const pump_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.engines << " engines, type " << c.type0 << ", N1 " << c.n1_0);
    veh[0].num_engines = c.engines;
    veh[0].engn_type[0] = c.type0;
    flt[0].ENGN_N1_[0] = c.n1_0;
    flt[0].ENGN_N1_[1] = c.n1_1;
    page(3);
    EXPECT_EQ(row_of("HYDRAULIC PUMP 1"), c.row1);
    EXPECT_EQ(row_of("HYDRAULIC PUMP 2"), c.row2);
    EXPECT_EQ(row_of("RAM AIR TURBINE ON"), 1);
  }
  rel.RAT_on = 1;
  rel.hyd_rat = 0.5f;
  page(3);
  EXPECT_EQ(row_of("RAM AIR TURBINE ON"), 2);
  ASSERT_EQ(rec().sprites.size(), 2u);
  for (const auto& s : rec().sprites) {
    EXPECT_FLOAT_EQ(s.x, 35.5f);
    EXPECT_EQ(s.val, 1);
  }
  EXPECT_FLOAT_EQ(rec().sprites[1].y, -18.0f);
  EXPECT_EQ(rec().lines[0].colour, 44);
}

TEST_F(EcamSystemPages, FailureListFollowsTheAircraft) {
  veh[0].num_engines = 2;
  flt[0].fail_stat[26] = 6;
  flt[0].fail_stat[100] = 6;  // oil pressure of engine 2
  page(4);
  EXPECT_EQ(row_of("L FLAP"), 2);
  EXPECT_EQ(row_of("R FLAP"), 1);
  EXPECT_EQ(row_of("OIL PRES #2"), 2);
  EXPECT_EQ(rec().text("ANTI-ICE")->y, -42.0f);
  EXPECT_EQ(rec().text("HYD SYSTEM"), nullptr);
  std::vector<std::string> right;
  for (const auto& t : rec().texts)
    if (t.x == 2.0f) right.push_back(t.s);
  EXPECT_EQ(right, (std::vector<std::string>{"ENGINE #1", "ENGINE #2", "OIL PRES #1", "OIL PRES #2", "REVERSE #1",
                                             "REVERSE #2"}));

  // Skids: no gear lines and the rest 30 units higher; a hydraulic line
  // with powered controls; no more than four engines listed.
  veh[0].is_skid_gear = 1;
  veh[0].ff_hydraulic = 1;
  veh[0].num_engines = 8;
  page(4);
  EXPECT_EQ(rec().text("NOSE GEAR"), nullptr);
  EXPECT_EQ(rec().text("RIGHT GEAR"), nullptr);
  EXPECT_EQ(rec().text("ANTI-ICE")->y, -12.0f);
  EXPECT_EQ(rec().text("HYD SYSTEM")->y, -22.0f);
  EXPECT_NE(rec().text("REVERSE #4"), nullptr);
  EXPECT_EQ(rec().text("ENGINE #5"), nullptr);
  EXPECT_EQ(ys_of(2.0f).back(), 58.0f - 120.0f);
}

}  // namespace
