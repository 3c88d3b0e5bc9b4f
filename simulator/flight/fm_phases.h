// The physical phases of the flight-model sub-step, one file each, called
// by set_vel_flight in this order. Each writes its forces and moments into
// the shared accumulators of flt[0].
#pragma once

// Engines, rockets, jets (fm_engines.cpp). burn_fuel is set in sub-step 0.
void init_engine_specs(int en, int burn_fuel);
void do_a_jet(int en);
void do_rocket(int en);
// Thrust (N) engine en's rockets give now: the throttle's share of the full
// thrust at the local density, while they burn.
float get_rocket_thrust(int en);
// Propellers and rotors (fm_props.cpp).
void do_all_props();
// One disc's blade elements: forces, moments, induced flow, slipstream.
void do_a_prop(int en);
// The share of a propeller ring's momentum area that turns the air
// (Prandtl's tip loss, 0.05 to 1): a ring of radius r on `blades` blades of
// radius R, meeting the flow at the angle whose sine is sin_phi. 1 where
// there is no tip to lose round (r or blades not positive, r not below R).
float prop_tip_loss(float blades, float r, float R, float sin_phi);
// One lag step of an induced velocity (m/s) toward its momentum value for
// thrust t (N) over area s (m2) with the geometric through-flow vgeo (m/s).
float get_dv_total(float dv_total_now, float t, float s, float vgeo);
// Advances engine en's speed against its clutch by one sub-step and returns
// the torque (N m, engine side) the clutch passes, less the friction;
// rsc_prop_side is the disc side's speed at engine speed (rad/s).
float get_clutch_trq(int en, float rsc_prop_side);
// Maneuvering rockets, JATO and puffers (fm_thrusters.cpp).
void maneuvering_rockets();
void jato_thrust();
void puffer_moments();
// Generators and batteries (fm_electrics.cpp).
float gen_avail(int en);
void electrical_balance();
// Tow, winch and sling lines (fm_tow.cpp).
void tow_line_forces();
// The line between end 0 and end 1 (coordinates interleaved by axis): d =
// end 1 - end 0, its length, and its angle (deg) below the horizontal.
void line_getlenang(float x1, float x2, float y1, float y2, float z1, float z2, float* dx, float* dy,
                    float* dz, float* len, float* ang);
// Adds a tension ten (N) along d (world axes, line length len) at the hook
// (x, y, z) of the user's aircraft as a propulsive force, and returns it in
// aircraft axes (side, normal, axial).
void line_getforces(float ten, float len, float x, float y, float z, float dx, float dy, float dz,
                    float* fxt, float* fyt, float* fzt);
// Wing elements (fm_wings.cpp).
void wing_element_forces();
// Bodies, gear drag, fuselage speedbrakes and the drag chute (fm_bodies.cpp).
void body_drag_forces();
// Contact points, water, gear, tyre sound and catapult (fm_gear.cpp).
void gear_contact_forces();
// Carried weapons (fm_weapons.cpp).
void force_weapons();
// Mass and inertia (fm_mass.cpp).
void inc_mass_mi(float x, float y, float z, float m, const char* comment);
void mass_and_inertia();
// Ground effect (fm_ground_effect.cpp): both factors of every part.
void ground_effect_factors();
