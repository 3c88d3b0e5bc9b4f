// Test support of the aircraft build-up: the program's unit factors, part
// names, designs filled in code in the designer's units (feet, pounds) as
// the design file holds them, and a capture of the printout stream.
#pragma once

#include <cstdio>
#include <string>

namespace acf_test {

inline constexpr float FT = 0.3048f;
// Metres to the design file's feet.
inline float ft(float metres) { return metres / FT; }

// Unit factors, sea-level day and part names as the program sets them up;
// clears slot p's records.
void reset(int p);

// A lifting part in metres, as the automatic settings complete it: root at
// (x, y, z), chords, span, sweep and dihedral, its elements' areas and mean
// chords, every airfoil stall angle alpha_max.
void add_surface(int p, int part, float x, float y, float z, float c_root, float c_tip, float span, int els,
                 float sweep = 0.0f, float dihed = 0.0f, float alpha_max = 15.0f);

// A cylinder body of radius r and length len along z from the reference
// point (x, y, z): 12 rings of 18 points as the body editor lays them out.
void add_cylinder(int p, int part, float x, float y, float z, float r, float len);

// One piston engine of `hp` horsepower with a disc of `els` blade elements
// of `elem_len` metres at (x, y, z).
void add_piston_engine(int p, float x, float y, float z, float hp, int els, float elem_len);

// The small design of the golden printout: tapered wing, tail, a four-element
// propeller disc and a cylinder fuselage.
void make_small_design(int p);

// Collects what is written to the cycle dump between start and stop.
class printout {
 public:
  printout();
  ~printout();
  std::string take();  // the bytes written so far; clears them
 private:
  FILE* file_;
  FILE* saved_;
};

}  // namespace acf_test
