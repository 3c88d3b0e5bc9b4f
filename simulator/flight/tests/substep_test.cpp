// The sub-step flown through the harness: a bare design made by the test
// (only mass and radii of gyration), and the generated trainer.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/hl_types.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

// Every allocation of the test program is counted, so a sub-step that
// allocates shows.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
  g_allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations++;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A design with nothing but its mass: 1000 kg, radii of gyration 1 m.
void bare_design() {
  fm_harness::init();
  veh[0].m_empty = 1000.0f;
  veh[0].m_max = 1000.0f;
  veh[0].Jxx_unitmass = veh[0].Jyy_unitmass = veh[0].Jzz_unitmass = 1.0f;
  fm_harness::place(0.0, 1000.0, 0.0, 0, 0, 0, 0, 0, 0);
}

TEST(SubStep, FallsFromRestUnderLocalGravity) {
  bare_design();
  con.lcl_g = 9.7f;
  double t = 0.0;
  for (int n = 0; n < 30; n++) {
    fm_harness::frame(0.05f);
    t += 0.05;
  }
  EXPECT_NEAR(flt[0].vy, -9.7 * t, 1e-4 * 9.7 * t);
  EXPECT_NEAR(flt[0].vx, 0.0f, 1e-6);
  EXPECT_NEAR(flt[0].m_total, 1000.0f, 1e-3);

  // Ten kilometres east, gravity points at the planet's centre.
  bare_design();
  fm_harness::place(10000.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0);
  set_vel_flight(0);
  EXPECT_NEAR(flt[0].ax / flt[0].ay, 10000.0 / con.planet_rad, 1e-8);
}

TEST(SubStep, LoadFactorsAndAngularAccelerationsAreClamped) {
  bare_design();
  mnw.prd_FM = 0.01f;
  veh[0].puff_xyz[1] = 1e9f;  // maneuvering rocket, straight up
  flt[0].rocket_mode = 384;
  flt[0].rocket_timeout = 5.0f;
  set.puffers_on = 1;
  veh[0].puff_LMN[0] = 1e9f;
  veh[0].puff_LMN[1] = 1e9f;
  flt[0].FC_roll = 1.0f;
  flt[0].FC_ptch = -1.0f;
  set_vel_flight(0);
  EXPECT_EQ(flt[0].g_nrml, 1000.0f);
  EXPECT_NEAR(flt[0].ay, 1000.0f * con.g - con.lcl_g, 1e-2);
  EXPECT_EQ(flt[0].Pdot, 10000.0f);
  EXPECT_EQ(flt[0].Qdot, -10000.0f);
  EXPECT_EQ(flt[0].P, 100.0f);

  // Once the rocket's time is up it pushes no more.
  mnw.totl_time = 6.0f;
  set.puffers_on = 0;
  set_vel_flight(1);
  EXPECT_EQ(flt[0].g_nrml, 0.0f);
}

TEST(SubStep, PointMassesAddMassAndInertia) {
  bare_design();
  veh[0].num_tanks = 1;
  veh[0].tank_Z[0] = 2.0f;
  flt[0].m_fuel[0] = 100.0f;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(flt[0].m_total, 1100.0f);
  // The design's radii of gyration apply to the mass before the point masses.
  EXPECT_FLOAT_EQ(flt[0].Jxx_total, 1000.0f + 400.0f);
  EXPECT_FLOAT_EQ(flt[0].Jyy_total, 1000.0f + 400.0f);
  EXPECT_FLOAT_EQ(flt[0].Jzz_total, 1000.0f);

  // A design without mass or inertia does not divide by zero.
  bare_design();
  veh[0].m_empty = 0.0f;
  veh[0].Jxx_unitmass = veh[0].Jyy_unitmass = veh[0].Jzz_unitmass = 0.0f;
  flt[0].Q = 3.0f;
  set_vel_flight(0);
  EXPECT_EQ(flt[0].m_total, 1.0f);
  EXPECT_EQ(flt[0].Jxx_total, 1.0f);
  EXPECT_TRUE(std::isfinite(flt[0].Qdot) && std::isfinite(flt[0].vy));
  EXPECT_EQ(flt[0].cl_overall, 0.0f);  // no wings
  EXPECT_EQ(flt[0].l_o_d, 0.0f);
}

TEST(SubStep, ElectricsWithoutEnginesOrGenerator) {
  bare_design();
  flt[0].ENGN_bat_volt[0] = 0.3f;
  set_vel_flight(0);
  EXPECT_EQ(flt[0].ENGN_bat_volt[0], 1.0f);  // nothing to run down

  // A piston engine turning at full speed; the engine state draws the
  // battery loads of the switches that are on (0.5 with these).
  bare_design();
  veh[0].num_engines = 1;
  veh[0].engn_type[0] = 0;
  veh[0].RSC_redline_ENGN = 100.0f;
  veh[0].battery_rat = 0.2f;
  flt[0].ENGN_tacrad[0] = 100.0f;
  flt[0].ENGN_bat_volt[0] = 0.5f;
  set.battery = 1;
  flt[0].lan_lite = flt[0].tax_lite = 1;
  mnw.prd_FM = 0.5f;
  set.generator[0] = 0;
  set_vel_flight(0);
  EXPECT_EQ(flt[0].ENGN_gen_amp[0], 0.0f);
  EXPECT_LT(flt[0].ENGN_bat_volt[0], 0.5f);

  flt[0].ENGN_bat_volt[0] = 0.5f;
  set.generator[0] = 1;
  set_vel_flight(0);
  // Demand 0.505 + 4 * 0.5 = 2.505 against 1 available: the generator gives all.
  EXPECT_EQ(flt[0].ENGN_gen_amp[0], 1.0f);
  EXPECT_FLOAT_EQ(flt[0].ENGN_bat_amp[0], 1.0f - 0.505f);
}

TEST(SubStep, CrashDampingSlowsEverything) {
  bare_design();
  mnw.prd_FM = 0.02f;
  flt[0].vx = 10.0f;
  flt[0].P = 20.0f;
  msc.crash_damp_timeout = 1.0f;
  set_vel_flight(0);
  EXPECT_FLOAT_EQ(flt[0].vx, 10.0f * 0.9f);
  EXPECT_FLOAT_EQ(flt[0].P, 20.0f * 0.9f);
  mnw.totl_time = 1.0f;
  set_vel_flight(1);
  EXPECT_FLOAT_EQ(flt[0].vx, 10.0f * 0.9f);
}

TEST(SubStep, TheTrainerFliesWithoutAllocating) {
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_trainer);
  ASSERT_GT(veh[0].m_empty, 500.0f);
  fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
  fm_harness::frame(1.0f / 30.0f);  // anything done once is done
  const long before = g_allocations.load();
  for (int n = 0; n < 30; n++) fm_harness::frame(1.0f / 30.0f);
  EXPECT_EQ(g_allocations.load(), before);
  EXPECT_TRUE(std::isfinite(flt[0].vy));
  EXPECT_LT(flt[0].dob_z, -45.0);
}

}  // namespace

namespace {

// The harness's air data, which every flight-model test relies on.
TEST(Harness, AngleOfAttackAndSideslipFromAttitudeAndPath) {
  fm_harness::init();
  struct Row {
    float psi, the, vy;
    float alpha, beta;
  } rows[] = {
      {0, 10, 0, 10, 0},         // nose up, level path
      {0, 0, 50 * 0.0874887f, -5, 0},  // level nose, climbing path
      {10, 0, 0, 0, 10},         // nose right of a northward path
  };
  for (const Row& r : rows) {
    fm_harness::place(0.0, 500.0, 0.0, r.psi, r.the, 0, 0, r.vy, -50.0f);
    EXPECT_NEAR(flt[0].alpha, r.alpha, 1e-3) << r.psi << " " << r.the << " " << r.vy;
    EXPECT_NEAR(flt[0].beta, r.beta, 1e-3) << r.psi << " " << r.the << " " << r.vy;
  }
  EXPECT_NEAR(flt[0].Qstatic, 0.5f * 1.225f * 2500.0f, 0.5f);
  EXPECT_FLOAT_EQ(flt[0].y_agl_mtr, 500.0f);
}

}  // namespace
