// Bodies, gear drag, fuselage speedbrakes and the drag chute: everything
// that is not a lifting surface, in path axes at its own point of action.
// Bodies use a cross-flow model below the local speed of sound and a
// linearised panel model over their surface grid from it on.
#include "simulator/flight/fm_bodies.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/ui/set_struct.h"

namespace {

// Writes unconditionally, so callers test mnw.cyc_out first.
void line(const char* label, float v, int w, int p, const char* tail) {
  cyc_txt(label);
  cyc_num(v, w, p);
  cyc_txt(tail);
}

// The zero-lift drag coefficient of body p: a nacelle takes its engine's
// kind into account.
float zero_lift_cd(const veh_struct& v, int p) {
  float cd = v.fuse_cd;
  // Parts 53 to 60 are the nacelles of engines 0 to 7; other bodies keep the design's coefficient.
  if (p >= 53 && p <= 60) {
    const int e = p - 53;
    const int t = v.engn_type[e];
    if (t == 0 || t == 1) cd = 2.0f * v.fuse_cd;
    if (t == 4 || t == 5) cd = 0.0f;
    const bool prop_engine = t == 0 || t == 1 || t == 2 || t == 3 || t == 8;
    // Tested last so that it overrides the doubling above: a nacelle wider than its propeller's
    // radius ends with no zero-lift drag, even for engine types 0 and 1.
    if (prop_engine && v.semilen_SEG[e] < v.body_r[p]) cd = 0.0f;
  }
  return cd;
}

// The propeller slipstreams whose disc lies ahead of the body's centroid
// and within the disc's radius of its axis.
void add_slipstream(const veh_struct& v, const flt_struct& f, int p, float* vx, float* vy, float* vz) {
  // Each disc that passes the tests adds its own increment, so a body behind two overlapping discs
  // gets both. The limit of 8 keeps e within the propeller parts.
  for (int e = 0; e < v.num_thrustpoints && e < 8; e++) {
    if (!have_this_part(0, e, 6)) continue;
    const int pt = v.prop_type[e];
    // Types 3, 5 and 7 are the ones the airfoil code treats as rotors; they and type 6 add no
    // slipstream to a body.
    if (pt == 3 || pt == 5 || pt == 6 || pt == 7) continue;
    const float dx = v.X_body_aero[p] - v.Xarm[e];
    const float dy = v.Y_body_aero[p] - v.Yarm[e];
    const float dz = v.Z_body_aero[p] - v.Zarm[e];
    // With z aft, a positive dz puts the body behind the disc. The distance from the axis is
    // measured in x and y alone, so the stream is taken to run straight aft even from a canted
    // disc.
    if (!(dz > 0.0f) || !(std::sqrt(dx * dx + dy * dy) < v.semilen_SEG[e])) continue;
    const float D = f.POINT_DVinc[e];
    // The two cants only share D out among the axes and keep its size: D = 10 m/s with a vertical
    // cant of 10 degrees and no side cant adds about -1.74 to vy and 9.85 to vz.
    const float ds = f.side_disc_cant_cyclic[e] * con.degtorad, dv = f.vert_disc_cant_cyclic[e] * con.degtorad;
    *vx += -D * std::sin(ds);
    *vy += -D * std::cos(ds) * std::sin(dv);
    *vz += D * std::cos(ds) * std::cos(dv);
  }
}

// The supersonic panel model: linearised pressures summed over the body's
// surface grid. A body without surface (no wetted area) gives no force.
void panel_model(const veh_struct& v, int p, float v_msc, float alph, float beta, float* sublift,
                 float* subside, float* subdrag) {
  // The lower limit keeps the root below away from zero: Mach 1.1 gives a machfac of about 4.36,
  // Mach 3 about 0.71. An unset speed of sound counts as Mach 3 instead of dividing by zero.
  const float mach = fltlim(con.lcl_a > 0.0f ? v_msc / con.lcl_a : 3.0f, 1.1f, 3.0f);
  const float machfac = 2.0f / std::sqrt(mach * mach - 1.0f);
  const auto& X = v.body_X[p];
  const auto& Y = v.body_Y[p];
  const auto& Z = v.body_Z[p];
  const int ns = f_body_s_DIM(0, p, 0), nr = f_body_r_DIM(p, 0);
  float cl_vert = 0.0f, cl_side = 0.0f, cd_ = 0.0f, s_wet = 0.0f;
  // A panel lies between stations k and k + 1 and points r and r + 1, hence both loops stop one
  // short of the grid's size.
  for (int k = 0; k + 1 < ns; k++)
    for (int r = 0; r + 1 < nr; r++) {
      // The panel's length aft is the mean of its two long edges. The floor of 1 mm keeps the
      // slopes finite on a face that stands square to the axis or runs backwards.
      const float dz = fltlim(((Z[k + 1][r] - Z[k][r]) + (Z[k + 1][r + 1] - Z[k][r + 1])) * 0.5f, 0.001f, 9.9e9f);
      // Half the body's angle less the panel's own slope: at zero angle of attack a panel rising
      // 0.1 m over 1 m gives about -0.1 rad, and its mirror image below gives +0.1. The two cancel
      // in the lift sum.
      const float a = 0.5f * alph - std::atan(((Y[k + 1][r] - Y[k][r]) + (Y[k + 1][r + 1] - Y[k][r + 1])) * 0.5f / dz);
      const float b = 0.5f * beta - std::atan(((X[k + 1][r] - X[k][r]) + (X[k + 1][r + 1] - X[k][r + 1])) * 0.5f / dz);
      // Being a magnitude, this does not cancel between opposite panels, so a symmetric body still
      // has drag when its lift and side sums are zero.
      const float angoff = std::sqrt(a * a + b * b);
      const float ex = X[k][r + 1] - X[k][r], ey = Y[k][r + 1] - Y[k][r];
      // The width is that of the front edge alone, so a panel that starts from a single point, as
      // at a pointed nose, has no weight in the sums.
      const float area = std::sqrt(ex * ex + ey * ey) * dz;
      s_wet += area;
      cl_vert += 0.25f * a * machfac * std::cos(a) * area;
      cl_side += 0.25f * b * machfac * std::cos(b) * area;
      cd_ += angoff * machfac * std::sin(angoff) * area;
    }
  *sublift = *subside = *subdrag = 0.0f;
  // The outputs are already zero here, so leaving early gives no force and avoids dividing by an
  // empty area.
  if (!(s_wet > 0.0f)) return;
  // Dividing by the summed area makes the coefficient an area-weighted mean, independent of how
  // finely the grid is cut. The constant is added at every angle.
  const float cd = cd_ / s_wet + 0.0023f;
  // Uses the true speed, though the Mach factor was worked out from a limited one.
  const float q = 0.5f * con.lcl_r_met * v_msc * v_msc;
  *subdrag = cd * v.s[p][0] * q;
  *subside = (cl_side / s_wet) * v.s[p][1] * q;
  *sublift = (cl_vert / s_wet) * v.s[p][2] * q;
  if (mnw.cyc_out) {
    line("   body cd                                         =", cd, 10, 5, ".\n");
    line("   body side     CL (positive right, side ref area)=", cl_side / s_wet, 10, 5, ".\n");
    line("   body vertical CL (positive up, top ref area)    =", cl_vert / s_wet, 10, 5, ".\n");
  }
}

// Works out each fitted body's own air velocity and angles, picks the model by speed and passes
// the result to addFaero. The part numbers 44 to 66 cover the nacelles as well.
void body_forces(const veh_struct& v, const flt_struct& f) {
  for (int p = 44; p <= 66; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const float cd_zero_slip = zero_lift_cd(v, p);
    // Starts from the aircraft's air velocity without the rotation's share, which the speedbrakes
    // and chute do add at their own points.
    float bvx = f.vx_air_on_acf, bvy = f.vy_air_on_acf, bvz = f.vz_air_on_acf;
    add_slipstream(v, f, p, &bvx, &bvy, &bvz);
    const float body_v_msc = std::sqrt(bvx * bvx + bvy * bvy + bvz * bvz);
    // Air from below gives a positive angle of attack and air moving right a positive sideslip;
    // the part's mounting angles are then added. With no air at all both atan2 calls give 0, and
    // the zero dynamic pressure leaves no force.
    const float alph = std::atan2(bvy, bvz) + v.part_the[p] * con.degtorad;
    const float beta = std::atan2(bvx, bvz) + v.part_psi[p] * con.degtorad;
    // The absolute value folds flow from behind onto flow from ahead, so the angle stays between 0
    // and 90 degrees: 50 m/s across with 50 m/s from behind gives 45. The mounting angles do not
    // enter.
    const float angl = std::atan2(std::sqrt(bvx * bvx + bvy * bvy), std::fabs(bvz));
    if (mnw.cyc_out) {
      cyc_txt("\n");
      cyc_txt(acf_part_name(p));
      cyc_txt(":\n\n");
      line("   lat arm of centroid                     =", v.X_body_aero[p], 7, 2, " m pos right.\n");
      line("   vrt arm of centroid                     =", v.Y_body_aero[p], 7, 2, " m pos up.\n");
      line("   lon arm of centroid                     =", v.Z_body_aero[p], 7, 2, " m pos aft.\n\n");
      line("   air attacking aft from ahead            =", f.vz_air_on_acf, 7, 2, " m/s.\n");
      line("   air attacking up from below             =", f.vy_air_on_acf, 7, 2, " m/s.\n");
      line("   air attacking to the right              =", f.vx_air_on_acf, 7, 2, " m/s.\n\n");
      line("   post-prowash (if any) air aft from ahead=", bvz, 7, 2, " m/s.\n");
      line("   post-prowash (if any) air up from below =", bvy, 7, 2, " m/s.\n");
      line("   post-prowash (if any) air to the  right =", bvx, 7, 2, " m/s.\n\n");
      line("   resultant total speed of air on body    =", body_v_msc, 7, 2, " m/s.\n");
      line("   angle of attack of body                 =", alph * con.radtodeg, 7, 2, " deg.\n");
      line("   sideslip        of body                 =", beta * con.radtodeg, 7, 2, " deg.\n");
      line("   total body angle to airflow             =", angl * con.radtodeg, 7, 2, " deg.\n\n");
      line("   body front   area                       =", v.s[p][0], 8, 3, " square meters.\n");
      line("   body side    area for side force        =", v.s[p][1], 8, 3, " square meters.\n");
      line("   body top     area for lift force        =", v.s[p][2], 8, 3, " square meters.\n\n");
    }
    float sublift = 0.0f, subside = 0.0f, subdrag = 0.0f;
    // The speed that counts includes the slipstream, so two bodies of one aircraft can use
    // different models. Exactly at the speed of sound the panel model is used, as the other's drag
    // law is meant for lower speeds.
    if (body_v_msc < con.lcl_a)
      get_body_coeffs(v.s[p][0], v.s[p][1], v.s[p][2], cd_zero_slip, body_v_msc, alph, &sublift, beta, &subside,
                      angl, &subdrag);
    else
      panel_model(v, p, body_v_msc, alph, beta, &sublift, &subside, &subdrag);
    // Drag goes in as the axial force and lift as the normal one. The element of -1 keeps addFaero
    // from recording the force for the display.
    addFaero(subdrag, subside, sublift, v.X_body_aero[p], v.Y_body_aero[p], v.Z_body_aero[p], p, -1);
    if (mnw.cyc_out) {
      line("   body drag force=", subdrag, 10, 2, " N.\n");
      line("   body side force=", subside, 10, 2, " N.\n");
      line("   body lift force=", sublift, 10, 2, " N.\n\n");
      aero_forcerep("After body forces:");
    }
  }
}

// Builds each leg's drag from strut, tyre and door areas estimated from its leg length and tyre
// radius, scaled by how far it is extended.
void gear_drag(const veh_struct& v, const flt_struct& f) {
  for (int p = 67; p <= 72; p++) {
    // A leg extended by 1 percent or less is skipped as stowed.
    if (!v.part_eq[p] || !(v.gear_deploy[p] > 0.01f)) continue;
    const bool retracts = v.gear_retract != 0;
    const float cd_strut = retracts ? 0.3f : 0.05f;
    float s_strut = 0.5f * v.gear_leglen[p] * v.tire_radius[p];
    const float cd_tires = 0.25f;
    float s_tires = 1.4f * v.tire_radius[p] * v.tire_radius[p];
    float cd_doors = 0.0f, s_doors = 0.0f;
    if (retracts) {
      cd_doors = 0.5f;
      // Taken before the strut area grows: a 1 m leg with a 0.3 m tyre radius has 0.15 m² of
      // strut, so the doors get 0.0375 and the strut then becomes 0.225.
      s_doors = 0.25f * s_strut;
      s_strut *= 1.5f;  // the actuating struts
    } else {
      s_tires *= 0.1f;  // mostly inside a fairing
    }
    // Scales only the tyre area by the gear type; types not listed keep the single-tyre figure.
    switch (v.gear_type[p]) {
      case 3: s_tires *= 2.0f; break;
      case 4: s_tires *= 1.2f; break;
      case 5: s_tires *= 2.4f; break;
      case 6: s_tires *= 2.8f; break;
      case 7: s_tires *= 4.0f; break;
      default: break;
    }
    // Drag grows linearly with extension, so a half-extended leg makes half the drag.
    const float k = f.Qstatic * v.gear_deploy[p];
    const float d_strut = cd_strut * s_strut * k, d_tires = cd_tires * s_tires * k, d_doors = cd_doors * s_doors * k;
    if (mnw.cyc_out) {
      cyc_txt("Landing gear #");
      cyc_int(p - 67);
      line(", deployed ", v.gear_deploy[p], 7, 4, ":\n");
      line("   STRUT area exposed (including actuating struts if retract)=", s_strut, 8, 3, " square meters.\n");
      line("   TIRES area exposed (tire may be largely hidden by fairing)=", s_tires, 8, 3, " square meters.\n");
      line("   DOORS area exposed (all gear doors, 0 for fixed-gear)     =", s_doors, 8, 3, " square meters.\n");
      line("   STRUT Cd                                                  =", cd_strut, 10, 5, ".\n");
      line("   TIRES Cd                                                  =", cd_tires, 10, 5, ".\n");
      line("   DOORS Cd                                                  =", cd_doors, 10, 5, ".\n");
      line("   drag of exposed STRUT                                     =", d_strut, 10, 2, " N.\n");
      line("   drag of exposed TIRES                                     =", d_tires, 10, 2, " N.\n");
      line("   drag of exposed DOORS                                     =", d_doors, 10, 2, " N.\n");
      line("   X/Y/Z=", v.gear_xnodef[p], 7, 2, " ");
      line("", v.gear_ynodef[p], 7, 2, " ");
      line("", v.gear_znodef[p], 7, 2, " m.\n\n");
    }
    // All three forces act at the same point, so together they add the same force and moment as
    // their sum would.
    addFaero(d_strut, 0.0f, 0.0f, v.gear_xnodef[p], v.gear_ynodef[p], v.gear_znodef[p], p, -1);
    addFaero(d_tires, 0.0f, 0.0f, v.gear_xnodef[p], v.gear_ynodef[p], v.gear_znodef[p], p, -1);
    addFaero(d_doors, 0.0f, 0.0f, v.gear_xnodef[p], v.gear_ynodef[p], v.gear_znodef[p], p, -1);
  }
  if (mnw.cyc_out) aero_forcerep("After gear forces:");
}

void speedbrakes(const veh_struct& v, const flt_struct& f) {
  // Written as negated tests so that a NaN area or ratio also leaves without adding a force.
  if (!(v.brake_area > 0.0f) || !(f.sbrk_rat > 0.0f)) return;
  float vx = f.vx_air_on_acf, vy = f.vy_air_on_acf, vz = f.vz_air_on_acf;
  // Adds the rotation's share of the air velocity at the brake, so pitching changes its drag.
  inc_v(&vx, &vy, &vz, 0.0f, v.brake_Y, v.brake_Z);
  // Drag coefficient 1.23 on the opened area: 0.5 m² fully open at 100 m/s in air of 1.225 kg/m³
  // gives about 3770 N.
  const float drag = v.brake_area * 1.23f * f.sbrk_rat * (vx * vx + vy * vy + vz * vz) * con.lcl_r_met * 0.5f;
  // The brake belongs to no numbered part, so both indices are -1 and nothing is recorded for the
  // display. Its lateral arm is 0, on the centreline.
  addFaero(drag, 0.0f, 0.0f, 0.0f, v.brake_Y, v.brake_Z, -1, -1);
  if (mnw.cyc_out) {
    line("   Fuselage-mounted speedbrakes adding ", drag, 10, 2, " N of drag.\n");
    aero_forcerep("After speedbrake forces:");
  }
}

void chute(const veh_struct& v) {
  if (!(v.chute_area > 0.0f) || !set.chute_on) return;
  float vx, vy, vz;
  chute_air_velocity(&vx, &vy, &vz);
  // Holds twice the dynamic pressure; the factor 0.5 comes in the drag below.
  const float Q = con.lcl_r_met * (vx * vx + vy * vy + vz * vz);
  // The opening ratio is the one before the contact phase moves it.
  const float drag = v.chute_area * 1.2f * set.chute_deploy_rat * Q * 0.5f;
  addFaero(drag, 0.0f, 0.0f, 0.0f, v.chute_Y, v.chute_Z, -1, -1);
  if (mnw.cyc_out) {
    line("  chute adding ", drag, 10, 2, " N of drag.\n");
    aero_forcerep("After chute forces:");
  }
}

}  // namespace

// Treats the body as a cylinder in cross-flow: lift and side force follow the sine of their own
// angle, drag the sine of the total angle plus the zero-lift part.
void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc, float alph_rad,
                     float* sublift, float beta_rad, float* subside, float angl_rad, float* subdrag) {
  const float mach = con.lcl_a > 0.0f ? v_msc / con.lcl_a : 0.0f;
  // The limit keeps the root away from zero at Mach 1. At Mach 0.8 the factor is 1.667; above that
  // the square term takes over from zero without a jump and brings it to about 1.767 at Mach 1.
  const float m = fltlim(mach, 0.0f, 0.8f);
  float machfac = 1.0f / std::sqrt(1.0f - m * m);
  if (mach > 0.8f) machfac += 2.5f * (mach - 0.8f) * (mach - 0.8f);
  const float cd_cylinder = 0.27f * machfac;
  const float cl_vert = cd_cylinder * std::sin(alph_rad);
  const float cl_side = cd_cylinder * std::sin(beta_rad);
  // Drag must not change sign with the angle, unlike the two coefficients above.
  const float sin_angl = std::fabs(std::sin(angl_rad));
  const float cd = cd_cylinder * sin_angl + cd_0;
  // The drag area turns from the front area to the mean of side and top
  // area as the flow comes across the body.
  const float s_cross = (s_sid + s_top) * 0.5f;
  // Front 2, side 10 and top 8 m² give a cross area of 9; at 30 degrees the drag area is 2 + 0.5 *
  // 7 = 5.5. The limits are ordered by size because the front area may be the larger.
  const float s_frn_use = fltlim(s_frn + sin_angl * (s_cross - s_frn), fltmin2(s_frn, s_cross), fltmax2(s_frn, s_cross));
  const float q = 0.5f * con.lcl_r_met * v_msc * v_msc;
  *sublift = cl_vert * s_top * q;
  *subside = cl_side * s_sid * q;
  *subdrag = cd * s_frn_use * q;
}

void chute_air_velocity(float* vx, float* vy, float* vz) {
  const flt_struct& f = flt[0];
  *vx = f.vx_air_on_acf;
  *vy = f.vy_air_on_acf;
  *vz = f.vz_air_on_acf;
  // Adds to the three values in place, so they must hold the aircraft's air velocity first.
  inc_v(vx, vy, vz, 0.0f, veh[0].chute_Y, veh[0].chute_Z);
}

// Needs the air velocities and the sines and cosines of the flow angles in flt[0] set beforehand.
// The stages only add to the totals and none reads another's result, so their order shows mainly
// in the cycle dump's running reports.
void body_drag_forces() {
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  body_forces(v, f);
  gear_drag(v, f);
  speedbrakes(v, f);
  chute(v);
}
