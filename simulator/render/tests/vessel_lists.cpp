/*
 * Builds each display list by running its builder between glNewList and glEndList; the builders
 * and the ren fields that keep the list names must stay in matching order.
 */
#include "simulator/render/tests/vessel_lists.h"

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/render/render_services.h"

void make_vessel_lists(GLenum mode) {
  void (*build[4])() = {build_a_carr, build_a_frig, build_a_opla, build_a_orig};
  int* names[4] = {&ren.DL_carr, &ren.DL_frig, &ren.DL_opla, &ren.DL_orig};
  for (int k = 0; k < 4; k++) {
    // Set before glNewList, so these two calls are not recorded in the list.
    OGL_setstate(0, 1, 2, 4, 8, 10);
    OGL_bind(225, 0);
    *names[k] = (int)glGenLists(1);
    glNewList((GLuint)*names[k], mode);
    build[k]();
    glEndList();
    OGL_state_changed();
  }
}
