// The airfoil coefficients of an element: the table lookup with its angle
// reduction, slat and stall flag; the blend of the four sets; the
// compressibility and induced-drag corrections; the supersonic double wedge;
// and the element force.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/flight/fm_airfoil.h"
#include "simulator/flight/tests/fm_harness.h"

namespace {

constexpr int P = 8;  // a wing part

void name_all(const char* r0, const char* r1, const char* t0, const char* t1) {
  veh_struct& v = veh[0];
  std::strncpy(v.Rafl0[P], r0, 39);
  std::strncpy(v.Rafl1[P], r1, 39);
  std::strncpy(v.Tafl0[P], t0, 39);
  std::strncpy(v.Tafl1[P], t1, 39);
}

// Every set a constant table unless a test fills it; the part's ratios 1,
// no ground effect, the centroid at mid-span, one element, low speed.
void neutral_part() {
  fm_harness::init();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.part_eq[P] = 1;
  v.els[P] = 1;
  v.s[P][0] = 2.0f;
  v.mac[P][0] = 1.0f;
  v.al_D_al0[P] = v.cl_D_cl0[P] = v.cm_D_cm0[P] = 1.0f;
  v.AR[P] = 8.0f;
  v.e[P] = 1.0f;
  v.alpha_max[P] = 15.0f;
  f.Q_centroid_MULT[P][0] = 1.0f;
  f.CL_grndeffect[P] = 1.0f;
  f.CD_grndeffect[P] = 0.0f;  // no induced drag unless a test asks for it
  name_all("a.afl", "a.afl", "a.afl", "a.afl");
  airfoil_struct& a = v.afl[P];
  for (int rt = 0; rt < 2; rt++)
    for (int re = 0; re < 2; re++) {
      a.re_num[rt][re] = 1.0f;
      a.clM[rt][re] = 0.1f;
      a.mach_div[rt] = 0.9f;
      for (int i = 0; i < AFL_ROWS; i++) {
        a.cl[rt][re][i] = 0.5f;
        a.cd[rt][re][i] = 0.01f;
        a.cm[rt][re][i] = -0.05f;
      }
    }
}

// Set (RT, Re) of the part with cl equal to the row's angle, or to its index.
void cl_is_angle(int rt, int re) {
  for (int i = 0; i < AFL_ROWS; i++) veh[0].afl[P].cl[rt][re][i] = ret_alpha(i);
}
void cl_is_row(int rt, int re) {
  for (int i = 0; i < AFL_ROWS; i++) veh[0].afl[P].cl[rt][re][i] = (float)i;
}

float lookup_cl(float alpha) {
  float cl, cd, cm;
  subsonic_co_lookup(alpha, &cl, &cd, &cm, P, 0, 0, 0, 0);
  return cl;
}

TEST(AirfoilLookup, TablePositionIsComputedFromTheAngle) {
  neutral_part();
  cl_is_row(0, 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    float alpha, row;
  } rows[] = {
      {-20.0f, 160.0f}, {20.0f, 560.0f}, {-180.0f, 0.0f}, {179.0f, 719.0f}, {180.0f, 719.0f},
      {0.0f, 360.0f},   {0.05f, 360.5f}, {-90.5f, 89.5f}, {25.5f, 565.5f},
      // a non-finite angle reads the zero row, never outside the table
      {nan, 360.0f},    {inf, 360.0f},   {-inf, 360.0f},
  };
  for (const Row& r : rows) EXPECT_NEAR(lookup_cl(r.alpha), r.row, 1e-3) << r.alpha;
}

TEST(AirfoilLookup, AngleReducedForTheFiniteWingAndFadedOutAtLargeAngles) {
  neutral_part();
  cl_is_angle(0, 0);
  veh_struct& v = veh[0];
  airfoil_struct& a = v.afl[P];
  // Without reduction the angle is read as it is.
  for (float al : {-50.0f, -7.3f, 0.0f, 12.25f, 60.0f}) EXPECT_NEAR(lookup_cl(al), al, 1e-3) << al;

  v.al_D_al0[P] = 0.5f;
  struct Row {
    float clB, clM, alpha, reduced;
  } rows[] = {
      {0.0f, 0.1f, 10.0f, 5.0f},
      {0.0f, 0.1f, 55.0f, 41.25f},  // halfway between ra (27.5) and alpha
      {0.0f, 0.1f, -55.0f, -41.25f},
      {0.0f, 0.1f, 90.0f, 90.0f},
      {0.0f, 0.1f, 120.0f, 120.0f},
      {0.2f, 0.1f, 10.0f, 4.0f},  // about the zero-lift angle, -2 degrees
      {0.2f, 0.0f, 10.0f, 5.0f},  // no slope: zero-lift angle 0, not infinite
  };
  for (const Row& r : rows) {
    a.clB[0][0] = r.clB;
    a.clM[0][0] = r.clM;
    EXPECT_NEAR(lookup_cl(r.alpha), r.reduced, 1e-3) << r.clB << " " << r.clM << " " << r.alpha;
  }
  // The centroid multiplier reduces the angle the same way.
  a.clB[0][0] = 0.0f;
  v.al_D_al0[P] = 1.0f;
  flt[0].Q_centroid_MULT[P][0] = 0.5f;
  EXPECT_NEAR(lookup_cl(8.0f), 4.0f, 1e-3);
}

TEST(AirfoilLookup, SlatStretchesTheAngleLiftAndStallAndOnlyPositiveStallFlags) {
  neutral_part();
  cl_is_angle(0, 0);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.alpha_max[P] = 11.0f;
  v.slat_effect[P] = 1.2f;
  f.slat_rat = 1.0f;

  float cl, cd, cm;
  subsonic_co_lookup(12.0f, &cl, &cd, &cm, P, 0, 0, 0, 0);
  EXPECT_NEAR(cl, 12.0f, 1e-3);  // no slat on the element: read as it is
  EXPECT_EQ(f.stalled[P], 1);

  v.slat[P][0] = 1;
  subsonic_co_lookup(12.0f, &cl, &cd, &cm, P, 0, 0, 0, 0);
  EXPECT_NEAR(cl, 10.0f * 1.2f, 1e-3);  // angle 12 / 1.2, lift times 1.2
  EXPECT_EQ(f.stalled[P], 0);
  subsonic_co_lookup(16.5f, &cl, &cd, &cm, P, 0, 0, 0, 0);
  EXPECT_EQ(f.stalled[P], 1);  // 13.75 past 1.2 * 11
  subsonic_co_lookup(-40.0f, &cl, &cd, &cm, P, 0, 0, 0, 0);
  EXPECT_EQ(f.stalled[P], 0);  // a negative stall is not flagged

  f.slat_rat = 0.5f;  // half out: a factor of 1.1
  subsonic_co_lookup(11.0f, &cl, &cd, &cm, P, 0, 0, 0, 0);
  EXPECT_NEAR(cl, 11.0f, 1e-3);
}

void fill(int rt, int re, float cl, float cd = 0.01f, float cm = -0.05f) {
  airfoil_struct& a = veh[0].afl[P];
  for (int i = 0; i < AFL_ROWS; i++) {
    a.cl[rt][re][i] = cl;
    a.cd[rt][re][i] = cd;
    a.cm[rt][re][i] = cm;
  }
}

// The element's chord set for a Reynolds number (millions) at 50 m/s.
void element_at_reynolds(float re_meg) {
  flt[0].v_el[P][0][0] = 50.0f;
  veh[0].mac[P][0] = re_meg * 1e6f * con.planet_mu_air / (con.lcl_r_met * 50.0f);
}

float subsonic_cl(float mach = 0.0f) {
  float cl, cd, cm;
  Fco_subsonic(0.0f, 0.9f, mach, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
  return cl;
}

TEST(AirfoilSets, BlendedByReynoldsNumberAndSpan) {
  neutral_part();
  veh_struct& v = veh[0];
  airfoil_struct& a = v.afl[P];
  name_all("r0.afl", "r1.afl", "t0.afl", "t1.afl");
  fill(0, 0, 1.0f);
  fill(0, 1, 3.0f);
  fill(1, 0, 1.0f);
  fill(1, 1, 3.0f);
  a.re_num[0][0] = a.re_num[1][0] = 1.0f;
  a.re_num[0][1] = a.re_num[1][1] = 3.0f;
  struct Row {
    float re, cl;
  } rows[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {2.5f, 2.5f}, {5.0f, 3.0f}};
  for (const Row& r : rows) {
    element_at_reynolds(r.re);
    EXPECT_NEAR(subsonic_cl(), r.cl, 1e-4) << r.re;
  }
  // Equal Reynolds numbers: the mean, whatever the element's.
  a.re_num[0][0] = a.re_num[0][1] = a.re_num[1][0] = a.re_num[1][1] = 2.0f;
  element_at_reynolds(0.3f);
  EXPECT_NEAR(subsonic_cl(), 2.0f, 1e-4);

  // Root (mean 2) to tip (5) across four elements: element 1 sits at 1.5 / 4.
  fill(1, 0, 5.0f);
  fill(1, 1, 5.0f);
  v.els[P] = 4;
  v.mac[P][1] = 1.0f;
  flt[0].v_el[P][1][0] = 50.0f;
  float cl, cd, cm;
  Fco_subsonic(0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 1, 0);
  EXPECT_NEAR(cl, 2.0f + 0.375f * 3.0f, 1e-4);
  v.els[P] = 0;  // no elements: the mean of root and tip
  EXPECT_NEAR(subsonic_cl(), 3.5f, 1e-4);
}

TEST(AirfoilSets, EqualNamesAreCopiedNotLookedUpAgain) {
  neutral_part();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  fill(0, 0, 0.7f);
  fill(0, 1, nan, nan, nan);
  fill(1, 0, nan, nan, nan);
  fill(1, 1, nan, nan, nan);
  element_at_reynolds(2.0f);
  float cl, cd, cm;
  Fco_subsonic(0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
  EXPECT_FLOAT_EQ(cl, 0.7f);
  EXPECT_FLOAT_EQ(cd, 0.01f);
  EXPECT_FLOAT_EQ(cm, -0.05f);

  // Only the root's lookup decides the stall flag then.
  veh[0].alpha_max[P] = 5.0f;
  flt[0].alpha_el[P][0][0] = 8.0f;
  Fco_subsonic(0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
  EXPECT_EQ(flt[0].stalled[P], 1);

  // Different tip names read the tip's own (here broken) table.
  name_all("a.afl", "a.afl", "b.afl", "b.afl");
  EXPECT_TRUE(std::isnan(subsonic_cl()));
}

// A part of one section throughout skips the blends; its coefficients must
// be bit for bit those of four equal tables under four names, which are
// blended: at Reynolds numbers below, between and above the sets', with
// equal set numbers, at root and tip elements, for zeros of either sign.
TEST(AirfoilSets, OneSectionGivesWhatBlendingEqualTablesGives) {
  struct Case {
    float re0, re1, re_el;
    int el, els;
  } cases[] = {{1.0f, 3.0f, 0.5f, 0, 1}, {1.0f, 3.0f, 2.2f, 1, 4}, {1.0f, 3.0f, 9.0f, 3, 4},
               {2.0f, 2.0f, 0.7f, 2, 5}, {3.0f, 1.0f, 2.0f, 0, 3}};
  for (const Case& c : cases)
    for (const float alpha : {-30.0f, -4.0f, 0.0f, 7.3f, 25.0f}) {
      float out[2][3];
      for (int named = 0; named < 2; named++) {
        neutral_part();
        veh_struct& v = veh[0];
        airfoil_struct& a = v.afl[P];
        for (int rt = 0; rt < 2; rt++)
          for (int re = 0; re < 2; re++) {
            a.re_num[rt][re] = re == 0 ? c.re0 : c.re1;
            for (int i = 0; i < AFL_ROWS; i++) {
              a.cl[rt][re][i] = 0.01f * (float)(i - 300);
              a.cd[rt][re][i] = i % 7 == 0 ? -0.0f : 0.002f * (float)(i % 13);
              a.cm[rt][re][i] = i % 2 == 0 ? -0.0f : -0.001f * (float)i;
            }
          }
        if (named) name_all("r0.afl", "r1.afl", "t0.afl", "t1.afl");
        v.els[P] = c.els;
        v.mac[P][c.el] = c.re_el * 1e6f * con.planet_mu_air / (con.lcl_r_met * 50.0f);
        flt[0].v_el[P][c.el][0] = 50.0f;
        flt[0].alpha_el[P][c.el][0] = alpha;
        Fco_subsonic(0.0f, 0.9f, 0.2f, 0.0f, 0.0f, 0.0f, &out[named][0], &out[named][1], &out[named][2], P, c.el, 0);
      }
      EXPECT_EQ(std::memcmp(out[0], out[1], sizeof out[0]), 0)
          << "Re " << c.re_el << " el " << c.el << " alpha " << alpha << ": " << out[0][0] << " " << out[0][1] << " "
          << out[0][2] << " against " << out[1][0] << " " << out[1][1] << " " << out[1][2];
    }
}

TEST(AirfoilCorrections, CompressibilityDragRiseIncrementsAndInducedDrag) {
  neutral_part();
  flt_struct& f = flt[0];
  element_at_reynolds(1.0f);
  struct Row {
    float mach, drag_div, cl, cd;
  } rows[] = {
      {0.0f, 0.8f, 0.5f, 0.01f},
      {0.5f, 0.8f, 0.5f * 1.1547005f, 0.01f},
      // 0.9 is taken as 0.85 for the lift; the drag rises from the onset
      // 0.8 - 0.2 cl with the square of the excess and, from 0.108 below
      // it, with 20 times the fourth power
      {0.9f, 0.8f, 0.5f * 1.8983160f,
       0.01f + 2.5f * 0.2898316f * 0.2898316f + 20.0f * 0.3978316f * 0.3978316f * 0.3978316f * 0.3978316f},
  };
  for (const Row& r : rows) {
    float cl, cd, cm;
    Fco_subsonic(0.0f, r.drag_div, r.mach, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
    EXPECT_NEAR(cl, r.cl, 1e-4) << r.mach;
    EXPECT_NEAR(cd, r.cd, 1e-4) << r.mach;
    EXPECT_NEAR(cm, -0.05f * r.cl / 0.5f, 1e-4) << r.mach;
  }

  // Increments add before the corrections; a drag that goes negative is 0.
  float cl, cd, cm;
  Fco_subsonic(0.0f, 0.9f, 0.0f, 0.2f, -0.05f, 0.01f, &cl, &cd, &cm, P, 0, 0);
  EXPECT_NEAR(cl, 0.7f, 1e-5);
  EXPECT_EQ(cd, 0.0f);
  EXPECT_NEAR(cm, -0.04f, 1e-5);

  // Induced drag cl^2 / (pi e AR); sideslip in the wing's plane lowers the
  // effective aspect ratio to 1/AR at 90 degrees, not so for a fin.
  f.CD_grndeffect[P] = 1.0f;
  struct Slip {
    float beta, dihedral, cdi;
  } slips[] = {
      {0.0f, 0.0f, 0.25f / (3.1415927f * 8.0f)},
      {90.0f, 0.0f, 0.25f / (3.1415927f * 0.125f)},
      {90.0f, 90.0f, 0.25f / (3.1415927f * 8.0f)},
  };
  for (const Slip& s : slips) {
    f.beta = s.beta;
    veh[0].dihednow[P] = s.dihedral;
    Fco_subsonic(0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
    EXPECT_NEAR(cd, 0.01f + s.cdi, 1e-4) << s.beta << " " << s.dihedral;
  }
}

// A propeller's or lift fan's blade element takes no induced drag of its
// own: its disc's momentum inflow already carries that loss. A rotor's
// blade (main, tail or gyro rotor) and a wing keep it.
TEST(AirfoilCorrections, InducedDragOnWingsAndRotorBladesNotOnPropellerBlades) {
  struct Row {
    int part, kind;
    bool induced;
  } rows[] = {{P, 0, true}, {0, 0, false}, {0, 1, false}, {0, 6, false},
              {0, 3, true}, {0, 5, true},  {0, 7, true}};
  for (const Row& r : rows) {
    neutral_part();
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    f.CD_grndeffect[P] = 1.0f;
    if (r.part != P) {  // the wing part's data on disc 0
      const int d = r.part;
      v.part_eq[d] = 1;
      v.els[d] = v.els[P];
      v.s[d][0] = v.s[P][0];
      v.mac[d][0] = v.mac[P][0];
      v.al_D_al0[d] = v.cl_D_cl0[d] = v.cm_D_cm0[d] = 1.0f;
      v.AR[d] = v.AR[P];
      v.e[d] = v.e[P];
      v.alpha_max[d] = v.alpha_max[P];
      f.Q_centroid_MULT[d][0] = 1.0f;
      f.CL_grndeffect[d] = 1.0f;
      f.CD_grndeffect[d] = 1.0f;
      std::memcpy(v.Rafl0[d], v.Rafl0[P], sizeof v.Rafl0[d]);
      std::memcpy(v.Rafl1[d], v.Rafl1[P], sizeof v.Rafl1[d]);
      std::memcpy(v.Tafl0[d], v.Tafl0[P], sizeof v.Tafl0[d]);
      std::memcpy(v.Tafl1[d], v.Tafl1[P], sizeof v.Tafl1[d]);
      std::memcpy(&v.afl[d], &v.afl[P], sizeof v.afl[d]);
      v.prop_type[d] = r.kind;
    }
    float cl, cd, cm;
    Fco_subsonic(0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, r.part, 0, 0);
    const float cdi = r.induced ? 0.25f / (3.1415927f * 8.0f) : 0.0f;
    EXPECT_NEAR(cd, 0.01f + cdi, 1e-5) << "part " << r.part << " kind " << r.kind;
  }
}

TEST(AirfoilSupersonic, DoubleWedgeAgainstLinearTheory) {
  neutral_part();
  struct Row {
    float trat, mach, alpha, cl, cd, cm;
  } rows[] = {
      {0.05f, 2.0f, 2.0f, 0.080263f, 0.013168f, -0.019263f},
      {0.0f, 3.0f, 5.0f, 0.12294f, 0.015356f, -0.029506f},
      {0.0f, 5.0f, 5.0f, 0.12294f, 0.015356f, -0.029506f},  // taken as Mach 3
  };
  for (const Row& r : rows) {
    flt[0].alpha_el[P][0][0] = r.alpha;
    float cl, cd, cm;
    Fco_supersonic(r.trat, r.mach, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, P, 0, 0);
    EXPECT_NEAR(cl, r.cl, 2e-5) << r.mach;
    EXPECT_NEAR(cd, r.cd, 2e-5) << r.mach;
    EXPECT_NEAR(cm, r.cm, 2e-5) << r.mach;
    const float m = std::fmin(r.mach, 3.0f);
    const float b = std::sqrt(m * m - 1.0f), al = r.alpha * 3.1415927f / 180.0f, tau = std::atan(r.trat);
    EXPECT_NEAR(cl, 4.0f * al / b, 0.005f * 4.0f * al / b);
    EXPECT_NEAR(cd, 4.0f * (al * al + tau * tau) / b + 0.0046f, 0.005f * cd);
  }
  // Wing elements take the control increments, blade stations do not.
  flt[0].alpha_el[0][0][0] = flt[0].alpha_el[P][0][0] = 2.0f;
  float cl8, cl0, cd, cm;
  Fco_supersonic(0.05f, 2.0f, 0.1f, 0.0f, 0.0f, &cl8, &cd, &cm, P, 0, 0);
  Fco_supersonic(0.05f, 2.0f, 0.1f, 0.0f, 0.0f, &cl0, &cd, &cm, 0, 0, 0);
  EXPECT_NEAR(cl8 - cl0, 0.1f, 1e-6);
}

TEST(ElementForce, MachChoosesTheRoutineAndTheFlowTurnSwapsLiftAndDrag) {
  neutral_part();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.afl[P].t_rat[0] = v.afl[P].t_rat[1] = 0.05f;
  f.alpha_el[P][0][0] = 2.0f;
  float lift, drag, momt;

  // Mach 0.999 is still subsonic, with the factor of 0.85.
  f.v_el[P][0][0] = 0.999f * con.lcl_a;
  EXPECT_NEAR(F_el_force(0, 0, 0, &lift, &drag, &momt, P, 0, 0), 0.5f * 1.8983160f, 1e-4);
  // Mach 1.0 runs the supersonic routine at 1.1.
  f.v_el[P][0][0] = con.lcl_a;
  float cl, cd, cm;
  Fco_supersonic(0.05f, 1.1f, 0, 0, 0, &cl, &cd, &cm, P, 0, 0);
  EXPECT_FLOAT_EQ(F_el_force(0, 0, 0, &lift, &drag, &momt, P, 0, 0), cl);

  // Low speed: force = coefficient * S * rho V^2 / 2, turned by del_dir.
  f.v_el[P][0][0] = 40.0f;
  const float m = 40.0f / con.lcl_a, k = 1.0f / std::sqrt(1.0f - m * m);
  const float q_s = 0.5f * con.lcl_r_met * 40.0f * 40.0f * v.s[P][0];
  struct Row {
    float del_dir, lift, drag;
  } rows[] = {
      {0.0f, 0.5f * k * q_s, 0.01f * q_s},
      {90.0f, 0.01f * q_s, -0.5f * k * q_s},
  };
  for (const Row& r : rows) {
    f.del_dir[P][0][0] = r.del_dir;
    EXPECT_NEAR(F_el_force(0, 0, 0, &lift, &drag, &momt, P, 0, 0), 0.5f * k, 1e-5);
    EXPECT_NEAR(lift, r.lift, 1e-4 * q_s) << r.del_dir;
    EXPECT_NEAR(drag, r.drag, 1e-4 * q_s) << r.del_dir;
    EXPECT_NEAR(momt, -0.05f * k * q_s * v.mac[P][0], 1e-4 * q_s);
  }
  // At rest: no force, and still the looked-up lift coefficient.
  f.v_el[P][0][0] = 0.0f;
  EXPECT_NEAR(F_el_force(0, 0, 0, &lift, &drag, &momt, P, 0, 0), 0.5f, 1e-5);
  EXPECT_EQ(lift, 0.0f);
  EXPECT_EQ(drag, 0.0f);
  EXPECT_EQ(momt, 0.0f);
}

}  // namespace
