// The rendering set-up of the world by set-up type: type 0 the defaults and
// the main preference file, type 4 the region's terrain mesh.
#include "simulator/render/world_rendering.h"

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "simulator/render/terrain.h"

void init_world_rendering(int type) {
  if (type == 0) {
    mnw.movie_dx = 320;
    mnw.movie_dy = 240;
    mnw.movie_framerate = 20.0f;
    handle_prefs(1, PRF_READ, gen_path);
  }
  if (type == 4) build_region_mesh();
}
