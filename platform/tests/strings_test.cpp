/*
 * Checks the string helpers by feeding them fixed input and comparing results, including the odd
 * return values for empty, null or unfit input. Text in the fixed buffers may hold at most 499
 * characters, and going over that throws XException. The log limiter remembers each kind of line
 * between calls, so the calls in its test must keep their order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/hl_log_limit.h"
#include "platform/hl_string.h"
#include "platform/testkit/testkit.h"

namespace {

TEST(CheckLen, FortyNineNinePassesFiveHundredIsFatal) {
  std::string s499(499, 'x'), s500(500, 'x');
  EXPECT_NO_THROW(checklen(s499.c_str()));
  EXPECT_THROW(checklen(s500.c_str()), XException);
  // Asserted rather than expected, because back() on an empty alert list is undefined.
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  const alert_record& a = testkit::alerts().back();
  EXPECT_EQ(a.line[0], "String too long!");
  EXPECT_EQ(a.line[2], "Here is the first part of the string, though:");
  EXPECT_EQ(a.file, "hl_string");
}

TEST(LogLimit, OneLineAKindASecondWithTheCountHeldBack) {
  int held = -1;
  EXPECT_TRUE(LOG_once_a_second("flood A", 10.0f, &held));
  EXPECT_EQ(held, 0);
  // Refused half a second after the line written at 10.0. Refusals must not restart the second, or
  // the call at 11.0 would be refused too.
  for (int k = 0; k < 5; k++) EXPECT_FALSE(LOG_once_a_second("flood A", 10.5f, &held));
  EXPECT_TRUE(LOG_once_a_second("flood B", 10.5f, &held)) << "another kind has its own second";
  EXPECT_TRUE(LOG_once_a_second("flood A", 11.0f, &held));
  EXPECT_EQ(held, 5);
  // A clock set back starts afresh rather than holding lines for ever.
  EXPECT_TRUE(LOG_once_a_second("flood A", 2.0f, &held));
  EXPECT_EQ(held, 0);
  // Kinds beyond the table's room share its last entry: still limited.
  int written = 0;
  // All 400 calls carry the same time, so a kind with its own entry is written once and the kinds
  // sharing the last entry get no fresh second. A table without a bound would write all 400.
  for (int k = 0; k < 400; k++) written += LOG_once_a_second("kind " + std::to_string(k), 50.0f, nullptr);
  EXPECT_LT(written, 200);
  EXPECT_GE(written, 100);
}

TEST(CStrings, CopyAppendJoin) {
  char a[C_STR_LEN] = "abc", b[C_STR_LEN];
  C_to_C(a, b);
  EXPECT_STREQ(b, "abc");
  C_to_C(nullptr, b);  // a null source leaves the destination
  EXPECT_STREQ(b, "abc");
  C_to_C("", b);
  EXPECT_STREQ(b, "");
  app_C(a, "def");
  EXPECT_STREQ(a, "abcdef");
  char c[C_STR_LEN];
  C_plus_C("ab", "cd", c);
  EXPECT_STREQ(c, "abcd");

  // A join that would pass 499 characters stops with the fatal alert and
  // never writes past the buffer.
  std::string half(300, 'y');
  char big[C_STR_LEN];
  C_to_C(half.c_str(), big);
  EXPECT_THROW(app_C(big, half.c_str()), XException);
  // 300 + 300 is 600, over the 499 allowed, and the refused append leaves the first 300 characters
  // as they were.
  EXPECT_EQ(std::strlen(big), 300u);
  EXPECT_THROW(C_plus_C(half.c_str(), half.c_str(), c), XException);
}

TEST(Numbers, StrToIntAndBack) {
  // A value of -1 does not by itself mean bad text: the empty string and the ten-digit number pass
  // str_is_int and still convert to -1.
  struct { const char* in; int is_int, value; } cases[] = {
      {"", 1, -1}, {"0042", 1, 42}, {"1234567890", 1, -1}, {"12a", 0, -1}, {"-5", 1, -5},  // '-' counts as the digit -1: -10 + 5
      {"7", 1, 7},
  };
  for (auto& c : cases) {
    EXPECT_EQ(str_is_int(c.in), c.is_int) << c.in;
    EXPECT_EQ(str_to_int(c.in), c.value) << c.in;
  }
  char buf[C_STR_LEN];
  // min_len counts digits without the sign, so -7 at 3 gives four characters. INT_MIN is a case of
  // its own because its positive counterpart does not fit an int.
  struct { int in, min_len; const char* want; } out[] = {
      {-7, 3, "-007"}, {123, 0, "123"}, {0, 0, "0"}, {5, 2, "05"},
      {INT_MIN, 0, "-2147483648"}, {INT_MAX, 0, "2147483647"},
  };
  for (auto& c : out) {
    int_to_str(c.in, buf, c.min_len);
    EXPECT_STREQ(buf, c.want);
    std::string s;
    int_to_str(c.in, s, c.min_len);
    EXPECT_EQ(s, c.want);
  }
  EXPECT_EQ(int_to_chr(7), '7');
  EXPECT_EQ(int_to_chr(12), '0');
  EXPECT_EQ(chr_to_int('+'), 1);
  EXPECT_EQ(chr_to_int('x'), 0);
}

TEST(Paths, ExtensionsAndFolders) {
  std::string p = "plane.acf";
  EXPECT_EQ(nuke_ext(p), 1);
  EXPECT_EQ(p, "plane");
  std::string shortp = "a.bc";
  EXPECT_EQ(nuke_ext(shortp), 0);
  EXPECT_EQ(shortp, "a.bc");

  std::string f;
  get_path_with_path(f, "Aircraft:General:plane.acf");
  EXPECT_EQ(f, "Aircraft:General:");
  get_path_with_path(f, "plane.acf");
  EXPECT_EQ(f, "p");  // no separator after the first character
  get_path_with_path(f, "/x");
  EXPECT_EQ(f, "/");
  EXPECT_EQ(is_a_dir_char('\\') + is_a_dir_char(':') + is_a_dir_char('/'), 3);
}

TEST(Compare, CaseBlind) {
  EXPECT_EQ(lo_case_strcmp("Plane.ACF", "plane.acf"), 0);
  // In ASCII 'a' is 97 and 'B' is 66, so a plain byte compare would give the opposite order.
  EXPECT_LT(lo_case_strcmp("a", "B"), 0);
  EXPECT_EQ(lo_case_strcmp_len("HELLO", "help", 3), 0);
  EXPECT_LT(lo_case_strcmp_len("HELLO", "help", 4), 0);
  EXPECT_EQ(lo_case_strcmp_len("abc", "xyz", 0), 0);
  EXPECT_EQ(lo_case_strcmp_len("abc", "xyz", -1), 0);
  EXPECT_LT(lo_case_strcmp("ab", "abc"), 0);
  EXPECT_EQ(lo_case_strcmp(nullptr, ""), 0);
  // The text sought comes first, and the result is not a position: the match starts at index 3,
  // yet 1 comes back.
  EXPECT_EQ(find_str("lo W", "Hello World"), 1);
  EXPECT_EQ(find_str("xyz", "Hello"), 0);
}

// Long paths (a deep folder) compare whole, past any fixed buffer's size,
// and a difference far in still counts.
TEST(Compare, CaseBlindLongStrings) {
  const std::string deep = "/home/" + std::string(700, 'd') + "/Aircraft/";
  std::string upper = deep;
  for (char& c : upper) c = (char)std::toupper((unsigned char)c);
  EXPECT_EQ(lo_case_strcmp(deep.c_str(), upper.c_str()), 0);
  EXPECT_LT(lo_case_strcmp(deep.c_str(), (upper + "X").c_str()), 0);
  // As long as deep, 716 characters, and first different at index 705 (6 + 699), where 'e' stands
  // against 'd'.
  const std::string later = "/home/" + std::string(699, 'd') + "e/Aircraft/";
  EXPECT_LT(lo_case_strcmp(deep.c_str(), later.c_str()), 0);
  EXPECT_EQ(lo_case_strcmp_len((deep + "plane.acf").c_str(), upper.c_str(), (int)upper.size()), 0);
  EXPECT_NE(lo_case_strcmp_len(later.c_str(), upper.c_str(), (int)upper.size()), 0);
}

TEST(Format, LiteralFormats) {
  std::string out;
  stl_sprint(out, "%d-%0.2f", 3, 1.5);
  EXPECT_EQ(out, "3-1.50");
  // A run-time string cannot be a format: stl_sprint(out, some_text, ...) does not compile.
}
}  // namespace
