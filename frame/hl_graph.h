// The drawing kit: the colour table and how a colour reaches OpenGL, the
// state switch, the bound-texture cache, the 2-D projection and the 2-D
// primitives the frame draws with. Positions are virtual-screen units
// relative to the current window's corner (mnw.win_x, mnw.win_y).
#pragma once

#include <GL/gl.h>

#include <string>

// Colour table.
void OGL_assigncolor(int index, float r, float g, float b);
void OGL_setcolorINDEX(int index, float a);
void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light);

// State switch: fog 0 on / 1 off; tex units 0..4; lit 2 on / 3 off; al 4 none,
// 5 blend, 6 alpha test, 7 both; deR 8 depth test on / 9 off; deW 10 writes on.
void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW);
// Binds texture `tex` on unit `unit` unless the cache says it is bound there.
void OGL_bind(int tex, int unit);
extern int o_tex[4];

// Projection and viewport; dims 2 is the 2-D pass over the whole window.
void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom);
// Ends a frame: the colour back to white, then the buffers swapped.
void OGL_sbuf();

// 2-D primitives.
void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy);
void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB);
// Text in the bitmap font; drawn once the font exists.
void OGL_string(int color, float x, float y, const std::string& input, float dx, int charset);
// The background of the windows.
void OGL_plot_background();

// The multitexture entry points, fetched from the driver at start-up (null
// when it has none). They live in their own namespace because the OpenGL
// headers declare functions of these names.
namespace ogl_ext {
using PFN_ActiveTexture = void (*)(GLenum);
using PFN_MultiTexCoord2f = void (*)(GLenum, GLfloat, GLfloat);
using PFN_MultiTexCoord2fv = void (*)(GLenum, const GLfloat*);
extern PFN_ActiveTexture glActiveTextureARB;
extern PFN_MultiTexCoord2f glMultiTexCoord2fARB;
extern PFN_MultiTexCoord2fv glMultiTexCoord2fvARB;
}  // namespace ogl_ext
