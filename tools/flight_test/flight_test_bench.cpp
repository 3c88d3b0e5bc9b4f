// The trainer's whole flight-test card beside one frame of the flight loop
// with the real flight model, measured in the same run: the card costs so
// many frames.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/climb_bench.h"
#include "simulator/flight/tests/design_fixture.h"
#include "tools/flight_test/flight_test.h"

namespace {

// The card, with the frames it is worth: its time over one frame's time
// measured just before it in the same run.
void TrainerCard(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    design_fixture::load(aircraft_designs::build_trainer);
    design_fixture::run_engine(0, 1.0f, 250.0f);
    mnw.prd_FM = 0.02f;
    const auto f0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; i++) {
      climb_bench::place();
      PLANE_math_in_flight(0);
    }
    const double frame_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - f0).count() / 2000.0;
    state.ResumeTiming();
    const auto c0 = std::chrono::steady_clock::now();
    const flight_test::card c = flight_test::fly_card(aircraft_designs::kDesigns[0]);
    benchmark::DoNotOptimize(c.cruise_ktas);
    const double card_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    state.counters["frames_per_card"] = card_s / frame_s;
    state.counters["card_s"] = card_s;
  }
}
BENCHMARK(TrainerCard)->Unit(benchmark::kSecond)->Iterations(1);

void FlightLoopFrame(benchmark::State& state) {
  design_fixture::load(aircraft_designs::build_trainer);
  design_fixture::run_engine(0, 1.0f, 250.0f);
  climb_bench::place();
  mnw.prd_FM = 0.02f;
  climb_bench::passes(state, [] {
    PLANE_math_in_flight(0);
    benchmark::DoNotOptimize(flt[0].dob_y);
  });
}
BENCHMARK(FlightLoopFrame);

const bool quiet = (ALERT_set_sink(climb_bench::ignore_alert), true);

}  // namespace
