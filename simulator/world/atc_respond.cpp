// The controllers' answers to a pilot's request, and the repeating approach
// vectors an ILS, localizer or precision-radar request starts.
#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"

using namespace atc_util;

namespace {

// Callbacks for loading and placing the tanker; each is tested for null before it is called.
atc_hooks hooks;

double deg(double rad) { return rad * 180.0 / M_PI; }
double rad(double d) { return d * M_PI / 180.0; }

// The facility a request names, as the answer needs it.
struct facility {
  // Remains false when a lookup fails and for requests that name no facility; controller_respond
  // tells the two apart by the request code.
  bool found = false;
  // Codes 5 to 7 index vec_nav, the other facility codes vec_apt, so it must be read together with
  // the request code.
  int index = 0;  // into vec_apt or vec_nav
  std::string name;
  double x = 0.0, y = 0.0, z = 0.0;  // local frame, metres
  double h = 0.0;                     // elevation, metres
};

void place_at(facility* f, double lat, double lon, double h) {
  xdob_xyz_with_latlonel(&f->x, &f->y, &f->z, lat, lon, h);
  f->h = h;
  f->found = true;
}

// A true result also promises at least one runway, which nearest_land_airport relies on when it
// reads rwy[0]. Types 16, 17 and 20 are passed over.
bool land_airport(int apt_wrl_use) {
  if (apt_wrl_use < 0 || apt_wrl_use >= (int)vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[apt_wrl_use];
  return a.apt_type != 16 && a.apt_type != 17 && a.apt_type != 20 && !a.rwy.empty();
}

// The local airports' world indices, bounded by the local list's size.
int last_local() { return apt_lcl_max < 299 ? apt_lcl_max : 299; }

// The nearest land airport of the loaded region by plain degree distance;
// the first of equals wins. -1 when there is none.
int nearest_land_airport(double lat, double lon) {
  int best = -1;
  double best_dis = 9.9e9;
  // The loop runs on the shared globals apt_lcl and apt_wrl, so a call leaves both changed; code
  // that needs their values must save them first.
  for (apt_lcl = 0; apt_lcl <= last_local(); apt_lcl++) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (!land_airport(apt_wrl)) continue;
    const vec_rwy_struct& r = vec_apt[apt_wrl].rwy[0];
    const double dis = std::sqrt((lat - r.lat) * (lat - r.lat) + (lon - r.lon) * (lon - r.lon));
    if (dis < best_dis) {
      best_dis = dis;
      best = apt_wrl;
    }
  }
  return best;
}

// The match is exact and the first one wins, so a second airport of the same name cannot be
// reached by request. The full name must therefore arrive in the request, not a shortened one.
int airport_named(const std::string& name) {
  for (size_t i = 0; i < vec_apt.size(); i++)
    if (vec_apt[i].apt_name == name) return (int)i;
  return -1;
}

int navaid_named(const std::string& name) {
  for (size_t i = 0; i < vec_nav.size(); i++)
    if (vec_nav[i].nav_name == name) return (int)i;
  return -1;
}

// Resolves the request by its code: 13 takes the nearest land airport, 3, 4, 8 and 9 an airport by
// name, 5 to 7 a navaid by name. Airports are placed at their first runway, so one without runways
// counts as not found.
facility find_facility(int type_req, const std::string& request) {
  facility f;
  if (type_req == 13) {
    const int a = nearest_land_airport(flt[0].dob_lat, flt[0].dob_lon);
    if (a < 0) return f;
    f.index = a;
    f.name = vec_apt[a].apt_name;
    place_at(&f, vec_apt[a].rwy[0].lat, vec_apt[a].rwy[0].lon, vec_apt[a].h);
  } else if (type_req == 3 || type_req == 4 || type_req == 8 || type_req == 9) {
    f.name = facility_name(request);
    const int a = airport_named(f.name);
    if (a < 0 || vec_apt[a].rwy.empty()) return f;
    f.index = a;
    place_at(&f, vec_apt[a].rwy[0].lat, vec_apt[a].rwy[0].lon, vec_apt[a].h);
  } else if (type_req >= 5 && type_req <= 7) {
    f.name = facility_name(request);
    const int n = navaid_named(f.name);
    if (n < 0) return f;
    f.index = n;
    place_at(&f, vec_nav[n].lat, vec_nav[n].lon, vec_nav[n].h);
  }
  return f;
}

// True bearing from the user's aircraft to (x_t, z_t), degrees.
double bearing_to(double x_t, double z_t) {
  // North is -z in the local frame, hence the reversed z difference: a target due east gives 90
  // and one due west -90. The result is not moved into 0 to 360.
  return deg(std::atan2(x_t - flt[0].dob_x, flt[0].dob_z - z_t));
}

// Whole nautical miles from the user's aircraft to (x_t, z_t).
int miles_to(double x_t, double z_t) {
  return round_away(std::hypot(x_t - flt[0].dob_x, z_t - flt[0].dob_z) * con.mtrstonm);
}

// Clearing vectors_in_progress as well ends the repeating approach calls, so old vectors do not
// compete with the new heading.
void close_plan_and_vectors() {
  fpl.onfile = 0;
  fpl.activated = 0;
  atc.plan_phase = 0;
  atc.vectors_in_progress = 0;
}

// "turn left heading 2 7 0" style: heading H rounded to hownear degrees.
void app_turn_to(std::string* response, int H, int hownear) {
  app_turn_phrase(response, H);
  app_heading_string(response, H, hownear);
}

struct ship_target {
  const char* missing;  // said when the ship is not in the region
  const char* noun;
  int slot;
  float speed_msc;
};

// Carrier (14), frigate (15) or tanker (16).
void answer_target(int type_req, std::string* response) {
  // N = -1 marks a ship that was not found: the answer then ends with the "could not find" text,
  // and the plan and any running vectors are kept.
  int H = 0, N = -1, S = 0, V = 0, A = 0;
  const char* noun = "tanker";
  if (type_req == 14 || type_req == 15) {
    static const ship_target kShips[2] = {
        {" I could not find any carriers in the area! You might head over to the ocean for this...",
         "carrier", 0, 15.0f},
        {" I could not find any frigates in the area! You might head over to the ocean for this...",
         "frigate", 1, 10.0f}};
    const ship_target& t = kShips[type_req - 14];
    noun = t.noun;
    if (!ret_xz_inreg(env.boat_x[t.slot], env.boat_z[t.slot])) {
      *response += t.missing;
    } else {
      // Bearings are worked out true; adding the variation gives the magnetic heading that is
      // spoken.
      H = round_away(bearing_to(env.boat_x[t.slot], env.boat_z[t.slot]) + env.mag_var);
      N = miles_to(env.boat_x[t.slot], env.boat_z[t.slot]);
      S = cut(env.boat_psi[t.slot] + env.mag_var);
      V = cut(con.msctokts * t.speed_msc);
      set.drawboats = 1;
    }
  } else {
    // The tanker is aircraft slot 1: loaded and placed once, then followed.
    if (std::strncmp(veh[1].path, set.acf_path_ref_airforce, sizeof veh[1].path) != 0) {
      // Storing the path makes the comparison above succeed next time, so a later request follows
      // the same tanker instead of placing a new one.
      std::memcpy(veh[1].path, set.acf_path_ref_airforce, sizeof veh[1].path);
      // The copy takes the whole field, so the last byte is forced to zero in case the source
      // fills it.
      veh[1].path[sizeof veh[1].path - 1] = 0;
      if (hooks.load_plane) hooks.load_plane(1);
      // Separate variables fix the order of the draws: z, then x, then heading. As arguments of
      // one call their order would be unspecified.
      const double r1 = rand01(), r2 = rand01(), r3 = rand01();
      // Up to 10 nm either way along each axis: r1 = 0.75 gives 20 * 0.75 - 10 = 5 nm.
      const double z = flt[0].dob_z + con.nmtomtrs * (20.0 * r1 - 10.0);
      const double x = flt[0].dob_x + con.nmtomtrs * (20.0 * r2 - 10.0);
      if (hooks.place_aircraft)
        hooks.place_aircraft(1, 0.0f, (float)(360.0 * r3), 0.0f, (float)x, con.fttomtrs * 25000.0f,
                             (float)z, con.ktstomsc * 400.0f, 0);
    }
    // Read after any placing above. Position and heading come from the aircraft itself, speed and
    // altitude from the settings.
    H = round_away(bearing_to(flt[1].dob_x, flt[1].dob_z) + env.mag_var);
    N = miles_to(flt[1].dob_x, flt[1].dob_z);
    S = cut(flt[1].psi + env.mag_var);
    V = cut(set.ref_v_ktas);
    A = cut(set.ref_alt_ft);
  }
  if (N <= 0) return;
  app_turn_to(response, H, 5);
  *response += std::string(" vectors for the nearest ") + noun + ", he is " + int_text(N) +
               " miles from your current position, heading ";
  app_heading_string(response, S, 10);
  *response += " degrees at " + int_text(V);
  // A tanker altitude of 25,000 ft is spoken as flight level 250; ships get their speed alone.
  if (type_req == 16)
    *response += " knots true at flight level " + int_text(cut(A * 0.01)) + ".";
  else
    *response += " knots.";
  // Reached when vectors were really given, so a failed search does not cost the pilot the flight
  // plan.
  close_plan_and_vectors();
}

// The tower runs its lights at night, in poor visibility, or under an
// overcast lower than 2,000 ft above the start airport.
bool tower_runs_lights() {
  if (ren.lite_rat_on > 0.0f) return true;
  if (atm.vis_rep < con.nmtomtrs * 5.0f) return true;
  const int loc = msc.loc_apt_wrl;
  // Field elevation in metres; without a valid start airport the cloud limit is taken from sea
  // level.
  const float field_h = (loc >= 0 && loc < (int)vec_apt.size()) ? vec_apt[loc].h : 0.0f;
  return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < field_h + 2000.0f * con.fttomtrs;
}

// The lights move in steps of 0.25 between 0.5 and 1.0, and just while the tower runs them;
// otherwise the setting is not touched.
void answer_lights(bool brighter, std::string* response) {
  if (!tower_runs_lights()) {
    *response += "we are not running the lights right now.";
    return;
  }
  // The reply judges the setting before the step. From 0.75, "brighter" answers OK and gives 1.0,
  // and the next such request hears that they are at max. The exact comparison works because the
  // clamp below stores exactly 0.5 or 1.0.
  const float limit = brighter ? 1.0f : 0.5f;
  *response += ren.apt_lite_rat == limit
                   ? (brighter ? "the lights are already on at max!" : "they are as dim as they will go!")
                   : "OK how does this look?";
  float v = ren.apt_lite_rat + (brighter ? 0.25f : -0.25f);
  if (v < 0.5f) v = 0.5f;
  if (v > 1.0f) v = 1.0f;
  ren.apt_lite_rat = v;
}

// The local airport whose first runway lies nearest to (lat, lon), by the
// degree distance with the longitude scaled by the cosine of lat; -1 when
// the region has none.
int nearest_local_airport(double lat, double lon) {
  int best = -1;
  double best_dis = 9.9e9;
  // A degree of longitude shrinks with latitude: at 60 degrees it counts half as much as a degree
  // of latitude.
  const double c = std::cos(rad(lat));
  // As in nearest_land_airport, apt_lcl and apt_wrl are overwritten. Here the airport's type is
  // not tested, a runway is enough.
  for (apt_lcl = 0; apt_lcl <= last_local(); apt_lcl++) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size() || vec_apt[apt_wrl].rwy.empty()) continue;
    const vec_rwy_struct& r = vec_apt[apt_wrl].rwy[0];
    const double dlon = (lon - r.lon) * c;
    const double dis = std::sqrt((lat - r.lat) * (lat - r.lat) + dlon * dlon);
    if (dis < best_dis) {
      best_dis = dis;
      best = apt_wrl;
    }
  }
  return best;
}

// Takes the elevation angle above the radar approach's reference point in degrees. The bands
// centre on 3, and each upper bound belongs to the next band: 2.7 is already on glide path.
void app_glide_call(std::string* response, double gls) {
  if (gls < 2.0)
    *response += ", well below glide path.";
  else if (gls < 2.7)
    *response += ", slightly below glide path.";
  else if (gls < 3.3)
    *response += ", on glide path.";
  else if (gls < 4.0)
    *response += ", slightly above glide path.";
  else
    *response += ", well above glide path.";
}

}  // namespace

void ATC_set_hooks(const atc_hooks& h) { hooks = h; }

void app_first_layer_wind(std::string* input) {
  app_wind_string(input, cut(atm.set_wind_dir_mag[0]), cut(atm.set_wind_spd_kts[0]),
                  cut(atm.set_shear_dir[0]), cut(atm.set_shear_spd_kts[0]));
}

void app_turn_phrase(std::string* input, int heading_mag) {
  // The difference is brought into -179 to 180 so that the shorter turn is named: heading 10 from
  // 350 gives -340, then 20, a right turn. A difference of 0 counts as left.
  int d = cut(heading_mag - flt[0].psi_mag_act);
  while (d <= -180) d += 360;
  while (d > 180) d -= 360;
  *input += d <= 0 ? "turn left heading " : "turn right heading ";
}

// Computes where to steer without changing any state. The heading runs tangent to a turning circle
// beside a point 9 nm out on the localizer, so that following it round brings the aircraft onto
// the inbound course.
approach_solution approach_vector(double x_dest, double z_dest, double h_dest, int loc_heading) {
  approach_solution s;
  const double x = flt[0].dob_x, z = flt[0].dob_z;
  s.dis_to_field = std::hypot(x_dest - x, z_dest - z);
  const double D = s.dis_to_field * con.mtrstonm;
  // Positive when the aircraft is left of the inbound course: with a localizer heading of 0 and
  // the field bearing 10, the aircraft is west of the line.
  s.deg_off_loc = wrap180((float)(deg(std::atan2(x_dest - x, z - z_dest)) - loc_heading));
  const double nm = con.nmtomtrs;
  // The gate, 9 nm back from the facility against the localizer heading: for heading 90 it lies 9
  // nm west.
  const double gx = x_dest - 9.0 * nm * std::sin(rad(loc_heading));
  const double gz = z_dest + 9.0 * nm * std::cos(rad(loc_heading));
  // Puts the circle on the aircraft's own side of the localizer, so the final turn does not begin
  // by crossing it.
  double p = s.deg_off_loc > 0.0f ? loc_heading - 90.0 : loc_heading + 90.0;
  while (p < 0.0) p += 360.0;
  while (p >= 360.0) p -= 360.0;
  // The circle grows with speed: 1.5 nm at 100 kts or less, 2.5 nm at 140, and no more than 4 nm
  // from 200 up.
  double k = 1.5 + 0.025 * (flt[0].AV_sig_kts - 100.0);
  if (!(k > 1.5)) k = 1.5;
  if (k > 4.0) k = 4.0;
  s.circ_rad = nm * k;
  // At 1.1 radii from the gate the circle stops a tenth of a radius short of the localizer, which
  // leaves room to roll out.
  s.center_x = gx + 1.1 * s.circ_rad * std::sin(rad(p));
  s.center_z = gz - 1.1 * s.circ_rad * std::cos(rad(p));
  const int crs_to_center = round_away(deg(std::atan2(s.center_x - x, z - s.center_z)));
  const double dis_to_circ = std::hypot(s.center_x - x, s.center_z - z);
  double A;
  // Outside the circle the offset is the tangent angle: at two radii from the centre, asin(1/2) =
  // 30 degrees. Inside it grows from 90 at the edge to 180 at the centre, steering the aircraft
  // back out. The last case avoids dividing by a zero radius.
  if (dis_to_circ > s.circ_rad)
    A = round_away(deg(std::asin(s.circ_rad / dis_to_circ)));
  else
    A = s.circ_rad > 0.0 ? 180.0 - 90.0 * dis_to_circ / s.circ_rad : 135.0;
  // An aircraft on the left passes with the circle on its left hand and one on the right does the
  // opposite, so either way the turn ends along the localizer heading.
  int T = s.deg_off_loc > 0.0f ? crs_to_center + cut(A) : crs_to_center - cut(A);
  // The remainder of a negative number is negative in C++, so 360 is added to reach 0 to 359.
  T %= 360;
  if (T < 0) T += 360;
  s.true_heading = T;

  // Altitude bands by distance, the nearest band winning, above the
  // navaid's elevation; never less than 1,500 ft over the terrain below.
  // Without a cruise altitude ever filed (0) the bands are not capped, and
  // beyond them the aircraft keeps its altitude: a cap of 0 would take every
  // vectored aircraft down to the terrain floor however far out it is.
  const bool capped = fpl.cruise_alt > 0;
  const int cruise = capped ? fpl.cruise_alt : round_away(flt[0].dob_ele * con.mtrstoft);
  const double F = h_dest * con.mtrstoft;
  // Must stay sorted from far to near, because the loop lets later matches overwrite earlier ones.
  // At 25 nm, with F = 500 and a cruise of 9,000 ft, the first two bands give 9,000 and the third
  // 6,500.
  static const struct {
    double within_nm, above_ft;
  } kBands[4] = {{100.0, 14000.0}, {60.0, 10000.0}, {30.0, 6000.0}, {15.0, 4000.0}};
  int alt = cruise;
  for (const auto& b : kBands)
    if (D < b.within_nm) alt = cut(capped ? std::fmin((double)cruise, F + b.above_ft) : F + b.above_ft);
  // Subtracting dob_y and adding the terrain's local height turns that height into an elevation
  // comparable with the altitudes above.
  const double h_terrain = flt[0].dob_ele - flt[0].dob_y + flt[0].terrain_y_cg;
  const double floor_ft = h_terrain * con.mtrstoft + 1500.0;
  // The terrain floor is applied after the cruise cap, so it can send the aircraft above the filed
  // altitude.
  if (alt < floor_ft) alt = cut(floor_ft);
  s.alt_des_ft = 500 * round_away(alt / 500.0);
  // Variation is added first and the sum then rounded to 5: 87 with a variation of 6 is 93, spoken
  // as 95.
  s.hdg_des_ma = 5 * round_away(cut(T + env.mag_var) / 5.0);
  return s;
}

namespace {

// The approach branch: codes 5 (ILS), 6 (localizer) and 7 (precision radar).
void approach_vectors(int type_req, const facility& f, const std::string& request,
                      std::string* response) {
  const bool radar = type_req == 7;
  // A new request clears the timer and is answered at once; a repeat of one in progress must wait
  // its turn and returns below without a word.
  if (!atc.vectors_in_progress) atc_mod.time_next_vec = 0.0f;
  if (mnw.totl_time < atc_mod.time_next_vec) return;
  // Radar calls come every 15 to 20 seconds, the others every 20 to 40.
  atc_mod.time_next_vec = (float)(mnw.totl_time + (radar ? 15.0 + 5.0 * rand01() : 20.0 + 20.0 * rand01()));

  const vec_nav_struct& nav = vec_nav[f.index];
  const int loc_heading = round_away(nav.psi_true) % 1000;
  const approach_solution s = approach_vector(f.x, f.z, f.h, loc_heading);
  const double D = s.dis_to_field * con.mtrstonm;
  const double gls = deg(std::atan2(flt[0].dob_ele - f.h, s.dis_to_field));
  const float heading_diff = wrap180(flt[0].psi - loc_heading);

  // Skipped on the first call, so the pilot hears at least one vector before being cleared.
  if (atc.vectors_in_progress == 1) {
    // Established means within 8 degrees of the localizer, 45 degrees of its heading and 20 nm.
    // Under 3 nm radar ignores the first limit, because close in a small sideways error is already
    // a large angle.
    const bool established = (std::fabs(s.deg_off_loc) < 8.0f || (radar && D < 3.0)) &&
                             std::fabs(heading_diff) < 45.0f && D < 20.0;
    if (established) {
      if (!radar) {
        *response += "intercept localizer ";
        app_altimeter_string(response, con.sl_P_pas * con.pasto_hg);
        *response += " cleared " + f.name + " contact tower.";
        // Ends the vectoring, so the flight loop has no request left to repeat.
        atc.vectors_in_progress = 0;
        // The tower's landing clearance follows only with an airport to land at.
        const int apt = nearest_local_airport(nav.lat, nav.lon);
        if (apt >= 0) {
          // Builds a plan for the tower even if the pilot never filed one: with it active in phase
          // 7, the pilot's check-in brings the landing clearance from handle_plan.
          atc.plan_apt_wrl = apt;
          atc.plan_phase = 7;
          atc.waiting_new_frq = 1;
          fpl.onfile = 1;
          fpl.activated = 1;
        }
      } else if (flt[0].onground_all) {
        *response += rand01() < 0.5 ? "good job." : "I have not done that in a while!";
        atc.vectors_in_progress = 0;
        atc.plan_phase = 8;
        atc.waiting_new_frq = 0;
      } else {
        // Steers back by twice the offset: 3 degrees left of a localizer heading of 270, with a
        // variation of 5, gives 6 + 270 + 5 = 281.
        const int P = cut(2.0 * s.deg_off_loc + loc_heading + env.mag_var);
        if (std::abs(P - cut(flt[0].psi_mag_act)) <= 5)
          *response += "heading is OK";
        else
          app_turn_to(response, P, 1);
        app_glide_call(response, gls);
      }
      SPEECH_speakstring(*response, 1);
      return;
    }
  }

  const bool first = atc.vectors_in_progress == 0;
  // Compared with the last heading spoken, not the last one computed, so a slow drift adds up
  // until it passes 10 degrees and is called.
  const bool hdg_change_needed = first || std::abs(s.hdg_des_ma - atc_mod.old_hdg_des_ma) > 10;
  const int c = round_away(flt[0].dob_ele * con.mtrstoft);
  // The altitude is repeated when the target changes, and also when the aircraft is over 200 ft
  // off without correcting at 400 ft per minute.
  const bool alt_change_needed = first || std::abs(s.alt_des_ft - atc_mod.old_alt_des_ft) > 1 ||
                                 (c > s.alt_des_ft + 200 && flt[0].Vh_fpm > -400.0f) ||
                                 (c < s.alt_des_ft - 200 && flt[0].Vh_fpm < 400.0f);
  if (hdg_change_needed) {
    atc_mod.old_hdg_des_ma = s.hdg_des_ma;
    app_turn_to(response, s.hdg_des_ma, 5);
    if (alt_change_needed || first) *response += " ";  // a turn alone ends at its full stop
  }
  if (alt_change_needed) {
    atc_mod.old_alt_des_ft = s.alt_des_ft;
    *response += c < s.alt_des_ft ? "climb and maintain " : "descend and maintain ";
    *response += int_text(s.alt_des_ft) + " feet";
  }
  if (first) {
    atc.vectors_in_progress = 1;
    // Kept so that the same request can be sent again while vectors are in progress.
    atc.command_string = request;
    *response += " vectors " + (radar ? f.name.substr(0, 8) : f.name) +
                 ", if you would like another approach instead just tell me";
  } else if (!hdg_change_needed && !alt_change_needed) {
    // With nothing new for the user the frequency is filled by a call to another aircraft. The
    // response begun so far is dropped unspoken.
    make_random_call(0, 0);
    return;
  }
  *response += ".";
  SPEECH_speakstring(*response, 1);
}

}  // namespace

// Entry point for the menu, the flight plan and the repeated approach requests. The request
// becomes a code, its facility is looked up, and the matching case adds to one response that is
// spoken at the end.
void controller_respond(std::string request) {
  const int type_req = request_code(request);
  const facility f = find_facility(type_req, request);
  std::string response;
  start_command_string(&response, 1);

  // The codes whose answer reads f; the test below stops them before an unset position or index 0
  // can be taken for a real one.
  const bool names_facility = (type_req >= 3 && type_req <= 9) || type_req == 13;
  if (names_facility && !f.found) {
    if (type_req == 13) {
      response += "squawk 7 7 0 0 I am unable to find a suitable field near you.";
      close_plan_and_vectors();
    } else {
      // A facility missing from the world data: the flight loop re-sends a
      // request in progress every second, so it must not end the program.
      response += "say again please";
      // Ends the repetition too, otherwise the same "say again please" would follow every second.
      atc.vectors_in_progress = 0;
    }
    SPEECH_speakstring(response, 1);
    return;
  }

  // For requests without a facility these come from the default position 0, 0; the cases that use
  // them have passed the test above.
  const int H = round_away(bearing_to(f.x, f.z) + env.mag_var);
  const int N = miles_to(f.x, f.z);
  switch (type_req) {
    case 3:
      app_turn_to(&response, H, 5);
      response += " vectors " + f.name + ". They are about " + int_text(N) +
                  " miles from your current position.";
      break;
    case 4:
      app_first_layer_wind(&response);
      response += ", cleared to land ";
      app_current_rway_string(&response, f.index, 1);
      response += " " + f.name + ".";
      break;
    case 5:
    case 6:
    case 7:
      approach_vectors(type_req, f, request, &response);
      // Returns instead of breaking, since approach_vectors speaks for itself or stays silent on
      // purpose; the call at the end would repeat the answer or speak a bare opening.
      return;
    case 8:
      response += "taxi ";
      app_current_rway_string(&response, f.index, 1);
      response += ".";
      break;
    case 9:
      response += "fly runway heading cleared for take off ";
      app_current_rway_string(&response, f.index, 1);
      response += ".";
      break;
    case 10:
      app_first_layer_wind(&response);
      response += ".";
      break;
    case 11:
      app_altimeter_string(&response, con.sl_P_pas * con.pasto_hg);
      response += ".";
      break;
    case 12:
      response += "understand missed approach. Hold as published. Say intentions when able.";
      fpl.onfile = 0;
      fpl.activated = 0;
      break;
    case 13:
      response += "squawk 7 7 0 0 ";
      app_turn_to(&response, H, 5);
      response += " vectors " + f.name + ", they are about " + int_text(N) +
                  " miles from your current position.";
      // The text is complete by now, so closing the plan does not affect it; an emergency ends
      // both plan and vectors.
      close_plan_and_vectors();
      break;
    case 14:
    case 15:
    case 16:
      answer_target(type_req, &response);
      break;
    case 17:
    case 18:
      answer_lights(type_req == 17, &response);
      break;
    default:
      response += "say again please";
      break;
  }
  SPEECH_speakstring(response, 1);
}
