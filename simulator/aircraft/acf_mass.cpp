// Mass properties: engine masses, the shell's mass spread over the wetted
// area of surfaces and bodies, the radii of gyration; and the initial load of
// weapons, fuel, jettisonable and fixed payload.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_weapon.h"

// Weighs the engines, spreads the rest of the empty mass over the shell's area and stores the
// moments of inertia per unit mass, in square metres, about the x (pitch), y (yaw) and z (roll)
// axes. Returns the first body of slot 0 that has no frontal area, or -1; other slots give -1
// whatever their bodies are like.
int acf_build_masses(int p) {
  veh_struct& v = veh[p];
  FILE* out = (p == 0) ? cyc : nullptr;

  float engn_tot = 0.0f, engn_x = 0.0f, engn_y = 0.0f, engn_z = 0.0f;
  float shell_area = 0.0f, shell_x = 0.0f, shell_y = 0.0f, shell_z = 0.0f;

  const int engines = intlim(v.num_engines, 0, 8);
  float mp_factor = 1.0f;
  if (v.MP_max > 0.0f) {
    // Lightens an engine that reaches its power by high manifold pressure: 29.92 gives 1, and
    // 59.84 gives 0.5 to the power 1.5, about 0.35.
    mp_factor = std::pow(29.92f / v.MP_max, 1.5f);
  } else if (engines > 0) {
    bool piston = false;
    for (int en = 0; en < engines; en++) piston = piston || v.engn_type[en] == 0 || v.engn_type[en] == 1;
    // Only types 0 and 1 use the factor, so a design without them gets no note.
    if (piston) acf_note(p, "maximum manifold pressure not above 0: engine mass factor 1");
  }
  for (int en = 0; en < engines; en++) {
    float m = 0.0f;
    switch (v.engn_type[en]) {
      case 0:
      // Pounds per horsepower, then kilograms: 200 hp at factor 1 weighs 350 lb, about 159 kg. The
      // thrust cases work alike, so 10,000 lb at 0.18 gives 1,800 lb.
      case 1: m = con.watttohp * v.power_max * 1.75f * con.lbstokgs * mp_factor; break;
      case 3: m = con.watttohp * v.power_max * 1.75f * con.lbstokgs; break;
      case 2:
      case 8: m = con.watttohp * v.power_max * 0.5f * con.lbstokgs; break;
      case 4:
      case 5: m = con.ntntolbs * v.thrust_max * 0.18f * con.lbstokgs; break;
      case 6:
      case 7: m = con.ntntolbs * v.thrust_max * 0.01f * con.lbstokgs; break;
      default: m = 0.0f; break;
    }
    v.engn_mass[en] = m;
    // The floor of 1 keeps the division below finite when the design leaves the redline at 0.
    const float R = (v.RSC_redline_ENGN > 1.0f) ? v.RSC_redline_ENGN : 1.0f;
    v.mi_engn_rpm[en] = 0.4f * v.trq_max_eng / R;
    // Held to half the empty mass, so that the shell mass taken from it later cannot turn
    // negative.
    engn_tot = fltlim(engn_tot + m, 0.0f, 0.5f * v.m_empty);
    const float X = v.Xarm[en], Y = v.Yarm[en], Z = v.Zarm[en];
    engn_x += (Y * Y + Z * Z) * m;
    engn_y += (X * X + Z * Z) * m;
    engn_z += (X * X + Y * Y) * m;
  }

  // Flying surfaces count at half their area, each element at three
  // quarters of its length.
  for (int part = 8; part <= 43; part++) {
    if (!have_this_part(p, part, 6)) continue;
    const int els = intlim(v.els[part], 0, 10);
    for (int el = 0; el < els; el++) {
      const float w = 0.5f * v.s[part][el];
      shell_area += w;
      const float f = (float)el + 0.75f;
      const float X = get_el_base_loc(p, part, f, 'X'), Y = get_el_base_loc(p, part, f, 'Y'),
                  Z = get_el_base_loc(p, part, f, 'Z');
      shell_x += (Y * Y + Z * Z) * w;
      shell_y += (X * X + Z * Z) * w;
      shell_z += (X * X + Y * Y) * w;
    }
  }

  int bad_body = -1;
  for (int body = 44; body <= 66; body++) {
    if (!have_this_part(p, body, 6)) continue;
    // Cleared first so that no area from an earlier build can pass the frontal test below. The
    // shell totals go in by address, since bodies and surfaces share one sum.
    v.s[body][0] = v.s[body][1] = v.s[body][2] = 0.0f;
    get_MI_S_body(p, body, 0, v.Xarm[body], v.Yarm[body], v.Zarm[body], &v.s[body][0], &v.s[body][1],
                  &v.s[body][2], &v.X_body_aero[body], &v.Y_body_aero[body], &v.Z_body_aero[body],
                  &shell_area, &shell_x, &shell_y, &shell_z);
    // The flight model divides by the frontal area of the user's bodies.
    if (p == 0 && v.s[body][0] < 0.0001f) {
      bad_body = body;
      // Leaves before the inertias are set, so the slot's Jxx, Jyy and Jzz are not usable after a
      // result of 0 or more.
      return bad_body;
    }
  }

  const float shell_mass = v.m_empty - engn_tot;
  float scale = 0.0f;
  if (shell_area > 0.0f) {
    // Mass per unit of weighted area, which turns the area moments into mass moments: 600 kg over
    // 30 square metres gives 20.
    scale = shell_mass / shell_area;
  } else {
    acf_note(p, "no wetted area of surfaces or bodies: shell inertia 0");
  }
  shell_x *= scale;
  shell_y *= scale;
  shell_z *= scale;

  if (v.manual_rad_gyr == 0) {
    if (v.m_empty != 0.0f) {
      v.Jxx_unitmass = (engn_x + shell_x) / v.m_empty;
      v.Jyy_unitmass = (engn_y + shell_y) / v.m_empty;
      v.Jzz_unitmass = (engn_z + shell_z) / v.m_empty;
    } else {
      acf_note(p, "empty mass 0: moments of inertia 0");
      v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 0.0f;
    }
  } else {
    // Here the fields hold radii of gyration in feet and are overwritten by their squares in
    // metres: 5 ft becomes 1.524 m, then 2.32. A second run on the same record would convert them
    // again, so the design must be freshly read.
    v.Jxx_unitmass = sqr(con.fttomtrs * v.Jxx_unitmass);
    v.Jyy_unitmass = sqr(con.fttomtrs * v.Jyy_unitmass);
    v.Jzz_unitmass = sqr(con.fttomtrs * v.Jzz_unitmass);
  }

  if (out) {
    const char* rad_final[3] = {"   The radius of gyration in roll is  ", "   The radius of gyration in pitch is ",
                                "   The radius of gyration in yaw is   "};
    // Reordered to roll, pitch, yaw to match the texts above; the square root of each is the
    // radius printed.
    const float J[3] = {v.Jzz_unitmass, v.Jxx_unitmass, v.Jyy_unitmass};
    if (v.manual_rad_gyr == 0) {
      if (engn_tot > 0.0f) {
        const char* how = " m, based on all engine powers/thrusts and locations.\n";
        std::fprintf(out, "Engines have mass %3.2f kg (%4.2f%% of total):\n", engn_tot, 100.0f * engn_tot / v.m_max);
        std::fprintf(out, "   The radius of gyration of the engines in roll is  %7.2f%s", std::sqrt(engn_z / engn_tot), how);
        std::fprintf(out, "   The radius of gyration of the engines in pitch is %7.2f%s", std::sqrt(engn_x / engn_tot), how);
        std::fprintf(out, "   The radius of gyration of the engines in yaw is   %7.2f%s\n", std::sqrt(engn_y / engn_tot), how);
      }
      const char* how =
          " m, based on mass-distribution across the shell of the craft with a 50% weighting on all of the "
          "flying surfaces.\n";
      std::fprintf(out, "Remainder of the craft has mass %3.2f (%4.2f%% of total):\n", shell_mass,
                   100.0f * shell_mass / v.m_max);
      std::fprintf(out, "   The radius of gyration of the shell   in roll is  %7.2f%s", std::sqrt(shell_z / shell_mass), how);
      std::fprintf(out, "   The radius of gyration of the shell   in pitch is %7.2f%s", std::sqrt(shell_x / shell_mass), how);
      std::fprintf(out, "   The radius of gyration of the shell   in yaw is   %7.2f%s\n", std::sqrt(shell_y / shell_mass), how);
      std::fprintf(out, "Final combined results:\n");
    } else {
      std::fprintf(out,
                   "As specified in the manual radius of gyration in the Weight and Balance screen in "
                   "Hullwright:\n");
    }
    std::fprintf(out, "%s%7.2f m.\n", rad_final[0], std::sqrt(J[0]));
    std::fprintf(out, "%s%7.2f m.\n", rad_final[1], std::sqrt(J[1]));
    std::fprintf(out, "%s%7.2f m.\n\n", rad_final[2], std::sqrt(J[2]));
  }
  return bad_body;
}

// Sets the starting load of a built-up design. The weapons come first because their mass is taken
// off the fixed payload at the end.
void acf_initial_load(int p) {
  veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  // The weapons on the stations, with what they and their racks weigh.
  float weapon_mass = 0.0f;
  for (int slot = 0; slot < 24; slot++) {
    const std::string name(v.wpn_name[slot], strnlen(v.wpn_name[slot], sizeof v.wpn_name[slot]));
    if (name.empty()) {
      v.wpn[slot].type = 0;
      continue;
    }
    IO_wpn(0, p, slot, name, "", 0);
    weapon_mass += v.wpn[slot].added_mass + v.wpn[slot].total_weapon_mass_now;
  }

  // Half full, split evenly, no tank above its share.
  for (int i = 0; i < 3; i++) f.m_fuel[i] = 0.0f;
  const int tanks = intlim(v.num_tanks, 0, 3);
  for (int i = 0; i < tanks; i++) {
    // With two tanks each may take 0.25 of the total. Shares of 0.1 and 0.9 then give 0.1 and
    // 0.25, and what the small tank cannot take is not moved to the other. With no tanks the loop,
    // and so the division, is not reached.
    float q = 0.5f / (float)tanks;
    if (v.tank_rat[i] < q) q = v.tank_rat[i];
    if (q < 0.0f) q = 0.0f;
    f.m_fuel[i] = v.m_fuel_tot * q;
  }
  f.m_jettison = v.jett_is_slung ? 0.0f : 0.5f * v.m_jettison;

  float fixed;
  // A craft displacing more than half its maximum mass is loaded towards its displacement, others
  // to half of their spare capacity. Both subtract full fuel and jettisonable load, not the halves
  // set above: maximum 1,000, empty 600 and fuel 200 leave 200, so 100 is carried.
  if (v.m_displaced > 0.5f * v.m_max)
    fixed = v.m_displaced - v.m_fuel_tot - v.m_jettison - v.m_empty - weapon_mass;
  else
    fixed = 0.5f * (v.m_max - v.m_fuel_tot - v.m_jettison - v.m_empty - weapon_mass);
  // A design already over its limit gets no payload, not a negative one.
  f.m_fixed = (fixed > 0.0f) ? fixed : 0.0f;
}
