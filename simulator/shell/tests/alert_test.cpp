// The alert window and the window switch, through the real event queue and
// the real event procedure. The frame's alert handler stands in for the
// test sink while an alert is up; what the nested passes show is seen at
// each buffer swap, and the simulator's services that a window switch calls
// are recorded on their way (the program is linked with them wrapped).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/hl_alert_window.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/frame_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/ui/set_struct.h"

using frame_support::start_frame;

namespace {

// What a buffer swap saw.
struct shown {
  int top_win;
  float win_x, win_y, win_dx, win_dy;
  std::string title;
};

struct recorder {
  std::vector<shown> swaps;
  std::function<void()> at_swap;  // runs inside the swap, once per swap
  std::vector<std::pair<int, int>> flights;
  std::vector<std::pair<double, double>> shifts;
  std::vector<int> random_planes, traffic_starts, sound;
  std::vector<std::string> spoken;
  std::vector<std::vector<unsigned char>> sent;  // "PAPT" images sent to slot 17
  std::vector<std::string> sent_labels;
  int data_output_restarts = 0;
};
recorder rec;

}  // namespace

// The wrapped calls: recorded, then passed on where there is something to pass on to.
extern "C" {
void __real__Z14OS_swap_windowv();
void __wrap__Z14OS_swap_windowv() {
  rec.swaps.push_back({mnw.top_win, mnw.win_x, mnw.win_y, mnw.win_dx, mnw.win_dy, stl.win_name});
  if (rec.at_swap) rec.at_swap();
  __real__Z14OS_swap_windowv();
}
void __real__Z10init_flt_0ii(int, int);
void __wrap__Z10init_flt_0ii(int a, int b) {
  rec.flights.push_back({a, b});
  __real__Z10init_flt_0ii(a, b);
}
void __wrap__Z15check_for_shiftdd(double lat, double lon) { rec.shifts.push_back({lat, lon}); }
void __wrap__Z16get_random_planei(int p) { rec.random_planes.push_back(p); }
void __wrap__Z19init_flt_p_other_aii(int p) { rec.traffic_starts.push_back(p); }
void __wrap__Z16SOUND_start_stopi(int start) { rec.sound.push_back(start); }
void __wrap__Z21set_dataoutput_paramsv() { rec.data_output_restarts++; }
void __wrap__Z8NET_sendPKcS0_ii(const char* label, const char* data, int len, int to) {
  rec.sent_labels.push_back(std::string(label) + "/" + std::to_string(len) + "/" +
                            std::to_string(to));
  rec.sent.emplace_back(data, data + len);
}
void __wrap__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(
    const std::string& text, int) {
  rec.spoken.push_back(text);
}
}

namespace {

// While one lives, alerts go to the frame's alert window instead of the sink.
struct window_alerts {
  alert_handler sink = ALERT_sink();
  window_alerts() {
    ALERT_set_sink(nullptr);
    ALERT_set_frame_handler(MACIBM_alert_window);
  }
  ~window_alerts() {
    rec.at_swap = nullptr;  // it may hold the test's own variables
    ALERT_set_frame_handler(nullptr);
    ALERT_set_sink(sink);
  }
};

// A 1024 x 768 simulator frame after its start-up, in window `win`, with
// every text entry naming its own number.
void frame_in_window(int win) {
  start_frame();
  rec = recorder();
  for (int k = 0; k < 1200; k++) stl.text[k] = "T" + std::to_string(k);
  g_OGL_inited = 1;
  mnw.lang = 0;
  set = set_struct();
  vec_apt.clear();
  MACIBM_startwind(win, "test");
  frame_support::pass_at(0.0f);
  rec = recorder();
}

// Window-relative units of the current window to window pixels.
int px(float x) { return (int)(x + mnw.win_x); }
int py(float y) { return 768 - (int)(y + mnw.win_y); }
// The alert's corner in a 1024 x 768 frame.
constexpr float kAlertX = 312, kAlertY = 274;
void click_alert_at(float x, float y) {
  const int sx = (int)(x + kAlertX), sy = 768 - (int)(y + kAlertY);
  OS_post_mouse_move(sx, sy);
  OS_post_mouse_button(false, true, sx, sy);
  OS_post_mouse_button(false, false, sx, sy);
}

void alert(int close_to, int type, const std::string& l1 = "First line") {
  __MACIBM_alert(close_to, l1, "Second line", "Third line", "Fourth line", type, "here.cpp", 7);
}

// ---- the alert window ----------------------------------------------------------------

TEST(AlertWindow, AClickOrReturnDismissesItIntoTheWindowItNames) {
  const struct {
    const char* name;
    int from, close_to;
    bool by_click;
    float x, y, dx, dy;  // the window it returns to
  } cases[] = {
      {"click from a settings window", 5, 0, true, 0, 0, 1024, 768},
      {"Return from a settings window", 5, 0, false, 0, 0, 1024, 768},
      {"Return into another window", 0, 10, false, 202, 231, 620, 306},
      {"click back into its own window", 24, 24, true, 217, 206, 590, 356},
  };
  window_alerts on;
  for (const auto& c : cases) {
    frame_in_window(c.from);
    OS_post_mouse_move(px(40), py(30));
    frame_support::pass_at(0.1f);
    rec.swaps.clear();
    const float mx = mnw.mx, my = mnw.my;
    const int updates = frame_support::updates;
    if (c.by_click)
      click_alert_at(200, 18);  // the OK button, centred at the bottom
    else
      OS_post_key(0x0D, true, false, false);
    alert(c.close_to, ALERT_MESSAGE);

    ASSERT_FALSE(rec.swaps.empty()) << c.name;
    for (const shown& s : rec.swaps) {
      EXPECT_EQ(s.top_win, 996) << c.name;
      EXPECT_EQ(s.title, "T600") << c.name;
      EXPECT_EQ(s.win_x, kAlertX) << c.name;
      EXPECT_EQ(s.win_y, kAlertY) << c.name;
      EXPECT_EQ(s.win_dx, 400.0f) << c.name;
      EXPECT_EQ(s.win_dy, 220.0f) << c.name;
    }
    EXPECT_EQ(frame_support::updates, updates) << c.name << ": the program waits";
    EXPECT_EQ(mnw.top_win, c.close_to) << c.name;
    EXPECT_EQ(mnw.win_x, c.x) << c.name;
    EXPECT_EQ(mnw.win_y, c.y) << c.name;
    EXPECT_EQ(mnw.win_dx, c.dx) << c.name;
    EXPECT_EQ(mnw.win_dy, c.dy) << c.name;
    EXPECT_EQ(mnw.mx, mx) << c.name << ": the mouse is put back";
    EXPECT_EQ(mnw.my, my) << c.name;
    EXPECT_EQ(return_hit, 0) << c.name;
  }
}

TEST(AlertWindow, StaysUpUntilItsButtonIsPressed) {
  window_alerts on;
  frame_in_window(0);
  int passes = 0;
  rec.at_swap = [&] {
    // A click beside the button and keys other than Return do nothing.
    if (++passes == 3) click_alert_at(100, 18);
    if (passes == 5) OS_post_key('A', true, false, false);
    if (passes == 8) click_alert_at(200, 18);
  };
  alert(0, ALERT_MESSAGE);
  EXPECT_GE(passes, 8);
  EXPECT_EQ(mnw.top_win, 0);
}

TEST(AlertWindow, ReturnThatRaisedItDoesNotDismissIt) {
  window_alerts on;
  frame_in_window(0);
  int passes = 0;
  rec.at_swap = [&] {
    if (++passes == 4) OS_post_key(0x0D, true, false, false);
  };
  return_hit = 1;  // the key that made the program raise the alert
  alert(0, ALERT_MESSAGE);
  EXPECT_GE(passes, 4);
}

TEST(AlertWindow, ASecondAlertReturnsAtOnceAndLeavesTheFirstUp) {
  window_alerts on;
  frame_in_window(0);
  int nested_returned = 0, passes = 0;
  rec.at_swap = [&] {
    if (++passes != 2) return;
    // Raised by whatever runs inside a pass of the first alert.
    for (int type : {ALERT_MESSAGE, ALERT_ABOUT, ALERT_LANG}) {
      alert(5, type, "Nested");
      EXPECT_EQ(mnw.top_win, 996);
      nested_returned++;
    }
    OS_post_key(0x0D, true, false, false);
  };
  alert(0, ALERT_MESSAGE);
  EXPECT_EQ(nested_returned, 3);
  EXPECT_EQ(mnw.top_win, 0) << "the first alert's window, not the nested one's";
  for (const shown& s : rec.swaps) EXPECT_EQ(s.title, "T600");
}

TEST(AlertWindow, TheLanguageChooserSetsTheLanguage) {
  window_alerts on;
  frame_in_window(0);
  mnw.lang = 0;
  int passes = 0;
  rec.at_swap = [&] {
    ++passes;
    // The radio buttons stand at x 175, y 180 down to 60; German is the third.
    if (passes == 2) click_alert_at(175, 144);
    if (passes == 4) click_alert_at(175, 64);  // Portuguese
    if (passes == 6) click_alert_at(175, 144);
    if (passes == 8) click_alert_at(200, 18);  // Accept
  };
  __MACIBM_alert(-1, "", "", "", "", ALERT_LANG, "here.cpp", 1);
  EXPECT_EQ(mnw.lang, 2);
  EXPECT_EQ(mnw.top_win, -1) << "back to the start-up screen";
  ASSERT_FALSE(rec.swaps.empty());
  EXPECT_EQ(rec.swaps.front().title, "Language:");
}

TEST(AlertWindow, TheSystemBoxTextIsTheFourLinesWithBlankLinesBetween) {
  const std::string lines[4] = {"one", "two", "", "four"};
  EXPECT_EQ(ALERT_box_text(lines), "one\n\ntwo\n\n\n\nfour");
  EXPECT_STREQ(ALERT_BOX_TITLE, "Solvanes Message");
  // Longer texts are cut to the box's buffer.
  const std::string long_lines[4] = {std::string(1500, 'a'), std::string(1500, 'b'), "c", "d"};
  const std::string text = ALERT_box_text(long_lines);
  EXPECT_EQ(text.size(), 1999u);
  EXPECT_EQ(text.substr(1500, 2), "\n\n");
  EXPECT_EQ(text.back(), 'b');
}

// ---- the window switch ----------------------------------------------------------------

TEST(WindowSwitch, SizeCornerAndTitleFromTheTable) {
  const struct {
    int win;
    const char* title;  // nullptr: the title is kept
    float x, y, dx, dy;
  } cases[] = {
      {5, "T357", 226, 250, 572, 268},     {0, nullptr, 0, 0, 1024, 768},
      {996, "T600", 312, 274, 400, 220},   {997, "T601", 362, 301, 300, 166},
      {999, "T601", 342, 142, 341, 484},   {13, "Flight Data Recorder", 2, 9, 1020, 750},
      {15, "T361", 325, 158, 374, 452},    {21, "T371", 95, 47, 835, 674},
      {22, nullptr, 0, 0, 1024, 768},      {-1, nullptr, 0, 0, 1024, 768},
  };
  for (const auto& c : cases) {
    frame_in_window(2);
    stl.win_name = "kept";
    mnw.menu_up = 3;
    mnw.entry_field = 2;
    mnw.now_dragging = mnw.mouse_clicked = mnw.mouse_is_joy = 1;
    mnw.mouse_wheel = 4;
    plot_init_lights = 0;
    mnw.menux1[1519] = mnw.menuy2[1519] = 50.0f;
    MACIBM_startwind(c.win, "test");
    EXPECT_EQ(mnw.top_win, c.win);
    EXPECT_EQ(stl.win_name, c.title ? c.title : "kept") << c.win;
    EXPECT_EQ(mnw.win_x, c.x) << c.win;
    EXPECT_EQ(mnw.win_y, c.y) << c.win;
    EXPECT_EQ(mnw.win_dx, c.dx) << c.win;
    EXPECT_EQ(mnw.win_dy, c.dy) << c.win;
    EXPECT_EQ(mnw.menu_up, -1);
    EXPECT_EQ(mnw.entry_field, -1);
    EXPECT_EQ(mnw.now_dragging + mnw.mouse_clicked + mnw.mouse_is_joy + mnw.mouse_wheel, 0);
    EXPECT_EQ(plot_init_lights, 1);
    EXPECT_EQ(mnw.menux1[1519], -1.0f);
    EXPECT_EQ(mnw.menuy2[1519], -1.0f);
  }
}

TEST(WindowSwitch, TheMainViewOfASmallScreenKeepsItsCornerOnTheScreen) {
  start_frame(800, 600);
  MACIBM_startwind(0, "test");
  EXPECT_EQ(mnw.win_dx, 800.0f);
  EXPECT_EQ(mnw.win_x, 112.0f);
  EXPECT_EQ(mnw.win_y, 84.0f);
  // A window larger than the design area is held at its corner.
  start_frame(1280, 1024);
  MACIBM_startwind(0, "test");
  EXPECT_EQ(mnw.win_x, 0.0f);
  EXPECT_EQ(mnw.win_y, 0.0f);
}

TEST(WindowSwitch, TheAirportMapIsTitledWithItsAirport) {
  frame_in_window(0);
  con.mtrstoft = 1.0f / 0.3048f;
  vec_apt.push_back(zero_apt);
  vec_apt.push_back(zero_apt);
  vec_apt[1].apt_name = "Harbour Field";
  std::memcpy(vec_apt[1].apt_id, "KHBF", 5);
  vec_apt[1].h = 132.0f;  // 433.07 ft
  msc.plt_apt_wrl = 1;
  MACIBM_startwind(23, "test");
  EXPECT_EQ(stl.win_name, "Harbour Field (KHBF) elev 433 ft.");
  EXPECT_EQ(mnw.win_dx, 1024.0f);
  // No such airport: no title rather than a read past the list.
  msc.plt_apt_wrl = 2;
  MACIBM_startwind(23, "test");
  EXPECT_EQ(stl.win_name, "");
  vec_apt.clear();
}

// An airport with its first runway at (lat, lon).
void add_airport(const char* id, float lat, float lon) {
  vec_apt.push_back(zero_apt);
  std::memcpy(vec_apt.back().apt_id, id, std::strlen(id) + 1);
  vec_apt.back().rwy.push_back(zero_rwy);
  vec_apt.back().rwy[0].lat = lat;
  vec_apt.back().rwy[0].lon = lon;
}

TEST(WindowSwitch, ChoosingAnAirportStartsAFlightThere) {
  const struct {
    int ramp, instructor;
    std::pair<int, int> flight;
  } cases[] = {{1, 0, {608, 600}}, {0, 0, {608, 601}}, {0, 1, {608, 601}}};
  for (const auto& c : cases) {
    frame_in_window(18);
    add_airport("KAAA", 10.0f, 20.0f);
    add_airport("KBB", 47.5f, -122.25f);
    msc.loc_apt_wrl = 1;
    set.start_ramp = c.ramp;
    net.use_ip[17] = c.instructor;
    mnw.first_miss_cycle = 0;
    MACIBM_startwind(0, "select airport");
    ASSERT_EQ(rec.flights.size(), 1u);
    EXPECT_EQ(rec.flights[0], c.flight);
    EXPECT_EQ(mnw.first_miss_cycle, 1);
    ASSERT_EQ(rec.shifts.size(), 1u);
    EXPECT_EQ(rec.shifts[0], (std::pair<double, double>{47.5f, -122.25f}));
    if (!c.instructor) {
      EXPECT_TRUE(rec.sent.empty());
      continue;
    }
    // The instructor station tells its simulator first: identifier, start
    // type 601, ramp or runway 0, forwards, field by field, each integer most
    // significant byte first.
    ASSERT_EQ(rec.sent_labels, std::vector<std::string>{"PAPT/20/17"});
    const std::vector<unsigned char> want = {'K', 'B', 'B', 0, 0, 0, 0, 0, 0, 0,
                                             0x02, 0x59, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rec.sent[0], want);
    EXPECT_STREQ(net_papt.apt_ID, "KBB");
  }
  net.use_ip[17] = 0;
  // Without the chosen airport in the list nothing starts.
  frame_in_window(18);
  msc.loc_apt_wrl = 0;
  MACIBM_startwind(0, "select airport");
  EXPECT_TRUE(rec.flights.empty());
  EXPECT_TRUE(rec.shifts.empty());
  vec_apt.clear();
}

TEST(WindowSwitch, APlanetRegionStartsAFlightOnlyFromTheWorldMap) {
  for (int from : {18, 16}) {
    frame_in_window(from);
    set.cus_lat = 12.5f;
    set.cus_lon = -40.0f;
    MACIBM_startwind(0, "planet region");
    if (from == 18) {
      EXPECT_EQ(rec.flights, (std::vector<std::pair<int, int>>{{1200, 0}}));
      EXPECT_EQ(rec.shifts, (std::vector<std::pair<double, double>>{{12.5, -40.0}}));
    } else {
      EXPECT_TRUE(rec.flights.empty());
      EXPECT_TRUE(rec.shifts.empty());
    }
  }
}

TEST(WindowSwitch, LeavingTheFlightPlanFilesIt) {
  const struct {
    const char* dest;
    int activated;
    const char* said;  // nullptr: nothing
    int plan_apt, onfile;
  } cases[] = {
      {"KZZZ", 0,
       "I am unable to find an airport with that identifier. You will need to file to an "
       "airport that I have in my computer.",
       7, 0},
      {"KBB", 0, nullptr, 1, 1},
      {"KBB", 1, "flight plan amended as requested.", 1, 0},
  };
  for (const auto& c : cases) {
    frame_in_window(24);
    con.planet_rad = 6378145.0f;
    add_airport("KAAA", 0.0f, 0.0f);
    add_airport("KBB", 0.1f, 0.1f);
    fpl.arr_id_str = c.dest;
    fpl.activated = c.activated;
    // The controller answers the user by the user's own callsign.
    std::strcpy(atc.callsign_for_us, "Kite");
    std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
    std::strcpy(veh[0].tailnum, "N12");
    fpl.onfile = 0;
    atc.plan_apt_wrl = 7;
    atc.vectors_in_progress = 1;
    // Entering the alert and a repaint of the window itself file nothing.
    MACIBM_startwind(996, "from alert open");
    MACIBM_startwind(24, "from update event");
    MACIBM_startwind(24, "from update event");
    EXPECT_TRUE(rec.spoken.empty());
    EXPECT_EQ(atc.plan_apt_wrl, 7);
    MACIBM_startwind(0, "test");
    if (c.said)
      EXPECT_EQ(rec.spoken, std::vector<std::string>{std::string("Kite one two ") + c.said}) << c.dest;
    else
      EXPECT_TRUE(rec.spoken.empty()) << c.dest;
    EXPECT_EQ(atc.plan_apt_wrl, c.plan_apt) << c.dest;
    EXPECT_EQ(fpl.onfile, c.onfile) << c.dest;
    EXPECT_EQ(fpl.activated, c.activated) << c.dest;
    EXPECT_EQ(atc.vectors_in_progress, c.plan_apt == 7 ? 1 : 0) << c.dest;
    vec_apt.clear();
  }
}

TEST(WindowSwitch, SoundsCalibrationDataOutputAndTraffic) {
  frame_in_window(2);
  MACIBM_startwind(0, "test");
  MACIBM_startwind(996, "test");
  MACIBM_startwind(5, "test");
  EXPECT_EQ(rec.sound, (std::vector<int>{1, 0, 0})) << "looping sounds only in the main view";

  // The throttle calibration restarts on entering the joystick window's tab 1.
  for (int tab : {0, 1}) {
    frame_in_window(0);
    set.joyW_tab = tab;
    mnw.console_cal_min[8] = 0.2f;
    mnw.console_cal_max[0] = 0.7f;
    MACIBM_startwind(14, "test");
    EXPECT_EQ(mnw.console_cal_min[8], tab ? 9999.9f : 0.2f);
    EXPECT_EQ(mnw.console_cal_max[0], tab ? -9999.9f : 0.7f);
  }
  // Leaving it with an axis on use 3 turns off the helicopters' auto-coordination.
  for (int use : {2, 3}) {
    frame_in_window(14);
    set.auto_coord_helos = 1;
    mnw.joy_AXIS_use[6] = use;
    MACIBM_startwind(0, "test");
    EXPECT_EQ(set.auto_coord_helos, use == 3 ? 0 : 1);
  }
  // Leaving the data-output window on its first tab restarts the data output.
  for (int tab : {0, 2}) {
    frame_in_window(3);
    set.datW_tab = tab;
    MACIBM_startwind(0, "test");
    EXPECT_EQ(rec.data_output_restarts, tab == 0 ? 1 : 0);
  }
  // Every switch but the alert fills empty traffic slots, never more than
  // there are; the user's own slot is never made traffic.
  frame_in_window(0);
  set.numacf = 4;
  std::strcpy(veh[1].name, "Taken.acf");
  MACIBM_startwind(996, "test");
  EXPECT_TRUE(rec.random_planes.empty());
  MACIBM_startwind(2, "test");
  EXPECT_EQ(rec.random_planes, (std::vector<int>{2, 3}));
  EXPECT_EQ(rec.traffic_starts, rec.random_planes);
  set.numacf = 5000;
  rec.random_planes.clear();
  MACIBM_startwind(3, "test");
  EXPECT_EQ(rec.random_planes.size(), 8u);
  veh[1].name[0] = 0;
}

TEST(WindowSwitch, TheMainViewShowsThePanelScrolledToTheViewsCentre) {
  frame_in_window(2);
  ren.view_type_act = 1508;  // panel image 2
  mnw.look_up_CTR[2] = 37.0f;
  mnw.look_up_mode = 0;
  col_rgb[30][0] = 1.0f;
  scratch_array[0] = 7;
  MACIBM_startwind(0, "test");
  EXPECT_EQ(mnw.look_up_mode, 1);
  EXPECT_EQ(mnw.look_up, 37.0f);
  EXPECT_EQ(scratch_array[0], 7) << "no window background behind the panel";
  MACIBM_startwind(5, "test");
  EXPECT_EQ(scratch_array[0], 255) << "a window has its background";
  ren.view_type_act = 0;
}

TEST(WindowSwitch, TheSimulatorsTitlesAndLabelsAreInItsShippedTexts) {
  for (std::string& t : stl.text) t.clear();
  LANG_read_texts("Resources:text:english:Aviora.txt");
  for (int n : {351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366,
                368, 369, 371, 385, 406, 407, 600, 601, 602})
    EXPECT_FALSE(stl.text[n].empty()) << n;
}

}  // namespace
