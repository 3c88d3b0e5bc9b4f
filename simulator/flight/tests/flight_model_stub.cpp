/*
 * Replaces set_vel_flight with prescribed motion for aircraft 0, logging sub-step and period in
 * one shared static state that a test sets before stepping.
 */
#include "simulator/flight/tests/flight_model_stub.h"

#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

flight_model_stub_state& flight_model_stub() {
  static flight_model_stub_state s;
  return s;
}

// set_vel_flight(int), wrapped.
extern "C" void __wrap__Z14set_vel_flighti(int i) {
  flt_struct& f = flt[0];
  flight_model_stub_state& s = flight_model_stub();
  if (s.calls.size() < 1000) s.calls.emplace_back(i, mnw.prd_FM);
  // Here flt[1]'s velocity overrides gravity, which otherwise removes 0.196 m/s per 0.02 s call at
  // 9.8.
  if (set.car_inprog) {
    f.P = f.Q = f.R = 0.0f;
    f.vx = flt[1].vx;
    f.vy = flt[1].vy;
    f.vz = flt[1].vz;
  } else {
    f.P = s.P;
    f.Q = s.Q;
    f.R = s.R;
    if (s.gravity) f.vy -= ((con.g > 0.0f) ? con.g : 9.8f) * mnw.prd_FM;
  }
  f.Prad = f.P * con.degtorad;
  f.Qrad = f.Q * con.degtorad;
  f.Rrad = f.R * con.degtorad;
}
