// The aircraft design record. Its persistent part, veh_body_struct, is the
// body of the aircraft design file byte for byte as a 32-bit little-endian
// machine lays it out: 647,096 bytes read and written as one block. Every
// offset is checked below, so the compiler can never move a field. The
// record adds the data derived at load time, which is never stored. Index 0
// of the program-wide array is the user's aircraft.
//
// Units are the designer's (feet, pounds, horsepower, knots, degrees) as the
// file holds them; the simulator's loader converts a slot in place to working
// units (the arrows in the comments), the editors keep file units. Per-part
// arrays have 73 entries: 0-7 propellers and thrust points, 8-15 wings 1-4
// (left even), 16-17 horizontal stabiliser, 18-19 fins, 20-27 further wings,
// 28-43 pylons, 44-66 bodies, 67-72 landing gear.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/records/airfoil.h"
#include "platform/records/wpn.h"

static_assert(std::endian::native == std::endian::little,
              "the design file body is the record's own bytes on a little-endian host");

inline constexpr int VEH_BODY_BYTES = 647096;  // the persistent part, the file body
inline constexpr int VEH_BODY_WORDS = VEH_BODY_BYTES / 4;


// Only int32_t, float and char arrays, in file order: no padding anywhere but
// the explicit ICAO_pad. Text fields are char (zero-terminated, zero-padded);
// one-byte flags are signed char.
struct veh_body_struct {
  // ---- identity, speed and load limits, lights, views, HUD and panel ----
  int32_t is_APL;  // flag: Byte-order flag: nonzero in a file written by a big-endian writer.
  char name[500];  // text: File name of the aircraft design.
  char path[500];  // text: Full path of the aircraft design file.
  char tailnum[40];  // text: Tail number (registration).
  char author[500];  // text: Name of the design's author; cut to 112 characters by the automatic settings.
  char descrip[500];  // text: Free description of the design; cut to 112 characters by the automatic settings.
  float Vmca_kts;  // kt: Minimum control speed with the critical engine out (Vmca); marks the airspeed indicator.
  float Vso_kts;  // kt: Stall speed in landing configuration (Vso); marks the airspeed indicator and the angle-of-attack display.
  float Vs_kts;  // kt: Stall speed clean (Vs); marks the airspeed indicator.
  float Vyse_kts;  // kt: Best single-engine rate-of-climb speed (Vyse); marks the airspeed indicator.
  float Vfe_kts;  // kt: Maximum speed with flaps extended (Vfe); airspeed indicator mark and flap over-speed warning.
  float Vle_kts;  // kt: Maximum speed with the landing gear extended (Vle); gear over-speed warning.
  float Vno_kts;  // kt: Maximum structural cruising speed (Vno); marks the airspeed indicator.
  float Vne_kts;  // kt: Never-exceed speed (Vne); airspeed indicator red line and over-speed warning.
  float Mmo;  // Mach: Maximum operating Mach number; converted to an indicated-speed limit with the local speed of sound for the ...
  float Gneg;  // g: Negative load limit as a positive number: with the over-g warning enabled, a normal load factor below ...
  float Gpos;  // g: Positive load limit: with the over-g warning enabled, a normal load factor above Gpos counts as an over-g.
  int32_t has_navlites;  // flag: The aircraft has navigation lights.
  float pe_xyz[3];  // ft → m (CG): Pilot's eye point: X right, Y up, Z aft of the reference point.
  int32_t has_lanlite1;  // flag: Landing light 1 fitted.
  float lanlite1_xyz[3];  // ft → m (CG): Position of landing light 1 (X, Y, Z).
  int32_t has_lanlite2;  // flag: Landing light 2 fitted.
  float lanlite2_xyz[3];  // ft → m (CG): Position of landing light 2.
  int32_t has_taxilite;  // flag: Taxi light fitted (the third landing light).
  float lanlite3_xyz[3];  // ft → m (CG): Position of the taxi light.
  int32_t has_fuserb1;  // flag: Fuselage beacon 1 fitted.
  float fuserb1_xyz[3];  // ft → m (CG): Position of fuselage beacon 1.
  int32_t has_fuserb2;  // flag: Fuselage beacon 2 fitted.
  float fuserb2_xyz[3];  // ft → m (CG): Position of fuselage beacon 2.
  int32_t has_taillite;  // flag: Tail light fitted.
  float taillite_xyz[3];  // ft → m (CG): Position of the tail light.
  int32_t has_refuel;  // flag: The aircraft has in-flight refuelling equipment, drawn at refuel_xyz.
  float refuel_xyz[3];  // ft → m (CG): Position of the refuelling probe.
  float yawstring_x;  // px: Horizontal position of the yaw string drawn on the windshield, in panel pixels.
  float yawstring_y;  // px: Vertical position of the yaw string, in panel pixels.
  float HUD_ctr_x;  // px: Horizontal centre of the forward view and of the head-up display drawn on it, in panel pixels.
  float HUD_ctr_y_OLD;  // px: Vertical view centre of older designs; the automatic settings move it into HUD_ctr_y[0] when that is 0.
  float HUD_del_x;  // px: Width of the HOOPS HUD; must not be 0 when has_HOOPS_HUD is set (design checks).
  float HUD_del_y;  // px: Height of the HOOPS HUD.
  int32_t lan_lite_steers;  // flag: The landing light turns with the steering angle of the steering gear (steer_gear).
  float lan_lite_power;  // ratio: Brightness of the landing light's ground illumination.
  float lan_lite_width;  // deg: Beam width of the landing light.
  float lan_lite_the_ref;  // deg: Pitch of the landing light beam relative to the aircraft.
  float stall_warn_aoa;  // deg: Angle of attack at which the stall warning sounds; also marks the angle-of-attack display and the HUD.
  float tow_hook_Y;  // ft → m (CG): Height of the tow hook (glider tow line attachment).
  float tow_hook_Z;  // ft → m (CG): Longitudinal position of the tow hook.
  float win_hook_Y;  // ft → m (CG): Height of the winch hook (winch launch attachment).
  float win_hook_Z;  // ft → m (CG): Longitudinal position of the winch hook.
  int32_t has_HOOPS_HUD;  // code: Head-up display kind: nonzero selects the HOOPS HUD drawn over the view, sized by HUD_del_x and HUD_del_y ...
  int32_t cockpit_type;  // code: Default panel picture used when the aircraft has no panel of its own: 0 ...
  int32_t asi_is_kts;  // flag: Speed instruments read knots when nonzero, statute miles per hour when 0.
  int32_t warn1_EQ;  // flag: Warning system 1 fitted (a cockpit warning the systems and navigation code evaluate).
  int32_t warn2_EQ;  // flag: Warning system 2 fitted.
  int32_t is_glossy;  // flag: The aircraft's skin is drawn glossy (specular lighting).
  int32_t draw_geo_frnt_views;  // flag: Draw the aircraft's own geometry in the forward views.
  int32_t draw_geo_side_views;  // flag: Draw the aircraft's own geometry in the side views.
  int32_t ins_type[300];  // code: Instrument type in each of the 300 panel slots; -1 marks an empty slot.
  float ins_size[300];  // ratio: Scale of the instrument in each panel slot.
  float ins_x[300];  // px: Horizontal position of each panel slot's instrument, in panel pixels.
  float ins_y[300];  // px: Vertical position of each panel slot's instrument, in panel pixels.
  int32_t cus_rnd_use[50];  // flag: Per gauge kind (index = the gauge kind's fixed number): use the aircraft's own round-gauge scale below ...
  float cus_rnd_lo_val[50];  // value: Per gauge kind: value at the low end of the custom round scale.
  float cus_rnd_hi_val[50];  // value: Per gauge kind: value at the high end of the custom round scale.
  float cus_rnd_lo_ang[50];  // deg: Per gauge kind: needle angle for cus_rnd_lo_val.
  float cus_rnd_hi_ang[50];  // deg: Per gauge kind: needle angle for cus_rnd_hi_val.
  int32_t cus_rnd_mirror[50];  // flag: Per gauge kind: the needles of odd-numbered engines move mirrored.
  int32_t cus_rnd_label[50];  // flag: Per gauge kind: label flag of the custom round scale, edited by the aircraft editor; not read by the ...
  int32_t cus_dig_use[50];  // flag: Per gauge kind: use a custom digital readout; edited by the aircraft editor, not read by the simulator's ...
  float cus_dig_offset[50];  // value: Per gauge kind: offset of the custom digital readout (editor only).
  float cus_dig_scale[50];  // ratio: Per gauge kind: scale of the custom digital readout (editor only).
  int32_t cus_dig_dig[50];  // count: Per gauge kind: number of digits of the custom digital readout (editor only).
  int32_t cus_dig_dec[50];  // count: Per gauge kind: number of decimals of the custom digital readout (editor only).

  // ---- engines and propellers ----
  int32_t num_engines;  // count: Number of engines, 0 to 8; engine en is described by the [8] arrays at index en.
  int32_t num_thrustpoints;  // count: Number of thrust points (propellers or rotors and jets), at least num_engines; thrust points at or above ...
  float throt_max_FWD;  // ratio: Largest throttle position available forward, 0 to 1; must not be 0 when there are engines (design checks).
  float throt_max_REV;  // ratio: Largest throttle position available in reverse, 0 to 1; must not be 0 when reverse thrust is fitted and ...
  float idle_rat[2];  // ratio: Idle throttle ratios, indexed by the low or high idle setting.
  int32_t props_linked;  // flag: All propellers are linked to one shaft (they turn together).
  int32_t beta_prop_EQ;  // flag: The propellers have a beta range, used by the throttle handling.
  int32_t auto_feather_EQ;  // flag: Automatic feathering of a failed engine's propeller fitted.
  int32_t rev_thrust_EQ;  // flag: Reverse thrust fitted.
  int32_t drive_by_wire_EQ;  // flag: Computer-governed engine controls (automatic mixture and speed limiting).
  float feathered_pitch;  // deg: Blade pitch of a feathered propeller.
  float reversed_pitch;  // deg: Blade pitch of a propeller in reverse.
  float rotor_mi_rat;  // ratio: Rotor moment-of-inertia ratio; the loader uses it in the propeller mass and inertia it derives.
  float tip_weight;  // lb → kg: Weight at each rotor blade tip, added to the blades' inertia.
  float tip_mach_des_100;  // Mach: Design blade-tip Mach number of the rotor at the full governor setting, read by the autopilot and control ...
  float tip_mach_des_50;  // Mach: Design blade-tip Mach number of the rotor at the half governor setting (as tip_mach_des_100).
  float power_max;  // hp → W: Maximum power of each reciprocating, turbine or electric engine; must not be 0 for those engine types ...
  float crit_alt_prop;  // ft → m: Critical altitude of the propeller engines (highest altitude at which full power is available).
  float MP_max;  // inHg: Maximum manifold pressure of reciprocating engines; must not be 0 (design checks: "probably 29.92 for ...
  float trq_max_eng;  // N·m (set at load): Maximum engine torque.
  float RSC_idlespeed_ENGN;  // rpm → rad/s: Engine idle speed; must be below RSC_redline_ENGN and not 0 (design checks).
  float RSC_redline_ENGN;  // rpm → rad/s: Engine red-line (maximum) speed; must not be 0.
  float RSC_idlespeed_PROP;  // rad/s (set at load): Propeller idle speed: the loader sets it to RSC_idlespeed_ENGN / prop_gear_rat[0].
  float RSC_redline_PROP;  // rad/s (set at load): Propeller red-line speed: RSC_redline_ENGN / prop_gear_rat[0], set by the loader.
  float RSC_mingreen_ENGN;  // rpm → rad/s: Lower end of the engine speed's green arc.
  float RSC_maxgreen_ENGN;  // rpm → rad/s: Upper end of the engine speed's green arc.
  float RSC_mingreen_PROP;  // rad/s (set at load): Lower end of the propeller speed's green arc: RSC_mingreen_ENGN / prop_gear_rat[0], set by the loader.
  float RSC_maxgreen_PROP;  // rad/s (set at load): Upper end of the propeller speed's green arc: RSC_maxgreen_ENGN / prop_gear_rat[0], set by the loader.
  int32_t has_press_controls;  // flag: The panel carries pressurisation controls (derived from the panel by the automatic settings).
  float throt_time_prop;  // s: Time the throttle in use of propeller engines takes to follow the throttle lever through its full range ...
  float trans_loss;  // ratio: Transmission friction of the propeller drive as a share of trq_max_eng.
  float thrust_max;  // lbf → N: Maximum thrust of each jet engine at sea-level density; must not be 0 for jets (design checks).
  float burner_inc;  // lbf → N: Thrust the afterburner adds (at sea-level density).
  float max_mach_eff;  // Mach: Mach number above which a jet's inlet loses efficiency.
  float face_jet;  // ft² → m²: Inlet face area of each jet engine; must not be 0 for jets (design checks).
  float throt_time_jet;  // s: Time the throttle in use of jet engines takes to follow the throttle lever through its full range (filled ...
  float lift_fan_rat;  // ratio: Share of a jet's thrust that drives the lift fans (thrust points of prop_type 6;).
  float rock_max_sl;  // lbf → N: Rocket thrust at sea level; must not be 0 for rockets (design checks).
  float rock_max_opt;  // lbf → N: Rocket thrust at its optimum altitude.
  float rock_max_vac;  // lbf → N: Rocket thrust in vacuum.
  float rock_h_opt;  // ft → m: Optimum altitude of the rocket nozzle.
  float face_rocket;  // ft² → m²: Nozzle exit area of each rocket.
  int32_t engn_type[8];  // code: Engine kind of each engine: 0 reciprocating carburetted, 1 reciprocating injected, 2 free-turbine ...
  int32_t prop_type[8];  // code: Kind of each thrust point's disc, 0 to 9: 3 and 7 rotors (3 with collective pitch), 5 a tail rotor, 6 a ...
  float engn_mass[8];  // kg (set at load): Mass of each engine; the simulator's loader sets it, the stored value is not used there.
  int32_t prop_clutch_EQ[8];  // flag: Each propeller has a clutch.
  float prop_gear_rat[8];  // ratio: Gear ratio between engine and propeller (engine speed / propeller speed).
  float prop_dir[8];  // sign: Turning sense of each propeller: greater than 0 clockwise, otherwise counter-clockwise; the value also ...
  float num_blades[8];  // count: Number of blades of each propeller (float).
  float SFC[8];  // lb/(hp·h), lb/(lbf·h) → converted at load: Specific fuel consumption of each engine: per horsepower for propeller engines (types 0, 1, 2, 3, 8), per ...
  float vert_cant_init[8];  // deg: Vertical cant of each thrust line (the disc's tilt up or down) at zero vectoring.
  float side_cant_init[8];  // deg: Side cant of each thrust line at zero vectoring.
  float min_pitch[8];  // deg: Finest blade pitch of each propeller; must differ from max_pitch for variable-pitch propellers and rotors ...
  float max_pitch[8];  // deg: Coarsest blade pitch of each propeller.
  float des_rpm_prp[8];  // rpm → rad/s: Design propeller speed, used by the aircraft editor to lay out the blade twist.
  float des_kts_prp[8];  // kt: Design airspeed of the propeller blade, for the editor's blade layout.
  float des_kts_acf[8];  // kt: Design airspeed of the aircraft, for the editor's blade layout.
  float prop_mass[8];  // kg (set at load): Mass of each propeller; derived by the loader from the blade count, the stored value is not used there.
  float mi_prop_rpm[8];  // set at load: Moment of inertia of each propeller, derived by the loader.
  float mi_engn_rpm[8];  // set at load: Moment of inertia of each engine's rotating parts, derived by the loader.
  float discarea[8];  // m² (set at load): Disc area of each propeller, derived by the loader (pi times the radius squared).
  float ringarea[8][10];  // m² (set at load): Area of each of the 10 annular rings of each propeller disc, derived by the loader.
  float bladesweep[8][10];  // deg: Sweep of each of the 10 rings (blade elements) of each propeller.
  float starter_rat;  // ratio: Strength of the engine starters.
  float battery_rat;  // ratio: Size of the battery.
  int32_t ff_hydraulic;  // flag: The controls are hydraulically boosted (force feedback; the systems display shows the hydraulic system).
  int32_t ff_stickshaker;  // flag: A stick shaker is fitted (force feedback).
  float manual_reversion_rat;  // ratio: Share of control authority left when the hydraulic boost fails (manual reversion), read by the autopilot ...
  float max_press_diff;  // psi → Pa: Maximum cabin pressure differential.

  // ---- parts: airfoils, wing geometry, control surfaces, downwash ----
  int32_t part_eq[73];  // flag: The part is present (parts 8 to 72; propeller parts 0 to 7 follow the engine and thrust point counts instead).
  char Rafl0[73][40];  // text: File name of the root airfoil for Reynolds set 0 of each part (parts 0 to 43), looked up in the airfoils ...
  char Rafl1[73][40];  // text: File name of the root airfoil for Reynolds set 1.
  char Tafl0[73][40];  // text: File name of the tip airfoil for Reynolds set 0.
  char Tafl1[73][40];  // text: File name of the tip airfoil for Reynolds set 1.
  int32_t els[73];  // count: Number of spanwise elements of the part, at most 10.
  float Xarm[73];  // ft → m: Lateral position of the part's root (of a propeller: its hub), positive right.
  float Yarm[73];  // ft → m (CG): Height of the part's root.
  float Zarm[73];  // ft → m (CG): Longitudinal position of the part's root, positive aft.
  float Croot[73];  // ft → m: Chord at the root; must not be 0 for a present lifting surface with a span (design checks).
  float Ctip[73];  // ft → m: Chord at the tip.
  float semilen_SEG[73];  // ft → m: Length of the part from root to tip (semi-span of a wing part, blade length of a propeller).
  float semilen_JND[73];  // ft → m: Semi-span of the whole wing the part belongs to (its joined span), used for the part's aspect ratio and ...
  float element_len[73];  // ft → m: Spanwise length of one element: semilen_SEG / els (automatic settings; the loader recomputes it).
  float X_body_aero[73];  // m (set at load): Lateral position of each body's aerodynamic centroid relative to the centre of gravity, computed by the ...
  float Y_body_aero[73];  // m (set at load): Height of each body's aerodynamic centroid relative to the centre of gravity (as X_body_aero).
  float Z_body_aero[73];  // m (set at load): Longitudinal position of each body's aerodynamic centroid relative to the centre of gravity (as X_body_aero).
  float dihed1[73];  // deg: Dihedral of the part; the loader wraps it into -180 to 180.
  float dihed2[73];  // deg: Second dihedral of a part with variable dihedral (the other end of its travel); wrapped like dihed1.
  float dihednow[73];  // deg: Current dihedral, moved between dihed1 and dihed2 during flight; set at load.
  int32_t vardihed[73];  // flag: The part has variable dihedral.
  int32_t vardihedEQ;  // flag: Some present wing part has variable dihedral (automatic settings).
  float sweep1[73];  // deg: Sweep of the part; the loader wraps it into -180 to 180.
  float sweep2[73];  // deg: Second sweep of a part with variable sweep (the other end of its travel); wrapped like sweep1.
  float sweepnow[73];  // deg: Current sweep, moved between sweep1 and sweep2 in flight; set at load.
  int32_t varsweep[73];  // flag: The part has variable sweep.
  int32_t varsweepEQ;  // flag: Some present wing part has variable sweep (automatic settings).
  float e[73];  // ratio (set at load): Span (Oswald) efficiency of the part, derived by the loader.
  float AR[73];  // ratio (set at load): Aspect ratio of the part, derived by the loader.
  float al_D_al0[73];  // ratio (set at load): Ratio of the part's effective angle of attack to its section's (aspect-ratio effect), derived by the loader.
  float cl_D_cl0[73];  // ratio (set at load): Ratio of the part's lift coefficient to its section's, derived by the loader.
  float cm_D_cm0[73];  // ratio (set at load): Ratio of the part's moment coefficient to its section's, derived by the loader.
  float delta_fac[73];  // ratio: Delta-wing factor 0 to 1 of the part: how far sweep is ignored for the in-plane airspeed, and how far the ...
  float spec_wash[73];  // deg (set at load): Downwash the part throws per unit of element lift coefficient, derived by the loader.
  float alpha_max[73];  // deg (set at load): Angle of attack above which the part counts as stalled, derived by the loader.
  float slat_effect[73];  // ratio (set at load): Lift and stall-angle factor of a fully extended slat on the part, derived by the loader.
  float s[73][10];  // ft² → m²: Area of each element of a wing or propeller part (automatic settings).
  float mac[73][10];  // ft → m: Mean aerodynamic chord of each element (automatic settings).
  float incidence[73][10];  // deg: Built-in incidence of each element; of a propeller part, the blade twist of each ring, added to the blade ...
  int32_t ail1[73][10];  // flag: Element carries aileron set 1.
  float ail1_elR[73];  // index: First element of the part carrying aileron set 1, 10 when none (automatic settings).
  float ail1_elT[73];  // index: One past the last element carrying aileron set 1, 0 when none (automatic settings).
  float ail1_cratR;  // ratio: Chord ratio of aileron set 1 at the root (fraction of the local chord).
  float ail1_cratT;  // ratio: Chord ratio of aileron set 1 at the tip.
  float ail1_up;  // deg: Upward deflection of aileron set 1.
  float ail1_dn;  // deg: Downward deflection of aileron set 1.
  int32_t ail2[73][10];  // flag: Element carries aileron set 2.
  float ail2_elR[73];  // index: First element carrying aileron set 2 (as ail1_elR).
  float ail2_elT[73];  // index: One past the last element carrying aileron set 2.
  float ail2_cratR;  // ratio: Chord ratio of aileron set 2 at the root.
  float ail2_cratT;  // ratio: Chord ratio of aileron set 2 at the tip.
  float ail2_up;  // deg: Upward deflection of aileron set 2.
  float ail2_dn;  // deg: Downward deflection of aileron set 2.
  int32_t elev[73][10];  // flag: Element carries an elevator.
  float elev_elR[73];  // index: First element carrying the elevator.
  float elev_elT[73];  // index: One past the last element carrying the elevator.
  float elev_cratR;  // ratio: Elevator chord ratio at the root.
  float elev_cratT;  // ratio: Elevator chord ratio at the tip.
  float elev_up;  // deg: Upward elevator deflection.
  float elev_dn;  // deg: Downward elevator deflection.
  int32_t rudd[73][10];  // flag: Element carries a rudder.
  float rudd_elR[73];  // index: First element carrying the rudder.
  float rudd_elT[73];  // index: One past the last element carrying the rudder.
  float rudd_cratR;  // ratio: Rudder chord ratio at the root.
  float rudd_cratT;  // ratio: Rudder chord ratio at the tip.
  float rudd_lr;  // deg: Rudder deflection to either side.
  int32_t spo1[73][10];  // flag: Element carries spoiler set 1.
  float spo1_elR[73];  // index: First element carrying spoiler set 1.
  float spo1_elT[73];  // index: One past the last element carrying spoiler set 1.
  float spo1_cratR;  // ratio: Chord ratio of spoiler set 1 at the root.
  float spo1_cratT;  // ratio: Chord ratio of spoiler set 1 at the tip.
  float spo1_up;  // deg: Deflection of spoiler set 1.
  int32_t yawb[73][10];  // flag: Element carries a yaw brake (split drag rudder).
  float yawb_elR[73];  // index: First element carrying the yaw brake.
  float yawb_elT[73];  // index: One past the last element carrying the yaw brake.
  float yawb_cratR;  // ratio: Yaw brake chord ratio at the root.
  float yawb_cratT;  // ratio: Yaw brake chord ratio at the tip.
  float yawb_ud;  // deg: Yaw brake deflection (each half, up and down).
  int32_t sbrk[73][10];  // flag: Element carries a speed brake.
  float sbrk_elR[73];  // index: First element carrying the speed brake.
  float sbrk_elT[73];  // index: One past the last element carrying the speed brake.
  float sbrk_cratR;  // ratio: Speed brake chord ratio at the root.
  float sbrk_cratT;  // ratio: Speed brake chord ratio at the tip.
  float sbrk_up;  // deg: Speed brake deflection.
  int32_t sbrkEQ;  // flag: The aircraft has speed brakes: wing speed brakes or a body speed brake of brake_area > 0.1 (automatic ...
  int32_t flap[73][10];  // flag: Element carries a flap.
  float flap_elR[73];  // index: First element carrying the flap.
  float flap_elT[73];  // index: One past the last element carrying the flap.
  float flap_cratR;  // ratio: Flap chord ratio at the root.
  float flap_cratT;  // ratio: Flap chord ratio at the tip.
  float flap_dn[8];  // deg: Flap deflection at each detent 0 to 7; flap_dn[flap_detents] is the full deflection and must not be 0 when ...
  int32_t flapEQ;  // flag: The aircraft has flaps, or ailerons that droop with the flaps (automatic settings).
  int32_t slat[73][10];  // flag: Element carries a slat.
  float slat_inc;  // deg: Incidence change of a fully extended slat.
  int32_t slatEQ;  // flag: The aircraft has slats (automatic settings).
  int32_t inc_ail1[73][10];  // flag: The element's incidence moves with aileron set 1 (the whole element acts as the surface;).
  int32_t inc_ail2[73][10];  // flag: The element's incidence moves with aileron set 2.
  int32_t inc_elev[73][10];  // flag: The element's incidence moves with the elevator (all-moving tail).
  int32_t inc_rudd[73][10];  // flag: The element's incidence moves with the rudder (all-moving fin).
  int32_t inc_vect[73][10];  // flag: The element's incidence moves with thrust vectoring (tilt wing).
  int32_t inc_trim[73][10];  // flag: The element's incidence moves with the pitch trim (trimming stabiliser).
  int32_t in_downwash[73][73][10];  // flag (set at load): in_downwash[p][q][el]: element el of part p lies in the downwash of part q (parts 8 to 27), set by the loader.

  // ---- bodies, landing gear, flaps, weights, tanks, special controls, vectoring, rotors, artificial stability ----
  float body_r[73];  // ft → m: Reference radius of each body (used by its mass, inertia and area estimate and by the flight model).
  float body_X[73][20][18];  // ft → m: Lateral coordinate of each body surface point: [part][station 0..19][point 0..17 around the ...
  float body_Y[73][20][18];  // ft → m: Vertical coordinate of each body surface point (indexed as body_X).
  float body_Z[73][20][18];  // ft → m: Longitudinal coordinate of each body surface point (indexed as body_X).
  int32_t gear_type[73];  // code: Kind of each landing gear part (parts 67 to 72): 1 is a skid; the flight model distinguishes codes 1 to 7.
  float gear_latE[73];  // deg: Lateral angle of the gear leg when extended.
  float gear_lonE[73];  // deg: Longitudinal angle of the gear leg when extended.
  float gear_axiE[73];  // deg: Angle of the leg about its own axis when extended.
  float gear_latR[73];  // deg: Lateral angle of the gear leg when retracted.
  float gear_lonR[73];  // deg: Longitudinal angle of the gear leg when retracted.
  float gear_axiR[73];  // deg: Angle of the leg about its own axis when retracted.
  float gear_latN[73];  // deg: Current lateral angle of the gear leg, between the extended and retracted angles (run-time state stored ...
  float gear_lonN[73];  // deg: Current longitudinal angle of the gear leg (as gear_latN).
  float gear_axiN[73];  // deg: Current angle of the gear leg about its own axis (as gear_latN).
  float gear_xnodef[73];  // ft (recomputed in m): Lateral position of the wheel axle with no strut deflection.
  float gear_ynodef[73];  // ft (recomputed in m): Height of the wheel axle with no strut deflection (as gear_xnodef).
  float gear_znodef[73];  // ft (recomputed in m): Longitudinal position of the wheel axle with no strut deflection (as gear_xnodef).
  float gear_leglen[73];  // ft → m: Length of the gear leg.
  float tire_radius[73];  // ft → m: Tire radius; must not be below 0.001 for a present gear part (design checks).
  float tire_swidth[73];  // ft → m: Tire width (used for the tire's inertia and its drawing).
  float gearcon[73];  // lb/ft → N/m: Spring constant of each gear strut.
  float geardmp[73];  // lb·s/ft → N·s/m: Damping constant of each gear strut (converted with the same factor as gearcon).
  float gear_deploy[73];  // ratio: Extension of each gear part, 0 retracted to 1 extended; moved toward the gear handle every frame.
  float gearstatdef[73];  // ft → m: Static deflection of each gear strut under the aircraft's weight.
  float dummy[73];  // Unused, zero.
  int32_t gear_steers[73];  // flag: The gear part steers.
  float gear_cyctim[73];  // s: Time each gear part takes to extend or retract (filled by the automatic settings when 0).
  float fuse_cd;  // ratio: Zero-lift drag coefficient of the bodies.
  float hstb_trim_up;  // deg: Upward travel of the trimming horizontal stabiliser (elements marked inc_trim).
  float hstb_trim_dn;  // deg: Downward travel of the trimming horizontal stabiliser.
  int32_t flap_type;  // code: Flap kind, used by the flap drawing and geometry.
  int32_t con_smooth;  // code: Control effectiveness class 0 to 3.
  int32_t flap_detents;  // count: Number of the last flap detent, 0 to 7.
  float flap_deftime;  // s: Time the flaps take to travel their full range (filled by the automatic settings when 0).
  float flap_cl;  // ratio: Lift coefficient the full flap adds.
  float flap_cd;  // ratio: Drag coefficient the full flap adds.
  float flap_cm;  // ratio: Pitching-moment coefficient the full flap adds.
  float blown_flap_add_speed;  // kt → m/s: Airspeed the jet exhaust adds over blown surfaces at full throttle.
  float blown_flap_throt_red;  // ratio: Share of a jet's thrust taken by the flap blowing at full engagement.
  float blown_flap_min_engag;  // ratio: Flap extension from which the flap blowing engages.
  int32_t blow_all_controls;  // flag: The blowing also acts on aileron, elevator and rudder elements, not only on flaps.
  int32_t gear_retract;  // flag: The landing gear retracts.
  float nw_steerdeg1;  // deg: Steering angle of the steering gear at low speed; below 0.01 the wheel castors.
  float nw_steerdeg2;  // deg: Steering angle of the steering gear at high speed.
  float nw_cutoff_omega;  // kt → rad/s: Speed at which the steering angle changes from nw_steerdeg1 to nw_steerdeg2; the loader converts the speed ...
  float nw_side_k;  // lbf → N: Side-force constant of the nose wheel.
  float gear_door_size;  // ratio: Size of the gear doors drawn.
  float water_rud_longarm;  // ft → m: Longitudinal arm of the water rudder.
  float water_rud_area;  // ft² → m²: Area of the water rudder.
  float water_rud_maxdef;  // deg: Maximum deflection of the water rudder.
  float roll_co;  // ratio: Rolling friction coefficient of the wheels.
  float brake_co;  // ratio: Braking friction coefficient of the wheels.
  int32_t gear_door_typ[10];  // code: Kind of each of the 10 gear doors (0 none).
  float gear_door_loc[10][3];  // ft → m (CG): Hinge position of each gear door (X, Y, Z).
  float gear_door_geo[10][4][3];  // ft → m: Shape of each gear door: 4 corner points of 3 coordinates each.
  float gear_door_axi_rot[10];  // deg: Rotation of each gear door's hinge axis.
  float gear_door_ext_ang[10];  // deg: Opening angle of each gear door with the gear extended.
  float gear_door_ret_ang[10];  // deg: Angle of each gear door with the gear retracted.
  float gear_door_ang_now[10];  // deg: Current angle of each gear door (run-time state stored with the design).
  float cgY;  // ft: Height of the design's centre of gravity.
  float cgZ;  // ft: Longitudinal position of the design's centre of gravity.
  float cgZ_fwd;  // ft → m (CG): Forward limit of the centre of gravity.
  float cgZ_aft;  // ft → m (CG): Aft limit of the centre of gravity.
  float m_empty;  // lb → kg: Empty mass; must not be 0 nor above m_max (design checks).
  float m_fuel_tot;  // lb → kg: Mass of fuel with all tanks full.
  float m_jettison;  // lb → kg: Jettisonable load (for a water bomber, the capacity of its water tank).
  float m_max;  // lb → kg: Maximum take-off mass; must not be 0 (design checks).
  float m_displaced;  // lb → kg: Mass of the water the aircraft displaces (buoyancy of a craft that floats).
  float Jxx_unitmass;  // ft → m²: Radius of gyration in pitch.
  float Jyy_unitmass;  // ft → m²: Radius of gyration in yaw (as Jxx_unitmass).
  float Jzz_unitmass;  // ft → m²: Radius of gyration in roll (as Jxx_unitmass).
  int32_t num_tanks;  // count: Number of fuel tanks, 0 to 3.
  float tank_rat[3];  // ratio: Share of the total fuel held by each tank; over the tanks in use they must add up to 1 within 0.005 ...
  float tank_X[3];  // ft → m: Lateral position of each tank.
  float tank_Y[3];  // ft → m (CG): Height of each tank.
  float tank_Z[3];  // ft → m (CG): Longitudinal position of each tank.
  int32_t jett_is_slung;  // flag: The jettisonable load hangs on a sling line below the aircraft instead of being carried inside.
  int32_t jett_is_water;  // flag: The jettisonable load is water that the aircraft scoops and dumps (water bomber).
  float jett_len;  // ft → m: Length of the sling line.
  float jett_xyz[3];  // ft → m (CG): Position of the sling hook or of the jettisoned load's release point.
  float flap_roll;  // ratio: Roll control applied through flap deflection (flaps used as ailerons).
  float flap_ptch;  // ratio: Pitch control applied through flap deflection.
  float mass_shift;  // lb → kg: Mass moved by weight-shift control.
  float mass_shift_dx;  // ft → m: Lateral travel of the weight-shift mass at full roll input.
  float mass_shift_dz;  // ft → m: Longitudinal travel of the weight-shift mass at full pitch input.
  float wing_tilt_ptch;  // deg: Tilt of the wing parts in pitch at full pitch input.
  float wing_tilt_roll;  // deg: Tilt of the wing parts in roll at full roll input.
  float tvec_ptch;  // deg: Thrust vectoring in pitch at full pitch input.
  float tvec_roll;  // deg: Thrust vectoring in roll at full roll input.
  float tvec_hdng;  // deg: Thrust vectoring in yaw at full yaw input.
  float jato_Y;  // ft → m (CG): Height of the take-off rockets (JATO).
  float jato_Z;  // ft → m (CG): Longitudinal position of the take-off rockets.
  float jato_theta;  // deg: Pitch of the take-off rockets' thrust line.
  float jato_thrust;  // lbf → N: Thrust of the take-off rockets.
  float jato_dur;  // s: Burn time of the take-off rockets.
  float jato_sfc;  // lb/(lbf·h): Specific fuel consumption of the take-off rockets (their propellant mass is thrust × jato_sfc / 3600 / g ...
  float stab_roll;  // ratio: Share of roll input applied as differential deflection of the elevators (left and right opposite).
  float stab_hdng;  // ratio: Share of yaw input applied as differential deflection of the elevators.
  float elev_with_flap_rat;  // ratio: Elevator deflection added per unit of flap extension (automatic pitch compensation).
  float ail1_pitch;  // ratio: Share of pitch input applied through aileron set 1 (elevons).
  float ail1_flaps;  // ratio: Share of flap extension applied through aileron set 1 (flaperons); above 0.01 the ailerons count as flaps.
  float ail2_pitch;  // ratio: Share of pitch input applied through aileron set 2.
  float ail2_flaps;  // ratio: Share of flap extension applied through aileron set 2.
  float ail2_vmax;  // kt: Cutout speed of aileron set 2: above it the set no longer deflects; must not be below 0.01 when the set ...
  float diff_thro_hdng;  // ratio: Differential throttle applied with yaw input.
  int32_t phase_ptch_tvect_in_at_90;  // flag: Pitch thrust vectoring is phased in when the vectoring angle is at 90 degrees.
  int32_t phase_ptch_tvect_in_at_00;  // flag: Pitch thrust vectoring is phased in when the vectoring angle is at 0 degrees.
  int32_t sbrk_on_td_EQ;  // flag: Speed brakes deploy automatically at touchdown.
  int32_t fbrk_on_td_EQ;  // flag: Wheel brakes apply automatically at touchdown (autobrake).
  int32_t sweep_with_flaps_EQ;  // flag: Wing sweep follows the flaps automatically.
  int32_t flaps_with_gear_EQ;  // flag: Flaps follow the gear automatically.
  int32_t slat_with_stall_EQ;  // flag: Slats deploy automatically near the stall.
  int32_t anti_ice_EQ;  // flag: Anti-ice system fitted.
  int32_t arresting_EQ;  // flag: Arresting hook fitted.
  int32_t revt_on_td_EQ;  // flag: Reverse thrust engages automatically at touchdown.
  int32_t warn_gear_EQ;  // flag: Gear warning horn fitted.
  int32_t warn_lorot_EQ;  // flag: Low rotor speed warning fitted.
  int32_t auto_trim_EQ;  // flag: Automatic pitch trim fitted.
  int32_t flaps_with_vec_EQ;  // flag: Flaps follow thrust vectoring automatically.
  float brake_area;  // ft² → m²: Area of the body speed brake; above 0.1 the aircraft has speed brakes.
  float brake_Y;  // ft → m (CG): Height of the body speed brake.
  float brake_Z;  // ft → m (CG): Longitudinal position of the body speed brake.
  float chute_area;  // ft² → m²: Area of the drag chute.
  float chute_Y;  // ft → m (CG): Height of the drag chute's attachment.
  float chute_Z;  // ft → m (CG): Longitudinal position of the drag chute's attachment.
  int32_t vect_EQ;  // flag: Thrust vectoring fitted.
  int32_t auto_rpm_with_tvec;  // flag: Propeller speed is set automatically with thrust vectoring.
  int32_t hide_prop_at_90_vect;  // flag: Propeller discs vectored to 90 degrees or more are hidden and count as absent in the simulator.
  float vect_rate;  // deg/s → ratio/s: Speed of thrust vectoring; the loader divides it by the vectoring range (vect_max_disc - vect_min_disc), ...
  float vect_min_disc;  // deg: Smallest tilt of the thrust vector (disc); the vectoring range is vect_min_disc to vect_max_disc.
  float vect_max_disc;  // deg: Largest tilt of the thrust vector.
  float vectarmY;  // ft → m: Height of the pivot of the vectoring nacelle (vector arm) above the part's root.
  float vectarmZ;  // ft → m: Longitudinal position of the vectoring nacelle's pivot.
  float cyclic_def_elev;  // deg: Rotor cyclic pitch deflection at full pitch input.
  float cyclic_def_ailn;  // deg: Rotor cyclic pitch deflection at full roll input.
  float flap_arm;  // ft → m: Offset of the rotor blades' flapping hinge.
  float delta3;  // deg: Delta-3 angle of the rotor blades' flapping hinge.
  float puff_LMN[3];  // ft·lb → N·m: Moments of the reaction-control (puffer) jets at full input, about the roll, pitch and yaw axes (L, M, N).
  float puff_xyz[3];  // lbf → N: Forces of the reaction-control jets at full input along the X, Y and Z axes.
  float stab_delinc_to_Vne;  // deg: Incidence change of the trimming stabiliser at the never-exceed speed (speed-dependent stabiliser incidence).
  float tail_with_coll;  // ratio: Tail rotor pitch added with collective (torque compensation).
  float diff_coll_with_roll;  // ratio: Differential collective applied with roll input (rotors side by side).
  float diff_coll_with_hdng;  // ratio: Differential collective applied with yaw input.
  float diff_coll_with_ptch;  // ratio: Differential collective applied with pitch input (tandem rotors).
  float diff_cycl_with_hdng_lon;  // ratio: Differential longitudinal cyclic applied with yaw input.
  float diff_cycl_with_hdng_lat;  // ratio: Differential lateral cyclic applied with yaw input.
  float rotor_trim_max_fwd;  // deg: Forward limit of the rotor trim.
  float rotor_trim_max_aft;  // deg: Aft limit of the rotor trim.
  float AShiV_old_all;  // kt: Speed above which the high-speed artificial stability acts, as older designs stored it for all axes; ...
  float ASloV_old_all;  // kt: Speed below which the low-speed artificial stability acts, as older designs stored it; copied into the ...
  float ASlo_max_thedot;  // deg/s: Low-speed artificial stability: largest pitch rate commanded.
  float ASlo_thedot_k;  // ratio: Low-speed artificial stability: gain on the pitch rate error.
  float ASlo_max_psidot;  // deg/s: Low-speed artificial stability: largest yaw rate commanded.
  float ASlo_psidot_k;  // ratio: Low-speed artificial stability: gain on the yaw rate error.
  float ASlo_max_phidot;  // deg/s: Low-speed artificial stability: largest roll rate commanded.
  float ASlo_phidot_k;  // ratio: Low-speed artificial stability: gain on the roll rate error.
  float AShi_max_G;  // g: High-speed artificial stability: largest load factor commanded.
  float AShi_G_k;  // ratio: High-speed artificial stability: gain on the load factor error.
  float AShi_Gdot_k;  // ratio: High-speed artificial stability: gain on the load factor rate.
  float AShi_max_alpha;  // deg: High-speed artificial stability: largest angle of attack commanded.
  float AShi_alpha_k;  // ratio: High-speed artificial stability: gain on the angle-of-attack error.
  float AShi_alphadot_k;  // ratio: High-speed artificial stability: gain on the angle-of-attack rate.
  float AShi_max_beta;  // deg: High-speed artificial stability: largest sideslip commanded.
  float AShi_beta_k;  // ratio: High-speed artificial stability: gain on the sideslip error.
  float AShi_betadot_k;  // ratio: High-speed artificial stability: gain on the sideslip rate.
  float AShi_max_phidot;  // deg/s: High-speed artificial stability: largest roll rate commanded.
  float AShi_phidot_k;  // ratio: High-speed artificial stability: gain on the roll rate error.

  // ---- weapons, derived sizes, panel flags, sounds, trims, autopilot tuning and the rest ----
  char wpn_name[24][500];  // text: Weapon file name at each of the 24 weapon attach points; empty when nothing is attached.
  float x_wpn_att[24];  // ft → m: Lateral position of each weapon attach point.
  float y_wpn_att[24];  // ft → m (CG): Height of each weapon attach point.
  float z_wpn_att[24];  // ft → m (CG): Longitudinal position of each weapon attach point.
  float est_Vs_msc;  // m/s (set at load): Estimated stall speed, computed by the simulator's loader.
  float size_x;  // set at load: Lateral size of the aircraft's drawn geometry, computed by the geometry build-up.
  float size_z;  // set at load: Longitudinal size of the aircraft's drawn geometry, computed by the geometry build-up.
  float tire_s_contact;  // m² (set at load): Total tire contact area, computed by the loader (used for hydroplaning).
  float m_displaced_y;  // Height of the centre of buoyancy (the point the buoyancy of m_displaced acts at).
  float h_eqlbm;  // ft → m: Height of the centre of gravity above the ground when the aircraft rests on its gear; below 0.01 the ...
  float the_eqlbm;  // deg: Pitch attitude of the aircraft at rest on its gear (ground attitude).
  int32_t steer_gear;  // index: Gear part (67 to 72) that steers.
  int32_t is_skid_gear;  // flag: The landing gear is skids.
  int32_t cockpit_M;  // index: Object model of the cockpit object, -1 when none.
  float size_tot;  // set at load: Overall size of the aircraft's drawn geometry, computed by the geometry build-up.
  int32_t dummy3[3];  // Unused, zero.
  int32_t has_radalt;  // flag: The panel carries a radio altimeter (automatic settings).
  int32_t has_hsi;  // flag: The panel carries an HSI (automatic settings).
  int32_t has_radar;  // flag: The panel carries a moving map, radar or highway-in-the-sky display (automatic settings).
  int32_t has_SC_fd;  // flag: The panel carries a flight-director switch of the first kind (automatic settings).
  int32_t has_DC_fd;  // flag: The panel carries a flight-director switch of the second kind (automatic settings).
  int32_t has_stallwarn;  // flag: The panel carries a stall warning light (automatic settings).
  int32_t has_clutchswitch;  // flag: The panel carries a clutch switch (automatic settings).
  int32_t has_prerotate;  // flag: The panel carries a rotor pre-rotate switch (automatic settings).
  int32_t has_idlespeed;  // flag: The panel carries an idle-speed switch (automatic settings).
  int32_t has_FADECswitch;  // flag: The panel carries a FADEC switch (automatic settings).
  int32_t has_litemap_tex_1;  // flag: A first lit-texture (night lighting map) of the aircraft's paint exists; set when the geometry build-up ...
  int32_t has_tailrotor;  // flag: The aircraft has a tail rotor (automatic settings; only ever set, never cleared there).
  int32_t has_collective;  // flag: The aircraft has a main rotor with collective pitch (automatic settings).
  float snd_kias;  // kt: Reference airspeed of the wind sound (automatic settings: Vne_kts when below 1).
  float snd_rpm_prp;  // rpm: Reference propeller speed of the propeller sound (automatic settings when below 1).
  float snd_rpm_eng;  // rpm: Reference engine speed of the engine sound (automatic settings when below 1).
  float snd_n1;  // percent: Reference spool speed of the jet sound (automatic settings: 100 when below 1).
  float inc2[73];  // deg: Incidence change of a part with variable incidence at the full setting of the variable-geometry control; ...
  float incnow[73];  // deg: Current incidence change of each part with variable incidence.
  int32_t varinc[73];  // flag: The part has variable incidence.
  int32_t varincEQ;  // flag: Some present part has variable incidence (automatic settings).
  float rudd_with_ailn_rat;  // ratio: Rudder deflection added per unit of aileron input (aileron-rudder interconnect), read by the control mixing.
  float strut_comp[73];  // ft → m: Compression of each gear strut (run-time state stored with the design; the update of older designs sets 0 ...
  int32_t is_left[73];  // flag: The part lies on the left side (automatic settings).
  float lat_sign[73];  // sign: -1 for a left part, +1 otherwise (automatic settings).
  int32_t jett_is_acf;  // flag: The jettisoned load is drawn as an aircraft; edited and drawn by the aircraft editor only.
  int32_t collective_en;  // index: Thrust point whose rotor carries the collective (automatic settings).
  int32_t is_flying_stab;  // flag: The horizontal stabiliser is all-moving (automatic settings).
  float dummy4[6];  // Unused, zero.
  int32_t has_vvi_set;  // flag: The panel carries a vertical-speed select knob (automatic settings).
  float diff_thro_ptch;  // ratio: Differential throttle applied with pitch input.
  float diff_thro_roll;  // ratio: Differential throttle applied with roll input.
  int32_t phase_roll_tvect_in_at_90;  // flag: Roll thrust vectoring is phased in when the vectoring angle is at 90 degrees.
  int32_t phase_roll_tvect_in_at_00;  // flag: Roll thrust vectoring is phased in when the vectoring angle is at 0 degrees.
  int32_t phase_hdng_tvect_in_at_90;  // flag: Yaw thrust vectoring is phased in when the vectoring angle is at 90 degrees.
  int32_t phase_hdng_tvect_in_at_00;  // flag: Yaw thrust vectoring is phased in when the vectoring angle is at 0 degrees.
  int32_t has_asi_set;  // flag: The panel carries a speed select knob (automatic settings).
  int32_t has_hdg_set;  // flag: The panel carries a heading select knob or an HSI (automatic settings).
  int32_t has_alt_set;  // flag: The panel carries an altitude select knob (automatic settings).
  float ASlo_the_V;  // kt: Speed below which the low-speed artificial stability acts in pitch.
  float ASlo_psi_V;  // kt: Speed below which the low-speed artificial stability acts in yaw.
  float ASlo_phi_V;  // kt: Speed below which the low-speed artificial stability acts in roll.
  float AShi_the_V;  // kt: Speed above which the high-speed artificial stability acts in pitch.
  float AShi_psi_V;  // kt: Speed above which the high-speed artificial stability acts in yaw.
  float AShi_phi_V;  // kt: Speed above which the high-speed artificial stability acts in roll.
  float spo1_vmax;  // kt: Cutout speed of spoiler set 1: above it the spoilers no longer deflect ("enter 999 if they ALWAYS ...
  float max_boost_pas_prop;  // Pa (set at load): Boost pressure the turbocharger of propeller engines can add, computed by the loader.
  float min_trim_elev;  // ratio: Elevator trim travel on the negative side, as a share of full elevator deflection: the elevator trim runs ...
  float max_trim_elev;  // ratio: Elevator trim travel on the positive side, as a share of full elevator deflection.
  float min_trim_ailn;  // ratio: Aileron trim travel on the negative side, as a share of full aileron deflection: the aileron trim runs ...
  float max_trim_ailn;  // ratio: Aileron trim travel on the positive side, as a share of full aileron deflection.
  float min_trim_rudd;  // ratio: Rudder trim travel on the negative side, as a share of full rudder deflection: the rudder trim runs from ...
  float max_trim_rudd;  // ratio: Rudder trim travel on the positive side, as a share of full rudder deflection.
  float lan_lite_psi_ref;  // deg: Heading of the landing light beam relative to the aircraft.
  int32_t has_mixture;  // flag: The panel carries mixture handles (automatic settings).
  float TR[73];  // ratio (set at load): Per-part ratio computed and used by the loader only.
  int32_t has_gear;  // flag: Some gear part is present (automatic settings).
  int32_t cus_non_lin[50];  // flag: Per gauge kind: the custom round scale is compressed above cus_doub_val ("-halve over").
  float cus_doub_val[50];  // value: Per gauge kind: value above which the custom round scale is halved.
  int32_t beaconEQ;  // flag: The panel carries marker beacon lights (automatic settings; never reset there).
  int32_t has_knots_mach;  // flag: The panel carries a knots/Mach switch (automatic settings).
  float elev_trim_speedrat;  // ratio: Speed of the elevator trim (1 when 0, automatic settings).
  float ailn_trim_speedrat;  // ratio: Speed of the aileron trim (1 when 0).
  float rudd_trim_speedrat;  // ratio: Speed of the rudder trim (1 when 0).
  float disp_rat;  // ratio: Range of the buoyancy control as a share of the aircraft's weight ("if the bouyancy control can take you ...
  float exhaust_rat;  // ratio: Exhaust smoke density as a ratio to the default ("exhaust dirtiness").
  int32_t lo_speed_is_position;  // flag: The low-speed artificial stability commands pitch and roll angles instead of pitch and roll rates.
  float ASlo_max_the;  // deg: Low-speed artificial stability in attitude mode: largest pitch angle commanded.
  float ASlo_the_k;  // ratio: Low-speed artificial stability in attitude mode: gain on the pitch error.
  float ASlo_max_phi;  // deg: Low-speed artificial stability in attitude mode: largest roll angle commanded.
  float ASlo_phi_k;  // ratio: Low-speed artificial stability in attitude mode: gain on the roll error.
  int32_t is_ducted[8];  // flag: Each propeller is ducted: for such a disc the loader sets the span efficiency e to 1 and multiplies the ...
  float the_wpn_att[24];  // deg: Pitch at which the weapon hangs at each attach point (read when weapons are placed on the aircraft).
  float psi_wpn_att[24];  // deg: Heading at which the weapon hangs at each attach point.
  float big_panel_pix_default;  // px: Panel offset in pixels that the loader subtracts from the visible panel height when it sets the limits for ...
  float HUD_ctr_y[9];  // px: Vertical centre of the view on the panel, one per view direction 0 to 8 (3 the right side views, 4 the aft ...
  int32_t spo2[73][10];  // flag: Element carries spoiler set 2.
  float spo2_elR[73];  // index: First element carrying spoiler set 2.
  float spo2_elT[73];  // index: One past the last element carrying spoiler set 2.
  float spo2_cratR;  // ratio: Chord ratio of spoiler set 2 at the root.
  float spo2_cratT;  // ratio: Chord ratio of spoiler set 2 at the tip.
  float spo2_up;  // deg: Deflection of spoiler set 2.
  float spo2_vmax;  // kt: Cutout speed of spoiler set 2 (as spo1_vmax).
  float ail1_vmax;  // kt: Cutout speed of aileron set 1 (as ail2_vmax).
  float roll_to_eng_spo1;  // ratio: Roll input at which spoiler set 1 starts to act as roll spoilers ("roll input to engage").
  float roll_to_eng_spo2;  // ratio: Roll input at which spoiler set 2 starts to act as roll spoilers.
  float dummy2[73];  // Unused, zero.
  float EPR_max;  // ratio (set at load): Largest engine pressure ratio of the jets, computed by the loader from thrust_max.
  int32_t sweep_with_vect_EQ;  // flag: Wing sweep follows thrust vectoring automatically ("auto wing-sweep with vector").
  int32_t old_cus_layers;  // flag: The aircraft carries legacy panel bitmaps; selects the legacy panel (set by the geometry build-up).
  int32_t has_litemap_tex_2;  // flag: A second lit-texture of the aircraft's paint exists (set by the geometry build-up).
  float disc_tilt_elev;  // deg: Rotor disc tilt in pitch applied without cyclic input.
  float disc_tilt_ailn;  // deg: Rotor disc tilt in roll applied without cyclic input.
  float lan_lite_psi_off;  // deg: Heading offset of the landing light moved by the user's commands (run-time state).
  float lan_lite_the_off;  // deg: Pitch offset of the landing light moved by the user's commands (run-time state).
  float inertia_rat_prop;  // ratio: Multiplier of every engine's moment of inertia (; automatic settings when 0).
  float fuel_intro_time_jet;  // s: Time for combustion of a jet to come up after fuel is introduced (automatic settings when 0).
  float tire_mi[73];  // kg·m² (set at load): Moment of inertia of each tire, computed by the loader from its radius and width.
  float vect_min_nace;  // deg: Smallest tilt of the vectoring nacelle (vector arm).
  float vect_max_nace;  // deg: Largest tilt of the vectoring nacelle.
  int32_t manual_rad_gyr;  // flag: Use the radii of gyration entered in Jxx_unitmass, Jyy_unitmass and Jzz_unitmass instead of the loader's ...
  float max_ITT;  // °C by default: Red line of the inter-turbine temperature, in any unit the designer likes ("degrees C by default, but you ...
  float max_EGT;  // °F by default: Red line of the exhaust gas temperature ("degrees F by default"); the engine gauges scale by it.
  float fuel_intro_time_prop;  // s: Time for combustion of a propeller engine to come up after fuel is introduced (automatic settings when 0).
  float spool_time_jet;  // s: Spool-up time scale of turbines and jets (automatic settings when 0).
  float takeoff_trim;  // ratio: Share of the trim travel the take-off trim command sets.
  float average_MAC_acf;  // m (set at load): Mean aerodynamic chord of the whole aircraft, computed by the loader.
  int32_t custom_autopilot;  // flag: Use the autopilot tuning constants below instead of the defaults (otherwise the automatic settings ...
  float ott_asi_ratio;  // ratio: Autopilot: throttle authority applied per second ("1.0 applies full authority per second").
  float ott_asi_sec_into_future;  // s: Autopilot: how far ahead the speed is predicted.
  float ott_asi_kts_off_for_full_def;  // kt: Autopilot: speed error for full throttle difference.
  float ott_phi_ratio;  // ratio: Autopilot: roll authority relative to the default.
  float ott_phi_sec_into_future;  // s: Autopilot: roll prediction time.
  float ott_phi_deg_off_for_full_def;  // deg: Autopilot: roll error for full aileron.
  float ott_phi_sec_to_tune;  // s: Autopilot: roll fine-tuning time.
  float ott_def_sec_into_future;  // s: Autopilot: localizer deflection prediction time.
  float ott_def_dot_off_for_full_def;  // deg: Autopilot: localizer deflection error for full aileron.
  float ott_def_sec_to_tune;  // s: Autopilot: localizer fine-tuning time.
  float ott_the_ratio;  // ratio: Autopilot: pitch authority relative to the default.
  float ott_the_sec_into_future;  // s: Autopilot: pitch prediction time.
  float ott_the_deg_off_for_full_def;  // deg: Autopilot: pitch error for full elevator.
  float ott_the_sec_to_tune;  // s: Autopilot: pitch fine-tuning time.
  int32_t feather_with_prop_EQ;  // flag: All engines feather when the propeller control is at its minimum.
  float ott_the_deg_per_kt;  // deg/kt: Autopilot: pitch change per knot of speed error when holding speed with pitch.
  float cockpit_xyz[3];  // ft → m (CG): Position of the cockpit object relative to the reference point (X right, Y up, Z aft); only placement, no ...
  float phi_wpn_att[24];  // deg: Roll at which the weapon hangs at each attach point.
  float crit_alt_jet;  // ft → m: Critical altitude of the jet engines.
  float max_boost_pas_jet;  // Pa (set at load): Boost pressure the inlet of the jets can add, computed by the loader.
  float average_MAC[73];  // m (set at load): Mean aerodynamic chord of each part, computed by the loader.
  float max_CHT;  // °F by default: Red line of the cylinder head temperature; the engine gauges scale by it.
  float max_OILT;  // °F by default: Red line of the oil temperature; the engine gauges scale by it.
  float max_OILP;  // psi by default: Red line of the oil pressure ("psi by default"); the engine gauges scale by it.
  float elev_tab;  // ratio: Elevator trim tab setting: 0 centred, -1 full down, +1 full up.
  float ailn_tab;  // ratio: Aileron trim tab setting: 0 centred, -1 full left, +1 full right.
  float rudd_tab;  // ratio: Rudder trim tab setting: 0 centred, -1 full left, +1 full right.
  float ott_vvi_sec_into_future;  // s: Autopilot: pitch damping, how far ahead the vertical speed is predicted from the pitch rate.
  int32_t wpn_att_prt[24];  // index: Part whose control deflection the weapon at each attach point follows (with wpn_att_con).
  int32_t wpn_att_con[24];  // code: Control each weapon attach point moves with, so that the weapon follows that surface's deflection: 0 none, ...
  int32_t xint_overflow[47];  // Unused, zero.
  signed char is_hm;  // flag: Flag byte of the design's category; no program reads it.
  signed char is_ga;  // flag: Flag byte of the design's category; no program reads it.
  char ICAO[40];  // text: ICAO aircraft type designator; cut to 39 characters by the automatic settings.
  signed char ICAO_pad[2];  // always zero, keeps part_psi on its word
  float part_psi[73];  // deg: Heading offset of each part ("heading, pitch, and roll offsets (deg)").
  float part_the[73];  // deg: Pitch offset of each part.
  float part_phi[73];  // deg: Roll offset of each part.
  signed char rev_con[73];  // flag: The part's control surfaces act in the reversed sense (automatic settings, parts 8 to 27).
  signed char xchr_overflow[7];  // Unused, zero.
};

#define VEH_AT(f, o) static_assert(offsetof(veh_body_struct, f) == (o), "offset of " #f)
VEH_AT(is_APL, 0);
VEH_AT(name, 4);
VEH_AT(path, 504);
VEH_AT(tailnum, 1004);
VEH_AT(author, 1044);
VEH_AT(descrip, 1544);
VEH_AT(Vmca_kts, 2044);
VEH_AT(Vso_kts, 2048);
VEH_AT(Vs_kts, 2052);
VEH_AT(Vyse_kts, 2056);
VEH_AT(Vfe_kts, 2060);
VEH_AT(Vle_kts, 2064);
VEH_AT(Vno_kts, 2068);
VEH_AT(Vne_kts, 2072);
VEH_AT(Mmo, 2076);
VEH_AT(Gneg, 2080);
VEH_AT(Gpos, 2084);
VEH_AT(has_navlites, 2088);
VEH_AT(pe_xyz, 2092);
VEH_AT(has_lanlite1, 2104);
VEH_AT(lanlite1_xyz, 2108);
VEH_AT(has_lanlite2, 2120);
VEH_AT(lanlite2_xyz, 2124);
VEH_AT(has_taxilite, 2136);
VEH_AT(lanlite3_xyz, 2140);
VEH_AT(has_fuserb1, 2152);
VEH_AT(fuserb1_xyz, 2156);
VEH_AT(has_fuserb2, 2168);
VEH_AT(fuserb2_xyz, 2172);
VEH_AT(has_taillite, 2184);
VEH_AT(taillite_xyz, 2188);
VEH_AT(has_refuel, 2200);
VEH_AT(refuel_xyz, 2204);
VEH_AT(yawstring_x, 2216);
VEH_AT(yawstring_y, 2220);
VEH_AT(HUD_ctr_x, 2224);
VEH_AT(HUD_ctr_y_OLD, 2228);
VEH_AT(HUD_del_x, 2232);
VEH_AT(HUD_del_y, 2236);
VEH_AT(lan_lite_steers, 2240);
VEH_AT(lan_lite_power, 2244);
VEH_AT(lan_lite_width, 2248);
VEH_AT(lan_lite_the_ref, 2252);
VEH_AT(stall_warn_aoa, 2256);
VEH_AT(tow_hook_Y, 2260);
VEH_AT(tow_hook_Z, 2264);
VEH_AT(win_hook_Y, 2268);
VEH_AT(win_hook_Z, 2272);
VEH_AT(has_HOOPS_HUD, 2276);
VEH_AT(cockpit_type, 2280);
VEH_AT(asi_is_kts, 2284);
VEH_AT(warn1_EQ, 2288);
VEH_AT(warn2_EQ, 2292);
VEH_AT(is_glossy, 2296);
VEH_AT(draw_geo_frnt_views, 2300);
VEH_AT(draw_geo_side_views, 2304);
VEH_AT(ins_type, 2308);
VEH_AT(ins_size, 3508);
VEH_AT(ins_x, 4708);
VEH_AT(ins_y, 5908);
VEH_AT(cus_rnd_use, 7108);
VEH_AT(cus_rnd_lo_val, 7308);
VEH_AT(cus_rnd_hi_val, 7508);
VEH_AT(cus_rnd_lo_ang, 7708);
VEH_AT(cus_rnd_hi_ang, 7908);
VEH_AT(cus_rnd_mirror, 8108);
VEH_AT(cus_rnd_label, 8308);
VEH_AT(cus_dig_use, 8508);
VEH_AT(cus_dig_offset, 8708);
VEH_AT(cus_dig_scale, 8908);
VEH_AT(cus_dig_dig, 9108);
VEH_AT(cus_dig_dec, 9308);
VEH_AT(num_engines, 9508);
VEH_AT(num_thrustpoints, 9512);
VEH_AT(throt_max_FWD, 9516);
VEH_AT(throt_max_REV, 9520);
VEH_AT(idle_rat, 9524);
VEH_AT(props_linked, 9532);
VEH_AT(beta_prop_EQ, 9536);
VEH_AT(auto_feather_EQ, 9540);
VEH_AT(rev_thrust_EQ, 9544);
VEH_AT(drive_by_wire_EQ, 9548);
VEH_AT(feathered_pitch, 9552);
VEH_AT(reversed_pitch, 9556);
VEH_AT(rotor_mi_rat, 9560);
VEH_AT(tip_weight, 9564);
VEH_AT(tip_mach_des_100, 9568);
VEH_AT(tip_mach_des_50, 9572);
VEH_AT(power_max, 9576);
VEH_AT(crit_alt_prop, 9580);
VEH_AT(MP_max, 9584);
VEH_AT(trq_max_eng, 9588);
VEH_AT(RSC_idlespeed_ENGN, 9592);
VEH_AT(RSC_redline_ENGN, 9596);
VEH_AT(RSC_idlespeed_PROP, 9600);
VEH_AT(RSC_redline_PROP, 9604);
VEH_AT(RSC_mingreen_ENGN, 9608);
VEH_AT(RSC_maxgreen_ENGN, 9612);
VEH_AT(RSC_mingreen_PROP, 9616);
VEH_AT(RSC_maxgreen_PROP, 9620);
VEH_AT(has_press_controls, 9624);
VEH_AT(throt_time_prop, 9628);
VEH_AT(trans_loss, 9632);
VEH_AT(thrust_max, 9636);
VEH_AT(burner_inc, 9640);
VEH_AT(max_mach_eff, 9644);
VEH_AT(face_jet, 9648);
VEH_AT(throt_time_jet, 9652);
VEH_AT(lift_fan_rat, 9656);
VEH_AT(rock_max_sl, 9660);
VEH_AT(rock_max_opt, 9664);
VEH_AT(rock_max_vac, 9668);
VEH_AT(rock_h_opt, 9672);
VEH_AT(face_rocket, 9676);
VEH_AT(engn_type, 9680);
VEH_AT(prop_type, 9712);
VEH_AT(engn_mass, 9744);
VEH_AT(prop_clutch_EQ, 9776);
VEH_AT(prop_gear_rat, 9808);
VEH_AT(prop_dir, 9840);
VEH_AT(num_blades, 9872);
VEH_AT(SFC, 9904);
VEH_AT(vert_cant_init, 9936);
VEH_AT(side_cant_init, 9968);
VEH_AT(min_pitch, 10000);
VEH_AT(max_pitch, 10032);
VEH_AT(des_rpm_prp, 10064);
VEH_AT(des_kts_prp, 10096);
VEH_AT(des_kts_acf, 10128);
VEH_AT(prop_mass, 10160);
VEH_AT(mi_prop_rpm, 10192);
VEH_AT(mi_engn_rpm, 10224);
VEH_AT(discarea, 10256);
VEH_AT(ringarea, 10288);
VEH_AT(bladesweep, 10608);
VEH_AT(starter_rat, 10928);
VEH_AT(battery_rat, 10932);
VEH_AT(ff_hydraulic, 10936);
VEH_AT(ff_stickshaker, 10940);
VEH_AT(manual_reversion_rat, 10944);
VEH_AT(max_press_diff, 10948);
VEH_AT(part_eq, 10952);
VEH_AT(Rafl0, 11244);
VEH_AT(Rafl1, 14164);
VEH_AT(Tafl0, 17084);
VEH_AT(Tafl1, 20004);
VEH_AT(els, 22924);
VEH_AT(Xarm, 23216);
VEH_AT(Yarm, 23508);
VEH_AT(Zarm, 23800);
VEH_AT(Croot, 24092);
VEH_AT(Ctip, 24384);
VEH_AT(semilen_SEG, 24676);
VEH_AT(semilen_JND, 24968);
VEH_AT(element_len, 25260);
VEH_AT(X_body_aero, 25552);
VEH_AT(Y_body_aero, 25844);
VEH_AT(Z_body_aero, 26136);
VEH_AT(dihed1, 26428);
VEH_AT(dihed2, 26720);
VEH_AT(dihednow, 27012);
VEH_AT(vardihed, 27304);
VEH_AT(vardihedEQ, 27596);
VEH_AT(sweep1, 27600);
VEH_AT(sweep2, 27892);
VEH_AT(sweepnow, 28184);
VEH_AT(varsweep, 28476);
VEH_AT(varsweepEQ, 28768);
VEH_AT(e, 28772);
VEH_AT(AR, 29064);
VEH_AT(al_D_al0, 29356);
VEH_AT(cl_D_cl0, 29648);
VEH_AT(cm_D_cm0, 29940);
VEH_AT(delta_fac, 30232);
VEH_AT(spec_wash, 30524);
VEH_AT(alpha_max, 30816);
VEH_AT(slat_effect, 31108);
VEH_AT(s, 31400);
VEH_AT(mac, 34320);
VEH_AT(incidence, 37240);
VEH_AT(ail1, 40160);
VEH_AT(ail1_elR, 43080);
VEH_AT(ail1_elT, 43372);
VEH_AT(ail1_cratR, 43664);
VEH_AT(ail1_cratT, 43668);
VEH_AT(ail1_up, 43672);
VEH_AT(ail1_dn, 43676);
VEH_AT(ail2, 43680);
VEH_AT(ail2_elR, 46600);
VEH_AT(ail2_elT, 46892);
VEH_AT(ail2_cratR, 47184);
VEH_AT(ail2_cratT, 47188);
VEH_AT(ail2_up, 47192);
VEH_AT(ail2_dn, 47196);
VEH_AT(elev, 47200);
VEH_AT(elev_elR, 50120);
VEH_AT(elev_elT, 50412);
VEH_AT(elev_cratR, 50704);
VEH_AT(elev_cratT, 50708);
VEH_AT(elev_up, 50712);
VEH_AT(elev_dn, 50716);
VEH_AT(rudd, 50720);
VEH_AT(rudd_elR, 53640);
VEH_AT(rudd_elT, 53932);
VEH_AT(rudd_cratR, 54224);
VEH_AT(rudd_cratT, 54228);
VEH_AT(rudd_lr, 54232);
VEH_AT(spo1, 54236);
VEH_AT(spo1_elR, 57156);
VEH_AT(spo1_elT, 57448);
VEH_AT(spo1_cratR, 57740);
VEH_AT(spo1_cratT, 57744);
VEH_AT(spo1_up, 57748);
VEH_AT(yawb, 57752);
VEH_AT(yawb_elR, 60672);
VEH_AT(yawb_elT, 60964);
VEH_AT(yawb_cratR, 61256);
VEH_AT(yawb_cratT, 61260);
VEH_AT(yawb_ud, 61264);
VEH_AT(sbrk, 61268);
VEH_AT(sbrk_elR, 64188);
VEH_AT(sbrk_elT, 64480);
VEH_AT(sbrk_cratR, 64772);
VEH_AT(sbrk_cratT, 64776);
VEH_AT(sbrk_up, 64780);
VEH_AT(sbrkEQ, 64784);
VEH_AT(flap, 64788);
VEH_AT(flap_elR, 67708);
VEH_AT(flap_elT, 68000);
VEH_AT(flap_cratR, 68292);
VEH_AT(flap_cratT, 68296);
VEH_AT(flap_dn, 68300);
VEH_AT(flapEQ, 68332);
VEH_AT(slat, 68336);
VEH_AT(slat_inc, 71256);
VEH_AT(slatEQ, 71260);
VEH_AT(inc_ail1, 71264);
VEH_AT(inc_ail2, 74184);
VEH_AT(inc_elev, 77104);
VEH_AT(inc_rudd, 80024);
VEH_AT(inc_vect, 82944);
VEH_AT(inc_trim, 85864);
VEH_AT(in_downwash, 88784);
VEH_AT(body_r, 301944);
VEH_AT(body_X, 302236);
VEH_AT(body_Y, 407356);
VEH_AT(body_Z, 512476);
VEH_AT(gear_type, 617596);
VEH_AT(gear_latE, 617888);
VEH_AT(gear_lonE, 618180);
VEH_AT(gear_axiE, 618472);
VEH_AT(gear_latR, 618764);
VEH_AT(gear_lonR, 619056);
VEH_AT(gear_axiR, 619348);
VEH_AT(gear_latN, 619640);
VEH_AT(gear_lonN, 619932);
VEH_AT(gear_axiN, 620224);
VEH_AT(gear_xnodef, 620516);
VEH_AT(gear_ynodef, 620808);
VEH_AT(gear_znodef, 621100);
VEH_AT(gear_leglen, 621392);
VEH_AT(tire_radius, 621684);
VEH_AT(tire_swidth, 621976);
VEH_AT(gearcon, 622268);
VEH_AT(geardmp, 622560);
VEH_AT(gear_deploy, 622852);
VEH_AT(gearstatdef, 623144);
VEH_AT(dummy, 623436);
VEH_AT(gear_steers, 623728);
VEH_AT(gear_cyctim, 624020);
VEH_AT(fuse_cd, 624312);
VEH_AT(hstb_trim_up, 624316);
VEH_AT(hstb_trim_dn, 624320);
VEH_AT(flap_type, 624324);
VEH_AT(con_smooth, 624328);
VEH_AT(flap_detents, 624332);
VEH_AT(flap_deftime, 624336);
VEH_AT(flap_cl, 624340);
VEH_AT(flap_cd, 624344);
VEH_AT(flap_cm, 624348);
VEH_AT(blown_flap_add_speed, 624352);
VEH_AT(blown_flap_throt_red, 624356);
VEH_AT(blown_flap_min_engag, 624360);
VEH_AT(blow_all_controls, 624364);
VEH_AT(gear_retract, 624368);
VEH_AT(nw_steerdeg1, 624372);
VEH_AT(nw_steerdeg2, 624376);
VEH_AT(nw_cutoff_omega, 624380);
VEH_AT(nw_side_k, 624384);
VEH_AT(gear_door_size, 624388);
VEH_AT(water_rud_longarm, 624392);
VEH_AT(water_rud_area, 624396);
VEH_AT(water_rud_maxdef, 624400);
VEH_AT(roll_co, 624404);
VEH_AT(brake_co, 624408);
VEH_AT(gear_door_typ, 624412);
VEH_AT(gear_door_loc, 624452);
VEH_AT(gear_door_geo, 624572);
VEH_AT(gear_door_axi_rot, 625052);
VEH_AT(gear_door_ext_ang, 625092);
VEH_AT(gear_door_ret_ang, 625132);
VEH_AT(gear_door_ang_now, 625172);
VEH_AT(cgY, 625212);
VEH_AT(cgZ, 625216);
VEH_AT(cgZ_fwd, 625220);
VEH_AT(cgZ_aft, 625224);
VEH_AT(m_empty, 625228);
VEH_AT(m_fuel_tot, 625232);
VEH_AT(m_jettison, 625236);
VEH_AT(m_max, 625240);
VEH_AT(m_displaced, 625244);
VEH_AT(Jxx_unitmass, 625248);
VEH_AT(Jyy_unitmass, 625252);
VEH_AT(Jzz_unitmass, 625256);
VEH_AT(num_tanks, 625260);
VEH_AT(tank_rat, 625264);
VEH_AT(tank_X, 625276);
VEH_AT(tank_Y, 625288);
VEH_AT(tank_Z, 625300);
VEH_AT(jett_is_slung, 625312);
VEH_AT(jett_is_water, 625316);
VEH_AT(jett_len, 625320);
VEH_AT(jett_xyz, 625324);
VEH_AT(flap_roll, 625336);
VEH_AT(flap_ptch, 625340);
VEH_AT(mass_shift, 625344);
VEH_AT(mass_shift_dx, 625348);
VEH_AT(mass_shift_dz, 625352);
VEH_AT(wing_tilt_ptch, 625356);
VEH_AT(wing_tilt_roll, 625360);
VEH_AT(tvec_ptch, 625364);
VEH_AT(tvec_roll, 625368);
VEH_AT(tvec_hdng, 625372);
VEH_AT(jato_Y, 625376);
VEH_AT(jato_Z, 625380);
VEH_AT(jato_theta, 625384);
VEH_AT(jato_thrust, 625388);
VEH_AT(jato_dur, 625392);
VEH_AT(jato_sfc, 625396);
VEH_AT(stab_roll, 625400);
VEH_AT(stab_hdng, 625404);
VEH_AT(elev_with_flap_rat, 625408);
VEH_AT(ail1_pitch, 625412);
VEH_AT(ail1_flaps, 625416);
VEH_AT(ail2_pitch, 625420);
VEH_AT(ail2_flaps, 625424);
VEH_AT(ail2_vmax, 625428);
VEH_AT(diff_thro_hdng, 625432);
VEH_AT(phase_ptch_tvect_in_at_90, 625436);
VEH_AT(phase_ptch_tvect_in_at_00, 625440);
VEH_AT(sbrk_on_td_EQ, 625444);
VEH_AT(fbrk_on_td_EQ, 625448);
VEH_AT(sweep_with_flaps_EQ, 625452);
VEH_AT(flaps_with_gear_EQ, 625456);
VEH_AT(slat_with_stall_EQ, 625460);
VEH_AT(anti_ice_EQ, 625464);
VEH_AT(arresting_EQ, 625468);
VEH_AT(revt_on_td_EQ, 625472);
VEH_AT(warn_gear_EQ, 625476);
VEH_AT(warn_lorot_EQ, 625480);
VEH_AT(auto_trim_EQ, 625484);
VEH_AT(flaps_with_vec_EQ, 625488);
VEH_AT(brake_area, 625492);
VEH_AT(brake_Y, 625496);
VEH_AT(brake_Z, 625500);
VEH_AT(chute_area, 625504);
VEH_AT(chute_Y, 625508);
VEH_AT(chute_Z, 625512);
VEH_AT(vect_EQ, 625516);
VEH_AT(auto_rpm_with_tvec, 625520);
VEH_AT(hide_prop_at_90_vect, 625524);
VEH_AT(vect_rate, 625528);
VEH_AT(vect_min_disc, 625532);
VEH_AT(vect_max_disc, 625536);
VEH_AT(vectarmY, 625540);
VEH_AT(vectarmZ, 625544);
VEH_AT(cyclic_def_elev, 625548);
VEH_AT(cyclic_def_ailn, 625552);
VEH_AT(flap_arm, 625556);
VEH_AT(delta3, 625560);
VEH_AT(puff_LMN, 625564);
VEH_AT(puff_xyz, 625576);
VEH_AT(stab_delinc_to_Vne, 625588);
VEH_AT(tail_with_coll, 625592);
VEH_AT(diff_coll_with_roll, 625596);
VEH_AT(diff_coll_with_hdng, 625600);
VEH_AT(diff_coll_with_ptch, 625604);
VEH_AT(diff_cycl_with_hdng_lon, 625608);
VEH_AT(diff_cycl_with_hdng_lat, 625612);
VEH_AT(rotor_trim_max_fwd, 625616);
VEH_AT(rotor_trim_max_aft, 625620);
VEH_AT(AShiV_old_all, 625624);
VEH_AT(ASloV_old_all, 625628);
VEH_AT(ASlo_max_thedot, 625632);
VEH_AT(ASlo_thedot_k, 625636);
VEH_AT(ASlo_max_psidot, 625640);
VEH_AT(ASlo_psidot_k, 625644);
VEH_AT(ASlo_max_phidot, 625648);
VEH_AT(ASlo_phidot_k, 625652);
VEH_AT(AShi_max_G, 625656);
VEH_AT(AShi_G_k, 625660);
VEH_AT(AShi_Gdot_k, 625664);
VEH_AT(AShi_max_alpha, 625668);
VEH_AT(AShi_alpha_k, 625672);
VEH_AT(AShi_alphadot_k, 625676);
VEH_AT(AShi_max_beta, 625680);
VEH_AT(AShi_beta_k, 625684);
VEH_AT(AShi_betadot_k, 625688);
VEH_AT(AShi_max_phidot, 625692);
VEH_AT(AShi_phidot_k, 625696);
VEH_AT(wpn_name, 625700);
VEH_AT(x_wpn_att, 637700);
VEH_AT(y_wpn_att, 637796);
VEH_AT(z_wpn_att, 637892);
VEH_AT(est_Vs_msc, 637988);
VEH_AT(size_x, 637992);
VEH_AT(size_z, 637996);
VEH_AT(tire_s_contact, 638000);
VEH_AT(m_displaced_y, 638004);
VEH_AT(h_eqlbm, 638008);
VEH_AT(the_eqlbm, 638012);
VEH_AT(steer_gear, 638016);
VEH_AT(is_skid_gear, 638020);
VEH_AT(cockpit_M, 638024);
VEH_AT(size_tot, 638028);
VEH_AT(dummy3, 638032);
VEH_AT(has_radalt, 638044);
VEH_AT(has_hsi, 638048);
VEH_AT(has_radar, 638052);
VEH_AT(has_SC_fd, 638056);
VEH_AT(has_DC_fd, 638060);
VEH_AT(has_stallwarn, 638064);
VEH_AT(has_clutchswitch, 638068);
VEH_AT(has_prerotate, 638072);
VEH_AT(has_idlespeed, 638076);
VEH_AT(has_FADECswitch, 638080);
VEH_AT(has_litemap_tex_1, 638084);
VEH_AT(has_tailrotor, 638088);
VEH_AT(has_collective, 638092);
VEH_AT(snd_kias, 638096);
VEH_AT(snd_rpm_prp, 638100);
VEH_AT(snd_rpm_eng, 638104);
VEH_AT(snd_n1, 638108);
VEH_AT(inc2, 638112);
VEH_AT(incnow, 638404);
VEH_AT(varinc, 638696);
VEH_AT(varincEQ, 638988);
VEH_AT(rudd_with_ailn_rat, 638992);
VEH_AT(strut_comp, 638996);
VEH_AT(is_left, 639288);
VEH_AT(lat_sign, 639580);
VEH_AT(jett_is_acf, 639872);
VEH_AT(collective_en, 639876);
VEH_AT(is_flying_stab, 639880);
VEH_AT(dummy4, 639884);
VEH_AT(has_vvi_set, 639908);
VEH_AT(diff_thro_ptch, 639912);
VEH_AT(diff_thro_roll, 639916);
VEH_AT(phase_roll_tvect_in_at_90, 639920);
VEH_AT(phase_roll_tvect_in_at_00, 639924);
VEH_AT(phase_hdng_tvect_in_at_90, 639928);
VEH_AT(phase_hdng_tvect_in_at_00, 639932);
VEH_AT(has_asi_set, 639936);
VEH_AT(has_hdg_set, 639940);
VEH_AT(has_alt_set, 639944);
VEH_AT(ASlo_the_V, 639948);
VEH_AT(ASlo_psi_V, 639952);
VEH_AT(ASlo_phi_V, 639956);
VEH_AT(AShi_the_V, 639960);
VEH_AT(AShi_psi_V, 639964);
VEH_AT(AShi_phi_V, 639968);
VEH_AT(spo1_vmax, 639972);
VEH_AT(max_boost_pas_prop, 639976);
VEH_AT(min_trim_elev, 639980);
VEH_AT(max_trim_elev, 639984);
VEH_AT(min_trim_ailn, 639988);
VEH_AT(max_trim_ailn, 639992);
VEH_AT(min_trim_rudd, 639996);
VEH_AT(max_trim_rudd, 640000);
VEH_AT(lan_lite_psi_ref, 640004);
VEH_AT(has_mixture, 640008);
VEH_AT(TR, 640012);
VEH_AT(has_gear, 640304);
VEH_AT(cus_non_lin, 640308);
VEH_AT(cus_doub_val, 640508);
VEH_AT(beaconEQ, 640708);
VEH_AT(has_knots_mach, 640712);
VEH_AT(elev_trim_speedrat, 640716);
VEH_AT(ailn_trim_speedrat, 640720);
VEH_AT(rudd_trim_speedrat, 640724);
VEH_AT(disp_rat, 640728);
VEH_AT(exhaust_rat, 640732);
VEH_AT(lo_speed_is_position, 640736);
VEH_AT(ASlo_max_the, 640740);
VEH_AT(ASlo_the_k, 640744);
VEH_AT(ASlo_max_phi, 640748);
VEH_AT(ASlo_phi_k, 640752);
VEH_AT(is_ducted, 640756);
VEH_AT(the_wpn_att, 640788);
VEH_AT(psi_wpn_att, 640884);
VEH_AT(big_panel_pix_default, 640980);
VEH_AT(HUD_ctr_y, 640984);
VEH_AT(spo2, 641020);
VEH_AT(spo2_elR, 643940);
VEH_AT(spo2_elT, 644232);
VEH_AT(spo2_cratR, 644524);
VEH_AT(spo2_cratT, 644528);
VEH_AT(spo2_up, 644532);
VEH_AT(spo2_vmax, 644536);
VEH_AT(ail1_vmax, 644540);
VEH_AT(roll_to_eng_spo1, 644544);
VEH_AT(roll_to_eng_spo2, 644548);
VEH_AT(dummy2, 644552);
VEH_AT(EPR_max, 644844);
VEH_AT(sweep_with_vect_EQ, 644848);
VEH_AT(old_cus_layers, 644852);
VEH_AT(has_litemap_tex_2, 644856);
VEH_AT(disc_tilt_elev, 644860);
VEH_AT(disc_tilt_ailn, 644864);
VEH_AT(lan_lite_psi_off, 644868);
VEH_AT(lan_lite_the_off, 644872);
VEH_AT(inertia_rat_prop, 644876);
VEH_AT(fuel_intro_time_jet, 644880);
VEH_AT(tire_mi, 644884);
VEH_AT(vect_min_nace, 645176);
VEH_AT(vect_max_nace, 645180);
VEH_AT(manual_rad_gyr, 645184);
VEH_AT(max_ITT, 645188);
VEH_AT(max_EGT, 645192);
VEH_AT(fuel_intro_time_prop, 645196);
VEH_AT(spool_time_jet, 645200);
VEH_AT(takeoff_trim, 645204);
VEH_AT(average_MAC_acf, 645208);
VEH_AT(custom_autopilot, 645212);
VEH_AT(ott_asi_ratio, 645216);
VEH_AT(ott_asi_sec_into_future, 645220);
VEH_AT(ott_asi_kts_off_for_full_def, 645224);
VEH_AT(ott_phi_ratio, 645228);
VEH_AT(ott_phi_sec_into_future, 645232);
VEH_AT(ott_phi_deg_off_for_full_def, 645236);
VEH_AT(ott_phi_sec_to_tune, 645240);
VEH_AT(ott_def_sec_into_future, 645244);
VEH_AT(ott_def_dot_off_for_full_def, 645248);
VEH_AT(ott_def_sec_to_tune, 645252);
VEH_AT(ott_the_ratio, 645256);
VEH_AT(ott_the_sec_into_future, 645260);
VEH_AT(ott_the_deg_off_for_full_def, 645264);
VEH_AT(ott_the_sec_to_tune, 645268);
VEH_AT(feather_with_prop_EQ, 645272);
VEH_AT(ott_the_deg_per_kt, 645276);
VEH_AT(cockpit_xyz, 645280);
VEH_AT(phi_wpn_att, 645292);
VEH_AT(crit_alt_jet, 645388);
VEH_AT(max_boost_pas_jet, 645392);
VEH_AT(average_MAC, 645396);
VEH_AT(max_CHT, 645688);
VEH_AT(max_OILT, 645692);
VEH_AT(max_OILP, 645696);
VEH_AT(elev_tab, 645700);
VEH_AT(ailn_tab, 645704);
VEH_AT(rudd_tab, 645708);
VEH_AT(ott_vvi_sec_into_future, 645712);
VEH_AT(wpn_att_prt, 645716);
VEH_AT(wpn_att_con, 645812);
VEH_AT(xint_overflow, 645908);
VEH_AT(is_hm, 646096);
VEH_AT(is_ga, 646097);
VEH_AT(ICAO, 646098);
VEH_AT(ICAO_pad, 646138);
VEH_AT(part_psi, 646140);
VEH_AT(part_the, 646432);
VEH_AT(part_phi, 646724);
VEH_AT(rev_con, 647016);
VEH_AT(xchr_overflow, 647089);
#undef VEH_AT

static_assert(sizeof(veh_body_struct) == VEH_BODY_BYTES, "the design file body is 647,096 bytes");
static_assert(std::is_standard_layout_v<veh_body_struct>, "the body is plain data");
static_assert(alignof(veh_body_struct) == 4, "the body is laid out in 4-byte words");

// The slot: the persistent body first (its fields keep their names through the
// base), then what is derived at load time.
struct veh_struct : veh_body_struct {
  airfoil_struct afl[44];  // the airfoils of parts 0 to 43 (propellers and lifting parts)
  wpn_struct wpn[25];  // the weapons on the attach points
  // read and written by plug-ins; zero until the aircraft load sets them
  float trq_max_prp;  // N m, the propeller's torque limit
  // the airfoils of every part side by side, per part [RT * 2 + Re]: the
  // lifting parts 44 to 72 have none and stay zero
  float afl_re_num[73][4], afl_clB[73][4], afl_clM[73][4], afl_almin_array[73][4],
      afl_almax_array[73][4];
  float afl_t_rat[73][2], afl_mach_div[73][2];
  float afl_cl[73][4][AFL_ROWS], afl_cd[73][4][AFL_ROWS], afl_cm[73][4][AFL_ROWS];
};

static_assert(std::is_trivially_copyable_v<veh_struct>, "slots are cleared and copied as bytes");

// The persistent bytes of a slot.
inline veh_body_struct& veh_body(veh_struct& v) { return v; }
inline const veh_body_struct& veh_body(const veh_struct& v) { return v; }
