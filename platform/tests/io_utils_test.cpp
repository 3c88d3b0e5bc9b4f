#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

using fixtures::be32;
using fixtures::le32;

namespace {

// A platform folder in the program's own form, ':' between folders.
std::string colon_form(std::string path) {
  // The separators of the test folder itself change as well, so the name handed on holds no '/' at
  // all.
  for (char& c : path)
    if (c == '/') c = ':';
  return path;
}

TEST(FileHeader, InfOpenAcceptsOnlyAGoodHeader) {
  const std::string dir = fixtures::test_folder();
  // A version of 0 asks for no version check, which is why bin_short passes with only two of its
  // four version bytes. want_stl_s is the rest of the version line after the number, without
  // leading blanks.
  struct Case {
    const char* name;
    std::string bytes;
    int ftype, version;
    int want;
    const char* want_stl_s;  // null: not checked
  } cases[] = {
      {"lf", "I\n740 version\nbody\n", 0, 740, 1, "version"},
      {"letter_a", "A\n740 version\n", 0, 740, 1, "version"},
      {"no_final_line_end", "I\n740 version", 6, 740, 1, "version"},
      {"version_only", "I\n740", 6, 740, 1, ""},
      {"apt_notice", "I\n715 Notice of the data, 2004.\n1 x\n", 22, 715, 1, "Notice of the data, 2004."},
      {"blank_line_first", "\nI\n740 version\n", 0, 740, 0, nullptr},
      {"blank_first", " I\n740 version\n", 0, 740, 0, nullptr},
      {"byte_order_mark", "\xEF\xBB\xBFI\n740 version\n", 0, 740, 0, nullptr},
      {"lower_case_letter", "i\n740 version\n", 0, 740, 0, nullptr},
      {"empty", "", 0, 740, 0, nullptr},
      {"wrong_version_quiet", "I\n700 version\n", 0, 740, 0, nullptr},
      {"no_version_asked", "A\n700 version\n", 0, 0, 1, nullptr},
      {"bin_i", "i" + le32(740) + "body", 4, 740, 1, nullptr},
      {"bin_a", "a" + be32(740) + "body", 4, 740, 1, nullptr},
      {"bin_text_letter", "I" + le32(740), 4, 740, 0, nullptr},
      {"bin_wrong_version", "i" + le32(700), 21, 740, 0, nullptr},
      {"bin_short", "i" + le32(740).substr(0, 2), 4, 0, 1, nullptr},
      {"bin_empty", "", 3, 740, 0, nullptr},
      {"fdr_has_no_header", "anything at all", 20, 740, 1, nullptr},
  };
  for (const Case& c : cases) {
    // Text files read alike with every line end.
    for (const char* eol : {"\n", "\r\n", "\r"}) {
      // Line ends mean nothing in a binary file or in type 20, which has no header, so these run
      // once with their bytes as written.
      if ((ftype_is_bin(c.ftype) || c.ftype == 20) && eol[0] != '\n') break;
      std::string path = dir + c.name + ".dat";
      fixtures::write_file(path, fixtures::with_line_end(c.bytes, eol));
      // stl_s is a global the header check fills in; presetting it keeps an earlier case's text
      // from passing for this one's.
      stl_s = "untouched";
      EXPECT_EQ(inf_open(colon_form(path), c.ftype, c.version, 0), c.want) << c.name << (int)eol[0];
      if (c.want_stl_s) {
        EXPECT_EQ(stl_s, c.want_stl_s) << c.name << (int)eol[0];
      }
    }
  }
  EXPECT_EQ(inf_open(dir + "missing.dat", 0, 740, 0), 0);
  // With 0 as the last argument a missing file, a bad letter or a wrong version is refused by the
  // return value alone.
  EXPECT_TRUE(testkit::alerts().empty());
}

// With version 0 only the letter line is consumed, and the caller reads the version line itself.
TEST(FileHeader, VersionZeroLeavesTheStreamAtLineTwo) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "v0.txt", "I\r\n512 anything\r\nbody\r\n");
  ASSERT_EQ(inf_open(dir + "v0.txt", 0, 0, 1), 1);
  // The file has two-character line ends, yet the reader reports a plain newline, and no carriage
  // return shows up in the line scanned next.
  EXPECT_EQ(x_eln, '\n');
  std::string line;
  str_scan_to_EOL(line);
  EXPECT_EQ(line, "512 anything");
}

// The last argument of inf_open decides what a wrong version does: 1 raises a fatal alert, which
// the test kit turns into an exception, and 0 only returns 0.
TEST(FileHeader, WrongVersionOrUnreadableVersionStopsTheProgram) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "old.txt", "I\n700 version\n");
  EXPECT_THROW(inf_open(dir + "old.txt", 0, 740, 1), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  const alert_record& a = testkit::alerts().back();
  EXPECT_EQ(a.line[0], "The following file is the wrong version for this version of Aviora:");
  EXPECT_EQ(a.line[1], dir + "old.txt");
  EXPECT_EQ(a.line[2], "Throw that file away.");

  fixtures::write_file(dir + "garbled.txt", "I\nabc version\n");
  // A version that is not a number is a scanning error rather than a mismatch, so it is fatal even
  // with 0 as the last argument.
  EXPECT_THROW(inf_open(dir + "garbled.txt", 0, 740, 0), XException);
  const alert_record& b = testkit::alerts().back();
  EXPECT_EQ(b.line[0], "File-scanning error!");
  EXPECT_EQ(b.line[3], dir + "garbled.txt");
}

// rev_inf_bin tells the scan functions to reverse the bytes of each number they read. It is set by
// the letter of a binary header and has to be right before the body is scanned.
TEST(FileHeader, ByteOrderFlagFollowsEachBinaryFile) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "big.wpn", "a" + be32(740) + be32(123456));
  fixtures::write_file(dir + "little.wpn", "i" + le32(740) + le32(-7));
  fixtures::write_file(dir + "text.txt", "A\n740 version\n");

  ASSERT_EQ(inf_open(dir + "big.wpn", 3, 740, 1), 1);
  EXPECT_EQ(rev_inf_bin, 1);
  EXPECT_EQ(int_scan("big.wpn"), 123456);  // the body is reversed too
  ASSERT_EQ(inf_open(dir + "text.txt", 0, 740, 1), 1);
  EXPECT_EQ(rev_inf_bin, 1);  // a text header leaves the flag
  ASSERT_EQ(inf_open(dir + "little.wpn", 3, 740, 1), 1);
  // The next binary header clears the flag again, so -7 is read without reversing.
  EXPECT_EQ(rev_inf_bin, 0);
  EXPECT_EQ(int_scan("little.wpn"), -7);

  // The second stream reads a file while the first stays open.
  ASSERT_EQ(inf_open(dir + "big.wpn", 3, 740, 1), 1);
  // inf_use selects the stream that inf_open and the scans work on, and inf_is_bin is kept for
  // each stream.
  inf_use = 1;
  ASSERT_EQ(inf_open(dir + "text.txt", 0, 740, 1), 1);
  EXPECT_EQ(inf_is_bin[1], 0);
  inf_use = 0;
  EXPECT_EQ(inf_is_bin[0], 1);
  // The first stream carries on just after its header. rev_inf_bin is one flag for both streams,
  // and it still suits big.wpn because the text header left it alone.
  EXPECT_EQ(int_scan("big.wpn"), 123456);
}

// Folder names and the file name are both matched without regard to case, by the stream and by the
// mapping alike.
TEST(FileHeader, FoundWhateverTheCaseOfItsName) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "Aircraft/General/plane.acf", "i" + le32(740));
  EXPECT_EQ(inf_open(colon_form(dir) + "aircraft:GENERAL:plane.ACF", 4, 740, 1), 1);
  const unsigned char* add = nullptr;
  XMappedFile map((colon_form(dir) + "AIRCRAFT:general:Plane.Acf").c_str(), add);
  EXPECT_TRUE(map.ok());
  // The size is one letter and the four bytes of the version.
  EXPECT_EQ(map.size(), 5u);
  // The folder is found but the file is not. A missing file only returns 0, even where a wrong
  // version would be fatal.
  EXPECT_EQ(inf_open(dir + "aircraft/general/other.acf", 4, 740, 1), 0);
}

TEST(SaveFile, WritesTheHeaderAndReplacesTheFileOnClose) {
  const std::string dir = fixtures::test_folder();
  const std::string sit = dir + "situations/Test.sit";
  fixtures::write_file(sit, "old");
  // The name differs in case from the file on disk. The save goes to the existing Test.sit, and
  // the check for Test.SIT below shows that no second file appears.
  ASSERT_EQ(ouf_open(colon_form(dir) + "situations:Test.SIT", 6, 740), 1);
  ouf << 1.5f << '\n';
  EXPECT_EQ(fixtures::read_file(sit), "old");  // nothing replaced before the close
  EXPECT_TRUE(ouf.close());
  // ouf_open has written the two header lines, and the stream prints floats with six decimals.
  EXPECT_EQ(fixtures::read_file(sit), "I\n740 version\n1.500000\n");
  EXPECT_EQ(fixtures::read_file(dir + "situations/Test.SIT"), "<missing>");

  ASSERT_EQ(ouf_open(dir + "prefs.prf", 21, 740), 1);
  EXPECT_EQ(ouf_is_bin, 1);
  // A binary file gets its bytes unformatted; they follow the five bytes of header, the letter i
  // and the version with its low byte first.
  ouf.write(le32(42).data(), 4);
  EXPECT_TRUE(ouf.close());
  EXPECT_EQ(fixtures::read_file(dir + "prefs.prf"), "i" + le32(740) + le32(42));

  // For type 23 the version line carries this notice in place of the word version.
  copyright_nav = "Data notice 2004";
  ASSERT_EQ(ouf_open(dir + "nav.dat", 23, 740), 1);
  EXPECT_TRUE(ouf.close());
  EXPECT_EQ(fixtures::read_file(dir + "nav.dat"), "I\n740 Data notice 2004\n");
  EXPECT_TRUE(testkit::alerts().empty());

  // What was written reads back through the header check.
  ASSERT_EQ(inf_open(sit, 6, 740, 1), 1);
  EXPECT_FLOAT_EQ(flt_scan(sit), 1.5f);
}

// A failed save raises a message, not a fatal alert, and whatever stood under that name before
// keeps its contents. The count of messages is followed through the test, one for each failure.
TEST(SaveFile, FailuresAreReportedAndLeaveTheOldFileWhole) {
  const std::string dir = fixtures::test_folder();
  // A missing folder.
  EXPECT_EQ(ouf_open(dir + "no such folder/x.txt", 8, 1), 0);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I could not save the file:");
  EXPECT_EQ(testkit::alerts()[0].line[1], dir + "no such folder/x.txt");
  // The system's own reason, and the folder to look at.
  EXPECT_EQ(testkit::alerts()[0].line[2], "The system says: No such file or directory.");
  EXPECT_NE(testkit::alerts()[0].line[3].find(dir + "no such folder/ exists"), std::string::npos);
  // The advice must suit the system the program runs on, so it may not speak of Windows or of a
  // CD.
  for (const std::string& l : testkit::alerts()[0].line) {
    EXPECT_EQ(l.find("Windows"), std::string::npos) << l;
    EXPECT_EQ(l.find("CD"), std::string::npos) << l;
  }

  // A write that fails before the close.
  fixtures::write_file(dir + "doc.txt", "old contents");
  ASSERT_EQ(ouf_open(dir + "doc.txt", 8, 1), 1);
  ouf << "new";
  // The bad bit stands in for a write that went wrong, such as on a full disk. close sees it,
  // returns false and leaves the old file alone.
  ouf.setstate(std::ios::badbit);
  EXPECT_FALSE(ouf.close());
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 2);
  EXPECT_EQ(fixtures::read_file(dir + "doc.txt"), "old contents");

  // A file flagged read-only is not replaced, whoever runs the tests.
  std::string command = "chmod a-w " + dir + "doc.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The refusal comes at the open, before anything is written.
  EXPECT_EQ(ouf_open(dir + "doc.txt", 8, 1), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 3);
  EXPECT_EQ(fixtures::read_file(dir + "doc.txt"), "old contents");
  command = "chmod u+w " + dir + "doc.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // Closing with nothing open says nothing.
  EXPECT_FALSE(ouf.close());
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 3);
}

TEST(Paths, SetExtReplacesOnlyARealExtension) {
  // An extension counts only as a dot three characters from the end. In a.b:cde the dot belongs to
  // the folder name, so .WPN is added, and names as short as abc must not be read before their
  // start. Types 0 and 20 have no extension of their own: x.acf becomes x, and longname stays
  // whole.
  struct { const char* in; int type; const char* want; } cases[] = {
      {"plane", 4, "plane.ACF"},       {"plane.acf", 4, "plane.ACF"}, {"abc", 4, "abc.ACF"},
      {"wing.afl", 2, "wing.AFL"},     {"shot.png", 16, "shot.BMP"},  {"notes.txt", 0, "notes"},
      {"longname", 0, "longname"},     {"a.b:cde", 3, "a.b:cde.WPN"}, {"x.acf", 20, "x"},
      {"Output:flight", 9, "Output:flight.FMS"},
  };
  for (auto& c : cases) {
    std::string s = c.in;
    set_ext(s, c.type);
    EXPECT_EQ(s, c.want) << c.in << " type " << c.type;
  }
  // The types run from 0 to 23 and those listed are binary. The answer decides which form of
  // header is written and expected, so a type missing from the list would be read as text.
  for (int t = 0; t <= 23; t++) {
    bool bin = t == 3 || t == 4 || t == 11 || t == 12 || t == 13 || t == 16 || t == 17 || t == 21;
    EXPECT_EQ(ftype_is_bin(t), bin ? 1 : 0) << t;
  }
}

TEST(Paths, SetDirCharsConvertsOnlyTheRelativePart) {
  // The program folder here has a ':' in its own name, where it is an ordinary character. Only
  // what follows app_path may be converted, or the path would lead to another folder.
  app_path = "/opt/avi:ora/";
  // Backslashes are converted like colons, while a colon at the very start is kept: :a:b becomes
  // :a/b.
  struct { const char* in; const char* want; } cases[] = {
      {"/opt/avi:ora/Resources:Preferences:x.prf", "/opt/avi:ora/Resources/Preferences/x.prf"},
      {"Output:situations:Test.SIT", "Output/situations/Test.SIT"},
      {"a\\b/c:d", "a/b/c/d"},
      {":a:b", ":a/b"},
      {"/tmp/x:y", "/tmp/x/y"},
      {"", ""},
  };
  for (auto& c : cases) {
    std::string s = c.in;
    set_dir_chars(s);
    EXPECT_EQ(s, c.want) << c.in;
    char buf[C_STR_LEN];
    C_to_C(c.in, buf);
    // The form for a character array works in place and has to give the same results as the one
    // for std::string.
    set_dir_chars(buf);
    EXPECT_STREQ(buf, c.want) << c.in;
  }
  // app_path is shared by the whole program, so it is emptied again before other tests run.
  app_path.clear();
  std::string too_long(500, 'a');
  // A path of 500 characters is refused with a fatal alert instead of being cut short, since a
  // shortened path would name something else.
  EXPECT_THROW(set_dir_chars(too_long), XException);
  EXPECT_EQ(testkit::alerts().back().line[0], "String too long!");
}

// What the user reads names a file by its real path: every line of an alert
// with a path under the program folder in it, however the caller formed it.
TEST(Paths, MessagesShowRealPaths) {
  app_path = "/opt/avi:ora/";
  // Conversion starts where the program folder is found in the line. Spaces do not end the path,
  // as Heavy Metal shows, but a colon followed by a space does, which keeps the punctuation of the
  // sentence after a.fms.
  struct { const char* in; const char* want; } cases[] = {
      {"/opt/avi:ora/Resources:text:english:Aviora.txt", "/opt/avi:ora/Resources/text/english/Aviora.txt"},
      {"file: /opt/avi:ora/Aircraft:Heavy Metal:J.acf", "file: /opt/avi:ora/Aircraft/Heavy Metal/J.acf"},
      {"/opt/avi:ora/Output:a.fms: the plan is empty", "/opt/avi:ora/Output/a.fms: the plan is empty"},
      {"Note: nothing here", "Note: nothing here"},
      {"/elsewhere:x", "/elsewhere:x"},
  };
  for (auto& c : cases) EXPECT_EQ(shown_paths_in(c.in), c.want) << c.in;
  testkit::clear_alerts();
  // APP_alert converts its lines itself, so callers may pass the path in colon form.
  APP_alert("Could not open text file!", "/opt/avi:ora/Resources:text:x.txt", "", "", ALERT_MESSAGE);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].line[1], "/opt/avi:ora/Resources/text/x.txt");
  app_path.clear();
  EXPECT_EQ(shown_paths_in("Resources:text:x.txt"), "Resources:text:x.txt") << "no program folder, no path to find";
}

// The constructor maps the file and sets add to its first byte, or to null if there is nothing to
// map. An empty file counts as nothing, like a missing one, and neither raises an alert.
TEST(MappedFile, MapsWholeFilesAndNothingForEmptyOrMissingOnes) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "one.txt", "abc");
  fixtures::write_file(dir + "two.txt", "hello");
  fixtures::write_file(dir + "empty.txt", "");

  const unsigned char* add = nullptr;
  XMappedFile map((dir + "one.txt").c_str(), add);
  ASSERT_TRUE(map.ok());
  EXPECT_EQ(add, map.begin());
  EXPECT_EQ(std::string((const char*)map.begin(), map.size()), "abc");
  EXPECT_EQ(map.end() - map.begin(), 3);

  // retry replaces the mapping with another file and returns its new start. The old address must
  // not be used afterwards, so add is assigned again.
  add = map.retry((colon_form(dir) + "two.txt").c_str());
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(std::string((const char*)add, map.size()), "hello");

  // Both start at -1 so that the zeros checked below must have been written by the call.
  int c = -1, c_max = -1;
  EXPECT_EQ(map.retry((dir + "empty.txt").c_str()), nullptr);
  EXPECT_FALSE(map.ok());
  // A mapping that failed may be passed on: the check returns 0 and leaves an empty range, so a
  // loop from c to c_max does nothing.
  EXPECT_EQ(MAP_check_file(0, map, map.begin(), c, c_max, "740"), 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(c_max, 0);

  XMappedFile none((dir + "missing.txt").c_str(), add);
  EXPECT_EQ(add, nullptr);
  XMappedFile unnamed("", add);
  EXPECT_EQ(add, nullptr);
  EXPECT_TRUE(testkit::alerts().empty());
}

// MAP_check_file takes the version as text and moves c past the header instead of advancing a
// stream. Blank lines after a text header are skipped too, so c lands on the first character of
// the body.
TEST(MappedFile, MapCheckFileReadsTheHeaderInPlace) {
  const std::string dir = fixtures::test_folder();
  // Only three characters of a text version are compared, so 7400 passes for 740. A binary version
  // is compared as a whole number, and 741 fails.
  struct Case {
    const char* name;
    int ftype;
    std::string bytes;
    const char* version;
    int want;
    std::string want_body;  // what follows the cursor, when the header is good
    int want_rev;           // -1: not checked
  } cases[] = {
      {"lf", 0, "I\n740 version\nBODY\n", "740", 1, "BODY\n", -1},
      {"blank_lines", 0, "A \n740 version\n\n\nBODY", "740", 1, "BODY", -1},
      {"only_three_compared", 5, "I\n7400 version\nBODY", "740", 1, "BODY", -1},
      {"header_ends_file", 0, "I\n740 version", "740", 1, "", -1},
      {"wrong_version", 0, "I\n700 version\n", "740", 0, "", -1},
      {"cut_version", 0, "I\n74", "740", 0, "", -1},
      {"blank_first", 0, " I\n740 version\n", "740", 0, "", -1},
      {"byte_order_mark", 0, "\xEF\xBB\xBFI\n740 version\n", "740", 0, "", -1},
      {"foreign_format", 16, "BM whatever", "NOT SOLVANES", 1, "BM whatever", -1},
      {"bin_a", 17, "a" + be32(740) + "xy", "740", 1, "xy", 1},
      {"bin_i", 17, "i" + le32(740) + "xy", "740", 1, "xy", 0},
      {"bin_wrong_version", 4, "i" + le32(741), "740", 0, "", -1},
      {"bin_bad_letter", 4, "x" + le32(740), "740", 0, "", -1},
      {"bin_short", 4, "i" + le32(740).substr(0, 3), "740", 0, "", -1},
  };
  for (const Case& k : cases) {
    // Text headers read alike with every line end.
    bool text = !ftype_is_bin(k.ftype) && std::string(k.version) != "NOT SOLVANES";
    for (const char* eol : {"\n", "\r\n", "\r"}) {
      if (!text && eol[0] != '\n') break;
      std::string bytes = fixtures::with_line_end(k.bytes, eol);
      // The wanted body gets the same line ends as the file, since the mapped bytes are not
      // translated.
      std::string body = fixtures::with_line_end(k.want_body, eol);
      std::string path = dir + k.name + ".dat";
      fixtures::write_file(path, bytes);
      const unsigned char* add = nullptr;
      XMappedFile map(path.c_str(), add);
      rev_inf_bin = 7;  // neither value, so a write shows
      int c = -1, c_max = -1;
      EXPECT_EQ(MAP_check_file(k.ftype, map, add, c, c_max, k.version), k.want) << k.name << (int)eol[0];
      // c_max is the size of the file whether the header is accepted or refused.
      EXPECT_EQ(c_max, (int)bytes.size()) << k.name;
      // The position of c is checked only after success; a refused header promises nothing about
      // it.
      if (k.want) {
        EXPECT_EQ(bytes.substr((std::size_t)c), body) << k.name << (int)eol[0];
      }
      if (k.want_rev >= 0) {
        EXPECT_EQ(rev_inf_bin, k.want_rev) << k.name;
      }
      // This version text marks a format without the program's header. The file is accepted as it
      // is with c at 0, and the byte-order flag keeps its earlier value.
      if (std::string(k.version) == "NOT SOLVANES") {
        EXPECT_EQ(rev_inf_bin, 7);
      }
    }
  }
}

TEST(MappedFile, DatabaseNoticesAreKeptAndWrittenBack) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "apt.dat", "I\r\n715 Airport data notice\r\n1 x\r\n");
  fixtures::write_file(dir + "nav.dat", "A\n810   Navaid data notice\n");
  const unsigned char* add = nullptr;
  int c, c_max;
  copyright_apt = copyright_nav = "old";
  XMappedFile apt((dir + "apt.dat").c_str(), add);
  EXPECT_EQ(MAP_check_file(22, apt, add, c, c_max, "600"), 0);  // a failed try changes nothing
  EXPECT_EQ(copyright_apt, "old");
  // The same mapping can be checked again with another version, as the check reads in place and
  // sets c anew.
  EXPECT_EQ(MAP_check_file(22, apt, add, c, c_max, "715"), 1);
  EXPECT_EQ(copyright_apt, "Airport data notice");
  // add is the start of the file and c an index into it, here at the first character after the
  // header.
  EXPECT_EQ(add[c], '1');
  // add now points into nav.dat, so the index from apt.dat no longer goes with it.
  XMappedFile nav((dir + "nav.dat").c_str(), add);
  EXPECT_EQ(MAP_check_file(23, nav, add, c, c_max, "810"), 1);
  // The blanks between the number and the notice are not part of it.
  EXPECT_EQ(copyright_nav, "Navaid data notice");
  // Nothing follows the header, so the cursor stands at the end of the file.
  EXPECT_EQ(c, c_max);

  ASSERT_EQ(ouf_open(dir + "apt_out.dat", 22, 715), 1);
  EXPECT_TRUE(ouf.close());
  // The notice read from apt.dat comes back after the version with a single blank, and the line
  // ends are plain newlines although the source had two-character ones.
  EXPECT_EQ(fixtures::read_file(dir + "apt_out.dat"), "I\n715 Airport data notice\n");
}

}  // namespace
