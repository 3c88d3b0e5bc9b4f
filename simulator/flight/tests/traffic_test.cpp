// Program-flown traffic: placement afresh, the turn law, the tow plane,
// lights, separation, failures, and whole circuits flown around KSBD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flat_ground.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/traffic.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"

namespace {

std::vector<alert_record> alerts;
void keep_alert(const alert_record& r) { alerts.push_back(r); }

// KSBD's runway 06 (3,048 m) as the traffic runway, the region's reference
// point at its centre and a flat ground at the field's height over a wide
// grid. The user's aircraft stands at the origin. Aircraft 1 to 4: a
// single piston (1, 3) and a twin jet (2, 4).
constexpr float kField = 353.0f;
void ksbd(float rwy_len = 3048.0f) {
  flight_fresh();
  alerts.clear();
  ALERT_set_sink(keep_alert);
  env.lat_sou = 34.0953f - 1.0f;
  env.lon_wes = -117.2350f - 1.5f;
  flat_ground_grid(kField, 260.0f);
  vec_apt.clear();
  vec_apt_struct a{};
  a.apt_type = 1;
  a.h = kField;
  vec_rwy_struct r{};
  r.lat = 34.0953f;
  r.lon = -117.2350f;
  r.psi_true = 72.0f;
  r.len = rwy_len;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  msc.ai_apt_wrl_use = 0;
  msc.ai_rwy_wrl_use = 0;
  msc.ai_directn_use = 1;
  env.rwy_wrl_over = -999;
  set.numacf = 5;
  mnw.prd_FM = 0.05f;
  ren.lite_rat_on = 0.0f;
  max_dis_traff = 46300.0f;
  flt[0].dob_y = kField + 1.0;
  flt[0].onground_all = 1;
  for (int p = 1; p <= 4; p++) {
    veh_struct& v = veh[p];
    const bool jet = p % 2 == 0;
    v.est_Vs_msc = jet ? 60.0f : 28.0f;
    v.h_eqlbm = 1.5f;
    v.num_engines = jet ? 2 : 1;
    v.engn_type[0] = jet ? 4 : 0;
    v.gear_retract = jet ? 1 : 0;
  }
}

void fly(int p, float psi, double x, double y, double z, float V, int mode) {
  init_flt_p(p, 0.0f, psi, 0.0f, (float)x, (float)y, (float)z, V, mode);
}

// The frame step's share: geodetic height after the move.
void step(int p) {
  update_with_AI(p);
  flt_struct& f = flt[p];
  double lat, lon;
  xdob_latlonel_with_xyz(&lat, &lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
}

TEST(Traffic, OneFrameOfEachLaw) {
  // Placed afresh: the test is on x and z separately, not the distance.
  struct Place {
    double x, z;
    float V;
    bool afresh;
  } places[] = {{46301.0, 0.0, 50.0f, true},
                {46299.0, -46299.0, 50.0f, false},
                {0.0, -46301.0, 50.0f, true},
                {1000.0, 0.0, 0.005f, true}};
  for (const Place& c : places) {
    SCOPED_TRACE(c.x);
    ksbd();
    fly(1, 90.0f, c.x, 2000.0, c.z, c.V, 0);
    flt[1].phi = 20.0f;  // a new placement flies wings level
    step(1);
    EXPECT_EQ(std::fabs(flt[1].phi) < 1.0f, c.afresh);
  }

  // The turn: radius and rate from speed and bank.
  struct Turn {
    float v, phi, radius, rate;
  } turns[] = {{60.0f, 30.0f, 636.4f, 5.40f},
               {20.0f, 30.0f, 500.0f, 2.29f},
               {60.0f, -30.0f, -636.4f, -5.40f},
               {60.0f, -0.005f, 60.0f * 60.0f / (9.8f * std::tan(-0.01f * 0.0174533f)), 0.0f},
               {60.0f, 0.0f, 60.0f * 60.0f / (9.8f * std::tan(0.01f * 0.0174533f)), 0.0f}};
  for (const Turn& c : turns) {
    SCOPED_TRACE(c.phi);
    ksbd();
    const traffic_turn t = traffic_turn_at(c.v, c.phi);
    EXPECT_NEAR(t.radius, c.radius, std::fabs(c.radius) * 2e-3f);
    EXPECT_NEAR(t.rate, c.rate, 0.01f);
    if (c.rate == 0.0f) EXPECT_EQ(t.rate > 0.0f, c.phi >= 0.0f);
  }
  // The step turns by that rate.
  ksbd();
  fly(1, 90.0f, 0.0, 1500.0, -30000.0, 60.0f, 1);
  flt[1].phi = 30.0f;
  step(1);
  EXPECT_NEAR(flt[1].psi, 90.0f + 0.05f * 5.40f, 0.01f);

  // Lights: piston dark by day, jet lit below 3,000 m, everything by night.
  struct Light {
    int p;
    float night, y;
    int on;
  } lights[] = {{1, 0.0f, 1000.0f, 0}, {2, 0.0f, 1000.0f, 1}, {2, 0.0f, 3500.0f, 0}, {1, 0.3f, 1000.0f, 1}};
  for (const Light& c : lights) {
    SCOPED_TRACE(c.p);
    ksbd();
    ren.lite_rat_on = c.night;
    fly(c.p, 0.0f, 0.0, c.y, -20000.0, 80.0f, 0);
    step(c.p);
    EXPECT_EQ(flt[c.p].nav_lite + flt[c.p].bea_lite + flt[c.p].str_lite + flt[c.p].lan_lite + flt[c.p].tax_lite,
              5 * c.on);
  }

  // The tow plane: on the ground below 25 m/s whatever its climb, 2.5 m/s
  // of climb at 30 m/s.
  struct Tug {
    float V, vy;
    bool on_ground;
  } tugs[] = {{20.0f, 0.0f, true}, {30.0f, 2.5f, false}};
  for (const Tug& c : tugs) {
    SCOPED_TRACE(c.V);
    ksbd();
    fly(1, 0.0f, 0.0, kField + 40.0, -100.0, c.V, 3);
    flt[1].vy = 8.0f;
    flt[1].sin_psi = 0.0f;
    flt[1].cos_psi = 1.0f;
    step(1);
    EXPECT_FLOAT_EQ(flt[1].vy, c.vy);
    if (c.on_ground) EXPECT_NEAR(flt[1].dob_y, kField + 1.5, 1e-3);
  }
}

// The tow plane circles gently while towing, two minutes in every three,
// and turns away steeply to the left once the glider has let go.
TEST(Traffic, TheTowPlaneCirclesAndTurnsAwayWhenReleased) {
  struct Case {
    int towing;
    float clock, bank;
  } cases[] = {{1, 30.0f, 15.0f}, {1, 150.0f, 0.0f}, {0, 30.0f, -45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    ksbd();
    set.tow_inprog = c.towing;
    fly(1, 0.0f, 0.0, kField + 400.0, -3000.0, 35.0f, 3);
    mnw.totl_time = c.clock;
    for (int k = 0; k < 30 * 20; k++) {  // 30 s
      flt[1].sin_psi = std::sin(flt[1].psi * 0.0174533f);
      flt[1].cos_psi = std::cos(flt[1].psi * 0.0174533f);
      step(1);
    }
    EXPECT_NEAR(flt[1].phi, c.bank, 0.2f);
    EXPECT_GT(flt[1].dob_y, kField + 400.0 + 30.0 * 4.9);  // climbing at 0.5 m/s per m/s above 25
  }
}

TEST(Traffic, SeparationSendsTrafficBackToTheFix) {
  // Two traffic aircraft 300 m apart on final: the lower-numbered goes back.
  ksbd();
  fly(1, 72.0f, 0.0, 1500.0, -20000.0, 60.0f, 2);
  fly(3, 72.0f, 300.0, 1500.0, -20000.0, 60.0f, 2);
  step(3);
  EXPECT_EQ(flt[1].ai_app_mode, 1);
  EXPECT_EQ(flt[3].ai_app_mode, 2);

  // The user's aircraft 300 m ahead and airborne sends traffic back; on the
  // ground, or behind, it does not.
  struct User {
    double dz;
    int on_ground, mode;
  } users[] = {{-300.0, 0, 1}, {-300.0, 1, 2}, {300.0, 0, 2}};
  for (const User& c : users) {
    ksbd();
    fly(1, 0.0f, 0.0, 1500.0, -20000.0, 60.0f, 2);
    flt[0].dob_x = 0.0;
    flt[0].dob_y = 1500.0;
    flt[0].dob_z = -20000.0 + c.dz;
    flt[0].onground_all = c.on_ground;
    step(1);
    EXPECT_EQ(flt[1].ai_app_mode, c.mode) << c.dz << " " << c.on_ground;
  }
}

TEST(Traffic, FailuresAndMissingAirports) {
  ksbd();
  update_with_AI(0);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].type, ALERT_FATAL);
  EXPECT_EQ(alerts[0].line[0], "I cannot do aupdate_with_AI with p==0!");

  struct Case {
    const char* what;
    int apt, rwy;
    bool no_airports;
  } cases[] = {{"no airports", 0, 0, true}, {"airport index past the list", 3, 0, false},
               {"negative runway", 0, -1, false}, {"runway index past the list", 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ksbd();
    if (c.no_airports) vec_apt.clear();
    msc.ai_apt_wrl_use = c.apt;
    msc.ai_rwy_wrl_use = c.rwy;
    fly(1, 0.0f, 0.0, 2000.0, -10000.0, 60.0f, 1);
    step(1);
    EXPECT_EQ(flt[1].ai_app_mode, 0);
    EXPECT_NEAR(flt[1].vz, -60.0f, 0.5f);  // cruising on
  }
}

// Four traffic aircraft over flat ground at KSBD for 30 simulated minutes.
struct Circuits {
  int finals[5] = {};           // mode 1 -> 2 changes
  double track_sum[5] = {};     // deg of track off the runway, 1 to 2.5 nm out
  float worst_track[5] = {};
  float worst_path[5] = {};     // deg off a 3-degree path there
  int final_frames[5] = {};
};

Circuits fly_circuits(float rwy_len) {
  ksbd(rwy_len);
  const float nm = 1852.0f;
  // Spread around the field, all heading for their fix.
  fly(1, 72.0f, -30000.0, kField + 900.0, 12000.0, 50.0f, 1);
  fly(2, 250.0f, 25000.0, kField + 1200.0, -5000.0, 100.0f, 1);
  fly(3, 180.0f, -5000.0, kField + 700.0, -25000.0, 48.0f, 1);
  fly(4, 0.0f, 8000.0, kField + 1500.0, 20000.0, 100.0f, 1);
  Circuits c;
  const vec_rwy_struct& r = vec_apt[0].rwy[0];
  double Rx, Ry, Rz;
  xdob_xyz_with_latlonel(&Rx, &Ry, &Rz, r.lat, r.lon, kField);
  const float sr = std::sin(72.0f * 0.0174533f), cr = std::cos(72.0f * 0.0174533f);
  const double tx = Rx - 0.45 * r.len * sr, tz = Rz + 0.45 * r.len * cr;  // the landing end
  for (int frame = 0; frame < 30 * 60 * 20; frame++) {
    mnw.totl_time += mnw.prd_FM;
    for (int p = 1; p <= 4; p++) {
      const int before = flt[p].ai_app_mode;
      step(p);
      const flt_struct& f = flt[p];
      if (before == 1 && f.ai_app_mode == 2) c.finals[p]++;
      // On final, 1 to 2.5 nm from the landing end: the track (its mean, and
      // the weave the bank and heading lags leave about it) and the path.
      const double d = std::hypot(f.dob_x - tx, f.dob_z - tz);
      if (f.ai_app_mode == 2 && d > nm && d < 2.5 * nm) {
        const float track = fltwrap(std::atan2(f.vx, -f.vz) * 57.29578f - 72.0f, -180.0f, 180.0f);
        const float path = -std::atan2(f.vy, std::hypot(f.vx, f.vz)) * 57.29578f;
        c.track_sum[p] += track;
        c.worst_track[p] = std::fmax(c.worst_track[p], std::fabs(track));
        c.worst_path[p] = std::fmax(c.worst_path[p], std::fabs(path - 3.0f));
        c.final_frames[p]++;
      }
    }
  }
  return c;
}

TEST(Traffic, CircuitsAroundKsbd) {
  const Circuits c = fly_circuits(3048.0f);
  for (int p = 1; p <= 4; p++) {
    SCOPED_TRACE(p);
    EXPECT_GE(c.finals[p], 1);
    EXPECT_GT(c.final_frames[p], 0);
    EXPECT_LE(std::fabs(c.track_sum[p] / std::max(c.final_frames[p], 1)), 10.0);
    EXPECT_LE(c.worst_track[p], 15.0f);
    EXPECT_LE(c.worst_path[p], 1.0f);
  }
}

TEST(Traffic, MultiEngineJetsNeverFinalOnAShortRunway) {
  const Circuits c = fly_circuits(1800.0f);
  EXPECT_GE(c.finals[1], 1);
  EXPECT_GE(c.finals[3], 1);
  EXPECT_EQ(c.final_frames[2] + c.final_frames[4], 0);
}

}  // namespace
