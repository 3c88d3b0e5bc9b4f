// The flight-plan file reader, on the file's bytes as they are.
#include <cstdint>
#include <cstring>
#include <memory>

#include "simulator/world/fms_plan_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto plan = std::make_unique<fms_plan_text>();
  const char* b = reinterpret_cast<const char*>(data);
  if (fms_plan_parse(b, b + size, plan.get())) {
    // What was taken is bounded: every text ends within its field.
    for (int e = 0; e < 100; e++)
      if (!std::memchr(plan->idstr[e], 0, sizeof plan->idstr[e]) ||
          !std::memchr(plan->altstr[e], 0, sizeof plan->altstr[e]))
        __builtin_trap();
  }
  return 0;
}
