// Airfoil files, read into a set of a record kept between inputs.
#include <memory>

#include "fuzz/fuzz_support.h"
#include "simulator/aircraft/acf_airfoil_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static auto afl = std::make_unique<airfoil_struct>();
  const std::string path = fuzz::put_file("input.afl", data, size);
  fuzz::guarded([&] { IO_afl(AFL_IO_READ, afl.get(), 0, 0, path); });
  return 0;
}
