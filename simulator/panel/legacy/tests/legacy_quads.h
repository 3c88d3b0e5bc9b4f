// The legacy drawing tests' view of what a call drew: each recorded quad
// with the model-view matrix applied, its texel rectangle and its colour.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "frame/tests/gl_record.h"

namespace legacy_quads {

struct quad {
  std::array<std::array<float, 2>, 4> xy;  // screen corners
  float s1, t1, s2, t2;                    // texels of the first and third corners
  std::array<float, 4> colour;
  float xmin() const { return std::min({xy[0][0], xy[1][0], xy[2][0], xy[3][0]}); }
  float xmax() const { return std::max({xy[0][0], xy[1][0], xy[2][0], xy[3][0]}); }
  float ymin() const { return std::min({xy[0][1], xy[1][1], xy[2][1], xy[3][1]}); }
  float ymax() const { return std::max({xy[0][1], xy[1][1], xy[2][1], xy[3][1]}); }
};

// Every recorded primitive of four vertices, as a quad.
inline std::vector<quad> drawn() {
  std::vector<quad> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    if (p.v.size() != 4) continue;
    quad q{};
    const auto& m = p.modelview;
    for (size_t k = 0; k < 4; k++) {
      const gl_record::vertex& v = p.v[k];
      q.xy[k] = {m[0] * v.x + m[4] * v.y + m[12], m[1] * v.x + m[5] * v.y + m[13]};
    }
    q.s1 = p.v[0].s * 512, q.t1 = p.v[0].t * 512, q.s2 = p.v[2].s * 512, q.t2 = p.v[2].t * 512;
    q.colour = p.colour;
    out.push_back(q);
  }
  return out;
}

}  // namespace legacy_quads
