// The legacy displays' nominal entry profile as the program starts with it.
#include <gtest/gtest.h>

#include "simulator/panel/legacy/legacy.h"

namespace {

TEST(EntryEnergyTable, EnergiesAreRoundedOnceFromDouble) {
  // Float by float, rows 0 and 3 would come out as 10703216 and 1868487.5.
  const float want[8] = {10703217.0f,   5819876.5f,    3218803.5f,      1868487.625f,
                         684985.75f,    180306.546875f, 37650.64453125f, 9239.203125f};
  for (int i = 0; i < 8; i++) EXPECT_EQ(OLD_nomin_enr[i], want[i]) << "row " << i;
}

TEST(EntryEnergyTable, RowsFallFromEntryToTheEnd) {
  EXPECT_EQ(OLD_nomin_dis[0], 5053.0f);
  EXPECT_EQ(OLD_nomin_vel[0], 25725.0f);
  EXPECT_EQ(OLD_nomin_alt[0], 400000.0f);
  EXPECT_EQ(OLD_nomin_dis[7], 4.0f);
  EXPECT_EQ(OLD_nomin_vel[7], 470.0f);
  EXPECT_EQ(OLD_nomin_alt[7], 5800.0f);
  for (int i = 1; i < 8; i++) {
    EXPECT_LT(OLD_nomin_dis[i], OLD_nomin_dis[i - 1]) << "row " << i;
    EXPECT_LT(OLD_nomin_enr[i], OLD_nomin_enr[i - 1]) << "row " << i;
  }
}

}  // namespace
