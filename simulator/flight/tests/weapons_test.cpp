// Weapons: what the fire key releases or fires, and the flight of released
// weapons and of bullets and rockets, over the harness's flat ground, with
// stores set up by hand on a bare aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

namespace {

struct puff {
  float x, y, z, size;
  int colour;
};
std::vector<puff> g_puffs;

}  // namespace

extern "C" void __wrap__Z14SIM_spawn_pufffffffffif(float x, float y, float z, float, float, float, float size,
                                                   int colour, float) {
  g_puffs.push_back({x, y, z, size, colour});
}

namespace {

class WeaponsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    fm_harness::init();
    fm_harness::flat_ground(0.0f);
    set.numacf = 1;
    set.gun_armed = set.roc_armed = set.mis_armed = set.bom_armed = 0;
    set.fire_mode = 0;
    set.fire_rate = 0;
    mnw.fire_key_is_down = 0;
    mnw.totl_time = 100.0f;
    mnw.prd_FM = 0.01f;
    mnw.cyc_out = 0;
    vec_bro.clear();
    g_puffs.clear();
    for (int p = 0; p < 2; p++) {
      std::memset(static_cast<void*>(veh[p].wpn), 0, sizeof veh[p].wpn);
      for (int k = 0; k < 73; k++) veh[p].gear_deploy[k] = 1.0f;
    }
    fm_harness::place(0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    force_weapons();  // the key's last state taken up
  }
  // A weapon at 1,000 m, level, at rest.
  static wpn_struct& store(int en, int type, int p = 0) {
    wpn_struct& w = veh[p].wpn[en];
    w.type = type;
    w.free_flyer = (type >= 1 && type <= 4) ? 0 : 1;
    w.total_weapon_mass_now = w.total_weapon_mass_max = 100.0f;
    w.y = 1000.0f;
    w.q[0] = 1.0f;
    return w;
  }
  static wpn_struct& gun(int en, float rate, float rounds) {
    wpn_struct& w = store(en, 3);
    w.total_weapon_mass_max = 0.1f;
    w.bul_rounds_per_sec = rate;
    w.bul_rounds = rounds;
    w.bul_muzzle_speed = 1000.0f;
    return w;
  }
  // One weapons step with the key down or up; time moves on by the step.
  static void step(bool key) {
    mnw.fire_key_is_down = key ? 1 : 0;
    force_weapons();
    mnw.totl_time += mnw.prd_FM;
  }
  static void press() {
    step(true);
    step(false);
  }
  static std::vector<int> released(int p = 0) {
    std::vector<int> out;
    for (int en = 0; en < 24; en++)
      if (veh[p].wpn[en].free_flyer && veh[p].wpn[en].action_mode != 0) out.push_back(en);
    return out;
  }
  // A frame as the flight loop runs it: two sub-steps, then the integration
  // over the whole frame.
  static void frame(float dt) {
    mnw.prd_FM = 0.5f * dt;
    force_weapons();
    mnw.totl_time += mnw.prd_FM;
    force_weapons();
    mnw.totl_time += mnw.prd_FM;
    mnw.prd_FM = dt;
    integ_weapons(0);
  }
};

class WeaponRelease : public WeaponsBase {};
class WeaponFlight : public WeaponsBase {};

// A held key fires at most once a sub-step, no faster than the gun's rate.
TEST_F(WeaponRelease, GunFiresAtItsRateWhileTheKeyIsHeld) {
  set.gun_armed = 1;
  struct row {
    float rate;
    int shots;  // in 1 s of 100 sub-steps
  } rows[] = {{10.0f, 10}, {25.0f, 25}, {1000.0f, 100}};
  for (const row& r : rows) {
    SetUp();
    set.gun_armed = 1;
    wpn_struct& w = gun(0, r.rate, 500.0f);
    for (int k = 0; k < 100; k++) {
      step(true);
      EXPECT_EQ(w.action_mode, 1);
    }
    EXPECT_NEAR(500.0f - w.bul_rounds, (float)r.shots, 1.0f) << "rate " << r.rate;
    step(false);
    EXPECT_EQ(w.action_mode, 0);
  }
  // Safe, or out of rounds: nothing fires.
  SetUp();
  wpn_struct& w = gun(0, 10.0f, 5.0f);
  step(true);
  EXPECT_EQ(w.bul_rounds, 5.0f);
  set.gun_armed = 1;
  w.bul_rounds = 0.0f;
  step(true);
  EXPECT_EQ(w.action_mode, 0);
  EXPECT_TRUE(vec_bro.empty());
}

TEST_F(WeaponRelease, EachPressReleasesTheNextAirToAirMissile) {
  set.mis_armed = 1;
  store(2, 8);
  store(5, 9);
  store(7, 10);
  store(9, 22);  // a bomb stays: bombs are not armed
  step(true);
  EXPECT_EQ(released(), std::vector<int>{2});
  step(true);  // held: no second one
  EXPECT_EQ(released(), std::vector<int>{2});
  step(false);
  press();
  EXPECT_EQ(released(), (std::vector<int>{2, 5}));
}

// Pair mode takes the next slot too, only when it mirrors the first and
// carries the same kind.
TEST_F(WeaponRelease, PairModeTakesTheMirroredTwin) {
  struct row {
    const char* what;
    int twin_type;
    float twin_x;
    std::vector<int> out;
  } rows[] = {
      {"mirrored", 22, -2.0f, {3, 4}},
      {"within 0.01 m", 22, -2.005f, {3, 4}},
      {"not mirrored", 22, -2.02f, {3}},
      {"another kind", 15, -2.0f, {3}},
  };
  for (const row& r : rows) {
    SetUp();
    set.bom_armed = 1;
    set.fire_mode = 1;
    store(3, 22);
    store(4, r.twin_type);
    store(6, 22);
    veh[0].x_wpn_att[3] = 2.0f;
    veh[0].x_wpn_att[4] = r.twin_x;
    veh[0].x_wpn_att[6] = -2.0f;
    for (int en : {3, 4, 6}) veh[0].y_wpn_att[en] = -0.5f, veh[0].z_wpn_att[en] = 1.0f;
    press();
    EXPECT_EQ(released(), r.out) << r.what;
  }
}

TEST_F(WeaponRelease, SalvoReleasesTheWholeGroup) {
  set.bom_armed = 1;
  set.mis_armed = 1;
  set.fire_mode = 3;
  for (int en : {1, 2, 4, 8}) store(en, en == 8 ? 14 : (en == 2 ? 15 : 22));
  store(3, 8);   // an air-to-air missile: one per press by its own rule
  store(5, 23);  // a drop tank: never by the key
  store(6, 9);
  press();
  EXPECT_EQ(released(), (std::vector<int>{1, 2, 3, 4, 8}));
}

// Timed: one at the press, then one each time more than 0.2 s has passed.
TEST_F(WeaponRelease, TimedReleasesOneAtThePressThenByTheRate) {
  set.bom_armed = 1;
  set.fire_mode = 2;
  set.fire_rate = 2;
  for (int en = 0; en < 10; en++) store(en, 22);
  std::vector<float> times;
  std::size_t before = 0;
  for (int k = 0; k < 100; k++) {
    const float now = mnw.totl_time;
    step(true);
    const std::size_t n = released().size();
    EXPECT_LE(n - before, 1u);
    if (n > before) times.push_back(now);
    before = n;
  }
  ASSERT_EQ(times.size(), 5u);
  EXPECT_EQ(times[0], 100.0f);
  for (std::size_t k = 1; k < times.size(); k++) {
    EXPECT_GT(times[k] - times[k - 1], 0.2f);
    EXPECT_LE(times[k] - times[k - 1], 0.2f + 0.011f);
  }
}

// A free flyer without mass could not be flown: it stays on its station.
TEST_F(WeaponRelease, AStoreWithoutMassStays) {
  set.mis_armed = 1;
  store(0, 8).total_weapon_mass_now = 0.0f;
  store(1, 8);
  press();
  EXPECT_EQ(released(), std::vector<int>{1});
}

// Carried stores add their drag to the user's aircraft only, and not while
// stowed with a retracted gear leg.
TEST_F(WeaponRelease, CarriedDragReachesOnlyTheUsersAircraft) {
  set.numacf = 2;
  auto drag_of = [&](int p, int con_kind, float deploy) {
    SetUp();
    set.numacf = 2;
    wpn_struct& w = store(0, 22, p);
    w.s_frn = 0.1f;
    w.s_sid = w.s_top = 1.0f;
    w.mis_drag_co = 0.3f;
    w.vz = -150.0f;  // flying north through still air
    veh[p].wpn_att_con[0] = con_kind;
    veh[p].gear_deploy[67] = deploy;
    flt[0].faxil_aero_acf = flt[0].fside_aero_acf = flt[0].fnrml_aero_acf = 0.0f;
    step(false);
    return std::fabs(flt[0].faxil_aero_acf) + std::fabs(flt[0].fnrml_aero_acf) + std::fabs(flt[0].fside_aero_acf);
  };
  EXPECT_GT(drag_of(0, 0, 1.0f), 1.0f);
  EXPECT_GT(drag_of(0, 12, 1.0f), 1.0f);
  EXPECT_EQ(drag_of(0, 12, 0.0f), 0.0f);
  EXPECT_EQ(drag_of(1, 0, 1.0f), 0.0f);
}

// Tracking stores steer by the step's own rule (their ratios read 0 after
// it); television-guided ones keep what the guidance display set.
TEST_F(WeaponRelease, SteeringRatiosOfTrackingAndTelevisionStores) {
  for (int en : {0, 1, 2}) {
    wpn_struct& w = store(en, en == 0 ? 8 : (en == 1 ? 14 : 21));
    w.action_mode = 1;
    w.x = 100.0f * (float)en;
    w.rudd_rat = 0.5f;
    w.elev_rat = -0.25f;
  }
  step(false);
  EXPECT_EQ(veh[0].wpn[0].rudd_rat, 0.0f);
  EXPECT_EQ(veh[0].wpn[0].elev_rat, 0.0f);
  for (int en : {1, 2}) {
    EXPECT_EQ(veh[0].wpn[en].rudd_rat, 0.5f);
    EXPECT_EQ(veh[0].wpn[en].elev_rat, -0.25f);
  }
}

// A bullet fired straight up rises, falls back and is freed at its first
// step below the ground; the next shot takes its entry.
TEST_F(WeaponFlight, BulletUpAndDownAndItsEntryReused) {
  set.gun_armed = 1;
  wpn_struct& w = gun(0, 1.0f, 10.0f);
  w.bul_muzzle_speed = 500.0f;
  w.the_acf = 90.0f;
  w.y = 10.0f;
  mnw.prd_FM = 0.05f;
  step(true);
  ASSERT_EQ(vec_bro.size(), 1u);
  float top = 0.0f, last_y = 0.0f;
  int steps = 0;
  while (vec_bro[0].type != 0 && steps < 10000) {
    last_y = vec_bro[0].y;
    top = std::max(top, last_y);
    step(false);
    steps++;
  }
  EXPECT_EQ(vec_bro[0].type, 0);
  EXPECT_NEAR(top, 10.0f + 500.0f * 500.0f / (2.0f * con.g), 300.0f);  // drag of a bare round is small
  EXPECT_GE(last_y, 0.0f);
  EXPECT_LT(vec_bro[0].y, 0.0f);
  EXPECT_NEAR(steps * 0.05f, 2.0f * 500.0f / con.g, 10.0f);
  w.y = 10.0f;
  mnw.totl_time += 2.0f;
  step(true);
  EXPECT_EQ(vec_bro.size(), 1u);
  EXPECT_EQ(vec_bro[0].type, 3);
}

// Rocket stages of 2 s, 0 s and 3 s: the first burns, the empty one is
// passed over, the last burns; smoke every burning step.
TEST_F(WeaponFlight, RocketBurnsItsStagesInTurnAndSmokes) {
  set.roc_armed = 1;
  wpn_struct& w = store(0, 4);
  w.bul_rounds = 1.0f;
  w.bul_rounds_per_sec = 1.0f;
  w.bul_muzzle_speed = 30.0f;
  w.total_weapon_mass_max = 10.0f;
  w.the_acf = 30.0f;
  w.mis_thrust[0] = 3000.0f;
  w.mis_thrust[2] = 500.0f;
  w.mis_duration[0] = 2.0f;
  w.mis_duration[2] = 3.0f;
  mnw.prd_FM = 0.05f;
  step(true);
  ASSERT_EQ(vec_bro.size(), 1u);
  const vec_bro_struct& b = vec_bro[0];
  int smoky = 0;
  for (int k = 0; k < 120; k++) {
    g_puffs.clear();
    const float d0 = b.burn_duration[0], d2 = b.burn_duration[2];
    step(false);
    const bool burned = b.burn_duration[0] < d0 || b.burn_duration[2] < d2;
    EXPECT_FALSE(b.burn_duration[0] < d0 && b.burn_duration[2] < d2);
    if (b.burn_duration[2] < d2) EXPECT_LE(d0, 0.0f) << "the last stage before the first was spent";
    int smoke = 0;
    for (const puff& p : g_puffs) smoke += p.colour == 8;
    EXPECT_EQ(smoke, burned ? 1 : 0) << k;
    smoky += smoke;
  }
  EXPECT_NEAR(smoky * 0.05f, 5.0f, 0.051f);
  EXPECT_EQ(b.burn_duration[1], 0.0f);
}

// A store without drag falls with gravity alone.
TEST_F(WeaponFlight, DragFreeBombFallsWithGravity) {
  set.bom_armed = 1;
  wpn_struct& w = store(0, 22);
  press();
  ASSERT_EQ(w.action_mode, 1);
  for (int k = 0; k < 50; k++) frame(0.02f);
  EXPECT_NEAR(w.vy, -con.g, 0.01f * con.g);
  EXPECT_NEAR(w.y, 1000.0f - 0.5f * con.g, 0.02f * 0.5f * con.g);
}

// A store meeting the ground stops on it; in that step nothing else moves.
TEST_F(WeaponFlight, GroundEndsTheFlightThere) {
  wpn_struct& w = store(0, 22);
  w.action_mode = 1;
  w.y = -0.5f;
  w.x = 30.0f;
  vec_bro.push_back(zero_bro);
  vec_bro[0].type = 3;
  vec_bro[0].mass = 1.0f;
  vec_bro[0].y = 500.0f;
  vec_bro[0].vx = 100.0f;
  const float now = mnw.totl_time;
  step(false);
  EXPECT_EQ(w.action_mode, 2);
  EXPECT_EQ(w.y, 0.0f);
  EXPECT_EQ(w.x, 30.0f);
  EXPECT_EQ(w.impact_time, now);
  EXPECT_EQ(vec_bro[0].x, 0.0f);
  step(false);
  EXPECT_EQ(w.action_mode, 2);
  EXPECT_GT(vec_bro[0].x, 0.0f);
}

// Beyond the region's edge a store ends where it left, and a shot is freed.
TEST_F(WeaponFlight, TheRegionsEdgeEndsStoresAndShots) {
  wpn_struct& w = store(0, 22);
  w.action_mode = 1;
  w.x = env.hi_x + 1.0f;
  step(false);
  EXPECT_EQ(w.action_mode, 2);
  EXPECT_EQ(w.x, env.hi_x + 1.0f);
  vec_bro.push_back(zero_bro);
  vec_bro[0].type = 3;
  vec_bro[0].mass = 1.0f;
  vec_bro[0].x = env.hi_x - 1.0f;
  vec_bro[0].y = 500.0f;
  vec_bro[0].vx = 1000.0f;
  step(false);
  EXPECT_EQ(vec_bro[0].type, 0);
}

// Roll is levelled at a rate held to 30 degrees' worth; a body without
// moments of inertia does not turn in pitch or yaw.
TEST_F(WeaponFlight, RollLevelsAndBodiesWithoutInertiaDoNotTurn) {
  struct row {
    float phi, rate;
  } rows[] = {{45.0f, -0.3f}, {10.0f, -0.1f}, {-60.0f, 0.3f}};
  for (const row& r : rows) {
    wpn_struct& w = store(0, 22);
    w.action_mode = 1;
    w.phi_wrl = r.phi;
    w.M = 50.0f;
    w.N = -20.0f;
    w.Qrad = w.Rrad = 0.0f;
    init_quaternion(0.0f, 0.0f, r.phi, w.q);
    mnw.prd_FM = 0.02f;
    integ_weapons(0);
    EXPECT_NEAR(w.Prad, r.rate, 1e-6f) << r.phi;
    EXPECT_EQ(w.Qrad, 0.0f);
    EXPECT_EQ(w.Rrad, 0.0f);
    EXPECT_NEAR(w.phi_wrl, r.phi + r.rate * 0.02f * con.radtodeg, 1e-3f);
  }
}

// The chute trails against the air; in still air it keeps its direction,
// straight up before it ever had one.
TEST_F(WeaponFlight, ChuteDirection) {
  wpn_struct& w = store(0, 22);
  w.action_mode = 1;
  step(false);
  EXPECT_EQ(w.chute_vector_wrl[1], 1.0f);
  w.vz = -50.0f;
  step(false);
  EXPECT_NEAR(w.chute_vector_wrl[2], 1.0f, 1e-6f);
  w.vz = 0.0f;
  step(false);
  EXPECT_NEAR(w.chute_vector_wrl[2], 1.0f, 1e-6f);
  EXPECT_TRUE(std::isfinite(w.chute_vector_wrl[0]));
}

}  // namespace
