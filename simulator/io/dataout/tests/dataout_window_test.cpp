// The data window: the graph drawn from the recorded samples, the limits on
// the graph and screen selections, the roles of the peer slots that exclude
// each other, the address text and the transmission log.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/dataout/dataout.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

void clear_selections() {
  std::memset(mnw.Binet, 0, sizeof mnw.Binet);
  std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
  std::memset(mnw.Bgraf, 0, sizeof mnw.Bgraf);
  std::memset(mnw.Breal, 0, sizeof mnw.Breal);
}

TEST(DataGraph, TheSampleIndexWrapsAfterNinetySeconds) {
  clear_selections();
  mnw.Bgraf[3] = 1;
  mnw.totl_time = 0.0f;
  set_dataoutput_params();
  grf.cntr = 0;
  for (int k = 0; k < DATA_GRAPH_SAMPLES - 1; k++) in_out_dat(4, 3, 0);
  EXPECT_EQ(grf.cntr, DATA_GRAPH_SAMPLES - 1);
  in_out_dat(4, 3, 0);
  EXPECT_EQ(grf.cntr, 0) << "the oldest sample is overwritten next";
  in_out_dat(4, 3, 5);  // no graph slot 5: nothing
  EXPECT_EQ(grf.cntr, 0);
}

// A channel ramping from -1 to 1 over the graph's five seconds draws a
// trace in the first value's colour from the graph's left edge to its right.
TEST(DataGraph, ARampDrawsItsTraceAcrossTheGraph) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  clear_selections();
  mnw.Bgraf[3] = 1;
  mnw.totl_time = 0.0f;
  set_dataoutput_params();
  grf.cntr = DATA_GRAPH_SAMPLES - 1;
  for (int k = 0; k <= 100; k++) {  // 20 samples a second
    mnw.totl_time = 0.05f * (float)k;
    flt[0].AV_msc = 0.0f;
    flt[0].g_nrml = -1.0f + 0.02f * (float)k;
    in_out_dat(4, 3, 0);
  }
  mnw.win_dx = 1024.0f;
  mnw.win_dy = 768.0f;
  mnw.mx = mnw.my = 0.0f;  // the mouse below the graph: the view stays at its start
  set.datW_tab = 1;
  // the colour of value 2's trace, from a rectangle of it
  OGL_fillrect(60, 1.0f, 0.0f, 0.0f, 4.0f, 4.0f);
  const auto want = drawkit_support::pixel(1, 1);
  drawkit_support::fresh_frame();
  manage_dat();
  // value 2 (the normal load) is drawn in colour 60; every tenth column of the
  // graph has a pixel of it
  const float x_lo = 10.0f, x_hi = 1014.0f, y_lo = 152.0f, y_hi = 706.0f;
  int columns = 0, with_trace = 0;
  for (int x = (int)x_lo + 4; x < (int)x_hi - 4; x += 10) {
    columns++;
    for (int y = (int)y_lo + 1; y < (int)y_hi; y++)
      if (drawkit_support::pixel(x, y) == want) {
        with_trace++;
        break;
      }
  }
  EXPECT_EQ(with_trace, columns);
  // -1 at the left edge, +1 at the right: the trace rises across the graph
  int low = -1, high = -1;
  for (int y = (int)y_lo; y < (int)y_hi && low < 0; y++)
    if (drawkit_support::pixel(20, y) == want) low = y;
  for (int y = (int)y_lo; y < (int)y_hi && high < 0; y++)
    if (drawkit_support::pixel(1000, y) == want) high = y;
  EXPECT_LT(low, (int)(y_lo + 20));
  EXPECT_GT(high, (int)(y_hi - 20));
}

TEST(DataWindow, TooManyGraphOrScreenChannelsLoseTheLowestNumbered) {
  clear_selections();
  for (int c : {3, 5, 9, 20, 40}) mnw.Bgraf[c] = 1;
  mnw.Bgraf[7] = 1;  // the sixth
  DATA_keep_selection_counts();
  EXPECT_EQ(mnw.Bgraf[3], 0);
  for (int c : {5, 7, 9, 20, 40}) EXPECT_EQ(mnw.Bgraf[c], 1) << c;
  for (int c = 10; c < 27; c++) mnw.Breal[c] = 1;  // seventeen
  DATA_keep_selection_counts();
  EXPECT_EQ(mnw.Breal[10], 0);
  EXPECT_EQ(mnw.Breal[26], 1);
}

TEST(DataWindow, SlotRolesExcludeEachOther) {
  for (int display : {9, 13, 18}) {
    for (int s = 9; s <= 18; s++) net.use_ip[s] = 1;
    DATA_slot_switched(display);
    for (int s = 14; s <= 17; s++) EXPECT_EQ(net.use_ip[s], 0) << display << " " << s;
    EXPECT_EQ(net.use_ip[display], 1);
  }
  for (int s = 9; s <= 20; s++) net.use_ip[s] = 1;
  DATA_slot_switched(15);
  for (int s = 9; s <= 18; s++) EXPECT_EQ(net.use_ip[s], s == 15 ? 1 : 0) << s;
  EXPECT_EQ(net.use_ip[19], 1);
  EXPECT_EQ(net.use_ip[20], 1);
}

TEST(DataWindow, AddressesKeepDigitsAndPointsAndTheLogShowsThirtySeconds) {
  char text[16] = "10,0,0,1";
  DATA_clean_address(text);
  EXPECT_STREQ(text, "10.0.0.1");
  char full[16];
  std::memset(full, 'a', sizeof full);
  DATA_clean_address(full);
  EXPECT_EQ(std::string(full), "...............");

  ip_str_to_int(&net.con_ip_int[19], "127.0.0.5");
  mnw.real_time = 100.0f;
  net.con_time[19] = 70.1f;
  EXPECT_EQ(DATA_transmission_line(19),
            "Got a transmission from someone talking to a motion platform from IP address 127.0.0.5  29.9 seconds ago.");
  net.con_time[19] = 70.0f;
  EXPECT_EQ(DATA_transmission_line(19), "");
  net.con_time[20] = -9999.0f;  // never
  EXPECT_EQ(DATA_transmission_line(20), "");
  flt[3].last_time_rcvd = 95.0f;  // multiplayer slot 2 flies aircraft 3
  ip_str_to_int(&flt[3].ip_from_int, "127.0.0.9");
  EXPECT_NE(DATA_transmission_line(2).find("multiplayer airplane 3 from IP address 127.0.0.9   5.0"),
            std::string::npos);
}

// The element report of a twin: two propeller blocks of seven rows each,
// then the wing parts the design has; a failed part and a part without
// elements take no room.
TEST(DataMotion, TheElementReportShowsEachPartTheAircraftHas) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  flt[0] = flt_struct{};
  veh[0].num_engines = 2;
  veh[0].num_thrustpoints = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 0;  // piston propellers
  veh[0].els[0] = veh[0].els[1] = 4;
  for (int p : {8, 9, 10}) veh[0].part_eq[p] = 1;
  veh[0].els[8] = veh[0].els[9] = 6;  // part 10 has no elements
  constexpr float kProp = 7 * 10 + 20, kWing = 7 * 10 + 20;
  float y = 735.0f;
  part_rep(0, &y);
  EXPECT_EQ(y, 735.0f - 2 * kProp);
  float y_wing = y;
  part_rep(1, &y_wing);
  EXPECT_EQ(y_wing, y - 2 * kWing);
  flt[0].fail_stat[59 + 1] = 6;  // the second engine failed
  y = 735.0f;
  part_rep(0, &y);
  EXPECT_EQ(y, 735.0f - kProp);
}

}  // namespace
