// The simulator's design reader over one file, for the editor's end-to-end
// tests: exit status 0 when the design reads, 1 when it does not (the
// reader's message on standard error), 2 on wrong use. "full" reads it as a
// design to fly (airfoils, automatic settings, design checks); "file" reads
// the file alone, as for a design still being made.
//
//   hw_sim_reads full|file <program folder ending in '/'> <design path>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/ui/set_struct.h"

// The simulator's settings, which its automatic design settings fill.
set_struct set;

namespace {
void print_alert(const alert_record& r) {
  std::fprintf(stderr, "%s | %s | %s | %s\n", r.line[0].c_str(), r.line[1].c_str(),
               r.line[2].c_str(), r.line[3].c_str());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string mode = argv[1];
  ALERT_set_sink(print_alert);
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  app_path = argv[2];
  afl_path = app_path + "Airfoils:";
  const std::string path = argv[3];
  if (path.size() >= sizeof veh[0].path) return 2;
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
  std::strncpy(veh[0].name, path.substr(path.find_last_of("/:") + 1).c_str(), sizeof veh[0].name - 1);
  if (mode == "file") return ACF_read_body(path, 0) == 1 ? 0 : 1;
  return IO_acf(ACF_IO_READ, 0, 0) == 1 ? 0 : 1;
}
