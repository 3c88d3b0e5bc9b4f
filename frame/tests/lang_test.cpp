// The language text table: the text file's records, its failures, the
// language folders, and the text and menu files the data tree ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

namespace {

void clear_texts() {
  for (std::string& t : stl.text) t.clear();
}

// The error log of the test, read back after the load wrote to it.
class ErrorLog {
 public:
  explicit ErrorLog(const std::string& dir) : path_(dir + "Error.out") {
    saved_ = xer;
    xer = std::fopen(path_.c_str(), "w");
  }
  ~ErrorLog() {
    if (xer) std::fclose(xer);
    xer = saved_;
  }
  std::string text() {
    std::fflush(xer);
    return fixtures::read_file(path_);
  }

 private:
  std::string path_;
  FILE* saved_;
};

using testkit::fatal_lines;

TEST(TextFile, RecordsFillTheTableUpToANegativeIndex) {
  const std::string dir = fixtures::test_folder();
  clear_texts();
  stl.text[500] = "from the language before";
  stl.text[7] = "overwritten by an empty text";
  const std::string body =
      "I\n1 version\n"
      "0 First\n"
      "12 replaced\n"
      "  \n\n 1199   last entry, with  its blanks \n"
      "12\tTwelve\n"
      "7\n"
      "3 \t leading blanks and tabs go\n"
      "-1\n"
      "1300 never read\n"
      "not a number either\n";
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(eol[0] == '\n' ? "LF" : eol[1] ? "CR LF" : "CR");
    const std::string path = dir + "texts.txt";
    fixtures::write_file(path, fixtures::with_line_end(body, eol));
    LANG_read_texts(path);
    EXPECT_EQ(testkit::alerts().size(), 0u);
    EXPECT_EQ(stl.text[0], "First");
    EXPECT_EQ(stl.text[1199], "last entry, with  its blanks ");
    EXPECT_EQ(stl.text[12], "Twelve");  // the later record wins
    EXPECT_EQ(stl.text[7], "");         // an index alone gives an empty text
    EXPECT_EQ(stl.text[3], "leading blanks and tabs go");
    EXPECT_EQ(stl.text[500], "from the language before");  // not named: kept
  }
}

TEST(TextFile, LogsTheLowestEmptyEntry) {
  const std::string dir = fixtures::test_folder();
  const std::string path = dir + "Metbook.txt";
  fixtures::write_file(path, "I\n1 version\n0 a\n1 b\n3 d\n-1\n");
  ErrorLog log(dir);
  clear_texts();
  LANG_read_texts(path);
  for (std::string& t : stl.text) t = "full";
  LANG_read_texts(path);
  EXPECT_EQ(log.text(),
            path + " lowest free text index=2\n" + path + " lowest free text index=9999\n");
  clear_texts();
}

TEST(TextFile, FailuresStopWithTheirAlerts) {
  const std::string dir = fixtures::test_folder();
  const std::string path = dir + "bad.txt";
  const std::vector<std::string> cannot_open = {"Could not open text file!", path, "", ""};
  const std::vector<std::string> scan_error = {"File-scanning error!", "", "file:", path};
  struct Case {
    const char* name;
    const char* bytes;  // null: no file
    std::vector<std::string> lines;
  } cases[] = {
      {"index 1200",
       "I\n1 version\n1199 fine\n1200 one too many\n-1\n",
       {"Too many text strings!", "", "", path}},
      {"no end marker", "I\n1 version\n5 five\n", scan_error},
      {"no end marker, no line end", "I\n1 version\n5 five", scan_error},
      {"not a number", "I\n1 version\n5 five\nsix six\n-1\n", scan_error},
      {"missing file", nullptr, cannot_open},
      {"header letter", "X\n1 version\n5 five\n-1\n", cannot_open},
      {"empty file", "", cannot_open},
      {"other version",
       "I\n2 version\n5 five\n-1\n",
       {"The following file is the wrong version for this version of Aviora:", path,
        "Throw that file away.",
        "You may have to re-install Aviora from the CD into a new folder, and throw away this "
        "folder, if you cannot update or delete this file."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(path.c_str());
    if (c.bytes) fixtures::write_file(path, c.bytes);
    EXPECT_EQ(fatal_lines([&] { LANG_read_texts(path); }), c.lines);
  }
  clear_texts();
}

// The text and menu files of the chosen language: the folder of mnw.lang in
// the text and menus folders, named after the program.
TEST(Language, TextsComeFromTheChosenLanguagesFolder) {
  const std::string dir = fixtures::test_folder();
  txt_path = dir;
  men_path = dir + "menus:";
  const char* folders[] = {"english", "french", "german",   "italian",
                           "spanish", "korean", "portugese"};
  for (int lang = 0; lang < 7; lang++) {
    EXPECT_EQ(LANG_folder(lang), std::string(folders[lang]) + ":");
    fixtures::write_file(dir + folders[lang] + "/Aviora.txt",
                         std::string("I\n1 version\n1 ") + folders[lang] + "\n-1\n");
    fixtures::write_file(dir + "menus/" + folders[lang] + "/Aviora.txt",
                         std::string("I\n1 version\n\n0 ") + folders[lang] + "\n308 Quit\n\n");
  }
  fixtures::write_file(dir + "Aviora.txt", "I\n1 version\n1 no folder\n-1\n");
  fixtures::write_file(dir + "menus/Aviora.txt", "I\n1 version\n\n0 no folder\n308 Quit\n\n");
  clear_texts();
  for (int lang : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
    SCOPED_TRACE(lang);
    mnw.lang = lang;
    MACIBM_setupforlang(0);
    EXPECT_EQ(stl.text[1], (lang >= 0 && lang < 7) ? folders[lang] : "no folder");
    // The menus of the same language come with the texts (Korean ones as glyph numbers).
    if (lang != 5) {
      EXPECT_EQ(stl.menu_name[0], (lang >= 0 && lang < 7) ? folders[lang] : "no folder");
    }
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);

  // Another language loads over the last one: what it does not name stays.
  fixtures::write_file(dir + "french/Aviora.txt", "I\n1 version\n1 un\n500 cinq cents\n-1\n");
  mnw.lang = 1;
  MACIBM_setupforlang(0);
  mnw.lang = 0;
  MACIBM_setupforlang(0);
  EXPECT_EQ(stl.text[1], "english");
  EXPECT_EQ(stl.text[500], "cinq cents");

  // A language whose file is missing does not start.
  std::remove((dir + "italian/Aviora.txt").c_str());
  mnw.lang = 3;
  EXPECT_EQ(
      fatal_lines([] { MACIBM_setupforlang(0); }),
      (std::vector<std::string>{"Could not open text file!", dir + "italian/Aviora.txt", "", ""}));
  mnw.lang = 0;
  clear_texts();
}

// What the data tree ships: every program's text and menu file in every
// language folder, holding the texts the frame shows by number and the
// menu items the programs have.
struct ShippedProgram {
  const char* name;
  int quit_code;
  std::vector<int> texts;
};
const std::vector<int> kEveryProgram = {600, 601, 602, 606};
const ShippedProgram kShipped[] = {
    {"Aviora", 308, {351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361,
                     362, 363, 364, 365, 366, 368, 369, 371, 385, 406, 407}},
    {"Hullwright", 305, {350, 351, 352, 353, 355, 362, 364, 365, 374, 375, 376,
                         378, 379, 380, 381, 382, 383, 386, 462, 500, 588, 607, 608, 609, 610, 611, 314, 315,
                         316, 700, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 715,
                         716, 717, 718, 719, 720, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730, 731, 732,
                         733, 734, 735, 736, 737, 738, 739, 740, 741, 742, 743, 744, 745, 746, 747, 748}},
    {"Landwright", 307, {}},
    {"Metbook", 302, {}},
    {"Wingwright", 307, {}},
};

TEST(ShippedLanguages, EveryTextFileReadsWithTheTextsInUse) {
  app_path.clear();
  for (int lang = 0; lang < 7; lang++)
    for (const ShippedProgram& p : kShipped) {
      const std::string path = "Resources:text:" + LANG_folder(lang) + p.name + ".txt";
      SCOPED_TRACE(path);
      clear_texts();
      LANG_read_texts(path);
      EXPECT_EQ(testkit::alerts().size(), 0u);
      std::vector<int> used = kEveryProgram;
      used.insert(used.end(), p.texts.begin(), p.texts.end());
      for (int n : used) EXPECT_FALSE(stl.text[n].empty()) << "text " << n;
    }
  clear_texts();
}

// The menu file as the menu reader takes it: the header, a free line, then
// menus of a title line and item lines, each ended by an empty line.
TEST(ShippedLanguages, EveryMenuFileHasAboutAndQuit) {
  for (int lang = 0; lang < 7; lang++)
    for (const ShippedProgram& p : kShipped) {
      std::string folder = LANG_folder(lang);
      folder.back() = '/';
      const std::string path = "Resources/menus/" + folder + p.name + ".txt";
      SCOPED_TRACE(path);
      std::string text = fixtures::read_file(path);
      ASSERT_NE(text, "<missing>");
      std::vector<std::string> lines;
      for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
      }
      ASSERT_GE(lines.size(), 4u);
      EXPECT_EQ(lines[0], "I");
      EXPECT_EQ(lines[1].substr(0, 2), "1 ");
      std::vector<int> item_codes;
      int menus = 0;
      std::size_t k = 3;
      while (k < lines.size() && !lines[k].empty()) {   // a title line
        EXPECT_EQ(std::stoi(lines[k]), 0) << lines[k];  // a menu on the bar
        menus++;
        for (k++; k < lines.size() && !lines[k].empty(); k++) {
          std::size_t blank = lines[k].find(' ');
          ASSERT_NE(blank, std::string::npos) << lines[k];
          EXPECT_LT(lines[k].size() - blank - 1, 40u) << "item text too long: " << lines[k];
          item_codes.push_back(std::stoi(lines[k].substr(0, blank)));
        }
        k++;
      }
      EXPECT_GE(menus, 2);
      EXPECT_NE(std::find(item_codes.begin(), item_codes.end(), 0), item_codes.end());
      EXPECT_NE(std::find(item_codes.begin(), item_codes.end(), p.quit_code), item_codes.end());
    }
}

}  // namespace
