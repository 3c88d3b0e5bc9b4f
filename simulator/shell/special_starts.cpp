// The special starts: a prepared situation instead of an airport. Several
// load a partner aircraft into slot 1 and place it as program-flown
// traffic; a start that cannot find what it needs says so and the flight
// starts from the runway instead.
#include "simulator/shell/special_starts.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/io/network.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

namespace {

// A draw between a and b from the program's one generator.
float U(float a, float b) { return a + (b - a) * (float)HL_rand() / (float)HL_RAND_MAX; }

// Shows up to four lines as a plain message, not a fatal alert, so the start goes on afterwards.
// Callers pass empty strings for lines they don't need.
void notice(const char* l1, const char* l2, const char* l3, const char* l4) {
  APP_alert(l1, l2, l3, l4, ALERT_MESSAGE);
}

// place_shuttle indexes its two tables with code - 4807, so a wider range here needs a new row in
// both.
bool is_shuttle(int code) { return code >= 4807 && code <= 4810; }
bool is_refuel(int code) { return code == 4501 || code == 4502; }
// 4204 stands the aircraft on the deck; 4801 to 4804 place it in the air on the way to a ship.
bool is_ship(int code) { return code == 4204 || (code >= 4801 && code <= 4804); }
bool is_water(int code) { return code == 14 || code == 15; }

uint16_t landuse_at(int i, int j) {
  const int P = hl_planet();
  // Clamping both indices makes a neighbour beyond the region's edge read the edge value, so
  // callers may ask for i + 1 or j - 2 without checking.
  return landuse[intlim(i, 0, regn_imax[P])][intlim(j, 0, regn_jmax[P])];
}

// Tank t's fuel: `share` of the full load spread over the tanks, each tank
// at most its own share of the full load.
void fill_tanks(float share) {
  const veh_struct& v = veh[0];
  // With no tanks the loop does not run, so share / n never divides by zero. What a small tank
  // cannot take is not passed to the others: a share of 0.15 over three tanks asks 0.05 of each,
  // and a tank with a ratio of 0.02 gets just 0.02.
  const int n = intlim(v.num_tanks, 0, 3);
  for (int t = 0; t < n; t++)
    flt[0].m_fuel[t] = fltmax2(v.m_fuel_tot * fltmin2(share / (float)n, v.tank_rat[t]), 0.0f);
}

// D1: the ship starts.
bool place_on_ship(int code, start_placement& pl) {
  // Picks the ship's slot in the env.boat_ arrays: 4802 uses 1, 4803 uses 3, 4804 uses 4, while
  // 4204 and 4801 share ship 0.
  const int k = code == 4802 ? 1 : code == 4803 ? 3 : code == 4804 ? 4 : 0;
  if (!ret_xz_inreg(env.boat_x[k], env.boat_z[k])) {
    notice("I can't find one in the area!", "Try going to a coastal area!", "", "");
    return false;
  }
  const float Vs = veh[0].est_Vs_msc;
  if (code == 4204) {
    const float ps = env.boat_psi[0] * con.degtorad, th = env.boat_the[0] * con.degtorad,
                ph = env.boat_phi[0] * con.degtorad;
    const float sps = std::sin(ps), cps = std::cos(ps), sth = std::sin(th), sph = std::sin(ph);
    // The aircraft's own resting pitch is added to the ship's, so that it sits on a pitching deck
    // as it would on level ground.
    pl.the = veh[0].the_eqlbm + env.boat_the[0];
    pl.V = 15.0f;
    pl.psi = env.boat_psi[0] + 2.0f;
    env.over_carr = 1;
    set.cat_waiting = 1;
    // Heading psi points along (sin, -cos) in x and z, so this point is 60 m ahead of the ship's
    // reference point and 12.5 m to its left: at heading 0, x - 12.5 and z - 60. The terms with 21
    // shift it as a point 21 m up leans with the ship's roll and pitch.
    pl.x = env.boat_x[0] + (-12.5f) * cps - (-60.0f) * sps + 21.0f * (sph * cps - sth * sps);
    pl.z = env.boat_z[0] + (-60.0f) * cps + (-12.5f) * sps + 21.0f * (sph * sps + sth * cps);
    // The catapult holds the nose wheel on that point: stand the aircraft
    // there by its nose wheel, not by its centre of gravity, or a long
    // aircraft (the airliner's wheel is 28 m ahead) is dragged back at
    // several g before the launch.
    const float ap = pl.psi * con.degtorad;
    const float gx = veh[0].gear_xnodef[67], gz = veh[0].gear_znodef[67];
    // Turns the wheel's offset into the aircraft's heading and takes it away. At heading 0 a wheel
    // 28 m ahead has gz = -28, which moves the centre 28 m towards +z, that is, backwards.
    pl.x -= gx * std::cos(ap) - gz * std::sin(ap);
    pl.z -= gx * std::sin(ap) + gz * std::cos(ap);
    pl.y = env.boat_y[0];
    return true;
  }
  // The distance is 90 seconds at Vs, flown at 1.5 Vs, so the ship is about a minute away: with Vs
  // at 50 m/s, 4500 m at 75 m/s.
  const float d = 90.0f * Vs;
  float vx, vy, vz;
  int i = 0, j = 0;
  const float W = find_local_y(env.boat_x[k], env.boat_z[k], &vx, &vy, &vz, &i, &j, 0);
  float psi = 0.0f, H = 0.0f;
  switch (code) {
    // The course is 8 degrees left of the ship's heading. 4803 and 4804 leave psi at 0 and so
    // start on the +z side whatever way the ship points.
    case 4801: psi = env.boat_psi[0] - 8.0f; H = 21.0f; break;
    case 4802: psi = env.boat_psi[1]; H = 7.0f; break;
    case 4803: H = 60.0f; break;
    default: H = 97.0f; break;
  }
  pl.x = env.boat_x[k] - d * std::sin(psi * con.degtorad);
  pl.z = env.boat_z[k] + d * std::cos(psi * con.degtorad);
  // Puts the start on a 3.5 degree slope that ends H above the surface at the ship. For d = 4500 m
  // that is about 275 m, plus 21 m for 4801.
  pl.y = (double)W + d * std::sin(3.5f * con.degtorad) + H;
  pl.psi = psi;
  pl.the = 0.0f;
  pl.V = 1.5f * Vs;
  return true;
}

// D2: open water all around a grid vertex; the last one found in scan order.
bool place_on_water(start_placement& pl) {
  const int P = hl_planet();
  const int im = regn_imax[P], jm = regn_jmax[P];
  // Keeps the search away from the region's border by the buffer's share of the grid and a quarter
  // more. With im = 160 and a buffer of one eighth, i0 is 25 and the scan runs from 25 to 135.
  const int i0 = (int)((float)im * lon_buff[P] / (float)lon_secs[P] * 1.25f);
  const int j0 = (int)((float)jm * lat_buff[P] / (float)lat_secs[P] * 1.25f);
  int fi = -1, fj = -1;
  // Steps of 5 match the test block of two cells to either side, so neighbouring blocks meet
  // without a gap or an overlap.
  for (int i = i0; i <= im - i0; i += 5)
    for (int j = j0; j <= jm - j0; j += 5) {
      bool all = true;
      for (int a = -2; a <= 2 && all; a++)
        for (int b = -2; b <= 2 && all; b++) all = grid_cell_has_water(i + a, j + b);
      if (all) {
        fi = i;
        fj = j;
      }
    }
  // fi stays -1 only when no block passed, since i0 and the scan indices are not negative.
  if (fi < 0) {
    notice("I can't find any signifigant amount of coastline in this area!",
           "Try going to a coastal region to guarantee that I can find some coastline to put your plane near.", "",
           "");
    return false;
  }
  pl.x = planexyz[fi][fj][0];
  pl.y = planexyz[fi][fj][1];
  pl.z = planexyz[fi][fj][2];
  pl.psi = pl.the = 0.0f;
  pl.V = 0.1f;
  return true;
}

// D3: 0.2 nm behind the aircraft in slot 1, 10 degrees right of its tail line.
void place_behind_partner(start_placement& pl) {
  // Slot 1 must already hold the partner's position: special_partner_place has to run before this,
  // or the start is worked out from whatever the slot held.
  const flt_struct& l = flt[1];
  // The fraction of a degree is dropped, so a heading of 123.7 gives 113. At heading 10 the angle
  // is 0 and the start lies straight towards +z from the partner.
  const float a = std::trunc(l.psi - 10.0f) * con.degtorad;
  const float d = 0.2f * con.nmtomtrs;
  pl.x = l.dob_x - d * std::sin(a);
  pl.z = l.dob_z + d * std::cos(a);
  pl.y = l.dob_y;
  pl.psi = l.psi;
  pl.the = l.the;
  pl.V = l.V_msc;
}

// D6: downwind of the fire.
bool place_at_fire(start_placement& pl) {
  // All three must hold: a fire in the area, sea-level temperature above 0 C (the 32 F of the
  // message) and no rain set.
  if (scn.fire_avail == 0 || con.sl_T_cel <= 0.0f || atm.rain_set != 0.0f) {
    notice("I can't find any forest fires in the area!", "Try moving to a mountainous area, where fires are more likely!",
           "Also be sure there is no rain and the temperature is above 32 F!",
           "You can set this stuff in the Set Weather window.");
    return false;
  }
  const float Vs = veh[0].est_Vs_msc;
  const float w = atm.set_wind_dir_mag[0];
  const float d = 120.0f * Vs;
  // The start lies at bearing wind + 120 from the fire and heads wind + 270. With wind direction 0
  // the aircraft flies due west and sees the fire 30 degrees to its right, so a turn is needed to
  // reach it.
  const float b = fltwrap(w + 120.0f, 0.0f, 360.0f) * con.degtorad;
  pl.psi = fltwrap(w + 270.0f, 0.0f, 360.0f);
  pl.x = scn.firexyz[0][0] + d * std::sin(b);
  pl.z = scn.firexyz[0][2] - d * std::cos(b);
  // The height is that of a 10 degree slope: with Vs at 50 m/s, d is 6000 m and the start about
  // 1040 m above the fire, one minute away at 2 Vs.
  pl.y = scn.firexyz[0][1] + d * std::sin(10.0f * con.degtorad);
  pl.the = 0.0f;
  pl.V = 2.0f * Vs;
  // This start overwrites the user's wind speed in all three layers with 15 to 20 knots, while the
  // wind directions stay as set.
  for (int l = 0; l < 3; l++) atm.set_wind_spd_kts[l] = U(15.0f, 20.0f);
  // This is only advice: the start succeeds even with nothing to drop.
  if (veh[0].m_jettison < 0.01f)
    notice("I could not help but notice that you are going after a forest fire with no water to drop on it.",
           "You might consider opening the water bomber in the 'Seaplanes' folder, which packs a lot of water to dump "
           "on the fire.",
           "Skim the surface of any water to pick up a load of water. Then, fly your approach to the fire and if you "
           "jettison the water load right over the fire you will put part of the fire out!",
           "I will let you go ahead and fly into the forest fire, but I suspect that what you are planning to put on "
           "the fire will not be enough to extinguish it.");
  return true;
}

// D7: 1 nm south of the building helipad nearest the region's origin.
bool place_at_helipad(start_placement& pl) {
  const int P = hl_planet();
  double best = 9.9e9;
  // Points into the object's own record instead of copying it, so the object lists must not change
  // before the position is read below.
  const float* found = nullptr;
  for (int i = 0; i <= regn_imax[P] && i < GRID_NI; i++)
    for (int j = 0; j <= regn_jmax[P] && j < GRID_NJ; j++)
      for (const vec_ins_struct& o : buc.at(i, j).vec_ins) {
        // An object whose model index lies outside vec_mod is passed over, which keeps the lookup
        // after it within bounds.
        if (o.mod < 0 || o.mod >= (int)vec_mod.size() || vec_mod[(size_t)o.mod].mod_type != 3) continue;
        const double dd = std::sqrt((double)o.xyzpsi[0] * o.xyzpsi[0] + (double)o.xyzpsi[2] * o.xyzpsi[2]);
        if (dd < best) {
          best = dd;
          found = o.xyzpsi;
        }
      }
  if (!found) {
    notice("I can't find any buildings with helipads in the area!",
           "Try going to New York, Chicago, Los Angeles or some other major city.",
           "There are likely to be building-top helipads there.", "");
    return false;
  }
  pl.x = found[0];
  // Starts about 93 m above the pad; with z one nautical mile larger and heading 0, the pad is
  // straight ahead.
  pl.y = found[1] + 0.05f * con.nmtomtrs;
  pl.z = found[2] + con.nmtomtrs;
  pl.psi = pl.the = 0.0f;
  pl.V = 1.2f * veh[0].est_Vs_msc;
  return true;
}

// The highest latitude a downrange start may lie at: the region around a
// place nearer a pole than this cannot be laid out.
constexpr double kMaxStartLat = 89.9;

// D8: on the orbiter's way home to KEDW.
bool place_shuttle(int code, start_placement& pl, double lat0, double lon0) {
  int apt = msc.loc_apt_wrl;
  const bool found = get_index_from_id("KEDW", 1, &apt, (float)lat0, (float)lon0) != 0;
  // Runway index 6 is used below, so the airport must have at least 7 runways.
  if (!found || apt < 0 || apt >= (int)vec_apt.size() || vec_apt[(size_t)apt].rwy.size() < 7) {
    notice("I can't find the runways of KEDW to bring the orbiter home to!",
           "The orbiter starts need that airport with all its runways in the airport data.", "", "");
    return false;
  }
  msc.loc_apt_wrl = apt;
  nav.gps_type = 1;
  nav.gps_use_index = nav.gps_apt_index = apt;
  // The identifier goes with the destination: the entry displays print it
  // by the touchdown point, and the orbiter carries no GPS head to set it.
  gps_copy_record_id(1, apt);
  nav.HSIsel = 2;
  msc.lcl_rwy_ram = 6;
  const vec_rwy_struct& r = vec_apt[(size_t)apt].rwy[6];

  struct row {
    float dis_nm, alt_ft, v_fps, psi;
  };
  // One row for each code from 4807 up, in the same order as the texts in lines. The heading of
  // the last row is not used, because 4810 takes the runway's true heading.
  static const row rows[] = {{5340.0f, 450000.0f, 25750.0f, 52.0f},
                             {591.0f, 167270.0f, 14000.0f, 86.0f},
                             {40.0f, 83000.0f, 2500.0f, 89.0f},
                             {8.0f, 18000.0f, 600.0f, 0.0f}};
  const row& w = rows[code - 4807];
  double lat = r.lat, lon;
  float psi = w.psi;
  if (code == 4810) {
    psi = r.psi_true;
    // Half the runway's length is added to the 8 miles because the distance is measured from the
    // runway's stored position. A runway 2 nm long with heading 0 gives D = 9 nm, and at 60 nm to
    // a degree the start lies 0.15 degrees south.
    const double D = 8.0 * con.nmtomtrs + r.len / 2.0;
    const double pr = psi * HL_DEGTORAD;
    lat = r.lat - D * std::cos(pr) / (60.0 * con.nmtomtrs);
    lon = r.lon - D * std::sin(pr) / (60.0 * con.nmtomtrs * std::cos(r.lat * HL_DEGTORAD));
  } else {
    // A degree of longitude shrinks with the cosine of the latitude: at 35 degrees it is about 49
    // nm, so 591 nm becomes about 12 degrees west.
    lon = r.lon - w.dis_nm / (60.0 * std::cos(r.lat * HL_DEGTORAD));
  }
  // Downrange is measured along the runway's parallel, which shrinks to
  // nothing at a pole: there the start has no place (the division above
  // gives a huge or infinite longitude). The wraps take constant time
  // whatever they are given.
  lat = dobwrap(lat, -90.0, 90.0);
  lon = dobwrap(lon, -180.0, 180.0);
  // The runway's latitude is tested as well as the start's: near a pole the division can give a
  // huge but finite longitude, which the wrap would turn into an ordinary-looking but meaningless
  // one.
  if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(r.lat) > kMaxStartLat ||
      std::fabs(lat) > kMaxStartLat) {
    notice("I can't start the orbiter downrange of a runway this close to a pole!",
           "The way home along the runway's parallel has no place to start from there.", "", "");
    return false;
  }

  static const char* const lines[4][4] = {
      {"This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!",
       "The re-entry takes a long time and is an EXTREME challenge!",
       "Watch the right EFIS to fly the vertical part of the re-entry, and the middle EFIS for the horizontal "
       "guidance to Edwards.",
       "If you have too much speed, pull up to a higher pitch for more drag, and do steep S-turns to descend!"},
      {"This will start you off 591 miles downrange at 167,000 feet, Mach 10!",
       "This will be the final 12-minute glide to Edwards, and is a moderate challenge.",
       "Watch the right EFIS to fly the vertical part of the re-entry, and the middle EFIS for the horizontal "
       "guidance to Edwards.",
       "If you have too much speed, pull up to a higher pitch for more drag, and do steep S-turns to descend!"},
      {"This will start you off 40 miles downrange at 83,000 feet, Mach 2.5.",
       "Edwards will be the small circle on your moving map... the large circle is the final turn.",
       "Fly OVER AND PAST Edwards at 60,000 feet, then do a left 230-degree turn to bring it BACK to Edwards for a "
       "landing on 22.",
       "Near the end, your descent path should be about 20 degrees down, 240 knots indicated."},
      {"This will start you off on an 8 mile final at 18,000 feet, 250 knots indicated.",
       "Edwards will be right in front of you, and the glidelsope lighting will be a few miles short of Edwards.",
       "Fly the approach at 240 knots, aiming for the lights a few miles SHORT of Edwards, then level out your "
       "descent over the lights.",
       "After this 'Pre-Flare', where you level your descent, get the gear down and touch down smoothly."}};
  const char* const* l = lines[code - 4807];
  notice(l[0], l[1], l[2], l[3]);

  // Any move of the region comes before the conversion, so that x, y and z are worked out for the
  // region the flight will use.
  check_for_shift(lat, lon);
  xdob_xyz_with_latlonel(&pl.x, &pl.y, &pl.z, lat, lon, w.alt_ft * con.fttomtrs);
  pl.psi = psi;
  pl.the = 0.0f;
  // Goes from feet per second through knots to metres per second: 600 becomes about 355 knots,
  // then about 183 m/s.
  pl.V = w.v_fps * con.fpstokts * con.ktstomsc;
  // Only the farthest start begins with a set sink rate, about 171 m/s; the others leave pl.vy as
  // the caller passed it.
  if (code == 4807) pl.vy = -561.7f * con.fttomtrs;
  flt[0].m_fixed = 1000.0f;
  flt[0].m_jettison = 0.0f;
  return true;
}

}  // namespace

// One water corner out of four is enough, so a cell on the shore counts too. place_on_water makes
// up for this by asking it of a whole block of cells.
bool grid_cell_has_water(int i, int j) {
  return is_water(landuse_at(i, j)) || is_water(landuse_at(i, j + 1)) || is_water(landuse_at(i + 1, j + 1)) ||
         is_water(landuse_at(i + 1, j));
}

// 4806 is left out on purpose of the range test. Being special does not mean special_place has a
// position: 4200 to 4203 choose a runway through special_nearest_runway, and 4206 has its tow
// plane set by special_place_tow_plane.
bool is_special_start(int code) {
  return (code >= 4200 && code <= 4207) || (code >= 4500 && code <= 4503) ||
         (code >= 4800 && code <= 4810 && code != 4806);
}

// Loads the aircraft designs a start needs, before anything is placed. The orbiter starts replace
// the user's own aircraft in slot 0; the tow, refuelling, drop and formation starts load a partner
// into slot 1, and other codes leave that slot alone.
void special_partner_design(int code) {
  if (is_shuttle(code)) {
    C_to_C(set.acf_path_shuttle, veh[0].path);
    load_plane(0);
  }
  // In multiplayer slot 1 is not touched. The orbiter's load above comes before this test and so
  // happens there too.
  if (has_multiplayer()) return;
  const char* path = nullptr;
  switch (code) {
    case 4206:
      path = set.acf_path_tow;
      notice("You will now be towed aloft by another plane.",
             "Your goal is to hold formation behind the towplane, not pulling to either side.",
             "Drop the cable when you are ready to glide on your own.",
             "You may try this with any glider, including ones you design in Hullwright.");
      break;
    case 4501:
    case 4502:
      path = code == 4501 ? set.acf_path_ref_airforce : set.acf_path_ref_navy;
      notice("You will now try to fly the refueling probe of your airplane to within a few feet of the probe on the "
             "refueler craft and hold it there.",
             "You will recieve fuel as you do this.", "You should probably try this in a heavy fighter.",
             "You can try this in any plane with a refueling probe, including ones you design in Hullwright.");
      break;
    case 4503:
      path = set.acf_path_carry;
      notice("You will now be dropped from the wing of another airplane. (The launch carrier in cruise "
             "configuration is the default).",
             "If you are in the rocket plane, you can then proceed to fly at full throttle to the edge of space.",
             "This will burn the paint off the aircraft in only one flight.",
             "Rocket planes sometimes blew up or crashed. Presumably your life insurance is up to date.");
      break;
    // The partner is a second copy of the design the user is flying.
    case 4500: path = veh[0].path; break;
    default: return;
  }
  // This compares addresses, not text. The copy takes all 500 bytes whatever the length of the
  // path, so each source and veh[1].path must be at least that large; the last byte is set to zero
  // to end an overlong path.
  if (path != veh[1].path) {
    char copy[500];
    std::memcpy(copy, path, sizeof copy);
    copy[sizeof copy - 1] = 0;
    std::memcpy(veh[1].path, copy, sizeof copy);
  }
  load_plane(1);
}

// Picks the nearest runway whose surface suits the code and stores it as the start in msc. The
// answer tells whether one was found.
bool special_nearest_runway(int code) {
  double best = 9.9e9;
  int best_apt = -1, best_rwy = -1;
  const double lat0 = flt[0].dob_lat, lon0 = flt[0].dob_lon;
  for (size_t a = 0; a < vec_apt.size(); a++)
    for (size_t k = 0; k < vec_apt[a].rwy.size(); k++) {
      const vec_rwy_struct& r = vec_apt[a].rwy[k];
      if (r.num_str[0] == 'x') continue;
      const int s = r.surf_tex;
      const bool match = (code == 4200 && s == 164) || (code == 4201 && s == 165) || (code == 4202 && s == 166) ||
                         (code == 4203 && s >= 168 && s <= 171);
      if (!match) continue;
      // Measured in plain degrees and used only for ranking, so a degree of longitude weighs as
      // much as one of latitude. With the strict comparison below, the first of two equally near
      // runways wins.
      const double d = std::sqrt((r.lat - lat0) * (r.lat - lat0) + (r.lon - lon0) * (r.lon - lon0));
      if (d < best) {
        best = d;
        best_apt = (int)a;
        best_rwy = (int)k;
      }
    }
  if (best_apt >= 0) {
    msc.loc_apt_wrl = best_apt;
    msc.lcl_rwy_ram = best_rwy;
  }
  const int a = msc.loc_apt_wrl, k = msc.lcl_rwy_ram;
  // Without a match the airport and runway chosen earlier are still in msc, so both indices are
  // checked before the region moves to them.
  if (a >= 0 && a < (int)vec_apt.size() && k >= 0 && k < (int)vec_apt[(size_t)a].rwy.size())
    check_for_shift(vec_apt[(size_t)a].rwy[(size_t)k].lat, vec_apt[(size_t)a].rwy[(size_t)k].lon);
  return best_apt >= 0;
}

// Puts the partner from special_partner_design into the air in slot 1, above the user's x and z.
// It must run before special_place, which reads flt[1] for the refuelling, drop and formation
// starts.
void special_partner_place(int code) {
  if (has_multiplayer()) return;
  const flt_struct& u = flt[0];
  if (code == 4500) {
    float y = u.terrain_y_cg;
    const veh_struct& v = veh[1];
    if (v.num_engines == 0) y += U(2000.0f, 4000.0f);
    // The first engine's type sets the band of height above the ground: types 3 to 6, for example,
    // draw between 8000 and 12000 m.
    switch (v.engn_type[0]) {
      case 0:
      case 1:
      case 7: y += U(2000.0f, 4000.0f); break;
      case 2:
      case 8: y += U(4000.0f, 8000.0f); break;
      case 3:
      case 4:
      case 5:
      case 6: y += U(8000.0f, 12000.0f); break;
      default: break;
    }
    const float psi = U(0.0f, 360.0f);
    // Thinner air needs more true speed for the same lift, so the speed is divided by the root of
    // the density ratio. At a quarter of 1.225 the root is 0.5, and a Vs of 50 m/s gives 125 / 0.5
    // = 250 m/s.
    const float rho = find_standard_rho(0, y);
    init_flt_p(1, 0.0f, psi, 0.0f, (float)u.dob_x, y, (float)u.dob_z,
               v.est_Vs_msc * 2.5f / std::sqrt(rho / 1.225f), 0);
  } else if (code == 4503) {
    init_flt_p(1, 0.0f, set.car_psi_true, 0.0f, (float)u.dob_x, set.car_alt_ft * con.fttomtrs, (float)u.dob_z,
               set.car_v_ktas * con.ktstomsc, 0);
  } else if (is_refuel(code)) {
    init_flt_p(1, 0.0f, set.ref_psi_true, 0.0f, (float)u.dob_x, set.ref_alt_ft * con.fttomtrs, (float)u.dob_z,
               set.ref_v_ktas * con.ktstomsc, 0);
  }
}

// Sends each code to its placement and fills pl. False means that no position was set up, either
// because the search failed and said so or because the code has no placement here.
bool special_place(int code, start_placement& pl, double lat0, double lon0) {
  if (is_ship(code)) return place_on_ship(code, pl);
  if (code == 4205) return place_on_water(pl);
  if (code == 4500) {
    place_behind_partner(pl);
    return true;
  }
  if (is_refuel(code)) {
    place_behind_partner(pl);
    // Nearly empty tanks leave room for the fuel taken on during the exercise.
    fill_tanks(0.15f);
    return true;
  }
  if (code == 4503) {
    pl.the = pl.psi = 0.0f;
    fill_tanks(1.0f);
    // Only the height is taken from slot 1, so the partner must have been placed by now.
    pl.y = flt[1].dob_y;
    pl.x = pl.z = 0.0;  // the flight loop holds the aircraft under slot 1
    return true;
  }
  if (code == 4805) return place_at_fire(pl);
  if (code == 4800) return place_at_helipad(pl);
  if (is_shuttle(code)) return place_shuttle(code, pl, lat0, lon0);
  return false;
}

// Stands the tow plane 55 m ahead of the glider on the same heading, at rest. At heading 0 that is
// the same x and z - 55.
void special_place_tow_plane(const start_placement& pl) {
  const float s = std::sin(pl.psi * con.degtorad), c = std::cos(pl.psi * con.degtorad);
  // Swaps the glider's resting height for the tow plane's so that both stand on the same ground:
  // with pl.y = 100, a glider height of 1 and a tow plane height of 2, the result is 101.
  init_flt_p(1, veh[1].the_eqlbm, pl.psi, 0.0f, (float)pl.x + 55.0f * s,
             (float)pl.y - veh[0].h_eqlbm + veh[1].h_eqlbm, (float)pl.z - 55.0f * c, 0.0f, 3);
  // Set after init_flt_p, so that the slot's set-up cannot overwrite the half flaps.
  flt[1].flap_rat = 0.5f;
}
