// Small services between the helpers and the world data: tests against the
// loaded scenery region, a bad-number test, the seconds clock and the frame
// profiler, the drift and the altitude interpolation of the three wind
// layers, land-use and runway-lighting codes, custom-scenery paths, the north
// offset of the region's frame, runway end designators, the scenery file name
// of a tile, the look-up of an airport, navaid or fix by identifier, and a few
// character helpers. Where a program's copy behaves differently it is said so
// at the function.
#pragma once

#include <string>

// 1 if (x, z) lies within the loaded region's extent (env.lo_x..hi_x,
// env.lo_z..hi_z), bounds included; a NaN gives 0.
int ret_xz_inreg(float x, float z);
// 1 if the latitude and longitude lie within the loaded region, bounds
// included; a NaN gives 0.
int ret_latlon_inreg(float lat, float lon);
// check_nan is in hl_inline.h.

// Seconds of the monotonic clock, counted from the first call; only
// differences mean anything.
float time_sec();
// One entry of the frame profiler: writes the label and the milliseconds
// since the previous entry to the error log; the closing entry (end
// non-zero) adds the frame's total and ends the line. Nothing while a window
// is up.
void profile_chart(const std::string& label, int end);

// Moves the three wind layers a part newpart (0..1) of the way toward new
// random values, whose spread grows with atm.wind_tbl.
void assign_wind_tbl(float newpart);
// The wind at an altitude (metres), interpolated between the layers.
// Directions are interpolated the short way round (350 and 10 give 0 half
// way) and come back in 0 up to 360.
void get_wind(float alt, float* spd, float* dir, float* shear_spd, float* shear_dir, float* turb);

// The texture slot of a land-use code; custom codes (97 and up) unchanged.
int landuse_to_tex(int code);
// Decodes a runway lighting code: gls, rwy and app get the glide-slope,
// runway and approach lights of each end [0] and [1].
void code_to_lgts(int* gls, int* rwy, int* app, int code);

int has_cus_scene();
// Converts between a custom object (file_type 5) or custom terrain texture
// (18) name relative to its custom folder and its full path. With rel_to_abs
// non-zero, abs_path = folder + rel_path + ".obj" or ".bmp"; a name with a
// ".." component gives an empty abs_path. Otherwise rel_path = abs_path
// without its extension and without the folder's length of leading characters.
void rel_abs_custom_file_path(int file_type, std::string* rel_path, std::string* abs_path,
                              int rel_to_abs);

// Degrees between true north at the point and the region frame's north.
float z_north_os(float lat, float lon);

// The designators of both ends of runway rwy_wrl of airport apt_wrl. The
// simulator spaces the characters ("0 9 L" and "2 7 R"); the scenery editor
// writes them together ("09L", "27R").
void get_rway_strings(int apt_wrl, int rwy_wrl, std::string* ret_str1, std::string* ret_str2);
// The scenery file name of a one-degree tile: its ten-degree folder, '\',
// and the tile, e.g. "+40-130\+47-123.env".
void return_latlon_str_ENV(int lat_file, int lon_file, std::string* lookup_name);
// Finds the airport (type 1), fix (11) or navaid of type type_req with the
// identifier nearest to (lat_des, lon_des); its index goes to
// navapt_wrl_use. Type 13 finds index 0 at once. Returns 1 if found, else 0
// with navapt_wrl_use as it was. Trailing blanks of the identifier are
// ignored.
int get_index_from_id(std::string id_req, int type_req, int* navapt_wrl_use, float lat_des,
                      float lon_des);

// Decimals to show for a value: fewer as it grows.
int dec_needed(float val);
// Blink level 0..1 (the aircraft editor's is always 1).
float pulse(float offset);
// The identifier character code: 0 space, 1..10 '0'..'9', 11..36 'A'..'Z',
// 37 '-'. Unknown codes give '0'; unknown characters give 1.
char code_to_char(int code);
int char_to_code(char letter);
// Change the letter at the pointer in place; other characters stay.
void xchr_to_lower(char* letter);
void xchr_to_upper(char* letter);
