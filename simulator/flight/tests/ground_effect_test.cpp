// Ground-effect factors by height, and which parts take them.
#include <gtest/gtest.h>

#include "platform/hl_types.h"
#include "simulator/flight/fm_ground_effect.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/fm_harness.h"

namespace {

TEST(GroundEffect, FactorsByHeight) {
  const float mac = 1.5f, semi = 5.0f;
  struct Row {
    float h, cl, cd;
  } rows[] = {
      {1.5f, 1.0f, 0.6223330f},         // one mean chord up
      {0.75f, 1.1591036f, 0.5233175f},  // half a mean chord
      {10.0f, 1.0f, 1.0f},             // one span up
      {40.0f, 1.0f, 1.0f},
      {0.0f, 1.0f, 1.0f},  // at or below the ground: no effect at all
      {-2.0f, 1.0f, 1.0f},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(ground_effect_cl(r.h, mac), r.cl, 1e-5) << r.h;
    EXPECT_NEAR(ground_effect_cd(r.h, semi), r.cd, 1e-5) << r.h;
  }
  // No chord or span: the floor of a tenth of the height keeps them finite.
  EXPECT_NEAR(ground_effect_cl(2.0f, 0.0f), 1.0f, 1e-5);
  EXPECT_NEAR(ground_effect_cd(2.0f, 0.0f), 1.0f, 1e-5);
}

TEST(GroundEffect, WingsAndLevelDiscsOnlyFromTheTerrainUnderTheCentre) {
  fm_harness::init();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  // A level wing of two 2 m elements rooted 1 m below the centre, a fin, a
  // disc canted 60 degrees and one canted exactly 45.
  v.part_eq[8] = v.part_eq[18] = 1;
  v.els[8] = v.els[18] = 2;
  v.element_len[8] = v.element_len[18] = 2.0f;
  v.lat_sign[8] = v.lat_sign[18] = 1.0f;
  v.Yarm[8] = -1.0f;
  v.dihednow[18] = 90.0f;
  v.average_MAC[8] = 4.0f;
  v.semilen_JND[8] = 10.0f;
  for (int p : {8, 18}) {
    f.cos_act_sweep[p] = 1.0f;
    f.cos_act_dihed[p] = p == 8 ? 1.0f : 0.0f;
    f.sin_act_dihed[p] = p == 8 ? 0.0f : 1.0f;
  }
  v.num_engines = 2;
  v.Yarm[0] = v.Yarm[1] = 2.0f;
  f.vert_disc_cant_cyclic[0] = 60.0f;
  f.vert_disc_cant_cyclic[1] = 45.0f;
  fm_harness::flat_ground(100.0f);
  fm_harness::place(0.0, 103.0, 0.0, 0, 0, 0, 0, 0, 0);

  EXPECT_FLOAT_EQ(ret_ge_hgt_mtrs(8), 2.0f);
  EXPECT_EQ(ret_ge_hgt_mtrs(18), 0.0f);
  EXPECT_FLOAT_EQ(ret_ge_hgt_mtrs(0), 5.0f);
  EXPECT_EQ(ret_ge_hgt_mtrs(1), 0.0f);
  EXPECT_EQ(ret_ge_hgt_mtrs(45), 0.0f);

  // Banked 30 degrees right, the mid-span point 2 m out on the right drops 1 m.
  fm_harness::place(0.0, 103.0, 0.0, 0, 0, 30.0f, 0, 0, 0);
  EXPECT_NEAR(ret_ge_hgt_mtrs(8), 103.0f - 100.0f - 1.0f * 0.8660254f - 2.0f * 0.5f, 1e-4);

  fm_harness::place(0.0, 103.0, 0.0, 0, 0, 0, 0, 0, 0);
  set_vel_flight(0);
  EXPECT_NEAR(f.CL_grndeffect[8], 2.0f - 0.8408964f, 1e-5);  // h = MAC / 2
  EXPECT_NEAR(f.CD_grndeffect[8], 0.5623413f, 1e-5);          // h = span / 10
  EXPECT_EQ(f.CL_grndeffect[18], 1.0f);
  EXPECT_EQ(f.CL_grndeffect[1], 1.0f);
}

}  // namespace
