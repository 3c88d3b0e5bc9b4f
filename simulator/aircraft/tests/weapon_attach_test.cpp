// Carried weapons on their stations: following the part they hang on, the
// gun's aim by the yoke, the position and motion taken from the aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/ui/set_struct.h"

[[gnu::weak]] set_struct set;

namespace {

class WeaponAttach : public ::testing::Test {
 protected:
  void SetUp() override {
    acf_test::reset(0);
    std::memset(&set, 0, sizeof set);
    mnw.YK_roll = mnw.YK_ptch = 0.0f;
    aircraft(0.0f, 0.0f, 0.0f);
    veh[0].wpn[0].type = 22;
    veh[0].wpn[0].free_flyer = 1;
  }
  static void aircraft(float psi, float the, float phi) {
    flt_struct& f = flt[0];
    f.psi = psi;
    f.the = the;
    f.phi = phi;
    const float d = con.degtorad;
    f.sin_psi = std::sin(psi * d), f.cos_psi = std::cos(psi * d);
    f.sin_the = std::sin(the * d), f.cos_the = std::cos(the * d);
    f.sin_phi = std::sin(phi * d), f.cos_phi = std::cos(phi * d);
  }
  // The weapon's nose direction in aircraft axes.
  static void forward(const wpn_struct& w, float* v) {
    const float d = con.degtorad;
    v[0] = std::sin(w.psi_acf * d) * std::cos(w.the_acf * d);
    v[1] = std::sin(w.the_acf * d);
    v[2] = -std::cos(w.psi_acf * d) * std::cos(w.the_acf * d);
  }
};

// Each connection turns the weapon with its part: the rudder in heading, a
// gear leg in heading and pitch (never roll), the slat pitching it down by
// 120 degrees at full travel.
TEST_F(WeaponAttach, FollowsThePartItHangsOn) {
  veh[0].wpn_att_prt[0] = 10;  // part 18
  flt[0].rudd_def[18] = 12.0f;
  flt[0].gear_psi[68] = 20.0f;
  flt[0].gear_the[68] = -30.0f;
  flt[0].slat_rat = 1.0f;
  struct row {
    int con;
    float fwd[3];  // the nose direction in aircraft axes
    float phi;
  } rows[] = {
      {0, {0.0f, 0.0f, -1.0f}, 0.0f},
      {6, {std::sin(0.2094395f), 0.0f, -std::cos(0.2094395f)}, 0.0f},
      {13, {std::sin(0.3490659f) * std::cos(0.5235988f), -0.5f, -std::cos(0.3490659f) * std::cos(0.5235988f)}, 0.0f},
      {2, {0.0f, -0.8660254f, 0.5f}, 180.0f},  // pitched past the vertical: upside down, facing back
  };
  for (const row& r : rows) {
    veh[0].wpn_att_con[0] = r.con;
    attach_weapon(0, 0);
    const wpn_struct& w = veh[0].wpn[0];
    float f[3];
    forward(w, f);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(f[k], r.fwd[k], 1e-4f) << "connection " << r.con << " axis " << k;
    EXPECT_NEAR(std::fabs(w.phi_acf), r.phi, 1e-3f) << "connection " << r.con;
  }
  EXPECT_NEAR(wpn_att_the(0, 0), -120.0f, 1e-4f);
}

TEST_F(WeaponAttach, GunAimsWithTheYokeOnlyWhenArmed) {
  wpn_struct& w = veh[0].wpn[0];
  w.type = 3;
  w.gun_del_psi_deg_max = 3.0f;
  w.gun_del_the_deg_max = 2.0f;
  veh[0].psi_wpn_att[0] = 1.0f;
  veh[0].the_wpn_att[0] = -1.0f;
  mnw.YK_roll = 1.0f;
  mnw.YK_ptch = 0.5f;
  attach_weapon(0, 0);
  EXPECT_FLOAT_EQ(w.psi_con, 1.0f);
  EXPECT_FLOAT_EQ(w.the_con, -1.0f);
  set.gun_armed = 1;
  attach_weapon(0, 0);
  EXPECT_FLOAT_EQ(w.psi_con, 4.0f);
  EXPECT_FLOAT_EQ(w.the_con, 0.0f);
  EXPECT_NEAR(w.psi_acf, 4.0f, 1e-3f);
  EXPECT_NEAR(w.the_acf, 0.0f, 1e-3f);
}

// A weapon whose own attachment point is its origin sits on the station
// point: the aircraft's position plus the station vector turned by its
// attitude. Its attitude, motion and cell are the aircraft's.
TEST_F(WeaponAttach, SitsOnTheStationPointAndMovesWithTheAircraft) {
  veh[0].x_wpn_att[0] = 1.0f;
  veh[0].y_wpn_att[0] = -1.0f;
  veh[0].z_wpn_att[0] = -2.0f;
  flt[0].dob_x = 1000.0;
  flt[0].dob_y = 500.0;
  flt[0].dob_z = -3000.0;
  flt[0].vx = 50.0f;
  flt[0].vy = -2.0f;
  flt[0].vz = -80.0f;
  flt[0].Qrad = 0.1f;
  flt[0].i = 7;
  flt[0].j = 9;
  struct row {
    float psi, the, phi;
    float offset[3];  // the station in the world, worked out by hand
  } rows[] = {
      {90.0f, 0.0f, 0.0f, {2.0f, -1.0f, 1.0f}},   // facing east: the right side is south
      {0.0f, 90.0f, 0.0f, {1.0f, 2.0f, -1.0f}},   // nose up: ahead is up, below is ahead
      {0.0f, 0.0f, 90.0f, {-1.0f, -1.0f, -2.0f}},  // right wing down
  };
  const wpn_struct& w = veh[0].wpn[0];
  for (const row& r : rows) {
    aircraft(r.psi, r.the, r.phi);
    attach_weapon(0, 0);
    EXPECT_NEAR(w.x, 1000.0f + r.offset[0], 1e-3f);
    EXPECT_NEAR(w.y, 500.0f + r.offset[1], 1e-3f);
    EXPECT_NEAR(w.z, -3000.0f + r.offset[2], 1e-3f);
  }
  // Hung by a point 0.3 m above its centre, level: the centre is 0.3 m lower.
  aircraft(0.0f, 0.0f, 0.0f);
  veh[0].wpn[0].y_wpn_att = 0.3f;
  attach_weapon(0, 0);
  EXPECT_NEAR(w.y, 500.0f - 1.0f - 0.3f, 1e-3f);
  aircraft(30.0f, 5.0f, -10.0f);
  attach_weapon(0, 0);
  EXPECT_NEAR(w.psi_wrl, 30.0f, 1e-3f);
  EXPECT_NEAR(w.the_wrl, 5.0f, 1e-3f);
  EXPECT_NEAR(w.phi_wrl, -10.0f, 1e-3f);
  EXPECT_EQ(w.vx, 50.0f);
  EXPECT_EQ(w.vz, -80.0f);
  EXPECT_EQ(w.Qrad, 0.1f);
  EXPECT_EQ(w.i, 7);
  EXPECT_EQ(w.j, 9);
  // Facing east, level: a quarter turn about the vertical.
  aircraft(90.0f, 0.0f, 0.0f);
  attach_weapon(0, 0);
  const float q[4] = {0.7071068f, 0.0f, 0.0f, 0.7071068f};
  for (int k = 0; k < 4; k++) EXPECT_NEAR(w.q[k], q[k], 1e-5f) << k;
}

}  // namespace
