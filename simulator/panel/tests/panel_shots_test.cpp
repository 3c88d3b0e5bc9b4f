// The default aircraft's panels on the screen: each is loaded the way the
// program loads it, flight values are set, and the panel walk draws it over
// the panel the load composed. A needle is found as the pixels a frame gains
// over a frame with the needle elsewhere, and its direction from the pivot
// is measured. Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

TEST(PanelShots, TheTrainerAt100KnotsAnd2400Rpm) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  const frame rest = draw();
  flt[0].v_ind_kts = 100;
  flt[0].POINT_tac_rad[0] = 2400 * con.rpmtorsc;
  const frame shot = draw();
  keep(shot, "trainer_panel");

  // Airspeed: 30..180 kt over 330 degrees, so 100 kt at 154 degrees.
  const auto asi = slot_of(80);
  const float asi_dir = gained_direction(shot, rest, asi[0], asi[1], 14, 30);
  EXPECT_LT(apart(asi_dir, 154.0f), 3.0f) << asi_dir;
  // Tachometer: 0..3,240 rpm (1.2 x its red line) over -135..135, so 2,400 at 65.
  const auto tach = slot_of(294);
  const float tach_dir = gained_direction(shot, rest, tach[0], tach[1], 10, 22);
  EXPECT_LT(apart(tach_dir, 65.0f), 3.0f) << tach_dir;
  // The green arc runs under the needle, just inside the ticks.
  for (float d : {58.0f, 72.0f}) {
    const float a = d * (float)M_PI / 180.0f, r = cus_dat_3[294] - 1.0f;
    const auto c = drawkit_support::pixel((int)std::lround(tach[0] + r * std::sin(a)),
                                          (int)std::lround(tach[1] + r * std::cos(a)));
    EXPECT_GT(c[1], c[0] + 40) << d << ": " << c[0] << "," << c[1] << "," << c[2];
  }
}

TEST(PanelShots, TheAirlinerAt250KnotsAnd35000Feet) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  // The knots/Mach button on its panel gives it the knots/Mach selection.
  EXPECT_EQ(veh[0].has_knots_mach, 1);
  standard_air(35000, &con.lcl_a, &con.lcl_sig);
  flt[0].v_ind_kts = 250;
  const frame shot_at_rest = draw();
  const float n1[4] = {60, 70, 80, 90};
  for (int e = 0; e < 4; e++) flt[0].ENGN_N1_[e] = n1[e];
  const frame shot = draw();
  keep(shot, "airliner_panel");
  const float mmo = veh[0].Mmo;
  veh[0].Mmo = 0;  // no barber pole
  const frame no_pole = draw();
  flt[0].v_ind_kts = 0;
  const frame slow = draw();
  veh[0].Mmo = mmo;

  // Airspeed 110..390 kt over 330 degrees: 250 kt at 165, the barber pole
  // (0.92 Mach, 295.2 kt at 35,000 ft) at 218.3.
  const auto asi = slot_of(85);
  const float needle = gained_direction(no_pole, slow, asi[0], asi[1], 30, 44);
  EXPECT_LT(apart(needle, 165.0f), 3.0f) << needle;
  const float pole = gained_direction(shot, no_pole, asi[0], asi[1], 30, 44);
  EXPECT_LT(apart(pole, 218.3f), 3.0f) << pole;
  // N1 0..100 over -135..135 on the four engines.
  for (int e = 0; e < 4; e++) {
    const auto g = slot_of(295, e);
    const float dir = gained_direction(shot, shot_at_rest, g[0], g[1], 8, 22);
    EXPECT_LT(apart(dir, -135.0f + 2.7f * n1[e]), 3.0f) << "engine " << e << ": " << dir;
  }
}


// The numbers of the airliner's N1 and N2 dials, as small as the panel lays
// them out at 1,024 x 768, each read on its own by the text recogniser: no
// two run into each other and none leans into its ticks.
TEST(PanelShots, TheAirlinersEngineScalesReadAsTheirNumbers) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kDefaultPath, "airliner");
  for (int e = 0; e < 4; e++) flt[0].ENGN_N1_[e] = flt[0].ENGN_N2_[e] = 30;  // the needles clear of the numbers
  const frame shot = draw();
  keep(shot, "airliner_scales");
  const struct {
    float angle;
    const char* text;
  } labels[] = {{-135, "0"}, {0, "50"}, {135, "100"}};
  struct number {
    int type, e;
    float angle;
    const char* text;
    int x, y;
  };
  std::vector<number> numbers;
  std::vector<std::vector<text_box>> pages;
  for (const int type : {295, 539})
    for (int e = 0; e < 4; e++) {
      const auto c = slot_of(type, e);
      const float r = cus_dat_4[type];
      for (const auto& l : labels) {
        const float a = l.angle * (float)M_PI / 180.0f;
        const int x = (int)std::lround(c[0] + r * std::sin(a)), y = (int)std::lround(c[1] + r * std::cos(a));
        const int half = 4 * (int)std::strlen(l.text) + 2;
        numbers.push_back({type, e, l.angle, l.text, x, y});
        pages.push_back({{&shot, x - half, y - 5, x + half, y + 7}});
      }
    }
  const std::vector<std::string> read = read_pages(pages, 4, "0123456789");
  for (size_t k = 0; k < numbers.size(); k++) {
    const number& n = numbers[k];
    EXPECT_EQ(read[k], n.text) << "type " << n.type << " engine " << n.e << " at " << n.angle << " degrees, box at "
                               << n.x << "," << n.y;
  }
}

// The airliner's airspeed and altimeter dials at 1,024 x 768, every number
// read by the text recogniser: the airspeed drum sits clear of the scale's
// numbers (300 kt at the bottom among them), and the altimeter's counter and
// pressure window stand inside its ring of numbers, each read whole. A
// pointer covers what it points at, as on any dial, so each altimeter number
// is read where the pointers are elsewhere.
TEST(PanelShots, TheAirlinersAirspeedAndAltimeterNumbersStandClearOfTheirWindows) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kDefaultPath, "airliner");
  const float mmo = veh[0].Mmo;
  veh[0].Mmo = 0;  // no barber pole over the numbers
  flt[0].v_ind_kts = 175;  // the needle at 77 degrees, between 150 and 200
  nav.baro_setting_HG = 29.92f;
  con.metric_press = 0;
  // The altimeter's pointers within some 8 degrees of level (97, 262 and 98
  // degrees), across neither window's figures; then all three straight up.
  flt[0].h_ind_ft = 27270;
  const frame shot = draw();
  flt[0].h_ind_ft = 0;
  const frame up = draw();
  veh[0].Mmo = mmo;
  keep(shot, "airliner_asi_alt");

  // The box of `chars` characters centred at (x, y) from a slot's centre,
  // `half_w` a character either side and `half_h` up and down.
  const auto box = [](const frame& f, const std::array<float, 2>& c, float x, float y, int chars, int half_w,
                      int half_h) {
    const int cx = (int)std::lround(c[0] + x), cy = (int)std::lround(c[1] + y), half = half_w * chars;
    return text_box{&f, cx - half, cy - half_h, cx + half, cy + half_h + 1};
  };
  // Every page is read in one run of the recogniser, then checked in order.
  std::vector<std::vector<text_box>> pages;
  // Airspeed: 110..390 kt over 0..330 degrees (100 at the top with 110), a
  // number every 50 kt on the scale's radius; the drum below the centre.
  const auto asi = slot_of(85);
  for (int kt = 100; kt <= 350; kt += 50) {
    const float a = std::max(kt - 110, 0) * 330.0f / 280.0f * (float)M_PI / 180.0f, r = cus_dat_4[85];
    pages.push_back({box(shot, asi, r * std::sin(a), r * std::cos(a), 3, 4, 5)});
  }
  pages.push_back({box(shot, asi, 0, -10, 3, 6, 7)});
  // Altimeter: the numbers 0..9 round the dial (0 where the pointers are
  // level, the others where they stand up), the counter in hundreds of feet
  // above the centre, the pressure in inches below it.
  const auto alt = slot_of(99);
  std::vector<text_box> ring;
  for (int n = 0; n < 10; n++) {
    const float a = n * 36.0f * (float)M_PI / 180.0f, r = 35.0f;
    ring.push_back(box(n == 0 ? shot : up, alt, r * std::sin(a), r * std::cos(a), 1, 6, 6));
  }
  pages.push_back(ring);
  pages.push_back({box(shot, alt, 0, 10, 4, 7, 7)});
  pages.push_back({box(shot, alt, 0, -12, 4, 7, 7)});
  const std::vector<std::string> read = read_pages(pages, 4, "0123456789");
  size_t k = 0;
  for (int kt = 100; kt <= 350; kt += 50) EXPECT_EQ(read[k++], std::to_string(kt)) << "airspeed scale";
  EXPECT_EQ(read[k++], "175") << "airspeed drum";
  EXPECT_EQ(read[k++], "0123456789") << "altimeter numbers";
  EXPECT_EQ(read[k++], "2727") << "altitude counter";
  EXPECT_EQ(read[k++], "2992") << "pressure window";
}

// The airliner's GPS head at 1,024 x 768, at its size of 0.7 some 4 pixels
// a character: its fields stand in their own character cells with a blank
// cell between neighbours, none running into the next.
TEST(PanelShots, TheAirlinersGpsFieldsStandApart) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  nav.power[4] = 1;
  nav.gps_type = 11;  // a fix: no name
  nav.gps_use_index = -1;
  std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "PDZKW");
  nav.dme_dist_nm[4] = 123.4f;
  nav.gps_crnt_course_true = 271.0f;
  env.mag_var = 0;
  flt[0].V_msc = 250.2f / con.msctokts;
  const frame shot = draw();
  keep(shot, "airliner_gps");

  // The lit pixels of character cells [first, first + chars) of a row:
  // cells of 6 by 12 units from the text origin (10 - 65, -4) of the head's
  // face at its size, the ink in rows 1.5 to 10.5 of a cell; only pixels
  // wholly inside count.
  const float size = 0.7f;
  const auto c = slot_of(234);
  const auto lit = [&](int first, int chars, float row) {
    const float x = 10 - 65 + 6.0f * (float)first, y = -4 + row;
    const int x0 = (int)std::ceil(c[0] + x * size), x1 = (int)std::floor(c[0] + (x + 6.0f * (float)chars) * size);
    const int y0 = (int)std::ceil(c[1] + (y + 1.5f) * size), y1 = (int)std::floor(c[1] + (y + 10.5f) * size);
    int n = 0;
    for (int py = y0; py < y1; py++)
      for (int px = x0; px < x1; px++) n += lum(shot, px, py) > 100;
    return n;
  };
  // Identifier; bearing, "MAG", distance, "NM"; speed, "KT", time, "MIN".
  const struct {
    float row;
    std::vector<std::array<int, 2>> fields;  // first cell, cells
  } rows[] = {{20, {{0, 5}}}, {10, {{0, 3}, {4, 3}, {8, 6}, {15, 2}}}, {0, {{0, 4}, {5, 2}, {8, 3}, {12, 3}}}};
  for (const auto& r : rows) {
    int end = 0;
    for (const auto& f : r.fields) {
      EXPECT_GT(lit(f[0], f[1], r.row), 3 * f[1]) << "row " << r.row << " field at cell " << f[0];
      if (f[0] > end) EXPECT_EQ(lit(end, f[0] - end, r.row), 0) << "row " << r.row << " cells " << end << ".." << f[0];
      end = f[0] + f[1];
    }
    EXPECT_EQ(lit(end, 20 - end, r.row), 0) << "row " << r.row << " after its last field";
  }
}

// The airliner's four thrust levers at 1,024 x 768 (size 0.7): the legend
// under each reads as itself.
TEST(PanelShots, TheAirlinersThrustLeverLegendsRead) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kDefaultPath, "airliner");
  const frame shot = draw();
  keep(shot, "airliner_levers");
  // The legend stands on the plate's foot, 52 to 63 units below the slot's
  // centre, within the plate's 32 units.
  const float size = 0.7f;
  std::vector<std::vector<text_box>> pages;
  for (int e = 0; e < 4; e++) {
    const auto c = slot_of(48, e);
    const int x0 = (int)std::lround(c[0] - 14 * size), x1 = (int)std::lround(c[0] + 14 * size);
    const int y0 = (int)std::lround(c[1] - 65 * size), y1 = (int)std::lround(c[1] - 50 * size);
    pages.push_back({{&shot, x0, y0, x1, y1}});
  }
  const std::vector<std::string> read = read_pages(pages, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (int e = 0; e < 4; e++) EXPECT_EQ(read[(size_t)e], "THR") << "lever " << e;
}
