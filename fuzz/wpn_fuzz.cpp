// Weapon files, read into a station of the user's aircraft as the
// simulator reads them: the record and body, the units, the body's measure
// and the report.
#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_weapon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    con.pi = 3.1415927f;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    con.lbstokgs = 0.4535925f;
    con.sftosmtr = 0.3048f * 0.3048f;
    con.fpmtomsc = 0.3048f / 60.0f;
    con.lbstontn = 4.448222f;
    cyc = std::fopen("/dev/null", "w");  // the weapon's report
    app_path = fuzz::work_folder();
    wpn_path = app_path + "Weapons:";
    return true;
  }();
  (void)ready;
  fuzz::put_file("Weapons/input.wpn", data, size);
  fuzz::guarded([&] { IO_wpn(0, 0, 0, "input.wpn", "", 0); });
  return 0;
}
