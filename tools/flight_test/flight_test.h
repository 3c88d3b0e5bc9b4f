// Flight tests of a generated design, flown headless on the flight loop
// with the real flight model: a test pilot on the yoke and throttle holds a
// speed or a height while the card's figures are read off, in the standard
// atmosphere, at the design's maximum mass unless a line says otherwise.
#pragma once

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
  float climb_fpm = 0;        // best rate of climb at sea level
  float climb_kias = 0;       // and its speed
  float cruise_ktas = 0;      // level at 75 % of rated power, 8,000 ft
  float cruise_fuel_gph = 0;  // fuel flow there, US gallons of petrol an hour
  float cruise_rpm = 0;
  float glide_ratio = 0;      // best glide ratio, power idle
  float glide_kias = 0;       // and its speed
  float glide_mass_kg = 0;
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
};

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
float stall_kcas(void (*build)(veh_struct&), float flap_ratio);
struct climb {
  float fpm, kias;
};
climb best_climb(void (*build)(veh_struct&));
float cruise_ktas(void (*build)(veh_struct&));
struct glide {
  float ratio, kias, min_sink_fpm, min_sink_kias;
};
// At `mass` kg, 0 for the maximum.
glide best_glide(void (*build)(veh_struct&), float mass);
// Level at Mach 0.85 and 35,000 ft at 300 t: full thrust beyond what level
// flight takes, kN; below 0 when the speed cannot be held.
float thrust_margin_kn(void (*build)(veh_struct&));
// Level at `kias` with full flaps (and slats) at sea level and `mass` kg,
// the throttle holding the speed: the yoke's mean travel that holds it
// (-1 full forward, +1 full back), the speed and the climb rate flown.
struct approach {
  float yoke, kcas, fpm;
};
approach approach_trim(void (*build)(veh_struct&), float mass, float kias);
struct take_off_run {
  float ground_roll_ft, liftoff_kias;
};
// From a paved runway `field_ft` above the sea at the maximum mass.
take_off_run lift_off(void (*build)(veh_struct&), float flap_ratio, float field_ft);

}  // namespace flight_test
