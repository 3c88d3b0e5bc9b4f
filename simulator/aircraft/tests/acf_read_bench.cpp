// Speed of reading a design file's body (header check, one block read, the
// repairs of out-of-range values) next to a plain read of the same file into
// a buffer, measured alternately in the same loop. The trainer is read as
// written ('i') and as a big-endian writer would have stored it ('a'), whose
// body is swapped word by word on reading. Aims: 1.3 and 2 times the plain read
// (the counter "x_plain"). The trainer's version-626 file read and converted
// by the older-version reader is measured beside the body read of its
// current file in the same loop (the counter "x_current"; aim 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "simulator/aircraft/acf_io.h"
#include "tools/make_aircraft_designs.h"
#include "tools/old_designs.h"

namespace {

void ignore_alert(const alert_record&) {}

struct files {
  std::string little, big, old626;
};

// The trainer written once per run into the working folder, and its
// big-endian twin.
const files& bench_files() {
  static const files f = [] {
    ALERT_set_sink(ignore_alert);
    files out;
    out.little = "acf_bench_trainer.acf";
    out.big = "acf_bench_trainer_big.acf";
    out.old626 = "acf_bench_trainer_626.acf";
    std::memset(&veh[0], 0, sizeof veh[0]);
    aircraft_designs::build_trainer(veh[0]);
    ACF_autoset(0);
    std::strcpy(veh[0].path, out.little.c_str());
    if (IO_acf(ACF_IO_WRITE, 0, 0) != 1) return files{};
    const std::string old = old_designs::old_design_file(veh[0], 626, false);
    std::FILE* o = std::fopen(out.old626.c_str(), "wb");
    if (!o) return files{};
    std::fwrite(old.data(), 1, old.size(), o);
    std::fclose(o);
    // Swapping is its own inverse: a little-endian body flagged big-endian
    // turns into the big-endian body.
    veh[0].is_APL = 1;
    rev_bytes_new(0);
    std::FILE* b = std::fopen(out.big.c_str(), "wb");
    if (!b) return files{};
    const unsigned char head[5] = {'a', 0, 0, 0x02, 0xE4};
    std::fwrite(head, 1, sizeof head, b);
    std::fwrite(&veh_body(veh[0]), 1, sizeof(veh_body_struct), b);
    std::fclose(b);
    return out;
  }();
  return f;
}

alignas(64) unsigned char plain_buffer[ACF_FILE_BYTES];

double plain_read(const std::string& path) {
  const double t0 = OS_clock_sec();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0.0;
  const std::size_t n = std::fread(plain_buffer, 1, sizeof plain_buffer, f);
  std::fclose(f);
  benchmark::DoNotOptimize(n);
  return OS_clock_sec() - t0;
}

void read_body(benchmark::State& state, bool big) {
  const files& f = bench_files();
  const std::string& path = big ? f.big : f.little;
  if (path.empty()) {
    state.SkipWithError("the trainer could not be written");
    return;
  }
  double design = 0.0, plain = 0.0;
  for (auto _ : state) {
    plain += plain_read(path);
    const double t0 = OS_clock_sec();
    const int ok = ACF_read_body(path, 0);
    const double t = OS_clock_sec() - t0;
    state.SetIterationTime(t);
    design += t;
    if (ok != 1) {
      state.SkipWithError("the body did not read");
      break;
    }
  }
  state.counters["x_plain"] = plain > 0.0 ? design / plain : 0.0;
  state.SetBytesProcessed((int64_t)state.iterations() * ACF_FILE_BYTES);
}

void BM_DesignBodyRead_i(benchmark::State& state) { read_body(state, false); }
void BM_DesignBodyRead_a(benchmark::State& state) { read_body(state, true); }
BENCHMARK(BM_DesignBodyRead_i)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignBodyRead_a)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The older-version reader on the trainer's 626 file (read, swap check,
// conversion, steering gear, checks) beside the current file's body read.
void BM_OldDesignRead_626(benchmark::State& state) {
  const files& f = bench_files();
  if (f.old626.empty()) {
    state.SkipWithError("the trainer could not be written");
    return;
  }
  double old_time = 0.0, current = 0.0;
  for (auto _ : state) {
    double t0 = OS_clock_sec();
    const int current_ok = ACF_read_body(f.little, 0);
    current += OS_clock_sec() - t0;
    t0 = OS_clock_sec();
    const int ok = OLD_IO_acf(f.old626, 0);
    const double t = OS_clock_sec() - t0;
    state.SetIterationTime(t);
    old_time += t;
    if (ok != 1 || current_ok != 1) {
      state.SkipWithError("a design did not read");
      break;
    }
  }
  state.counters["x_current"] = current > 0.0 ? old_time / current : 0.0;
}
BENCHMARK(BM_OldDesignRead_626)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick alone: the same file read whole into a buffer.
void BM_PlainFileRead(benchmark::State& state) {
  const std::string& path = bench_files().little;
  for (auto _ : state) state.SetIterationTime(plain_read(path));
  state.SetBytesProcessed((int64_t)state.iterations() * ACF_FILE_BYTES);
}
BENCHMARK(BM_PlainFileRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
