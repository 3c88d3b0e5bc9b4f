// Speed of the navigation database readers on a generated database of full
// size (35,000 airports, 20,000 navaids, 120,000 fixes, 40,000 airway
// segments), beside a plain sequential read of the same bytes. All report
// bytes per second; the ratio of the two is the figure to watch. The whole
// start-up load (fixes and navaids on workers, overlapped with airways and
// airports) aims at less than 2 seconds on two cores.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/db_rows.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/nav_load.h"

namespace {

using world_rows::put_fixed;
using world_rows::put_int;

// The fixed seed makes the generated database the same on each run. The four generators draw from
// this one sequence in turn, so an extra draw in one of them changes the values in the files
// generated after it.
unsigned g_seed = 12345;
// The product wraps modulo 2^32. The lowest bits of such a generator repeat after short periods,
// so the shift drops eight of them and leaves 0 to 16777215.
unsigned next() { return (g_seed = g_seed * 1103515245u + 12345u) >> 8; }
// Steps of a millionth of the range; `hi` itself is never reached. uniform(-60, 70) moves in steps
// of 0.00013 and ends at 69.99987.
double uniform(double lo, double hi) { return lo + (hi - lo) * (double)(next() % 1000000) / 1e6; }

std::string ident(const char* prefix, unsigned n) { return prefix + std::to_string(n); }

// Binary mode keeps each '\n' a single byte on every platform.
void write_file(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// Each airport gets a header row, one to three runways, one row 15 and one row 51. The count of
// 35,000 is checked again in the benchmarks below, so change them together.
std::string airports() {
  std::string o = "I\n715 Generated for the database benchmark.\n";
  for (unsigned a = 0; a < 35000; a++) {
    const double lat = uniform(-60, 70), lon = uniform(-180, 180);
    o += "\n 1 ";
    put_fixed(o, uniform(0, 9000), 6, 0);
    o += " 1 0 ";
    o += ident("B", a);
    o += " Benchmark Field Number ";
    o += std::to_string(a);
    o += '\n';
    const int runways = 1 + (int)(next() % 3);
    for (int r = 0; r < runways; r++) {
      o += "10 ";
      // Each further runway lies 0.001 degrees north of the last, so no two of an airport's
      // runways coincide.
      put_fixed(o, lat + r * 0.001, 11, 6);
      o += ' ';
      put_fixed(o, lon, 12, 6);
      o += ' ';
      o += std::to_string(10 + r * 10).substr(0, 2) + "x ";
      put_fixed(o, uniform(0, 360), 7, 3);
      o += ' ';
      put_fixed(o, uniform(2000, 12000), 5, 0);
      o += "    0.0000    0.0000 ";
      put_fixed(o, uniform(50, 200), 4, 0);
      o += "   111111  1 1 3 0.25 1\n";
    }
    o += "15 ";
    put_fixed(o, lat, 11, 6);
    o += ' ';
    put_fixed(o, lon, 12, 6);
    o += "  90.00 Ramp\n";
    o += "51 12280 UNICOM\n";
  }
  o += "99\n";
  return o;
}

std::string navaids() {
  std::string o = "I\n740 Generated for the database benchmark.\n";
  for (unsigned n = 0; n < 20000; n++) {
    // Types run from 2 to 12.
    const int type = (int)(2 + next() % 11);
    put_int(o, type, 1);
    o += ' ';
    put_fixed(o, uniform(-60, 70), 11, 6);
    o += ' ';
    put_fixed(o, uniform(-180, 180), 12, 6);
    o += ' ';
    put_fixed(o, uniform(0, 9000), 8, 1);
    o += ' ';
    // Type 2 gets 190 to 489, the other types 10800 to 11799.
    put_int(o, type == 2 ? 190 + next() % 300 : 10800 + next() % 1000, 8);
    o += ' ';
    put_int(o, 25 + next() % 100, 5);
    o += ' ';
    put_fixed(o, uniform(0, 360), 7, 2);
    o += ' ';
    // Identifiers repeat after 10,000, so rows 0 and 10000 are both N0 at different places.
    o += ident("N", n % 10000);
    o += " Benchmark Navaid ";
    o += std::to_string(n);
    o += '\n';
  }
  o += "99\n";
  return o;
}

std::string fixes() {
  std::string o = "I\n600 Version\n";
  for (unsigned n = 0; n < 120000; n++) {
    put_fixed(o, uniform(-60, 70), 11, 6);
    o += ' ';
    put_fixed(o, uniform(-180, 180), 12, 6);
    o += ' ';
    // 120,000 rows share 10,000 names, so each name occurs twelve times.
    o += ident("F", n % 10000);
    o += '\n';
  }
  o += "99\n";
  return o;
}

// Segments chain by name: row 0 runs from F0 to F1, row 1 from F1 to F2, and row 9999 closes back
// to F0. The names are those of fixes(), but the positions are drawn afresh and don't match the
// ones written there.
std::string airways() {
  std::string o = "I\n640 Version\n";
  for (unsigned n = 0; n < 40000; n++) {
    o += ident("F", n % 10000);
    o += ' ';
    put_fixed(o, uniform(-60, 70), 11, 6);
    o += ' ';
    put_fixed(o, uniform(-180, 180), 12, 6);
    o += ' ';
    o += ident("F", (n + 1) % 10000);
    o += ' ';
    put_fixed(o, uniform(-60, 70), 11, 6);
    o += ' ';
    put_fixed(o, uniform(-180, 180), 12, 6);
    // Every third row is a J airway: n = 3 ends in "J3", n = 4 in "V4".
    o += n % 3 ? " 1  40 180 V" : " 2 180 450 J";
    o += std::to_string(n % 500);
    o += '\n';
  }
  o += "99\n";
  return o;
}

// Both the plain read and the byte count go through this list, so it must name the files that
// bench_folder() writes.
const char* const kFiles[] = {"apt.dat", "nav.dat", "fix.dat", "awy.dat"};

// Written once per run into the system's temporary folder.
const std::string& bench_folder() {
  // The static's initializer runs on the first call only, which use_bench_folder() makes ahead of
  // the timed loops.
  static const std::string dir = [] {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "aviora_world_bench";
    std::error_code ec;
    fs::create_directories(root / "Earth nav data", ec);
    fs::create_directories(root / "Custom Scenery", ec);
    const std::string earth = (root / "Earth nav data").string() + "/";
    write_file(earth + "apt.dat", airports());
    write_file(earth + "nav.dat", navaids());
    write_file(earth + "fix.dat", fixes());
    write_file(earth + "awy.dat", airways());
    // The closing slash matters, as callers append folder names directly.
    return root.string() + "/";
  }();
  return dir;
}

void use_bench_folder() {
  const std::string& dir = bench_folder();
  app_path = "";
  ear_path = dir + "Earth nav data/";
  mar_path = ear_path;
  cus_path = dir + "Custom Scenery/";
  env.planet = 0;
  con.nmtomtrs = 1852.0f;
  // Five bytes: "B0", the two written zeros and the literal's own terminator. B0 is the first
  // airport generated.
  std::memcpy(msc.apt_id_str, "B0\0\0", 5);
}

// Needs ear_path set, so use_bench_folder() comes first.
std::size_t database_bytes() {
  std::size_t total = 0;
  for (const char* f : kFiles) total += std::filesystem::file_size(ear_path + f);
  return total;
}

// The reference: the same four files read front to back in 64 KB blocks,
// every byte looked at once.
void BM_PlainSequentialRead(benchmark::State& state) {
  use_bench_folder();
  std::vector<char> buf(1 << 16);
  for (auto _ : state) {
    std::size_t lines = 0;
    for (const char* name : kFiles) {
      std::FILE* f = std::fopen((ear_path + name).c_str(), "rb");
      if (!f) {
        state.SkipWithError("the generated database is missing");
        return;
      }
      std::size_t n;
      while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
        for (std::size_t k = 0; k < n; k++) lines += buf[k] == '\n';
      std::fclose(f);
    }
    // Keeps the compiler from dropping the count, and the reading of the bytes with it.
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)database_bytes());
}
BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMillisecond);

// The four readers one after the other on one thread.
void BM_ReadersOneThread(benchmark::State& state) {
  use_bench_folder();
  for (auto _ : state) {
    IO_fix(0);
    IO_awy(0);
    IO_nav(0);
    IO_apt(0, "");
  }
  // Checked once after all iterations, so a reader that appended to its vector instead of
  // refilling it would fail here too. The navaid count is six above the 20,000 rows generated.
  if (vec_apt.size() != 35000 || vec_fix.size() != 120000 || vec_awy.size() != 40000 ||
      vec_nav.size() != 20006)
    state.SkipWithError("the readers did not read every record");
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)database_bytes());
}
BENCHMARK(BM_ReadersOneThread)->Unit(benchmark::kMillisecond);

// The start-up load as the simulator runs it, workers and all (without a
// scenery region, which is not loaded yet at this layer).
void BM_NavigationLoad(benchmark::State& state) {
  use_bench_folder();
  // Outside the loop, so starting the threads isn't timed.
  THREAD_Init();
  for (auto _ : state) read_planet_nav();
  if (vec_apt.size() != 35000) state.SkipWithError("the load did not read every airport");
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)database_bytes());
}
// Wall-clock time, since the main thread's processor time would leave out the work done on the
// workers.
BENCHMARK(BM_NavigationLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
