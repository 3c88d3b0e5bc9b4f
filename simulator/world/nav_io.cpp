// The navaid database "nav.dat" (read and written) and the fix and airway
// databases "fix.dat" and "awy.dat" (read only). The readers run on worker
// threads during the navigation load: they touch only their own containers
// and keep no state outside the call.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/io_utils.h"
#include "simulator/world/db_rows.h"
#include "simulator/world/nav_db.h"

using namespace world_rows;

// Navaids of equal type and name count as equal here, so std::sort in write_nav may leave them in
// either order. A type 4 named "Z" comes before a type 6 named "A", because the name decides only
// within one type.
bool sort_nav_aids(const vec_nav_struct& a, const vec_nav_struct& b) {
  if (a.type != b.type) return a.type < b.type;
  return a.nav_name < b.nav_name;  // byte order, a prefix first
}

// The index holds positions in vec_nav, not records, so it goes stale whenever the vector is
// reordered. write_nav calls this right after its sort for that reason.
void rebuild_nav_hash() {
  nav_hash.clear();
  for (std::size_t i = 0; i < vec_nav.size(); i++) nav_hash.emplace(vec_nav[i].frq, (int32_t)i);
}

namespace {

// Copies a word of the row into a fixed field of `size` bytes: at most
// size - 1 characters and the terminator.
void copy_word(char* dst, int size, const unsigned char* b, int beg, int end) {
  // Zeroing the whole field first supplies the terminator and leaves no old bytes behind a short
  // word.
  std::memset(dst, 0, (std::size_t)size);
  int n = end - beg;
  // With size 6, an eight-character word is cut to five, and byte 5 stays 0.
  if (n > size - 1) n = size - 1;
  if (n > 0) std::memcpy(dst, b + beg, (std::size_t)n);
}

// The six navaids of the two ships, ahead of the file's rows on Earth.
void add_ship_navaids() {
  struct ship {
    int type, frq;
    const char* name;
  };
  static constexpr ship ships[6] = {{4, 10800, "USS Tarrowyn"}, {6, 10800, "USS Tarrowyn"},
                                    {12, 10800, "USS Tarrowyn"}, {4, 10810, "USS Corvane"},
                                    {6, 10810, "USS Corvane"},     {12, 10810, "USS Corvane"}};
  for (const ship& s : ships) {
    vec_nav_struct n = zero_nav;
    n.type = s.type;
    n.frq = s.frq;
    // Already in the simulator's squared form, since these records do not pass through the range
    // conversion in read_nav.
    n.sqr_range_deg = 1.0f;
    std::strcpy(n.nav_id, "----");
    n.nav_name = s.name;
    vec_nav.push_back(n);
    // The record is pushed first, so size() - 1 is its own position.
    nav_hash.emplace(n.frq, (int32_t)vec_nav.size() - 1);
  }
}

// Both containers are emptied before the file is opened. A return of 0 therefore leaves no earlier
// rows, though on Earth the simulator still has the six ship navaids.
int read_nav() {
  const bool sim = records_in_metres();
  const std::string path = planet_file("nav.dat");
  vec_nav.clear();
  nav_hash.clear();
  if (sim && env.planet == 0) add_ship_navaids();

  const unsigned char* b = nullptr;
  XMappedFile file(path.c_str(), b);
  int c = 0, c_max = 0;
  int version = 740;
  if (!MAP_check_file(23, file, b, c, c_max, "740")) {
    version = 600;
    if (!MAP_check_file(23, file, b, c, c_max, "600")) return 0;
  }
  // One letter per leading field: i is read as an integer, r as a real number, w as a word.
  // Version 740 has one more r, the range; version 600 rows keep the range of zero_nav.
  const char* pattern = version == 740 ? "irrrirrw" : "irrrirw";
  bool noted = false;
  fields f;
  while (TXT_MAP_continue(b, c, c_max)) {
    split_row(b, c, c_max, f);
    if (f.n > 0) {
      if (!fields_match(b, f, 0, pattern)) {
        note_skipped_row(noted, path, b, c, f);
      } else {
        vec_nav.push_back(zero_nav);
        nav_wrl = (int)vec_nav.size() - 1;
        vec_nav_struct& n = vec_nav.back();
        int k = 0, p;
        p = f.beg[k++], n.type = TXT_MAP_int_scan(b, p, c_max);
        p = f.beg[k++], n.lat = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[k++], n.lon = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[k++], n.h = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[k++], n.frq = TXT_MAP_int_scan(b, p, c_max);
        if (version == 740) {
          p = f.beg[k++];
          n.sqr_range_deg = TXT_MAP_flt_scan(b, p, c_max);
        }
        if (sim) {
          // A range of 80 in the file gives r = 2 and a stored value of 2 * 2 * 1.5 = 6.
          float r = n.sqr_range_deg / 40.0f;
          n.sqr_range_deg = r * r * 1.5f;
        }
        p = f.beg[k++], n.psi_true = TXT_MAP_flt_scan(b, p, c_max);
        copy_word(n.nav_id, 6, b, f.beg[k], f.end[k]);
        k++;
        // k now stands just past the identifier, at field 8 in version 740 and field 7 in version
        // 600.
        n.nav_name = rest_of_row(b, f, k);
        // A position or bearing too long to be a number places the navaid
        // nowhere: the row is skipped.
        if (!std::isfinite(n.lat) || !std::isfinite(n.lon) || !std::isfinite(n.psi_true)) {
          // The reference n is dead after this, so nothing below may use it.
          vec_nav.pop_back();
          nav_wrl = (int)vec_nav.size() - 1;
          note_skipped_row(noted, path, b, c, f);
          // The continue bypasses the advance at the foot of the loop; without this one the same
          // row would be read forever.
          c = next_row(b, f.eol, c_max);
          continue;
        }
        // A bearing of -10 becomes 350. Type 6 keeps its number just as the file gives it.
        if (n.type != 6) n.psi_true = fltwrap(n.psi_true, 0.0f, 360.0f);
        if (sim) {
          if (n.type >= 7 && n.type <= 9) n.frq = 0;
          n.h *= kFeetToMetres;
        }
        // Entered last, once the row is accepted and the frequency is final. A skipped row leaves
        // no entry, and the simulator files types 7 to 9 under 0.
        nav_hash.emplace(n.frq, (int32_t)nav_wrl);
      }
    }
    c = next_row(b, f.eol, c_max);
  }
  return 1;
}

// The file is opened before the sort, so a failed open leaves the order of vec_nav alone. After a
// successful one, positions kept from earlier, nav_wrl included, may name other navaids.
int write_nav() {
  if (!ouf_open(planet_file("nav.dat"), 23, 740)) return 0;
  std::sort(vec_nav.begin(), vec_nav.end(), sort_nav_aids);
  // The frequency index follows the records to their new places.
  rebuild_nav_hash();
  std::string o;
  for (const vec_nav_struct& n : vec_nav) {
    // Other types stay in vec_nav and in the index but get no row.
    if (!((n.type >= 2 && n.type <= 9) || n.type == 12)) continue;
    put_int(o, n.type, 1);
    o += ' ';
    put_fixed(o, n.lat, 11, 6);
    o += ' ';
    put_fixed(o, n.lon, 12, 6);
    o += ' ';
    put_fixed(o, n.h, 8, 1);
    o += ' ';
    put_int(o, n.frq, 8);
    o += ' ';
    put_fixed(o, n.sqr_range_deg, 5, 0);
    o += ' ';
    put_fixed(o, n.psi_true, 7, 2);
    o += ' ';
    put_word(o, std::string(n.nav_id, strnlen(n.nav_id, 5)), 4);
    o += ' ';
    o += n.nav_name;
    o += '\n';
  }
  o += "99\n";
  ouf.write(o.data(), (std::streamsize)o.size());
  return ouf.close() ? 1 : 0;
}

int read_fix() {
  const std::string path = planet_file("fix.dat");
  vec_fix.clear();
  const unsigned char* b = nullptr;
  XMappedFile file(path.c_str(), b);
  int c = 0, c_max = 0;
  if (!MAP_check_file(0, file, b, c, c_max, "600")) return 0;
  bool noted = false;
  fields f;
  while (TXT_MAP_continue(b, c, c_max)) {
    split_row(b, c, c_max, f);
    if (f.n > 0) {
      if (!fields_match(b, f, 0, "rrw")) {
        note_skipped_row(noted, path, b, c, f);
      } else {
        vec_fix.push_back(zero_fix);
        vec_fix_struct& x = vec_fix.back();
        int p = f.beg[0];
        x.lat = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[1];
        x.lon = TXT_MAP_flt_scan(b, p, c_max);
        // The name is the rest of the row; a longer one keeps five characters.
        copy_word(x.fix_name, 6, b, f.beg[2], f.eol);
      }
    }
    c = next_row(b, f.eol, c_max);
  }
  return 1;
}

// Fields 0, 3, 7 and 8 must match the pattern but are not stored; a segment keeps its two end
// positions, lohi and the name.
int read_awy() {
  const std::string path = planet_file("awy.dat");
  vec_awy.clear();
  const unsigned char* b = nullptr;
  XMappedFile file(path.c_str(), b);
  int c = 0, c_max = 0;
  if (!MAP_check_file(0, file, b, c, c_max, "640")) return 0;
  bool noted = false;
  fields f;
  while (TXT_MAP_continue(b, c, c_max)) {
    split_row(b, c, c_max, f);
    if (f.n > 0) {
      if (!fields_match(b, f, 0, "wrrwrriiiw")) {
        note_skipped_row(noted, path, b, c, f);
      } else {
        vec_awy.push_back(zero_awy);
        vec_awy_struct& a = vec_awy.back();
        int p;
        p = f.beg[1], a.lat[0] = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[2], a.lon[0] = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[4], a.lat[1] = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[5], a.lon[1] = TXT_MAP_flt_scan(b, p, c_max);
        p = f.beg[6], a.lohi = (signed char)TXT_MAP_int_scan(b, p, c_max);
        a.awy_name = rest_of_row(b, f, 9);
      }
    }
    c = next_row(b, f.eol, c_max);
  }
  return 1;
}

}  // namespace

int IO_nav(int IO_type) {
  if (IO_type == 0) return read_nav();
  if (IO_type == 1) return write_nav();
  return 1;
}

int IO_fix(int IO_type) { return IO_type == 0 ? read_fix() : 1; }

// A request to write also returns 1, though nothing is written.
int IO_awy(int IO_type) { return IO_type == 0 ? read_awy() : 1; }
