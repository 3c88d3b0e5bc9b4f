// Wing elements: the air at the centre of every element of every wing-type
// part (wind, translation, rotation, propeller slipstream, blown surfaces),
// its angle after downwash and incidence change, its control surfaces, and
// the force the element makes. Then the downwash each wing throws on those
// behind it and the spanwise centroid of dynamic pressure of every part,
// both read in the next sub-step.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_angle.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_airfoil.h"
#include "simulator/flight/fm_controls.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_element_force.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"

namespace {

inline float sign_of(float x) { return x < 0.0f ? -1.0f : 1.0f; }

void dump_element_header(int p, int el, float x, float y, float z) {
  cyc_txt("\n");
  cyc_rule();
  cyc_a5(3);
  cyc_txt(acf_part_name(p));
  cyc_txt(" ELEMENT #");
  cyc_int(el + 1, 2);
  cyc_a5(74);
  cyc_txt("\n");
  cyc_rule();
  cyc_txt("   element x=");
  cyc_num(x, 7, 2);
  cyc_txt(" m, pos right from CG\n");
  cyc_txt("   element y=");
  cyc_num(y, 7, 2);
  cyc_txt(" m, pos up    from CG\n");
  cyc_txt("   element z=");
  cyc_num(z, 7, 2);
  cyc_txt(" m, pos aft   from CG\n");
}

void dump_element_force(int p, float drag, float lift, float aft, float right, float up) {
  cyc_txt("   drag=");
  cyc_num(drag, 10, 2);
  cyc_txt(" N aft, lift=");
  cyc_num(lift, 10, 2);
  cyc_txt(" N on dihed=");
  cyc_num(veh[0].dihednow[p], 7, 2);
  cyc_txt(veh[0].is_left[p] ? " deg (on left side" : " deg (on right side");
  cyc_txt(") for aft=");
  cyc_num(aft, 10, 2);
  cyc_txt(", right=");
  cyc_num(right, 10, 2);
  cyc_txt(" N, up=");
  cyc_num(up, 10, 2);
  cyc_txt(" N.\n\n");
}

// The slipstream of one propeller disc: its induced speed along the disc's
// axis and the flow it follows (the air on the aircraft plus that speed),
// the same for every element of the pass.
struct disc_wash {
  bool on;
  float Dx, Dy, Dz;
  float wx, wy, wz, was_len;
  float wash_rad;  // how far from its axis the slipstream reaches, m
};

// The discs whose slipstream can reach the wings in this pass.
void disc_washes(disc_wash out[8]) {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float d2r = con.degtorad;
  for (int e = 0; e < 8; e++) {
    out[e].on = false;
    if (e >= v.num_thrustpoints || !have_this_part(0, e, 6)) continue;
    const int pt = v.prop_type[e];
    if (pt == 3 || pt == 5 || pt == 6 || pt == 7) continue;
    const float D = f.POINT_DVinc[e];
    if (!(std::fabs(D) > 0.01f)) continue;
    const float ds = f.side_disc_cant_cyclic[e] * d2r, dv = f.vert_disc_cant_cyclic[e] * d2r;
    disc_wash& d = out[e];
    d = {true, -D * std::sin(ds), -D * std::cos(ds) * std::sin(dv), D * std::cos(ds) * std::cos(dv), 0, 0, 0, 0,
         1.25f * v.semilen_SEG[e]};
    d.wx = f.vx_air_on_acf + d.Dx;
    d.wy = f.vy_air_on_acf + d.Dy;
    d.wz = f.vz_air_on_acf + d.Dz;
    d.was_len = std::sqrt(d.wx * d.wx + d.wy * d.wy + d.wz * d.wz);
  }
}

// The propeller slipstreams on an element at (x, y, z): the axial speed
// each adds to axilv and the swirl to normv. Sets propwash_rat.
void propeller_wash(int p, int el, float x, float y, float z, const disc_wash* discs, float* axilv,
                    float* normv) {
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  f.propwash_rat[p][el] = 0.0f;
  for (int e = 0; e < v.num_thrustpoints && e < 8; e++) {
    if (!discs[e].on) continue;
    const float Dz = discs[e].Dz;
    const float wx = discs[e].wx, wy = discs[e].wy, wz = discs[e].wz, was_len = discs[e].was_len;

    const float gx = x - f.POINT_XYZ[e][0], gy = y - f.POINT_XYZ[e][1], gz = z - f.POINT_XYZ[e][2];
    const float nx = gy * wz - wy * gz, ny = -gx * wz + wx * gz, nz = gx * wy - wx * gy;
    const float geo_len = std::sqrt(gx * gx + gy * gy + gz * gz);
    const float nrm_len = std::sqrt(nx * nx + ny * ny + nz * nz);
    // No flow to follow, or the element at the hub itself: no direction.
    if (!(was_len > 0.0f) || !(geo_len > 0.0f)) continue;
    const float wash_rad = discs[e].wash_rad;
    const float dis = nrm_len / was_len;
    if (!(dis < wash_rad) || sign_of(wz) != sign_of(gz)) continue;

    const float rat = fltlim(2.0f - 2.0f * dis / wash_rad, 0.0f, 1.0f);
    f.propwash_rat[p][el] = rat;
    *axilv += Dz * rat;

    // The cosine of the angle whose sine is dis / geo_len.
    const float sin_the = fltmin2(dis / geo_len, 1.0f);
    const float rat_was_vec = (geo_len / was_len) * std::sqrt((1.0f - sin_the) * (1.0f + sin_the));
    const float cx = wx * rat_was_vec, cy = wy * rat_was_vec;
    float spiral_wash = f.POINT_side_wash[e] * dis / v.semilen_SEG[e];
    if (std::fabs(v.dihednow[p]) < 45.0f) {
      if ((gx - cx) * f.cos_act_dihed[p] > 0.0f) spiral_wash = -spiral_wash;
    } else {
      if ((gy - cy) * f.cos_act_dihed[p] < 0.0f) spiral_wash = -spiral_wash;
    }
    if (v.prop_dir[e] < 0.0f) spiral_wash = -spiral_wash;
    *normv += spiral_wash;
  }
}

// The air an element meets, from the wind and the aircraft's translation:
// its angle in the chord plane and sideways (degrees) and its speed.
struct air_flow {
  float A, B, V;
};

air_flow air_flow_of(float wx, float wy, float wz) {
  const float r2d = con.radtodeg;
  return {fm_atan2(wy, wz) * r2d, fm_atan2(wx, std::fabs(wz)) * r2d, std::sqrt(wx * wx + wy * wy + wz * wz)};
}

air_flow air_flow_at(float x, float y, float z) {
  float wx, wy, wz;
  ret_wind_spds_acf(x, y, z, &wx, &wy, &wz, 0);
  return air_flow_of(wx, wy, wz);
}

void add_control(int p, int el, int carries, int con_type, float def, int is_end, float* al, float* cl, float* cd,
                 float* cm) {
  if (carries) set_con_eff(p, el, con_type, def, al, cl, cd, cm, is_end);
}

// Every element of every wing-type part: its air, its control surfaces and
// its force, and the downwash it throws. The air's angles and speed are
// those at the centre of gravity; in turbulence (over set) what the field
// adds at an element over its value there is added in the element's chord
// plane, turning its angle to the air as the field turns it there.
// Marks the parts present in wing_here.
void element_pass(const air_flow& air, const wind_over_acf* over, const disc_wash* discs, float* downwash_from,
                  bool* wing_here) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float d2r = con.degtorad, r2d = con.radtodeg;
  for (int p = 8; p <= 43; p++) {
    if (!have_this_part(0, p, 6)) continue;
    wing_here[p] = true;
    const int els = v.els[p] < 10 ? v.els[p] : 10;
    const float side = v.is_left[p] ? -1.0f : 1.0f;
    // Its airfoil sets and aspect ratio in the sideslip, the same for every
    // element of the pass.
    const fm_element::shared_sets sets = fm_element::sets_shared(p);
    // The sweep the flow sees, and the speed in the part's plane.
    const float A = air.A, B = air.B;
    const float effsweep = v.sweepnow[p] + B * f.cos_act_dihed[p] * side;
    const float c = std::cos(effsweep * d2r);
    const float sweep_fac = fltlim(c + v.delta_fac[p] * (1.0f - c), fltmin2(c, 1.0f), fltmax2(c, 1.0f));
    const float Vinplane = air.V * sweep_fac;
    // In turbulence, the field's change at the part's first and last
    // element, in between along the span in proportion: its waves, 40 m
    // and more long, bend little over a part.
    float first[3] = {0.0f, 0.0f, 0.0f}, last[3] = {0.0f, 0.0f, 0.0f};
    if (over) {
      const float len = v.element_len[p];
      const float ux = f.cos_act_sweep[p] * f.cos_act_dihed[p] * v.lat_sign[p];
      const float uy = f.cos_act_sweep[p] * f.sin_act_dihed[p], uz = f.sin_act_sweep[p];
      const float r0 = 0.5f * len, r1 = ((float)els - 0.5f) * len;
      over->change_at(r0 * ux + v.Xarm[p], r0 * uy + v.Yarm[p], r0 * uz + v.Zarm[p], &first[0], &first[1],
                      &first[2]);
      if (els > 1)
        over->change_at(r1 * ux + v.Xarm[p], r1 * uy + v.Yarm[p], r1 * uz + v.Zarm[p], &last[0], &last[1],
                        &last[2]);
      for (int c = 0; c < 3; c++) last[c] -= first[c];
    }
    for (int el = 0; el < els; el++) {
      // The element's centre.
      const float r = ((float)el + 0.5f) * v.element_len[p];
      const float x_acf = r * f.cos_act_sweep[p] * f.cos_act_dihed[p] * v.lat_sign[p] + v.Xarm[p];
      const float y_acf = r * f.cos_act_sweep[p] * f.sin_act_dihed[p] + v.Yarm[p];
      const float z_acf = r * f.sin_act_sweep[p] + v.Zarm[p];
      if (mnw.cyc_out) dump_element_header(p, el, x_acf, y_acf, z_acf);

      // Wind and translation: the element's angle to the flow.
      const float alpha =
          v.incidence[p][el] + v.incnow[p] + A * f.cos_act_dihed[p] - B * f.sin_act_dihed[p] * v.lat_sign[p];
      f.del_dir[p][el][0] = -alpha;

      // Rotation, in the element's chord plane.
      float vx_inc = 0.0f, vy_inc = 0.0f, vz_inc = 0.0f;
      inc_v(&vx_inc, &vy_inc, &vz_inc, x_acf, y_acf, z_acf);
      const float ca = Vinplane * std::cos(alpha * d2r), sa = Vinplane * std::sin(alpha * d2r);
      float axilv = ca + vz_inc;
      float normv = sa + vy_inc * f.cos_act_dihed[p] - vx_inc * f.sin_act_dihed[p] * v.lat_sign[p];
      if (over) {
        // The turbulence's change, in the chord plane. It is the element's
        // own air: it turns the element's angle to the air, not its flow
        // turn (which tilts the force), by the angle between the air with
        // and without it.
        const float u = els > 1 ? (float)el / (float)(els - 1) : 0.0f;
        const float tx = first[0] + u * last[0], ty = first[1] + u * last[1], tz = first[2] + u * last[2];
        const float ta = tz, tn = ty * f.cos_act_dihed[p] - tx * f.sin_act_dihed[p] * v.lat_sign[p];
        const float cross = ca * tn - sa * ta, along = ca * (ca + ta) + sa * (sa + tn);
        float turn;
        if (along > 0.0f && std::fabs(cross) < 0.25f * along) {
          const float t = cross / along, t2 = t * t;
          turn = t * (1.0f - t2 * (1.0f / 3.0f - t2 * 0.2f));  // the arctangent, within 1e-5 rad
        } else {
          turn = fm_atan2(cross, along);
        }
        f.del_dir[p][el][0] -= turn * r2d;
        axilv += ta;
        normv += tn;
      }

      propeller_wash(p, el, x_acf, y_acf, z_acf, discs, &axilv, &normv);

      // Blown surfaces.
      if (v.blown_flap_add_speed > 0.0f && f.blown_flap_engage_rat > 0.0f && f.CONT_prop_mode[0] != 3) {
        const bool blown = v.flap[p][el] || (v.blow_all_controls && (v.ail1[p][el] || v.ail2[p][el] ||
                                                                     v.elev[p][el] || v.rudd[p][el]));
        if (blown) axilv += v.blown_flap_add_speed * f.blown_flap_engage_rat * f.CONT_thro_use[0];
      }

      // Local speed and angle: the downwash of the previous sub-step, the
      // flow turn against the undisturbed flow, then the incidence change.
      f.v_el[p][el][0] = std::sqrt(axilv * axilv + normv * normv);
      f.alpha_el[p][el][0] = fm_atan2(normv, axilv) * r2d;
      f.alpha_el[p][el][0] += f.downwash_deg[p][el];
      f.del_dir[p][el][0] += f.alpha_el[p][el][0];
      f.alpha_el[p][el][0] += f.elem_inc_inc[p][el];
      if (mnw.cyc_out) {
        cyc_txt("   Incidence-change is");
        cyc_num(f.elem_inc_inc[p][el], 7, 2);
        cyc_txt(" deg, taking us to an alpha of ");
        cyc_num(f.alpha_el[p][el][0], 7, 2);
        cyc_txt(" deg.\n");
      }

      // Control surfaces, in their fixed order.
      float mod_al = 0.0f, mod_cl = 0.0f, mod_cd = 0.0f, mod_cm = 0.0f;
      add_control(p, el, v.spo1[p][el], 2, f.spo1_def[p], 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.spo2[p][el], 3, f.spo2_def[p], 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.sbrk[p][el], 8, f.sbrk_rat * v.sbrk_up, 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.yawb[p][el], 4, f.yawb_def[p], 1, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.ail1[p][el], 0, f.ail1_def[p], 1, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.ail2[p][el], 1, f.ail2_def[p], 1, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.elev[p][el], 5, f.elev_def[p], 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.rudd[p][el], 6, f.rudd_def[p], 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      add_control(p, el, v.flap[p][el], 7, f.flap_def[p], 0, &mod_al, &mod_cl, &mod_cd, &mod_cm);
      f.alpha_el[p][el][0] += mod_al;

      // The element's force, normal to it in its dihedral plane.
      float lift, drag, momt;
      const float subcl =
          fm_element::element_force_at(mod_cl, mod_cd, mod_cm, &lift, &drag, &momt, p, el, 0, &sets);
      f.nrml_force_path[p] += lift;
      f.axil_force_path[p] += drag;
      const float f_side = -lift * f.sin_act_dihed[p] * v.lat_sign[p];
      const float f_nrml = lift * f.cos_act_dihed[p];
      addFaero(drag, f_side, f_nrml, x_acf, y_acf, z_acf, p, el);
      if (mnw.cyc_out) dump_element_force(p, drag, lift, drag, f_side, f_nrml);
      f.M += momt * f.cos_act_dihed[p];
      f.N -= momt * f.sin_act_dihed[p] * v.lat_sign[p];
      if (mnw.cyc_out) aero_forcerep("After element:");

      // The downwash it throws; a stalled wing's pulses (buffet).
      const float buffet = f.stalled[p] ? std::fabs(std::sin(10.0f * mnw.totl_time)) : 1.0f;
      downwash_from[p] += subcl * v.spec_wash[p] / (float)v.els[p] * buffet;
    }
  }
}

}  // namespace

void wing_element_forces() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float d2r = con.degtorad;

  float downwash_from[73] = {};
  disc_wash discs[8];
  disc_washes(discs);
  // The wing-type parts present in this pass, read again by the centroids.
  bool wing_here[44] = {};
  if (wind_same_everywhere()) {
    element_pass(air_flow_at(0.0f, 0.0f, 0.0f), nullptr, discs, downwash_from, wing_here);
  } else {
    const wind_over_acf& over = wind_over_aircraft();
    element_pass(air_flow_of(over.cg[0], over.cg[1], over.cg[2]), &over, discs, downwash_from, wing_here);
  }

  // The downwash each wing receives, read in the next sub-step. None at or
  // above Mach 1, none on pylons, none on a part the pass did not find
  // (torn off or failed): it has no elements to turn.
  int throwing[20], n_throwing = 0;  // absent parts, and those throwing nothing, left out
  for (int q = 8; q <= 27; q++)
    if (downwash_from[q] != 0.0f) throwing[n_throwing++] = q;
  for (int p = 8; p <= 27; p++) {
    float dw[10] = {};
    if (f.Mach < 1.0f && wing_here[p])
      for (int k = 0; k < n_throwing; k++) {
        const int q = throwing[k];
        const int32_t* in = v.in_downwash[p][q];
        // No element of p in q's wash: nothing to turn. The ten flags are
        // read as five words.
        uint64_t words[5];
        static_assert(sizeof words == sizeof v.in_downwash[p][q]);
        std::memcpy(words, in, sizeof words);
        if (!(words[0] | words[1] | words[2] | words[3] | words[4])) continue;
        const float thrown = downwash_from[q] * std::cos((v.dihednow[q] - v.dihednow[p]) * d2r);
        for (int el = 0; el < 10; el++)
          if (in[el]) dw[el] -= thrown;
      }
    for (int el = 0; el < 10; el++) f.downwash_deg[p][el] = dw[el];
  }

  // The spanwise centroid of dynamic pressure (0 root, 1 tip) and the
  // coefficient multiplier it gives: 1 at or inside mid-span, 0 at the tip.
  // The parts in their order, the wing-type ones as the element pass found
  // them.
  auto centroid = [&](int p) {
    const int stations = p < 8 ? 4 : 1;
    const int els = v.els[p] < 10 ? v.els[p] : 10;
    for (int bld = 0; bld < stations; bld++) {
      float QS_x_arm = 0.0f, QS_total = 0.0f;
      for (int el = 0; el < els; el++) {
        const float s = f.v_el[p][el][bld] + 0.001f;
        const float w = v.s[p][el] * s * s;
        QS_x_arm += ((float)el + 0.5f) * w;
        QS_total += w;
      }
      // A part without element area has no centroid: root, full multiplier.
      const float loc = (QS_total > 0.0f) ? fltlim(QS_x_arm / ((float)els * QS_total), 0.0f, 1.0f) : 0.0f;
      f.Q_centroid_loc[p][bld] = loc;
      f.Q_centroid_MULT[p][bld] = std::sqrt(fltlim(2.0f - 2.0f * loc, 0.0f, 1.0f));
    }
  };
  for (int p = 0; p < 8; p++)
    if (have_this_part(0, p, 6)) centroid(p);
  for (int p = 8; p <= 43; p++)
    if (wing_here[p]) centroid(p);
  for (int p = 44; p < 73; p++)
    if (have_this_part(0, p, 6)) centroid(p);
}
