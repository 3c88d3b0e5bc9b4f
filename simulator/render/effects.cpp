// The recorded flight path, the waving figure and the instrument light.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/scenery.h"

namespace {
float xyz_o[3];
}

void plot_flight_path_3d() {
  OGL_setstate(0, 0, 3, 5, 8, 10);
  glBegin(GL_LINE_STRIP);
  for (int c = 0; c < PATH_SNAPS; c++) {
    // The slots are treated as a ring, so slot 0 looks back to the last one; with 100 slots, c = 0
    // gives loc = 99.
    const int loc = c == 0 ? PATH_SNAPS - 1 : c - 1;
    const bool rec = pat.snap[c].chr_dat[0] != 0, rec_loc = pat.snap[loc].chr_dat[0] != 0;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, pat.snap[c].lat_lon_ele[0], pat.snap[c].lat_lon_ele[1],
                           pat.snap[c].lat_lon_ele[2]);
    xyz_o[0] = (float)x, xyz_o[1] = (float)y, xyz_o[2] = (float)z;
    // A point is drawn only if its predecessor is recorded too, so the first point after a gap is
    // left out.
    if (rec && rec_loc) {
      OGL_setcolorINDEX(c % 3 == 0 ? 19 : 17, 0.5f);
      glVertex3fv(xyz_o);
    } else if (rec != rec_loc) {
      // A change between recorded and unrecorded ends the strip, or a line would bridge the gap.
      glEnd();
      glBegin(GL_LINE_STRIP);
    }
  }
  glEnd();
}

void OGL_person(float x, float y, float z, float psi, float wave_offset) {
  OGL_bind(195, 0);
  glPushMatrix();
  glTranslatef(x, y, z);
  // The negative y axis makes a growing psi turn the figure clockwise seen from above, about its
  // own origin because the translation comes first.
  glRotatef(psi, 0, -1, 0);
  // Swings between 15 and 75; a wave_offset of 0.1 advances the phase by 1.6 radians, so figures
  // with different offsets wave out of step.
  const float wave = 45.0f + 30.0f * std::sin(8.0f * (2.0f * wave_offset + mnw.totl_time));
  OGL_cube(0.0f, 1.7f, -0.05f, 0.2f, 0.2f, 0.25f, 0.0f, 0.75f, 0.8f, 1.0f, 0.0f);
  OGL_cube(0.0f, 1.6f, 0.0f, 0.15f, 0.1f, 0.15f, 0.0f, 0.75f, 0.75f, 0.8f, 0.0f);
  OGL_cube(0.0f, 0.8f, 0.0f, 0.4f, 0.8f, 0.25f, 0.0f, 0.75f, 0.35f, 0.75f, 0.0f);
  OGL_cube(-0.2f, 1.55f, 0.0f, 0.15f, -0.75f, 0.15f, 0.75f, 1.0f, 0.75f, 0.35f, 190.0f);
  OGL_cube(0.2f, 1.55f, 0.0f, 0.15f, -0.75f, 0.15f, 0.75f, 1.0f, 0.75f, 0.35f, wave);
  OGL_cube(-0.11f, 0.0f, 0.0f, 0.18f, 0.8f, 0.25f, 0.0f, 0.75f, 0.0f, 0.35f, 0.0f);
  OGL_cube(0.11f, 0.0f, 0.0f, 0.18f, 0.8f, 0.25f, 0.0f, 0.75f, 0.0f, 0.35f, 0.0f);
  glPopMatrix();
}

