// The instrument calibration files an aircraft may bring: the input stands
// as the aircraft's own copy of a per-type file, a tape file and a counter
// file with tick lines; every other file comes from the data tree.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    app_path = std::string(AVIORA_RUN_DIR) + "/";
    const std::string acf = fuzz::work_folder() + "plane.acf";
    std::strncpy(veh[0].path, acf.c_str(), sizeof veh[0].path - 1);
    return true;
  }();
  (void)ready;
  for (const char* name : {"cockpit/standard six/HSIs/HSI_1_GA.txt", "cockpit/standard six/altimeters/alt_GA.txt",
                           "cockpit/EFIS/EFIS elements primary/el_altitude.txt"})
    fuzz::put_file(name, data, size);
  fuzz::guarded([] { init_tapes_specs(); });
  return 0;
}
