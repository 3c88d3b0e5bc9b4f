// Scenery region files, read into the region south-west of the square
// degree the file covers, as the simulator reads one of a custom package.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_earth.h"
#include "platform/linux/os_files.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    THREAD_Init();
    testkit::earth_units();
    app_path.clear();
    ear_path = fuzz::work_folder() + "Earth nav data:";
    cus_path = fuzz::work_folder() + "Custom Scenery:";
    OS_make_folders(fuzz::work_folder() + "Earth nav data/");
    ren.ground_is_vis = 0;
    set.numacf = 1;
    region_planes_to_handle = 1;
    return true;
  }();
  (void)ready;
  fuzz::put_file("Custom Scenery/Package/Earth nav data/+30-120/+33-117.env", data, size);
  env.lat_sou = 33.0f;
  env.lon_wes = -117.0f;
  fuzz::guarded([] {
    MP_shift_and_clear(1);
    read_a_quadrant(33, 0, -117, 0, 1);
  });
  return 0;
}
