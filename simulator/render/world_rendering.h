// The rendering set-up of the world, by set-up type:
//   0  rendering and frame defaults, the radio-chatter sounds, the main
//      preference file over the defaults, the autogen texture specifications;
//   1  the planet's star catalogue into six display lists by brightness;
//   2  the fixed world textures and the texture-resolution watch (start-up,
//      then every frame while no window is open);
//   3  the planet's sky and light colour tables;
//   4  the region's terrain mesh and land textures.
#pragma once

#include <array>
#include <string>
#include <vector>

void init_world_rendering(int type);
// Loads texture `index` now if its load was put off until it is first
// needed (the runways', the sea's and the moon's many images, and the
// world's images a day at an airport never shows); nothing otherwise.
// Called before the texture's user sets its drawing state, and never while
// a display list is being compiled.
void need_texture(int index);

// The star catalogue at `path` into ren.DL_stars (needs a GL context); the
// number of stars added, -1 when the file is missing or its header fails.
int read_star_catalogue(const std::string& path);

// The stars of a catalogue's text (from offset c to c_max, after its
// header) by brightness band, brightest first; made[n] says whether band n's
// list was opened. Never reads at or past c_max.
struct star_lists {
  bool made[6] = {};
  std::vector<std::array<float, 3>> band[6];
};
star_lists parse_star_catalogue(const unsigned char* a, int c, int c_max);

// The sky and light tables of condition k from the two images (paths
// relative to the texture folder); false, with the tables left as they
// were, when an image is missing or too small.
bool load_sky_condition(int k, const std::string& sky_path, const std::string& light_path);

// Restarts the texture-resolution watch as at program start (tests).
void world_rendering_reset_watch();
