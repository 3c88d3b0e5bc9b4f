// The pilot's logbook file.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/shell/logbook.h"
#include "simulator/ui/set_struct.h"

set_struct set;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  // logbook_read takes no path, so folder and file name go into globals first, matching the file
  // put_file writes; every input sets them again.
  log_path = fuzz::work_folder();
  std::strcpy(msc.log_pilot, "Pilot.txt");
  msc.log_index = -1;
  fuzz::put_file("Pilot.txt", data, size);
  fuzz::guarded([] { logbook_read(); });
  return 0;
}
