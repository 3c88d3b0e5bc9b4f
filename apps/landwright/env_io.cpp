// The scenery file reader and writer of the editor. A file is read whole
// into memory and checked as it is taken apart: a damaged one is refused
// with a notice and the square gets the default grid, so nothing in a file
// can end or stall the editor. A save is built in memory, checked, and then
// written to a temporary file renamed over the old one: a refused save
// leaves the old file whole.
#include "apps/landwright/env_io.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "apps/landwright/set_struct.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/world/scenery_objects.h"

std::string texpath[ENV_TEX_SLOTS];
bool (*ENV_load_texture)(int slot, const std::string& path) = nullptr;
int env_version_read = 0;
std::string env_path_read;

namespace {
// The file the last load refused as damaged; a save in its place first puts
// it aside, so that what the user had is never lost.
std::string refused_path;
}  // namespace

namespace {

constexpr int kEndGroup = 99;
constexpr int kNameBytes = 150;

int planet_index() { return env.planet == 1 ? 1 : 0; }

// A platform path of a program path.
std::string platform_path(std::string p) {
  set_dir_chars(p);
  return p;
}

// The bytes of a file taken apart with a bound on every read.
struct byte_reader {
  const unsigned char* p = nullptr;
  std::size_t n = 0, c = 0;
  bool big = false;
  bool short_read = false;
  bool has(std::size_t k) const { return c + k <= n; }
  uint32_t u32() {
    if (!has(4)) {
      short_read = true;
      c = n;
      return 0;
    }
    uint32_t v;
    std::memcpy(&v, p + c, 4);
    c += 4;
    return big ? __builtin_bswap32(v) : v;
  }
  int i32() { return (int)u32(); }
  float f32() {
    const uint32_t v = u32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }
  unsigned char byte() {
    if (!has(1)) {
      short_read = true;
      return 0;
    }
    return p[c++];
  }
  // A name field: up to its first zero byte.
  std::string name() {
    if (!has(kNameBytes)) {
      short_read = true;
      c = n;
      return {};
    }
    const char* s = (const char*)p + c;
    c += kNameBytes;
    return std::string(s, strnlen(s, kNameBytes));
  }
};

// The file's bytes, built in one buffer reserved for the whole file before
// the first byte: a tile is some 300 KB, and growing a string a byte at a
// time copied it again and again.
struct byte_writer {
  std::string b;
  void i32(int v) {
    const uint32_t u = (uint32_t)v;
    const char bytes[4] = {(char)u, (char)(u >> 8), (char)(u >> 16), (char)(u >> 24)};
    b.append(bytes, 4);
  }
  void f32(float f) {
    int v;
    std::memcpy(&v, &f, 4);
    i32(v);
  }
  void byte(int v) { b.push_back((char)v); }
  // Zero-terminated within its field: a longer name is cut.
  void name(const std::string& s) {
    const std::size_t n = std::min<std::size_t>(s.size(), kNameBytes - 1);
    b.append(s.data(), n);
    b.append(kNameBytes - n, '\0');
  }
};

// A name from a file may become a path only when it stays inside its folder.
bool safe_relative_name(const std::string& s) {
  if (s.empty() || s[0] == '/' || s[0] == ':' || s[0] == '\\') return false;
  return s.find("..") == std::string::npos;
}

void default_grid() {
  const int P = planet_index();
  for (int i = 0; i <= file_imax[P]; i++)
    for (int j = 0; j <= file_jmax[P]; j++) {
      planelat[i][j] = env.lat_sou + (float)j / (float)file_jmax[P];
      planelon[i][j] = env.lon_wes + (float)i / (float)file_imax[P];
      planexyz[i][j][1] = 0.0f;
      landuse[i][j] = 15;
      const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      std::memcpy(planest[i][j], st, sizeof st);
      tex_polys[i][j] = i_in[i][j] = j_in[i][j] = 0;
      ter_body_id[i][j] = 0;
    }
}

void mark_nearby() {
  const float la1 = std::trunc(env.lat_sou - 0.1f), la2 = std::trunc(env.lat_sou + 1.1f);
  const float lo1 = std::trunc(env.lon_wes - 0.1f), lo2 = std::trunc(env.lon_wes + 1.1f);
  auto inside = [&](float lat, float lon) {
    return lat >= la1 && lat <= la2 && lon >= lo1 && lon <= lo2;
  };
  for (vec_nav_struct& n : vec_nav) n.inreg = inside(n.lat, n.lon) ? 1 : 0;
  apt_lcl_max = -1;
  for (int k = 0; k < (int)vec_apt.size(); k++) {
    const vec_apt_struct& a = vec_apt[k];
    if (a.rwy.empty() || !inside(a.rwy[0].lat, a.rwy[0].lon)) continue;
    if (apt_lcl_max >= 299) break;
    apt_lcl_to_wrl[++apt_lcl_max] = k;
  }
}

// The square's file in a package or the default scenery: its mapped bytes
// once the header names a version this reader knows.
struct found_file {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  int version = 0;
  bool big = false;
  std::string path;
  ~found_file() {
    if (data) OS_unmap_file(data, size);
  }
};

bool try_open(const std::string& program_path, found_file& f) {
  const std::string path = OS_find_path(platform_path(program_path));
  if (path.empty()) return false;
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  if (OS_map_file(path, &data, &size) != OS_MAP_OK) return false;
  int version = 0;
  bool big = false;
  if (size >= 5 && (data[0] == 'i' || data[0] == 'a')) {
    big = data[0] == 'a';
    uint32_t v;
    std::memcpy(&v, data + 1, 4);
    version = (int)(big ? __builtin_bswap32(v) : v);
  }
  if (version != 650 && version != 631 && version != 61) {
    OS_unmap_file(data, size);
    // Not a scenery file this editor reads: passed over, with a line.
    int held = 0;
    if (size > 0 && LOG_once_a_second("scenery header " + path, time_sec(), &held)) {
      std::FILE* out = xer ? xer : stderr;
      std::fprintf(out, "Scenery file %s: its header names no version this editor reads; it was passed over.\n",
                   path.c_str());
      std::fflush(out);
    }
    return false;
  }
  f.data = data;
  f.size = size;
  f.version = version;
  f.big = big;
  f.path = path;
  return true;
}

std::vector<std::string> package_folders() {
  wrk_path = cus_path;
  const int n = opensave_getitems(OPENSAVE_FOLDER);
  std::vector<std::string> out;
  for (int k = 0; k < n; k++)
    if (g_file_type[k] == OPENSAVE_FOLDER) out.push_back(g_path[k]);
  return out;
}

std::string with_colon(std::string s) {
  if (!s.empty() && s.back() == '/') s.back() = ':';
  if (!s.empty() && s.back() != ':') s += ':';
  return s;
}

// Everything a file holds beside its grid, taken apart before any of it
// replaces the editor's model.
struct env_extras {
  struct object {
    int type;
    float lat, lon, value;
    std::string name;
  };
  std::vector<object> objects;
  // Objects the simulator could not place, left out as it leaves them out:
  // their number in the file's list and what is wrong with them.
  struct left_out {
    int n;
    object o;
    const char* fault;
  };
  std::vector<left_out> left;
  std::vector<vec_lin_struct> lists[6];
  std::string names[ENV_TEX_SLOTS];
  bool clamped = false;
};

// Reads the grid into the editor's model and the rest into `x`; false when
// the file ends before its lists are complete.
bool read_body(byte_reader& r, int version, env_extras& x) {
  const int P = planet_index();
  for (int j = 0; j <= file_jmax[P]; j++)
    for (int i = 0; i <= file_imax[P]; i++) {
      code_to_lat_lon(r.i32(), &planelat[i][j], &planelon[i][j], env.lat_sou, env.lon_wes);
      const int hi = r.byte(), lo = r.byte();
      planexyz[i][j][1] = (float)(hi * 256 + lo - 10000);
      unsigned short tex = 0;
      code_to_state(&tex, planest[i][j], &tex_polys[i][j], &i_in[i][j], &j_in[i][j],
                    &ter_body_id[i][j], r.i32());
      landuse[i][j] = tex;
    }
  if (r.short_read) return false;

  for (int n = 0;; n++) {
    const int type = r.i32();
    if (r.short_read) return false;
    if (type == kEndGroup) break;
    env_extras::object o{type, r.f32(), r.f32(), r.f32(), {}};
    if (type == 8) o.name = r.name();
    if (r.short_read) return false;
    if (SCENERY_object_ignored(type)) continue;
    const char* fault = SCENERY_object_fault(type, o.lat, o.lon, o.value, (int)env.lat_sou, (int)env.lon_wes);
    if (fault)
      x.left.push_back({n, o, fault});
    else
      x.objects.push_back(o);
  }

  const int n_lists = version == 650 ? 6 : version == 631 ? 5 : 4;
  const float la = env.lat_sou, lo = env.lon_wes;
  for (int k = 0; k < n_lists; k++) {
    for (;;) {
      vec_lin_struct v = zero_lin;
      if (k == 4) {
        const float lat = r.f32(), lon = r.f32();
        const unsigned char flag = r.byte();
        if (r.short_read) return false;
        if (flag == 'g') break;
        v.data[0] = lat;
        v.data[1] = lon;
        v.data[8] = flag == 'e' ? -999.0f : 1.0f;
      } else {
        int code = r.i32();
        if (r.short_read) return false;
        if (code == kEndGroup) break;
        v.data[8] = 1.0f;
        if (code < 0) {
          v.data[8] = -999.0f;
          code = code == INT32_MIN ? INT32_MAX : -code;
        }
        code_to_lat_lon(code, &v.data[0], &v.data[1], la, lo);
      }
      // A vertex outside the square is put on its edge: the user is told
      // once per file.
      if (!(v.data[0] >= la && v.data[0] <= la + 1.0f && v.data[1] >= lo && v.data[1] <= lo + 1.0f)) {
        v.data[0] = std::isfinite(v.data[0]) ? fltlim(v.data[0], la, la + 1.0f) : la;
        v.data[1] = std::isfinite(v.data[1]) ? fltlim(v.data[1], lo, lo + 1.0f) : lo;
        x.clamped = true;
      }
      x.lists[k].push_back(v);
    }
  }

  for (int k = 0; k < ENV_TEX_SLOTS; k++) {
    x.names[k] = "Untitled";
    if (!r.has(kNameBytes)) continue;
    x.names[k] = r.name();
  }
  return true;
}

void load_textures() {
  for (int k = 0; k < ENV_TEX_SLOTS; k++) {
    if (env_slot_is_free(texpath[k]) || !ENV_load_texture) continue;
    std::string name = texpath[k], path;
    if (safe_relative_name(name)) rel_abs_custom_file_path(18, &name, &path, 1);
    if (path.empty() || !ENV_load_texture(1000 + k, path)) {
      std::string blank = "blank", blank_path;
      rel_abs_custom_file_path(18, &blank, &blank_path, 1);
      ENV_load_texture(1000 + k, blank_path);
    }
  }
}

// The map on the whole square at zoom 1. Set before anything of the load
// can raise an alert: the map may be drawn while one is up.
void map_on_square() {
  env.lo_x = env.lon_wes;
  env.hi_x = env.lon_wes + 1.0f;
  env.lo_z = env.lat_sou;
  env.hi_z = env.lat_sou + 1.0f;
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lon_wes;
  mnw.map_os_z = env.lat_sou;
}

int load_env() {
  for (int k = 0; k < 6; k++) vector_list(k)->clear();
  vec_mod.clear();
  buc[0][0].vec_ins.clear();
  mark_nearby();
  map_on_square();

  stl.custom_scene_path.clear();
  std::string rel;
  return_latlon_str_ENV((int)env.lat_sou, (int)env.lon_wes, &rel);
  found_file f;
  bool found = false;
  for (const std::string& pkg : package_folders()) {
    if (try_open(with_colon(pkg) + env_nav_folder() + rel, f)) {
      stl.custom_scene_path = with_colon(pkg);
      found = true;
      break;
    }
  }
  if (!found) found = try_open((planet_index() == 1 ? mar_path : ear_path) + rel, f);

  env_extras x;
  bool read = false;
  if (found) {
    byte_reader r;
    r.p = f.data;
    r.n = f.size;
    r.c = 5;
    r.big = f.big;
    read = read_body(r, f.version, x);
  }
  refused_path = found && !read ? f.path : std::string();
  env_version_read = read ? f.version : 0;
  env_path_read = read ? f.path : std::string();
  if (!read) default_grid();
  // The default grid is in place before the user is told why.
  if (found && !read)
    APP_alert("This scenery file is damaged: it ends before its last list.", f.path,
              "The square is shown without it; saving puts it aside as \".damaged\" first.", "",
              ALERT_MESSAGE);
  check_env();

  for (int k = 0; k < ENV_TEX_SLOTS; k++) texpath[k] = "Untitled";
  if (read) {
    for (const env_extras::object& o : x.objects) {
      std::string name = o.type == 8 ? o.name : std::to_string(o.type), path;
      if (o.type != 8 || safe_relative_name(name)) {
        rel_abs_custom_file_path(5, &name, &path, 1);
      } else {
        std::FILE* out = xer ? xer : stderr;
        std::fprintf(out, "Scenery file %s: object name \"%s\" is not inside the package; not opened.\n",
                     f.path.c_str(), name.c_str());
        std::fflush(out);
        path.clear();  // an object file that cannot be read
      }
      build_obs(o.lon, o.lat, o.value, 0.0f, path, o.type, 10);
    }
    for (int k = 0; k < 6; k++) *vector_list(k) = std::move(x.lists[k]);
    for (int k = 0; k < ENV_TEX_SLOTS; k++) texpath[k] = x.names[k];
    for (const env_extras::left_out& l : x.left)
      SCENERY_log_skipped_object(f.path, l.n, l.o.type, l.o.lat, l.o.lon, l.o.value, l.fault);
    if (!x.left.empty())
      APP_alert(std::to_string(x.left.size()) +
                    " object(s) of this scenery file were left out, as the simulator leaves them out:",
                f.path, "the first " + std::string(x.left[0].fault) + ".", "The error log names each one.",
                ALERT_MESSAGE);
    if (x.clamped)
      APP_alert("A linear feature of this scenery file lay outside its square;", f.path,
                "it was moved onto the square's edge.", "", ALERT_MESSAGE);
    load_textures();
  }

  map_on_square();
  set.map_tex_app = -49;
  set.vec_typ_sel = 0;
  set.vec_ind_sel = 0;
  set.env_dirty = 0;
  return read ? 1 : 0;
}

// A vector vertex the writer can store: its chain flag set and its position
// inside the square.
bool vertex_writable(const vec_lin_struct& v) {
  if (std::fabs(v.data[8]) < 0.5f) return false;
  return v.data[0] >= env.lat_sou && v.data[0] <= env.lat_sou + 1.0f && v.data[1] >= env.lon_wes &&
         v.data[1] <= env.lon_wes + 1.0f;
}

int save_env() {
  check_env();
  for (int k = 0; k < 6; k++)
    for (const vec_lin_struct& v : *vector_list(k))
      if (!vertex_writable(v)) {
        APP_alert("This scenery file was not saved:",
                  std::fabs(v.data[8]) < 0.5f ? "a linear feature has a point without its chain mark."
                                              : "a linear feature has a point outside the square.",
                  "The file on the disk is unchanged.", "", ALERT_MESSAGE);
        return 0;
      }

  std::string rel;
  return_latlon_str_ENV((int)env.lat_sou, (int)env.lon_wes, &rel);
  if (stl.custom_scene_path.empty()) {
    stl.custom_scene_path = with_colon(cus_path) + "New Custom Scenery:";
    make_dir(stl.custom_scene_path);
  }
  const std::string nav = stl.custom_scene_path + env_nav_folder();
  make_dir(nav);
  make_dir(nav + rel.substr(0, 7));  // the ten-degree folder
  const std::string path = nav + rel;

  const int P = planet_index();
  byte_writer w;
  std::size_t size = 5 + 10 * (std::size_t)(file_imax[P] + 1) * (std::size_t)(file_jmax[P] + 1) + 4 +
                     (16 + kNameBytes) * buc[0][0].vec_ins.size() + 6 * 4 + ENV_TEX_SLOTS * kNameBytes;
  for (int k = 0; k < 6; k++) size += 9 * vector_list(k)->size();
  w.b.reserve(size);
  w.byte('i');
  w.i32(650);
  for (int j = 0; j <= file_jmax[P]; j++)
    for (int i = 0; i <= file_imax[P]; i++) {
      w.i32(lat_lon_to_code(planelat[i][j], planelon[i][j], env.lat_sou, env.lon_wes));
      const int e = env_elev_store(planexyz[i][j][1]);
      w.byte(e / 256);
      w.byte(e % 256);
      w.i32(env_word_of(i, j));
    }

  bool far_object = false;
  for (const vec_ins_struct& in : buc[0][0].vec_ins) {
    if (in.mod < 0 || in.mod >= (int)vec_mod.size()) continue;
    const vec_mod_struct& m = vec_mod[in.mod];
    // A custom object whose file is missing keeps its place in the file: the
    // user may add the file later. One whose name left the package was never
    // taken (no path) and is dropped.
    const int type = m.mod_type == -1 && !m.path.empty() ? 8 : m.mod_type;
    // Only what the simulator places: it would leave anything else out.
    if (!SCENERY_object_placed(type)) continue;
    float lat = in.xyzpsi[2], lon = in.xyzpsi[0];
    // An object off the square is stored on its edge, where the simulator
    // can place it, and the user is told.
    if (!(lat >= env.lat_sou && lat <= env.lat_sou + 1.0f && lon >= env.lon_wes && lon <= env.lon_wes + 1.0f)) {
      far_object = true;
      lat = std::isfinite(lat) ? fltlim(lat, env.lat_sou, env.lat_sou + 1.0f) : env.lat_sou;
      lon = std::isfinite(lon) ? fltlim(lon, env.lon_wes, env.lon_wes + 1.0f) : env.lon_wes;
    }
    w.i32(type);
    w.f32(lat);
    w.f32(lon);
    w.f32(in.xyzpsi[3]);
    if (type == 8) {
      std::string name, full = m.path;
      rel_abs_custom_file_path(5, &name, &full, 0);
      w.name(name);
    }
  }
  if (far_object)
    APP_alert("Object latitude and longitude out of the scenery file area!",
              "Each such object was stored on the nearest edge of the square.", "", "", ALERT_MESSAGE);
  w.i32(kEndGroup);

  for (int k = 0; k < 6; k++) {
    for (const vec_lin_struct& v : *vector_list(k)) {
      const bool end = v.data[8] < 0.0f;
      if (k == 4) {
        w.f32(v.data[0]);
        w.f32(v.data[1]);
        w.byte(end ? 'e' : 'c');
        continue;
      }
      int code = lat_lon_to_code(v.data[0], v.data[1], env.lat_sou, env.lon_wes);
      // 99 would read as the list's end, and 0 cannot carry the end mark:
      // both move one step east.
      if (code == kEndGroup || (code == 0 && end)) code++;
      w.i32(end ? -code : code);
    }
    if (k == 4) {
      w.f32(xflt_end_group);
      w.f32(xflt_end_group);
      w.byte('g');
    } else {
      w.i32(kEndGroup);
    }
  }

  std::vector<char> used(ENV_TEX_SLOTS, 0);
  for (int i = 0; i <= file_imax[P]; i++)
    for (int j = 0; j <= file_jmax[P]; j++)
      if (landuse[i][j] >= 1000 && landuse[i][j] < 1000 + ENV_TEX_SLOTS) used[landuse[i][j] - 1000] = 1;
  int last = -1;
  for (int k = 0; k < ENV_TEX_SLOTS; k++) {
    if (!used[k] || texpath[k].empty()) texpath[k] = "Untitled";
    if (!env_slot_is_free(texpath[k])) last = k;
  }
  for (int k = 0; k <= last; k++) w.name(texpath[k]);

  OS_save_file s;
  const std::string out = OS_path_for_writing(platform_path(path));
  if (!refused_path.empty() && OS_find_path(out) == refused_path) {
    if (std::rename(refused_path.c_str(), (refused_path + ".damaged").c_str()) != 0) {
      APP_alert("This scenery file was not saved:", "the damaged file in its place could not be put aside.",
                refused_path, "", ALERT_MESSAGE);
      return 0;
    }
    refused_path.clear();
  }
  if (!(OS_save_begin(out, s) && OS_save_write(s, w.b.data(), w.b.size()) && OS_save_commit(s))) {
    OS_save_abort(s);
    IO_alert_save_failed(out, s.reason);
    return 0;
  }
  return 1;
}

}  // namespace

bool env_slot_is_free(const std::string& name) {
  if (name.empty()) return true;
  static const char kFree[] = "untitled";
  if (name.size() != sizeof kFree - 1) return false;
  for (std::size_t k = 0; k < name.size(); k++)
    if (std::tolower((unsigned char)name[k]) != kFree[k]) return false;
  return true;
}

int code_to_state(unsigned short* tex, float (*ST)[2], int* custom_polys, int* i_into_custom,
                  int* j_into_custom, signed char* body_id, int code) {
  if (code < 0) code = 0;  // no writer makes one; read as plain land use 0
  const int A = code / 100000000, B = (code % 100000000) / 10000000, C = (code % 10000000) / 1000000;
  int r = code % 1000000;
  const float d = 1.0f / (float)(C + 1);
  int R = 0;
  if (r >= 400000) {
    R = 4;
    r -= 400000;
    const float st[4][2] = {{A * d, B * d}, {A * d, (B + 1) * d}, {(A + 1) * d, (B + 1) * d}, {(A + 1) * d, B * d}};
    std::memcpy(ST, st, sizeof st);
  } else if (r >= 300000) {
    R = 3;
    r -= 300000;
    const float st[4][2] = {{(C - B + 1) * d, A * d}, {(C - B) * d, A * d}, {(C - B) * d, (A + 1) * d}, {(C - B + 1) * d, (A + 1) * d}};
    std::memcpy(ST, st, sizeof st);
  } else if (r >= 200000) {
    R = 2;
    r -= 200000;
    const float st[4][2] = {{(C - A + 1) * d, (C - B + 1) * d}, {(C - A + 1) * d, (C - B) * d}, {(C - A) * d, (C - B) * d}, {(C - A) * d, (C - B + 1) * d}};
    std::memcpy(ST, st, sizeof st);
  } else if (r >= 100000) {
    R = 1;
    r -= 100000;
    const float st[4][2] = {{B * d, (C - A + 1) * d}, {(B + 1) * d, (C - A + 1) * d}, {(B + 1) * d, (C - A) * d}, {B * d, (C - A) * d}};
    std::memcpy(ST, st, sizeof st);
  } else {
    // No rotation stored: the whole texture square, unturned, as the
    // default grid has it, so the next save writes it upright.
    const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::memcpy(ST, st, sizeof st);
  }
  *tex = (unsigned short)r;
  *custom_polys = C;
  *i_into_custom = A;
  *j_into_custom = B;
  *body_id = (signed char)(100 * A + 10 * B + C);
  if (*tex >= 1000) {
    *body_id = 0;
  } else {
    *custom_polys = *i_into_custom = *j_into_custom = 0;
  }
  return R;
}

int env_rotation_of(const float (*ST)[2]) {
  if (ST[3][0] - ST[0][0] > 0.05f) return 4;
  if (ST[0][0] - ST[1][0] > 0.05f) return 3;
  if (ST[0][0] - ST[3][0] > 0.05f) return 2;
  return 1;
}

int env_word_of(int i, int j) {
  if (i_in[i][j] > 0 || j_in[i][j] > 0 || tex_polys[i][j] > 0 || landuse[i][j] >= 1000)
    ter_body_id[i][j] = 0;
  const int A = intlim(i_in[i][j], 0, 9), B = intlim(j_in[i][j], 0, 9), C = intlim(tex_polys[i][j], 0, 9);
  const int body = (unsigned char)ter_body_id[i][j];
  return A * 100000000 + B * 10000000 + C * 1000000 + body * 1000000 +
         env_rotation_of(planest[i][j]) * 100000 + landuse[i][j];
}

int env_elev_store(float metres) {
  const double v = std::trunc((double)metres + 10000.0);
  if (!(v > 0.0)) return 0;
  return v > 65025.0 ? 65025 : (int)v;
}

int check_env() {
  const int P = planet_index(), imax = file_imax[P], jmax = file_jmax[P];
  int fixes = 0, ei = 0, ej = 0;
  auto fixed = [&](int i, int j) {
    fixes++;
    ei = i;
    ej = j;
  };
  for (int i = 0; i <= imax; i++)
    for (int j = 0; j <= jmax; j++) {
      if (i > 0 && planelon[i - 1][j] >= planelon[i][j] - 0.0002f) {
        planelon[i - 1][j] = planelon[i][j] - 0.0004f;
        fixed(i, j);
      }
      if (i < imax && planelon[i + 1][j] <= planelon[i][j]) {
        planelon[i + 1][j] = planelon[i][j] + 0.0002f;
        fixed(i, j);
      }
      if (j > 0 && planelat[i][j - 1] >= planelat[i][j] - 0.0002f) {
        planelat[i][j - 1] = planelat[i][j] - 0.0004f;
        fixed(i, j);
      }
      if (j < jmax && planelat[i][j + 1] <= planelat[i][j]) {
        planelat[i][j + 1] = planelat[i][j] + 0.0002f;
        fixed(i, j);
      }
    }
  for (int j = 0; j <= jmax; j++) {
    planelon[0][j] = env.lon_wes;
    planelon[imax][j] = env.lon_wes + 1.0f;
  }
  for (int i = 0; i <= imax; i++) {
    planelat[i][0] = env.lat_sou;
    planelat[i][jmax] = env.lat_sou + 1.0f;
  }
  if (fixes) {
    char a[32], b[32];
    std::snprintf(a, sizeof a, "(%d)", ei);
    std::snprintf(b, sizeof b, "(%d)", ej);
    APP_alert(
        "Bad file! This file has nodes that are out of order! For example, a lower index has a "
        "higher latitude or longitude!",
        "i and j are:", a, b, ALERT_MESSAGE);
  }
  return fixes;
}

void make_dir(const std::string& path) {
  const std::string p = platform_path(with_colon(path));
  // A folder of the same name in another case is the one meant.
  if (!OS_find_path(p).empty()) return;
  OS_make_folders(p);
}

const char* env_nav_folder() { return planet_index() == 1 ? "Mars nav data:" : "Earth nav data:"; }

int IO_env(int io_type) { return io_type == 1 ? save_env() : load_env(); }

std::vector<vec_lin_struct>* vector_list(int k) {
  buc_struct& b = buc[0][0];
  std::vector<vec_lin_struct>* lists[6] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
                                           &b.vec_power, &b.vec_taxis, &b.vec_river};
  return lists[k];
}
