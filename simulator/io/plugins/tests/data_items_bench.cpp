// Registering the 1,598 data items into an empty registration function
// beside one pass over their names with strlen; one float read through its
// accessor beside a plain load of the same float.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/ui/set_struct.h"

set_struct set;

extern "C" void __wrap__Z21APPLICATION_handlekeyii(int, int) {}

namespace {

void* ignore(const char*, int, int, AVGetInt_f, AVSetInt_f, AVGetFloat_f, AVSetFloat_f, AVGetDouble_f,
             AVSetDouble_f, AVGetIntArray_f, AVSetIntArray_f, AVGetFloatArray_f, AVSetFloatArray_f,
             AVGetData_f, AVSetData_f, void*, void*) {
  return nullptr;
}

std::vector<const char*> all_names() {
  static std::vector<const char*> names;
  if (names.empty()) {
    RegisterDataAccessors([](const char* name, int, int, AVGetInt_f, AVSetInt_f, AVGetFloat_f,
                             AVSetFloat_f, AVGetDouble_f, AVSetDouble_f, AVGetIntArray_f,
                             AVSetIntArray_f, AVGetFloatArray_f, AVSetFloatArray_f, AVGetData_f,
                             AVSetData_f, void*, void*) -> void* {
      names.push_back(name);
      return nullptr;
    });
  }
  return names;
}

void BM_RegisterDataAccessors(benchmark::State& state) {
  AVLMRegisterDataAccessor_f reg = ignore;
  benchmark::DoNotOptimize(reg);
  for (auto _ : state) {
    RegisterDataAccessors(reg);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RegisterDataAccessors)->Unit(benchmark::kMicrosecond);

// The reference: one pass over the same names.
void BM_StrlenOverNames(benchmark::State& state) {
  const std::vector<const char*> names = all_names();
  for (auto _ : state) {
    size_t total = 0;
    for (const char* n : names) {
      benchmark::DoNotOptimize(n);
      total += std::strlen(n);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_StrlenOverNames)->Unit(benchmark::kMicrosecond);

void BM_FloatReadThroughAccessor(benchmark::State& state) {
  AVGetFloat_f get = AVGetFloatData;
  void* ref = &flt[0].the;
  benchmark::DoNotOptimize(get);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ref);
    float v = get(ref);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_FloatReadThroughAccessor);

// The reference: a plain load of the same float.
void BM_PlainFloatLoad(benchmark::State& state) {
  float* p = &flt[0].the;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    float v = *p;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_PlainFloatLoad);

}  // namespace
