// The land-use table.
#include "frame/hl_init.h"
#include "frame/hl_land_use.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  // Runs once per process, before the first read; later inputs are read without the records being
  // zeroed again here.
  static const bool ready = [] {
    MACIBM_init_zero_records();
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::put_file("land_use.txt", data, size);
  fuzz::guarded([&] { LAND_read_use_table(path); });
  return 0;
}
