// The file dialog on a folder of its own, run in a real window: its passes
// take real queued events, which a script posts at the end of each pass.
// Input posted at the end of one pass is taken in by the next pass and acted
// on by the dialog in the pass after that, so each action is checked two
// steps later.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_dialog.h"
#include "frame/hl_menu.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

namespace ls = list_support;

namespace {

#define NEED_WINDOW()                                                     \
  do {                                                                    \
    TESTKIT_NEED_WINDOW(ls::open());                                      \
  } while (0)

using step = std::function<void()>;

// Dialog window units: the list's rows (row c of the middle) and the
// folder menu's field.
constexpr float kRowX = 120.0f;
float row_y(int c) { return 180.0f - 10.0f * (float)c; }
constexpr float kMenuX = 170.5f, kMenuY = 438.0f;

// A program folder with an aircraft folder of five entries (three aircraft
// and two folders) and a few files the aircraft dialog does not show.
std::string make_program_folder() {
  const std::string app = fixtures::test_folder() + "app/";
  OS_remove_tree(app.substr(0, app.size() - 1));  // nothing left from an earlier run
  for (const char* f : {"Alpha.acf", "Bravo.acf", "zeta.ACF", "notes.txt", ".hidden.acf",
                        "Gliders/g1.acf", "Gliders/g2.acf", "Gliders/g3.acf", "Gliders/g4.acf"})
    fixtures::write_file(app + "Aircraft/" + f, "x");
  OS_make_folders(app + "Aircraft/Jets/");
  app_path = app;
  acf_path = app + "Aircraft:";
  sit_path = app + "Output:situations:";
  wrk_path = app;
  stl.text[601] = "File";
  stl.text[606] = "Cancel";
  gl_record::start();
  return app;
}

// The text of the name field as the last pass drew it.
std::string name_field() {
  for (const ls::line& l : ls::lines_of(gl_record::got()))
    if (l.x == 25 + mnw.win_x && l.y == 49 + mnw.win_y) return l.text;
  return "<none>";
}

// The names in the list's rows as the last pass drew them, top row first.
std::vector<std::string> list_rows() {
  std::vector<std::string> out;
  for (const ls::line& l : ls::lines_of(gl_record::got()))
    if (l.x == 40 + mnw.win_x && l.y <= 290 + mnw.win_y && l.y >= 70 + mnw.win_y)
      out.push_back(l.text);
  return out;
}

// A step that checks, posts and starts recording the next pass afresh.
step at(std::function<void()> f) {
  return [f] {
    f();
    gl_record::start();
  };
}
const step wait = [] { gl_record::start(); };

void post_click_row(int m, int k) {
  ls::post_click((mnw.itemx1[m][k] + mnw.itemx2[m][k]) * 0.5f,
                 (mnw.itemy1[m][k] + mnw.itemy2[m][k]) * 0.5f);
}

int rows_of_menu(int m) {
  int n = 0;
  while (n < MENU_ITEMS && !stl.item_name[m][n].empty()) n++;
  return n;
}

TEST(FileDialog, OpenWalksIntoAFolderAndOpensAFile) {
  NEED_WINDOW();
  const std::string app = make_program_folder();
  std::string file = "given", path = "before";
  ls::script({
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_OPEN);
        EXPECT_EQ(mnw.win_dx, 341);
        EXPECT_EQ(mnw.win_dy, 484);
        EXPECT_EQ(mnw.win_x, 342);
        EXPECT_EQ(mnw.win_y, 142);
        EXPECT_EQ(stl.win_name, "File");
        EXPECT_EQ(wrk_path, app + "Aircraft/");  // the aircraft folder, whatever came before
        EXPECT_EQ(list_rows(), (std::vector<std::string>{"Alpha.acf", "Bravo.acf", "Gliders",
                                                         "Jets", "zeta.ACF"}));
        EXPECT_EQ(name_field(), "Gliders");  // the middle of five
        ls::post_click(kRowX, row_y(0));
      }),
      wait,
      at([&] { EXPECT_EQ(wrk_path, app + "Aircraft/Gliders/"); }),
      at([&] {
        EXPECT_EQ(name_field(), "g3.acf");  // the middle of four
        ls::post_click(kRowX, row_y(-1));
      }),
      wait,
  });
  const int result = dialog_opensave(DIALOG_OPEN, 4, &file, &path);
  EXPECT_EQ(ls::steps_done(), 5);
  ls::end_script();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(file, "g2.acf");
  EXPECT_EQ(path, app + "Aircraft/Gliders/g2.acf");
  EXPECT_EQ(mnw.top_win, ls::kWindow);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST(FileDialog, SaveTakesATypedPlainName) {
  NEED_WINDOW();
  const std::string app = make_program_folder();
  std::string file = "Untitled.acf", path = "before";
  auto input = [] { return std::string((const char*)g_cs_input); };
  auto erase = [](int n) {
    for (int k = 0; k < n; k++) ls::post_key(0x08);
  };
  ls::script({
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_SAVE);
        EXPECT_EQ(name_field(), "Untitled.acf");
        ls::post_text(std::string(40, 'x'));
      }),
      wait,
      at([&] {
        EXPECT_EQ(input(), ("Untitled.acf" + std::string(40, 'x')).substr(0, 30));
        // Return with no name is not taken.
        erase(30);
        ls::post_key(0x0D);
      }),
      wait,
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_SAVE);
        EXPECT_EQ(input(), "");
        ls::post_text("a");
        ls::post_key(0xBF);  // '/'
        ls::post_text("b");
        ls::post_key(0x0D);
      }),
      wait,
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_SAVE);
        EXPECT_EQ(input(), "a/b");
        erase(3);
        ls::post_text("..");
        ls::post_key(0x0D);
      }),
      wait,
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_SAVE);
        EXPECT_EQ(wrk_path, app + "Aircraft/");
        erase(2);
        // A click on a file only moves the list; one on a folder enters it.
        ls::post_click(kRowX, row_y(-1));
      }),
      wait,
      at([&] {
        EXPECT_EQ(mnw.top_win, DIALOG_SAVE);
        ls::post_click(kRowX, row_y(2));  // Jets, two below Bravo
      }),
      wait,
      at([&] {
        EXPECT_EQ(wrk_path, app + "Aircraft/Jets/");
        ls::post_text("My plane");
        ls::post_key(0x0D);
      }),
      wait,
  });
  const int result = dialog_opensave(DIALOG_SAVE, 4, &file, &path);
  EXPECT_EQ(ls::steps_done(), 14);
  ls::end_script();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(file, "My plane");  // no extension added
  EXPECT_EQ(path, app + "Aircraft/Jets/My plane");
  EXPECT_EQ(mnw.top_win, ls::kWindow);
}

TEST(FileDialog, FolderMenuLeadsUpAndShowsAnyFolderName) {
  NEED_WINDOW();
  const std::string app = make_program_folder();
  OS_make_folders(app + "a|b/");
  for (int k = 0; k < 60; k++) OS_make_folders(app + "f" + std::to_string(10 + k) + "/");
  // A type without a folder of its own starts where the last dialog left off.
  wrk_path = app + "Aircraft:Gliders:";
  std::string file = "given", path = "before";
  const int m = MENU_POPUP;
  std::vector<step> steps = {
      at([&] {
        EXPECT_EQ(wrk_path, app + "Aircraft/Gliders/");
        ls::post_click(kMenuX, kMenuY + 3);
      }),
      wait,
      at([&] {
        // The program folder, the folder's levels and its subfolders (none);
        // the current folder's row at the field.
        EXPECT_EQ(mnw.menu_up, m);
        EXPECT_EQ(rows_of_menu(m), 3);
        EXPECT_EQ(stl.item_name[m][0], "Solvanes folder");
        EXPECT_EQ(stl.item_name[m][1], "Aircraft");
        EXPECT_EQ(stl.item_name[m][2], "Gliders");
        EXPECT_EQ(mnw.itemy1[m][2], kMenuY);
        post_click_row(m, 0);
      }),
      wait,
      at([&] {
        EXPECT_EQ(wrk_path, app);
        EXPECT_EQ(mnw.menu_up, -1);
        ls::post_click(kMenuX, kMenuY + 3);
      }),
      wait,
      at([&] {
        // Sixty-three entries: cut to what fits between the window's bottom
        // and the screen's top. The '|' is shown.
        const int rows = rows_of_menu(m);
        EXPECT_EQ(rows, (768 - 142 - 24) / 12);
        EXPECT_EQ(stl.item_name[m][1], "Aircraft");
        EXPECT_EQ(stl.item_name[m][2], "a|b");
        EXPECT_EQ(stl.item_name[m][3], "f10");
      }),
  };
  // The open list moves up a row a pass until its lowest row is in the window.
  for (int k = 0; k < 200; k++) steps.push_back(wait);
  steps.push_back(at([&] {
    const int rows = rows_of_menu(m);
    EXPECT_GE(mnw.itemy1[m][rows - 1], 0.0f);
    EXPECT_LE(mnw.itemy2[m][0], 768.0f - 142.0f);
    post_click_row(m, 2);
  }));
  steps.push_back(wait);
  steps.push_back(at([&] {
    EXPECT_EQ(wrk_path, app + "a|b/");
    ls::post_click(kMenuX, kMenuY + 3);
  }));
  steps.push_back(wait);
  steps.push_back(at([&] {
    // Choosing the current folder's own entry changes nothing.
    EXPECT_EQ(stl.item_name[m][1], "a|b");
    post_click_row(m, 1);
  }));
  steps.push_back(wait);
  steps.push_back(at([&] {
    EXPECT_EQ(wrk_path, app + "a|b/");
    EXPECT_EQ(mnw.menu_up, -1);
    ls::post_click(45, 28);
  }));
  steps.push_back(wait);
  const int n_steps = (int)steps.size();
  ls::script(steps);
  const int result = dialog_opensave(DIALOG_OPEN, 2, &file, &path);
  EXPECT_EQ(ls::steps_done(), n_steps);
  ls::end_script();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(file, "given");
  EXPECT_EQ(path, "before");
  EXPECT_EQ(wrk_path, app + "a|b/");  // the next dialog opens here
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

TEST(FileDialog, CancelAndAWindowTakenAway) {
  NEED_WINDOW();
  const std::string app = make_program_folder();
  char cfile[500] = "keep.acf", cpath[500] = "keep/path";
  ls::script({at([] { ls::post_click(45, 28); }), wait});
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, 4, cfile, cpath), 0);
  EXPECT_EQ(ls::steps_done(), 2);
  ls::end_script();
  EXPECT_STREQ(cfile, "keep.acf");
  EXPECT_STREQ(cpath, "keep/path");
  EXPECT_EQ(mnw.top_win, ls::kWindow);  // the caller's window is back

  // The character form gives back what the string form chose.
  ls::script({at([] { ls::post_click(kRowX, row_y(-2)); }), wait});
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, 4, cfile, cpath), 1);
  ls::end_script();
  EXPECT_STREQ(cfile, "Alpha.acf");
  EXPECT_EQ(std::string(cpath), app + "Aircraft/Alpha.acf");

  // Closing the program's window while the dialog is up ends it with 0 and
  // leaves the window it went to.
  std::string file = "given", path = "before";
  ls::script({at([] { OS_post_quit(); }), wait});
  EXPECT_EQ(dialog_opensave(DIALOG_SAVE, 6, &file, &path), 0);
  ls::end_script();
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_EQ(file, "given");
  EXPECT_EQ(g_done, 1);
  g_done = 0;
}

// The dialog as the user sees it, written out for a look.
TEST(FileDialog, Screenshot) {
  NEED_WINDOW();
  const std::string app = make_program_folder();
  for (const char* f : {"Bushplane 7.acf", "Pusher Cub.acf", "Seaplane 2.acf", "Twin Utility.acf"})
    fixtures::write_file(app + "Aircraft/" + f, "x");
  std::string file, path;
  std::vector<unsigned char> shot;
  ls::script({
      at([] { ls::post_move(kRowX, row_y(2)); }),
      wait,
      wait,
      at([&] {
        shot = ls::frame_now();
        ls::post_click(45, 28);
      }),
      wait,
  });
  dialog_opensave(DIALOG_OPEN, 4, &file, &path);
  ls::end_script();
  ASSERT_EQ(shot.size(), (size_t)1024 * 768 * 3);
  EXPECT_TRUE(ls::write_png(fixtures::test_folder() + "open_dialog.png", shot));

  // The save dialog in a subfolder, a name typed, its folder menu open.
  std::vector<unsigned char> save_shot;
  wrk_path = app + "Aircraft:Gliders:";
  file = "Glider";
  ls::script({
      at([] {
        ls::post_text(" two");
        ls::post_click(kMenuX, kMenuY + 3);
      }),
      wait,
      wait,
      at([&] {
        save_shot = ls::frame_now();
        post_click_row(MENU_POPUP, 2);
      }),
      wait,
      at([] { ls::post_click(45, 28); }),
      wait,
  });
  dialog_opensave(DIALOG_SAVE, 2, &file, &path);
  ls::end_script();
  ASSERT_EQ(save_shot.size(), (size_t)1024 * 768 * 3);
  EXPECT_TRUE(ls::write_png(fixtures::test_folder() + "save_dialog.png", save_shot));
  // Inside the window the dialog drew more than its background.
  int differ = 0;
  const unsigned char* bg = &shot[((size_t)5 * 1024 + 5) * 3];
  for (int y = 150; y < 620; y += 3)
    for (int x = 350; x < 680; x += 3) {
      const unsigned char* p = &shot[((size_t)y * 1024 + x) * 3];
      if (p[0] != bg[0] || p[1] != bg[1] || p[2] != bg[2]) differ++;
    }
  EXPECT_GT(differ, 1000);
}

}  // namespace
