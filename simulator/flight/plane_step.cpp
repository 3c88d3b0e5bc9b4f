// One frame of one aircraft: its motion by update type, its geodetic
// position, the snapshot broadcast, exhaust, wash, spray, JATO and water-dump
// puffs, strobe and beacon, rotor angles, and the user's cockpit audio.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/fm_gear.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_water.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/snap.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/atmosphere.h"

namespace {

// The position is an offset from the aircraft, already turned into world axes; puff_at adds the
// aircraft's own position.
struct puff_place {
  float x, y, z, vx, vy, vz;
};

// Offset and velocity of thrust point en, body to world: the exhaust leaves
// rearward along the tilted thrust line.
puff_place thrust_place(int p, int en) {
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  puff_place pp;
  float ox, oy, oz;
  veh_to_wrl(v.Xarm[en], v.Yarm[en], v.Zarm[en], &ox, &oy, &oz, p);
  const float DV = f.POINT_DVinc[en];
  const float sg = f.side_disc_cant_cyclic[en] * con.degtorad;
  const float nu = f.vert_disc_cant_cyclic[en] * con.degtorad;
  // In body axes +z points aft. With both cant angles 0 the velocity is (0, 0, DV), straight back;
  // with the vertical angle at 90 degrees it is (0, -DV, 0), straight down.
  veh_to_wrl(-DV * std::sin(sg), -DV * std::cos(sg) * std::sin(nu), DV * std::cos(sg) * std::cos(nu),
             &pp.vx, &pp.vy, &pp.vz, p);
  pp.x = ox;
  pp.y = oy;
  pp.z = oz;
  return pp;
}

// The offset is added to the aircraft's position before the sum is narrowed to float.
void puff_at(int p, const puff_place& pp, float size, int color, float alpha) {
  const flt_struct& f = flt[p];
  SIM_spawn_puff((float)(f.dob_x + pp.x), (float)(f.dob_y + pp.y), (float)(f.dob_z + pp.z), pp.vx, pp.vy,
             pp.vz, size, color, alpha);
}

// The update type and replay mode decide which branch runs. For the full simulation the order
// matters: the first half sets the commands, update_def_angles follows, and the second half comes
// last. In replay the user's aircraft skips both halves, and type 1 aircraft are not moved here.
void motion_step(int p) {
  const flt_struct& f = flt[p];
  if (f.update_type == 2) update_with_net(p);
  if (f.update_type == 0 && mnw.replay_mode == 0) update_with_fullsim1(p);
  if (f.update_type == 0 && mnw.replay_mode != 0) update_with_replay();
  if (f.update_type == 1 && mnw.replay_mode == 0) update_with_AI(p);
  update_def_angles(p);
  if (f.update_type == 0 && mnw.replay_mode == 0) update_with_fullsim2(p);
}

// Turns the region-frame position (x east, y up, z south, origin at the reference point) into
// latitude, longitude and elevation on a sphere. At the origin A = R cos L0 and B = R sin L0, so D
// = R, the elevation is 0 and the latitude equals the reference.
void geodetic(int p) {
  flt_struct& f = flt[p];
  const double L0 = hl_ref_lat() * 0.017453292519943278;
  const double lam0 = hl_ref_lon();
  const double R = con.planet_rad;
  const double x = f.dob_x, y = f.dob_y, z = f.dob_z;
  const double A = R * std::cos(L0) + y * std::cos(L0) + z * std::sin(L0);
  const double B = R * std::sin(L0) + y * std::sin(L0) - z * std::cos(L0);
  const double D = std::sqrt(B * B + x * x + A * A);
  // Written as a negation so that NaN is caught along with zero; the last good geodetic position
  // then stands.
  if (!(D > 0.0)) return;
  f.dob_ele = D - R;
  // B / D may come out a rounding step beyond 1 right over a pole.
  f.dob_lat = std::asin(fmax(-1.0, fmin(1.0, B / D))) * 57.29577951308238;
  // The distance from the polar axis. If it is not positive, the reference longitude is used. The
  // wrap below turns 179.9 + 0.3 into -179.8.
  const double c = D * std::cos(f.dob_lat * 0.017453292519943278);
  const double s = (c > 0.0) ? fmax(-1.0, fmin(1.0, x / c)) : 0.0;
  f.dob_lon = dobwrap(lam0 + std::asin(s) * 57.29577951308238, -180.0, 180.0);
  // The float copies are refreshed together from the finished doubles, so readers of either set
  // see the same frame.
  f.dat_lat = (float)f.dob_lat;
  f.dat_lon = (float)f.dob_lon;
  f.dat_ele = (float)f.dob_ele;
  f.dat_x = (float)f.dob_x;
  f.dat_y = (float)f.dob_y;
  f.dat_z = (float)f.dob_z;
}

void broadcast(int p) {
  if (!mnw.puff20) return;
  for (int s = 0; s <= 18; s++) {
    if (!net.use_ip[s] || !net.got_ip[s]) continue;
    // Slots 0 to 8 get the user's aircraft only, 9 to 13 and 18 get every aircraft stepped, and 14
    // to 17 get none.
    const bool wants = (s <= 8) ? (p == 0) : (s <= 13 || s == 18);
    if (!wants) continue;
    snap_save(&net_snap, p);
    unsigned char wire[SNAP_WIRE_BYTES];
    snap_to_wire(net_snap, wire);
    NET_send("SNAP", (const char*)wire, SNAP_WIRE_BYTES, s);
  }
}

// Each engine starts from a size, color and opacity set by its type; condensation, smoke and
// failure may then override them in that order, the later winning.
void exhaust(int p) {
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int n = intlim(v.num_engines, 0, 8);
  for (int en = 0; en < n; en++) {
    const int type = v.engn_type[en];
    if (type == 7 || type == 3) continue;
    if (v.prop_type[en] == 5 || v.prop_type[en] == 6) continue;
    if (f.fail_stat[59 + en] == 6) continue;
    // Ranges from 0.5 at idle to 1 at full throttle, and is 0 when no fuel is burning.
    const float eff_thro = (f.CONT_thro_use[en] * 0.5f + 0.5f) * (float)f.ENGN_burning_fuel[en];
    float ex_prop_rat = 1.0f;
    if (v.prop_type[en] == 3 || v.prop_type[en] == 7) ex_prop_rat = 0.2f;
    if (v.inc_vect[en][0]) ex_prop_rat = 0.3f;
    // Negative values mean no puff. An engine type without a case keeps a negative size through
    // all the overrides, so the test below drops it.
    int color = -1;
    float size = -1.0f, alpha = -1.0f;
    const float k = con.lcl_sig * v.exhaust_rat;
    // The radius of a circle with the area face_jet; fmaxf keeps a negative area from giving NaN.
    const float face_r = std::sqrt(fmaxf(v.face_jet, 0.0f) / con.pi);
    switch (type) {
      case 0:
      case 1: size = v.semilen_SEG[en] * 0.4f * ex_prop_rat; color = 21; alpha = eff_thro * 0.04f * k; break;
      case 2:
      case 8: size = v.semilen_SEG[en] * 0.6f * ex_prop_rat; color = 21; alpha = eff_thro * 0.06f * k; break;
      case 4: size = face_r; color = 21; alpha = eff_thro * 0.12f * k; break;
      case 5: size = face_r; color = 21; alpha = eff_thro * 0.06f * k; break;
      case 6: {
        const float T = f.POINT_thrust[en];
        // A signed fourth root: a thrust of 160,000 gives 0.025 * 20 = 0.5. Negative thrust gives
        // a negative size and so no puff.
        size = 0.025f * ((T < 0.0f) ? -1.0f : 1.0f) * std::pow(std::fabs(T), 0.25f);
        color = 22;
        alpha = eff_thro * 10.0f * v.exhaust_rat;
        break;
      }
      default: break;
    }
    if (type != 6) {
      const float T = find_temp_cel((float)f.dob_y) + 273.0f;
      // Condensation grows with cold: nothing at 240 K or warmer, 1 at 230 K, and the limit of 2
      // from 220 K down.
      const float c = fltlim((T - 240.0f) * (-0.1f) + 0.0f, 0.0f, 2.0f);
      // Condensation takes over only where it would be denser than the ordinary exhaust.
      if (eff_thro * c > alpha) {
        color = 23;
        size = (eff_thro * c + 1.0f) * size;
        alpha = eff_thro * c;
      }
      if (f.smoking) {
        color = 22;
        alpha = eff_thro;
      }
      if (f.fail_stat[51 + en] == 6) {
        color = 21;
        alpha = 0.5f;
      }
    }
    // The negated comparisons also reject NaN sizes and opacities.
    if (color < 0 || !(size > 0.01f) || !(alpha > 0.001f)) continue;
    puff_place pp = thrust_place(p, en);
    // A condensation trail starts 0.2 of the jet velocity downstream, leaving a gap behind the
    // engine.
    if (color == 23) {
      pp.x += 0.2f * pp.vx;
      pp.y += 0.2f * pp.vy;
      pp.z += 0.2f * pp.vz;
    }
    // Mode 3 uses a parallel set of colors five higher, so 21 becomes 26.
    if (f.CONT_prop_mode[en] == 3) color += 5;
    puff_at(p, pp, size, color, alpha);
  }
}

// One water cell among the four is enough, so wash can begin before the aircraft's own cell is
// water.
bool water_under(int p) {
  const flt_struct& f = flt[p];
  // The cell and its neighbour toward +i, +j, kept inside the grid.
  const int gi = intlim(f.i, 0, GRID_NI - 1), gj = intlim(f.j, 0, GRID_NJ - 1);
  // In the last row or column the neighbour is the cell itself, so no read leaves the grid.
  const int gi1 = intlim(gi + 1, 0, GRID_NI - 1), gj1 = intlim(gj + 1, 0, GRID_NJ - 1);
  auto wet = [](int code) { return code == 14 || code == 15; };
  return wet(landuse[gi][gj]) || wet(landuse[gi][gj1]) || wet(landuse[gi1][gj1]) || wet(landuse[gi1][gj]);
}

// Walks thrust points rather than engines. Types without a size keep -1 and are dropped by the
// size test.
void wash(int p) {
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int n = intlim(v.num_thrustpoints, 0, 8);
  for (int i = 0; i < n; i++) {
    const int type = v.engn_type[i];
    float size_air = -1.0f;
    if (type == 0 || type == 1 || type == 2 || type == 8) size_air = v.semilen_SEG[i];
    if (type == 4 || type == 5) size_air = std::sqrt(fmaxf(v.face_jet, 0.0f) / con.pi);
    if (type == 6) {
      const float T = f.POINT_thrust[i];
      size_air = 0.02f * ((T < 0.0f) ? -1.0f : 1.0f) * std::sqrt(std::fabs(T));
    }
    // Wash fades in with the velocity increment: 10 gives half size, and 20 or more gives full
    // size.
    const float s = size_air * fminf(std::fabs(f.POINT_DVinc[i] * 0.05f), 1.0f);
    if (!(s > 0.1f)) continue;
    const puff_place pp = thrust_place(p, i);
    if (p == 0 && scn.vis_math_level == 5)
      SIM_spawn_vis_wash((float)(f.dob_x + pp.x), (float)(f.dob_y + pp.y), (float)(f.dob_z + pp.z), pp.vx,
                     pp.vy, pp.vz, s, s, std::sqrt(s), i);
    // Needs open water below, not a ship or platform standing on it, or a runway friction code
    // above zero. Color 25 is again the mode 3 variant, 20 + 5.
    if ((water_under(p) && !env.over_carr && !env.over_frig && !env.over_obs) || atm.rway_fric_code > 0)
      puff_at(p, pp, s, (f.CONT_prop_mode[i] == 3) ? 25 : 20, 1.0f);
  }
}

void jato_and_water(int p) {
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  if (p == 0 && set.jato_on) {
    puff_place pp;
    veh_to_wrl(0.0f, v.jato_Y, v.jato_Z, &pp.x, &pp.y, &pp.z, p);
    const float a = con.lcl_a;
    const float th = v.jato_theta * con.degtorad;
    // An angle of 0 blows straight aft, and 90 degrees straight down.
    veh_to_wrl(0.0f, -a * std::sin(th), a * std::cos(th), &pp.vx, &pp.vy, &pp.vz, p);
    puff_at(p, pp, std::sqrt(fmaxf(v.jato_thrust, 0.0f)) * 0.005f, 11, 2.0f);
  }
  if (v.jett_is_water && f.is_dumping_water) {
    puff_place pp;
    veh_to_wrl(0.0f, v.body_Y[44][10][8], 0.0f, &pp.x, &pp.y, &pp.z, p);
    // The dumped water takes its velocity from the aircraft's state, not from a thrust line as
    // exhaust does.
    pp.vx = f.vx;
    pp.vy = f.vy;
    pp.vz = f.vz;
    puff_at(p, pp, 1.0f, 3, 2.0f);
  }
}

void lights(int p) {
  flt_struct& f = flt[p];
  const bool power = tot_volt_avail() > 0.1f;
  // Counts fifteenths of a second, offset by the aircraft index so that strobes do not fire
  // together. Aircraft 0 flashes at time 2.0 (30), aircraft 3 at 1.8 (27 + 3).
  const int n = intround(15.0f * mnw.totl_time + (float)p);
  f.str_inflash = (f.str_lite && power && n % 15 == 0) ? 1 : 0;
  // Swings between 0 and 1 about every 1.57 s, with the phase shifted for each aircraft.
  f.bea_alpha = (f.bea_lite && power) ? 0.5f + 0.5f * std::sin(4.0f * (mnw.totl_time + 1.5f * (float)p)) : 0.0f;
}

void rotors(int p) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  for (int en = 0; en < 8; en++) {
    if (!(en_is_prop(p, en) || v.engn_type[en] == 7)) continue;
    // The true rate is used below 15 rad/s, for example 573 degrees a second at 10; from 15 up the
    // drawn angle turns at a flat 180.
    const float rate = (f.POINT_tac_rad[en] < 15.0f) ? con.radtodeg * f.POINT_tac_rad[en] : 180.0f;
    // Wrapping keeps the angle small, so a long flight does not wear away its float precision.
    f.tire_rotation[en] = fltwrap(f.tire_rotation[en] - mnw.prd_FM * rate * v.prop_dir[en], 0.0f, 360.0f);
  }
}

}  // namespace

// Motion comes first because the later steps use its results, and the geodetic position is
// refreshed before the snapshot is sent. An index out of range is ignored.
void PLANE_math_in_flight(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  motion_step(p);
  geodetic(p);
  broadcast(p);
  if (mnw.puff40) {
    exhaust(p);
    wash(p);
    jato_and_water(p);
  }
  lights(p);
  rotors(p);
  if (p == 0) update_cockpit_audio();
}

// Clears what the flight modules carry from frame to frame, so a new flight does not start with
// old state such as the program pilot's throttle and timers.
void PLANE_forget_last_flight() {
  fm_substep_reset();
  wind_reset();
  contact_reset();
  contact_unbound_ground();
  gear_reset();
  water_reset();
  AUTOPILOT_reset();
  PILOT_reset_program_pilot();
  SYSTEMS_reset();
  COCKPIT_reset_audio();
}
