// Flight-data recorder files, read into the replay as the recorder window
// reads a picked file.
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/ui/fdr.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

set_struct set;

// The simulator's side of the reading: the records are only marked.
void SIM_replay_start() { mnw.replay_mode = 5; }
void SIM_load_user_plane() {}
void SIM_snap_record(int i) { pat.snap[i].chr_dat[0] = 1; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  app_path = fuzz::work_folder();
  fdr.fdr_file = "flight.FDR";
  fdr.fdr_path = fuzz::put_file("flight.FDR", data, size);
  fuzz::guarded([] { fdr_read(); });
  return 0;
}
