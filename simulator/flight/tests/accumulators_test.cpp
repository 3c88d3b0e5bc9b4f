// The accumulators against forces resolved by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/hl_types.h"
#include "simulator/flight/fm_accumulators.h"

namespace {

// One row of the turn test: path-axis forces go in, and the totals expected after the turn by both
// angles are compared.
struct AeroCase {
  const char* what;
  float alpha_deg, beta_deg;
  float axial, side, normal;  // path axes
  float want_axial, want_side, want_normal;
};

void angles(float a_deg, float b_deg) {
  const double d = 3.14159265358979 / 180.0;
  flt[0].sin_alph = (float)std::sin(a_deg * d);
  flt[0].cos_alph = (float)std::cos(a_deg * d);
  flt[0].sin_beta = (float)std::sin(b_deg * d);
  flt[0].cos_beta = (float)std::cos(b_deg * d);
}

// In the last case the alpha turn moves the axial 1 into normal, yet side still receives the
// original 1, so with both angles acting the turn is not a pure rotation.
TEST(Accumulators, AerodynamicTurnByAlphaAndBeta) {
  const AeroCase cases[] = {
      {"no angles: unchanged", 0, 0, 3, 5, 7, 3, 5, 7},
      {"alpha 90: normal becomes negative axial", 90, 0, 0, 0, 100, -100, 0, 0},
      {"alpha 90: axial becomes normal", 90, 0, 100, 0, 0, 0, 0, 100},
      {"both 90: side takes the unturned axial force", 90, 90, 1, 0, 0, 0, 1, 1},
  };
  for (const AeroCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Calls add to running totals, so each case starts from zero. The clear also wipes the sines
    // and cosines, so it must precede angles().
    std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
    angles(c.alpha_deg, c.beta_deg);
    addFaero(c.axial, c.side, c.normal, 0, 0, 0, -1, -1);
    EXPECT_NEAR(flt[0].faxil_aero_acf, c.want_axial, 1e-4);
    EXPECT_NEAR(flt[0].fside_aero_acf, c.want_side, 1e-4);
    EXPECT_NEAR(flt[0].fnrml_aero_acf, c.want_normal, 1e-4);
    // At the reference point only the forces change.
    EXPECT_EQ(flt[0].L, 0.0f);
    EXPECT_EQ(flt[0].M, 0.0f);
    EXPECT_EQ(flt[0].N, 0.0f);
  }
}

// The length is sqrt(30^2 + 40^2 + 120^2) = 130. Beta stays 0 because only then does the turn
// preserve it.
TEST(Accumulators, BetaZeroKeepsTheMagnitudeForAnyAlpha) {
  for (float a : {-170.0f, -30.0f, 12.0f, 75.0f, 135.0f}) {
    std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
    angles(a, 0);
    addFaero(30, -40, 120, 0, 0, 0, -1, -1);
    const flt_struct& f = flt[0];
    EXPECT_NEAR(std::sqrt(f.faxil_aero_acf * f.faxil_aero_acf + f.fside_aero_acf * f.fside_aero_acf +
                          f.fnrml_aero_acf * f.fnrml_aero_acf),
                130.0, 1e-3)
        << "alpha " << a;
  }
}

TEST(Accumulators, MomentsAndTheElementRecord) {
  std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
  // The preset 5 must survive: the gear load's last arm is 0, so it adds nothing to M, and
  // overwriting M would fail.
  flt[0].M = 5;
  addFngear(0, 1000, 2, 0);  // 1000 N up, 2 m right
  EXPECT_EQ(flt[0].L, -2000.0f);
  EXPECT_EQ(flt[0].M, 5.0f);
  EXPECT_EQ(flt[0].fnrml_gear_acf, 1000.0f);

  // Thrust 100 N forward, 1 m right and 0.5 m up; a side force ahead and above.
  std::memset(static_cast<void*>(&flt[3]), 0, sizeof flt[3]);
  addFaprop(3, -100, 1, 0.5f);
  // The arms are 2 up and -3 fore-and-aft, negative being ahead: L gains 10 * 2 = 20, and N gains
  // 10 * 3 = 30 on top of the thrust's -100.
  addFsprop(3, 10, 2, -3);
  EXPECT_EQ(flt[3].faxil_prop_acf, -100.0f);
  EXPECT_EQ(flt[3].fside_prop_acf, 10.0f);
  EXPECT_EQ(flt[3].M, -50.0f);
  EXPECT_EQ(flt[3].N, -100.0f + 30.0f);
  EXPECT_EQ(flt[3].L, 20.0f);

  // The path force is recorded before the turn, only where asked.
  std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
  angles(30, 10);
  addFaero(1, 2, 3, 1, 1, 1, 5, 3);
  // Index -1 asks for no record, so the slot must keep the first call's forces, stored as side,
  // normal, axial.
  addFaero(9, 9, 9, 1, 1, 1, -1, 3);
  EXPECT_EQ(flt[0].force_XYZ[5][3][0], 2.0f);
  EXPECT_EQ(flt[0].force_XYZ[5][3][1], 3.0f);
  EXPECT_EQ(flt[0].force_XYZ[5][3][2], 1.0f);
  EXPECT_EQ(flt[0].force_XYZ[4][3][0], 0.0f);

  // The weapon's form keeps its forces in path axes and matches addFaero's moments.
  float fa = 0, fs = 0, fn = 0, L = 0, M = 0, N = 0;
  // Each force is followed by its arm, and each force output by its moment. This must run before
  // the clear below, while flt[0] still holds the angles.
  addFaero_BOMB(flt[0].sin_alph, flt[0].cos_alph, flt[0].sin_beta, flt[0].cos_beta, 4, 1.5f, 5, -2, 6, 3, &fa,
                &L, &fs, &M, &fn, &N);
  std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
  angles(30, 10);
  addFaero(4, 5, 6, 1.5f, -2, 3, -1, -1);
  EXPECT_EQ(fa, 4.0f);
  EXPECT_EQ(fs, 5.0f);
  EXPECT_EQ(fn, 6.0f);
  EXPECT_FLOAT_EQ(L, flt[0].L);
  EXPECT_FLOAT_EQ(M, flt[0].M);
  EXPECT_FLOAT_EQ(N, flt[0].N);
}

}  // namespace
