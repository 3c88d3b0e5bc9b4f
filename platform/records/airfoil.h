// The airfoils of one wing or propeller part: a root and a tip section
// (index RT 0 and 1), each at two Reynolds numbers (index Re 0 and 1), with
// lift, drag and moment tables over the whole circle of angle of attack.
// All fields are 32-bit floats in this order; angles are in degrees.
#pragma once

// Table rows: -180 to -21 degrees in whole degrees, -20.0 to +20.0 in tenths,
// +21 to +180 in whole degrees (row 360 is zero).
inline constexpr int AFL_ROWS = 721;

struct airfoil_struct {
  float re_num[2][2];    // Reynolds number of the set, millions
  float t_rat[2];        // thickness ratio of the section
  float mach_div[2];     // drag-divergence Mach number
  float clM[2][2];       // lift-curve slope of the linear range, per degree
  float clB[2][2];       // lift coefficient at zero angle of attack
  float almin[2][2];     // negative stall angle
  float almax[2][2];     // positive stall angle
  float cl[2][2][AFL_ROWS], cd[2][2][AFL_ROWS], cm[2][2][AFL_ROWS];

  // Shape parameters, one set per record: each file read overwrites them, and
  // the table generator reads them for whichever set it fills.
  float Llinrange;  // half-width of the linear lift range
  float Lpow;       // exponent of the lift curve from the linear range to stall
  float Lstall;     // lift coefficient at the positive stall angle
  float Ldrop1;     // lift lost at once past the stall
  float Lpowstl;    // exponent of the post-stall lift decay
  float Ldrop2;     // further lift lost from the stall angle to 20 degrees
  float Dmin;       // least drag coefficient
  float DminCL;     // lift coefficient of least drag
  float Dal10;      // drag coefficient at 10 degrees
  float Dpow;       // exponent of the drag rise
  float Bloc;       // drag bucket: centre, as a lift coefficient
  float Bwidth;     //   width, as a lift coefficient
  float Bdepth;     //   drag reduction at its centre
  float Bpower;     //   shape exponent
  float cmal2, cmal3;         // the two inner angles of the moment curve
  float cm1, cm2, cm3, cm4;   // moment at -20 degrees, cmal2, cmal3 and +20 degrees
};

static_assert(sizeof(airfoil_struct) == (4 + 2 + 2 + 4 * 4 + 3 * 4 * AFL_ROWS + 20) * sizeof(float),
              "airfoil_struct holds floats only, without padding");
