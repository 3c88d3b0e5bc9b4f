// The legacy panel's globe: the whole planet in a small perspective view,
// turned so the aircraft's position faces the viewer with north up, and the
// aircraft's top-view silhouette over the centre, turned to its heading.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/ui/world_map_window.h"

namespace {

// The globe view's near and far planes; the far one passes through the
// planet's centre, so only the near hemisphere is drawn.
constexpr float NEAR_DIM = 1.0f, CLIP_DIM = 10.0f;
// The user aircraft's top-view silhouette.
constexpr int SILHOUETTE_TEX = 180;

// The globe's own light and fog, whatever the scenery or an earlier display
// left: a light from the viewer, so the point under the aircraft shows the
// map's own colour, and fog that darkens the globe toward its rim.
void globe_light_and_fog() {
  const GLfloat ambient[4] = {0.25f, 0.25f, 0.25f, 1.0f}, diffuse[4] = {0.75f, 0.75f, 0.75f, 1.0f};
  const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f}, toward_viewer[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  // Set under an identity model-view: the position is in eye space.
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightfv(GL_LIGHT0, GL_POSITION, toward_viewer);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, none);
  glFogf(GL_FOG_START, CLIP_DIM - 1.0f);
  glFogf(GL_FOG_END, CLIP_DIM);
}

}  // namespace

void OLD_update_planet() {
  const float d = 95.0f * legacy_scale();
  const float x = mnw.win_x, y = mnw.win_y;
  const int globe = planet_map_list();

  // The light, the fog and the material the globe sets are put back
  // afterwards, as the rest of the frame expects them.
  glPushAttrib(GL_LIGHTING_BIT | GL_FOG_BIT);
  OGL_viewport(3, -1, -1, 1, 1, x - d, y - d, x + d, y + d, NEAR_DIM, CLIP_DIM, 6);
  globe_light_and_fog();
  glTranslatef(0.0f, 0.0f, -CLIP_DIM);
  glRotatef((float)legacy_finite((float)flt[0].dob_lat), 1.0f, 0.0f, 0.0f);
  glRotatef(-(float)legacy_finite((float)flt[0].dob_lon) - 90.0f, 0.0f, 1.0f, 0.0f);
  OGL_setstate(0, 1, 2, 4, 9, 0);
  OGL_setcolorINDEX(45, 1.0f);
  if (globe != 0) {
    glCallList((GLuint)globe);
    // The list binds the map's images behind the kit's bind cache.
    OGL_state_changed();
  }
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

  OGL_setstate(0, 1, 2, 5, 9, 0);
  OGL_bind(SILHOUETTE_TEX, 0);
  OGL_setcolorINDEX(10, 1.0f);
  glPushMatrix();
  glTranslatef(x, y, 0.0f);
  glRotatef(-legacy_finite(flt[0].psi), 0.0f, 0.0f, 1.0f);
  glNormal3f(0.0f, 0.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-10, -10);
  glTexCoord2f(0, 1);
  glVertex2f(-10, 10);
  glTexCoord2f(1, 1);
  glVertex2f(10, 10);
  glTexCoord2f(1, 0);
  glVertex2f(10, -10);
  glEnd();
  glPopMatrix();

  glPopAttrib();
  // The pop may have turned lighting and fog back as they were.
  OGL_state_changed();
}
