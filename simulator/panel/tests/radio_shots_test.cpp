// The radio heads of the default aircraft's panels on the screen: the
// trainer's NAV-COM head read by an outside text recogniser at its start
// frequencies and after clicks posted through the window's event queue, and
// the airliner's all-in-one head selected, tuned and flipped the same way.
// Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include "frame/hl_bitmap.h"
#include "simulator/panel/radio_heads.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/shell/init_gen.h"

using namespace panel_shots;

namespace {

// What a flight start gives the radios.
void radios_on() {
  for (int& p : nav.power) p = 1;
  nav.DME_mode = 2;
  nav.DME_01 = 0;
  radio_mode = 0;
  mnw.menu_up = -1;
}

// A ddd.dd read-out of cells `cell` wide at slot point (rx, ry) of the slot at (sx, sy).
std::string read_mhz(const frame& f, std::array<float, 2> slot, float rx, float ry, float cell, float size, int scale) {
  const float x = slot[0] + rx * size, y = slot[1] + ry * size;
  return read_box(f, (int)std::floor(x - 3), (int)std::floor(y - 8 * size), (int)std::ceil(x + 6 * cell * size + 3),
                  (int)std::ceil(y + 8 * size), scale, "0123456789.");
}

// Pixels that differ between two frames inside a box.
int changed(const frame& a, const frame& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += std::abs(lum(a, x, y) - lum(b, x, y)) > 40;
  return n;
}

TEST(RadioShots, TheTrainersNavComReadsItsStartFrequenciesAndTunesByClicks) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  GEN_defaults();
  load(aircraft_designs::kTrainerPath, "trainer");
  radios_on();
  const auto head = slot_of(223);
  const frame start = draw();
  keep(start, "trainer_radios");
  // COM on the left, NAV on the right, at 4 times their size.
  EXPECT_EQ(read_mhz(start, head, -52, 14, 8, 1, 4), "121.00");
  EXPECT_EQ(read_mhz(start, head, 27, 14, 8, 1, 4), "111.70");

  // The NAV knob's inner half up, the COM ring down.
  click(head[0] + 49 + 2, head[1] - 14 + 1);
  click(head[0] - 30 - 10, head[1] - 14 - 4);
  EXPECT_EQ(nav.Nfreq[0], 11172);
  EXPECT_EQ(nav.Cfreq[0], 12000);
  const frame tuned = draw();
  keep(tuned, "trainer_radios_tuned");
  EXPECT_EQ(read_mhz(tuned, head, -52, 14, 8, 1, 4), "120.00");
  EXPECT_EQ(read_mhz(tuned, head, 27, 14, 8, 1, 4), "111.72");

  // The avionics master off darkens the read-outs.
  set.avionics = 0;
  const frame dark = draw();
  EXPECT_GT(changed(tuned, dark, (int)head[0] + 27, (int)head[1] + 8, (int)head[0] + 75, (int)head[1] + 20), 30);
  set.avionics = 1;
}

TEST(RadioShots, TheAirlinersAllInOneHeadSelectsTunesAndFlips) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  GEN_defaults();
  load(aircraft_designs::kDefaultPath, "airliner");
  radios_on();
  const auto head = slot_of(231);
  float s = 1;
  for (int k = 0; k < 300; k++)
    if (veh[0].ins_type[k] == 231) s = veh[0].ins_size[k];
  auto at = [&](float x, float y) { return std::array<float, 2>{head[0] + x * s, head[1] + y * s}; };
  const frame nav1 = draw();
  keep(nav1, "airliner_radios");
  // NAV1 lit from the start: 111.70 active and standby.
  const auto com1 = at(-18, -6);
  click(com1[0], com1[1]);
  EXPECT_EQ(radio_mode, 2);
  const frame com = draw();
  keep(com, "airliner_radios_com1");
  // The read-outs change from NAV1's to COM1's frequencies.
  const auto active = at(-54, 19);
  EXPECT_GT(changed(nav1, com, (int)active[0], (int)(active[1] - 6 * s), (int)(active[0] + 36 * s),
                    (int)(active[1] + 6 * s)),
            10);
  // The inner knob steps the standby; the flip-flop swaps from the next frame.
  const auto knob = at(54, -18);
  click(knob[0] + 2, knob[1] + 1);
  EXPECT_EQ(nav.CfreqSTDBY[0], 12102);
  EXPECT_EQ(nav.Cfreq[0], 12100);
  const auto tog = at(0, 18);
  click(tog[0], tog[1]);
  EXPECT_EQ(nav.Cfreq[0], 12102);
  EXPECT_EQ(nav.CfreqSTDBY[0], 12100);
  const frame flipped = draw();
  keep(flipped, "airliner_radios_flipped");
  EXPECT_GT(changed(com, flipped, (int)active[0], (int)(active[1] - 6 * s), (int)(active[0] + 36 * s),
                    (int)(active[1] + 6 * s)),
            3);
}

// Every radio-head type on a black screen from the generated images: the
// base image (held in the unused layer 3) under the head's own frames and
// digits, powered and tuned; the read-outs and lamps go with the power.
TEST(RadioShots, EveryHeadTypeLightsItsReadOutsOnItsImages) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  GEN_defaults();
  load(aircraft_designs::kTrainerPath, "trainer");
  radios_on();
  for (int r = 0; r < 6; r++) {
    nav.has_dme[r] = 1;
    nav.dme_dist_nm[r] = 12.3f + (float)r;
    nav.dme_sped[r] = 140;
    nav.dme_time[r] = 5;
  }
  nav.Nfreq[2] = nav.NfreqSTDBY[2] = 350;
  const int types[] = {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226,
                       227, 228, 229, 230, 231, 474, 235, 236, 237, 238, 454};
  for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  static const char* suffix[5] = {"", "-1.png", "-2.png", "-3.png", "-4.png"};
  int n = 0;
  for (int t : types) {
    veh[0].ins_type[n] = t;
    veh[0].ins_x[n] = 110.0f + (float)(n % 5) * 200.0f;
    veh[0].ins_y[n] = 700.0f - (float)(n / 5) * 110.0f;
    veh[0].ins_size[n] = 1.0f;
    const std::string base = bmp_path + ins_path[t];
    for (int layer = 1; layer <= 4; layer++) {
      const std::string file = layer == 3 ? base : base.substr(0, base.size() - 4) + suffix[layer];
      const int index = PANEL_LAYER_TEX[layer] + n;
      ren.tex_dx_vis[index] = ren.tex_dy_vis[index] = 0;
      OGL_texbmp(tex_load, index, filt_bright_alpha, file);
    }
    n++;
  }
  auto shot = [&] {
    drawkit_support::fresh_frame();
    const float x0 = mnw.win_x, y0 = mnw.win_y;
    for (int k = 0; k < n; k++) {
      ins_index = k;
      ins_type = veh[0].ins_type[k];
      ins_size = 1;
      mnw.win_x = x0 + veh[0].ins_x[k];
      mnw.win_y = y0 + veh[0].ins_y[k] - mnw.look_up;
      plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
    }
    mnw.win_x = x0;
    mnw.win_y = y0;
    APPLICATION_update_panel();
    return drawkit_support::block(0, 0, W, H);
  };
  const frame lit = shot();
  keep(lit, "every_radio_head");
  set.avionics = 0;
  const frame dark = shot();
  set.avionics = 1;
  for (int k = 0; k < n; k++) {
    const int x = (int)veh[0].ins_x[k], y = (int)veh[0].ins_y[k];
    EXPECT_GT(changed(lit, dark, x - 90, y - 40, x + 90, y + 40), 40) << "type " << types[k];
  }
}

}  // namespace
