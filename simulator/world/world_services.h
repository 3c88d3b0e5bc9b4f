// What the world data does for the shell: the planet, its navigation data and
// the scenery region.
#pragma once

// Sets env.planet (0 Earth, 1 Mars), the planet's constants in con and the
// default altimeter setting.
void set_planet_specs(int planet);
// Loads the planet's navigation data, places the user at the airport named
// by msc.apt_id_str and loads the first scenery region there.
void read_planet_nav();
// Loads the scenery region; 1: a full reload at the region's current place.
void load_region(int typeshift);
