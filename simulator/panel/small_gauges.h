// What the small gauges share: the two power tests, the needle law of the
// square and round gauges, the clipping to a gauge's face, the read-out
// pieces the clocks add to the number read-out, the fuel gauges' choice of
// tank and the cabin's highest allowable altitude.
#pragma once

// Bus power: the user's aircraft's bus ratio above 0.1.
bool bus_powered();
// One colon cell of the slot's digit font with its left edge and centre
// line at slot point (x, y), in the instrument light.
void NUM_plot_colon(float x, float y);
// Two two-digit numbers and the colon between them on line y: the first at
// x_first, the colon at x_colon, the second at x_second.
void plot_two_numbers(float x_first, float x_colon, float x_second, float y, int first, int second);
// The needle angle of val from (lo_val, lo_ang) to (hi_val, hi_ang), or on
// gauge kind cus (-1 none) when the aircraft overrides it, mirrored for odd
// engines when the override asks; held between the two angles.
float small_needle_angle(int cus, float lo_val, float hi_val, float lo_ang, float hi_ang, int en, float val);
// The highest altitude (feet, 0..100,000) at which a cabin held at
// cabin_alt_ft stays within the fuselage's pressure differential (Pa): the
// height whose standard pressure is the cabin's less the differential.
float max_allowable_alt_ft(float cabin_alt_ft, float max_press_diff);
// The indicated airspeed, knots, that Mach 1 reads in the local air: the
// speed of sound times the root of the density ratio (held to 0.01..1, so
// the thin air of great heights never divides by almost nothing). 0 before
// the air data exist. Both panels' knots/Mach buttons convert with it.
float knots_per_mach();
// Clips drawing to the slot's layer-3 face centred on the slot origin; a
// slot without that face is not clipped (false: nothing to end).
bool clip_to_face();
// The tank the current fuel gauge shows: its fuel ratio and override index,
// shared by the fuel gauges and the linear fuel gauge's square needle.
extern float crt_fuel_rat;
extern int crt_fuel_en;
// Chooses the tank the counter *fen names (internal tanks first, then the
// fuel-tank weapons in station order; back to tank 0 when there is no such
// weapon), sets crt_fuel_rat (0 for a tank of no capacity) and crt_fuel_en,
// and returns the fuel in it, kilograms. Shared by both panels' fuel gauges.
float fuel_gauge_tank(int* fen);
// A lightning detector's record of the last 30 strikes: where each struck
// (metres, x east, z south) and until when it shows (0: never written);
// `next` is the entry written last, so the first strike goes to entry 1.
struct strike_record {
  static constexpr int STRIKES = 30;
  static constexpr float LIFE_S = 120.0f;  // how long a strike shows
  float x[STRIKES] = {}, z[STRIKES] = {}, t_exp[STRIKES] = {};
  int next = 0, o_inprog = 0;  // o_inprog: a strike was under way at the last call
};
// Records the weather's current strike in `r` once, at the first call
// after it began, however many calls it lasts; the 31st overwrites the oldest.
void record_strike(strike_record& r);
// One needle of the twin fuel gauge: internal tank k from `empty` to `full`
// degrees, the middle of the two when the tank has no capacity.
float fuel_twin_angle(int k, float empty, float full);
