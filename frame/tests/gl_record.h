// What the drawing code hands to OpenGL, recorded on the way through: the
// test program is linked with the OpenGL calls below wrapped, and every call
// is passed on to OpenGL after it is recorded. Tests read positions, texture
// coordinates, colours and how often a state is switched without depending
// on how the rasteriser fills pixels.
#pragma once

#include <GL/gl.h>

#include <array>
#include <vector>

namespace gl_record {

struct vertex {
  float x, y, z, s, t;
};
struct primitive {
  GLenum mode;
  std::vector<vertex> v;
  std::vector<std::array<float, 3>> normals;  // every normal set inside it
  std::array<float, 16> modelview;            // the model-view matrix it was drawn with
  std::array<float, 4> colour;                // the colour last set before it
};

struct log {
  std::vector<primitive> prims;
  std::vector<std::array<float, 4>> colours;
  int enables = 0, disables = 0, binds = 0;
  // Each bind: the texture name and how many primitives were drawn before it.
  std::vector<std::array<unsigned, 2>> bound;
  std::vector<std::array<double, 6>> ortho, frustum;
  std::vector<std::array<int, 4>> viewport, scissor;
};

// Starts a new record; the calls before are forgotten.
void start();
// The record so far.
const log& got();

}  // namespace gl_record
