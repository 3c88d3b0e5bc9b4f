// The twin jet's glass flight display on the screen, loaded as the program
// loads it and drawn by the panel walk: the read-outs as the text
// recogniser reads them, the heading bug's place on the rose, and nothing
// of the display left with the avionics off. Pictures are saved when
// AVIORA_SHOT_DIR names a folder.
#include <set>

#include "simulator/panel/tests/panel_shots_support.h"

namespace {

using namespace panel_shots;

void twin_jet_in_cruise() {
  load(aircraft_designs::kTwinJetPath, "twin jet");
  ren.ins_brt = 0.75f;  // as the program starts
  for (int r = 0; r < 6; r++) nav.type[r] = nav.ntf[r] = nav.has_dme[r] = 0;
  nav.HSIsel = 0;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
  mnw.prd_FM = 0.02f;
  flt[0].v_ind_kts = 250.0f;
  flt[0].h_ind_ft = 12340.0f;
  flt[0].vvi_ind_fpm = -1234.0f;
  flt[0].psi_ind_mag[1] = 45.0f;
  flt[0].Mach = 0.785f;
  flt[0].V_msc = 130.0f;
  nav.hdg_hold_mag = 45.0f;
}

// The screen box of a read-out: `cells` cells of 8 from (x, y) units of the
// slot of `type`, one cell more on the left for a minus sign.
std::string read_readout(const frame& f, int type, float x, float y, int cells, const std::string& allowed) {
  const auto c = slot_of(type);
  const int x0 = (int)(c[0] + x) - 10, x1 = (int)(c[0] + x) + 8 * cells + 4;
  const int y0 = (int)(c[1] + y) - 7, y1 = (int)(c[1] + y) + 8;
  return read_box(f, x0, y0, x1, y1, 5, allowed);
}

TEST(EfisShots, ReadOutsReadBack) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_in_cruise();
  const frame shot = draw();
  keep(shot, "efis_twin_jet");
  // The speed drums stand at x -9 of the tape, three wheels of 12.
  const auto tape = slot_of(170);
  EXPECT_EQ(read_box(shot, (int)tape[0] - 28, (int)tape[1] - 9, (int)tape[0] + 10, (int)tape[1] + 9, 4, "0123456789"),
            "250");
  EXPECT_EQ(read_readout(shot, 181, -10, 0, 5, "-0123456789"), "-1230");
  // The rose's read-out sits 3 units above its window, 120 high.
  EXPECT_EQ(read_readout(shot, 168, -12, 63, 3, "0123456789"), "45");
  EXPECT_EQ(read_readout(shot, 180, -17, 1, 6, ".0123456789"), ".785");
}

TEST(EfisShots, HeadingBugLiesOnTheRoseAtItsBearing) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_in_cruise();
  nav.hdg_hold_mag = 0.0f;
  const frame away = draw();
  nav.hdg_hold_mag = 90.0f;
  const frame shot = draw();
  keep(shot, "efis_twin_jet_bug");
  // The card's centre lies 50 units below the slot's; the bug on its rim.
  const auto rose = slot_of(168);
  const float dir = gained_direction(shot, away, rose[0], rose[1] - 50.0f, 86.0f, 98.0f);
  EXPECT_LT(apart(dir, 45.0f), 3.0f) << dir;
}

TEST(EfisShots, AvionicsOffLeavesEveryElementEmpty) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_in_cruise();
  set.avionics = 0;
  const frame off = draw();
  keep(off, "efis_twin_jet_off");
  static const std::set<int> efis = {166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180,
                                     181, 182, 183, 184, 445, 451, 452, 484, 586, 587, 588, 590, 591, 596};
  struct box {
    int x0, y0, x1, y1;
  };
  std::vector<box> boxes;
  int saved[300];
  for (int s = 0; s < 300; s++) {
    saved[s] = veh[0].ins_type[s];
    if (!efis.count(saved[s])) continue;
    // A generous box: the tapes' ticks and bugs reach past their images.
    boxes.push_back({(int)veh[0].ins_x[s] - 60, (int)veh[0].ins_y[s] - 80, (int)veh[0].ins_x[s] + 60,
                     (int)veh[0].ins_y[s] + 80});
    veh[0].ins_type[s] = -1;
  }
  ASSERT_GE(boxes.size(), 15u);
  const frame emptied = draw();
  for (int s = 0; s < 300; s++) veh[0].ins_type[s] = saved[s];
  int differ = 0;
  for (const box& b : boxes)
    for (int y = std::max(0, b.y0); y < std::min(H, b.y1); y++)
      for (int x = std::max(0, b.x0); x < std::min(W, b.x1); x++)
        for (int k = 0; k < 3; k++) differ += off[((std::size_t)y * W + x) * 3 + k] != emptied[((std::size_t)y * W + x) * 3 + k];
  EXPECT_EQ(differ, 0);
  // And with the avionics on the display does draw there.
  set.avionics = 1;
  const frame on = draw();
  int lit = 0;
  for (std::size_t k = 0; k < on.size(); k++) lit += on[k] != off[k];
  EXPECT_GT(lit, 1000);
}

}  // namespace
