// The logbook and instructor windows used through clicks posted into the
// frame's event procedure; the texts and numbers drawn, the file dialog and
// the logbook service's calls are recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

namespace {

// One call of OGL_number as the window made it: place, value, digits and decimals. The colour and
// the last argument are not kept, so no test can check them.
struct drawn_number {
  float x, y, value;
  int dig, dec;
};
// Numbers pile up here in drawing order until RecordsWindow::pass() empties the list, so checks on
// it follow a pass().
std::vector<drawn_number> g_numbers;

// What the file dialog answers next: 1 with this name, or 0 (cancel).
int g_dialog_answer = 0;
// Read only while g_dialog_answer is not 0; a test sets it before the click that opens the dialog.
std::string g_dialog_name;
std::vector<int> g_dialog_modes;

// The logbook service's calls, each with the logbook name at the time.
std::vector<std::string> g_service;
// What a read puts into the logbook.
int g_read_entries = 0;

}  // namespace

// The __real_ and __wrap_ names belong to the linker's --wrap option and carry the C++ mangled
// name, which spells out the parameter types. If OGL_number's parameters change, the name here
// must change too, or the calls go past the recorder.
extern "C" void __real__Z10OGL_numberifffiii(int, float, float, float, int, int, int);
extern "C" void __wrap__Z10OGL_numberifffiii(int color, float x, float y, float v, int dig, int dec, int cs) {
  g_numbers.push_back({x, y, v, dig, dec});
  __real__Z10OGL_numberifffiii(color, x, y, v, dig, dec, cs);
}
// The real dialog is never called. The mangled name contains libstdc++'s string type, so it holds
// only for a build with that library and its cxx11 strings.
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int open_save, int, std::string* file, std::string* path) {
  // Recorded before the answer is looked at, so a cancelled dialog counts as well.
  g_dialog_modes.push_back(open_save);
  if (!g_dialog_answer) return 0;
  *file = g_dialog_name;
  *path = "/somewhere/" + g_dialog_name;
  return 1;
}
extern "C" void __wrap__Z17SIM_logbook_writev() { g_service.push_back(std::string("write ") + msc.log_pilot); }
// log_index is the index of the last entry, not a count: 3 entries give 2 and an empty file gives
// -1. The entry arrays keep what fill() put there.
extern "C" void __wrap__Z16SIM_logbook_readv() {
  g_service.push_back(std::string("read ") + msc.log_pilot);
  msc.log_index = g_read_entries - 1;
}
// Index 0 means that a cleared logbook has one entry, whose fields are still those of the old
// entry 0.
extern "C" void __wrap__Z17SIM_logbook_clearv() {
  g_service.push_back(std::string("clear ") + msc.log_pilot);
  msc.log_index = 0;
}

namespace {

class RecordsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    g_service.clear();
    g_dialog_modes.clear();
    g_dialog_answer = 0;
  }
  void TearDown() override { ls::set_page(nullptr); }
  // Within the fixtures this hides ls::pass(). Both lists are emptied first, so what is found
  // afterwards was drawn by this pass and not by an earlier one.
  static void pass() {
    g_texts.clear();
    g_numbers.clear();
    ls::pass();
  }
  // The exact comparison of floats works because the columns lie at whole numbers, which a float
  // holds exactly.
  static std::vector<drawn_number> numbers_at_x(float x) {
    std::vector<drawn_number> out;
    for (const drawn_number& n : g_numbers)
      if (n.x == x) out.push_back(n);
    return out;
  }
};

// ---- the logbook --------------------------------------------------------------------------

class LogbookWindow : public RecordsWindow {
 protected:
  void SetUp() override {
    RecordsWindow::SetUp();
    // A skip in the base class's SetUp only returns from that function, so without this check the
    // rest would run with no window.
    if (IsSkipped()) return;
    std::strcpy(msc.log_pilot, "Aviora Pilot.txt");
    fill(45);
    ls::set_page([] { manage_log(); });
    pass();
    // A scroll position may be left over from the test before, and the tests count their rows from
    // entry 0.
    scroll_to(0);
  }
  // n entries: entry e flown on 7 July 2004, e landings, e + 0.25 hours.
  static void fill(int n) {
    msc.log_index = n - 1;
    for (int e = 0; e < n; e++) {
      // Year, month and day as one number, 4 * 10000 + 7 * 100 + 7. It must be written without the
      // leading zero, which would make it an octal constant.
      msc.log_date[e] = 40707;
      std::snprintf(msc.log_acft[e], sizeof msc.log_acft[e], "Trainer %d", e);
      std::strcpy(msc.log_tail[e], "N123");
      std::strcpy(msc.log_depa[e], "KSBD");
      std::strcpy(msc.log_dest[e], "KONT");
      msc.log_numb_land[e] = e;
      msc.log_flit_time[e] = (float)e + 0.25f;
      msc.log_nigt_time[e] = msc.log_inst_time[e] = msc.log_xcnt_time[e] = 0.0f;
    }
  }
  // The scroll bar's arrows pressed (the top one steps back, the bottom
  // one forward) until entry `index` is drawn on the top line.
  static void scroll_to(int index);
};

void LogbookWindow::scroll_to(int index) {
  // From 0 to 44 takes 44 single steps, so 200 is ample; the limit ends the loop if the bar does
  // not move, and the caller's checks then fail.
  for (int guard = 0; guard < 200; guard++) {
    pass();
    int top = -1;
    for (const drawn_text& t : g_texts)
      if (t.x == 154.0f && t.y == 538.0f) top = std::atoi(t.text.c_str() + 8);
    if (top == index || top == -1) return;
    ls::click(816.0f, top < index ? 10.0f : 592.0f);
  }
}

TEST_F(LogbookWindow, RowsShowFortyEntriesFromTheTopAndTotalsCountThemAll) {
  pass();
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f), "Trainer 0");
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f - 12.0f * 39.0f), "Trainer 39");
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f - 12.0f * 40.0f), "(none)");
  EXPECT_EQ(drawn_text_at(105.0f, 538.0f), "N123");
  EXPECT_EQ(drawn_text_at(358.0f, 538.0f), "KSBD");
  EXPECT_EQ(drawn_text_at(418.0f, 538.0f), "KONT");
  EXPECT_EQ(drawn_text_at(64.0f, 538.0f), "-");
  EXPECT_EQ(drawn_text_at(82.0f, 538.0f), "-");
  EXPECT_EQ(drawn_text_at(52.0f, 562.0f), "Aviora Pilot.txt");
  EXPECT_EQ(drawn_text_at(52.0f, 550.0f), stl.text[291]);
  // Entry 1's row: the date 40707 split into 04, 07, 07, one landing and
  // 1.25 hours (drawn as 01.3).
  const struct {
    float x, value;
    int dig, dec;
  } row1[] = {{52, 4, 2, 0}, {70, 7, 2, 0}, {88, 7, 2, 0}, {490, 1, 2, 0}, {550, 1.25f, 3, 1}};
  for (const auto& c : row1) {
    // Without this flag a number that is not drawn at all would pass, as the checks inside the
    // loop would never run.
    bool seen = false;
    for (const drawn_number& n : numbers_at_x(c.x))
      if (n.y == 526.0f) {
        seen = true;
        EXPECT_EQ(n.value, c.value) << c.x;
        EXPECT_EQ(n.dig, c.dig) << c.x;
        EXPECT_EQ(n.dec, c.dec) << c.x;
      }
    EXPECT_TRUE(seen) << c.x;
  }
  // Landings 0 + 1 + ... + 44 and hours 0.25 + 1.25 + ... + 44.25, entries
  // out of view among them; 1,001.25 hours need the overflow form of four
  // digits and one decimal.
  const std::vector<drawn_number> land = numbers_at_x(478.0f), flit = numbers_at_x(544.0f);
  // The totals have more digits and start further left than the rows, by 6 units a digit: 490 -
  // 478 = 12 for two more, 550 - 544 = 6 for one more. So these columns hold the total alone.
  ASSERT_EQ(land.size(), 1u);
  ASSERT_EQ(flit.size(), 1u);
  // The line below the fortieth row: 538 - 12 * 40 = 58.
  EXPECT_EQ(land[0].y, 58.0f);
  EXPECT_EQ(land[0].value, 990.0f);
  EXPECT_EQ(land[0].dig, 4);
  EXPECT_NEAR(flit[0].value, 1001.25f, 0.01f);
  EXPECT_EQ(flit[0].dig, 4);
  EXPECT_EQ(flit[0].dec, 1);
}

TEST_F(LogbookWindow, LastEntryAloneAtTheBottomAndBackInRangeAfterANewLogbook) {
  scroll_to(44);
  pass();
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f), "Trainer 44");
  EXPECT_EQ(drawn_text_at(154.0f, 526.0f), "(none)");
  // A new logbook of one entry: the scroll position left at 44 comes back.
  g_dialog_answer = 1;
  g_dialog_name = "Second Pilot.txt";
  ls::click(202.0f, 600.0f);
  g_dialog_answer = 0;
  pass();
  // Entry 0 kept its name through the clear, so seeing it on the top line shows that the position
  // went from 44 to 0.
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f), "Trainer 0");
}

TEST_F(LogbookWindow, OpenAndNewWriteTheLogbookInMemoryFirst) {
  const struct {
    float x;
    int mode;
    std::vector<std::string> calls;
  } cases[] = {
      {80.0f, 998, {"write Aviora Pilot.txt", "read Other Pilot.txt"}},
      {202.0f, 999, {"write Aviora Pilot.txt", "clear Other Pilot.txt"}},
  };
  for (const auto& c : cases) {
    // The case before left the other name in place, and the expected write must carry the old one.
    std::strcpy(msc.log_pilot, "Aviora Pilot.txt");
    g_service.clear();
    g_dialog_modes.clear();
    g_read_entries = 3;
    // Cancelled: nothing happens.
    ls::click(c.x, 600.0f);
    EXPECT_TRUE(g_service.empty()) << c.x;
    EXPECT_STREQ(msc.log_pilot, "Aviora Pilot.txt");
    g_dialog_answer = 1;
    g_dialog_name = "Other Pilot.txt";
    ls::click(c.x, 600.0f);
    g_dialog_answer = 0;
    // Two equal modes, one from the cancelled dialog and one from the answered click.
    EXPECT_EQ(g_dialog_modes, std::vector<int>({c.mode, c.mode})) << c.x;
    // The names prove the order: the write still carries the old name, and the read or clear
    // already has the new one.
    EXPECT_EQ(g_service, c.calls) << c.x;
    EXPECT_STREQ(msc.log_pilot, "Other Pilot.txt");
  }
}

TEST_F(LogbookWindow, NameTooLongForTheLogbookIsRefused) {
  g_dialog_answer = 1;
  // 44 characters with the ending. After both buttons not even the write of the old logbook may
  // have happened.
  g_dialog_name = std::string(40, 'x') + ".txt";
  for (float x : {80.0f, 202.0f}) ls::click(x, 600.0f);
  g_dialog_answer = 0;
  EXPECT_TRUE(g_service.empty());
  EXPECT_STREQ(msc.log_pilot, "Aviora Pilot.txt");
}

TEST_F(LogbookWindow, ChosenFileWithoutEntriesShowsNoRowsAndZeroTotals) {
  g_read_entries = 0;
  g_dialog_answer = 1;
  g_dialog_name = "Empty.txt";
  ls::click(80.0f, 600.0f);
  g_dialog_answer = 0;
  // The 45 entries from fill() are still in the arrays, so empty rows and zero totals show that
  // the window goes by log_index.
  EXPECT_EQ(msc.log_index, -1);
  pass();
  EXPECT_EQ(drawn_text_at(154.0f, 538.0f), "(none)");
  for (float x : {478.0f, 544.0f, 604.0f, 664.0f, 724.0f}) {
    ASSERT_EQ(numbers_at_x(x).size(), 1u) << x;
    EXPECT_EQ(numbers_at_x(x)[0].value, 0.0f) << x;
  }
}

// ---- the instructor's pages ---------------------------------------------------------------

class InstructorWindow : public RecordsWindow {
 protected:
  void SetUp() override {
    RecordsWindow::SetUp();
    if (IsSkipped()) return;
    // The tab is kept in set and outlives the window, so each test has to start from the first
    // one.
    set.insW_tab = 0;
    ls::set_page([] { manage_ins(); });
    pass();
  }
  // The four paragraphs drawn by the last pass.
  static std::vector<std::string> paragraphs() {
    std::vector<std::string> out;
    // The paragraphs start 92, 122, 152 and 182 units below the window's top edge.
    for (int p = 0; p < 4; p++) out.push_back(drawn_text_at(30.0f, mnw.win_dy - 92.0f - 30.0f * (float)p));
    return out;
  }
  static std::vector<std::string> texts(int first) {
    return {stl.text[first], stl.text[first + 1], stl.text[first + 2], stl.text[first + 3]};
  }
};

TEST_F(InstructorWindow, TabClickShowsItsParagraphsInTheSamePassAndIsKept) {
  g_texts.clear();
  // Tabs count from 0, so 3 is the fourth. No pass() follows the click, so the paragraphs must
  // come from the drawing done during the click itself.
  ls::click(BTN_tab_x(3), BTN_tab_y(mnw.win_dy, 0));
  EXPECT_EQ(set.insW_tab, 3);
  EXPECT_EQ(paragraphs(), texts(913));
  // Were the texts not loaded, empty strings could match on both sides and the comparison would
  // prove nothing.
  EXPECT_FALSE(stl.text[913].empty());
  // Closed and opened again: the tab stays.
  ls::set_page(nullptr);
  pass();
  ls::set_page([] { manage_ins(); });
  pass();
  EXPECT_EQ(paragraphs(), texts(913));
}

TEST_F(InstructorWindow, TabOutsideTheFiveShowsTheTableStart) {
  // The valid tabs are 0 to 4; for 7 the window is expected to draw texts 0 to 3.
  set.insW_tab = 7;
  pass();
  EXPECT_EQ(paragraphs(), texts(0));
}

}  // namespace
