// A camera straight above the ground for the drawing tests: north up, ppm
// window pixels a metre, world (cx, cz) in the middle of a 1024 x 768
// window, the eye 500 m up.
#pragma once

#include <GL/gl.h>

inline void look_straight_down(float cx, float cz, float ppm) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-512 / ppm, 512 / ppm, -384 / ppm, 384 / ppm, 1, 2000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  glTranslatef(-cx, -500, -cz);
}
