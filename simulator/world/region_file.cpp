// The scenery file reader: one square degree of nodes, objects, linear
// features and custom texture names into its place in the region grids.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "simulator/world/region.h"
#include "simulator/world/runways.h"
#include "simulator/world/scenery_objects.h"

namespace {

constexpr int NAME_BYTES = 150;
// Land use given to vertices whose code no table covers: grass.
constexpr int LANDUSE_DEFAULT = 10;

void fatal(const std::string& l1, const std::string& l2, const std::string& l3,
           const std::string& l4, int line) {
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_FATAL, "INITNAV", line);
}

// A 150-byte name field at the cursor; always moves the cursor by 150. The
// name ends at its first zero byte or at the field's end. A field cut by the
// end of the file gives an empty name.
std::string read_name(const unsigned char* MAP_add, int& c, int c_max) {
  std::string name;
  if (c >= 0 && c_max - c >= NAME_BYTES) {
    const char* p = (const char*)MAP_add + c;
    name.assign(p, strnlen(p, NAME_BYTES));
  }
  c += NAME_BYTES;
  return name;
}

// A name that becomes part of a path inside the package: no climbing out,
// no absolute paths.
bool plain_package_name(const std::string& name) {
  if (name.empty()) return false;
  if (name[0] == ':' || name[0] == '/' || name[0] == '\\') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of(":/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

void set_planest(int i, int j, int orient, int d8, int d7, int d6) {
  const float p = (float)d6, u = (float)d8, v = (float)d7, d = 1.0f / (p + 1.0f);
  float(*st)[2] = planest_set(i, j);
  auto put = [st](int k, float s, float t) {
    st[k][0] = s;
    st[k][1] = t;
  };
  switch (orient) {
    case 4:
      put(0, u * d, v * d);
      put(1, u * d, (v + 1) * d);
      put(2, (u + 1) * d, (v + 1) * d);
      put(3, (u + 1) * d, v * d);
      break;
    case 3: {
      const float A = (p - v) * d, B = u * d;
      put(0, A + d, B);
      put(1, A, B);
      put(2, A, B + d);
      put(3, A + d, B + d);
      break;
    }
    case 2: {
      const float A = (p - u) * d, B = (p - v) * d;
      put(0, A + d, B + d);
      put(1, A + d, B);
      put(2, A, B);
      put(3, A, B + d);
      break;
    }
    case 1: {
      const float A = v * d, B = (p - u) * d;
      put(0, A, B + d);
      put(1, A + d, B + d);
      put(2, A + d, B);
      put(3, A, B);
      break;
    }
    default:
      break;
  }
}

const char* const kCutShort = "is cut short";

// What is wrong with a mapped scenery file, walked from behind its header
// without storing anything; null when it reads whole. The texture names at
// the end may be left out, so a file counts as cut short only when it ends
// before its last linear-feature list does.
const char* scenery_fault(const unsigned char* MAP_add, int c, int c_max, int lat_file, int lon_file,
                          int imax, int jmax) {
  auto room = [&](int n) { return c >= 0 && c_max - c >= n; };
  for (int b = 0; b <= jmax; b++)
    for (int a = 0; a <= imax; a++) {
      if (!room(10)) return kCutShort;
      int pos = BIN_MAP_int_scan(MAP_add, c, c_max);
      if (pos < 0) pos += 10000;
      const float lat = (float)lat_file + (float)(pos / 10000) / 9999.0f;
      const float lon = (float)lon_file + (float)(pos % 10000) / 9999.0f;
      if (!(lon >= (float)lon_file - 0.001f && lon <= (float)lon_file + 1.001f &&
            lat >= (float)lat_file - 0.001f && lat <= (float)lat_file + 1.001f))
        return "has a terrain point outside its square degree";
      c += 6;
    }
  for (;;) {
    if (!room(4)) return kCutShort;
    const int type = BIN_MAP_int_scan(MAP_add, c, c_max);
    if (type == 99) break;
    if (!room(12)) return kCutShort;
    c += 12;
    // A bad object is passed over alone when the file is read.
    if (type == 8) {
      if (!room(NAME_BYTES)) return kCutShort;
      c += NAME_BYTES;
    }
  }
  for (int list = 0; list < 6; list++) {
    for (;;) {
      if (list == 4) {
        if (!room(9)) return kCutShort;
        const float lat = BIN_MAP_flt_scan(MAP_add, &c, c_max);
        const float lon = BIN_MAP_flt_scan(MAP_add, &c, c_max);
        if (BIN_MAP_chr_scan(MAP_add, c, c_max) == 'g') break;
        if (!flt_box(lat, lon, (float)lat_file, (float)lon_file, (float)lat_file + 1.0f,
                     (float)lon_file + 1.0f))
          return "has a linear feature outside its square degree";
      } else {
        if (!room(4)) return kCutShort;
        int code = BIN_MAP_int_scan(MAP_add, c, c_max);
        if (code == 99) break;
        if (code < 0) code = (code == INT32_MIN) ? INT32_MAX : -code;
        float lat, lon;
        code_to_lat_lon(code, &lat, &lon, (float)lat_file, (float)lon_file);
        if (!flt_box(lat, lon, (float)lat_file, (float)lon_file, (float)lat_file + 1.0f,
                     (float)lon_file + 1.0f))
          return "has a linear feature outside its square degree";
      }
    }
  }
  return nullptr;
}

// A package's scenery file that cannot be used: the package is passed over
// for this square degree, with one line in the error log.
void skip_package_file(const std::string& pkg, const std::string& env_path, const char* fault) {
  std::string name = pkg;
  set_dir_chars(name);
  while (!name.empty() && name.back() == '/') name.pop_back();
  name = name.substr(name.find_last_of('/') + 1);
  std::FILE* out = xer ? xer : stderr;
  std::fprintf(out, "Custom scenery package \"%s\": the scenery file %s %s; the package was skipped for it.\n",
               name.c_str(), env_path.c_str(), fault);
  std::fflush(out);
}

}  // namespace

float BIN_MAP_flt_scan(const unsigned char* MAP_add, int* c, int c_max) {
  if (*c >= c_max) return 0.0f;
  const int at = *c;
  *c += 4;
  if (at < 0 || c_max - at < 4) return 0.0f;
  uint32_t v;
  std::memcpy(&v, MAP_add + at, 4);
  if (rev_inf_bin) v = __builtin_bswap32(v);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

void read_a_quadrant(int lat_file, int lat_os, int lon_file, int lon_os, int force_read) {
  const int P = (env.planet == 1) ? 1 : 0;
  const int i0 = lon_os * file_imax[P], j0 = lat_os * file_jmax[P];

  // 1. The file must belong to the region.
  if (!((int)env.lon_wes <= lon_file && lon_file <= (int)((float)lon_secs[P] + env.lon_wes - 1.0f) &&
        (int)env.lat_sou <= lat_file && lat_file <= (int)((float)lat_secs[P] + env.lat_sou - 1.0f))) {
    fatal("Trying to read a lat/lon file that is out of range of the lat_sou/lon_wes region!", "", "",
          "", 241);
    return;
  }
  lat_file = intlim(lat_file, -90, 90);
  lon_file = intwrap(lon_file, -179, 180);

  // 2. Find the file: custom packages first, then the default folder.
  stl.custom_scene_path.clear();
  if (!ren.ground_is_vis && !force_read) return;
  std::string env_file;
  return_latlon_str_ENV(lat_file, lon_file, &env_file);

  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file("", MAP_add);
  int c_use = 0, c_max = 0;
  bool found = false;
  std::string env_path;

  const int imax = file_imax[P], jmax = file_jmax[P];
  wrk_path = cus_path;
  set_dir_chars(wrk_path);
  const int n_pkg = opensave_getitems(OPENSAVE_FOLDER);
  std::vector<std::string> packages(g_path, g_path + n_pkg);
  // A package's file that is not a scenery file of this version, or is
  // damaged, is the package's fault: the next package or the default
  // scenery is used instead. A missing or empty file is no fault.
  for (const std::string& pkg : packages) {
    env_path = pkg + (P == 0 ? "Earth nav data:" : "Mars nav data:") + env_file;
    set_dir_chars(env_path);
    MAP_add = MAP_file.retry(env_path.c_str());
    if (!MAP_add) continue;
    if (!MAP_check_file(17, MAP_file, MAP_add, c_use, c_max, "650")) {
      skip_package_file(pkg, env_path, "is not a scenery file of this version");
      continue;
    }
    if (const char* fault = scenery_fault(MAP_add, c_use, c_max, lat_file, lon_file, imax, jmax)) {
      skip_package_file(pkg, env_path, fault);
      continue;
    }
    stl.custom_scene_path = pkg;
    found = true;
    break;
  }
  if (!found) {
    env_path = (P == 0 ? ear_path : mar_path) + env_file;
    set_dir_chars(env_path);
    MAP_add = MAP_file.retry(env_path.c_str());
    found = MAP_add && MAP_check_file(17, MAP_file, MAP_add, c_use, c_max, "650");
    // The default scenery comes with the program: a file there that is not
    // one, or ends early, means a damaged installation, which would
    // otherwise show as sea or as an object out of place.
    if (MAP_add && !found) {
      fatal("This scenery file is damaged: it is not a scenery file of this version.", env_path,
            "Build the program again to lay out its scenery afresh.", "", __LINE__);
      return;
    }
    if (found && scenery_fault(MAP_add, c_use, c_max, lat_file, lon_file, imax, jmax) == kCutShort) {
      fatal("This scenery file is cut short:", env_path,
            "Build the program again to lay out its scenery afresh.", "", __LINE__);
      return;
    }
  }
  if (!found) return;

  // 3. Nodes, south to north, west to east. A row's nodes mostly share
  // their latitude and a column's their longitude: a sine is taken again
  // only where the angle differs from the one before in the row (latitude)
  // or the column (longitude), for the very same positions.
  bool odd_code = false;
  const double lat0 = hl_ref_lat() * HL_DEGTORAD;
  const double sp0 = std::sin(lat0), cp0 = std::cos(lat0);
  struct angle_sines {
    uint32_t bits = 0x7fc00000u;  // a NaN: no angle yet
    double s = 0.0, c = 0.0;
  };
  angle_sines lat_sines;
  std::vector<angle_sines> lon_sines((size_t)imax + 1);
  for (int b = 0; b <= jmax; b++) {
    for (int a = 0; a <= imax; a++) {
      const int i = i0 + a, j = j0 + b;
      int pos = BIN_MAP_int_scan(MAP_add, c_use, c_max);
      if (pos < 0) pos += 10000;
      const float lat = (float)lat_file + (float)(pos / 10000) / 9999.0f;
      const float lon = (float)lon_file + (float)(pos % 10000) / 9999.0f;
      const unsigned char e_hi = (unsigned char)BIN_MAP_chr_scan(MAP_add, c_use, c_max);
      const unsigned char e_lo = (unsigned char)BIN_MAP_chr_scan(MAP_add, c_use, c_max);
      if (!(lon >= (float)lon_file - 0.001f && lon <= (float)lon_file + 1.001f &&
            lat >= (float)lat_file - 0.001f && lat <= (float)lat_file + 1.001f)) {
        fatal("Terrain lat/lon out of range!", env_path, "", "", 304);
        return;
      }
      const float elev = (float)(256 * e_hi + e_lo) - 10000.0f;

      const int code = BIN_MAP_int_scan(MAP_add, c_use, c_max);
      const int d8 = code / 100000000;
      const int d7 = (code % 100000000) / 10000000;
      const int d6 = (code % 10000000) / 1000000;
      int rest = code % 1000000;
      ter_body_id[i][j] = (signed char)(100 * d8 + 10 * d7 + d6);
      int orient = 0;
      if (rest >= 400000) {
        rest -= 400000;
        orient = 4;
      } else if (rest >= 300000) {
        rest -= 300000;
        orient = 3;
      } else if (rest >= 200000) {
        rest -= 200000;
        orient = 2;
      } else if (rest >= 100000) {
        rest -= 100000;
        orient = 1;
      }
      if (orient) set_planest(i, j, orient, d8, d7, d6);
      int use = (uint16_t)rest;
      // A code that is neither a land-use class nor a custom texture slot.
      if ((use >= 97 && use < 1000) || use >= 1500 || rest < 0) {
        use = LANDUSE_DEFAULT;
        odd_code = true;
      }
      landuse[i][j] = (uint16_t)use;
      // A fresh code: this file translates it, even where an earlier file
      // translated the code it had before.
      tex_use_is_other_quadrant[i][j] = 0;
      if (use >= 1000) ter_body_id[i][j] = 0;

      if (std::bit_cast<uint32_t>(lat) != lat_sines.bits) {
        const double phi = (double)lat * HL_DEGTORAD;
        lat_sines = {std::bit_cast<uint32_t>(lat), std::sin(phi), std::cos(phi)};
      }
      angle_sines& lon_s = lon_sines[(size_t)a];
      if (std::bit_cast<uint32_t>(lon) != lon_s.bits) {
        const double lam = hl_lam_from_ref((double)lon);
        lon_s = {std::bit_cast<uint32_t>(lon), std::sin(lam), std::cos(lam)};
      }
      double x, y, z;
      xdob_xyz_with_sines(&x, &y, &z, lat_sines.s, lat_sines.c, lon_s.s, lon_s.c, sp0, cp0, elev);
      planexyz[i][j][0] = (float)x;
      planexyz[i][j][1] = (float)y;
      planexyz[i][j][2] = (float)z;
    }
  }

  // 4. Untangle vertices that were moved onto or past a diagonal.
  for (int b = 1; b <= jmax - 2; b++) {
    for (int a = 1; a <= imax - 2; a++) {
      const int i = i0 + a, j = j0 + b;
      float* V = planexyz[i][j];
      const float* W = planexyz[i - 1][j];
      const float* S = planexyz[i][j - 1];
      const float* E = planexyz[i + 1][j];
      const float* N = planexyz[i][j + 1];
      while (inside_cw_reg(W[0], W[2], S[0], S[2], V[0], V[2], 10.0f) && V[0] < S[0] && V[2] > W[2]) {
        V[0] += 10.0f;
        V[2] -= 10.0f;
      }
      while (inside_cw_reg(E[0], E[2], N[0], N[2], V[0], V[2], 10.0f) && V[0] > N[0] && V[2] < E[2]) {
        V[0] -= 10.0f;
        V[2] += 10.0f;
      }
    }
  }

  // 5. Urban land use grows into outlay, residential, commercial and industrial.
  if (P == 0) {
    for (int a = 0; a <= imax; a++)
      for (int b = 0; b <= jmax; b++)
        if (landuse[i0 + a][j0 + b] == 1) landuse[i0 + a][j0 + b] = 80;
    for (int a = 0; a <= imax; a++) {
      for (int b = 0; b <= jmax; b++) {
        const int i = i0 + a, j = j0 + b;
        if (landuse[i][j] != 80) continue;
        bool all = true;
        for (int di = -2; di <= 2 && all; di += 2)
          for (int dj = -2; dj <= 2 && all; dj += 2) {
            const int u = landuse[intlim(i + di, 0, regn_imax[P])][intlim(j + dj, 0, regn_jmax[P])];
            if (u < 80) all = false;
          }
        if (all) landuse[i][j] = 81;
        if (i % 10 < 4 && j % 10 < 4) landuse[i][j] = 82;
        if (i % 8 < 2 && j % 8 < 2) landuse[i][j] = 83;
      }
    }
  }

  // 6. Level ground under the runways of the region's airports.
  flatten_runways_of_file(lat_file, lat_os, lon_file, lon_os);

  // 7. Objects, until type 99. A file cut short was turned away above; an
  // object of no type this program places, or out of its square, or with a
  // value no object has, is passed over alone, with a line in the error log.
  for (int n = 0;; n++) {
    const int type = BIN_MAP_int_scan(MAP_add, c_use, c_max);
    if (type == 99) break;
    const float lat = BIN_MAP_flt_scan(MAP_add, &c_use, c_max);
    const float lon = BIN_MAP_flt_scan(MAP_add, &c_use, c_max);
    const float v = BIN_MAP_flt_scan(MAP_add, &c_use, c_max);
    std::string name;
    if (type == 8) name = read_name(MAP_add, c_use, c_max);
    if (SCENERY_object_ignored(type)) continue;
    if (const char* fault = SCENERY_object_fault(type, lat, lon, v, lat_file, lon_file)) {
      SCENERY_log_skipped_object(env_path, n, type, lat, lon, v, fault);
      continue;
    }
    std::string path;
    if (type == 8) {
      if (!plain_package_name(name)) continue;
      rel_abs_custom_file_path(5, &name, &path, 1);
      if (path.empty()) continue;
    }
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
    const float fx = (float)x, fz = (float)z, dh = v * con.fttomtrs;
    switch (type) {
      case 2:
        if (v < 300.0f)
          MPSP_manage_obs_lis(fx, fz, 0, dh, "block", 2, 1);
        else
          MPSP_manage_obs_lis(fx, fz, 0, dh, "block", 90 + (4 * HL_rand()) / 32768, 1);
        break;
      case 3:
        MPSP_manage_obs_lis(fx, fz, 0, dh, "radio tower", 3, 1);
        break;
      case 5:
        MPSP_manage_obs_lis(fx, fz, 0, dh, "cooling tower", 5, 1);
        break;
      case 6:
        MPSP_manage_obs_lis(fx, fz, 0, dh, "stacks", 6, 1);
        break;
      case 8:
        MPSP_manage_obs_lis(fx, fz, v, 0, path, 8, 1);
        break;
    }
  }

  // 8. Linear features.
  read_linear_lists(MAP_add, c_use, c_max, lat_file, lon_file, i0, j0, env_path);

  // 9. Custom terrain texture names, translated to region-wide entries.
  for (int n = 0; n < 500; n++) {
    std::string name = read_name(MAP_add, c_use, c_max);
    if (name.empty()) continue;
    std::string low = name;
    for (char& ch : low) ch = xchr_to_lower(ch);
    if (low == "untitled") continue;
    if (!plain_package_name(name)) continue;
    std::string path;
    rel_abs_custom_file_path(18, &name, &path, 1);
    if (path.empty()) continue;
    int g = -1;
    for (int k = 0; k < CUS_TEX_MAX && g < 0; k++)
      if (cus_tex_path[k] == path) g = k;
    for (int k = 0; k < CUS_TEX_MAX && g < 0; k++)
      if (cus_tex_path[k].empty()) {
        g = k;
        cus_tex_path[k] = path;
      }
    if (g < 0) continue;  // every entry in use: the slot's vertices take the default below
    // The file's last column and row too: on the region's north and east
    // edges no later file translates them.
    for (int a = 0; a <= imax; a++)
      for (int b = 0; b <= jmax; b++) {
        const int i = i0 + a, j = j0 + b;
        if (tex_use_is_other_quadrant[i][j] == 0 && landuse[i][j] == 1000 + n) {
          tex_use_is_other_quadrant[i][j] = 1;
          landuse[i][j] = (uint16_t)(1000 + g);
        }
      }
  }

  // Custom codes whose slot names no texture would draw with nothing.
  for (int a = 0; a <= imax; a++)
    for (int b = 0; b <= jmax; b++) {
      const int i = i0 + a, j = j0 + b;
      if (landuse[i][j] >= 1000 && !tex_use_is_other_quadrant[i][j]) {
        landuse[i][j] = LANDUSE_DEFAULT;
        odd_code = true;
      }
    }
  if (odd_code) {
    FILE* out = xer ? xer : stderr;
    std::fprintf(out, "Scenery file %s: land-use codes no table covers were drawn as code %d\n",
                 env_path.c_str(), LANDUSE_DEFAULT);
  }
}
