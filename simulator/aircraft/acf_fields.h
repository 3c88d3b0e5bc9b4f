// Every field of the persistent design record, in record order, for code
// that walks the record field by field by name (the reader's check for
// numbers that are not finite, the file layout check):
//
//   #define F(name) ... b.name ...
//   ACF_BODY_FIELDS(F)
//   #undef F
#pragma once

// Expands to one use of the macro passed as F per listed field, with nothing between the uses, so
// F has to bring its own semicolon, comma or operator: an F(x) defined as check(b.x); yields
// check(b.is_APL); check(b.name); and so on. Scalars such as h_eqlbm stand beside arrays such as
// body_Z, which has three indices, and each array is passed once as a whole, so F's body must cope
// with both. A field left out is silently skipped by code that walks the list, while a misspelt
// one fails to compile once F uses it as a member. Every line but the last needs its trailing
// backslash.
#define ACF_BODY_FIELDS(F) \
  F(is_APL) F(name) F(path) F(tailnum) F(author) F(descrip) F(Vmca_kts) F(Vso_kts) F(Vs_kts) F(Vyse_kts) \
  F(Vfe_kts) F(Vle_kts) F(Vno_kts) F(Vne_kts) F(Mmo) F(Gneg) F(Gpos) F(has_navlites) F(pe_xyz) \
  F(has_lanlite1) F(lanlite1_xyz) F(has_lanlite2) F(lanlite2_xyz) F(has_taxilite) F(lanlite3_xyz) \
  F(has_fuserb1) F(fuserb1_xyz) F(has_fuserb2) F(fuserb2_xyz) F(has_taillite) F(taillite_xyz) F(has_refuel) \
  F(refuel_xyz) F(yawstring_x) F(yawstring_y) F(HUD_ctr_x) F(HUD_ctr_y_OLD) F(HUD_del_x) F(HUD_del_y) \
  F(lan_lite_steers) F(lan_lite_power) F(lan_lite_width) F(lan_lite_the_ref) F(stall_warn_aoa) F(tow_hook_Y) \
  F(tow_hook_Z) F(win_hook_Y) F(win_hook_Z) F(has_HOOPS_HUD) F(cockpit_type) F(asi_is_kts) F(warn1_EQ) \
  F(warn2_EQ) F(is_glossy) F(draw_geo_frnt_views) F(draw_geo_side_views) F(ins_type) F(ins_size) F(ins_x) \
  F(ins_y) F(cus_rnd_use) F(cus_rnd_lo_val) F(cus_rnd_hi_val) F(cus_rnd_lo_ang) F(cus_rnd_hi_ang) \
  F(cus_rnd_mirror) F(cus_rnd_label) F(cus_dig_use) F(cus_dig_offset) F(cus_dig_scale) F(cus_dig_dig) \
  F(cus_dig_dec) F(num_engines) F(num_thrustpoints) F(throt_max_FWD) F(throt_max_REV) F(idle_rat) \
  F(props_linked) F(beta_prop_EQ) F(auto_feather_EQ) F(rev_thrust_EQ) F(drive_by_wire_EQ) F(feathered_pitch) \
  F(reversed_pitch) F(rotor_mi_rat) F(tip_weight) F(tip_mach_des_100) F(tip_mach_des_50) F(power_max) \
  F(crit_alt_prop) F(MP_max) F(trq_max_eng) F(RSC_idlespeed_ENGN) F(RSC_redline_ENGN) F(RSC_idlespeed_PROP) \
  F(RSC_redline_PROP) F(RSC_mingreen_ENGN) F(RSC_maxgreen_ENGN) F(RSC_mingreen_PROP) F(RSC_maxgreen_PROP) \
  F(has_press_controls) F(throt_time_prop) F(trans_loss) F(thrust_max) F(burner_inc) F(max_mach_eff) \
  F(face_jet) F(throt_time_jet) F(lift_fan_rat) F(rock_max_sl) F(rock_max_opt) F(rock_max_vac) F(rock_h_opt) \
  F(face_rocket) F(engn_type) F(prop_type) F(engn_mass) F(prop_clutch_EQ) F(prop_gear_rat) F(prop_dir) \
  F(num_blades) F(SFC) F(vert_cant_init) F(side_cant_init) F(min_pitch) F(max_pitch) F(des_rpm_prp) \
  F(des_kts_prp) F(des_kts_acf) F(prop_mass) F(mi_prop_rpm) F(mi_engn_rpm) F(discarea) F(ringarea) \
  F(bladesweep) F(starter_rat) F(battery_rat) F(ff_hydraulic) F(ff_stickshaker) F(manual_reversion_rat) \
  F(max_press_diff) F(part_eq) F(Rafl0) F(Rafl1) F(Tafl0) F(Tafl1) F(els) F(Xarm) F(Yarm) F(Zarm) F(Croot) \
  F(Ctip) F(semilen_SEG) F(semilen_JND) F(element_len) F(X_body_aero) F(Y_body_aero) F(Z_body_aero) \
  F(dihed1) F(dihed2) F(dihednow) F(vardihed) F(vardihedEQ) F(sweep1) F(sweep2) F(sweepnow) F(varsweep) \
  F(varsweepEQ) F(e) F(AR) F(al_D_al0) F(cl_D_cl0) F(cm_D_cm0) F(delta_fac) F(spec_wash) F(alpha_max) \
  F(slat_effect) F(s) F(mac) F(incidence) F(ail1) F(ail1_elR) F(ail1_elT) F(ail1_cratR) F(ail1_cratT) \
  F(ail1_up) F(ail1_dn) F(ail2) F(ail2_elR) F(ail2_elT) F(ail2_cratR) F(ail2_cratT) F(ail2_up) F(ail2_dn) \
  F(elev) F(elev_elR) F(elev_elT) F(elev_cratR) F(elev_cratT) F(elev_up) F(elev_dn) F(rudd) F(rudd_elR) \
  F(rudd_elT) F(rudd_cratR) F(rudd_cratT) F(rudd_lr) F(spo1) F(spo1_elR) F(spo1_elT) F(spo1_cratR) \
  F(spo1_cratT) F(spo1_up) F(yawb) F(yawb_elR) F(yawb_elT) F(yawb_cratR) F(yawb_cratT) F(yawb_ud) F(sbrk) \
  F(sbrk_elR) F(sbrk_elT) F(sbrk_cratR) F(sbrk_cratT) F(sbrk_up) F(sbrkEQ) F(flap) F(flap_elR) F(flap_elT) \
  F(flap_cratR) F(flap_cratT) F(flap_dn) F(flapEQ) F(slat) F(slat_inc) F(slatEQ) F(inc_ail1) F(inc_ail2) \
  F(inc_elev) F(inc_rudd) F(inc_vect) F(inc_trim) F(in_downwash) F(body_r) F(body_X) F(body_Y) F(body_Z) \
  F(gear_type) F(gear_latE) F(gear_lonE) F(gear_axiE) F(gear_latR) F(gear_lonR) F(gear_axiR) F(gear_latN) \
  F(gear_lonN) F(gear_axiN) F(gear_xnodef) F(gear_ynodef) F(gear_znodef) F(gear_leglen) F(tire_radius) \
  F(tire_swidth) F(gearcon) F(geardmp) F(gear_deploy) F(gearstatdef) F(dummy) F(gear_steers) F(gear_cyctim) \
  F(fuse_cd) F(hstb_trim_up) F(hstb_trim_dn) F(flap_type) F(con_smooth) F(flap_detents) F(flap_deftime) \
  F(flap_cl) F(flap_cd) F(flap_cm) F(blown_flap_add_speed) F(blown_flap_throt_red) F(blown_flap_min_engag) \
  F(blow_all_controls) F(gear_retract) F(nw_steerdeg1) F(nw_steerdeg2) F(nw_cutoff_omega) F(nw_side_k) \
  F(gear_door_size) F(water_rud_longarm) F(water_rud_area) F(water_rud_maxdef) F(roll_co) F(brake_co) \
  F(gear_door_typ) F(gear_door_loc) F(gear_door_geo) F(gear_door_axi_rot) F(gear_door_ext_ang) \
  F(gear_door_ret_ang) F(gear_door_ang_now) F(cgY) F(cgZ) F(cgZ_fwd) F(cgZ_aft) F(m_empty) F(m_fuel_tot) \
  F(m_jettison) F(m_max) F(m_displaced) F(Jxx_unitmass) F(Jyy_unitmass) F(Jzz_unitmass) F(num_tanks) \
  F(tank_rat) F(tank_X) F(tank_Y) F(tank_Z) F(jett_is_slung) F(jett_is_water) F(jett_len) F(jett_xyz) \
  F(flap_roll) F(flap_ptch) F(mass_shift) F(mass_shift_dx) F(mass_shift_dz) F(wing_tilt_ptch) \
  F(wing_tilt_roll) F(tvec_ptch) F(tvec_roll) F(tvec_hdng) F(jato_Y) F(jato_Z) F(jato_theta) F(jato_thrust) \
  F(jato_dur) F(jato_sfc) F(stab_roll) F(stab_hdng) F(elev_with_flap_rat) F(ail1_pitch) F(ail1_flaps) \
  F(ail2_pitch) F(ail2_flaps) F(ail2_vmax) F(diff_thro_hdng) F(phase_ptch_tvect_in_at_90) \
  F(phase_ptch_tvect_in_at_00) F(sbrk_on_td_EQ) F(fbrk_on_td_EQ) F(sweep_with_flaps_EQ) \
  F(flaps_with_gear_EQ) F(slat_with_stall_EQ) F(anti_ice_EQ) F(arresting_EQ) F(revt_on_td_EQ) \
  F(warn_gear_EQ) F(warn_lorot_EQ) F(auto_trim_EQ) F(flaps_with_vec_EQ) F(brake_area) F(brake_Y) F(brake_Z) \
  F(chute_area) F(chute_Y) F(chute_Z) F(vect_EQ) F(auto_rpm_with_tvec) F(hide_prop_at_90_vect) F(vect_rate) \
  F(vect_min_disc) F(vect_max_disc) F(vectarmY) F(vectarmZ) F(cyclic_def_elev) F(cyclic_def_ailn) \
  F(flap_arm) F(delta3) F(puff_LMN) F(puff_xyz) F(stab_delinc_to_Vne) F(tail_with_coll) \
  F(diff_coll_with_roll) F(diff_coll_with_hdng) F(diff_coll_with_ptch) F(diff_cycl_with_hdng_lon) \
  F(diff_cycl_with_hdng_lat) F(rotor_trim_max_fwd) F(rotor_trim_max_aft) F(AShiV_old_all) F(ASloV_old_all) \
  F(ASlo_max_thedot) F(ASlo_thedot_k) F(ASlo_max_psidot) F(ASlo_psidot_k) F(ASlo_max_phidot) \
  F(ASlo_phidot_k) F(AShi_max_G) F(AShi_G_k) F(AShi_Gdot_k) F(AShi_max_alpha) F(AShi_alpha_k) \
  F(AShi_alphadot_k) F(AShi_max_beta) F(AShi_beta_k) F(AShi_betadot_k) F(AShi_max_phidot) F(AShi_phidot_k) \
  F(wpn_name) F(x_wpn_att) F(y_wpn_att) F(z_wpn_att) F(est_Vs_msc) F(size_x) F(size_z) F(tire_s_contact) \
  F(m_displaced_y) F(h_eqlbm) F(the_eqlbm) F(steer_gear) F(is_skid_gear) F(cockpit_M) F(size_tot) F(dummy3) \
  F(has_radalt) F(has_hsi) F(has_radar) F(has_SC_fd) F(has_DC_fd) F(has_stallwarn) F(has_clutchswitch) \
  F(has_prerotate) F(has_idlespeed) F(has_FADECswitch) F(has_litemap_tex_1) F(has_tailrotor) \
  F(has_collective) F(snd_kias) F(snd_rpm_prp) F(snd_rpm_eng) F(snd_n1) F(inc2) F(incnow) F(varinc) \
  F(varincEQ) F(rudd_with_ailn_rat) F(strut_comp) F(is_left) F(lat_sign) F(jett_is_acf) F(collective_en) \
  F(is_flying_stab) F(dummy4) F(has_vvi_set) F(diff_thro_ptch) F(diff_thro_roll) \
  F(phase_roll_tvect_in_at_90) F(phase_roll_tvect_in_at_00) F(phase_hdng_tvect_in_at_90) \
  F(phase_hdng_tvect_in_at_00) F(has_asi_set) F(has_hdg_set) F(has_alt_set) F(ASlo_the_V) F(ASlo_psi_V) \
  F(ASlo_phi_V) F(AShi_the_V) F(AShi_psi_V) F(AShi_phi_V) F(spo1_vmax) F(max_boost_pas_prop) \
  F(min_trim_elev) F(max_trim_elev) F(min_trim_ailn) F(max_trim_ailn) F(min_trim_rudd) F(max_trim_rudd) \
  F(lan_lite_psi_ref) F(has_mixture) F(TR) F(has_gear) F(cus_non_lin) F(cus_doub_val) F(beaconEQ) \
  F(has_knots_mach) F(elev_trim_speedrat) F(ailn_trim_speedrat) F(rudd_trim_speedrat) F(disp_rat) \
  F(exhaust_rat) F(lo_speed_is_position) F(ASlo_max_the) F(ASlo_the_k) F(ASlo_max_phi) F(ASlo_phi_k) \
  F(is_ducted) F(the_wpn_att) F(psi_wpn_att) F(big_panel_pix_default) F(HUD_ctr_y) F(spo2) F(spo2_elR) \
  F(spo2_elT) F(spo2_cratR) F(spo2_cratT) F(spo2_up) F(spo2_vmax) F(ail1_vmax) F(roll_to_eng_spo1) \
  F(roll_to_eng_spo2) F(dummy2) F(EPR_max) F(sweep_with_vect_EQ) F(old_cus_layers) F(has_litemap_tex_2) \
  F(disc_tilt_elev) F(disc_tilt_ailn) F(lan_lite_psi_off) F(lan_lite_the_off) F(inertia_rat_prop) \
  F(fuel_intro_time_jet) F(tire_mi) F(vect_min_nace) F(vect_max_nace) F(manual_rad_gyr) F(max_ITT) \
  F(max_EGT) F(fuel_intro_time_prop) F(spool_time_jet) F(takeoff_trim) F(average_MAC_acf) \
  F(custom_autopilot) F(ott_asi_ratio) F(ott_asi_sec_into_future) F(ott_asi_kts_off_for_full_def) \
  F(ott_phi_ratio) F(ott_phi_sec_into_future) F(ott_phi_deg_off_for_full_def) F(ott_phi_sec_to_tune) \
  F(ott_def_sec_into_future) F(ott_def_dot_off_for_full_def) F(ott_def_sec_to_tune) F(ott_the_ratio) \
  F(ott_the_sec_into_future) F(ott_the_deg_off_for_full_def) F(ott_the_sec_to_tune) F(feather_with_prop_EQ) \
  F(ott_the_deg_per_kt) F(cockpit_xyz) F(phi_wpn_att) F(crit_alt_jet) F(max_boost_pas_jet) F(average_MAC) \
  F(max_CHT) F(max_OILT) F(max_OILP) F(elev_tab) F(ailn_tab) F(rudd_tab) F(ott_vvi_sec_into_future) \
  F(wpn_att_prt) F(wpn_att_con) F(xint_overflow) F(is_hm) F(is_ga) F(ICAO) F(part_psi) F(part_the) \
  F(part_phi) F(rev_con) F(xchr_overflow)
