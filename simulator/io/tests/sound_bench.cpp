// The mixer rendering 60 s from 40 voices at rates 0.5 to 2 beside summing
// the same 40 voices' samples at rate 1 without interpolation (aim: within
// 3 times, and the render at least 100 times faster than the audio lasts:
// counter x_realtime); loading the sound slots of the data tree's engine,
// weather, contact, systems and alert files and the chatter beside reading
// the same files with fread (aim: within 2 times). Run it from build/run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "simulator/io/sound.h"
#include "simulator/io/sound_mixer.h"
#include "simulator/io/tests/sound_test_kit.h"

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

}  // namespace
