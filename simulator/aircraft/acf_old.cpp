// Designs of the older file versions: the old record converted into the
// current one, and the steering gear settled for every design read from an
// older file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/records/old_plane.h"
#include "simulator/aircraft/acf_io.h"

// Converts an aircraft design held in the old record into the current record veh[p], then settles
// which gear steers. The global below is the shared input: it must be filled before ACF_old_to_new
// runs, and that function also corrects it in place. Data then passes through one field map,
// old_fields, which serves both directions and renumbers parts through new_en. What has no direct
// counterpart is derived afterwards from both records, so those steps depend on the copy having
// been made. ACF_update works on veh[p] alone and needs the converted gear fields and part data in
// place.
OLD_planestruct old;

// Maps an old part number to the current one. The old 0 to 56 become 0 to 19, 28 to 44, 53 to 60,
// 45 to 46, 61 to 65 and 67 to 71, so no two old parts share a slot. For example 20 gives 28, 37
// gives 53, 47 gives 61 and 52 gives 67. The current slots 20 to 27, 47 to 52, 66 and 72 are never
// a result, so the copy leaves them empty.
int new_en(int o_en) {
  if (o_en >= 20 && o_en <= 36) return o_en + 8;
  if (o_en >= 37 && o_en <= 44) return o_en + 16;
  if (o_en >= 47 && o_en <= 51) return o_en + 14;
  if (o_en >= 52 && o_en <= 56) return o_en + 15;
  return o_en;
}

namespace {


// Old files are outside input: a count that indexes an array is held to it
// before any walk uses it, and a text that fills its field is ended inside it.
void mend_old() {
  // The engine count becomes the thrust point count that later bounds the walks over prop_type and
  // engn_type, and the tank count bounds those over tank_rat. A stored 12 engines becomes 8, and
  // -1 becomes 0.
  old.num_engines = std::min(std::max(old.num_engines, 0), 8);
  old.num_tanks = std::min(std::max(old.num_tanks, 0), 3);
  old.tailnum[sizeof old.tailnum - 1] = 0;
  old.author[sizeof old.author - 1] = 0;
  old.descrip[sizeof old.descrip - 1] = 0;
  for (int i = 0; i < 57; i++) {
    // Byte 39 of each airfoil name is overwritten, so a name that reaches it loses what lies from
    // there on.
    old.Rafl0[i][39] = old.Rafl1[i][39] = old.Tafl0[i][39] = old.Tafl1[i][39] = 0;
  }
  for (auto& w : old.wpn_name) w[sizeof w - 1] = 0;
}

// Searches the 200 slots that old_fields copies from the old record, so it gives a useful answer
// only after that copy.
bool panel_has(const veh_struct& v, int type) {
  for (int s = 0; s < 200; s++)
    if (v.ins_type[s] == type) return true;
  return false;
}

// The direction is fixed at compile time, so that the copies of arrays of
// one type become block copies.
template <bool ToOld, typename N, typename O>
void move_value(N& n, O& o) {
  // The cast converts between differing number types, so a float stored into an integer field
  // loses its fraction.
  if constexpr (ToOld)
    o = static_cast<O>(n);
  else
    n = static_cast<N>(o);
}
// Arrays entry by entry; an old array may be shorter than the current one.
template <bool ToOld, typename N, std::size_t NN, typename O, std::size_t ON>
void move_value(N (&n)[NN], O (&o)[ON]) {
  // Current entries from ON upward are not written and keep what they held; in ACF_old_to_new that
  // is the zero from the clearing.
  static_assert(ON <= NN, "the old array fits the current one");
  // Equal base types are not enough for a block copy: rows of different length would shift every
  // row after the first. The size test sends such arrays to the loop, which copies row by row at
  // the proper offsets.
  if constexpr (std::is_same_v<std::remove_all_extents_t<N>, std::remove_all_extents_t<O>> && sizeof(N) == sizeof(O)) {
    if constexpr (ToOld)
      std::memcpy(o, n, sizeof o);
    else
      std::memcpy(n, o, sizeof o);
  } else {
    for (std::size_t i = 0; i < ON; i++) move_value<ToOld>(n[i], o[i]);
  }
}

}  // namespace

// The fields the old record shares with the current one, under their own
// or a new name, per part through new_en: into the current record, or with
// to_old back into the old one (which the tools use to write older files).
namespace {

// Every line here must work both ways, because the same body is compiled for reading and for
// writing. A conversion that is not a plain copy belongs in ACF_old_to_new, or behind a test of
// to_old as in CRAT.
template <bool to_old>
void old_fields(veh_struct& v, OLD_planestruct& o) {
  const auto mv = [](auto& n, auto& a) { move_value<to_old>(n, a); };
#define SAME(f) mv(v.f, o.f);
// The old name comes first and the current one second, the reverse of the argument order of mv.
#define AS(a, n) mv(v.n, o.a);
#define XYZ(a, n)         \
  mv(v.n[0], o.a##X); \
  mv(v.n[1], o.a##Y); \
  mv(v.n[2], o.a##Z);
#define ARRAY(f) mv(v.f, o.f);
  // Texts; the old record's are ended inside their fields before this.
  mv(v.tailnum, o.tailnum);
  mv(v.author, o.author);
  mv(v.descrip, o.descrip);
  for (int i = 0; i < 57; i++) {
    // i indexes the old record and n the current one. Mixing them up gives one part the data of
    // another: old part 37 must land in slot 53, not 37.
    const int n = new_en(i);
    mv(v.Rafl0[n], o.Rafl0[i]);
    mv(v.Rafl1[n], o.Rafl1[i]);
    mv(v.Tafl0[n], o.Tafl0[i]);
    mv(v.Tafl1[n], o.Tafl1[i]);
  }
  mv(v.wpn_name, o.wpn_name);

  SAME(Vso_kts) SAME(Vs_kts) SAME(Vfe_kts) SAME(Vno_kts) SAME(Vne_kts) SAME(Vle_kts) SAME(Vmca_kts)
  SAME(Vyse_kts) SAME(Mmo) SAME(Gneg) SAME(Gpos) SAME(est_Vs_msc) SAME(yawstring_x) SAME(yawstring_y)
  SAME(HUD_ctr_x) SAME(HUD_del_x) SAME(HUD_del_y) SAME(cockpit_type) SAME(is_APL) SAME(has_lanlite1)
  SAME(has_lanlite2) SAME(has_fuserb1) SAME(has_fuserb2) SAME(has_taillite) SAME(has_navlites)
  SAME(ff_hydraulic) SAME(ff_stickshaker) SAME(num_engines) SAME(throt_max_FWD) SAME(throt_max_REV)
  SAME(RSC_idlespeed_ENGN) SAME(RSC_redline_ENGN) SAME(RSC_mingreen_ENGN) SAME(RSC_maxgreen_ENGN)
  SAME(RSC_idlespeed_PROP) SAME(RSC_redline_PROP) SAME(RSC_mingreen_PROP) SAME(RSC_maxgreen_PROP)
  SAME(face_jet) SAME(face_rocket) SAME(max_mach_eff) SAME(tip_mach_des_50) SAME(tip_mach_des_100)
  SAME(rotor_mi_rat) SAME(tip_weight) SAME(trq_max_eng) SAME(fuse_cd) SAME(ail1_up) SAME(ail1_dn)
  SAME(ail2_up) SAME(ail2_dn) SAME(elev_up) SAME(elev_dn) SAME(rudd_lr) SAME(spo1_up) SAME(yawb_ud)
  SAME(sbrk_up) SAME(hstb_trim_up) SAME(hstb_trim_dn) SAME(flap_type) SAME(con_smooth) SAME(flap_cl)
  SAME(flap_cd) SAME(flap_cm) SAME(flap_detents) SAME(flap_deftime) SAME(slat_inc)
  SAME(blown_flap_add_speed) SAME(blown_flap_throt_red) SAME(blown_flap_min_engag) SAME(gear_retract)
  SAME(is_skid_gear) SAME(nw_steerdeg1) SAME(nw_steerdeg2) SAME(water_rud_longarm) SAME(water_rud_area)
  SAME(water_rud_maxdef) SAME(h_eqlbm) SAME(the_eqlbm) SAME(cgY) SAME(cgZ) SAME(cgZ_fwd) SAME(cgZ_aft)
  SAME(Jxx_unitmass) SAME(Jyy_unitmass) SAME(Jzz_unitmass) SAME(m_empty) SAME(m_displaced) SAME(m_max)
  SAME(m_fuel_tot) SAME(m_jettison) SAME(m_displaced_y) SAME(jato_theta) SAME(jato_thrust) SAME(jato_dur)
  SAME(jato_sfc) SAME(jato_Y) SAME(jato_Z) SAME(brake_area) SAME(brake_Y) SAME(brake_Z) SAME(chute_area)
  SAME(chute_Y) SAME(chute_Z) SAME(tvec_ptch) SAME(tvec_roll) SAME(tvec_hdng) SAME(arresting_EQ)
  SAME(anti_ice_EQ) SAME(warn1_EQ) SAME(warn2_EQ) SAME(warn_gear_EQ) SAME(sbrk_on_td_EQ) SAME(fbrk_on_td_EQ)
  SAME(sweep_with_flaps_EQ) SAME(slat_with_stall_EQ) SAME(flaps_with_gear_EQ) SAME(flaps_with_vec_EQ)
  SAME(revt_on_td_EQ) SAME(auto_trim_EQ) SAME(vect_EQ) SAME(delta3) SAME(tail_with_coll)
  SAME(diff_coll_with_roll) SAME(diff_coll_with_hdng) SAME(diff_coll_with_ptch) SAME(diff_cycl_with_hdng_lon)
  SAME(diff_cycl_with_hdng_lat) SAME(auto_rpm_with_tvec) SAME(rotor_trim_max_fwd) SAME(rotor_trim_max_aft)
  SAME(ASlo_max_thedot) SAME(ASlo_thedot_k) SAME(ASlo_max_psidot) SAME(ASlo_psidot_k) SAME(ASlo_max_phidot)
  SAME(ASlo_phidot_k) SAME(AShi_max_alpha) SAME(AShi_alpha_k) SAME(AShi_alphadot_k) SAME(AShi_max_beta)
  SAME(AShi_beta_k) SAME(AShi_betadot_k) SAME(AShi_max_phidot) SAME(AShi_phidot_k) SAME(AShi_max_G)
  SAME(AShi_G_k) SAME(AShi_Gdot_k) SAME(has_idlespeed) SAME(has_DC_fd) SAME(gear_door_size)
  SAME(stab_delinc_to_Vne) SAME(flap_arm) SAME(mass_shift) SAME(mass_shift_dx) SAME(mass_shift_dz)
  SAME(feathered_pitch) SAME(wing_tilt_ptch) SAME(wing_tilt_roll) SAME(max_press_diff) SAME(flap_roll)
  SAME(flap_ptch) SAME(lift_fan_rat) SAME(roll_co) SAME(brake_co) SAME(is_glossy) SAME(num_tanks)
  SAME(has_refuel) SAME(draw_geo_frnt_views) SAME(draw_geo_side_views) SAME(jett_is_slung)
  SAME(blow_all_controls) SAME(tow_hook_Y) SAME(tow_hook_Z) SAME(win_hook_Y) SAME(win_hook_Z)
  SAME(hide_prop_at_90_vect)

  for (int e = 0; e < 8; e++) {
    SAME(engn_type[e]) SAME(prop_type[e]) SAME(prop_dir[e]) SAME(num_blades[e]) SAME(SFC[e])
    SAME(min_pitch[e]) SAME(max_pitch[e]) SAME(des_rpm_prp[e]) SAME(des_kts_prp[e]) SAME(des_kts_acf[e])
    AS(sidecant[e], side_cant_init[e]) AS(vertcant[e], vert_cant_init[e])
    for (int r = 0; r < 10; r++) {
      SAME(ringarea[e][r]) SAME(bladesweep[e][r])
    }
  }

  // Walks all 57 old parts for every field, whether or not the part exists; part_eq is copied
  // along with the rest.
  for (int i = 0; i < 57; i++) {
    const int n = new_en(i);
#define PART(f) mv(v.f[n], o.f[i]);
    PART(part_eq) PART(els) PART(Xarm) PART(Yarm) PART(Zarm) PART(X_body_aero) PART(Y_body_aero)
    PART(Z_body_aero) PART(Croot) PART(Ctip) PART(element_len) PART(dihed1) PART(dihed2) PART(dihednow)
    PART(sweep1) PART(sweep2) PART(sweepnow) PART(semilen_SEG) PART(semilen_JND) PART(e) PART(AR)
    PART(al_D_al0) PART(cl_D_cl0) PART(cm_D_cm0) PART(delta_fac) PART(spec_wash) PART(alpha_max)
    PART(slat_effect) PART(body_r) PART(gear_type) PART(gear_latE) PART(gear_lonE) PART(gear_axiE)
    PART(gear_latR) PART(gear_lonR) PART(gear_axiR) PART(gear_latN) PART(gear_lonN) PART(gear_axiN)
    PART(gear_leglen) PART(gearcon) PART(geardmp) PART(gearstatdef) PART(gear_deploy) PART(gear_xnodef)
    PART(gear_ynodef) PART(gear_znodef)
#undef PART
    mv(v.varsweep[n], o.varsweepEQ[i]);
    mv(v.vardihed[n], o.vardihedEQ[i]);
    mv(v.tire_radius[n], o.gear_tirrad[i]);
    mv(v.gear_steers[n], o.gear_steers[i]);
    for (int el = 0; el < 10; el++) {
#define EL(f) mv(v.f[n][el], o.f[i][el]);
      EL(s) EL(mac) EL(ail1) EL(ail2) EL(spo1) EL(flap) EL(slat) EL(sbrk) EL(yawb) EL(elev) EL(rudd)
#undef EL
      mv(v.incidence[n][el], o.anginc[i][el]);
      mv(v.inc_ail1[n][el], o.inc_ail[i][el]);
      mv(v.inc_vect[n][el], o.inc_vec[i][el]);
    }
    mv(v.body_X[n], o.body_X[i]);
    mv(v.body_Y[n], o.body_Y[i]);
    mv(v.body_Z[n], o.body_Z[i]);
  }

  for (int s = 0; s < 200; s++) {
    SAME(ins_type[s]) SAME(ins_size[s]) SAME(ins_x[s]) SAME(ins_y[s])
  }
  ARRAY(flap_dn) ARRAY(jett_xyz)
  ARRAY(gear_door_typ) ARRAY(gear_door_loc) ARRAY(gear_door_geo) ARRAY(gear_door_axi_rot)
  ARRAY(gear_door_ext_ang) ARRAY(gear_door_ret_ang) ARRAY(gear_door_ang_now)
  for (int w = 0; w < 24; w++) {
    SAME(x_wpn_att[w]) SAME(y_wpn_att[w]) SAME(z_wpn_att[w])
  }
  ARRAY(cus_rnd_use) ARRAY(cus_rnd_lo_val) ARRAY(cus_rnd_hi_val) ARRAY(cus_rnd_lo_ang) ARRAY(cus_rnd_hi_ang)
  ARRAY(cus_rnd_mirror) ARRAY(cus_rnd_label) ARRAY(cus_dig_use) ARRAY(cus_dig_offset) ARRAY(cus_dig_scale)
  ARRAY(cus_dig_dig) ARRAY(cus_dig_dec)

  AS(asi_kts, asi_is_kts)
  XYZ(pe, pe_xyz) XYZ(lanlite1, lanlite1_xyz) XYZ(lanlite2, lanlite2_xyz) XYZ(lanlite3, lanlite3_xyz)
  XYZ(fuserb1, fuserb1_xyz) XYZ(fuserb2, fuserb2_xyz) XYZ(taillite, taillite_xyz)
  mv(v.refuel_xyz[0], o.refuel_X);
  mv(v.refuel_xyz[1], o.refuel_Y);
  mv(v.refuel_xyz[2], o.refuel_Z);
  XYZ(puff, puff_xyz)
  mv(v.puff_LMN[0], o.puffL);
  mv(v.puff_LMN[1], o.puffM);
  mv(v.puff_LMN[2], o.puffN);
  AS(has_lanlite3, has_taxilite) AS(auto_featherEQ, auto_feather_EQ)
  AS(pmax, power_max) AS(tmax, thrust_max) AS(burnerinc, burner_inc) AS(critalt, crit_alt_prop) AS(mpmax, MP_max)
  AS(fmax_sl, rock_max_sl) AS(fmax_opt, rock_max_opt) AS(fmax_vac, rock_max_vac) AS(h_opt, rock_h_opt)
  AS(spooltime_jet, throt_time_jet) AS(spooltime_prop, throt_time_prop)
  AS(nw_cutoff_speed, nw_cutoff_omega) AS(nosewheel_k, nw_side_k)
  AS(ail1pitch, ail1_pitch) AS(ail1flaps, ail1_flaps) AS(ail2pitch, ail2_pitch) AS(ail2flaps, ail2_flaps)
  AS(ail2vmax, ail2_vmax) AS(stabroll, stab_roll) AS(stabhdng, stab_hdng) AS(elevflaps, elev_with_flap_rat)
  AS(diff_thro_with_hdng, diff_thro_hdng) AS(cyclic_elev, cyclic_def_elev) AS(cyclic_ailn, cyclic_def_ailn)
  AS(AShiV, AShiV_old_all) AS(ASloV, ASloV_old_all) AS(has_clutch, has_clutchswitch)
  AS(drive_by_wire, drive_by_wire_EQ) AS(has_beta, beta_prop_EQ)
  for (int g = 0; g < 5; g++) mv(v.gear_cyctim[67 + g], o.gear_cyc_time[g]);
// One old value fills both cratR and cratT, so the ratio starts out constant along the part. On
// the way back cratR alone is stored, and a differing cratT is lost.
#define CRAT(a, n)         \
  mv(v.n##_cratR, o.a##_crat); \
  if constexpr (!to_old) v.n##_cratT = o.a##_crat;
  CRAT(ail1, ail1) CRAT(ail2, ail2) CRAT(elev, elev) CRAT(rudd, rudd) CRAT(splr, spo1) CRAT(yawb, yawb)
  CRAT(sbrk, sbrk) CRAT(flap, flap)
#undef CRAT
#undef SAME
#undef AS
#undef XYZ
#undef ARRAY
}

}  // namespace

// Turns the run-time flag into one of two compiled copies of the map. Neither direction clears its
// target first, so fields the map does not name keep their values; a caller that wants a clean
// record must clear it beforehand.
void ACF_old_fields(veh_struct& v, OLD_planestruct& o, bool to_old) {
  if (to_old)
    old_fields<true>(v, o);
  else
    old_fields<false>(v, o);
}

// Converts the global old record into veh[p]; an index outside the table leaves both records
// untouched. The order matters: old is corrected first, then copied, and only then are the
// remaining fields derived.
void ACF_old_to_new(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  veh_struct& v = veh[p];
  // The body only: what is derived from it is cleared and rebuilt by the
  // load, as after a current file's body is read.
  std::memset(static_cast<void*>(&veh_body(v)), 0, sizeof(veh_body_struct));

  // Zero or negative values here are replaced by defaults. This is done in the old record, so that
  // the copy below carries the defaults across.
  if (old.Vle_kts < 0.001f) old.Vle_kts = 999.0f;
  if (old.roll_co < 0.001f) old.roll_co = 0.025f;
  if (old.brake_co < 0.001f) old.brake_co = 0.75f;
  // Has to come before the copy, which would otherwise carry unended texts and unbounded counts
  // into the current record.
  mend_old();

  // For aircraft 0 the cockpit type is brought into 0 to 7, the range panel_path picks its default
  // panels from. A type above 7 also switches on both geometry views, so that test must precede
  // the reduction: 10 sets the two flags and becomes 2, while -3 becomes 5 and sets neither.
  if (p == 0) {
    if (old.cockpit_type > 7) {
      old.draw_geo_frnt_views = 1;
      old.draw_geo_side_views = 1;
    }
    while (old.cockpit_type < 0) old.cockpit_type += 8;
    while (old.cockpit_type > 7) old.cockpit_type -= 8;
  }

  ACF_old_fields(v, old, false);
  static const char kSymmetrical[] = "NACA 0009 (symmetrical).afl";
  // No old part maps to slots 20 to 27, so their airfoil names are still blank after the copy and
  // are filled in here.
  for (int n = 20; n <= 27; n++) {
    std::strcpy(v.Rafl0[n], kSymmetrical);
    std::strcpy(v.Rafl1[n], kSymmetrical);
    std::strcpy(v.Tafl0[n], kSymmetrical);
    std::strcpy(v.Tafl1[n], kSymmetrical);
  }

  v.has_HOOPS_HUD = old.HUD_type == 2 ? 1 : 0;
  v.HUD_ctr_y[0] = old.HUD_ctr_y;
  // The old record gives one HUD height, which goes to view 0; views 1 to 7 start from a fixed
  // value.
  for (int k = 1; k <= 7; k++) v.HUD_ctr_y[k] = 555.0f;
  // Both arm offsets change sign between the records.
  v.vectarmZ = -old.vectarmZ;
  v.vectarmY = -old.vectarmY;
  // The old flags say out and the current ones in, so the sense is inverted: an old 0 becomes 1
  // and anything else 0. One old flag then sets the pitch, heading and roll flags alike.
  const int in90 = old.phase_tvect_out_at_90 == 0 ? 1 : 0;
  const int in00 = old.phase_tvect_out_at_00 == 0 ? 1 : 0;
  v.phase_ptch_tvect_in_at_90 = v.phase_hdng_tvect_in_at_90 = v.phase_roll_tvect_in_at_90 = in90;
  v.phase_ptch_tvect_in_at_00 = v.phase_hdng_tvect_in_at_00 = v.phase_roll_tvect_in_at_00 = in00;

  // Thrust points and linked propellers.
  v.num_thrustpoints = (old.ac_type == 1 || old.ac_type == 2) ? 2 : v.num_engines;
  // Reads the instruments from v, so it relies on the copy above.
  v.props_linked = (old.vect_EQ != 0 || old.ac_type == 1 || old.ac_type == 2 ||
                    v.num_engines != v.num_thrustpoints || panel_has(v, 15))
                       ? 1
                       : 0;
  if (v.props_linked)
    for (int e = 0; e < 8; e++) v.prop_clutch_EQ[e] = 1;

  // The stabilisers' control flags.
  for (int el = 0; el < 10; el++) {
    // Each flag is set on both parts of a pair and on all ten elements. Where a condition does not
    // hold, the zero from the clearing remains.
    if (old.hstb_trim_up > 0.0f || old.hstb_trim_dn > 0.0f) v.inc_trim[16][el] = v.inc_trim[17][el] = 1;
    if (old.hstab_type == 1) v.inc_elev[16][el] = v.inc_elev[17][el] = 1;
    if (old.vstab_type == 1) v.inc_rudd[18][el] = v.inc_rudd[19][el] = 1;
  }

  // A rotor flown by a linear throttle handle gets that handle as its
  // collective.
  bool needs_collect = false;
  // Tests prop_type as it came from the file; the loops further down rewrite it to 6 or 9 for some
  // points.
  for (int c = 0; c < v.num_thrustpoints; c++)
    if (v.prop_type[c] == 3 && en_is_prop(p, c)) needs_collect = true;
  const bool has_collect = panel_has(v, 60);
  int throt_index = -1;
  // Keeps the last slot of type 48, so with several of them the highest slot is turned into type
  // 60 and the others stay. Nothing changes when the panel already has a type 60.
  for (int s = 0; s < 200; s++)
    if (v.ins_type[s] == 48) throt_index = s;
  if (needs_collect && !has_collect && throt_index >= 0) v.ins_type[throt_index] = 60;

  // The old record has no width of its own here, so it is taken as 0.35 of the tire radius: a
  // radius of 0.5 gives 0.175.
  for (int i = 0; i < 57; i++) v.tire_swidth[new_en(i)] = old.gear_tirrad[i] * 0.35f;

  // Tanks: shares that do not add up to the whole are shared out evenly.
  for (int t = 0; t < 2; t++) {
    v.tank_X[t] = old.tank_xyz12[t][0];
    v.tank_Y[t] = old.tank_xyz12[t][1];
    v.tank_Z[t] = old.tank_xyz12[t][2];
  }
  v.tank_X[2] = old.tank_xyz3[0];
  v.tank_Y[2] = old.tank_xyz3[1];
  v.tank_Z[2] = old.tank_xyz3[2];
  for (int t = 0; t < 3; t++) v.tank_rat[t] = old.tank_rat[t];
  // A design without tanks gets one that holds all the fuel, placed lengthwise at the centre of
  // gravity. This needs cgZ to have been copied.
  if (v.num_tanks == 0) {
    v.num_tanks = 1;
    v.tank_rat[0] = 1.0f;
    v.tank_Z[0] = v.cgZ;
  } else {
    float fuel_rat = 0.0f;
    for (int t = 0; t < v.num_tanks; t++) fuel_rat += v.tank_rat[t];
    // The range test is negated so that a sum that is not a number also leads to even shares. Two
    // tanks with 0.5 and 0.3 add up to 0.8 and become 0.5 each, while a sum of 0.998 is left
    // alone.
    if (!(fuel_rat >= 0.995f && fuel_rat <= 1.005f))
      for (int t = 0; t < v.num_tanks; t++) v.tank_rat[t] = 1.0f / (float)v.num_tanks;
  }

  // Gear ratios; a rotor ratio too near zero to divide by leaves them as
  // they are.
  const bool divide = std::fabs(old.tail_or_main_omegarat) >= 1e-6f;
  for (int e = 0; e < 8; e++) {
    v.prop_gear_rat[e] = old.gear_rat;
    if (!divide) continue;
    // Only the propeller types named for the aircraft kind are divided: with gear_rat 2 and a
    // rotor ratio of 0.2 they get 10, the rest keep 2. This must run before the loops below
    // overwrite prop_type.
    if ((old.ac_type == 1 && v.prop_type[e] == 5) ||
        (old.ac_type == 2 && (v.prop_type[e] == 3 || v.prop_type[e] == 7)))
      v.prop_gear_rat[e] /= old.tail_or_main_omegarat;
  }

  v.rev_thrust_EQ = old.revthrust_eq[0];
  v.reversed_pitch = old.reversed_pitch[0];

  int fans = 0;
  for (int c = 0; c < v.num_thrustpoints; c++) {
    // A point with engine type 8 counts as a fan and not as an engine. The engine count drops by
    // one for each, but num_thrustpoints stays: four points with one fan leave three engines.
    if (v.engn_type[c] == 8) {
      v.prop_type[c] = 6;
      fans++;
    }
  }
  v.num_engines -= fans;
  for (int c = 0; c < v.num_thrustpoints; c++) {
    // Runs after the fan loop, so the 6 set there can still become 9. Other values are held to 0
    // to 8, so a 9 or 12 from the file ends as 8 and cannot pass for the 9 given here.
    if (have_this_part(p, c, 3))
      v.prop_type[c] = 9;
    else
      v.prop_type[c] = std::min(std::max(v.prop_type[c], 0), 8);
  }

  v.jett_is_water = 1;
  v.starter_rat = 1.0f;
  v.battery_rat = 1.0f;
  v.idle_rat[0] = v.idle_rat[1] = 1.0f;
  v.vect_rate = 15.0f;
  v.stall_warn_aoa = 10.0f;
  v.lan_lite_power = 1.0f;
  v.lan_lite_width = 20.0f;
  // Depends on the copied the_eqlbm: an attitude of 3 degrees gives -7.
  v.lan_lite_the_ref = -v.the_eqlbm - 4.0f;
}

// Marked gear is put into its extended state and the function ends there. Without a mark it sets
// the gear_steers flags itself from the positions, and steer_gear keeps its default of 67.
void ACF_update(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  veh_struct& v = veh[p];
  v.steer_gear = 67;
  bool marked = false;
  for (int en = 67; en <= 72; en++) {
    if (!have_this_part(p, en, 6) || v.gear_steers[en] == 0) continue;
    // With several marked parts the last one wins as steer_gear, though each of them is set fully
    // extended, uncompressed and at its extended angles.
    v.steer_gear = en;
    marked = true;
    v.gear_deploy[en] = 1.0f;
    v.strut_comp[en] = 0.0f;
    v.gear_latN[en] = v.gear_latE[en];
    v.gear_lonN[en] = v.gear_lonE[en];
    v.gear_axiN[en] = v.gear_axiE[en];
  }
  if (marked) return;

  // No part marked: the gear ahead of the centre of gravity steers, unless
  // the gear reaches further behind it than ahead, as a tail-wheel design's
  // does; then the gear behind steers.
  const double the = v.the_eqlbm * HL_DEGTORAD;
  float z_fwd = 0.0f, z_aft = 0.0f;
  for (int en = 67; en <= 72; en++) {
    if (!have_this_part(p, en, 6)) continue;
    // Works out the wheel's place at rest: the static deflection is taken off the leg, then the
    // point is turned about the centre of gravity by the standing pitch. At zero pitch z is simply
    // the gear's distance behind the centre of gravity, negative ahead of it.
    const float y = ret_gear_ynodef(p, en) - v.gearstatdef[en] * v.gear_deploy[en] * (float)std::cos(the);
    const float z = (y - v.cgY) * (float)std::sin(the) + (ret_gear_znodef(p, en) - v.cgZ) * (float)std::cos(the);
    z_fwd = std::min(z_fwd, z);
    z_aft = std::max(z_aft, z);
  }
  // Both extremes start at zero, so a design with no gear on one side compares against 0. With
  // level gear 0.5 ahead and 5 behind this is true and the rear gear steers; with 3 ahead and 1
  // behind it is false.
  const bool tail_wheel = std::fabs(z_aft) > std::fabs(z_fwd);
  for (int en = 67; en <= 72; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const float z = ret_gear_znodef(p, en);
    // Compares the position without the pitch rotation used above. A gear exactly at cgZ does not
    // steer, and gear type 1 is excluded on the next line.
    const bool steers = tail_wheel ? z > v.cgZ : z < v.cgZ;
    v.gear_steers[en] = (steers && v.gear_type[en] != 1) ? 1 : 0;
  }
}
