// The two gyro systems of the user's aircraft, and the indicated airspeed of
// a Mach number.
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/axis_shift.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/ui/set_struct.h"

namespace {

// Pitch and roll offsets toward which a slowing gyro's indications wander,
// drawn afresh at the start of every flight.
float the_fail_err[2], phi_fail_err[2];

float draw_offset(float range) {
  float x = (float)HL_rand() * range / 32767.0f - range * 0.5f;
  if (x >= -15.0f && x <= 15.0f) x = (x < 0.0f) ? -15.0f : 15.0f;
  return x;
}

float wrap180(float v) { return fltwrap(v, -180.0f, 180.0f); }

// The attitude about the aircraft's own local horizon: both gyros of a pass
// read it from the same position and attitude, so it is kept with the bits
// of what it was worked out from.
struct horizon_key {
  double ref_lat;  // the shift's quaternion turns about the reference latitude
  float dlat, dlon, q[4];
};
static_assert(sizeof(horizon_key) == 32, "compared as bytes: no padding");
struct horizon_attitude {
  bool valid;
  horizon_key key;
  float psi, the, phi;
};
horizon_attitude last_horizon;

void attitude_on_local_horizon(float dlat, float dlon, const float q[4], float* psi, float* the, float* phi) {
  horizon_key key{hl_ref_lat(), dlat, dlon, {q[0], q[1], q[2], q[3]}};
  horizon_attitude& h = last_horizon;
  if (!h.valid || std::memcmp(&h.key, &key, sizeof key) != 0) {
    float qs[4], ql[4];
    axis_shift_to_quat(dlat, dlon, qs);
    qs[1] = -qs[1];
    qs[2] = -qs[2];
    qs[3] = -qs[3];
    mul_quat(qs, key.q, ql);
    quat_to_euler(ql, &h.psi, &h.the, &h.phi);
    h.key = key;
    h.valid = true;
  }
  *psi = h.psi;
  *the = h.the;
  *phi = h.phi;
}

}  // namespace

void manage_gyro(int g) {
  if (g < 0 || g > 1) return;
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;

  if (mnw.first_miss_cycle) {
    for (int k = 0; k < 2; k++) {
      the_fail_err[k] = draw_offset(90.0f);
      if (the_fail_err[k] < 0.0f) the_fail_err[k] = draw_offset(90.0f);
    }
    for (int k = 0; k < 2; k++) phi_fail_err[k] = draw_offset(60.0f);
  }

  const float k = (f.gyro_force[g] > f.gyro_spin[g]) ? 1.0f / 5.0f : 1.0f / 60.0f;
  f.gyro_spin[g] =
      fltlim((1.0f - k * dt) * (f.gyro_spin[g] - 0.0025f * dt) + k * dt * f.gyro_force[g], 0.0f, 1.0f);

  // The attitude about the aircraft's own local horizon.
  float psi_loc, the_loc, phi_loc;
  attitude_on_local_horizon((float)(hl_ref_lat() - f.dob_lat), (float)(hl_ref_lon() - f.dob_lon), f.q, &psi_loc,
                            &the_loc, &phi_loc);
  psi_loc += env.mag_var;

  const float spin_pwr = std::sqrt(fltlim(2.0f * f.gyro_spin[g], 0.0f, 1.0f));
  const float p2 = spin_pwr * spin_pwr;
  const float the_step = wrap180(p2 * ((1.0f - spin_pwr) * the_fail_err[g] + the_loc - f.the_ind[g]));
  const float phi_step = wrap180(p2 * ((1.0f - spin_pwr) * phi_fail_err[g] + phi_loc - f.phi_ind[g]));
  const float psi_step = wrap180(p2 * (psi_loc + f.dg_drift[g] - f.psi_ind_mag[g]));

  bool attitude_live = f.fail_stat[2] != 6;
  if (g == 1) attitude_live = attitude_live && tot_volt_avail() > 0.1f && set.inverter && f.fail_stat[50] != 6;
  if (attitude_live) {
    f.the_ind[g] = wrap180(f.the_ind[g] + the_step);
    f.phi_ind[g] = wrap180(f.phi_ind[g] + phi_step);
  }
  if (f.fail_stat[5] != 6) f.psi_ind_mag[g] = fltwrap(f.psi_ind_mag[g] + psi_step, 0.0f, 360.0f);
  f.the_ind[g] = fltlim(f.the_ind[g], -55.0f, 55.0f);
}

float kias_with_mach(float mach) {
  if (mach < 1.0f) {
    const double a_sl = std::sqrt((double)con.R * 1.4 * ((double)con.sl_T_cel + 273.15));
    const double B = (std::pow(1.0 + (double)mach * mach / 5.0, 3.5) - 1.0) * (double)con.lcl_P_pas / 101325.0 + 1.0;
    return (float)(a_sl * std::sqrt(5.0 * (std::pow(B, 2.0 / 7.0) - 1.0)) * (double)con.msctokts);
  }
  return mach * con.lcl_a * con.msctokts * std::sqrt(con.lcl_sig);
}

void GYRO_test_offsets(float* the_err, float* phi_err) {
  for (int k = 0; k < 2; k++) {
    the_err[k] = the_fail_err[k];
    phi_err[k] = phi_fail_err[k];
  }
}
