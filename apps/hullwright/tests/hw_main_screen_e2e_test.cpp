// Hullwright's main screen as a user sees it: started on the trainer its
// preferences name, the aircraft drawn in the plot area with its path in
// the bottom frame, turned by the View menu's spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/hullwright/set_struct.h"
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

}  // namespace
