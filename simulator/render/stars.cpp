// The star catalogue "astro.dat": one star a line (right ascension in hours,
// declination in degrees, visual magnitude, name), sorted brightest first,
// compiled into six display lists by magnitude band.
#include <GL/gl.h>

#include <cmath>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/render/world_rendering.h"

namespace {

constexpr float STAR_RAD = 1759.4f;

// A number as the catalogue writes it: sign, digits and one point, up to a
// space or a line end, which is passed. 0 at the end of the data.
float read_number(const unsigned char* a, int& c, int c_max) {
  while (c < c_max && a[c] == ' ') c++;
  double mant = 0.0;
  int sign = 1, frac_digits = 0;
  bool in_frac = false;
  while (c < c_max && a[c] != ' ' && a[c] != '\r' && a[c] != '\n') {
    const unsigned char ch = a[c++];
    if (ch == '-') {
      sign = -1;
    } else if (ch == '+') {
      sign = 1;
    } else if (ch == '.') {
      in_frac = true;
    } else {
      mant = mant * 10.0 + (ch - 48);
      if (in_frac) frac_digits++;
    }
  }
  if (c < c_max) c++;  // the terminating character
  return (float)(sign * mant / std::pow(10.0, frac_digits));
}

bool at_end_marker(const unsigned char* a, int c, int c_max) {
  return c_max - c >= 3 && a[c] == '9' && a[c + 1] == '9' && (a[c + 2] == '\r' || a[c + 2] == '\n');
}

}  // namespace

star_lists parse_star_catalogue(const unsigned char* a, int c, int c_max) {
  static const float thresholds[5] = {1.5f, 3.0f, 4.5f, 6.0f, 7.5f};
  star_lists out;
  float prev = -999.9f;
  int open = -1;
  bool closed = false;
  while (c < c_max && !at_end_marker(a, c, c_max) && !closed) {
    const float hours = read_number(a, c, c_max);
    const float deg = read_number(a, c, c_max);
    const float mag = read_number(a, c, c_max);
    // the name, to the end of the line
    while (c < c_max && a[c] != '\r' && a[c] != '\n') c++;
    while (c < c_max && (a[c] == '\r' || a[c] == '\n')) c++;
    const float ra = hours * 360.0f / 24.0f * (float)(M_PI / 180.0);
    const float dec = deg * (float)(M_PI / 180.0);
    if (prev < -999.0f) {
      out.made[0] = true;
      open = 0;
    }
    // crossing several thresholds at once leaves empty lists between
    for (int n = 1; n <= 5; n++)
      if (prev < thresholds[n - 1] && mag >= thresholds[n - 1]) {
        out.made[n] = true;
        open = n;
      }
    if (ra <= 2.0f * (float)M_PI) {
      if (open >= 0)
        out.band[open].push_back({-STAR_RAD * std::sin(ra) * std::cos(dec),
                                  -STAR_RAD * std::cos(ra) * std::cos(dec), -STAR_RAD * std::sin(dec)});
    } else {
      // a right ascension above 24 hours closes the catalogue
      closed = true;
    }
    prev = mag;
  }
  return out;
}

int read_star_catalogue(const std::string& path) {
  const unsigned char* MAP_add = nullptr;
  XMappedFile MAP_file(path.c_str(), MAP_add);
  int c = 0, c_max = 0;
  if (!MAP_check_file(0, MAP_file, MAP_add, c, c_max, "740")) return -1;
  const star_lists lists = parse_star_catalogue(MAP_add, c, c_max);
  int added = 0;
  for (int n = 0; n < 6; n++) {
    if (!lists.made[n]) continue;
    ren.DL_stars[n] = (int)glGenLists(1);
    glNewList((GLuint)ren.DL_stars[n], GL_COMPILE);
    for (const auto& v : lists.band[n]) glVertex3f(v[0], v[1], v[2]);
    glEndList();
    added += (int)lists.band[n].size();
  }
  return added;
}
