// The generated legacy designs loaded as the program loads them and their
// legacy panels drawn on the screen: the tail number, the turn needle, the
// ball, the clocks and the starter buttons, read and measured on the
// pictures. Pictures are kept when AVIORA_SHOT_DIR names a folder.
#include <filesystem>

#include "frame/hl_app.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"

using namespace panel_shots;

namespace {

// The centroid x of the pixels that frame `a` has darker than frame `b`
// in the box (x0, y0)..(x1, y1); NaN when none.
float darker_x(const frame& a, const frame& b, int x0, int y0, int x1, int y1) {
  double sx = 0;
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      if (lum(b, x, y) - lum(a, x, y) >= 40) sx += x, n++;
  return n ? (float)(sx / n) : NAN;
}

// The axis (0 to 180 degrees clockwise from up) of the pixels that frame
// `a` has brighter than frame `b` between radii r0 and r1 of (cx, cy): a
// bar through its pivot lights both ends alike.
float gained_axis(const frame& a, const frame& b, float cx, float cy, float r0, float r1) {
  double c2 = 0, s2 = 0;
  for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      if (r < r0 || r > r1 || lum(a, x, y) - lum(b, x, y) < 40) continue;
      const double t = std::atan2(dx, dy);
      c2 += std::cos(2 * t);
      s2 += std::sin(2 * t);
    }
  double deg = std::atan2(s2, c2) * 90.0 / M_PI;
  return (float)(deg < 0 ? deg + 180.0 : deg);
}

// One line of text read at `scale` from the box (x0, y0)..(x1, y1) of a
// frame, taking as ink only the pixels `ink` accepts (text over a face
// whose own marks and hands are of other colours).
template <typename F>
std::string read_ink(const frame& f, int x0, int y0, int x1, int y1, int scale, const std::string& allowed, F ink) {
  const int w = (x1 - x0) * scale, h = (y1 - y0) * scale;
  std::vector<unsigned char> page((std::size_t)w * h, 255);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const unsigned char* p = &f[((std::size_t)(y1 - 1 - y / scale) * W + (x0 + x / scale)) * 3];
      if (ink(p[0], p[1], p[2])) page[(std::size_t)y * w + x] = 0;
    }
  return testkit::read_text_line(page, w, h, allowed);
}
bool yellow(int r, int g, int b) { return r > 150 && g > 150 && b < 90; }
bool white(int r, int g, int b) { return r + g + b >= 3 * 232; }

class LegacyCoreShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.locl_date_jan1 = 0;
    mnw.locl_time = 13 * 3600 + 7 * 60 + 30;
  }
};

TEST_F(LegacyCoreShots, TheTrainersLegacyPanel) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const frame level = draw();
  keep(level, "legacy_trainer");

  // The tail number, read from the type-0 slot at four times.
  const auto tail = slot_of(0);
  EXPECT_EQ(read_ink(level, (int)tail[0] - 20, (int)tail[1] - 10, (int)tail[0] + 30, (int)tail[1] + 8, 4,
                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-", yellow),
            "N401TF");

  // The turn needle lies along roll + 90 degrees: at 20 degrees it lights
  // pixels along 110.
  const auto turn = slot_of(101);
  flt[0].TR_roll_ind_deg = 20;
  const frame banked = draw();
  flt[0].TR_roll_ind_deg = -60;
  const frame other = draw();
  keep(banked, "legacy_trainer_turn_20");
  const float axis = gained_axis(banked, other, turn[0], turn[1], 12, 40);
  EXPECT_LT(apart(axis, 110), 4) << axis;
  flt[0].TR_roll_ind_deg = 0;

  // The ball one unit left per degree of slip: the dark ball measured
  // against the face with the ball slipped far out of the box.
  const auto slip = slot_of(103);
  flt[0].slip_ind_deg = 1000;
  const frame no_ball = draw();
  flt[0].slip_ind_deg = 0;
  const frame centred = draw();
  flt[0].slip_ind_deg = 5;
  const frame slipped = draw();
  flt[0].slip_ind_deg = 0;
  const int bx0 = (int)slip[0] - 30, by0 = (int)slip[1] - 10, bx1 = (int)slip[0] + 30, by1 = (int)slip[1] + 10;
  EXPECT_NEAR(darker_x(centred, no_ball, bx0, by0, bx1, by1) - darker_x(slipped, no_ball, bx0, by0, bx1, by1), 5,
              0.5f);

  // The clock at 13:07:30 against 16:07:30: the hour hand's pixels gained
  // along 33.75 degrees (just past one o'clock).
  const auto clock = slot_of(340);
  const frame one_pm = draw();
  mnw.locl_time += 3 * 3600;
  const frame four_pm = draw();
  const float hour = gained_direction(one_pm, four_pm, clock[0], clock[1], 9, 18);
  EXPECT_LT(apart(hour, 33.75f), 4) << hour;

  // A copy of the design without its own sheet loads with the current
  // panel (the tests run in a scratch copy of the data tree).
  const std::filesystem::path src = "Aircraft/General Aviation/Trainer Four Legacy/Trainer Four Legacy.acf";
  std::filesystem::create_directories("Aircraft/Copy Legacy");
  std::filesystem::copy_file(src, "Aircraft/Copy Legacy/Copy Legacy.acf",
                             std::filesystem::copy_options::overwrite_existing);
  load("Aircraft:Copy Legacy:Copy Legacy.acf", "copy without a sheet");
  EXPECT_EQ(veh[0].old_cus_layers, 0);
}

TEST_F(LegacyCoreShots, TheAirlinersChronometerAndStarterButtons) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const frame f = draw();
  keep(f, "legacy_airliner");

  // The chronometer's month and day over its hours and minutes, in white
  // over its grey hands, each row of two numbers read as one line. The
  // date is read at 19:25:40, whose hands keep clear of it.
  const auto chrono = slot_of(342);
  const int cx = (int)chrono[0], cy = (int)chrono[1];
  const std::string digits = "0123456789";
  EXPECT_EQ(read_ink(f, cx - 13, cy - 25, cx + 14, cy - 13, 4, digits, white), "1307");
  mnw.locl_time = 19 * 3600 + 25 * 60 + 40;
  const frame evening = draw();
  keep(evening, "legacy_airliner_evening");
  EXPECT_EQ(read_ink(evening, cx - 13, cy + 8, cx + 14, cy + 20, 4, digits, white), "0101");

  // With hot spots shown each starter button outlines its box.
  auto outline_lit = [&](const frame& pic, int k) {
    const auto b = slot_of(36, k);
    int n = 0;
    for (int x = (int)b[0] - 9; x <= (int)b[0] + 9; x++) n += lum(pic, x, (int)b[1] - 10) > 100;
    return n;
  };
  msc.show_hotspots = 1;
  const frame shown = draw();
  msc.show_hotspots = 0;
  const frame hidden = draw();
  keep(shown, "legacy_airliner_hot_spots");
  for (int k = 0; k < 4; k++) {
    EXPECT_GT(outline_lit(shown, k), 12) << "starter " << k;
    EXPECT_LT(outline_lit(hidden, k), outline_lit(shown, k) - 8) << "starter " << k;
  }

  // A press held three passes over the first starter.
  const auto first = slot_of(36, 0);
  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();
  const int px = (int)std::lround(first[0]), py = mnw.y_res_now - (int)std::lround(first[1]);
  OS_post_mouse_move(px, py);
  OS_post_mouse_button(false, true, px, py);
  OS_pump_events();
  ASSERT_EQ(mnw.mouse_clicked, 1);
  mnw.now_dragging = 1;  // as the pass's mouse state makes of the press
  std::memset(set.start_time, 0, sizeof set.start_time);
  mnw.prd_FM = 0.05f;
  for (int pass = 0; pass < 3; pass++) {
    mnw.totl_time = 10.0f + (float)pass;
    draw();
  }
  OS_post_mouse_button(false, false, px, py);
  OS_pump_events();
  EXPECT_FLOAT_EQ(set.start_time[0], mnw.totl_time + 2 * mnw.prd_FM);
  EXPECT_FLOAT_EQ(set.start_time[1], 0);
}

// ---- gauges with adaptive scales ---------------------------------------------------------

// The mean direction (degrees clockwise from up) of the pixels `pick`
// accepts between radii r0 and r1 of (cx, cy), and how many there are.
template <typename F>
std::pair<float, int> colour_direction(const frame& f, float cx, float cy, float r0, float r1, F pick) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = (int)(cy - r1); y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
      if (r < r0 || r > r1 || !pick(p[0], p[1], p[2])) continue;
      sx += dx / r, sy += dy / r, n++;
    }
  const float deg = (float)(std::atan2(sx, sy) * 180.0 / M_PI);
  return {deg < 0 ? deg + 360.0f : deg, n};
}
bool red(int r, int g, int b) { return r > 140 && g < 90 && b < 90; }
bool green(int r, int g, int b) { return g > 120 && r < 100 && b < 100; }
// Two axes (0..180) apart, degrees.
float axes_apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 180.0f);
  return std::min(d, 180.0f - d);
}

class LegacyGaugeShots : public LegacyCoreShots {};

TEST_F(LegacyGaugeShots, TheTrainersAirspeedAndTachometer) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  const auto asi = slot_of(80), tach = slot_of(294);
  flt[0].v_ind_kts = 100;
  flt[0].POINT_tac_rad[0] = 2400 * con.rpmtorsc;
  const frame flying = draw();
  keep(flying, "legacy_trainer_gauges");
  // The needles of the second frame lie across those of the first, so
  // that where the two cross takes nothing from either side of the axis.
  flt[0].v_ind_kts = 61.8f;
  flt[0].POINT_tac_rad[0] = 1320 * con.rpmtorsc;
  const frame stopped = draw();
  // The custom 30..180 kt range snapped to 40: 100 kt at 141.4 degrees.
  float axis = gained_axis(flying, stopped, asi[0], asi[1], 14, 40);
  EXPECT_LT(axes_apart(axis, 141.4f), 3) << axis;
  // 0..3,240 rpm over -135..135: 2,400 rpm at 65 degrees.
  axis = gained_axis(flying, stopped, tach[0], tach[1], 5, 13);
  EXPECT_LT(axes_apart(axis, 65), 3) << axis;
  // The red line at 2,700 rpm straight right; the green arc from 2,100
  // rpm runs under the needle's place, and not at 1,620 rpm straight up.
  const auto [red_dir, reds] = colour_direction(stopped, tach[0], tach[1], 16, 22, red);
  EXPECT_GT(reds, 4);
  EXPECT_LT(apart(red_dir, 90), 4) << red_dir;
  const auto [green_dir, greens] = colour_direction(stopped, tach[0], tach[1], 19, 21, green);
  EXPECT_GT(greens, 8);
  EXPECT_LT(apart(green_dir, 65), 12) << green_dir;
  EXPECT_EQ(colour_direction(stopped, tach[0], tach[1], 19, 21, [&](int r, int g, int b) { return green(r, g, b); })
                .second,
            greens);
  int up = 0;
  for (int y = (int)tach[1] + 19; y <= (int)tach[1] + 21; y++) {
    const unsigned char* p = &stopped[((std::size_t)y * W + (int)tach[0]) * 3];
    up += green(p[0], p[1], p[2]);
  }
  EXPECT_EQ(up, 0);
}

TEST_F(LegacyGaugeShots, TheAirlinersAirspeedMachAndN1) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  standard_air(35000, &con.lcl_a, &con.lcl_sig);
  const auto asi = slot_of(85), mach = slot_of(86);
  flt[0].v_ind_kts = 250;
  flt[0].Mach = 0.8f;
  for (int e = 0; e < 4; e++) flt[0].ENGN_N1_[e] = 60.0f + 10.0f * (float)e;
  const frame cruise = draw();
  keep(cruise, "legacy_airliner_gauges");

  // 110..390 kt snapped to 100: 250 kt at 170.7 degrees.
  // The second frame's needles across the first's.
  flt[0].v_ind_kts = 170.9f;
  flt[0].Mach = 0.527f;
  for (int e = 0; e < 4; e++) flt[0].ENGN_N1_[e] = (27.0f * (float)(e + 1) - 90.0f + 135.0f) / 2.7f;
  const frame still = draw();
  float axis = gained_axis(cruise, still, asi[0], asi[1], 14, 40);
  EXPECT_LT(axes_apart(axis, 170.7f), 3) << axis;
  // Mach 0.8 of 0..1 at 264 degrees.
  axis = gained_axis(cruise, still, mach[0], mach[1], 14, 40);
  EXPECT_LT(axes_apart(axis, 264), 3) << axis;
  // N1 60, 70, 80 and 90 % on the four dials at 27, 54, 81 and 108 degrees.
  for (int e = 0; e < 4; e++) {
    const auto n1 = slot_of(295, e);
    axis = gained_axis(cruise, still, n1[0], n1[1], 5, 13);
    EXPECT_LT(axes_apart(axis, 27.0f * (float)(e + 1)), 3) << "engine " << e << ": " << axis;
  }
  // The maximum-speed needle: Mmo at 35,000 ft is 295.2 kt, at 222.1
  // degrees; at sea level it is held at Vne, far from there.
  flt[0].v_ind_kts = 250;
  const frame high = draw();
  con.lcl_a = 340.29f, con.lcl_sig = 1;
  const frame low = draw();
  axis = gained_axis(high, low, asi[0], asi[1], 14, 40);
  EXPECT_LT(axes_apart(axis, 222.1f), 3) << axis;
}


// Each generated legacy design loads with the legacy panel and brings back
// from its file every slot its design lays out (a stale or clipped file
// would lose the newest), and its face draws; the faces are kept as
// pictures. Loading may add slots of its own (the orbiter's primary
// display brings its elements), so only the design's are compared.
TEST_F(LegacyCoreShots, EveryLegacyDesignLoadsWithTheSlotsItsDesignLaysOut) {
  for (const aircraft_designs::design& d : aircraft_designs::kLegacyDesigns) {
    load(d.path, d.name);
    ASSERT_EQ(veh[0].old_cus_layers, 1) << d.name;
    static veh_struct laid_out;
    laid_out = veh_struct{};
    d.build(laid_out);
    for (int s = 0; s < 300; s++) {
      if (laid_out.ins_type[s] < 0) continue;
      EXPECT_EQ(veh[0].ins_type[s], laid_out.ins_type[s]) << d.name << " slot " << s;
      EXPECT_EQ(veh[0].ins_x[s], laid_out.ins_x[s]) << d.name << " slot " << s;
      EXPECT_EQ(veh[0].ins_y[s], laid_out.ins_y[s]) << d.name << " slot " << s;
      EXPECT_EQ(veh[0].ins_size[s], laid_out.ins_size[s]) << d.name << " slot " << s;
    }
    std::string picture = std::string("legacy_face_") + d.name;
    picture.resize(picture.size() - 4);  // without ".acf"
    std::replace(picture.begin(), picture.end(), ' ', '_');
    keep(draw(), picture);
  }
}

}  // namespace
