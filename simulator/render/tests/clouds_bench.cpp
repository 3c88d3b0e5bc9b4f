// The clouds' costs beside peers measured in the same run: a rebuild of the
// volume and puffs at the default ratios beside clearing the volume (aim
// under 100 ms and at most 20 times the clearing), one stage of the colour
// walk (aim 1 ms at most), the cloud pass of two volumetric layers at
// 1024 x 768 beside the terrain pass of the same view (aim at most twice),
// and advancing and drawing 10,000 live puffs 2 to 5 km ahead (aim 2 ms at
// most). The ratios to the peers (x_clearing, x_terrain) are on CPU time.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstring>
#include <ctime>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_samples.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/clouds.h"
#include "simulator/render/frame.h"
#include "simulator/render/puffs.h"
#include "simulator/render/terrain.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// Process CPU time (the rasteriser draws in this thread), seconds.
double cpu_sec() { return (double)std::clock() / CLOCKS_PER_SEC; }
// The peers' CPU time an iteration, from their runs before.
double clearing_cpu = 0.0, terrain_cpu = 0.0;

bool ready() {
  static int state = 0;
  if (state) return state > 0;
  state = -1;
  // The window from the data tree, as the program opens it, and the cloud
  // images it loads at start: the puffs draw with their own picture.
  if (drawkit_support::open_window_in(AVIORA_RUN_DIR) != nullptr) return false;
  mnw.tex_res = 3;
  OGL_texbmp(tex_load, 205, -107, "world:clouds:cld_ocast_1.bmp");
  OGL_texbmp(tex_load, 206, -112, "world:clouds:cld_puff_1.bmp");
  cloud_puff_image_read();
  init_rand_rat();
  con.fttomtrs = 0.3048f;
  con.planet_rad = 6378145.0f;
  con.planet_deg_mtrs = 111120.0f;
  atm.cld_type[0] = 3;
  atm.base_h_MSL[0] = 1500;
  atm.tops_h_MSL[0] = 2414;
  atm.cld_type[1] = 4;
  atm.base_h_MSL[1] = 4000;
  atm.tops_h_MSL[1] = 4914;
  atm.weather_seed = 3;
  atm.vis_sky = 20000;
  ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1;
  cloud_init_once();
  cloud_reset_geo();
  ren.sin_azi_any = 0.3f;
  ren.cos_azi_any = 0.95f;
  ren.cos_dec_any = 0.8f;
  ren.sin_dec_any = 0.6f;
  for (int c = 0; c < 3; c++) {
    ren.cld_lgt[c] = 1;
    ren.cld_drk[c] = 0.4f;
  }
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = 200.0f * (i - 225);
      planexyz[i][j][1] = 30.0f * std::sin(i * 0.3f) * std::cos(j * 0.2f);
      planexyz[i][j][2] = -200.0f * (j - 200);
      planenrml[i][j][1] = 1;
      PLOT_planetex[i][j] = 0;
    }
  ren.num_land_texes = 1;  // all sea
  ren.tex_is_water[0] = 1;
  ren.i1_plot = ren.j1_plot = 0;
  ren.i2_plot = GRID_NI - 2;
  ren.j2_plot = GRID_NJ - 2;
  state = 1;
  return true;
}

// A cleared frame (colour and depth) and a level look east from 3,000 m through both layers,
// with the camera's matrices set as the frame sets them.
void view() {
  ren.view_xyz[0] = 20000;
  ren.view_xyz[1] = 3000;
  ren.view_xyz[2] = -20000;
  ren.view_ele = 3000;
  ren.final_psi = 90;
  ren.final_the = 0;
  ren.view_oct = 3;
  for (int a = 0; a < 3; a++) {
    ren.xyz_lo_cone_sky[a] = ren.view_xyz[a] - 20000;
    ren.xyz_hi_cone_sky[a] = ren.view_xyz[a] + 20000;
  }
  glViewport(0, 0, 1024, 768);
  // The clear reaches the depth buffer only while depth writes are on, and
  // the cloud pass leaves them off: without this the depth a pass before
  // left behind (or none at all) would decide what the next one draws.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -0.75, 0.75, 1, 60000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 0, 1, 0);
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
}

void BM_ClearTheVolume(benchmark::State& st) {
  const double c0 = cpu_sec();
  for (auto _ : st) {
    std::memset(parcel_rho, 0, sizeof parcel_rho);
    benchmark::ClobberMemory();
  }
  clearing_cpu = (cpu_sec() - c0) / (double)st.iterations();
}
BENCHMARK(BM_ClearTheVolume)->Unit(benchmark::kMillisecond);

void BM_RebuildTheVolumeAndPuffs(benchmark::State& st) {
  if (!ready()) return st.SkipWithError("no display");
  const double c0 = cpu_sec();
  for (auto _ : st) cloud_reset_geo();
  const double cpu = (cpu_sec() - c0) / (double)st.iterations();
  if (clearing_cpu > 0.0) st.counters["x_clearing"] = cpu / clearing_cpu;
}
BENCHMARK(BM_RebuildTheVolumeAndPuffs)->Unit(benchmark::kMillisecond);

void BM_OneColourStage(benchmark::State& st) {
  if (!ready()) return st.SkipWithError("no display");
  ren.shadow_build_tex = CLOUD_SHADOW_BUILD_TEX;
  ren.shadow_final_tex = CLOUD_SHADOW_FINAL_TEX;
  ren.shadow_alpha = 0.7f;
  for (auto _ : st) {
    cloud_reset_colors(1, 0);
    glFinish();
  }
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
}
BENCHMARK(BM_OneColourStage)->Unit(benchmark::kMillisecond);

void BM_TerrainPass(benchmark::State& st) {
  if (!ready()) return st.SkipWithError("no display");
  const double c0 = cpu_sec();
  for (auto _ : st) {
    view();
    terrain_grid_2d_3d(planexyz, 3, 1, 0);
    glFinish();
  }
  terrain_cpu = (cpu_sec() - c0) / (double)st.iterations();
}
BENCHMARK(BM_TerrainPass)->Unit(benchmark::kMillisecond);

void BM_CloudPassTwoLayers(benchmark::State& st) {
  if (!ready()) return st.SkipWithError("no display");
  double drawn = 0;
  const double c0 = cpu_sec();
  for (auto _ : st) {
    view();
    cloud_plot();
    glFinish();
  }
  const double cpu = (cpu_sec() - c0) / (double)st.iterations();
  if (terrain_cpu > 0.0) st.counters["x_terrain"] = cpu / terrain_cpu;
  // the puffs drawn in the view: each a blended square
  const float vis2 = atm.vis_sky * atm.vis_sky;
  for (auto& row : puff_buck)
    for (auto& b : row)
      for (const puff_struct& p : b.puff) drawn += p.dis_sqr_view < vis2 ? 1 : 0;
  st.counters["blended_puffs"] = drawn;
  // and the blended pixels they cover, counted by the graphics library
  view();
  const long pixels = gl_samples::passed(cloud_plot);
  if (pixels >= 0) st.counters["blended_pixels"] = pixels;
}
BENCHMARK(BM_CloudPassTwoLayers)->Unit(benchmark::kMillisecond);

void BM_TenThousandPuffs(benchmark::State& st) {
  if (!ready()) return st.SkipWithError("no display");
  view();
  mnw.prd_FM = 0.02f;
  frame_render_index = 0;
  puff_clear();
  for (int n = 0; n < 10000; n++)
    spawn_puff(22000.0f + (n / 100) * 30, 2900.0f + n % 7, -21500.0f + (n % 100) * 30, 1, 2, 0, 5, 11, 1e6f);
  for (auto _ : st) {
    plot_puffs();
    glFinish();
  }
  st.counters["live"] = (double)vec_puf.size();
}
BENCHMARK(BM_TenThousandPuffs)->Unit(benchmark::kMillisecond);

}  // namespace
