// The aircraft's frame step: geodetic position, snapshots to the peers,
// exhaust and wash puffs, lights and rotors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/snap.h"
#include "simulator/io/network.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

// A traffic aircraft (no physics of its own) with one engine.
void one_engine(int type) {
  flight_fresh();
  flt[1].update_type = 1;
  mnw.replay_mode = 1;  // traffic stands still during a replay
  veh[1].num_engines = veh[1].num_thrustpoints = 1;
  veh[1].engn_type[0] = type;
  veh[1].semilen_SEG[0] = 1.0f;
  veh[1].face_jet = 0.5f;
  veh[1].exhaust_rat = 1.0f;
  con.lcl_sig = 1.0f;
  flt[1].cos_the = flt[1].cos_psi = flt[1].cos_phi = 1.0f;
  flt[1].ENGN_burning_fuel[0] = 1;
  flt[1].CONT_thro_use[0] = flt[1].CONT_thro_ref[0] = 1.0f;
  veh[1].throt_max_FWD = 1.0f;
  mnw.puff40 = 1;
}

TEST(FrameStep, GeodeticPositionReadsBack) {
  struct row {
    double lat, lon, ele, x, y, z;  // the place and its region-frame position to 0.1 m
  } rows[] = {
      {47.0, 9.5, 0.0, 0.0, 0.0, 0.0},
      {48.0, 9.5, 0.0, 0.0, -971.4, -111314.0},
      {47.0, 10.5, 0.0, 75916.0, -451.8, -484.5},
      {47.0, 9.5, 1000.0, 0.0, 1000.0, 0.0},
      {47.0, -179.5, 0.0, 0.0, 0.0, 0.0},  // east of 180: read back in -180..180
  };
  for (const row& r : rows) {
    flight_fresh();
    if (r.lon < 0.0) env.lon_wes = 178.0f;  // reference at 179.5 E
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, r.ele);
    if (r.lon > 0.0) {
      EXPECT_NEAR(x, r.x, 0.1);
      EXPECT_NEAR(y, r.y, 0.1);
      EXPECT_NEAR(z, r.z, 0.1);
    }
    // A network aircraft at rest: the frame step leaves it where it is
    // (traffic would fly on, or be placed afresh when standing).
    flt[3].update_type = 2;
    flt[3].dob_x = x;
    flt[3].dob_y = y;
    flt[3].dob_z = z;
    PLANE_math_in_flight(3);
    EXPECT_NEAR(flt[3].dob_lat, r.lat, 1e-6);
    EXPECT_NEAR(flt[3].dob_lon, r.lon, 1e-6);
    EXPECT_NEAR(flt[3].dob_ele, r.ele, 1e-3);
    EXPECT_EQ(flt[3].dat_lat, (float)flt[3].dob_lat);
  }
}

// Peer slots pointed at sockets of the test's own on 127.0.0.1.
struct loopback_peers {
  std::vector<int> slots, socks;
  explicit loopback_peers(std::initializer_list<int> s) : slots(s) {
    for (int slot : slots) {
      const int sock = OS_udp_open(0);
      socks.push_back(sock);
      net.use_ip[slot] = 1;
      std::snprintf(net.their_ip_str[slot], sizeof net.their_ip_str[slot], "127.0.0.1");
      std::snprintf(net.their_port_str[slot], sizeof net.their_port_str[slot], "%d", OS_udp_port(sock));
    }
    NET_re_init();
  }
  ~loopback_peers() {
    NET_close();
    for (int sock : socks) OS_udp_close(sock);
  }
  // The datagrams that reached peer k.
  std::vector<std::vector<unsigned char>> received(int k) {
    std::vector<std::vector<unsigned char>> out;
    unsigned char buf[3000];
    unsigned addr;
    int port;
    // Loopback datagrams are queued on the receiving socket as they are sent.
    for (;;) {
      const int n = OS_udp_receive(socks[(size_t)k], buf, sizeof buf, &addr, &port);
      if (n < 0) break;
      out.emplace_back(buf, buf + n);
    }
    return out;
  }
};

TEST(FrameStep, SnapshotsReachTheSlotsThatWantThem) {
  flight_fresh();
  for (int p = 1; p < 4; p++) flt[p].update_type = 1;
  mnw.replay_mode = 1;
  flt[2].dob_y = 1234.0;
  loopback_peers peers({0, 9, 15});
  ASSERT_TRUE(net.got_ip[0] && net.got_ip[9] && net.got_ip[15]);
  mnw.puff20 = 1;
  for (int p = 3; p >= 0; p--) PLANE_math_in_flight(p);
  // Slot 0 hears the user's aircraft only, slot 9 every aircraft, slot 15 none.
  const auto at0 = peers.received(0), at9 = peers.received(1), at15 = peers.received(2);
  ASSERT_EQ(at0.size(), 1u);
  EXPECT_EQ(at9.size(), 4u);
  EXPECT_EQ(at15.size(), 0u);
  // "SNAP", the slot byte and the snapshot's wire image from snap_save.
  const std::vector<unsigned char>& d = at0[0];
  ASSERT_EQ(d.size(), 265u);
  EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "SNAP");
  EXPECT_EQ(d[4], 0);
  snap_struct got;
  ASSERT_EQ(snap_from_wire(d.data() + 5, 260, &got), 1);
  EXPECT_EQ(got.chr_dat[0], 1);
  EXPECT_EQ(got.chr_dat[1], 0);
  bool saw_aircraft_2 = false;
  for (const auto& w : at9) {
    ASSERT_EQ(snap_from_wire(w.data() + 5, 260, &got), 1);
    if (got.chr_dat[1] == 2) {
      saw_aircraft_2 = true;
      EXPECT_NEAR(got.lat_lon_ele[2], flt[2].dob_ele, 1e-6);
    }
  }
  EXPECT_TRUE(saw_aircraft_2);
  // No pulse, no snapshot.
  sent.clear();
  mnw.puff20 = 0;
  PLANE_math_in_flight(0);
  EXPECT_TRUE(sent.empty());
}

TEST(FrameStep, TwentySnapshotsASecondWhateverTheFrameRate) {
  for (float fps : {30.0f, 200.0f}) {
    flight_fresh();
    loopback_peers peers({0});
    double since = 0.0;
    int pulses = 0;
    for (int f = 0; f < (int)fps; f++) {
      since += 1.0 / fps;
      mnw.puff20 = since >= 0.05 - 1e-9;
      if (mnw.puff20) since -= 0.05;
      pulses += mnw.puff20;
      mnw.prd_FM = 1.0f / fps;
      PLANE_math_in_flight(0);
    }
    EXPECT_EQ(pulses, 20);
    EXPECT_EQ(peers.received(0).size(), 20u) << fps;
  }
}

TEST(FrameStep, ExhaustByEngineAndAir) {
  struct row {
    int type;
    float kelvin;  // air temperature at the aircraft
    int color;     // -1: no puff
    float alpha;
  } rows[] = {
      {4, 233.0f, 23, 0.7f},   // contrail ratio 0.7
      {4, 220.0f, 23, 2.0f},   // and 2 in colder air
      {4, 240.0f, 21, 0.12f},  // none at 240 K
      {3, 220.0f, -1, 0.0f},   // electric: never
      {7, 220.0f, -1, 0.0f},   // type-7 rocket: never
  };
  for (const row& r : rows) {
    one_engine(r.type);
    con.sl_T_cel = r.kelvin - 273.0f;  // the temperature at height 0
    PLANE_math_in_flight(1);
    if (r.color < 0) {
      EXPECT_TRUE(puffs.empty()) << r.type;
      continue;
    }
    ASSERT_EQ(puffs.size(), 1u) << r.type << " " << r.kelvin;
    EXPECT_EQ(puffs[0].color_or_engine, r.color);
    EXPECT_NEAR(puffs[0].alpha, r.alpha, 1e-3f) << r.kelvin;
  }
  // A separated engine is silent; a failed one smokes at 0.5 whatever its throttle.
  one_engine(4);
  con.sl_T_cel = 20.0f;
  flt[1].fail_stat[59] = 6;
  PLANE_math_in_flight(1);
  EXPECT_TRUE(puffs.empty());
  one_engine(0);
  flt[1].fail_stat[51] = 6;
  flt[1].CONT_thro_use[0] = flt[1].CONT_thro_ref[0] = 0.0f;
  PLANE_math_in_flight(1);
  ASSERT_EQ(puffs.size(), 1u);
  EXPECT_EQ(puffs[0].alpha, 0.5f);
  // A rocket pushing backwards makes no exhaust.
  one_engine(6);
  flt[1].POINT_thrust[0] = -1000.0f;
  PLANE_math_in_flight(1);
  EXPECT_TRUE(puffs.empty());
}

TEST(FrameStep, PuffsPerRealSecondDoNotFollowTheFrameRate) {
  // The 40-a-second pulse, as the frame keeps it; a frame fires it at most once.
  int counts[2];
  const float fps[2] = {60.0f, 300.0f};
  for (int k = 0; k < 2; k++) {
    one_engine(0);
    double since = 0.0;
    for (int f = 0; f < (int)fps[k] * 2; f++) {
      since += 1.0 / fps[k];
      mnw.puff40 = since >= 0.025 - 1e-9;
      if (mnw.puff40) since -= 0.025;
      PLANE_math_in_flight(1);
    }
    counts[k] = (int)puffs.size();
  }
  EXPECT_NEAR(counts[0], 80, 1);
  EXPECT_NEAR(counts[1], 80, 1);
}

TEST(FrameStep, RotorsAndLights) {
  struct row {
    float rad_s, deg_per_s;
  } rows[] = {{20.0f, 180.0f}, {10.0f, 572.958f}};
  for (const row& r : rows) {
    one_engine(0);
    veh[1].prop_dir[0] = 1.0f;
    flt[1].POINT_tac_rad[0] = r.rad_s;
    flt[1].tire_rotation[0] = 180.0f;
    mnw.prd_FM = 0.1f;
    PLANE_math_in_flight(1);
    EXPECT_NEAR(180.0f - flt[1].tire_rotation[0], r.deg_per_s * 0.1f, 0.01f);
  }
  // Without battery or generators nobody's lights show.
  one_engine(0);
  flt[1].str_lite = flt[1].bea_lite = 1;
  for (int k = 0; k < 30; k++) {
    mnw.totl_time = k / 15.0f;
    PLANE_math_in_flight(1);
    EXPECT_EQ(flt[1].str_inflash, 0);
    EXPECT_EQ(flt[1].bea_alpha, 0.0f);
  }
  set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  int flashes = 0;
  for (int k = 0; k < 30; k++) {
    mnw.totl_time = k / 15.0f;
    PLANE_math_in_flight(1);
    flashes += flt[1].str_inflash;
  }
  EXPECT_EQ(flashes, 2);  // once a second
}

TEST(FrameStep, SprayAtTheGridsFarCornerStaysInside) {
  // Wash over water makes spray; the cell's neighbours past the grid's last
  // row and column are read as the edge cells.
  one_engine(0);
  veh[1].num_thrustpoints = 1;
  flt[1].POINT_DVinc[0] = 40.0f;
  for (int j = 0; j < GRID_NJ; j++) landuse[GRID_NI - 1][j] = 0;
  for (int i = 0; i < GRID_NI; i++) landuse[i][GRID_NJ - 1] = 0;
  landuse[GRID_NI - 1][GRID_NJ - 1] = 14;
  flt[1].i = GRID_NI - 1;
  flt[1].j = GRID_NJ - 1;
  PLANE_math_in_flight(1);
  int spray = 0;
  for (const effect_call& c : puffs) spray += c.color_or_engine == 20;
  EXPECT_EQ(spray, 1);
  landuse[GRID_NI - 1][GRID_NJ - 1] = 0;
  puffs.clear();
  PLANE_math_in_flight(1);
  for (const effect_call& c : puffs) EXPECT_NE(c.color_or_engine, 20);
}

TEST(FrameStep, ControlsMoveThrottlesFlapsAndSurfaces) {
  // A powered aircraft with flaps, speedbrakes and one wing with an aileron.
  flight_fresh();
  set.battery = 1;
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].engn_type[0] = 4;
  veh[0].throt_max_FWD = 1.0f;
  veh[0].throt_time_jet = 4.0f;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  veh[0].flapEQ = 1;
  veh[0].flap_deftime = 10.0f;
  veh[0].flap_detents = 2;
  veh[0].flap_dn[2] = 40.0f;
  veh[0].part_eq[8] = 1;
  veh[0].els[8] = 1;
  veh[0].lat_sign[8] = 1.0f;
  veh[0].ail1_up = 20.0f;
  veh[0].ail1_dn = 15.0f;
  veh[0].ail1_vmax = veh[0].spo1_vmax = veh[0].spo2_vmax = 999.0f;
  flt[0].CONT_thro_ref[0] = 1.0f;
  flt[0].flap_rqst = 1.0f;
  flt[0].sbrk_rqst = 1.0f;
  flt[0].FC_roll = 0.5f;
  mnw.prd_FM = 0.1f;
  for (int k = 0; k < 10; k++) update_def_angles(0);
  EXPECT_NEAR(flt[0].CONT_thro_use[0], 0.25f, 1e-5f);  // a quarter of the way in 1 s
  EXPECT_NEAR(flt[0].flap_rat, 0.1f, 1e-5f);           // a tenth in 1 s
  EXPECT_NEAR(flt[0].flap_def[8], 4.0f, 1e-3f);
  EXPECT_NEAR(flt[0].sbrk_rat, 1.0f - std::pow(0.7f, 10.0f), 1e-5f);
  EXPECT_NEAR(flt[0].ail1_def[8], 10.0f, 1e-5f);
  // The lever back: the throttle in use follows at once.
  flt[0].CONT_thro_ref[0] = 0.0f;
  update_def_angles(0);
  EXPECT_EQ(flt[0].CONT_thro_use[0], 0.0f);
  // Without power the flaps stay; a spoiler engaging at full roll never opens.
  const float flaps = flt[0].flap_rat;
  set.battery = 0;
  veh[0].spo1_up = 30.0f;
  veh[0].roll_to_eng_spo1 = 1.0f;
  flt[0].FC_roll = 1.0f;
  update_def_angles(0);
  EXPECT_EQ(flt[0].flap_rat, flaps);
  EXPECT_EQ(flt[0].spo1_def[8], 0.0f);
}

}  // namespace

namespace {

// The user's propeller (blade 1 m) at the highest effects level, the
// aircraft held still as in a replay.
TEST(FrameStep, WashRadiusAndLifeFollowTheAddedSpeed) {
  struct {
    float dvinc, size;
  } rows[] = {{10, 0.5f}, {20, 1.0f}, {40, 1.0f}, {1, 0}};  // 0: none (radius not above 0.1 m)
  for (const auto& r : rows) {
    flight_fresh();
    flt[0].update_type = 1;
    mnw.replay_mode = 1;
    veh[0].num_engines = veh[0].num_thrustpoints = 1;
    veh[0].engn_type[0] = 0;
    veh[0].semilen_SEG[0] = 1.0f;
    flt[0].cos_the = flt[0].cos_psi = flt[0].cos_phi = 1.0f;
    flt[0].POINT_DVinc[0] = r.dvinc;
    scn.vis_math_level = 5;
    mnw.puff40 = 1;
    PLANE_math_in_flight(0);
    if (r.size == 0) {
      EXPECT_TRUE(washes.empty());
      continue;
    }
    ASSERT_EQ(washes.size(), 1u) << r.dvinc;
    EXPECT_NEAR(washes[0].size, r.size, 1e-5f);
    EXPECT_NEAR(washes[0].grow_or_age, std::sqrt(r.size), 1e-5f);  // 0.707 s at 0.5 m
    EXPECT_EQ(washes[0].color_or_engine, 0);
  }
  // below the highest level nothing starts
  flight_fresh();
  scn.vis_math_level = 4;
  PLANE_math_in_flight(0);
  EXPECT_TRUE(washes.empty());
}

}  // namespace
