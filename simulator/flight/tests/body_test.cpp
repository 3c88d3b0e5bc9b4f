// Bodies, gear drag and the drag chute: their forces against the models'
// own formulas at chosen flows.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_bodies.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

namespace {

void bare_design() {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.m_empty = v.m_max = 1000.0f;
  v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 1.0f;
  v.fuse_cd = 0.1f;
  fm_harness::place(0.0, 1000.0, 0.0, 0, 0, 0, 0, 0, 0);
}

// Air straight from ahead at speed v (m/s) on the aircraft.
void air_from_ahead(float speed) {
  flt_struct& f = flt[0];
  f.vx_air_on_acf = f.vy_air_on_acf = 0.0f;
  f.vz_air_on_acf = speed;
  f.Qstatic = 0.5f * con.lcl_r_met * speed * speed;
}

float axial_after_bodies() {
  flt_struct& f = flt[0];
  f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = f.L = f.M = f.N = 0.0f;
  body_drag_forces();
  return f.faxil_aero_acf;
}

TEST(Bodies, NacelleZeroLiftDragByEngineKind) {
  struct Row {
    int part, engine_type;
    float prop_radius, cd;
  } rows[] = {
      {44, 4, 1.0f, 0.1f},  // the fuselage: the bodies' value
      {53, 0, 1.0f, 0.2f},  // piston: twice
      {53, 1, 1.0f, 0.2f},
      {53, 4, 1.0f, 0.0f},  // jet: none
      {53, 5, 1.0f, 0.0f},
      {53, 2, 1.0f, 0.1f},  // turbine with a propeller larger than its nacelle
      {53, 2, 0.3f, 0.0f},  // propeller smaller than the nacelle
      {53, 0, 0.3f, 0.0f},
  };
  for (const Row& r : rows) {
    bare_design();
    veh_struct& v = veh[0];
    v.part_eq[r.part] = 1;
    v.s[r.part][0] = 1.0f;
    v.s[r.part][1] = v.s[r.part][2] = 2.0f;
    v.body_r[r.part] = 0.5f;
    v.engn_type[0] = r.engine_type;
    v.semilen_SEG[0] = r.prop_radius;
    air_from_ahead(50.0f);
    EXPECT_NEAR(axial_after_bodies(), r.cd * flt[0].Qstatic, 1e-3) << r.part << " " << r.engine_type;
  }
  // A separated engine takes its nacelle along.
  flt[0].fail_stat[59] = 6;
  EXPECT_EQ(axial_after_bodies(), 0.0f);
}

TEST(Bodies, CrossFlowModelBelowTheSpeedOfSound) {
  bare_design();
  const float a = con.lcl_a, cd0 = 0.05f;
  struct Row {
    float mach, machfac;
  } rows[] = {
      {0.5f, 1.0f / std::sqrt(0.75f)},
      {0.8f, 1.0f / 0.6f},
      {0.9f, 1.0f / 0.6f + 2.5f * 0.01f},  // the compressibility part stays at Mach 0.8's
      {0.95f, 1.0f / 0.6f + 2.5f * 0.0225f},
  };
  for (const Row& r : rows) {
    const float v = r.mach * a, q = 0.5f * con.lcl_r_met * v * v;
    float lift, side, drag;
    // Broadside: the drag area is the mean of side and top; cd_0 is not scaled.
    get_body_coeffs(1.0f, 2.0f, 4.0f, cd0, v, 0.3f, &lift, -0.2f, &side, con.pid2, &drag);
    EXPECT_NEAR(drag, (0.27f * r.machfac + cd0) * 3.0f * q, 1e-4f * drag) << r.mach;
    EXPECT_NEAR(lift, 0.27f * r.machfac * std::sin(0.3f) * 4.0f * q, 1e-4f * std::fabs(lift)) << r.mach;
    EXPECT_NEAR(side, 0.27f * r.machfac * std::sin(-0.2f) * 2.0f * q, 1e-4f * std::fabs(side)) << r.mach;
  }
  // Head-on, the front area alone.
  float lift, side, drag;
  get_body_coeffs(1.0f, 2.0f, 4.0f, cd0, 100.0f, 0.0f, &lift, 0.0f, &side, 0.0f, &drag);
  EXPECT_NEAR(drag, cd0 * 0.5f * con.lcl_r_met * 1e4f, 1e-3);
}

// A cone of 3 m, 0.5 m radius at the base, as body 45.
void cone_body() {
  veh_struct& v = veh[0];
  v.part_eq[45] = 1;
  v.s[45][0] = 0.8f;
  v.s[45][1] = v.s[45][2] = 0.75f;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) {
      const float rad = 0.5f * (float)s / 11.0f, th = 2.0f * con.pi * (float)r / 17.0f;
      v.body_X[45][s][r] = rad * std::sin(th);
      v.body_Y[45][s][r] = rad * std::cos(th);
      v.body_Z[45][s][r] = 3.0f * (float)s / 11.0f - 1.5f;
    }
}

TEST(Bodies, PanelModelFromTheSpeedOfSound) {
  bare_design();
  cone_body();
  const float a = con.lcl_a;
  auto cd_at = [](float speed) {
    air_from_ahead(speed);
    return axial_after_bodies() / flt[0].Qstatic;
  };
  const float at_sound = cd_at(a);
  EXPECT_GT(at_sound, 0.0f);
  EXPECT_NEAR(cd_at(1.1f * a), at_sound, 1e-4f * at_sound);  // Mach 1.1 at the speed of sound
  EXPECT_GT(std::fabs(cd_at(0.999f * a) - at_sound), 0.01f * at_sound);  // below it: the other model
  EXPECT_NEAR(cd_at(4.0f * a), cd_at(3.0f * a), 1e-4f * at_sound);  // Mach 3 at most
  EXPECT_LT(cd_at(3.0f * a), cd_at(2.0f * a));

  // A body without surface adds nothing.
  veh_struct& v = veh[0];
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) v.body_X[45][s][r] = v.body_Y[45][s][r] = v.body_Z[45][s][r] = 0.0f;
  air_from_ahead(2.0f * a);
  EXPECT_EQ(axial_after_bodies(), 0.0f);
  EXPECT_TRUE(std::isfinite(flt[0].M));
}

TEST(Bodies, GearDragByExtensionAndTyreKind) {
  bare_design();
  veh_struct& v = veh[0];
  v.part_eq[67] = 1;
  v.gear_type[67] = 2;
  v.gear_leglen[67] = 1.0f;
  v.tire_radius[67] = 0.3f;
  air_from_ahead(40.0f);
  const float q = flt[0].Qstatic;
  const float strut = 0.05f * 0.5f * 0.3f, tyre = 0.25f * 1.4f * 0.09f * 0.1f;  // fixed gear: tyre in a fairing
  struct Row {
    float deploy;
    int type;
    float tyre_mult;
  } rows[] = {
      {1.0f, 2, 1.0f}, {0.5f, 2, 1.0f}, {0.01f, 2, 0.0f}, {1.0f, 3, 2.0f}, {1.0f, 4, 1.2f},
      {1.0f, 5, 2.4f}, {1.0f, 6, 2.8f},  {1.0f, 7, 4.0f},  {1.0f, 1, 1.0f},
  };
  for (const Row& r : rows) {
    v.gear_deploy[67] = r.deploy;
    v.gear_type[67] = r.type;
    const float want = r.tyre_mult == 0.0f ? 0.0f : (strut + tyre * r.tyre_mult) * q * r.deploy;
    EXPECT_NEAR(axial_after_bodies(), want, 1e-3f + 1e-5f * want) << r.deploy << " " << r.type;
  }
  // Retracting gear: actuating struts and doors.
  v.gear_retract = 1;
  v.gear_deploy[67] = 1.0f;
  v.gear_type[67] = 2;
  const float s_strut = 0.5f * 0.3f;
  const float want = (0.3f * 1.5f * s_strut + 0.25f * 1.4f * 0.09f + 0.5f * 0.25f * s_strut) * q;
  EXPECT_NEAR(axial_after_bodies(), want, 1e-4f * want);
}

TEST(Bodies, ChuteOpensOverTwoSeconds) {
  bare_design();
  veh_struct& v = veh[0];
  v.chute_area = 10.0f;
  v.chute_Z = 5.0f;
  set.chute_on = 1;
  set.chute_deploy_rat = 0.0f;
  mnw.prd_FM = 0.01f;
  air_from_ahead(40.0f);
  const float full = 10.0f * 1.2f * con.lcl_r_met * 1600.0f * 0.5f;
  EXPECT_EQ(axial_after_bodies(), 0.0f);  // the first sub-step: not yet open
  gear_contact_forces();
  for (int n = 0; n < 199; n++) {
    const float d = axial_after_bodies();
    EXPECT_LT(d, full);
    gear_contact_forces();
  }
  EXPECT_NEAR(axial_after_bodies(), full, 1e-3f * full);
  // It trails downstream (south of an aircraft heading north) and a little low.
  EXPECT_GT(set.chute_vector_wrl[2], 0.9f);
  EXPECT_LT(set.chute_vector_wrl[1], 0.0f);
  // Pulled in, it closes at once.
  set.chute_on = 0;
  gear_contact_forces();
  EXPECT_EQ(set.chute_deploy_rat, 0.0f);
  EXPECT_EQ(axial_after_bodies(), 0.0f);
}

TEST(Bodies, SpeedbrakeDragFollowsItsExtension) {
  bare_design();
  veh[0].brake_area = 0.5f;
  air_from_ahead(50.0f);
  EXPECT_EQ(axial_after_bodies(), 0.0f);
  flt[0].sbrk_rat = 0.5f;
  EXPECT_NEAR(axial_after_bodies(), 0.5f * 1.23f * 0.5f * 2500.0f * con.lcl_r_met * 0.5f, 1e-2);
}

}  // namespace
