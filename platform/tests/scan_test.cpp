#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <locale>
#include <string>
#include <vector>

#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

using fixtures::be32;
using fixtures::le32;

namespace {

// LF, CR LF and a lone CR; the loops below print the first character's code to tell them apart in
// a failure.
const char* const kLineEnds[] = {"\n", "\r\n", "\r"};

// ---- stream scanners ---------------------------------------------------------------------

// One pass over the fixture below with every kind of stream scanner, each
// result written down as text.
std::vector<std::string> scan_fixture(const std::string& path) {
  std::vector<std::string> out;
  // A failed open becomes a list of one marker, so it shows up as a mismatch instead of ending the
  // pass.
  if (!inf_open(path, 0, 740, 1)) return {"<not opened>"};
  char buf[C_STR_LEN];
  std::string s;
  // Leading blanks are dropped but the two inside the text stay. With 0 as last argument the whole
  // line is taken, commas included.
  str_scan(buf, C_STR_LEN, 0);  // "  hello  world"
  out.push_back(buf);
  str_scan(buf, C_STR_LEN, 0);  // an empty line
  out.push_back(buf);
  // With 1 a comma ends the field; the next call picks up the rest of the same line, "34".
  str_scan(buf, C_STR_LEN, 1);  // "12,34"
  out.push_back(buf);
  str_scan(buf, C_STR_LEN, 0);
  out.push_back(buf);
  // The size limits the word to four characters. It may leave the position inside the line, so
  // lin_scan moves on to the next one before another scan.
  wrd_scan(s, 4, 1);  // "ABCD"
  out.push_back(s);
  lin_scan(path);
  // Blanks inside the field are left out, giving "ABC"; the D is not taken and lin_scan discards
  // it.
  wrd_scan(s, 4, 1);  // "A B C D"
  out.push_back(s);
  lin_scan(path);
  // With 0 a comma ends the word and is dropped, so two calls give "first" and "second".
  wrd_scan(s, C_STR_LEN, 0);  // " first, second"
  out.push_back(s);
  wrd_scan(s, C_STR_LEN, 0);
  out.push_back(s);
  // Four kinds of value from one line, each continuing where the last stopped; "1e3" shows that
  // exponents are understood.
  out.push_back(std::to_string(int_scan(path)));  // "42 -3.25 1e3 x"
  out.push_back(std::to_string(flt_scan(path)));
  out.push_back(std::to_string(dob_scan(path)));
  out.push_back(std::string(1, chr_scan(path)));
  lin_scan(path);
  str_scan_to_EOL(s);  // "last line", with or without a line end
  out.push_back(s);
  out.push_back(std::to_string(check_scan(path)));
  return out;
}

TEST(StreamScanners, ReadAlikeWithEveryLineEnd) {
  const std::string dir = fixtures::test_folder();
  const std::string body =
      "I\n740 version\n"
      "  hello  world\n"
      "\n"
      "12,34\n"
      "ABCD\n"
      "A B C D\n"
      " first, second\n"
      "42 -3.25 1e3 x\n"
      "last line";
  const std::vector<std::string> want = {
      "hello  world", "", "12", "34", "ABCD", "ABC", "first", "second",
      "42", std::to_string(-3.25f), std::to_string(1000.0), "x", "last line", "1"};
  // Counts the files, so each combination of line end and tail gets a name of its own.
  int k = 0;
  for (const char* eol : kLineEnds) {
    for (const char* last : {"", "\n"}) {
      std::string path = dir + "fixture" + std::to_string(k++) + ".txt";
      fixtures::write_file(path, fixtures::with_line_end(body + last, eol));
      EXPECT_EQ(scan_fixture(path), want) << "line end " << (int)eol[0] << ", last " << *last;
    }
  }
  // Reaching the end of a file that lacks a final line end is not a scanning error.
  EXPECT_TRUE(testkit::alerts().empty());
}

// With a dim of 10, eight characters are kept and the remainder of the line is consumed, so the
// following scan starts on "next" and not on leftovers. When no further line exists, that scan
// gives an empty string.
TEST(StreamScanners, LongLinesKeepTheirFirstDimMinusTwoCharacters) {
  const std::string dir = fixtures::test_folder();
  struct { const char* text; const char* first; const char* second; } cases[] = {
      {"abcdefgh\nnext\n", "abcdefgh", "next"},      // dim - 2 characters: whole
      {"abcdefghi\nnext\n", "abcdefgh", "next"},     // dim - 1: the last one is lost
      {"abcdefghijkl\nnext\n", "abcdefgh", "next"},  // the rest of the line is skipped
      {"\tab cd\nnext", "ab cd", "next"},            // a last line without line end is whole
      {"abcdefghijkl", "abcdefgh", ""},
  };
  int k = 0;
  for (auto& c : cases) {
    for (const char* eol : kLineEnds) {
      std::string path = dir + "long" + std::to_string(k++) + ".txt";
      fixtures::write_file(path, fixtures::with_line_end(std::string("I\n740 version\n") + c.text, eol));
      ASSERT_EQ(inf_open(path, 0, 740, 1), 1);
      char buf[10];
      str_scan(buf, 10, 0);
      EXPECT_STREQ(buf, c.first) << c.text << (int)eol[0];
      char next[C_STR_LEN];
      str_scan(next, C_STR_LEN, 0);
      EXPECT_STREQ(next, c.second) << c.text << (int)eol[0];
    }
  }
}

// The first byte of the file tells the byte order: 'i' for low byte first, 'a' for high byte
// first. Both files hold the same values, so one set of expectations serves both. The float and
// double bytes are taken from memory as they are for le.acf and reversed for be.acf, which
// presumes a little-endian machine.
TEST(StreamScanners, BinaryValuesFollowTheFilesByteOrder) {
  const std::string dir = fixtures::test_folder();
  float f = 1.5f;
  double d = -2.25;
  std::string fb(4, 0), db(8, 0);
  std::memcpy(&fb[0], &f, 4);
  std::memcpy(&db[0], &d, 8);
  std::string body_le = le32(0x01020304) + fb + db + "QWXYZ";
  std::string body_be = be32(0x01020304) + std::string(fb.rbegin(), fb.rend()) +
                        std::string(db.rbegin(), db.rend()) + "QWXYZ";
  fixtures::write_file(dir + "le.acf", "i" + le32(740) + body_le);
  fixtures::write_file(dir + "be.acf", "a" + be32(740) + body_be);
  for (const char* name : {"le.acf", "be.acf"}) {
    std::string path = dir + name;
    ASSERT_EQ(inf_open(path, 4, 740, 1), 1) << name;
    EXPECT_EQ(int_scan(path), 0x01020304) << name;
    EXPECT_EQ(flt_scan(path), 1.5f) << name;
    EXPECT_EQ(dob_scan(path), -2.25) << name;
    EXPECT_EQ(chr_scan(path), 'Q') << name;
    // In a binary file str_scan fills all four bytes it is given and adds no terminator; the
    // zeroed fifth byte ends the string for the comparison.
    char raw[5] = {0};
    str_scan(raw, 4, 0);  // raw bytes, never reversed
    EXPECT_STREQ(raw, "WXYZ") << name;
  }
}

TEST(StreamScanners, AFailedScanStopsTheProgramUnlessItIsAPreferenceFile) {
  const std::string dir = fixtures::test_folder();
  const std::string path = dir + "bad.txt";
  fixtures::write_file(path, "I\n740 version\nabc\n");
  ASSERT_EQ(inf_open(path, 0, 740, 1), 1);
  // The name passed in decides how a failure is handled. For "prefs" the scan returns 0 and closes
  // the input, which is why the file has to be opened again for the second half.
  EXPECT_EQ(int_scan("prefs"), 0);
  EXPECT_FALSE(inf[0].is_open());  // closed quietly
  EXPECT_TRUE(testkit::alerts().empty());

  ASSERT_EQ(inf_open(path, 0, 740, 1), 1);
  EXPECT_THROW(int_scan("some file"), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  // The ASSERT before this guarantees an element to refer to.
  const alert_record& a = testkit::alerts().back();
  EXPECT_EQ(a.line[0], "File-scanning error!");
  EXPECT_EQ(a.line[1], "");
  EXPECT_EQ(a.line[2], "file:");
  EXPECT_EQ(a.line[3], "some file");
  EXPECT_EQ(a.file, "hl_string");
}

// A stream that took over this global locale would expect a comma, stop at the point in "3.25" and
// read 3. Writing would likewise give "2,500000".
TEST(StreamScanners, NumbersIgnoreTheProgramsLocale) {
  struct comma_point : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the facet through its reference count, so nothing here deletes it. The former
  // global locale is kept to be restored at the end.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new comma_point));
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "n.txt", "I\n740 version\n3.25 7\n");
  ASSERT_EQ(inf_open(dir + "n.txt", 0, 740, 1), 1);
  EXPECT_EQ(flt_scan("n.txt"), 3.25f);
  EXPECT_EQ(int_scan("n.txt"), 7);
  ASSERT_EQ(ouf_open(dir + "out.txt", 8, 1), 1);
  ouf << 2.5f << '\n';
  // Closing flushes the output; the file is read back after that.
  EXPECT_TRUE(ouf.close());
  EXPECT_EQ(fixtures::read_file(dir + "out.txt"), "I\n1 version\n2.500000\n");
  std::locale::global(before);
}

// ---- mapped scanners ---------------------------------------------------------------------

// The text in a buffer of exactly its size, so a read past the end is a
// read outside the allocation (which the sanitizer build reports).
struct Buffer {
  explicit Buffer(const std::string& text) : bytes(text.begin(), text.end()) {}
  // Empty text gives a null pointer with size 0, so the scanners must compare cursor and limit
  // before they read.
  const unsigned char* add() const { return bytes.empty() ? nullptr : bytes.data(); }
  int size() const { return (int)bytes.size(); }
  std::vector<unsigned char> bytes;
};

// The scanners do not validate digits. In "12a" the letter counts as 'a' - '0' = 49, giving 12 *
// 10 + 49 = 169. A later sign overrides an earlier one, so "-+5" is 5. One separator after the
// number is consumed, CR LF counting as one, and values too large stop at the int limits.
TEST(MappedScanners, Numbers) {
  struct { const char* text; int value; int cursor; } ints[] = {
      {"-+5", 5, 3},        {"12a", 169, 3},        {"  42 7", 42, 5},
      {"42\r\n7", 42, 4},   {"42\n7", 42, 3},       {"-17\r7", -17, 4},
      {"", 0, 0},           {"   ", 0, 3},          {"99999999999", INT_MAX, 11},
      {"-99999999999", INT_MIN, 12},
  };
  for (auto& k : ints) {
    Buffer b(k.text);
    int c = 0;
    EXPECT_EQ(TXT_MAP_int_scan(b.add(), c, b.size()), k.value) << k.text;
    EXPECT_EQ(c, k.cursor) << k.text;
  }
  // A sign applies to the whole number wherever it stands: "1-2" is -12 and "-1+5" is 15. A second
  // point is ignored, so "3.2.5" reads as 3.25.
  struct { const char* text; float value; int cursor; } flts[] = {
      {"-3.25", -3.25f, 5}, {"3.2.5", 3.25f, 5}, {"1-2", -12.0f, 3}, {"+-1.5 ", -1.5f, 6},
      {"-1+5", 15.0f, 4},   {"0.125\r\n", 0.125f, 7}, {"12", 12.0f, 2}, {"", 0.0f, 0},
  };
  for (auto& k : flts) {
    Buffer b(k.text);
    int c = 0;
    EXPECT_EQ(TXT_MAP_flt_scan(b.add(), c, b.size()), k.value) << k.text;
    EXPECT_EQ(c, k.cursor) << k.text;
  }
}

// Numbers are read eight bytes at a time where the buffer has room for it
// and byte by byte near its end: both must read every number alike.
TEST(MappedScanners, EightByteReadsAgreeWithByteReads) {
  // Chosen around the block size and float precision: eight digits fill a block, nine spill over,
  // and 16777217 is 2^24 + 1, the first whole number a float cannot hold.
  std::vector<std::string> numbers = {
      "0", "7", "-7", "12345678", "-1234567", "99999999", "123456789", "1234567.8", "-47.43538889",
      "0.00012345678", "16777217", "16777217.5", "-.5", "5.", ".", "-", "-0", "0.1", "123.45678901",
      "1.234567891", "+5", "-+5", "1-2", "3.2.5", "12a", "7.x", "0000000001", "9.99999999"};
  // A fixed seed makes each run test the same numbers. The shift drops the low bits, which repeat
  // quickly in this kind of generator.
  unsigned seed = 2024;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 3000; i++) {
    std::string n = (next() % 3 == 0) ? "-" : "";
    // Up to eight digits before the point and eight after it; a frac of 1 gives a point with no
    // digits behind it.
    int whole = (int)(next() % 9), frac = (int)(next() % 10);
    for (int k = 0; k < whole; k++) n += (char)('0' + next() % 10);
    if (frac) n += '.';
    for (int k = 1; k < frac; k++) n += (char)('0' + next() % 10);
    if (!n.empty()) numbers.push_back(n);
  }
  for (const std::string& n : numbers) {
    // The bare number ends with its allocation, forcing byte reads near the end; 25 blanks behind
    // the padded one leave room for whole blocks.
    Buffer bare(n), padded(n + " " + std::string(24, ' '));
    int cb = 0, cp = 0;
    float fb = TXT_MAP_flt_scan(bare.add(), cb, bare.size());
    float fp = TXT_MAP_flt_scan(padded.add(), cp, padded.size());
    // Compares the bits, since == would accept 0 for -0.
    EXPECT_EQ(std::memcmp(&fb, &fp, sizeof fb), 0) << n << ": " << fb << " and " << fp;
    EXPECT_EQ(cb, (int)n.size()) << n;
    // One more than the bare cursor: a single blank is consumed and the others are left.
    EXPECT_EQ(cp, (int)n.size() + 1) << n;
    cb = cp = 0;
    EXPECT_EQ(TXT_MAP_int_scan(bare.add(), cb, bare.size()),
              TXT_MAP_int_scan(padded.add(), cp, padded.size()))
        << n;
    EXPECT_EQ(cp, cb + 1) << n;
  }
}

// "99" ends the data when a line end or the end of the buffer follows it; "990" and "99 " are
// ordinary rows. TXT_MAP_continue takes the cursor as a plain 0, so it looks ahead without moving
// it.
TEST(MappedScanners, LineEndsWordsAndTheEndMarker) {
  struct { const char* text; int go_on; } markers[] = {
      {"99\n", 0}, {"99\r\n", 0}, {"99", 0}, {"99 \n", 1}, {"990\n", 1}, {"9", 1}, {"", 0},
  };
  for (auto& k : markers) {
    Buffer b(k.text);
    EXPECT_EQ(TXT_MAP_continue(b.add(), 0, b.size()), k.go_on) << k.text;
  }

  Buffer b("  abc def\r\n\r\n\nnext");
  int c = 0;
  std::string word;
  TXT_MAP_str_scan_space(b.add(), c, b.size(), &word);
  EXPECT_EQ(word, "abc");
  // The word scanner stops on the blank at index 5 without consuming it; the next scan skips it as
  // a leading blank.
  EXPECT_EQ(c, 5);
  TXT_MAP_str_scan_eoln(b.add(), c, b.size(), &word);
  EXPECT_EQ(word, "def");
  EXPECT_EQ(c, 14);  // past every line end
  TXT_MAP_str_scan_eoln(b.add(), c, b.size(), &word);
  EXPECT_EQ(word, "next");
  EXPECT_EQ(c, b.size());
  word = "kept";
  // At the end of the buffer the string scanners leave their target as it was, whereas the number
  // scanners return 0.
  TXT_MAP_str_scan_eoln(b.add(), c, b.size(), &word);  // nothing at the end
  TXT_MAP_str_scan_space(b.add(), c, b.size(), &word);
  EXPECT_EQ(word, "kept");
  EXPECT_EQ(TXT_MAP_eoln(b.add(), b.size(), b.size()), 1);
  EXPECT_EQ(TXT_MAP_eoln(b.add(), 2, b.size()), 0);
  EXPECT_EQ(TXT_MAP_int_scan(b.add(), c, b.size()), 0);
  EXPECT_EQ(c, b.size());
}

// A value that does not fit in the remaining bytes gives 0 and puts the cursor at the end, so a
// loop over a cut-off file still finishes. rev_inf_bin reverses the int scan but not the lon and
// shr scans: bytes 05 06 give 0x0605 although it is set.
TEST(MappedScanners, BinaryValuesNeverReadPastTheEnd) {
  Buffer b(std::string("\x01\x02\x03\x04\x05\x06", 6));
  rev_inf_bin = 1;
  int c = 0;
  EXPECT_EQ(BIN_MAP_int_scan(b.add(), c, 6), 0x01020304);  // reversed
  EXPECT_EQ(c, 4);
  EXPECT_EQ(BIN_MAP_int_scan(b.add(), c, 6), 0);  // only two bytes left
  EXPECT_EQ(c, 6);
  c = 0;
  EXPECT_EQ(BIN_MAP_lon_scan(b.add(), c, 6), 0x04030201);  // never reversed
  EXPECT_EQ(BIN_MAP_shr_scan(b.add(), c, 6), 0x0605);
  EXPECT_EQ(BIN_MAP_shr_scan(b.add(), c, 6), 0);
  EXPECT_EQ(BIN_MAP_chr_scan(b.add(), c, 6), 0);
  EXPECT_EQ(c, 6);
  c = 5;
  EXPECT_EQ(BIN_MAP_shr_scan(b.add(), c, 6), 0);
  EXPECT_EQ(c, 6);
  c = 5;
  EXPECT_EQ(BIN_MAP_chr_scan(b.add(), c, 6), 6);
  // The flag is global and would change later binary scans.
  rev_inf_bin = 0;
}

// The generated comparison checks each member, floats exactly. The members are grouped by type, so
// the initializers list them in another order than the file does.
struct NavRow {
  int type, elev, freq, range;
  float lat, lon, var;
  std::string id, name;
  bool operator==(const NavRow&) const = default;
};

// A database reader as the navigation readers read: a header check, then
// rows of fields until the end marker.
std::vector<NavRow> read_rows(const std::string& path) {
  std::vector<NavRow> rows;
  const unsigned char* add = nullptr;
  XMappedFile map(path.c_str(), add);
  int c, c_max;
  // Also sets the cursor and limit, which hold no value before this call. A refused header gives
  // an empty list.
  if (!MAP_check_file(23, map, add, c, c_max, "740")) return rows;
  while (TXT_MAP_continue(add, c, c_max)) {
    NavRow r;
    // The calls must follow the order of the fields in the file, because each one starts where the
    // previous one stopped.
    r.type = TXT_MAP_int_scan(add, c, c_max);
    r.lat = TXT_MAP_flt_scan(add, c, c_max);
    r.lon = TXT_MAP_flt_scan(add, c, c_max);
    r.elev = TXT_MAP_int_scan(add, c, c_max);
    r.freq = TXT_MAP_int_scan(add, c, c_max);
    r.range = TXT_MAP_int_scan(add, c, c_max);
    r.var = TXT_MAP_flt_scan(add, c, c_max);
    TXT_MAP_str_scan_space(add, c, c_max, &r.id);
    TXT_MAP_str_scan_eoln(add, c, c_max, &r.name);
    rows.push_back(r);
  }
  return rows;
}

// Twelve files, from three line ends and four tails: with or without the end marker, and with or
// without a final line end. Each must give the same three rows, and the marker must not become a
// fourth.
TEST(MappedScanners, ADatabaseReadsAlikeWithEveryLineEnd) {
  const std::string dir = fixtures::test_folder();
  const std::string text =
      "I\n740 Test notice\n\n"
      "2  47.63 -122.38 100 362 50 0.0 BF NOLLA NDB\n"
      "3 47.435 -122.31 354 11680 130 19.0 SEA SEATTLE VORTAC\n"
      "12 -33.9 151.17 21 11290 25 0.0 ISY SYDNEY DME";
  const std::vector<NavRow> want = {
      {2, 100, 362, 50, 47.63f, -122.38f, 0.0f, "BF", "NOLLA NDB"},
      {3, 354, 11680, 130, 47.435f, -122.31f, 19.0f, "SEA", "SEATTLE VORTAC"},
      {12, 21, 11290, 25, -33.9f, 151.17f, 0.0f, "ISY", "SYDNEY DME"},
  };
  int k = 0;
  for (const char* eol : kLineEnds) {
    for (const char* tail : {"", "\n", "\n99", "\n99\n"}) {
      std::string path = dir + "nav" + std::to_string(k++) + ".dat";
      fixtures::write_file(path, fixtures::with_line_end(text + tail, eol));
      // Emptied for each file, so the check below proves that this read stored the notice, without
      // its line end.
      copyright_nav.clear();
      EXPECT_EQ(read_rows(path), want) << "line end " << (int)eol[0] << ", tail " << tail;
      EXPECT_EQ(copyright_nav, "Test notice");
    }
  }
}

}  // namespace
