/*
 * Checks the small numeric helpers of hl_inline.h at their edges: equal or swapped bounds, ties,
 * NaN, infinities and values at the ends of the int range. Most tests run a table of inputs and
 * wanted results through one helper. The random-number tests share one generator and one table of
 * ratios, so they seed the generator first and fill the table before drawing from it; the same
 * seed has to give the same numbers again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/hl_inline.h"

namespace {
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

TEST(Clamps, BoundsAndNaN) {
  struct { int in, lo, hi, want; } ints[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 10},  // lower bound wins
  };
  for (auto& c : ints) EXPECT_EQ(intlim(c.in, c.lo, c.hi), c.want) << c.in;
  // NaN passes through the clamp unchanged, while the range check below answers 0 for it.
  EXPECT_TRUE(std::isnan(fltlim(NaN, 0, 1)));
  EXPECT_EQ(fltlim(2.0f, 0, 1), 1.0f);

  EXPECT_EQ(intrange(0, 0, 10), 1);
  EXPECT_EQ(intrange(10, 0, 10), 1);
  EXPECT_EQ(intrange(11, 0, 10), 0);
  EXPECT_EQ(fltrange(NaN, 0, 1), 0);
  EXPECT_EQ(flt_box(1, 1, 0, 0, 2, 2), 1);
  EXPECT_EQ(flt_box(1, 1, 2, 0, 0, 2), 0);  // corners not reordered

  // fallout pushes a value out of the open interval to the nearer end and leaves values outside
  // alone. The midpoint goes up: 5 becomes 10, but 4.9 becomes 0.
  struct { float in, lo, hi, want; } fall[] = {
      {5, 0, 10, 10}, {4.9f, 0, 10, 0}, {11, 0, 10, 11}, {0, 0, 10, 0}, {10, 0, 10, 10}, {-1, 0, 10, -1},
  };
  for (auto& c : fall) EXPECT_EQ(fallout(c.in, c.lo, c.hi), c.want) << c.in;
}

TEST(MinMax, TiesAndNaNGiveSecond) {
  EXPECT_EQ(intmax2(3, 7), 7);
  EXPECT_EQ(intmin2(3, 7), 3);
  // The first argument is returned only if it compares as greater (or smaller), and a comparison
  // with NaN is false, so the second one comes back. The order of arguments therefore decides
  // whether a NaN survives.
  EXPECT_TRUE(std::isnan(fltmax2(1.0f, NaN)));
  EXPECT_EQ(fltmax2(NaN, 1.0f), 1.0f);
  EXPECT_EQ(fltmin2(NaN, 1.0f), 1.0f);
  EXPECT_EQ(fltmax5(1, 9, 3, 4, 5), 9);
  EXPECT_EQ(fltmin5(4, 9, 3, 4, -5), -5);
  EXPECT_EQ(fltmax4(1, 2, 8, 4), 8);
  EXPECT_EQ(fltmin3(1, 2, -8), -8);
}

TEST(Wrap, EdgesAndEndPoints) {
  // Both ends belong to the integer range, so its period is hi - lo + 1: for 1..36 that is 36, and
  // -71 + 2 * 36 = 1.
  struct { int in, lo, hi, want; } ints[] = {
      {0, 1, 36, 36}, {37, 1, 36, 1}, {36, 1, 36, 36}, {1, 1, 36, 1},
      {-71, 1, 36, 1}, {73, 1, 36, 1}, {5, 5, 4, 5},  // period zero: unchanged
  };
  for (auto& c : ints) EXPECT_EQ(intwrap(c.in, c.lo, c.hi), c.want) << c.in;

  // For floats the period is hi - lo and both ends are kept as they are. A value stops at the
  // first end it reaches: 720 - 360 = 360 is not taken on to 0, and -540 + 360 = -180 is not taken
  // on to 180.
  struct { float in, lo, hi, want; } flts[] = {
      {-1, 0, 360, 359}, {720, 0, 360, 360}, {360, 0, 360, 360}, {-180, -180, 180, -180},
      {190, -180, 180, -170}, {-540, -180, 180, -180}, {7, 3, 3, 7},
  };
  for (auto& c : flts) EXPECT_FLOAT_EQ(fltwrap(c.in, c.lo, c.hi), c.want) << c.in;
  EXPECT_TRUE(std::isnan(fltwrap(NaN, 0, 360)));
  EXPECT_DOUBLE_EQ(dobwrap(-1.0, 0.0, 360.0), 359.0);
}

// These inputs used to make the wrap loops run for ever or for billions of turns.
TEST(Wrap, HostileInputReturnsAtOnce) {
  EXPECT_EQ(intwrap(0, 10, 1), 0);                 // max < min
  EXPECT_EQ(intwrap(INT_MIN, 0, 359), 232);  // INT_MIN = -128 mod 360
  EXPECT_EQ(intwrap(INT_MAX, 0, 359), INT_MAX % 360);
  EXPECT_EQ(fltwrap(5.0f, 10.0f, 0.0f), 5.0f);
  // An infinity has no remainder, so it comes back unchanged.
  EXPECT_EQ(fltwrap(Inf, 0, 360), Inf);
  EXPECT_EQ(fltwrap(-Inf, 0, 360), -Inf);
  float big = fltwrap(1e30f, 0, 360);
  // At 1e30 neighbouring floats lie far more than 360 apart, so only the range can be checked, not
  // a particular angle.
  EXPECT_TRUE(big >= 0 && big <= 360);
  float v = fltwrap(1e7f + 90.0f, 0, 360);
  // 10000090 is below 2 to the 24th and so exact as a float; less 27778 * 360 it leaves 10.
  EXPECT_NEAR(v, std::fmod(1e7 + 90.0, 360.0), 1e-2);
  double d = dobwrap(-1e300, -180.0, 180.0);
  EXPECT_TRUE(d >= -180.0 && d <= 180.0);
}

TEST(Rounding, HalvesAwayFromZero) {
  struct { float in; int want; } cases[] = {
      {-0.4f, 0}, {0.5f, 1}, {-0.5f, -1}, {2.5f, 3}, {-2.5f, -3}, {2.49f, 2},
  };
  for (auto& c : cases) EXPECT_EQ(intround(c.in), c.want) << c.in;
  // Values beyond the int range stop at its ends and NaN gives 0, since a plain cast of these
  // would be undefined.
  EXPECT_EQ(intround(3e9f), INT_MAX);
  EXPECT_EQ(intround(-3e9f), INT_MIN);
  EXPECT_EQ(intround(std::nanf("")), 0);
  EXPECT_FLOAT_EQ(fltnear(7.4f, 5.0f), 5.0f);
  // The quotient is rounded and multiplied back: 7.5 / 5 = 1.5 rounds to 2 and gives 10, while 7.4
  // / 5 = 1.48 gives 5.
  EXPECT_FLOAT_EQ(fltnear(7.5f, 5.0f), 10.0f);
  EXPECT_EQ(intnear(13, 5), 15);
  // INT_MIN has no positive counterpart in an int, so the largest int stands in for it.
  EXPECT_EQ(int_abs(INT_MIN), INT_MAX);
  EXPECT_EQ(int_abs(-3), 3);
  // Zero counts as positive, so a caller multiplying by the sign does not lose its value at 0.
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(-0.1f), -1.0f);
  EXPECT_FLOAT_EQ(pythag(3, 4), 5);
  EXPECT_FLOAT_EQ(pythag(2, 3, 6), 7);
}

TEST(Interp, MeanClampAndExtrapolation) {
  // The arguments are x1, y1, x2, y2, x and a flag that allows results beyond the end points.
  // Equal x values would divide by zero, so x is ignored and (2 + 4) / 2 = 3 returned.
  EXPECT_FLOAT_EQ(interp(1, 2, 1, 4, 99, 0), 3);    // x1 == x2: the mean
  EXPECT_FLOAT_EQ(interp(0, 0, 10, 5, 20, 0), 5);   // clamped to y2
  EXPECT_FLOAT_EQ(interp(0, 0, 10, 5, 20, 1), 10);  // extrapolated
  EXPECT_FLOAT_EQ(interp(0, 5, 10, 0, -10, 0), 5);  // clamped with y1 > y2
  EXPECT_FLOAT_EQ(interp(0, 0, 10, 5, 4, 0), 2);
}

TEST(CheckNan, InvalidAtOrBeyondTenBillion) {
  struct { float v; int want; } cases[] = {
      {0, 0},     {-1.5f, 0}, {9.99e9f, 0}, {-9.99e9f, 0}, {1e10f, 1},
      {-1e10f, 1}, {NaN, 1},  {Inf, 1},     {-Inf, 1},
  };
  for (auto& c : cases) EXPECT_EQ(check_nan(c.v), c.want) << c.v;
}

TEST(Random, GeneratorSequenceAndRatioTable) {
  HL_srand(1);
  const int want[] = {16838, 5758, 10113, 17515, 31051};
  for (int w : want) EXPECT_EQ(HL_rand(), w);

  HL_srand(1);
  // Filling the table draws from the shared generator, so its contents depend on the seed set just
  // before. A draw d becomes 0.9999 * d / 32767, which keeps the ratios below 1.
  init_rand_rat();
  EXPECT_FLOAT_EQ(randrat[0], 0.9999f * 16838 / 32767);
  EXPECT_FLOAT_EQ(randrat[1], 0.9999f * 5758 / 32767);
  float first[10000];
  // The first table is copied because the second filling overwrites randrat in place.
  std::copy(randrat, randrat + 10000, first);
  HL_srand(1);
  init_rand_rat();
  EXPECT_TRUE(std::equal(first, first + 10000, randrat));
  for (float r : randrat) ASSERT_TRUE(r >= 0.0f && r <= 0.9999f);
}

// Stepping a copy of the state gives the numbers the shared generator
// gives, over a run long enough to wrap the state, and the shared one goes
// on from where the copy is handed back.
TEST(Random, AStepOnACopyOfTheStateDrawsAsTheGeneratorDoes) {
  // The seeds include 0, the largest 32-bit value and the one with only the top bit set.
  for (unsigned seed : {1u, 0u, 0xFFFFFFFFu, 2147483648u}) {
    HL_srand(seed);
    std::vector<int> want(100000);
    for (int& w : want) w = HL_rand();
    // One further draw is kept to show later that the generator goes on from the right place.
    const int after = HL_rand();
    HL_srand(seed);
    uint32_t s = HL_rand_state();
    ASSERT_EQ(s, seed);
    for (size_t n = 0; n < want.size(); n++) ASSERT_EQ(HL_rand_step(&s), want[n]) << seed << " draw " << n;
    // The state right after seeding is the seed itself, so seeding with the stepped copy hands the
    // state back.
    HL_srand(s);
    EXPECT_EQ(HL_rand(), after) << seed;
  }
}

TEST(Random, DrawsStayInRange) {
  HL_srand(7);
  init_rand_rat();
  for (int seed = 0; seed < 20000; seed++) {
    int v = int_seedrand(1, 6, seed);
    ASSERT_TRUE(v >= 1 && v <= 6) << seed;
  }
  // The seed picks one of the 10000 table entries by its remainder: 10123 lands on 123, and -1 on
  // 9999.
  EXPECT_EQ(int_seedrand(1, 6, 123), int_seedrand(1, 6, 10123));
  EXPECT_EQ(flt_seedrand(0, 1, -1), flt_seedrand(0, 1, 9999));  // negative seeds stay in the table
  for (int i = 0; i < 5000; i++) {
    // Both ends can be drawn, unlike the seeded forms these move the generator or table position
    // on with use.
    int v = int_rand(-3, 3);
    ASSERT_TRUE(v >= -3 && v <= 3);
    float f = flt_rand(2.0f, 4.0f);
    ASSERT_TRUE(f >= 2.0f && f <= 4.0f);
  }
}

TEST(ByteOrder, ReverseFour) {
  unsigned char b[4] = {1, 2, 3, 4};
  rev_byte_order4(b);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[1], 3);
  EXPECT_EQ(b[2], 2);
  EXPECT_EQ(b[3], 1);
}
}  // namespace
