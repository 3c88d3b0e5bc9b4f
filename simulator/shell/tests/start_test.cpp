// Flight starts and the menu commands that start flights, open files and
// switch planets, on a fixture airport over flat ground. The file dialog,
// the aircraft load and the navigation-data load are wrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "simulator/flight/snap.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/logbook.h"
#include "simulator/shell/menu_commands.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"

namespace seen {
std::string dialog_path;  // the file the wrapped dialog chooses; "" cancels
int loads = 0;
int nav_loads = 0;
std::vector<std::string> sent;  // label, slot and payload of each peer message
}  // namespace seen

extern "C" {
int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string* file, std::string* path) {
  if (seen::dialog_path.empty()) return 0;
  *path = seen::dialog_path;
  *file = seen::dialog_path.substr(seen::dialog_path.find_last_of('/') + 1);
  return 1;
}
int __wrap__Z10load_planei(int) {
  seen::loads++;
  return 1;
}
void __wrap__Z15read_planet_navv() { seen::nav_loads++; }
void __wrap__Z15check_for_shiftdd(double, double) {}
void __wrap__Z8NET_sendPKcS0_ii(const char* label, const char* data, int len, int slot) {
  seen::sent.push_back(std::string(label, 4) + " " + std::to_string(slot) + " " +
                       std::string(data, (size_t)len));
}
}

namespace {

constexpr double kLat = 34.0, kLon = -116.5;  // the region's reference point
constexpr float kElev = 300.0f;               // the fixture airport's elevation, m

void flat_ground() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = 1000.0f * (float)(i - GRID_NI / 2);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = -1000.0f * (float)(j - GRID_NJ / 2);
      landuse[i][j] = 1;
    }
  env.lo_x = -1000.0f * (float)(GRID_NI / 2);
  env.hi_x = 1000.0f * (float)(GRID_NI - 1 - GRID_NI / 2);
  env.hi_z = 1000.0f * (float)(GRID_NJ / 2);
  env.lo_z = -1000.0f * (float)(GRID_NJ - 1 - GRID_NJ / 2);
}

vec_rwy_struct runway(float psi, float len) {
  vec_rwy_struct r = zero_rwy;
  r.lat = (float)kLat;
  r.lon = (float)kLon;
  r.psi_true = psi;
  r.len = len;
  return r;
}

class Starts : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    set_planet_specs(0);
    env.lat_sou = (float)kLat - 1.0f;
    env.lon_wes = (float)kLon - 1.5f;
    flat_ground();
    testkit::clear_alerts();
    seen::dialog_path.clear();

    vec_apt.clear();
    vec_apt_struct a = zero_apt;
    a.apt_type = 1;
    std::memcpy(a.apt_id, "TST1", 4);
    a.h = kElev;
    a.rwy = {runway(90.0f, 2000.0f), runway(0.0f, 1500.0f)};
    for (int k = 0; k < 300; k++) {
      vec_sta_struct s = zero_sta;
      s.lat = (float)kLat;
      s.lon = (float)kLon;
      s.psi = (float)k;
      a.sta.push_back(s);
    }
    vec_apt.push_back(a);
    vec_apt_struct heli = a;
    heli.apt_type = 17;
    std::memcpy(heli.apt_id, "TST2", 4);
    vec_apt.push_back(heli);
    for (int k = 0; k < 300; k++) apt_lcl_to_wrl[k] = 0;
    apt_lcl_max = 299;

    veh_struct& v = veh[0];
    std::strcpy(v.name, "Kite Special.acf");
    v.est_Vs_msc = 30.0f;
    v.h_eqlbm = 1.5f;
    v.the_eqlbm = 0.0f;
    v.num_engines = 1;
    v.gear_retract = 1;
    v.m_max = 1000.0f;
    v.has_mixture = 1;
    v.has_navlites = 1;
    v.max_OILT = 100.0f;
    v.RSC_idlespeed_ENGN = v.RSC_idlespeed_PROP = 60.0f;
    v.RSC_redline_ENGN = v.RSC_redline_PROP = 270.0f;
    msc.loc_apt_wrl = 0;
    msc.lcl_rwy_ram = 0;
    msc.backwards = 0;
  }

  // The runway centre at the height a start puts the aircraft's reference point.
  void centre(double* x, double* y, double* z) {
    xdob_xyz_with_latlonel(x, y, z, kLat, kLon, (double)kElev + veh[0].h_eqlbm);
  }
};

TEST_F(Starts, TakeOffStandsTenMetresInsideTheRunwayEndOnTheAirportSurface) {
  struct row {
    int airport, backwards;
    double along;  // expected distance back from the centre along the heading
    float psi;
  } rows[] = {{0, 0, 990.0, 90.0f}, {0, 1, 990.0, 270.0f}, {1, 0, 0.0, 90.0f}};
  for (const row& r : rows) {
    msc.loc_apt_wrl = r.airport;
    msc.backwards = r.backwards;
    init_flt_0(608, 601);
    const flt_struct& f = flt[0];
    double cx, cy, cz;
    centre(&cx, &cy, &cz);
    const double s = std::sin(r.psi * HL_DEGTORAD), c = std::cos(r.psi * HL_DEGTORAD);
    EXPECT_NEAR(f.dob_x, cx - r.along * s, 0.05) << r.airport << r.backwards;
    EXPECT_NEAR(f.dob_z, cz + r.along * c, 0.05) << r.airport << r.backwards;
    EXPECT_NEAR(f.psi, r.psi, 1e-3);
    EXPECT_EQ(env.over_obs, 1);
    EXPECT_NEAR(f.dob_y, env.obj_y_top + veh[0].h_eqlbm, 1e-3);
    EXPECT_EQ(f.parkbrake, 1.0f);
    EXPECT_EQ(f.gear_handle, 1.0f);
    EXPECT_EQ(f.V_msc, 0.0f);
    EXPECT_EQ(f.update_type, 0);
    EXPECT_EQ(mnw.first_miss_cycle, 1);
  }
  EXPECT_STREQ(atc.callsign_for_us, "Kite");
  EXPECT_EQ(fpl.dep_id_str, "KMMM");
  EXPECT_EQ(ren.view_menu_TYPE, 1500);
}

TEST_F(Starts, ApproachesLieOnTheirGlidePathWithGearUpAndEnginesRunning) {
  // The runway is 2,000 m long: the path ends 1,000 ft past its threshold,
  // 1,000 m before the centre, and the start lies D beyond the point 10 m
  // past the threshold; its height above the field is along the local
  // vertical (3 degrees with engines, 6 without).
  struct row {
    int mode, engines, fixed_gear;
    double D, up;
  } rows[] = {{602, 1, 0, 3 * 1852.0, (3 * 1852.0 - 10.0 + 304.8) * std::tan(3.0 * HL_DEGTORAD)},
              {603, 0, 0, 10 * 1852.0, (10 * 1852.0 - 10.0 + 304.8) * std::tan(6.0 * HL_DEGTORAD)},
              {602, 1, 1, 3 * 1852.0, (3 * 1852.0 - 10.0 + 304.8) * std::tan(3.0 * HL_DEGTORAD)}};
  for (const row& r : rows) {
    veh[0].num_engines = r.engines;
    veh[0].gear_retract = r.fixed_gear ? 0 : 1;
    init_flt_0(608, r.mode);
    const flt_struct& f = flt[0];
    double cx, cy, cz;
    centre(&cx, &cy, &cz);
    EXPECT_NEAR(f.dob_ele - kElev, r.up, 0.01) << r.mode;
    double lat, lon, e;
    xdob_latlonel_with_xyz(&lat, &lon, &e, cx - 990.0 - r.D, cy, cz);
    EXPECT_NEAR(f.dob_lat, lat, 1e-7) << r.mode;
    EXPECT_NEAR(f.dob_lon, lon, 1e-7) << r.mode;
    EXPECT_EQ(f.parkbrake, 0.0f);
    EXPECT_EQ(f.gear_handle, r.fixed_gear ? 1.0f : 0.0f);
    EXPECT_EQ(f.CONT_thro_ref[0], 0.75f);
    EXPECT_EQ(f.flap_rat, 0.5f);
    EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
    EXPECT_EQ(f.CONT_ignition[0], 3);
    EXPECT_NEAR(f.V_msc, 1.5f * 30.0f, 0.5f);
    EXPECT_EQ(env.over_obs, 0);
  }
}

TEST_F(Starts, AGroundStartWithEnginesOffLeavesEverythingOff) {
  set.start_running = 0;
  set.generator_EQ = set.fuelpump_EQ = set.battery_EQ = set.inverter_EQ = set.avionics_EQ = 1;
  init_flt_0(608, 601);
  const flt_struct& f = flt[0];
  EXPECT_EQ(f.CONT_ignition[0], 0);
  EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
  EXPECT_EQ(f.ENGN_N1_[0], 0.0f);
  EXPECT_EQ(f.ENGN_N2_[0], 0.0f);
  EXPECT_EQ(f.ENGN_OILT[0], 0.0f);
  EXPECT_EQ(f.CONT_mixt[0], 0.0f);
  EXPECT_EQ(f.ENGN_tacrad[0], 0.0f);
  EXPECT_EQ(set.generator[0] + set.fuel_pump[0] + set.battery + set.inverter + set.avionics, 0);
  EXPECT_EQ(set.tran_mode, 0);
  EXPECT_EQ(set.HUD_on + set.yaw_damper_on, 0);
  EXPECT_EQ(f.nav_lite + f.str_lite + f.bea_lite + f.tax_lite + f.lan_lite, 0);

  // Running, standing: idle speed, half the oil temperature's red line.
  set.start_running = 1;
  init_flt_0(608, 601);
  EXPECT_EQ(flt[0].CONT_ignition[0], 3);
  EXPECT_EQ(flt[0].ENGN_N1_[0], 50.0f);
  EXPECT_EQ(flt[0].ENGN_tacrad[0], 60.0f);
  EXPECT_EQ(flt[0].ENGN_OILT[0], 50.0f);
  EXPECT_EQ(flt[0].nav_lite, 1);
  EXPECT_EQ(set.tran_mode, 3);
}

TEST_F(Starts, CustomStartsFaceTheirHeadingAndMeetTheGround) {
  set.start_running = 1;
  set.cus_lat = (float)kLat;
  set.cus_lon = (float)kLon;
  set.cus_psi = 90.0f;
  set.cus_v = 50.0f;
  set.cus_alt = 2000.0f;
  init_flt_0(1200, 0);
  const flt_struct& f = flt[0];
  EXPECT_NEAR(f.q[0], 0.7071f, 1e-4);
  EXPECT_NEAR(f.q[1], 0.0f, 1e-6);
  EXPECT_NEAR(f.q[2], 0.0f, 1e-6);
  EXPECT_NEAR(f.q[3], 0.7071f, 1e-4);
  EXPECT_NEAR(f.vx, 50.0f, 1e-3);
  EXPECT_NEAR(f.vz, 0.0f, 1e-3);
  EXPECT_EQ(f.gear_handle, 0.0f);

  // Below the ground: raised to it, and counted as standing.
  set.cus_alt = -50.0f;
  init_flt_0(1200, 0);
  EXPECT_NEAR(flt[0].terrain_y_cg, 0.0f, 0.5f);
  EXPECT_NEAR(flt[0].dob_y, flt[0].terrain_y_cg + veh[0].h_eqlbm, 1e-3);
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);

  // The same height over water is never standing.
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 14;
  init_flt_0(1200, 0);
  EXPECT_EQ(flt[0].gear_handle, 0.0f);
}

TEST_F(Starts, AirportListsThatCannotServeTheRequestStillStart) {
  // No runways: the ramp.
  vec_apt[0].rwy.clear();
  msc.lcl_rwy_ram = 5;
  init_flt_0(608, 601);
  EXPECT_NEAR(flt[0].psi, 0.0f, 1e-4);  // ramp entry 0's heading as stored
  EXPECT_EQ(env.over_obs, 1);

  // Neither runways nor ramp starts: standing at the airport's tower.
  vec_apt[0].sta.clear();
  vec_apt[0].twr_lat = (float)kLat + 0.01f;
  vec_apt[0].twr_lon = (float)kLon;
  init_flt_0(608, 601);
  EXPECT_EQ(env.over_obs, 1);
  EXPECT_NEAR(flt[0].dob_lat, kLat + 0.01, 1e-4);

  // No airports at all: a message, and the flight starts where it was.
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  vec_apt.clear();
  testkit::clear_alerts();
  init_flt_0(608, 601);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_NEAR(flt[0].dob_lat, lat, 1e-4);
  EXPECT_NEAR(flt[0].dob_lon, lon, 1e-4);
}

TEST_F(Starts, SpecialStartsNotYetAvailableSayWhyAndTakeOff) {
  init_flt_0(4205, 0);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I can't find any signifigant amount of coastline in this area!");
  EXPECT_EQ(env.over_obs, 1);  // on the runway
  init_flt_0(4801, 0);
  EXPECT_EQ(set.drawboats, 1);
  init_flt_0(4207, 0);
  EXPECT_EQ(set.win_waiting, 1);
  EXPECT_NEAR(set.winxyz[0] - (float)flt[0].dob_x, 2000.0f, 0.01f);
}

TEST_F(Starts, AirportMenuNumbersChooseAirportRunwayEndAndKind) {
  struct row {
    int item;
    int rwy_ram, backwards;
    float psi;
    int over_obs;
  } rows[] = {{95999, 299, 0, 299.0f, 1}, {96000, 0, 0, 90.0f, 1}, {96001, 0, 1, 270.0f, 1},
              {96002, 1, 0, 0.0f, 1},     {186000, 0, 0, 90.0f, 0}};
  for (const row& r : rows) {
    APPLICATION_handlemenu(r.item);
    EXPECT_EQ(msc.lcl_rwy_ram, r.rwy_ram) << r.item;
    EXPECT_EQ(msc.backwards, r.backwards) << r.item;
    EXPECT_NEAR(flt[0].psi, r.psi, 1e-3) << r.item;
    EXPECT_EQ(env.over_obs, r.over_obs) << r.item;
  }
  apt_lcl_max = 10;
  EXPECT_EQ(testkit::fatal_lines([] { APPLICATION_handlemenu(96000 + 11 * 300); })[0],
            "apt sel out of local range!");
  EXPECT_EQ(testkit::fatal_lines([] { APPLICATION_handlemenu(96000 + 4 * 2 + 1); })[0],
            "lcl_rwy_ram out of range!");
}

TEST_F(Starts, NavaidAndRandomStarts) {
  vec_nav.clear();
  vec_nav_struct n = zero_nav;
  n.lat = 34.2f;
  n.lon = -116.4f;
  n.h = 500.0f;
  vec_nav.push_back(n);
  vor_lcl_to_wrl[0] = 0;
  vor_lcl_max = 0;
  ndb_lcl_max = -1;
  APPLICATION_handlemenu(3600);
  EXPECT_EQ(set.cus_lat, 34.2f);
  EXPECT_EQ(set.cus_alt, 1500.0f);
  EXPECT_EQ(set.cus_v, 45.0f);
  EXPECT_NEAR(flt[0].dob_lat, 34.2, 1e-4);
  EXPECT_NEAR(flt[0].dob_ele, 1500.0, 0.01);
  // A local index past the list's end does nothing.
  set.cus_lat = 0.0f;
  APPLICATION_handlemenu(3601);
  APPLICATION_handlemenu(3900);
  EXPECT_EQ(set.cus_lat, 0.0f);

  // Latitude, longitude, height and heading from four draws, in that order.
  HL_srand(77);
  const float r[4] = {(float)HL_rand(), (float)HL_rand(), (float)HL_rand(), (float)HL_rand()};
  HL_srand(77);
  APPLICATION_handlemenu(614);
  EXPECT_FLOAT_EQ(set.cus_lat, env.lat_sou + 2.0f * r[0] / 32767.0f);
  EXPECT_FLOAT_EQ(set.cus_lon, env.lon_wes + 3.0f * r[1] / 32767.0f);
  EXPECT_FLOAT_EQ(set.cus_alt, 2000.0f + 2000.0f * r[2] / 32767.0f);
  EXPECT_FLOAT_EQ(set.cus_psi, 360.0f * r[3] / 32767.0f);
  EXPECT_FLOAT_EQ(set.cus_v, 75.0f);
}

TEST_F(Starts, PlanetSwitch) {
  APPLICATION_handlemenu(616);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].line[0], "You are already flying on Earth!");
  EXPECT_EQ(seen::nav_loads, 0);

  set.numacf = 5;
  net.use_ip[14] = 1;  // an external view: no explanation
  testkit::clear_alerts();
  APPLICATION_handlemenu(617);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_EQ(env.planet, 1);
  EXPECT_STREQ(msc.apt_id_str, "MAR1");
  EXPECT_EQ(seen::nav_loads, 1);
  EXPECT_EQ(atm.vis_rep, 111120.0f);
  EXPECT_EQ(set.numacf, 1);

  net.use_ip[14] = 0;
  APPLICATION_handlemenu(616);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(env.planet, 0);
  EXPECT_STREQ(msc.apt_id_str, "KSBD");
  EXPECT_EQ(atm.vis_rep, 23150.0f);
}

TEST_F(Starts, SituationRoundTripAndTheEarliestReplaySnapshot) {
  const std::string folder = testkit::scratch_folder();
  app_path = folder;
  const std::string acf = folder + "Aircraft:Kite:Kite Special.acf";
  std::strcpy(veh[0].path, acf.c_str());
  init_flt_0(608, 601);
  const double x = flt[0].dob_x, z = flt[0].dob_z;
  snap_save(&pat.snap[0], 0);
  pat.cntr_record = 0;
  seen::dialog_path = folder + "trip.sit";
  APPLICATION_handlemenu(302);
  EXPECT_STREQ(veh[0].path, acf.c_str());  // given back after the save

  std::strcpy(veh[0].path, "elsewhere");
  flt[0].dob_x += 5000.0;
  flt[0].dob_z -= 3000.0;
  flt[0].dob_y = -100.0;
  const int loads = seen::loads;
  APPLICATION_handlemenu(303);
  EXPECT_EQ(seen::loads, loads + 1);
  EXPECT_STREQ(veh[0].path, acf.c_str());
  EXPECT_NEAR(flt[0].dob_x, x, 1.0);
  EXPECT_NEAR(flt[0].dob_z, z, 1.0);
  EXPECT_GE(flt[0].dob_y, veh[0].h_eqlbm - 1e-3);

  // A damaged file: the message, and nothing changes.
  {
    std::ofstream bad(folder + "bad.sit");
    bad << "not a situation";
  }
  seen::dialog_path = folder + "bad.sit";
  testkit::clear_alerts();
  APPLICATION_handlemenu(303);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::alerts()[0].line[2], "I cannot open this movie or situation.");

  std::memset((void*)&pat, 0, sizeof pat);
  EXPECT_EQ(SHELL_earliest_snapshot(), 0);
  const struct {
    int s;
    float t;
  } recorded[] = {{40, 7.0f}, {12, 3.0f}, {90, 3.0f}, {5, 9.0f}};
  for (const auto& r : recorded) {
    pat.snap[r.s].chr_dat[0] = 1;
    pat.snap[r.s].lcl_tot_time[1] = r.t;
  }
  EXPECT_EQ(SHELL_earliest_snapshot(), 12);
}

TEST_F(Starts, TextDisplayAndChecklist) {
  const std::string folder = testkit::scratch_folder();
  {
    std::ofstream out(folder + "long.txt", std::ios::binary);
    for (int k = 1; k <= 250; k++) out << "  item " << k << (k % 2 ? "\r\n" : "\n");
  }
  seen::dialog_path = folder + "long.txt";
  APPLICATION_handlemenu(1812);
  EXPECT_EQ(msc.checklist_max, 199);
  EXPECT_EQ(stl.buff_checklist[0], "item 1");
  EXPECT_EQ(stl.buff_checklist[198], "item 199");
  EXPECT_EQ(stl.buff_checklist[199], "item 250");
  EXPECT_EQ(stl.has_checklist, 1);

  // Cancelled: the buffers are emptied all the same.
  seen::dialog_path.clear();
  APPLICATION_handlemenu(1812);
  EXPECT_EQ(msc.checklist_max, 0);
  EXPECT_TRUE(stl.buff_checklist[0].empty());

  {
    std::ofstream out(folder + "blank.txt");
    out << "\n   \n\n";
  }
  seen::dialog_path = folder + "blank.txt";
  APPLICATION_handlemenu(1812);
  EXPECT_EQ(msc.checklist_max, 0);
  EXPECT_TRUE(stl.buff_checklist[0].empty());

  seen::dialog_path = folder + "long.txt";
  APPLICATION_handlemenu(1809);
  EXPECT_EQ(stl.buff_text_disp.substr(0, 10), "  item 1\r\n");
  EXPECT_EQ(stl.has_text_disp, 1);
  EXPECT_EQ(stl.has_checklist, 0);
}

TEST_F(Starts, SpecialStartsGoToTheStationsThisCopyServes) {
  net.use_ip[17] = net.use_ip[10] = 1;
  seen::sent.clear();
  APPLICATION_handlemenu(4206);  // started here only
  EXPECT_TRUE(seen::sent.empty());
  flt[0].dob_x = 12345.0;
  APPLICATION_handlemenu(4806);  // sent on, started nowhere here
  EXPECT_EQ(seen::sent, (std::vector<std::string>{"MENU 17 4806", "MENU 10 4806"}));
  EXPECT_EQ(flt[0].dob_x, 12345.0);
}

TEST_F(Starts, ToolCommands) {
  scn.vis_math_level = 5;
  APPLICATION_handlemenu(1802);
  EXPECT_EQ(scn.vis_math_level, 0);
  msc.ai_flys = 1;
  nav.mode_hdng = 2;
  APPLICATION_handlemenu(1815);
  EXPECT_EQ(msc.ai_flys, 0);
  EXPECT_EQ(nav.mode_hdng, 9);
  APPLICATION_handlemenu(1527);
  EXPECT_EQ(ren.view_menu_ACTION, 1527);
  APPLICATION_handlemenu(1516);
  EXPECT_EQ(ren.view_menu_TYPE, 1516);
  APPLICATION_handlemenu(1818);
  EXPECT_EQ(msc.stab_ptch_test, 2);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

TEST_F(Starts, QuitWritesTheLogbook) {
  // A new program folder has no logbook folder yet.
  log_path = testkit::scratch_folder() + "Output:logbooks:";
  std::strcpy(msc.log_pilot, "Quit Test");
  logbook_clear();
  g_done = 0;
  APPLICATION_handlemenu(308);
  EXPECT_EQ(g_done, 1);
  std::string path = logbook_path();
  set_dir_chars(path);
  EXPECT_TRUE(std::ifstream(path).good()) << path;
  g_done = 0;
}

}  // namespace
