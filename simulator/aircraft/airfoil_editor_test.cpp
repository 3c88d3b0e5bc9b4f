// The generator as the airfoil editor runs it: a parameter set that divides
// by zero is reported as a message and the airfoil stays editable.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_airfoil.h"

namespace {

TEST(AirfoilEditor, InvalidTableIsAMessageAndKept) {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  auto afl = std::make_unique<airfoil_struct>();
  afl_set_default(afl.get());
  afl->Llinrange = 10.0f;
  afl->Lpowstl = 0.0f;  // 0 to the power 0 at the negative stall, row 210

  gen_cl_cd_cm(afl.get(), 0, 0);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I have generated a NAN value for this aifoil:");
  EXPECT_TRUE(std::isnan(afl->cl[0][0][210]));
  EXPECT_FLOAT_EQ(afl->cl[0][0][360], 0.25f);  // the rest of the table as usual

  // Mended, the next generation is clean again.
  testkit::clear_alerts();
  afl->Lpowstl = 1.4f;
  gen_cl_cd_cm(afl.get(), 0, 0);
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_FLOAT_EQ(afl->cl[0][0][210], -1.0f);
}

}  // namespace
