// The flight-model test harness: an aircraft designed in code (one of the
// generator's designs, or a bare one the test fills), flown as the flight
// loop flies the user's aircraft: the period halved, sub-step 0 and 1, each
// followed by the attitude, position and air-data refresh and the wind at
// the centre of gravity; the dump switch cleared after sub-step 0. It can
// hold the aircraft on a stand (position and velocity kept) or at a fixed
// attitude. The ground is a flat still surface at a settable height.
#pragma once

#include <cmath>

#include "platform/hl_types.h"
#include "platform/records/veh.h"

namespace fm_harness {

struct options {
  bool stand = false;           // position and velocity held after each sub-step
  bool fixed_attitude = false;  // attitude held after each sub-step
};
extern options opt;

// Program tables, random table, Earth, sea-level air, part names, a flat
// ground at height 0, every flight-model state as at program start, and an
// empty aircraft record.
void init();

// The region's ground flat at height h (m).
void flat_ground(float h);

// One of the generator's designs (aircraft_designs::build_*) put through the
// automatic settings and the build-up, as a load puts it, with its current
// geometry; the flight state at rest on the design's equilibrium height.
void load_design(void (*build)(veh_struct&));

// Position, attitude (deg) and world velocity of the user's aircraft, with
// the derived state refreshed.
void place(double x, double y, double z, float psi, float the, float phi, float vx, float vy, float vz);

// The state the next sub-step reads: sines and cosines, angle of attack and
// sideslip, speeds and dynamic pressure, terrain under the aircraft.
void refresh_air_data();

// One frame of prd seconds: two sub-steps of prd / 2.
void frame(float prd);

// The local air of the standard atmosphere at height h (m): temperature,
// pressure, density, density ratio and speed of sound. Inline, so a test
// that does not fly the harness can set its air the same way.
inline void standard_air(float h) {
  const float T = (h < 11000.0f) ? 288.15f - 0.0065f * h : 216.65f;
  const double P = (h < 11000.0f) ? 101325.0 * std::pow(T / 288.15, 5.25588)
                                  : 22632.06 * std::exp(-9.80665 * (h - 11000.0) / (287.053 * 216.65));
  con.lcl_T_cel = T - 273.15f;
  con.lcl_P_pas = (float)P;
  con.lcl_r_met = (float)(P / (287.053 * T));
  con.lcl_sig = con.lcl_r_met / 1.225f;
  con.lcl_a = std::sqrt(1.4f * 287.053f * T);
}

}  // namespace fm_harness
