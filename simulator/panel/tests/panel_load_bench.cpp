// What the airliner's panel adds to its load: load_plane of the default
// airliner beside the same design with an empty panel, in the same run.
#include <chrono>

#include "simulator/aircraft/acf_io.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/tests/panel_bench_support.h"

namespace {

using namespace panel_bench;

void aim(const std::string& relative, const char* name) {
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + relative).c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", name);
}

double load_ms(const std::string& relative, const char* name) {
  aim(relative, name);
  const auto t0 = std::chrono::steady_clock::now();
  load_plane(0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_AirlinerLoadBesideEmptyPanel(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths_with_airliner();
  // The same design without its panel, in a folder of its own.
  const std::string empty = "Aircraft:Bench Empty Panel:Jumbo-400.acf";
  std::filesystem::create_directories("Aircraft/Bench Empty Panel");
  std::memset(&veh[0], 0, sizeof veh[0]);
  aircraft_designs::build_jumbo(veh[0]);
  for (int32_t& t : veh[0].ins_type) t = -1;
  ACF_autoset(0);
  aim(empty, "Jumbo-400.acf");
  if (IO_acf(ACF_IO_WRITE, 0, 1) != 1) {
    state.SkipWithError("the empty-panel copy could not be written");
    return;
  }
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    bare += load_ms(empty, "Jumbo-400.acf");
    full += load_ms(aircraft_designs::kDefaultPath, "Jumbo-400.acf");
  }
  std::error_code err;
  std::filesystem::remove_all("Aircraft/Bench Empty Panel", err);
  const double n = (double)state.iterations();
  state.counters["with_panel_ms"] = full / n;
  state.counters["empty_panel_ms"] = bare / n;
  state.counters["panel_adds_ms"] = (full - bare) / n;
}
BENCHMARK(BM_AirlinerLoadBesideEmptyPanel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
