// Writes the data tree's weapons into "Weapons:", each a weapon file (as
// the aircraft editor saves one: little-endian, version 1) and its bitmap:
//
//   make_weapons <program folder> [<folder for big-endian copies>]
//
// The weapons are entered in metres, kilograms, newtons and stored in the
// file's units (feet, pounds, pounds-force, square inches for a round). The
// second folder receives the same files as a big-endian writer stores them,
// for the reader's tests and fuzzing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/records/wpn.h"
#include "tools/bmp_image.h"
#include "tools/weapon_file.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float FT = 1.0f / 0.3048f;       // feet per metre
constexpr float LB = 1.0f / 0.4535925f;    // pounds per kilogram
constexpr float LBF = 1.0f / 4.448222f;    // pounds-force per newton
constexpr float SQIN = 1.0f / 0.00064516f;  // square inches per square metre
constexpr float SQFT = FT * FT;

struct body_shape {
  float r;
  float X[20][18], Y[20][18], Z[20][18];
};
static_assert(sizeof(body_shape) == weapon_file::kBodyBytes, "the body is packed");

struct weapon {
  const char* name;  // file name
  bmp_image::RGB paint, band, fin;
  std::function<void(wpn_struct&, body_shape&)> build;
};

// A round body along z from its nose at 0 to its tail at `len`, radius by
// the fraction of the length: 12 rings of 18 points (two half-rings from
// the top, down the right side, then up the left). The drawing and the
// body's measure take those 12; the stations after them repeat the tail.
void round_body(body_shape& b, float len, const std::function<float(float)>& radius) {
  float widest = 0.0f;
  for (int s = 0; s < 20; s++) {
    const float t = (float)std::min(s, 11) / 11.0f;
    const float rad = radius(t), z = len * t;
    widest = std::max(widest, rad);
    for (int r = 0; r < 9; r++) {
      const float th = kPi * (float)r / 8.0f;
      const float x = rad * std::sin(th), y = rad * std::cos(th);
      b.X[s][r] = x * FT;
      b.Y[s][r] = y * FT;
      b.Z[s][r] = z * FT;
      b.X[s][17 - r] = -x * FT;
      b.Y[s][17 - r] = y * FT;
      b.Z[s][17 - r] = z * FT;
    }
  }
  b.r = widest * FT;
}

// A rounded nose over the first `nose` of the length, a boat tail over the
// last `tail`, to `tip` and `end` of the full radius.
std::function<float(float)> ogive(float r, float nose, float tail, float tip = 0.0f, float end = 0.6f) {
  return [=](float t) {
    if (t < nose) return r * (tip + (1.0f - tip) * std::sqrt(std::max(0.0f, 1.0f - (1.0f - t / nose) * (1.0f - t / nose))));
    if (t > 1.0f - tail) return r * (1.0f - (1.0f - end) * (t - (1.0f - tail)) / tail);
    return r;
  };
}

// Hung by the top of its body at its centre of gravity `cg` metres behind
// the nose.
void hang(wpn_struct& w, float r, float cg) {
  w.x_wpn_att = 0.0f;
  w.y_wpn_att = r * FT;
  w.z_wpn_att = cg * FT;
  w.cgY = 0.0f;
  w.cgZ = cg * FT;
}

// Fin pair f: quarter chord `z` metres behind the nose, chords, span of
// one fin, sweep and the roll of its left and right fin.
void fins(wpn_struct& w, int f, float z, float cr, float ct, float semilen, float sweep, float left, float right,
          float steer, const char* foil) {
  w.mis_fin_z[f] = z * FT;
  w.mis_fin_cr[f] = cr * FT;
  w.mis_fin_ct[f] = ct * FT;
  w.mis_fin_semilen[f] = semilen * FT;
  w.mis_fin_sweep[f] = sweep;
  w.mis_fin_conrat[f] = 0.3f;
  w.mis_fin_steer[f] = steer;
  w.mis_fin_dihed[f][0] = left;
  w.mis_fin_dihed[f][1] = right;
  std::strncpy(w.mis_afl[f], foil, sizeof w.mis_afl[f] - 1);
}

void masses(wpn_struct& w, float rack_kg, float total_kg, float fuel_warhead_kg) {
  w.added_mass = rack_kg * LB;
  w.total_weapon_mass_max = total_kg * LB;
  w.fuel_warhead_mass_max = fuel_warhead_kg * LB;
}

const char* kFinFoil = "NACA 0009 (symmetrical).afl";

const weapon kWeapons[] = {
    // A 20 mm cannon in a pod: 1,200 rounds a minute, 1,000 m/s; the mass of
    // a store of a gun is that of one round.
    {"Gun Pod.wpn", {0.30, 0.32, 0.30}, {0.12, 0.12, 0.12}, {0.3, 0.3, 0.3},
     [](wpn_struct& w, body_shape& b) {
       w.type = 3;
       round_body(b, 2.4f, ogive(0.16f, 0.25f, 0.15f, 0.15f, 0.5f));
       hang(w, 0.16f, 1.2f);
       masses(w, 220.0f, 0.10f, 0.0f);
       w.bul_rounds_per_sec = 20.0f;
       w.bul_rounds = 300.0f;
       w.bul_muzzle_speed = 1000.0f * FT;
       w.bul_area = 3.14e-4f * SQIN;
       w.conv_range = 600.0f * FT;
       w.gun_del_psi_deg_max = 3.0f;
       w.gun_del_the_deg_max = 3.0f;
       w.mis_drag_co = 0.3f;
     }},
    // Seven 70 mm rockets: a boost of 2 s, none, then a 3 s sustainer.
    {"Rocket Pod.wpn", {0.55, 0.55, 0.52}, {0.75, 0.65, 0.10}, {0.5, 0.5, 0.5},
     [](wpn_struct& w, body_shape& b) {
       w.type = 4;
       round_body(b, 2.1f, ogive(0.21f, 0.2f, 0.05f, 0.5f, 0.95f));
       hang(w, 0.21f, 1.0f);
       masses(w, 130.0f, 10.0f, 4.0f);
       w.bul_rounds_per_sec = 6.0f;
       w.bul_rounds = 7.0f;
       w.bul_muzzle_speed = 30.0f * FT;
       w.bul_area = 3.85e-3f * SQIN;
       w.mis_thrust[0] = 3000.0f * LBF;
       w.mis_thrust[2] = 600.0f * LBF;
       w.mis_duration[0] = 2.0f;
       w.mis_duration[2] = 3.0f;
       w.mis_drag_co = 0.35f;
     }},
    // A short-range air-to-air missile: 127 mm, 86 kg, four tail fins.
    {"Air Missile.wpn", {0.92, 0.92, 0.90}, {0.85, 0.70, 0.10}, {0.8, 0.8, 0.8},
     [](wpn_struct& w, body_shape& b) {
       w.type = 8;
       round_body(b, 2.9f, ogive(0.064f, 0.12f, 0.03f, 0.1f, 0.9f));
       hang(w, 0.064f, 1.45f);
       masses(w, 0.0f, 86.0f, 9.4f);
       w.mis_thrust[0] = 12000.0f * LBF;
       w.mis_duration[0] = 2.2f;
       w.mis_drag_co = 0.3f;
       w.mis_cone_width = 30.0f;
       w.mis_crat_per_deg_bore = 0.05f;
       w.mis_crat_per_degpersec_bore = 0.02f;
       w.mis_crat_per_degpersec = 0.02f;
       fins(w, 0, 2.65f, 0.30f, 0.12f, 0.20f, 40.0f, 0.0f, 0.0f, 20.0f, kFinFoil);
       fins(w, 1, 2.65f, 0.30f, 0.12f, 0.20f, 40.0f, 90.0f, -90.0f, 20.0f, kFinFoil);
     }},
    // A guided glide store of 250 kg with its tail fins in a cross.
    {"Guided Store.wpn", {0.45, 0.48, 0.40}, {0.80, 0.75, 0.15}, {0.4, 0.43, 0.36},
     [](wpn_struct& w, body_shape& b) {
       w.type = 15;
       round_body(b, 3.3f, ogive(0.18f, 0.2f, 0.12f, 0.1f, 0.55f));
       hang(w, 0.18f, 1.5f);
       masses(w, 0.0f, 250.0f, 200.0f);
       w.mis_drag_co = 0.25f;
       w.mis_cone_width = 20.0f;
       fins(w, 0, 2.95f, 0.45f, 0.25f, 0.30f, 30.0f, 0.0f, 0.0f, 15.0f, kFinFoil);
       fins(w, 1, 2.95f, 0.45f, 0.25f, 0.30f, 30.0f, 90.0f, -90.0f, 15.0f, kFinFoil);
     }},
    // A 240 kg free-fall bomb with X tail fins and a small drogue chute
    // that steadies it without holding it back much: from 1,000 m it falls
    // within a tenth of the time it would take in a vacuum.
    {"Bomb.wpn", {0.33, 0.37, 0.25}, {0.85, 0.75, 0.10}, {0.30, 0.34, 0.23},
     [](wpn_struct& w, body_shape& b) {
       w.type = 22;
       round_body(b, 2.2f, ogive(0.14f, 0.3f, 0.25f, 0.05f, 0.35f));
       hang(w, 0.14f, 0.95f);
       masses(w, 0.0f, 240.0f, 90.0f);
       w.mis_drag_co = 0.3f;
       w.mis_drag_chute_S = 0.1f * SQFT;
       fins(w, 0, 1.95f, 0.35f, 0.30f, 0.18f, 10.0f, 45.0f, 45.0f, 0.0f, kFinFoil);
       fins(w, 1, 1.95f, 0.35f, 0.30f, 0.18f, 10.0f, -45.0f, -45.0f, 0.0f, kFinFoil);
     }},
    // A 560-litre drop tank: 60 kg empty, 450 kg of fuel.
    {"Drop Tank.wpn", {0.75, 0.76, 0.78}, {0.55, 0.56, 0.58}, {0.7, 0.7, 0.72},
     [](wpn_struct& w, body_shape& b) {
       w.type = 23;
       round_body(b, 4.0f, ogive(0.30f, 0.3f, 0.35f, 0.05f, 0.1f));
       hang(w, 0.30f, 1.9f);
       masses(w, 0.0f, 510.0f, 450.0f);
       w.mis_drag_co = 0.2f;
     }},
    // A laser designator pod with a range of 5 km.
    {"Laser Pod.wpn", {0.35, 0.37, 0.40}, {0.10, 0.10, 0.10}, {0.3, 0.3, 0.3},
     [](wpn_struct& w, body_shape& b) {
       w.type = 1;
       round_body(b, 1.6f, ogive(0.12f, 0.3f, 0.2f, 0.4f, 0.5f));
       hang(w, 0.12f, 0.8f);
       masses(w, 90.0f, 0.0f, 0.0f);
       w.las_range = 5000.0f * FT;
       w.mis_drag_co = 0.3f;
     }},
};

// The weapon's bitmap: the body's paint in columns 0 to 0.508 (both halves
// of its rings, with a band round the nose), then a column for each fin
// pair, 42/512 apart from 0.5137.
bmp_image::Image paint(const weapon& k) {
  const int n = 256;
  bmp_image::Image im(n, n, {0.2, 0.2, 0.2});
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) {
      const double s = (x + 0.5) / n, t = (y + 0.5) / n;
      if (s <= 0.508) {
        // Along the body: s 0 at the nose. A band just behind it and a
        // darker line along the top and bottom of each side.
        const double side = (t >= 0.515625) ? (t - 0.515625) / 0.484375 : t / 0.484375;
        bmp_image::RGB c = k.paint;
        if (s > 0.08 && s < 0.12) c = k.band;
        if (side < 0.04 || side > 0.96) c = bmp_image::scale(c, 0.8);
        im.set(x, y, c);
        continue;
      }
      for (int f = 0; f < 4; f++) {
        const double lo = 0.5137 + f * 42.0 / 512.0, hi = 0.5898 + f * 42.0 / 512.0;
        if (s >= lo && s <= hi) im.set(x, y, (t > 0.48 && t < 0.52) ? k.band : k.fin);
      }
    }
  return im;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_weapons <program folder> [<folder for big-endian copies>]\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/Weapons/";
  for (const weapon& k : kWeapons) {
    auto w = std::make_unique<wpn_struct>();
    auto b = std::make_unique<body_shape>();
    std::memset(w.get(), 0, sizeof *w);
    std::memset(b.get(), 0, sizeof *b);
    k.build(*w, *b);
    w->free_flyer = (w->type >= 1 && w->type <= 4) ? 0 : 1;
    const std::string name = k.name;
    const std::string stem = name.substr(0, name.size() - 4);
    bool ok = bmp_image::write_file(folder + name, weapon_file::bytes(*w, b.get(), false)) &&
              bmp_image::write_bmp(folder + stem + ".bmp", paint(k));
    if (ok && argc == 3) ok = bmp_image::write_file(std::string(argv[2]) + "/" + stem + " big-endian.wpn",
                                                    weapon_file::bytes(*w, b.get(), true));
    if (!ok) {
      std::fprintf(stderr, "make_weapons: could not write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
