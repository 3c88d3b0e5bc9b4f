// The airport database "apt.dat": the reader of its five versions and the
// writer of version 715.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/io_utils.h"
#include "simulator/world/db_rows.h"
#include "simulator/world/nav_db.h"

using namespace world_rows;

// Fills vec_apt from airport text rows and writes it back as rows. IO_apt picks the direction: 0
// clears the airports in memory and reads, 2 reads and adds to them, 1 writes. A read tries the
// versions from newest to oldest, then apt_reader takes one row at a time: a header row opens a
// new airport at the end of vec_apt, and the rows after it fill that last airport until the next
// header or the end of the file completes it. apt_hash turns an airport id into its index in
// vec_apt, while apt_wrl and rwy_wrl are shared globals that reading and writing both move.
int32_t apt_hash_key(const char* apt_id) {
  unsigned char k[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4 && apt_id[i]; i++) k[i] = (unsigned char)apt_id[i];
  // The first character lands in the lowest byte, so "KSEA" gives 0x4145534B, and a shorter id
  // leaves zero bytes at the top. A fifth character takes no part: ids that agree in their first
  // four share one key.
  uint32_t v = (uint32_t)k[0] | ((uint32_t)k[1] << 8) | ((uint32_t)k[2] << 16) | ((uint32_t)k[3] << 24);
  return (int32_t)v;
}

// The stored values are positions in vec_apt, so they go stale as soon as airports are removed
// from the middle or reordered; this builds them again from the ids.
void rebuild_apt_hash() {
  apt_hash.clear();
  for (std::size_t i = 0; i < vec_apt.size(); i++)
    apt_hash.emplace(apt_hash_key(vec_apt[i].apt_id), (int32_t)i);
}

namespace {

// File surface code 1..13 and the runway texture that shows it.
constexpr int kSurfaceTex[14] = {0, 162, 163, 164, 165, 166, 168, 169, 170, 171, 154, 155, 167, 177};

}  // namespace

// A code outside 1..13 shows as 162, the same texture as code 1.
int apt_tex_with_code(int code) { return (code >= 1 && code <= 13) ? kSurfaceTex[code] : 162; }

// The reverse search starts at 1 because slot 0 stands for no surface. The thirteen textures all
// differ, so a code survives the way to its texture and back; a texture outside the table gives 0.
int apt_code_with_tex(int tex) {
  for (int code = 1; code <= 13; code++)
    if (kSurfaceTex[code] == tex) return code;
  return 0;
}

// Two lengths in feet share one number: the whole part is the first, the four decimals are the
// second. 500.0300 becomes 5000300, which splits into 500 and 300. The sign is dropped, and the
// second length can be 9999 at most.
void unpack_rwy_feet(float packed, int* own_ft, int* other_ft) {
  // Four decimals of a float: rounding the whole packed value to ten
  // thousandths first keeps 0.0500 from reading as 499 ft.
  long long total = std::llround(std::fabs((double)packed) * 10000.0);
  *own_ft = (int)(total / 10000);
  *other_ft = (int)(total % 10000);
}

// Gives the last airport a start position if its rows brought none, placed on the first runway and
// heading 0. It must run once the airport's rows are all in, or a default would be added ahead of
// a real one. A second call changes nothing in the airport, because the list is no longer empty.
void finish_apt() {
  if (vec_apt.empty()) return;
  apt_wrl = (int)vec_apt.size() - 1;
  vec_apt_struct& a = vec_apt.back();
  if (!a.sta.empty()) return;
  vec_sta_struct s = zero_sta;
  if (!a.rwy.empty()) {
    s.lat = a.rwy[0].lat;
    s.lon = a.rwy[0].lon;
  }
  s.psi = 0.0f;
  s.sta_name = "Default";
  a.sta.push_back(s);
}

namespace {

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string apt_path(const std::string& custom_path) {
  std::string path = custom_path.empty() ? ((env.planet == 1 ? mar_path : ear_path) + "apt.dat") : custom_path;
  set_dir_chars(path);
  return path;
}

void no_runway_alert(const vec_apt_struct& a) {
  APP_alert("Airport found with no runways!", "Intolerable!", "It is:", a.apt_name, ALERT_FATAL);
}

// The package folder's name in the path of its apt.dat.
std::string package_name(const std::string& path) {
  // For "Custom/Foo/Earth nav data/apt.dat" the result is "Foo". A path with neither folder in it
  // comes back whole.
  std::size_t end = path.rfind("/Earth nav data/");
  if (end == std::string::npos) end = path.rfind("/Mars nav data/");
  if (end == std::string::npos) return path;
  // The search starts one character before the slash that ends the name, otherwise it would find
  // that slash itself.
  const std::size_t start = path.rfind('/', end - 1);
  // With no earlier slash, start is npos and the unsigned subtraction wraps round to exactly end,
  // so the name runs from the beginning of the path.
  return path.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
}

// One row code's reader state for a file.
struct apt_reader {
  // read_apt fills the first six fields by position, so their order here must match its
  // initializer.
  const unsigned char* b;
  int c_max;
  int version;  // 715, 703, 702, 701 or 600
  bool metres;
  bool noted = false;
  std::string path;
  // A custom package's file: what is wrong in it is the package's, so the
  // record is skipped with a line in the error log instead of stopping the
  // program the generated default file would stop.
  bool package = false;
  std::size_t first_new = 0;  // the first airport of this file

  void skipped(const vec_apt_struct& a, const std::string& what) {
    FILE* out = xer ? xer : stderr;
    // The precision in %.5s stops after five characters, so an id that fills all five needs no
    // terminator.
    std::fprintf(out, "Custom scenery package \"%s\", file %s: airport %.5s (%s) %s; skipped.\n",
                 package_name(path).c_str(), path.c_str(), a.apt_id, a.apt_name.c_str(), what.c_str());
    std::fflush(out);
  }

  // The airport just read, once it is complete: one without runways is
  // dropped from a package and stops the program in the default file.
  void airport_done() {
    // Looks at the last airport without testing for an empty list, so callers first check that
    // vec_apt has grown past first_new. That check also keeps a package from dropping an airport
    // that an earlier file brought.
    if (!vec_apt.back().rwy.empty()) return;
    if (!package) {
      no_runway_alert(vec_apt.back());
      return;
    }
    skipped(vec_apt.back(), "has no runways");
    vec_apt.pop_back();
  }

  float flt(int p) { return TXT_MAP_flt_scan(b, p, c_max); }
  int num(int p) { return TXT_MAP_int_scan(b, p, c_max); }

  bool header(const fields& f, int code) {
    // The pattern starts at field 1, since field 0 is the row code: r is a number, i an integer, w
    // a word. It is tested before anything changes, so a rejected header leaves the records
    // untouched.
    if (!fields_match(b, f, 1, "riiw")) return false;
    // The previous airport is completed before the new one is added, because both airport_done and
    // finish_apt work on the last element.
    if (vec_apt.size() > first_new) airport_done();
    if (!vec_apt.empty() && metres) finish_apt();
    vec_apt.push_back(zero_apt);
    apt_wrl = (int)vec_apt.size() - 1;
    vec_apt_struct& a = vec_apt.back();
    a.apt_type = code;
    a.h = flt(f.beg[1]);
    a.atc_twr = (signed char)num(f.beg[2]);
    a.def_bld = (signed char)num(f.beg[3]);
    std::memset(a.apt_id, 0, sizeof a.apt_id);
    // An id longer than five characters is cut to five.
    int id_len = f.end[4] - f.beg[4];
    std::memcpy(a.apt_id, b + f.beg[4], (std::size_t)(id_len < 5 ? id_len : 5));
    a.apt_name = rest_of_row(b, f, 5);
    if (metres) {
      if (!a.apt_name.empty() && a.apt_name[0] == '-') a.apt_name[0] = ' ';
      a.h *= kFeetToMetres;
      a.twr_lat = 0.0f;
      a.twr_lon = 0.0f;
    }
    apt_hash.emplace(apt_hash_key(a.apt_id), (int32_t)apt_wrl);
    return true;
  }

  // The runway just added is left out; the row was read all the same.
  bool drop_runway(vec_apt_struct& a, const std::string& what) {
    skipped(a, what);
    a.rwy.pop_back();
    // Becomes -1 when the dropped runway was the only one. If no later row adds another,
    // airport_done then drops the whole airport.
    rwy_wrl = (int)a.rwy.size() - 1;
    // True keeps read_rows from reporting the same row again as unreadable.
    return true;
  }

  bool runway(const fields& f) {
    // Fields 1 to 9 are common to all versions. From 702 on, five more give surface, shoulder,
    // markings, roughness and dis_left; 701 adds the shoulder alone, and 600 adds nothing.
    const char* extra = version >= 702 ? "iiiri" : version == 701 ? "i" : "";
    if (!fields_match(b, f, 1, "rrwrrrrri") || !fields_match(b, f, 10, extra)) return false;
    if (f.end[3] - f.beg[3] >= C_STR_LEN) {
      std::string word(reinterpret_cast<const char*>(b) + f.beg[3], (std::size_t)(f.end[3] - f.beg[3]));
      checklen(word.c_str());
    }
    vec_apt_struct& a = vec_apt.back();
    a.rwy.push_back(zero_rwy);
    rwy_wrl = (int)a.rwy.size() - 1;
    vec_rwy_struct& r = a.rwy.back();
    r.lat = flt(f.beg[1]);
    r.lon = flt(f.beg[2]);
    int num_len = f.end[3] - f.beg[3];
    // The unused bytes must be zero, because the duplicate test below compares all three: "9" and
    // "09" count as different runways.
    std::memset(r.num_str, 0, sizeof r.num_str);
    std::memcpy(r.num_str, b + f.beg[3], (std::size_t)(num_len < 3 ? num_len : 3));
    r.psi_true = flt(f.beg[4]);
    r.len = flt(f.beg[5]);
    r.disp = flt(f.beg[6]);
    r.blast = flt(f.beg[7]);
    r.width = flt(f.beg[8]);
    r.code = num(f.beg[9]);
    // Taxiways share the row format with runways and are told apart by a leading x in the name.
    // Many may carry the same name, so they are left out of the duplicate test.
    const bool taxiway = r.num_str[0] == 'x';
    if (version >= 702) {
      r.surf_tex = apt_tex_with_code(num(f.beg[10]));
      r.shoulder = clampi(num(f.beg[11]), 0, 2);
      r.markings = clampi(num(f.beg[12]), 0, 3);
      r.roughness = clampf(flt(f.beg[13]), 0.0f, 1.0f);
      r.dis_left = (signed char)clampi(num(f.beg[14]), 0, 1);
      if (!taxiway) {
        // The bound stops one short of the end, so the runway just added is not compared with
        // itself.
        for (std::size_t k = 0; k + 1 < a.rwy.size(); k++) {
          const vec_rwy_struct& o = a.rwy[k];
          if (o.num_str[0] != 'x' && std::memcmp(o.num_str, r.num_str, 3) == 0) {
            // The message copies the name before drop_runway removes the record that r refers to.
            if (package) return drop_runway(a, "has runway " + std::string(r.num_str, strnlen(r.num_str, 3)) + " twice");
            APP_alert("Oops!", "I found duplicate runways at the following airport:", a.apt_name,
                      "You better delete the dup runways!", ALERT_FATAL);
          }
        }
      }
    } else {
      r.shoulder = version == 701 ? clampi(num(f.beg[10]), 0, 2) : 0;
      // Older versions carry the surface in the millions of the code: 3123456 gives surface 3,
      // texture 164, and leaves 123456. When the millions are outside 1..13 the code and the
      // texture stay as they are.
      int k = r.code / 1000000;
      if (k >= 1 && k <= 13) {
        r.surf_tex = apt_tex_with_code(k);
        r.code -= k * 1000000;
      }
      // Older rows have no markings column, so the texture decides. Surfaces 1, 2, 10 and 11 have
      // textures below 164 and get 3; surface 3, at 164, gets 0.
      r.markings = r.surf_tex < 164 ? 3 : 0;
      r.roughness = 0.5f;
      r.dis_left = taxiway ? 0 : 1;
    }
    // A package's bad runway is dropped here, ahead of the fatal alerts below, so one faulty row
    // in it does not stop the program.
    if (package) {
      const float nums[4] = {r.lat, r.lon, r.len, r.width};
      for (float v : nums)
        if (!std::isfinite(v)) return drop_runway(a, "has a runway position or size that is not a number");
      if (!(std::fabs(r.lat) <= 90.0f && std::fabs(r.lon) <= 180.0f))
        return drop_runway(a, "has a runway off the planet");
      if (metres && (r.width < 1.0f || r.len < 1.0f))
        return drop_runway(a, "has a runway less than 1 foot wide or long");
    }
    // The limits are in feet, so they are tested before the conversion: a taxiway 3 ft wide is
    // 0.914 m and would fail afterwards. disp and blast are not converted.
    if (metres) {
      if (r.width < 1.0f)
        APP_alert("The apt data file has a runway width  of less than 1 foot!", "NOT ACCEPTABLE!",
                  "Fix this airport!", a.apt_name, ALERT_FATAL);
      if (r.len < 1.0f)
        APP_alert("The apt data file has a runway length of less than 1 foot!", "NOT ACCEPTABLE!",
                  "Fix this airport!", a.apt_name, ALERT_FATAL);
      r.len *= kFeetToMetres;
      r.width *= kFeetToMetres;
    }
    return true;
  }

  bool tower(const fields& f) {
    // The visibility column exists in version 715 alone; for older files twr_vis keeps its value
    // from zero_apt. An airport holds one tower, so a later row replaces an earlier one.
    if (!fields_match(b, f, 1, version == 715 ? "rrri" : "rrr")) return false;
    vec_apt_struct& a = vec_apt.back();
    a.twr_lat = flt(f.beg[1]);
    a.twr_lon = flt(f.beg[2]);
    a.twr_hgt = flt(f.beg[3]);
    if (version == 715) a.twr_vis = (signed char)num(f.beg[4]);
    if (metres) a.twr_hgt *= kFeetToMetres;
    return true;
  }

  bool beacon(const fields& f) {
    if (!fields_match(b, f, 1, "rri")) return false;
    vec_apt_struct& a = vec_apt.back();
    a.bcn_lat = flt(f.beg[1]);
    a.bcn_lon = flt(f.beg[2]);
    a.bcn_typ = num(f.beg[3]);
    return true;
  }

  bool windsock(const fields& f) {
    if (!fields_match(b, f, 1, "rri")) return false;
    vec_apt_struct& a = vec_apt.back();
    // Unlike the tower and the beacon, windsocks are collected in a list, one for each row.
    vec_soc_struct s = zero_soc;
    s.lat = flt(f.beg[1]);
    s.lon = flt(f.beg[2]);
    s.lit = (signed char)num(f.beg[3]);
    a.soc.push_back(s);
    return true;
  }

  bool ramp(const fields& f) {
    if (!fields_match(b, f, 1, "rrr")) return false;
    vec_apt_struct& a = vec_apt.back();
    vec_sta_struct s = zero_sta;
    s.lat = flt(f.beg[1]);
    s.lon = flt(f.beg[2]);
    s.psi = flt(f.beg[3]);
    // A heading too long to be a number is no heading: the row is skipped.
    if (!std::isfinite(s.psi)) return false;
    // Brings any finite heading into one turn, so 370 is stored as 10 and -90 as 270.
    s.psi = fltwrap(s.psi, 0.0f, 360.0f);
    s.sta_name = rest_of_row(b, f, 4);
    a.sta.push_back(std::move(s));
    return true;
  }

  bool frequency(const fields& f, int code) {
    if (!fields_match(b, f, 1, "i")) return false;
    vec_apt_struct& a = vec_apt.back();
    int frq = num(f.beg[1]);
    std::string name = rest_of_row(b, f, 2);
    // Row codes 50 to 56 index these two tables as 0 to 6; read_rows lets no other code through to
    // here. The order must match the tables in write_apt_block, which makes the code from the
    // index again. A second row with the same code replaces the first.
    int* ints[7] = {&a.int_AWOS,    &a.int_unicom,   &a.int_clearance, &a.int_ground,
                    &a.int_tower,   &a.int_approach, &a.int_departure};
    std::string* strs[7] = {&a.str_AWOS,  &a.str_unicom,   &a.str_clearance, &a.str_ground,
                            &a.str_tower, &a.str_approach, &a.str_departure};
    *ints[code - 50] = frq;
    *strs[code - 50] = std::move(name);
    return true;
  }

  void read_rows(int c) {
    fields f;
    // Lives outside the loop because it must last over many rows, until the next header settles it
    // again.
    bool rejected_airport = false;
    while (TXT_MAP_continue(b, c, c_max)) {
      split_row(b, c, c_max, f);
      if (f.n > 0) {
        bool ok = is_int_field(b, f.beg[0], f.end[0]);
        if (ok) {
          int p = f.beg[0];
          int code = TXT_MAP_int_scan(b, p, c_max);
          // These four codes open an airport, and the code itself is kept as its apt_type.
          if (code == 1 || code == 16 || code == 17 || code == 20) {
            ok = header(f, code);
            // The rows of an airport whose header was rejected must not
            // land on the airport before it.
            rejected_airport = !ok;
          } else if (code == 10 || code == 14 || code == 15 || code == 18 || code == 19 ||
                     (code >= 50 && code <= 56)) {
            // A row before any airport belongs to the last airport in memory;
            // with none there is nothing to give it to.
            if (vec_apt.empty() || rejected_airport)
              ok = false;
            else if (code == 10)
              ok = runway(f);
            else if (code == 14)
              ok = tower(f);
            else if (code == 15)
              ok = ramp(f);
            else if (code == 18)
              ok = beacon(f);
            else if (code == 19)
              ok = windsock(f);
            else
              ok = frequency(f, code);
          }
          // Other codes carry nothing this reader keeps.
        }
        // Reached with ok false when the first field is no integer, when the columns do not match
        // the pattern, or when there is no airport to take the row. Reading goes on with the next
        // row.
        if (!ok) note_skipped_row(noted, path, b, c, f);
      }
      // Continues from the end of the row as split, not from where a scan stopped, so a row with
      // bad or extra fields cannot upset the next one.
      c = next_row(b, f.eol, c_max);
    }
  }
};

int read_apt(int IO_type, const std::string& custom_path) {
  const std::string path = apt_path(custom_path);
  // The hash is cleared together with the airports, as its indices would point into the old list.
  // A package read keeps both and adds to them.
  if (IO_type == 0) {
    vec_apt.clear();
    apt_hash.clear();
  }
  const unsigned char* b = nullptr;
  XMappedFile file(path.c_str(), b);
  int c = 0, c_max = 0;
  int version = 0;
  // The first version the file check accepts decides which columns each row must have.
  for (int v : {715, 703, 702, 701, 600}) {
    const std::string vs = std::to_string(v);
    if (MAP_check_file(22, file, b, c, c_max, vs.c_str())) {
      version = v;
      break;
    }
  }
  if (!version) {
    // A package without a usable airport file is an ordinary case and returns quietly; for the
    // default file it is fatal.
    if (IO_type == 2) return 0;
    APP_alert("I am unable to access the airport data file!", "The path I am looking at is as follows:",
              path, "", ALERT_FATAL);
    return 0;
  }
  apt_reader r{b, c_max, version, records_in_metres(), false, path};
  r.package = IO_type == 2;
  // Taken after the clearing and before the first row, so it marks where this file's airports
  // begin.
  r.first_new = vec_apt.size();
  r.read_rows(c);
  // The last airport of this file is complete now. Only airports of this
  // file are checked: a package with no airport of its own leaves the
  // earlier ones as they were.
  if (vec_apt.size() > r.first_new) r.airport_done();
  // The header of the next airport normally triggers this step; the last airport has none after
  // it.
  if (records_in_metres()) finish_apt();
  // Set again because airport_done may just have removed the airport that apt_wrl pointed to.
  if (!vec_apt.empty()) apt_wrl = (int)vec_apt.size() - 1;
  return 1;
}

// ---- writer -----------------------------------------------------------------------

void write_apt_block(std::string& o, const vec_apt_struct& a) {
  o += '\n';
  put_int(o, a.apt_type, 2);
  o += ' ';
  put_fixed(o, a.h, 6, 0);
  o += a.atc_twr ? " 1" : " 0";
  o += a.def_bld ? " 1 " : " 0 ";
  put_word(o, std::string(a.apt_id, strnlen(a.apt_id, 5)), 3);
  o += ' ';
  o += a.apt_name;
  o += '\n';
  // The loop counts in the shared rwy_wrl, which is left equal to the number of runways.
  for (rwy_wrl = 0; rwy_wrl < (int)a.rwy.size(); rwy_wrl++) {
    const vec_rwy_struct& r = a.rwy[(std::size_t)rwy_wrl];
    o += "10 ";
    put_fixed(o, r.lat, 11, 6);
    o += ' ';
    put_fixed(o, r.lon, 12, 6);
    o += ' ';
    // A three-character name fills its field with no terminator, so the length is bounded here.
    put_word(o, std::string(r.num_str, strnlen(r.num_str, 3)), 3);
    o += ' ';
    put_fixed(o, r.psi_true, 7, 3);
    o += ' ';
    put_fixed(o, r.len, 5, 0);
    o += ' ';
    put_fixed(o, r.disp, 9, 4);
    o += ' ';
    put_fixed(o, r.blast, 9, 4);
    o += ' ';
    put_fixed(o, r.width, 4, 0);
    o += ' ';
    put_int(o, r.code, 8);
    o += ' ';
    // The record keeps the texture, not the file's code, so it is turned back here. A texture
    // without a code is written as 0, which a later read shows as 162. This column and the four
    // after it must stay in the order that runway() reads for 702 and later.
    put_int(o, apt_code_with_tex(r.surf_tex), 2);
    o += ' ';
    put_int(o, r.shoulder, 1);
    o += ' ';
    put_int(o, r.markings, 1);
    o += ' ';
    put_fixed(o, r.roughness, 3, 2);
    o += r.dis_left ? " 1\n" : " 0\n";
  }
  for (const vec_sta_struct& s : a.sta) {
    o += "15 ";
    put_fixed(o, s.lat, 11, 6);
    o += ' ';
    put_fixed(o, s.lon, 12, 6);
    o += ' ';
    put_fixed(o, s.psi, 6, 2);
    o += ' ';
    o += s.sta_name;
    o += '\n';
  }
  for (const vec_soc_struct& s : a.soc) {
    o += "19 ";
    put_fixed(o, s.lat, 11, 6);
    o += ' ';
    put_fixed(o, s.lon, 12, 6);
    o += s.lit ? " 1" : " 0";
    // The words at the end are a label for people; windsock() reads the three values before them.
    o += " Windsock\n";
  }
  // A position of exactly 0, 0 means the airport has none.
  if (a.twr_lat != 0.0f || a.twr_lon != 0.0f) {
    o += "14 ";
    put_fixed(o, a.twr_lat, 11, 6);
    o += ' ';
    put_fixed(o, a.twr_lon, 12, 6);
    o += ' ';
    put_fixed(o, a.twr_hgt, 3, 0);
    o += a.twr_vis ? " 1" : " 0";
    o += " Tower Viewpoint\n";
  }
  // The same rule as for the tower: a beacon at exactly 0, 0 is not written.
  if (a.bcn_lat != 0.0f || a.bcn_lon != 0.0f) {
    o += "18 ";
    put_fixed(o, a.bcn_lat, 11, 6);
    o += ' ';
    put_fixed(o, a.bcn_lon, 12, 6);
    o += ' ';
    put_int(o, a.bcn_typ, 1);
    o += " Rotating Beacon\n";
  }
  const int ints[7] = {a.int_AWOS,  a.int_unicom,   a.int_clearance, a.int_ground,
                       a.int_tower, a.int_approach, a.int_departure};
  const std::string* strs[7] = {&a.str_AWOS,  &a.str_unicom,   &a.str_clearance, &a.str_ground,
                                &a.str_tower, &a.str_approach, &a.str_departure};
  for (int k = 0; k < 7; k++) {
    // A frequency of zero or less counts as unset, and its name is left out with it.
    if (ints[k] <= 0) continue;
    put_int(o, 50 + k, 2);
    o += ' ';
    put_int(o, ints[k], 5);
    o += ' ';
    o += *strs[k];
    o += '\n';
  }
}

int write_apt(const std::string& custom_path) {
  std::string path = custom_path.empty() ? ((env.planet == 1 ? mar_path : ear_path) + "apt.dat") : custom_path;
  if (!ouf_open(path, 22, 715)) return 0;
  std::string o;
  const int count = (int)vec_apt.size();
  for (apt_wrl = 0; apt_wrl < count; apt_wrl++) {
    write_apt_block(o, vec_apt[(std::size_t)apt_wrl]);
    // Text is gathered and handed to the file once it passes 65536 bytes. The test comes after a
    // whole airport, so the buffer can grow beyond that by one airport's rows.
    if (o.size() > (1u << 16)) {
      ouf.write(o.data(), (std::streamsize)o.size());
      o.clear();
    }
  }
  // Closes the list. On reading, 99 is one of the codes that pass without effect.
  o += "99\n";
  ouf.write(o.data(), (std::streamsize)o.size());
  return ouf.close() ? 1 : 0;
}

}  // namespace

int IO_apt(int IO_type, std::string custom_path) {
  if (IO_type == 0 || IO_type == 2) return read_apt(IO_type, custom_path);
  if (IO_type == 1) return write_apt(custom_path);
  return 0;
}
