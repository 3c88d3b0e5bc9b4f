// Writes the generated object files of the data tree and their textures:
//
//   make_objects RUN_FOLDER
//
// into "<run folder>/Custom Scenery/AutoGen/custom objects/" and, for each
// texture NAME, NAME.bmp (day) and NAMELIT.bmp (night) into
// "<run folder>/Custom Scenery/AutoGen/custom object textures/". The objects:
// a terminal (two levels of detail, lit windows, a pulsing roof light), two
// hangars, a house, an office block, a warehouse, a water tower with a
// strobe, a tank farm that smokes, and a shed in the older numbered form.
// Walls use t 0..0.5 of their texture, roofs t 0.5..1.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/bmp_image.h"

namespace {

using bmp_image::Image;
using bmp_image::RGB;

struct obj_text {
  std::string s;
  void line(const std::string& l) { s += l + "\n"; }
  void v(double x, double y, double z, double a, double b) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.4f %.4f", x, y, z, a, b);
    line(buf);
  }
  void light(double x, double y, double z, double r, double g, double b) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.1f %.1f %.1f", x, y, z, r, g, b);
    line("light");
    line(buf);
  }
  // Four walls from y0 to y1 around the rectangle x0..x1, z0..z1 as one
  // closed strip; the texture's s runs s1..s2 along each wall.
  void walls(double x0, double z0, double x1, double z1, double y0, double y1, double s1, double s2) {
    line("quad_strip 10");
    const double c[5][2] = {{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}, {x0, z1}};
    for (int k = 0; k < 5; k++) {
      const double s = (k % 2) ? s2 : s1;
      v(c[k][0], y0, c[k][1], s, 0.0);
      v(c[k][0], y1, c[k][1], s, 0.5);
    }
  }
  // A flat roof at y, a hard surface, its corners clockwise seen from above.
  void roof(double x0, double z0, double x1, double z1, double y) {
    line("quad_hard");
    v(x0, y, z1, 0.0, 0.5);
    v(x0, y, z0, 0.0, 1.0);
    v(x1, y, z0, 1.0, 1.0);
    v(x1, y, z1, 1.0, 0.5);
  }
  // A ring of `n` steps of radius r from y0 to y1.
  void ring(double cx, double cz, double r, double y0, double y1, int n) {
    line("quad_strip " + std::to_string(2 * (n + 1)));
    for (int k = 0; k <= n; k++) {
      const double a = 2.0 * M_PI * k / n;
      const double s = double(k) / n;
      v(cx + r * std::sin(a), y0, cz - r * std::cos(a), s, 0.0);
      v(cx + r * std::sin(a), y1, cz - r * std::cos(a), s, 0.5);
    }
  }
};

std::string header700(const std::string& texture) { return "A\n700\ngenerated object\n" + texture + "\n"; }

// A texture of walls with rows of windows (t 0..0.5) and a roof above; at
// night only the windows show, warm, and `lit_share` of them are on.
void write_textures(const std::string& dir, const std::string& name, RGB wall, RGB roof, int pitch_x,
                    int pitch_y, double lit_share) {
  const int N = 128;
  Image day(N, N), night(N, N);
  for (int y = 0; y < N; y++)
    for (int x = 0; x < N; x++) {
      if (y >= N / 2) {
        day.set(x, y, roof);
        night.set(x, y, {0.01, 0.01, 0.01});
        continue;
      }
      const int wx = pitch_x > 0 ? x % pitch_x : 0, wy = y % pitch_y;
      const bool window = pitch_x > 0 && wx >= pitch_x / 4 && wx < pitch_x * 3 / 4 && wy >= pitch_y / 3 &&
                          wy < pitch_y * 5 / 6 && y < N / 2 - 4;
      day.set(x, y, window ? RGB{0.2, 0.26, 0.33} : wall);
      const bool on = window && ((x / pitch_x) * 7 + (y / pitch_y) * 3) % 10 < int(lit_share * 10);
      night.set(x, y, on ? RGB{0.95, 0.82, 0.5} : RGB{0.01, 0.01, 0.01});
    }
  bmp_image::write_bmp(dir + name + ".bmp", day);
  bmp_image::write_bmp(dir + name + "LIT.bmp", night);
}

bool save(const std::string& path, const std::string& text) {
  return bmp_image::write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string terminal() {
  obj_text o;
  o.s = header700("terminal");
  o.line("ATTR_no_cull");
  o.line("ATTR_LOD 0 1500");
  o.walls(-60, -20, 60, 20, 0, 12, 0, 1);
  o.roof(-60, -20, 60, 20, 12);
  o.walls(-8, -8, 8, 8, 12, 16, 0, 0.25);
  o.roof(-8, -8, 8, 8, 16);
  o.light(0, 17, 0, 99, 99, 99);
  o.line("ATTR_LOD 1500 15000");
  o.walls(-60, -20, 60, 20, 0, 12, 0, 1);
  o.roof(-60, -20, 60, 20, 12);
  o.line("end");
  return o.s;
}

std::string hangar(double w, double l, double h) {
  obj_text o;
  o.s = header700("hangar");
  o.line("ATTR_no_cull");
  o.walls(-w, -l, w, l, 0, h, 0, 1);
  // A pitched roof: two quads to the ridge, and the gables.
  o.line("quad");
  o.v(-w, h, l, 0, 0.5), o.v(-w, h, -l, 0, 1), o.v(0, h + w * 0.3, -l, 1, 1), o.v(0, h + w * 0.3, l, 1, 0.5);
  o.line("quad");
  o.v(0, h + w * 0.3, l, 0, 0.5), o.v(0, h + w * 0.3, -l, 0, 1), o.v(w, h, -l, 1, 1), o.v(w, h, l, 1, 0.5);
  o.line("tri");
  o.v(-w, h, l, 0, 0.5), o.v(0, h + w * 0.3, l, 0.5, 0.6), o.v(w, h, l, 1, 0.5);
  o.line("tri");
  o.v(w, h, -l, 0, 0.5), o.v(0, h + w * 0.3, -l, 0.5, 0.6), o.v(-w, h, -l, 1, 0.5);
  o.line("end");
  return o.s;
}

std::string house() {
  obj_text o;
  o.s = header700("house");
  // Towns grow houses by the hundred: beyond 2 km, where one is a few
  // pixels across, they are left out.
  o.line("ATTR_LOD 0 2000");
  o.line("ATTR_no_cull");
  o.walls(-6, -5, 6, 5, 0, 3, 0, 0.5);
  o.line("quad");
  o.v(-6.5, 3, 5.5, 0, 0.5), o.v(-6.5, 3, -5.5, 0, 1), o.v(0, 6, -5.5, 1, 1), o.v(0, 6, 5.5, 1, 0.5);
  o.line("quad");
  o.v(0, 6, 5.5, 0, 0.5), o.v(0, 6, -5.5, 0, 1), o.v(6.5, 3, -5.5, 1, 1), o.v(6.5, 3, 5.5, 1, 0.5);
  o.line("end");
  return o.s;
}

// lod_far: the distance beyond which it is left out, 0 for none.
std::string box_building(const std::string& tex, double w, double d, double h, bool roof_light, int lod_far = 0) {
  obj_text o;
  o.s = header700(tex);
  if (lod_far > 0) o.line("ATTR_LOD 0 " + std::to_string(lod_far));
  o.line("ATTR_no_cull");
  o.walls(-w, -d, w, d, 0, h, 0, 1);
  o.roof(-w, -d, w, d, h);
  if (roof_light) o.light(0, h + 1, 0, 99, 99, 99);
  o.line("end");
  return o.s;
}

std::string water_tower() {
  obj_text o;
  o.s = header700("watertower");
  o.line("ATTR_no_cull");
  for (int k = 0; k < 4; k++) {
    const double a = M_PI / 4 + k * M_PI / 2;
    char buf[200];
    std::snprintf(buf, sizeof buf, "%.3f 0 %.3f 6 6 6\n%.3f 20 %.3f 6 6 6", 5 * std::sin(a), -5 * std::cos(a),
                  3 * std::sin(a), -3 * std::cos(a));
    o.line("line");
    o.line(buf);
  }
  o.ring(0, 0, 6, 20, 28, 12);
  o.line("polygon 12");
  for (int k = 0; k < 12; k++) {
    const double a = 2.0 * M_PI * k / 12;
    o.v(6 * std::sin(a), 28, -6 * std::cos(a), 0.5 + 0.5 * std::sin(a), 0.75 + 0.25 * std::cos(a));
  }
  o.light(0, 29, 0, 98, 98, 98);
  o.line("end");
  return o.s;
}

std::string tank_farm() {
  obj_text o;
  o.s = header700("tanks");
  o.line("ATTR_no_cull");
  const double at[4][2] = {{-15, -15}, {15, -15}, {-15, 15}, {15, 15}};
  for (const auto& p : at) o.ring(p[0], p[1], 9, 0, 12, 16);
  o.line("smoke_black 15 13 15 6");
  o.line("end");
  return o.s;
}

// The older numbered form: a quad (4) with its texture numbers a b c d and
// four corners, a hard roof (5) and the end (99).
std::string shed() {
  std::string s = "I\n2\nshed\n";
  const double w = 3, d = 4, h = 2.5;
  const double walls[4][4] = {{-w, d, w, d}, {w, d, w, -d}, {w, -d, -w, -d}, {-w, -d, -w, d}};
  char buf[200];
  for (const auto& c : walls) {
    s += "4 0 1 0 0.5\n";
    std::snprintf(buf, sizeof buf, "%.2f 0 %.2f\n%.2f %.2f %.2f\n%.2f %.2f %.2f\n%.2f 0 %.2f\n", c[0], c[1], c[0], h,
                  c[1], c[2], h, c[3], c[2], c[3]);
    s += buf;
  }
  s += "5 0 1 0.5 1\n";
  std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f\n%.2f %.2f %.2f\n%.2f %.2f %.2f\n%.2f %.2f %.2f\n", -w, h, d, -w, h,
                -d, w, h, -d, w, h, d);
  s += buf;
  s += "99\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_objects RUN_FOLDER\n");
    return 2;
  }
  std::string dir = std::string(argv[1]) + "/Custom Scenery";
  mkdir(dir.c_str(), 0755);
  dir += "/AutoGen";
  mkdir(dir.c_str(), 0755);
  const std::string objs = dir + "/custom objects/", texs = dir + "/custom object textures/";
  mkdir(objs.c_str(), 0755);
  mkdir(texs.c_str(), 0755);

  write_textures(texs, "terminal", {0.8, 0.78, 0.72}, {0.45, 0.45, 0.47}, 8, 16, 0.8);
  write_textures(texs, "hangar", {0.62, 0.64, 0.66}, {0.5, 0.52, 0.55}, 32, 64, 0.3);
  write_textures(texs, "house", {0.88, 0.84, 0.72}, {0.55, 0.25, 0.18}, 32, 32, 0.5);
  write_textures(texs, "office", {0.6, 0.62, 0.66}, {0.4, 0.4, 0.42}, 8, 8, 0.6);
  write_textures(texs, "warehouse", {0.7, 0.66, 0.58}, {0.5, 0.5, 0.5}, 64, 64, 0.2);
  write_textures(texs, "watertower", {0.75, 0.78, 0.8}, {0.7, 0.72, 0.75}, 0, 1, 0.0);
  write_textures(texs, "tanks", {0.85, 0.85, 0.82}, {0.7, 0.7, 0.68}, 0, 1, 0.0);
  write_textures(texs, "shed", {0.55, 0.42, 0.28}, {0.35, 0.3, 0.28}, 0, 1, 0.0);

  const std::pair<const char*, std::string> files[] = {
      {"terminal.obj", terminal()},
      {"hangar_small.obj", hangar(12, 15, 7)},
      {"hangar_large.obj", hangar(30, 35, 14)},
      {"house.obj", house()},
      {"office_block.obj", box_building("office", 15, 15, 60, true)},
      {"warehouse.obj", box_building("warehouse", 40, 20, 9, false, 3000)},
      {"water_tower.obj", water_tower()},
      {"tank_farm.obj", tank_farm()},
      {"shed.obj", shed()},
  };
  for (const auto& f : files)
    if (!save(objs + f.first, f.second)) {
      std::fprintf(stderr, "make_objects: cannot write %s\n", (objs + f.first).c_str());
      return 1;
    }
  return 0;
}
