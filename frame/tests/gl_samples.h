// The pixels a drawing lets through, counted by the graphics library with an
// occlusion query: what a benchmark of a pass shows beside its time, so that
// a pass drawing nothing on screen is seen for what it is.
#pragma once

#include <GL/gl.h>

#include "platform/linux/os.h"

namespace gl_samples {

// The samples `draw` passes, or -1 when the library offers no queries.
template <class Draw>
long passed(Draw&& draw) {
  using gen_t = void (*)(GLsizei, GLuint*);
  using del_t = void (*)(GLsizei, const GLuint*);
  using begin_t = void (*)(GLenum, GLuint);
  using end_t = void (*)(GLenum);
  using get_t = void (*)(GLuint, GLenum, GLuint*);
  auto gen = reinterpret_cast<gen_t>(OS_gl_proc_address("glGenQueries"));
  auto del = reinterpret_cast<del_t>(OS_gl_proc_address("glDeleteQueries"));
  auto begin = reinterpret_cast<begin_t>(OS_gl_proc_address("glBeginQuery"));
  auto end = reinterpret_cast<end_t>(OS_gl_proc_address("glEndQuery"));
  auto get = reinterpret_cast<get_t>(OS_gl_proc_address("glGetQueryObjectuiv"));
  if (!gen || !del || !begin || !end || !get) return -1;
  constexpr GLenum kSamplesPassed = 0x8914, kQueryResult = 0x8866;
  GLuint q = 0, n = 0;
  gen(1, &q);
  begin(kSamplesPassed, q);
  draw();
  end(kSamplesPassed);
  get(q, kQueryResult, &n);
  del(1, &q);
  return (long)n;
}

}  // namespace gl_samples
