// The aircraft design file (".acf"): a five-byte header ('i' or 'a' and the
// version 740 as an int32) and the persistent body of veh_struct, 647,096
// bytes read and written as one block. After a read the slot is completed:
// its airfoils, its cockpit object, the automatic settings and the design
// checks. Shared by the simulator, the aircraft editor and the briefing tool,
// which differ in the airfoils they load and in how they raise a failed check.
#pragma once

#include <string>

inline constexpr int ACF_VERSION = 740;
inline constexpr int ACF_FILE_BYTES = 5 + 647096;  // header and body
inline constexpr int ACF_IO_READ = 0;
inline constexpr int ACF_IO_WRITE = 1;

// IO_type 0 reads the file named by veh[p].path into slot p (the caller sets
// veh[p].name and veh[p].path first); 1 writes slot p to that path. Any other
// IO_type, or a slot outside 0..9, returns 0 and does nothing.
//
// A read returns 1 when a design was read and completed, 0 otherwise. A path
// that does not lie in the program folder, or a name or path that does not
// fit its field, returns 0 and leaves the slot untouched. Otherwise the slot
// is cleared first and keeps its name and path, with cockpit_M -1. A file of
// another version goes to the older-version reader. In the simulator a
// missing or corrupt airfoil or a failed design check is a message and the
// read returns 0, so the loader can fall back on the default aircraft.
//
// A write runs the design checks (messages), stores is_APL 0 and writes the
// file through a temporary file renamed into place. It returns 1, or 0 after
// the "could not save" message when the file could not be written.
int IO_acf(int IO_type, int p, int is_batch);

// Puts the body of slot p into this machine's byte order after a raw read of
// a big-endian file (is_APL nonzero): every 4-byte word is reversed, then the
// one-byte fields (texts and byte flags) are put back in their file order.
// Nothing happens when is_APL is 0.
void rev_bytes_new(int p);

// The body read alone, as IO_acf does it once its checks on the name and path
// have passed: reads the header and body of the file at `path` into slot p,
// restores the byte order and makes the values that index arrays safe.
// 1 on success; 0 with a message naming `path` for a file cut short or one
// holding a number that is not finite (the message names the field), the
// body then cleared; -1, the body untouched, when the file is missing or of another
// version (the older-version reader's case). Exposed for the tests and the
// benchmark.
int ACF_read_body(const std::string& path, int p);

// Brings the values of slot p that index arrays (element counts, engine,
// tank and detent counts, the steering gear, the rotor with collective, the
// default panel, the instrument types and the weapon attach fields) into
// their ranges, ends every text field in a zero, and reports a repaired
// design once with a message naming `path`, the file read. Returns the
// number of values repaired.
int ACF_validate(int p, const std::string& path);

// Loads the airfoil file `foil_name` into set [RT][Re] of veh[p].afl[en]:
// from the design's own "airfoils:" folder when it holds the file, else from
// the program's. Names holding a separator or ".." are not opened. Returns 1
// when the set was loaded and holds sound values. Otherwise: in the simulator
// a message and 0; in the aircraft editor a missing file goes unreported
// (corrupt tables are a message) and the result is 0.
int load_foil_for_part(const std::string& foil_name, int p, int en, int RT, int Re);

// Completes the design in slot p: the flags, counts, element geometry and
// defaults that the flight model, panel and checks expect. May run any number
// of times; a second run changes nothing. In the simulator, for slot 0, it
// also sets the cockpit's equipment flags and handle centres in `set`.
void ACF_autoset(int p);

// Brings the quantities of design p that follow from its other fields in
// line, as the aircraft editor keeps them after every pass and the data
// tree's designs are written: part presence, the automatic settings, gear
// stiffness and the resting attitude, blade sweep and pitch, engine speed
// marks, mirrored airfoils, pylon, nacelle and fairing positions. The
// resting attitude and the blade sweep are settled within the call, so a
// second call changes nothing; gear the design does not have and engine
// marks it leaves at 0 are not touched.
void ACF_derive(int p);
// Lifting part e2 (below 44) of design p made a copy of e1, mirrored to the
// other side (lateral arm negated) when opp is set.
void ACF_copy_foil(int p, int e1, int e2, int opp);

// Tests the design in slot p and raises one alert for the first failed
// check: a message in the simulator and the editors, fatal in batch mode.
// Returns 1 when every check passed. In the simulator, for slot 0, it then
// sets the autopilot's vacuum-instrument flags from the panel.
int ACF_check(int p, int is_batch);

// The older design files (versions 600, 626, 700, from either byte order),
// opened read-only: 1 when one was read into slot p and converted. A file
// cut short, or one whose converted record holds a number that is not
// finite, reads as nothing with a message; so does a file of a version
// nobody knows, leaving the slot as it was. A missing file or one of another
// kind is quiet. The caller sets the slot's name and path again.
int OLD_IO_acf(const std::string& path, int p);

// The old record brought into this machine's byte order when it was
// written by a big-endian one: every word reversed, the one-byte fields
// kept in file order.
void rev_bytes_old();

// The current part number of part o_en of the old record.
int new_en(int o_en);

// The fields the old record shares with the current one, copied into v, or
// with to_old from v back into o.
struct OLD_planestruct;
struct veh_struct;
void ACF_old_fields(veh_struct& v, OLD_planestruct& o, bool to_old);

// Builds the whole record of slot p from the old record `old`, which it
// adjusts in place (speed and friction floors, the cockpit type of slot 0,
// counts held to their arrays).
void ACF_old_to_new(int p);

// Settles the steering gear of a design read from an older file: the
// highest present gear part marked as steering, extended and unloaded; with
// none marked, the present gear on the steering side of the centre of
// gravity (behind it for a tail-wheel design) steers, a skid (gear type 1)
// never.
void ACF_update(int p);
