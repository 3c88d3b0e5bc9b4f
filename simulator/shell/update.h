// The simulator's per-pass update (APPLICATION_update, frame/hl_app.h): the
// periodic peer messages, the world math, the simulation step, the region
// check and the drawing or the open window's manager.
#pragma once

// The peer messages' images as they go on the wire: the numbers big-endian.
inline constexpr int STAT_BYTES = 328;
inline constexpr int VEHN_BYTES = 156;
void SHELL_stat_wire(unsigned char out[STAT_BYTES]);
void SHELL_vehN_wire(unsigned char out[VEHN_BYTES]);
// The number of aircraft flown, as the plug-ins allow: always 1 to 10.
int SHELL_planes_to_handle(int loading);
// From now on a user's flight that goes out of numbers is stopped: called
// once the start has loaded the aircraft and placed it (an alert during the
// start runs passes over records not yet filled).
void SHELL_watch_flight_numbers();
// Puts the update's own counters back to their start values.
void SHELL_reset_update_state();
