// A small anti-aliased painter for the instrument art: discs, rings, arcs,
// strokes, polygons and a stroke font of the project's own, drawn into an
// RGBA image whose coordinates are units from the image centre, y up.
//
// Edges are shaded by their distance to the pixel centre (one pixel of
// soft edge), polygons by 4 x 4 samples a pixel; every shape is painted
// over what lies there with its coverage as alpha.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct rgba {
  float r, g, b, a;
};
inline rgba col(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

constexpr float kPi = 3.14159265358979f;
inline float rad(float deg) { return deg * kPi / 180.0f; }

// A point at angle a (degrees clockwise from straight up) and radius r.
struct pt {
  float x, y;
};
inline pt polar(float a, float r) { return {r * std::sin(rad(a)), r * std::cos(rad(a))}; }

class canvas {
 public:
  canvas(int w, int h) : w_(w), h_(h), px_((std::size_t)w * h * 4, 0.0f) {}
  int w() const { return w_; }
  int h() const { return h_; }

  // Shifts where the origin lies (the centre by default), for strips whose
  // frames each have their own centre.
  void origin(float ox, float oy) {
    ox_ = ox;
    oy_ = oy;
  }
  void centre() { origin(w_ * 0.5f, h_ * 0.5f); }

  // Paints colour c with coverage `cov` at pixel (i, j), j counted from the top.
  void blend(int i, int j, rgba c, float cov) {
    if (i < 0 || j < 0 || i >= w_ || j >= h_ || cov <= 0.0f) return;
    float* d = &px_[((std::size_t)j * w_ + i) * 4];
    const float a = std::min(1.0f, cov) * c.a;
    const float out = a + d[3] * (1.0f - a);
    if (out <= 0.0f) return;
    for (int k = 0; k < 3; k++) d[k] = ((&c.r)[k] * a + d[k] * d[3] * (1.0f - a)) / out;
    d[3] = out;
  }
  // Clears a rectangle (units from the origin) to transparent.
  void clear_rect(float x0, float y0, float x1, float y1) {
    pixel_box(x0, y0, x1, y1, [&](int i, int j, float, float) {
      float* d = &px_[((std::size_t)j * w_ + i) * 4];
      d[0] = d[1] = d[2] = d[3] = 0.0f;
    });
  }
  // Cuts a disc out of everything painted so far (a clear window).
  void cut_disc(float cx, float cy, float r) {
    pixel_box(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, [&](int i, int j, float x, float y) {
      const float keep = std::clamp(std::hypot(x - cx, y - cy) - r + 0.5f, 0.0f, 1.0f);
      px_[((std::size_t)j * w_ + i) * 4 + 3] *= keep;
    });
  }
  void cut_rect(float x0, float y0, float x1, float y1) {
    pixel_box(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](int i, int j, float x, float y) {
      const float in = box_cov(x, y, x0, y0, x1, y1);
      px_[((std::size_t)j * w_ + i) * 4 + 3] *= 1.0f - in;
    });
  }

  void disc(float cx, float cy, float r, rgba c) {
    pixel_box(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, [&](int i, int j, float x, float y) {
      blend(i, j, c, std::clamp(r - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f));
    });
  }
  // A ring between radii r0 and r1, between angles a0 and a1 (degrees
  // clockwise from up, a0 < a1); the whole ring when the span is 360 or more.
  void ring(float cx, float cy, float r0, float r1, rgba c, float a0 = 0.0f, float a1 = 360.0f) {
    const bool whole = a1 - a0 >= 360.0f;
    pixel_box(cx - r1 - 1, cy - r1 - 1, cx + r1 + 1, cy + r1 + 1, [&](int i, int j, float x, float y) {
      const float d = std::hypot(x - cx, y - cy);
      float cov = std::clamp(std::min(d - r0, r1 - d) + 0.5f, 0.0f, 1.0f);
      if (cov <= 0.0f) return;
      if (!whole) {
        const float a = std::atan2(x - cx, y - cy) * 180.0f / kPi;
        const float span = a1 - a0, rel = std::fmod(a - a0 + 720.0f, 360.0f);
        // Soft ends: the distance along the arc to the nearer end, in pixels.
        const float k = kPi / 180.0f * d;
        if (rel <= span)
          cov *= std::clamp(0.5f + std::min(rel, span - rel) * k, 0.0f, 1.0f);
        else
          cov *= std::clamp(0.5f - std::min(rel - span, 360.0f - rel) * k, 0.0f, 1.0f);
      }
      blend(i, j, c, cov);
    });
  }
  // A stroke of width w from (x0, y0) to (x1, y1) with round ends.
  void line(float x0, float y0, float x1, float y1, float w, rgba c) {
    const float r = w * 0.5f;
    pixel_box(std::min(x0, x1) - r - 1, std::min(y0, y1) - r - 1, std::max(x0, x1) + r + 1,
              std::max(y0, y1) + r + 1, [&](int i, int j, float x, float y) {
                blend(i, j, c, std::clamp(r - seg_dist(x, y, x0, y0, x1, y1) + 0.5f, 0.0f, 1.0f));
              });
  }
  // A stroke that stays on the pixel grid's own scale: no caps beyond the ends.
  void rect(float x0, float y0, float x1, float y1, rgba c) {
    pixel_box(x0 - 1, y0 - 1, x1 + 1, y1 + 1,
              [&](int i, int j, float x, float y) { blend(i, j, c, box_cov(x, y, x0, y0, x1, y1)); });
  }
  void rounded_rect(float x0, float y0, float x1, float y1, float r, rgba c) {
    pixel_box(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](int i, int j, float x, float y) {
      const float qx = std::max(std::fabs(x - (x0 + x1) * 0.5f) - ((x1 - x0) * 0.5f - r), 0.0f);
      const float qy = std::max(std::fabs(y - (y0 + y1) * 0.5f) - ((y1 - y0) * 0.5f - r), 0.0f);
      blend(i, j, c, std::clamp(r - std::hypot(qx, qy) + 0.5f, 0.0f, 1.0f) * box_cov(x, y, x0, y0, x1, y1));
    });
  }
  void polygon(const std::vector<pt>& p, rgba c) {
    if (p.size() < 3) return;
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const pt& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    pixel_box(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](int i, int j, float x, float y) {
      int in = 0;
      for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++) in += inside(p, x - 0.375f + sx * 0.25f, y - 0.375f + sy * 0.25f);
      blend(i, j, c, in / 16.0f);
    });
  }

  // ---- the stroke font --------------------------------------------------------------
  // Text of glyph height h (a capital's height), left end at x (or centred
  // on x when centred), baseline at y; stroke width sw; advance 0.75 h by default.
  float text(const std::string& s, float x, float y, float h, float sw, rgba c, bool centred = true,
             float advance = -1.0f) {
    const float adv = advance > 0.0f ? advance : h * 0.75f;
    const float width = adv * (float)s.size() - (adv - h * 0.55f);
    float left = centred ? x - width * 0.5f : x;
    for (char ch : s) {
      glyph(ch, left, y, h * 0.55f, h, sw, c);
      left += adv;
    }
    return width;
  }
  // One glyph in the box (x, y) .. (x + gw, y + gh).
  void glyph(char ch, float x, float y, float gw, float gh, float sw, rgba c);

  // The pixels as 8-bit RGBA rows from the top.
  std::vector<unsigned char> bytes() const {
    std::vector<unsigned char> out(px_.size());
    for (std::size_t k = 0; k < px_.size(); k++)
      out[k] = (unsigned char)std::lround(std::clamp(px_[k], 0.0f, 1.0f) * 255.0f);
    return out;
  }

 private:
  template <class F>
  void pixel_box(float x0, float y0, float x1, float y1, F f) {
    const int i0 = std::max(0, (int)std::floor(ox_ + x0)), i1 = std::min(w_ - 1, (int)std::ceil(ox_ + x1));
    const int j0 = std::max(0, (int)std::floor(oy_ - y1)), j1 = std::min(h_ - 1, (int)std::ceil(oy_ - y0));
    for (int j = j0; j <= j1; j++)
      for (int i = i0; i <= i1; i++) f(i, j, (float)i + 0.5f - ox_, oy_ - ((float)j + 0.5f));
  }
  static float seg_dist(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
    const float t = l2 > 0.0f ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - x0 - t * dx, y - y0 - t * dy);
  }
  static float box_cov(float x, float y, float x0, float y0, float x1, float y1) {
    const float cx = std::clamp(std::min(x + 0.5f, x1) - std::max(x - 0.5f, x0), 0.0f, 1.0f);
    const float cy = std::clamp(std::min(y + 0.5f, y1) - std::max(y - 0.5f, y0), 0.0f, 1.0f);
    return cx * cy;
  }
  static int inside(const std::vector<pt>& p, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
        in = !in;
    }
    return in ? 1 : 0;
  }

  int w_, h_;
  float ox_ = 0.0f, oy_ = 0.0f;
  std::vector<float> px_;
};

// ---- glyph outlines ----------------------------------------------------------------------
// Each glyph is a set of polylines in a unit box (x 0..1, y 0..1, y up);
// arcs are turned into short segments here.
using polyline = std::vector<pt>;

inline polyline arc(float cx, float cy, float rx, float ry, float a0, float a1, int n = 14) {
  // Angles in degrees counter-clockwise from +x, the usual way for outlines.
  polyline p;
  for (int k = 0; k <= n; k++) {
    const float a = rad(a0 + (a1 - a0) * (float)k / (float)n);
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}
inline polyline join(polyline a, const polyline& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::vector<polyline> glyph_lines(char ch) {
  switch (ch) {
    case '0': return {arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360, 28)};
    case '1': return {{{0.2f, 0.78f}, {0.55f, 1.0f}, {0.55f, 0.0f}}, {{0.2f, 0.0f}, {0.9f, 0.0f}}};
    case '2':
      return {join(arc(0.5f, 0.72f, 0.47f, 0.28f, 165, -30), polyline{{0.0f, 0.0f}, {1.0f, 0.0f}})};
    case '3':
      return {arc(0.48f, 0.75f, 0.44f, 0.25f, 155, -90), arc(0.48f, 0.27f, 0.5f, 0.27f, 90, -155)};
    case '4': return {{{0.72f, 0.0f}, {0.72f, 1.0f}, {0.0f, 0.3f}, {1.0f, 0.3f}}};
    case '5':
      return {join(polyline{{0.92f, 1.0f}, {0.12f, 1.0f}, {0.06f, 0.55f}},
                   arc(0.47f, 0.33f, 0.5f, 0.33f, 125, -155))};
    case '6':
      return {join(arc(0.55f, 0.5f, 0.45f, 0.5f, 60, 180), arc(0.5f, 0.3f, 0.45f, 0.3f, 180, 540, 24))};
    case '7': return {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.35f, 0.0f}}};
    case '8': return {arc(0.5f, 0.77f, 0.38f, 0.23f, 0, 360, 20), arc(0.5f, 0.27f, 0.47f, 0.27f, 0, 360, 22)};
    case '9':
      return {join(arc(0.5f, 0.7f, 0.45f, 0.3f, 0, 360, 24), arc(0.45f, 0.5f, 0.5f, 0.5f, 0, -120))};
    case 'A': return {{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, {{0.2f, 0.38f}, {0.8f, 0.38f}}};
    case 'B':
      return {{{0.0f, 0.0f}, {0.0f, 1.0f}},
              join(join(polyline{{0.0f, 1.0f}}, arc(0.6f, 0.76f, 0.32f, 0.24f, 90, -90)),
                   join(arc(0.62f, 0.26f, 0.38f, 0.26f, 90, -90), polyline{{0.0f, 0.0f}}))};
    case 'C': return {arc(0.55f, 0.5f, 0.5f, 0.5f, 45, 315, 20)};
    case 'D':
      return {join(join(polyline{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.4f, 1.0f}}, arc(0.4f, 0.5f, 0.6f, 0.5f, 90, -90)),
                   polyline{{0.0f, 0.0f}})};
    case 'E': return {{{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, 0.5f}, {0.75f, 0.5f}}};
    case 'F': return {{{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}, {{0.0f, 0.52f}, {0.75f, 0.52f}}};
    case 'G':
      return {join(arc(0.55f, 0.5f, 0.5f, 0.5f, 45, 345, 20), polyline{{1.0f, 0.45f}, {0.6f, 0.45f}})};
    case 'H': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}, {{0.0f, 0.5f}, {1.0f, 0.5f}}};
    case 'I': return {{{0.5f, 0.0f}, {0.5f, 1.0f}}, {{0.2f, 0.0f}, {0.8f, 0.0f}}, {{0.2f, 1.0f}, {0.8f, 1.0f}}};
    case 'J': return {join(polyline{{0.85f, 1.0f}}, arc(0.45f, 0.3f, 0.4f, 0.3f, 0, -180))};
    case 'K': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{1.0f, 1.0f}, {0.0f, 0.4f}}, {{0.3f, 0.58f}, {1.0f, 0.0f}}};
    case 'L': return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}};
    case 'M': return {{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.35f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
    case 'N': return {{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}};
    case 'O': return {arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360, 28)};
    case 'P':
      return {join(join(polyline{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.55f, 1.0f}}, arc(0.55f, 0.74f, 0.42f, 0.26f, 90, -90)),
                   polyline{{0.0f, 0.48f}})};
    case 'Q': return {arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360, 28), {{0.6f, 0.25f}, {1.0f, -0.1f}}};
    case 'R':
      return {join(join(polyline{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.55f, 1.0f}}, arc(0.55f, 0.74f, 0.42f, 0.26f, 90, -90)),
                   polyline{{0.0f, 0.48f}}),
              {{0.5f, 0.48f}, {1.0f, 0.0f}}};
    case 'S':
      return {join(arc(0.5f, 0.75f, 0.45f, 0.25f, 20, 270), arc(0.5f, 0.25f, 0.48f, 0.25f, 90, -160))};
    case 'T': return {{{0.0f, 1.0f}, {1.0f, 1.0f}}, {{0.5f, 1.0f}, {0.5f, 0.0f}}};
    case 'U': return {join(join(polyline{{0.0f, 1.0f}}, arc(0.5f, 0.35f, 0.5f, 0.35f, 180, 360)), polyline{{1.0f, 1.0f}})};
    case 'V': return {{{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}};
    case 'W': return {{{0.0f, 1.0f}, {0.22f, 0.0f}, {0.5f, 0.65f}, {0.78f, 0.0f}, {1.0f, 1.0f}}};
    case 'X': return {{{0.0f, 0.0f}, {1.0f, 1.0f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    case 'Y': return {{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}, {{0.5f, 0.5f}, {0.5f, 0.0f}}};
    case 'Z': return {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}};
    case '.': return {{{0.45f, 0.0f}, {0.55f, 0.0f}}};
    case ',': return {{{0.55f, 0.08f}, {0.35f, -0.2f}}};
    case ':': return {{{0.5f, 0.15f}, {0.5f, 0.2f}}, {{0.5f, 0.7f}, {0.5f, 0.75f}}};
    case '-': return {{{0.1f, 0.5f}, {0.9f, 0.5f}}};
    case '_': return {{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    case '+': return {{{0.1f, 0.5f}, {0.9f, 0.5f}}, {{0.5f, 0.15f}, {0.5f, 0.85f}}};
    case '=': return {{{0.1f, 0.32f}, {0.9f, 0.32f}}, {{0.1f, 0.68f}, {0.9f, 0.68f}}};
    case '/': return {{{0.0f, 0.0f}, {1.0f, 1.0f}}};
    case '%':
      return {{{0.0f, 0.0f}, {1.0f, 1.0f}}, arc(0.2f, 0.8f, 0.17f, 0.17f, 0, 360, 10),
              arc(0.8f, 0.2f, 0.17f, 0.17f, 0, 360, 10)};
    case '(': return {arc(0.9f, 0.5f, 0.6f, 0.55f, 120, 240)};
    case ')': return {arc(0.1f, 0.5f, 0.6f, 0.55f, 60, -60)};
    case '<': return {{{0.9f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.1f}}};
    case '>': return {{{0.1f, 0.9f}, {0.9f, 0.5f}, {0.1f, 0.1f}}};
    case '|': return {{{0.5f, -0.1f}, {0.5f, 1.1f}}};
    case '*': return {{{0.5f, 0.2f}, {0.5f, 0.8f}}, {{0.2f, 0.35f}, {0.8f, 0.65f}}, {{0.2f, 0.65f}, {0.8f, 0.35f}}};
    case '`': return {{{0.35f, 1.0f}, {0.6f, 0.75f}}};
    default: return {};
  }
}

inline void canvas::glyph(char ch, float x, float y, float gw, float gh, float sw, rgba c) {
  if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 'a' + 'A');
  // Strokes are centred on the outline, so the outline is pulled in by
  // half a stroke: the glyph's ink stays inside its box.
  const float ix = x + sw * 0.5f, iy = y + sw * 0.5f, iw = std::max(gw - sw, 0.5f), ih = std::max(gh - sw, 0.5f);
  for (const polyline& p : glyph_lines(ch))
    for (std::size_t k = 0; k + 1 < p.size(); k++)
      line(ix + p[k].x * iw, iy + p[k].y * ih, ix + p[k + 1].x * iw, iy + p[k + 1].y * ih, sw, c);
}

}  // namespace art
