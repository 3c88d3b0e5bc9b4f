// Flight starts and the menu commands that start flights, open files and
// switch planets, on a fixture airport over flat ground. The file dialog,
// the aircraft load and the navigation-data load are wrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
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
#include "simulator/world/runway_callsign.h"

namespace seen {
std::string dialog_path;  // the file the wrapped dialog chooses; "" cancels
int loads = 0;
int nav_loads = 0;
std::vector<std::string> sent;  // label, slot and payload of each peer message
std::vector<std::pair<double, double>> shifts;  // each region move asked for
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
void __wrap__Z15check_for_shiftdd(double lat, double lon) { seen::shifts.push_back({lat, lon}); }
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
  EXPECT_EQ(fpl.arr_id_str, "KMMM");
  EXPECT_EQ(fpl.ifr, 1);
  EXPECT_EQ(fpl.mr, 1);
  EXPECT_EQ(fpl.onfile + fpl.activated + fpl.vfr + fpl.mrs, 0) << "no plan on file";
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

// The special starts on the same fixture, with a carrier, water, a fire and
// helipads placed as each test needs them.
namespace {

class SpecialStarts : public Starts {
 protected:
  void SetUp() override {
    Starts::SetUp();
    seen::loads = 0;
    vec_mod.clear();
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) buc[i][j].vec_ins.clear();
    for (int k = 0; k < 6; k++) env.boat_x[k] = env.boat_z[k] = 9.9e9f;  // no ships about
    veh_struct& partner = veh[1];
    partner.est_Vs_msc = 60.0f;
    partner.h_eqlbm = 2.5f;
    partner.the_eqlbm = 1.0f;
  }
  // The first line of every alert shown.
  std::vector<std::string> said() {
    std::vector<std::string> out;
    for (const alert_record& a : testkit::alerts()) out.push_back(a.line[0]);
    return out;
  }
  // Whether the flight started standing on the fixture's runway instead.
  bool took_off_instead() { return env.over_obs == 1 && flt[0].V_msc == 0.0f && flt[0].parkbrake == 1.0f; }
};

TEST_F(SpecialStarts, ShipsAndTheCatapult) {
  env.boat_x[0] = 3000.0f;
  env.boat_y[0] = 0.0f;
  env.boat_z[0] = -4000.0f;
  env.boat_psi[0] = 30.0f;
  env.boat_psi[1] = 200.0f;
  env.boat_x[1] = -5000.0f;
  env.boat_z[1] = 6000.0f;

  // A nose wheel 9 m ahead of the centre of gravity.
  veh[0].gear_xnodef[67] = 0.0f;
  veh[0].gear_znodef[67] = -9.0f;
  init_flt_0(4204, 0);
  const flt_struct& f = flt[0];
  const double s = std::sin(30.0 * HL_DEGTORAD), c = std::cos(30.0 * HL_DEGTORAD);
  // The nose wheel on the deck point 60 m ahead of the carrier's reference
  // point and 12.5 m left, where the catapult holds it.
  const double a = 32.0 * HL_DEGTORAD;
  EXPECT_NEAR(f.dob_x + 9.0 * std::sin(a), 3000.0 + 60.0 * s - 12.5 * c, 0.01);
  EXPECT_NEAR(f.dob_z - 9.0 * std::cos(a), -4000.0 - 60.0 * c - 12.5 * s, 0.01);
  EXPECT_NEAR(f.psi, 32.0f, 1e-4);
  EXPECT_EQ(set.cat_waiting, 1);
  EXPECT_EQ(env.over_carr, 1);
  EXPECT_EQ(f.parkbrake, 1.0f);  // counts as on the ground
  EXPECT_EQ(set.drawboats, 1);

  // Approaches: 90 Vs out on a 3.5-degree path to a point above the water.
  struct row {
    int code, ship;
    float psi, H;
  } rows[] = {{4801, 0, 22.0f, 21.0f}, {4802, 1, 200.0f, 7.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.code);
    init_flt_0(r.code, 0);
    const double d = 90.0 * 30.0, a = r.psi * HL_DEGTORAD;
    EXPECT_NEAR(f.dob_x, env.boat_x[r.ship] - d * std::sin(a), 0.05);
    EXPECT_NEAR(f.dob_z, env.boat_z[r.ship] + d * std::cos(a), 0.05);
    EXPECT_NEAR(f.dob_y, d * std::sin(3.5 * HL_DEGTORAD) + r.H, 0.5);  // over water at 0
    EXPECT_NEAR(f.psi, r.psi, 1e-3);
    EXPECT_NEAR(f.V_msc, 45.0f, 1e-3);
    EXPECT_EQ(f.flap_rat, 0.5f);
    EXPECT_EQ(f.parkbrake, 0.0f);
  }

  // A ship outside the region: said, then the runway.
  testkit::clear_alerts();
  init_flt_0(4803, 0);
  EXPECT_EQ(said(), std::vector<std::string>{"I can't find one in the area!"});
  EXPECT_TRUE(took_off_instead());
  EXPECT_EQ(flt[0].flap_rat, 0.0f);
}

TEST_F(SpecialStarts, WaterTakesTheLastOpenVertexInScanOrder) {
  // Three open-water patches; the scan runs i outer, j inner, 5 apart from
  // (178, 118): the patch at the largest scanned i wins, though another lies
  // at a larger j.
  auto lake = [](int ci, int cj) {
    for (int i = ci - 3; i <= ci + 3; i++)
      for (int j = cj - 3; j <= cj + 3; j++) landuse[i][j] = 15;
  };
  lake(183, 123);
  lake(183, 278);
  lake(268, 128);
  init_flt_0(4205, 0);
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_NEAR(flt[0].dob_x, planexyz[268][128][0], 0.01);
  EXPECT_NEAR(flt[0].dob_z, planexyz[268][128][2], 0.01);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_NEAR(flt[0].V_msc, 0.1f, 1e-6);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);  // afloat, not standing
}

TEST_F(SpecialStarts, FireApproachedDownwindOrSaidWhyNot) {
  scn.fire_avail = 1;
  scn.firexyz[0][0] = 500.0f;
  scn.firexyz[0][1] = 100.0f;
  scn.firexyz[0][2] = -800.0f;
  con.sl_T_cel = 15.0f;
  atm.rain_set = 0.0f;
  atm.set_wind_dir_mag[0] = 90.0f;
  veh[0].m_jettison = 0.0f;
  init_flt_0(4805, 0);
  const double d = 120.0 * 30.0, b = 210.0 * HL_DEGTORAD;
  EXPECT_NEAR(flt[0].dob_x, 500.0 + d * std::sin(b), 0.05);
  EXPECT_NEAR(flt[0].dob_z, -800.0 - d * std::cos(b), 0.05);
  EXPECT_NEAR(flt[0].dob_y, 100.0 + d * std::sin(10.0 * HL_DEGTORAD), 0.5);
  EXPECT_NEAR(std::cos(flt[0].psi * HL_DEGTORAD), 1.0, 1e-6);  // heading north, downwind of an east wind
  EXPECT_NEAR(flt[0].V_msc, 60.0f, 1e-3);
  for (int l = 0; l < 3; l++) {
    EXPECT_GE(atm.set_wind_spd_kts[l], 15.0f);
    EXPECT_LE(atm.set_wind_spd_kts[l], 20.0f);
  }
  EXPECT_NE(atm.set_wind_spd_kts[0], atm.set_wind_spd_kts[1]);
  // No water on board: a notice, and the start goes ahead.
  ASSERT_EQ(said().size(), 1u);
  EXPECT_EQ(said()[0].rfind("I could not help but notice", 0), 0u);

  struct row {
    const char* what;
    int fire;
    float T, rain;
  } rows[] = {{"no fire", 0, 15.0f, 0.0f}, {"freezing", 1, 0.0f, 0.0f}, {"rain", 1, 15.0f, 0.3f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    testkit::clear_alerts();
    scn.fire_avail = r.fire;
    con.sl_T_cel = r.T;
    atm.rain_set = r.rain;
    init_flt_0(4805, 0);
    EXPECT_EQ(said(), std::vector<std::string>{"I can't find any forest fires in the area!"});
    EXPECT_TRUE(took_off_instead());
  }
}

TEST_F(SpecialStarts, TheHelipadNearestTheRegionsOrigin) {
  vec_mod_struct pad = zero_mod, house = zero_mod;
  pad.mod_type = 3;
  house.mod_type = 1;
  vec_mod = {house, pad};
  buc[10][10].vec_ins.push_back({0, {100.0f, 0.0f, 100.0f, 0.0f}});      // nearest, but no helipad
  buc[20][30].vec_ins.push_back({1, {-4000.0f, 80.0f, 3000.0f, 0.0f}});  // 5 km
  buc[40][5].vec_ins.push_back({1, {2000.0f, 120.0f, -1000.0f, 0.0f}});  // 2.2 km
  buc[41][5].vec_ins.push_back({7, {10.0f, 0.0f, 10.0f, 0.0f}});         // a model that is not loaded
  init_flt_0(4800, 0);
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_NEAR(flt[0].dob_x, 2000.0, 0.01);
  EXPECT_NEAR(flt[0].dob_z, -1000.0 + 1852.0, 0.05);
  EXPECT_NEAR(flt[0].dob_y, 120.0 + 0.05 * 1852.0, 0.05);
  EXPECT_NEAR(flt[0].V_msc, 36.0f, 1e-3);
  EXPECT_EQ(flt[0].flap_rat, 0.5f);

  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) buc[i][j].vec_ins.clear();
  init_flt_0(4800, 0);
  EXPECT_EQ(said(), std::vector<std::string>{"I can't find any buildings with helipads in the area!"});
  EXPECT_TRUE(took_off_instead());
}

TEST_F(SpecialStarts, FormationRefuellingAndDropLaunchPartners) {
  // Formation: a glider leader 4,000 to 8,000 m above the ground the user
  // was over, the user 0.2 nm behind it and 10 degrees right of its tail.
  veh[1].num_engines = 0;
  veh[1].engn_type[0] = 0;
  flt[0].dob_x = 1500.0;
  flt[0].dob_z = -700.0;
  flt[0].terrain_y_cg = 250.0f;
  init_flt_0(4500, 0);
  EXPECT_EQ(seen::loads, 1);
  const flt_struct &l = flt[1], &u = flt[0];
  EXPECT_EQ(l.update_type, 1);
  EXPECT_EQ(l.ai_app_mode, 0);
  EXPECT_GE(l.dob_y, 4250.0);
  EXPECT_LE(l.dob_y, 8250.0);
  const double a = std::trunc(l.psi - 10.0f) * HL_DEGTORAD;
  EXPECT_NEAR(u.dob_x, l.dob_x - 370.4 * std::sin(a), 0.05);
  EXPECT_NEAR(u.dob_z, l.dob_z + 370.4 * std::cos(a), 0.05);
  EXPECT_NEAR(u.dob_y, l.dob_y, 1e-3);
  EXPECT_EQ(u.psi, l.psi);
  EXPECT_EQ(u.V_msc, l.V_msc);
  EXPECT_GT(u.V_msc, 150.0f);  // 2.5 Vs in the thin air up there

  // Refuelling: the tanker at the set height, heading and speed; the user
  // behind it with 15 % of the full load shared over two tanks, no tank
  // above its own share.
  set.ref_alt_ft = 20000.0f;
  set.ref_psi_true = 135.0f;
  set.ref_v_ktas = 300.0f;
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 1000.0f;
  veh[0].tank_rat[0] = 0.5f;
  veh[0].tank_rat[1] = 0.05f;
  testkit::clear_alerts();
  init_flt_0(4501, 0);
  EXPECT_NEAR(l.dob_y, 6096.0, 0.5);
  EXPECT_EQ(l.psi, 135.0f);
  EXPECT_NEAR(l.V_msc, 154.3f, 0.1f);
  EXPECT_NEAR(u.m_fuel[0], 75.0f, 1e-3);
  EXPECT_NEAR(u.m_fuel[1], 50.0f, 1e-3);
  EXPECT_NEAR(std::hypot(u.dob_x - l.dob_x, u.dob_z - l.dob_z), 370.4, 0.05);
  ASSERT_EQ(said().size(), 1u);
  EXPECT_EQ(said()[0].rfind("You will now try to fly the refueling probe", 0), 0u);

  // The drop launch rides under the carrier aircraft at its height.
  set.car_alt_ft = 45000.0f;
  set.car_psi_true = 270.0f;
  set.car_v_ktas = 400.0f;
  init_flt_0(4503, 0);
  EXPECT_EQ(set.car_inprog, 1);
  EXPECT_NEAR(l.dob_y, 13716.0, 0.5);
  EXPECT_NEAR(u.dob_y, l.dob_y, 1e-3);
  EXPECT_NEAR(u.m_fuel[0], 500.0f, 1e-3);
  EXPECT_NEAR(u.m_fuel[1], 50.0f, 1e-3);
}

TEST_F(SpecialStarts, TheOrbiterOnItsWayToKedw) {
  vec_apt_struct kedw = zero_apt;
  kedw.apt_type = 1;
  std::memcpy(kedw.apt_id, "KEDW", 4);
  kedw.h = 700.0f;
  for (int k = 0; k < 7; k++) kedw.rwy.push_back(runway(40.0f + (float)k, 3000.0f));
  kedw.rwy[0].lat = 34.9f;
  kedw.rwy[0].lon = -117.9f;
  kedw.rwy[6].lat = 34.95f;
  kedw.rwy[6].lon = -117.85f;
  vec_apt.push_back(kedw);

  seen::shifts.clear();
  init_flt_0(4807, 0);
  const flt_struct& f = flt[0];
  EXPECT_EQ(msc.loc_apt_wrl, 2);
  EXPECT_EQ(msc.lcl_rwy_ram, 6);
  EXPECT_EQ(nav.HSIsel, 2);
  EXPECT_EQ(nav.gps_apt_index, 2);
  // The region moves to the start point 5,340 nm west of the runway at its
  // latitude: past -180, into the eastern hemisphere.
  ASSERT_EQ(seen::shifts.size(), 1u);
  const double lon = -117.85 - 5340.0 / (60.0 * std::cos(34.95 * HL_DEGTORAD)) + 360.0;
  EXPECT_NEAR(seen::shifts[0].first, 34.95, 1e-4);
  EXPECT_NEAR(seen::shifts[0].second, lon, 1e-3);
  EXPECT_GT(seen::shifts[0].second, 0.0);
  EXPECT_NEAR(f.vy, -561.7f * 0.3048f, 0.01f);
  EXPECT_NEAR(f.V_msc, 25750.0f * 0.3048f, 1.0f);
  EXPECT_EQ(f.m_fixed, 1000.0f);
  ASSERT_EQ(said().size(), 1u);
  EXPECT_EQ(said()[0], "This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!");

  // Without KEDW's seven runway entries: said, then the runway.
  vec_apt.back().rwy.pop_back();
  for (const char* id : {"KEDW", "KXXX"}) {
    SCOPED_TRACE(id);
    std::memcpy(vec_apt.back().apt_id, id, 4);
    testkit::clear_alerts();
    msc.loc_apt_wrl = 0;
    init_flt_0(4808, 0);
    EXPECT_EQ(said(), std::vector<std::string>{"I can't find the runways of KEDW to bring the orbiter home to!"});
    EXPECT_EQ(msc.loc_apt_wrl, 0);
    EXPECT_TRUE(took_off_instead());
  }
}

// The downrange starts divide by the cosine of the runway's latitude: from a
// runway at or next to a pole they are refused with a word (and the flight
// takes off from the runway) instead of wrapping an endless longitude.
using SpecialStartPlaces = SpecialStarts;

TEST_F(SpecialStartPlaces, DownrangeStartsFromRunwaysAtThePolesAreRefused) {
  vec_apt_struct kedw = zero_apt;
  kedw.apt_type = 1;
  std::memcpy(kedw.apt_id, "KEDW", 4);
  for (int k = 0; k < 7; k++) kedw.rwy.push_back(runway(40.0f, 3000.0f));
  vec_apt.push_back(kedw);
  for (float lat : {90.0f, -90.0f, 89.999f})
    for (int code = 4807; code <= 4810; code++) {
      SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(code));
      vec_apt.back().rwy[6].lat = lat;
      testkit::clear_alerts();
      seen::shifts.clear();
      msc.loc_apt_wrl = 0;
      init_flt_0(code, 0);
      ASSERT_EQ(said().size(), 1u);
      EXPECT_EQ(said()[0], "I can't start the orbiter downrange of a runway this close to a pole!");
      EXPECT_TRUE(took_off_instead());
      for (const auto& [la, lo] : seen::shifts) {
        EXPECT_TRUE(std::isfinite(la) && std::isfinite(lo));
        EXPECT_LE(std::fabs(lo), 180.0);
      }
      EXPECT_TRUE(std::isfinite(flt[0].dob_x) && std::isfinite(flt[0].dob_z));
    }
}

TEST_F(SpecialStarts, NearestRunwayOfASurface) {
  // Grass entries: one marked as no runway (nearest of all), one 0.3 degrees
  // away, one 0.1 degrees away at the second airport.
  vec_apt[0].rwy[0].surf_tex = 164;
  vec_apt[0].rwy[0].lat = (float)kLat + 0.3f;
  vec_apt[0].rwy[1].surf_tex = 164;
  std::memcpy(vec_apt[0].rwy[1].num_str, "xA1", 3);
  vec_apt[1].rwy[1].surf_tex = 164;
  vec_apt[1].rwy[1].lat = (float)kLat + 0.1f;
  flt[0].dob_lat = kLat;
  flt[0].dob_lon = kLon;
  init_flt_0(4200, 0);
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  EXPECT_EQ(msc.lcl_rwy_ram, 1);
  EXPECT_EQ(env.over_obs, 1);
  EXPECT_TRUE(testkit::alerts().empty());

  // No gravel anywhere: the runway chosen before, quietly.
  init_flt_0(4202, 0);
  EXPECT_EQ(msc.loc_apt_wrl, 1);
  EXPECT_EQ(msc.lcl_rwy_ram, 1);
  EXPECT_TRUE(took_off_instead());
  EXPECT_TRUE(testkit::alerts().empty());

  // No airport at all: the aircraft stays where it was.
  vec_apt.clear();
  flt[0].dob_lat = kLat + 0.2;
  init_flt_0(4201, 0);
  EXPECT_NEAR(flt[0].dob_lat, kLat + 0.2, 1e-4);
  testkit::clear_alerts();
  init_flt_0(4205, 0);  // a failed special start too
  EXPECT_NEAR(flt[0].dob_lat, kLat + 0.2, 1e-4);
}

TEST_F(SpecialStarts, TowPlaneAheadAndNoPartnerInMultiplayer) {
  init_flt_0(4206, 0);
  EXPECT_EQ(seen::loads, 1);
  EXPECT_EQ(set.tow_waiting, 1);
  const flt_struct &t = flt[1], &u = flt[0];
  EXPECT_EQ(t.update_type, 1);
  EXPECT_EQ(t.ai_app_mode, 3);
  EXPECT_EQ(t.V_msc, 0.0f);
  EXPECT_EQ(t.flap_rat, 0.5f);
  EXPECT_NEAR(t.dob_x - u.dob_x, 55.0, 0.01);  // runway 90: 55 m east
  EXPECT_NEAR(t.dob_z - u.dob_z, 0.0, 0.01);
  EXPECT_NEAR(t.dob_y - u.dob_y, 1.0, 0.01);  // on its own gear
  EXPECT_EQ(t.the, 1.0f);
  ASSERT_EQ(said().size(), 1u);
  EXPECT_EQ(said()[0], "You will now be towed aloft by another plane.");

  // A peer in slot 1: nothing loaded or placed there, the tow still waits,
  // and the formation forms on the peer.
  net.use_ip[0] = net.got_ip[0] = 1;
  flt[1] = flt_struct();
  flt[1].ip_from_int = 7;
  flt[1].last_time_rcvd = mnw.real_time;
  flt[1].dob_x = 400.0;
  flt[1].dob_y = 3000.0;
  flt[1].psi = 10.0f;
  flt[1].V_msc = 90.0f;
  seen::loads = 0;
  testkit::clear_alerts();
  for (int code : {4206, 4500}) {
    SCOPED_TRACE(code);
    init_flt_0(code, 0);
    EXPECT_EQ(seen::loads, 0);
    EXPECT_TRUE(testkit::alerts().empty());
    EXPECT_EQ(flt[1].ip_from_int, 7);
    EXPECT_EQ(flt[1].dob_x, 400.0);
  }
  EXPECT_NEAR(flt[0].dob_y, 3000.0, 1e-3);
  EXPECT_NEAR(flt[0].dob_x, 400.0 - 370.4 * std::sin(0.0), 0.05);
  init_flt_0(4206, 0);
  EXPECT_EQ(set.tow_waiting, 1);
}

TEST_F(SpecialStarts, RunwayCallsigns) {
  struct row {
    const char *in, *before, *out;
  } rows[] = {{"16x", "", "RWY 16 "}, {"H1", "", "PAD H1"}, {"34L", "KXYZ ", "KXYZ RWY 34L"}, {"", "KXYZ", "KXYZ"}};
  for (const row& r : rows) {
    std::string out = r.before;
    rway_to_cs(r.in, &out);
    EXPECT_EQ(out, r.out) << r.in;
  }
}

}  // namespace
