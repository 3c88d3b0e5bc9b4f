// The entry point of the benchmarks that open the editors' window: the kit
// the window comes from carries the test programs' entry point too, so these
// benchmarks bring their own.
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
