// The body grid sizes, the ring's mirror layout and the lock table: the
// fuselage's back stations keep their flags apart from every other part's,
// through the preference file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/tests/file_fixtures.h"

[[gnu::weak]] set_struct set;

namespace {

TEST(BodyGrid, SizesOfEveryKindOfPart) {
  std::memset(veh[0].els, 0, sizeof veh[0].els);
  veh[0].els[7] = 5;
  struct Case {
    int en, is_wpn, sdim, rdim;
  };
  const Case cases[] = {{0, 1, 12, 18},  {44, 1, 12, 18}, {70, 1, 12, 18}, {7, 0, 10, 14},
                        {44, 0, 20, 18}, {45, 0, 12, 18}, {60, 0, 12, 18}, {61, 0, 8, 10},
                        {66, 0, 8, 10},  {67, 0, 0, 0},   {72, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en);
    EXPECT_EQ(f_body_s_DIM(0, c.en, c.is_wpn), c.sdim);
    EXPECT_EQ(f_body_r_DIM(c.en, c.is_wpn), c.rdim);
  }
}

// Radius rdim-1-r mirrors radius r: on 18 radii the last one is the top
// pole's mirror and radius 9 the bottom pole's.
TEST(BodyGrid, MirrorRadiiOfTheRing) {
  const int rdim = f_body_r_DIM(44, 0), half = rdim / 2;
  EXPECT_EQ(rdim - 1 - 0, 17);
  EXPECT_EQ(rdim - 1 - (half - 1), 9);
}

TEST(BodyGrid, FuselageBackStationLockSurvivesThePreferenceFileAlone) {
  std::memset(static_cast<void*>(&set), 0, sizeof set);
  // Every other flag set, so a toggle landing on another part's place shows.
  for (int en = 0; en < 73; en++)
    for (int s = 0; s < 12; s++)
      for (int r = 0; r < 18; r++) set.body_locked[en][s][r] = static_cast<char>((en + s + r) % 3 == 0);
  const set_struct before = set;
  char& flag = HW_node_lock(44, 15, 4);
  const char old = flag;
  flag = old ? 0 : 1;
  const std::string path = fixtures::test_folder() + "grid.prf";
  ASSERT_EQ(handle_prefs(1, 7, path), 1);
  EXPECT_EQ(fixtures::read_file(path).size(), 17941u);
  std::memset(static_cast<void*>(&set), 0, sizeof set);
  ASSERT_EQ(handle_prefs(1, 6, path), 1);
  EXPECT_EQ(HW_node_lock(44, 15, 4), old ? 0 : 1);
  int changed = 0;
  const auto* a = reinterpret_cast<const unsigned char*>(&before);
  const auto* b = reinterpret_cast<const unsigned char*>(&set);
  for (std::size_t i = 0; i < sizeof set; i++) changed += a[i] != b[i];
  EXPECT_EQ(changed, 1);
  // The one changed byte belongs to no part with a grid.
  for (int en = 0; en < 67; en++)
    for (int s = 0; s < 12; s++)
      for (int r = 0; r < 18; r++) ASSERT_EQ(set.body_locked[en][s][r], before.body_locked[en][s][r]);
  EXPECT_EQ(sizeof(set_struct), 16900u);
}

}  // namespace
