/*
 * Builds small synthetic aircraft straight into the global veh slots, so tests need no design
 * files, and captures what code prints to the global stream cyc. A reset clears one slot and fills
 * the shared constants and part names; the add functions then write parts into that slot, and
 * make_small_design runs the whole sequence. Lengths are given in metres and go through ft()
 * before being stored. Because con, env, stl and cyc are shared, a fixture for one slot also
 * changes what the others see.
 */
#include "simulator/aircraft/tests/acf_fixture.h"

#include <cmath>
#include <cstring>

#include "platform/hl_types.h"

namespace acf_test {

// Must run before the add functions: it zeroes the slot, including the engine count they append
// to. The constants build on each other, so their order matters; degtorad, for instance, has to
// exist before rpmtorsc.
void reset(int p) {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  con.g = (float)(3.986012e14 / (6378145.0 * 6378145.0));
  con.lbstokgs = 0.4535925f;
  con.fttomtrs = FT;
  con.hptowatt = 745.7f;
  con.watttohp = 1.0f / con.hptowatt;
  con.ktstofps = 1.6878098f;
  con.ktstomsc = con.ktstofps * con.fttomtrs;
  // One revolution per minute is 360 degrees in 60 seconds, hence 6 degrees per second.
  con.rpmtorsc = con.degtorad * 6.0f;
  con.sftosmtr = con.fttomtrs * con.fttomtrs;
  con.lbstontn = con.lbstokgs * con.g;
  con.ntntolbs = 1.0f / con.lbstontn;
  con.ftlbtonm = con.lbstontn * con.fttomtrs;
  // Density in slugs per cubic foot equals lbf s^2/ft^4, which is why the foot appears to the
  // fourth power.
  con.endtomed = con.g * con.lbstokgs / (con.fttomtrs * con.fttomtrs * con.fttomtrs * con.fttomtrs);
  con.enptomep = con.lbstontn / con.sftosmtr;
  con.sl_P_pas = 101325.0f;
  con.sl_T_cel = 15.0f;
  env.planet = 0;
  static const char* names[] = {"Propeller 1", "Propeller 2"};
  // Gives each part a generic name first; the specific names below overwrite some of them, so they
  // must follow this loop.
  for (int k = 0; k < 73; k++) stl.text[820 + k] = "Part " + std::to_string(k);
  stl.text[820 + 0] = names[0];
  stl.text[820 + 1] = names[1];
  stl.text[820 + 8] = "Left Wing 1";
  stl.text[820 + 9] = "Right Wing 1";
  stl.text[820 + 10] = "Left Wing 2";
  stl.text[820 + 11] = "Right Wing 2";
  stl.text[820 + 16] = "Left Horizontal Stabilizer";
  stl.text[820 + 17] = "Right Horizontal Stabilizer";
  stl.text[820 + 18] = "Vertical Stabilizer 1";
  stl.text[820 + 45] = "Fuselage";
  std::memset(static_cast<void*>(&veh[p]), 0, sizeof(veh[p]));
  std::memset(static_cast<void*>(&flt[p]), 0, sizeof(flt[p]));
  veh[p].prop_gear_rat[0] = 1.0f;
  veh[p].MP_max = 29.92f;
  veh[p].m_empty = 1600.0f;
  veh[p].m_max = 2400.0f;
  std::snprintf(veh[p].name, sizeof(veh[p].name), "Fixture.acf");
}

void add_surface(int p, int part, float x, float y, float z, float c_root, float c_tip, float span, int els,
                 float sweep, float dihed, float alpha_max) {
  veh_struct& v = veh[p];
  v.part_eq[part] = 1;
  v.Xarm[part] = ft(x);
  v.Yarm[part] = ft(y);
  v.Zarm[part] = ft(z);
  v.Croot[part] = ft(c_root);
  v.Ctip[part] = ft(c_tip);
  v.semilen_SEG[part] = ft(span);
  v.els[part] = els;
  v.sweep1[part] = v.sweep2[part] = sweep;
  v.dihed1[part] = v.dihed2[part] = dihed;
  // Within parts 8 to 17 the even numbers are the left side; a fin such as part 18 gets sign +1.
  v.is_left[part] = (part >= 8 && part <= 17 && part % 2 == 0) ? 1 : 0;
  v.lat_sign[part] = v.is_left[part] ? -1.0f : 1.0f;
  for (int k = 0; k < els; k++) {
    const float c1 = ft(c_root + (c_tip - c_root) * (float)k / (float)els);
    const float c2 = ft(c_root + (c_tip - c_root) * (float)(k + 1) / (float)els);
    // Trapezoid area of one element, shortened by the cosine of the sweep. Unswept chords of 2 and
    // 1 m over a 5 m span in one element give 7.5 square metres.
    v.s[part][k] = std::cos(sweep * 3.1415927f / 180.0f) * ft(span) * (c1 + c2) * 0.5f / (float)els;
    // Mean aerodynamic chord of a trapezoid: chords 2 and 1 give (3 - 2/3) * 2/3 = 1.556. The two
    // chords must not both be zero.
    v.mac[part][k] = (c1 + c2 - c1 * c2 / (c1 + c2)) * 2.0f / 3.0f;
  }
  if (part < 44) {
    airfoil_struct& a = v.afl[part];
    for (int rt = 0; rt < 2; rt++) {
      a.t_rat[rt] = 0.12f;
      for (int re = 0; re < 2; re++) {
        a.almax[rt][re] = alpha_max;
        a.re_num[rt][re] = re ? 99.9f : 0.0f;
      }
    }
    std::snprintf(v.Rafl0[part], 40, "Fixture.afl");
    std::snprintf(v.Rafl1[part], 40, "Fixture.afl");
    std::snprintf(v.Tafl0[part], 40, "Fixture.afl");
    std::snprintf(v.Tafl1[part], 40, "Fixture.afl");
  }
}

void add_cylinder(int p, int part, float x, float y, float z, float r, float len) {
  veh_struct& v = veh[p];
  v.part_eq[part] = 1;
  v.Xarm[part] = ft(x);
  v.Yarm[part] = ft(y);
  v.Zarm[part] = ft(z);
  v.body_r[part] = ft(r);
  for (int s = 0; s < 12; s++) {
    // Twelve stations span eleven gaps, so station 11 lands exactly at len.
    const float zs = len * (float)s / 11.0f;
    for (int k = 0; k < 18; k++) {
      // Down the right side from the top (0 to 8), then up the left (9 to 17);
      // the top and bottom points are doubled.
      const float ang = (k <= 8) ? (float)k * 22.5f : 180.0f + (float)(k - 9) * 22.5f;
      const float a = ang * 3.1415927f / 180.0f;
      v.body_X[part][s][k] = ft(r * std::sin(a));
      v.body_Y[part][s][k] = ft(r * std::cos(a));
      v.body_Z[part][s][k] = ft(zs);
    }
  }
}

// Appends an engine at the next free index, which is also its part number. Power and engine speeds
// are single values for the aircraft, so a later call replaces those of an earlier one.
void add_piston_engine(int p, float x, float y, float z, float hp, int els, float elem_len) {
  veh_struct& v = veh[p];
  const int en = v.num_engines;
  v.num_engines = en + 1;
  v.num_thrustpoints = en + 1;
  v.engn_type[en] = 0;
  v.power_max = hp;
  v.RSC_redline_ENGN = 2700.0f;
  v.RSC_idlespeed_ENGN = 700.0f;
  v.prop_gear_rat[en] = 1.0f;
  v.prop_type[en] = 0;
  v.num_blades[en] = 2.0f;
  v.rotor_mi_rat = 1.0f;
  v.Xarm[en] = ft(x);
  v.Yarm[en] = ft(y);
  v.Zarm[en] = ft(z);
  v.els[en] = els;
  v.semilen_SEG[en] = ft(elem_len * (float)els);
  v.Croot[en] = ft(0.15f);
  v.Ctip[en] = ft(0.10f);
  for (int k = 0; k < els; k++) {
    // Every element uses the mean of the 0.15 and 0.10 m end chords, so the blade's taper does not
    // show in its areas.
    v.s[en][k] = ft(elem_len) * ft(0.125f);
    v.mac[en][k] = ft(0.125f);
  }
  v.afl[en].t_rat[0] = 0.12f;
  v.afl[en].t_rat[1] = 0.08f;
  for (int rt = 0; rt < 2; rt++)
    for (int re = 0; re < 2; re++) v.afl[en].almax[rt][re] = 14.0f;
  std::snprintf(v.Rafl0[en], 40, "Blade.afl");
  std::snprintf(v.Rafl1[en], 40, "Blade.afl");
  std::snprintf(v.Tafl0[en], 40, "Blade.afl");
  std::snprintf(v.Tafl1[en], 40, "Blade.afl");
}

void make_small_design(int p) {
  reset(p);
  veh_struct& v = veh[p];
  std::snprintf(v.path, sizeof(v.path), "/aviora/Aircraft:Fixtures:Small.acf");
  v.cgY = ft(0.0f);
  v.cgZ = ft(2.0f);  // the reference point is the nose; the CG 2 m behind it
  v.cgZ_fwd = ft(1.8f);
  v.cgZ_aft = ft(2.3f);
  v.m_fuel_tot = 240.0f;
  v.num_tanks = 2;
  // The fractions add up to 1, putting 120 of the 240 fuel units in each tank.
  v.tank_rat[0] = v.tank_rat[1] = 0.5f;
  add_piston_engine(p, 0.0f, 0.0f, 0.0f, 180.0f, 4, 0.25f);
  // Tapered wing: chords 2 and 1 m, 5 m a side, roots 0.5 m off the centre.
  add_surface(p, 8, -0.5f, 0.5f, 1.5f, 2.0f, 1.0f, 5.0f, 1);
  add_surface(p, 9, 0.5f, 0.5f, 1.5f, 2.0f, 1.0f, 5.0f, 1);
  add_surface(p, 16, -0.3f, 0.3f, 6.5f, 1.0f, 0.6f, 1.5f, 2);
  add_surface(p, 17, 0.3f, 0.3f, 6.5f, 1.0f, 0.6f, 1.5f, 2);
  // The 90 degree dihedral stands this surface upright as the fin.
  add_surface(p, 18, 0.0f, 0.6f, 6.4f, 1.2f, 0.7f, 1.3f, 2, 30.0f, 90.0f);
  add_cylinder(p, 45, 0.0f, 0.0f, 0.0f, 0.6f, 7.0f);
}

printout::printout() : file_(std::tmpfile()), saved_(cyc) { cyc = file_; }

printout::~printout() {
  // Restored before the close, so cyc is not left pointing at a closed file. Nested captures must
  // end in reverse order.
  cyc = saved_;
  if (file_) std::fclose(file_);
}

// Returns what was printed since the previous take, then starts a fresh file. Code that kept its
// own copy of the old cyc must not use it afterwards.
std::string printout::take() {
  std::string s;
  if (!file_) return s;
  std::fflush(file_);
  std::rewind(file_);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), file_)) > 0) s.append(buf, n);
  std::fclose(file_);
  file_ = std::tmpfile();
  cyc = file_;
  return s;
}

}  // namespace acf_test
