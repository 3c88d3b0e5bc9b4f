// One aircraft drawn into the 3-D frame, pass by pass: shadow, cockpit
// object, parts and doors, lights, take-off rocket, propeller discs and
// flames, and the user's flight-model vectors.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/render/acf_draw.h"
// The aircraft editor's build draws the aircraft alone: no ground, scenery
// objects, electrical bus or take-off rocket switch behind it.
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
#include "simulator/flight/electric_bus.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"
#endif

namespace {

// The channels are added, not averaged, so a light of 1 in each gives 3. Callers scale that sum: 3
// makes a shadow alpha of 0.6, a specular strength of 1.5 and an afterburner factor of 0.2.
float manual_light_sum() { return r_manual_lighting + g_manual_lighting + b_manual_lighting; }

#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
// Lays one level quad at the ground height under the aircraft; vx, vy and vz from the height query
// are not read. It works from world coordinates, so plot_plane_3D calls it before setting the
// aircraft's own frame.
void shadow(int p, int ren_type) {
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  float vx, vy, vz;
  const float y_shadow = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 1);
  OGL_setstate(0, 1, 3, 5, 8, 11);
  OGL_bind(180 + p, 0);
  // the shadow fades as the scene darkens
  OGL_setcolorINDEX(15, fltlim(manual_light_sum() * 0.2f, 0.0f, 0.75f));
  OGL_poly_offset(3);
  glPushMatrix();
  // For type 2 the matrix already holds the aircraft's frame. These turns are the exact inverse of
  // the placement in plot_plane_3D, the opposite angles in reverse order, and lead back to world
  // axes. A change to either must be made in both.
  if (ren_type == 2) {
    glRotatef(f.phi, 0, 0, 1);
    glRotatef(f.the, -1, 0, 0);
    glRotatef(f.psi, 0, 1, 0);
    glTranslated(-f.dob_x, -f.dob_y, -f.dob_z);
  }
  glTranslatef((float)f.dob_x, y_shadow, (float)f.dob_z);
  glRotatef(-f.psi, 0, 1, 0);
  // Bank narrows the quad and pitch shortens it: at a phi of 60 degrees the half-width is half of
  // size_x. Past 90 degrees the cosine is negative, and without the absolute value the quad would
  // be mirrored and its winding reversed.
  const float sx = v.size_x * std::fabs(f.cos_phi), sz = v.size_z * std::fabs(f.cos_the);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(-sx, 0, sz);
  glTexCoord2f(0, 1);
  glVertex3f(-sx, 0, -sz);
  glTexCoord2f(1, 1);
  glVertex3f(sx, 0, -sz);
  glTexCoord2f(1, 0);
  glVertex3f(sx, 0, sz);
  glEnd();
  glPopMatrix();
  OGL_poly_offset(0);
}
#endif

void parts_and_doors(int p, int ren_type, bool lite_1, bool lite_2) {
  const veh_struct& v = veh[p];
  const bool wire = ren_type == 3;
  const bool glossy = v.is_glossy && !wire;
  if (glossy) OGL_setspec(0.5f * manual_light_sum());
  if (wire) {
    OGL_setstate(0, 0, 3, 4, 8, 10);
    OGL_setcolorINDEX(42, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  } else {
    OGL_setstate(0, 1, 2, 5, 8, 10);
  }
  // the night-light sheet on unit 1 adds its light to the lit paint
  const bool two_units = (lite_1 || lite_2) && add_env_avail && !wire;
  if (two_units) {
    OGL_setstate(0, 2, 2, 4, 8, 10);
    // The entry point is a function pointer, so it is tested before use. glTexEnvi acts on the
    // active unit, which is why unit 0 is made active again before anything else touches texture
    // state.
    if (ogl_ext::glActiveTextureARB) {
      ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + 1);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
      ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
    }
  }
  if (!wire) {
    // Each aircraft has four texture numbers from 424 + 4p: first sheet, its night sheet, second
    // sheet, its night sheet. Aircraft 1 has 428 to 431. Parts 20 to 27 and 47 to 52 wear the
    // second sheet, so they are drawn before the first is bound.
    OGL_bind(426 + 4 * p, 0);
    if (lite_2 && add_env_avail) OGL_bind(427 + 4 * p, 1);
  }
  for (int en = 20; en <= 27; en++)
    if (have_this_part(p, en, 6)) plot_plane_part(p, en);
  for (int en = 47; en <= 52; en++)
    if (have_this_part(p, en, 6)) plot_plane_part(p, en);
  if (!wire) {
    OGL_bind(424 + 4 * p, 0);
    if (lite_1 && add_env_avail) OGL_bind(425 + 4 * p, 1);
  }
  for (int en = 8; en <= 72; en++) {
    // Leaves out the two groups already drawn, and also 61 to 66: those are gear fairings, which
    // draw_gear draws with leg en + 6 in the leg's turned frame.
    if ((en >= 20 && en <= 27) || (en >= 47 && en <= 52) || (en >= 61 && en <= 66)) continue;
    if (have_this_part(p, en, 6)) plot_plane_part(p, en);
  }
  // Above 15 rad/s these calls draw no blades and prop_disc stands in later. The limit is written
  // in both places and must stay the same, or a propeller would show twice or not at all.
  for (int en = 0; en <= 7; en++)
    if (have_this_part(p, en, 6)) plot_plane_part(p, en);

  // gear doors; the user's are torn off by flying too fast with the gear down
  if (p != 0 || flt[0].over_vle == 0) {
    veh_struct& vd = veh[p];
    for (int i = 0; i < 10; i++) {
      if (vd.gear_door_typ[i] == 0) continue;
      glPushMatrix();
      glTranslatef(vd.gear_door_loc[i][0], vd.gear_door_loc[i][1], vd.gear_door_loc[i][2]);
      // The first turn lines the hinge up with the local z axis and the second opens the door
      // about it, so the corners in gear_door_geo are relative to the hinge point.
      glRotatef(-vd.gear_door_axi_rot[i], 0, 1, 0);
      glRotatef(vd.gear_door_ang_now[i], 0, 0, 1);
      float(*c)[3] = vd.gear_door_geo[i];
      glBegin(GL_QUADS);
      OGL_3dquad_st(c[0], c[1], c[2], c[3], 0.0f, 0.3828125f, 0.015625f, 0.5078125f);
      // The same corners in reverse order give the door its other side, which back-face culling
      // would otherwise hide.
      OGL_3dquad_st(c[3], c[2], c[1], c[0], 0.0f, 0.3828125f, 0.015625f, 0.5078125f);
      glEnd();
      glPopMatrix();
    }
  }
  if (two_units) OGL_setstate(0, 1, 2, 4, 8, 10);
  if (glossy) OGL_setspec(0.0f);
  // The polygon mode holds until it is changed, so without this everything drawn afterwards would
  // be wire frame too.
  if (wire) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// The light pass: fixed lights, wing-tip navigation lights and strobes, the
// rotating beacon on the fins.
void lights(int p) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  util_point_lite_init(1);
#ifdef HL_PROGRAM_AIRCRAFT_EDITOR
  // the editor's lights keep one size whatever its zoom
  ren.size_mult = 0.01f;
#endif
  util_point_lite_setref((float)f.dob_x, (float)f.dob_y, (float)f.dob_z, f.the, f.psi, f.phi);
  // every light dimmed by one factor (the alpha's seed 0), the same all run
  auto light = [](const float* xyz, float r, float g, float b, float a, float size, int type) {
    util_point_lite_draw(xyz[0], xyz[1], xyz[2], r, g, b, a, size, -1, 0, type);
  };
  // The argument grows by 1.5 per aircraft, so the body beacons are not all given the same one.
  // The fin beacons further down take their alpha from bea_alpha instead.
  const float beacon = pulse(1.5f * (float)p);
  if (f.lan_lite && v.has_lanlite1) light(v.lanlite1_xyz, 1, 1, 1, 1, 4.0f, LITE_BRIGHT);
  if (f.lan_lite && v.has_lanlite2) light(v.lanlite2_xyz, 1, 1, 1, 1, 4.0f, LITE_BRIGHT);
  if (f.tax_lite && v.has_taxilite) light(v.lanlite3_xyz, 1, 1, 1, 1, 4.0f, LITE_BRIGHT);
  if (f.bea_lite && v.has_fuserb1) light(v.fuserb1_xyz, 1, 0, 0, beacon, 2.0f, LITE_PLAIN);
  if (f.bea_lite && v.has_fuserb2) light(v.fuserb2_xyz, 1, 0, 0, beacon, 2.0f, LITE_PLAIN);
  if (f.nav_lite && v.has_taillite) light(v.taillite_xyz, 1, 1, 1, 1, 1.5f, LITE_PLAIN);

  auto has = [p](int n) { return have_this_part(p, n, 6) != 0; };
  auto tip = [p](int n, char axis) { return get_el_base_loc(p, n, (float)veh[p].els[n], axis); };
  // the outermost wing carries the navigation lights: each wing against the one before it
  int red = 8, green = 9;
  // Only the odd wing of a pair is measured, and its even partner follows it. With tips of 9, 11
  // and 13 at 5, 8 and 7 m and no part 15, the lights move out to 10 and 11 and stay there.
  if (has(11) && has(9) && tip(11, 'X') > tip(9, 'X')) red = 10, green = 11;
  if (has(13) && has(11) && tip(13, 'X') > tip(11, 'X')) red = 12, green = 13;
  if (has(15) && has(13) && tip(15, 'X') > tip(13, 'X')) red = 14, green = 15;
  // the taller fin carries the beacon; fins of one height both do
  int bc1 = 18, bc2 = 18;
  if (has(19) && has(18) && tip(19, 'Y') > tip(18, 'Y')) bc1 = bc2 = 19;
  // Must follow the test above: with fin 19 taller by 0.005 m that test has already chosen 19
  // alone, and this one widens the choice to both fins.
  if (has(19) && has(18) && std::fabs(tip(19, 'Y') - tip(18, 'Y')) < 0.01f) bc1 = 18, bc2 = 19;

  if (v.has_navlites) {
    for (int n = 8; n <= 19; n++) {
      if (!has(n)) continue;
      // A col of 15 means the part has no light and is skipped below; 0 marks the strobe, which is
      // drawn as LITE_BRIGHT.
      int col = 15;
      float rgb[3] = {0, 0, 0}, a = 1.0f, size = 0.0f;
      auto set_light = [&](int c, float r, float g, float b, float al, float sz) {
        col = c, rgb[0] = r, rgb[1] = g, rgb[2] = b, a = al, size = sz;
      };
      if (n == red && f.nav_lite && !f.str_inflash) set_light(1, 1, 0, 0, 1, 1.5f);
      if (n == green && f.nav_lite && !f.str_inflash) set_light(13, 0, 1, 0, 1, 1.5f);
      // During a flash the white strobe takes the place of the red or green light at the same tip.
      // It depends on nav_lite as well, so with that switch off neither shows.
      if ((n == red || n == green) && f.nav_lite && f.str_inflash) set_light(0, 1, 1, 1, 1, 4.0f);
      if ((n == bc1 || n == bc2) && f.bea_lite) set_light(72, 1, 0, 0, f.bea_alpha, 2.5f);
      if (col == 15) continue;
      // The position is counted in elements, so 1.01 puts the light one percent beyond the tip, at
      // 10.1 for a part of ten elements, clear of the surface.
      const float el = 1.01f * (float)v.els[n];
      const float xyz[3] = {get_el_base_loc(p, n, el, 'X'), get_el_base_loc(p, n, el, 'Y'),
                            get_el_base_loc(p, n, el, 'Z')};
      light(xyz, rgb[0], rgb[1], rgb[2], a, size, col == 0 ? LITE_BRIGHT : LITE_PLAIN);
    }
  }
  util_point_lite_close();
}

void prop_disc(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  glPushMatrix();
  glDisable(GL_CULL_FACE);
  hub_frame(p, en);
  OGL_setstate(0, 1, 3, 5, 8, 11);
  // from the pilot's seat the own disc lets the view through
  OGL_setcolorINDEX(0, (p == 0 && !ren.view_is_external) ? 0.5f : 1.0f);
  OGL_bind(218, 0);
  const float xy = get_el_base_loc(p, en, (float)v.els[en], 'X');
  const float z = get_el_base_loc(p, en, (float)v.els[en], 'Z');
  const float rad = std::sqrt(xy * xy + z * z);
  // Coning draws the rim inward and toward -z while the hub stays put: a radius of 2 m with a cone
  // angle of 0.1 rad gives a rim radius of 1.99 m, 0.2 m ahead of the hub.
  const float cc = std::cos(f.POINT_cone_rad[en]), sc = std::sin(f.POINT_cone_rad[en]);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(0.5f, 0.5f);
  glVertex3f(0, 0, 0);
  // Includes 360 so that the last rim point repeats the first and closes the fan; the lookup
  // tables must therefore hold an entry for index 360.
  for (int a = 0; a <= 360; a += 10) {
    glTexCoord2f(0.5f + 0.5f * lookup_sin[a], 0.5f + 0.5f * lookup_cos[a]);
    glVertex3f(rad * cc * lookup_sin[a], rad * cc * lookup_cos[a], -rad * sc);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
  glPopMatrix();
}

void engine_flame(int p, int en) {
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  if (!have_this_part(p, en, 5) || !f.ENGN_burning_fuel[en]) return;
  const bool rocket = en_is_roc(p, en) != 0;
  if (!(f.ENGN_burner_rat[en] > 0.0f || rocket)) return;
  const float rad = nozzle_radius(rocket ? v.face_rocket : v.face_jet);
  // A negative throttle would give a rocket a negative flame length and the square root of a
  // negative number, so it counts as 0.
  const float thro = fltmax2(f.CONT_thro_use[en], 0.0f);
  // For a radius of 0.5 m, a rocket at half throttle gets 7.5 m. An afterburner gets 7.5 m at a
  // ratio of 1 and 4.5 m at 0.2, as half its length does not depend on the ratio.
  const float len = rocket ? rad * 30.0f * thro : rad * 15.0f * (0.5f * f.ENGN_burner_rat[en] + 0.5f);
  // an afterburner shows more at night
  const float brt = rocket ? std::sqrt(thro) : (0.8f - 0.2f * manual_light_sum()) * f.ENGN_burner_rat[en];
  int tex = 0;
  if (rocket)
    tex = 210;
  else if (en_is_jet(p, en))
    tex = v.max_mach_eff < 2.0f ? 209 : 208;
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  need_texture(tex);
#endif
  const float* xyz = f.POINT_XYZ[en];
  if (v.engn_type[en] == 7) {
    const float n = v.num_blades[en];
    // Written as a negation so that a NaN is refused too. A negative count would step b downward,
    // and the loop below would not end.
    if (!(n >= 1.0f)) return;  // no blades, no tips to burn at
    for (float b = 0.0f; b < 360.0f; b += 360.0f / n) {
      // Above 15 rad/s, where the blades are drawn as a disc, each flame is thrown to a random
      // angle every frame instead of following its blade.
      const float j = f.POINT_tac_rad[en] > 15.0f ? (float)HL_rand() * 360.0f / (float)HL_RAND_MAX : 0.0f;
      draw_flame(tex, p, en, xyz[0], xyz[1], xyz[2], f.vert_disc_cant_cyclic[en], f.side_disc_cant_cyclic[en],
                 b + f.tire_rotation[en] + j, len, rad, brt);
    }
    return;
  }
  draw_flame(tex, p, en, xyz[0], xyz[1], xyz[2], f.vert_disc_cant_cyclic[en], f.side_disc_cant_cyclic[en], 0.0f,
             len, rad, brt);
}

void blade_arrows(int en) {
  const flt_struct& f = flt[0];
  const float ss = std::sin(f.side_disc_cant_cyclic[en] * con.degtorad), cs = std::cos(f.side_disc_cant_cyclic[en] * con.degtorad);
  const float sv = std::sin(f.vert_disc_cant_cyclic[en] * con.degtorad), cv = std::cos(f.vert_disc_cant_cyclic[en] * con.degtorad);
  // Turns a vector from the disc's plane into the aircraft's axes, first by the side tilt about y,
  // then by the vertical tilt about x. Points and velocities both pass through it, so the arrows
  // stay attached to the tilted disc.
  auto tilt = [&](float X, float Y, float Z, float out[3]) {
    const float X1 = X * cs - Z * ss, Z1 = Z * cs + X * ss;
    out[0] = X1;
    out[1] = Y * cv - Z1 * sv;
    out[2] = Z1 * cv + Y * sv;
  };
  const int els = intlim(veh[0].els[en], 0, 10);
  for (int bld = 0; bld < 4; bld++)
    for (int el = 0; el < els; el++) {
      const float v = f.v_el[en][el][bld];
      const float sn = std::sin(f.del_dir[en][el][bld] * con.degtorad), cn = std::cos(f.del_dir[en][el][bld] * con.degtorad);
      const float r = get_el_base_loc(0, en, (float)el + 0.5f, 'X');
      static const float kPoint[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
      // the in-plane share turns round the disc a quarter at each station
      static const float kVel[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
      float pt[3], vel[3];
      tilt(kPoint[bld][0] * r, kPoint[bld][1] * r, 0.0f, pt);
      // del_dir splits the speed into a share in the disc and one along its axis: 100 at 30
      // degrees gives 86.6 in the plane and 50 along z.
      tilt(kVel[bld][0] * v * cn, kVel[bld][1] * v * cn, v * sn, vel);
      draw_force(pt[0], pt[1], pt[2], 3.0f * vel[0], 3.0f * vel[1], 3.0f * vel[2], en, el, 1);
    }
}

// Higher levels add to lower ones: from 1 the thrust arrows, from 2 the element forces of parts 8
// to 27, from 4 the blade velocities. The state is set before the level is tested, so it is the
// same afterwards with the arrows off.
void vectors() {
  const int level = scn.vis_math_level;
  OGL_setstate(0, 0, 3, 4, 8, 10);
  if (level <= 0) return;
  const flt_struct& f = flt[0];
  for (int en = 0; en < intlim(veh[0].num_thrustpoints, 0, 8); en++) {
    glPushMatrix();
    glTranslatef(f.POINT_XYZ[en][0], f.POINT_XYZ[en][1], f.POINT_XYZ[en][2]);
    draw_force(0, 0, 0, f.force_XYZ[en][0][0], f.force_XYZ[en][0][1], f.force_XYZ[en][0][2], en, 0, 0);
    if (level > 3 && have_this_part(0, en, 6)) blade_arrows(en);
    glPopMatrix();
  }
  if (level <= 1) return;
  for (int en = 8; en <= 27; en++) {
    if (!have_this_part(0, en, 6)) continue;
    for (int el = 0; el < intlim(veh[0].els[en], 0, 10); el++) {
      const float m = (float)el + 0.5f;
      draw_force(get_el_base_loc(0, en, m, 'X'), get_el_base_loc(0, en, m, 'Y'), get_el_base_loc(0, en, m, 'Z'),
                 f.force_XYZ[en][el][0], f.force_XYZ[en][el][1], f.force_XYZ[en][el][2], en, el, 0);
    }
  }
}

}  // namespace

void plot_plane_3D(int p, int ren_type) {
  if (p < 0 || p >= ACF_COUNT || ren_type < 0 || ren_type > 3) return;
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const bool night = ren.lite_rat_on > 0.25f && ren_type != 3;
  const bool lite_1 = night && v.has_litemap_tex_1, lite_2 = night && v.has_litemap_tex_2;
  const bool full = ren_type == 1 || ren_type == 2;

#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  if (full) shadow(p, ren_type);
#endif
  // Type 2 pushes no matrix because the caller's frame is already the aircraft's. The pop at the
  // end repeats this test; the two must agree or the matrix stack goes out of balance.
  if (ren_type != 2) {
    glPushMatrix();
    glTranslated(f.dob_x, f.dob_y, f.dob_z);
    glRotatef(-f.psi, 0, 1, 0);
    glRotatef(-f.the, -1, 0, 0);
    glRotatef(-f.phi, 0, 0, 1);
  }
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  if (v.cockpit_M >= 0 && !plg.disable_draw_cockpit_object && full)
    plot_build_obj(v.cockpit_M, 0, v.cockpit_xyz[0], v.cockpit_xyz[1], v.cockpit_xyz[2], 0, 0, 0, 0, 1, p != 0);
#endif
  if (ren_type >= 1) parts_and_doors(p, ren_type, lite_1, lite_2);
#ifndef HL_PROGRAM_AIRCRAFT_EDITOR
  // the user's bus feeds every aircraft's lights
  if (ren_type <= 2 && tot_volt_avail() > 0.1f) lights(p);
  if (full && p == 0 && set.jato_on) {
    // Flame size grows with the square root of thrust: 10000 gives T = 100, a flame 1 m long from
    // a radius of 0.1 m, and four times the thrust only doubles both.
    const float T = std::sqrt(fltmax2(v.jato_thrust, 0.0f));
    need_texture(211);
    draw_flame(211, 0, -1, 0.0f, v.jato_Y, v.jato_Z, v.jato_theta, 0.0f, 0.0f, 0.01f * T, 0.001f * T, 1.0f);
  }
#else
  if (ren_type <= 2) lights(p);
#endif
  if (full)
    for (int en = 0; en < intlim(v.num_thrustpoints, 0, 8); en++) {
      if (have_this_part(p, en, 6) && f.POINT_tac_rad[en] > 15.0f) prop_disc(p, en);
      engine_flame(p, en);
    }
  // Has to come before the pop, as the arrows are placed in the aircraft's frame.
  if (p == 0) vectors();
  if (ren_type != 2) glPopMatrix();
}
