// The flight instruments of the default aircraft on the screen: attitude,
// altitude, turn, heading and vertical speed at set values, measured on the
// pictures the panel walk draws over each loaded panel. Pictures are saved
// when AVIORA_SHOT_DIR names a folder.
#include "simulator/aircraft/acf_panel.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// The pixel at distance r from (x, y) in direction deg (clockwise from up).
std::array<int, 3> at(const frame& f, float x, float y, float deg, float r) {
  const float a = deg * (float)M_PI / 180.0f;
  const int px = (int)std::lround(x + r * std::sin(a)), py = (int)std::lround(y + r * std::cos(a));
  const unsigned char* p = &f[((std::size_t)py * W + px) * 3];
  return {p[0], p[1], p[2]};
}
bool sky(const std::array<int, 3>& c) { return c[2] > c[0] + 60; }
bool ground(const std::array<int, 3>& c) { return c[0] > c[2] + 40; }
bool amber(const std::array<int, 3>& c) { return c[0] > 180 && c[1] > 100 && c[2] < 90; }
int lum(const std::array<int, 3>& c) { return (c[0] + c[1] + c[2]) / 3; }
std::string str(const std::array<int, 3>& c) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// The gyros up to speed, the OFF flags stowed and the director off.
void steady_flight() {
  flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1;
  nav.baro_setting_HG = 29.92f;
  nav.mode_fdir = 1;
  nav.mode_hdng = nav.mode_alt_ = 9;
  nav.mode_hnav = nav.mode_vnav = 0;
  nav.ah_adjust = 0;
  net.getting_FD = 0;
  mnw.prd_FM = 2.0f;  // one long frame brings the lags to rest
  draw();
  mnw.prd_FM = 0.02f;
}

// The horizon of a card slid 10 degrees up the card and turned 90 degrees
// counter-clockwise stands upright at 10 degrees' worth right of the centre,
// sky to its left.
void expect_banked_card(const frame& f, std::array<float, 2> c, float ppd, const char* what) {
  const float x = 10 * ppd;
  for (float dy : {8.0f, -8.0f}) {
    const auto left = at(f, c[0] + x - 8, c[1] + dy, 0, 0), right = at(f, c[0] + x + 8, c[1] + dy, 0, 0);
    EXPECT_TRUE(sky(left)) << what << " " << dy << ": " << str(left);
    EXPECT_TRUE(ground(right)) << what << " " << dy << ": " << str(right);
  }
}

// The 1,000 ft pointer at 12,345 ft lies at 124.2 degrees, 12 degrees
// either side of it is clear, and 500 ft higher it has swung away.
void expect_long_pointer(const frame& shot, const frame& half_turn, std::array<float, 2> c, float r, const char* what) {
  EXPECT_GT(lum(at(shot, c[0], c[1], 124.2f, r)), 150) << what << ": " << str(at(shot, c[0], c[1], 124.2f, r));
  EXPECT_LT(lum(at(half_turn, c[0], c[1], 124.2f, r)), 100) << what;
  for (float off : {-12.0f, 12.0f})
    EXPECT_LT(lum(at(shot, c[0], c[1], 124.2f + off, r)), 100) << what << " " << off;
}

TEST(FlightInstrumentShots, TheTrainersSixAtSetValues) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  steady_flight();
  flt[0].h_ind_ft = 12845;
  const frame alt_half_turn = draw();
  const frame rest = draw();
  flt[0].phi_ind[0] = 90;
  flt[0].the_ind[0] = 10;
  flt[0].h_ind_ft = 12345;
  flt[0].TR_roll_ind_deg = 20;
  flt[0].psi_ind_mag[0] = 90;
  nav.hdg_hold_mag = 120;
  flt[0].vvi_ind_fpm = 1000;
  const frame shot = draw();
  keep(shot, "trainer_flight_instruments");

  // Attitude: 2 units a degree of pitch.
  expect_banked_card(shot, slot_of(90), 2.0f, "trainer horizon");
  // Altitude: the 1,000 ft pointer at 124.2 degrees (12,345 ft), measured
  // against the same height plus 500 ft where it points the other way.
  expect_long_pointer(shot, alt_half_turn, slot_of(94), 30, "trainer altimeter");
  // Turn: the aircraft symbol's wing at 20 degrees of bank.
  const auto turn = slot_of(101);
  EXPECT_GT(lum(at(shot, turn[0], turn[1], 110, 30)), 150) << str(at(shot, turn[0], turn[1], 110, 30));
  EXPECT_LT(lum(at(shot, turn[0], turn[1], 90, 30)), 120) << str(at(shot, turn[0], turn[1], 90, 30));
  // Heading: the bug 30 degrees right of the lubber line (beside its notch).
  const auto dg = slot_of(109);
  EXPECT_TRUE(amber(at(shot, dg[0], dg[1], 33, 57.0f))) << str(at(shot, dg[0], dg[1], 33, 57.0f));
  EXPECT_FALSE(amber(at(shot, dg[0], dg[1], 333, 57.0f))) << str(at(shot, dg[0], dg[1], 333, 57.0f));
  // Vertical speed: +1,000 ft/min 80 degrees above 9 o'clock.
  const auto vsi = slot_of(122);
  const float vsi_dir = gained_direction(shot, rest, vsi[0], vsi[1], 16, 40);
  EXPECT_LT(apart(vsi_dir, 350.0f), 3.0f) << vsi_dir;
}

TEST(FlightInstrumentShots, TheAirlinersAttitudeAltitudeAndVerticalSpeed) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  steady_flight();
  flt[0].h_ind_ft = 12845;
  const frame alt_half_turn = draw();
  const frame rest = draw();
  flt[0].phi_ind[1] = 90;
  flt[0].the_ind[1] = 10;
  flt[0].h_ind_ft = 12345;
  flt[0].vvi_ind_fpm = -2000;
  const frame shot = draw();
  keep(shot, "airliner_flight_instruments");

  // The glass horizon: 4 units a degree of pitch, on the electric gyro.
  expect_banked_card(shot, slot_of(93), 4.0f, "airliner horizon");
  // Its counter and pressure window fill the middle: the pointer is seen
  // between them and the ring of numbers.
  expect_long_pointer(shot, alt_half_turn, slot_of(99), 40, "airliner altimeter");
  // -2,000 ft/min on the 6,000 ft/min dial: 98.64 degrees below 9 o'clock.
  const auto vsi = slot_of(129);
  const float vsi_dir = gained_direction(shot, rest, vsi[0], vsi[1], 14, 40);
  EXPECT_LT(apart(vsi_dir, 171.36f), 3.0f) << vsi_dir;

  // Without power the glass horizon is gone, bezel and all.
  set.avionics = 0;
  const frame dark = draw();
  const auto h = slot_of(93);
  EXPECT_FALSE(sky(at(dark, h[0] + 32, h[1] + 8, 0, 0)));
  EXPECT_FALSE(ground(at(dark, h[0] + 48, h[1] + 8, 0, 0)));
  set.avionics = 1;
}

// The flight instruments no default panel carries, on a panel of their own
// from the generated images: the ball, the globe, the other horizons,
// altimeters, slip and turn indicators, gyros and vertical speed dials.
TEST(FlightInstrumentShots, TheOtherTypesOnAPanelOfTheirOwn) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kTrainerPath, "trainer");
  const int types[] = {532, 477, 91, 92, 448, 460, 520, 521, 522, 523, 524, 95, 96, 97, 98, 100, 137, 525, 526,
                       102, 103, 104, 105, 479, 528, 123, 124, 125, 126, 127, 128, 529};
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  int n = 0;
  for (int t : types) {
    veh[0].ins_type[n] = t;
    veh[0].ins_x[n] = 70.0f + (float)(n % 8) * 126.0f;
    veh[0].ins_y[n] = 690.0f - (float)(n / 8) * 150.0f;
    veh[0].ins_size[n] = 0.9f;
    n++;
  }
  std::strncpy(veh[0].path, (std::filesystem::current_path().string() + "/Aircraft:none:plane.acf").c_str(),
               sizeof veh[0].path - 1);
  load_panel_images();
  init_tapes_specs();
  MACIBM_update_back_texes();
  steady_flight();
  flt[0].phi = flt[0].phi_ind[0] = flt[0].phi_ind[1] = -20;
  flt[0].the = flt[0].the_ind[0] = flt[0].the_ind[1] = 10;
  flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 180;
  flt[0].dob_lat = 40;
  flt[0].dob_lon = -100;
  flt[0].h_ind_ft = 12345;
  flt[0].v_ind_kts = 120;
  flt[0].slip_ind_deg = 5;
  flt[0].TR_hdng_ind_deg = 10;
  flt[0].vvi_ind_fpm = 1500;
  nav.vvi_hold_fpm = -500;
  const frame shot = draw();
  keep(shot, "other_flight_instruments");

  // The ball at 10 degrees nose up: sky in the middle, ground below.
  const auto ball = slot_of(532);
  EXPECT_TRUE(sky(at(shot, ball[0], ball[1] + 4, 0, 0))) << str(at(shot, ball[0], ball[1] + 4, 0, 0));
  EXPECT_TRUE(ground(at(shot, ball[0], ball[1] - 40, 0, 0))) << str(at(shot, ball[0], ball[1] - 40, 0, 0));
  // The globe shows sea or land round the aircraft, not the bare face.
  const auto globe = slot_of(477);
  const auto g = at(shot, globe[0] - 30, globe[1] + 30, 0, 0);
  EXPECT_TRUE(g[2] > g[0] + 30 || g[1] > g[2] + 10) << str(g);
}

}  // namespace
