// Aircraft design files, read as the simulator reads a design it is asked
// to fly: the file, its airfoils (the data tree's), the automatic settings
// and checks, then the build-up the flight model flies.
#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/ui/set_struct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    con.pi = 3.1415927f;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    cyc = std::fopen("/dev/null", "w");  // the build-up's printout
    app_path = fuzz::work_folder();
    afl_path = std::string(AVIORA_RUN_DIR) + "/Airfoils:";
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::put_file("Aircraft/input.acf", data, size);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strcpy(veh[0].name, "input.acf");
  std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
  fuzz::guarded([&] {
    if (IO_acf(ACF_IO_READ, 0, 0)) acf_build_up(0);
  });
  return 0;
}
