// The airport database, read as the simulator reads a package's file.
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/world/nav_db.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  const std::string path = fuzz::put_file("apt.dat", data, size);
  vec_apt.clear();
  apt_hash.clear();
  fuzz::guarded([&] { IO_apt(2, path); });
  return 0;
}
