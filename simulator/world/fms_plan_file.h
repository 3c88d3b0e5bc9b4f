// The flight-plan file: the 100 entries of the plan in `nav` saved to, or
// loaded from, a text file of type 9 (".FMS", version 3) in "Output:FMS plans:".
#pragma once

#include <string>

// 998 loads a plan through the open dialog, 999 saves one through the save
// dialog. A cancelled dialog does nothing; a file that cannot be written or
// read leaves the plan as it was and says so in a message.
void save_load_fms_plan(int open_save);

// The plan's entries as the file carries them.
struct fms_plan_text {
  int next_index = 0, disp_index = 0;
  int type[100] = {};
  char idstr[100][150] = {};
  char altstr[100][6] = {};
  float lat[100] = {}, lon[100] = {};
};

// The file's text for the plan in `nav` (header included). The plan itself is
// not changed: empty identifiers and altitudes and blanks are written in the
// file's forms ("----", "0", "_").
std::string fms_plan_file_text();

// Reads a whole file held in memory. 1 when its header and every field of
// the 100 entries could be read; the plan is then in *out in memory forms
// (identifiers terminated within 150 bytes, altitudes within 6, latitudes
// within -90..90 and longitudes within -180..180, each written in at most
// 40 characters). 0 at the first field that cannot be read, which *why
// (when given) names with what the file holds there ("entry 3: the
// latitude cannot be "999"").
int fms_plan_parse(const char* begin, const char* end, fms_plan_text* out, std::string* why = nullptr);
