// The object pass of the ground: the objects the scenery files placed in the
// visible cells, drawn with night lighting at dusk, in poor visibility or
// under a low overcast.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/scenery.h"

namespace {

int night_lighting() {
  if (ren.lite_rat_on > 0.0f) return 1;
  if (atm.vis_rep * con.mtrstonm < 5.0f) return 1;
  if (atm.cld_type[0] == 5) {
    float elev = 0.0f;
    if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) elev = vec_apt[msc.loc_apt_wrl].h;
    if (atm.base_h_MSL[0] < elev + 2000.0f * con.fttomtrs) return 1;
  }
  return 0;
}

void unit1_env(GLint mode) {
  if (!ogl_ext::glActiveTextureARB || ren.num_tex_units < 2) return;
  ogl_ext::glActiveTextureARB(GL_TEXTURE1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  ogl_ext::glActiveTextureARB(GL_TEXTURE0);
}

}  // namespace

void plot_cus_spec() {
  const int use_lites = night_lighting();
  OGL_poly_offset(1);
  if (use_lites) unit1_env(GL_ADD);
  glShadeModel(GL_FLAT);
  for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
    for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
      if (i < 0 || j < 0 || i >= GRID_NI || j >= GRID_NJ || !ter_inrange[i][j]) continue;
      for (const vec_ins_struct& o : buc[i][j].vec_ins)
        plot_build_obj(o.mod, 0, o.xyzpsi[0], o.xyzpsi[1], o.xyzpsi[2], o.xyzpsi[3], 0, 0, use_lites, 1, 1);
    }
  if (use_lites) unit1_env(GL_MODULATE);
  glShadeModel(GL_SMOOTH);
  OGL_poly_offset(0);
}
