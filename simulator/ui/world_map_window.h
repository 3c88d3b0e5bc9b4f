// The world map window's globe, for the window and its tests.
#pragma once

// The latitude and longitude of the globe's point under the window point
// (mx, my) as the globe is drawn now (its turn and ren.plan_zoom); false
// off the globe.
bool world_map_point(float mx, float my, float* lat, float* lon);
// The globe's turn as drawn, degrees; kept between openings of the window.
float& world_map_lon_angle();
float& world_map_lat_angle();
