// The linear features of a scenery file: roads, trails, railways, power
// lines, taxiway lines and rivers, cut into the region's cells so that the
// drawing and the road traffic only look at the cells near the viewer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_scan.h"
#include "platform/hl_types.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

namespace {

constexpr int LIST_ROADS = 0, LIST_POWER = 3, LIST_TAXIS = 4, LIST_RIVER = 5;
constexpr float HALF_WIDTH[6] = {18.0f, 4.0f, 3.0f, 0.0f, 0.2f, 50.0f};
constexpr float CHAIN_END = -999.0f;
// Towers stand about this far apart; a gap longer than the link limit
// carries no wires.
constexpr float TOWER_STEP = 500.0f, TOWER_LINK_MAX = 750.0f;
constexpr float BRIDGE_RISE = 15.0f;

// The previous point of the chain being read.
float x_old1 = 0.0f, z_old1 = 0.0f;
// The last tower placed in the power line being read; r_prev < 0: none yet.
int i_prev = 0, j_prev = 0, r_prev = -1;

struct file_cells {
  int i0, j0, imax, jmax;
};

template <class Bucket>
auto& list_of(Bucket& b, int list) {
  switch (list) {
    case 0: return b.vec_roads;
    case 1: return b.vec_trail;
    case 2: return b.vec_rails;
    case 3: return b.vec_power;
    case 4: return b.vec_taxis;
    default: return b.vec_river;
  }
}

float dis_sqr(const vec_lin_struct& a, const vec_lin_struct& b) {
  const float dx = b.data[0] - a.data[0], dz = b.data[2] - a.data[2];
  return dx * dx + dz * dz;
}

float heading_deg(float dx, float dz_north) {
  return fltwrap(std::atan2(dx, dz_north) * con.radtodeg, 0.0f, 360.0f);
}

float ground_y(float x, float z, int* i, int* j) {
  float vx, vy, vz;
  return find_local_y(x, z, &vx, &vy, &vz, i, j, 0);
}

bool is_wet(int list, int i, int j) { return list <= 2 && poly_is_wet(i, j); }

vec_lin_struct point(float x, float y, float z, float kind) {
  vec_lin_struct e = zero_lin;
  e.data[0] = x;
  e.data[1] = y;
  e.data[2] = z;
  e.data[8] = kind;
  return e;
}

// The cell of an end point, kept to the file's cells.
void end_point(int list, const file_cells& f, float x, float z, bool ends, int* ci, int* cj) {
  int i = 0, j = 0;
  const float y = ground_y(x, z, &i, &j);
  i = intlim(i, f.i0, f.i0 + f.imax - 1);
  j = intlim(j, f.j0, f.j0 + f.jmax - 1);
  const bool wet = is_wet(list, i, j);
  list_of(buc[i][j], list).push_back(
      point(x, wet ? y + BRIDGE_RISE : y, z, ends ? CHAIN_END : (wet ? 2.0f : 1.0f)));
  *ci = i;
  *cj = j;
}

// A piece of a road, trail, railway, taxiway line or river: its two ends and
// every crossing of a cell edge or diagonal, each in its cell in order of
// distance from the start.
void line_segment(int list, const file_cells& f, float x0, float z0, float x1, float z1, bool ends) {
  int si, sj, ei, ej;
  end_point(list, f, x0, z0, false, &si, &sj);
  end_point(list, f, x1, z1, ends, &ei, &ej);
  const float dx = x1 - x0;
  float dz = z1 - z0;
  if (dz >= -1.0f && dz <= 1.0f) dz = dz < 0.0f ? -1.0f : 1.0f;
  const float k = dx / dz;
  const float q = fallout(x0 - x1, -1.0f, 1.0f);
  // A segment less than a metre wide in x is measured along z instead: its
  // x extent would accept crossings far beyond its ends.
  const bool along_z = flt_abs(x0 - x1) <= 1.0f;
  const float qz = z0 - z1;
  const int ilo = intmin2(si, ei), ihi = intmax2(si, ei);
  const int jlo = intmin2(sj, ej), jhi = intmax2(sj, ej);
  for (int i = ilo; i <= ihi; i++)
    for (int j = jlo; j <= jhi; j++) {
      std::vector<vec_lin_struct>& L = list_of(buc[i][j], list);
      const bool is_start = i == si && j == sj, is_end = i == ei && j == ej;
      const int first = (int)L.size() - (is_start ? 1 : 0) - (is_end ? 1 : 0);
      const int ip = intlim(i + 1, 0, f.i0 + f.imax), jp = intlim(j + 1, 0, f.j0 + f.jmax);
      const float* c00 = planexyz[i][j];
      const float* c01 = planexyz[i][jp];
      const float* c11 = planexyz[ip][jp];
      const float* c10 = planexyz[ip][j];
      const float* cuts[5][2] = {{c00, c01}, {c01, c11}, {c11, c10}, {c10, c00}, {c01, c10}};
      const int n_cuts = list == LIST_TAXIS ? 4 : 5;
      const bool wet = is_wet(list, i, j);
      for (int m = 0; m < n_cuts; m++) {
        const float ax = cuts[m][0][0] - x1, az = cuts[m][0][2] - z1;
        const float ex = cuts[m][1][0] - cuts[m][0][0], ez = cuts[m][1][2] - cuts[m][0][2];
        const float sigma = (k * az - ax) / (ex - k * ez);
        if (!fltrange(sigma, 0.0f, 1.0f)) continue;
        const float X = ax + sigma * ex;
        if (along_z) {
          if (qz == 0.0f || !fltrange((az + sigma * ez) / qz, 0.0f, 1.0f)) continue;
        } else if (!fltrange(X / q, 0.0f, 1.0f)) {
          continue;
        }
        const float cx = x1 + X, cz = z1 + az + sigma * ez;
        int ci = i, cj = j;
        const float y = ground_y(cx, cz, &ci, &cj);
        L.push_back(point(cx, wet ? y + BRIDGE_RISE : y, cz, wet ? 2.0f : 1.0f));
      }
      // Chain ends go last whatever their distance.
      auto key = [&](const vec_lin_struct& e) {
        const float ddx = e.data[0] - x0, ddz = e.data[2] - z0;
        return ddx * ddx + ddz * ddz + (e.data[8] == CHAIN_END ? 999998029824.0f : 0.0f);
      };
      for (bool swapped = true; swapped;) {
        swapped = false;
        for (int r = intmax2(first, 0); r + 1 < (int)L.size(); r++)
          if (key(L[(size_t)r]) > key(L[(size_t)r + 1])) {
            std::swap(L[(size_t)r], L[(size_t)r + 1]);
            swapped = true;
          }
      }
      if (!L.empty() && !is_end) L.back().data[8] = CHAIN_END;
    }
}

bool link_valid(int i, int j, int r) {
  return i >= 0 && i < GRID_NI && j >= 0 && j < GRID_NJ && r >= 0 &&
         r < (int)buc.at(i, j).vec_power.size();
}

// A piece of a power line: a tower about every 500 m from its start (and at
// its end when the line ends there), each linked from the tower before it.
void power_segment(float x0, float z0, float x1, float z1, bool ends) {
  const float L = std::hypot(x1 - x0, z1 - z0);
  const int n = intmax2((int)std::lround(L / TOWER_STEP), 1);
  const int last = ends ? n : n - 1;
  for (int k = 0; k <= last; k++) {
    const float f = (float)k / (float)n;
    const float tx = fltlim(x0 + f * (x1 - x0), fltmin2(x0, x1), fltmax2(x0, x1));
    const float tz = fltlim(z0 + f * (z1 - z0), fltmin2(z0, z1), fltmax2(z0, z1));
    int ci = 0, cj = 0;
    const float y = ground_y(tx, tz, &ci, &cj);
    if (is_apt[ci][cj]) continue;  // left out; the link runs past it
    std::vector<vec_lin_struct>& towers = buc[ci][cj].vec_power;
    const int r = (int)towers.size();
    vec_lin_struct t = point(tx, y, tz, (ends && k == last) ? CHAIN_END : 1.0f);
    t.data[9] = t.data[10] = t.data[11] = -1.0f;  // no next tower yet
    towers.push_back(t);
    if (link_valid(i_prev, j_prev, r_prev)) {
      vec_lin_struct& p = buc[i_prev][j_prev].vec_power[(size_t)r_prev];
      p.data[9] = (float)ci;
      p.data[10] = (float)cj;
      p.data[11] = (float)r;
      p.data[6] = heading_deg(tx - p.data[0], p.data[2] - tz);
    }
    i_prev = ci, j_prev = cj, r_prev = r;
  }
  // A line whose last towers fell on airport ground ends at the last one placed.
  if (ends && link_valid(i_prev, j_prev, r_prev)) {
    vec_lin_struct& p = buc[i_prev][j_prev].vec_power[(size_t)r_prev];
    if (p.data[9] < 0.0f) p.data[8] = CHAIN_END;
  }
}

// Every tower linked to (i, j, from) is linked to (i, j, to) instead.
void relink_towers(int i, int j, int from, int to) {
  buc.each([&](buc_struct& c) {
    for (vec_lin_struct& t : c.vec_power)
      if ((int)t.data[9] == i && (int)t.data[10] == j && (int)t.data[11] == from && t.data[9] >= 0.0f)
        t.data[11] = (float)to;
  });
}

// After a list: near duplicates out, bridge approaches marked, edges,
// headings, spans and normals, road cars, and the points outside their
// cell disabled.
void process_cells(int list, const file_cells& f) {
  const float w = HALF_WIDTH[list];
  for (int i = f.i0; i < f.i0 + f.imax; i++)
    for (int j = f.j0; j < f.j0 + f.jmax; j++) {
      if (list_of(buc.at(i, j), list).empty()) continue;
      std::vector<vec_lin_struct>& L = list_of(buc[i][j], list);
      int n = (int)L.size() - 1;
      for (int r = 0; r < n; r++)
        if (L[(size_t)r].data[8] != CHAIN_END && dis_sqr(L[(size_t)r], L[(size_t)r + 1]) < 2.0f) {
          L.erase(L.begin() + r);
          n--;
          if (list == LIST_POWER)
            for (int c = r; c <= n; c++) relink_towers(i, j, c + 1, c);
        }
      if (list <= 2)
        for (int r = 0; r < n; r++)
          if (L[(size_t)r + 1].data[8] == 2.0f && L[(size_t)r].data[8] == 1.0f) L[(size_t)r].data[8] = 3.0f;

      for (int r = 0; r <= n; r++) {
        vec_lin_struct& e = L[(size_t)r];
        int prev = intlim(r - 1, 0, n), next = intlim(r + 1, 0, n);
        if (L[(size_t)prev].data[8] == CHAIN_END) prev = r;
        if (e.data[8] == CHAIN_END) next = r;
        const vec_lin_struct& P = L[(size_t)prev];
        const vec_lin_struct& N = L[(size_t)next];
        const float x = e.data[0], y = e.data[1], z = e.data[2];
        const float len0 = std::hypot(N.data[0] - x, N.data[2] - z);
        const float len = fltlim(len0, 1.0f, 99999.9f);
        float hout = heading_deg(N.data[0] - x, z - N.data[2]);
        float hin = heading_deg(x - P.data[0], P.data[2] - z);
        if (prev == r) hin = hout;
        if (next == r) hout = hin;
        const float turn = fltlim(fltwrap(hout - hin, -180.0f, 180.0f), -135.0f, 135.0f);
        const float hmid = fltwrap(hin + turn * 0.5f, 0.0f, 360.0f) * con.degtorad;
        const float c = std::cos(turn * 0.5f * con.degtorad);
        float nx = 0.0f, ny = 1.0f, nz = 0.0f;
        if (list <= 2 && len0 > 1.0f) {
          const float p = std::atan((N.data[1] - y) / len);
          const float ho = hout * con.degtorad;
          nx = -std::sin(p) * std::sin(ho);
          ny = std::cos(p);
          nz = std::sin(p) * std::cos(ho);
        }
        e.data[3] = x + w * std::cos(hmid) / c;
        e.data[4] = y;
        e.data[5] = z + w * std::sin(hmid) / c;
        // A tower has no width, so no span either.
        e.data[7] = w > 0.0f ? len0 / w * 0.25f : 0.0f;
        if (list == LIST_POWER) {
          if (len > TOWER_LINK_MAX) e.data[8] = CHAIN_END;
        } else {
          e.data[6] = hout;
          e.data[9] = nx, e.data[10] = ny, e.data[11] = nz;
        }
        if (list == LIST_RIVER)
          e.data[7] = std::hypot(x - P.data[0], z - P.data[2]) / w * 0.25f + P.data[7];
      }

      if (list == LIST_ROADS)
        for (int r = 0; r < n; r++) {
          static const float dirs[4] = {-1.1f, -0.9f, 0.9f, 1.1f};
          vec_hwy_car_struct car;
          car.r = r;
          car.dir = dirs[intlim(4 * HL_rand() / 32768, 0, 3)];
          car.s = (float)HL_rand() * 0.98f / 32767.0f + 0.01f;
          buc[i][j].vec_hwy_car.push_back(car);
        }

      const float* c00 = planexyz[i][j];
      const float* c01 = planexyz[i][j + 1];
      const float* c11 = planexyz[i + 1][j + 1];
      const float* c10 = planexyz[i + 1][j];
      for (int r = 0; r <= n; r++) {
        float* d = L[(size_t)r].data;
        d[0] -= d[3] - d[0];
        d[2] -= d[5] - d[2];
        const float mx = 0.5f * (d[0] + d[3]), mz = 0.5f * (d[2] + d[5]);
        const bool inside = inside_cw_reg(c00[0], c00[2], c01[0], c01[2], mx, mz, 200.0f) &&
                            inside_cw_reg(c01[0], c01[2], c11[0], c11[2], mx, mz, 200.0f) &&
                            inside_cw_reg(c11[0], c11[2], c10[0], c10[2], mx, mz, 200.0f) &&
                            inside_cw_reg(c10[0], c10[2], c00[0], c00[2], mx, mz, 200.0f);
        const float kind = d[8];
        const bool known = list <= 2 ? (kind == 1.0f || kind == 2.0f || kind == 3.0f || kind == CHAIN_END)
                                     : (kind == 1.0f || kind == CHAIN_END);
        if (!inside || !known) d[8] = 0.0f;
      }
    }
}

}  // namespace

void read_linear_lists(const unsigned char* MAP_add, int& c, int c_max, int lat_file, int lon_file,
                       int i0, int j0, const std::string& env_path) {
  const int P = (env.planet == 1) ? 1 : 0;
  const file_cells f{i0, j0, file_imax[P], file_jmax[P]};
  bool cut_short = false;
  for (int list = 0; list < 6; list++) {
    bool have_prev = false;
    while (!cut_short) {
      // A list without its end mark ends with the file, and so do the
      // lists after it.
      if (c >= c_max) {
        cut_short = true;
        std::FILE* out = xer ? xer : stderr;
        std::fprintf(out, "Scenery file %s: its linear features end without their end mark.\n",
                     env_path.c_str());
        std::fflush(out);
        break;
      }
      float lat, lon;
      bool ends;
      if (list == LIST_TAXIS) {
        lat = BIN_MAP_flt_scan(MAP_add, &c, c_max);
        lon = BIN_MAP_flt_scan(MAP_add, &c, c_max);
        const char kind = BIN_MAP_chr_scan(MAP_add, c, c_max);
        if (kind == 'g') break;
        ends = kind == 'e';
      } else {
        int code = BIN_MAP_int_scan(MAP_add, c, c_max);
        if (code == 99) break;
        ends = code < 0;
        if (ends) code = (code == INT32_MIN) ? INT32_MAX : -code;
        code_to_lat_lon(code, &lat, &lon, (float)lat_file, (float)lon_file);
      }
      if (!flt_box(lat, lon, (float)lat_file, (float)lon_file, (float)lat_file + 1.0f,
                   (float)lon_file + 1.0f)) {
        __MACIBM_alert(0, "Lat lon out of range for linear segment!", "", "", "", ALERT_FATAL,
                       "INITNAV", 200);
        return;
      }
      const int iR = intlim((int)((lon - env.lon_wes) * (float)regn_imax[P] / (float)lon_secs[P]), 0,
                            regn_imax[P]);
      const int jR = intlim((int)((lat - env.lat_sou) * (float)regn_jmax[P] / (float)lat_secs[P]), 0,
                            regn_jmax[P]);
      double dx, dy, dz;
      xdob_xyz_with_latlonel(&dx, &dy, &dz, lat, lon, planexyz[iR][jR][1]);
      const float x = (float)dx, z = (float)dz;
      if (!have_prev && list == LIST_POWER) r_prev = -1;  // a new line links to nothing before it
      if (have_prev) {
        if (list == LIST_POWER)
          power_segment(x_old1, z_old1, x, z, ends);
        else
          line_segment(list, f, x_old1, z_old1, x, z, ends);
      }
      x_old1 = x;
      z_old1 = z;
      have_prev = !ends;
    }
    process_cells(list, f);
  }
}

void linear_lists_new_load() { r_prev = -1; }
