// The benchmarks' weather file: 10,000 reports (about 1 MB) of 2,000
// stations, made once per run in a folder of its own, and a clock of
// processor time for ratios measured in one run.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/world/nav_db.h"

namespace metar_bench {

constexpr int kStations = 2000, kReports = 10000;

// The airports and the file, made once per run in a folder of their own.
inline const std::string& bench_file() {
  static const std::string path = [] {
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.sm_to_nm = 1.0f / 1.1507795f;
    con.milto_hg = 0.029528745f;
    static const std::string dir = OS_make_temp_dir();
    std::atexit([] { OS_remove_tree(dir); });
    app_path = dir + "/";
    char id[5];
    for (int k = 0; k < kStations; k++) {
      std::snprintf(id, sizeof id, "B%03d", k % 1000);
      id[0] = (char)('B' + k / 1000);
      vec_apt_struct a = zero_apt;
      std::memcpy(a.apt_id, id, 4);
      a.apt_name = id;
      vec_rwy_struct r = zero_rwy;
      r.lat = 30.0f + (float)(k % 50) * 0.5f;
      r.lon = -120.0f + (float)(k / 50) * 0.5f;
      a.rwy.push_back(r);
      vec_apt.push_back(a);
    }
    rebuild_apt_hash();
    const std::string file = app_path + "metar.lwf";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return std::string();
    size_t total = 0;
    for (int k = 0; k < kReports; k++) {
      const vec_apt_struct& a = vec_apt[(size_t)(k * 7919 % kStations)];
      char line[200];
      const int n = std::snprintf(
          line, sizeof line,
          "METAR %.4s 12%02d%02dZ %03d%02dG%02dKT 10SM FEW015 SCT080 BKN250 %02d/%02d A29%02d RMK "
          "AO2 SLP132 T02440122\n",
          a.apt_id, k % 24, k % 60, k % 36 * 10, 5 + k % 20, 25 + k % 10, 10 + k % 20, k % 10,
          80 + k % 20);
      std::fwrite(line, 1, (size_t)n, f);
      total += (size_t)n;
    }
    std::fclose(f);
    return file;
  }();
  return path;
}

// The reference: the same file read in the same 4,096-byte blocks, its
// line ends counted.
inline size_t plain_read(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  char block[4096];
  size_t n, lines = 0;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0)
    for (size_t i = 0; i < n; i++) lines += block[i] == '\n';
  std::fclose(f);
  return lines;
}

// Seconds of processor time a call of f takes, the best of a few rounds.
template <typename F>
inline double best_seconds(F f) {
  double best = 1e9;
  for (int round = 0; round < 5; round++) {
    const std::clock_t t0 = std::clock();
    for (int k = 0; k < 20; k++) f();
    best = std::min(best, (double)(std::clock() - t0) / CLOCKS_PER_SEC / 20.0);
  }
  return best;
}

}  // namespace metar_bench
