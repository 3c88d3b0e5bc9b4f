// The engine controls every source of engine commands shares: request
// limits, the combined lever, fuel flow and the FADEC tests.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/ui/set_struct.h"

namespace {

void fresh() {
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  std::memset((void*)&flt[0], 0, sizeof flt[0]);
  std::memset((void*)&set, 0, sizeof set);
  veh[0].num_engines = veh[0].num_thrustpoints = 2;
  veh[0].throt_max_FWD = 1.0f;
  veh[0].throt_max_REV = 0.8f;
  mnw.prd_FM = 0.1f;
}

TEST(EngineControls, RequestsStayWithinTheirBands) {
  fresh();
  set_thro(0, -0.1f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
  set_thro(0, 1.5f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
  flt[0].CONT_prop_mode[0] = 3;
  set_thro(0, 0.95f);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.8f);  // reverse has its own top

  veh[0].RSC_mingreen_PROP = 150.0f;
  veh[0].RSC_redline_PROP = 250.0f;
  set_prop(1, 100.0f);
  EXPECT_EQ(flt[0].CONT_prop_rsc[1], 150.0f);
  set_prop(1, 300.0f);
  EXPECT_EQ(flt[0].CONT_prop_rsc[1], 250.0f);
  set_mixt(1, 1.2f);
  EXPECT_EQ(flt[0].CONT_mixt[1], 1.0f);
}

TEST(EngineControls, BladePitchByModeAndRate) {
  struct {
    int mode, prop_type;
    float start, ask, want;
  } cases[] = {
      {0, 0, 10.0f, 30.0f, 80.0f},    // feather: the feathered pitch at once
      {0, 1, 10.0f, 30.0f, 14.5f},    // ... at 45 degrees a second for a governed prop
      {1, 0, 20.0f, 50.0f, 40.0f},    // normal: fine to coarse pitch
      {1, 0, 20.0f, 0.0f, 12.0f},
      {3, 0, 0.0f, -100.0f, -90.0f},  // reverse: down to -90
      {3, 0, 0.0f, 30.0f, 12.0f},     // ... and up to fine pitch
      {2, 0, 5.0f, 30.0f, 0.0f},      // beta holds 0
  };
  for (const auto& c : cases) {
    fresh();
    veh[0].feathered_pitch = 80.0f;
    veh[0].min_pitch[0] = 12.0f;
    veh[0].max_pitch[0] = 40.0f;
    veh[0].prop_type[0] = c.prop_type;
    flt[0].CONT_prop_mode[0] = c.mode;
    flt[0].POINT_pitch_deg_ref[0] = c.start;
    set_ptch(0, c.ask);
    EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], c.want) << "mode " << c.mode;
  }
}

TEST(EngineControls, CombinedLever) {
  struct {
    int beta, rev;
    float lever;
    int mode;
    float thro, back;
  } cases[] = {
      {1, 1, 0.25f, 2, 0.0f, 0.2f},
      {1, 1, 0.65f, 1, 0.5f, 0.65f},
      {1, 1, 0.1f, 3, 0.4f, 0.1f},
      {0, 1, 0.22f, 2, 0.0f, 0.2f},  // reverse without beta: a dead band to 0.25
      {0, 0, 0.1f, 1, 0.1f, 0.1f},   // no reverse: the whole travel is forward
      {1, 0, 0.0f, 1, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    fresh();
    veh[0].beta_prop_EQ = c.beta;
    veh[0].rev_thrust_EQ = c.rev;
    const float back = set_thro_prop(c.lever, 0, 1);
    EXPECT_EQ(flt[0].CONT_prop_mode[0], c.mode) << c.lever;
    EXPECT_NEAR(flt[0].CONT_thro_ref[0], c.thro, 1e-6f) << c.lever;
    EXPECT_NEAR(back, c.back, 1e-6f) << c.lever;
    // Without dragging the lever only reports where it is.
    EXPECT_NEAR(set_thro_prop(0.9f, 0, 0), c.back, 1e-6f);
    EXPECT_EQ(flt[0].CONT_prop_mode[0], c.mode);
  }
}

TEST(EngineControls, FuelFlow) {
  fresh();
  veh[0].SFC[0] = 1e-7f;
  veh[0].power_max = 100000.0f;
  veh[0].thrust_max = 50000.0f;
  veh[0].burner_inc = 25000.0f;
  flt[0].ENGN_sigma[0] = 0.64f;
  flt[0].ENGN_burning_rat[0] = 1.0f;
  flt[0].CONT_thro_use[0] = 0.5f;
  struct {
    int type;
    float pow_thr, want;
  } cases[] = {
      {0, 50000.0f, 0.005f - 0.5f * 0.00064f + 0.00064f},
      {2, 50000.0f, (0.005f - 0.5f * 0.00128f) * 0.8f + 0.00128f},
      {3, 50000.0f, 0.0f},      // electric: no fuel
      {6, 40000.0f, 0.004f},    // rocket: no idle flow
      {0, -50000.0f, 0.00064f * 0.5f},  // negative power outside reverse burns the idle share
  };
  for (const auto& c : cases) {
    veh[0].engn_type[0] = c.type;
    EXPECT_NEAR(fuelburn_kgpersec(c.pow_thr, 0), c.want, 1e-7f) << "kind " << c.type;
  }
  veh[0].engn_type[0] = 4;
  const float dry = fuelburn_kgpersec(30000.0f, 0);
  flt[0].ENGN_burner_on[0] = 1;
  EXPECT_NEAR(fuelburn_kgpersec(30000.0f, 0), dry * 4.0f / 3.0f, 1e-7f);
}

TEST(EngineControls, FadecTruthTable) {
  struct {
    int collective, prerotate, sw, kind, separated;
    int has;
  } cases[] = {
      {1, 0, 0, 2, 0, 1},  // a collective without pre-rotation
      {1, 1, 0, 2, 0, 0},  // pre-rotation takes it away
      {1, 1, 1, 2, 0, 1},  // the switch option gives it back
      {0, 0, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 1},
      {0, 0, 1, 7, 0, 1},
      {0, 0, 1, 4, 0, 0},  // jets never
      {0, 0, 1, 5, 0, 0},
      {0, 0, 1, 6, 0, 0},
      {0, 0, 1, 8, 1, 0},  // a separated engine has none
  };
  for (const auto& c : cases) {
    fresh();
    veh[0].has_collective = c.collective;
    veh[0].has_prerotate = c.prerotate;
    veh[0].has_FADECswitch = c.sw;
    veh[0].engn_type[1] = c.kind;
    flt[0].fail_stat[60] = c.separated ? 6 : 0;
    EXPECT_EQ(eng_has_fadec(0, 1), c.has) << c.collective << c.prerotate << c.sw << " kind "
                                          << c.kind << " sep " << c.separated;
  }
  EXPECT_EQ(eng_has_fadec(0, 2), 0);  // beyond the engines fitted
  set.fadec_on[1] = 1;
  EXPECT_EQ(fadec_is_running(0, 1), 1);
  flt[0].fail_stat[124] = 6;
  EXPECT_EQ(fadec_is_running(0, 1), 0);
  set.fadec_on[1] = 0;
  flt[0].fail_stat[124] = 0;
  EXPECT_EQ(fadec_is_running(0, 1), 0);
}

}  // namespace
