// The legacy faces at 1,024 x 768 as a pilot reads them: the magnetic
// compass's card shows its numbers through its window on both legacy
// designs, read by the text recogniser; the airliner's small engine dials
// print numbers that stand apart, its small tapes keep to their own room
// and show whole figures, and its small map box's button labels read apart.
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"
#include "simulator/panel/tests/panel_shots_support.h"

#include <numeric>

using namespace panel_shots;

namespace {

class LegibleFaces : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window()); }
};

// Heading 105: east (90) 6 units right of the lubber line, 120 (12) as far
// left (the card read from behind), each whole in the window.
TEST_F(LegibleFaces, TheCompassCardsNumbersReadThroughItsWindow) {
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  const struct {
    const char* path;
    int type;
    float x, y;  // the window's centre in the slot's units
  } faces[] = {{aircraft_designs::kTrainerLegacyPath, 106, -3, 2}, {aircraft_designs::kJumboLegacyPath, 108, 8, 4}};
  for (const auto& face : faces) {
    SCOPED_TRACE(face.path);
    load(face.path, "legacy design");
    flt[0].com_ind_mag = 105.0f;
    const frame f = draw();
    keep(f, std::string("legacy_compass_") + std::to_string(face.type));
    const legacy_shots::slot_point c = legacy_shots::slot_at(face.type);
    const int x0 = (int)c.x(face.x - 14.5f), x1 = (int)c.x(face.x + 14.5f);
    // The numbers' row above the ticks along the window's foot.
    const int y0 = (int)(c.y(face.y) - 2.0f), y1 = (int)(c.y(face.y) + 16.0f);
    EXPECT_EQ(read_box(f, x0, y0, x1, y1, 4, "0123456789NESW"), "12E");
  }
}

// The widths of the groups of bright ink in the upper half of a dial's ring
// from radius r0 to r1 about (cx, cy): pixels a pixel or less apart join
// one group, so each number is one group and two numbers that run
// together are one wide group.
std::vector<int> ink_group_widths(const frame& f, float cx, float cy, float r0, float r1) {
  std::vector<std::array<int, 2>> ink;
  for (int y = (int)cy + 1; y <= (int)(cy + r1); y++)
    for (int x = (int)(cx - r1); x <= (int)(cx + r1); x++) {
      const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      if (r >= r0 && r <= r1 && lum(f, x, y) >= 120) ink.push_back({x, y});
    }
  std::vector<std::size_t> group(ink.size());
  std::iota(group.begin(), group.end(), 0);
  const auto root = [&](std::size_t k) {
    while (group[k] != k) k = group[k] = group[group[k]];
    return k;
  };
  for (std::size_t a = 0; a < ink.size(); a++)
    for (std::size_t b = a + 1; b < ink.size(); b++)
      if (std::abs(ink[a][0] - ink[b][0]) <= 2 && std::abs(ink[a][1] - ink[b][1]) <= 2) group[root(a)] = root(b);
  std::vector<int> lo(ink.size(), 1 << 20), hi(ink.size(), -(1 << 20)), widths;
  for (std::size_t k = 0; k < ink.size(); k++) {
    lo[root(k)] = std::min(lo[root(k)], ink[k][0]);
    hi[root(k)] = std::max(hi[root(k)], ink[k][0]);
  }
  for (std::size_t k = 0; k < ink.size(); k++)
    if (root(k) == k) widths.push_back(hi[k] - lo[k] + 1);
  return widths;
}

// The N1 and fuel-flow dials at half size: their scale's digits keep their
// size, so a dial numbered as a full-size one runs "40" into "60". Above
// the marks each number is a group of its own, no wider than three digits.
// (The text recogniser reads nothing of the scale font this small, even
// apart, so the groups are measured.)
TEST_F(LegibleFaces, TheAirlinersSmallEngineDialsNumbersStandApart) {
  load(aircraft_designs::kJumboLegacyPath, "legacy design");
  const frame f = draw();
  keep(f, "legacy_airliner_engine_dials");
  for (int type : {295, 299})
    for (int n = 0; n < 4; n++) {
      SCOPED_TRACE(std::to_string(type) + " #" + std::to_string(n));
      const legacy_shots::slot_point c = legacy_shots::slot_at(type, n);
      ASSERT_LT(c.size, 1.0f);
      // Outside the marks (to radius 25 at size 1), as far as a number reaches.
      const std::vector<int> widths = ink_group_widths(f, c.x(0), c.y(0), 25 * c.size + 0.5f, 27 * c.size + 9);
      ASSERT_FALSE(widths.empty());
      for (int w : widths) EXPECT_LE(w, 16);
    }
}

// The airliner's small tapes: the standby airspeed tape at a third of its
// size and the g-meter's below it keep their figures' size and spacing
// while their windows shrink with their images, showing only the figures
// that fit whole (a figure cut in half at the window's edge misreads); the
// linear altimeter's tape rolls through its box's counter window. A change
// of each tape's value moves nothing outside its own room (at full height
// the airspeed tape ran over the N1 tape above it, the altimeter's over the
// gauges around its box), and the figures it shows read whole.
TEST_F(LegibleFaces, TheAirlinersSmallTapesKeepToTheirWindowsAndReadWhole) {
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  struct read_at {
    int frame;     // 0 still, 1 moved
    float y0, y1;  // screen pixels from the slot's centre, up
    const char* text;  // none: no ink there
  };
  const struct {
    int type;
    float* value;
    float still, moved;
    // The tape's room: its image, widened to its figures' and ticks'
    // column (they keep their size: 14 left of the slot's centre to 11
    // right) on a small slot.
    float left, right, half_h;
    float x0, x1;  // the figures' column read, screen pixels from the centre
    std::vector<read_at> reads;
  } tapes[] = {
      // 87 is 63 x 174 at full size, its figures 13 left of its centre.
      {87, &flt[0].v_ind_kts, 0, 5, -14, 31.5f, 87, -15, 6, {{1, 2, 22, "010"}, {1, -20, -3, "000"}}},
      // 330 is 64 x 176; at 0.9 g its window of +-23 would cut "002" in
      // half above "001", at 0.5 g it holds "001" and "000" whole.
      {330, &flt[0].g_nrml, 0.9f, 0.5f, -14, 32, 88, -15, 6,
       {{0, 9, 24, nullptr}, {0, -24, -11, "000"}, {1, 3, 18, "001"}, {1, -17, -2, "000"}}},
      // 100 is a 64 x 40 box; its counter window is 14 units tall.
      {100, &flt[0].h_ind_ft, 0, 100, -32, 32, 20, -12, 10, {{0, -8, 8, "000"}, {1, -8, 8, "001"}}},
  };
  load(aircraft_designs::kJumboLegacyPath, "legacy design");
  flt[0].v_ind_kts = 0, flt[0].g_nrml = 1, flt[0].h_ind_ft = 0;
  std::vector<std::vector<text_box>> pages;
  std::vector<std::string> want;
  std::vector<frame> frames;
  frames.reserve(2 * std::size(tapes));
  for (const auto& t : tapes) {
    SCOPED_TRACE(t.type);
    const legacy_shots::slot_point tape = legacy_shots::slot_at(t.type);
    *t.value = t.still;
    frames.push_back(draw());
    *t.value = t.moved;
    frames.push_back(draw());
    const frame &still = frames[frames.size() - 2], &moved = frames.back();
    keep(moved, "legacy_airliner_tape_" + std::to_string(t.type));
    *t.value = t.still;
    const float cx = tape.x(0), cy = tape.y(0), right = std::max(t.right * tape.size, 11.0f);
    int inside = 0, outside = 0;
    for (int y = (int)(cy - 100); y <= (int)(cy + 100); y++)
      for (int x = (int)(cx - 70); x <= (int)(cx + 70); x++) {
        if (std::abs(lum(moved, x, y) - lum(still, x, y)) < 40) continue;
        const float dx = x + 0.5f - cx;
        const bool in = dx >= t.left && dx <= right && std::fabs(y + 0.5f - cy) <= t.half_h * tape.size;
        (in ? inside : outside)++;
      }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    for (const read_at& r : t.reads) {
      if (!r.text) {
        // Short of the tick column.
        int ink = 0;
        for (int y = (int)(cy + r.y0); y <= (int)(cy + r.y1); y++)
          for (int x = (int)(cx + t.x0); x < (int)(cx + t.x1 - 1); x++) ink += lum(still, x, y) >= 120;
        EXPECT_EQ(ink, 0) << "a cut figure";
        continue;
      }
      pages.push_back({{r.frame ? &moved : &still, (int)(cx + t.x0), (int)(cy + r.y0), (int)(cx + t.x1),
                        (int)(cy + r.y1)}});
      want.push_back(std::to_string(t.type) + " " + r.text);
    }
  }
  std::vector<std::string> read = read_pages(pages, 3, "0123456789");
  for (std::size_t k = 0; k < read.size() && k < want.size(); k++) read[k] = want[k].substr(0, want[k].find(' ') + 1) + read[k];
  EXPECT_EQ(read, want);
}

// The airliner's small map box: its three layout buttons shrink with the
// slot while their labels keep their size, so on too small a slot "DP",
// "EN" and "AR" run into one another.
TEST_F(LegibleFaces, TheAirlinersMapBoxButtonLabelsReadApart) {
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kJumboLegacyPath, "legacy design");
  const frame f = draw();
  keep(f, "legacy_airliner_map_box");
  const legacy_shots::slot_point box = legacy_shots::slot_at(331);
  // Each button's row, cut at the buttons' pitch of 15 slot units from
  // their feet, set side by side on one page (labels read far better in a
  // row than alone). The labels are green on dark green and grey, too close
  // in brightness for the recogniser, so the page is their green ink, black
  // on white.
  const int scale = 5, cut = 20, step = cut + 4;
  testkit::text_page page;
  page.w = 3 * step * scale;
  page.h = (int)(16 * box.size) * scale;
  page.grey.assign((std::size_t)page.w * page.h, 255);
  int left = 0;
  for (float foot : {23.0f, 8.0f, -7.0f}) {
    const int x0 = (int)box.x(30), y0 = (int)box.y(foot - 1), y1 = (int)box.y(foot + 14);
    for (int y = 0; y < (y1 - y0) * scale && y < page.h; y++)
      for (int x = 0; x < cut * scale; x++) {
        const unsigned char* p = &f[((std::size_t)(y1 - 1 - y / scale) * W + x0 + x / scale) * 3];
        if (p[1] >= 100 && p[1] >= p[0] + 50) page.grey[(std::size_t)y * page.w + left + x] = 0;
      }
    left += step * scale;
  }
  EXPECT_EQ(testkit::read_text_lines({page}, "ADENPR"), std::vector<std::string>({"DPENAR"}));
}

}  // namespace
