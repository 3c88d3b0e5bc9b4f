// The object pass of the ground: the objects the scenery files placed in the
// visible cells, then what the land textures grow (autogen), all drawn with
// night lighting at dusk, in poor visibility or under a low overcast.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/render/autogen.h"
#include "simulator/render/frame.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"

namespace {

void unit1_env(GLint mode) {
  if (!ogl_ext::glActiveTextureARB || ren.num_tex_units < 2) return;
  ogl_ext::glActiveTextureARB(GL_TEXTURE1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  ogl_ext::glActiveTextureARB(GL_TEXTURE0);
}

}  // namespace

void plot_cus_spec() {
  ag_tally = autogen_tally{};
  const int use_lites = autogen_night_lighting();
  OGL_poly_offset(1);
  if (use_lites) unit1_env(GL_ADD);
  glShadeModel(GL_FLAT);
  objects_batch_begin();
  for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
    for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
      if (i < 0 || j < 0 || i >= GRID_NI || j >= GRID_NJ || !ter_inrange[i][j]) continue;
      for (const vec_ins_struct& o : buc.at(i, j).vec_ins)
        plot_build_obj(o.mod, 0, o.xyzpsi[0], o.xyzpsi[1], o.xyzpsi[2], o.xyzpsi[3], 0, 0, use_lites, 1, 1);
    }
  objects_batch_end();
  if (ren.aglevel != 0) autogen_draw_objects(use_lites);
  if (use_lites) unit1_env(GL_MODULATE);
  glShadeModel(GL_SMOOTH);
  if (ren.aglevel != 0) {
    if (use_lites) autogen_draw_lights();
    autogen_draw_trees();
    autogen_draw_forest();
    // Road cars move once a frame, however many views the frame renders.
    if (frame_render_index == 0) {
      const ag_window w = autogen_window(ren.agdist);
      autogen_move_road_cars(w.i2 + 1, w.j2 + 1);
    }
  }
  OGL_poly_offset(0);
  if (set.drawobjects && env.planet == 0) autogen_airport_edges();
}
