#include "tools/flight_test/flight_test.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

namespace flight_test {

namespace {

constexpr float KT = 0.5144444f;            // m/s per knot
constexpr float FT = 0.3048f;               // m per foot
constexpr float FPM = FT / 60.0f;           // m/s per foot a minute
constexpr float kAloft = 3000.0f;           // height flown at, m, over ground far below
constexpr float kPetrolKgPerGal = 2.72f;    // US gallon of aviation petrol

using build_fn = void (*)(veh_struct&);

}  // namespace

void isa(float h) { fm_harness::standard_air(h); }

namespace {

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool is_jet(const veh_struct& v) { return v.num_engines > 0 && (v.engn_type[0] == 4 || v.engn_type[0] == 5); }

}  // namespace

void load(build_fn build, float mass, float fuel_share, bool aloft) {
  // The design as the data tree holds it, derived as the editor keeps it.
  design_fixture::load(build, true);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int en = 0; en < v.num_engines && en < 8; en++)
    design_fixture::run_engine(en, 1.0f, is_jet(v) ? 0.0f : v.RSC_redline_ENGN);
  // As a flight start leaves a running engine: idle speed high, the
  // governor at the red line, the pitch fine on the ground.
  for (int en = 0; en < v.num_engines && en < 8; en++) {
    if (is_jet(v)) f.ENGN_N2_[en] = f.ENGN_N1_[en] = 90.0f;
    set.idle_speed[en] = 1;
    f.CONT_prop_rsc[en] = v.RSC_redline_PROP;
    f.CONT_prop_mode[en] = 1;
    f.CONT_cowl[en] = 0.5f;
    f.ENGN_OILQ[en] = 1.0f;
    f.ENGN_OILT[en] = 0.5f * v.max_OILT;
    f.ENGN_OILP[en] = 0.5f * v.max_OILP;
    f.ENGN_CHT[en] = 0.5f * v.max_CHT;
    f.POINT_tac_rad[en] = v.RSC_redline_PROP;
    f.POINT_pitch_deg_ref[en] = aloft ? 0.5f * (v.min_pitch[en] + v.max_pitch[en]) : v.min_pitch[en];
  }
  if (!(mass > 0.0f)) mass = v.m_max;
  const float fuel = fuel_share * v.m_fuel_tot;
  for (int t = 0; t < 3; t++) f.m_fuel[t] = t < v.num_tanks ? fuel * v.tank_rat[t] : 0.0f;
  f.m_fixed = std::max(0.0f, mass - v.m_empty - fuel);
  // The gear handle moves every leg, as the cockpit's does: up for a flight
  // started aloft in a design whose gear retracts.
  const bool gear_up = aloft && v.gear_retract;
  f.gear_handle = gear_up ? 0.0f : 1.0f;
  if (gear_up)
    for (float& d : v.gear_deploy) d = 0.0f;
  fm_harness::flat_ground(aloft ? -20000.0f : 0.0f);
  mnw.prd_FM = kPeriod;
  // The hydraulics give the controls their full authority.
  rel.hyd_rat = 1.0f;
  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
  for (int& a : mnw.assigned) a = 0;
  f.update_type = 0;
  f.parkbrake = 0.0f;
  if (!aloft) {
    fm_harness::place(0.0, v.h_eqlbm, 0.0, 0.0f, v.the_eqlbm, 0.0f, 0.0f, 0.0f, 0.0f);
    for (float& q : f.q) q = 0.0f;
  }
}

void frame() {
  PLANE_math_in_flight(0);
}

namespace {

void set_throttle(float t) {
  for (int en = 0; en < 8; en++) flt[0].CONT_thro_ref[en] = flt[0].CONT_thro_use[en] = t;
}

// Flaps out, the slats with them where the design has slats.
void set_flaps(float r) {
  flt[0].flap_rqst = flt[0].flap_rat = r;
  flt[0].slat_rat = r > 0.0f ? 1.0f : 0.0f;
}

// The design's marked stalling speed, m/s (its estimate where it marks
// none).
float marked_stall_speed() {
  const veh_struct& v = veh[0];
  return v.Vs_kts > 0 ? v.Vs_kts * KT : v.est_Vs_msc;
}

// The design aloft at its maximum mass in the sea-level air, flaps up and
// the throttle at `throttle`.
void clean_at_sea_level(build_fn build, float throttle) {
  load(build, 0.0f, 0.5f, true);
  isa(0.0f);
  set_flaps(0.0f);
  set_throttle(throttle);
}

// Level at speed V (m/s, true) and pitch `the` degrees, wings level, heading north.
void place_aloft(float V, float the) {
  fm_harness::place(0.0, kAloft, 0.0, 0.0f, the, 0.0f, 0.0f, 0.0f, -V);
  flt_struct& f = flt[0];
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  for (float& q : f.q) q = 0.0f;
}

float kcas() { return flt[0].AV_msc * std::sqrt(con.lcl_sig) / KT; }
float ktas() { return flt[0].AV_msc / KT; }
float rated_power_w() { return veh[0].power_max; }
float shaft_rpm() { return flt[0].ENGN_tacrad[0] * 60.0f / (2.0f * 3.14159265f); }

// The test pilot: the yoke holds a pitch attitude that an outer loop sets
// from the speed or the height held, the ailerons keep the wings level and
// the rudder the ball centred.
struct pilot {
  float the_cmd = 0.0f, the_int = 0.0f;
  float spd_int = 0.0f;
  float yoke = 0.0f;
  float speed_gain = 1.0f;

  float rudder_int = 0.0f;

  // The rudder holds the ball centred: what a propeller's slipstream and
  // torque ask of it stays in the pilot's foot, so the climb does not pay
  // for a steady sideslip. A jet's thrust asks for none.
  void wings_level(float dt) {
    const flt_struct& f = flt[0];
    mnw.YK_roll = clampf(-0.04f * f.phi - 0.02f * f.Prad * 57.3f, -1.0f, 1.0f);
    if (!is_jet(veh[0])) rudder_int = clampf(rudder_int - 0.05f * f.beta * dt, -1.0f, 1.0f);
    mnw.YK_hdng = clampf(0.05f * f.beta + rudder_int - 0.02f * f.Rrad * 57.3f, -1.0f, 1.0f);
  }
  void hold_pitch(float dt) {
    const flt_struct& f = flt[0];
    const float e = the_cmd - f.the;
    // The elevator's power grows with the dynamic pressure: the hand
    // moves less the faster the aircraft flies.
    const float q = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
    const float k = clampf(std::sqrt(1500.0f / std::max(q, 1.0f)), 0.2f, 1.0f);
    the_int = clampf(the_int + e * dt, -40.0f / k, 40.0f / k);
    yoke = clampf(k * (0.08f * e + 0.03f * the_int - 0.04f * f.Qrad * 57.3f), -1.0f, 1.0f);
    mnw.YK_ptch = yoke;
    wings_level(dt);
  }
  // A speed (m/s, equivalent) held on the elevator: too fast, the nose up.
  void hold_speed(float veas, float dt) {
    const float e = flt[0].AV_msc * std::sqrt(con.lcl_sig) - veas;
    spd_int = clampf(spd_int + e * dt, -100.0f, 100.0f);
    the_cmd = clampf(speed_gain * (3.0f * e + 0.5f * spd_int), -30.0f, 30.0f);
    hold_pitch(dt);
  }
  // Level flight: the climb rate held at zero on the elevator.
  void hold_level(float dt) { hold_climb(0.0f, dt); }
  // A climb rate (m/s, below 0 a descent) held on the elevator.
  void hold_climb(float vy, float dt) {
    const flt_struct& f = flt[0];
    spd_int = clampf(spd_int + (vy - f.vy) * dt, -200.0f, 200.0f);
    the_cmd = clampf(0.8f * (vy - f.vy) + 0.15f * spd_int, -15.0f, 20.0f);
    hold_pitch(dt);
  }
};

bool trims_with_stabiliser(const veh_struct& v) { return v.hstb_trim_up > 0.0f || v.hstb_trim_dn > 0.0f; }

// The pilot trims the yoke's force away, as a pilot does on the approach.
// A trimming stabiliser runs no faster than its motor turns it, half a
// degree a second however long its travel: wound at the rate of a trim
// tab, a long travel would chase the pitch round and round, and so would
// a faster motor against the pilot's own patience on the yoke. Its
// degrees per unit of trim are those of the side of neutral it stands on,
// the way it runs toward neutral as fast as away from it.
void pilot_trims(const pilot& p) {
  const veh_struct& v = veh[0];
  float rate = 0.2f;
  if (trims_with_stabiliser(v)) {
    constexpr float kStabDegPerSecond = 0.5f;
    const float trim = flt[0].elev_trim;
    const bool up = trim > 0.0f || (trim == 0.0f && p.yoke > 0.0f);
    const float travel = up ? v.hstb_trim_up : v.hstb_trim_dn;
    const float units = up ? v.max_trim_elev : v.min_trim_elev;
    if (travel > 0.0f) rate = std::min(rate, kStabDegPerSecond * units / travel);
  }
  flt[0].elev_trim = clampf(flt[0].elev_trim + rate * p.yoke * kPeriod, -v.min_trim_elev, v.max_trim_elev);
}

// The throttle holds an equivalent airspeed (m/s) about a setting `base`.
struct throttle_hand {
  float base, integral = 0.0f;
  void hold(float veas) {
    const float e = veas - flt[0].AV_msc * std::sqrt(con.lcl_sig);
    integral = clampf(integral + e * kPeriod, -50.0f, 50.0f);
    set_throttle(clampf(base + 0.05f * e + 0.01f * integral, 0.0f, 1.0f));
  }
};

// The ground far below and the air of the altitude under test do not
// follow the aircraft: each figure is flown in the air it names.
void step() { frame(); }

// Speed held at veas for `settle` seconds, then averaged over `measure`:
// the rate of climb (m/s) and the horizontal speed (m/s).
struct steady {
  float vy, vh, rpm;
};
steady hold(float veas, float settle, float measure) {
  pilot p;
  p.the_cmd = flt[0].the;
  double vy = 0, vh = 0, rpm = 0;
  int n = 0;
  const int frames = (int)((settle + measure) / kPeriod);
  for (int i = 0; i < frames; i++) {
    p.hold_speed(veas, kPeriod);
    step();
    if (i * kPeriod >= settle) {
      const flt_struct& f = flt[0];
      vy += f.vy;
      vh += std::sqrt(f.vx * f.vx + f.vz * f.vz);
      rpm += shaft_rpm();
      n++;
    }
  }
  return {(float)(vy / n), (float)(vh / n), (float)(rpm / n)};
}

// A design trimmed by its stabiliser is a heavy one: its speed answers
// the pitch slowly, so its pilot moves the nose a quarter as much for a
// knot of error, or the speed swings.
constexpr float kHeavySpeedGain = 0.25f;

// The stalling speed: from 1.3 times the estimate the speed is brought
// down 1 kt a second on the elevator; the least speed before the break.
float first_warning_kcas = 0.0f;  // of the last stall flown

// One deceleration to the stall from `start` (m/s, equivalent; 0: 1.35
// times the design's marked stalling speed): the least speed, KCAS, and
// the start flown from, m/s.
struct stall_run {
  float least_kcas, start;
};
stall_run stall_from(build_fn build, float flap, bool forward_cg, float mass, float start) {
  first_warning_kcas = 0.0f;
  load(build, mass, 0.5f, true);
  isa(0.0f);
  // The load moved forward to the limit: its weight's moment about the
  // design's centre of gravity, as the simulator shifts a load.
  if (forward_cg) flt[0].cgz_ref_to_default = veh[0].cgZ_fwd;
  set_flaps(flap);
  set_throttle(0.0f);
  const veh_struct& v = veh[0];
  if (!(start > 0.0f)) {
    start = 1.35f * (flap > 0.5f && v.Vso_kts > 0 ? v.Vso_kts : v.Vs_kts) * KT;
    if (!(start > 10.0f)) start = 1.3f * v.est_Vs_msc;
  }
  place_aloft(start, 2.0f);
  pilot p;
  // A design trimmed by its stabiliser is flown as its pilots fly it: first
  // level and trimmed at the starting speed, then the throttle closed and
  // the stabiliser trimmed on through the deceleration, which the elevator
  // alone could not hold.
  const bool trims = trims_with_stabiliser(v);
  if (trims) {
    p.the_cmd = flt[0].the;
    throttle_hand hand{0.5f};
    for (int i = 0; i < (int)(60.0f / kPeriod); i++) {
      hand.hold(start);
      p.hold_level(kPeriod);
      pilot_trims(p);
      step();
    }
    set_throttle(0.0f);
    p.spd_int = 0.0f;
    p.speed_gain = kHeavySpeedGain;
  }
  float least = 1e9f;
  float cmd = start;
  const float seconds = std::max(90.0f, 5.0f + 0.6f * start / KT);
  for (int i = 0; i < (int)(seconds / kPeriod); i++) {
    const float t = (float)i * kPeriod;
    if (t > 5.0f) cmd -= KT * kPeriod;
    p.hold_speed(cmd, kPeriod);
    if (trims) pilot_trims(p);
    step();
    least = std::min(least, kcas());
    if (flt[0].stall_warning && first_warning_kcas == 0.0f) first_warning_kcas = kcas();
    // The break: the nose falls through with the yoke held back, or the
    // speed runs away 5 kt past the least once the command has left the
    // start (not the settling of the first seconds).
    if (kcas() > least + 5.0f && cmd / KT < least && cmd < start - 5.0f * KT) break;
    if (flt[0].the < -20.0f) break;
  }
  return {least, start};
}

float stall(build_fn build, float flap, bool forward_cg = false, float mass = 0.0f) {
  const stall_run r = stall_from(build, flap, forward_cg, mass, 0.0f);
  // A design's marked stalling speed may be a lighter mass's: flown heavier
  // it stalls at, above or within a tenth of the start, too near the stall
  // to settle there and then slow down, and is flown again from 1.3 times
  // that.
  if (r.least_kcas > r.start / KT / 1.1f)
    return stall_from(build, flap, forward_cg, mass, 1.3f * r.least_kcas * KT).least_kcas;
  return r.least_kcas;
}

}  // namespace

kind kind_of(const aircraft_designs::design& d) {
  static veh_struct v;
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  d.build(v);
  if (v.num_engines <= 0) return kSailplane;
  if (v.engn_type[0] == 4 || v.engn_type[0] == 5) return kJet;
  if (v.prop_type[0] == 3) return kRotor;
  return kPiston;
}

float stall_kcas(build_fn build, float flap_ratio, bool forward_cg) { return stall(build, flap_ratio, forward_cg); }

stall_departure stall_and_recover(build_fn build) {
  clean_at_sea_level(build, 0.0f);
  const float vs = marked_stall_speed();
  const float start = 1.35f * vs;
  place_aloft(start, 2.0f);
  pilot p;
  stall_departure r{0.0f, 0.0f, false};
  // The deceleration, 1 kt a second: the break is where the speed will
  // come down no further, a second past its least with the command below.
  float least = 1e9f, since_least = 0.0f, cmd = start;
  for (int i = 0; i < (int)(90.0f / kPeriod) && !r.broke; i++) {
    if (i * kPeriod > 5.0f) cmd -= KT * kPeriod;
    p.hold_speed(cmd, kPeriod);
    step();
    if (kcas() < least) {
      least = kcas();
      since_least = 0.0f;
    } else {
      since_least += kPeriod;
    }
    r.broke = since_least > 1.0f && cmd / KT < least - 1.0f;
  }
  if (!r.broke) return r;
  // Five seconds with the yoke held fully back, the ailerons left alone
  // and the rudder keeping the ball centred.
  const double y_break = flt[0].dob_y;
  for (int i = 0; i < (int)(5.0f / kPeriod); i++) {
    mnw.YK_ptch = 1.0f;
    p.wings_level(kPeriod);
    mnw.YK_roll = 0.0f;
    step();
    r.max_bank_deg = std::max(r.max_bank_deg, std::fabs(flt[0].phi));
  }
  // The recovery: the yoke eased forward to a nose a little low, full
  // throttle and the wings levelled, then level flight once the speed is
  // back above 1.3 times the stall; the height lost to the lowest point.
  set_throttle(1.0f);
  double lowest = flt[0].dob_y;
  bool flying = false;
  p.the_int = p.spd_int = 0.0f;
  for (int i = 0; i < (int)(30.0f / kPeriod); i++) {
    if (!flying && flt[0].AV_msc * std::sqrt(con.lcl_sig) > 1.3f * vs) flying = true;
    if (flying) {
      p.hold_level(kPeriod);
    } else {
      p.the_cmd = -5.0f;
      p.hold_pitch(kPeriod);
    }
    step();
    lowest = std::min(lowest, flt[0].dob_y);
  }
  r.height_lost_ft = (float)(y_break - lowest) / FT;
  return r;
}

stall_warning_run stall_with_warning(build_fn build, float flap_ratio, float mass) {
  const float least = stall(build, flap_ratio, false, mass);
  return {least, first_warning_kcas};
}

float warning_share(build_fn build, float flap_ratio, float kias, bool climb, float mass) {
  load(build, mass, 0.5f, true);
  isa(0.0f);
  set_flaps(flap_ratio);
  const float veas = kias * KT;
  place_aloft(veas, climb ? 5.0f : 2.0f);
  pilot p;
  p.the_cmd = flt[0].the;
  if (trims_with_stabiliser(veh[0])) p.speed_gain = kHeavySpeedGain;
  throttle_hand hand{0.3f};
  int on = 0, n = 0;
  for (int i = 0; i < (int)(60.0f / kPeriod); i++) {
    if (climb) {
      set_throttle(1.0f);
      p.hold_speed(veas, kPeriod);
    } else {
      hand.hold(veas);
      p.hold_level(kPeriod);
    }
    pilot_trims(p);
    step();
    if (i * kPeriod >= 30.0f) {
      on += flt[0].stall_warning;
      n++;
    }
  }
  return (float)on / (float)n;
}

namespace {

// The top of the parabola through three values a step apart, its place in
// steps from the middle one: the value where the top lies, or at the end
// of the bracket when a nearly straight curve puts the top beyond it.
struct peak {
  bool found;
  float x, top;
};
peak parabola_peak(float lo, float mid, float hi) {
  const float curve = lo - 2.0f * mid + hi;
  if (!(curve < 0.0f)) return {false, 0.0f, mid};
  const float x = std::clamp(0.5f * (lo - hi) / curve, -1.0f, 1.0f);
  return {true, x, mid + 0.5f * x * (hi - lo) + 0.5f * x * x * curve};
}

}  // namespace

curve_top top_of_curve(const std::function<float(float)>& at, float from, float to, float step, float h) {
  curve_top best{-1e30f, from};
  auto sample = [&](float V) {
    const float y = at(V);
    if (y > best.value) best = {y, V};
    return y;
  };
  for (float V = from; V <= to; V += step) sample(V);
  // Round the best speed the curve is flat: a parabola through the best
  // and a point either side gives its top. The sweep's steps are wider
  // than that bracket, so the top may lie beyond it: the bracket then moves
  // on to its higher side until the top lies inside, so that the figure is
  // the curve's top and not the bracket's end.
  float centre = best.speed, mid = best.value;
  for (int moves = 0; moves < 4; moves++) {
    const float lo = sample(centre - h), hi = sample(centre + h);
    const peak p = parabola_peak(lo, mid, hi);
    if (p.found && std::fabs(p.x) < 1.0f) {
      if (p.top > best.value) best = {p.top, centre + p.x * h};
      break;
    }
    const bool up = hi > lo;
    if (!((up ? hi : lo) > mid)) break;
    centre += up ? h : -h;
    mid = up ? hi : lo;
  }
  return best;
}

// Full throttle at sea level: the best rate of climb over a sweep of speeds
// from 1.2 times the stall, refined round the best.
climb best_climb(build_fn build) {
  clean_at_sea_level(build, 1.0f);
  const float vs = marked_stall_speed();
  auto fpm_at = [](float V) {
    place_aloft(V, 5.0f);
    return hold(V, 20.0f, 10.0f).vy / FPM;
  };
  const curve_top t = top_of_curve(fpm_at, 1.2f * vs, 2.1f * vs, 0.15f * vs, 0.06f * vs);
  return {t.value, t.speed / KT};
}

float full_throttle_rpm(build_fn build, float kcas_held, float ft) {
  load(build, 0.0f, 0.5f, true);
  isa(ft * FT);
  set_flaps(0.0f);
  set_throttle(1.0f);
  place_aloft(kcas_held * KT / std::sqrt(con.lcl_sig), 2.0f);
  return hold(kcas_held * KT, 20.0f, 10.0f).rpm;
}

// Level at 8,000 ft, the throttle set for 75 % of rated power.
float cruise_ktas(build_fn build) {
  load(build, 0.0f, 0.5f, true);
  isa(8000.0f * FT);
  set_flaps(0.0f);
  place_aloft(60.0f, 1.0f);
  pilot p;
  float thr = 0.8f;
  double sum = 0;
  int n = 0;
  for (int i = 0; i < (int)(150.0f / kPeriod); i++) {
    // The mixture leaned to best power, as the pilot sets it in cruise.
    for (int en = 0; en < 8; en++)
      flt[0].CONT_mixt[en] = con.lcl_sig - 0.4f + 0.2f * flt[0].ENGN_tacrad[en] / veh[0].RSC_redline_ENGN;
    const float err = flt[0].ENGN_power[0] / (0.75f * rated_power_w()) - 1.0f;
    thr = clampf(thr - 0.2f * err * kPeriod, 0.0f, 1.0f);
    set_throttle(thr);
    p.hold_level(kPeriod);
    step();
    if (i * kPeriod >= 130.0f) {
      sum += ktas();
      n++;
    }
  }
  return (float)(sum / n);
}

glide best_glide(build_fn build, float mass) {
  load(build, mass, 0.5f, true);
  isa(0.0f);
  set_flaps(0.0f);
  set_throttle(0.0f);
  const float vs = marked_stall_speed();
  glide g{0, 0, 1e9f, 0};
  // The glide ratio at V (m/s, equivalent); 0 where it does not sink.
  auto at = [&](float V) {
    place_aloft(V, 0.0f);
    const steady s = hold(V, 20.0f, 10.0f);
    const float sink = -s.vy;
    const float ratio = sink > 0.01f ? s.vh / sink : 0.0f;
    if (ratio > g.ratio) g.ratio = ratio, g.kias = V / KT;
    if (sink / FPM < g.min_sink_fpm) g.min_sink_fpm = sink / FPM, g.min_sink_kias = V / KT;
    return ratio;
  };
  const float step = 0.08f * vs;
  for (float V = 1.15f * vs; V <= 2.2f * vs; V += step) at(V);
  // The ratio is flat round its best: a parabola through the best and a
  // point half a step either side places the speed within a knot.
  if (g.ratio > 0.0f) {
    const float h = 0.5f * step, centre = g.kias * KT, mid = g.ratio;
    const float lo = at(centre - h), hi = at(centre + h);
    const peak p = parabola_peak(lo, mid, hi);
    if (lo > 0.0f && hi > 0.0f && p.found && p.top >= g.ratio)
      g = {p.top, (centre + p.x * h) / KT, g.min_sink_fpm, g.min_sink_kias};
  }
  return g;
}

float glide_shaft_kw(build_fn build, float kias) {
  clean_at_sea_level(build, 0.0f);
  place_aloft(kias * KT, 0.0f);
  pilot p;
  p.the_cmd = flt[0].the;
  double power = 0.0;
  int n = 0;
  for (int i = 0; i < (int)(40.0f / kPeriod); i++) {
    p.hold_speed(kias * KT, kPeriod);
    step();
    if (i * kPeriod >= 30.0f) {
      power += flt[0].ENGN_power[0];
      n++;
    }
  }
  return (float)(power / n) / 1000.0f;
}

namespace {

// Level at sea level, full throttle: the speed it settles at.
void vmax(build_fn build, card& c) {
  clean_at_sea_level(build, 1.0f);
  const veh_struct& v = veh[0];
  place_aloft(std::max(60.0f, 0.6f * v.Vno_kts * KT), 0.5f);
  pilot p;
  double s = 0, rpm = 0, pw = 0;
  int n = 0;
  for (int i = 0; i < (int)(150.0f / kPeriod); i++) {
    p.hold_level(kPeriod);
    step();
    if (i * kPeriod >= 130.0f) {
      s += ktas();
      rpm += shaft_rpm();
      pw += flt[0].ENGN_power[0] / rated_power_w();
      n++;
    }
  }
  c.vmax_ktas = (float)(s / n);
  c.vmax_rpm = (float)(rpm / n);
  c.vmax_power = (float)(pw / n);
}

// On a flat paved runway `field_ft` above the sea, as a pilot's handbook
// measures the ground roll. The engine settles at idle with the brakes set,
// the throttle goes full and the static rpm is read after ten seconds; the
// roll starts as the brakes come off. Where the brakes do not hold full
// power (they slide), the run starts again from rest at idle, the throttle
// opened as the brakes come off: the load leaves the engine at its red
// line, and a propeller let go from there, or from a slide, starts with
// speed the handbook's run does not have. The pedals hold the runway's
// heading and the nose is raised to 10 degrees at the rotation speed: a
// light aircraft's nose wheel comes up at 1.15 times its marked stall (55
// KIAS on a 48 kt stall), a jet's at 1.1 times, its take-off flap already
// lowering the stall. The ground roll is the distance along the ground from
// the brakes' release to the wheels' leaving for good (two seconds clear of
// the runway confirm it: a wheel that skips off and touches again is still
// rolling; the distance is the one where they left).
void take_off(build_fn build, float flap, card& c, float field_ft = 0.0f) {
  auto at_idle = [&] {
    load(build, 0.0f, 0.5f, false);
    isa(field_ft * FT);
    set_flaps(flap);
    flt[0].parkbrake = 1.0f;
    set_throttle(0.0f);
    for (int i = 0; i < (int)(5.0f / kPeriod); i++) step();
  };
  at_idle();
  const veh_struct& v = veh[0];
  set_throttle(1.0f);
  float rpm = 0.0f;
  for (int i = 0; i < (int)(10.0f / kPeriod); i++) {
    step();
    rpm = shaft_rpm();
  }
  c.static_rpm = is_jet(v) ? 0.0f : rpm;
  if (flt[0].AV_msc > 0.5f) {
    at_idle();
    set_throttle(1.0f);
  }
  flt[0].parkbrake = 0.0f;
  pilot p;
  const double x0 = flt[0].dob_x, z0 = flt[0].dob_z;
  const float psi0 = flt[0].psi;
  const float vr = (is_jet(v) ? 1.1f : 1.15f) * marked_stall_speed();
  bool rotating = false;
  float airborne = 0.0f, roll_m = 0.0f, lift_off_kias = 0.0f;
  for (int i = 0; i < (int)(120.0f / kPeriod); i++) {
    if (kcas() * KT > vr) rotating = true;
    p.the_cmd = rotating ? 10.0f : v.the_eqlbm;
    if (rotating) {
      p.hold_pitch(kPeriod);
    } else {
      mnw.YK_ptch = 0.0f;
      p.wings_level(kPeriod);
    }
    // On the runway the pedals (and the nose wheel) keep its heading.
    if (flt[0].onground_any) {
      const float err = fltwrap(psi0 - flt[0].psi, -180.0f, 180.0f);
      mnw.YK_hdng = clampf(0.1f * err - 0.1f * flt[0].Rrad * 57.3f, -1.0f, 1.0f);
    }
    step();
    if (rotating && !flt[0].onground_any) {
      if (airborne == 0.0f) {
        roll_m = (float)std::hypot(flt[0].dob_x - x0, flt[0].dob_z - z0);
        lift_off_kias = kcas();
      }
      airborne += kPeriod;
      if (airborne >= 2.0f) {
        c.ground_roll_ft = roll_m / FT;
        c.liftoff_kias = lift_off_kias;
        return;
      }
    } else {
      airborne = 0.0f;
    }
  }
}

// The floats' deepest point below the calm water at height 0, m; below 0
// clear of it.
float draft_m() {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float deepest = -1e9f;
  for (int p = 45; p <= 66; p++) {
    if (!v.part_eq[p]) continue;
    const int ns = f_body_s_DIM(0, p, 0), nr = f_body_r_DIM(p, 0);
    for (int s = 0; s < ns; s++)
      for (int r = 0; r < nr; r++) {
        float x, y, z;
        veh_to_wrl(v.body_X[p][s][r] + v.Xarm[p], v.body_Y[p][s][r] + v.Yarm[p], v.body_Z[p][s][r] + v.Zarm[p], &x,
                   &y, &z, 0);
        deepest = std::max(deepest, -(float)(f.dob_y + y));
      }
  }
  return deepest;
}

// On calm water: settled afloat for 20 s at idle, then full throttle with
// the yoke neutral until the water lets go for a second. The ailerons keep
// the wings level and the pedals, which turn the water rudder, the heading
// (a foot chasing the slip at a walking pace only rocks the floats).
void water_take_off(build_fn build, float flap, card& c) {
  load(build, 0.0f, 0.5f, false);
  isa(0.0f);
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 15;
  fm_harness::place(0.0, veh[0].h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  set_flaps(flap);
  set_throttle(0.0f);
  mnw.eq_ped_nobrk = 1;
  pilot p;
  auto steer = [&p] {
    p.wings_level(kPeriod);
    const float err = fltwrap(-flt[0].psi, -180.0f, 180.0f);
    mnw.YK_hdng = clampf(0.1f * err - 0.1f * flt[0].Rrad * 57.3f, -1.0f, 1.0f);
  };
  for (int i = 0; i < (int)(20.0f / kPeriod); i++) {
    steer();
    step();
  }
  c.draft_rest_m = draft_m();
  c.water_run_m = -1.0f;
  // Closing the throttle may have set the parking brake, which afloat holds
  // the aircraft at its anchor.
  flt[0].parkbrake = 0.0f;
  set_throttle(1.0f);
  const double z0 = flt[0].dob_z;
  float airborne = 0.0f, lift_off_run = 0.0f, lift_off_kias = 0.0f;
  for (int i = 0; i < (int)(120.0f / kPeriod); i++) {
    mnw.YK_ptch = 0.0f;
    steer();
    step();
    if (c.draft_40_m == 0.0f && kcas() >= 40.0f) c.draft_40_m = draft_m();

    if (flt[0].onground_any) {
      airborne = 0.0f;
      continue;
    }
    if (airborne == 0.0f) {
      lift_off_run = (float)(z0 - flt[0].dob_z);
      lift_off_kias = kcas();
    }
    airborne += kPeriod;
    if (airborne >= 1.0f) {
      c.water_run_m = lift_off_run;
      c.water_liftoff_kias = lift_off_kias;
      return;
    }
  }
}

// Level at Mach 0.85 and 35,000 ft at 300 t (a lighter jet at its
// maximum mass and Mach number): the throttle that holds the speed, then
// full throttle; the margin is the thrust full throttle gives beyond what
// the level flight takes.
float total_thrust() {
  float t = 0.0f;
  for (int en = 0; en < veh[0].num_engines && en < 8; en++) t += flt[0].POINT_thrust[en];
  return t;
}

void thrust_margin(build_fn build, card& c) {
  static veh_struct file_units;
  std::memset(static_cast<void*>(&file_units), 0, sizeof file_units);
  build(file_units);
  const float mass = std::min(300000.0f, file_units.m_max * 0.4535925f);
  const float mach = file_units.Mmo > 0.0f ? std::min(0.85f, file_units.Mmo - 0.05f) : 0.85f;
  load(build, mass, 0.5f, true);
  isa(35000.0f * FT);
  set_flaps(0.0f);
  place_aloft(mach * con.lcl_a, 2.0f);
  pilot p;
  float thr = 0.85f, thr_int = 0.0f;
  double used = 0.0;
  int n = 0;
  for (int i = 0; i < (int)(90.0f / kPeriod); i++) {
    const float e = mach - flt[0].AV_msc / con.lcl_a;
    thr_int = clampf(thr_int + e * kPeriod, -2.0f, 2.0f);
    thr = clampf(0.85f + 20.0f * e + 2.0f * thr_int, 0.0f, 1.0f);
    set_throttle(thr);
    p.hold_level(kPeriod);
    step();
    if (i * kPeriod >= 70.0f) {
      used += total_thrust();
      n++;
    }
  }
  const float short_of_speed = mach - flt[0].AV_msc / con.lcl_a;
  set_throttle(1.0f);
  for (int i = 0; i < (int)(10.0f / kPeriod); i++) {
    p.hold_level(kPeriod);
    step();
  }
  c.thrust_margin_kn = (total_thrust() - (float)(used / n)) / 1000.0f;
  // Short of the speed at full throttle: no margin, the drag it lacks.
  if (short_of_speed > 0.005f) c.thrust_margin_kn = -1.0f;
  c.thrust_margin_mass_t = flt[0].m_total / 1000.0f;
  c.thrust_margin_mach = mach;
}

}  // namespace

approach approach_trim(build_fn build, float mass, float kias) {
  const glide_path level = approach_on_path(build, mass, kias, 0.0f);
  return {level.yoke, level.kcas, level.fpm};
}

float drag_coefficient_at(build_fn build, float mass, float mach, float ft) {
  load(build, mass, 0.5f, true);
  isa(ft * FT);
  set_flaps(0.0f);
  place_aloft(mach * con.lcl_a, 2.0f);
  pilot p;
  float thr_int = 0.0f;
  double used = 0.0, held = 0.0;
  int n = 0;
  for (int i = 0; i < (int)(90.0f / kPeriod); i++) {
    const float e = mach - flt[0].AV_msc / con.lcl_a;
    thr_int = clampf(thr_int + e * kPeriod, -2.0f, 2.0f);
    set_throttle(clampf(0.85f + 20.0f * e + 2.0f * thr_int, 0.0f, 1.0f));
    p.hold_level(kPeriod);
    step();
    if (i * kPeriod >= 70.0f) {
      used += total_thrust();
      held += flt[0].AV_msc / con.lcl_a;
      n++;
    }
  }
  if (mach - held / n > 0.003) return -1.0f;
  static veh_struct file_units;
  std::memset(static_cast<void*>(&file_units), 0, sizeof file_units);
  build(file_units);
  const float q = 0.5f * con.lcl_r_met * flt[0].AV_msc * flt[0].AV_msc;
  return (float)(used / n) / (q * aircraft_designs::wing_area_m2(file_units));
}

float max_level_mach(build_fn build, float mass, float ft) {
  load(build, mass, 0.5f, true);
  isa(ft * FT);
  set_flaps(0.0f);
  place_aloft(0.88f * con.lcl_a, 2.0f);
  set_throttle(1.0f);
  pilot p;
  double m = 0.0;
  int n = 0;
  for (int i = 0; i < (int)(240.0f / kPeriod); i++) {
    p.hold_level(kPeriod);
    step();
    if (i * kPeriod >= 210.0f) {
      m += flt[0].AV_msc / con.lcl_a;
      n++;
    }
  }
  return (float)(m / n);
}

glide_path approach_on_path(build_fn build, float mass, float kias, float path_deg) {
  load(build, mass, 0.2f, true);
  isa(0.0f);
  set_flaps(1.0f);
  const float veas = kias * KT;
  place_aloft(veas, 0.0f);
  pilot p;
  throttle_hand hand{0.4f};
  double yoke = 0.0, speed = 0.0, vy = 0.0, pitch = 0.0;
  int n = 0;
  for (int i = 0; i < (int)(120.0f / kPeriod); i++) {
    hand.hold(veas);
    p.hold_climb(-flt[0].AV_msc * std::sin(path_deg * 0.01745329f), kPeriod);
    pilot_trims(p);
    step();
    if (i * kPeriod >= 90.0f) {
      yoke += p.yoke;
      speed += kcas();
      vy += flt[0].vy;
      pitch += flt[0].the;
      n++;
    }
  }
  return {(float)(pitch / n), (float)(yoke / n), flt[0].elev_trim, (float)(speed / n), (float)(vy / n / FPM)};
}

float thrust_margin_kn(build_fn build) {
  card c;
  thrust_margin(build, c);
  return c.thrust_margin_kn;
}

take_off_run lift_off(build_fn build, float flap_ratio, float field_ft) {
  card c;
  take_off(build, flap_ratio, c, field_ft);
  return {c.ground_roll_ft, c.liftoff_kias, c.static_rpm};
}

water_run water_take_off(build_fn build, float flap_ratio) {
  card c;
  water_take_off(build, flap_ratio, c);
  return {c.water_run_m, c.water_liftoff_kias, c.draft_rest_m, c.draft_40_m};
}

card fly_card(const aircraft_designs::design& d) {
  card c;
  c.name = d.name;
  const kind k = kind_of(d);
  load(d.build, 0.0f, 0.5f, true);
  c.mass_kg = veh[0].m_max;
  {
    static veh_struct file_units;
    std::memset(static_cast<void*>(&file_units), 0, sizeof file_units);
    d.build(file_units);
    const float mac = aircraft_designs::wing_mac_m(file_units);
    const float le = aircraft_designs::wing_mac_quarter_z_m(file_units) - 0.25f * mac;
    c.cg_mac = mac > 0.0f ? (file_units.cgZ * FT - le) / mac : 0.0f;
  }
  if (k == kRotor) return c;
  c.stall_clean_kcas = stall(d.build, 0.0f);
  const bool flaps = veh[0].flap_detents > 0 || veh[0].flap_cl > 0.0f;
  if (flaps) c.stall_flaps_kcas = stall(d.build, 1.0f);
  {
    static veh_struct file_units;
    std::memset(static_cast<void*>(&file_units), 0, sizeof file_units);
    d.build(file_units);
    const float mac = aircraft_designs::wing_mac_m(file_units);
    const float le = aircraft_designs::wing_mac_quarter_z_m(file_units) - 0.25f * mac;
    // A design that names no forward limit flies these lines at its own centre of gravity.
    if (file_units.cgZ_fwd != 0.0f && mac > 0.0f) {
      c.cg_fwd_mac = (file_units.cgZ_fwd * FT - le) / mac;
      c.stall_fwd_clean_kcas = stall(d.build, 0.0f, true);
      if (flaps) c.stall_fwd_flaps_kcas = stall(d.build, 1.0f, true);
    }
  }
  // A sailplane without its water ballast, its pilot aboard.
  const float glide_mass = k == kSailplane ? veh[0].m_empty + 100.0f : 0.0f;
  const glide g = best_glide(d.build, glide_mass);
  c.glide_mass_kg = glide_mass > 0.0f ? glide_mass : veh[0].m_max;
  c.glide_ratio = g.ratio;
  c.glide_kias = g.kias;
  if (k == kPiston && g.kias > 0.0f) c.glide_shaft_kw = glide_shaft_kw(d.build, g.kias);
  if (k == kSailplane) {
    c.min_sink_fpm = g.min_sink_fpm;
    c.min_sink_kias = g.min_sink_kias;
    return c;
  }
  // With the take-off flap of the handbook's normal take-off, a third of
  // full: the trainer's 10 degrees, a jet's take-off setting with its slats.
  take_off(d.build, 1.0f / 3.0f, c);
  // A float plane, with half its flap, from the water.
  if (veh[0].water_rud_area > 0.0f) water_take_off(d.build, 0.5f, c);
  if (k == kPiston) {
    const climb cl = best_climb(d.build);
    c.climb_fpm = cl.fpm;
    c.climb_kias = cl.kias;
    c.cruise_ktas = cruise_ktas(d.build);
    c.cruise_fuel_gph = flt[0].ENGN_FF_kgs[0] * 3600.0f / kPetrolKgPerGal;
    c.cruise_rpm = shaft_rpm();
    c.cruise_power = flt[0].ENGN_power[0] / rated_power_w();
    c.cruise_throttle = flt[0].CONT_thro_use[0];
    vmax(d.build, c);
  } else {
    thrust_margin(d.build, c);
    const float mass = c.thrust_margin_mass_t * 1000.0f;
    c.max_level_mach = max_level_mach(d.build, mass, 35000.0f);
    for (int i = 0; i < 5; i++) c.drag_rise_cd[i] = drag_coefficient_at(d.build, mass, kDragRiseMach[i], 35000.0f);
  }
  return c;
}

std::string print(const card& c, kind k) {
  std::string s;
  char line[200];
  auto add = [&](const char* fmt, auto... a) {
    std::snprintf(line, sizeof line, fmt, a...);
    s += line;
  };
  if (k == kRotor) {
    add("%s: flight-test card, standard atmosphere, %.0f kg\n", c.name.c_str(), c.mass_kg);
    add("  (a rotorcraft: no wing-borne figures)\n");
    return s;
  }
  add("%s: flight-test card, standard atmosphere, %.0f kg, centre of gravity at %.0f %% of the mean chord\n",
      c.name.c_str(), c.mass_kg, 100.0f * c.cg_mac);
  add("  stall, flaps up        %5.1f KCAS   power idle, 1 kt/s deceleration, least speed before the break\n",
      c.stall_clean_kcas);
  if (c.stall_flaps_kcas > 0)
    add("  stall, full flaps      %5.1f KCAS   power idle, 1 kt/s deceleration, least speed before the break\n",
        c.stall_flaps_kcas);
  if (c.stall_fwd_clean_kcas > 0)
    add("  stall, forward CG      %5.1f KCAS   flaps up, centre of gravity at %.0f %% of the mean chord, as above\n",
        c.stall_fwd_clean_kcas, 100.0f * c.cg_fwd_mac);
  if (c.stall_fwd_flaps_kcas > 0)
    add("  stall, forward CG      %5.1f KCAS   full flaps, centre of gravity at %.0f %% of the mean chord, as above\n",
        c.stall_fwd_flaps_kcas, 100.0f * c.cg_fwd_mac);
  add("  best glide             %5.1f : 1    at %.0f KIAS, %.0f kg, power idle, flaps up, gear up where it retracts, sea level\n",
      c.glide_ratio, c.glide_kias, c.glide_mass_kg);
  add("  best-glide speed       %5.0f KIAS\n", c.glide_kias);
  if (k == kPiston)
    add("  shaft power in glide   %5.1f kW     at the best-glide speed, throttle closed, mixture rich (below 0: windmilling)\n",
        c.glide_shaft_kw);
  if (k == kSailplane) {
    add("  minimum sink           %5.0f ft/min at %.0f KIAS, %.0f kg, gear up, sea level\n", c.min_sink_fpm,
        c.min_sink_kias, c.glide_mass_kg);
    return s;
  }
  if (c.ground_roll_ft > 0.0f)
    add("  take-off ground roll   %5.0f ft     sea level, paved, a third of full flaps, from brake release at full "
        "throttle, rotation at %.2f Vs, lift-off at %.0f KIAS\n",
        c.ground_roll_ft, k == kJet ? 1.1 : 1.15, c.liftoff_kias);
  else
    add("  take-off ground roll    none        no lift-off from a paved runway within two minutes\n");
  if (c.water_run_m > 0.0f)
    add("  water run              %5.0f m      calm water, full throttle, half flap, yoke neutral, lift-off at %.0f KCAS\n",
        c.water_run_m, c.water_liftoff_kias);
  else if (c.water_run_m < 0.0f)
    add("  water run               none        no lift-off from calm water within two minutes, yoke neutral\n");
  if (c.draft_rest_m > 0.0f)
    add("  draft                  %5.2f m      at rest; %.2f m running at 40 KCAS\n", c.draft_rest_m, c.draft_40_m);
  if (k == kPiston) {
    add("  static rpm             %5.0f rpm    full throttle, brakes set, sea level\n", c.static_rpm);
    add("  best rate of climb     %5.0f ft/min at %.0f KIAS, full throttle, sea level\n", c.climb_fpm,
        c.climb_kias);
    add("  best-climb speed       %5.0f KIAS\n", c.climb_kias);
    // The throttle is set for 75 % of rated power; where full throttle
    // gives less, the line says what it flew at.
    add("  cruise, 75 %% power     %5.0f KTAS   level at 8,000 ft, %.0f %% of rated power%s, %.0f rpm, %.1f US gal/h, leaned to best power\n",
        c.cruise_ktas, 100.0f * c.cruise_power, c.cruise_throttle > 0.995f ? " at full throttle" : "", c.cruise_rpm,
        c.cruise_fuel_gph);
    add("  maximum level speed    %5.0f KTAS   full throttle, sea level, %.0f rpm, %.0f %% of rated power\n",
        c.vmax_ktas, c.vmax_rpm, 100.0f * c.vmax_power);
  } else {
    if (c.thrust_margin_kn < 0.0f)
      add("  thrust margin           none        cannot hold Mach %.2f level at 35,000 ft, %.0f t, full thrust\n",
          c.thrust_margin_mach, c.thrust_margin_mass_t);
    else
      add("  thrust margin          %5.0f kN     full thrust beyond level flight at Mach %.2f and 35,000 ft, %.0f t\n",
          c.thrust_margin_kn, c.thrust_margin_mach, c.thrust_margin_mass_t);
    add("  maximum level Mach     %5.3f        full thrust, 35,000 ft, %.0f t\n", c.max_level_mach,
        c.thrust_margin_mass_t);
    add("  drag rise              ");
    for (int i = 0; i < 5; i++) {
      if (c.drag_rise_cd[i] > 0.0f)
        add("M%.2f %.4f  ", kDragRiseMach[i], c.drag_rise_cd[i]);
      else
        add("M%.2f  --     ", kDragRiseMach[i]);
    }
    add("\n                         drag coefficient on the wing's area, level at 35,000 ft, -- beyond full thrust\n");
  }
  return s;
}

}  // namespace flight_test
