// The mixer rendering 60 s from 40 voices at rates 0.5 to 2 beside summing
// the same 40 voices' samples at rate 1 without interpolation (aim: within
// 3 times, and the render at least 100 times faster than the audio lasts:
// counter x_realtime); loading the sound slots of the data tree's engine,
// weather, contact, systems and alert files and the chatter beside reading
// the same files with fread (aim: within 2 times); the sound model's pass for
// the airliner on the runway in rain, nothing changing, beside one sub-step
// of the trainer's flight model (aim: within 0.2 times). Run it from
// build/run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "simulator/io/sound.h"
#include "simulator/io/sound_mixer.h"
#include "simulator/io/tests/sound_test_kit.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

constexpr int kVoices = 40, kSeconds = 60, kChunk = 1024;

std::vector<int16_t> noise(int n, uint32_t seed) {
  std::vector<int16_t> s((size_t)n);
  for (int16_t& v : s) {
    seed = seed * 1103515245u + 12345u;
    v = (int16_t)((seed >> 16) & 0x3fff);
  }
  return s;
}

void BM_MixerRender(benchmark::State& state) {
  sound_mixer m;
  for (int k = 0; k < kVoices; k++) {
    m.load(k, sound_test::bytes16(noise(22050, (uint32_t)k + 1)), 1, 16);
    m.set_rate(k, 11025 + (44100 - 11025) * k / (kVoices - 1));
    m.set_attenuation(k, -2000);
    m.play(k, true);
  }
  std::vector<int16_t> out(2 * kChunk);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < 48000 * kSeconds; f += kChunk) m.render(out.data(), kChunk);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["x_realtime"] = (double)kSeconds * (double)state.iterations() / seconds;
}
BENCHMARK(BM_MixerRender)->Unit(benchmark::kMillisecond);

void BM_PlainSum(benchmark::State& state) {
  std::vector<std::vector<int16_t>> voices;
  for (int k = 0; k < kVoices; k++) voices.push_back(noise(22050, (uint32_t)k + 1));
  std::vector<int32_t> acc(kChunk);
  std::vector<int16_t> out(2 * kChunk);
  for (auto _ : state) {
    size_t pos = 0;
    for (int f = 0; f < 48000 * kSeconds; f += kChunk) {
      std::fill(acc.begin(), acc.end(), 0);
      for (const auto& v : voices)
        for (int i = 0; i < kChunk; i++) acc[(size_t)i] += v[(pos + (size_t)i) % v.size()];
      for (int i = 0; i < kChunk; i++) out[2 * (size_t)i] = out[2 * (size_t)i + 1] = (int16_t)(acc[(size_t)i] >> 5);
      pos += kChunk;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PlainSum)->Unit(benchmark::kMillisecond);

// The sound files of the data tree below the sounds folder, as (dir, file).
std::vector<std::pair<std::string, std::string>> tree_files() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* dir : {"engine", "weather", "contact", "systems", "alert", "radio chatter"})
    for (const std::string& f : OS_folder_entries(std::string("Resources/sounds/") + dir)) out.push_back({dir, f});
  return out;
}

void BM_LoadSlots(benchmark::State& state) {
  app_path = "";
  wav_path = "Resources:sounds:";
  // The airliner's own sounds are looked for first, as at its load.
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Jumbo-400.acf");
  mnw.sound_avail = 1;
  const auto files = tree_files();
  if (files.empty()) return state.SkipWithError("run it from build/run");
  for (auto _ : state)
    for (size_t k = 0; k < files.size(); k++)
      SOUND_fill_buffer(24 + (int)(k % 190), files[k].first + ":", files[k].second);
  state.counters["files"] = (double)files.size();
}
BENCHMARK(BM_LoadSlots)->Unit(benchmark::kMillisecond);

void BM_FreadFiles(benchmark::State& state) {
  const auto files = tree_files();
  if (files.empty()) return state.SkipWithError("run it from build/run");
  std::vector<unsigned char> buf(1 << 20);
  for (auto _ : state)
    for (const auto& f : files) {
      std::FILE* in = std::fopen(("Resources/sounds/" + f.first + "/" + f.second).c_str(), "rb");
      if (!in) continue;
      size_t n;
      std::vector<unsigned char> all;
      while ((n = std::fread(buf.data(), 1, buf.size(), in)) > 0) all.insert(all.end(), buf.begin(), buf.begin() + (long)n);
      std::fclose(in);
      benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_FreadFiles)->Unit(benchmark::kMillisecond);

// Voices that take every request and do nothing, so only the engine's own work is timed.
struct no_voices final : sound_voices {
  void load(int, std::vector<unsigned char>&&, int, int) override {}
  void share(int, int) override {}
  void play(int, bool) override {}
  void stop(int) override {}
  void set_rate(int, int) override {}
  void set_attenuation(int, int) override {}
};

void BM_SoundMaintainAirliner(benchmark::State& state) {
  static no_voices none;
  ALERT_set_sink(climb_bench::ignore_alert);
  design_fixture::load(aircraft_designs::build_jumbo);
  for (int n = 0; n < veh[0].num_engines; n++) design_fixture::run_engine(n, 0.3f, 0.0f);
  SOUND_use_voices(&none);
  SOUND_reset_slots();
  mnw.sound_avail = mnw.sound_on = 1;
  mnw.vol_rat = 1.0f;
  // The loops' slots loaded as the aircraft's load leaves them, from one
  // file outside the data tree.
  const std::string file = std::filesystem::temp_directory_path().string() + "/sound_bench_one_second.wav";
  {
    std::string b = "RIFF\x68\xac\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\x44\xac\0\0";
    b.resize(44 + 44100, '\0');
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return state.SkipWithError("cannot write a temporary file");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
  const std::string keep = wav_path;
  wav_path = "";
  veh[0].path[0] = veh[0].name[0] = 0;
  for (int s = 0; s <= 37; s++) SOUND_fill_buffer(s, "", file);
  wav_path = keep;
  std::remove(file.c_str());
  atm.rain_rat_amb = 0.5f;
  atm.rway_fric_code = 1;
  flt[0].onground_any = 1;
  env.surf_tex = 100;
  mnw.prd_FM = 1.0f / 60.0f;
  mnw.miss_time = 100.0f;
  SOUND_start_stop(1);
  SOUND_maintain();
  for (auto _ : state) SOUND_maintain();
}
BENCHMARK(BM_SoundMaintainAirliner);

void BM_FlightModelSubStep(benchmark::State& state) { climb_bench::trainer_sub_steps(state); }
BENCHMARK(BM_FlightModelSubStep);

}  // namespace
