// Writes "intro.bmp", the start-up picture behind the start-up screen: an
// evening sky over layered hills, a runway running to the horizon and a
// small aircraft climbing away. 1024 x 768, 24-bit, drawn here point by point.
//
// Usage: make_intro_bmp <output.bmp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int W = 1024, H = 768;
constexpr int HORIZON = 300;  // rows counted from the bottom

struct rgb {
  double r, g, b;
};

rgb mix(const rgb& a, const rgb& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// A ridge line: the height above the horizon of hill layer `layer` at column x.
double ridge(int layer, double x) {
  const double f = 1.0 + 0.7 * layer;
  return 18.0 + 26.0 / f + 22.0 * std::sin(x * 0.006 * f + 1.3 * layer) / f +
         11.0 * std::sin(x * 0.017 * f + 0.4 * layer) / f + 5.0 * std::sin(x * 0.043 + layer);
}

// Inside the polygon (even-odd rule).
bool inside(const std::vector<std::pair<double, double>>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i].first, yi = poly[i].second;
    const double xj = poly[j].first, yj = poly[j].second;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// The aircraft seen from behind and below, climbing to the right: body,
// wings and tail in the picture's coordinates (y upward), around (cx, cy).
std::vector<std::vector<std::pair<double, double>>> aircraft(double cx, double cy, double s) {
  const double a = 0.18;  // bank, radians
  auto at = [&](double x, double y) {
    return std::make_pair(cx + s * (x * std::cos(a) - y * std::sin(a)),
                          cy + s * (x * std::sin(a) + y * std::cos(a)));
  };
  return {
      {at(-1.6, -0.2), at(1.5, -0.15), at(1.9, 0.0), at(1.5, 0.15), at(-1.6, 0.2)},   // body
      {at(-0.1, 0.1), at(0.5, 0.1), at(-0.3, 2.4), at(-0.6, 2.4)},                    // wing up
      {at(-0.1, -0.1), at(0.5, -0.1), at(-0.3, -2.4), at(-0.6, -2.4)},                // wing down
      {at(-1.6, 0.05), at(-1.2, 0.05), at(-1.5, 0.9), at(-1.7, 0.9)},                 // tail up
      {at(-1.6, -0.05), at(-1.2, -0.05), at(-1.5, -0.9), at(-1.7, -0.9)},             // tail down
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_intro_bmp <output.bmp>\n");
    return 2;
  }
  std::vector<rgb> px((size_t)W * H);
  const rgb zenith{0.05, 0.09, 0.26}, high{0.20, 0.30, 0.58}, low{0.93, 0.62, 0.38};
  const rgb sun_col{1.0, 0.93, 0.72};
  const double sun_x = 720.0, sun_y = HORIZON + 70.0;

  // Sky: deep blue overhead, warm toward the horizon, glowing round the sun.
  for (int y = HORIZON; y < H; y++) {
    const double t = (double)(y - HORIZON) / (H - HORIZON);
    const rgb base = t < 0.45 ? mix(low, high, t / 0.45) : mix(high, zenith, (t - 0.45) / 0.55);
    for (int x = 0; x < W; x++) {
      const double glow = std::hypot(x - sun_x, (y - sun_y) * 1.4);  // wide and low
      const double disc = std::hypot(x - sun_x, y - sun_y);
      rgb c = mix(base, sun_col, 0.55 * std::exp(-glow / 140.0));
      if (disc < 24.0) c = mix(c, sun_col, smooth(24.0, 20.0, disc));
      px[(size_t)y * W + x] = c;
    }
  }

  // Ground: fields darkening toward the viewer.
  const rgb near_field{0.13, 0.20, 0.10}, far_field{0.38, 0.42, 0.30};
  for (int y = 0; y < HORIZON; y++) {
    const double t = (double)y / HORIZON;
    for (int x = 0; x < W; x++) {
      rgb c = mix(near_field, far_field, std::pow(t, 1.6));
      // Furrows that run toward the vanishing point.
      const double u = (x - 512.0) / (HORIZON - y + 8.0);
      if (std::fmod(std::fabs(u * 9.0), 1.0) < 0.08) c = mix(c, {0.10, 0.14, 0.08}, 0.5 * (1.0 - t));
      px[(size_t)y * W + x] = c;
    }
  }

  // Three layers of hills, the farthest palest.
  const rgb hill_far{0.47, 0.42, 0.50}, hill_near{0.18, 0.22, 0.20};
  for (int layer = 2; layer >= 0; layer--) {
    const rgb col = mix(hill_near, hill_far, layer / 2.0);
    for (int x = 0; x < W; x++) {
      const double top = HORIZON + ridge(layer, x) * (1.0 + 0.4 * layer) - 12.0 * (2 - layer);
      for (int y = HORIZON - 6 * (2 - layer); y < (int)top && y < H; y++)
        if (y >= 0) px[(size_t)y * W + x] = mix(col, px[(size_t)y * W + x], 0.15 * layer);
    }
  }

  // The runway: a dark strip narrowing to the horizon, with its centre line.
  const double vx = 540.0, vy = HORIZON - 4.0;
  for (int y = 0; y < (int)vy; y++) {
    const double k = (vy - y) / vy;  // 1 at the bottom, 0 at the vanishing point
    const double half = 190.0 * k, cx = vx + (380.0 - vx) * k;
    for (int x = (int)(cx - half); x <= (int)(cx + half); x++) {
      if (x < 0 || x >= W) continue;
      rgb c{0.22, 0.22, 0.24};
      const double edge = std::fabs(x - cx) / std::max(half, 1.0);
      if (edge > 0.93) c = {0.80, 0.80, 0.76};
      const double dash = std::fmod(std::log(k + 0.02) * 9.0, 1.0);
      if (std::fabs(x - cx) < 5.0 * k + 0.5 && dash > -0.5 && dash < 0.0) c = {0.85, 0.85, 0.80};
      px[(size_t)y * W + x] = mix(c, px[(size_t)y * W + x], 0.35 * (1.0 - k));
    }
  }

  // The aircraft, a dark silhouette against the sky.
  for (const auto& poly : aircraft(640.0, 560.0, 34.0)) {
    double x0 = W, x1 = 0, y0 = H, y1 = 0;
    for (const auto& p : poly) {
      x0 = std::min(x0, p.first);
      x1 = std::max(x1, p.first);
      y0 = std::min(y0, p.second);
      y1 = std::max(y1, p.second);
    }
    for (int y = std::max(0, (int)y0 - 1); y <= std::min(H - 1, (int)y1 + 1); y++)
      for (int x = std::max(0, (int)x0 - 1); x <= std::min(W - 1, (int)x1 + 1); x++) {
        // Four samples a pixel smooth the edges.
        int hits = 0;
        for (int s = 0; s < 4; s++) hits += inside(poly, x + 0.25 + 0.5 * (s % 2), y + 0.25 + 0.5 * (s / 2));
        if (hits) px[(size_t)y * W + x] = mix(px[(size_t)y * W + x], {0.06, 0.07, 0.12}, hits / 4.0);
      }
  }

  std::vector<unsigned char> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int k = 0; k < bytes; k++) out.push_back((unsigned char)(v >> (8 * k)));
  };
  out.push_back('B');
  out.push_back('M');
  put(54 + W * H * 3, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(W, 4);
  put(H, 4);
  put(1, 2);
  put(24, 2);
  for (int k = 0; k < 6; k++) put(0, 4);
  // Rows from the bottom up, blue, green, red; 3072 bytes a row need no padding.
  for (const rgb& c : px) {
    out.push_back((unsigned char)std::lround(std::clamp(c.b, 0.0, 1.0) * 255.0));
    out.push_back((unsigned char)std::lround(std::clamp(c.g, 0.0, 1.0) * 255.0));
    out.push_back((unsigned char)std::lround(std::clamp(c.r, 0.0, 1.0) * 255.0));
  }
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return (std::fclose(f) == 0 && ok) ? 0 : 1;
}
