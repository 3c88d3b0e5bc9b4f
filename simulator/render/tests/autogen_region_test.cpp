// The default region loaded at San Bernardino as the program loads it, with
// the generated data tree's autogen files: the built-up cells of the basin
// around the field grow objects, trees and street lights, the scrub on the
// slopes grows trees and patches, and the airport's cells under the runway
// grow nothing. Each cell is counted alone by narrowing the pass's
// window to it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/autogen.h"
#include "simulator/render/scenery.h"
#include "simulator/render/tests/world_bench_support.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/terrain_height.h"

namespace {

// What the pass draws in cell (i, j) alone, by night.
autogen_tally cell_tally(int i, int j) {
  ren.i1_plot = ren.i2_plot = ren.ic_plot = i;
  ren.j1_plot = ren.j2_plot = ren.jc_plot = j;
  ter_inrange[i][j] = 1;
  ren.car_size = 0;
  plot_cus_spec();
  return ag_tally;
}

// The cell under (lat, lon).
void cell_at(double lat, double lon, int* i, int* j) {
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
  float v[3];
  *i = *j = 0;
  find_local_y((float)x, (float)z, &v[0], &v[1], &v[2], i, j, 1);
}

TEST(AutogenPlacement, TheDefaultRegionGrowsTheBasinAndTheSlopesAndLeavesTheRunwayBare) {
  TESTKIT_NEED_DISPLAY();
  float gy = 0.0f;
  init_rand_rat();  // as the program's start-up fills it
  ASSERT_TRUE(bench_open_world(34.0953, -117.2350, 100.0f, 72.0f, &gy));
  ren.aglevel = 5, ren.agdist = 0;
  ren.lite_rat_on = 1.0f;
  set.drawobjects = 1;
  // The built-up land uses of the basin and the scrub of the slopes.
  std::set<int> built, scrub = {ren.tex_of_use[46]};
  for (int code : {1, 80, 81, 82, 83}) built.insert(ren.tex_of_use[code]);
  for (int t : built) ASSERT_GT(ag[t][AG_OBJECTS].obj.size(), 0u) << "slot " << t << "'s autogen file was read";
  ASSERT_GT(ag[*scrub.begin()][AG_FOREST].obj.size(), 0u);

  int built_cells = 0, scrub_cells = 0, airport_cells = 0;
  autogen_tally in_built{}, in_scrub{};
  int ci = 0, cj = 0;
  cell_at(34.0953, -117.2350, &ci, &cj);
  for (int i = ci - 20; i <= ci + 20; i++)
    for (int j = cj - 20; j <= cj + 20; j++) {
      const bool apt = is_apt[i][j] != 0;
      const int t = ren.tex_of_use[landuse[i][j]];
      const bool plain = PLOT_planetex[i][j] < 7000;
      if (!apt && !(plain && (built.count(t) || scrub.count(t)))) continue;
      const autogen_tally n = cell_tally(i, j);
      if (apt) {
        airport_cells++;
        EXPECT_EQ(n.objects + n.lights + n.trees + n.forests, 0) << "airport cell " << i << " " << j;
      } else if (built.count(t)) {
        built_cells++;
        in_built.objects += n.objects, in_built.trees += n.trees, in_built.lights += n.lights;
        EXPECT_GT(n.objects, 0) << i << " " << j;
      } else {
        scrub_cells++;
        in_scrub.trees += n.trees, in_scrub.forests += n.forests;
        in_scrub.objects += n.objects, in_scrub.lights += n.lights;
      }
    }
  ASSERT_GT(airport_cells, 5);
  ASSERT_GT(built_cells, 100);
  ASSERT_GT(scrub_cells, 100);
  // Every kind shows in the basin, several to a cell; the scrub has only plants.
  EXPECT_GT(in_built.objects, 20 * built_cells);
  EXPECT_GT(in_built.trees, 10 * built_cells);
  EXPECT_GT(in_built.lights, 10 * built_cells);
  EXPECT_GT(in_scrub.trees, 20 * scrub_cells);
  EXPECT_GT(in_scrub.forests, 2 * scrub_cells);
  EXPECT_EQ(in_scrub.objects + in_scrub.lights, 0);

  // The runway's own cells are airport cells.
  for (const double f : {-0.5, 0.0, 0.5}) {
    int i, j;
    const double psi = 72.0 * M_PI / 180.0, half = 5000.0 * 0.3048 / 111120.0;
    cell_at(34.0953 + f * half * std::cos(psi), -117.2350 + f * half * std::sin(psi) / std::cos(34.1 * M_PI / 180.0),
            &i, &j);
    EXPECT_TRUE(is_apt[i][j]) << f;
  }
}

}  // namespace
