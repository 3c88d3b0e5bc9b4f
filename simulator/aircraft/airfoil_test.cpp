#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_airfoil.h"

namespace {

// The constants record as start-up leaves it; the generator's sines use it.
void init_con() {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
}

// The default airfoil in set [0][0], with the linear range the file reader
// gives airfoils that carry only parameters.
std::unique_ptr<airfoil_struct> default_foil(float Llinrange = 10.0f) {
  init_con();
  auto afl = std::make_unique<airfoil_struct>();
  afl_set_default(afl.get());
  afl->Llinrange = Llinrange;
  return afl;
}

// Single-precision tables against values worked out in double precision.
void expect_close(float got, double want, const char* what, int row) {
  EXPECT_NEAR(got, want, 1e-6 + 1e-5 * std::fabs(want)) << what << " at row " << row;
}

TEST(Airfoil, GridAngles) {
  struct { int i; float alpha; } rows[] = {
      {0, -180}, {159, -21}, {160, -20}, {161, -19.9f}, {360, 0}, {503, 14.3f},
      {559, 19.9f}, {560, 20}, {561, 21}, {630, 90}, {720, 180},
  };
  for (auto& r : rows) EXPECT_EQ(ret_alpha(r.i), r.alpha) << r.i;
}

// Expected values computed by hand from the curve definitions (double
// precision, independent of this code), default airfoil with Llinrange 10.
TEST(Airfoil, DefaultTablesMatchHandCheckedValues) {
  struct { int i; double cl, cd, cm; } rows[] = {
      {0, 0.125, 0.0260170728, 0},                    // -180: half of ret_cl(0), 4 x ret_cd(0)
      {20, 0.35, 0.107664904, 0.00920589152},         // -160: 4 x ret_cd(-20)
      {30, 0.831983907, 0.204220095, 0.0255275118},   // -150
      {45, 1.17, 0.488590027, 0.0863713303},          // -135
      {90, 0, 1.28, 0.32},                            // -90: broadside flat plate
      {100, -0.400163568, 1.21583896, 0.299341909},   // -80
      {135, -1.17, 0.443301319, 0.0783653421},        // -45
      {159, -0.260906804, 0.0333368006, 0.0481194684},// -21
      {160, -0.2, 0.0269162261, 0.05},                // -20
      {210, -1, 0.0168327361, 0},                     // almin: already the dropped lift
      {211, -1.09861976, 0.0166696815, -0.001},       // -14.9
      {300, -0.362, 0.00761431228, -0.0461538462},    // -6: linear range
      {360, 0.25, 0.0065042682, -0.0403846154},       // 0
      {460, 1.27, 0.0114, -0.0307692308},             // 10: end of the linear range, Dal10
      {509, 1.59861976, 0.0183319231, -0.0260576923}, // 14.9
      {510, 1.6, 0.0185094935, -0.0259615385},        // almax: Lstall
      {511, 1.49665395, 0.0186885604, -0.0258653846}, // 15.1: dropped by about Ldrop1
      {560, 0.7, 0.0293533489, -0.075},               // 20
      {561, 0.729511544, 0.0357386171, -0.0721280757},// 21
      {570, 0.976259069, 0.138465786, -0.0519232893}, // 30
      {585, 1.17, 0.444668203, -0.0786069755},        // 45
      {630, 0, 1.28, -0.32},                          // 90
      {650, -0.752061503, 1.06216749, -0.249527738},  // 110: drag from 4 x cd_p20
      {675, -1.17, 0.494057566, -0.0873378639},       // 135
      {700, -0.1, 0.117413395, -0.0100394366},        // 160
      {720, 0.125, 0.0260170728, 0},                  // 180
  };
  auto afl = default_foil();
  gen_cl_cd_cm(afl.get(), 0, 0);
  EXPECT_TRUE(testkit::alerts().empty());
  for (auto& r : rows) {
    expect_close(afl->cl[0][0][r.i], r.cl, "cl", r.i);
    expect_close(afl->cd[0][0][r.i], r.cd, "cd", r.i);
    expect_close(afl->cm[0][0][r.i], r.cm, "cm", r.i);
  }
}

TEST(Airfoil, FollowsThinAirfoilAndFlatPlatePhysics) {
  // The default with the reader's linear range, and with none (the value a
  // new airfoil has before any file was read).
  for (float Llinrange : {10.0f, 0.0f}) {
    auto afl = default_foil(Llinrange);
    gen_cl_cd_cm(afl.get(), 0, 0);
    const float* cl = afl->cl[0][0];
    const float* cd = afl->cd[0][0];
    const float slope = (cl[410] - cl[310]) / 10.0f;  // -5 to +5 degrees
    EXPECT_NEAR(slope, 0.1097f, 0.1097f * 0.1f) << "2 pi per radian, Llinrange " << Llinrange;
    for (int i : {90, 630}) {
      EXPECT_GE(cd[i], 1.2f) << i;
      EXPECT_LE(cd[i], 1.3f) << i;
      EXPECT_NEAR(cl[i], 0.0f, 1e-5f) << i;
    }
  }
}

TEST(Airfoil, DragBucket) {
  // alpha, drag with a bucket centred at cl 0.5 (2.451 degrees, half width
  // 1.471, full width 2.941 degrees), drag without.
  struct { float al; double bucket, base; } rows[] = {
      {-5, 0.00720300175, 0.00720300175}, {0, 0.00639315709, 0.0065042682},
      {1, 0.00543959216, 0.00655506221},  {2, 0.00484669581, 0.00667936221},
      {3.5f, 0.00549508146, 0.00703049407}, {4, 0.00629981381, 0.00719599159},
      {6, 0.00812400278, 0.00812400278},
  };
  auto afl = default_foil();
  afl->Bloc = 0.5f;
  afl->Bwidth = 0.3f;
  afl->Bdepth = 0.002f;
  afl->Bpower = 2.0f;
  for (auto& r : rows) expect_close(ret_cd(r.al, afl.get(), 0, 0), r.bucket, "bucket", (int)r.al);
  const float centre = (afl->Bloc - afl->clB[0][0]) / afl->clM[0][0];
  const float full_depth = ret_cd(centre, afl.get(), 0, 0);

  // Any of width, depth or power at zero: no bucket.
  for (float airfoil_struct::*field : {&airfoil_struct::Bwidth, &airfoil_struct::Bdepth,
                                       &airfoil_struct::Bpower}) {
    auto flat = default_foil();
    flat->Bloc = 0.5f;
    flat->Bwidth = 0.3f;
    flat->Bdepth = 0.002f;
    flat->Bpower = 2.0f;
    flat.get()->*field = 0.0f;
    for (auto& r : rows)
      expect_close(ret_cd(r.al, flat.get(), 0, 0), r.base, "no bucket", (int)r.al);
    EXPECT_NEAR(full_depth, ret_cd(centre, flat.get(), 0, 0) - 0.002f, 1e-7f);
  }
}

TEST(Airfoil, WritesOnlyItsOwnSet) {
  init_con();
  auto afl = std::make_unique<airfoil_struct>();
  std::memset(afl.get(), 0x3F, sizeof(airfoil_struct));  // 0.747 everywhere
  afl_set_default(afl.get());
  afl->Llinrange = 10.0f;
  afl->clM[1][0] = afl->clM[0][0];
  afl->clB[1][0] = 0.5f;
  afl->almin[1][0] = afl->almin[0][0];
  afl->almax[1][0] = afl->almax[0][0];
  auto before = std::make_unique<airfoil_struct>(*afl);

  gen_cl_cd_cm(afl.get(), 1, 0);
  EXPECT_FLOAT_EQ(afl->cl[1][0][360], 0.5f);  // from set [1][0]'s own clB
  EXPECT_FLOAT_EQ(afl->cd[1][0][630], 1.28f);

  std::memcpy(before->cl[1][0], afl->cl[1][0], sizeof(afl->cl[1][0]));
  std::memcpy(before->cd[1][0], afl->cd[1][0], sizeof(afl->cd[1][0]));
  std::memcpy(before->cm[1][0], afl->cm[1][0], sizeof(afl->cm[1][0]));
  EXPECT_EQ(std::memcmp(before.get(), afl.get(), sizeof(airfoil_struct)), 0);
}

// Parameter sets that divide by zero somewhere on the grid.
struct bad_case {
  const char* what;
  std::function<void(airfoil_struct*)> spoil;
};
const bad_case bad_cases[] = {
    {"zero lift slope", [](airfoil_struct* a) { a->clM[0][0] = 0.0f; }},
    {"least drag at 10 degrees",
     [](airfoil_struct* a) { a->clM[0][0] = 0.125f; a->DminCL = 1.5f; }},
    {"negative stall at -20", [](airfoil_struct* a) { a->almin[0][0] = -20.0f; }},
    {"positive stall at the linear range's end", [](airfoil_struct* a) { a->almax[0][0] = 10.0f; }},
    {"0 to the power 0 at the stall", [](airfoil_struct* a) { a->Lpowstl = 0.0f; }},
    {"0 to a negative power at the stall", [](airfoil_struct* a) { a->Lpowstl = -1.0f; }},
};

TEST(Airfoil, InvalidTableStopsTheSimulator) {
  for (const bad_case& c : bad_cases) {
    testkit::clear_alerts();
    auto afl = default_foil();
    c.spoil(afl.get());
    EXPECT_THROW(gen_cl_cd_cm(afl.get(), 0, 0), XException) << c.what;
    ASSERT_EQ(testkit::alerts().size(), 1u) << c.what;
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.line[0], "I have generated a NAN value for this aifoil:");
    EXPECT_EQ(a.line[1], "You have entered some parameter that has caused a div by zero!");
    EXPECT_EQ(a.file, "IO_AFL");
    int invalid = 0;
    for (int i = 0; i < AFL_ROWS; i++) {
      const float* cl = afl->cl[0][0];
      const float* cd = afl->cd[0][0];
      const float* cm = afl->cm[0][0];
      invalid += check_nan(cl[i]) | check_nan(cd[i]) | check_nan(cm[i]);
    }
    EXPECT_GT(invalid, 0) << c.what;
  }
}

}  // namespace
