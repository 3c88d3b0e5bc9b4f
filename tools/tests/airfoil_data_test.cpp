// Checks the airfoil files the build wrote into the data tree (the tests run
// from its root): each is there under its exact name, reads as version 700
// with the parameters it was made from, and its table is one a design load
// accepts and has the shape its kind of section should have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "tools/airfoil_set.h"

namespace {

// Table rows of the angles used below.
int row(float alpha) { return 360 + (int)std::lround(alpha * 10.0f); }

TEST(AirfoilData, EverySectionReadsBackSoundAndShapedForItsKind) {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  for (const airfoil_set::section& s : airfoil_set::kSections) {
    const std::string name = s.file_name;
    // Case-sensitive file systems: the name exactly as designs ask for it.
    EXPECT_EQ(OS_find_path("Airfoils/" + name), "Airfoils/" + name) << name;

    auto a = std::make_unique<airfoil_struct>();
    ASSERT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, "Airfoils:" + name), 700) << name;
    auto want = std::make_unique<airfoil_struct>();
    airfoil_set::put_section(s, want.get());
    EXPECT_EQ(std::memcmp(a.get(), want.get(), offsetof(airfoil_struct, cl)), 0) << name;
    EXPECT_EQ(std::memcmp(&a->Llinrange, &want->Llinrange,
                          sizeof(airfoil_struct) - offsetof(airfoil_struct, Llinrange)),
              0)
        << name;

    // The table is the generated one, to the digits written.
    gen_cl_cd_cm(want.get(), 0, 0);
    const float* cl = a->cl[0][0];
    const float* cd = a->cd[0][0];
    const float* cm = a->cm[0][0];
    for (int i = 0; i < AFL_ROWS; i++) {
      ASSERT_NEAR(cl[i], want->cl[0][0][i], 1e-4f * std::fabs(want->cl[0][0][i]) + 1e-9f) << name;
      ASSERT_NEAR(cd[i], want->cd[0][0][i], 1e-4f * want->cd[0][0][i]) << name;
      ASSERT_FALSE(check_nan(cl[i]) || check_nan(cd[i]) || check_nan(cm[i])) << name << " " << i;
      ASSERT_GE(cd[i], 0.0f) << name << " row " << i;
    }

    // Lift: about 2 pi per radian in the linear range, stall well above the
    // cruise lift, a flat plate broadside.
    const float slope = (cl[row(4)] - cl[row(-4)]) / 8.0f;
    EXPECT_NEAR(slope, 0.105f, 0.01f) << name;
    EXPECT_GT(cl[row(s.almax)], 1.1f) << name;
    EXPECT_LT(cl[row(s.almin) + 1], -0.4f) << name;  // just short of the negative stall
    EXPECT_NEAR(cd[row(0)], s.Dmin, 0.002f) << name;
    EXPECT_GT(cd[630], 1.2f) << name;  // +90 degrees
    if (s.symmetric) {
      EXPECT_EQ(cl[row(0)], 0.0f) << name;
      EXPECT_EQ(cm[row(0)], 0.0f) << name;
      for (float al : {1.0f, 5.0f, 8.0f}) {
        EXPECT_FLOAT_EQ(cl[row(-al)], -cl[row(al)]) << name << " " << al;
        EXPECT_FLOAT_EQ(cd[row(-al)], cd[row(al)]) << name << " " << al;
      }
    } else {
      EXPECT_GT(cl[row(0)], 0.2f) << name;
      EXPECT_LT(cm[row(0)], -0.03f) << name;
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
