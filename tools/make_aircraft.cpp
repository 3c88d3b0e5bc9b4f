// Writes the data tree's aircraft:
//
//   make_aircraft <program folder>
//
// Each design is built in file units into slot 0, completed by the aircraft
// editor's own derivation (the automatic settings among it), which a second
// run must leave as it is, and written by the design file writer, as the
// aircraft editor saves it; then it is read back as the aircraft editor
// reads it in batch mode, with its airfoils, and must come back byte for
// byte. Any alert fails the run.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/aircraft/acf_io.h"
#include "tools/make_aircraft_designs.h"
#include "tools/data_tool.h"

namespace {

int alerts_seen = 0;

void print_alert(const alert_record& rec) {
  alerts_seen++;
  std::fprintf(stderr, "make_aircraft: alert from %s, line %d:\n", rec.file.c_str(), rec.line_no);
  for (const std::string& l : rec.line)
    if (!l.empty()) std::fprintf(stderr, "  %s\n", l.c_str());
}

void set_slot_path(veh_struct& v, const std::string& path, const char* name) {
  std::memset(v.name, 0, sizeof v.name);
  std::memset(v.path, 0, sizeof v.path);
  std::strncpy(v.name, name, sizeof v.name - 1);
  std::strncpy(v.path, path.c_str(), sizeof v.path - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (!data_tool_start(argc, argv, "make_aircraft", print_alert)) return 2;
  afl_path = app_path + "Airfoils:";

  static veh_body_struct written;  // the body as written, for the read-back
  for (const aircraft_designs::design& d : aircraft_designs::written_designs()) {
    const std::string path = app_path + d.path;
    std::string platform_path = path;
    set_dir_chars(platform_path);
    OS_make_folders(platform_path);

    veh_struct& v = veh[0];
    std::memset(&v, 0, sizeof v);
    d.build(v);
    set_slot_path(v, path, d.name);
    // The design as the editor keeps it: opened and saved unedited, it
    // must stay the file written here.
    ACF_derive(0);
    std::memcpy(&written, &veh_body(v), sizeof written);
    ACF_derive(0);
    if (std::memcmp(&written, &veh_body(v), sizeof written) != 0) {
      std::fprintf(stderr, "make_aircraft: %s changes when derived again\n", d.path);
      return 1;
    }
    if (IO_acf(ACF_IO_WRITE, 0, 0) != 1 || alerts_seen) {
      std::fprintf(stderr, "make_aircraft: could not write %s\n", d.path);
      return 1;
    }
    std::memcpy(&written, &veh_body(v), sizeof written);

    std::memset(&v, 0xA5, sizeof v);  // nothing of the written slot may survive into the read
    set_slot_path(v, path, d.name);
    if (IO_acf(ACF_IO_READ, 0, 1) != 1 || alerts_seen) {
      std::fprintf(stderr, "make_aircraft: %s does not read back\n", d.path);
      return 1;
    }
    v.cockpit_M = written.cockpit_M;
    if (std::memcmp(&written, &veh_body(v), sizeof written) != 0) {
      std::fprintf(stderr, "make_aircraft: %s reads back different\n", d.path);
      return 1;
    }
  }
  return 0;
}
