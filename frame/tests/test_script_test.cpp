// The scripted-input parser: numbers, a word with numbers after it, or the
// rest of the line, by operation.
#include <gtest/gtest.h>

#include "frame/hl_test_script.h"

namespace {

TEST(TestScript, OperationsTakeNumbersAWordOrTheRestOfTheLine) {
  const std::vector<test_step> s = TEST_script_parse(
      "# a comment\n"
      "key 113 20\n"
      "\n"
      "wait 5\n"
      "state out file.txt\n"
      "start KSBD 0 603\n"
      "plane Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf\n"
      "quit\n",
      {"state", "start"}, {"plane", "type"});
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].op, "key");
  EXPECT_EQ(s[0].a, 113.0f);
  EXPECT_EQ(s[0].b, 20.0f);
  EXPECT_EQ(s[1].a, 5.0f);
  EXPECT_EQ(s[1].b, 0.0f);
  EXPECT_EQ(s[2].file, "out");  // a word only: what follows is no number
  EXPECT_EQ(s[2].a, 0.0f);
  EXPECT_EQ(s[3].file, "KSBD");
  EXPECT_EQ(s[3].a, 0.0f);
  EXPECT_EQ(s[3].b, 603.0f);
  EXPECT_EQ(s[4].file, "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  EXPECT_EQ(s[5].op, "quit");
}

}  // namespace
