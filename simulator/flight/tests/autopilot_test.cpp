// The automatic-control step on its own: the autopilot's modes, captures and
// laws, and the control mixing with its automatic actions, on clean records
// with the default tuning, the bus powered and nothing on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/ui/set_struct.h"

namespace {

void default_tuning(veh_struct& v) {
  v.ott_asi_ratio = 0.04f;
  v.ott_asi_sec_into_future = 20.0f;
  v.ott_asi_kts_off_for_full_def = 10.0f;
  v.ott_phi_ratio = 1.0f;
  v.ott_phi_sec_into_future = 1.0f;
  v.ott_phi_deg_off_for_full_def = 60.0f;
  v.ott_phi_sec_to_tune = 20.0f;
  v.ott_def_sec_into_future = 60.0f;
  v.ott_def_dot_off_for_full_def = 4.0f;
  v.ott_def_sec_to_tune = 20.0f;
  v.ott_the_ratio = 1.0f;
  v.ott_the_sec_into_future = 5.0f;
  v.ott_the_deg_off_for_full_def = 45.0f;
  v.ott_the_sec_to_tune = 10.0f;
  v.ott_the_deg_per_kt = 0.5f;
  v.ott_vvi_sec_into_future = 5.0f;
}

// Two engines, the bus and inverter on, every mode off, the servos on, the
// aircraft level at 5,000 ft and 120 kt; the pilot's hands off.
void ap_fresh() {
  flight_fresh();
  AUTOPILOT_reset();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  default_tuning(v);
  v.num_engines = 2;
  v.throt_max_FWD = 1.0f;
  set.battery = set.inverter = 1;
  f.ENGN_bat_volt[0] = f.ENGN_bat_volt[1] = 1.0f;
  rel.hyd_rat = 1.0f;
  nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.mode_fdir = 2;
  nav.hdg_roll_mode = 6;
  f.h_ind_ft = 5000.0f;
  f.dob_y = 5000.0 * 0.3048;
  f.v_ind_kts = 120.0f;
  f.V_msc = 120.0f * con.ktstomsc;
  f.y_agl_mtr = 1500.0f;
  mnw.prd_FM = 0.02f;
  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
  for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.5f;
  nav.hdef_dot[0] = nav.vdef_dot[0] = 2.5f;  // nothing to capture
}

void step() { update_autopilot(0); }

TEST(AutopilotModes, EngagementsCapturesAndInterlocks) {
  struct row {
    const char* what;
    std::function<void()> set;
    std::function<void()> check;
  };
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const std::vector<row> rows = {
      {"the autothrottle alone leaves the director off",
       [] { nav.mode_fdir = 0; nav.mode_thro = 10; },
       [] { EXPECT_EQ(nav.mode_fdir, 0); }},
      {"another mode raises the autopilot",
       [] { nav.mode_fdir = 0; nav.mode_alt_ = 14; },
       [] { EXPECT_EQ(nav.mode_fdir, 2); }},
      {"with a flight director, only the director",
       [&] { v.has_SC_fd = 1; nav.mode_fdir = 0; nav.mode_hdng = 12; },
       [] { EXPECT_EQ(nav.mode_fdir, 1); }},
      {"a switch panel raises nothing",
       [] { mnw.eq_console_switches = 1; nav.mode_fdir = 0; nav.mode_hdng = 12; },
       [] { EXPECT_EQ(nav.mode_fdir, 0); }},
      {"heading hold drops a captured NAV",
       [] { nav.mode_hnav = 19; nav.mode_hdng = 11; },
       [] { EXPECT_EQ(nav.mode_hnav, 9); EXPECT_EQ(nav.mode_hdng, 11); }},
      {"heading hold keeps an armed NAV",
       [] { nav.mode_hnav = 18; nav.mode_hdng = 11; },
       [] { EXPECT_EQ(nav.mode_hnav, 18); }},
      {"altitude hold drops a captured glideslope",
       [] { nav.mode_vnav = 21; nav.mode_alt_ = 15; },
       [] { EXPECT_EQ(nav.mode_vnav, 9); }},
      {"autothrottle and speed by pitch in one call: both off",
       [] { nav.mode_thro = 10; nav.mode_alt_ = 13; },
       [] { EXPECT_EQ(nav.mode_thro, 9); EXPECT_EQ(nav.mode_alt_, 9); }},
      {"a preselector without a switch panel takes the dial",
       [&] { v.has_alt_set = 1; nav.alt_hold_ft_dial = 7000; nav.alt_hold_ft_use = 3000; nav.mode_alt_ = 15; },
       [] { EXPECT_FLOAT_EQ(nav.alt_hold_ft_use, 7000.0f); }},
      {"a preselector with a switch panel keeps the altitude in use",
       [&] {
         v.has_alt_set = 1;
         mnw.eq_console_switches = 1;
         nav.alt_hold_ft_dial = 7000;
         nav.alt_hold_ft_use = 3000;
         nav.mode_alt_ = 15;
       },
       [] { EXPECT_FLOAT_EQ(nav.alt_hold_ft_use, 3000.0f); }},
      {"no preselector: the altitude at engagement",
       [] { nav.alt_hold_ft_dial = 7000; nav.mode_alt_ = 15; },
       [] { EXPECT_FLOAT_EQ(nav.alt_hold_ft_use, 5000.0f); }},
      {"heading hold takes the heading; pitch hold the pitch",
       [&] { f.psi_ind_mag[0] = 123.0f; f.the_ind[0] = 4.0f; nav.mode_hdng = 11; nav.mode_alt_ = 17; },
       [] { EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 123.0f); EXPECT_FLOAT_EQ(nav.syn_hold_deg, 4.0f); }},
      {"the GPS on the HSI captures at once",
       [] { nav.HSIsel = 2; nav.hdef_dot[4] = 2.5f; nav.mode_hdng = 11; nav.mode_hnav = 18; },
       [] { EXPECT_EQ(nav.mode_hnav, 19); EXPECT_EQ(nav.mode_hdng, 9); }},
      {"NAV captures inside 2.25 dots",
       [] { nav.hdef_dot[0] = -2.2f; nav.mode_hnav = 18; },
       [] { EXPECT_EQ(nav.mode_hnav, 19); }},
      {"the glideslope captures inside 0.05 dots",
       [] { nav.vdef_dot[0] = 0.04f; nav.mode_alt_ = 15; nav.mode_vnav = 20; },
       [] { EXPECT_EQ(nav.mode_vnav, 21); EXPECT_EQ(nav.mode_alt_, 9); }},
      {"no captures while a plug-in sets the modes",
       [] { net.getting_auto_mode = 1; nav.hdef_dot[0] = 0; nav.mode_hnav = 18; },
       [] { EXPECT_EQ(nav.mode_hnav, 18); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    ap_fresh();
    r.set();
    step();
    r.check();
    net.getting_auto_mode = 0;
  }
}

// Altitude hold from level change moves every throttle 0.05: down after a
// climb, up after a descent, within the forward range; level change from
// altitude hold the other way.
TEST(AutopilotModes, AltitudeHoldFromLevelChangeNudgesTheThrottles) {
  struct row {
    float dial;
    int from, to;
    float start, want;
  } rows[] = {
      {8000, 16, 15, 0.5f, 0.45f},  // after a climb
      {2000, 16, 15, 0.5f, 0.55f},  // after a descent
      {2000, 16, 15, 0.98f, 1.0f},  // clamped
      {8000, 15, 16, 0.5f, 0.55f},  // into a climb
      {2000, 15, 16, 0.02f, 0.0f},  // into a descent, clamped
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.from << " to " << r.to << " dial " << r.dial);
    ap_fresh();
    veh[0].has_alt_set = veh[0].has_asi_set = 1;
    nav.alt_hold_ft_dial = r.dial;
    nav.mode_alt_ = r.from;
    step();
    for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = r.start;
    nav.mode_alt_ = r.to;
    step();
    EXPECT_NEAR(flt[0].CONT_thro_ref[0], r.want, 1e-6f);
    EXPECT_NEAR(flt[0].CONT_thro_ref[1], r.want, 1e-6f);
  }
}

// Level change captures the altitude 149 ft away, not 150; the next call
// takes the speed of that moment for the autothrottle.
TEST(AutopilotModes, LevelChangeCapturesInside150FeetAndTheNextCallGrabsTheSpeed) {
  for (float gap : {149.0f, 150.0f}) {
    SCOPED_TRACE(gap);
    ap_fresh();
    nav.alt_hold_ft_dial = 5000.0f + gap;
    nav.mode_alt_ = 16;
    step();
    const bool captured = gap < 150.0f;
    EXPECT_EQ(nav.mode_alt_, captured ? 15 : 16);
    EXPECT_EQ(nav.mode_thro, captured ? 10 : 9);
    flt[0].v_ind_kts = 131.0f;
    step();
    EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, captured ? 131.0f : 120.0f);
  }
}

// The speed target turns to Mach once climbing through 28,000 ft and back
// once descending, on the height in the region frame; never on an aircraft
// with its own knots/Mach button.
TEST(AutopilotModes, KnotsMachChangeoverAt28000Feet) {
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    ap_fresh();
    veh[0].has_knots_mach = button;
    flt_struct& f = flt[0];
    f.Mach = 0.8f;
    f.v_ind_kts = 300.0f;
    nav.asi_hold_kts_mac = 300.0f;
    std::vector<int> seen;
    for (double ft : {27900.0, 28100.0, 29000.0, 27990.0, 27000.0}) {
      f.dob_y = ft * 0.3048;
      step();
      seen.push_back(nav.km_is_mach);
    }
    EXPECT_EQ(seen, button ? std::vector<int>({0, 0, 0, 0, 0}) : std::vector<int>({0, 1, 1, 0, 0}));
    EXPECT_NEAR(nav.asi_hold_kts_mac, 300.0f, 0.01f);
    if (!button) {
      f.dob_y = 28100.0 * 0.3048;
      step();
      // The target keeps its speed: knots over the local speed of sound in
      // knots scaled by the root of the density ratio.
      const float k = con.lcl_a * con.msctokts * std::sqrt(std::fmin(con.lcl_sig, 1.0f));
      EXPECT_NEAR(nav.asi_hold_kts_mac, 300.0f / k, 1e-5f);
    }
  }
}

// Without power, or with the autopilot failed, nothing is commanded, the
// throttles stay and the modes stay selected.
TEST(AutopilotModes, NoPowerOrAFailedAutopilotCommandsNothing) {
  for (int c = 0; c < 3; c++) {
    SCOPED_TRACE(c);
    ap_fresh();
    if (c == 1) set.battery = 0;
    if (c == 2) flt[0].fail_stat[47] = 6;
    veh[0].has_asi_set = veh[0].has_vvi_set = 1;
    nav.mode_hdng = 11;
    nav.mode_alt_ = 14;
    nav.mode_thro = 10;
    nav.asi_hold_kts_mac = 200.0f;  // slow: the throttles would open
    nav.vvi_hold_fpm = 1000.0f;
    step();
    nav.hdg_hold_mag = 90.0f;
    step();
    step();  // past the speed trend of the first call
    if (c == 0) {
      EXPECT_GT(nav.fd_roll, 1.0f);
      EXPECT_GT(flt[0].CONT_thro_ref[0], 0.5f);
      EXPECT_GT(flt[0].FC_roll, 0.0f);
      continue;
    }
    EXPECT_EQ(nav.fd_roll, 0.0f);
    EXPECT_EQ(nav.fd_ptch, 0.0f);
    EXPECT_EQ(flt[0].FC_roll, 0.0f);
    EXPECT_EQ(flt[0].FC_ptch, 0.0f);
    EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.5f);
    EXPECT_EQ(nav.mode_hdng, 11);
    EXPECT_EQ(nav.mode_alt_, 14);
    EXPECT_EQ(nav.mode_thro, 10);
  }
}

// The bank limit of the lateral modes: a standard-rate turn's, at most 30,
// or the pilot's fixed choice; one degree of bank per degree of error.
TEST(AutopilotLaws, BankLimitAndTheShorterWayRound) {
  struct row {
    int roll_mode;
    float V, hdg, psi, want;
  } rows[] = {
      {0, 100.0f, 90.0f, 0.0f, 28.12f},  // atan(100 * 0.05236 / 9.798)
      {0, 150.0f, 90.0f, 0.0f, 30.0f},
      {1, 150.0f, 90.0f, 0.0f, 5.0f},
      {2, 150.0f, 90.0f, 0.0f, 10.0f},
      {3, 150.0f, 90.0f, 0.0f, 15.0f},
      {4, 150.0f, 90.0f, 0.0f, 20.0f},
      {5, 150.0f, 90.0f, 0.0f, 25.0f},
      {6, 150.0f, 270.0f, 0.0f, -30.0f},
      {6, 150.0f, 350.0f, 10.0f, -20.0f},  // left, not 340 to the right
      {6, 150.0f, 5.0f, 355.0f, 10.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.roll_mode << " " << r.V << " " << r.hdg);
    ap_fresh();
    con.g = 9.798f;
    nav.hdg_roll_mode = r.roll_mode;
    flt[0].V_msc = r.V;
    flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = r.psi;
    nav.hdg_hold_mag = r.hdg;
    veh[0].has_hdg_set = 1;
    nav.mode_hdng = 11;
    step();
    EXPECT_NEAR(nav.fd_roll, r.want, 0.01f);
  }
}

// Vertical speed engaged at 15 degrees of pitch: the law's integrator starts
// from the pitch and its first step holds it to 10.
TEST(AutopilotLaws, VerticalSpeedEngagedAt15DegreesStartsItsIntegratorAt10) {
  ap_fresh();
  flt[0].the_ind[0] = 15.0f;
  step();  // the pitch channel off: its integrator follows the pitch
  veh[0].has_vvi_set = 1;
  nav.vvi_hold_fpm = 0.0f;
  nav.mode_alt_ = 14;
  step();
  EXPECT_NEAR(nav.fd_ptch, 10.0f, 1e-4f);
}

// On the glide slope below 15 m the autothrottle closes the throttles at its
// rate; below 30 m the commanded descent shrinks to nothing at the surface.
TEST(AutopilotLaws, GlideSlopeFlareAndThrottlesToIdle) {
  struct row {
    float agl, share;
  } rows[] = {{40.0f, 1.0f}, {30.0f, 1.0f}, {15.0f, 0.5f}, {6.0f, 0.2f}, {0.0f, 0.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.agl);
    ap_fresh();
    flt_struct& f = flt[0];
    f.V_msc = 60.0f;
    f.y_agl_mtr = r.agl;
    step();  // the channel off: the integrator at the pitch, 0
    nav.slope[0] = 3.0f;
    nav.vdef_dot[0] = 0.0f;
    nav.mode_vnav = 21;
    nav.mode_thro = 10;
    veh[0].has_asi_set = 1;
    nav.asi_hold_kts_mac = 300.0f;  // far too slow: open, unless at the surface
    step();
    const float w = -60.0f * std::sin(3.0f * con.degtorad) * r.share;
    const float g = con.radtodeg * std::asin(w / 60.0f);
    EXPECT_NEAR(nav.fd_ptch, 2.0f * g + g * 0.02f / 10.0f, 1e-4f);
    const float t = r.agl < 15.0f ? 0.5f - 0.02f * 0.04f : 0.5f + 0.02f * 0.04f;
    EXPECT_NEAR(f.CONT_thro_ref[0], t, 1e-6f);
    EXPECT_NEAR(f.CONT_thro_ref[7], t, 1e-6f);
  }
}

// The artificial stability, the mixing with its authority, interconnects
// and jammed controls, and the automatic actions, one row each.
TEST(ControlMixing, StabilityMixingAndAutomaticActions) {
  struct row {
    const char* what;
    std::function<void()> set;
    std::function<void()> check;
    int calls = 1;
  };
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  // Pitch stability: low speed 0.5 from a half input, high speed 0.1.
  auto pitch_stab = [&](float lo, float hi, float kt) {
    set.art_stab_on = set.yaw_damper_on = 1;
    v.ASlo_the_V = lo;
    v.AShi_the_V = hi;
    v.ASlo_max_thedot = 10.0f;
    v.ASlo_thedot_k = 0.1f;
    v.AShi_max_G = 2.0f;
    v.AShi_G_k = 0.1f;
    f.g_nrml = 0.0f;
    f.v_ind_kts = kt;
    mnw.YK_ptch = 0.5f;
  };
  auto yaw_stab = [&] {
    set.art_stab_on = set.yaw_damper_on = 1;
    v.ASlo_psi_V = 300.0f;
    v.AShi_psi_V = 400.0f;
    v.ASlo_max_psidot = 10.0f;
    v.ASlo_psidot_k = 0.1f;
    mnw.YK_hdng = 0.5f;
  };
  auto touchdown = [&](float V) {
    f.onground_any = 0;
    update_autopilot(0);
    f.onground_any = 1;
    f.V_msc = V;
  };
  const std::vector<row> rows = {
      {"stability at the low speed: the low law alone", [&] { pitch_stab(100, 200, 100); },
       [] { EXPECT_NEAR(mnw.AS_ptch, 0.5f, 1e-6f); }},
      {"at the high speed: the high law alone", [&] { pitch_stab(100, 200, 200); },
       [] { EXPECT_NEAR(mnw.AS_ptch, 0.1f, 1e-6f); }},
      {"at the high speed, faded in below 5 kt", [&] { pitch_stab(0, 2, 2); },
       [] { EXPECT_NEAR(mnw.AS_ptch, 0.04f, 1e-6f); }},
      {"equal speeds: half each", [&] { pitch_stab(150, 150, 150); },
       [] { EXPECT_NEAR(mnw.AS_ptch, 0.3f, 1e-6f); }},
      {"at rest: no high-speed terms", [&] { pitch_stab(0, 0, 0); },
       [] { EXPECT_NEAR(mnw.AS_ptch, 0.25f, 1e-6f); }},
      {"all wheels down: no yaw", [&] { yaw_stab(); f.onground_all = 1; },
       [] { EXPECT_EQ(mnw.AS_hdng, 0.0f); }},
      {"one wheel off: yaw", [&] { yaw_stab(); f.onground_any = 1; },
       [] { EXPECT_NEAR(mnw.AS_hdng, 0.5f, 1e-6f); }},
      {"the yaw damper off: only yaw goes", [&] { yaw_stab(); pitch_stab(100, 200, 100); set.yaw_damper_on = 0; },
       [] { EXPECT_EQ(mnw.AS_hdng, 0.0f); EXPECT_NEAR(mnw.AS_ptch, 0.5f, 1e-6f); }},
      {"stability off: all go", [&] { yaw_stab(); pitch_stab(100, 200, 100); set.art_stab_on = 0; },
       [] { EXPECT_EQ(mnw.AS_hdng, 0.0f); EXPECT_EQ(mnw.AS_ptch, 0.0f); }},
      {"stability failed", [&] { pitch_stab(100, 200, 100); f.fail_stat[46] = 6; },
       [] { EXPECT_EQ(mnw.AS_ptch, 0.0f); }},
      {"no hydraulics: the manual reversion", [&] { v.manual_reversion_rat = 0.3f; mnw.YK_ptch = 1.0f; },
       [&] { EXPECT_NEAR(f.FC_ptch, 0.3f, 1e-6f); }},
      {"two thirds of the pressure and more: full",
       [&] { v.manual_reversion_rat = 0.3f; rel.hyd_rat = 0.7f; mnw.YK_ptch = 1.0f; },
       [&] { EXPECT_NEAR(f.FC_ptch, 1.0f, 1e-6f); }},
      {"tab and trim after the authority",
       [&] { v.manual_reversion_rat = 0.3f; v.elev_tab = 0.1f; v.max_trim_elev = 1; f.elev_trim = 0.2f; mnw.YK_ptch = 1.0f; },
       [&] { EXPECT_NEAR(f.FC_ptch, 0.6f, 1e-6f); }},
      {"a flying tail takes no trim",
       [&] { v.is_flying_stab = 1; v.max_trim_elev = 1; f.elev_trim = 0.2f; rel.hyd_rat = 1; },
       [&] { EXPECT_EQ(f.FC_ptch, 0.0f); }},
      {"aileron-rudder interconnect 0.2",
       [&] { rel.hyd_rat = 1; v.rudd_with_ailn_rat = 0.2f; mnw.YK_roll = 0.5f; },
       [&] { EXPECT_NEAR(f.FC_hdng, 0.1f, 1e-6f); }},
      {"interconnect 0.005: nothing",
       [&] { rel.hyd_rat = 1; v.rudd_with_ailn_rat = 0.005f; mnw.YK_roll = 0.5f; },
       [&] { EXPECT_EQ(f.FC_hdng, 0.0f); }},
      {"elevator jammed down: nose-up stops",
       [&] { rel.hyd_rat = 1; f.fail_stat[19] = 6; mnw.YK_ptch = 0.8f; },
       [&] { EXPECT_EQ(f.FC_ptch, 0.0f); }},
      {"elevator jammed down: nose-down passes",
       [&] { rel.hyd_rat = 1; f.fail_stat[19] = 6; mnw.YK_ptch = -0.8f; },
       [&] { EXPECT_NEAR(f.FC_ptch, -0.8f, 1e-6f); }},
      {"failed trim held at 0", [&] { v.max_trim_rudd = 1; f.rudd_trim = 0.3f; f.fail_stat[25] = 6; },
       [&] { EXPECT_EQ(f.rudd_trim, 0.0f); }},
      {"touchdown at 0.5 m/s: nothing", [&] { v.sbrk_on_td_EQ = 1; f.sbrk_rqst = -0.5f; touchdown(0.5f); },
       [&] { EXPECT_EQ(f.sbrk_rqst, -0.5f); }},
      {"touchdown at 30 m/s: armed spoilers out", [&] { v.sbrk_on_td_EQ = 1; f.sbrk_rqst = -0.5f; touchdown(30); },
       [&] { EXPECT_EQ(f.sbrk_rqst, 1.0f); }},
      {"touchdown: unarmed spoilers stay", [&] { v.sbrk_on_td_EQ = 1; touchdown(30); },
       [&] { EXPECT_EQ(f.sbrk_rqst, 0.0f); }},
      {"touchdown: auto-brake 1, no brake", [&] { v.fbrk_on_td_EQ = 1; set.auto_brake_lvl = 1; touchdown(30); },
       [&] { EXPECT_EQ(f.parkbrake, 0.0f); }},
      {"touchdown: auto-brake 2", [&] { v.fbrk_on_td_EQ = 1; set.auto_brake_lvl = 2; touchdown(30); },
       [&] { EXPECT_EQ(f.parkbrake, 1.0f); }},
      {"touchdown: auto-brake 5", [&] { v.fbrk_on_td_EQ = 1; set.auto_brake_lvl = 5; touchdown(30); },
       [&] { EXPECT_EQ(f.parkbrake, 1.0f); }},
      {"touchdown: reverse set, the autopilot off, with no key bound",
       [&] {
         v.revt_on_td_EQ = v.rev_thrust_EQ = 1;
         f.CONT_prop_mode[0] = f.CONT_prop_mode[1] = 1;
         nav.mode_hdng = 11;
         nav.loc_is_back = 1;
         touchdown(30);
       },
       [&] {
         EXPECT_EQ(f.CONT_prop_mode[0], 3);
         EXPECT_EQ(f.CONT_prop_mode[1], 3);
         EXPECT_EQ(nav.mode_hdng, 9);
         EXPECT_EQ(nav.loc_is_back, 0);
       }},
      {"a bounce leaves reverse on",
       [&] { v.revt_on_td_EQ = v.rev_thrust_EQ = 1; f.CONT_prop_mode[0] = f.CONT_prop_mode[1] = 3; touchdown(30); },
       [&] { EXPECT_EQ(f.CONT_prop_mode[0], 3); }},
      {"idle braking once",
       [&] {
         set.auto_brake_lvl = 0;
         update_autopilot(0);
         for (float& t : f.CONT_thro_ref) t = 0.05f;
       },
       [&] {
         EXPECT_EQ(f.parkbrake, 1.0f);
         f.parkbrake = 0.0f;
         update_autopilot(0);
         EXPECT_EQ(f.parkbrake, 0.0f);
       }},
      {"a castering nosewheel steers by the brakes",
       [&] { v.steer_gear = 67; v.nw_cutoff_omega = 5; f.tire_omega[67] = 1; mnw.YK_roll = 1; },
       [&] { EXPECT_EQ(f.r_brake_add, 1.0f); EXPECT_EQ(f.l_brake_add, 0.0f); }},
      {"pedals without toe brakes steer it",
       [&] { v.steer_gear = 67; v.nw_cutoff_omega = 5; mnw.eq_ped_nobrk = 1; mnw.YK_hdng = -1; },
       [&] { EXPECT_EQ(f.l_brake_add, 1.0f); EXPECT_EQ(f.r_brake_add, 0.0f); }},
      {"above the cut-off no brake steering",
       [&] { v.steer_gear = 67; v.nw_cutoff_omega = 5; f.tire_omega[67] = 6; mnw.YK_roll = 1; },
       [&] { EXPECT_EQ(f.r_brake_add, 0.0f); }},
      {"a steering leg that is no gear leg: no brake steering",
       [&] { v.steer_gear = 73; v.nw_cutoff_omega = 5; mnw.YK_roll = 1; },
       [&] { EXPECT_EQ(f.r_brake_add, 0.0f); }},
      {"a firm toe brake releases the parking brake",
       [&] { v.nw_steerdeg1 = 30; v.steer_gear = 67; f.parkbrake = 1; f.l_brake_add = 0.95f; },
       [&] { EXPECT_EQ(f.parkbrake, 0.0f); }},
      {"flaps with gear and with vectoring: vectoring wins",
       [&] { v.flaps_with_gear_EQ = v.flaps_with_vec_EQ = 1; f.gear_handle = 1; f.vect_rat = 0.5f; },
       [&] { EXPECT_FLOAT_EQ(f.flap_rqst, 0.25f); }},
      {"sweep with vectoring and with flaps: flaps win",
       [&] { v.sweep_with_vect_EQ = v.sweep_with_flaps_EQ = 1; f.vect_rat = 0.5f; f.flap_rat = 0.25f; },
       [&] { EXPECT_FLOAT_EQ(f.swdi_rqst, 0.5f); }},
      {"flaps at 0.01: slats in", [&] { f.flap_rqst = 0.01f; }, [&] { EXPECT_EQ(f.slat_rqst, 0.0f); }},
      {"flaps at 0.011: slats out", [&] { f.flap_rqst = 0.011f; }, [&] { EXPECT_EQ(f.slat_rqst, 1.0f); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    ap_fresh();
    rel.hyd_rat = 0.0f;
    set.auto_brake_lvl = 1;
    r.set();
    update_autopilot(0);
    r.check();
  }
}

// Automatic slats: out when a counting wing part is within 5 degrees of its
// stall, never below a quarter of the stall speed.
TEST(ControlMixing, AutomaticSlatsNearTheStall) {
  struct row {
    float alpha, kt;
    int counts, dihedral;
    float want;
  } rows[] = {
      {10.5f, 100, 1, 0, 1.0f},  {9.5f, 100, 1, 0, 0.0f},   {10.5f, 20, 1, 0, 0.0f},
      {10.5f, 100, 0, 0, 0.0f},  {10.5f, 100, 1, 50, 0.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.alpha << " " << r.kt << " " << r.counts << " " << r.dihedral);
    ap_fresh();
    veh_struct& v = veh[0];
    v.slatEQ = v.slat_with_stall_EQ = 1;
    v.est_Vs_msc = 50.0f;  // 97 kt: a quarter is 24 kt
    v.part_eq[8] = r.counts;
    v.dihednow[8] = (float)r.dihedral;
    v.alpha_max[8] = 15.0f;
    flt[0].alpha_el[8][0][0] = r.alpha;
    flt[0].v_ind_kts = r.kt;
    step();
    EXPECT_EQ(flt[0].slat_rqst, r.want);
  }
}

// Values no number from a peer or plug-in, or a frame of no length, never
// reach the controls.
TEST(ControlMixing, NonFiniteSuppliedValuesAndAZeroFrameCommandNothing) {
  for (int c = 0; c < 4; c++) {
    SCOPED_TRACE(c);
    ap_fresh();
    rel.hyd_rat = 1.0f;
    nav.mode_hdng = 11;
    nav.mode_alt_ = 14;
    step();
    if (c == 0) {
      net.getting_FD = 1;
      nav.fd_roll = nav.fd_ptch = NAN;
    }
    if (c == 1) {
      net.getting_astab = 1;
      mnw.AS_ptch = mnw.AS_roll = mnw.AS_hdng = INFINITY;
    }
    if (c == 2) {
      net.getting_flightcons = 1;
      flt[0].FC_ptch = flt[0].FC_roll = flt[0].FC_hdng = NAN;
    }
    if (c == 3) {
      mnw.prd_FM = 0.0f;
      flt[0].the_ind[0] = 10.0f;  // a jump no rate may come of
    }
    step();
    for (float x : {flt[0].FC_ptch, flt[0].FC_roll, flt[0].FC_hdng, nav.fd_ptch, nav.fd_roll})
      EXPECT_TRUE(std::isfinite(x));
    if (c == 2) EXPECT_EQ(flt[0].FC_ptch, 0.0f);
    net.getting_FD = net.getting_astab = net.getting_flightcons = 0;
  }
}

}  // namespace
