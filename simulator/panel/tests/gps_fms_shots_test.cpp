// The airliner's flight-plan unit and GPS head on the screen: a plan from
// San Bernardino over the Granite Pass VOR to Edwards is keyed on the unit's
// keys, activated, sequenced as the aircraft is moved past the waypoints,
// saved and loaded again; the GPS head follows the active waypoint. The
// places come from the world's facts table. Pictures are saved when
// AVIORA_SHOT_DIR names a folder.
#include <filesystem>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/panel/gps_fms.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "tools/world_facts.h"

using namespace panel_shots;

// The file dialog answers with the path it proposes.
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string*, std::string*) {
  return 1;
}

namespace {


int apt_index(const char* id) {
  for (int i = 0; i < (int)vec_apt.size(); i++)
    if (std::strncmp(vec_apt[i].apt_id, id, 5) == 0) return i;
  return -1;
}

// Slot points of the airliner's unit (type 374) pressed with the mouse, one frame each.
struct unit {
  std::array<float, 2> at;
  float size;
  void press(float x, float y) const {
    mnw.mx = at[0] + x * size;
    mnw.my = at[1] + y * size;
    mnw.mouse_clicked = 1;
    draw();
    mnw.mouse_clicked = 0;
    mnw.mx = mnw.my = -1000;
  }
  void fun(int k, bool lower) const { press(-56.0f + 23.0f * (float)k, lower ? -6.0f : 12.0f); }
  void type(const std::string& s) const {
    static const char* rows[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "\b0\0PQRST", "lsUVWXYZ"};
    for (char c : s)
      for (int j = 0; j < 5; j++)
        for (int i = 0; i < 8; i++)
          if (rows[j][i] == c) press(-60.0f + 17.0f * (float)i, -26.0f - 15.0f * (float)j);
  }
};

// The aircraft `nm` from point a towards point b, headed that way.
void fly_from(const float a[2], const float b[2], float nm) {
  const float k = std::cos(a[0] * 0.0174533f);
  const float crs = std::atan2((b[1] - a[1]) * k, b[0] - a[0]);
  flt[0].dob_lat = a[0] + nm / 60.0f * std::cos(crs);
  flt[0].dob_lon = a[1] + nm / 60.0f * std::sin(crs) / k;
  flt[0].psi = fltwrap(crs * 57.29578f, 0, 360);
}

// What the flight loop's GPS stage would hand the head: course and miles to
// the destination.
void gps_stage() {
  float lat = 0, lon = 0;
  if (nav.gps_type == 1) {
    lat = vec_apt[nav.gps_use_index].rwy[0].lat;
    lon = vec_apt[nav.gps_use_index].rwy[0].lon;
  } else {
    lat = vec_nav[nav.gps_use_index].lat;
    lon = vec_nav[nav.gps_use_index].lon;
  }
  float crs = 0;
  nav.dme_dist_nm[4] = fms_leg_nm((float)flt[0].dob_lat, (float)flt[0].dob_lon, lat, lon, &crs);
  nav.gps_crnt_course_true = crs;
}

int changed_pixels(const frame& a, const frame& b, float cx, float cy, float hw, float hh) {
  int n = 0;
  for (int y = (int)(cy - hh); y <= (int)(cy + hh); y++)
    for (int x = (int)(cx - hw); x <= (int)(cx + hw); x++)
      if (std::abs(lum(a, x, y) - lum(b, x, y)) > 40) n++;
  return n;
}

TEST(GpsFmsShots, TheAirlinerFliesAKeyedPlanAndKeepsIt) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  load(aircraft_designs::kDefaultPath, "airliner");
  facts_lists::earth_world_lists();
  testkit::earth_units();
  fms_path = app_path + "Output:FMS plans:";
  std::filesystem::create_directories(std::filesystem::current_path() / "Output" / "FMS plans");
  env.lat_sou = 34;
  env.lon_wes = -118;
  env.mag_var = -12;
  nav.power[4] = 1;
  mnw.win_x = mnw.win_y = 0;
  mnw.menu_up = -1;
  mnw.puff1 = 0;
  flt[0].V_msc = 250 * con.ktstomsc;
  const float ksbd[2] = {34.0953f, -117.2350f}, av2[2] = {34.30f, -117.40f}, kedw[2] = {34.9056f, -117.8836f};
  flt[0].dob_lat = ksbd[0];
  flt[0].dob_lon = ksbd[1];

  const unit fms{slot_of(374), 0.7f};
  const auto gps = slot_of(234);
  const frame blank = draw();
  fms.fun(0, false);  // clear plan
  fms.fun(0, true);   // airport
  fms.type("KSBD");
  fms.fun(2, false);  // next entry
  fms.fun(1, true);   // VOR
  fms.type("AV2");
  fms.press(76, 39);  // its altitude
  fms.type("9000");
  fms.fun(2, false);
  fms.fun(0, true);
  fms.type("KEDW");
  EXPECT_EQ(nav.fms_type[2], 1);
  EXPECT_EQ(nav.fms_index[2], apt_index("KEDW"));
  EXPECT_FLOAT_EQ(nav.fms_lat[1], av2[0]);
  EXPECT_STREQ(nav.fms_altstr[1], "9000");
  fms.fun(1, false);
  fms.fun(1, false);  // back to the first entry
  fms.fun(4, false);  // activate it
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.gps_use_index, apt_index("KSBD"));
  const frame keyed = draw();
  keep(keyed, "gps_fms_keyed");
  EXPECT_GT(changed_pixels(keyed, blank, fms.at[0], fms.at[1] + 35, 60, 25), 100) << "the unit's screen shows the plan";

  // Five miles past San Bernardino on the way to the VOR: the pulse passes it.
  fly_from(ksbd, av2, 5);
  mnw.puff1 = 1;
  draw();
  mnw.puff1 = 0;
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_STREQ(nav.nav_id[4], "AV2");
  EXPECT_EQ(nav.fms_disp_index, 1);

  // Six miles past the VOR on to Edwards: Edwards is active and the GPS head shows it.
  fly_from(av2, kedw, 6);
  mnw.puff1 = 1;
  draw();
  mnw.puff1 = 0;
  EXPECT_EQ(nav.fms_next_index, 2);
  EXPECT_STREQ(nav.nav_id[4], "KEDW");
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, apt_index("KEDW"));
  // The next second measures from the new active entry: 37 nm to go.
  mnw.puff1 = 1;
  draw();
  mnw.puff1 = 0;
  EXPECT_NEAR(dis_to_go_nm, 37.5f, 0.5f);
  gps_stage();
  EXPECT_NEAR(nav.dme_dist_nm[4], 37.5f, 0.5f);
  const frame sequenced = draw();
  keep(sequenced, "gps_fms_sequenced");
  // The head's bearing and distance row changes with the distance.
  nav.dme_dist_nm[4] += 11.1f;
  const frame farther = draw();
  EXPECT_GT(changed_pixels(sequenced, farther, gps[0] + 10 * 0.7f, gps[1] + 8 * 0.7f, 30, 6), 10);

  // Saved, cleared and loaded: the same plan, shown from its first entry,
  // which is the GPS target again.
  int type_before[3];
  for (int e = 0; e < 3; e++) type_before[e] = nav.fms_type[e];
  fms.type("s");
  ASSERT_TRUE(std::filesystem::exists("Output/FMS plans/Unitled.fms"));
  fms.fun(0, false);
  EXPECT_EQ(nav.fms_type[1], 0);
  fms.type("l");
  for (int e = 0; e < 3; e++) EXPECT_EQ(nav.fms_type[e], type_before[e]) << e;
  EXPECT_STREQ(nav.fms_idstr[1], "AV2");
  EXPECT_STREQ(nav.fms_altstr[1], "9000");
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "KSBD");
  gps_stage();
  const frame loaded = draw();
  keep(loaded, "gps_fms_loaded");
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
