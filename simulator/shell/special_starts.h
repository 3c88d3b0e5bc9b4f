// The special starts of init_flt_0 (flight_start.cpp), step by step: the
// partner designs, the nearest runway, the partner's placement and the
// placement of the user's aircraft. Shell-internal.
#pragma once

// Where a start puts the user's aircraft (local frame, m; degrees; m/s).
struct start_placement {
  double x = 0.0, y = 0.0, z = 0.0;
  float the = 0.0f, psi = 0.0f, V = 0.0f, vy = 0.0f;
};

// Whether a corner of grid cell (i, j) (kept inside the grid) is water.
bool grid_cell_has_water(int i, int j);

// The special start codes: 4200 to 4207, 4500 to 4503, 4800 to 4810 but 4806.
bool is_special_start(int code);

// Before the flight record is reset: the shuttle design for its starts, the
// partner's design in slot 1 with its notice (none while network
// multiplayer is in use).
void special_partner_design(int code);
// The nearest runway of the start's surface (4200 to 4203) into
// msc.loc_apt_wrl and msc.lcl_rwy_ram, and the region moved there; true
// when a runway of that surface was found.
bool special_nearest_runway(int code);
// Places the formation leader, the carrier aircraft or the tanker in slot 1
// from the user's position before the start (none while network
// multiplayer is in use).
void special_partner_place(int code);
// After the reset: places the user's aircraft for the ship, water,
// formation, refuelling, drop-launch, fire, helipad and shuttle starts.
// (lat0, lon0) is where the aircraft was before the start. False, with the
// failure's alert shown, when the start cannot be made here.
bool special_place(int code, start_placement& pl, double lat0, double lon0);
// The tow plane 55 m ahead of the user's aircraft at pl, standing.
void special_place_tow_plane(const start_placement& pl);
