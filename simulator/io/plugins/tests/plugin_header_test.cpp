// The plug-in header's layouts as a C plug-in sees them.
#include <gtest/gtest.h>

extern "C" {
int av_c_hooks_size(void);
int av_c_hooks_field_offset(int k);
int av_c_draw_state_size(void);
int av_c_draw_state_offset_yolk_roll(void);
}

TEST(PluginHeader, TheHookTableAndTheDrawStateHaveTheirFixedLayoutInC) {
  EXPECT_EQ(av_c_hooks_size(), 416);
  // The pointers start after 8 leading bytes, so field 51 lies at 8 + 8 * 50 = 408 and its 8 bytes
  // end exactly at the size of 416.
  for (int k : {1, 34, 35, 51}) EXPECT_EQ(av_c_hooks_field_offset(k), 8 + 8 * (k - 1)) << "field " << k;
  EXPECT_EQ(av_c_hooks_field_offset(0), 0);
  EXPECT_EQ(av_c_draw_state_size(), 44);
  EXPECT_EQ(av_c_draw_state_offset_yolk_roll(), 40);
}
