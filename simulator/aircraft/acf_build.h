// The build-up phases of an aircraft load, in the order load_plane runs
// them on a slot whose design record has just been read (file units):
// unit conversion, the centre-of-gravity frame, the wings, the propellers,
// the masses and bodies, slats, downwash and static margin, the initial load.
// The printout lines of each phase go to the cycle dump for slot 0 only.
#pragma once

// Runs every phase after the read on slot p, beginning with the folder
// flags and the printout header. Returns -1, or the first body part of the
// user's aircraft found without frontal area (the build stops there).
int acf_build_up(int p);

// The phases one by one, each relying on those before it.
void acf_to_SI(int p);         // units of the design file to SI
void acf_to_cg_frame(int p);   // locations relative to the centre of gravity
void acf_build_wings(int p);   // element set-up and finite-wing corrections
void acf_build_props(int p);   // propeller rings, disc areas, blade masses
int acf_build_masses(int p);   // engine and shell masses, radii of gyration
void acf_build_wash(int p);    // slats, stall estimate, downwash, static margin
void acf_initial_load(int p);  // weapons, fuel, jettisonable and fixed loads

// Oswald efficiency by aspect ratio, washout (deg), sweep (deg) and taper
// ratio, interpolated in a fixed table; values beyond an axis take its end.
float ret_e(float aspec, float washo, float sweep, float taper);

// Measures one body of aircraft p (part en, or weapon en with is_wpn 1) from
// its rings, about the reference point (x, y, z): frontal area (the larger of
// the value passed in and the largest ring), side and top areas (added to),
// the centroid of the wetted surface (set), the wetted area and the three
// area-weighted second moments (added to the running totals). For the user's
// aircraft and is_wpn 0 it writes six lines to the printout.
void get_MI_S_body(int p, int en, int is_wpn, float x, float y, float z, float* s_frn,
                   float* s_sid, float* s_top, float* x_aero, float* y_aero, float* z_aero,
                   float* swet_tot, float* Jxx_unitmass, float* Jyy_unitmass, float* Jzz_unitmass);

// The part's printout name: entry 820 + part of the language text table.
const char* acf_part_name(int part);

// One line to the error log for a value that would have divided by zero
// (or left its range), saying which neutral value was used instead.
void acf_note(int p, const char* what);
