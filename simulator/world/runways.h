// The runways of the local airports as the scenery draws them: pavement
// strips with their markings, the airport lights, and level ground under
// each runway of a scenery file. set_up_runway_geo, set_up_runway_lit and
// in_runway are declared with the region (region.h).
#pragma once

// Adds one light to entry rwy_geo of vec_rwy_geo: (x, z) in the local frame,
// y metres above the curved ground at the airport's elevation; color the
// light kind; endvis 0 faces the approach to the runway's own end, 1 the
// reciprocal end's, anything else every direction. With can_nuke the light
// is dropped when it stands on (or within 5 m of) another runway or taxiway
// of airport apt_wrl.
void as_light_xyz(float x, float y, float z, int color, int apt_wrl, int rwy_geo, char endvis,
                  int can_nuke);

// Levels the ground of the scenery file (lat_file, lon_file), placed at file
// row lat_os and column lon_os of the region grids, under every runway of
// the local airports: the cells a runway's centre line crosses take the
// airport's elevation and, at land airports and heliports, are marked as
// airport ground with their urban land use turned into airport premises. A
// heliport well above the terrain gets a raised pad object instead.
void flatten_runways_of_file(int lat_file, int lat_os, int lon_file, int lon_os);
