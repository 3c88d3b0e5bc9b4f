// The flight-path view: the whole scenery region as a lit, fogged model seen
// from outside, circled by the arrow keys, with the recorded flight over it.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/windows.h"

namespace {

// Cells of the region grid, Earth and Mars.
constexpr int kRegnImax[2] = {450, 384}, kRegnJmax[2] = {400, 320};

}  // namespace

// Paints a sky-coloured backdrop in window coordinates, then draws the lit, fogged terrain and the
// flight path over it, and the caption last.
void manage_thr() {
  BTN_fillwin(1, 15);
  const float x1 = 10.0f, y1 = 10.0f, x2 = mnw.win_dx - 10.0f, y2 = mnw.win_dy - 30.0f;
  const float dx = env.hi_x - env.lo_x, dz = env.hi_z - env.lo_z;
  // The view distances scale with the region's diagonal: sides of 300 and 400 give 500, so clipdis
  // is 750, neardis 0.075 and viewdis 187.5.
  const float clipdis = 1.5f * std::sqrt(dx * dx + dz * dz);
  const float neardis = clipdis * 0.0001f, viewdis = clipdis * 0.25f;

  const unsigned char* sky = ren.raw_sky_256[0][5][6][11];
  float r = sky[0] / 255.0f, gr = sky[1] / 255.0f, b = sky[2] / 255.0f;
  if (ren.night_vision_on) {
    // Night vision sums the channels into green, capped at 1: 0.2, 0.3 and 0.4 give 0.9.
    gr = fltlim(r + gr + b, 0.0f, 1.0f);
    r = b = 0.0f;
  }
  OGL_setstate(1, 0, 3, 4, 9, 0);
  OGL_setcolorRGBA(r, gr, b, 1.0f, 0);
  glBegin(GL_QUADS);
  glVertex2f(mnw.win_x + x1, mnw.win_y + y1);
  glVertex2f(mnw.win_x + x2, mnw.win_y + y1);
  glVertex2f(mnw.win_x + x2, mnw.win_y + y2);
  glVertex2f(mnw.win_x + x1, mnw.win_y + y2);
  glEnd();

  // Without a region there is nothing to look at, and no frustum to make.
  if (std::isfinite(clipdis) && clipdis > 0.0f) {
    OGL_viewport(3, -1.0f, -1.0f, 1.0f, 1.0f, mnw.win_x + x1, mnw.win_y + y1, mnw.win_x + x2, mnw.win_y + y2,
                 neardis, clipdis, 1.0f);
    // GL applies these to a vertex in reverse order, so the model turns about its own origin and
    // the push back stays along the line of sight.
    glTranslatef(0.0f, 0.0f, -viewdis);
    glRotatef(ren.circ_the_rad * con.radtodeg, 1.0f, 0.0f, 0.0f);
    glRotatef(ren.circ_psi_rad * con.radtodeg, 0.0f, 1.0f, 0.0f);
    const float fog[4] = {r, gr, b, 1.0f};
    glFogfv(GL_FOG_COLOR, fog);
    glFogf(GL_FOG_START, 0.2f * clipdis);
    // Linear fog is full at the far plane and has the backdrop's colour, so terrain fades out
    // before it is clipped.
    glFogf(GL_FOG_END, clipdis);
    const float half[4] = {0.5f, 0.5f, 0.5f, 1.0f}, pos[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, half);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, half);
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    OGL_setstate(1, 0, 3, 4, 9, 10);
    glClear(GL_DEPTH_BUFFER_BIT);
    const int p = intlim(env.planet, 0, 1);
    // The plot bounds are shared state: saved here, widened to the whole grid (inclusive, 0 to 449
    // by 0 to 399 for Earth), and restored after the terrain call.
    const int i1 = ren.i1_plot, j1 = ren.j1_plot, i2 = ren.i2_plot, j2 = ren.j2_plot;
    ren.i1_plot = 0;
    ren.i2_plot = kRegnImax[p] - 1;
    ren.j1_plot = 0;
    ren.j2_plot = kRegnJmax[p] - 1;
    SIM_terrain_whole_region();
    ren.i1_plot = i1;
    ren.j1_plot = j1;
    ren.i2_plot = i2;
    ren.j2_plot = j2;
    SIM_flight_path_3d();
  }
  // Runs even when the model was skipped, so the caption still appears.
  OGL_setstate(1, 0, 3, 4, 9, 0);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_string(42, 20.0f, 20.0f, stl.text[288], 9999.0f, 100);
}
