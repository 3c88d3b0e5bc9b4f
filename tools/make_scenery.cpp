// Writes the scenery files of the default region around KSBD (33..35 N,
// 119..116 W) and the ring of fourteen files around it, all sampled from the
// one analytic ground of scenery_surface.h, into
// "<run folder>/Resources/Earth nav data/+30-120/".
//
//   make_scenery RUN_FOLDER
//
// Each file is version 650, little-endian: 151 x 201 nodes of position code,
// elevation and state code, then the end mark of the object list, the six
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
  put32(b, 99);  // no objects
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
