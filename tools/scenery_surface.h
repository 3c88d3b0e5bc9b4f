// The ground of the generated default region and its ring: one smooth
// analytic surface. The scenery generator samples it at every node; the
// tests compare the loaded terrain with it.
//
// Sea lies south-west of a coastline through about 34.05 N 119.0 W,
// 33.75 N 118.2 W and 33.0 N 117.3 W; the land rises smoothly from it into a
// basin of a few hundred metres, smooth ridges of up to about 3,000 m stand
// north of the basin, and a desert plateau of 700 to 900 m lies beyond them.
// Each airport of the facts table sits on a flat pad at its field elevation,
// blended into the land around it. Every part has continuous first and second
// derivatives, so a mesh of straight pieces follows it closely.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/world_facts.h"

namespace scenery_surface {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kMetresPerDegLat = 111195.0;  // on the 6,371 km sphere
inline constexpr double kFeetToMetres = 0.3048;

// The square degrees the generator writes: the default region (33..35 N,
// 119..116 W) and the ring of fourteen around it (32..36 N, 120..115 W).
inline constexpr int kLatSouth = 32, kLatNorth = 35;  // file corners, inclusive
inline constexpr int kLonWest = -120, kLonEast = -116;

// Land-use codes of the land-use table.
inline constexpr int USE_SEA = 15, USE_LAKE = 14, USE_URBAN = 1, USE_SCRUB = 46,
                     USE_FOREST = 22, USE_ROCK = 69, USE_DESERT = 8, USE_SEMI_DESERT = 51,
                     USE_AIRPORT = 84;

struct plane_point {
  double e, n;  // metres east and north of 34 N 117.5 W on a flat map
};

inline plane_point to_plane(double lat, double lon) {
  return {(lon + 117.5) * kMetresPerDegLat * std::cos(34.0 * kPi / 180.0),
          (lat - 34.0) * kMetresPerDegLat};
}

// Distance (m) north of the smooth line lat = a + b u + c u^2, u = lon - u0,
// measured across the line: smooth everywhere, unlike the distance to a
// polyline, whose bends would put creases in the ground.
inline double north_of_curve(double lat, double lon, double a, double b, double c, double u0) {
  const double u = lon - u0;
  const double lat_c = a + (b + c * u) * u;
  const double slope = (b + 2.0 * c * u) / std::cos(34.0 * kPi / 180.0);  // metres per metre
  return (lat - lat_c) * kMetresPerDegLat / std::sqrt(1.0 + slope * slope);
}

// Distance inland from the coast (negative at sea), metres. The coast runs
// through 34.05 N 119.0 W, 33.75 N 118.2 W and 33.0 N 117.3 W.
inline double coast_distance(double lat, double lon) {
  return north_of_curve(lat, lon, 33.75, -0.590686, -0.269608, -118.2);
}

// Distance north of the ridge line through 34.32 N 119.0 W, 34.30 N 117.6 W
// and 34.20 N 116.6 W, metres (negative south of it).
inline double ridge_offset(double lat, double lon) {
  return north_of_curve(lat, lon, 34.30, -0.064286, -0.035714, -117.6);
}

// C2 step from 0 at t <= 0 to 1 at t >= 1.
inline double smoother(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// The land before the airport pads.
inline double land_height(double lat, double lon) {
  const double d = coast_distance(lat, lon);
  if (d <= 0.0) return 0.0;
  const double rise = 1.0 - std::exp(-(d / 20000.0) * (d / 20000.0));
  const double n = ridge_offset(lat, lon);
  const plane_point p = to_plane(lat, lon);
  // The ridges: a crest line whose height swells and falls along it.
  const double crest = 2200.0 + 500.0 * std::sin(p.e / 23000.0) * std::cos(p.e / 61000.0);
  const double ridge = crest * std::exp(-(n / 9000.0) * (n / 9000.0));
  // The plateau beyond, gently rolling.
  const double plateau_rise = 0.5 + 0.5 * std::tanh(n / 12000.0);
  const double plateau = plateau_rise * (480.0 + 60.0 * std::sin(p.e / 17000.0) * std::sin(p.n / 13000.0));
  return rise * (320.0 + ridge + plateau);
}

struct pad {
  double lat, lon;
  double elev;      // metres
  double r_flat;    // flat out to here, metres
  double r_blend;   // blended back into the land from r_flat to r_flat + r_blend
  bool water;       // a seaplane base
};

// The pads of the facts table's airports in or near the generated files.
inline const std::vector<pad>& pads() {
  static const std::vector<pad> list = [] {
    std::vector<pad> out;
    for (const world_facts::airport& a : world_facts::earth_airports) {
      if (a.rwys.empty()) continue;
      double la = 0, lo = 0;
      for (const auto& r : a.rwys) {
        la += r.lat;
        lo += r.lon;
      }
      la /= (double)a.rwys.size();
      lo /= (double)a.rwys.size();
      if (la < kLatSouth - 0.5 || la > kLatNorth + 1.5 || lo < kLonWest - 0.5 || lo > kLonEast + 1.5)
        continue;
      double r_flat = 0;
      const plane_point c = to_plane(la, lo);
      for (const auto& r : a.rwys) {
        const plane_point q = to_plane(r.lat, r.lon);
        r_flat = std::max(r_flat, std::hypot(q.e - c.e, q.n - c.n) + 0.5 * r.len_ft * kFeetToMetres);
      }
      r_flat += 600.0;
      out.push_back({la, lo, a.elev_ft * kFeetToMetres, r_flat, 5000.0, a.type == 16});
    }
    return out;
  }();
  return list;
}

// The pad weight at (lat, lon) of pad k: 1 on the pad, 0 beyond its blend.
inline double pad_weight(const pad& k, double lat, double lon) {
  const plane_point p = to_plane(lat, lon), c = to_plane(k.lat, k.lon);
  const double r = std::hypot(p.e - c.e, p.n - c.n);
  return 1.0 - smoother((r - k.r_flat) / k.r_blend);
}

// The ground's elevation above sea level, metres.
inline double height(double lat, double lon) {
  double h = land_height(lat, lon);
  for (const pad& k : pads()) {
    const double w = pad_weight(k, lat, lon);
    if (w > 0.0) h += w * (k.elev - h);
  }
  return h;
}

// The land-use code of a node.
inline int land_use(double lat, double lon) {
  for (const pad& k : pads())
    if (pad_weight(k, lat, lon) >= 1.0) return k.water ? USE_LAKE : USE_AIRPORT;
  if (coast_distance(lat, lon) <= 0.0) return USE_SEA;
  const double h = height(lat, lon);
  const double n = ridge_offset(lat, lon);
  if (n > 12000.0 && h < 1150.0) return USE_DESERT;
  if (h < 450.0) return (lon < -116.8) ? USE_URBAN : USE_SEMI_DESERT;
  if (h < 1100.0) return USE_SCRUB;
  if (h < 2200.0) return USE_FOREST;
  return USE_ROCK;
}

}  // namespace scenery_surface
