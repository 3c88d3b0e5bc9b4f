// The editor's rendering set-up: the sea's images for the map's water, and
// the loaded file's mesh with its land textures and the transition layers
// where textures meet, which the map draws when textures are shown.
#include <cstdio>
#include <string>

#include "frame/hl_bitmap.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"

namespace {
int water_res = -99;  // the texture resolution the sea's images were loaded at
// the square and resolution the land textures were loaded for
float mesh_lat = -999.0f, mesh_lon = -999.0f;
int mesh_res = -99;
}

void init_world_rendering(int type) {
  if (type == 2) {
    if (mnw.tex_res == water_res) return;
    water_res = mnw.tex_res;
    static const char* const states[7] = {"1 Calm:",     "2 Smooth:",     "3 Slight:", "4 Moderate:",
                                          "5 Rough:",    "6 Very Rough:", "7 High:"};
    char name[16];
    for (int s = 0; s < 7; s++)
      for (int n = 0; n < 16; n++) {
        std::snprintf(name, sizeof name, "sea%02d.bmp", n + 1);
        OGL_texbmp(tex_load, 251 + 16 * s + n, -108, std::string("terrain:water -90+90 -180+180:") + states[s] + name);
      }
  } else if (type == 4) {
    // Every pass of the editing modes: the slots and layers follow the
    // edits; the textures load only for a new square or resolution, or for
    // a slot painted in that has none yet, and the texture folders' listing
    // leaves the file dialog's folder where the user left it.
    static bool has[49];
    mesh_normals_and_slots(has);
    bool load = env.lat_sou != mesh_lat || env.lon_wes != mesh_lon || mnw.tex_res != mesh_res;
    for (int t = 0; t < ren.num_land_texes && t < 49 && !load; t++)
      load = has[t] && !ren.tex_is_water[t] && ren.tex_vram[t] == 0;
    if (load) {
      mesh_lat = env.lat_sou;
      mesh_lon = env.lon_wes;
      mesh_res = mnw.tex_res;
      const std::string folder = wrk_path;
      load_region_texture_set(has);
      wrk_path = folder;
    }
    build_border_layers();
  }
}
