// Tow, winch and sling lines: tension laws, the winch reel, the slung load
// and the turn of a line's pull into aircraft axes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float kMass = 500.0f;  // the glider's mass, kg

// The user's aircraft heading psi, pitch the, bank phi (deg) at rest at the
// origin; no line in use; forces cleared.
void aircraft(float psi = 0.0f, float the = 0.0f, float phi = 0.0f) {
  fm_harness::init();
  flt_struct& f = flt[0];
  f.psi = psi;
  f.the = the;
  f.phi = phi;
  f.sin_psi = std::sin(psi * con.degtorad);
  f.cos_psi = std::cos(psi * con.degtorad);
  f.sin_the = std::sin(the * con.degtorad);
  f.cos_the = std::cos(the * con.degtorad);
  f.sin_phi = std::sin(phi * con.degtorad);
  f.cos_phi = std::cos(phi * con.degtorad);
  f.m_total = kMass;
  mnw.prd_FM = 0.01f;
  set.tow_waiting = set.tow_inprog = set.win_waiting = set.win_inprog = 0;
  veh[0].jett_is_slung = 0;
  f.m_jettison = 0.0f;
  tow_line_forces();  // forgets any earlier winch spin-up and sling
}

void clear_forces() {
  flt_struct& f = flt[0];
  f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = f.L = f.M = f.N = 0.0f;
}

void line(float (*l)[3], float x0, float y0, float z0, float x1, float y1, float z1) {
  l[0][0] = x0;
  l[0][1] = y0;
  l[0][2] = z0;
  l[1][0] = x1;
  l[1][1] = y1;
  l[1][2] = z1;
}

// The tension the line pulled with, from the forces it added.
float pulled() {
  const flt_struct& f = flt[0];
  return std::sqrt(f.faxil_prop_acf * f.faxil_prop_acf + f.fside_prop_acf * f.fside_prop_acf +
                   f.fnrml_prop_acf * f.fnrml_prop_acf);
}

TEST(TowLines, TowTensionIsASpringAndDamperThatNeverGoesSlack) {
  struct Case {
    const char* what;
    float len, glider_v, tug_v, tension;
  } cases[] = {
      {"tug at the glider's speed, 55 m of line", 55.0f, 30.0f, 30.0f, 1.0f},
      {"slack line, no closing speed", 40.0f, 30.0f, 30.0f, 1.0f},
      {"2 m of stretch", 57.0f, 30.0f, 30.0f, 2.0f * kMass},
      {"tug 1.5 m/s faster", 55.0f, 30.0f, 31.5f, 1.5f * kMass},
      {"glider closing 4 m/s on a 1 m stretch", 56.0f, 34.0f, 30.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aircraft();
    flt[0].V_msc = c.glider_v;
    flt[1].V_msc = c.tug_v;
    set.tow_inprog = 1;
    veh[0].tow_hook_Y = -0.3f;
    veh[0].tow_hook_Z = -2.0f;
    line(env.tow_line, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -c.len);  // the tug dead ahead (north)
    clear_forces();
    tow_line_forces();
    EXPECT_NEAR(pulled(), c.tension, 1e-3f * c.tension);
    EXPECT_NEAR(flt[0].faxil_prop_acf, -c.tension, 1e-3f * c.tension);  // forward
    // The pull at a hook below the centre of gravity pitches the nose down.
    EXPECT_NEAR(flt[0].M, -c.tension * -0.3f, 1e-3f * c.tension);
  }
}

// Once released, the line pulls no more, however it lies.
TEST(TowLines, AReleasedLinePullsNothing) {
  aircraft();
  flt[0].V_msc = 20.0f;
  flt[1].V_msc = 35.0f;
  line(env.tow_line, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -200.0f);
  clear_forces();
  tow_line_forces();
  EXPECT_EQ(pulled(), 0.0f);
}

// The winch's reel speed once spun up, for the wind along the heading.
TEST(TowLines, WinchReelsAt45KnotsLessTheHeadwind) {
  struct Case {
    float headwind_kt, reel_kt;
  } cases[] = {{0.0f, 45.0f}, {20.0f, 25.0f}, {45.0f, 0.0f}, {55.0f, -10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headwind_kt);
    aircraft(90.0f);  // heading east into an east wind
    atm.wind_dir_true = 90.0f;
    atm.wind_spd_msc = c.headwind_kt * con.ktstomsc;
    set.win_inprog = 1;
    set.win_len = 2000.0f;
    line(env.tow_line, 0.0f, 100.0f, 0.0f, 1000.0f, 0.0f, 0.0f);  // shallow line ahead
    for (int k = 0; k < 500; k++) tow_line_forces();                // 5 s of spin-up
    const float before = set.win_len;
    tow_line_forces();
    EXPECT_NEAR((before - set.win_len) / mnw.prd_FM, c.reel_kt * con.ktstomsc, 0.01f);
  }
}

TEST(TowLines, WinchSpinsUpOverFiveSecondsSlowsWhenSteepAndLetsGo) {
  aircraft();
  atm.wind_spd_msc = 0.0f;
  set.win_inprog = 1;
  set.win_len = 2000.0f;
  const float full = 45.0f * con.ktstomsc;
  line(env.tow_line, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, -1000.0f);
  float before = set.win_len;
  for (int k = 0; k < 100; k++) tow_line_forces();
  // One second in, the winch has run up a fifth of the way: 0.1 s at 2 %,
  // ... 1 s at 20 %, that is 0.01 s * full * 0.002 * (1 + 2 + ... + 100).
  EXPECT_NEAR(before - set.win_len, 0.01f * full * 0.002f * 5050.0f, 1e-3f);
  for (int k = 0; k < 400; k++) tow_line_forces();

  struct Case {
    float angle_deg, share;
    bool holds;
  } cases[] = {{30.0f, 1.0f, true}, {50.0f, 0.5f, true}, {61.0f, 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle_deg);
    const float a = c.angle_deg * con.degtorad;
    line(env.tow_line, 0.0f, 500.0f * std::sin(a), 0.0f, 0.0f, 0.0f, -500.0f * std::cos(a));
    before = set.win_len;
    clear_forces();
    tow_line_forces();
    EXPECT_NEAR((before - set.win_len) / mnw.prd_FM, c.share * full, 0.01f);
    EXPECT_EQ(set.win_inprog, c.holds ? 1 : 0);
    // A line that lets go pulls no more, in the same sub-step.
    EXPECT_EQ(pulled() > 0.0f, c.holds);
  }
  // Released, the winch starts from rest next time.
  set.win_inprog = 1;
  line(env.tow_line, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, -1000.0f);
  before = set.win_len;
  tow_line_forces();
  EXPECT_NEAR((before - set.win_len) / mnw.prd_FM, 0.002f * full, 0.015f);
}

struct SlingLoad {
  float mass = 1000.0f;
  // The load len metres straight below the hook, well above the ground.
  void hang(float len) {
    veh[0].jett_is_slung = 1;
    flt[0].m_jettison = mass;
    flt[0].jett_len = 12.0f;
    flt[0].terrain_y_cg = -1000.0f;
    line(env.jet_line, 0.0f, 0.0f, 0.0f, 0.0f, -len, 0.0f);
    clear_forces();
    tow_line_forces();
  }
};

TEST(TowLines, SlingTensionHeldBetweenOneNewtonAndFiveTimesTheWeight) {
  struct Case {
    const char* what;
    float len, tension_in_weights;
  } cases[] = {
      {"slack", 10.0f, 0.0f},
      {"0.1 m of stretch", 12.1f, 0.5f},
      {"far stretched", 40.0f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aircraft();
    SlingLoad s;
    s.hang(c.len);
    const float w = s.mass * con.g;
    const float expect = c.tension_in_weights == 0.0f ? 1.0f : c.tension_in_weights * w;
    EXPECT_NEAR(pulled(), expect, 1e-3f * expect);
    EXPECT_NEAR(flt[0].fnrml_prop_acf, -expect, 1e-3f * expect);  // the load pulls down
  }
}

TEST(TowLines, SlingDampsOnlyAChangeOfLengthSeenBetweenSubSteps) {
  aircraft();
  SlingLoad s;
  const float w = s.mass * con.g;
  s.hang(12.1f);  // first sub-step with a load: no damping
  EXPECT_NEAR(pulled(), 0.5f * w, 1e-3f * w);
  s.hang(12.101f);  // 1 mm in 0.01 s: 0.1 m/s adds 0.1 s of stretch
  EXPECT_NEAR(pulled(), 5.0f * (0.101f + 0.1f) * w, 2e-2f * w);
  s.hang(12.101f);  // the frame's second sub-step sees the same length
  EXPECT_NEAR(pulled(), 5.0f * 0.101f * w, 2e-2f * w);

  // A load of 0.01 kg pulls nothing and makes the next load start afresh.
  s.mass = 0.01f;
  s.hang(13.0f);
  EXPECT_EQ(pulled(), 0.0f);
  s.mass = 1000.0f;
  s.hang(12.1f);
  EXPECT_NEAR(pulled(), 0.5f * w, 1e-3f * w);
}

TEST(TowLines, ALoadOnTheGroundStaysDownAndIsBrakedByOneG) {
  struct Case {
    float vx, dvx_in_g;
  } cases[] = {{3.0f, -1.0f}, {-0.5f, 0.5f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    aircraft();
    SlingLoad s;
    s.hang(5.0f);  // slack line
    env.jet_line[1][1] = -500.0f;  // below the ground
    flt[0].terrain_y_cg = -400.0f;
    env.jet_vel[0] = c.vx;
    env.jet_vel[1] = -2.0f;
    env.jet_vel[2] = 0.0f;
    tow_line_forces();
    EXPECT_FLOAT_EQ(env.jet_line[1][1], 0.5f * flt[0].jett_size - 400.0f);
    EXPECT_NEAR(env.jet_vel[1], 0.0f, 1e-4f);
    EXPECT_NEAR((env.jet_vel[0] - c.vx) / mnw.prd_FM, c.dvx_in_g * con.lcl_g, 0.01f);
  }
  // 2000 lb of load is a box of the square root of 1.5 m.
  aircraft();
  SlingLoad s;
  s.mass = 2000.0f * con.lbstokgs;
  s.hang(12.0f);
  EXPECT_NEAR(flt[0].jett_size, std::sqrt(1.5f), 1e-4f);
}

TEST(TowLines, PullTurnedIntoAircraftAxes) {
  const float r30 = 30.0f * 0.017453293f;
  struct Case {
    const char* what;
    float psi, the, phi;
    float dx, dy, dz;  // the line's direction, world axes
    float fxt, fyt, fzt;
  } cases[] = {
      {"level, pull straight aft", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
      {"heading east, pull straight aft", 90.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
      {"30 deg bank, pull straight up", 0.0f, 0.0f, 30.0f, 0.0f, 1.0f, 0.0f, -std::sin(r30), std::cos(r30), 0.0f},
      {"30 deg bank, pull to the east", 0.0f, 0.0f, 30.0f, 1.0f, 0.0f, 0.0f, std::cos(r30), std::sin(r30), 0.0f},
      {"30 deg nose up, pull ahead", 0.0f, 30.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, -std::sin(r30), -std::cos(r30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aircraft(c.psi, c.the, c.phi);
    clear_forces();
    float fxt, fyt, fzt;
    line_getforces(100.0f, 50.0f, 0.0f, 0.0f, 0.0f, 50.0f * c.dx, 50.0f * c.dy, 50.0f * c.dz, &fxt, &fyt, &fzt);
    EXPECT_NEAR(fxt, 100.0f * c.fxt, 1e-3f);
    EXPECT_NEAR(fyt, 100.0f * c.fyt, 1e-3f);
    EXPECT_NEAR(fzt, 100.0f * c.fzt, 1e-3f);
    EXPECT_FLOAT_EQ(flt[0].faxil_prop_acf, fzt);
    EXPECT_FLOAT_EQ(flt[0].fside_prop_acf, fxt);
    EXPECT_FLOAT_EQ(flt[0].fnrml_prop_acf, fyt);
  }
}

TEST(TowLines, LineLengthAndAngle) {
  aircraft();
  float dx, dy, dz, len, ang;
  line_getlenang(1.0f, 4.0f, 10.0f, 6.0f, 0.0f, 0.0f, &dx, &dy, &dz, &len, &ang);
  EXPECT_FLOAT_EQ(len, 5.0f);
  EXPECT_NEAR(ang, std::atan(4.0f / 3.0f) * 57.29578f, 1e-4f);  // end 1 below
  line_getlenang(0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, &dx, &dy, &dz, &len, &ang);
  EXPECT_FLOAT_EQ(ang, -90.0f);
  line_getlenang(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &dx, &dy, &dz, &len, &ang);
  EXPECT_EQ(len, 0.0f);
  EXPECT_FALSE(std::isnan(ang));
}

// The line's angles at the glider, with the pull straight up or to the side
// (no axial part) as a quarter turn, and none at all as 0.
TEST(TowLines, LineAnglesWithoutAnAxialPull) {
  struct Case {
    float dx, dy, dz, alph, beta;
  } cases[] = {
      {0.0f, 1.0f, 0.0f, 90.0f, 0.0f},
      {0.0f, -1.0f, 0.0f, -90.0f, 0.0f},
      {-1.0f, 0.0f, 0.0f, 0.0f, -90.0f},
      {0.0f, 0.0f, -1.0f, 0.0f, 0.0f},
      {0.0f, 1.0f, -1.0f, -45.0f, 0.0f},
  };
  for (const Case& c : cases) {
    aircraft();
    set.tow_inprog = 1;
    flt[0].V_msc = flt[1].V_msc = 20.0f;
    line(env.tow_line, 0.0f, 0.0f, 0.0f, 70.0f * c.dx, 70.0f * c.dy, 70.0f * c.dz);
    tow_line_forces();
    EXPECT_NEAR(env.tow_line_alph, c.alph, 1e-3f);
    EXPECT_NEAR(env.tow_line_beta, c.beta, 1e-3f);
    EXPECT_FALSE(std::isnan(env.tow_line_alph));
  }
}

}  // namespace
