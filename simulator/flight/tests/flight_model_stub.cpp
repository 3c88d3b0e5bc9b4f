// Stand-in of the flight model until its forces land: the body rates the
// caller sets, no forces but an optional constant gravity, and one explicit
// Euler step of the velocity per call; the air is still.
#include "simulator/flight/flight_model_stub.h"

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/ui/set_struct.h"

flight_model_stub_state& flight_model_stub() {
  static flight_model_stub_state s;
  return s;
}

void set_vel_flight(int) {
  flt_struct& f = flt[0];
  const flight_model_stub_state& s = flight_model_stub();
  f.sin_alph = 0.0f;
  f.cos_alph = 1.0f;
  f.sin_beta = 0.0f;
  f.cos_beta = 1.0f;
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

void ret_wind_spds_acf(float, float, float, float* wind_x_acf, float* wind_y_acf, float* wind_z_acf,
                       int) {
  // Still air: the air moves against the aircraft's own velocity, in body axes.
  const flt_struct& f = flt[0];
  *wind_x_acf = -f.vx_acf_axis;
  *wind_y_acf = -f.vy_acf_axis;
  *wind_z_acf = -f.vz_acf_axis;
}
