// Writes the scenery files of the default region around KSBD (33..35 N,
// 119..116 W) and the ring of fourteen files around it, all sampled from the
// one analytic ground of scenery_surface.h, into
// "<run folder>/Resources/Earth nav data/+30-120/".
//
//   make_scenery RUN_FOLDER
//
// Each file is version 650, little-endian: 151 x 201 nodes of position code,
// elevation and state code, then the object list (buildings in the basin
// around KSBD, radio towers on the ridges north of it and a cooling tower
// with two stacks east of it, in the file that holds them), the six
// linear-feature lists of scenery_vectors.h (each chain's last point marked,
// chains cut at the file's edges), then 500 empty custom texture names. Each file
// is written to a temporary name and renamed into place.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/scenery_surface.h"
#include "tools/scenery_vectors.h"

namespace {

constexpr int kNodesI = 151, kNodesJ = 201;  // west-east, south-north

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int k = 0; k < 4; k++) b.push_back(uint8_t(v >> (8 * k)));
}
void put_float(std::vector<uint8_t>& b, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  put32(b, v);
}

std::string lat_part(int v) {
  char s[8];
  std::snprintf(s, sizeof s, "%c%02d", v < 0 ? '-' : '+', std::abs(v) % 100);
  return s;
}
std::string lon_part(int v) {
  char s[8];
  std::snprintf(s, sizeof s, "%c%03d", v < 0 ? '-' : '+', std::abs(v) % 1000);
  return s;
}

using scenery_vectors::steps;

// One built-in object of a scenery file: its type (2 building, 3 radio
// tower, 5 cooling tower, 6 stack), where it stands and its height in feet.
struct placed {
  int type;
  double lat, lon, height_ft;
};

// The highest point of the ground within 0.03 degrees of (lat, lon).
placed on_ridge(double lat, double lon, double height_ft) {
  placed best{3, lat, lon, height_ft};
  double top = -1e9;
  for (int a = -6; a <= 6; a++)
    for (int b = -6; b <= 6; b++) {
      const double la = lat + a * 0.005, lo = lon + b * 0.005;
      const double h = scenery_surface::height(la, lo);
      if (h > top) top = h, best.lat = la, best.lon = lo;
    }
  return best;
}

// The built-in objects of the default region around KSBD (34.10 N, 117.24 W).
std::vector<placed> objects_of(int lat_file, int lon_file) {
  std::vector<placed> v;
  if (lat_file != 34 || lon_file != -118) return v;
  // A town west of the field: a grid of low buildings around a few towers.
  for (int a = 0; a < 6; a++)
    for (int b = 0; b < 6; b++) {
      const double lat = 34.100 + a * 0.003, lon = -117.295 + b * 0.0035;
      const bool tall = (a == 2 || a == 3) && (b == 2 || b == 3);
      v.push_back({2, lat, lon, tall ? 320.0 + 40.0 * (a + b) : 30.0 + 23.0 * ((a * 7 + b * 5) % 10)});
    }
  // Radio towers on the ridges north of the basin.
  v.push_back(on_ridge(34.22, -117.30, 250));
  v.push_back(on_ridge(34.23, -117.18, 180));
  v.push_back(on_ridge(34.21, -117.05, 300));
  // A power plant east of the field: a cooling tower and two stacks.
  v.push_back({5, 34.085, -117.175, 400});
  v.push_back({6, 34.0835, -117.1715, 250});
  v.push_back({6, 34.0835, -117.1700, 250});
  return v;
}

std::vector<uint8_t> make_file(int lat_file, int lon_file) {
  std::vector<uint8_t> b;
  b.reserve(kNodesI * kNodesJ * 10 + 1000 + 500 * 150);
  b.push_back('i');
  put32(b, 650);
  for (int j = 0; j < kNodesJ; j++) {
    for (int i = 0; i < kNodesI; i++) {
      const int sl = steps((double)j / (kNodesJ - 1)), so = steps((double)i / (kNodesI - 1));
      // The node stands where its code puts it, so it is sampled there.
      const double lat = lat_file + sl / 9999.0, lon = lon_file + so / 9999.0;
      put32(b, (uint32_t)(sl * 10000 + so));
      const long e = std::lround(scenery_surface::height(lat, lon)) + 10000;
      const unsigned ev = (unsigned)(e < 0 ? 0 : (e > 65535 ? 65535 : e));
      b.push_back(uint8_t(ev >> 8));
      b.push_back(uint8_t(ev & 0xFF));
      put32(b, (uint32_t)scenery_surface::land_use(lat, lon));
    }
  }
  for (const placed& o : objects_of(lat_file, lon_file)) {
    put32(b, (uint32_t)o.type);
    put_float(b, (float)o.lat);
    put_float(b, (float)o.lon);
    put_float(b, (float)o.height_ft);
  }
  put32(b, 99);  // the end of the objects
  static const std::vector<scenery_vectors::file_chain> chains = scenery_vectors::file_chains();
  for (int list = 0; list < 6; list++) {
    for (const scenery_vectors::file_chain& ch : chains) {
      if (ch.list != list || ch.lat_file != lat_file || ch.lon_file != lon_file || ch.pts.size() < 2) continue;
      for (size_t k = 0; k < ch.pts.size(); k++) {
        const bool last = k + 1 == ch.pts.size();
        if (list == scenery_vectors::TAXIWAYS) {
          put_float(b, (float)ch.pts[k].lat);
          put_float(b, (float)ch.pts[k].lon);
          b.push_back(last ? 'e' : 'c');
        } else {
          const int code = scenery_vectors::position_code(ch.pts[k], lat_file, lon_file);
          put32(b, (uint32_t)(last ? -code : code));
        }
      }
    }
    if (list == scenery_vectors::TAXIWAYS) {
      put_float(b, 99.0f);
      put_float(b, 99.0f);
      b.push_back('g');
    } else {
      put32(b, 99);
    }
  }
  b.insert(b.end(), 500 * 150, 0);  // no custom textures
  return b;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& data) {
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (std::fclose(f) != 0 || !ok) {
    std::remove(tmp.c_str());
    return false;
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_scenery RUN_FOLDER\n");
    return 2;
  }
  std::string dir = std::string(argv[1]) + "/Resources";
  mkdir(dir.c_str(), 0755);
  dir += "/Earth nav data";
  mkdir(dir.c_str(), 0755);
  dir += "/" + lat_part(30) + lon_part(-120);
  mkdir(dir.c_str(), 0755);
  for (int lat = scenery_surface::kLatSouth; lat <= scenery_surface::kLatNorth; lat++)
    for (int lon = scenery_surface::kLonWest; lon <= scenery_surface::kLonEast; lon++) {
      const std::string path = dir + "/" + lat_part(lat) + lon_part(lon) + ".env";
      if (!write_file(path, make_file(lat, lon))) {
        std::fprintf(stderr, "make_scenery: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  return 0;
}
