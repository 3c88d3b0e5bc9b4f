/*
 * Flies aircraft 0 through the real set_vel_flight without the flight loop, integrating attitude
 * and position itself. A test calls init, then load_design or its own set-up, then place, and then
 * frame repeatedly. All state lives in the global records, and each sub-step reads the sines, air
 * angles and speeds that refresh_air_data left after the one before.
 */
#include "simulator/flight/tests/fm_harness.h"

#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_water.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/flat_ground.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"

void set_planet_specs(int planet);

namespace fm_harness {

options opt;

namespace {

constexpr float kCell = 1000.0f;  // the flat grid's cell, m

void sines() {
  flt_struct& f = flt[0];
  const float d = con.degtorad;
  f.sin_psi = std::sin(f.psi * d);
  f.cos_psi = std::cos(f.psi * d);
  f.sin_the = std::sin(f.the * d);
  f.cos_the = std::cos(f.the * d);
  f.sin_phi = std::sin(f.phi * d);
  f.cos_phi = std::cos(f.phi * d);
}

// Euler angles advanced by the body rates (roll P, pitch Q, yaw R).
void integrate_attitude(float dt) {
  // Uses the sines of the last refresh, so they must match the current angles. At zero pitch and
  // 90 degrees of roll, sp is 1 and cp is 0: the pitch rate Q turns entirely into heading change
  // and the yaw rate R lowers the nose.
  flt_struct& f = flt[0];
  const float sp = f.sin_phi, cp = f.cos_phi;
  // Keeps the divisions finite near vertical pitch, where the cosine reaches 0.
  const float ct = std::fabs(f.cos_the) > 1e-4f ? f.cos_the : 1e-4f;
  const float tt = f.sin_the / ct;
  const float phid = f.Prad + tt * (f.Qrad * sp + f.Rrad * cp);
  const float thed = f.Qrad * cp - f.Rrad * sp;
  const float psid = (f.Qrad * sp + f.Rrad * cp) / ct;
  f.phi = fltwrap(f.phi + phid * dt * con.radtodeg, -180.0f, 180.0f);
  f.the = fltwrap(f.the + thed * dt * con.radtodeg, -180.0f, 180.0f);
  f.psi = fltwrap(f.psi + psid * dt * con.radtodeg, 0.0f, 360.0f);
}

}  // namespace

void flat_ground(float h) {
  env.planet = 0;
  flat_ground_grid(h, kCell);
}

void init() {
  // Options outlive a test, so a stand or fixed attitude left on would carry over without this.
  opt = options{};
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  MACIBM_init_random(0);
  set_planet_specs(0);
  con.lcl_g = con.g;
  con.lcl_sig = 1.0f;
  con.lcl_T_cel = 15.0f;
  con.lcl_r_met = con.sl_r_met;
  con.lcl_a = 340.3f;
  for (int k = 0; k < 73; k++) stl.text[820 + k] = "Part " + std::to_string(k);
  mnw.prd_FM = 1.0f / 30.0f;
  flat_ground(0.0f);
  contact_reset();
  gear_reset();
  water_reset();
  fm_substep_reset();
  wind_reset();
  cyc_reset_for_tests();
  // sines() covers only heading, pitch and roll, so the cosines of the zero air angles are set
  // here.
  flt[0].cos_alph = flt[0].cos_beta = 1.0f;
  sines();
}

void load_design(void (*build)(veh_struct&)) {
  veh_struct& v = veh[0];
  // Fields the builder leaves alone must read 0, not the values of the design loaded before.
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  build(v);
  ACF_autoset(0);
  acf_build_up(0);
  // As a flight that starts on the ground: the handle down, every leg out.
  flt[0].gear_handle = 1.0f;
  for (int g = 67; g <= 72; g++) v.gear_deploy[g] = 1.0f;
  update_def_angles(0);
  flt[0].m_fuel[0] = 0.0f;
  // The height assumes ground at 0. After raising the ground with flat_ground, a test has to place
  // the aircraft again.
  place(0.0, v.h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void place(double x, double y, double z, float psi, float the, float phi, float vx, float vy, float vz) {
  flt_struct& f = flt[0];
  f.dob_x = x;
  f.dob_y = y;
  f.dob_z = z;
  f.psi = psi;
  f.the = the;
  f.phi = phi;
  f.vx = vx;
  f.vy = vy;
  f.vz = vz;
  refresh_air_data();
}

void refresh_air_data() {
  flt_struct& f = flt[0];
  sines();
  float ax, ay, az;
  // The air's motion relative to the aircraft is wind minus velocity, turned into body axes with
  // the sines just refreshed. Level and heading north at vz -60 with vy -6 in still air, ay is 6
  // and az is 60, giving an angle of attack of about 5.7 degrees.
  wrl_to_any(-f.vx + atm.wind_X_msc, -f.vy + atm.wind_Y_msc, -f.vz + atm.wind_Z_msc, &ax, &ay, &az, f.sin_psi,
             f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  // Air moving aft and up past the aircraft is a positive angle of attack,
  // air moving to the right a positive sideslip (nose right of the path).
  const float v = std::sqrt(ax * ax + ay * ay + az * az);
  f.alpha = v > 0.01f ? std::atan2(ay, az) * con.radtodeg : 0.0f;
  f.beta = v > 0.01f ? std::atan2(ax, std::sqrt(ay * ay + az * az)) * con.radtodeg : 0.0f;
  f.sin_alph = std::sin(f.alpha * con.degtorad);
  f.cos_alph = std::cos(f.alpha * con.degtorad);
  f.sin_beta = std::sin(f.beta * con.degtorad);
  f.cos_beta = std::cos(f.beta * con.degtorad);
  // V_msc is speed over the region and AV_msc speed through the air; they differ as soon as there
  // is wind.
  f.V_msc = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  f.AV_msc = v;
  f.Qstatic = 0.5f * con.lcl_r_met * v * v;
  // Scaled by the root of the density ratio: at a ratio of 0.25 it is half the true airspeed.
  f.AV_sig_kts = std::sqrt(con.lcl_sig) * v * con.msctokts;
  f.Mach = v / con.lcl_a;
  float svx, svy, svz;
  f.terrain_y_cg = find_local_y((float)f.dob_x, (float)f.dob_z, &svx, &svy, &svz, &f.i, &f.j, 0);
  f.y_agl_mtr = (float)f.dob_y - f.terrain_y_cg;
  f.dob_ele = f.dob_y;
}

void frame(float prd) {
  flt_struct& f = flt[0];
  mnw.prd_FM = prd * 0.5f;
  for (int i = 0; i < 2; i++) {
    // Taken before the sub-step, so the stand can undo any position change made inside
    // set_vel_flight too.
    const double x = f.dob_x, y = f.dob_y, z = f.dob_z;
    set_vel_flight(i);
    if (!opt.fixed_attitude) integrate_attitude(mnw.prd_FM);
    if (opt.stand) {
      // The stand zeroes the velocity instead of restoring an earlier one. Attitude still turns
      // unless fixed_attitude is also set.
      f.vx = f.vy = f.vz = 0.0f;
      f.dob_x = x;
      f.dob_y = y;
      f.dob_z = z;
    } else {
      // Position advances with the velocity this sub-step has just produced.
      f.dob_x += (double)f.vx * mnw.prd_FM;
      f.dob_y += (double)f.vy * mnw.prd_FM;
      f.dob_z += (double)f.vz * mnw.prd_FM;
    }
    refresh_air_data();
    ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
    mnw.totl_time += mnw.prd_FM;
    if (i == 0) mnw.cyc_out = 0;
  }
  // Restores the whole frame's period, which was halved for the sub-steps.
  mnw.prd_FM = prd;
}

}  // namespace fm_harness
