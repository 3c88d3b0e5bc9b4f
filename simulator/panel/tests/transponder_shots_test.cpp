// The transponders, the audio panel and the marker lamps of the default
// aircraft's panels on the screen: the code read back from the screen by an
// outside text recogniser, clicks posted through the window's event queue
// tuning the heads, and the lamps' colours. Pictures are saved when
// AVIORA_SHOT_DIR names a folder.
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

// The code read from a transponder's read-out row: digit cells from x_first
// to x_last (left edges, slot units) at height y, on the slot at `slot`.
std::string read_code(const frame& f, std::array<float, 2> slot, float size, float x_first, float x_last, float y) {
  const int x0 = (int)std::floor(slot[0] + x_first * size) - 3;
  const int x1 = (int)std::ceil(slot[0] + (x_last + 8) * size) + 3;
  const int y0 = (int)std::floor(slot[1] + (y - 6) * size) - 2;
  const int y1 = (int)std::ceil(slot[1] + (y + 6) * size) + 2;
  return read_box(f, x0, y0, x1, y1, 4, "0123456789");
}

// The screen point of slot point (x, y) of the slot at `slot`.
std::array<float, 2> at(std::array<float, 2> slot, float size, float x, float y) {
  return {slot[0] + x * size, slot[1] + y * size};
}

void ready_radios() {
  mnw.menu_up = -1;
  nav.transponder = 4671;  // no zeros: each digit its own glyph
  set.tran_mode = 3;
  set.tran_alpha = 1;
  nav.audio_sel = 10;
  nav.marker_aud = 1;
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 0;
}

TEST(TransponderShots, TheTrainersHeadReadsItsCodeAndItsKnobsTuneIt) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kTrainerPath, "trainer");
  ready_radios();
  const auto head = slot_of(239);
  const frame shot = draw();
  keep(shot, "trainer_transponder");
  EXPECT_EQ(read_code(shot, head, 1, -38, 31, 10), "4671");
  // The reply lamp lit amber left of the digits.
  const auto lamp = drawkit_support::pixel((int)head[0] - 66, (int)head[1] - 6);
  EXPECT_GT(lamp[0], lamp[2] + 80) << lamp[0] << "," << lamp[1] << "," << lamp[2];

  // The units knob up, the thousands knob down; each step shows the frame after.
  const auto units = at(head, 1, 32 + 4, -11 + 4), thousands = at(head, 1, -37 - 4, -11 - 4);
  click(units[0], units[1]);
  click(thousands[0], thousands[1]);
  EXPECT_EQ(nav.transponder, 3672);
  const frame tuned = draw();
  keep(tuned, "trainer_transponder_tuned");
  EXPECT_EQ(read_code(tuned, head, 1, -38, 31, 10), "3672");
  // The mode knob turned to off: no digits, no lamp.
  const auto knob = at(head, 1, 62 - 4, -2 - 4);
  for (int k = 0; k < 3; k++) click(knob[0], knob[1]);
  EXPECT_EQ(set.tran_mode, 0);
  const frame off = draw();
  EXPECT_EQ(read_code(off, head, 1, -38, 31, 10), "");
}

TEST(TransponderShots, TheAirlinersKeypadAudioPanelAndMarkersWorkOnTheScreen) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kDefaultPath, "airliner");
  ready_radios();
  const auto xpdr = slot_of(241), audio = slot_of(212), markers = slot_of(214);
  const float s = 0.7f;
  const frame shot = draw();
  keep(shot, "airliner_radios");
  EXPECT_EQ(read_code(shot, xpdr, s, 27, 51, 12), "4671");

  // The keypad: clear, then 1, 2, 3 and 5 entered from the thousands on.
  const float col[3] = {-30, -16, -2}, row[3] = {11, -4, -19};
  auto key = [&](int k) {  // reading order: 1 2 3 / 4 5 6 / 7 0 clear
    const auto p = at(xpdr, s, col[(k - 1) % 3], row[(k - 1) / 3]);
    click(p[0], p[1]);
  };
  for (int k : {9, 1, 2, 3, 5}) key(k);
  EXPECT_EQ(nav.transponder, 1235);

  // The audio panel: NAV 2 selected lights its lamp green.
  const auto nav2 = at(audio, s, -12, 2);
  const auto before = drawkit_support::pixel((int)std::lround(nav2[0]), (int)std::lround(nav2[1]) + 2);
  click(nav2[0], nav2[1]);
  EXPECT_EQ(nav.audio_sel, 1);
  // The markers flashed by the flight loop: blue, amber and white.
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  const frame lit = draw();
  keep(lit, "airliner_radios_tuned");
  EXPECT_EQ(read_code(lit, xpdr, s, 27, 51, 12), "1235");
  const auto after = drawkit_support::pixel((int)std::lround(nav2[0]), (int)std::lround(nav2[1]) + 2);
  EXPECT_GT(after[1], before[1] + 60) << before[1] << " -> " << after[1];
  EXPECT_GT(after[1], after[0] + 60);
  std::array<int, 3> lamp[3];
  for (int k = 0; k < 3; k++) {
    const auto p = at(markers, s, -11.0f + 11.0f * k, 0);
    lamp[k] = drawkit_support::pixel((int)std::lround(p[0]), (int)std::lround(p[1]));
  }
  EXPECT_GT(lamp[0][2], lamp[0][0] + 80) << "outer blue";
  EXPECT_GT(lamp[1][0], lamp[1][2] + 80) << "middle amber";
  EXPECT_GT(std::min({lamp[2][0], lamp[2][1], lamp[2][2]}), 180) << "inner white";
}

}  // namespace
