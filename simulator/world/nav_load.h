// The start-up (and planet-switch) load of the navigation database: fixes
// and navaids on the worker pool overlapped with airways and airports on the
// main thread, the custom scenery packages merged over the default airports,
// then the start airport, the first region, the planet globe and the GPS
// selection brought into the new database.
#pragma once

#include "platform/hl_thread.h"

// Loads the whole navigation database of env.planet (set_planet_specs first)
// and the region around msc.apt_id_str. Needs the OpenGL context and the
// worker pool. A worker that does not finish within the wait limit stops the
// program with a fatal alert.
void read_planet_nav();

// The wait limit for each worker call, in seconds (60 unless changed).
void nav_load_set_wait_limit(float seconds);
float nav_load_wait_limit();

// The fix and navaid readers the load hands to the worker pool (IO_fix and
// IO_nav when null); tests give jobs of their own.
void nav_load_set_jobs(THREAD_job fix_job, THREAD_job nav_job);

// Merges the custom scenery packages (sub-folders of cus_path) over the
// airports already read: each package's "Earth nav data:apt.dat" (or "Mars
// nav data:apt.dat") is appended, the earliest-named package last; a package
// airport replaces the first earlier airport with its identifier in place,
// and the replaced copies are removed. apt_hash is rebuilt afterwards.
// Leaves wrk_path at cus_path. Part of read_planet_nav.
void merge_custom_airports();

// Brings the GPS selection of nav into the ranges of the loaded database;
// an index into an empty database becomes -1. Part of read_planet_nav.
void clamp_gps_to_database();

// Places the user at the airport msc.apt_id_str (the last one whose first
// four identifier bytes match; none keeps msc.loc_apt_wrl): sets
// msc.loc_apt_wrl, flt[0].dob_lat and dob_lon at its first runway, and the
// region corner env.lat_sou, env.lon_wes around it in whole degrees.
void get_basic_specs_with_apt_ID();
