// Hullwright's main screen as a user sees it: started on the trainer its
// preferences name, the aircraft drawn in the plot area with its path in
// the bottom frame, turned by the View menu's spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_picture.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"

namespace {

class MainScreenEndToEnd : public hw_program::on_trainer {};

// The box round the pixels of the plot area (window rows from the top
// 40..728, columns 20..1003) that stand out from its background.
struct box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
};
box drawn_box(const testkit::bitmap24& shot) {
  box b;
  int r0, g0, b0;
  shot.rgb(30, shot.h - 60, &r0, &g0, &b0);
  for (int top = 40; top <= 728; top++)
    for (int x = 20; x <= 1003; x++) {
      int r, g, bl;
      shot.rgb(x, shot.h - 1 - top, &r, &g, &bl);
      if (std::abs(r - r0) + std::abs(g - g0) + std::abs(bl - b0) < 30) continue;
      b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
      b.y1 = std::min(b.y1, top), b.y2 = std::max(b.y2, top);
    }
  return b;
}

// The path's text in the bottom frame, read back as a person reads it.
std::string path_text(const testkit::bitmap24& shot) {
  // The small type read three times enlarged.
  const int x1 = 200, x2 = 775, top1 = 748, top2 = 764, k = 3, w = (x2 - x1) * k, h = (top2 - top1) * k;
  std::vector<unsigned char> page((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int r, g, b;
      shot.rgb(x1 + x / k, shot.h - 1 - (top1 + y / k), &r, &g, &b);
      page[(size_t)y * w + x] = (unsigned char)(255 - (r + g + b) / 3);  // light text on dark: inverted
    }
  return testkit::read_text_line(page, w, h,
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789:/.-");
}

TEST_F(MainScreenEndToEnd, TheTrainerIsDrawnInThePlotAreaWithItsPathAndTurnsOnTheSpin) {
  const int code =
      f_->run("wait 15\nshot main.bmp\npick 1227\nwait 20\nshot spin1.bmp\nwait 20\nshot spin2.bmp\nquit\n");
  ASSERT_EQ(code, 0) << f_->error_log();
  testkit::bitmap24 main, spin1, spin2;
  ASSERT_TRUE(main.load(f_->path() + "main.bmp"));
  ASSERT_TRUE(spin1.load(f_->path() + "spin1.bmp"));
  ASSERT_TRUE(spin2.load(f_->path() + "spin2.bmp"));
  ASSERT_EQ(main.w, 1024);
  ASSERT_EQ(main.h, 768);

  // The aircraft fills a good part of the plot area, round its middle.
  const box b = drawn_box(main);
  ASSERT_GE(b.x2, 0) << "nothing drawn in the plot area";
  EXPECT_GT(b.x2 - b.x1, 300);
  EXPECT_GT(b.y2 - b.y1, 60);
  EXPECT_NEAR((b.x1 + b.x2) / 2, 512, 60);
  EXPECT_NEAR((b.y1 + b.y2) / 2, 384, 100);
  EXPECT_GT(b.x1, 60);
  EXPECT_LT(b.x2, 964);

  const std::string read = path_text(main);
  for (const char* piece : {"GeneralAviation", "TrainerFour:TrainerFour"})
    EXPECT_NE(read.find(piece), std::string::npos) << piece << " in " << read;

  // The spin turns the aircraft pass by pass; the bottom row stays as it was.
  EXPECT_GT(testkit::differing(main, spin1, 40, 720), 1000);
  EXPECT_GT(testkit::differing(spin1, spin2, 40, 720), 1000);
  EXPECT_EQ(path_text(spin2), read);
}

// The entries the open dialog lists for pictures in `dir` once `also` (names
// of pictures still to come) are there: folders and BMP or PNG files, no
// hidden ones, in byte order.
std::vector<std::string> picture_listing(const std::string& dir, const std::vector<std::string>& also) {
  std::vector<std::string> names = also;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : "";
    for (char& c : tail) c = (char)std::toupper((unsigned char)c);
    if (e.is_directory() || tail == ".BMP" || tail == ".PNG") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}


TEST_F(MainScreenEndToEnd, APictureChosenInTheDialogShowsAtHalfAlphaBehindTheAircraft) {
  hw_picture::write(f_->path() + "Trace.bmp", 200, 100, 255, 0, 0);
  // The dialog opens in the program folder with its middle entry in the
  // middle row; a click on the picture's row chooses it.
  const std::vector<std::string> listed = picture_listing(f_->path(), {"main.bmp"});
  const int at = (int)(std::find(listed.begin(), listed.end(), "Trace.bmp") - listed.begin());
  const int row = at - (int)listed.size() / 2;
  ASSERT_LE(std::abs(row), 10) << "the picture's row is out of the list's view";
  const std::string script = "wait 15\nshot main.bmp\nclick 125 14\nwait 5\nclick 120 " +
                             std::to_string(180 - 10 * row) + "\nwait 10\nshot picture.bmp\nquit\n";
  const int code = f_->run(script);
  ASSERT_EQ(code, 0) << f_->error_log();
  testkit::bitmap24 main, picture;
  ASSERT_TRUE(main.load(f_->path() + "main.bmp"));
  ASSERT_TRUE(picture.load(f_->path() + "picture.bmp"));

  // Half the picture's red over the main screen across the plot area from
  // row 119 to 631 (from the bottom), nothing changed above and below it.
  for (int y : {60, 110, 130, 375, 620, 640, 700})
    for (int x : {30, 990}) {
      int r0, g0, b0, r, g, b;
      main.rgb(x, y, &r0, &g0, &b0);
      picture.rgb(x, y, &r, &g, &b);
      if (y > 122 && y < 628) {
        EXPECT_NEAR(r, (r0 + 255) / 2, 4) << x << "," << y;
        EXPECT_NEAR(g, g0 / 2, 4) << x << "," << y;
        EXPECT_NEAR(b, b0 / 2, 4) << x << "," << y;
      } else if (y < 116 || y > 634) {
        EXPECT_EQ(r, r0) << x << "," << y;
        EXPECT_EQ(g, g0) << x << "," << y;
      }
    }
  // The aircraft stays in front: where it was drawn it looks as before.
  int r0, g0, b0;
  main.rgb(30, 375, &r0, &g0, &b0);
  int aircraft = 0, unchanged = 0;
  for (int y = 200; y <= 560; y++)
    for (int x = 60; x <= 964; x++) {
      int r, g, b, pr, pg, pb;
      main.rgb(x, y, &r, &g, &b);
      if (std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0) < 30) continue;
      aircraft++;
      picture.rgb(x, y, &pr, &pg, &pb);
      if (std::abs(r - pr) + std::abs(g - pg) + std::abs(b - pb) < 12) unchanged++;
    }
  ASSERT_GT(aircraft, 2000);
  EXPECT_GT(unchanged, aircraft * 9 / 10);
}

}  // namespace
