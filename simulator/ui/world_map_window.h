// The planet globe of the world map window and of the panel's globe gauge.
#pragma once

// The latitude and longitude of the globe's point under the window point
// (mx, my) as the globe is drawn now (its turn and ren.plan_zoom); false
// off the globe.
bool world_map_point(float mx, float my, float* lat, float* lon);
// The globe's turn as drawn, degrees; kept between openings of the window.
float& world_map_lon_angle();
float& world_map_lat_angle();
// The display list of the planet as a textured unit sphere (latitude lat,
// longitude lon at (cos lat cos lon, sin lat, -cos lat sin lon)), compiled
// on first use after a planet load; ren.DL_planet_map holds it.
int planet_map_list();
