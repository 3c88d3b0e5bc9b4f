// The moving map's frame as drawn: the gates, range, presentations, which
// heading points up, the heading box's digits, the plan map and the radar
// display, the course deviation and the bearing pointers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/panel/glass/tests/map_support.h"
#include "simulator/ui/set_struct.h"

using namespace map_support;

namespace {

class MapFrame : public MapTest {};

TEST_F(MapFrame, BlankWithoutPowerOrWithTheDisplayFailed) {
  struct row {
    int avionics;
    float bus;
    bool failed, drawn;
  };
  // The bus has to be above 0.1, not at it, so 0.1 and 0.1001 stand on either side of the limit.
  const row rows[] = {{1, 0.1f, false, false}, {1, 0.1001f, false, true}, {0, 1.0f, false, false},
                      {1, 1.0f, true, false}};
  for (const row& r : rows) {
    // The reset comes first because it zeroes the aircraft records and would wipe the bus and
    // failure values set below.
    reset_world();
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    flt[0].fail_stat[8] = r.failed ? 6 : 0;
    for (int type : {186, 331}) {
      map_slot(type);
      nav.arg_mode = 8;
      // This lies on the plan map's top button, so a drawn type 331 goes from mode 8 to 7; a blank
      // one must ignore the click, and type 186 leaves the mode alone.
      click_at(42, 24);
      draw();
      EXPECT_EQ(!gl_record::got().prims.empty(), r.drawn) << type << " bus " << r.bus;
      EXPECT_EQ(nav.arg_mode, (r.drawn && type == 331) ? 7 : 8) << type << " bus " << r.bus;
      mnw.mouse_clicked = 0;
    }
  }
}

TEST_F(MapFrame, RangeByTheKnobAndTheScale) {
  // The range is 10 nm doubled once per knob step, so step 3 is 80; 7 and -1 lie off the scale and
  // fall back to 10.
  const float nm[] = {10, 20, 40, 80, 160, 320, 640, 10};
  map_slot(186);
  for (int sel = 0; sel <= 7; sel++) {
    nav.map_range_sel = sel;
    EXPECT_EQ(efis_map_frame().range, nm[sel]) << sel;
  }
  nav.map_range_sel = -1;
  EXPECT_EQ(efis_map_frame().range, 10.0f);
  // The box is 200 high round the slot origin, the rose centre on the origin:
  // the top edge 100 units above it.
  nav.map_range_sel = 6;
  nav.map_mode = 0;
  const map_frame f = efis_map_frame();
  EXPECT_FLOAT_EQ(f.Y2, 100.0f);
  EXPECT_NEAR(f.pix_per_meter, 100.0 / (640.0 * 1852.0), 1e-11);
}

TEST_F(MapFrame, NorthUpShowsNoRoseNoPointersAndNoHeading) {
  map_slot(186);
  // Two different pairs, set after map_slot because it zeroes them; north up takes its centre from
  // the second, 7 and -40.
  cus_dat_1[186] = 5, cus_dat_2[186] = -20, cus_dat_3[186] = 7, cus_dat_4[186] = -40;
  nav.map_mode = 4;
  // The next two lines tune and select a station in the way that gives a pointer on the track-up
  // map, so the empty layer 3 below comes from the mode.
  nav.type[0] = 3;
  nav.EFIS_1_sel = 2;
  flt[0].psi = 72.0f;
  const map_frame f = efis_map_frame();
  EXPECT_EQ(f.psi_map, 0.0f);
  EXPECT_EQ(f.x_rose_ctr, 7.0f);
  EXPECT_EQ(f.y_rose_ctr, -40.0f);
  draw();
  EXPECT_TRUE(sprites(2).empty());
  EXPECT_TRUE(sprites(3).empty());
  EXPECT_TRUE(sprites(4).empty());
  ASSERT_EQ(sprites(1).size(), 1u);
  EXPECT_EQ(sprites(1)[0].val, 2);
  EXPECT_EQ(sprites(1)[0].y, 40.0f);
  // No digits: the only layer-3 quads would be the heading's 6 x 12.
  for (const auto& q : panel_fixture::quads())
    EXPECT_FALSE(std::fabs(q[1].y - q[0].y - 12.0f) < 1e-3f && std::fabs(q[2].x - q[1].x - 6.0f) < 1e-3f);
}

TEST_F(MapFrame, HsiPresentationByMode) {
  struct row {
    int mode;
    bool rose_full, symbols, weather, traffic, route;
  };
  // Modes 2 and 4 have no HSI presentation; 0 keeps the route, 1 and 3 nothing.
  const row rows[] = {{0, true, false, false, false, true},
                      {1, true, false, false, false, false},
                      {2, false, true, true, true, true},
                      {3, true, false, false, false, false},
                      {4, false, true, true, true, true}};
  map_slot(372);
  nav.map_mode_is_HSI = 1;
  for (const row& r : rows) {
    nav.map_mode = r.mode;
    const map_frame f = efis_map_frame();
    EXPECT_EQ(f.is_HSI == 1, r.rose_full) << r.mode;
    EXPECT_EQ(f.slot_back == 1, r.rose_full) << r.mode;
    EXPECT_EQ(f.plot_apt && f.plot_vor && f.plot_ndb && f.plot_fix, r.symbols) << r.mode;
    EXPECT_EQ(f.plot_wxr, r.weather) << r.mode;
    EXPECT_EQ(f.plot_tcas, r.traffic) << r.mode;
    EXPECT_EQ(f.plot_FMS, r.route) << r.mode;
  }
}

TEST_F(MapFrame, TrackUpBlendsHeadingIntoPathTheShortWay) {
  struct row {
    float psi, path, v, up;
  };
  // Heading counts alone at speed 0.5, half at 1.5 and not at all from 2. Between 359 and 1
  // halfway is 0; a plain average would give 180.
  const row rows[] = {{10, 20, 1.5f, 15}, {10, 20, 0.5f, 10}, {10, 20, 2.0f, 20},
                      {10, 20, 9.0f, 20}, {359, 1, 1.5f, 0},  {1, 359, 1.5f, 0}};
  map_slot(186);
  nav.map_mode = 2;
  for (const row& r : rows) {
    flt[0].psi = r.psi, flt[0].h_path = r.path, flt[0].V_msc = r.v;
    const float up = efis_map_frame().psi_map;
    EXPECT_NEAR(std::fmod(up + 360.0f, 360.0f), r.up, 1e-3f) << r.psi << " " << r.path << " " << r.v;
  }
}

TEST_F(MapFrame, HeadingBoxDigitsFromTheSheet) {
  struct row {
    float psi;
    int d[3];
  };
  // Fractions are cut off, not rounded: 359.9 reads 359, not 360.
  const row rows[] = {{0.4f, {0, 0, 0}}, {359.9f, {3, 5, 9}}, {72.0f, {0, 7, 2}}};
  for (const row& r : rows) {
    map_slot(186);
    nav.map_mode = 0;
    flt[0].psi = r.psi;
    draw();
    std::vector<std::vector<gl_record::vertex>> digits;
    for (const auto& q : panel_fixture::quads())
      if (std::fabs(q[1].y - q[0].y - 12.0f) < 1e-3f && std::fabs(q[2].x - q[1].x - 6.0f) < 1e-3f)
        digits.push_back(q);
    ASSERT_EQ(digits.size(), 3u) << r.psi;
    for (int i = 0; i < 3; i++) {
      const auto& q = digits[(size_t)i];
      EXPECT_FLOAT_EQ(q[0].x, X0 - 9.0f + 6.0f * (float)i);
      EXPECT_FLOAT_EQ(q[0].y, Y0 + 100.0f - 4.0f);
      // Glyphs lie on their side in the sheet: going up the digit s falls by 12, going across t
      // grows by 6. Each place has its own column and the digit picks the row, so the 7 of 072
      // starts at s 482 and t 268.
      EXPECT_FLOAT_EQ(q[0].s, (470.0f + 12.0f * (float)i) / 512.0f);
      EXPECT_FLOAT_EQ(q[0].t, (226.0f + 6.0f * (float)r.d[i]) / 512.0f) << r.psi << " place " << i;
      EXPECT_FLOAT_EQ(q[1].s, (458.0f + 12.0f * (float)i) / 512.0f);
      EXPECT_FLOAT_EQ(q[2].t, (232.0f + 6.0f * (float)r.d[i]) / 512.0f);
    }
    // Heading up on the arc rose: box frame 1.
    ASSERT_EQ(sprites(4).size(), 1u);
    EXPECT_EQ(sprites(4)[0].val, 1);
  }
}

TEST_F(MapFrame, PlanMapModesAndButtons) {
  struct row {
    int mode;
    float y_ctr, top;
  };
  // The top is measured from the rose centre: -5 + 48 and -30 + 73 both put the edge 43 above the
  // slot origin.
  for (const row& r : {row{7, -5, 48}, row{8, -30, 73}, row{9, -5, 48}}) {
    map_slot(331);
    nav.arg_mode = r.mode;
    const map_frame f = efis_map_frame();
    EXPECT_EQ(f.x_rose_ctr, -13.0f);
    EXPECT_EQ(f.y_rose_ctr, r.y_ctr);
    EXPECT_FLOAT_EQ(f.Y2, r.top);
    // reset_world leaves the knob at 2, which is 40 nm on type 186, so 10 shows that the plan map
    // takes no notice of it.
    EXPECT_EQ(f.range, 10.0f);
  }
  struct button {
    float y;
    int mode;
  };
  // The buttons stand 17 apart, and a click 7 right and 7 below a centre has to count for that
  // button alone.
  for (const button& b : {button{24, 7}, button{7, 8}, button{-10, 9}}) {
    map_slot(331);
    nav.arg_mode = 0;  // none lit before the click
    click_at(42 + 7, b.y - 7);
    draw();
    EXPECT_EQ(nav.arg_mode, b.mode);
    const auto lit = sprites(1, 1);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].y, b.y);
  }
  // A mode set from outside that the plan map lacks shows its middle mode.
  nav.arg_mode = 3;
  mnw.mouse_clicked = 0;
  EXPECT_EQ(efis_map_frame().lcl_mode, 8);
}

TEST_F(MapFrame, RadarShowsOnlyTheWeatherAndItsOverlay) {
  map_slot(333);
  // The weather switch is off and a VOR is near, yet the weather must be drawn and the VOR must
  // not: the radar goes by neither the switch nor the local lists.
  nav.EFIS_wxr = 0;
  add_nav(3, 34.01, -117.5, "VOR");
  flt[0].psi = 45.0f;
  const map_frame f = efis_map_frame();
  EXPECT_FLOAT_EQ(f.Y2, 73.0f);
  EXPECT_EQ(f.range, 40.0f);
  draw();
  ASSERT_EQ(rec().weathers.size(), 1u);
  EXPECT_EQ(rec().weathers[0].psi, -45.0f);
  ASSERT_EQ(rec().sprites.size(), 1u);
  EXPECT_EQ(rec().sprites[0].layer, 2);
  EXPECT_TRUE(symbols().empty());
}

TEST_F(MapFrame, GpsDeviationFollowsReceiverFour) {
  map_slot(186);
  nav.map_mode = 0;
  // Source 2 takes course and deflection from index 4; the 200 in index 0 is a decoy that would
  // turn the bar if it were read.
  nav.HSIsel = 2;
  nav.type[2] = 0;  // the NAV receivers have nothing tuned
  nav.OBS_mag[4] = 30.0f;
  nav.hdef_dot[4] = 1.0f;
  nav.OBS_mag[0] = 200.0f;
  nav.ntf[4] = 1;
  draw();
  const auto bar = sprites(3, 1);
  ASSERT_EQ(bar.size(), 1u);
  // psi = 0 - 30: the bar 14 units off at right angles to the course.
  const float a = -30.0f * (float)M_PI / 180.0f;
  // One dot is 14 units, so the bar stands at about 12.12, -7.00.
  EXPECT_NEAR(bar[0].x, 14.0f * std::cos(a), 1e-3f);
  EXPECT_NEAR(bar[0].y, 14.0f * std::sin(a), 1e-3f);
  EXPECT_NEAR(bar[0].ang, 30.0f, 1e-3f);
  EXPECT_EQ(sprites(3, 3).size(), 1u);  // TO
  // With the receiver silent and NAV 1 selected, no bar.
  nav.HSIsel = 0;
  draw();
  EXPECT_TRUE(sprites(3, 1).empty());
}

TEST_F(MapFrame, BearingPointerPointsAtTheStationOnATrackUpMap) {
  map_slot(186);
  nav.map_mode = 2;
  nav.map_range_sel = 0;
  nav.EFIS_1_sel = 2;
  flt[0].psi = 30.0f, flt[0].h_path = 40.0f, flt[0].V_msc = 60.0f;  // 10 degrees of drift
  const int w = add_nav(3, 34.06, -117.44, "VOR");
  float dx, dz;
  map_flat_offset(vec_nav[(size_t)w].lat, vec_nav[(size_t)w].lon, &dx, &dz);
  nav.type[0] = 3;
  nav.X_nav[0] = (float)(flt[0].dob_x + dx);
  nav.Z_nav[0] = (float)(flt[0].dob_z + dz);
  draw();
  const auto ptr = sprites(3, 5);
  ASSERT_EQ(ptr.size(), 1u);
  const auto syms = symbols();
  ASSERT_EQ(syms.size(), 1u);
  // Passing x before y gives the angle clockwise from straight up, as the pointer's angle is
  // counted.
  const float on_map = (float)(std::atan2(syms[0].x, syms[0].y) * 180.0 / M_PI);
  // Half a degree is well under the 10 of drift, so a pointer turned by heading instead of track
  // fails.
  EXPECT_NEAR(ptr[0].ang, on_map, 0.5f);
}

}  // namespace
