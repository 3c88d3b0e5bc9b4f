// The records are zero when a program starts, before its first start-up:
// that start-up relies on it and does not zero them again.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

namespace {

template <typename T>
bool all_zero(const T& record) {
  const unsigned char* p = (const unsigned char*)&record;
  return std::all_of(p, p + sizeof record, [](unsigned char c) { return c == 0; });
}

// The only test of its program, so nothing has run before it but the
// program's own static initialisation.
TEST(RecordsAtStart, ZeroUntilTheFirstStartUpAndZeroedByLaterOnes) {
  EXPECT_TRUE(all_zero(con));
  EXPECT_TRUE(all_zero(mnw));
  EXPECT_TRUE(all_zero(ren));
  EXPECT_TRUE(all_zero(env));
  EXPECT_TRUE(all_zero(atm));
  EXPECT_TRUE(all_zero(nav));
  EXPECT_TRUE(all_zero(msc));
  EXPECT_TRUE(all_zero(set));
  EXPECT_TRUE(all_zero(net));
  EXPECT_TRUE(all_zero(pat));
  EXPECT_TRUE(all_zero(veh));
  EXPECT_TRUE(all_zero(flt));
  EXPECT_TRUE(all_zero(net_data));
  EXPECT_TRUE(all_zero(net_papt));
  EXPECT_TRUE(all_zero(net_vehN));
  EXPECT_TRUE(all_zero(net_veh1));
  EXPECT_TRUE(all_zero(net_vehA));
  EXPECT_TRUE(all_zero(net_stat));
  EXPECT_TRUE(all_zero(net_snap));
  // The first start-up takes them as they are; any later one zeroes them.
  EXPECT_TRUE(records_as_started());
  EXPECT_FALSE(records_as_started());
  EXPECT_FALSE(records_as_started());
}

}  // namespace
