// The scenery region that follows the flight.
#pragma once

// Makes the scenery region follow a new position (shift or reload as needed)
// before a flight starts there.
void check_for_shift(double lat, double lon);

// Loads the scenery region whose south-west corner is env.lat_sou,
// env.lon_wes (type 1: the whole region).
void load_region(int type);
