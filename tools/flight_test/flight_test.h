// Flight tests of a generated design, flown headless on the flight loop
// with the real flight model: a test pilot on the yoke and throttle holds a
// speed or a height while the card's figures are read off, in the standard
// atmosphere, at the design's maximum mass unless a line says otherwise.
#pragma once

#include <functional>
#include <string>

#include "tools/make_aircraft_designs.h"

namespace flight_test {

// The figures of one card; a figure the design's class does not fly is 0.
struct card {
  std::string name;
  float mass_kg = 0;
  float cg_mac = 0;           // centre of gravity, share of the mean chord
  float stall_clean_kcas = 0;  // power idle, flaps up, 1 kt/s
  float stall_flaps_kcas = 0;  // power idle, full flaps, 1 kt/s
  float stall_fwd_clean_kcas = 0;  // the same at the forward limit of the centre of gravity
  float stall_fwd_flaps_kcas = 0;
  float cg_fwd_mac = 0;
  float climb_fpm = 0;        // best rate of climb at sea level
  float climb_kias = 0;       // and its speed
  float cruise_ktas = 0;      // level at 75 % of rated power, 8,000 ft
  float cruise_fuel_gph = 0;  // fuel flow there, US gallons of petrol an hour
  float cruise_rpm = 0;
  float cruise_power = 0;     // share of rated power flown there (less than 0.75 where full throttle gives less)
  float cruise_throttle = 0;
  float glide_ratio = 0;      // best glide ratio, power idle
  float glide_kias = 0;       // and its speed
  float glide_mass_kg = 0;
  float glide_shaft_kw = 0;   // the engine's shaft power there, throttle closed
  float min_sink_fpm = 0;     // minimum sink (sailplane)
  float min_sink_kias = 0;
  float ground_roll_ft = 0;   // take-off ground roll, sea level
  float liftoff_kias = 0;     // speed there
  float vmax_ktas = 0;        // maximum level speed at sea level
  float vmax_rpm = 0;         // engine speed there
  float vmax_power = 0;       // share of rated power there
  float static_rpm = 0;       // full throttle, brakes set
  float thrust_margin_kn = 0;  // jets: Mach 0.85, 35,000 ft, 300 t; below 0: none
  float thrust_margin_mass_t = 0;
  float thrust_margin_mach = 0;
  float max_level_mach = 0;         // jets: full thrust, 35,000 ft, the margin's mass
  float drag_rise_cd[5] = {};       // jets: level there at Mach 0.80, 0.85, 0.88, 0.90, 0.92; -1 not held
  float water_run_m = 0;      // float planes: the run on calm water to lift-off, yoke neutral; -1 none
  float water_liftoff_kias = 0;
  float draft_rest_m = 0;     // the floats' deepest point below the water, at rest
  float draft_40_m = 0;       // and running at 40 KCAS
};
inline constexpr float kDragRiseMach[5] = {0.80f, 0.85f, 0.88f, 0.90f, 0.92f};

enum kind { kPiston, kJet, kSailplane, kRotor };

kind kind_of(const aircraft_designs::design& d);

// Each figure of the card flown in turn.
card fly_card(const aircraft_designs::design& d);

// The card as a pilot reads it: one figure a line with its method.
std::string print(const card& c, kind k);

// The design ready on the flight loop at `mass` kg (0: its maximum) with a
// share of its fuel, the rest of the mass as payload at the centre of
// gravity, its engines running and the controls neutral; aloft, the gear
// up where it retracts and the ground far below, otherwise the ground flat
// and paved at height 0.
void load(void (*build)(veh_struct&), float mass, float fuel_share, bool aloft);
// The standard atmosphere at h metres, as the air every frame flies in.
void isa(float h);
// One frame of the flight loop (0.02 s).
void frame();
inline constexpr float kPeriod = 0.02f;

// Single figures, for tests that need one.
// At the design's centre of gravity, or at its forward limit.
float stall_kcas(void (*build)(veh_struct&), float flap_ratio, bool forward_cg = false);
// The stall flown as above, flaps up at the maximum mass, then the yoke
// held fully back for five seconds past the break with the ailerons left
// alone and the rudder keeping the ball centred: the most bank it reached
// there, and the height lost from the break until the recovery (yoke eased
// forward, full throttle, wings levelled) has it flying level again.
struct stall_departure {
  float max_bank_deg, height_lost_ft;
  bool broke;
};
stall_departure stall_and_recover(void (*build)(veh_struct&));
// The stall flown as above with the flaps (and slats) at `flap_ratio` at
// `mass` kg (0: the maximum): the least speed and the speed the stall
// warning first sounded at (0: never), KCAS.
struct stall_warning_run {
  float least_kcas, warning_kcas;
};
stall_warning_run stall_with_warning(void (*build)(veh_struct&), float flap_ratio, float mass = 0.0f);
// Held at `kias` at sea level for a minute with the flaps (and slats) at
// `flap_ratio`: climbing at full throttle, or level with the throttle
// holding the speed; the share of the last half minute the stall warning
// sounds. At `mass` kg, 0 for the maximum.
float warning_share(void (*build)(veh_struct&), float flap_ratio, float kias, bool climb, float mass = 0.0f);
struct climb {
  float fpm, kias;
};
climb best_climb(void (*build)(veh_struct&));
// The top of a curve read by `at` (a speed in, the value there out), as
// the best climb is found: sampled from `from` to `to` in steps of `step`,
// then a parabola through the best sample and a point `h` either side, the
// bracket moved on to its higher side while the top lies beyond it. The
// top's value and speed; the best sample where the curve shows no top.
struct curve_top {
  float value, speed;
};
curve_top top_of_curve(const std::function<float(float)>& at, float from, float to, float step, float h);
float cruise_ktas(void (*build)(veh_struct&));
// At full throttle and `ft` feet, the speed held at `kcas` on the
// elevator (climbing or descending as the power gives): the engine's
// mean rpm.
float full_throttle_rpm(void (*build)(veh_struct&), float kcas, float ft = 0.0f);
struct glide {
  float ratio, kias, min_sink_fpm, min_sink_kias;
};
// At `mass` kg, 0 for the maximum.
glide best_glide(void (*build)(veh_struct&), float mass);
// Gliding at `kias` at the maximum mass, sea level, the throttle closed and
// the mixture rich: the engine's mean shaft power, kW (below 0: the
// windmilling propeller drives it).
float glide_shaft_kw(void (*build)(veh_struct&), float kias);
// Level at Mach 0.85 and 35,000 ft at 300 t: full thrust beyond what level
// flight takes, kN; below 0 when the speed cannot be held.
float thrust_margin_kn(void (*build)(veh_struct&));
// Level at `mach` and `ft` feet at `mass` kg with flaps up: the drag
// coefficient on the wing's area the thrust that holds it gives; -1 when
// full thrust cannot hold the speed.
float drag_coefficient_at(void (*build)(veh_struct&), float mass, float mach, float ft);
// Level at `ft` feet at `mass` kg, full thrust from Mach 0.88: the Mach
// number it settles at in four minutes.
float max_level_mach(void (*build)(veh_struct&), float mass, float ft);
// Level at `kias` with full flaps (and slats) at sea level and `mass` kg,
// the throttle holding the speed and the pilot trimming the yoke's force
// away: the yoke's mean travel that holds it
// (-1 full forward, +1 full back), the speed and the climb rate flown.
struct approach {
  float yoke, kcas, fpm;
};
approach approach_trim(void (*build)(veh_struct&), float mass, float kias);
// Down a `path_deg` glide path at `kias` with full flaps (and slats) at
// sea level and `mass` kg, the throttle holding the speed and the pilot
// trimming the yoke's force away: the pitch attitude, the yoke's mean
// travel and the trim that hold it, the speed and the climb rate flown.
struct glide_path {
  float pitch, yoke, trim, kcas, fpm;
};
glide_path approach_on_path(void (*build)(veh_struct&), float mass, float kias, float path_deg);
struct take_off_run {
  float ground_roll_ft, liftoff_kias;
  float static_rpm;  // full throttle, brakes set, before the roll; 0 for a jet
};
// From a paved runway `field_ft` above the sea at the maximum mass.
take_off_run lift_off(void (*build)(veh_struct&), float flap_ratio, float field_ft);
// From rest on calm water at sea level and the maximum mass, full throttle
// with the yoke held neutral and the wings level: the run to lift-off (m,
// -1 when it stays on the water for two minutes), the speed there, and the
// floats' draft at rest and running at 40 KCAS (m).
struct water_run {
  float run_m, liftoff_kias, draft_rest_m, draft_40_m;
};
water_run water_take_off(void (*build)(veh_struct&), float flap_ratio);

}  // namespace flight_test
