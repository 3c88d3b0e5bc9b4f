// Lightning, flashes, ground light maps and glare of a render.
#include "simulator/flight/electric_bus.h"
#include "simulator/render/flash.h"

#include <cmath>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/sound.h"
#include "simulator/render/clouds.h"
#include "simulator/render/sky.h"
#include "simulator/world/terrain_height.h"

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Both ends can occur, 0 and 1. Each call takes one number from the shared HL_rand sequence, so
// adding or dropping a call shifts every later draw.
float r01() { return (float)HL_rand() / 32767.0f; }
// Metres in a nautical mile, with the standard 1852 while the constant is not set, so that
// divisions by it hold.
float nm() { return con.nmtomtrs > 0 ? con.nmtomtrs : 1852.0f; }

float ground_under(float x, float z, int full) {
  float vx, vy, vz;
  int i = 0, j = 0;
  return find_local_y(x, z, &vx, &vy, &vz, &i, &j, full);
}

// The height y that a point's latitude and longitude have at an elevation
// equal to its y: the bolt falls along the curved planet's vertical.
float top_y(float x, float y, float z) {
  double la, lo, el, X, Y, Z;
  xdob_latlonel_with_xyz(&la, &lo, &el, x, y, z);
  xdob_xyz_with_latlonel(&X, &Y, &Z, la, lo, y);
  return (float)Y;
}

}  // namespace

bool lightning_strike(float dist, float a) {
  {
    // Bearing 0 points to -z and a quarter turn to +x; the same convention places the light pool
    // below.
    const float x = ren.view_xyz[0] + dist * std::sin(a) * nm();
    const float z = ren.view_xyz[2] - dist * std::cos(a) * nm();
    const int prim = intlim(atm.prim_layer, 0, 1);
    // The density is sampled one puff radius above the cloud base, inside the layer, and the bolt
    // starts at that height.
    const float h = atm.base_h_MSL[prim] + ren.act_puf_rad;
    int ix, iy, iz;
    cloud_cell(x - ren.cld_buc00_origin_x, z - ren.cld_buc00_origin_z, h, &ix, &iy, &iz);
    // a bolt needs a dense cell, and a cloud base above the ground below it
    if (parcel_rho[ix][iy][iz] > 0.2f && ground_under(x, z, 0) < atm.base_h_MSL[prim]) {
      atm.strike_distance = dist;
      float s[3] = {x, h, z};
      for (int b = 0; b < 3; b++) {
        float(&p)[200][3] = atm.strike_xyz[b];
        p[0][0] = s[0];
        p[0][1] = s[1];
        p[0][2] = s[2];
        const float y_top = top_y(s[0], s[1], s[2]);
        const float y_bot = ground_under(s[0], s[2], 0);
        const float step = (y_top - y_bot) / 200.0f;
        // Each point drops by 0.5 to 1.5 steps and strays sideways by up to half a step. From 2000
        // m up the step is 10 m, so drops are 5 to 15 m, and the 199 of them end about one step
        // above the ground on average.
        for (int n = 1; n < 200; n++) {
          p[n][0] = p[n - 1][0] + step * (r01() - 0.5f);
          p[n][1] = p[n - 1][1] - step * (r01() + 0.5f);
          p[n][2] = p[n - 1][2] + step * (r01() - 0.5f);
        }
        // The next bolt branches off two thirds of the way down this one. Its step is worked out
        // again from the height left there, so its 200 points lie closer together.
        s[0] = p[133][0];
        s[1] = p[133][1];
        s[2] = p[133][2];
      }
      // A strike lasts 0.2 to 0.4 s, never less than the 0.2 s fade in lightning_step.
      atm.strike_stop_time = mnw.totl_time + 0.2f + 0.2f * r01();
      // Thunder weakens with distance: full within 5 nautical miles, 0.5 at 10, and not played
      // from about 16.7 on, where k falls to 0.3.
      const float k = 5.0f / dist;
      if (k > 0.3f) SOUND_play_buffer(29, fltlim(k, 0.3f, 1.0f), fltlim(k, 0.0f, 1.0f));
      return true;
    }
  }
  return false;
}

void lightning_step(bool new_frame) {
  // Waiting for the stop time keeps a new strike from overwriting the points of one still showing.
  if (new_frame && mnw.puff1 && atm.tstm_set > 0 && con.sl_T_cel > 0 && mnw.totl_time >= atm.strike_stop_time) {
    // The distance starts at 0.01, not 0, because lightning_strike divides by it.
    const float dist = 0.01f + 39.99f * r01();
    lightning_strike(dist, 2.0f * (float)M_PI * r01());
  }
  // Worked out after the strike attempt, so a new bolt shows at full strength in the same render,
  // then fades over its last 0.2 s.
  atm.strike_alpha = mnw.totl_time < atm.strike_stop_time
                         ? interp(atm.strike_stop_time - 0.2f, 1, atm.strike_stop_time, 0, mnw.totl_time, 0)
                         : 0.0f;
}

// Call it after lightning_step, whose strike_alpha it reads. The caller also uses the result to
// hold the night-light share steady during a flash.
float flash_step(float sig_planet) {
  const float amb_lite = (ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2] + ren.lgt_dir[0] + ren.lgt_dir[1] +
                          ren.lgt_dir[2]) / 6.0f;
  // Falls off linearly to nothing at 40 nautical miles: a full strike at 10 gives 0.75 in
  // sea-level air.
  const float rat_lightning =
      atm.strike_alpha > 0 ? interp(40, 0, 0, atm.strike_alpha * sig_planet, atm.strike_distance, 0) : 0.0f;
  // The strobe lights the scene only when the sky visibility is under one nautical mile.
  const float rat_strobe = flt[0].str_inflash ? interp(0, sig_planet, nm(), 0, atm.vis_sky, 0) : 0.0f;
  // The brighter the scene, the less a flash adds, down to nothing at a mean light of 0.5. A ratio
  // of 0.75 at a mean of 0.1 becomes 0.6.
  const float rat_lite = fltlim(rat_lightning + rat_strobe, 0, 1) * interp(0, 1, 0.5f, 0, amb_lite, 0);
  // nothing to add without a flash (and a round trip through the colours
  // could lose a step of the sky's bytes)
  if (rat_lite > 0) inc_colors(rat_lite, rat_lite, rat_lite, 0);
  return rat_lite;
}

void ground_light_maps() {
  // Cleared in every render, since the branches below only switch things on. Their sun elevations
  // do not overlap: below -2 degrees the landing light, -2 to 5 the reflection, above 5 the cloud
  // shadows.
  ren.plot_lan_litemap = ren.plot_sun_reflect = 0;
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
  const float sun_the = sky_pos.the[0], sun_psi = sky_pos.psi[0] * DEG;
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // Set before the test below, which reads this same field through f.
  flt[0].lite_map = (f.lan_lite || f.tax_lite) && tot_volt_avail() > 0.1f;
  if (sun_the < -2 && f.lite_map && r_manual_lighting + g_manual_lighting + b_manual_lighting < 0.65f) {
    float lx = v.lanlite1_xyz[0], ly = v.lanlite1_xyz[1], lz = v.lanlite1_xyz[2];
    if (v.has_lanlite2) {
      lx = 0.5f * (lx + v.lanlite2_xyz[0]);
      ly = 0.5f * (ly + v.lanlite2_xyz[1]);
      lz = 0.5f * (lz + v.lanlite2_xyz[2]);
    }
    any_to_wrl(lx, ly, lz, &ren.light_xyz[0], &ren.light_xyz[1], &ren.light_xyz[2], f.sin_psi, f.cos_psi, f.sin_the,
               f.cos_the, f.sin_phi, f.cos_phi);
    ren.light_xyz[0] += (float)f.dob_x;
    ren.light_xyz[1] += (float)f.dob_y;
    ren.light_xyz[2] += (float)f.dob_z;
    const float del_y = ren.light_xyz[1] - ground_under(ren.light_xyz[0], ren.light_xyz[2], 1);
    const float vthe = v.lan_lite_the_ref + v.lan_lite_the_off, vpsi = v.lan_lite_psi_ref + v.lan_lite_psi_off;
    const float cphi = std::cos(f.phi * DEG), sphi = std::sin(f.phi * DEG);
    // Roll turns the lamp's own pitch and heading offsets into each other. Level, each adds to its
    // own angle; at 90 degrees of roll the pitch offset goes wholly into heading and the heading
    // offset is taken from pitch.
    const float the = vthe * cphi + f.the - vpsi * sphi;
    float psi = vthe * sphi + vpsi * cphi + f.psi;
    if (v.lan_lite_steers) psi += f.tire_steer[intlim(v.steer_gear, 0, 72)] * cphi;
    const float w = v.lan_lite_width;
    // The beam is kept at least 1 degree below the horizon, as the tangents below would run off to
    // infinity at level.
    const float the_lo = fltmin2(the - w, -1), the_l = fltmin2(the, -1);
    const float dis_lo = std::tan((the_lo + 90) * DEG) * del_y;
    const float dis = std::tan((the_l + 90) * DEG) * del_y;
    // Half-width from the slant range, then stretched by the grazing angle. A lamp 2 m up, aimed
    // 10 degrees down with a width of 10, has a near edge 5.5 m ahead, semi_w 2.0 and semi_l 11.7,
    // which puts the centre 11.3 m ahead.
    const float semi_w = std::sqrt(del_y * del_y + dis * dis) * std::tan(w * DEG);
    const float semi_l = semi_w / std::cos((the_l + 90) * DEG);
    const float pr = psi * DEG;
    // Scales the map across the beam: 1 straight down, 0.42 at 10 degrees down, which spreads the
    // pool about 2.4 times wider.
    const float k = interp(0, 0.35f, -90, 1, the_l, 0);
    const float cen_x = ren.light_xyz[0] + (semi_l / 2 + dis_lo) * std::sin(pr);
    const float cen_z = ren.light_xyz[2] - (semi_l / 2 + dis_lo) * std::cos(pr);
    // The s terms run across the beam and the t terms along it. The last two entries are there
    // only for the finite check.
    const float terms[8] = {cen_x, cen_z, std::cos(pr) / semi_w * k, std::sin(pr) / semi_w * k,
                            std::sin(pr) / semi_l, -std::cos(pr) / semi_l, semi_w, semi_l};
    bool finite = true;
    for (float t : terms) finite = finite && std::isfinite(t);
    // a beam of no width, a light on the ground or a broken term would
    // divide by zero: no pool then
    if (w > 0.1f && del_y > 0.1f && finite) {
      ren.plot_lan_litemap = 1;
      ren.light_x_cen = cen_x;
      ren.light_z_cen = cen_z;
      ren.light_ds_dx = terms[2];
      ren.light_ds_dz = terms[3];
      ren.light_dt_dx = terms[4];
      ren.light_dt_dz = terms[5];
    }
  }
  if (sun_the >= -2 && sun_the <= 5 && ren.sel_plot_shadows) {
    ren.plot_sun_reflect = 1;
    // The map moves by 0.5 over 10 nautical miles across the sun's bearing and over 30 along it,
    // giving a long streak towards the sun.
    ren.reflect_ds_dx = 0.5f * std::cos(sun_psi) / (10 * nm());
    ren.reflect_ds_dz = 0.5f * std::sin(sun_psi) / (10 * nm());
    ren.reflect_dt_dx = 0.5f * std::sin(sun_psi) / (30 * nm());
    ren.reflect_dt_dz = -0.5f * std::cos(sun_psi) / (30 * nm());
  }
  const bool any_cloud = atm.cld_type[0] != 0 || atm.cld_type[1] != 0;
  // One layer of type 5 rules out shadows even when the other layer is broken.
  const bool overcast = atm.cld_type[0] == 5 || atm.cld_type[1] == 5;
  if (sun_the > 5 && ren.sel_plot_shadows && any_cloud && !overcast) {
    const float diff = 0.33f * (ren.cld_lgt[0] + ren.cld_lgt[1] + ren.cld_lgt[2]) -
                       0.33f * (ren.cld_drk[0] + ren.cld_drk[1] + ren.cld_drk[2]);
    // The sign is tested before the root. A contrast of 0.25 with the sun at 10 degrees gives 0.5
    // * 0.5 = 0.25, which the sheet types below reduce further.
    ren.shadow_alpha = diff < 0 ? 0.0f : fltlim(std::sqrt(diff) * interp(5, 0, 15, 1, sun_the, 0), 0, 1);
    if (ren.shadow_alpha > 0.01f) {
      const int prim = intlim(atm.prim_layer, 0, 1);
      // Only the primary layer casts shadows; if its type is 0 the textures stay 0 and nothing is
      // drawn for the other layer.
      const int t = atm.cld_type[prim];
      if (t == 3 || t == 4) {
        ren.shadow_build_tex = CLOUD_SHADOW_BUILD_TEX;
        ren.shadow_final_tex = CLOUD_SHADOW_FINAL_TEX;
      } else if (t == 2) {
        ren.shadow_build_tex = 204;
        ren.shadow_final_tex = CLOUD_SHEET_SHADOW_TEX;
        ren.shadow_alpha *= 0.6f;
      } else if (t == 1) {
        ren.shadow_build_tex = 203;
        ren.shadow_final_tex = CLOUD_SHEET_SHADOW_TEX;
        ren.shadow_alpha *= 0.8f;
      }
      ren.shad_yc = 0.5f * (atm.base_h_MSL[prim] + atm.tops_h_MSL[prim]);
    }
  }
  // Runs last because it needs the texture choice made above.
  if (ren.shadow_final_tex != 0) cloud_shadow_textures();
  ren.sha_or_lit_or_sun = (ren.shadow_final_tex != 0 || ren.plot_sun_reflect || ren.plot_lan_litemap) ? 1 : 0;
}

void glare_step() {
  // Goes from 0 at a sun elevation of 2 degrees to 1 at 4, so a low or set sun gives no glare.
  const float night = interp(2, 0, 4, 1, sky_pos.the[0], 0);
  const float lo_vis = interp(5, 0, 10, 1, atm.vis_sky / nm(), 0);
  // Wrapping takes the short way round: a view at 350 and a light at 10 are 20 degrees apart, not
  // 340.
  const float dthe = fltwrap(ren.final_the - sky_pos.the[2], -180, 180);
  const float dpsi = fltwrap(ren.final_psi - sky_pos.psi[2], -180, 180);
  const float off = std::sqrt(dthe * dthe + dpsi * dpsi);
  // Glare reaches 0 at 20 degrees off the light; beyond that the factor is negative and the limit
  // holds it at 0.
  ren.glare_rat = fltlim((r_manual_lighting + g_manual_lighting + b_manual_lighting) * (1 - 0.05f * off) * 0.33f *
                             night * lo_vis,
                         0, 1);
  const int prim = intlim(atm.prim_layer, 0, 1);
  // An eye below the top of a type 5 primary layer cannot see the light. Frames made of several
  // renders get no glare either.
  if (atm.cld_type[prim] == 5 && ren.view_ele < atm.tops_h_MSL[prim]) ren.glare_rat = 0;
  if (ren.elum_renders > 0) ren.glare_rat = 0;
}
