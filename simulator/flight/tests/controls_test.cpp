// Control surfaces on a wing element: the chord ratio a surface takes, and
// the increments each kind of surface adds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_controls.h"
#include "simulator/flight/fm_controls.h"
#include "simulator/flight/tests/fm_harness.h"

namespace {

constexpr float kPi = 3.1415927f;
inline float sind(float d) { return std::sin(std::fabs(d) * kPi / 180.0f); }

// Parts 8 (left), 9 (right) and 18 (fin) of four elements, a constant chord,
// every surface a quarter of the chord along the whole span; section slope
// 0.1 per degree and an angle ratio of 0.8.
void surfaces() {
  fm_harness::init();
  veh_struct& v = veh[0];
  for (int p : {8, 9, 18}) {
    v.part_eq[p] = 1;
    v.els[p] = 4;
    v.Croot[p] = v.Ctip[p] = 1.5f;
    v.al_D_al0[p] = 0.8f;
    v.is_left[p] = p == 8;
    for (int rt = 0; rt < 2; rt++) {
      v.afl[p].t_rat[rt] = 0.12f;
      for (int re = 0; re < 2; re++) v.afl[p].clM[rt][re] = 0.1f;
    }
    for (float* r : {v.ail1_elR, v.ail2_elR, v.spo1_elR, v.spo2_elR, v.yawb_elR, v.elev_elR, v.rudd_elR,
                     v.flap_elR, v.sbrk_elR})
      r[p] = 0.0f;
    for (float* t : {v.ail1_elT, v.ail2_elT, v.spo1_elT, v.spo2_elT, v.yawb_elT, v.elev_elT, v.rudd_elT,
                     v.flap_elT, v.sbrk_elT})
      t[p] = 4.0f;
  }
  for (float* c : {&v.ail1_cratR, &v.ail1_cratT, &v.ail2_cratR, &v.ail2_cratT, &v.spo1_cratR, &v.spo1_cratT,
                   &v.spo2_cratR, &v.spo2_cratT, &v.yawb_cratR, &v.yawb_cratT, &v.elev_cratR, &v.elev_cratT,
                   &v.rudd_cratR, &v.rudd_cratT, &v.flap_cratR, &v.flap_cratT, &v.sbrk_cratR, &v.sbrk_cratT})
    *c = 0.25f;
  v.con_smooth = 2;
  v.flap_detents = 2;
  v.flap_dn[2] = 40.0f;
  v.flap_cl = 0.9f;
  v.flap_cd = 0.08f;
  v.flap_cm = -0.12f;
}

struct Inc {
  float al = 0, cl = 0, cd = 0, cm = 0;
};
Inc effect(int p, int con_type, float def, int is_end) {
  Inc i;
  set_con_eff(p, 1, con_type, def, &i.al, &i.cl, &i.cd, &i.cm, is_end);
  return i;
}

TEST(ControlChord, SurfaceChordRunsFromRootToTipStation) {
  surfaces();
  veh_struct& v = veh[0];
  // A tapered part (chord 2 m to 1 m over four elements) with a flap from
  // station 1 (30 % of the chord) to station 3 (20 %).
  v.Croot[8] = 2.0f;
  v.Ctip[8] = 1.0f;
  v.flap_elR[8] = 1.0f;
  v.flap_elT[8] = 3.0f;
  v.flap_cratR = 0.3f;
  v.flap_cratT = 0.2f;
  EXPECT_NEAR(control_crat(0, 8, 1.0f, 7), 0.3f, 1e-6);
  EXPECT_NEAR(control_crat(0, 8, 3.0f, 7), 0.2f, 1e-6);
  // Midway: the surface chord (0.525 + 0.25) / 2 over the chord 1.5.
  EXPECT_NEAR(control_crat(0, 8, 2.0f, 7), 0.3875f / 1.5f, 1e-6);
  // Equal stations: the mean of the two ratios there.
  v.flap_elT[8] = 1.0f;
  EXPECT_NEAR(control_crat(0, 8, 1.0f, 7), 0.25f, 1e-6);
  // Kinds outside the table, and a pointed tip, have no surface.
  EXPECT_EQ(control_crat(0, 8, 1.0f, 9), 0.0f);
  EXPECT_EQ(control_crat(0, 8, 1.0f, -1), 0.0f);
  v.Ctip[8] = 0.0f;
  v.flap_elR[8] = 0.0f;
  v.flap_elT[8] = 4.0f;
  EXPECT_EQ(control_crat(0, 8, 4.0f, 7), 0.0f);
}

TEST(ControlEffects, HingedSurfacesAndSpoilers) {
  surfaces();
  const float crat09 = std::pow(0.25f, 0.9f);
  // The effectiveness class scales the angle shift of hinged surfaces.
  struct Smooth {
    int cls;
    float mult;
  } classes[] = {{0, 0.7f}, {1, 0.85f}, {2, 1.0f}, {3, 1.5f}, {7, 1.0f}};
  for (const Smooth& s : classes) {
    veh[0].con_smooth = s.cls;
    const Inc e = effect(8, 5, 10.0f, 0);
    const float al = -10.0f * crat09 * s.mult;
    EXPECT_NEAR(e.al, al, 1e-5) << s.cls;
    EXPECT_NEAR(e.cl, 0.08f * 0.9f * al * 0.8f, 1e-5) << s.cls;
    EXPECT_NEAR(e.cd, 0.25f * 1.5e-5f * 100.0f, 1e-7) << s.cls;
    EXPECT_NEAR(e.cm, -0.5f * e.cl, 1e-6) << s.cls;
  }
  veh[0].con_smooth = 2;
  // A tip surface counts the angle ratio twice, in the slope and in the lift.
  const Inc ail = effect(8, 0, 10.0f, 1);
  EXPECT_NEAR(ail.cl, 0.064f * 0.9f * (-10.0f * crat09) * 0.64f, 1e-5);

  // Spoilers and a wing speed brake: half the angle and lift, the moment of
  // the whole lift, their own drag whatever the sign.
  for (int type : {2, 3, 8})
    for (float def : {30.0f, -30.0f}) {
      const Inc e = effect(8, type, def, 0);
      const float al = -def * crat09;
      const float cl = 0.08f * 0.9f * al * 0.8f;
      EXPECT_NEAR(e.al, 0.5f * al, 1e-5) << type;
      EXPECT_NEAR(e.cl, 0.5f * cl, 1e-5) << type;
      EXPECT_NEAR(e.cm, -0.5f * cl, 1e-5) << type;
      EXPECT_NEAR(e.cd, 0.25f * 1.23f * sind(def), 1e-6) << type;
    }

  // Drag only: a drag rudder anywhere, a speed brake on a fin.
  for (int type : {4, 8}) {
    const Inc e = effect(18, type, -25.0f, type == 4);
    EXPECT_NEAR(e.cd, 2.46f * 0.25f * sind(25.0f), 1e-6) << type;
    EXPECT_EQ(e.al, 0.0f);
    EXPECT_EQ(e.cl, 0.0f);
    EXPECT_EQ(e.cm, 0.0f);
  }
}

TEST(ControlEffects, FlapsByDeflectionAndAFlapThatCameOff) {
  surfaces();
  struct Ratio {
    float def, r;
  } ratios[] = {{0.0f, 0.0f},  {10.0f, 0.35f},   {-10.0f, -0.35f}, {20.0f, 0.7f},
                {30.0f, 0.74f}, {60.0f, 0.86667f}, {90.0f, 1.0f},   {120.0f, 1.0f}};
  for (const Ratio& r : ratios) EXPECT_NEAR(flap_cl_rat(r.def), r.r, 1e-4) << r.def;

  // Full flap: its own lift less what the angle shift adds, its drag and moment.
  const Inc full = effect(9, 7, 40.0f, 0);
  const float al = 40.0f * 0.25f * 0.25f;
  EXPECT_NEAR(full.al, al, 1e-5);
  EXPECT_NEAR(full.cl, 0.9f * 0.8f - al * 0.08f, 1e-5);
  EXPECT_NEAR(full.cd, 0.08f, 1e-6);
  EXPECT_NEAR(full.cm, -0.12f * 0.8f, 1e-6);
  // Half way, by the effectiveness curve and the sine of the deflection.
  const Inc half = effect(9, 7, 20.0f, 0);
  EXPECT_NEAR(half.cl, 0.7f / flap_cl_rat(40.0f) * 0.72f - 20.0f * 0.0625f * 0.08f, 1e-5);
  EXPECT_NEAR(half.cd, 0.08f * sind(20.0f) / sind(40.0f), 1e-6);

  // The left flap came off: left parts lose it, the right keeps it.
  flt[0].fail_stat[28] = 6;
  flt[0].alpha_el[8][1][0] = 5.0f;
  const Inc left = effect(8, 7, 40.0f, 0);
  EXPECT_EQ(left.al, 0.0f);
  EXPECT_NEAR(left.cl, -5.0f * 0.1f * 0.25f * 2.0f, 1e-6);
  EXPECT_NEAR(left.cd, 0.12f, 1e-6);
  EXPECT_NEAR(left.cm, -left.cl * (0.75f - 0.125f), 1e-6);
  const Inc right = effect(9, 7, 40.0f, 0);
  EXPECT_NEAR(right.cl, full.cl, 1e-6);

  // A design without a full flap deflection gets nothing from its flap.
  veh[0].flap_dn[2] = 0.0f;
  const Inc none = effect(9, 7, 20.0f, 0);
  EXPECT_EQ(none.cl, 0.0f);
  EXPECT_EQ(none.cd, 0.0f);
}

TEST(ControlEffects, NoDeflectionAddsNothing) {
  surfaces();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int type = 0; type <= 8; type++)
    for (float def : {0.0f, -0.0f, nan}) {
      float al = 1, cl = 2, cd = 3, cm = 4;
      set_con_eff(8, 1, type, def, &al, &cl, &cd, &cm, 0);
      EXPECT_EQ(al, 1.0f);
      EXPECT_EQ(cl, 2.0f);
      EXPECT_EQ(cd, 3.0f);
      EXPECT_EQ(cm, 4.0f);
    }
}

}  // namespace
