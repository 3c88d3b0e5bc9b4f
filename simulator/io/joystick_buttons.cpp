// What each of the 118 joystick-button functions does. A function acts when
// its slot goes down (press_one), comes up (release_one), on every pass it
// is down (press_always) or up (release_always). Most reuse the simulator's
// own commands: a key command through the key handler, a view through the
// menu handler, a panel switch as a click would work it.
#include <cmath>

#include "frame/hl_app.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/io/joystick.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/ui/set_struct.h"

namespace {

// Carries out numbered button functions on aircraft 0, through four entry points that divide the
// work by event: the press, each pass held, the release and each pass up. Some codes need several
// of them: 113 clears the prerotation and the parking brake on the press, governs the rotor while
// held and sets the brake while up. Held functions scale their rates by mnw.prd_FM, so the speed
// of a control does not depend on the pass rate. A code without a case in an entry point does
// nothing there. Engine loops run over a count limited to 8.
int engines() { return intlim(veh[0].num_engines, 0, 8); }
// Key command n, as its key in the key map.
void key(int n) { APPLICATION_handlekey(2, (unsigned char)mnw.key[n]); }
void arrow(int code) { APPLICATION_handlekey(1, code); }
void view(int item) { APPLICATION_handlemenu(item); }
// The views whose camera the arrow keys turn.
bool arrow_views() {
  const int v = ren.view_type_act;
  return v == 1519 || v == 1520 || v == 1538;
}
// Turns a rate per second into the step for this pass: 0.25 at a pass of 0.04 s gives 0.01.
float per_pass(float rate) { return rate * mnw.prd_FM; }
// Moves now toward want by at most step and lands on want once it is nearer than that; step must
// not be negative. From 0.2 toward 0.9 with step 0.1 gives 0.3.
float toward(float now, float want, float step) { return now + fltlim(want - now, -step, step); }

// Rotors are the discs of kinds 3 and 7.
bool has_second_rotor() {
  const veh_struct& v = veh[0];
  return v.num_thrustpoints > 1 && (v.prop_type[1] == 3 || v.prop_type[1] == 7);
}

// Rotor-speed governor: trims the rotor toward a target speed set by the airspeed.
void rotor_speed_governor() {
  flt_struct& f = flt[0];
  const float v = f.v_ind_kts;
  // Flat at 244 up to 80 kt, then falling 1.2 per knot (172 at 140 kt) to 100 at 200 kt, where
  // both branches meet. Above that it climbs 0.5 per knot and stays at 150 from 300 kt.
  const float target =
      v < 200.0f ? fltlim(244.0f - 1.2f * (v - 80.0f), 100.0f, 244.0f) : fltlim(100.0f + 0.5f * (v - 200.0f), 100.0f, 150.0f);
  // The speed expected five seconds ahead at the present acceleration, so the trim eases off
  // before the rotor reaches its target.
  const float predicted = (f.POINT_omega_dot[1] * 5.0f + f.POINT_tac_rad[1]) * con.rsctorpm;
  // A shortfall of 5 rpm asks for 0.5 more trim; the next line lets only 0.1 per second of it
  // through and keeps the trim within 0 to 1.
  const float want = f.rotr_trim + (target - predicted) / 10.0f;
  f.rotr_trim = fltlim(toward(f.rotr_trim, want, per_pass(0.1f)), 0.0f, 1.0f);
}

// The flapping of the last governed pass, kept between calls to form a rate. The flag makes the
// first rate zero instead of a jump from 0.
float flap_old = 0.0f;
bool flap_old_set = false;

// Blade-pitch governor: on the ground keeps the rotor near 260 rpm, in
// flight holds the rotor's flapping near a target that falls with speed.
void blade_pitch_governor() {
  if (!has_second_rotor()) return;
  flt_struct& f = flt[0];
  const veh_struct& vh = veh[0];
  const float v = f.v_ind_kts;
  // A reference, so the assignment at the end writes the flight state itself. As want starts at
  // the present pitch, a pass of zero length in flight asks for no change.
  float& pitch = f.POINT_pitch_deg_ref[1];
  float want = pitch;
  if (v < 50.0f) {
    const float rpm = f.POINT_tac_rad[1] * con.rsctorpm;
    // At 260 rpm or more the pitch is 7; each rpm below takes off 0.05, so 220 rpm gives 5, and
    // from 190 rpm down it stays at 3.5.
    want = fltlim(7.0f + 0.05f * (rpm - 260.0f), 3.5f, 7.0f);
  } else if (mnw.prd_FM > 0.0f) {
    // Speed is at least 50 kt here, so the target runs from 4.0 down to 3.0 at 150 kt and stays
    // there.
    const float want_flap = fltlim(4.5f - 0.01f * v, 3.0f, 4.5f);
    const float a = f.cyclic_ailn_blad_alph[1], e = f.cyclic_elev_blad_alph[1];
    const float flap = std::sqrt(a * a + e * e);
    if (!flap_old_set) flap_old = flap, flap_old_set = true;
    const float flap_rate = (flap - flap_old) / mnw.prd_FM;
    // The flapping's own rate is subtracted as damping: with a target of 4.0, flapping at 3.2 and
    // rising 0.5 per second, the pitch rises 0.3 per second.
    const float pitch_rate = fltlim(want_flap - flap - flap_rate, -1.0f, 1.0f);
    flap_old = flap;
    want = pitch + pitch_rate * mnw.prd_FM;
  }
  // The limit of 6 per second matters to the ground branch, since flight asks for at most 1. The
  // two pitch limits are sorted because either may be the larger.
  pitch = fltlim(toward(pitch, want, per_pass(6.0f)), fltmin2(vh.min_pitch[1], vh.max_pitch[1]),
                 fltmax2(vh.min_pitch[1], vh.max_pitch[1]));
}

// The systems display's next or previous page, or the warning suppressed.
void ecam_page(int step) {
  if (set.ecam_warning) {
    set.warning_suppress_timeout = mnw.totl_time + 30.0f;
    return;
  }
  // The remainder of a negative number is negative in C++, hence the added 5: from page 0 a step
  // of -1 gives -1, then 4.
  nav.mode_ecam = ((nav.mode_ecam + step) % 5 + 5) % 5;
}

}  // namespace

void JOY_press_one(int use) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const int n = engines();
  static const int views_45[12] = {1525, 1524, 1515, 1516, 1518, 1519, 1520, 1521, 1532, 1530, 1527, 1528};
  static const int keys_74[10] = {9, 10, 13, 14, 15, 16, 11, 12, 18, 20};
  // Codes 45 to 56 index the table from 0, so 45 opens view 1525 and 56 opens 1528. The range test
  // keeps the index inside the twelve entries.
  if (use >= 45 && use <= 56) return view(views_45[use - 45]);
  if (use >= 74 && use <= 83) return key(keys_74[use - 74]);
  switch (use) {
    case 1: for (int e = 0; e < n; e++) f.CONT_ignition[e] = intmin2(f.CONT_ignition[e] + 1, 3); break;
    case 11: for (int e = 0; e < n; e++) update_dashbool(411, e); break;
    case 12: for (int e = 0; e < n; e++) set_thro(e, v.throt_max_FWD); break;
    case 19: for (int e = 0; e < n; e++) f.CONT_heat[e] = 1.0f; break;
    case 20: for (int e = 0; e < n; e++) f.CONT_heat[e] = 0.0f; break;
    // Each engine flips by its own value, so engines set differently swap over and do not line up.
    case 21: for (int e = 0; e < n; e++) f.CONT_heat[e] = f.CONT_heat[e] <= 0.5f ? 1.0f : 0.0f; break;
    case 22: key(1); break;
    case 23: for (int e = 0; e < n; e++) set_mixt(e, 0.0f); break;
    case 25: {
      const float mn = v.min_trim_elev, mx = v.max_trim_elev, t = v.takeoff_trim;
      // Maps a takeoff trim of -1 to 1 onto the range -mn to mx: -1 gives -mn, 0 the middle and 1
      // gives mx.
      f.elev_trim = fltlim(-mn + (t + 1.0f) * (mx + mn) / 2.0f, fltmin2(-mn, mx), fltmax2(-mn, mx));
      break;
    }
    case 30: f.rudd_trim = 0.0f; break;
    case 33: f.ailn_trim = 0.0f; break;
    case 36: mnw.YK_hdng = 0.0f; break;
    case 38: view(1500); break;
    case 39: view(1507); break;
    case 40: view(1508); break;
    // In the arrow-key views this press is left to JOY_press_always, which sends an arrow on every
    // pass instead.
    case 41: if (!arrow_views()) key(76); break;
    case 42: if (!arrow_views()) key(77); break;
    // The view is selected before the test, so arrow_views() judges the view type in force after
    // the selection.
    case 43: view(1502); if (!arrow_views()) arrow(0x7E00); break;
    case 44: view(1503); if (!arrow_views()) arrow(0x7D00); break;
    case 57: key(62); break;
    case 58: key(63); break;
    case 59: f.sbrk_rqst = 0.0f; break;
    case 60: f.sbrk_rqst = 1.0f; break;
    case 61: f.sbrk_rqst = f.sbrk_rqst <= 0.0f ? 1.0f : 0.0f; break;
    // Command 5 is sent only if the handle is not already at 0, and code 67 tests the reverse, so
    // a repeated press does not send it again once the handle has moved.
    case 66: if (f.gear_handle != 0.0f) key(5); break;
    case 67: if (f.gear_handle == 0.0f) key(5); break;
    case 68: key(5); break;
    case 69: f.parkbrake = 0.5f; break;
    case 70: f.parkbrake = 1.0f; break;
    case 71: key(4); break;
    case 72: f.l_brake_add = 0.5f; break;
    case 73: f.r_brake_add = 0.5f; break;
    case 84: nav.mode_alt_ = 9; break;
    case 85: f.lan_lite = !f.lan_lite; f.tax_lite = f.lan_lite; break;
    case 96: update_dashbool(459, 0); break;
    case 97: update_dashbool(11, 0); break;
    case 98: update_dashbool(12, 0); break;
    case 99: update_dashbool(473, 0); break;
    case 100: mnw.fire_key_is_down = 1; break;
    case 101: update_dashbool(14, 0); break;
    case 102: mnw.timer_running = !mnw.timer_running; break;
    case 103: mnw.timr_time = 0.0f; break;
    case 104: ecam_page(1); break;
    case 105: ecam_page(-1); break;
    case 106: for (int e = 0; e < n; e++) update_dashbool(9, e); break;
    case 107: update_dashbool(7, 0); break;
    case 108: update_dashbool(389, 0); break;
    case 109: view(1531); break;
    case 110: update_dashbool(10, 0); break;
    case 111: update_dashbool(13, 0); break;
    // The level is copied after the switch is worked, so it takes the resulting state.
    case 112: update_dashbool(15, 0); set.pre_rotate_level = set.pre_rotating; break;
    case 113: set.pre_rotate_level = set.pre_rotating = 0; f.parkbrake = 0.0f; break;
    case 115: key(0); break;
    case 116: rel.fail_key_hit = 1; break;
    case 117: APPLICATION_handlekey(2, 13); break;
    default: break;
  }
}

void JOY_press_always(int use) {
  flt_struct& f = flt[0];
  veh_struct& v = veh[0];
  const int n = engines();
  if (use == 2) {
    // Renewed on every pass to two passes ahead, so the time stays in the future while the button
    // is held and runs out soon after it comes up.
    for (int e = 0; e < n; e++) set.start_time[e] = mnw.totl_time + 2.0f * mnw.prd_FM;
    return;
  }
  if (use >= 3 && use <= 10) {
    set.start_time[use - 3] = mnw.totl_time + 2.0f * mnw.prd_FM;
    return;
  }
  if (use >= 90 && use <= 95) {
    static const int modes[6] = {384, 385, 383, 382, 380, 381};
    update_rocket(0, modes[use - 90], 2.0f * mnw.prd_FM);
    return;
  }
  switch (use) {
    case 13: case 14:
      // Engine 0 is moved first and the others then take its reference, so engines that stood
      // apart line up with it.
      set_thro(0, f.CONT_thro_ref[0] + per_pass(use == 13 ? 0.25f : -0.25f));
      for (int e = 1; e < n; e++) set_thro(e, f.CONT_thro_ref[0]);
      break;
    case 15: case 16: {
      const float span = v.RSC_redline_PROP - v.RSC_mingreen_PROP;
      set_prop(0, f.CONT_prop_rsc[0] + per_pass((use == 15 ? 0.25f : -0.25f) * span));
      for (int e = 1; e < n; e++) set_prop(e, f.CONT_prop_rsc[0]);
      break;
    }
    case 17: case 18:
      set_mixt(0, f.CONT_mixt[0] + per_pass(use == 17 ? 0.25f : -0.25f));
      for (int e = 1; e < n; e++) set_mixt(e, f.CONT_mixt[0]);
      break;
    case 24: case 26: case 27: case 28: case 29: case 31: case 32: case 34: update_trims(use, 1); break;
    case 35: mnw.YK_hdng = fltlim(mnw.YK_hdng - per_pass(0.3f), -1.0f, 1.0f); break;
    case 37: mnw.YK_hdng = fltlim(mnw.YK_hdng + per_pass(0.3f), -1.0f, 1.0f); break;
    case 41: if (arrow_views()) arrow(0x7B00); break;
    case 42: if (arrow_views()) arrow(0x7C00); break;
    case 43: if (arrow_views()) arrow(0x7E00); break;
    case 44: if (arrow_views()) arrow(0x7D00); break;
    case 62: case 63: {
      const float sign = use == 62 ? -1.0f : 1.0f;
      // Two separate tests: an aircraft with both vectoring and variable sweep moves both with one
      // button.
      if (v.vect_EQ) f.vect_rqst = fltlim(f.vect_rqst + sign * per_pass(v.vect_rate), 0.0f, 1.0f);
      if (v.varsweepEQ) f.swdi_rqst = fltlim(f.swdi_rqst + sign * per_pass(0.5f), 0.0f, 1.0f);
      break;
    }
    case 64: case 65:
      if (v.disp_rat > 0.0f) f.disp_rat = fltlim(f.disp_rat + per_pass(use == 64 ? 0.05f : -0.05f), 0.0f, 1.0f);
      break;
    case 86: v.lan_lite_psi_off = fltlim(v.lan_lite_psi_off - per_pass(10.0f), -90.0f, 90.0f); break;
    case 87: v.lan_lite_psi_off = fltlim(v.lan_lite_psi_off + per_pass(10.0f), -90.0f, 90.0f); break;
    case 88: v.lan_lite_the_off = fltlim(v.lan_lite_the_off + per_pass(10.0f), -90.0f, 90.0f); break;
    case 89: v.lan_lite_the_off = fltlim(v.lan_lite_the_off - per_pass(10.0f), -90.0f, 90.0f); break;
    case 113: rotor_speed_governor(); break;
    default: break;
  }
}

void JOY_release_one(int use) {
  flt_struct& f = flt[0];
  switch (use) {
    case 39: case 40: view(1500); break;
    case 69: case 70: f.parkbrake = 0.0f; break;
    case 72: f.l_brake_add = 0.0f; break;
    case 73: f.r_brake_add = 0.0f; break;
    case 84: nav.mode_alt_ = 17; break;
    case 100: mnw.fire_key_is_down = 0; break;
    default: break;
  }
}

void JOY_release_always(int use) {
  // Repeated on every pass the button is up, so a parking brake released by other means is set
  // again.
  if (use == 113) flt[0].parkbrake = 1.0f;
  // Only a rotor on the second thrust point is governed: another aircraft's
  // second propeller keeps the pitch its own controls give it.
  if (use == 114 && !mnw.paused) blade_pitch_governor();
}
