// The navigation data load of a planet and the placement at the start
// airport.
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/nav_load.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_thread.h"
#include "platform/io_opensave.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"

namespace {

float g_wait_limit = 60.0f;
THREAD_job g_fix_job = nullptr;
THREAD_job g_nav_job = nullptr;

// Waits for a worker call; a call that outlasts the limit stops the program.
void wait_for_worker(int call, const char* reader) {
  if (!THREAD_IsDone(call, g_wait_limit)) {
    char num[32];
    auto r = std::to_chars(num, num + sizeof num, g_wait_limit);
    std::string line = std::string("Timed out ") + reader + " thread after " +
                       std::string(num, r.ptr) + " seconds.";
    APP_alert(line, "", "", "", ALERT_FATAL);
  }
  THREAD_DoneValue(call);
  THREAD_Cleanup(call);
}

// The five identifier bytes as one key.
uint64_t id_key(const char* id) {
  uint64_t k = 0;
  std::memcpy(&k, id, 5);
  return k;
}

bool is_removed_mark(const vec_apt_struct& a) { return std::memcmp(a.apt_id, "XXXX\0", 5) == 0; }

}  // namespace

void nav_load_set_wait_limit(float seconds) { g_wait_limit = seconds; }
float nav_load_wait_limit() { return g_wait_limit; }

void nav_load_set_jobs(THREAD_job fix_job, THREAD_job nav_job) {
  g_fix_job = fix_job;
  g_nav_job = nav_job;
}

void merge_custom_airports() {
  wrk_path = cus_path;
  const int n = opensave_getitems(OPENSAVE_FOLDER);
  std::vector<std::string> packages(g_path, g_path + std::max(0, std::min(n, G_FILE_MAX)));
  const char* db = env.planet == 1 ? "Mars nav data:apt.dat" : "Earth nav data:apt.dat";
  // The package whose name sorts first is read last, so its airports win.
  for (int i = (int)packages.size() - 1; i >= 0; i--) {
    const std::size_t old = vec_apt.size();
    if (!IO_apt(2, packages[(std::size_t)i] + db)) continue;
    std::unordered_map<uint64_t, std::size_t> first;
    first.reserve(old);
    for (std::size_t j = 0; j < old; j++) first.emplace(id_key(vec_apt[j].apt_id), j);
    for (std::size_t k = old; k < vec_apt.size(); k++) {
      auto it = first.find(id_key(vec_apt[k].apt_id));
      if (it == first.end()) continue;
      vec_apt[it->second] = vec_apt[k];
      std::memcpy(vec_apt[k].apt_id, "XXXX\0", 5);
    }
  }
  vec_apt.erase(std::remove_if(vec_apt.begin(), vec_apt.end(), is_removed_mark), vec_apt.end());
  // Indices moved: every key names its first airport again.
  rebuild_apt_hash();
  if (!vec_apt.empty()) apt_wrl = (int)vec_apt.size() - 1;
}

void clamp_gps_to_database() {
  auto clamp = [](int& v, int count) {
    if (v < 0) v = 0;
    if (v > count - 1) v = count - 1;
  };
  clamp(nav.gps_apt_index, (int)vec_apt.size());
  clamp(nav.gps_vor_index, (int)vec_nav.size());
  clamp(nav.gps_ndb_index, (int)vec_nav.size());
  clamp(nav.gps_fix_index, (int)vec_fix.size());
  int top;
  switch (nav.gps_type) {
    case 1: top = nav.gps_apt_index; break;
    case 3: top = nav.gps_vor_index; break;
    case 2: top = nav.gps_ndb_index; break;
    case 11: top = nav.gps_fix_index; break;
    default: return;
  }
  // An empty database leaves nothing to point at.
  if (top < 0)
    nav.gps_use_index = -1;
  else
    nav.gps_use_index = nav.gps_use_index < 0 ? 0 : std::min(nav.gps_use_index, top);
}

void get_basic_specs_with_apt_ID() {
  for (std::size_t i = 0; i < vec_apt.size(); i++)
    if (std::memcmp(vec_apt[i].apt_id, msc.apt_id_str, 4) == 0) msc.loc_apt_wrl = (int)i;
  if (msc.loc_apt_wrl < 0 || msc.loc_apt_wrl >= (int)vec_apt.size()) return;
  const vec_apt_struct& a = vec_apt[(std::size_t)msc.loc_apt_wrl];
  if (a.rwy.empty()) return;
  flt[0].dob_lat = a.rwy[0].lat;
  flt[0].dob_lon = a.rwy[0].lon;
  const int p = env.planet == 1 ? 1 : 0;
  env.lat_sou = std::round(a.rwy[0].lat - lat_secs_os[p]);
  env.lon_wes = std::round(a.rwy[0].lon - lon_secs_os[p]);
}

void read_planet_nav() {
  THREAD_job fix_job = g_fix_job ? g_fix_job : IO_fix;
  THREAD_job nav_job = g_nav_job ? g_nav_job : IO_nav;

  // Fixes on a worker while the airways are read here.
  int call = THREAD_RunAsync(fix_job, 0, 1);
  IO_awy(0);
  wait_for_worker(call, "IO_fix");

  // Navaids on a worker while the default airports are read here.
  call = THREAD_RunAsync(nav_job, 0, 1);
  IO_apt(0, "");
  wait_for_worker(call, "IO_nav");

  merge_custom_airports();
  SIM_nav_data_loaded();
  get_basic_specs_with_apt_ID();
  load_region(1);
  // The map window's globe is compiled again when it is next shown.
  if (ren.DL_planet_map && g_OGL_inited) glDeleteLists((GLuint)ren.DL_planet_map, 1);
  ren.DL_planet_map = 0;
  clamp_gps_to_database();
}
