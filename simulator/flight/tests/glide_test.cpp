// Whole designs flying on their own, engines off: each generated aeroplane
// is statically stable with a realistic margin, trims near its cruise speed
// with the elevator neutral, and released level settles into a steady glide
// without a growing phugoid or a roll-off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct design_case {
  const char* name;
  void (*build)(veh_struct&);
  float payload_kg;  // pilot, passengers, fuel: carried at the centre of gravity
  float cruise_ms;   // equivalent airspeed at cruise (best glide for the sailplane)
  bool gear_up;      // flies with its gear retracted
  float max_margin = 0.15f;  // static margin at most, share of the mean chord
};

const design_case kGlider{"sailplane", aircraft_designs::build_glider, 100.0f, 27.0f, true};
const design_case kTrainer{"trainer", aircraft_designs::build_trainer, 240.0f, 55.0f, false};
// A swept-wing transport with a tailplane of its class's size is stiffer
// in pitch than a light aircraft: its loaded centre of gravity lies some
// 20 to 25 % of the mean chord ahead of the neutral point.
const design_case kAirliner{"airliner", aircraft_designs::build_jumbo, 120000.0f, 135.0f, false, 0.28f};
const design_case kTwinJet{"twin jet", aircraft_designs::build_twin_jet, 1500.0f, 110.0f, false};
// Its floats and struts hold it to some 128 KTAS at 8,000 ft on 75 % power:
// about 58 m/s equivalent.
const design_case kFloatPlane{"float plane", aircraft_designs::build_float_plane, 250.0f, 58.0f, false};

void load(const design_case& c) {
  design_fixture::load(c.build);
  flt[0].m_fixed = c.payload_kg;
  // The gear handle moves every leg, as it does in the cockpit.
  if (c.gear_up)
    for (float& d : veh[0].gear_deploy) d = 0.0f;
}

float weight() { return flt[0].m_total * con.g; }

// Held level at speed V, pitch `the` (deg), no rotation, elevator `elev`
// (deg, trailing edge up): lift and pitching moment once the downwash has
// settled.
void held(float V, float the, float elev, float* lift, float* moment) {
  fm_harness::opt.fixed_attitude = true;
  for (int n = 0; n < 4; n++) {
    flt_struct& f = flt[0];
    for (int p = 8; p <= 27; p++) f.elev_def[p] = elev;
    f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
    fm_harness::place(0.0, 2000.0, 0.0, 0.0f, the, 0.0f, 0.0f, 0.0f, -V);
    fm_harness::frame(kFrame);
  }
  *lift = flt[0].lift_path_axis;
  *moment = flt[0].M;
  fm_harness::opt.fixed_attitude = false;
}

struct longitudinal {
  float margin;       // static margin, share of the mean chord
  float trim_angle;   // angle of attack where the moment vanishes, elevator neutral (deg)
  float trim_speed;   // speed at which that angle lifts the weight (m/s)
  float cruise_elev;  // elevator that trims at the cruise speed (deg)
};

// From the moments at two angles and with the elevator moved, at cruise.
longitudinal measure(const design_case& c) {
  static veh_struct file_units;
  std::memset(static_cast<void*>(&file_units), 0, sizeof file_units);
  c.build(file_units);
  const float mac = aircraft_designs::wing_mac_m(file_units);
  const float V = c.cruise_ms;
  float L0, M0, L4, M4, Le, Me;
  held(V, 0.0f, 0.0f, &L0, &M0);
  held(V, 4.0f, 0.0f, &L4, &M4);
  held(V, 0.0f, 5.0f, &Le, &Me);
  longitudinal r;
  r.margin = -(M4 - M0) / (L4 - L0) / mac;
  r.trim_angle = -4.0f * M0 / (M4 - M0);
  const float L_trim = L0 + (L4 - L0) * r.trim_angle / 4.0f;
  r.trim_speed = V * std::sqrt(weight() / L_trim);
  const float cruise_angle = 4.0f * (weight() - L0) / (L4 - L0);
  const float M_cruise = M0 + (M4 - M0) * cruise_angle / 4.0f;
  r.cruise_elev = -M_cruise / ((Me - M0) / 5.0f);
  return r;
}

TEST(Glide, DesignsAreStableAndTrimNearCruiseWithTheElevatorNeutral) {
  for (const design_case* c : {&kGlider, &kTrainer, &kAirliner, &kTwinJet, &kFloatPlane}) {
    load(*c);
    const longitudinal r = measure(*c);
    EXPECT_GT(r.margin, 0.05f) << c->name;
    EXPECT_LT(r.margin, c->max_margin) << c->name;
    EXPECT_GT(r.trim_angle, -2.0f) << c->name;
    EXPECT_LT(r.trim_angle, 8.0f) << c->name;
    EXPECT_NEAR(r.trim_speed / c->cruise_ms, 1.0f, 0.1f) << c->name;
    EXPECT_LT(std::fabs(r.cruise_elev), 1.0f) << c->name;
  }
}

struct sample {
  float t, speed, alpha, phi, lift, drag, side, path_deg;
};

// Released at its trim speed and angle with the wings level or at `bank`
// degrees, elevator neutral, still air, flown for `seconds`.
std::vector<sample> release(const design_case& c, float seconds, float bank = 0.0f) {
  load(c);
  const longitudinal r = measure(c);
  for (int p = 8; p <= 27; p++) flt[0].elev_def[p] = 0.0f;
  flt_struct& f = flt[0];
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  fm_harness::place(0.0, 2000.0, 0.0, 0.0f, r.trim_angle, bank, 0.0f, 0.0f, -r.trim_speed);
  std::vector<sample> out;
  for (int n = 0; n < (int)(seconds / kFrame + 0.5f); n++) {
    fm_harness::frame(kFrame);
    const float horizontal = std::sqrt(f.vx * f.vx + f.vz * f.vz);
    // The path follows the sum of every force: the airframe's, the fixed
    // gear's drag and the windmilling propeller's.
    const float fa = f.faxil_aero_acf + f.faxil_gear_acf + f.faxil_prop_acf;
    const float fs = f.fside_aero_acf + f.fside_gear_acf + f.fside_prop_acf;
    const float fn = f.fnrml_aero_acf + f.fnrml_gear_acf + f.fnrml_prop_acf;
    out.push_back({(float)(n + 1) * kFrame, f.AV_msc, f.alpha, f.phi, fn * f.cos_alph - fa * f.sin_alph,
                   fn * f.sin_alph + fa * f.cos_alph + fs * f.sin_beta, fs * f.cos_beta - fa * f.sin_beta,
                   std::atan2(-f.vy, horizontal) * con.radtodeg});
  }
  return out;
}

// The swings of the speed from one turning point to the next, turning
// points taken over a second either side so that no ripple counts; a flat
// top or bottom counts once, at its first sample.
std::vector<float> speed_swings(const std::vector<sample>& s) {
  const int w = (int)(1.0f / kFrame);
  std::vector<float> turns;
  for (int i = w; i + w < (int)s.size(); i++) {
    bool hi = true, lo = true;
    for (int k = i - w; k <= i + w; k++) {
      if (s[k].speed > s[i].speed || (k < i && s[k].speed == s[i].speed)) hi = false;
      if (s[k].speed < s[i].speed || (k < i && s[k].speed == s[i].speed)) lo = false;
    }
    if (hi || lo) turns.push_back(s[i].speed);
  }
  std::vector<float> swings;
  for (size_t i = 1; i < turns.size(); i++) swings.push_back(std::fabs(turns[i] - turns[i - 1]));
  return swings;
}

TEST(Glide, TrainerWithItsEngineOffSettlesIntoASteadyGlide) {
  const std::vector<sample> s = release(kTrainer, 120.0f);
  const std::vector<float> swings = speed_swings(s);
  ASSERT_GE(swings.size(), 4u) << "a phugoid of some 30 s";
  for (size_t i = 1; i < swings.size(); i++)
    EXPECT_LE(swings[i], swings[i - 1] * 1.02f + 0.02f) << "swing " << i << " of the speed grows";
  EXPECT_LT(swings.back(), 0.5f * swings.front());
  // Over the last 20 s, about a period of what is left of the phugoid, the
  // air holds the weight and the path descends at the glide angle.
  const float W = weight();
  double force = 0.0, path_error = 0.0, speed = 0.0;
  int n = 0;
  for (const sample& k : s) {
    if (k.t <= 100.0f) continue;
    force += std::sqrt(k.lift * k.lift + k.drag * k.drag + k.side * k.side);
    path_error += k.path_deg - std::atan(k.drag / k.lift) * con.radtodeg;
    speed += k.speed;
    n++;
    // The windmilling propeller's swirl rolls it slowly, as it would a real
    // one left alone.
    EXPECT_LT(std::fabs(k.phi), 3.0f) << "at " << k.t << " s";
  }
  EXPECT_NEAR(force / n / W, 1.0f, 0.02f);
  // Within 0.6°: the windmilling propeller steepens the glide from the level
  // release, and what is left of the larger phugoid at 100-120 s still
  // leans the mean by about half a degree (it is gone by 220 s).
  EXPECT_NEAR(path_error / n, 0.0, 0.6);
  // A light aircraft's glide with its propeller windmilling, at about the
  // speed it was trimmed for: a trainer whose best glide is some 9 to 1
  // glides some 7 to 1 at half as fast again.
  const sample& last = s.back();
  EXPECT_GT(last.lift / last.drag, 6.0f);
  EXPECT_LT(last.lift / last.drag, 18.0f);
  EXPECT_NEAR(speed / n / kTrainer.cruise_ms, 1.0f, 0.1f);
}

// A sailplane's phugoid is lightly damped: its small drag takes little out
// of each swing, and the pitch response, slower at its low speed, gives some
// back. Released at its best-glide speed it must still settle, and glide as
// flat as a sailplane of its class does.
TEST(Glide, SailplaneAtItsBestGlideSpeedSettles) {
  const std::vector<sample> s = release(kGlider, 150.0f);
  const std::vector<float> swings = speed_swings(s);
  ASSERT_GE(swings.size(), 16u) << "a phugoid of some 15 s";
  for (size_t i = 1; i < swings.size(); i++)
    EXPECT_LE(swings[i], swings[i - 1] * 1.005f + 0.01f) << "swing " << i << " of the speed grows";
  EXPECT_LT(swings.back(), 0.75f * swings.front());
  double lift = 0.0, drag = 0.0;
  for (const sample& k : s) {
    ASSERT_NEAR(k.speed / kGlider.cruise_ms, 1.0f, 0.2f) << "at " << k.t << " s";
    ASSERT_LT(std::fabs(k.phi), 1.0f) << "at " << k.t << " s";
    // Over the last 30 s, two periods of what is left of the phugoid.
    if (k.t <= 120.0f) continue;
    lift += k.lift;
    drag += k.drag;
  }
  EXPECT_GT(lift / drag, 35.0);
  EXPECT_LT(lift / drag, 42.0);

  // The slow spiral: a bank a gust leaves grows, but takes 20 s or more to
  // double once the roll has settled.
  const std::vector<sample> banked = release(kGlider, 40.0f, 1.0f);
  const float settled = banked[(int)(10.0f / kFrame) - 1].phi;
  EXPECT_GT(settled, 0.5f);
  EXPECT_LT(banked.back().phi, 2.8f * settled) << "from " << settled << " degrees at 10 s";
}

TEST(Glide, TrainerAndAirlinerHoldTheirTrimWingsLevel) {
  for (const design_case* c : {&kTrainer, &kAirliner}) {
    const std::vector<sample> s = release(*c, 60.0f);
    const std::vector<float> swings = speed_swings(s);
    for (size_t i = 1; i < swings.size(); i++)
      EXPECT_LE(swings[i], swings[i - 1] * 1.02f + 0.05f) << c->name << ": swing " << i << " of the speed grows";
    for (const sample& k : s) {
      ASSERT_LT(std::fabs(k.phi), 2.0f) << c->name << " at " << k.t << " s";
      ASSERT_NEAR(k.speed / c->cruise_ms, 1.0f, 0.2f) << c->name << " at " << k.t << " s";
      ASSERT_GT(k.alpha, -2.0f) << c->name << " at " << k.t << " s";
      ASSERT_LT(k.alpha, 10.0f) << c->name << " at " << k.t << " s";
    }
  }
}

}  // namespace
