// The scenery reference: planet, region origin and extent.
#pragma once

struct env_struct {
  int planet;  // 0 Earth, 1 Mars: the index of every per-planet constant
  float lat_sou, lon_wes;  // south-west corner of the loaded region, degrees
  float lo_x, hi_x, lo_z, hi_z;  // region extent in the local frame, metres
};
