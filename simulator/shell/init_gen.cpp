/*
 * Start-up builder for two kinds of shared state: OpenGL display lists, whose names are kept in
 * ren, and default values in the global settings structures. init_gen compiles the balloon and the
 * vehicle lists, then reads the key map, then fills in the defaults. The list builders issue GL
 * calls, so a context must be current, and key_path and app_path must already hold their folders.
 * The weather defaults draw from the shared random generator, so the number and order of those
 * draws decide what a seeded run gets.
 */
#include "simulator/shell/init_gen.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/render/render_services.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"

namespace {

// Sine and cosine of whole degrees from the program's tables.
float lsin(int deg) { return lookup_sin[((deg % 360) + 360) % 360]; }
// A C++ remainder keeps the sign of its left operand, so the second wrap is needed for a table
// index of 0 to 359: -115 stays -115, then becomes 245.
float lcos(int deg) { return lookup_cos[((deg % 360) + 360) % 360]; }

// One ring of the envelope at profile angle the, height y and radius r.
void envelope_vertex(int psi, int the, float y, float r) {
  // Maps height -12.7 to 0.08 and the crown at 6.5 to 1.0. The part of the texture below 0.08 is
  // left to the basket, which uses 0 to 0.07.
  const float t = fltlim(0.08f + (y + 12.7f) * 0.92f / 19.2f, 0.08f, 1.0f);
  glTexCoord2f(1.0f - (float)psi / 360.0f, t);
  glNormal3f(-lsin(psi) * lsin(the), lcos(the), lcos(psi) * lsin(the));
  glVertex3f(lsin(psi) * r, y, -lcos(psi) * r);
}

// The envelope, traced from the crown down by a turning profile: 10 degrees
// a strip to the neck, then one degree a strip to the mouth.
void envelope() {
  const float seg = 6.5f * (float)std::sin(10.0 * 3.14159265358979323846 / 180.0);
  int the = 0;
  float y = 6.5f, r = 0.0f;
  bool necked = false;
  while (y > -12.7f) {
    // The 10-degree strips step from -110 to -120, the first angle past the limit. From there
    // culling stays off, so the inside shows through the open mouth; GEN_balloon_list turns it on
    // again.
    if (the < -115 && !necked) {
      necked = true;
      glDisable(GL_CULL_FACE);
    }
    // One chord of a 6.5 m circle for 10 degrees, about 1.13. The first strip is three times as
    // long and falls by only 5 degrees, which makes a broad, nearly flat crown.
    const float len = the == 0 ? 3.0f * seg : seg;
    const int the2 = the - (necked ? 1 : 10);
    // The tables hold whole degrees only, so the half is cut toward zero: -120 and -121 give -120.
    // Past -90 the cosine is negative and the radius shrinks again.
    const int mid = (int)((float)(the + the2) * 0.5f);
    const float y2 = y + len * lsin(mid);
    const float r2 = r + len * lcos(mid);
    glBegin(GL_QUAD_STRIP);
    // 360 is included to close the ring: its position equals that of 0, but its texture coordinate
    // is 0 instead of 1, so the image does not run backwards across the last quad.
    for (int psi = 0; psi <= 360; psi += 20) {
      envelope_vertex(psi, the, y, r);
      envelope_vertex(psi, the2, y2, r2);
    }
    glEnd();
    the = the2;
    y = y2;
    r = r2;
  }
}

void basket() {
  static const float corner[5][2] = {{-0.75f, -0.75f}, {0.75f, -0.75f}, {0.75f, 0.75f},
                                     {-0.75f, 0.75f}, {-0.75f, -0.75f}};
  // Entry k is the outward normal of the side that ends at corner k; entry 0 repeats the first
  // side's. The first corner comes again at the end to close the strip.
  static const float normal[5][3] = {{0, 0, -1}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k < 5; k++) {
    // Alternating 0.1 and 1.0 mirrors the image from side to side, so neighbouring sides meet at
    // the same texture edge.
    const float s = (k % 2 == 0) ? 0.1f : 1.0f;
    glNormal3f(normal[k][0], normal[k][1], normal[k][2]);
    glTexCoord2f(s, 0.07f);
    glVertex3f(corner[k][0], -15.8f, corner[k][1]);
    glTexCoord2f(s, 0.0f);
    glVertex3f(corner[k][0], -17.0f, corner[k][1]);
  }
  glEnd();
  glBegin(GL_QUADS);
  glNormal3f(0.0f, -1.0f, 0.0f);
  static const float floor_xz[4][2] = {{-0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}, {-0.75f, -0.75f}};
  for (const auto& c : floor_xz) {
    glTexCoord2f(c[0] < 0.0f ? 0.1f : 1.0f, 0.0f);
    glVertex3f(c[0], -17.0f, c[1]);
  }
  glEnd();
}

void vehicle_lists() {
  int* lists[12] = {&ren.DL_vett0, &ren.DL_vett1, &ren.DL_vett2, &ren.DL_vett3,
                    &ren.DL_vett4, &ren.DL_vett5, &ren.DL_vett6, &ren.DL_vett7,
                    &ren.DL_cop,   &ren.DL_fire,  &ren.DL_tractor, &ren.DL_boat};
  // The position in the table is the type number given to init_a_car_geo, so the order must match
  // it: type 8 is compiled into DL_cop, type 11 into DL_boat.
  for (int type = 0; type < 12; type++) {
    *lists[type] = (int)glGenLists(1);
    glNewList((GLuint)*lists[type], GL_COMPILE);
    init_a_car_geo(type);
    glEndList();
  }
}

// Puts the destination first; C_to_C takes the source first.
void copy_path(char* dst, const std::string& src) { C_to_C(src.c_str(), dst); }

}  // namespace

void GEN_balloon_list() {
  ren.DL_balloon = (int)glGenLists(1);
  glNewList((GLuint)ren.DL_balloon, GL_COMPILE);
  envelope();
  basket();
  // Ends the uncull state begun in envelope(). It is compiled into the list, so without it every
  // drawing of the balloon would leave culling off for whatever follows.
  glEnable(GL_CULL_FACE);
  OGL_cube(0.0f, -14.45f, 0.0f, 0.4f, 0.5f, 0.4f, 0.0f, 0.07f, 0.0f, 0.07f, 0.0f);
  glEndList();
}

// The first character of each of 97 lines becomes the key for that line number; the rest of the
// line is ignored. If the file does not open, mnw.key keeps what it held.
void GEN_read_key_map(const std::string& path) {
  if (inf_open(path, 0, 2, 1)) {
    hl_ifstream& in = inf[inf_use];
    for (int k = 0; k < 97; k++) {
      char c = 0;
      in.get(c);
      mnw.key[k] = (signed char)c;
      // The rest of the line, its end included; a CR LF end counts as one.
      char letter = c;
      while (!eoln(letter)) in.get(letter);
      if (letter == '\r' && in.peek() == '\n') in.get(letter);
      if (extra_char_eoln) in.get(letter);
      check_scan(path);
    }
  }
  inf[inf_use].close();
}

void GEN_defaults() {
  copy_path(set.def_apt_idst, "KSBD");
  copy_path(set.def_pln_path, "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  copy_path(set.def_pln_file, "Jumbo-400.acf");
  std::memset(msc.apt_id_str, 0, sizeof msc.apt_id_str);
  // Copies at most one byte less than the field holds, so the zeroed last byte remains as
  // terminator.
  std::memcpy(msc.apt_id_str, set.def_apt_idst,
              strnlen(set.def_apt_idst, sizeof msc.apt_id_str - 1));
  copy_path(veh[0].path, app_path + set.def_pln_path);
  copy_path(veh[0].name, set.def_pln_file);

  for (int k = 0; k < 9; k++) {
    // The range starts inverted: any reading between these limits is both below the minimum and
    // above the maximum.
    mnw.console_cal_min[k] = 9999.9f;
    mnw.console_cal_max[k] = -9999.9f;
  }
  copy_path(set.acf_path_shuttle, app_path + "Aircraft:Space Ships:Winged Orbiter:Winged Orbiter.acf");
  copy_path(set.acf_path_tow, app_path + "Aircraft:General Aviation:Trainer Four:Trainer Four.acf");
  copy_path(set.acf_path_ref_airforce, app_path + "Aircraft:Heavy Metal:Tanker 10:Tanker 10.acf");
  copy_path(set.acf_path_ref_navy, app_path + "Aircraft:Heavy Metal:Tanker 10:Tanker 10.acf");
  copy_path(set.acf_path_carry, app_path + "Aircraft:Heavy Metal:Launch Carrier:Launch Carrier.acf");
  set.ref_v_ktas = 400.0f;
  set.ref_alt_ft = 25000.0f;
  set.ref_psi_true = 0.0f;
  set.car_v_ktas = 500.0f;
  set.car_alt_ft = 45000.0f;
  set.car_psi_true = 0.0f;

  set_planet_specs(0);

  atm.vis_rep = 10.0f * con.nmtomtrs;
  atm.cld_type[0] = 1;
  atm.cld_type[1] = 0;
  // Base and tops are equal, so both layers start with no thickness.
  atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 8500.0f * con.fttomtrs;
  atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 12000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[0] = 5000.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[1] = 7500.0f * con.fttomtrs;
  atm.set_wind_alt_mtrs[2] = 25000.0f * con.fttomtrs;
  for (int i = 0; i < 3; i++) {
    // With draws of 0 to 32767 this gives directions of 0 to 60 degrees; a draw of 0 gives 30 - 30
    // = 0. Each layer takes five draws, and adding or reordering one changes all later values of a
    // seeded run.
    atm.set_wind_dir_mag[i] = 30.0f + 30.0f * (2.0f * (float)HL_rand() / 32767.0f - 1.0f);
    atm.set_shear_dir[i] = 10.0f + 10.0f * (float)HL_rand() / 32767.0f;
    atm.set_wind_spd_kts[i] = 10.0f * (float)HL_rand() / 32767.0f;
    atm.set_shear_spd_kts[i] = 5.0f * (float)HL_rand() / 32767.0f;
    atm.set_turb_inc[i] = (float)HL_rand() / 32767.0f;
  }
  atm.wave_amp = 4.0f * con.fttomtrs;
  atm.wave_length = 12.0f * atm.wave_amp;
  // The root takes the length in feet and gives knots: 4 ft waves are 48 ft long and move at 1.34
  // * 6.93, about 9.3 kt, then stored in m/s.
  atm.wave_speed = 1.34f * std::sqrt(atm.wave_length * con.mtrstoft) * con.ktstomsc;
  atm.wave_dir = 0;
  atm.meteorite_code = 2;
  atm.rway_fric_code = 0;
  atm.therm_vvi_fpm = 500.0f;
  atm.therm_alt_ft = 10000.0f;
  atm.plot_aurora = 1;
  atm.lwf_check_minutes = 30.0f;
  atm.lwf_max_vis_nm = 15.0f;

  mnw.locl_date_jan1 = 90;
  mnw.locl_time = 28800.0f;
  // Local time 28800 s is 08:00; eight hours more gives 57600 s, 16:00 universal. The wrap keeps
  // the sum within one day if the local default is made later.
  mnw.zulu_time = fltwrap(mnw.locl_time + 28800.0f, 0.0f, 86400.0f);

  mnw.joy_AXIS_use[0] = 2;
  mnw.joy_AXIS_use[1] = 1;
  mnw.joy_AXIS_use[3] = 4;
  mnw.joy_rev_axis[3] = 1;

  mnw.radio_chatter_on = 1;
  set.text_out = set.warn_bb = set.draw_g_load = 1;
  set.numacf = 1;
  set.drawboats = set.drawobjects = set.drawfires = 1;
  set.auto_coord_helos = 1;
  set.cus_alt = 5000.0f * con.fttomtrs;
  set.cus_v = 200.0f * con.ktstomsc;
  set.start_running = 1;
  set.reset_on_crash = set.warn_text = set.warn_frame = 1;

  nav.Nfreq[0] = nav.Nfreq[1] = nav.NfreqSTDBY[0] = nav.NfreqSTDBY[1] = 11170;
  nav.Cfreq[0] = nav.Cfreq[1] = nav.CfreqSTDBY[0] = nav.CfreqSTDBY[1] = 12100;
  nav.Nfreq[2] = nav.Nfreq[3] = nav.NfreqSTDBY[2] = nav.NfreqSTDBY[3] = 210;
  nav.Nfreq[5] = 11170;
  nav.transponder = 1200;
  nav.marker_aud = 1;
  nav.audio_sel = 10;
  nav.gps_type = 1;
  nav.gps_use_index = 1600;
  nav.gps_apt_index = 1600;
  nav.gps_vor_index = 2100;
  nav.gps_ndb_index = 700;
  nav.gps_fix_index = 0;
  nav.baro_setting_HG = 29.92f;

  for (int& d : net.mp_dig) d = 128;
  ren.apt_lite_rat = 1.0f;
  rel.real_MTBF_hours = 1000.0f;
  ren.hud_brt = ren.pan_brt = ren.ins_brt = 0.75f;
  ren.ground_is_vis = 1;
  // Starts in the middle of the planet's region grid, so env.planet must be a valid index by now.
  flt[0].i = regn_imax[env.planet] / 2;
  flt[0].j = regn_jmax[env.planet] / 2;
  std::snprintf(msc.log_pilot, sizeof msc.log_pilot, "%s", "Aviora Pilot.txt");

  // Scales a draw to 0 to 127, which fits a signed char: 32767 * 128 / 32768 is 127.
  atm.weather_seed = (signed char)(HL_rand() * 128 / 32768);
}

void init_gen() {
  GEN_balloon_list();
  vehicle_lists();
  GEN_read_key_map(key_path + "Aviora.txt");
  GEN_defaults();
}
