// A filed flight plan from the clearance to the ramp: one step of the
// controllers' side each second, and one after each check-in call.
#include <cmath>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"

using namespace atc_util;

namespace {

// A controller's frequency: the hundredths are drawn before the megahertz.
void app_controller_freq(std::string* command) {
  const int k2 = draw(20);
  const int k1 = draw(17);
  // The draws give 118 to 134 MHz in steps of five hundredths: k1 = 3 and k2 = 7 make 121 and 35.
  app_freq(command, 118 + k1, 5 * k2);
}

void app_ground_freq(std::string* command) { app_freq(command, 121, 10 * draw(10)); }

bool valid_airport(int a) { return a >= 0 && a < (int)vec_apt.size(); }

std::string dest_name() { return valid_airport(atc.plan_apt_wrl) ? vec_apt[atc.plan_apt_wrl].apt_name : ""; }

// Leaves plan_phase and vectors_in_progress as they are, unlike close_plan_and_vectors on the
// answering side.
void close_plan() {
  fpl.onfile = 0;
  fpl.activated = 0;
}

// A hand-off: "before", a new frequency (the ground's or a controller's),
// "after"; the pilot is then awaited on it in phase next_phase.
void hand_off(const std::string& before, bool ground, const std::string& after, int next_phase) {
  std::string c;
  start_command_string(&c, 1);
  c += before;
  if (ground)
    app_ground_freq(&c);
  else
    app_controller_freq(&c);
  SPEECH_speakstring(c + after, 1);
  // From here the center and approach phases stay silent until the pilot checks in; the menu then
  // clears this flag and calls handle_plan(1).
  atc.waiting_new_frq = 1;
  atc.plan_phase = next_phase;
}

void say(const std::string& text) {
  std::string command;
  start_command_string(&command, 1);
  SPEECH_speakstring(command + text, 1);
}

// Answers phase 0 and leaves it at once: to phase 3 on the ground at a towered airport, otherwise
// to phase 5 with a check-in awaited. Both altitudes are rounded to 500 ft and written back to the
// plan.
void phase_clearance() {
  const int start = msc.loc_apt_wrl;
  const bool start_ok = valid_airport(start);
  const int E = round_away((start_ok ? vec_apt[start].h : 0.0f) * con.mtrstoft);
  // About 2,000 ft above the field: an elevation of 1,230 ft gives 3,230 / 500 = 6.46, so 3,000
  // ft. An unknown start airport counts as sea level.
  fpl.init_alt = 500 * round_away((E + 2000) / 500.0);
  fpl.cruise_alt = 500 * round_away(fpl.cruise_alt / 500.0);
  // Keeps the first altitude at least 500 ft under the cruise altitude where the 1,000 ft lower
  // limit allows: with a cruise of 3,000 ft, an initial 3,000 becomes 2,500.
  if (fpl.init_alt > fpl.cruise_alt - 500) fpl.init_alt = intlim(fpl.cruise_alt - 500, 1000, 10000);
  const std::string z1 = int_text(fpl.init_alt), z2 = int_text(fpl.cruise_alt);

  std::string c;
  start_command_string(&c, 1);
  // With a tower the pilot stays with it for taxi and take-off, so no new frequency is awaited
  // yet.
  if (flt[0].onground_all && start_ok && vec_apt[start].atc_twr) {
    if (fpl.ifr) {
      c += "cleared as filed maintain at or below " + z1 + " expect " + z2 +
           " 10 minutes after departure. Departure will be on ";
    } else {
      c += "you are cleared as filed maintain at or below " + z1 +
           " initially, expect higher after that. Departure will be on ";
    }
    app_controller_freq(&c);
    c += " squawk ";
    app_squawk(&c);
    c += ", advise when ready to taxi.";
    atc.plan_phase = 3;
  } else {
    if (!flt[0].onground_all) {
      c += "cleared as filed squawk ";
      app_squawk(&c);
      c += ", contact center ";
      app_controller_freq(&c);
      c += ".";
    } else if (fpl.ifr) {
      c += "cleared as filed maintain at or below " + z1 + " expect " + z2 +
           " 10 minutes after that. Contact center on ";
      app_controller_freq(&c);
      c += " when airborne, squawk ";
      app_squawk(&c);
      // The void time is ten minutes on, past midnight into the next day.
      const int t = cut(mnw.zulu_time) % 86400;
      // At 23:53 Z, t = 86,000 and t + 600 = 86,600, which wraps to 200 and is read as 0 3.
      const int t2 = (t + 600) % 86400;
      c += ", time now " + int_text(t / 3600) + " " + int_text(t / 60 % 60) +
           " Z, clearance void if not off by " + int_text(t2 / 3600) + " " + int_text(t2 / 60 % 60) + " Z.";
    } else {
      c += "cleared as filed. Contact center on ";
      app_controller_freq(&c);
      c += " when airborne. Squawk ";
      app_squawk(&c);
      c += ".";
    }
    atc.waiting_new_frq = 1;
    atc.plan_phase = 5;
  }
  SPEECH_speakstring(c, 1);
}

// A check-in gets its reply and sets the timer. Later steps, once the timer has run out, make one
// call at most, in the order hand-off, altitude, speed, return to course, random call.
void phase_centre(int ack) {
  if (atc.waiting_new_frq && !ack) return;
  const std::string name = dest_name();
  if (ack) {
    std::string c;
    start_command_string(&c, 1);
    c += "roger proceed on course to " + name + " ";
    app_altimeter_string(&c, con.sl_P_pas * con.pasto_hg);
    c += ". ";
    if (rand01() < 0.3) {
      c += " Reset transponder squawk ";
      app_squawk(&c);
      c += ".";
    }
    // The first call after the check-in comes 15 to 45 seconds later.
    atc_mod.time_next_trans = (float)(mnw.totl_time + 15.0 + 30.0 * rand01());
    SPEECH_speakstring(c, 1);
    return;
  }
  if (mnw.totl_time <= atc_mod.time_next_trans) return;
  // Set again before the checks below, so a step that finds nothing to say also waits 15 to 30
  // seconds.
  atc_mod.time_next_trans = (float)(mnw.totl_time + 15.0 + 15.0 * rand01());

  // The hand-off to approach comes farther out the higher the aircraft:
  // 20 nm on the ground, 100 nm at 30,000 ft.
  if (valid_airport(atc.plan_apt_wrl) && !vec_apt[atc.plan_apt_wrl].rwy.empty()) {
    const vec_rwy_struct& r = vec_apt[atc.plan_apt_wrl].rwy[0];
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, 0.0);
    if (std::hypot(x - flt[0].dob_x, z - flt[0].dob_z) < descent_distance_m(flt[0].dob_y)) {
      hand_off("contact " + name + " approach on ", false, "", 6);
      return;
    }
  }
  // Each 0.01 inHg above 29.92 adds 10 ft: a cruise of 9,000 ft at 30.12 is checked against 9,200
  // ft.
  const int alt_des = cut(fpl.cruise_alt + (con.sl_P_pas * con.pasto_hg - 29.92) * 1000.0);
  const int alt = round_away(flt[0].dob_ele * con.mtrstoft);
  // More than 200 ft off draws a call unless the aircraft is already correcting at 400 ft per
  // minute or more.
  if ((alt > alt_des + 200 && flt[0].Vh_fpm > -400.0f) || (alt < alt_des - 200 && flt[0].Vh_fpm < 400.0f)) {
    std::string t = "your flight plan calls for " + int_text(alt_des);
    if (fpl.mr) t += " feet while enroute, Sir. I will need you to ";
    if (fpl.mrs) t += " feet while enroute, Madam. I will need you to ";
    t += alt < alt_des ? "climb" : "descend";
    say(t + " and maintain that altitude. You may amend your plan if you want a different altitude.");
    return;
  }
  if (flt[0].AV_sig_kts > 250.0f && flt[0].dob_y * con.mtrstoft < 10000.0) {
    say("I will need you to stay below 2 5 0 knots while below ten thousand feet.");
    return;
  }
  // A random call that turned the user away from course is followed by this recall on the next
  // free step. make_random_call returns non-zero for such a turn and for nothing else.
  if (atc_mod.on_random) {
    atc_mod.on_random = 0;
    say("proceed back on course to " + name);
    return;
  }
  atc_mod.on_random = make_random_call(1, 1);
}

void phase_approach(int ack) {
  if (atc.waiting_new_frq && !ack) return;
  const int apt = atc.plan_apt_wrl;
  if (ack) {
    // These defaults stand when the airport is invalid, so found = 0 leads to the "of your choice"
    // clearance.
    int rwy = 0, direction = 1, found = 0, n_use = 0;
    if (valid_airport(apt)) get_active_rway(apt, &rwy, &direction, &found, &n_use, 1);
    if (fpl.ifr && found && n_use >= 0 && n_use < (int)vec_nav.size()) {
      std::string request;
      if (vec_nav[n_use].type == 4) request = "request ILS" + vec_nav[n_use].nav_name;
      if (vec_nav[n_use].type == 5) request = "request LOC" + vec_nav[n_use].nav_name;
      // For an I L S or localizer this normally starts vectors, and the vectors_in_progress test
      // below then leaves the tower hand-off to approach_vectors.
      controller_respond(request);
    } else {
      say(fpl.ifr ? "cleared full approach of your choice." : "cleared visual approach of your choice.");
      close_plan();
    }
  }
  if (atc.vectors_in_progress || !valid_airport(apt) || !vec_apt[apt].atc_twr || vec_apt[apt].rwy.empty())
    return;
  const vec_rwy_struct& r = vec_apt[apt].rwy[0];
  const double dlat = flt[0].dob_lat - r.lat, dlon = flt[0].dob_lon - r.lon;
  // Plain degrees, without scaling the longitude: 0.2 degrees of latitude is 12 nm.
  if (std::sqrt(dlat * dlat + dlon * dlon) < 0.2) hand_off("contact " + dest_name() + " tower on ", false, "", 7);
}

}  // namespace

// Linear in height and returned in metres: 15,000 ft gives 20 + 40 = 60 nm.
double descent_distance_m(double height_m) {
  return con.nmtomtrs * (20.0 + height_m * 80.0 / (30000.0 * con.fttomtrs));
}

void handle_plan(int ack) {
  // The phase is read once, so a step that phase_clearance or the take-off test has just entered
  // is not also run by the switch; it waits for the next call.
  const int phase = atc.plan_phase;
  if (phase == 0) phase_clearance();
  if (phase == 3 && flt[0].y_agl_mtr > 200.0f) {
    say("contact departure.");
    atc.waiting_new_frq = 1;
    atc.plan_phase = 4;
  }
  // Outside phase 4 the timer is pushed out of reach, so the hand-off to center cannot fire before
  // the departure check-in sets a real time.
  if (atc.plan_phase != 4) atc_mod.handoff_time = 9.9e9f;
  switch (phase) {
    case 4:
      if (ack) {
        say("radar contact. Climb to " + int_text(fpl.cruise_alt) + " approved, proceed on course to " +
            dest_name() + ".");
        atc_mod.handoff_time = (float)(mnw.totl_time + 15.0 + 30.0 * rand01());
      } else if (mnw.totl_time > atc_mod.handoff_time) {
        hand_off("contact center ", false, ".", 5);
      }
      break;
    case 5:
      phase_centre(ack);
      break;
    case 6:
      phase_approach(ack);
      break;
    case 7:
      if (ack) {
        std::string c;
        start_command_string(&c, 1);
        app_first_layer_wind(&c);
        c += ", cleared to land ";
        app_current_rway_string(&c, atc.plan_apt_wrl, 1);
        SPEECH_speakstring(c + " " + dest_name() + ".", 1);
        atc.plan_phase = 8;
      }
      break;
    case 8:
      // After the landing clearance nothing is said until the aircraft is on the ground and has
      // slowed down, whatever the pilot does meanwhile.
      if (flt[0].onground_all && flt[0].V_msc < 10.0f)
        hand_off("make next turn-off contact ground ", true, " when clear.", 9);
      break;
    case 9:
      if (ack) {
        say("taxi to the ramp.");
        close_plan();
      }
      break;
    default:
      break;
  }
}
