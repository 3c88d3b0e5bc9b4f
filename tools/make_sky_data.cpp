// Generates the sky data of the data tree: per planet the sky-colour and
// light-colour images of each sky condition and the star catalogue.
//
//   make_sky_data RUN_DIR
//
// Sky image: 64 x 256, sixteen frames of 16 rows from the file's bottom,
// frame by the sun's elevation (morning frames 0..7 from 10 degrees below the
// horizon, evening frames 8..15 back down), row 0 of a frame the horizon,
// column 32 facing the sun. Light image: 64 x 512, rows by the sun's
// elevation at 16 rows a degree (morning 0..255, evening 256..511), one band
// of five columns per table centred on columns 3, 8, .. 38. Bytes are written
// pre-corrected for the loader's brightening of BMP pixels, so the tables
// hold the values designed here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tools/bmp_image.h"

namespace {

using namespace bmp_image;

double smooth(double lo, double hi, double x) {
  double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}


// ------------------------------------------------------------ sky model

enum Cond { clean, misty, foggy, hialt, ocast };

struct Planet {
  bool mars;
};

// Sun elevation of a sky frame and of a light-table row.
double frame_elev(int f) { return f <= 7 ? f * 2.0 - 10.0 : 6.0 - (f - 7) * 2.0; }
double row_elev(int r) { return r <= 255 ? r / 16.0 - 10.0 : 6.0 - (r - 255) / 16.0; }

// Mist, fog and overcast pull every colour toward a grey of the daylight's
// strength; high altitude deepens the blue.
RGB condition(RGB c, Cond k, double day) {
  RGB grey = {0.72 * day + 0.02, 0.74 * day + 0.02, 0.76 * day + 0.025};
  switch (k) {
    case misty: return mix(c, grey, 0.45);
    case foggy: return mix(c, grey, 0.8);
    case ocast: return mix(c, scale(grey, 0.75), 0.9);
    case hialt: return {c.r * 0.6, c.g * 0.7, std::min(1.0, c.b * 1.0)};
    default: return c;
  }
}

// The sky at height h (0 horizon .. 1 zenith) and azimuth a from the sun
// (0 sunward .. 1 opposite) for sun elevation e.
RGB sky(const Planet& pl, Cond k, double e, double h, double a) {
  double day = smooth(-8.0, 6.0, e);
  RGB night = {0.008, 0.012, 0.035};
  RGB zen = pl.mars ? RGB{0.55, 0.42, 0.32} : RGB{0.16, 0.34, 0.78};
  RGB hor = pl.mars ? RGB{0.78, 0.62, 0.48} : RGB{0.68, 0.79, 0.94};
  RGB dayc = mix(hor, zen, std::pow(h, 0.6));
  RGB c = mix(night, dayc, day);
  // the red glow of dawn and dusk, low and sunward
  double glow = std::exp(-std::pow((e - 0.0) / 5.0, 2)) * (1 - h) * (1 - h) * std::pow(1 - a, 2.0);
  RGB red = pl.mars ? RGB{0.45, 0.55, 0.85} : RGB{1.0, 0.45, 0.15};
  c = mix(c, red, glow * 0.9);
  return condition(c, k, day);
}

// The light tables of one condition at sun elevation e, in the order of the
// image's bands.
void lights(const Planet& pl, Cond k, double e, RGB out[8]) {
  double day = smooth(-6.0, 10.0, e), low = std::exp(-std::pow(e / 6.0, 2));
  double shade = (k == foggy || k == ocast) ? 0.45 : (k == misty ? 0.75 : 1.0);
  RGB warm = {1.0, 0.55, 0.3};
  RGB white = pl.mars ? RGB{1.0, 0.85, 0.7} : RGB{1.0, 0.97, 0.9};
  RGB sunc = mix(white, warm, low);
  out[0] = mix({0.01, 0.012, 0.02}, scale({0.75, 0.77, 0.82}, 1.0), day);      // sun ambient
  out[1] = scale(sunc, 1.0 * day * shade);                                      // sun direct
  out[2] = mix(sunc, {1, 0.3, 0.1}, low * 0.5);                                 // sun disc
  out[3] = mix({0.95, 0.95, 0.9}, {0.75, 0.78, 0.82}, day);                     // moon disc
  out[4] = mix({0.01, 0.015, 0.03}, pl.mars ? RGB{0.3, 0.25, 0.2} : RGB{0.1, 0.25, 0.4}, day);
  out[5] = mix({0.02, 0.02, 0.03}, mix({0.5, 0.52, 0.58}, {0.5, 0.3, 0.25}, low), day);  // cloud dark
  out[6] = mix({0.05, 0.05, 0.07}, mix({1.0, 1.0, 1.0}, {1.0, 0.6, 0.4}, low), day);     // cloud lit
  out[7] = scale({0.03, 0.035, 0.05}, 1.0 - day);                                // moon light
  for (int i = 0; i < 8; ++i) out[i] = condition(out[i], k, 1.0);
  (void)shade;
}

bool write_planet(const std::string& dir, const std::string& name, const Planet& pl,
                  const std::vector<std::pair<Cond, std::string>>& conds) {
  bool ok = true;
  for (auto& [k, tag] : conds) {
    Image s(64, 256);
    for (int f = 0; f < 16; ++f)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
          double a = std::abs(x - 32) / 32.0;
          s.set(x, 16 * f + y, sky(pl, k, frame_elev(f), y / 15.0, a));
        }
    Image l(64, 512);
    for (int r = 0; r < 512; ++r) {
      RGB t[8];
      lights(pl, k, row_elev(r), t);
      for (int x = 0; x < 64; ++x) l.set(x, r, t[std::clamp((x - 1) / 5, 0, 7)]);
    }
    ok = write_bmp(dir + "/sky_colors_" + name + "_" + tag + ".bmp", s) && ok;
    ok = write_bmp(dir + "/light_colors_" + name + "_" + tag + ".bmp", l) && ok;
  }
  return ok;
}

// ------------------------------------------------------------ stars

struct Star {
  double ra_h, dec_deg, mag;
  std::string name;
};

// The brightest stars, J2000 positions and visual magnitudes.
const Star kBright[] = {
    {6.7525, -16.716, -1.46, "Sirius"},     {6.3992, -52.696, -0.74, "Canopus"},
    {14.2610, 19.182, -0.05, "Arcturus"},   {18.6156, 38.784, 0.03, "Vega"},
    {5.2782, 45.998, 0.08, "Capella"},      {5.2423, -8.202, 0.13, "Rigel"},
    {7.6550, 5.225, 0.34, "Procyon"},       {1.6286, -57.237, 0.46, "Achernar"},
    {5.9195, 7.407, 0.50, "Betelgeuse"},    {19.8464, 8.868, 0.77, "Altair"},
    {4.5987, 16.509, 0.85, "Aldebaran"},    {13.4199, -11.161, 0.97, "Spica"},
    {16.4901, -26.432, 1.09, "Antares"},    {7.7553, 28.026, 1.14, "Pollux"},
    {22.9608, -29.622, 1.16, "Fomalhaut"},  {20.6905, 45.280, 1.25, "Deneb"},
    {10.1395, 11.967, 1.35, "Regulus"},     {6.9771, -28.972, 1.50, "Adhara"},
    {7.5767, 31.888, 1.58, "Castor"},       {5.4189, 6.350, 1.64, "Bellatrix"},
    {5.6036, -1.202, 1.69, "Alnilam"},      {5.6793, -1.943, 1.77, "Alnitak"},
    {3.4054, 49.861, 1.79, "Mirfak"},       {11.0621, 61.751, 1.79, "Dubhe"},
    {13.7923, 49.313, 1.86, "Alkaid"},      {2.5303, 89.264, 1.98, "Polaris"},
    {11.8177, 14.572, 2.13, "Denebola"},    {5.5334, -0.299, 2.23, "Mintaka"},
};

// A fixed 64-bit generator: the catalogue is the same on every build.
struct Gen {
  uint64_t s = 0x9e3779b97f4a7c15ull;
  double next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return double(s >> 11) / double(1ull << 53);
  }
};

bool write_astro(const std::string& path) {
  std::vector<Star> stars(std::begin(kBright), std::end(kBright));
  Gen g;
  // a field of fainter stars, more of them at each fainter magnitude
  for (int i = 0; i < 2400; ++i) {
    double u = g.next();
    double mag = 2.3 + 5.7 * std::pow(u, 0.45);
    double ra = 24.0 * g.next();
    double dec = std::asin(2.0 * g.next() - 1.0) * 180.0 / 3.14159265358979;
    stars.push_back({ra, dec, mag, ""});
  }
  std::stable_sort(stars.begin(), stars.end(),
                   [](const Star& a, const Star& b) { return a.mag < b.mag; });
  std::string t = "I\n740 Star catalogue: bright stars and a generated field.\n";
  char line[128];
  for (const Star& s : stars) {
    std::snprintf(line, sizeof line, "%.4f %+.3f %.2f %s\n", s.ra_h, s.dec_deg, s.mag,
                  s.name.empty() ? "field" : s.name.c_str());
    t += line;
  }
  t += "25.0 0.0 9.99 end\n99\n";
  return write_file(path, std::vector<uint8_t>(t.begin(), t.end()));
}

void make_dirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sky_data RUN_DIR\n");
    return 2;
  }
  std::string run = argv[1];
  std::string earth = run + "/Resources/bitmaps/skycolors/Earth";
  std::string mars = run + "/Resources/bitmaps/skycolors/Mars";
  make_dirs(earth);
  make_dirs(mars);
  make_dirs(run + "/Resources/Earth nav data");
  make_dirs(run + "/Resources/Mars nav data");
  bool ok = write_planet(earth, "earth", {false},
                         {{clean, "clean"}, {misty, "misty"}, {foggy, "foggy"}, {hialt, "hialt"},
                          {ocast, "ocast"}});
  ok = write_planet(mars, "mars", {true}, {{clean, "clean"}, {hialt, "hialt"}}) && ok;
  ok = write_astro(run + "/Resources/Earth nav data/astro.dat") && ok;
  ok = write_astro(run + "/Resources/Mars nav data/astro.dat") && ok;
  if (!ok) {
    std::fprintf(stderr, "make_sky_data: could not write the sky data below %s\n", run.c_str());
    return 1;
  }
  return 0;
}
