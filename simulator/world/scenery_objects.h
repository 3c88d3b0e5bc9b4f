// The objects of a scenery file as the simulator takes them: the types it
// places, the two it passes over, and what keeps an object from being
// placed. The scenery editor reads and writes by the same rules, so that
// every file it saves is placed whole.
#pragma once

#include <cstdio>
#include <string>

#include "platform/hl_log_limit.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"

// Block, radio tower, cooling tower, stacks and custom object: placed.
inline bool SCENERY_object_placed(int type) {
  return type == 2 || type == 3 || type == 5 || type == 6 || type == 8;
}

// Types that stand for nothing: read and passed over without a word.
inline bool SCENERY_object_ignored(int type) { return type == 1 || type == 4; }

// What keeps an object of a placed or unknown type from standing in the
// file of square degree (lat_file, lon_file), or null when nothing does: its
// type, a place outside the square (edges included) or not a number, or a
// value (height in feet, heading in degrees) beyond 100,000 either way or
// not a number.
inline const char* SCENERY_object_fault(int type, float lat, float lon, float value, int lat_file,
                                        int lon_file) {
  if (!SCENERY_object_placed(type)) return "is of no type the simulator places";
  if (!((float)lat_file <= lat && lat <= (float)lat_file + 1.0f && (float)lon_file <= lon &&
        lon <= (float)lon_file + 1.0f))
    return "lies outside its square degree";
  if (!(value >= -100000.0f && value <= 100000.0f)) return "has a height or heading no object has";
  return nullptr;
}

// One line in the error log for an object left out of scenery file `path`:
// its number in the file's list, type, place and value, and the fault. The
// same fault of the same file again within a second is counted into the
// next such line instead.
inline void SCENERY_log_skipped_object(const std::string& path, int n, int type, float lat, float lon,
                                       float value, const char* fault) {
  int held = 0;
  if (!LOG_once_a_second("scenery object " + path + " " + std::to_string(type) + " " + fault, time_sec(),
                         &held))
    return;
  std::FILE* out = xer ? xer : stderr;
  std::fprintf(out, "Scenery file %s: object %d (type %d at %g, %g, value %g) %s; it was left out.",
               path.c_str(), n, type, (double)lat, (double)lon, (double)value, fault);
  if (held > 0) std::fprintf(out, " (%d more like it since)", held);
  std::fprintf(out, "\n");
  std::fflush(out);
}
