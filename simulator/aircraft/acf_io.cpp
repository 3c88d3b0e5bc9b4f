// Reading and writing the aircraft design file, and the repairs every read
// gets before anything indexes an array with the design's values.
#include "simulator/aircraft/acf_io.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "platform/linux/os_memory.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "simulator/aircraft/acf_cockpit.h"
#include "platform/records/old_plane.h"
#include "simulator/aircraft/acf_fields.h"

namespace {

// The runs of one-byte fields in the body. Each begins and ends on a word
// boundary, so a big-endian body gets them back by reversing their words a
// second time.
struct byte_run {
  std::size_t off, len;
};
constexpr byte_run kByteRuns[] = {
    // name, path, tailnum, author, descrip
    {offsetof(veh_body_struct, name), offsetof(veh_body_struct, Vmca_kts) - offsetof(veh_body_struct, name)},
    // Rafl0, Rafl1, Tafl0, Tafl1
    {offsetof(veh_body_struct, Rafl0), offsetof(veh_body_struct, els) - offsetof(veh_body_struct, Rafl0)},
    {offsetof(veh_body_struct, wpn_name), sizeof(veh_body_struct::wpn_name)},
    // is_hm, is_ga, ICAO and its two zero bytes
    {offsetof(veh_body_struct, is_hm), offsetof(veh_body_struct, part_psi) - offsetof(veh_body_struct, is_hm)},
    // rev_con, xchr_overflow
    {offsetof(veh_body_struct, rev_con), VEH_BODY_BYTES - offsetof(veh_body_struct, rev_con)},
};
// The same for the old record of versions 600 and 626.
constexpr byte_run kOldByteRuns[] = {
    // tailnum, author, descrip
    {offsetof(OLD_planestruct, tailnum), offsetof(OLD_planestruct, size_x)},
    // Rafl0, Rafl1, Tafl0, Tafl1
    {offsetof(OLD_planestruct, Rafl0), 4 * sizeof(OLD_planestruct::Rafl0)},
    // gear_steers, chr_overflow2, chr_overflow
    {offsetof(OLD_planestruct, gear_steers), 60},
    // wpn_name, xchr_overflow are the record's ends, with the words between
    {offsetof(OLD_planestruct, wpn_name), sizeof(OLD_planestruct::wpn_name)},
    {offsetof(OLD_planestruct, xchr_overflow), sizeof(OLD_planestruct::xchr_overflow)},
};
static_assert(offsetof(OLD_planestruct, size_x) == 1040);
static_assert(offsetof(OLD_planestruct, Rafl0) + 4 * sizeof(OLD_planestruct::Rafl0) ==
              offsetof(OLD_planestruct, Tafl1) + sizeof(OLD_planestruct::Tafl1));
static_assert(offsetof(OLD_planestruct, chr_overflow) + 2 == offsetof(OLD_planestruct, gear_steers) + 60);
constexpr bool runs_on_words() {
  for (const byte_run& r : kByteRuns)
    if (r.off % 4 != 0 || r.len % 4 != 0) return false;
  for (const byte_run& r : kOldByteRuns)
    if (r.off % 4 != 0 || r.len % 4 != 0) return false;
  return true;
}
static_assert(runs_on_words(), "the one-byte fields fill whole words");
static_assert(offsetof(veh_body_struct, Vmca_kts) == offsetof(veh_body_struct, descrip) + 500);
static_assert(offsetof(veh_body_struct, els) == offsetof(veh_body_struct, Tafl1) + 73 * 40);

// Reverses the bytes of every 4-byte word, 16 bytes at a time where it can.
void reverse_words(unsigned char* b, std::size_t n) {
  typedef uint32_t words4 __attribute__((vector_size(16)));
  typedef uint16_t halves8 __attribute__((vector_size(16)));
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    words4 w;
    std::memcpy(&w, b + i, 16);
    w = (w << 16) | (w >> 16);  // the two halves of each word
    halves8 h = (halves8)w;
    h = (h << 8) | (h >> 8);  // the two bytes of each half
    std::memcpy(b + i, &h, 16);
  }
  for (; i + 4 <= n; i += 4) {
    uint32_t w;
    std::memcpy(&w, b + i, 4);
    w = __builtin_bswap32(w);
    std::memcpy(b + i, &w, 4);
  }
}

void restore_byte_runs(unsigned char* b) {
  for (const byte_run& r : kByteRuns) reverse_words(b + r.off, r.len);
}

unsigned char* body_bytes(int p) { return reinterpret_cast<unsigned char*>(&veh_body(veh[p])); }

void clear_body(int p) { std::memset(body_bytes(p), 0, VEH_BODY_BYTES); }

// The derived part is megabytes of airfoil tables of which a design fills
// those of its own parts: pages no load ever wrote stay zero and are left
// alone, so a slot holds only what its designs used.
void clear_derived(int p) {
  unsigned char* all = reinterpret_cast<unsigned char*>(&veh[p]);
  OS_zero_memory(all + sizeof(veh_body_struct), sizeof(veh_struct) - sizeof(veh_body_struct));
}

bool fits(const char* field) { return strnlen(field, C_STR_LEN) < (std::size_t)C_STR_LEN; }

std::string platform_of(std::string path) {
  set_dir_chars(path);
  return path;
}

std::string lower(std::string s) {
  for (char& c : s) c = xchr_to_lower(c);
  return s;
}

// The path with its links and "." and ".." resolved; a file that exists under
// another case of its name is resolved where it is.
std::string resolved(const std::string& platform_path) {
  std::string found = OS_find_path(platform_path);
  if (found.empty()) found = platform_path;
  std::error_code ec;
  std::filesystem::path r = std::filesystem::weakly_canonical(found, ec);
  std::string s = ec ? found : r.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Whether the design lies in the program folder, compared without regard to
// case on the resolved paths, so ".." and links cannot lead outside it.
bool in_program_folder(const std::string& path) {
  const std::string app = lower(resolved(platform_of(app_path)));
  const std::string file = lower(resolved(platform_of(path)));
  if (app == "/") return !file.empty() && file[0] == '/';
  return file.size() > app.size() + 1 && file.compare(0, app.size(), app) == 0 && file[app.size()] == '/';
}

int32_t word_of(const unsigned char* b, bool big_endian) {
  uint32_t w;
  std::memcpy(&w, b, 4);
  if (big_endian) w = __builtin_bswap32(w);
  return (int32_t)w;
}

void alert_cut_short(const std::string& path) {
  __MACIBM_alert(0, "This aircraft file is cut short and cannot be read:", path,
                 "It may have been damaged when it was copied.", "", ALERT_MESSAGE, "IO_ACF", __LINE__);
}

// The values brought into range, and the field of the first.
struct repairs {
  int count = 0;
  std::string first;
  void note(const char* field) {
    if (count++ == 0) first = field;
  }
};

// Clamps v into lo..hi; notes a change.
template <typename T>
void keep_in(T& v, T lo, T hi, repairs& r, const char* field) {
  if (v < lo) {
    v = lo;
    r.note(field);
  } else if (v > hi) {
    v = hi;
    r.note(field);
  }
}

template <std::size_t N>
void end_text(char (&field)[N]) {
  field[N - 1] = 0;
}

// The index of the first number of a field that no design can fly with,
// counting the elements of arrays in memory order; -1 when there is none
// (texts, ints and flags never are). Such a number is one that is not
// finite, or of a magnitude of 2^27 (about 1.3e8) or more: no quantity of a
// design comes near that in its units (the heaviest aircraft weighs some
// 1.3e6 lb, the strongest engine some 8e6 lbf), and the flight model's
// products of lengths, masses and speeds overflow on numbers far beyond
// it. Both show in the exponent bits alone: the whole field is first tested
// at once, word by word, and walked for the index only when it holds one.
template <typename T>
int first_unflyable(const T& field) {
  if constexpr (!std::is_same_v<std::remove_all_extents_t<T>, float>) {
    return -1;
  } else {
    constexpr std::size_t n = sizeof(T) / sizeof(float);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&field);
    constexpr uint32_t kExponent = 0x7f800000u, kTooLarge = (127u + 27u) << 23;
    uint32_t any = 0;
    for (std::size_t i = 0; i < n; i++) {
      uint32_t w;
      std::memcpy(&w, bytes + 4 * i, 4);
      any |= (uint32_t)((w & kExponent) >= kTooLarge);
    }
    if (any == 0) return -1;
    for (std::size_t i = 0; i < n; i++) {
      uint32_t w;
      std::memcpy(&w, bytes + 4 * i, 4);
      if ((w & kExponent) >= kTooLarge) return (int)i;
    }
    return -1;
  }
}

// The name of the first field holding a number no design can fly with,
// with the element ("Xarm[3]") for arrays, and that number; "" when every
// number is fine.
std::string unflyable_field(const veh_body_struct& b, float* value) {
  int bad = -1;
#define F(n)                                                                \
  bad = first_unflyable(b.n);                                               \
  if (bad >= 0) {                                                           \
    std::memcpy(value, reinterpret_cast<const char*>(&b.n) + 4 * bad, 4);   \
    if (sizeof(b.n) == sizeof(float)) return #n;                            \
    std::string s;                                                          \
    int_to_str(bad, s, 1);                                                  \
    return std::string(#n) + "[" + s + "]";                                 \
  }
  ACF_BODY_FIELDS(F)
#undef F
  return std::string();
}

// Versions of the design file older than this program's, which a later
// reader will convert.
bool older_version(int32_t v) { return v == 600 || v == 626 || v == 700; }

}  // namespace

void rev_bytes_new(int p) {
  if (p < 0 || p >= ACF_COUNT || veh[p].is_APL == 0) return;
  unsigned char* b = body_bytes(p);
  reverse_words(b, VEH_BODY_BYTES);
  restore_byte_runs(b);
}

int ACF_validate(int p, const std::string& path) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  veh_struct& v = veh[p];
  repairs r;
  for (int32_t& e : v.els) keep_in(e, 0, 10, r, "els");
  keep_in(v.num_engines, 0, 8, r, "num_engines");
  keep_in(v.num_thrustpoints, 0, 8, r, "num_thrustpoints");
  keep_in(v.num_tanks, 0, 3, r, "num_tanks");
  keep_in(v.flap_detents, 0, 7, r, "flap_detents");
  keep_in(v.steer_gear, 67, 72, r, "steer_gear");
  keep_in(v.collective_en, 0, 7, r, "collective_en");
  keep_in(v.cockpit_type, 0, 7, r, "cockpit_type");
  for (int32_t& t : v.ins_type) {
    if (t < -1 || t >= INS_TYPES) {
      t = -1;  // an instrument nobody knows: the slot is empty
      r.note("ins_type");
    }
  }
  for (int32_t& w : v.wpn_att_prt) keep_in(w, 0, 72, r, "wpn_att_prt");
  for (int32_t& w : v.wpn_att_con) keep_in(w, 0, 17, r, "wpn_att_con");

  end_text(v.name);
  end_text(v.path);
  end_text(v.tailnum);
  end_text(v.author);
  end_text(v.descrip);
  end_text(v.ICAO);
  for (int k = 0; k < 73; k++) {
    end_text(v.Rafl0[k]);
    end_text(v.Rafl1[k]);
    end_text(v.Tafl0[k]);
    end_text(v.Tafl1[k]);
  }
  for (auto& w : v.wpn_name) end_text(w);

  if (r.count > 0) {
    std::string count;
    int_to_str(r.count, count, 1);
    count += r.count == 1 ? " value was repaired" : " values were repaired";
    count += ", the first in the field " + r.first + ".";
    __MACIBM_alert(0, "This aircraft file holds values out of their range; they were set to the nearest allowed value:",
                   path, count,
                   "Save the aircraft in Hullwright to keep the repair.", ALERT_MESSAGE, "IO_ACF", __LINE__);
  }
  return r.count;
}

namespace {

// A number that is not finite, or one far beyond any design, would fly as
// one: the whole design is refused, naming the field so the file can be
// mended. Otherwise out-of-range values are repaired: 1.
int accept_body(int p, const std::string& path) {
  float value = 0.0f;
  const std::string bad = unflyable_field(veh_body(veh[p]), &value);
  if (!bad.empty()) {
    clear_body(p);
    __MACIBM_alert(0,
                   std::isfinite(value) ? "This aircraft file holds a number too large for any design and cannot be flown:"
                                        : "This aircraft file holds a number that is not finite and cannot be flown:",
                   path, "The field is " + bad + ".", "", ALERT_MESSAGE, "IO_ACF", __LINE__);
    return 0;
  }
  ACF_validate(p, path);
  return 1;
}

}  // namespace

int ACF_read_body(const std::string& path, int p) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  const std::string plat = platform_of(path);
  const std::string found = OS_find_path(plat);
  if (found.empty()) return -1;
  std::FILE* f = std::fopen(found.c_str(), "rb");
  if (!f) return -1;
  std::setvbuf(f, nullptr, _IONBF, 0);  // the body goes straight into the slot

  unsigned char head[5];
  const std::size_t got = std::fread(head, 1, sizeof head, f);
  if (got == 0 || (head[0] != 'i' && head[0] != 'a')) {
    std::fclose(f);
    return -1;
  }
  if (got < sizeof head) {
    std::fclose(f);
    clear_body(p);
    alert_cut_short(path);
    return 0;
  }
  if (word_of(head + 1, head[0] == 'a') != ACF_VERSION) {
    std::fclose(f);
    return -1;
  }
  // The byte-order flag first: a little-endian body is then read as one
  // block; a big-endian one in pieces small enough to stay in the cache
  // while each is swapped right behind the read.
  unsigned char* b = body_bytes(p);
  std::size_t n = std::fread(b, 1, 4, f);
  const bool swap = n == 4 && veh[p].is_APL != 0;
  const std::size_t piece_size = swap ? 256 * 1024 : (std::size_t)VEH_BODY_BYTES;
  std::size_t swapped = 0;
  bool ended = n < 4;
  while (!ended && n < (std::size_t)VEH_BODY_BYTES) {
    const std::size_t want = std::min(piece_size, (std::size_t)VEH_BODY_BYTES - n);
    const std::size_t piece = std::fread(b + n, 1, want, f);
    n += piece;
    ended = piece < want;
    if (swap) {
      const std::size_t whole_words = n & ~(std::size_t)3;
      reverse_words(b + swapped, whole_words - swapped);
      swapped = whole_words;
    }
  }
  std::fclose(f);
  if (n < (std::size_t)VEH_BODY_BYTES) {
    clear_body(p);
    alert_cut_short(path);
    return 0;
  }
  if (swap) restore_byte_runs(b);
  return accept_body(p, path);
}

void rev_bytes_old() {
  if (old.is_APL == 0) return;
  unsigned char* b = reinterpret_cast<unsigned char*>(&old);
  reverse_words(b, OLD_BODY_BYTES);
  for (const byte_run& r : kOldByteRuns) reverse_words(b + r.off, r.len);
}

int OLD_IO_acf(const std::string& path, int p) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  const std::string found = OS_find_path(platform_of(path));
  if (found.empty()) return 0;
  std::FILE* f = std::fopen(found.c_str(), "rb");
  if (!f) return 0;
  std::setvbuf(f, nullptr, _IONBF, 0);  // the body goes straight into the record or the slot
  unsigned char head[5];
  const std::size_t got = std::fread(head, 1, sizeof head, f);
  if (got < sizeof head || (head[0] != 'i' && head[0] != 'a')) {
    std::fclose(f);
    return 0;
  }
  const int32_t version = word_of(head + 1, head[0] == 'a');
  if (!older_version(version)) {
    std::fclose(f);
    std::string v;
    int_to_str(version, v, 1);
    __MACIBM_alert(0, "This aircraft file is of a version (" + v + ") this program does not know:", path, "", "",
                   ALERT_MESSAGE, "IO_ACF", __LINE__);
    return 0;
  }

  if (version == 700) {
    // The current layout but for the instrument block.
    unsigned char* b = body_bytes(p);
    const std::size_t n = std::fread(b, 1, VEH_BODY_BYTES, f);
    std::fclose(f);
    if (n < (std::size_t)VEH_BODY_BYTES) {
      clear_body(p);
      alert_cut_short(path);
      return 0;
    }
    rev_bytes_new(p);
    ACF_update(p);
    veh_struct& v = veh[p];
    ins_struct_730 ins_730;
    std::memcpy(&ins_730, v.ins_type, sizeof ins_730);
    for (int s = 0; s < 200; s++) {
      v.ins_type[s] = ins_730.ins_type[s];
      v.ins_size[s] = ins_730.ins_size[s];
      v.ins_x[s] = ins_730.ins_x[s];
      v.ins_y[s] = ins_730.ins_y[s];
    }
    for (int s = 200; s < 300; s++) v.ins_type[s] = -1;
    if (v.has_HOOPS_HUD == 1)
      v.has_HOOPS_HUD = 0;
    else if (v.has_HOOPS_HUD == 2)
      v.has_HOOPS_HUD = 1;
    // The display and its mode and engine pages are drawn as one display.
    for (int s = 0; s < 200; s++)
      if (v.ins_type[s] >= 193 && v.ins_type[s] <= 205) v.ins_type[s] = 193;
  } else {
    const std::size_t want = version == 600 ? OLD_600_BODY_BYTES : OLD_BODY_BYTES;
    const std::size_t n = std::fread(&old, 1, want, f);
    std::fclose(f);
    // What the version does not hold is zero.
    std::memset(reinterpret_cast<unsigned char*>(&old) + want, 0, sizeof old - want);
    if (n < want) {
      std::memset(static_cast<void*>(&old), 0, sizeof old);
      alert_cut_short(path);
      return 0;
    }
    rev_bytes_old();
    ACF_old_to_new(p);
    ACF_update(p);
    for (int s = 200; s < 300; s++) veh[p].ins_type[s] = -1;
  }

  return accept_body(p, path);
}

namespace {

int read_acf(int p, int is_batch) {
  veh_struct& v = veh[p];
  if (!fits(v.name) || !fits(v.path)) {
    const char* which = fits(v.name) ? v.path : v.name;
    __MACIBM_alert(0, "The name or path of this aircraft file is too long to read:",
                   std::string(which, 120) + "...", "Names and paths must be shorter than 500 characters.", "",
                   ALERT_MESSAGE, "IO_ACF", __LINE__);
    return 0;
  }
  if (!in_program_folder(v.path)) return 0;

  char name[C_STR_LEN], path[C_STR_LEN];
  std::memcpy(name, v.name, sizeof name);
  std::memcpy(path, v.path, sizeof path);

  clear_derived(p);
  int result = ACF_read_body(path, p);
  if (result < 0) {
    clear_body(p);
    result = OLD_IO_acf(path, p) ? 1 : 0;
  }

  std::memcpy(v.name, name, sizeof name);
  std::memcpy(v.path, path, sizeof path);
  v.cockpit_M = -1;
  if (!result) return 0;

  if (hl_program != PROGRAM_BRIEFING) {
    const bool simulator = hl_program == PROGRAM_SIMULATOR;
    afl_read_once foils_once;
    for (int part = 0; part < 44; part++) {
      if (!have_this_part(p, part, 6)) continue;
      const char* foils[4] = {v.Rafl0[part], v.Rafl1[part], v.Tafl0[part], v.Tafl1[part]};
      for (int set = 0; set < 4; set++) {
        // The simulator flies nothing on a part without sound tables; the
        // editor reads on and shows what it has.
        if (!load_foil_for_part(foils[set], p, part, set / 2, set % 2) && simulator) return 0;
      }
      for (int rt = 0; rt < 2; rt++) {
        float* re = v.afl[part].re_num[rt];
        // Two sets at one Reynolds number: the first covers everything below
        // the second, which covers everything above.
        if (std::fabs(re[1] - re[0]) < 0.01f) {
          re[0] = 0.0f;
          re[1] = 99.9f;
        }
      }
    }
    std::string cockpit = path;
    nuke_ext(cockpit);
    cockpit += "_cockpit.obj";
    v.cockpit_M = acf_cockpit_model(cockpit);
  }

  ACF_autoset(p);
  if (!ACF_check(p, is_batch) && hl_program == PROGRAM_SIMULATOR) return 0;
  return 1;
}

int write_acf(int p) {
  veh_struct& v = veh[p];
  ACF_check(p, 0);
  v.is_APL = 0;
  if (!fits(v.path)) {
    __MACIBM_alert(0, "The path of this aircraft file is too long to save:", std::string(v.path, 120) + "...",
                   "Paths must be shorter than 500 characters.", "", ALERT_MESSAGE, "IO_ACF", __LINE__);
    return 0;
  }
  if (!ouf_open(v.path, 4, ACF_VERSION)) return 0;  // ouf_open has said why
  ouf.write(reinterpret_cast<const char*>(body_bytes(p)), VEH_BODY_BYTES);
  return ouf.close() ? 1 : 0;  // a failed write is reported and leaves the old file
}

}  // namespace

int IO_acf(int IO_type, int p, int is_batch) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  if (IO_type == ACF_IO_READ) return read_acf(p, is_batch);
  if (IO_type == ACF_IO_WRITE) return write_acf(p);
  return 0;
}
