// The aircraft's frame step: geodetic position, snapshots to the peers,
// exhaust and wash puffs, lights and rotors.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/render/effects_standin.h"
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
    flt[3].update_type = 1;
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

TEST(FrameStep, SnapshotsGoToTheSlotsThatWantThem) {
  flight_fresh();
  for (int s : {0, 9, 15}) net.use_ip[s] = net.got_ip[s] = 1;
  for (int p = 1; p < 4; p++) flt[p].update_type = 1;
  mnw.replay_mode = 1;
  mnw.puff20 = 1;
  for (int p = 3; p >= 0; p--) PLANE_math_in_flight(p);
  int per_slot[40] = {};
  for (const sent_datagram& d : sent) {
    ASSERT_EQ(d.label, "SNAP");
    ASSERT_EQ(d.data.size(), 260u);
    per_slot[d.slot]++;
  }
  EXPECT_EQ(per_slot[0], 1);
  EXPECT_EQ(per_slot[9], 4);
  EXPECT_EQ(per_slot[15], 0);
  // No pulse, no snapshot.
  sent.clear();
  mnw.puff20 = 0;
  PLANE_math_in_flight(1);
  EXPECT_TRUE(sent.empty());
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
      EXPECT_TRUE(recorded_puffs().empty()) << r.type;
      continue;
    }
    ASSERT_EQ(recorded_puffs().size(), 1u) << r.type << " " << r.kelvin;
    EXPECT_EQ(recorded_puffs()[0].color_or_engine, r.color);
    EXPECT_NEAR(recorded_puffs()[0].alpha, r.alpha, 1e-3f) << r.kelvin;
  }
  // A separated engine is silent; a failed one smokes at 0.5 whatever its throttle.
  one_engine(4);
  con.sl_T_cel = 20.0f;
  flt[1].fail_stat[59] = 6;
  PLANE_math_in_flight(1);
  EXPECT_TRUE(recorded_puffs().empty());
  one_engine(0);
  flt[1].fail_stat[51] = 6;
  flt[1].CONT_thro_use[0] = flt[1].CONT_thro_ref[0] = 0.0f;
  PLANE_math_in_flight(1);
  ASSERT_EQ(recorded_puffs().size(), 1u);
  EXPECT_EQ(recorded_puffs()[0].alpha, 0.5f);
  // A rocket pushing backwards makes no exhaust.
  one_engine(6);
  flt[1].POINT_thrust[0] = -1000.0f;
  PLANE_math_in_flight(1);
  EXPECT_TRUE(recorded_puffs().empty());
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
    counts[k] = (int)recorded_puffs().size();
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

}  // namespace
