// The shell's answers to what the lower rooms ask of the top (ui/sim_hooks.h).
#include "simulator/ui/sim_hooks.h"

#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/snap.h"
#include "simulator/render/acf_draw.h"
#include "simulator/render/camera.h"
#include "simulator/render/clouds.h"
#include "simulator/render/puffs.h"
#include "simulator/render/runway_corners.h"
#include "simulator/render/scenery.h"
#include "simulator/render/terrain.h"
#include "simulator/render/weather.h"
#include "simulator/render/vis_wash.h"
#include "simulator/render/world_rendering.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/logbook.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/runway_callsign.h"

// Passes requests from the lower layers on to the shell, aircraft and render functions that do the
// work, so that a caller needs only the hook header. Most hooks are a single call with some
// arguments fixed here, such as slot 0 for the user's aircraft. They keep no state of their own
// and act on shared records such as pat, mnw and veh.
void SIM_restart_flight(int type_start1, int type_start2) { init_flt_0(type_start1, type_start2); }

void SIM_restart_traffic(int p) { init_flt_p_other_ai(p); }

// Makes an entry only when logbook_take_flight_start reports a start; otherwise it answers false
// and adds nothing.
bool SIM_logbook_new_flight() {
  if (!logbook_take_flight_start()) return false;
  logbook_entry();
  return true;
}

void SIM_logbook_write() { logbook_write(); }

void SIM_logbook_read() { logbook_read(); }

void SIM_logbook_clear() { logbook_clear(); }

void SIM_snap_record(int i) { snap_save(&pat.snap[i], 0); }

// The one snapshot serves as both snapshot arguments. The index is used as it comes, so the caller
// must keep it inside pat.snap.
void SIM_snap_restore(int i) { snap_recall(pat.snap[i], pat.snap[i], 0.0f); }

void SIM_load_user_plane() { load_plane(0); }

void SIM_replay_start() {
  // Toggling is right only from mode 0; with a replay already on, the mode is set to 5 directly.
  if (mnw.replay_mode == 0)
    replay_toggle();
  else
    mnw.replay_mode = 5;
}

// The same function runs at start-up with stages 0, 2 and 1; a new region needs only stage 4, and
// new nav data stage 3.
void SIM_region_loaded() { init_world_rendering(4); }

void SIM_nav_data_loaded() { init_world_rendering(3); }

void SIM_spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size1, int color1,
                    float alpha1) {
  spawn_puff(x, y, z, vx, vy, vz, size1, color1, alpha1);
}

void SIM_spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                        float sizeinc, float agemax, int en) {
  spawn_vis_wash(x, y, z, vx, vy, vz, size1, sizeinc, agemax, en);
}

void SIM_limit_cloud_typ_rat(int hard_clouds) { limit_cloud_typ_rat(hard_clouds); }

void SIM_radar_plot(float x1, float y1, float x2, float y2, int col, float alpha, float psi) {
  radar_tex_plot(x1, y1, x2, y2, x1, y1, x2, y2, col, alpha, psi);
}

void SIM_runway_corners(int apt, int rwy, float lat[4], float lon[4], float ele[4]) {
  // The arrays arrive as plain pointers, so the [4] is not enforced and the caller must provide
  // room for four floats in each.
  plot_build_rwy(apt, rwy, lat, lon, ele, 0);
}

void SIM_airport_runways(int color, int apt) { plot_build_apt(0.0f, 0.0f, color, apt, 1, 0); }

void SIM_plane_preview(float x1, float y1, float x2, float y2, int p) { plot_plane_2D(x1, y1, x2, y2, p); }

void SIM_planet_standard(int planet) { set_planet_specs(planet); }

void SIM_terrain_whole_region() { terrain_grid_2d_3d(planexyz, 3, 1, 0); }

void SIM_flight_path_3d() { plot_flight_path_3d(); }

std::string SIM_runway_callsign(const std::string& designator) {
  std::string cs;
  rway_to_cs(designator, &cs);
  return cs;
}

// The weapon's name is taken from the user's aircraft, so veh[0].wpn_name[w] must be filled in
// before the call.
void SIM_read_weapon(int w) { IO_wpn(0, 0, w, veh[0].wpn_name[w], "", 0); }

void SIM_rebuild_plane_geometry() { load_plane_geo(1, 0, 0, 0); }

void SIM_draw_weapon(int w) { plot_weapon(0, w); }
