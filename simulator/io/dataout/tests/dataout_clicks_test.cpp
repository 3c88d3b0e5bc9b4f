// The data window used as a user uses it: clicks and keys posted into the
// frame's real event procedure while the window draws in every pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/dataout/dataout.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

namespace {

// The grid's first column: channels 0 to 29 at x 60, a row of 18 units each
// and a blank row before channels 2, 4, 7, 10, 13, 18 and 23.
float row_y(int channel) {
  int row = channel;
  for (int gap : {2, 4, 7, 10, 13, 18, 23})
    if (channel >= gap) row++;
  return 680.0f - 18.0f * (float)row;
}
constexpr float kGraphBox = 60.0f + 36.0f, kScreenBox = 60.0f + 54.0f;

// The peer slots 9 to 20 of the last tab: rows of 20 units, of 40 from slot 14.
float slot_y(int slot) {
  float y = 600.0f;
  for (int s = 10; s <= slot; s++) y -= s >= 14 ? 40.0f : 20.0f;
  return y;
}
constexpr float kUseBox = 185.0f;

class DataWindowClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    std::memset(mnw.Binet, 0, sizeof mnw.Binet);
    std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
    std::memset(mnw.Bgraf, 0, sizeof mnw.Bgraf);
    std::memset(mnw.Breal, 0, sizeof mnw.Breal);
    std::memset(net.use_ip, 0, sizeof net.use_ip);
    for (auto& ip : net.their_ip_str) ip[0] = 0;
    ls::set_page([] { manage_dat(); });
  }
  void TearDown() override {
    std::memset(net.use_ip, 0, sizeof net.use_ip);
    ls::set_page(nullptr);
  }
  static void tick(float x, float y) { ls::click(x, y + 4.0f); }
};

TEST_F(DataWindowClicks, ASixthGraphOrSeventeenthScreenChannelClearsTheLowest) {
  set.datW_tab = 0;
  ls::pass();
  for (int c : {0, 1, 3, 5, 8}) tick(kGraphBox, row_y(c));
  for (int c : {0, 1, 3, 5, 8}) EXPECT_EQ(mnw.Bgraf[c], 1) << c;
  tick(kGraphBox, row_y(9));  // the sixth
  EXPECT_EQ(mnw.Bgraf[0], 0);
  for (int c : {1, 3, 5, 8, 9}) EXPECT_EQ(mnw.Bgraf[c], 1) << c;

  for (int c = 0; c <= 16; c++) tick(kScreenBox, row_y(c));
  EXPECT_EQ(mnw.Breal[0], 0);
  for (int c = 1; c <= 16; c++) EXPECT_EQ(mnw.Breal[c], 1) << c;
  // the grid's clicks reached no other column
  for (int c = 0; c < 30; c++) EXPECT_EQ(mnw.Binet[c] + mnw.Bdisk[c], 0) << c;
}

TEST_F(DataWindowClicks, ExternalMonitorsAndMasterRolesExcludeEachOther) {
  set.datW_tab = 3;
  ls::pass();
  tick(kUseBox, slot_y(19));
  tick(kUseBox, slot_y(14));
  ASSERT_EQ(net.use_ip[14], 1);
  tick(kUseBox, slot_y(9));  // an external monitor: the master roles go
  EXPECT_EQ(net.use_ip[9], 1);
  EXPECT_EQ(net.use_ip[14], 0);
  tick(kUseBox, slot_y(16));
  tick(kUseBox, slot_y(18));  // the IOS slot too
  EXPECT_EQ(net.use_ip[16], 0);
  EXPECT_EQ(net.use_ip[18], 1);
  tick(kUseBox, slot_y(15));  // a master role: monitors, IOS and the other roles go
  EXPECT_EQ(net.use_ip[15], 1);
  for (int s : {9, 10, 11, 12, 13, 14, 16, 17, 18}) EXPECT_EQ(net.use_ip[s], 0) << s;
  EXPECT_EQ(net.use_ip[19], 1) << "the motion platform is no role";
}

TEST_F(DataWindowClicks, AnAddressTypedWithCommasKeepsPoints) {
  set.datW_tab = 3;
  ls::pass();
  tick(kUseBox, slot_y(9));
  ASSERT_EQ(net.use_ip[9], 1);
  ls::click(25.0f, slot_y(9) + 3.0f);  // the address field shows once the slot is in use
  for (const char* part : {"10", "0", "0"}) {
    ls::post_text(part);
    ls::post_key(0xBC);  // the comma key
  }
  ls::post_text("1");
  ls::pass();
  ls::key(0x0D);
  EXPECT_STREQ(net.their_ip_str[9], "10.0.0.1");
}

}  // namespace
