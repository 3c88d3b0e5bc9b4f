// Writes the blank paint templates of the paint tests' design into a folder
// and prints where its outlines put each grey, one "column row grey" line
// each, for the template check to read back from outside the program:
//
//   paint_template_writer <folder>
#include <cstdio>
#include <string>

#include "frame/hl_init.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/aircraft/tests/geo_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  acf_test::reset(0);
  app_path = std::string(argv[1]) + "/";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%sCheck.acf", app_path.c_str());
  geo_test::template_design(0);
  load_plane_geo(0, 1, 0, 0);
  const acf_geo_struct& g = geo[0];
  auto col = [](float s) { return (int)(1024.0f * s); };
  // The plain inner element and the aileron element, on their middle rows.
  const geo_test::wing_probe plain = geo_test::element_probe(0, 9, 0), ail = geo_test::element_probe(0, 9, 1);
  std::printf("%d %d 100\n", 600, 300);
  std::printf("%d %d 255\n", (plain.le + plain.te) / 2, plain.row);
  std::printf("%d %d 255\n", (ail.le + ail.hinge) / 2, ail.row);
  std::printf("%d %d 200\n", (ail.hinge + ail.te) / 2, ail.row);
  std::printf("%d %d 0\n", ail.hinge, ail.row);
  const int c = col(g.st[44][0][4][0]), r = (int)(1024.0f * g.st[44][0][4][1]);
  std::printf("%d %d 220\n%d %d 220\n", c, r, c, r - 252);
  return 0;
}
