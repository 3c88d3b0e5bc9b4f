// What drawing the instrument art costs the build: a run of the art tool
// beside writing as many blank PNGs of the same sizes, in the same run.
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/png_file.h"

namespace {

namespace fs = std::filesystem;

// The sizes of the PNGs below a folder, read from their headers.
std::vector<std::pair<int, int>> png_sizes(const fs::path& dir) {
  std::vector<std::pair<int, int>> sizes;
  for (const auto& p : fs::recursive_directory_iterator(dir)) {
    if (p.path().extension() != ".png") continue;
    std::FILE* f = std::fopen(p.path().c_str(), "rb");
    // Zeroed, and 24 bytes long because a PNG's width and height end there: 8 of signature, 8 of
    // chunk length and type, then two 4-byte numbers.
    unsigned char head[24] = {};
    // A file that won't open or is shorter than the header adds no size.
    if (f && std::fread(head, 1, sizeof head, f) == sizeof head) {
      // PNG numbers are big-endian, so bytes 0, 0, 4, 0 give 1024.
      const int w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
      const int h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
      sizes.emplace_back(w, h);
    }
    if (f) std::fclose(f);
  }
  return sizes;
}

void BM_ArtToolBesideBlankPngs(benchmark::State& state) {
  const fs::path scratch = fs::temp_directory_path() / "instrument_art_bench";
  const std::string tool = std::string(MAKE_INSTRUMENTS) + " '" + (scratch / "tool").string() + "' > /dev/null";
  fs::remove_all(scratch);
  // This first run stays out of the timings; its output supplies the sizes, which must be read
  // before the loop clears the folder.
  if (std::system(tool.c_str()) != 0) {
    state.SkipWithError("the art tool failed");
    return;
  }
  const std::vector<std::pair<int, int>> sizes = png_sizes(scratch / "tool");
  std::vector<unsigned char> blank;
  double tool_s = 0.0, blank_s = 0.0;
  for (auto _ : state) {
    // Clearing and recreating folders falls outside both clocks, so the counters leave it out.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "blank");
    auto t0 = std::chrono::steady_clock::now();
    if (std::system(tool.c_str()) != 0) state.SkipWithError("the art tool failed");
    tool_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    t0 = std::chrono::steady_clock::now();
    int k = 0;
    for (const auto& [w, h] : sizes) {
      // Four zero bytes a pixel, so 64 x 32 takes 8192; widening first keeps the product out of
      // int.
      blank.assign((std::size_t)w * h * 4, 0);
      write_rgba_png_file((scratch / "blank" / (std::to_string(k++) + ".png")).string(), w, h, blank.data());
    }
    blank_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  fs::remove_all(scratch);
  const double n = (double)state.iterations();
  state.counters["pngs"] = (double)sizes.size();
  state.counters["tool_ms"] = tool_s / n * 1e3;
  state.counters["blank_pngs_ms"] = blank_s / n * 1e3;
  // 600 ms against 200 ms gives 3; a zero blank time reports 0 instead of dividing.
  state.counters["ratio"] = blank_s > 0.0 ? tool_s / blank_s : 0.0;
}
// The fixed count stops the library from choosing its own number of tool runs.
BENCHMARK(BM_ArtToolBesideBlankPngs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
