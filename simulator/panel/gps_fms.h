// The GPS head, the flight-plan control unit and the 100-entry plan they
// share in `nav`: how an edited entry finds its position, the once-a-second
// pass that measures the legs, passes waypoints and hands the next altitude
// to the autopilot, and the hand-over of one entry to the GPS receiver.
#pragma once

// ---- the GPS head -------------------------------------------------------------

// The cursor of every GPS head: 0 steps through the list of the current
// kind, 1..5 the character of the identifier with that number.
extern int scroll_mode;

// The GPS identifier (nav.nav_id[4]) from record i of the list of `kind`
// (airports 1, fixes 11, navaids for any other kind), at most five
// characters; false, the text unchanged, when i lies outside that list.
bool gps_copy_record_id(int kind, int i);

// The index last used with a kind (airport 1, VOR 3, NDB 2, fix 11);
// nullptr for other kinds, which remember none.
int* gps_remembered_index(int kind);

// Character k (1..5) of the GPS identifier stepped by `step` through the 37
// identifier codes (blank, digits, letters, wrapping); a place past the end
// of a shorter identifier is reached through blanks, and byte 5 stays the
// terminator.
void gps_step_id_char(int k, int step);

// ---- the plan -----------------------------------------------------------------

inline constexpr int FMS_ENTRIES = 100;

// Results of the last pass: miles along the plan to the displayed entry and
// the time to go for them at the present speed.
extern float dis_to_go_nm;
extern int ete_hrs, ete_min;
// The active entry the last pass saw; -1 before the first.
extern int old_fms_next_index;

// Empties every entry of the plan (kind 0, texts all zero bytes, position
// 0, 0; the list indexes stay) and makes entry 0 the active one.
void clear_fms_plan();
// Empties entry e (0..99) but for its position and list index, which keep
// it in the walk: kind 0, identifier five blanks, no altitude.
void clear_fms_entry(int e);

// Makes entry `index` (0..99) the GPS destination: its identifier, kind and
// list index. Out-of-range entries do nothing.
void get_targ_for_index(int index);

// Derives entry e's position from its text after an edit. alt_field is 1
// while the altitude is being typed (a position text is then left alone).
void resolve_fms_entry(int e, int alt_field);

// The once-a-second pass over the plan.
void sequence_fms_plan();

// Great-circle miles between two points, degrees in; and the leg as the pass
// measures it: flat miles and the course from the first point, blended into
// great-circle miles between 10 and 20 nm.
float fms_great_circle_nm(float lat1, float lon1, float lat2, float lon2);
float fms_leg_nm(float lat1, float lon1, float lat2, float lon2, float* course_true);

// The time to go for `nm` at `v_msc` metres a second, cut to whole minutes
// and held within 00:00..99:59.
void fms_time_to_go(float nm, float v_msc, int* hrs, int* min);

// ---- the control unit's editing state ---------------------------------------------

// The cursor in the active field and the active field (0 identifier, 1 altitude).
extern int entry_chr, entry_alt;
