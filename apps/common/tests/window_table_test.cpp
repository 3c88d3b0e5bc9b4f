// The window switch of the companion programs, built as each of them: their
// window tables with the titles of their shipped English texts, and their
// main view, which starts at the screen's left edge and has the window
// background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

#if defined(HL_PROGRAM_AIRCRAFT_EDITOR)
#include "apps/hullwright/set_struct.h"
constexpr const char* kProgram = "Hullwright";
#elif defined(HL_PROGRAM_BRIEFING)
#include "apps/metbook/set_struct.h"
constexpr const char* kProgram = "Metbook";
#else
#error "built as a companion program"
#endif

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}

namespace {

struct window_case {
  int win;
  int text;      // the title's text entry; -1: the title is kept
  float dx, dy;  // 0: the whole screen
};

std::vector<window_case> table() {
  std::vector<window_case> t = {
      {996, 600, 400, 220}, {997, 601, 300, 166}, {998, 601, 341, 484}, {999, 601, 341, 484},
      {0, -1, 0, 0},        {5, -1, 0, 0},        {-1, -1, 0, 0},
  };
#if defined(HL_PROGRAM_AIRCRAFT_EDITOR)
  const std::vector<window_case> own = {
      {600, 350, 1024, 740}, {601, 383, 1020, 766}, {602, 351, 0, 0},      {604, 353, 1024, 768},
      {605, 352, 417, 466},  {607, 355, 1020, 724}, {608, 386, 1020, 724}, {609, 362, 1020, 724},
      {611, 364, 1024, 768}, {612, 500, 1024, 768}, {613, 365, 1024, 768}, {614, 374, 1024, 768},
      {616, 375, 990, 742},  {618, 376, 1020, 764}, {620, 378, 1006, 660}, {900, 379, 1024, 722},
      {902, 381, 1014, 750}, {903, 380, 1024, 764}, {905, 382, 1020, 740}, {907, 462, 1020, 674},
      {908, 588, 1024, 768}, {606, -1, 0, 0},       {901, -1, 0, 0},
  };
#else
  const std::vector<window_case> own = {{600, -1, 0, 0}, {602, -1, 0, 0}};
#endif
  t.insert(t.end(), own.begin(), own.end());
  return t;
}

void screen(int x_res, int y_res) {
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  mnw.x_res_now = x_res;
  mnw.y_res_now = y_res;
  MACIBM_virtual_screen(0);
}

float centred(float size, float design) {
  const float v = (design - size) * 0.5f;
  return (float)(int)(v + (v < 0 ? -0.5f : 0.5f));
}

TEST(CompanionWindows, EveryWindowOfTheTableWithItsShippedTitle) {
  screen(1024, 768);
  LANG_read_texts(std::string("Resources:text:english:") + kProgram + ".txt");
  for (const window_case& c : table()) {
    stl.win_name = "kept";
    MACIBM_startwind(c.win, "test");
    const float dx = c.dx > 0 ? c.dx : 1024.0f, dy = c.dy > 0 ? c.dy : 768.0f;
    if (c.text < 0) {
      EXPECT_EQ(stl.win_name, "kept") << c.win;
    } else {
      EXPECT_FALSE(stl.text[c.text].empty()) << kProgram << " has no text " << c.text;
      EXPECT_EQ(stl.win_name, stl.text[c.text]) << c.win;
    }
    EXPECT_EQ(mnw.top_win, c.win);
    EXPECT_EQ(mnw.win_dx, dx) << c.win;
    EXPECT_EQ(mnw.win_dy, dy) << c.win;
    EXPECT_EQ(mnw.win_x, centred(dx, 1024.0f)) << c.win;
    EXPECT_EQ(mnw.win_y, centred(dy, 768.0f)) << c.win;
  }
}

TEST(CompanionWindows, TheMainViewStartsAtTheScreensLeftEdgeWithTheWindowBackground) {
  screen(1280, 1024);
  col_rgb[30][0] = 0.2f;
  col_rgb[30][1] = 0.4f;
  col_rgb[30][2] = 1.0f;
  scratch_array[0] = scratch_array[4 * 700000 + 2] = 7;
  MACIBM_startwind(0, "test");
  EXPECT_EQ(mnw.win_x, -128.0f) << "left of the design area";
  EXPECT_EQ(mnw.win_y, 0.0f) << "held on the screen";
  for (size_t at : {(size_t)0, (size_t)4 * 700000})
    EXPECT_EQ(std::vector<int>(scratch_array + at, scratch_array + at + 4),
              (std::vector<int>{51, 102, 255, 255}));
}

}  // namespace
