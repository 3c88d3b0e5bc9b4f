// What one legacy synthetic-vision slot costs: the display drawn over a
// full synthetic region (hills, lakes, a window of about 40 x 80 cells) with
// its terrain strips sent vertex by vertex, beside the same slot with the
// same strips sent from a vertex array, in the same run. The two pictures
// are compared pixel for pixel; the slot's wall time includes the finish of
// the rasteriser's work.
#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "simulator/panel/glass/hits.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/world/nav_db.h"

namespace {

bool g_from_array = false;

// The strips of one pass gathered into one interleaved array (texture,
// normal, vertex) and drawn strip by strip from it, in the order and with
// the vertices the immediate pass sends.
void array_pass(int pass, int i1, int j1, int i2, int j2) {
  static std::vector<hits_strip> strips;
  static std::vector<float> data;
  hits_terrain_strips(pass, i1, j1, i2, j2, strips);
  if (strips.empty()) return;
  data.clear();
  auto node = [](int i, int j, float t) {
    data.insert(data.end(), {(float)i, t, planenrml[i][j][0], planenrml[i][j][1], planenrml[i][j][2],
                             planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]});
  };
  for (const hits_strip& s : strips)
    for (int i = s.first; i <= s.last; i++) {
      node(i, s.j, 0.0f);
      node(i, s.j + 1, 1.0f);
    }
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glInterleavedArrays(GL_T2F_N3F_V3F, 0, data.data());
  GLint first = 0;
  for (const hits_strip& s : strips) {
    const GLsizei n = 2 * (s.last - s.first + 1);
    glDrawArrays(GL_TRIANGLE_STRIP, first, n);
    first += n;
  }
  glPopClientAttrib();
}

}  // namespace

extern "C" {
void __real__Z17hits_terrain_passiiiii(int, int, int, int, int);
void __wrap__Z17hits_terrain_passiiiii(int pass, int i1, int j1, int i2, int j2) {
  if (g_from_array)
    array_pass(pass, i1, j1, i2, j2);
  else
    __real__Z17hits_terrain_passiiiii(pass, i1, j1, i2, j2);
}
}

namespace {

using namespace panel_bench;

// A 64 x 64 cell image as texture `tex`: two tones in bands.
void cell_texture(int tex, float r, float g, float b) {
  std::vector<unsigned char> px(64 * 64 * 4);
  for (int k = 0; k < 64 * 64; k++) {
    const float f = ((k / 64) / 8 + (k % 64) / 16) % 2 ? 1.0f : 0.7f;
    px[(size_t)k * 4] = (unsigned char)(255 * r * f);
    px[(size_t)k * 4 + 1] = (unsigned char)(255 * g * f);
    px[(size_t)k * 4 + 2] = (unsigned char)(255 * b * f);
    px[(size_t)k * 4 + 3] = 255;
  }
  glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
}

// A full region of cells about 535 m square with rolling hills and lakes;
// the aircraft at its middle, 600 m up, heading north-east.
void synthetic_region() {
  env.planet = 0;
  env.lo_x = -120000.0f, env.hi_x = 120000.0f;
  env.lo_z = -107000.0f, env.hi_z = 107000.0f;
  const float dx = (env.hi_x - env.lo_x) / (GRID_NI - 1), dz = (env.hi_z - env.lo_z) / (GRID_NJ - 1);
  auto height = [](float x, float z) { return 150.0f * std::sin(x * 0.0004f) * std::cos(z * 0.0003f) + 150.0f; };
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      // Rows run east and columns north, as the region loader lays them.
      const float x = env.lo_x + dx * (float)i, z = env.hi_z - dz * (float)j;
      planexyz[i][j][0] = x;
      planexyz[i][j][1] = height(x, z);
      planexyz[i][j][2] = z;
      float nx = height(x - 1, z) - height(x + 1, z), nz = height(x, z - 1) - height(x, z + 1), ny = 2.0f;
      const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
      planenrml[i][j][0] = nx / l, planenrml[i][j][1] = ny / l, planenrml[i][j][2] = nz / l;
      landuse[i][j] = ((i / 9) % 4 == 0 && (j / 7) % 3 == 0) ? 14 : 1;
    }
  apt_lcl_max = -1;
  flt[0].i = GRID_NI / 2;
  flt[0].j = GRID_NJ / 2;
  flt[0].dob_x = planexyz[flt[0].i][flt[0].j][0];
  flt[0].dob_z = planexyz[flt[0].i][flt[0].j][2];
  flt[0].psi = 40;
  flt[0].the = -8;
  ren.view_xyz[0] = (float)flt[0].dob_x;
  ren.view_xyz[1] = 600.0f;
  ren.view_xyz[2] = (float)flt[0].dob_z;
  ren.ic_plot = flt[0].i, ren.jc_plot = flt[0].j;
  ren.current_alpha = 1.0f;
  cell_texture(196, 0.45f, 0.40f, 0.28f);
  cell_texture(197, 0.16f, 0.30f, 0.62f);
  OGL_state_changed();
}

// One slot's wall time, its rasteriser's work finished.
double slot_seconds(bool from_array) {
  g_from_array = from_array;
  make_current(0);
  glFinish();
  const auto t0 = std::chrono::steady_clock::now();
  OLD_update_HITS(0);
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::vector<unsigned char> picture(bool from_array) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  slot_seconds(from_array);
  return drawkit_support::block(512 - 83, 384 - 10, 166, 148);
}

void BM_LegacyHitsInsetImmediateBesideArray(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths();
  MACIBM_init_tables();
  set_planet_specs(0);
  powered_aircraft(1);
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -10000;
  clear_slots();
  veh[0].ins_type[0] = 191;
  veh[0].ins_x[0] = 512;
  veh[0].ins_y[0] = 384;
  veh[0].ins_size[0] = 1;
  synthetic_region();
  const std::vector<unsigned char> shown = picture(false);
  const bool same = shown == picture(true);
  // The share of the inset that shows ground rather than sky and fog: what
  // the comparison compares.
  int ground = 0;
  for (size_t k = 0; k + 2 < shown.size(); k += 3) ground += shown[k + 2] < 230 ? 1 : 0;
  double immediate_s = 0.0, array_s = 0.0;
  for (auto _ : state) {
    immediate_s += slot_seconds(false);
    array_s += slot_seconds(true);
  }
  report_beside(state, "immediate_ms", immediate_s, "array_ms", array_s);
  state.counters["identical_pixels"] = same ? 1 : 0;
  state.counters["ground_share"] = (double)ground / (double)(shown.size() / 3);
}
BENCHMARK(BM_LegacyHitsInsetImmediateBesideArray)->Unit(benchmark::kMillisecond);

}  // namespace
