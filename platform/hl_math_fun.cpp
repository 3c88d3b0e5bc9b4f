/*
 * Provides small helpers over the program's shared globals: region tests, frame timing, layered
 * wind, land use and light codes, custom scenery paths, runway names, identifier lookup and text
 * conversion. Results mostly depend on what those globals hold at the moment of the call.
 * assign_wind_tbl rewrites the three wind layers that get_wind later interpolates by altitude.
 * get_index_from_id, asked for type 1, yields the vec_apt index that get_rway_strings takes as its
 * airport. profile_chart is the one helper here that measures between its own calls, so its order
 * of calls matters.
 */
#include "platform/hl_math_fun.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

// ---- region and number tests -------------------------------------------------------

int ret_xz_inreg(float x, float z) {
  // Both edges are inclusive, and a NaN coordinate fails the comparisons and counts as outside.
  return (env.lo_x <= x && x <= env.hi_x && env.lo_z <= z && z <= env.hi_z) ? 1 : 0;
}

// The whole loaded region, like ret_xz_inreg: a tower anywhere in it counts.
int ret_latlon_inreg(float lat, float lon) {
  const int p = hl_planet();
  // lat_secs and lon_secs are added straight to the south and west edges, so they are spans in the
  // same unit as lat and lon, chosen by planet.
  return (env.lat_sou <= lat && lat <= env.lat_sou + (float)lat_secs[p] && env.lon_wes <= lon &&
          lon <= env.lon_wes + (float)lon_secs[p])
             ? 1
             : 0;
}

// ---- clock and frame profiler ----------------------------------------------------------

float time_sec() {
  // Counted from the first call, so a float keeps millisecond steps for hours.
  static const double origin = OS_clock_sec();
  // The subtraction is done in double and narrowed afterwards; narrowing the raw clock first would
  // lose the fine steps.
  return (float)(OS_clock_sec() - origin);
}

namespace {
int64_t ms1;               // microsecond counter at the previous entry
bool have_ms1 = false;
float tot_duration;        // clock at the previous closing entry
bool have_tot = false;
}  // namespace

// Each entry prints the time since the previous entry, so a label names the work that has just
// ended. A nonzero `end` also closes the output line with the seconds since the last closing
// entry.
void profile_chart(const std::string& label, int end) {
  // Returning before ms1 is touched means the first entry after such a pause also covers the time
  // of the pause.
  if (mnw.top_win != 0) return;
  const int64_t now = OS_clock_usec();
  const int64_t ticks = have_ms1 ? now - ms1 : 0;
  ms1 = now;
  have_ms1 = true;
  // Microseconds are cut to whole tenths of a millisecond: 12345 gives 123, then 12.3 ms.
  const float ms = (float)(int64_t)((double)ticks * 0.01) * 0.1f;
  if (xer) std::fprintf(xer, "%s %3.0f   ", label.c_str(), ms);
  if (end) {
    // The first closing entry has nothing to measure from, so it sets its own start and reports
    // about zero.
    if (!have_tot) {
      tot_duration = time_sec();
      have_tot = true;
    }
    const float secs = time_sec() - tot_duration;
    tot_duration = time_sec();
    if (xer) std::fprintf(xer, "TOT: %3.2f sec\n", secs);
  }
}

// ---- wind --------------------------------------------------------------------------

void assign_wind_tbl(float newpart) {
  // The power of 1.5 keeps low settings mild: a wind_tbl of 0.25 gives w = 0.125, and a wind speed
  // target of at most 11.25 knots when HL_rand stays within 32767.
  const float w = std::pow(atm.wind_tbl, 1.5f);
  // newpart is the share of the fresh random target: 0 keeps the old value and 1 replaces it, with
  // the limits applied in both cases.
  auto blend = [newpart](float old, float target, float lo, float hi) {
    return fltlim((1.0f - newpart) * old + newpart * target, lo, hi);
  };
  auto r = [] { return (float)HL_rand(); };
  for (int i = 0; i < 3; i++) {
    // Layer 0 is blended first, so layers 1 and 2 scatter around its new direction, not the one
    // from before the call. Running the loop in another order would change that.
    atm.set_wind_dir_mag[i] = blend(atm.set_wind_dir_mag[i],
                                    (2.0f * r() / 32767.0f - 1.0f) * w * 90.0f + atm.set_wind_dir_mag[0],
                                    0.0f, 360.0f);
    atm.set_shear_dir[i] = blend(atm.set_shear_dir[i], r() / 32767.0f * w * 150.0f, 0.0f, 180.0f);
    atm.set_wind_spd_kts[i] = blend(atm.set_wind_spd_kts[i], r() / 32767.0f * w * 90.0f, 0.0f, 200.0f);
    atm.set_shear_spd_kts[i] = blend(atm.set_shear_spd_kts[i], r() / 32767.0f * w * 30.0f, 0.0f, 50.0f);
    atm.set_turb_inc[i] = blend(atm.set_turb_inc[i], r() / 32767.0f * w * 15.0f, 0.0f, 9.0f);
  }
}

void get_wind(float alt, float* spd, float* dir, float* shear_spd, float* shear_dir, float* turb) {
  const float* a = atm.set_wind_alt_mtrs;
  int lo, hi;
  // The layer altitudes must rise from a[0] to a[2]. Below the lowest or from the highest up, lo
  // equals hi and that layer's values hold unchanged, with no extrapolation.
  if (alt < a[0]) {
    lo = hi = 0;
  } else if (alt <= a[1]) {
    lo = 0;
    hi = 1;
  } else if (alt < a[2]) {
    lo = 1;
    hi = 2;
  } else {
    lo = hi = 2;
  }
  auto at = [&](const float* v) {
    if (lo == hi) return v[lo];
    return interp(a[lo], v[lo], a[hi], v[hi], alt, 1);
  };
  *spd = at(atm.set_wind_spd_kts);
  // The direction goes from the lower layer's by the shorter turn toward the
  // upper layer's, so winds either side of north never swing through south.
  if (lo == hi) {
    *dir = atm.set_wind_dir_mag[lo];
  } else {
    const float d0 = atm.set_wind_dir_mag[lo];
    // With 350 below and 10 above, the raw difference of -340 wraps to a turn of +20, so halfway
    // up the direction is 350 + 10 = 360, which is returned as 0.
    const float turn = fltwrap(atm.set_wind_dir_mag[hi] - d0, -180.0f, 180.0f);
    float d = fltwrap(d0 + interp(a[lo], 0.0f, a[hi], turn, alt, 1), 0.0f, 360.0f);
    if (d >= 360.0f) d -= 360.0f;  // north as 0, whichever side it was reached from
    *dir = d;
  }
  *shear_spd = at(atm.set_shear_spd_kts);
  *shear_dir = at(atm.set_shear_dir);
  *turb = at(atm.set_turb_inc);
}

// ---- land use and runway lights ------------------------------------------------------

int landuse_to_tex(int code) {
  // Only codes 0 to 96 are looked up in the table; others come back unchanged, which also keeps
  // the index in bounds.
  if (code >= 0 && code < 97) return ren.tex_of_use[code];
  return code;
}

// Splits a code into two runway ends, the thousands for index 0 and the last three digits for
// index 1. In each, the hundreds set gls, the tens rwy and the units app, each stored as digit
// minus one. For 213045, the first end has 213, so gls 1, rwy 0, app 2; the second has 045, so gls
// 1, rwy 3, app 4.
void code_to_lgts(int* gls, int* rwy, int* app, int code) {
  static const int gls_steps[][2] = {{400, 3}, {300, 2}, {200, 1}, {100, 0}};
  static const int rwy_steps[][2] = {{60, 5}, {50, 4}, {40, 3}, {30, 2}, {20, 1}, {10, 0}};
  static const int app_steps[][2] = {{8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}};
  const int groups[2] = {code / 1000, code % 1000};
  for (int e = 0; e < 2; e++) {
    int rest = groups[e];
    // A zero digit matches no step and leaves this default of 1, the same value that a digit of 2
    // gives.
    gls[e] = rwy[e] = app[e] = 1;
    for (auto& s : gls_steps)
      if (rest >= s[0]) {
        gls[e] = s[1];
        rest -= s[0];
      }
    for (auto& s : rwy_steps)
      if (rest >= s[0]) {
        rwy[e] = s[1];
        rest -= s[0];
      }
    for (auto& s : app_steps)
      if (rest >= s[0]) {
        app[e] = s[1];
        rest -= s[0];
      }
  }
}

// ---- custom scenery paths ----------------------------------------------------------

int has_cus_scene() { return stl.custom_scene_path.empty() ? 0 : 1; }

namespace {
// A name that climbs out of its folder is not a custom file.
bool climbs_out(const std::string& rel) {
  std::size_t start = 0;
  // The loop runs one past the last character so that a final component with no separator after it
  // is tested too. Only a whole component equal to \"..\" counts; a name such as \"..b\" passes.
  for (std::size_t i = 0; i <= rel.size(); i++) {
    if (i == rel.size() || is_a_dir_char(rel[i])) {
      if (rel.compare(start, i - start, "..") == 0 && i - start == 2) return true;
      start = i + 1;
    }
  }
  return false;
}
}  // namespace

// Converts between a path relative to the custom folder, without extension, and the full path;
// rel_to_abs picks the direction and so which string is input and which is overwritten.
void rel_abs_custom_file_path(int file_type, std::string* rel_path, std::string* abs_path,
                              int rel_to_abs) {
  std::string folder;
  // With no scenery package set, every file type shares cus_path, and the type then only decides
  // the extension.
  if (stl.custom_scene_path.empty()) {
    folder = cus_path;
  } else if (file_type == 5) {
    folder = stl.custom_scene_path + "custom objects:";
  } else if (file_type == 18) {
    folder = stl.custom_scene_path + "custom terrain textures:";
  } else {
    __MACIBM_alert(0, "Bad get_custom_file type!", "", "", "", ALERT_FATAL, "hl_math_fun", __LINE__);
    // Both strings are left as the caller passed them.
    return;
  }
  if (rel_to_abs) {
    if (climbs_out(*rel_path)) {
      // An empty abs_path is the only sign of refusal, so callers must test for it before opening
      // the file.
      abs_path->clear();
      return;
    }
    *abs_path = folder + *rel_path;
    if (file_type == 5) *abs_path += ".obj";
    if (file_type == 18) *abs_path += ".bmp";
  } else {
    // The extension is removed from a copy, which leaves the caller's abs_path whole. The folder
    // is then cut off by length without being compared, so abs_path must lie in the folder chosen
    // above.
    std::string rel = *abs_path;
    nuke_ext(rel);
    *rel_path = (rel.size() > folder.size()) ? rel.substr(folder.size()) : std::string();
  }
}

// Gives the angle in degrees by which north turns away from the reference meridian: with a
// reference of 10, longitude 12 and latitude 30 it is -2 * 0.5 = -1. It is zero on the equator and
// on the reference meridian.
float z_north_os(float lat, float lon) {
  const double ref_lon = hl_ref_lon();
  return (float)((ref_lon - lon) * std::sin(lat * HL_DEGTORAD));
}

// ---- runways, tiles and identifiers ----------------------------------------------------

void get_rway_strings(int apt_wrl, int rwy_wrl, std::string* ret_str1, std::string* ret_str2) {
  // Cleared first, so an airport or runway index out of range returns two empty strings.
  ret_str1->clear();
  ret_str2->clear();
  if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl];
  if (rwy_wrl < 0 || rwy_wrl >= (int)apt.rwy.size()) return;
  const char* c = apt.rwy[rwy_wrl].num_str;
  const bool spaced = (hl_program != PROGRAM_SCENERY_EDITOR);
  const std::string gap = spaced ? " " : "";

  *ret_str1 = std::string(1, c[0]) + gap + c[1] + gap + c[2];
  if (c[0] == 'x') {
    *ret_str2 = *ret_str1;
    return;
  }
  if (c[0] == 'H') {
    // A helipad has no reciprocal: both ends name the pad.
    *ret_str2 = *ret_str1;
    // Only the third character is dropped; where gaps are in use, the one before it stays and
    // separates the words added next.
    ret_str1->pop_back();
    ret_str2->pop_back();
    *ret_str1 += "to North";
    *ret_str2 += "to South";
    return;
  }
  const int num = str_to_int(std::string(1, c[0]) + c[1]);
  // The other end points 18 tens of degrees away, kept within 1 to 36: 09L gives 27, and its side
  // letter becomes R because left and right swap when seen from the opposite end.
  const int recip = intwrap(num + 18, 1, 36);
  *ret_str2 = std::string(1, int_to_chr(recip / 10)) + gap + int_to_chr(recip % 10) + gap;
  switch (c[2]) {
    case 'x': *ret_str2 += 'x'; break;
    case 'L': *ret_str2 += 'R'; break;
    case 'R': *ret_str2 += 'L'; break;
    case 'C': *ret_str2 += 'C'; break;
    default: break;
  }
}

void return_latlon_str_ENV(int lat_file, int lon_file, std::string* lookup_name) {
  // Adding 90 before the division keeps the value positive for valid latitudes, so it rounds down
  // instead of toward zero: -5 goes to -10, not 0. Latitude 47 with longitude -122 gives the name
  // +40-130\\+47-122.env.
  const int lat_dir = (lat_file + 90) / 10 * 10 - 90;
  const int lon_dir = (lon_file + 180) / 10 * 10 - 180;
  auto lat_part = [](int v) {
    const int m = int_abs(v);
    return std::string(1, v < 0 ? '-' : '+') + int_to_chr(m / 10 % 10) + int_to_chr(m % 10);
  };
  auto lon_part = [](int v) {
    const int m = int_abs(v);
    return std::string(1, v < 0 ? '-' : '+') + int_to_chr(m / 100 % 10) + int_to_chr(m / 10 % 10) +
           int_to_chr(m % 10);
  };
  *lookup_name = lat_part(lat_dir) + lon_part(lon_dir) + "\\" + lat_part(lat_file) +
                 lon_part(lon_file) + ".env";
}

namespace {
// Whether a fixed-size identifier field, which need not end in NUL when
// full, holds exactly `id`; compared in place, as the lists run to a hundred
// thousand records.
template <std::size_t N>
bool same_id(const char (&f)[N], const std::string& id) {
  const std::size_t n = strnlen(f, N);
  // Lengths are compared as well, since otherwise an identifier would match any longer one that
  // starts with it.
  return n == id.size() && std::memcmp(f, id.data(), n) == 0;
}
}  // namespace

// Finds the record of the requested type with this identifier nearest to the desired position.
// Returns 1 and sets the index, or returns 0 and leaves the index untouched.
int get_index_from_id(std::string id_req, int type_req, int* navapt_wrl_use, float lat_des,
                      float lon_des) {
  // Strips the padding of a four-character id from the end, so the fourth place must be tested
  // before the third: \"AB  \" becomes \"AB \" and then \"AB\".
  if (id_req.size() > 3 && id_req[3] == ' ') id_req.pop_back();
  if (id_req.size() > 2 && id_req[2] == ' ') id_req.pop_back();

  // Larger than any distance between two valid positions in degrees, so the first match is
  // accepted. The strict comparison below keeps the earlier record on a tie.
  float best = 999.9f;
  int found = 0;
  auto consider = [&](int index, float lat, float lon) {
    const float d = std::sqrt((lat - lat_des) * (lat - lat_des) + (lon - lon_des) * (lon - lon_des));
    if (d < best) {
      best = d;
      *navapt_wrl_use = index;
      found = 1;
    }
  };

  // This type needs no search: it succeeds with index 0 whatever the identifier.
  if (type_req == 13) {
    *navapt_wrl_use = 0;
    return 1;
  }
  if (type_req == 1) {
    for (int i = 0; i < (int)vec_apt.size(); i++) {
      const vec_apt_struct& a = vec_apt[i];
      // An airport's position is taken from its first runway, so one without runways cannot be
      // ranked and is skipped before rwy[0] is read.
      if (a.rwy.empty() || !same_id(a.apt_id, id_req)) continue;
      consider(i, a.rwy[0].lat, a.rwy[0].lon);
    }
  } else if (type_req == 11) {
    if (hl_program == PROGRAM_SCENERY_EDITOR || hl_program == PROGRAM_BRIEFING) return 0;
    for (int i = 0; i < (int)vec_fix.size(); i++) {
      const vec_fix_struct& f = vec_fix[i];
      if (same_id(f.fix_name, id_req)) consider(i, f.lat, f.lon);
    }
  } else {
    for (int i = 0; i < (int)vec_nav.size(); i++) {
      const vec_nav_struct& n = vec_nav[i];
      if (n.type == type_req && same_id(n.nav_id, id_req)) consider(i, n.lat, n.lon);
    }
  }
  return found;
}

// ---- small text helpers ------------------------------------------------------------

int dec_needed(float val) {
  // Keeps about five digits in all: 123.4 gets two decimals. The limits sit just under the powers
  // of ten so that a value such as 9.99999, which rounds up to 10, already has one decimal fewer.
  const float a = flt_abs(val);
  if (a > 9999.9f) return 0;
  if (a > 999.9f) return 1;
  if (a > 99.9f) return 2;
  if (a > 9.9f) return 3;
  return 4;
}

// Swings between 0 and 1 about every 1.57 units of totl_time; offset shifts the phase so that
// several users need not pulse together.
float pulse(float offset) {
  if (hl_program == PROGRAM_AIRCRAFT_EDITOR) return 1.0f;
  return 0.5f + 0.5f * std::sin(4.0f * (mnw.totl_time + offset));
}

// Inverse of char_to_code for codes 0 to 37: 1 is '0', 10 is '9', 11 is 'A' and 36 is 'Z'.
// Anything outside becomes '0'.
char code_to_char(int code) {
  if (code == 0) return ' ';
  if (code >= 1 && code <= 10) return (char)('0' + code - 1);
  if (code >= 11 && code <= 36) return (char)('A' + code - 11);
  if (code == 37) return '-';
  return '0';
}

int char_to_code(char letter) {
  if (letter == ' ') return 0;
  if (letter >= '0' && letter <= '9') return letter - '0' + 1;
  if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 11;
  if (letter == '-') return 37;
  // Unknown characters get the code of '0'. Lower case letters land here too, so they need
  // xchr_to_upper first.
  return 1;
}

// Changes the character in place and touches only the 26 plain letters, whatever the locale; the
// pointer must not be null.
void xchr_to_lower(char* letter) {
  if (*letter >= 'A' && *letter <= 'Z') *letter = (char)(*letter - 'A' + 'a');
}

void xchr_to_upper(char* letter) {
  if (*letter >= 'a' && *letter <= 'z') *letter = (char)(*letter - 'a' + 'A');
}
