// Writes the navigation databases of the data tree from the world's facts
// table: "Resources/Earth nav data/" apt.dat, nav.dat, fix.dat and awy.dat,
// "Resources/Mars nav data/apt.dat", and the empty "Custom Scenery" folder.
// The airports and navaids go through the database writers the scenery
// editor saves with (this tool is built as the scenery editor, so the
// records hold the files' feet), and each file is read back before the tool
// reports success.
//
// Usage: make_nav_data <data tree folder>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/world/db_rows.h"
#include "simulator/world/nav_db.h"
#include "tools/world_facts.h"

namespace {

namespace wf = world_facts;

// A degree of latitude is taken as 60 nautical miles of 1852 m, 111120 m, which comes to about
// 364567 ft.
constexpr double kFeetPerDegreeLat = 111120.0 / 0.3048;
constexpr double kPi = 3.14159265358979323846;

// The whole field is zeroed first, so a short id leaves no stray bytes behind it. An id of `size`
// characters or more is cut there and gets no terminator; a caller that needs one passes a smaller
// size, as navaid_record does.
void copy_id(char* dst, std::size_t size, const char* src) {
  std::memset(dst, 0, size);
  std::strncpy(dst, src, size);
}

// Each record starts as a copy of its zero_ template, so whatever the facts table doesn't give
// keeps the template's value.
vec_apt_struct airport_record(const wf::airport& f) {
  vec_apt_struct a = zero_apt;
  a.apt_type = f.type;
  copy_id(a.apt_id, sizeof a.apt_id, f.id);
  a.apt_name = f.name;
  a.h = f.elev_ft;
  a.atc_twr = (signed char)f.atc_twr;
  a.def_bld = (signed char)f.def_bld;
  for (const wf::runway& r : f.rwys) {
    vec_rwy_struct w = zero_rwy;
    w.lat = (float)r.lat;
    w.lon = (float)r.lon;
    // Copies exactly three bytes with no regard to a terminator, so both arrays must hold at least
    // three.
    std::memcpy(w.num_str, r.num, 3);
    w.psi_true = r.psi_true;
    w.len = r.len_ft;
    w.width = r.width_ft;
    w.disp = r.disp;
    w.blast = r.blast;
    w.code = r.code;
    w.surf_tex = apt_tex_with_code(r.surface);
    w.shoulder = r.shoulder;
    w.markings = r.markings;
    w.roughness = r.roughness;
    w.dis_left = (signed char)r.dis_left;
    a.rwy.push_back(w);
  }
  for (const wf::ramp& s : f.ramps) {
    vec_sta_struct w = zero_sta;
    w.lat = (float)s.lat;
    w.lon = (float)s.lon;
    w.psi = s.psi;
    w.sta_name = s.name;
    a.sta.push_back(w);
  }
  for (const wf::sock& s : f.socks) {
    vec_soc_struct w = zero_soc;
    w.lat = (float)s.lat;
    w.lon = (float)s.lon;
    w.lit = (signed char)s.lit;
    a.soc.push_back(w);
  }
  // Without the flag the tower fields stay as zero_apt has them; the beacon below works the same
  // way.
  if (f.tower) {
    a.twr_lat = (float)f.twr_lat;
    a.twr_lon = (float)f.twr_lon;
    a.twr_hgt = f.twr_hgt_ft;
    a.twr_vis = (signed char)f.twr_vis;
  }
  if (f.beacon) {
    a.bcn_lat = (float)f.bcn_lat;
    a.bcn_lon = (float)f.bcn_lon;
    a.bcn_typ = f.bcn_typ;
  }
  for (const wf::frequency& q : f.freqs) {
    // Both arrays are indexed by row code minus 50 and must keep the same order: row 53 gives
    // index 3, the ground frequency and its name. A second entry with the same row replaces the
    // first.
    int* ints[7] = {&a.int_AWOS,  &a.int_unicom,   &a.int_clearance, &a.int_ground,
                    &a.int_tower, &a.int_approach, &a.int_departure};
    std::string* strs[7] = {&a.str_AWOS,  &a.str_unicom,   &a.str_clearance, &a.str_ground,
                            &a.str_tower, &a.str_approach, &a.str_departure};
    // Keeps the index within 0..6; a frequency with another row code is left out of the record.
    if (q.row < 50 || q.row > 56) continue;
    *ints[q.row - 50] = q.frq;
    *strs[q.row - 50] = q.name;
  }
  return a;
}

// Builds one record for both the table's navaids and the parts add_ils derives. What `heading`
// holds depends on the caller: for a glide slope it is a combined angle and course code.
vec_nav_struct navaid_record(int type, double lat, double lon, float elev_ft, int frq, float range_nm,
                             float heading, const char* id, const std::string& name) {
  vec_nav_struct n = zero_nav;
  n.type = type;
  n.lat = (float)lat;
  n.lon = (float)lon;
  n.h = elev_ft;
  n.frq = frq;
  n.sqr_range_deg = range_nm;  // the editor's records keep the range itself
  n.psi_true = heading;
  // One byte less than the array, so even a cut id leaves the last byte as zero_nav set it.
  copy_id(n.nav_id, sizeof n.nav_id - 1, id);
  n.nav_name = name;
  return n;
}

// A point `ft` feet from (lat, lon) along the true heading `psi`.
void move_along(double& lat, double& lon, double psi, double ft) {
  // Flat-earth step, good for the few miles used here. A degree of longitude shrinks with the
  // cosine of the latitude, so at 60 degrees the same distance east takes twice as many degrees.
  // Both offsets are computed before lat changes.
  const double a = psi * kPi / 180.0;
  const double dlat = ft * std::cos(a) / kFeetPerDegreeLat;
  const double dlon = ft * std::sin(a) / (kFeetPerDegreeLat * std::cos(lat * kPi / 180.0));
  lat += dlat;
  lon += dlon;
}

// The localizer, glide slope, DME and markers of one instrument approach.
void add_ils(const wf::ils& s) {
  const wf::airport* apt = nullptr;
  for (const wf::airport& a : wf::earth_airports)
    if (std::strcmp(a.id, s.apt_id) == 0) apt = &a;
  // An approach whose airport isn't in the table, or whose runway index is out of range, adds no
  // records.
  if (!apt || s.rwy < 0 || s.rwy >= (int)apt->rwys.size()) return;
  const wf::runway& r = apt->rwys[(std::size_t)s.rwy];
  // The landing course and the threshold of the approached end.
  const double course = std::fmod(r.psi_true + (s.other_end ? 180.0 : 0.0), 360.0);
  // With psi_true 250 and other_end set, the course is 430 mod 360 = 70, and the way back to the
  // threshold is 250.
  const double toward_threshold = std::fmod(course + 180.0, 360.0);
  // The runway's position is its midpoint, so half the length against the course reaches the
  // threshold: 4000 ft for an 8000 ft runway.
  double thr_lat = r.lat, thr_lon = r.lon;
  move_along(thr_lat, thr_lon, toward_threshold, r.len_ft / 2);
  // The localizer stands 1000 ft beyond the far end, on the extended centreline.
  double loc_lat = r.lat, loc_lon = r.lon;
  move_along(loc_lat, loc_lon, course, r.len_ft / 2 + 1000);
  // The glide slope stands 1000 ft past the threshold and 400 ft to the right of the landing
  // course.
  double gs_lat = thr_lat, gs_lon = thr_lon;
  move_along(gs_lat, gs_lon, course, 1000);
  move_along(gs_lat, gs_lon, std::fmod(course + 90.0, 360.0), 400);
  // The markers lie before the threshold, on the approach side: 4.5 and 0.5 nautical miles
  // (6076.1155 ft each) and, for the inner one, 1000 ft.
  double om_lat = thr_lat, om_lon = thr_lon, mm_lat = thr_lat, mm_lon = thr_lon;
  move_along(om_lat, om_lon, toward_threshold, 4.5 * 6076.1155);
  move_along(mm_lat, mm_lon, toward_threshold, 0.5 * 6076.1155);
  double im_lat = thr_lat, im_lon = thr_lon;
  move_along(im_lat, im_lon, toward_threshold, 1000);

  const float crs = (float)std::round(course);
  // Packs two values into one number: hundredths of a degree of glide angle times 1000, plus the
  // whole-degree course. A 3.00 degree slope on course 250 gives 300250. Both parts are rounded
  // first so neither spills into the other, and a float holds integers of this size exactly.
  const float gs_code = std::round(s.glide_deg * 100.0f) * 1000.0f + crs;
  const std::string apt_name = apt->name;
  const std::string rwy_name = s.name;
  vec_nav.push_back(navaid_record(4, loc_lat, loc_lon, apt->elev_ft, s.frq, 18, (float)course, s.id, rwy_name));
  vec_nav.push_back(navaid_record(6, gs_lat, gs_lon, apt->elev_ft, s.frq, 10, gs_code, s.id, rwy_name + " GS"));
  vec_nav.push_back(navaid_record(12, gs_lat, gs_lon, apt->elev_ft, s.frq, 18, 0.0f, s.id, rwy_name + " DME"));
  vec_nav.push_back(navaid_record(7, om_lat, om_lon, apt->elev_ft, 75, 0, crs, "----", apt_name + " OM"));
  vec_nav.push_back(navaid_record(8, mm_lat, mm_lon, apt->elev_ft, 75, 0, crs, "----", apt_name + " MM"));
  vec_nav.push_back(navaid_record(9, im_lat, im_lon, apt->elev_ft, 75, 0, crs, "----", apt_name + " IM"));
}

// Writes beside the target and renames at the end, so a failed write leaves an existing file as it
// was.
bool write_text(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the expression so the file is closed even after a short write; its
  // result counts because buffered data may fail only then.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

bool write_fixes(const std::string& path) {
  std::string o = "I\n600 Version - generated world fixes.\n\n";
  for (const wf::fix& x : wf::earth_fixes) {
    world_rows::put_fixed(o, x.lat, 11, 6);
    o += ' ';
    world_rows::put_fixed(o, x.lon, 12, 6);
    o += ' ';
    o += x.name;
    o += '\n';
  }
  o += "99\n";
  return write_text(path, o);
}

bool write_airways(const std::string& path) {
  std::map<std::string, std::pair<double, double>> points;
  // Assignment lets a later fix replace an earlier one of the same name, while emplace never
  // overwrites: a fix wins over a navaid with its name, and the first of two equal navaid ids
  // stays.
  for (const wf::fix& x : wf::earth_fixes) points[x.name] = {x.lat, x.lon};
  for (const wf::navaid& n : wf::earth_navaids) points.emplace(n.id, std::make_pair(n.lat, n.lon));
  std::string o = "I\n640 Version - generated world airways.\n\n";
  for (const wf::airway_segment& s : wf::earth_airways) {
    auto a = points.find(s.from), b = points.find(s.to);
    // Gives up before anything is written, so an existing airway file stays untouched.
    if (a == points.end() || b == points.end()) {
      std::fprintf(stderr, "make_nav_data: airway point %s or %s is not in the table\n", s.from, s.to);
      return false;
    }
    o += s.from;
    o += ' ';
    world_rows::put_fixed(o, a->second.first, 11, 6);
    o += ' ';
    world_rows::put_fixed(o, a->second.second, 12, 6);
    o += ' ';
    o += s.to;
    o += ' ';
    world_rows::put_fixed(o, b->second.first, 11, 6);
    o += ' ';
    world_rows::put_fixed(o, b->second.second, 12, 6);
    o += ' ';
    world_rows::put_int(o, s.lohi, 1);
    o += ' ';
    world_rows::put_int(o, s.base, 3);
    o += ' ';
    world_rows::put_int(o, s.top, 3);
    o += ' ';
    o += s.name;
    o += '\n';
  }
  o += "99\n";
  return write_text(path, o);
}

// Works through the globals env.planet and vec_apt, and leaves both set to the last planet
// written.
bool write_airports(const std::vector<wf::airport>& facts, int planet) {
  env.planet = planet;
  vec_apt.clear();
  for (const wf::airport& f : facts) vec_apt.push_back(airport_record(f));
  copyright_apt = "Version - generated world airports.";
  if (!IO_apt(1, "")) return false;
  // Read back: the same count, nothing skipped silently into a fatal stop.
  const std::size_t count = vec_apt.size();
  // Compares the number of airports, not their contents.
  return IO_apt(0, "") == 1 && vec_apt.size() == count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_nav_data <data tree folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const std::string root = std::string(argv[1]) + "/";
  const std::string earth = root + "Resources/Earth nav data/";
  const std::string mars = root + "Resources/Mars nav data/";
  // With an error_code these calls don't throw, and a folder that already exists is no error.
  std::error_code ec;
  fs::create_directories(earth, ec);
  fs::create_directories(mars, ec);
  fs::create_directories(root + "Custom Scenery", ec);
  // The generator's paths are platform paths already.
  ear_path = earth;
  mar_path = mars;
  con.fttomtrs = 0.3048f;

  // Mars is written only if Earth succeeded.
  bool ok = write_airports(wf::earth_airports, 0) && write_airports(wf::mars_airports, 1);
  if (ok) {
    // The Mars airports left env.planet at 1; the navaids belong to Earth.
    env.planet = 0;
    vec_nav.clear();
    for (const wf::navaid& n : wf::earth_navaids)
      vec_nav.push_back(navaid_record(n.type, n.lat, n.lon, n.elev_ft, n.frq, n.range_nm, n.heading, n.id, n.name));
    for (const wf::ils& s : wf::earth_ils) add_ils(s);
    // Taken after the ILS parts are added, so the read-back must return those too.
    const std::size_t count = vec_nav.size();
    copyright_nav = "Version - generated world navaids.";
    ok = IO_nav(1) == 1 && IO_nav(0) == 1 && vec_nav.size() == count;
  }
  // The chain runs left to right and stops at the first failure: each file is written, read back,
  // then counted against its table.
  ok = ok && write_fixes(earth + "fix.dat") && IO_fix(0) == 1 && vec_fix.size() == wf::earth_fixes.size();
  ok = ok && write_airways(earth + "awy.dat") && IO_awy(0) == 1 && vec_awy.size() == wf::earth_airways.size();
  if (!ok) {
    std::fprintf(stderr, "make_nav_data: could not write the navigation data into %s\n", root.c_str());
    return 1;
  }
  return 0;
}
