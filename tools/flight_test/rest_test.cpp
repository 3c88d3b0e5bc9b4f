// Every generated design left on a paved runway with the brakes set and no
// input stands still at its resting attitude for half a minute, nothing of
// it below the ground: on its wheels, its floats, its skids, or the
// sailplane on its main wheel and a wing tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/flight_test/flight_test.h"

namespace {

// The lowest point of the rigid airframe above the ground (m): the body
// points the contact phase touches with. (Wheels sit lower by their
// strut's travel; their deflection is checked on its own.)
float lowest_point() {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float low = 1e9f;
  auto at = [&](float x, float y, float z) {
    float wx, wy, wz;
    veh_to_wrl(x, y, z, &wx, &wy, &wz, 0);
    low = std::min(low, (float)f.dob_y + wy);
  };
  for (int p = 44; p <= 60; p++)
    if (v.part_eq[p])
      for (int s = 0; s < 12; s++)
        for (int r = 0; r < 18; r++) at(v.Xarm[p] + v.body_X[p][s][r], v.Yarm[p] + v.body_Y[p][s][r],
                                        v.Zarm[p] + v.body_Z[p][s][r]);
  return low;
}

TEST(Rest, EveryDesignStandsOnThePavedRunwayForHalfAMinute) {
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    // Empty but for its pilot and half its fuel, as it waits on the runway.
    flight_test::load(d.build, 0.0f, 0.5f, false);
    flt[0].m_fixed = 80.0f;
    flight_test::isa(0.0f);
    // Engines idling: the throttle closed, at idle speed.
    for (float& t : flt[0].CONT_thro_ref) t = 0.0f;
    for (float& t : flt[0].CONT_thro_use) t = 0.0f;
    for (int en = 0; en < veh[0].num_engines && en < 8; en++)
      if (veh[0].engn_type[en] <= 3) {
        flt[0].ENGN_tacrad[en] = veh[0].RSC_idlespeed_ENGN;
        flt[0].POINT_tac_rad[en] = veh[0].RSC_idlespeed_ENGN / std::max(veh[0].prop_gear_rat[en], 0.01f);
      } else {
        flt[0].ENGN_N1_[en] = flt[0].ENGN_N2_[en] = 25.0f;
      }
    flt[0].parkbrake = 1.0f;
    const float the0 = veh[0].the_eqlbm;
    float worst_the = 0.0f, worst_phi = 0.0f, low = 1e9f, deepest_strut = 0.0f;
    const bool sailplane = veh[0].num_engines == 0;
    for (int i = 0; i < (int)(30.0f / flight_test::kPeriod); i++) {
      flight_test::frame();
      if (i * flight_test::kPeriod < 3.0f) continue;  // settling onto its springs
      worst_the = std::max(worst_the, std::fabs(flt[0].the - the0));
      if (!sailplane) worst_phi = std::max(worst_phi, std::fabs(flt[0].phi));
      low = std::min(low, lowest_point() - flt[0].terrain_y_cg);
      for (int p = 67; p <= 72; p++)
        if (veh[0].part_eq[p]) deepest_strut = std::max(deepest_strut, flt[0].tire_vrt_def_veh[p] / veh[0].gear_leglen[p]);
    }
    EXPECT_LT(worst_the, 5.0f) << d.name;
    EXPECT_LT(worst_phi, 5.0f) << d.name;
    // A sailplane leans onto one wing tip, and stays there.
    if (sailplane) EXPECT_LT(std::fabs(flt[0].phi), 12.0f) << d.name;
    // Tyres and springs give a few centimetres, no more.
    EXPECT_GT(low, -0.08f) << d.name;
    // No strut bottoms out.
    EXPECT_LT(deepest_strut, 0.8f) << d.name;
    // Held by its brakes, or by the friction of floats or skids against an
    // idling propeller's pull.
    const float moved = std::hypot((float)flt[0].dob_x, (float)flt[0].dob_z);
    EXPECT_LT(moved, 1.0f) << d.name << " rolls away";
    EXPECT_LT(std::hypot(flt[0].vx, flt[0].vz), 0.05f) << d.name << " rolls away";
    EXPECT_LT(std::fabs(flt[0].vy), 0.05f) << d.name;
  }
}

}  // namespace

namespace {

// Left on the ground `seconds` with the throttle closed and the brakes set:
// the worst pitch and roll away from the start, the deepest body point.
struct rest_result {
  float the, phi, low;
};
rest_result rest(float seconds) {
  const float the0 = flt[0].the;
  rest_result r{0.0f, 0.0f, 1e9f};
  for (int i = 0; i < (int)(seconds / flight_test::kPeriod); i++) {
    flight_test::frame();
    if (i * flight_test::kPeriod < 3.0f) continue;
    r.the = std::max(r.the, std::fabs(flt[0].the - the0));
    r.phi = std::max(r.phi, std::fabs(flt[0].phi));
    r.low = std::min(r.low, lowest_point() - flt[0].terrain_y_cg);
  }
  return r;
}

void idle() {
  for (float& t : flt[0].CONT_thro_ref) t = 0.0f;
  for (float& t : flt[0].CONT_thro_use) t = 0.0f;
  flt[0].ENGN_tacrad[0] = veh[0].RSC_idlespeed_ENGN;
  flt[0].POINT_tac_rad[0] = veh[0].RSC_idlespeed_PROP;
  flt[0].parkbrake = 1.0f;
}

}  // namespace

// A design that gives its floats and wing tips no spring still rests on
// them: the spring comes from its mass.
TEST(Rest, FloatsWithNoSpringOfTheirOwnBearTheAircraft) {
  flight_test::load(aircraft_designs::build_float_plane, 0.0f, 0.5f, false);
  flight_test::isa(0.0f);
  for (int p = 8; p <= 60; p++) veh[0].gearcon[p] = veh[0].geardmp[p] = 0.0f;
  idle();
  const rest_result r = rest(10.0f);
  EXPECT_GT(r.low, -0.08f) << "sinks through the runway";
  EXPECT_LT(r.the, 5.0f);
  EXPECT_LT(r.phi, 1.0f);
}

// On water the float plane floats level at its draft, neither sinking nor
// rocking onto its nose.
TEST(Rest, TheFloatPlaneFloats) {
  flight_test::load(aircraft_designs::build_float_plane, 0.0f, 0.5f, false);
  flight_test::isa(0.0f);
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 15;
  idle();
  const rest_result r = rest(30.0f);
  EXPECT_LT(r.the, 5.0f);
  EXPECT_LT(r.phi, 2.0f);
  // The floats' tops stay above the water, their keels below it.
  const float keel = lowest_point() - flt[0].terrain_y_cg;
  EXPECT_LT(keel, 0.0f);
  EXPECT_GT(keel, -0.6f);
  EXPECT_LT(std::fabs(flt[0].vy), 0.05f);
}

// The stall warning sounds a few degrees before the wing stalls, not
// through every climb: with the design's own angle, and with none set.
TEST(StallWarning, SoundsOnlyNearTheStall) {
  struct {
    float warn_aoa;  // the design's setting (0: none)
    float alpha;
    int on;
  } cases[] = {{12.5f, 2.0f, 0}, {12.5f, 8.0f, 0}, {12.5f, 13.5f, 1},
               {0.0f, 2.0f, 0},  {0.0f, 8.0f, 0},  {0.0f, 14.0f, 1}};
  for (const auto& c : cases) {
    flight_test::load(aircraft_designs::build_trainer, 0.0f, 0.5f, true);
    flight_test::isa(0.0f);
    veh[0].stall_warn_aoa = c.warn_aoa;
    // Level at 30 m/s with the nose up by the angle of attack.
    fm_harness::place(0.0, 3000.0, 0.0, 0.0f, c.alpha, 0.0f, 0.0f, 0.0f, -30.0f);
    for (float& q : flt[0].q) q = 0.0f;
    flight_test::frame();
    EXPECT_EQ(flt[0].stall_warning, c.on) << "set " << c.warn_aoa << ", alpha " << c.alpha;
  }
  // With none set, a few degrees below the wing's stall.
  const float derived = stall_warning_angle(veh[0]);
  EXPECT_GT(derived, 10.0f);
  EXPECT_LT(derived, 15.0f);
}

namespace {

// Slats stretch the stall of the sections they cover to a higher angle,
// and the warning moves up with it: silent where the clean wing's warning
// sounds, and sounding with the slatted elements at least as far short of
// their sections' peak as the clean wing's are at its warning, and not
// much further.
TEST(StallWarning, MovesUpWithTheSlatsAndSoundsAsFarShortOfTheirStallAsClean) {
  struct onset {
    float alpha, short_of_peak;
  };
  // The least angle of attack the warning sounds at, and there the least
  // angle, over the elements of the main wing, an element still has to go
  // to its section's peak: the section's table stretched by the slat
  // about its zero-lift angle where the slats are out.
  const auto warning_onset = [](float slats) {
    for (float alpha = 5.0f; alpha < 35.0f; alpha += 0.25f) {
      flight_test::load(aircraft_designs::build_jumbo, 285000.0f, 0.5f, true);
      flight_test::isa(0.0f);
      flt[0].slat_rqst = flt[0].slat_rat = slats;
      fm_harness::place(0.0, 3000.0, 0.0, 0.0f, alpha, 0.0f, 0.0f, 0.0f, -90.0f);
      for (float& q : flt[0].q) q = 0.0f;
      flight_test::frame();
      if (!flt[0].stall_warning) continue;
      const veh_struct& v = veh[0];
      const flt_struct& f = flt[0];
      float least = 99.0f;
      for (int p = 8; p <= 15; p++) {
        if (!v.part_eq[p] || !(v.alpha_max[p] > 0.0f)) continue;
        const airfoil_struct& a = v.afl[p];
        const float al0 = -a.clB[0][0] / a.clM[0][0];
        const float k = f.Q_centroid_MULT[p][0] * v.al_D_al0[p];
        for (int el = 0; el < v.els[p]; el++) {
          const float stretch = v.slat[p][el] ? 1.0f + slats * (v.slat_effect[p] - 1.0f) : 1.0f;
          const float peak = al0 + stretch * (v.alpha_max[p] * v.al_D_al0[p] - al0) / k;
          least = std::min(least, peak - f.alpha_el[p][el][0]);
        }
      }
      return onset{alpha, least};
    }
    return onset{0.0f, 0.0f};
  };
  const onset clean = warning_onset(0.0f);
  const onset slatted = warning_onset(1.0f);
  std::printf("warning from %.2f deg clean, %.2f short of the peak; slats out from %.2f, %.2f short\n", clean.alpha,
              clean.short_of_peak, slatted.alpha, slatted.short_of_peak);
  ASSERT_GT(clean.alpha, 0.0f);
  EXPECT_GT(slatted.alpha, clean.alpha + 2.0f);
  EXPECT_GE(slatted.short_of_peak, clean.short_of_peak);
  EXPECT_LT(slatted.short_of_peak, clean.short_of_peak + 5.0f);
}

}  // namespace
