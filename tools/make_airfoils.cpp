// Writes the program's airfoils into the airfoils folder of a data tree:
//
//   make_airfoils <program folder>
//
// Each section's table is generated from its parameters and the file is
// written by the airfoil file writer, then read back by the reader and its
// table checked as a design load checks it. Any alert, a failed write or a
// table with an invalid value or negative drag fails the run.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "tools/airfoil_set.h"
#include "tools/data_tool.h"

namespace {

int alerts_seen = 0;

void print_alert(const alert_record& rec) {
  alerts_seen++;
  std::fprintf(stderr, "make_airfoils: alert from %s, line %d:\n", rec.file.c_str(), rec.line_no);
  for (const std::string& l : rec.line)
    if (!l.empty()) std::fprintf(stderr, "  %s\n", l.c_str());
}

// The check a design load makes of a loaded set.
bool table_is_sound(const airfoil_struct& a, const char* name) {
  for (int i = 0; i < AFL_ROWS; i++) {
    if (check_nan(a.cl[0][0][i]) || check_nan(a.cd[0][0][i]) || check_nan(a.cm[0][0][i])) {
      std::fprintf(stderr, "make_airfoils: %s: invalid value in row %d\n", name, i);
      return false;
    }
    if (a.cd[0][0][i] < 0.0f) {
      std::fprintf(stderr, "make_airfoils: %s: negative drag in row %d\n", name, i);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!data_tool_start(argc, argv, "make_airfoils", print_alert)) return 2;
  afl_path = app_path + "Airfoils:";

  for (const airfoil_set::section& s : airfoil_set::kSections) {
    auto afl = std::make_unique<airfoil_struct>();
    airfoil_set::put_section(s, afl.get());
    gen_cl_cd_cm(afl.get(), 0, 0);
    const std::string path = afl_path + s.file_name;
    if (IO_afl(AFL_IO_WRITE, afl.get(), 0, 0, path) != 700 || alerts_seen) {
      std::fprintf(stderr, "make_airfoils: could not write %s\n", s.file_name);
      return 1;
    }
    auto back = std::make_unique<airfoil_struct>();
    if (IO_afl(AFL_IO_READ, back.get(), 0, 0, path) != 700 || alerts_seen ||
        !table_is_sound(*back, s.file_name)) {
      std::fprintf(stderr, "make_airfoils: %s does not read back\n", s.file_name);
      return 1;
    }
  }
  return 0;
}
