// What the legacy moving map's symbol pass costs: one tall map drawn over
// full world lists (300 NDBs, 300 VORs, 1,200 fixes, 300 airports, spread
// over some 200 nm round the aircraft, and 9 traffic) beside the same map
// over empty lists, in the same run; with the projections a pass works out,
// x and y apart, which shows how many candidates the x test drops first.
#include <cmath>
#include <cstring>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_bench_support.h"
#include "simulator/world/nav_db.h"

namespace {

using namespace panel_bench;

// A fixed spread of points: the k-th of n on a spiral out to `radius_nm`.
void spiral(int k, int n, float radius_nm, float& lat, float& lon) {
  const float r = radius_nm * std::sqrt(((float)k + 0.5f) / (float)n) / 60.0f;
  const float a = 2.39996f * (float)k;
  lat = 34.0f + r * std::cos(a);
  lon = -117.0f + r * std::sin(a) / std::cos(34.0f * con.degtorad);
}

void full_lists() {
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  char id[6];
  for (int k = 0; k < 300; k++) {
    for (int type : {2, 3}) {
      vec_nav_struct n{};
      n.type = type;
      spiral(2 * k + type - 2, 600, 200, n.lat, n.lon);
      std::snprintf(id, sizeof id, "N%03d", k);
      std::memcpy(n.nav_id, id, 5);
      vec_nav.push_back(n);
      (type == 2 ? ndb_lcl_to_wrl[++ndb_lcl_max] : vor_lcl_to_wrl[++vor_lcl_max]) = (int)vec_nav.size() - 1;
    }
    vec_apt_struct a{};
    vec_rwy_struct r{};
    spiral(k, 300, 200, r.lat, r.lon);
    a.rwy.push_back(r);
    std::snprintf(id, sizeof id, "A%03d", k);
    std::memcpy(a.apt_id, id, 5);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[++apt_lcl_max] = k;
  }
  for (int k = 0; k < 1200; k++) {
    vec_fix_struct f{};
    spiral(k, 1200, 200, f.lat, f.lon);
    std::snprintf(id, sizeof id, "F%04d", k);
    std::memcpy(f.fix_name, id, 5);
    vec_fix.push_back(f);
    fix_lcl_to_wrl[++fix_lcl_max] = k;
  }
  set.numacf = 10;
  for (int i = 1; i < 10; i++) {
    std::memset(&flt[i], 0, sizeof flt[i]);
    flt[i].dob_x = 3000.0 * i - 15000.0;
    flt[i].dob_z = -2000.0 * i;
    flt[i].dob_y = 100.0 * i;
  }
}

void empty_lists() {
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  set.numacf = 1;
}

// The legacy airliner's tall map at 20 nm, every layer but the weather on.
void tall_map() {
  MACIBM_init_tables();
  set_planet_specs(0);
  powered_aircraft(4);
  env.planet = 0;
  env.lat_sou = 33;
  env.lon_wes = -118.5f;
  flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.0;
  double y;
  xdob_xyz_with_latlonel(&flt[0].dob_x, &y, &flt[0].dob_z, flt[0].dob_lat, flt[0].dob_lon, 0);
  flt[0].psi = 60;
  std::memset(&nav, 0, sizeof nav);
  nav.map_range_sel = 1;
  nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
  nav.gps_type = -1;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  mnw.mx = mnw.my = -10000;
  clear_slots();
  veh[0].ins_type[0] = 185;
  veh[0].ins_x[0] = 512;
  veh[0].ins_y[0] = 384;
  veh[0].ins_size[0] = 1;
  make_current(0);
}

double map_seconds() {
  make_current(0);
  const double s = cpu_seconds_of([] { OLD_update_EFIS_map(); });
  legacy_map_frame_done();
  return s;
}

void BM_LegacyMapSymbolsFullBesideEmpty(benchmark::State& state) {
  if (!open_window(state)) return;
  program_paths();
  tall_map();
  OGL_state_changed();
  double full_s = 0.0, empty_s = 0.0;
  long x = 0, y = 0;
  for (auto _ : state) {
    full_lists();
    const long x0 = legacy_map_projections_x, y0 = legacy_map_projections_y;
    full_s += map_seconds();
    x += legacy_map_projections_x - x0;
    y += legacy_map_projections_y - y0;
    empty_lists();
    empty_s += map_seconds();
    glFinish();
  }
  report_beside(state, "full_map_ms", full_s, "empty_map_ms", empty_s);
  const double n = (double)state.iterations();
  state.counters["symbol_pass_ms"] = (full_s - empty_s) / n * 1e3;
  state.counters["x_projections"] = (double)x / n;
  state.counters["y_projections"] = (double)y / n;
}
BENCHMARK(BM_LegacyMapSymbolsFullBesideEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
