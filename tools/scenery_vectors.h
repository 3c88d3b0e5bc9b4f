// The linear features of the generated default region: highways, a
// railway, trails, power lines, taxi lines and rivers, as polylines of
// latitude and longitude. The scenery generator writes them into the
// scenery files, cut at the files' edges; the tests read the same table.
//
// All of them are invented: a highway from the coast across the basin past
// KSBD into the desert, a second one north over a ridge pass to KEDW, a
// railway beside the first, trails on the plateau and one over Pine Lake,
// two power lines, two rivers from the ridges to the sea, and taxi lines
// along the taxiways of KSBD and KEDW onto their runways.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tools/world_facts.h"

namespace scenery_vectors {

// The lists of a scenery file, in file order.
enum list { ROADS = 0, TRAILS = 1, RAILWAYS = 2, POWER = 3, TAXIWAYS = 4, RIVERS = 5 };

struct latlon {
  double lat, lon;
};

struct feature {
  int list;
  std::vector<latlon> pts;
};

// The first highway: coast, basin south of KSBD, desert.
inline const std::vector<latlon> kHighwayEast = {
    {33.800, -118.150}, {33.950, -117.800}, {34.060, -117.450}, {34.065, -117.235},
    {34.000, -116.900}, {33.900, -116.550}, {33.850, -116.200}};
// The second: from the first north over the ridge pass to KEDW.
inline const std::vector<latlon> kHighwayNorth = {
    {34.060, -117.450}, {34.200, -117.450}, {34.320, -117.500}, {34.500, -117.600},
    {34.700, -117.720}, {34.870, -117.850}};

inline double metres_per_deg_lon(double lat) { return 111195.0 * std::cos(lat * M_PI / 180.0); }

// A point d metres from p along true heading psi (degrees), on the flat map.
inline latlon offset(latlon p, double psi_deg, double d) {
  const double a = psi_deg * M_PI / 180.0;
  return {p.lat + d * std::cos(a) / 111195.0, p.lon + d * std::sin(a) / metres_per_deg_lon(p.lat)};
}

// A taxi line from a runway along a taxiway and back onto the runway: the
// taxiway's centre line inset from its ends, joined to the runway's centre
// line at both ends by a connector square to it.
inline std::vector<latlon> taxi_chain(const char* apt_id) {
  std::vector<latlon> out;
  for (const world_facts::airport& a : world_facts::earth_airports) {
    if (std::strcmp(a.id, apt_id) != 0) continue;
    const world_facts::runway& rwy = a.rwys[0];
    for (const world_facts::runway& t : a.rwys) {
      if (t.num[0] != 'x' || std::fabs(t.psi_true - rwy.psi_true) > 1.0f) continue;
      const double ft = 0.3048, half = 0.5 * t.len_ft * ft - 150.0;
      const latlon c{t.lat, t.lon};
      const latlon a_end = offset(c, t.psi_true + 180.0, half), b_end = offset(c, t.psi_true, half);
      // The runway lies to the taxiway's right: how far, from the two centres.
      const double dn = (rwy.lat - t.lat) * 111195.0, de = (rwy.lon - t.lon) * metres_per_deg_lon(t.lat);
      const double right = t.psi_true + 90.0;
      const double gap = dn * std::cos(right * M_PI / 180.0) + de * std::sin(right * M_PI / 180.0);
      out = {offset(a_end, right, gap), a_end, b_end, offset(b_end, right, gap)};
      return out;
    }
  }
  return out;
}

inline std::vector<feature> features() {
  std::vector<feature> f;
  f.push_back({ROADS, kHighwayEast});
  f.push_back({ROADS, kHighwayNorth});
  // The railway 400 m north of the first highway.
  std::vector<latlon> rail;
  for (const latlon& p : kHighwayEast) rail.push_back({p.lat + 400.0 / 111195.0, p.lon});
  f.push_back({RAILWAYS, rail});
  // Trails on the plateau, and one over Pine Lake (a bridge).
  f.push_back({TRAILS, {{34.520, -117.250}, {34.580, -117.050}, {34.640, -116.800}}});
  f.push_back({TRAILS, {{34.600, -116.700}, {34.700, -116.450}}});
  f.push_back({TRAILS, {{34.2450, -116.9700}, {34.2450, -116.8950}}});
  // Power lines over the basin and over a ridge.
  f.push_back({POWER, {{33.950, -117.700}, {33.990, -117.450}, {34.020, -117.300}}});
  f.push_back({POWER, {{34.100, -117.050}, {34.250, -117.030}, {34.420, -117.000}}});
  // Rivers from the ridges to the sea.
  f.push_back({RIVERS, {{34.250, -117.900}, {34.100, -118.000}, {33.950, -118.150}, {33.800, -118.350}}});
  f.push_back({RIVERS, {{34.220, -118.400}, {34.080, -118.550}, {33.950, -118.720}}});
  f.push_back({TAXIWAYS, taxi_chain("KSBD")});
  f.push_back({TAXIWAYS, taxi_chain("KEDW")});
  return f;
}

// One chain within one scenery file (corner lat_file, lon_file).
struct file_chain {
  int lat_file, lon_file, list;
  std::vector<latlon> pts;
};

// The features cut where they cross the edge of a file: a chain ends on the
// edge, and the next file's chain starts there.
inline std::vector<file_chain> file_chains() {
  std::vector<file_chain> out;
  for (const feature& f : features()) {
    if (f.pts.size() < 2) continue;
    file_chain cur{(int)std::floor(f.pts[0].lat), (int)std::floor(f.pts[0].lon), f.list, {f.pts[0]}};
    for (size_t k = 1; k < f.pts.size(); k++) {
      const latlon a = f.pts[k - 1], b = f.pts[k];
      // The parameters where the segment crosses a whole degree.
      std::vector<double> cuts;
      for (int e = (int)std::floor(std::fmin(a.lat, b.lat)) + 1; e <= (int)std::floor(std::fmax(a.lat, b.lat)); e++)
        cuts.push_back((e - a.lat) / (b.lat - a.lat));
      for (int e = (int)std::floor(std::fmin(a.lon, b.lon)) + 1; e <= (int)std::floor(std::fmax(a.lon, b.lon)); e++)
        cuts.push_back((e - a.lon) / (b.lon - a.lon));
      std::sort(cuts.begin(), cuts.end());
      for (double u : cuts) {
        // A cut at the segment's end is made by the next segment, at its start.
        if (u >= 1.0) continue;
        const latlon c{a.lat + u * (b.lat - a.lat), a.lon + u * (b.lon - a.lon)};
        if (u > 0.0) cur.pts.push_back(c);
        if (cur.pts.size() >= 2) out.push_back(cur);
        // The next file: the one the rest of the segment lies in.
        const double v = std::fmin(u + 1e-6, 1.0);
        const latlon m{a.lat + v * (b.lat - a.lat), a.lon + v * (b.lon - a.lon)};
        cur = {(int)std::floor(m.lat), (int)std::floor(m.lon), f.list, {c}};
      }
      cur.pts.push_back(b);
    }
    out.push_back(cur);
  }
  return out;
}

// Steps of 1/9999 degree above the file's corner, as the reader decodes them.
inline int steps(double frac) {
  const int s = (int)std::lround(frac * 9999.0);
  return s < 0 ? 0 : (s > 9999 ? 9999 : s);
}

// The position code of a point of a file's chain. A code of 99 would end
// the list and a code of 0 cannot be marked as a chain's last point: both
// move one step east.
inline int position_code(latlon p, int lat_file, int lon_file) {
  int code = steps(p.lat - lat_file) * 10000 + steps(p.lon - lon_file);
  if (code == 99 || code == 0) code += 1;
  return code;
}

}  // namespace scenery_vectors
