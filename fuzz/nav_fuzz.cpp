// The navaid, fix and airway databases, one target each: NAV_FILE names the
// file and NAV_READ its reader.
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/world/nav_db.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    env.planet = 0;
    ear_path = fuzz::work_folder();
    return true;
  }();
  (void)ready;
  fuzz::put_file(NAV_FILE, data, size);
  fuzz::guarded([&] { NAV_READ(0); });
  return 0;
}
