// The generated legacy designs' radios, transponder, autopilot, GPS and
// flight-plan unit on the screen: clicks posted through the window's
// events, digits read back from the pictures, the plan saved to its file.
// Pictures are kept when AVIORA_SHOT_DIR names a folder.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/hl_app.h"
#include "platform/testkit/testkit_earth.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/shell/init_gen.h"

using namespace panel_shots;
using namespace legacy_shots;

// The file dialog answers with the path it proposes.
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string*, std::string*) {
  return 1;
}

namespace {

// The box of a number the legacy text draws at slot point (u, v): `places`
// character places of the slot's pitch.
text_box number_box(const frame& f, const slot_point& p, float u, float v, int places) {
  const int x = (int)std::lround(p.x(u)), y = (int)std::lround(p.y(v)) - 2;
  return {&f, x - 2, y - 3, x + (int)std::ceil(6 * p.size * (float)places) + 2, y + (int)std::ceil(11 * p.size) + 3};
}

// A frequency as the head draws it: the five digits read back, and the
// decimal point, which the legacy numbers squeeze into the gap after the
// third digit just under the line (too small for the reader), found there
// as ink.
std::string frequency(const frame& f, const slot_point& p, float u, float v) {
  const text_box b = number_box(f, p, u, v, 5);
  std::string digits = read_boxes({b}, 4, "0123456789");
  const int x = (int)std::lround(p.x(u)), y = (int)std::lround(p.y(v)) - 2;
  const float pitch = 6 * p.size;
  bool point = false;
  for (int i = x + (int)(2 * pitch) + 4; i <= x + (int)std::ceil(3 * pitch) + 1; i++)
    point = point || lum(f, i, y) > 120 || lum(f, i, y - 1) > 120;
  if (point && digits.size() == 5) digits.insert(3, ".");
  return digits;
}

int changed(const frame& a, const frame& b, const slot_point& p, float hw, float hh) {
  int n = 0;
  for (int y = (int)(p.at[1] - hh * p.size); y <= (int)(p.at[1] + hh * p.size); y++)
    for (int x = (int)(p.at[0] - hw * p.size); x <= (int)(p.at[0] + hw * p.size); x++)
      n += std::abs(lum(a, x, y) - lum(b, x, y)) > 40;
  return n;
}

// Whether the drawer behind a slot draws anything of its own: the slot
// with the cockpit powered against the same slot dark. A drawer that draws
// nothing leaves only the face there, powered or not.
bool draws_its_own(const slot_point& p, float hw, float hh) {
  const frame on = draw();
  set.avionics = set.battery = 0;
  flt[0].ENGN_bat_volt[0] = 0;
  const frame off = draw();
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  return changed(on, off, p, hw, hh) > 10;
}

class LegacyAvionicsShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window());
    mnw.typing_message = 0;
    mnw.totl_time = 100.0f;
    mnw.prd_FM = 0.05f;
  }
  // The radios at the simulator's start values, the transponder on.
  static void start_values() {
    nav.Nfreq[0] = nav.NfreqSTDBY[0] = nav.Nfreq[5] = 11170;
    nav.Cfreq[0] = nav.CfreqSTDBY[0] = 12100;
    nav.transponder = 1200;
    set.tran_mode = 2;
    set.tran_alpha = 0;
  }
};

TEST_F(LegacyAvionicsShots, TheTrainerTunesItsRadiosAndSetsItsCode) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  start_values();
  const frame start = draw();
  keep(start, "legacy_trainer_avionics");

  // The NAV-COM head: COM at the left, NAV at the right.
  const slot_point navcom = slot_at(223);
  EXPECT_EQ(frequency(start, navcom, -57, 8), "121.00");
  EXPECT_EQ(frequency(start, navcom, 25, 8), "111.70");
  // The upper-right half of the NAV knob's ring: a megahertz up, shown in
  // the click's own frame.
  const frame tuned = click(navcom.x(51 + 10), navcom.y(-15 + 10));
  EXPECT_EQ(nav.Nfreq[0], 11270);
  EXPECT_EQ(frequency(tuned, navcom, 25, 8), "112.70");
  keep(tuned, "legacy_trainer_nav_tuned");

  // The transponder: one knob a digit; the thousands up shows from the
  // next pass.
  const slot_point xpdr = slot_at(239);
  const auto code = [&](const frame& f) {
    std::vector<text_box> digits;
    for (float u : {-38.0f, -15.0f, 8.0f, 31.0f}) digits.push_back(number_box(f, xpdr, u, 5, 1));
    return read_boxes(digits, 4, "0123456789");
  };
  EXPECT_EQ(code(start), "1200");
  const frame pressed = click(xpdr.x(-37 + 5), xpdr.y(-11 + 5));
  EXPECT_EQ(nav.transponder, 2200);
  EXPECT_EQ(code(pressed), "1200");
  const frame next = draw();
  EXPECT_EQ(code(next), "2200");
  keep(next, "legacy_trainer_code");
}

TEST_F(LegacyAvionicsShots, TheTrainersGpsSelectsAVor) {
  load(aircraft_designs::kTrainerLegacyPath, "trainer legacy");
  facts_lists::earth_world_lists();
  testkit::earth_units();
  const slot_point gps = slot_at(232);
  ASSERT_TRUE(draws_its_own(gps, 80, 45)) << "the legacy GPS drawer draws nothing";
  nav.gps_type = 1;
  const frame f = click(gps.x(64), gps.y(-4));
  EXPECT_EQ(nav.gps_type, 3);
  keep(f, "legacy_trainer_gps_vor");
}

TEST_F(LegacyAvionicsShots, TheAirlinerEngagesHeadingThroughTheKeyMap) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  GEN_read_key_map(app_path + "Instructions:keys:Aviora.txt");
  nav.auto_test_timeout = 0;
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.loc_is_back = 0;
  const slot_point hdg = slot_at(247);
  const frame off = draw();
  const frame on = click(hdg.at[0], hdg.at[1]);
  EXPECT_EQ(nav.mode_hdng, 11);
  // Its lamp lights in the same frame.
  EXPECT_GT(changed(on, off, hdg, 18, 13), 20);
  keep(on, "legacy_airliner_heading_engaged");
}

TEST_F(LegacyAvionicsShots, TheAirlinersUnitKeysAnAirportAndSavesThePlan) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  facts_lists::earth_world_lists();
  testkit::earth_units();
  fms_path = app_path + "Output:FMS plans:";
  std::filesystem::create_directories(std::filesystem::current_path() / "Output" / "FMS plans");
  std::filesystem::remove("Output/FMS plans/Unitled.fms");
  const slot_point unit = slot_at(374);
  ASSERT_TRUE(draws_its_own(unit, 85, 105)) << "the legacy flight-plan drawer draws nothing";
  const auto key = [&](float u, float v) { click(unit.x(u), unit.y(v)); };
  const auto board = [&](int col, int row) { key(17.0f * (float)col - 60, -26.0f - 15.0f * (float)row); };
  key(-56, 12);  // clear plan
  board(3, 2);   // K
  board(6, 3);   // S
  board(4, 0);   // B
  board(6, 0);   // D
  key(-56, -6);  // APT
  int ksbd = -1;
  for (int i = 0; i < (int)vec_apt.size(); i++)
    if (std::strncmp(vec_apt[i].apt_id, "KSBD", 5) == 0) ksbd = i;
  ASSERT_GE(ksbd, 0);
  EXPECT_STREQ(nav.fms_idstr[0], "KSBD");
  EXPECT_EQ(nav.fms_type[0], 1);
  EXPECT_EQ(nav.fms_index[0], ksbd);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], vec_apt[ksbd].rwy[0].lat);
  EXPECT_FLOAT_EQ(nav.fms_lon[0], vec_apt[ksbd].rwy[0].lon);
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, ksbd);
  EXPECT_STREQ(nav.nav_id[4], "KSBD");
  keep(draw(), "legacy_airliner_plan_keyed");

  // The save key: the plan file as an independent reader sees it.
  board(1, 4);
  const char* file = "Output/FMS plans/Unitled.fms";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string cmd = testkit::python() +
                          " -c \"import sys\nl=open(sys.argv[1]).read().split('\\n')\n"
                          "assert l[0]=='I' and l[1].split()==['3','version'], l[:2]\n"
                          "e=l[4].split()\nassert e[0]=='1' and e[1]=='KSBD', e\" '" +
                          file + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
