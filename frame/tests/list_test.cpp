// Lists and text entry: the pop-up choice field and its menu 1519, the
// scrolling name list with its slider and search fields, and the text field,
// drawn directly (what they draw is recorded on its way to OpenGL) and driven
// through the real event procedure by events in the real event queue.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_menu.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/list_support.h"
#include "platform/hl_exception.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace ls = list_support;
using ls::line;
using ls::lines_of;

namespace {

#define NEED_WINDOW()                                                     \
  do {                                                                    \
    TESTKIT_NEED_WINDOW(ls::open());                                      \
  } while (0)

// The line strips of a record as their corner boxes (x1, y1, x2, y2).
std::vector<std::array<float, 4>> strips_of(const gl_record::log& log) {
  std::vector<std::array<float, 4>> out;
  for (const auto& p : log.prims) {
    if (p.mode != GL_LINE_STRIP || p.v.empty()) continue;
    std::array<float, 4> b{p.v[0].x, p.v[0].y, p.v[0].x, p.v[0].y};
    for (const auto& v : p.v) {
      b[0] = std::min(b[0], v.x);
      b[1] = std::min(b[1], v.y);
      b[2] = std::max(b[2], v.x);
      b[3] = std::max(b[3], v.y);
    }
    out.push_back(b);
  }
  return out;
}

std::vector<std::string> texts_of(const std::vector<line>& lines) {
  std::vector<std::string> out;
  for (const line& l : lines) out.push_back(l.text);
  return out;
}

// Quads of a record drawn from texel (s, t) of the interface sheet at their centre.
int cells_at(const gl_record::log& log, float s, float t) {
  int n = 0;
  for (const auto& p : log.prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t i = 0; i + 3 < p.v.size(); i += 4) {
      const float cs = (p.v[i].s + p.v[i + 2].s) * 256.0f, ct = (p.v[i].t + p.v[i + 2].t) * 256.0f;
      if (std::fabs(cs - s) < 0.01f && std::fabs(ct - t) < 0.01f) n++;
    }
  }
  return n;
}

using testkit::fatal_lines;

float mid(float a, float b) { return (a + b) * 0.5f; }

// ---- pop-up choice field -------------------------------------------------------------

TEST(ChoiceField, ShowsTheClampedEntryWithItsLabels) {
  NEED_WINDOW();
  mnw.mx = mnw.my = -100;
  struct Case {
    int sel;
    int want_sel;
    const char* shown;
  } cases[] = {{7, 2, "High"}, {-3, 0, "Off"}, {1, 1, "Low"}};
  for (const Case& c : cases) {
    int sel = c.sel;
    gl_record::start();
    EXPECT_EQ(BTN_textlist(200, 300, &sel, "Off-Low-High", "Power|setting{ How hard it works"), 0);
    EXPECT_EQ(sel, c.want_sel);
    const float max_dx = (float)intround(std::max({str_dx("Off"), str_dx("Low"), str_dx("High")}));
    const std::vector<line> got = lines_of(gl_record::got());
    ASSERT_EQ(got.size(), 3u) << c.sel;
    // Left label, the entry centred on x, right label; all on the baseline.
    EXPECT_EQ(got[0].text, "Power");
    EXPECT_FLOAT_EQ(got[0].x, (float)intround(200 - max_dx / 2 - 5 - str_dx("Power")));
    EXPECT_EQ(got[1].text, "setting");
    EXPECT_FLOAT_EQ(got[1].x, (float)intround(200 + max_dx / 2 + 25));
    EXPECT_EQ(got[2].text, c.shown);
    EXPECT_FLOAT_EQ(got[2].x, (float)intround(200 - str_dx(c.shown) / 2));
    for (const line& l : got) EXPECT_FLOAT_EQ(l.y, 300);
  }
  // The help text while the mouse is over the field.
  int sel = 0;
  mnw.mx = 200;
  mnw.my = 303;
  stl.help_message.clear();
  BTN_textlist(200, 300, &sel, "Off-Low-High", "Power|setting{ How hard it works");
  EXPECT_EQ(stl.help_message, "How hard it works");
}

TEST(ChoiceField, BadListsAreFatalNamesAreShown) {
  NEED_WINDOW();
  std::string hundred = "e0", hundred_one;
  for (int k = 1; k < 100; k++) hundred += "-e" + std::to_string(k);
  hundred_one = hundred + "-e100";
  int sel = 0;
  std::string file;
  EXPECT_EQ(fatal_lines([&] { BTN_textlist(100, 100, &sel, "Off-Lo|w", "Mode"); }, &file),
            (std::vector<std::string>{"Found | char in text string!", "Off-Lo|w", "", "Mode"}));
  EXPECT_EQ(file, "HL_BTN");
  EXPECT_EQ(fatal_lines([&] { BTN_textlist(100, 100, &sel, hundred_one, "Many"); }, &file),
            (std::vector<std::string>{"BTN_text_list overflow!", hundred_one, "", "Many"}));
  EXPECT_EQ(file, "HL_BTN");
  sel = 500;
  EXPECT_EQ(fatal_lines([&] { BTN_textlist(100, 100, &sel, hundred, "Many"); }),
            (std::vector<std::string>{"no alert"}));
  EXPECT_EQ(sel, 99);

  // Names found on disk: a '|' is shown, entries past the 100th are left off.
  mnw.mx = mnw.my = -100;
  active_popup_code = 0;
  sel = 0;
  gl_record::start();
  EXPECT_EQ(fatal_lines([&] { BTN_textlist_of_names(100, 100, &sel, "a|b-c", ""); }),
            (std::vector<std::string>{"no alert"}));
  EXPECT_EQ(texts_of(lines_of(gl_record::got())), (std::vector<std::string>{"a|b"}));
  sel = 500;
  BTN_textlist_of_names(100, 100, &sel, hundred_one + "-e101", "");
  EXPECT_EQ(sel, 99);
}

TEST(ChoiceField, OpensMenu1519AndStoresTheChosenRow) {
  NEED_WINDOW();
  int sel = 2, stored = 0;
  const float x = 300, y = 400;
  ls::set_page([&] {
    if (BTN_textlist(x, y, &sel, "Off-Low--High", "Mode")) stored++;
  });
  ls::pass();
  EXPECT_EQ(mnw.menu_up, -1);

  // A click on the field opens its list with the current entry at the field.
  ls::click(x, y + 3);
  EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  EXPECT_EQ(active_popup_code, intround(y * 1024 + x));
  EXPECT_EQ(mnw.menu_prnt[MENU_POPUP], -1);
  const char* rows[] = {"Off", "Low", "", "High"};
  for (int v = 0; v < 4; v++) {
    EXPECT_EQ(stl.item_name[MENU_POPUP][v], rows[v]);
    EXPECT_FLOAT_EQ(mnw.itemy1[MENU_POPUP][v], y - (v - 2) * 12.0f) << v;
    EXPECT_FLOAT_EQ(mnw.itemy2[MENU_POPUP][v], y - (v - 2) * 12.0f + 12) << v;
  }
  EXPECT_EQ(stl.item_name[MENU_POPUP][4], "");
  const float x1 = mnw.itemx1[MENU_POPUP][0], x2 = mnw.itemx2[MENU_POPUP][0];
  EXPECT_FLOAT_EQ(mnw.menuy1[MENU_POPUP], y - 4 - 12);
  EXPECT_FLOAT_EQ(mnw.menuy2[MENU_POPUP], y - 4 - 12 + 4 * 12 + 2);

  // A click outside the list, or on the empty row, leaves it open.
  ls::click(50, 50);
  EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  ls::click(mid(x1, x2), y + 6);
  EXPECT_EQ(mnw.menu_up, MENU_POPUP);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(sel, 2);

  // A click on Low: stored by the field's next call, which returns 1 once.
  ls::click(mid(x1, x2), y + 12 + 6);
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(active_popup_code, 0);
  EXPECT_EQ(select_popup_code, 0);
  ls::pass();
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(mnw.menu_up, -1);
}

TEST(ChoiceField, ALongListMovesUpARowAPassUntilItFits) {
  NEED_WINDOW();
  std::string twenty = "r0";
  for (int k = 1; k < 20; k++) twenty += "-r" + std::to_string(k);
  int sel = 0;
  ls::set_page([&] { BTN_textlist(300, 30, &sel, twenty, ""); });
  ls::click(300, 33);
  // Opened at entry 0, 19 rows hang below the field: each pass one row up,
  // until the lowest row's bottom (30 - (19 - sel) * 12) is at or above 0.
  std::vector<int> seen{sel};
  for (int k = 0; k < 20; k++) {
    ls::pass();
    seen.push_back(sel);
  }
  std::vector<int> want;
  for (int k = 1; k <= 17; k++) want.push_back(k);
  while (want.size() < seen.size()) want.push_back(17);
  EXPECT_EQ(seen, want);
  EXPECT_GE(mnw.itemy1[MENU_POPUP][19], 0.0f);
  active_popup_code = 0;
}

// ---- name list -------------------------------------------------------------------------

void file_entries(int n) {
  for (int k = 0; k < n; k++) {
    char name[16];
    std::snprintf(name, sizeof name, "entry%03d", k);
    g_file[k] = name;
    g_file_type[k] = 0;
  }
}

TEST(NameList, ShowsTheRowsAroundItsCentre) {
  NEED_WINDOW();
  file_entries(500);
  g_file_type[0] = 1;  // a folder
  g_file_type[1] = 4;  // an aircraft
  g_file_type[2] = 15;  // a sound: no icon
  mnw.mx = mnw.my = -100;
  int center = 3;
  const float x = 100, y = 400;
  gl_record::start();
  EXPECT_EQ(BTN_big_name_list(NAME_LIST_FILES, x, y, &center, 0, 499, (char*)g_cs_input), 0);
  const std::vector<line> got = lines_of(gl_record::got());
  // Entries 0 to 13 in rows -3 to 10; the seven rows above them stay empty.
  ASSERT_EQ(got.size(), 14u);
  for (int c = -3; c <= 10; c++) {
    const line& l = got[(size_t)(c + 3)];
    EXPECT_EQ(l.text, g_file[3 + c]);
    EXPECT_FLOAT_EQ(l.x, x + 20);
    EXPECT_FLOAT_EQ(l.y, y - 10 * c - 3);
  }
  EXPECT_EQ(cells_at(gl_record::got(), 40, 63), 1);  // the folder icon
  EXPECT_EQ(cells_at(gl_record::got(), 54, 63), 1);  // the aircraft icon
  // The middle row is framed, 258 x 11 from (x + 18, y - 5) (on its inner pixels).
  EXPECT_EQ(strips_of(gl_record::got()),
            (std::vector<std::array<float, 4>>{{x + 18.5f, y - 4.5f, x + 275.5f, y + 5.5f}}));

  // Airports show a name and an identifier.
  vec_apt.assign(3, vec_apt_struct{});
  const char* names[] = {"Alpha Field", "Bravo Strip", "Charlie Intl"};
  const char* ids[] = {"KAAA", "KBBB", "KCCC"};
  for (int k = 0; k < 3; k++) {
    vec_apt[k].apt_name = names[k];
    std::memcpy(vec_apt[k].apt_id, ids[k], 4);
    vec_apt[k].apt_id[4] = 0;
  }
  center = 1;
  mnw.entry_field = -1;
  gl_record::start();
  BTN_big_name_list(NAME_LIST_AIRPORTS, x, y, &center, 0, 2, (char*)g_cs_input);
  EXPECT_EQ(texts_of(lines_of(gl_record::got())),
            (std::vector<std::string>{"Alpha Field", "KAAA", "Bravo Strip", "KBBB",
                                      "Charlie Intl", "KCCC"}));

  // Nothing but the box for an empty range; a kind without entries is fatal.
  center = 0;
  gl_record::start();
  EXPECT_EQ(BTN_big_name_list(NAME_LIST_FILES, x, y, &center, 0, -1, (char*)g_cs_input), 0);
  EXPECT_TRUE(lines_of(gl_record::got()).empty());
  std::string file;
  EXPECT_EQ(fatal_lines([&] { BTN_big_name_list(996, x, y, &center, 0, 9, (char*)g_cs_input); },
                        &file),
            (std::vector<std::string>{"Bad big_name_list type!", "", "", ""}));
  EXPECT_EQ(file, "HL_BTN");
  vec_apt.clear();
}

TEST(NameList, ClicksAndTheSliderMoveTheCentre) {
  NEED_WINDOW();
  file_entries(500);
  int center = 250, result = 0;
  const float x = 100, y = 400;
  ls::set_page([&] {
    result = BTN_big_name_list(NAME_LIST_FILES, x, y, &center, 0, 499, (char*)g_cs_input);
  });
  // A click 20 units above the middle: the entry two rows up is the centre.
  ls::click(x + 100, y + 20);
  EXPECT_EQ(center, 248);
  EXPECT_EQ(result, 1);
  ls::pass();
  EXPECT_EQ(result, 0);
  ls::click(x + 100, y - 104);  // the lowest row
  EXPECT_EQ(center, 258);

  // The slider's arrows step by one; a drag on its track follows the mouse.
  ls::click(x + 296, y + 110 + 10);
  EXPECT_EQ(center, 257);
  ls::click(x + 296, y - 110 - 10);
  EXPECT_EQ(center, 258);
  ls::post_press(x + 296, y + 110 - 11);
  ls::pass();
  EXPECT_EQ(center, 0);
  ls::post_move(x + 296, y - 110 + 5);  // past the track's lower end
  ls::pass();
  EXPECT_EQ(center, 499);
  ls::post_move(x + 296, y);
  ls::pass();
  EXPECT_EQ(center, 249);  // the middle of the track, truncated
  ls::post_release();
  ls::pass();

  // Near the end a click on a row without an entry chooses nothing.
  center = 498;
  ls::click(x + 100, y - 50);
  EXPECT_EQ(center, 498);
  EXPECT_EQ(result, 0);
  ls::click(x + 100, y - 10);
  EXPECT_EQ(center, 499);
  EXPECT_EQ(result, 1);
}

TEST(NameList, SearchByNameAndByIdentifier) {
  NEED_WINDOW();
  const struct {
    const char* name;
    const char* id;
    float lat;
  } airports[] = {{"Abbey", "KABB", 40}, {"Baker Field", "KBAK", 2}, {"Barrow", "PABR", 3},
                  {"Cedar", "KCED", 4},   {"Delta", "KDEL", 5},       {"Echo Ridge", "KABB", 0.5f}};
  vec_apt.clear();
  for (const auto& a : airports) {
    vec_apt_struct v{};
    v.apt_name = a.name;
    std::memcpy(v.apt_id, a.id, 4);
    v.apt_id[4] = 0;
    vec_rwy_struct r{};
    r.lat = a.lat;
    v.rwy.push_back(r);
    vec_apt.push_back(v);
  }
  mnw.search_type = 1;
  const int last = (int)vec_apt.size() - 1;
  int center = 4, result = 0;
  const float x = 100, y = 400;
  ls::set_page([&] {
    result = BTN_big_name_list(NAME_LIST_AIRPORTS, x, y, &center, 0, last, (char*)g_cs_input);
  });
  std::strcpy((char*)g_cs_input, "left over");
  ls::click(x + 100, y - 128);
  EXPECT_EQ(mnw.entry_field, 0);
  EXPECT_EQ(result, 1);
  EXPECT_STREQ((const char*)g_cs_input, "");

  // After each key: the first name at or after the text, case aside.
  const struct {
    int vkey;
    bool shift;
    int want;
  } keys[] = {{'B', true, 1}, {'A', false, 1}, {'R', false, 2}, {0x08, false, 1},
              {0x08, false, 1}, {0x08, false, 0}, {'Z', false, last}};
  for (const auto& k : keys) {
    ls::key(k.vkey, k.shift);
    EXPECT_EQ(center, k.want) << (char)k.vkey << " typed: " << (const char*)g_cs_input;
  }

  // The identifier field: four characters, upper case, the one nearest 0/0.
  ls::click(x + 260, y - 128);
  EXPECT_EQ(mnw.entry_field, 1);
  ls::post_text("kabbx");
  ls::pass();
  EXPECT_STREQ((const char*)g_cs_input, "KABB");
  EXPECT_EQ(center, 5);  // the nearer of the two
  ls::key(0x08);
  EXPECT_EQ(center, 0);  // nothing matches "KAB"
  for (int k = 0; k < 3; k++) ls::post_key(0x08);
  ls::post_text("kdel");
  ls::pass();
  EXPECT_EQ(center, 4);
  // Clicking a row leaves the search as it is.
  ls::click(x + 100, y + 20);
  EXPECT_EQ(center, 2);

  // Airports come in file order, not name order: the search still finds the
  // name that comes first at or after the text.
  std::swap(vec_apt[0], vec_apt[4]);  // Delta, Baker Field, Barrow, Cedar, Abbey, Echo Ridge
  std::swap(vec_apt[1], vec_apt[5]);  // Delta, Echo Ridge, Barrow, Cedar, Abbey, Baker Field
  ls::click(x + 100, y - 128);
  const struct {
    const char* typed;
    int want;
  } names[] = {{"ec", 1}, {"b", 5}, {"bar", 2}, {"a", 4}, {"d", 0}, {"zz", last}};
  for (const auto& n : names) {
    for (int k = 0; k < 4; k++) ls::post_key(0x08);
    ls::post_text(n.typed);
    ls::pass();
    EXPECT_EQ(center, n.want) << n.typed;
  }
  mnw.entry_field = -1;
  vec_apt.clear();
}

// ---- text field ------------------------------------------------------------------------

TEST(TextField, FocusLengthAndTheKeysThatEndIt) {
  NEED_WINDOW();
  std::string first = "abc";
  char second[8] = "xy";
  int took = 0;
  ls::set_page([&] {
    took += BTN_enterstring(100, 300, &first, 8, 2, "First");
    took += BTN_enterstring(100, 250, second, 8, 3, "Second");
  });
  ls::pass();
  EXPECT_EQ(mnw.entry_field, -1);
  ls::post_text("q");
  ls::pass();
  EXPECT_EQ(first, "abc");  // no focus, no change

  // A click gives the focus and loads the field's text into the keyboard buffer.
  ls::click(110, 303);
  EXPECT_EQ(mnw.entry_field, 2);
  EXPECT_EQ(took, 1);
  EXPECT_STREQ((const char*)g_cs_input, "abc");
  // Seven characters at most: the eighth is cut off in the pass it comes.
  ls::post_text("defgh");
  ls::pass();
  EXPECT_EQ(first, "abcdefg");
  EXPECT_STREQ((const char*)g_cs_input, "abcdefg");
  ls::key(0x08);
  EXPECT_EQ(first, "abcdef");

  // Clicking the second field moves the focus and loads its own text.
  ls::click(110, 253);
  EXPECT_EQ(mnw.entry_field, 3);
  EXPECT_STREQ((const char*)g_cs_input, "xy");
  ls::post_text("z");
  ls::pass();
  EXPECT_STREQ(second, "xyz");
  EXPECT_EQ(first, "abcdef");

  // "-" ends the entry and is not added.
  ls::key(0xBD);
  EXPECT_EQ(mnw.entry_field, -1);
  ls::post_text("w");
  ls::pass();
  EXPECT_STREQ(second, "xyz");
}

TEST(TextField, DrawnFramedOrOverTheView) {
  NEED_WINDOW();
  std::string text = "N123";
  mnw.mx = mnw.my = -100;
  mnw.entry_field = -1;
  gl_record::start();
  BTN_enterstring(100, 300, &text, 10, 4, "Tail number");
  std::vector<line> got = lines_of(gl_record::got());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, "Tail number");
  EXPECT_FLOAT_EQ(got[0].x, 100 + 60 + 6);
  EXPECT_EQ(got[1].text, "N123");
  EXPECT_FLOAT_EQ(got[1].x, 100);

  // Over the simulator's main view: no label, and the field always takes
  // the typed text.
  mnw.top_win = 0;
  std::strcpy((char*)g_cs_input, "hello");
  gl_record::start();
  BTN_enterstring(100, 300, &text, 10, 4, "Tail number");
  EXPECT_EQ(texts_of(lines_of(gl_record::got())), (std::vector<std::string>{"N123"}));
  EXPECT_EQ(text, "hello");
  mnw.top_win = ls::kWindow;
}

}  // namespace
