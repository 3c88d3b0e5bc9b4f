// What the lower rooms of the simulator ask of the top. World and aircraft
// data, the flight and the drawing never include the shell or the hosts
// (network, plug-ins, data outputs): they call the names below, and the top
// defines each once (the shell in shell/sim_hooks.cpp, the hosts in io/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---- the shell -----------------------------------------------------------------------------

// Starts the user's flight again with these start requests (the flight
// start's, shell/flight_start.h): after a crash, or when nothing can fly on.
void SIM_restart_flight(int type_start1, int type_start2);
// Starts program-flown traffic aircraft p again at a new place.
void SIM_restart_traffic(int p);
// True once after each flight start, on its first simulated step, when the
// logbook has opened the new flight's entry.
bool SIM_logbook_new_flight();
// The scenery region has been read: its mesh is built for drawing.
void SIM_region_loaded();
// A planet's navigation data has been read: the drawing takes up its airports.
void SIM_nav_data_loaded();
// A puff of smoke, dust or spray at (x, y, z) moving at (vx, vy, vz).
void SIM_spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size1, int color1,
                    float alpha1);
// Wash of engine en's exhaust or propeller made visible at (x, y, z).
void SIM_spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                        float sizeinc, float agemax, int en);

// ---- the weather -----------------------------------------------------------------------------

// The rule that ties precipitation to the cloud types, which the world pass
// applies every pass (hard_clouds 1 lowers rain and thunderstorms to what the
// layers can carry, 0 raises the lower layer's type).
void SIM_limit_cloud_typ_rat(int hard_clouds);
// The weather-radar picture drawn into the box x1..x2 by y1..y2 (units of
// the open window), tinted col, with that opacity, turned by psi degrees.
void SIM_radar_plot(float x1, float y1, float x2, float y2, int col, float alpha, float psi);

// ---- the settings windows -------------------------------------------------------------------

// The four corners of runway rwy of airport apt (lat, lon in degrees, ele in
// metres; 0 and 1 at the runway's own end), without drawing them.
void SIM_runway_corners(int apt, int rwy, float lat[4], float lon[4], float ele[4]);
// Airport apt's runways drawn in colour `color` through the map fields of mnw
// (map_zoom, map_pix_per_meter, map_os_x/z, map_x1_pix/map_y1_pix), no name.
void SIM_airport_runways(int color, int apt);
// Aircraft p drawn turning in the box x1..x2 by y1..y2 of the open window.
void SIM_plane_preview(float x1, float y1, float x2, float y2, int p);
// The standard constants of planet 0 (Earth) or 1 (Mars), env.planet with them.
void SIM_planet_standard(int planet);
// The terrain of the cells ren.i1_plot..i2_plot by j1_plot..j2_plot in 3-D,
// every one drawn, no borders, into the projection and camera set.
void SIM_terrain_whole_region();
// The recorded flight as lines in the local frame, fogged and depth-tested.
void SIM_flight_path_3d();
// The name a runway end goes by ("RWY 27L", "PAD H1") from its designator.
std::string SIM_runway_callsign(const std::string& designator);
// The weapon named on attach point w of the user's aircraft read into it
// (a file that cannot be read leaves the point without a weapon).
void SIM_read_weapon(int w);
// The user's aircraft's drawable geometry built again with its textures.
void SIM_rebuild_plane_geometry();
// The weapon on attach point w of the user's aircraft drawn where it stands.
void SIM_draw_weapon(int w);

// ---- the logbook and the flight records ------------------------------------------------------
// The shell's logbook service: write the entries in memory to the file
// msc.log_pilot names; read that file into msc in their place; empty the
// logbook and start entry 0 for the present flight.
void SIM_logbook_write();
void SIM_logbook_read();
void SIM_logbook_clear();
// The user's aircraft state made into replay record i of pat, and record i
// put back into the live state.
void SIM_snap_record(int i);
void SIM_snap_restore(int i);
// Loads the user's aircraft from veh[0].path.
void SIM_load_user_plane();
// The replay on and paused (mnw.replay_mode 5) at once: from live flight the
// live situation is kept to return to, as the view command does.
void SIM_replay_start();
// ---- the plug-in host ----------------------------------------------------------------------

// Drawing phases 1..18: at the guard phases 2, 4, 6, 8, 10, 13, 15 and 17 an
// answer of 0 skips the pass that follows. Only while no window is open.
int AVPDoDrawingHook(int phase);
// 1 when nothing but the simulator draws this frame: no plug-in draws and
// the phase is not silenced, so AVPDoDrawingHook(phase) will answer 1.
int AVPOnlyOwnDrawing(int phase);
// The camera: 0 means a plug-in placed it (the cockpit look offsets are then
// zeroed) and the view computation is skipped for this frame.
int AVPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom);

// The number of aircraft the simulator flies and draws itself, 1..maximum.
int AVPGetNumberPlanesToHandle(int inMaxPossible, int inLoading);
// Forwards a simulator event (also while a window is open): 0 the per-pass
// update, 1 the view changed, 2 a crash into the terrain, 3 an aircraft
// loaded (inFuture1 its index), 4 the flight started, 6 the scenery region
// loaded, 7 the number of aircraft changed. 1 without a manager.
int AVPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1,
                 long inFuture2);
// The aircraft loader hands over the aircraft's two 500-byte name and path
// fields before it reads the file they name.
void AVPUpdatePlaneNameAndPath(int inPlaneIndex, char* inName, char* inPath);

// ---- the network and the data outputs --------------------------------------------------------

// Sends a datagram: the 4-character label, the slot byte and data_len bytes
// of data (already in the wire byte order) to peer slot ip_index_to; nothing
// when the slot is not in use, has no address, or there is no socket. A
// slot outside 0 to 39 or a datagram of 2800 bytes or more is fatal.
void NET_send(const char* label, const char* data, int data_len, int ip_index_to);
// The on-screen channels of mnw.Breal (at most 16), boxes then values.
void DATA_draw_screen();
// Draws the network objects that have a model; once per drawn frame.
void plot_OBJ7();
// The element report of group `index` (0 the propellers, 1 parts 8 to 15,
// 2 parts 16 to 19) drawn downward from *y, which is left below it.
void part_rep(int index, float* y);

// ---- downloads (the hosts' HTTP client, io/http/weather_download.cpp) ----------------------

// Starts fetching `request` from host:port (the Host field `host_field`) into
// `dest`: the body is written beside it and put in place only once a whole
// answer of 200..299 has arrived; an empty body, one past `max_bytes` or a
// transfer past `deadline_sec` is no file. The transfer, never null.
void* SIM_download_start(const std::string& host, uint16_t port, const char* request,
                         const std::string& host_field, const std::string& dest, size_t max_bytes,
                         double deadline_sec);
// Drives the transfer a little without waiting: 0 while it runs (`percent`
// set, 0..100), 1 when the file is in place, -1 when it failed (`why` says
// how, `server_text` the server's own words if any). At 1 or -1 it is freed.
int SIM_download_poll(void* transfer, float* percent, std::string* why, std::string* server_text);
// Drops a transfer still running; its part file goes. Null does nothing.
void SIM_download_drop(void* transfer);

// ---- the drawing ---------------------------------------------------------------------------

// Sets the instrument-light colour (colour 44): 0 lit instruments, 1 the
// glass displays' own brightness, 2 the head-up display's. The drawing keeps
// the light; the panel's glass elements ask it here.
void SIM_set_lit_ins(int col_type);
// How far the view is pitched down, degrees, as the camera has eased it:
// the head-up display's symbols stand off the view axis by it.
float SIM_look_down_deg();
// Runway rwy_wrl of airport apt_wrl (geometry rwy_geo) drawn as the world
// draws it, into the projection and camera set; real 0 the plain surface.
void SIM_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real);
// The weather radar picture of the cloud volume, clipped to x1..x2 by y1..y2
// (units from the slot origin), the volume's origin at (x1_text, y1_text)
// and its far corner at (x2_text, y2_text), turned by psi, in colour col.
// The clouds draw it; the panel's maps ask for it here.
void radar_tex_plot(float x1_clip, float y1_clip, float x2_clip, float y2_clip, float x1_text,
                    float y1_text, float x2_text, float y2_text, int col, float alpha, float psi);
