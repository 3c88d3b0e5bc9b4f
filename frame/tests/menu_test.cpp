// Menus, clicks and keys: the menu file and its reader, the layout of bars,
// columns and sub-menus, clicks and Return on titles, items, the pop-up list
// and the close boxes of windows (all through real queued events and the
// real event procedure), the key codes and the typed text, and check marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "frame/tests/frame_support.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

using frame_support::pass_at;
using frame_support::start_frame;

namespace {

void clear_menus() {
  for (int m = 0; m < MENU_COUNT; m++) {
    stl.menu_name[m].clear();
    for (int k = 0; k < MENU_ITEMS; k++) stl.item_name[m][k].clear();
  }
}

// A fresh frame (1024 x 768, main view) with the menu file `body` read as
// the English menus of the folder `dir`.
void frame_with_menus(const std::string& dir, const std::string& body) {
  start_frame();
  clear_menus();
  testkit::clear_alerts();
  fixtures::write_file(dir + "english/menus.txt", body);
  men_path = dir;
  mnw.lang = 0;
  MACIBM_read_menus("menus.txt");
  ASSERT_EQ(testkit::alerts().size(), 0u);
  pass_at(0.0f);
}

// Mouse positions in virtual units; with a 1024 x 768 window one unit is one
// pixel and y runs upward from the bottom edge.
void move_to(float x, float y) { OS_post_mouse_move((int)x, 768 - (int)y); }
void click_at(float x, float y) {
  move_to(x, y);
  OS_post_mouse_button(false, true, (int)x, 768 - (int)y);
  OS_post_mouse_button(false, false, (int)x, 768 - (int)y);
}
float mid(float a, float b) { return (a + b) * 0.5f; }
void click_title(int m, float t) {
  click_at(mid(mnw.menux1[m], mnw.menux2[m]), mid(mnw.menuy1[m], mnw.menuy2[m]));
  pass_at(t);
}
void click_item(int m, int k, float t) {
  click_at(mid(mnw.itemx1[m][k], mnw.itemx2[m][k]), mid(mnw.itemy1[m][k], mnw.itemy2[m][k]));
  pass_at(t);
}

using testkit::fatal_lines;

struct box {
  float x1, y1, x2, y2;
  bool operator==(const box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const box& b) {
  return o << "(" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2 << ")";
}
box item_box(int m, int k) {
  return {mnw.itemx1[m][k], mnw.itemy1[m][k], mnw.itemx2[m][k], mnw.itemy2[m][k]};
}
box title_box(int m) { return {mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]}; }

const char kMenus[] =
    "I\n1 version\nanything on the third line\n"
    "0 File\n"
    "300 Open\n"
    "301   Save  [S]\n"
    "0 -\n"
    "308 Quit\n"
    "\n"
    "0 View\n"
    "1500 Forward\n"
    "1 More Views\n"
    "\n"
    "301 More Views\n"  // the sub-menu of item 1 of menu 1
    "1515 Tower\n"
    "1518 Chase\n"
    "   \n"  // a line of blanks ends a menu too
    "\n"
    "0 Never read\n";

TEST(MenuFile, MenusItemsAndSubMenusWithTheirBoxes) {
  const std::string dir = fixtures::test_folder();
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(eol[0] == '\n' ? "LF" : eol[1] ? "CR LF" : "CR");
    frame_with_menus(dir, fixtures::with_line_end(kMenus, eol));
    EXPECT_EQ(stl.menu_name[0], "File");
    EXPECT_EQ(stl.menu_name[2], "More Views");
    EXPECT_EQ(stl.menu_name[3], "");
    EXPECT_EQ(mnw.menu_prnt[0], -1);
    EXPECT_EQ(mnw.menu_prnt[1], -1);
    EXPECT_EQ(mnw.menu_prnt[2], 1);
    EXPECT_EQ(stl.item_name[0][1], "Save  [S]");
    EXPECT_EQ(stl.item_name[0][2], "-");
    EXPECT_EQ(mnw.item_code[0][3], 308);
    EXPECT_EQ(mnw.item_code[2][1], 1518);
    EXPECT_EQ(stl.item_name[2][2], "");

    // Titles stand on the top 18 units, left to right from x = 10.
    EXPECT_EQ(mnw.menux1[0], 10.0f);
    EXPECT_EQ(mnw.menux1[1], mnw.menux2[0]);
    EXPECT_GT(mnw.menux2[0] - mnw.menux1[0], 20.0f);
    EXPECT_EQ(mnw.menuy1[1], 750.0f);
    EXPECT_EQ(mnw.menuy2[1], 768.0f);
    EXPECT_EQ(title_box(3), (box{-9999, -9999, -9999, -9999}));

    // Rows of 12 below the title, a separator 2 high; the column as wide
    // as the longest text at 7 units a character, plus 25.
    const float x2 = 10.0f + 9 * 7 + 25;
    EXPECT_EQ(item_box(0, 0), (box{10, 738, x2, 750}));
    EXPECT_EQ(item_box(0, 1), (box{10, 726, x2, 738}));
    EXPECT_EQ(item_box(0, 2), (box{10, 724, x2, 726}));
    EXPECT_EQ(item_box(0, 3), (box{10, 712, x2, 724}));
    EXPECT_EQ(item_box(0, 4), (box{-9999, -9999, -9999, -9999}));

    // The sub-menu's title box is its parent item, and it opens over it.
    EXPECT_EQ(title_box(2), item_box(1, 1));
    const float sub_x2 = mnw.itemx1[1][1] + 5 * 7 + 25;
    EXPECT_EQ(item_box(2, 0), (box{mnw.itemx1[1][1], mnw.itemy1[1][1], sub_x2, mnw.itemy2[1][1]}));
    EXPECT_EQ(item_box(2, 1),
              (box{mnw.itemx1[1][1], mnw.itemy1[1][1] - 12, sub_x2, mnw.itemy1[1][1]}));
  }
}

// Reading again without the records zeroed resets only the boxes laid out
// since: those of items now gone, and of a gap the new file leaves, are
// not laid out any more.
TEST(MenuFile, ReadingAgainResetsTheBoxesOfItemsGone) {
  const std::string dir = fixtures::test_folder();
  frame_with_menus(dir, "I\n1 version\n\n0 File\n1 Open\n2 Save\n3 Close\n4 Quit\n\n");
  ASSERT_NE(item_box(0, 3).x1, -9999.0f);
  fixtures::write_file(dir + "english/menus.txt", "I\n1 version\n\n0 File\n1 Open\n\n");
  MACIBM_read_menus("menus.txt");
  EXPECT_NE(item_box(0, 0).x1, -9999.0f);
  for (int k = 1; k <= 4; k++) EXPECT_EQ(item_box(0, k), (box{-9999, -9999, -9999, -9999})) << k;
}

TEST(MenuFile, EdgesOfTheFormat) {
  const std::string dir = fixtures::test_folder();
  // An empty first menu line: no menus.
  frame_with_menus(dir, "I\n1 version\n\n\n0 File\n308 Quit\n\n");
  EXPECT_EQ(stl.menu_name[0], "");
  EXPECT_EQ(mnw.menu_prnt[0], -1);

  // A line without a blank is all number; a title that is not a number
  // counts as one on the bar; long titles are cut to 40.
  const std::string long_title(45, 'T');
  frame_with_menus(
      dir, "I\n1 version\n\n0 " + long_title + "\n308\nQuit\n1 Help\n\nx Second\n0 About\n");
  EXPECT_EQ(stl.menu_name[0], long_title.substr(0, 40));
  EXPECT_EQ(mnw.item_code[0][0], 308);
  EXPECT_EQ(stl.item_name[0][0], "");
  EXPECT_EQ(mnw.item_code[0][1], -1);
  EXPECT_EQ(stl.item_name[0][2], "Help");
  EXPECT_EQ(mnw.menu_prnt[1], -1);
  EXPECT_EQ(stl.item_name[1][0], "About");  // the file may end without an empty line

  // Reading again replaces the menus the file gives whole and lays every
  // menu out afresh; a menu the new file does not give keeps its texts.
  fixtures::write_file(dir + "english/menus.txt", "I\n1 version\n\n0 Fichier\n308 Quitter\n\n");
  MACIBM_read_menus("menus.txt");
  EXPECT_EQ(stl.item_name[0][0], "Quitter");
  EXPECT_EQ(stl.item_name[0][2], "");  // "Help" of the earlier file is gone
  EXPECT_EQ(stl.item_name[1][0], "About");
  EXPECT_EQ(title_box(1), (box{-9999, -9999, -9999, -9999}));
}

TEST(MenuFile, FailuresAreFatal) {
  const std::string dir = fixtures::test_folder();
  const std::string path = dir + "english:menus.txt";
  std::string too_many = "I\n1 version\n\n";
  for (int m = 0; m <= MENU_COUNT; m++) too_many += "0 M\n\n";
  std::string too_many_items = "I\n1 version\n\n0 Long\n";
  for (int k = 0; k <= MENU_ITEMS; k++)
    too_many_items += std::to_string(k) + " I" + std::to_string(k) + "\n";
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    std::vector<std::string> lines;
  } cases[] = {
      {"missing file",
       "",
       {"Cannot open file!", shown_path(path), "Trash this copy and re-install Aviora.", ""}},
      {"other version",
       "I\n2 version\n\n0 File\n308 Quit\n\n",
       {"The following file is the wrong version for this version of Aviora:",
        dir + "english/menus.txt", "Throw that file away.",
        "You may have to re-install Aviora from the CD into a new folder, and throw away this "
        "folder, if you cannot update or delete this file."}},
      {"parent beyond the menus",
       "I\n1 version\n\n0 File\n308 Quit\n\n456000 Sub\n1 x\n\n",
       {"Menu parent out of range in the menu file!", path, "456000 Sub", ""}},
      {"too many menus", too_many, {"Too many menus in the menu file!", path, "0 M", ""}},
      {"too many items",
       too_many_items,
       {"Item index out of range in append_menu!", "", "", "I300"}},
      {"item text of 40",
       "I\n1 version\n\n0 File\n1 " + std::string(40, 'x') + "\n\n",
       {"Menu name too long in append_menu!", "", "", std::string(40, 'x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_frame();
    clear_menus();
    std::remove((dir + "english/menus.txt").c_str());
    if (!c.bytes.empty()) fixtures::write_file(dir + "english/menus.txt", c.bytes);
    men_path = dir;
    mnw.lang = 0;
    EXPECT_EQ(fatal_lines([] { MACIBM_read_menus("menus.txt"); }), c.lines);
  }
  // An item text of 39 characters is fine.
  start_frame();
  MACIBM_create_menu(0, -1, "File");
  MACIBM_append_menu(0, 0, 1, std::string(39, 'x'), 0);
  EXPECT_EQ(stl.item_name[0][0], std::string(39, 'x'));
  // Programs that make menus themselves are held to the menus there are.
  EXPECT_EQ(fatal_lines([] { MACIBM_append_menu(MENU_COUNT, 0, 1, "x", 0); }),
            (std::vector<std::string>{"Menu index out of range in append_menu!", "", "", "x"}));
  EXPECT_EQ(fatal_lines([] { MACIBM_create_menu(-1, 0, "x"); }),
            (std::vector<std::string>{"Menu index out of range in create_menu!", "", "", "x"}));
  clear_menus();
}

// Every program's menu file in every language folder reads without an alert
// and holds the program's Quit and About items.
TEST(MenuFile, EveryShippedFileReads) {
  const struct {
    const char* name;
    int quit;
  } programs[] = {{"Aviora.txt", 308},
                  {"Hullwright.txt", 305},
                  {"Landwright.txt", 307},
                  {"Metbook.txt", 302},
                  {"Wingwright.txt", 307}};
  for (int lang = 0; lang < 7; lang++)
    for (const auto& p : programs) {
      SCOPED_TRACE(testing::Message() << "language " << lang << " " << p.name);
      start_frame();
      clear_menus();
      testkit::clear_alerts();
      men_path = "Resources:menus:";
      mnw.lang = lang;
      MACIBM_read_menus(p.name);
      EXPECT_EQ(testkit::alerts().size(), 0u);
      bool quit = false, about = false;
      for (int m = 0; m < MENU_COUNT; m++)
        for (int k = 0; k < MENU_ITEMS; k++) {
          if (stl.item_name[m][k].empty()) continue;
          quit |= mnw.item_code[m][k] == p.quit;
          about |= mnw.item_code[m][k] == 0 && stl.item_name[m][k][0] != '-';
        }
      EXPECT_TRUE(quit);
      EXPECT_TRUE(about);
    }
  mnw.lang = 0;
  clear_menus();
}

TEST(MenuLayout, ColumnsOfSixtyAndKeptOnScreen) {
  start_frame();
  clear_menus();
  mnw.lang = 0;
  // 61 items: item 60 heads a second column one column width to the right.
  MACIBM_create_menu(0, -1, "Airports");
  for (int k = 0; k <= 60; k++) MACIBM_append_menu(0, k, 1000 + k, "KABC", 0);
  const float W = 4 * 7 + 25;
  EXPECT_EQ(item_box(0, 59).y1, 750.0f - 60 * 12);
  EXPECT_EQ(item_box(0, 60), (box{10 + W, 738, 10 + 2 * W, 750}));

  // A sub-menu of an item near the bottom right corner moves left and up
  // as a whole: its right edge to 1019, its lowest row to 5.
  mnw.itemx1[5][7] = 1000.0f;
  mnw.itemx2[5][7] = 1020.0f;
  mnw.itemy1[5][7] = 0.0f;
  mnw.itemy2[5][7] = 12.0f;
  MACIBM_create_menu(6, 5 * 300 + 7, "Sub");
  EXPECT_EQ(mnw.menu_prnt[6], 5);
  for (int k = 0; k < 3; k++) MACIBM_append_menu(6, k, k, "Row", 0);
  const float w = 3 * 7 + 25;
  EXPECT_EQ(item_box(6, 0), (box{1019 - w, 29, 1019, 41}));
  EXPECT_EQ(item_box(6, 2), (box{1019 - w, 5, 1019, 17}));

  // Korean: rows of 14 and 14 units a character; titles 16 units a glyph.
  clear_menus();
  mnw.lang = 5;
  MACIBM_create_menu(0, 0, std::string("\x01\x02\x01\x03", 4));
  EXPECT_EQ(mnw.menux2[0] - mnw.menux1[0], 2 * 16 + 20.0f);
  MACIBM_append_menu(0, 0, 1, std::string("\x01\x02", 2), 0);
  MACIBM_append_menu(0, 1, 2, "Seoul", 1);  // a name: never Korean
  EXPECT_EQ(mnw.is_korean[0][0], 1);
  EXPECT_EQ(mnw.is_korean[0][1], 0);
  EXPECT_EQ(item_box(0, 0), (box{10, 738, 10 + 5 * 7 + 25, 750}));  // laid out by the last item
  MACIBM_append_menu(0, 1, 2, std::string("\x01\x02", 2), 0);
  EXPECT_EQ(item_box(0, 1), (box{10, 722, 10 + 2 * 14 + 25, 736}));
  mnw.lang = 0;
  clear_menus();
}

TEST(MenuLayout, KoreanGlyphNumbers) {
  struct {
    std::string in, out;
  } cases[] = {
      {"  5  127 ", std::string("\x01\x06\x02\x01", 4)},
      {"0", std::string("\x01\x01", 2)},
      {"200 999", std::string("\x02\x4A\x08\x6F", 4)},
      {"1234", std::string("\x01\x7C\x01\x05", 4)},  // 123 and 4
      {"-5", "-5"},
      {"= x", "= x"},
      {"", ""},
      {"7 -1 8", std::string("\x01\x08\x01\x09", 4)},  // a negative glyph adds nothing
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    char_string_to_int_string(&s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(MenuLayout, KoreanMenuFilesAreConvertedAsTheyAreRead) {
  const std::string dir = fixtures::test_folder();
  fixtures::write_file(dir + "korean/menus.txt", "I\n1 version\n\n0 12 13\n308 14\n0 -\n\n");
  start_frame();
  clear_menus();
  men_path = dir;
  mnw.lang = 5;
  MACIBM_read_menus("menus.txt");
  EXPECT_EQ(stl.menu_name[0], std::string("\x01\x0D\x01\x0E", 4));
  EXPECT_EQ(stl.item_name[0][0], std::string("\x01\x0F", 2));
  EXPECT_EQ(stl.item_name[0][1], "-");
  EXPECT_EQ(mnw.is_korean[0][0], 1);
  mnw.lang = 0;
  clear_menus();
}

// ---- clicks -----------------------------------------------------------------------------

TEST(MenuClicks, TheShippedMenusDeliverAnItemsCode) {
  start_frame();
  clear_menus();
  men_path = "Resources:menus:";
  mnw.lang = 0;
  MACIBM_read_menus("Aviora.txt");
  ASSERT_EQ(stl.menu_name[0], "File");
  ASSERT_EQ(mnw.item_code[0][0], 300);
  pass_at(0.0f);

  click_title(0, 0.1f);
  EXPECT_EQ(mnw.menu_up, 0);
  EXPECT_EQ(mnw.mouse_clicked, 0);  // the click went to the menu, not to the widgets
  click_item(0, 0, 0.2f);
  EXPECT_EQ(frame_support::menus, std::vector<int>{300});
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 0);
  clear_menus();
}

TEST(MenuClicks, TitlesToggleHoverSwitchesAndElsewhereCloses) {
  frame_with_menus(fixtures::test_folder(), kMenus);
  click_title(0, 0.1f);
  EXPECT_EQ(mnw.menu_up, 0);
  click_title(0, 0.2f);
  EXPECT_EQ(mnw.menu_up, -1);

  // With a menu open, moving over another title opens it without a click.
  click_title(0, 0.3f);
  move_to(mid(mnw.menux1[1], mnw.menux2[1]), 760.0f);
  pass_at(0.4f);
  EXPECT_EQ(mnw.menu_up, 1);
  EXPECT_EQ(mnw.mouse_clicked, 0);

  // A click outside the open menu closes it and still reaches the window.
  click_at(600.0f, 300.0f);
  pass_at(0.5f);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 1);
  // A separator is no choice: the menu closes and nothing is sent.
  click_title(0, 0.6f);
  click_item(0, 2, 0.7f);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 1);
  EXPECT_TRUE(frame_support::menus.empty());

  // Return acts as a click on the menus at the mouse.
  move_to(mid(mnw.menux1[1], mnw.menux2[1]), 760.0f);
  OS_post_key(0x0D, true, false, false);
  pass_at(0.8f);
  EXPECT_EQ(mnw.menu_up, 1);
  OS_post_key(0x0D, true, false, false);
  pass_at(0.9f);
  EXPECT_EQ(mnw.menu_up, -1);
  clear_menus();
}

TEST(MenuClicks, SubMenusOpenFromTheirParentItem) {
  frame_with_menus(fixtures::test_folder(), kMenus);
  click_title(1, 0.1f);
  click_item(1, 1, 0.2f);  // the parent item opens its sub-menu, sending nothing
  EXPECT_EQ(mnw.menu_up, 2);
  EXPECT_TRUE(frame_support::menus.empty());
  click_item(2, 1, 0.3f);
  EXPECT_EQ(frame_support::menus, std::vector<int>{1518});
  EXPECT_EQ(mnw.menu_up, -1);
  // Titles act only in the main view.
  mnw.top_win = 5;
  mnw.win_dx = 600.0f;
  mnw.win_dy = 400.0f;
  click_title(0, 0.4f);
  EXPECT_EQ(mnw.menu_up, -1);
  clear_menus();
}

TEST(MenuClicks, PopUpListRowsGoBackToTheirField) {
  frame_with_menus(fixtures::test_folder(), kMenus);
  MACIBM_create_menu(MENU_POPUP, -1, "");
  for (int k = 0; k < 3; k++) MACIBM_append_menu(MENU_POPUP, k, 0, "Row", 0);
  mnw.menu_up = MENU_POPUP;
  active_popup_code = 77;
  click_item(MENU_POPUP, 2, 0.1f);
  EXPECT_EQ(select_popup_code, 77);
  EXPECT_EQ(active_popup_code, 0);
  EXPECT_EQ(popup_menu_select, 2);
  EXPECT_TRUE(frame_support::menus.empty());
  EXPECT_EQ(mnw.menu_up, -1);
  clear_menus();
}

TEST(MenuClicks, WindowsCloseByTheirCloseBoxesAndByReturn) {
  struct {
    float x, y;
    int peer17, window, next;
  } cases[] = {
      {0, 380, 0, 5, 0},   {25, 400, 0, 5, 0},     {575, 390, 0, 5, 0},    {600, 380, 0, 5, 0},
      {300, 390, 0, 5, 5}, {26, 390, 0, 5, 5},     {10, 379, 0, 5, 5},     {10, 390, 1, 5, 19},
      {10, 390, 1, 19, 0}, {10, 390, 0, 999, 999}, {10, 390, 0, 996, 996},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " in " << c.window);
    start_frame();
    pass_at(0.0f);
    net.use_ip[17] = c.peer17;
    mnw.top_win = c.window;
    mnw.win_dx = 600.0f;
    mnw.win_dy = 400.0f;
    click_at(c.x, c.y);
    pass_at(0.1f);
    EXPECT_EQ(mnw.top_win, c.next);
  }
  // Return closes a settings window even while one of its text fields is edited.
  start_frame();
  pass_at(0.0f);
  mnw.top_win = 5;
  mnw.entry_field = 2;
  OS_post_key(0x0D, true, false, false);
  pass_at(0.1f);
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_TRUE(frame_support::keys.empty());
  net.use_ip[17] = 0;
}

// ---- keys -------------------------------------------------------------------------------

struct key_case {
  int vkey;
  bool shift, ctrl;
  std::vector<std::pair<int, int>> heard;  // what the program hears
  const char* typed;                       // g_cs_input afterwards, starting from "ab"
};

void run_key_cases(const std::vector<key_case>& cases, int entry_field, int lang = 0) {
  for (const key_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.vkey << (c.shift ? " shift" : "")
                                    << (c.ctrl ? " ctrl" : ""));
    start_frame();
    pass_at(0.0f);
    mnw.lang = lang;
    mnw.entry_field = entry_field;
    std::strcpy((char*)g_cs_input, "ab");
    ASSERT_TRUE(OS_post_key(c.vkey, true, c.shift, c.ctrl));
    pass_at(0.1f);
    EXPECT_EQ(frame_support::keys, c.heard);
    EXPECT_STREQ((const char*)g_cs_input, c.typed);
  }
  mnw.lang = 0;
}

TEST(Keys, KindsCodesAndTypedText) {
  run_key_cases(
      {
          {0x26, true, false, {{1, 50000}}, "ab"},    // Shift+Up
          {0x28, true, false, {{1, 50002}}, "ab"},    // Shift+Down
          {0x27, false, false, {{1, 0x7C00}}, "ab"},  // Right
          {'A', false, true, {{3, 'a'}}, "aba"},      // Ctrl+A
          {0x72, true, false, {{4, 64}}, "ab"},       // Shift+F3
          {0x7B, false, true, {{4, 61}}, "ab"},       // Ctrl+F12
          {0x68, false, false, {{1, 0x5B00}}, "ab"},  // keypad 8: no character
          {0x2E, false, false, {{0, '.'}}, "a"},      // Delete
          {0x08, false, false, {{0, 8}}, "a"},        // Backspace
          {'5', true, false, {{0, '%'}}, "ab%"},
          {0xC0, true, false, {{0, '~'}}, "ab~"},
          {0xDB, false, false, {{0, '['}}, "ab["},
          {0xDE, false, false, {{0, '\''}}, "ab"},  // the apostrophe key: heard, not typed
          {0xDE, true, false, {{0, '"'}}, "ab"},
          {0xBB, false, false, {{0, '='}}, "ab"},  // '=' ends an entry, types nothing
          {0x20, false, false, {{0, ' '}}, "ab "},
          {0x1B, false, false, {{0, 0x1B}}, "ab"},  // Escape: heard, not typed
          {0x24, false, false, {{0, '$'}}, "ab"},   // Home: heard as its byte, not typed
          {0x11, false, true, {{3, 0x11}}, "ab"},   // Ctrl itself
          {0x79, false, false, {}, "ab"},           // F10 is a system key
          {0x0D, false, false, {{0, 0x0D}}, "ab"},
      },
      -1);
}

TEST(Keys, ATextFieldTakesTheTyping) {
  run_key_cases(
      {
          {0x2E, false, false, {}, "a"},  // Delete removes a character
          {'Q', true, false, {}, "abQ"},
          {0x70, false, false, {{4, 50}}, "ab"},      // function keys still reach the program
          {0xBD, true, false, {{0, '_'}}, "ab"},      // '_' ends the entry and is sent
          {0x09, false, false, {{1, 0x3000}}, "ab"},  // so does Tab
          {0x25, false, false, {{1, 0x7B00}}, "ab"},  // and the arrows
      },
      3);
  // In French the 6 key gives '-' (and '_' with Shift), which ends the entry.
  run_key_cases({{'6', false, false, {{0, '-'}}, "ab"}}, 3, 1);
}

TEST(Keys, TheSaveDialogHearsNothingButTypes) {
  start_frame();
  pass_at(0.0f);
  mnw.top_win = 999;
  std::memset(g_cs_input, 0, sizeof g_cs_input);
  OS_post_key('N', true, true, false);
  OS_post_key(0x70, true, false, false);
  pass_at(0.1f);
  EXPECT_STREQ((const char*)g_cs_input, "N");
  EXPECT_EQ(frame_support::keys, (std::vector<std::pair<int, int>>{{4, 50}}));
}

TEST(Keys, TheTypedTextHoldsAtMost499Characters) {
  start_frame();
  pass_at(0.0f);
  mnw.entry_field = 0;
  std::memset(g_cs_input, 'x', 499);
  g_cs_input[499] = 0;
  OS_post_key('Z', true, true, false);
  pass_at(0.1f);
  EXPECT_EQ(std::strlen((const char*)g_cs_input), 499u);
  EXPECT_EQ(g_cs_input[498], 'Z');
  EXPECT_EQ(g_cs_input[497], 'x');
  std::memset(g_cs_input, 0, sizeof g_cs_input);
}

// ---- check marks ------------------------------------------------------------------------

TEST(CheckMarks, TheSimulatorsItems) {
  start_frame();
  env.planet = 1;
  ren.view_type_act = 1518;
  mnw.replay_mode = 3;
  msc.show_hotspots = 1;
  stl.show_checklist = 0;
  struct {
    int code, state;
  } cases[] = {{616, 0},  {617, 1},  {1518, 1}, {1500, 0}, {1525, 0},  {1538, 0}, {1533, 1},
               {1807, 1}, {1813, 0}, {1531, 0}, {308, -1}, {1526, -1}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(MENU_check_state(0, 0, c.code), c.state) << c.code;
  ren.view_type_act = 1538;
  EXPECT_EQ(MENU_check_state(0, 0, 1538), 1);
}

}  // namespace
