// The situation snapshot of one aircraft and the replay record.
#pragma once

#include <cstdint>

// Fields in the order the situation and replay files write them, 258 bytes
// in a file; the files are written field by field, never as this layout.
struct snap_struct {
  float lcl_tot_time[2];  // [0] local time, [1] total time at recording
  double lat_lon_ele[3];
  float pln_vel_angs[9];
  float hi_defs[10];
  int32_t radio_frqs[2];
  uint32_t int_sit;
  float boat_loc[4];
  char chr_dat[122];  // [0] 1 in a recorded snapshot, 0 in an empty slot; [1] aircraft index
};

inline constexpr int SNAP_FILE_BYTES = 2 * 4 + 3 * 8 + 9 * 4 + 10 * 4 + 2 * 4 + 4 + 4 * 4 + 122;
static_assert(SNAP_FILE_BYTES == 258);

inline constexpr int PATH_SNAPS = 12000;

struct path_struct {
  int cntr_record;  // index of the newest snapshot
  float lotime, hitime;
  snap_struct snap[PATH_SNAPS];
};
