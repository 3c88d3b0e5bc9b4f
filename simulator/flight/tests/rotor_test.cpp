// The generated helicopter's rotors: hover out of ground effect with the
// attitude held, the tail rotor against the main rotor's torque, cyclic
// steering, coning and blade strikes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/blade_foils.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr float kRotorRpm = 395.0f;

// The helicopter level and still, 200 m up, its rotors turning at their
// design speed.
void helicopter() {
  fm_harness::init();
  load_design_with_foils(aircraft_designs::build_helicopter);
  fm_harness::place(0.0, 200.0, 0.0, 0, 0, 0, 0, 0, 0);
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  f.m_fuel[0] = 200.0f;
  f.POINT_tac_rad[0] = kRotorRpm * con.rpmtorsc;
  f.POINT_tac_rad[1] = f.POINT_tac_rad[0] * v.prop_gear_rat[0] / v.prop_gear_rat[1];
  mnw.prd_FM = 1.0f / 60.0f;
}

// The disc's cant as the frame's geometry update sets it: the design's
// cant plus the tilt on the flapping hinges.
void cant_with_tilt() {
  flt_struct& f = flt[0];
  f.vert_disc_cant_cyclic[0] = veh[0].vert_cant_init[0] + f.cyclic_elev_disc_tilt[0];
  f.side_disc_cant_cyclic[0] = veh[0].side_cant_init[0] + f.cyclic_ailn_disc_tilt[0];
}

// Sub-steps of both rotors at their held speeds, with the phases their
// blades read (ground effect, the spanwise loading the wing phase finds);
// the propulsive accumulators and the moments hold the last one's.
void spin(float seconds) {
  flt_struct& f = flt[0];
  for (int k = 0; k < (int)(seconds * 60.0f); k++) {
    ground_effect_factors();
    wing_element_forces();  // the blades' spanwise loading of the last sub-step
    f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
    f.L = f.M = f.N = 0.0f;
    do_a_prop(0);
    do_a_prop(1);
    cant_with_tilt();
    mnw.totl_time += mnw.prd_FM;
  }
}

// The yaw moment with each rotor's drive torque balancing its drag, as it
// does at a steady rotor speed.
float yaw_moment() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  float N = f.N;
  for (int en = 0; en < 2; en++) {
    const float s = f.side_disc_cant_cyclic[en] * con.degtorad, c = f.vert_disc_cant_cyclic[en] * con.degtorad;
    N += f.POINT_drag_TRQ[en] * v.prop_dir[en] * std::sin(c) * std::cos(s);
  }
  return N;
}

// The setting between lo and hi at which measure() crosses zero.
template <class Set, class Measure>
float bisect(float lo, float hi, Set set_it, Measure measure) {
  set_it(lo);
  const float m_lo = measure();
  for (int k = 0; k < 18; k++) {
    const float mid = 0.5f * (lo + hi);
    set_it(mid);
    if ((measure() < 0.0f) == (m_lo < 0.0f))
      lo = mid;
    else
      hi = mid;
  }
  set_it(0.5f * (lo + hi));
  return 0.5f * (lo + hi);
}

TEST(Rotor, HoversOutOfGroundEffectAndTheTailRotorHoldsTheYaw) {
  helicopter();
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  fm_harness::frame(1.0f / 30.0f);  // the masses
  const float weight = f.m_total * con.g;
  const float w = f.POINT_tac_rad[0];
  mnw.prd_FM = 1.0f / 60.0f;
  auto hold_speed = [&] {
    f.POINT_tac_rad[0] = w;
    f.POINT_tac_rad[1] = w * v.prop_gear_rat[0] / v.prop_gear_rat[1];
  };
  auto lift_excess = [&] {
    hold_speed();
    spin(3.0f);
    return f.fnrml_prop_acf - weight;
  };
  bisect(0.0f, 16.0f, [&](float c) { f.POINT_pitch_deg_use[0] = c; }, lift_excess);
  const float excess = lift_excess();
  EXPECT_LT(std::fabs(excess / weight), 0.05f);

  const float T = f.POINT_thrust[0], P = f.POINT_drag_TRQ[0] * w;
  const float fm = std::pow(T, 1.5f) / (P * std::sqrt(2.0f * con.lcl_r_met * v.discarea[0]));
  EXPECT_GT(fm, 0.5f);
  EXPECT_LT(fm, 0.85f);

  auto yaw = [&] {
    hold_speed();
    spin(2.0f);
    return yaw_moment();
  };
  const float main_torque = f.POINT_drag_TRQ[0];
  bisect(-8.0f, 20.0f, [&](float c) { f.POINT_pitch_deg_use[1] = c; }, yaw);
  EXPECT_LT(std::fabs(yaw()), 0.02f * main_torque);
  // Coning of a loaded rotor stays within its limits, upward.
  EXPECT_GT(f.POINT_cone_rad[0], 0.0f);
  EXPECT_LE(f.POINT_cone_rad[0], 8.0f * con.degtorad);
}

TEST(Rotor, ForwardStickTiltsTheDiscAndItsThrustForward) {
  helicopter();
  flt_struct& f = flt[0];
  f.POINT_pitch_deg_use[0] = 8.0f;
  spin(3.0f);
  EXPECT_NEAR(f.cyclic_elev_disc_tilt[0], 0.0f, 0.05f);
  const float level_axil = f.faxil_prop_acf;
  f.FC_ptch = -0.5f;
  spin(3.0f);
  const float tilt = f.cyclic_elev_disc_tilt[0];
  EXPECT_LT(tilt, -2.0f);
  EXPECT_GE(tilt, -2.0f * veh[0].cyclic_def_elev);  // within the flapping stops
  EXPECT_LT(f.faxil_prop_acf, level_axil - 0.02f * f.POINT_thrust[0]);  // the thrust leans forward
  // Right stick tilts it right.
  f.FC_ptch = 0.0f;
  f.FC_roll = 0.5f;
  spin(3.0f);
  EXPECT_GT(f.cyclic_ailn_disc_tilt[0], 1.0f);
}

TEST(Rotor, StoppedRotorDroops) {
  helicopter();
  flt_struct& f = flt[0];
  for (int k = 0; k < 60 * 6; k++) {
    f.POINT_tac_rad[0] = f.POINT_tac_rad[1] = 0.0f;
    do_a_prop(0);
  }
  EXPECT_LT(f.POINT_cone_rad[0], -7.9f * con.degtorad);
  EXPECT_GE(f.POINT_cone_rad[0], -8.0f * con.degtorad);
}

// A blade below the ground stops its disc and fails its engine (the tail
// rotor: its own entry) over land and on decks, never over open water.
TEST(Rotor, BladeStrikeStopsTheDiscOverLand) {
  struct Case {
    double y;  // the centre of gravity's height, m
    int water;
    int carrier;
    int edge;  // the aircraft on the region's last cell
    int fails;
  } cases[] = {{-3.0, 0, 0, 0, 51}, {-0.5, 0, 0, 0, 48}, {-3.0, 1, 0, 0, -1},
               {-3.0, 1, 1, 0, 51}, {-3.0, 0, 0, 1, 51}, {3.0, 0, 0, 0, -1}};
  for (const Case& c : cases) {
    helicopter();
    flt_struct& f = flt[0];
    fm_harness::place(0.0, c.y, 0.0, 0, 0, 0, 0, 0, 0);
    if (c.edge) {
      f.i = GRID_NI - 1;
      f.j = GRID_NJ - 1;
    }
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++) landuse[intlim(f.i + i, 0, GRID_NI - 1)][intlim(f.j + j, 0, GRID_NJ - 1)] =
          c.water ? 14 : 0;
    env.over_carr = c.carrier;
    f.POINT_tac_rad[0] = 40.0f;
    f.POINT_tac_rad[1] = 150.0f;
    f.ENGN_tacrad[0] = 600.0f;
    do_a_prop(0);
    do_a_prop(1);
    const int en = c.fails == 48 ? 1 : 0;
    if (c.fails < 0) {
      EXPECT_EQ(f.fail_stat[51], 0) << c.y;
      EXPECT_EQ(f.fail_stat[48], 0) << c.y;
      EXPECT_GT(f.POINT_tac_rad[0], 0.0f) << c.y;
    } else {
      EXPECT_EQ(f.fail_stat[c.fails], 6) << c.y;
      EXPECT_EQ(f.POINT_tac_rad[en], 0.0f) << c.y;
      EXPECT_EQ(f.ENGN_tacrad[en], 0.0f) << c.y;
      if (c.fails == 48) {
        EXPECT_EQ(f.fail_stat[51], 0) << c.y;
      }
    }
  }
}

}  // namespace
