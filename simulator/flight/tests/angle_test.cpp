// The flight model's arctangent against the double-precision library's,
// rounded to a float: every quadrant and both octants of each, and the
// library's answers for zeros, infinities and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulator/flight/fm_angle.h"

namespace {

TEST(Angle, AgreesWithTheLibraryToAFloatsRounding) {
  for (int k = 0; k < 20000; k++) {
    const float a = -3.14159f + 6.28318f * (float)k / 20000.0f;
    const float r = 0.001f + 37.0f * (float)(k % 13);
    const float y = r * std::sin(a), x = r * std::cos(a);
    const float want = (float)std::atan2((double)y, (double)x);
    EXPECT_NEAR(fm_atan2(y, x), want, 2.5e-7f * std::fmax(1.0f, std::fabs(want))) << y << " " << x;
  }
  // Rounded once from a double within a few ten-thousandths of a float's
  // last bit: all but a handful of a dense sweep round as the library's
  // angle does, and those by one bit.
  int off = 0;
  for (int k = 0; k < 200000; k++) {
    const double a = -3.14159 + 6.28318 * k / 200000.0;
    const float y = (float)std::sin(a), x = (float)std::cos(a);
    const float want = (float)std::atan2((double)y, (double)x), got = fm_atan2(y, x);
    if (got != want) {
      off++;
      EXPECT_EQ(std::fabs(got - want), std::fabs(std::nextafter(want, got) - want)) << y << " " << x;
    }
  }
  EXPECT_LT(off, 200) << "of 200000";
  constexpr float inf = std::numeric_limits<float>::infinity();
  const struct {
    float y, x;
  } edges[] = {{0.0f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {1.0f, 0.0f},
               {-1.0f, -0.0f}, {inf, 1.0f}, {1.0f, -inf}, {inf, -inf}, {1e-30f, 1e30f}};
  for (const auto& e : edges) EXPECT_EQ(fm_atan2(e.y, e.x), std::atan2(e.y, e.x)) << e.y << " " << e.x;
  EXPECT_TRUE(std::isnan(fm_atan2(std::nanf(""), 1.0f)));
}

}  // namespace
