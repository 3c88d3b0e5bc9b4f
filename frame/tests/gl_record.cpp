/*
 * Sits between the drawing code and OpenGL: the linker's wrap option sends each listed call to its
 * __wrap_ function, which notes the arguments in g_log and then calls the __real_ one. A primitive
 * is opened by glBegin and filled by the vertex and normal calls until glEnd. Current colour and
 * texture coordinates are kept aside, because OpenGL carries them from one primitive to the next.
 */
#include "frame/tests/gl_record.h"

namespace gl_record {
namespace {
log g_log;
float g_s = 0.0f, g_t = 0.0f;
std::array<float, 4> g_colour = {1, 1, 1, 1};
bool g_in_prim = false;
void add_vertex(float x, float y, float z) {
  if (g_in_prim) g_log.prims.back().v.push_back({x, y, z, g_s, g_t});
}
}  // namespace

// Colour and texture coordinates survive a restart, as they do in OpenGL. Call it outside glBegin
// and glEnd: g_in_prim stays set, and add_vertex would then use back() on an empty list.
void start() { g_log = log(); }
const log& got() { return g_log; }

}  // namespace gl_record

using namespace gl_record;

extern "C" {
void __real_glBegin(GLenum);
void __real_glEnd();
void __real_glVertex2f(GLfloat, GLfloat);
void __real_glVertex3f(GLfloat, GLfloat, GLfloat);
void __real_glVertex3fv(const GLfloat*);
void __real_glTexCoord2f(GLfloat, GLfloat);
void __real_glNormal3f(GLfloat, GLfloat, GLfloat);
void __real_glColor4f(GLfloat, GLfloat, GLfloat, GLfloat);
void __real_glEnable(GLenum);
void __real_glDisable(GLenum);
void __real_glBindTexture(GLenum, GLuint);
void __real_glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
void __real_glFrustum(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
void __real_glViewport(GLint, GLint, GLsizei, GLsizei);
void __real_glScissor(GLint, GLint, GLsizei, GLsizei);

void __wrap_glBegin(GLenum mode) {
  g_log.prims.push_back({mode, {}, {}, {}, g_colour});
  // Read before the real glBegin, since OpenGL refuses glGetFloatv between glBegin and glEnd.
  glGetFloatv(GL_MODELVIEW_MATRIX, g_log.prims.back().modelview.data());
  g_in_prim = true;
  __real_glBegin(mode);
}
void __wrap_glEnd() {
  g_in_prim = false;
  __real_glEnd();
}
void __wrap_glVertex2f(GLfloat x, GLfloat y) {
  add_vertex(x, y, 0.0f);
  __real_glVertex2f(x, y);
}
void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  add_vertex(x, y, z);
  __real_glVertex3f(x, y, z);
}
void __wrap_glVertex3fv(const GLfloat* v) {
  add_vertex(v[0], v[1], v[2]);
  __real_glVertex3fv(v);
}
void __wrap_glTexCoord2f(GLfloat s, GLfloat t) {
  g_s = s;
  g_t = t;
  __real_glTexCoord2f(s, t);
}
void __wrap_glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  if (g_in_prim) g_log.prims.back().normals.push_back({x, y, z});
  __real_glNormal3f(x, y, z);
}
void __wrap_glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  g_log.colours.push_back({r, g, b, a});
  g_colour = {r, g, b, a};
  __real_glColor4f(r, g, b, a);
}
void __wrap_glEnable(GLenum what) {
  g_log.enables++;
  __real_glEnable(what);
}
void __wrap_glDisable(GLenum what) {
  g_log.disables++;
  __real_glDisable(what);
}
void __wrap_glBindTexture(GLenum target, GLuint tex) {
  g_log.binds++;
  // The count is also the index of the next primitive: bind, one quad, bind gives 0 and then 1.
  g_log.bound.push_back({tex, (unsigned)g_log.prims.size()});
  __real_glBindTexture(target, tex);
}
void __wrap_glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  g_log.ortho.push_back({l, r, b, t, n, f});
  __real_glOrtho(l, r, b, t, n, f);
}
void __wrap_glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  g_log.frustum.push_back({l, r, b, t, n, f});
  __real_glFrustum(l, r, b, t, n, f);
}
void __wrap_glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
  // Calls append, so the last entry is the viewport in force.
  g_log.viewport.push_back({x, y, w, h});
  __real_glViewport(x, y, w, h);
}
void __wrap_glScissor(GLint x, GLint y, GLsizei w, GLsizei h) {
  g_log.scissor.push_back({x, y, w, h});
  __real_glScissor(x, y, w, h);
}
}
