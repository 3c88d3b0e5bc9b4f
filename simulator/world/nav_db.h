// The planet's navigation database: airports (vec_apt, apt_hash), navaids
// (vec_nav, nav_hash), fixes (vec_fix) and airway segments (vec_awy), their
// text files in the planet's navigation data folder, and the planet
// constants they are measured with.
//
// Units follow the program kind: the simulator's records hold metres (the
// readers convert the files' feet) and a navaid's squared reception radius
// in degrees; the companion programs keep the files' feet and ranges, so
// that what the scenery editor writes back is what it read.
//
// The files are memory-mapped and parsed in place. The navaid and fix
// readers may run on a worker thread while the airway and airport readers
// run on the main thread: each touches only its own containers and keeps no
// static state. A row with a missing or malformed number is skipped, and the
// first such row of a file is noted in the error log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hl_types.h"

// ---- planet constants -----------------------------------------------------------

// Selects the planet: 0 Earth, 1 Mars. Records it in env.planet and fills
// the planet's constants into con (radius, gravitational parameter, air and
// water properties, sea-level state) and the standard altimeter setting into
// nav.baro_setting_HG. Any other value is stored in env.planet and leaves the
// constants as they were. con.planet_deg_mtrs is recomputed from the radius
// every time (con.nmtomtrs must be set).
void set_planet_specs(int planet);

// ---- airports -------------------------------------------------------------------

// The apt_hash key of an identifier: its first four bytes as one
// little-endian 32-bit integer (bytes after a shorter identifier are 0).
int32_t apt_hash_key(const char* apt_id);

// Reads or writes the airport database "apt.dat".
//  0: reads the default database of env.planet (or custom_path when not
//     empty) and replaces every airport. A missing or unreadable default
//     database is a fatal alert.
//  2: reads a package database and appends its airports; 0 when the file is
//     missing or of no accepted version (715, 703, 702, 701, 600).
//  1: writes every airport as version 715 (to the default database when
//     custom_path is empty); 0 when the file cannot be written.
// Other values return 0. custom_path uses ':' separators like every path.
int IO_apt(int IO_type, std::string custom_path);

// Completes the last airport read (simulator only): gives it a "Default"
// ramp start on its first runway's centre when it has none.
void finish_apt();

// The two lengths of a packed displaced-threshold or blast-pad value, in
// whole feet: the own end's (integer part) and the other end's (the four
// decimals), each rounded to the nearest foot.
void unpack_rwy_feet(float packed, int* own_ft, int* other_ft);

// Airport surface code of the file (1..13) to the runway texture, and back.
// Codes outside the table give texture 162; textures outside it give 0.
int apt_tex_with_code(int code);
int apt_code_with_tex(int tex);

// ---- navaids, fixes, airways ----------------------------------------------------

// Reads (0) or writes (1) "nav.dat" of env.planet. Reading returns 0
// (silently) when the file is missing or its header is not version 740 or
// 600; on Earth the simulator puts the six ship navaids first. Writing sorts
// vec_nav with sort_nav_aids, rebuilds nav_hash for the new order and writes
// version 740 rows of the types 2..9 and 12; it returns 0 when the file
// cannot be written. Other values return 1.
int IO_nav(int IO_type);

// Reads "fix.dat" (version 600) and "awy.dat" (version 640) of env.planet
// with 0: 1 when read, 0 when missing or of another version. Other values
// return 1.
int IO_fix(int IO_type);
int IO_awy(int IO_type);

// The navaid order of the writer: by type, then by name byte by byte.
bool sort_nav_aids(const vec_nav_struct& a, const vec_nav_struct& b);

// Puts every navaid of vec_nav into nav_hash under its frequency.
void rebuild_nav_hash();
// Rebuilds apt_hash from vec_apt: each key names its first airport.
void rebuild_apt_hash();
