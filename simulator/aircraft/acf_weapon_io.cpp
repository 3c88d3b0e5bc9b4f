// Weapon files: a 5-byte header ('i' or 'a' and the version 1), the weapon
// record (9,556 bytes) and the weapon's body (its radius and 20 rings of 18
// points in each of x, y and z): 13,885 bytes.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_weapon.h"

namespace {

constexpr int kWpnFileType = 3;
constexpr int kWpnVersion = 1;
constexpr int kRing = 20 * 18 * 4;
// Each coordinate block holds 20 x 18 floats, 1,440 bytes, so the sum is 5 + 9,556 + 4 + 4,320.
constexpr int kFileBytes = 5 + WPN_BYTES + 4 + 3 * kRing;
static_assert(kFileBytes == 13885, "the weapon file is 13,885 bytes");

// The parts of the record that are bytes, not words: they keep their order
// in a file of either byte order.
constexpr int kAflAt = offsetof(wpn_struct, mis_afl), kAflEnd = offsetof(wpn_struct, mis_thrust);
constexpr int kChrAt = offsetof(wpn_struct, xchr_overflow);
// The words of the record before the reserved overflow, and which of them
// hold whole numbers.
constexpr int kStateEnd = offsetof(wpn_struct, xflt_overflow);
// read_file leaves these words out of its finite test: an integer -1 has all bits set and would
// read as a float that is not a number. A new whole-number field before the overflow must be added
// here.
bool is_int_word(int at) {
  return at == (int)offsetof(wpn_struct, type) || at == (int)offsetof(wpn_struct, free_flyer) ||
         at == (int)offsetof(wpn_struct, action_mode) || at == (int)offsetof(wpn_struct, warhead_type) ||
         at == (int)offsetof(wpn_struct, i) || at == (int)offsetof(wpn_struct, j) ||
         at == (int)offsetof(wpn_struct, target_index);
}

// A weapon's name becomes part of a path: a plain file name only.
bool plain_name(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// The header of a weapon file of our version at the start of `b`: 1 for
// little-endian numbers, 2 for big-endian, 0 when it is none.
int header_order(const unsigned char* b, std::size_t n) {
  // The version sits at offset 1, unaligned, hence the copy. In an 'a' file the bytes 0 0 0 1 load
  // as 0x01000000 and swap to 1.
  if (n < 5 || (b[0] != 'i' && b[0] != 'a')) return 0;
  uint32_t w;
  std::memcpy(&w, b + 1, 4);
  if (b[0] == 'a') w = __builtin_bswap32(w);
  if ((int32_t)w != kWpnVersion) return 0;
  return b[0] == 'a' ? 2 : 1;
}

// Looks at the header only; the length and the numbers are tested later, in read_file.
bool is_weapon_file(const std::string& path) {
  const unsigned char* add = nullptr;
  XMappedFile file(path.c_str(), add);
  return add && header_order(add, file.size()) != 0;
}

// Laid out as the tail of the file, so that read_file can copy it in one piece and walk it as a
// plain run of floats.
struct wpn_body {
  float r;
  float X[20][18], Y[20][18], Z[20][18];
};
static_assert(sizeof(wpn_body) == 4 + 3 * kRing, "the body is packed");

// `file` as the line shows it: a path in the platform's form, a refused name
// as it stands.
void refuse(const std::string& why, const std::string& file) {
  // The limiter's key joins the reason and the file, so that different failures are counted apart;
  // `held` is the number of lines it kept back.
  int held = 0;
  if (!xer || !LOG_once_a_second("weapon " + why + " " + file, time_sec(), &held)) return;
  std::fprintf(xer, "The weapon file %s %s: its station is left empty.", file.c_str(), why.c_str());
  if (held > 0) std::fprintf(xer, " (%d more like it)", held);
  std::fprintf(xer, "\n");
  std::fflush(xer);
}

// Reads the file into `w` and `b`; an empty string when it went, else why not.
std::string read_file(const std::string& path, wpn_struct& w, wpn_body& b) {
  // The header and length are tested before anything is copied. Later failures leave `w` and `b`
  // partly used, so the caller must pass temporaries, not the live slot. Bytes beyond the expected
  // length are ignored.
  const unsigned char* add = nullptr;
  XMappedFile file(path.c_str(), add);
  if (!add) return "cannot be read";
  const int order = header_order(add, file.size());
  if (order == 0) return "is not a weapon file of version 1";
  if (file.size() < (std::size_t)kFileBytes) return "ends too soon";
  unsigned char* rec = reinterpret_cast<unsigned char*>(&w);
  std::memcpy(rec, add + 5, WPN_BYTES);
  std::memcpy(&b, add + 5 + WPN_BYTES, sizeof b);
  if (order == 2) {
    auto swap_words = [](unsigned char* p, int from, int to) {
      for (int k = from; k + 4 <= to; k += 4) {
        uint32_t v;
        std::memcpy(&v, p + k, 4);
        v = __builtin_bswap32(v);
        std::memcpy(p + k, &v, 4);
      }
    };
    // Swaps the words on either side of the airfoil names and stops at xchr_overflow; swapping the
    // text would scramble each group of four letters.
    swap_words(rec, 0, kAflAt);
    swap_words(rec, kAflEnd, kChrAt);
    swap_words(reinterpret_cast<unsigned char*>(&b), 0, (int)sizeof b);
  }
  // Must follow the swap, since a big-endian float means nothing until its bytes are in order. The
  // reserved overflow is not tested.
  for (int at = 0; at < kStateEnd; at += 4) {
    if ((at >= kAflAt && at < kAflEnd) || is_int_word(at)) continue;
    float f;
    std::memcpy(&f, rec + at, 4);
    if (!std::isfinite(f)) return "holds a number that is not finite";
  }
  // Runs on from the radius through X, Y and Z: 1 + 3 x 360 = 1,081 floats.
  for (const float* f = &b.r; f < &b.r + sizeof b / 4; f++)
    if (!std::isfinite(*f)) return "holds a number that is not finite";
  // Ends a name that fills its space without a terminator.
  for (auto& name : w.mis_afl) name[39] = 0;
  return "";
}

// The simulator's working units: metres, kilograms, newtons, the shape
// about the weapon's centre of gravity.
void to_SI(wpn_struct& w, veh_struct& v, int en) {
  // Converts in place, so it may run only once on freshly read data; a second run would scale
  // everything again.
  const float ft = 0.3048f;
  // A gun takes its attachment point as its centre, so its y and z offsets become 0: 2 ft gives
  // 0.6096 - 0.6096.
  if (w.type == 3) {
    w.cgY = w.y_wpn_att;
    w.cgZ = w.z_wpn_att;
  }
  // The centre is converted first because every y and z below subtracts it in metres: a centre at
  // 1 ft and a point at 3 ft leave 0.9144 - 0.3048 = 0.6096.
  w.cgY *= ft;
  w.cgZ *= ft;
  w.x_wpn_att *= ft;
  w.y_wpn_att = w.y_wpn_att * ft - w.cgY;
  w.z_wpn_att = w.z_wpn_att * ft - w.cgZ;
  w.las_range *= ft;
  w.conv_range *= ft;
  // Feet per second become feet per minute, then metres per second: 1,000 gives about 304.8. The
  // area below goes from square inches through square feet.
  w.bul_muzzle_speed *= 60.0f * con.fpmtomsc;
  w.bul_area *= con.sftosmtr / 144.0f;
  w.added_mass *= con.lbstokgs;
  w.total_weapon_mass_max *= con.lbstokgs;
  w.fuel_warhead_mass_max *= con.lbstokgs;
  // Set after the maxima are converted, so the weapon starts full and in kilograms.
  w.total_weapon_mass_now = w.total_weapon_mass_max;
  w.fuel_warhead_mass_now = w.fuel_warhead_mass_max;
  w.mis_drag_chute_S *= con.sftosmtr;
  for (float& t : w.mis_thrust) t *= con.lbstontn;
  for (int f = 0; f < 4; f++) {
    w.mis_fin_z[f] = w.mis_fin_z[f] * ft - w.cgZ;
    w.mis_fin_cr[f] *= ft;
    w.mis_fin_ct[f] *= ft;
    w.mis_fin_semilen[f] *= ft;
  }
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) {
      v.body_X[en][s][r] *= ft;
      v.body_Y[en][s][r] = v.body_Y[en][s][r] * ft - w.cgY;
      v.body_Z[en][s][r] = v.body_Z[en][s][r] * ft - w.cgZ;
    }
}

void measure_body(int p, int en) {
  wpn_struct& w = veh[p].wpn[en];
  // Needs the shape already in metres about the centre of gravity, so to_SI comes first. Guns stop
  // here with zero moments. For the rest, dividing by the wetted area leaves the moment of one
  // unit of mass, whose square root report prints as a radius.
  w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  if (w.type == 3) return;
  float swet = 0.0f;
  get_MI_S_body(p, en, 1, 0.0f, 0.0f, 0.0f, &w.s_frn, &w.s_sid, &w.s_top, &w.X_body_aero, &w.Y_body_aero,
                &w.Z_body_aero, &swet, &w.Jxx_unitmass, &w.Jyy_unitmass, &w.Jzz_unitmass);
  // A body without wetted area has no moments to share out.
  if (swet > 0.0f) {
    w.Jxx_unitmass /= swet;
    w.Jyy_unitmass /= swet;
    w.Jzz_unitmass /= swet;
  } else {
    w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  }
}

void report(const wpn_struct& w, const std::string& path) {
  if (!cyc) return;
  char bar[101];
  std::memset(bar, 0xA5, 100);
  bar[100] = 0;
  std::fprintf(cyc, "\n%s\n", bar);
  std::fprintf(cyc, "Weaapon %s:\n", path.c_str());
  std::fprintf(cyc, "%s\n", bar);
  std::fprintf(cyc, "The frontal area                is %8.3g square meters.\n", w.s_frn);
  std::fprintf(cyc, "The side area                   is %8.3g square meters.\n", w.s_sid);
  std::fprintf(cyc, "The top area                    is %8.3g square meters.\n", w.s_top);
  std::fprintf(cyc, "The longitudinal centroid       is %8.3g meters from the CG OF THE WEAPON.\n", w.Z_body_aero);
  std::fprintf(cyc, "The lateral      centroid       is %8.3g meters from the CG OF THE WEAPON.\n", w.X_body_aero);
  std::fprintf(cyc, "The vertical     centroid       is %8.3g meters from the CG OF THE WEAPON.\n", w.Y_body_aero);
  // The weapon's length lies along z, so roll is about z, pitch about x and yaw about y; a unit
  // moment of 0.25 prints as 0.5 m.
  std::fprintf(cyc, "The radius of gyration in roll  is %7.2g meters.\n", std::sqrt(w.Jzz_unitmass));
  std::fprintf(cyc, "The radius of gyration in pitch is %7.2g meters.\n", std::sqrt(w.Jxx_unitmass));
  std::fprintf(cyc, "The radius of gyration in yaw   is %7.2g meters.\n\n", std::sqrt(w.Jyy_unitmass));
}

// Runs last on each path, since copying or clearing the record overwrites both fields. An emptied
// slot has type 0 and so ends with free_flyer 1.
void set_flyer(wpn_struct& w) {
  w.action_mode = 0;
  w.free_flyer = (w.type >= 1 && w.type <= 4) ? 0 : 1;
}

void read_weapon(int p, int en, const std::string& name, std::string path, int use_path) {
  veh_struct& v = veh[p];
  wpn_struct& slot = v.wpn[en];
  if (!use_path) {
    if (!plain_name(name)) {
      std::memset(&slot, 0, sizeof slot);
      refuse("is not a plain file name", name);
      set_flyer(slot);
      return;
    }
    get_wpn_path(p, name, &path);
  }
  // Reading into temporaries means the slot gets either the whole record or a cleared one, never
  // part of a bad file. A refusal leaves the body arrays as they were.
  auto w = std::make_unique<wpn_struct>();
  auto b = std::make_unique<wpn_body>();
  const std::string why = read_file(path, *w, *b);
  if (!why.empty()) {
    std::memset(&slot, 0, sizeof slot);
    refuse(why, shown_path(path));
    set_flyer(slot);
    return;
  }
  slot = *w;
  if (en < 73) {
    v.body_r[en] = b->r;
    std::memcpy(v.body_X[en], b->X, sizeof b->X);
    std::memcpy(v.body_Y[en], b->Y, sizeof b->Y);
    std::memcpy(v.body_Z[en], b->Z, sizeof b->Z);
  }
  // Other programs keep the file's units, and write_weapon puts out the memory as it stands, so
  // there a weapon read and saved keeps its numbers.
  if (hl_program == PROGRAM_SIMULATOR) {
    to_SI(slot, v, en);
    measure_body(p, en);
    if (p == 0 && slot.type != 3) report(slot, path);
  }
  set_flyer(slot);
}

void write_weapon(int p, int en, const std::string& name, std::string path, int use_path) {
  veh_struct& v = veh[p];
  if (!use_path) {
    if (!plain_name(name)) {
      refuse("is not a plain file name", name);
      set_flyer(v.wpn[en]);
      return;
    }
    get_wpn_path(p, name, &path);
  }
  if (ouf_open(path, kWpnFileType, kWpnVersion)) {
    // The order and sizes must match what read_file copies: record, radius, then X, Y and Z.
    ouf.write(reinterpret_cast<const char*>(&v.wpn[en]), WPN_BYTES);
    ouf.write(reinterpret_cast<const char*>(&v.body_r[en]), 4);
    ouf.write(reinterpret_cast<const char*>(v.body_X[en]), kRing);
    ouf.write(reinterpret_cast<const char*>(v.body_Y[en]), kRing);
    ouf.write(reinterpret_cast<const char*>(v.body_Z[en]), kRing);
    if (ouf.close()) {
      // Every station that carries this weapon takes the saved one; the
      // drawing geometry is rebuilt once for all of them.
      bool reread = false;
      // Only after a successful close, so a failed save does not replace what the stations hold.
      // The name field may lack a terminator, hence strnlen.
      for (int i = 0; i < 24; i++)
        if (std::string(v.wpn_name[i], strnlen(v.wpn_name[i], sizeof v.wpn_name[i])) == name) {
          std::string at;
          get_wpn_path(p, name, &at);
          read_weapon(0, i, name, at, 1);
          reread = true;
        }
      if (reread) load_plane_geo(1, 0, 0, 0);
    }
  }
  set_flyer(v.wpn[en]);
}

}  // namespace

void get_wpn_path(int p, std::string name, std::string* path) {
  std::string folder(veh[p].path, strnlen(veh[p].path, sizeof veh[p].path));
  // Cuts after the last separator of either kind: "x/y/z.acf" gives "x/y/". A path without one
  // gives an empty folder, and the program's folder is used without looking further.
  const std::size_t cut = folder.find_last_of("\\:/");
  folder = (cut == std::string::npos) ? std::string() : folder.substr(0, cut + 1);
  const std::string own = folder + "weapons\\" + name;
  *path = (!folder.empty() && is_weapon_file(own)) ? own : wpn_path + name;
}

void IO_wpn(int IO_type, int p, int en, std::string name, std::string path, int use_path) {
  // Slot 24 is accepted here although attach_weapon places only 0 to 23. A call outside these
  // ranges returns before the hook; a refused file still reaches it.
  if (p < 0 || p >= ACF_COUNT || en < 0 || en > 24) return;
  if (IO_type == 0) read_weapon(p, en, name, path, use_path);
  if (IO_type == 1) write_weapon(p, en, name, path, use_path);
  if (wpn_io_done_hook) wpn_io_done_hook();
}
