// The scenery editor's region-file reader: a file in a custom package,
// opened as the editor opens the square it covers.
#include <cstring>

#include "apps/landwright/env_io.h"
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    app_path.clear();
    cus_path = fuzz::work_folder() + "Custom Scenery:";
    ear_path = fuzz::work_folder() + "Earth nav data:";
    OS_make_folders(fuzz::work_folder() + "Earth nav data/");
    return true;
  }();
  (void)ready;
  fuzz::put_file("Custom Scenery/Package/Earth nav data/+30-120/+34-118.env", data, size);
  env.planet = 0;
  env.lat_sou = 34.0f;
  env.lon_wes = -118.0f;
  fuzz::guarded([] { IO_env(0); });
  return 0;
}
