// The autopilot flying the trainer and the airliner on the real flight
// model: the flight loop's frame and the world step every 0.02 s, in calm
// standard air over flat ground at San Bernardino's elevation, with the
// generated navigation data of the data tree on the receivers. The region's
// reference point lies at the airport, so the flat ground is level there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "tools/flight_test/flight_test.h"
#include "tools/make_aircraft_designs.h"

namespace {

using build_fn = void (*)(veh_struct&);
constexpr float FT = 0.3048f, KT = 0.5144444f;
constexpr double NM = 1852.0;
constexpr double kFieldLat = 34.0953, kFieldLon = -117.2350;  // KSBD's runway
constexpr float kFieldFt = 1159.0f;
constexpr float kDt = flight_test::kPeriod;

// Where a flight starts and how it is set up.
struct start {
  build_fn build;
  float mass_kg;   // 0: the design's maximum
  float kias;
  double north_nm, east_nm;  // from the runway
  float alt_ft;    // above the sea
  float hdg_mag;
  float flaps;
};

double g_lat0, g_lon0;  // the field

// The point north_nm, east_nm from the field (flat-earth offsets).
void offset(double north_nm, double east_nm, double* lat, double* lon) {
  *lat = kFieldLat + north_nm * NM / 111120.0;
  *lon = kFieldLon + east_nm * NM / (111120.0 * std::cos(kFieldLat * 3.14159265358979 / 180.0));
}

// The offsets from the field of the point `along_nm` down a true course
// from (lat, lon) and `right_nm` to the right of it.
void on_course(double lat, double lon, float course_true, double along_nm, double right_nm, double* north_nm,
               double* east_nm) {
  const double c = course_true * 3.14159265358979 / 180.0;
  *north_nm = (lat - kFieldLat) * 111120.0 / NM + along_nm * std::cos(c) - right_nm * std::sin(c);
  *east_nm = (lon - kFieldLon) * 111120.0 * std::cos(kFieldLat * 3.14159265358979 / 180.0) / NM +
             along_nm * std::sin(c) + right_nm * std::cos(c);
}

void load_navigation() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  ear_path = "Resources/Earth nav data/";
  vec_nav.clear();
  ASSERT_TRUE(IO_nav(0));
  rebuild_nav_hash();
}

void begin(const start& s) {
  flight_test::load(s.build, s.mass_kg, 0.3f, true);
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  load_navigation();
  for (vec_nav_struct& n : vec_nav) n.inreg = 1;
  // The region's reference point at the field.
  env.planet = 0;
  env.lat_sou = (float)(kFieldLat - lat_secs_os[0]);
  env.lon_wes = (float)(kFieldLon - lon_secs_os[0]);
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, kFieldLat, kFieldLon, kFieldFt * FT);
  fm_harness::flat_ground((float)y);
  WORLD_reset_world_step();
  AUTOPILOT_reset();
  msc.log_index = -1;
  mnw.menu_up = -1;
  std::memset((void*)&nav, 0, sizeof nav);
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.mode_fdir = 2;
  nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 1;
  nav.baro_setting_HG = 29.92f;
  set.battery = set.inverter = set.avionics = 1;
  set.art_stab_on = set.yaw_damper_on = 1;
  set.auto_brake_lvl = 1;
  rel.hyd_rat = 1.0f;
  for (int e = 0; e < 8; e++) f.ENGN_bat_volt[e] = 1.0f;
  f.gyro_spin[0] = f.gyro_spin[1] = 1.0f;
  f.flap_rqst = f.flap_rat = s.flaps;
  f.slat_rat = s.flaps > 0.0f ? 1.0f : 0.0f;

  double lat, lon;
  offset(s.north_nm, s.east_nm, &lat, &lon);
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, s.alt_ft * FT);
  flight_test::isa((float)y);
  env.mag_var = mag_var_at(lat, lon);
  const float psi = s.hdg_mag - env.mag_var;  // true; the frame's north is the field's
  const float V = s.kias * KT / std::sqrt(con.lcl_sig);
  const float r = psi * con.degtorad;
  fm_harness::place(x, y, z, psi, 2.0f, 0.0f, V * std::sin(r), 0.0f, -V * std::cos(r));
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
  for (int g = 0; g < 2; g++) {
    f.the_ind[g] = 2.0f;
    f.phi_ind[g] = 0.0f;
    f.psi_ind_mag[g] = s.hdg_mag;
  }
  f.elev_trim = 0.0f;
  (void)v;
}

void fly(float seconds, const std::function<bool(float)>& each = nullptr);

// One frame: the air at the aircraft's height, the world step, the aircraft.
void frame() {
  flt_struct& f = flt[0];
  flight_test::isa((float)f.dob_y);
  WORLD_math_in_flight();
  flight_test::frame();
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
}

// Flies `seconds`, calling `each` after every frame with the time since the
// call; stops early when `each` answers false.
void fly(float seconds, const std::function<bool(float)>& each) {
  const int n = (int)(seconds / kDt + 0.5f);
  static const bool trace = std::getenv("AP_TRACE") != nullptr;
  for (int i = 1; i <= n; i++) {
    frame();
    if (trace && i % 250 == 0) {
      const flt_struct& f = flt[0];
      std::printf("t %5.0f h %6.0f vvi %5.0f kias %5.1f the %5.1f phi %5.1f psi %5.1f thr %.2f FCp %5.2f AS %5.2f trim %5.2f "
                  "fdp %5.1f hdef %5.2f vdef %5.2f agl %5.0f modes %d %d %d %d %d\n",
                  i * kDt, f.h_ind_ft, f.vvi_ind_fpm, f.v_ind_kts, f.the_ind[1], f.phi, f.psi_ind_mag[1],
                  f.CONT_thro_ref[0], f.FC_ptch, mnw.AS_ptch, f.elev_trim, nav.fd_ptch, nav.hdef_dot[0], nav.vdef_dot[0],
                  f.y_agl_mtr / FT, nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav, nav.mode_vnav);
    }
    if (each && !each((float)i * kDt)) return;
  }
}

// Altitude hold at the altitude of the moment and the autothrottle on, the
// speed knob then turned to `kias` (a mode engaged without a preselector
// takes the value of the moment). The instruments come up in the first
// frames.
void engage_altitude_and_speed(float kias) {
  if (flt[0].h_ind_ft == 0.0f) fly(0.1f);
  nav.alt_hold_ft_dial = flt[0].h_ind_ft;
  nav.mode_alt_ = 15;
  nav.mode_thro = 10;
  fly(0.02f);
  nav.asi_hold_kts_mac = kias;
}

// A start flown east on heading hold, level at the altitude of the moment
// with the autothrottle at `kias`.
void begin_level_east(const start& s, float kias) {
  begin(s);
  nav.mode_hdng = 11;
  nav.hdg_hold_mag = 90.0f;
  engage_altitude_and_speed(kias);
}

void throttles(float t) {
  for (float& r : flt[0].CONT_thro_ref) r = t;
}

const start kTrainer = {aircraft_designs::build_trainer, 0, 100, 0, 0, 5000, 90, 0};
const start kAirliner = {aircraft_designs::build_jumbo, 250000, 250, 0, 0, 15000, 90, 0};

struct named {
  const char* name;
  start s;
};
const named kBoth[] = {{"trainer", kTrainer}, {"airliner", kAirliner}};

TEST(AutopilotFlights, AltitudeHoldWithin50FeetFor300Seconds) {
  for (const named& a : kBoth) {
    SCOPED_TRACE(a.name);
    begin_level_east(a.s, a.s.kias);
    fly(60.0f);  // settled and trimmed from the untrimmed start
    // Off and on again at the altitude of the moment.
    nav.mode_alt_ = 9;
    fly(0.02f);
    nav.alt_hold_ft_dial = flt[0].h_ind_ft;
    nav.mode_alt_ = 15;
    fly(0.02f);
    const float held = nav.alt_hold_ft_use;
    float worst = 0.0f;
    fly(330.0f, [&](float t) {
      if (t >= 30.0f) worst = std::max(worst, std::fabs(flt[0].h_ind_ft - held));
      return true;
    });
    std::printf("%s: altitude held at %.0f ft within %.1f ft\n", a.name, held, worst);
    EXPECT_LT(worst, 50.0f);
  }
}

// The airliner climbing at 1,500 ft/min through 4,800 ft when ALT is pressed
// with its dial never turned (at 0): it levels off at the altitude of the
// moment, not the dial's 0 ft, and the dial comes up showing it.
TEST(AltitudeHold, EngagedWithTheDialAtZeroHoldsTheAltitudeOfTheMoment) {
  start s = kAirliner;
  s.alt_ft = 4300.0f;
  begin_level_east(s, s.kias);
  nav.mode_alt_ = 14;
  fly(0.02f);
  nav.vvi_hold_fpm = 1500.0f;
  nav.alt_hold_ft_dial = 0.0f;
  fly(120.0f, [](float) { return flt[0].h_ind_ft < 4800.0f; });
  ASSERT_NEAR(flt[0].h_ind_ft, 4800.0f, 20.0f);
  ASSERT_GT(flt[0].vvi_ind_fpm, 1000.0f);
  nav.mode_alt_ = 15;  // what the ALT button's command does
  fly(0.02f);
  EXPECT_NEAR(nav.alt_hold_ft_dial, 4800.0f, 20.0f);
  EXPECT_EQ(nav.alt_hold_ft_use, nav.alt_hold_ft_dial);
  float lo = 1e9f, hi = -1e9f;
  fly(60.0f, [&](float) {
    lo = std::min(lo, flt[0].h_ind_ft);
    hi = std::max(hi, flt[0].h_ind_ft);
    return true;
  });
  std::printf("airliner: ALT at 4,800 ft with the dial at 0 held %.0f to %.0f ft\n", lo, hi);
  EXPECT_GT(lo, 4700.0f);
  EXPECT_LT(hi, 4900.0f);
  EXPECT_EQ(nav.mode_alt_, 15);
}

TEST(AutopilotFlights, HeadingChangeOf90DegreesAtTheStandardRate) {
  for (const named& a : kBoth) {
    SCOPED_TRACE(a.name);
    begin(a.s);
    nav.hdg_roll_mode = 0;
    nav.mode_hdng = 11;
    nav.hdg_hold_mag = 90.0f;
    engage_altitude_and_speed(a.s.kias);
    fly(30.0f);
    const float held = nav.alt_hold_ft_use;
    const float standard = std::min(30.0f, con.radtodeg * std::atan(flt[0].V_msc * 3.0f * con.degtorad / con.g));
    nav.hdg_hold_mag = 180.0f;
    float bank = 0.0f, overshoot = 0.0f, alt = 0.0f, settled = -1.0f;
    fly(150.0f, [&](float t) {
      const flt_struct& f = flt[0];
      const float err = fltwrap(f.psi_ind_mag[1] - 180.0f, -180.0f, 180.0f);
      bank = std::max(bank, std::fabs(f.phi));
      overshoot = std::max(overshoot, err);
      alt = std::max(alt, std::fabs(f.h_ind_ft - held));
      if (std::fabs(err) > 2.0f) settled = -1.0f;
      else if (settled < 0.0f) settled = t;
      return true;
    });
    std::printf("%s: bank %.1f (standard %.1f), settled in %.1f s, overshoot %.1f, altitude %.0f ft\n", a.name,
                bank, standard, settled, overshoot, alt);
    EXPECT_LT(bank, standard + 2.0f);
    EXPECT_GE(settled, 0.0f);
    EXPECT_LT(settled, 90.0f);
    EXPECT_LT(overshoot, 5.0f);
    EXPECT_LT(alt, 100.0f);
  }
}

TEST(AutopilotFlights, VerticalSpeedHeldWithin150Fpm) {
  struct row {
    const char* name;
    start s;
    float fpm;
  } rows[] = {{"trainer", kTrainer, 500.0f},
              {"trainer", kTrainer, -1000.0f},
              {"airliner", kAirliner, 1000.0f},
              {"airliner", kAirliner, -1000.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.name << " " << r.fpm);
    begin_level_east(r.s, r.s.kias);
    fly(10.0f);
    // The trainer climbs at full power; the airliner, whose full thrust
    // would take it far past its speed limits at 1,000 fpm, and every
    // descent on the autothrottle.
    const bool full = r.fpm > 0.0f && r.s.build == aircraft_designs::build_trainer;
    if (full) {
      nav.mode_thro = 9;
      throttles(veh[0].throt_max_FWD);
    }
    // Engaged, it holds the rate of the moment; the wheel then sets the target.
    nav.mode_alt_ = 14;
    fly(0.02f);
    nav.vvi_hold_fpm = r.fpm;
    float worst = 0.0f;
    fly(80.0f, [&](float t) {
      if (full) throttles(veh[0].throt_max_FWD);
      if (t >= 20.0f) worst = std::max(worst, std::fabs(flt[0].vvi_ind_fpm - r.fpm));
      return true;
    });
    std::printf("%s: %+.0f fpm held within %.0f fpm\n", r.name, r.fpm, worst);
    EXPECT_LT(worst, 150.0f);
  }
}

// The airliner's autothrottle brings it from 235 kt to 250 kt and holds it
// there level.
TEST(AutopilotFlights, AutothrottleHolds250KnotsLevel) {
  start s = kAirliner;
  s.kias = 235.0f;
  begin_level_east(s, 250.0f);
  float worst = 0.0f;
  fly(240.0f, [&](float t) {
    if (t >= 60.0f) worst = std::max(worst, std::fabs(flt[0].v_ind_kts - 250.0f));
    return true;
  });
  std::printf("airliner: 250 kt held within %.1f kt\n", worst);
  EXPECT_LT(worst, 5.0f);
}

// Speed by pitch settles where the pitch it holds equals the speed error
// times the degrees per knot.
TEST(AutopilotFlights, SpeedByPitchSettlesOnItsOwnLaw) {
  begin_level_east(kTrainer, 100.0f);
  fly(20.0f);
  nav.mode_thro = 9;
  nav.mode_alt_ = 13;
  fly(0.02f);
  nav.asi_hold_kts_mac = 90.0f;
  double err = 0.0, pitch = 0.0;
  int n = 0;
  fly(150.0f, [&](float t) {
    if (t >= 120.0f) {
      err += flt[0].v_ind_kts - 90.0f;
      pitch += flt[0].the_ind[1];
      n++;
    }
    return true;
  });
  err /= n;
  pitch /= n;
  std::printf("trainer: speed by pitch %.2f kt fast at %.2f deg\n", err, pitch);
  EXPECT_NEAR(err, pitch / veh[0].ott_the_deg_per_kt, 1.0);
}

// A radial of the Granite Pass VOR intercepted at 30 degrees.
TEST(AutopilotFlights, VorRadialInterceptedAndTracked) {
  // The VOR's 090 radial; the trainer 10 nm out on it, 2 nm right of it
  // (south), heading 060.
  start s = kTrainer;
  const double vor_lat = 34.3, vor_lon = -117.4;
  const float var = mag_var_at(vor_lat, vor_lon);
  on_course(vor_lat, vor_lon, 90.0f - var, 10.0, 2.0, &s.north_nm, &s.east_nm);
  s.alt_ft = 7000.0f;
  s.hdg_mag = 60.0f;
  begin(s);
  nav.Nfreq[0] = 11515;
  nav.OBS_mag[0] = 90.0f;
  nav.mode_hdng = 11;
  nav.hdg_hold_mag = 60.0f;
  engage_altitude_and_speed(s.kias);
  fly(5.0f);
  ASSERT_EQ(nav.type[0], 3);
  nav.mode_hnav = 18;
  float captured = -1.0f, worst = 0.0f;
  fly(400.0f, [&](float t) {
    if (captured < 0.0f && nav.mode_hnav == 19) captured = t;
    if (captured >= 0.0f && t >= captured + 120.0f) worst = std::max(worst, std::fabs(nav.hdef_dot[0]));
    return captured < 0.0f || t < captured + 180.0f;
  });
  std::printf("trainer: radial captured after %.0f s, then within %.2f dots\n", captured, worst);
  ASSERT_GE(captured, 0.0f);
  EXPECT_LT(worst, 1.0f);
}

// The ILS to runway 06 from 12 nm out, 1.5 nm right of the course on a
// 30-degree intercept, 2,500 ft above the field, NAV and GS armed, ALT and
// the autothrottle on.
struct ils_result {
  float hdef_at_capture = 0, worst_overshoot = 0, worst_loc = 0, worst_gs = 0;
  float vdef_before_gs = 0, sink_fpm = 0, want_sink_fpm = 0, lowest_ft = 1e9f;
  bool loc = false, gs = false;
  std::string markers;
};

ils_result fly_ils(build_fn build, float mass, float kias, float flaps) {
  // The localiser's course, true.
  constexpr float kCourse = 72.0f;
  // 12 nm before the threshold, 1.5 nm right of the course line.
  start s{build, mass, kias, 0, 0, kFieldFt + 2500.0f, 0.0f, flaps};
  on_course(kFieldLat, kFieldLon, kCourse, -12.0, 1.5, &s.north_nm, &s.east_nm);
  s.hdg_mag = kCourse - 30.0f + mag_var_at(kFieldLat, kFieldLon);  // magnetic
  begin(s);
  nav.Nfreq[0] = 11170;
  nav.mode_hdng = 11;
  nav.hdg_hold_mag = s.hdg_mag;
  engage_altitude_and_speed(kias);
  fly(5.0f);  // the receivers settle
  nav.mode_hnav = 18;
  nav.mode_vnav = 20;
  ils_result r;
  float loc_t = -1.0f, gs_t = -1.0f;
  double sink = 0.0, gs_speed = 0.0;
  int n = 0;
  float side = 0.0f;
  fly(900.0f, [&](float t) {
    const flt_struct& f = flt[0];
    const float hdef = nav.hdef_dot[0], vdef = nav.vdef_dot[0];
    if (!r.loc && nav.mode_hnav == 19) {
      r.loc = true;
      loc_t = t;
      r.hdef_at_capture = hdef;
      side = hdef > 0.0f ? 1.0f : -1.0f;
    }
    if (!r.gs && nav.mode_vnav == 21) {
      r.gs = true;
      gs_t = t;
    }
    if (!r.gs) r.vdef_before_gs = vdef;
    const float agl_ft = f.y_agl_mtr / FT;
    if (r.loc) r.worst_overshoot = std::max(r.worst_overshoot, -side * hdef);
    if (agl_ft > 200.0f) {
      if (r.loc && t >= loc_t + 120.0f) r.worst_loc = std::max(r.worst_loc, std::fabs(hdef));
      if (r.gs) r.worst_gs = std::max(r.worst_gs, std::fabs(vdef));
      if (r.gs && t >= gs_t + 20.0f) {
        sink += -f.vvi_ind_fpm;
        gs_speed += std::sqrt(f.vx * f.vx + f.vz * f.vz);
        n++;
      }
    }
    const char* mk = nav.ovr_OM ? "O" : nav.ovr_MM ? "M" : nav.ovr_IM ? "I" : "";
    if (*mk && (r.markers.empty() || r.markers.back() != *mk)) r.markers += mk;
    r.lowest_ft = std::min(r.lowest_ft, agl_ft);
    return agl_ft > 50.0f;
  });
  if (n > 0) {
    r.sink_fpm = (float)(sink / n);
    r.want_sink_fpm = (float)(gs_speed / n) * std::tan(3.0f * con.degtorad) * 60.0f / FT;
  }
  return r;
}

void check_ils(const char* name, const ils_result& r) {
  std::printf(
      "%s: LOC captured at %.2f dots, overshoot %.2f, then within %.2f; GS from %.2f, within %.2f dots; "
      "sink %.0f fpm (path %.0f); markers %s; down to %.0f ft\n",
      name, r.hdef_at_capture, r.worst_overshoot, r.worst_loc, r.vdef_before_gs, r.worst_gs, r.sink_fpm,
      r.want_sink_fpm, r.markers.c_str(), r.lowest_ft);
  ASSERT_TRUE(r.loc);
  ASSERT_TRUE(r.gs);
  EXPECT_GE(std::fabs(r.hdef_at_capture), 2.0f);
  EXPECT_LT(r.worst_overshoot, 1.0f);
  EXPECT_LT(r.worst_loc, 1.0f);
  EXPECT_LT(r.vdef_before_gs, 0.0f);  // from below
  EXPECT_LT(r.worst_gs, 0.5f);
  EXPECT_NEAR(r.sink_fpm, r.want_sink_fpm, 0.15f * r.want_sink_fpm);
  EXPECT_EQ(r.markers, "OMI");
  EXPECT_LE(r.lowest_ft, 50.0f);
}

TEST(AutopilotFlights, TrainerFliesTheKsbd06Ils) {
  begin(kTrainer);
  // Half flaps: halfway between the clean and the landing stall speeds.
  const veh_struct& v = veh[0];
  const float clean = v.Vs_kts > 0.0f ? v.Vs_kts : v.est_Vs_msc * con.msctokts;
  const float vs = v.Vso_kts > 0.0f ? 0.5f * (clean + v.Vso_kts) : clean;
  const ils_result r = fly_ils(aircraft_designs::build_trainer, 0.0f, 1.4f * vs, 0.5f);
  std::printf("trainer at %.0f KIAS (1.4 Vs with half flaps)\n", 1.4f * vs);
  check_ils("trainer", r);
}

// The airliner at a landing mass of 250 t, half flaps, 155 KIAS: the
// speed at which the design holds level with its flaps fully out.
TEST(AutopilotFlights, AirlinerFliesTheKsbd06Ils) {
  const ils_result r = fly_ils(aircraft_designs::build_jumbo, 250000.0f, 155.0f, 0.5f);
  check_ils("airliner", r);
}

}  // namespace
