// The wing-element phase: one element in uniform flow, a finite wing against
// lifting-line theory, the downwash's lag, the propeller slipstream, and the
// trainer making its weight in lift at cruise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/airfoil_set.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr float kPi = 3.1415927f;

// A symmetric section of slope 0.1 per degree, linear over +-20 degrees
// (and flat beyond), drag 0.01, no moment, in all four sets of part p.
void linear_section(int p) {
  airfoil_struct& a = veh[0].afl[p];
  for (int rt = 0; rt < 2; rt++) {
    a.t_rat[rt] = 0.1f;
    a.mach_div[rt] = 0.8f;
    for (int re = 0; re < 2; re++) {
      a.re_num[rt][re] = 3.0f;
      a.clM[rt][re] = 0.1f;
      a.clB[rt][re] = 0.0f;
      a.almax[rt][re] = 20.0f;
      a.almin[rt][re] = -20.0f;
      for (int i = 0; i < AFL_ROWS; i++) {
        const float al = ret_alpha(i);
        a.cl[rt][re][i] = 0.1f * (al > 20.0f ? 20.0f : (al < -20.0f ? -20.0f : al));
        a.cd[rt][re][i] = 0.01f;
        a.cm[rt][re][i] = 0.0f;
      }
    }
  }
}

// Part p as a straight untapered wing panel of els elements from its root
// at (x, 0, z), extending to the side of its sign.
void panel(int p, float x, float z, float span, float chord, int els) {
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.part_eq[p] = 1;
  v.els[p] = els;
  v.semilen_SEG[p] = span;
  v.element_len[p] = span / (float)els;
  v.Croot[p] = v.Ctip[p] = chord;
  v.Xarm[p] = x;
  v.Zarm[p] = z;
  v.is_left[p] = p % 2 == 0;
  v.lat_sign[p] = v.is_left[p] ? -1.0f : 1.0f;
  for (int el = 0; el < els; el++) {
    v.s[p][el] = v.element_len[p] * chord;
    v.mac[p][el] = chord;
  }
  f.cos_act_dihed[p] = f.cos_act_sweep[p] = 1.0f;
  f.sin_act_dihed[p] = f.sin_act_sweep[p] = 0.0f;
  f.CL_grndeffect[p] = f.CD_grndeffect[p] = 1.0f;
  linear_section(p);
}

// The part's ratios as a two-dimensional section: no finite-wing reduction.
void as_section(int p) {
  veh_struct& v = veh[0];
  v.al_D_al0[p] = v.cl_D_cl0[p] = v.cm_D_cm0[p] = 1.0f;
  v.AR[p] = 1000.0f;
  v.e[p] = 1.0f;
  v.alpha_max[p] = 20.0f;
}

// Flying level at speed V (m/s) with pitch `the` (deg), high above a flat
// ground, still air; the air at the centre of gravity refreshed.
void fly(float V, float the) {
  fm_harness::place(0.0, 2000.0, 0.0, 0.0f, the, 0.0f, 0.0f, 0.0f, -V);
  flt_struct& f = flt[0];
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
}

// The phase run n times from fresh per-part totals; returns the path lift
// of parts lo..hi from the last run.
float wing_lift(int n, int lo, int hi) {
  flt_struct& f = flt[0];
  for (int k = 0; k < n; k++) {
    for (int p = 0; p < 73; p++) f.nrml_force_path[p] = f.axil_force_path[p] = 0.0f;
    f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = f.L = f.M = f.N = 0.0f;
    wing_element_forces();
  }
  float L = 0.0f;
  for (int p = lo; p <= hi; p++) L += f.nrml_force_path[p];
  return L;
}

TEST(WingPhase, OneElementInUniformFlowLiftsItsTableCoefficient) {
  fm_harness::init();
  panel(9, 0.0f, 0.0f, 1.0f, 1.0f, 1);
  as_section(9);
  veh[0].incidence[9][0] = 3.0f;
  const float V = 40.0f;
  fly(V, 2.0f);
  const float q = 0.5f * con.lcl_r_met * V * V;
  const float mach = V / con.lcl_a, k = 1.0f / std::sqrt(1.0f - mach * mach);
  // The first sub-step has no centroid yet; from the second on the element
  // reads its table at incidence plus pitch.
  const float L = wing_lift(2, 9, 9);
  EXPECT_NEAR(flt[0].alpha_el[9][0][0], 5.0f, 1e-3);
  EXPECT_NEAR(flt[0].v_el[9][0][0], V, 1e-3);
  EXPECT_NEAR(flt[0].Q_centroid_MULT[9][0], 1.0f, 1e-6);
  EXPECT_NEAR(L, q * 1.0f * 0.5f * k, 1e-3 * q);
  // Lift acts up and drag aft, at the element's centre half a metre out.
  EXPECT_NEAR(flt[0].axil_force_path[9], q * (0.01f + 0.25f * k * k / (kPi * 1000.0f)), 1e-4 * q);
  EXPECT_LT(flt[0].L, 0.0f);  // lift on the right wing rolls left
}

TEST(WingPhase, FiniteWingLiftSlopeFollowsLiftingLineTheory) {
  // A rectangular wing of aspect ratio 8 in two panels, built up as a load
  // builds it, at Mach 0.12.
  struct Case {
    float semispan, chord;
  } cases[] = {{5.0f, 1.25f}, {6.0f, 1.0f}};
  for (const Case& c : cases) {
    fm_harness::init();
    veh_struct& v = veh[0];
    panel(8, 0.0f, 0.0f, c.semispan, c.chord, 10);
    panel(9, 0.0f, 0.0f, c.semispan, c.chord, 10);
    acf_build_wings(0);
    const float AR = v.AR[9], e = v.e[9];
    EXPECT_NEAR(AR, 2.0f * c.semispan / c.chord, 1e-3);
    const float V = 40.0f, q = 0.5f * con.lcl_r_met * V * V, S = 2.0f * c.semispan * c.chord;
    fly(V, 0.0f);
    const float cl0 = wing_lift(3, 8, 9) / (q * S);
    fly(V, 4.0f);
    const float cl4 = wing_lift(3, 8, 9) / (q * S);
    const float a = 0.1f * 180.0f / kPi;  // per radian
    const float theory = a / (1.0f + a / (kPi * e * AR)) * kPi / 180.0f;
    EXPECT_NEAR(cl0, 0.0f, 1e-4);
    EXPECT_NEAR((cl4 - cl0) / 4.0f, theory, 0.05f * theory) << AR << " " << e;
  }
}

TEST(WingPhase, DownwashLagsOneSubStepAndVanishesAtMachOne) {
  fm_harness::init();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  panel(9, 0.0f, 0.0f, 4.0f, 1.0f, 2);    // wing
  panel(17, 0.0f, 4.0f, 1.5f, 0.8f, 2);   // tail behind it
  as_section(9);
  as_section(17);
  v.spec_wash[9] = 2.0f;
  v.in_downwash[17][9][0] = v.in_downwash[17][9][1] = 1;
  for (int p : {9, 17}) f.Q_centroid_MULT[p][0] = 1.0f;
  fly(40.0f, 4.0f);

  wing_lift(1, 9, 17);
  // The tail flew this sub-step without downwash; the wing's lift throws it.
  EXPECT_NEAR(f.alpha_el[17][0][0], 4.0f, 1e-3);
  float thrown = 0.0f;
  for (int el = 0; el < 2; el++) thrown += 0.4f * 2.0f / 2.0f;  // cl 0.4 each
  const float mach = 40.0f / con.lcl_a, k = 1.0f / std::sqrt(1.0f - mach * mach);
  EXPECT_NEAR(f.downwash_deg[17][0], -thrown * k, 1e-3);
  EXPECT_EQ(f.downwash_deg[9][0], 0.0f);
  wing_lift(1, 9, 17);
  EXPECT_NEAR(f.alpha_el[17][0][0], 4.0f - thrown * k, 1e-3);

  f.Mach = 1.0f;
  wing_lift(1, 9, 17);
  EXPECT_EQ(f.downwash_deg[17][0], 0.0f);
  EXPECT_EQ(f.downwash_deg[17][1], 0.0f);
}

TEST(WingPhase, SlipstreamReachesOutToItsRadiusDownstreamOnly) {
  // A disc of radius 1 m, 2 m ahead of the wing's root line, adding 10 m/s;
  // one element of 0.2 m whose centre is `dis` out from the axis.
  struct Case {
    float dis, z, rat;
  } cases[] = {
      {0.3f, 0.0f, 1.0f},   {0.625f, 0.0f, 1.0f},  // within half the wash radius
      {1.0f, 0.0f, 0.4f},   {1.25f, 0.0f, 0.0f},   // at the wash radius: none
      {1.4f, 0.0f, 0.0f},   {0.3f, -3.0f, 0.0f},   // ahead of the disc: none
  };
  for (const Case& c : cases) {
    fm_harness::init();
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.num_engines = v.num_thrustpoints = 1;
    v.engn_type[0] = 0;
    v.semilen_SEG[0] = 1.0f;
    f.POINT_XYZ[0][2] = -2.0f;
    f.POINT_DVinc[0] = 10.0f;
    panel(9, c.dis - 0.1f, c.z, 0.2f, 1.0f, 1);
    as_section(9);
    fly(40.0f, 0.0f);
    wing_lift(1, 9, 9);
    EXPECT_NEAR(f.propwash_rat[9][0], c.rat, 1e-3) << c.dis << " " << c.z;
    EXPECT_NEAR(f.v_el[9][0][0], 40.0f + 10.0f * c.rat, 1e-2) << c.dis << " " << c.z;
  }
  // No flow along the axis: nothing to follow, nothing washed.
  fm_harness::init();
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].semilen_SEG[0] = 1.0f;
  flt[0].POINT_XYZ[0][2] = -2.0f;
  flt[0].POINT_DVinc[0] = -40.0f;
  panel(9, 0.2f, 0.0f, 0.2f, 1.0f, 1);
  as_section(9);
  fly(40.0f, 0.0f);
  wing_lift(1, 9, 9);
  EXPECT_EQ(flt[0].propwash_rat[9][0], 0.0f);
  EXPECT_TRUE(std::isfinite(flt[0].v_el[9][0][0]));
}

TEST(WingPhase, SweepSideslipAndBlowingSetTheElementsSpeed) {
  // Panels swept 30 degrees each side; a crosswind gives sideslip, which
  // adds to the sweep one side and takes from it on the other.
  struct Case {
    float delta_fac, wind_x;
  } cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 8.0f}, {0.0f, -8.0f}, {0.5f, 8.0f}};
  for (const Case& c : cases) {
    fm_harness::init();
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    for (int p : {8, 9}) {
      panel(p, 0.0f, 0.0f, 2.0f, 1.0f, 1);
      as_section(p);
      v.sweepnow[p] = 30.0f;
      f.sin_act_sweep[p] = 0.5f;
      f.cos_act_sweep[p] = std::cos(30.0f * kPi / 180.0f);
      v.delta_fac[p] = c.delta_fac;
    }
    atm.wind_X_msc = c.wind_x;
    fly(40.0f, 0.0f);
    wing_lift(1, 8, 9);
    const float airspeed = std::sqrt(40.0f * 40.0f + c.wind_x * c.wind_x);
    // Sideslip from the two speeds alone: 8 m/s across 40 gives 11.31 degrees.
    const float beta = std::atan2(c.wind_x, 40.0f) * 180.0f / kPi;
    EXPECT_NEAR(f.beta, beta, 0.01f) << c.wind_x;
    for (int p : {8, 9}) {
      const float side = p == 9 ? 1.0f : -1.0f;
      const float cs = std::cos((30.0f + beta * side) * kPi / 180.0f);
      const float fac = cs + c.delta_fac * (1.0f - cs);
      EXPECT_NEAR(f.v_el[p][0][0], airspeed * fac, 0.01f) << p << " " << c.delta_fac << " " << c.wind_x;
    }
  }

  // Blowing over a flap, and over the other surfaces only when all are blown.
  struct Blow {
    bool flap, all;
    int prop_mode;
    float gain;
  } blows[] = {{true, false, 1, 4.0f}, {false, false, 1, 0.0f}, {false, true, 1, 4.0f}, {true, false, 3, 0.0f}};
  for (const Blow& b : blows) {
    fm_harness::init();
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    panel(9, 0.0f, 0.0f, 1.0f, 1.0f, 1);
    as_section(9);
    v.flap[9][0] = b.flap;
    v.ail1[9][0] = !b.flap;
    v.blow_all_controls = b.all;
    v.blown_flap_add_speed = 10.0f;
    f.blown_flap_engage_rat = 0.5f;
    f.CONT_thro_use[0] = 0.8f;
    f.CONT_prop_mode[0] = b.prop_mode;
    fly(40.0f, 0.0f);
    wing_lift(1, 9, 9);
    EXPECT_NEAR(f.v_el[9][0][0], 40.0f + b.gain, 1e-3) << b.flap << b.all << b.prop_mode;
  }
}

// ---- the trainer ----

void load_trainer() { design_fixture::load(aircraft_designs::build_trainer); }

TEST(WingPhase, TrainerAtCruiseLiftsItsWeightAtASmallAngle) {
  load_trainer();
  fm_harness::opt.fixed_attitude = true;
  const float V = 55.0f;  // about 107 kt
  float lift[13];
  float weight = 0.0f;
  for (int k = 0; k < 13; k++) {
    const float the = -4.0f + (float)k;
    for (int n = 0; n < 3; n++) {
      fm_harness::place(0.0, 1000.0, 0.0, 0.0f, the, 0.0f, 0.0f, 0.0f, -V);
      fm_harness::frame(1.0f / 30.0f);
    }
    lift[k] = flt[0].lift_path_axis;
    weight = flt[0].m_total * con.g;
  }
  ASSERT_GT(weight, 5000.0f);
  // Lift grows with the angle, and meets the weight between -2.5 and 4
  // degrees: empty, at 107 kt, the wing's 3.5 degrees of incidence carry it
  // with the fuselage a little nose down.
  for (int k = 1; k < 13; k++) EXPECT_GT(lift[k], lift[k - 1]) << k;
  int cross = -1;
  for (int k = 1; k < 13; k++)
    if (lift[k - 1] < weight && lift[k] >= weight) cross = k;
  ASSERT_GE(cross, 0) << lift[0] << " .. " << lift[12] << " weight " << weight;
  const float alpha = -4.0f + (float)(cross - 1) + (weight - lift[cross - 1]) / (lift[cross] - lift[cross - 1]);
  EXPECT_GT(alpha, -2.5f);
  EXPECT_LT(alpha, 4.0f);
  // The lift curve of the whole aircraft on its wing area: that of a light
  // aircraft's wing of aspect ratio about 7, with a little from the tail.
  float S = 0.0f;
  for (int p = 8; p <= 15; p++)
    for (int el = 0; el < veh[0].els[p]; el++) S += veh[0].s[p][el];
  const float q = 0.5f * con.lcl_r_met * V * V;
  const float slope = (lift[8] - lift[4]) / 4.0f / (q * S);
  EXPECT_GT(slope, 0.07f);
  EXPECT_LT(slope, 0.1f);
}

}  // namespace
