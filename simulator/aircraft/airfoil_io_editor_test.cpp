// The airfoil file as the airfoil editor reads it: an old airfoil whose
// parameters divide by zero is reported as a message and opened, so its
// parameters can be mended and the airfoil saved once it is valid again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"

namespace {

TEST(AirfoilFileEditor, GeneratedNanIsAMessageAndTheAirfoilOpens) {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  // The default airfoil as a version 363 file, with a zero exponent that
  // makes 0 to the power 0 at the negative stall (row 210).
  const std::string path = fixtures::test_folder() + "old.afl";
  fixtures::write_file(path,
                       "I\n363 version\n1234 device type code\n"
                       "foil 0.1 4.5 -15 15 0.25 0.102 1.4 1.6 0.1 0.8 0 0.2 0.0065 0.0114 2.3 "
                       "-10 16 0.05 -0.05 -0.025 -0.075 0 0 2 0\n");
  auto afl = std::make_unique<airfoil_struct>();
  ASSERT_EQ(IO_afl(AFL_IO_READ, afl.get(), 0, 0, path), 363);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I have generated a NAN value for this aifoil:");
  EXPECT_EQ(afl->Lpowstl, 0.0f);
  EXPECT_TRUE(std::isnan(afl->cl[0][0][210]));
  EXPECT_FLOAT_EQ(afl->cl[0][0][360], 0.25f);

  // Saved as it is, it would not read back: refused, nothing written.
  testkit::clear_alerts();
  const std::string out = fixtures::test_folder() + "mended.afl";
  std::remove(out.c_str());  // left by an earlier run
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, afl.get(), 0, 0, out), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(fixtures::read_file(out), "<missing>");

  // Mended and generated again, it saves and opens as version 700.
  testkit::clear_alerts();
  afl->Lpowstl = 1.4f;
  gen_cl_cd_cm(afl.get(), 0, 0);
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, afl.get(), 0, 0, out), 700);
  auto back = std::make_unique<airfoil_struct>();
  EXPECT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, out), 700);
  EXPECT_EQ(back->mach_div[0], 0.75f);
  EXPECT_EQ(back->Llinrange, 10.0f);
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
