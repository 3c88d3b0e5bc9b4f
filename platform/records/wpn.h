// The weapon record: one per weapon slot of an aircraft, and the body of a
// weapon file byte for byte (9,556 bytes). The file part comes first, then
// the weapon's state in flight, stored as it stands when a weapon is saved,
// then the reserved overflow. Every offset is checked below.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int WPN_BYTES = 9556;

struct wpn_struct {
  int32_t type;         // kind; 0 none, 1-2 laser, 3 gun, 4 rocket pod, 8-10 air-to-air, 14-22 air-to-ground, 23 drop tank
  int32_t free_flyer;   // 1 when the weapon flies on its own once released
  int32_t action_mode;  // 0 carried (not firing), 1 released or firing, 2 ended
  float x_wpn_att, y_wpn_att, z_wpn_att;  // ft → m (from the weapon's CG): the point it hangs by
  float cgY, cgZ;                         // ft → m: the weapon's centre of gravity
  float las_range, conv_range;            // ft → m: laser range, gun convergence
  float bul_rounds_per_sec, bul_rounds;   // rate of fire; rounds left
  float bul_muzzle_speed;                 // ft/s → m/s
  float bul_area;                         // in² → m²: one round's drag area
  float added_mass;                       // lb → kg: rack that stays on the aircraft
  float total_weapon_mass_max;            // lb → kg: full weapon (one round of a gun or pod)
  float fuel_warhead_mass_max;            // lb → kg: full fuel or warhead
  int32_t warhead_type;
  float mis_drag_co;                      // body drag coefficient
  float mis_drag_chute_S;                 // ft² → m²: drag chute, 0 for none
  float mis_fin_z[4];                     // ft → m (from the CG): fin quarter chord along the body
  float mis_fin_cr[4], mis_fin_ct[4], mis_fin_semilen[4];  // ft → m
  float mis_fin_sweep[4];                 // deg
  float mis_fin_conrat[4];
  float mis_fin_steer[4];                 // deg at full steering
  float mis_fin_dihed[4][2];              // deg, left and right fin of each pair
  char mis_afl[4][40];                    // airfoil file name of each fin, zero-terminated
  float mis_thrust[3];                    // lb → N: the three motor stages
  float mis_duration[3];                  // s of burn left in each stage
  float mis_cone_width;                   // deg: seeker cone
  float mis_crat_per_deg_bore, mis_crat_per_degpersec_bore, mis_crat_per_degpersec;
  float gun_del_psi_deg_max, gun_del_the_deg_max;  // deg: the gun's aiming range

  // ---- state in flight ----
  float psi_con, the_con, phi_con;  // deg: station orientation with the gun's aim
  float psi_acf, the_acf, phi_acf;  // deg: the weapon's orientation in aircraft axes
  float psi_wrl, the_wrl, phi_wrl;  // deg: orientation in the world
  float s_frn, s_sid, s_top;        // m²: body areas
  float X_body_aero, Y_body_aero, Z_body_aero;  // m from the weapon's CG: where the body force acts
  float Jxx_unitmass, Jyy_unitmass, Jzz_unitmass;  // m²: moments per unit mass (pitch, yaw, roll)
  int32_t i, j, target_index;       // terrain-cell hint; target
  float targ_lat, targ_lon, targ_h;
  float del_psi, del_the;           // deg: bearing error to the tracked point
  float rudd_rat, elev_rat;         // -1..1 steering
  float V_msc, AV_msc;              // m/s over the ground, through the air
  float dist_targ, dist_point, time_point;
  float sin_the, cos_the, sin_psi, cos_psi, sin_phi, cos_phi;
  float fx_axis, fy_axis, fz_axis;  // N in weapon body axes
  float vx, vy, vz;                 // m/s, world frame
  float x, y, z;                    // m, world frame
  float L, M, N;                    // N m
  float Prad, Qrad, Rrad;           // rad/s about body z, x, y
  float q[4];                       // attitude quaternion
  float next_bull_time;             // s: the next shot allowed
  float total_weapon_mass_now, fuel_warhead_mass_now;  // kg
  float impact_time;                // s
  float chute_vector_wrl[3];        // unit vector the drag chute trails along

  float xflt_overflow[966];
  int32_t xint_overflow[1000];
  char xchr_overflow[1000];
};

#define WPN_AT(field, offset) static_assert(offsetof(wpn_struct, field) == (offset), #field " moved")
WPN_AT(type, 0);
WPN_AT(free_flyer, 4);
WPN_AT(action_mode, 8);
WPN_AT(x_wpn_att, 12);
WPN_AT(cgY, 24);
WPN_AT(las_range, 32);
WPN_AT(bul_rounds_per_sec, 40);
WPN_AT(added_mass, 56);
WPN_AT(warhead_type, 68);
WPN_AT(mis_drag_co, 72);
WPN_AT(mis_fin_z, 80);
WPN_AT(mis_fin_cr, 96);
WPN_AT(mis_fin_ct, 112);
WPN_AT(mis_fin_semilen, 128);
WPN_AT(mis_fin_sweep, 144);
WPN_AT(mis_fin_conrat, 160);
WPN_AT(mis_fin_steer, 176);
WPN_AT(mis_fin_dihed, 192);
WPN_AT(mis_afl, 224);
WPN_AT(mis_thrust, 384);
WPN_AT(mis_duration, 396);
WPN_AT(mis_cone_width, 408);
WPN_AT(gun_del_psi_deg_max, 424);
WPN_AT(gun_del_the_deg_max, 428);
WPN_AT(psi_con, 432);
WPN_AT(s_frn, 468);
WPN_AT(Jzz_unitmass, 500);
WPN_AT(i, 504);
WPN_AT(target_index, 512);
WPN_AT(targ_lat, 516);
WPN_AT(sin_the, 564);
WPN_AT(fx_axis, 588);
WPN_AT(vx, 600);
WPN_AT(x, 612);
WPN_AT(Prad, 636);
WPN_AT(q, 648);
WPN_AT(next_bull_time, 664);
WPN_AT(total_weapon_mass_now, 668);
WPN_AT(impact_time, 676);
WPN_AT(chute_vector_wrl, 680);
WPN_AT(xflt_overflow, 692);
WPN_AT(xint_overflow, 4556);
WPN_AT(xchr_overflow, 8556);
#undef WPN_AT
static_assert(sizeof(wpn_struct) == WPN_BYTES, "the weapon record is 9,556 bytes");
