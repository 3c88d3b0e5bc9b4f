// The drawing kit every drawing subsystem draws through: the colour table and
// how a colour reaches OpenGL, the state switch, the bound-texture cache,
// projections and scissoring, the 2-D and 3-D primitives, the window
// background, screenshots, and text and numbers in the bitmap font.
//
// 2-D positions are virtual-screen units relative to the current window's
// corner (mnw.win_x, mnw.win_y); 3-D positions are in the current modelview
// frame. Colours are numbers into col_rgb (0..93). Main thread only; nothing
// here allocates, and texture unit 0 is the active unit after every call.
// The per-vertex and per-glyph calls are inline in frame/hl_ogl.h.
#pragma once

#include <GL/gl.h>

#include <string>

// ---- colour ------------------------------------------------------------------------

void OGL_assigncolor(int index, float r, float g, float b);
// Colour `index` at alpha `a`: colours 0..40 dimmed by the manual lighting; in
// the simulator the alpha factor and night vision apply. Above 0.99 opaque.
void OGL_setcolorINDEX(int index, float a);
// The same rule for a given colour; `is_light` non-zero: not dimmed.
void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light);
// The colour OGL_setcolorRGBA sets for a light (r, g, b, a): the simulator's
// alpha factor and night vision applied.
void OGL_final_rgba(float r, float g, float b, float a, float rgba[4]);
// The colour at `rat` (0..1) of the black-red-orange-yellow-green-blue-violet
// spectrum, at the current alpha.
void OGL_spectrum_rgb(float rat);
// The spectrum's seven stops.
extern float col_r[7], col_g[7], col_b[7];

// ---- state -------------------------------------------------------------------------

// State switch: fog 0 on / 1 off; tex units 0..4; lit 2 on / 3 off; al 4 none,
// 5 blend, 6 alpha test, 7 both; deR 8 depth test on / 9 off; deW 10 writes
// on, else off. Changes only what differs from the kit's own record of the
// state (OpenGL is never asked); leaves colour 45 (white) current.
void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW);
// Announces a change of the switched state, of the texture bindings or of
// the active unit made without the kit (a new context, a direct OpenGL
// call): the kit forgets what it knew and sets everything again on its next
// switch and bind.
void OGL_state_changed();
// The switched state and bindings where the record and OpenGL differ, as a
// readable list; empty when they agree. Asks OpenGL: for tests and for the
// once-a-frame check of debug builds.
std::string OGL_state_check();
// Binds texture `tex` on unit `unit` (0..3) unless the cache says it is bound
// there. Every bind in the system goes through here.
void OGL_bind(int tex, int unit);
// The texture last bound on each unit through OGL_bind; -1 none.
extern int o_tex[4];
// True while the pass's drawing reaches no pixel (a test's thinned pass,
// with the rasteriser discarding everything): the costliest drawing may
// then leave out the vertices and lists it sends, and only those: whatever
// it computes, binds or switches, and the matrices, stay as in a drawn pass
// (the current colour, normal and texture coordinate the vertices would
// have left aside: every primitive sets its own).
extern bool ogl_pixels_unread;
// Light 0's and the front material's specular colour (spec, spec, spec, 1),
// shininess 128.
void OGL_setspec(float spec);
// 0: no polygon offset; else filled polygons pulled toward the viewer by
// factor -5 * amount.
void OGL_poly_offset(int amount);
// Clips drawing to a window-relative rectangle until OGL_scissors_end; no nesting.
void OGL_scissors(float x, float y, float dx, float dy);
void OGL_scissors_end();

// Projection and viewport. dims 2: the 2-D pass over the whole window (the
// other arguments but zoom are ignored). dims 3: the rat_ values are the
// frustum's edge slopes, the pix_ values a rectangle in virtual-screen units.
void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom);
// Ends a frame: the colour back to white, then the buffers swapped.
void OGL_sbuf();

// ---- 2-D primitives (window-relative; no depth, lighting or fog) ----------------------

void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2);
// Batches of one-pixel lines, each of one colour, drawn inside the rectangle
// (x, y, dx, dy) and clipped to it. They are drawn into an image in memory
// and shown as one textured rectangle through texture index `tex`: a
// software rasteriser spends tens of milliseconds on tens of thousands of
// GL lines, and a few on this.
struct OGL_line_batch {
  int color;
  const float* xy;  // segment k from (xy[4k], xy[4k + 1]) to (xy[4k + 2], xy[4k + 3])
  int segments;
};
void OGL_lines_image(int tex, float x, float y, float dx, float dy, const OGL_line_batch* batches,
                     int count);
// A filled rectangle with its lower-left corner at (x, y).
void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy);
// The outline of that rectangle, on its inside pixels.
void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy);
void OGL_framecircle(int color, float x, float y, float r);
// Black at opacity `rat` between two corners: a dark backing for text.
void OGL_grayrect(float x1, float y1, float x2, float y2, float rat);
void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB);

// The state, colour and texture of OGL_2dquad without the quad: for callers
// that draw many quads of one texture and colour in a row (tiled frames),
// each then given with OGL_2drect_st.
void OGL_2dquad_state(int tex, int col, float alp, int num_tex, int alB);

// ---- 3-D primitives (the caller has set the state) -----------------------------------

// The vertices of one quad with its normal; the caller has begun quads.
void OGL_3dquad(float* xyzn1, float* xyzn2, float* xyzn3, float* xyzn4);
void OGL_3dquad_st(float* xyz1, float* xyz2, float* xyz3, float* xyz4, float s1, float t1,
                   float s2, float t2);
void OGL_3dquad_range(float* xyz1, float* xyz2, float* xyz3, float* xyz4, float xmin, float zmin,
                      float xrange, float zrange, float s1, float t1, float s2, float t2);
// A textured box standing on (x, y, z), turned by -the degrees about z.
void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2,
              float t1, float t2, float the);
// A textured wheel about the local x axis.
void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer,
              float rotation);

// ---- whole screen ------------------------------------------------------------------

// Fills the window margins and draws the background texture 480.
void OGL_plot_background();
// Which of the nine panel images of the simulator's aircraft the current view
// shows behind it (ren.view_type_act; the lit forward panel when the cockpit
// lights are on and it exists).
int background_slot();
// Writes the centre of the frame (1024 wide, at most 1024 high) as the next
// numbered "screenshot_N.bmp" in the program folder.
void OGL_screenshot();
// Number of the last screenshot; -1 before the first of the run.
extern int shot;

// ---- text and numbers in the bitmap font -----------------------------------------------
// Character sets: 100 proportional, 101 and 102 monospaced at 6 and 10 units,
// 103 Korean (two bytes a glyph).

// Prepares drawing in a set: state, colour and the font's sheet bound. Writes
// the first cell's texel origin and the cell size; returns the pitch (0 for 100).
int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix,
               float* dt_pix);
// The width of a string in set 100.
float str_dx(const std::string& str);
// Draws `input` from the window-relative point (x, y); lines wrap after a
// space, '-', '/' or ':' when the next word would pass x + dx, and at line
// feeds; dx 9999 or more: one line.
void OGL_string(int color, float x, float y, const std::string& input, float dx, int charset);
// Draws `input` in `dig` digit positions of which the last `dec` are
// decimals, with leading zeros and thousands commas; too large a number shows
// as m.mmxE. Set 101 or 102 only.
void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset);
// `cs` in set 100 centred on x over a dark translucent box.
void gray_string(int color, float x, float y, const std::string& cs);

// ---- multitexture entry points ----------------------------------------------------------

// Fetched from the driver at start-up (null when it has none). They live in
// their own namespace because the OpenGL headers declare functions of these names.
namespace ogl_ext {
using PFN_ActiveTexture = void (*)(GLenum);
using PFN_MultiTexCoord2f = void (*)(GLenum, GLfloat, GLfloat);
using PFN_MultiTexCoord2fv = void (*)(GLenum, const GLfloat*);
extern PFN_ActiveTexture glActiveTextureARB;
extern PFN_MultiTexCoord2f glMultiTexCoord2fARB;
extern PFN_MultiTexCoord2fv glMultiTexCoord2fvARB;
}  // namespace ogl_ext
