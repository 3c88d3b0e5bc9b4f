// What the moving map costs: the twin jet's map at 40 nm over 300 airports,
// 200 navaids and 500 fixes of the region's lists, beside the same number
// of symbol and label quads emitted from positions worked out beforehand,
// in the same run.
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/panel/glass/moving_map.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/world/nav_db.h"
#include "tools/make_aircraft_designs.h"

namespace {

using namespace panel_bench;

int g_slot = -1;

// A fixed scatter within 30 nm of the region's centre, where the aircraft is.
double scatter(unsigned k, double span) {
  const unsigned h = (k * 2654435761u) ^ (k >> 7) * 40503u;
  return ((double)(h % 10000u) / 9999.0 - 0.5) * span;
}

struct quad {
  float x, y, w, h, s, t;
};
std::vector<quad> g_reference;

void world_lists() {
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  for (unsigned k = 0; k < 300; k++) {
    vec_apt_struct a{};
    a.apt_type = 1;
    std::snprintf(a.apt_id, sizeof a.apt_id, "A%03u", k);
    vec_rwy_struct r{};
    r.lat = (float)(34.0 + scatter(k, 1.0));
    r.lon = (float)(-117.5 + scatter(k + 7777u, 1.2));
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[++apt_lcl_max] = (int)k;
  }
  for (unsigned k = 0; k < 200; k++) {
    vec_nav_struct n{};
    n.type = k % 2 ? 3 : 2;
    n.lat = (float)(34.0 + scatter(k + 300u, 1.0));
    n.lon = (float)(-117.5 + scatter(k + 8300u, 1.2));
    std::snprintf(n.nav_id, sizeof n.nav_id, "N%02u", k % 100);
    vec_nav.push_back(n);
    (n.type == 2 ? ndb_lcl_to_wrl[++ndb_lcl_max] : vor_lcl_to_wrl[++vor_lcl_max]) = (int)k;
  }
  for (unsigned k = 0; k < 500; k++) {
    vec_fix_struct f{};
    f.lat = (float)(34.0 + scatter(k + 500u, 1.0));
    f.lon = (float)(-117.5 + scatter(k + 9500u, 1.2));
    std::snprintf(f.fix_name, sizeof f.fix_name, "F%04u", k);
    vec_fix.push_back(f);
    fix_lcl_to_wrl[++fix_lcl_max] = (int)k;
  }
  // The reference: each symbol's 16 x 16 quad and its label's 4 x 6 glyphs
  // (fixes go unlabelled at 40 nm), placed beforehand.
  g_reference.clear();
  const map_frame f = efis_map_frame();
  auto add = [&](double lat, double lon, size_t label) {
    float dx, dz;
    map_flat_offset(lat, lon, &dx, &dz);
    const float x = mnw.win_x + dx * f.pix_per_meter, y = mnw.win_y - dz * f.pix_per_meter;
    g_reference.push_back({x - 8, y - 8, 16, 16, 0.8f, 0.4f});
    for (size_t c = 0; c < label; c++) g_reference.push_back({x - 8 + 4.0f * c, y - 11, 4, 6, 0.9f, 0.1f});
  };
  for (const auto& a : vec_apt) add(a.rwy[0].lat, a.rwy[0].lon, 4);
  for (const auto& n : vec_nav) add(n.lat, n.lon, 3);
  for (const auto& x : vec_fix) add(x.lat, x.lon, 0);
}

void emit_reference() {
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(layer_tex(3), 0);
  OGL_setcolorINDEX(45, 1.0f);
  glBegin(GL_QUADS);
  for (const quad& q : g_reference) {
    glTexCoord2f(q.s, q.t);
    glVertex2f(q.x, q.y);
    glTexCoord2f(q.s, q.t + 0.03f);
    glVertex2f(q.x, q.y + q.h);
    glTexCoord2f(q.s + 0.03f, q.t + 0.03f);
    glVertex2f(q.x + q.w, q.y + q.h);
    glTexCoord2f(q.s + 0.03f, q.t);
    glVertex2f(q.x + q.w, q.y);
  }
  glEnd();
}

void BM_MapBesideItsQuads(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths_with_airliner();
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + aircraft_designs::kTwinJetPath).c_str());
  if (load_plane(0) != 1) {
    state.SkipWithError("the twin jet did not load");
    return;
  }
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == 186) g_slot = s;
  if (g_slot < 0) {
    state.SkipWithError("the twin jet has no map");
    return;
  }
  set_planet_specs(0);
  env.lat_sou = 33;
  env.lon_wes = -119;
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  flt[0].dob_lat = 34.0;
  flt[0].dob_lon = -117.5;
  flt[0].dob_x = flt[0].dob_z = 0.0;
  set.numacf = 1;
  nav.map_mode = 4;
  nav.map_mode_is_HSI = 0;
  nav.map_range_sel = 2;
  nav.EFIS_wxr = nav.EFIS_tcas = 0;
  nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  nav.gps_type = 0;
  make_current(g_slot);
  world_lists();
  OGL_state_changed();
  double full = 0.0, bare = 0.0;
  for (auto _ : state) {
    // Each pass hands its batch to the driver inside its own time: the
    // map's later state changes would otherwise pay for its quads alone.
    bare += cpu_seconds_of([] {
      make_current(g_slot);
      emit_reference();
      glFlush();
    });
    full += cpu_seconds_of([] {
      make_current(g_slot);
      update_EFIS_map();
      glFlush();
    });
    glFinish();
  }
  state.counters["quads"] = (double)g_reference.size();
  report_beside(state, "map_ms", full, "quads_ms", bare);
}
BENCHMARK(BM_MapBesideItsQuads)->Unit(benchmark::kMillisecond);

}  // namespace
