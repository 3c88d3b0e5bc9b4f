// The simulator's loader over one design, for the editor's end-to-end
// tests: loads it as Aviora loads the aircraft it flies and prints the built
// surface point (metres) of one body node, "x y z" on one line. Exit status
// 0 when the design loaded, 1 when the loader fell back to its default, 2 on
// wrong use.
//
//   hw_sim_body_point <program folder ending in '/'> <design path> <part> <station> <point>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/ui/set_struct.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const int en = std::atoi(argv[3]), s = std::atoi(argv[4]), r = std::atoi(argv[5]);
  if (en < 44 || en > 66 || s < 0 || s >= 20 || r < 0 || r >= 18) return 2;
  acf_test::reset(0);
  app_path = argv[1];
  afl_path = app_path + "Airfoils:";
  acf_path = app_path + "Aircraft:";
  wav_path = app_path + "Resources:sounds:";
  const std::string path = argv[2];
  std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", "Aircraft:General Aviation:Trainer Four:Trainer Four.acf");
  std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Trainer Four.acf");
  set.numacf = 1;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  const int loaded = load_plane(0);
  const float* a = geo[0].a_xyz[en][s][r];
  std::printf("%.6f %.6f %.6f\n", a[0], a[1], a[2]);
  return loaded == 1 ? 0 : 1;
}
