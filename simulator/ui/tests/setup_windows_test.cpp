// The aircraft and flight setup windows used through clicks posted into the
// frame's real event procedure. The file dialog's answers, the alerts and
// the strings drawn are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/list_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/ui/tests/window_shot.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// The file dialog answers with g_dialog_path, or as Cancel when it is empty.
std::string g_dialog_path;
int g_dialogs = 0;
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string* file, std::string* path) {
  g_dialogs++;
  if (g_dialog_path.empty()) return 0;
  *path = g_dialog_path;
  *file = g_dialog_path.substr(g_dialog_path.find_last_of('/') + 1);
  return 1;
}


// The weight window's scales as drawn: where, in what colour, over what
// range, whether they can be dragged and the number they print.
struct drawn_scale {
  float y;
  int col;
  float lo, hi;
  int allow_change;
  std::string printed;
};
std::vector<drawn_scale> g_scales;
extern "C" int __real__Z15BTN_slide_scalefffiffPfiNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    float, float, float, int, float, float, float*, int, std::string, std::string);
extern "C" int __wrap__Z15BTN_slide_scalefffiffPfiNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    float x, float y, float dx, int col, float lo, float hi, float* data, int allow, std::string label,
    std::string printed) {
  g_scales.push_back({y, col, lo, hi, allow, printed});
  return __real__Z15BTN_slide_scalefffiffPfiNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
      x, y, dx, col, lo, hi, data, allow, label, printed);
}
// The weapon reads, geometry builds and weapon drawings asked for, in order;
// with g_real_weapons they are also carried out.
std::vector<std::string> g_weapon_calls;
bool g_real_weapons = false;
extern "C" void __real__Z15SIM_read_weaponi(int);
extern "C" void __real__Z26SIM_rebuild_plane_geometryv();
extern "C" void __real__Z15SIM_draw_weaponi(int);
extern "C" void __wrap__Z15SIM_read_weaponi(int w) {
  g_weapon_calls.push_back("read " + std::to_string(w) + " " + veh[0].wpn_name[w]);
  if (g_real_weapons)
    __real__Z15SIM_read_weaponi(w);
  else
    veh[0].wpn[w].type = veh[0].wpn_name[w][0] ? 3 : 0;
}
extern "C" void __wrap__Z26SIM_rebuild_plane_geometryv() {
  g_weapon_calls.push_back("geometry");
  if (g_real_weapons) __real__Z26SIM_rebuild_plane_geometryv();
}
extern "C" void __wrap__Z15SIM_draw_weaponi(int w) {
  g_weapon_calls.push_back("draw " + std::to_string(w));
  if (g_real_weapons) __real__Z15SIM_draw_weaponi(w);
}

namespace {

std::vector<alert_record> g_alerts;

// Runs the window `page` whenever the test window is open; texts loaded.
void open_page(void (*page)()) {
  LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
  static void (*s_page)() = nullptr;
  s_page = page;
  ls::set_page([] {
    if (mnw.top_win == ls::kWindow && s_page) s_page();
  });
  g_alerts.clear();
  ALERT_set_sink([](const alert_record& a) { g_alerts.push_back(a); });
  ls::pass();
}

void close_page() {
  ls::set_page(nullptr);
  ALERT_set_sink(nullptr);
}

// ---- warnings ---------------------------------------------------------------------------------

class WarningsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    for (int* o : options()) *o = 0;
    open_page(manage_wrn);
  }
  void TearDown() override { close_page(); }
  static std::vector<int*> options() {
    return {&set.start_ramp, &set.start_running, &set.warn_oV,    &set.warn_oG,
            &set.warn_oVfe,  &set.warn_oVle,     &set.reset_on_crash, &set.warn_text,
            &set.warn_frame, &mnw.track_net,     &mnw.track_cpu};
  }
};

TEST_F(WarningsWindow, EachBoxTogglesItsOwnOptionOnly) {
  const float below_top[11] = {49, 69, 109, 129, 149, 169, 189, 229, 249, 289, 309};
  const std::vector<int*> opt = options();
  for (int k = 0; k < 11; k++) {
    ls::click(26.0f, mnw.win_dy - below_top[k] + 4.0f);
    for (int j = 0; j < 11; j++) EXPECT_EQ(*opt[(size_t)j], j == k ? 1 : 0) << "box " << k << ", option " << j;
    ls::click(26.0f, mnw.win_dy - below_top[k] + 4.0f);
    EXPECT_EQ(*opt[(size_t)k], 0) << "box " << k << " clicked again";
  }
  // A value other than 1 counts as on: a click turns it off.
  set.warn_frame = 7;
  ls::click(26.0f, mnw.win_dy - 249.0f + 4.0f);
  EXPECT_EQ(set.warn_frame, 0);
  for (int* o : opt) *o = 1;
  ls::pass();
  keep_window_shot("warnings_window");
}

// ---- special aircraft -------------------------------------------------------------------------

class SpecialAircraftWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    std::snprintf(set.acf_path_shuttle, 500, "/acf/Shuttle/Orbiter.acf");
    std::snprintf(set.acf_path_tow, 500, "/acf/Tow/Tug.acf");
    std::snprintf(set.acf_path_ref_airforce, 500, "/acf/Heavy/Tanker 10.acf");
    std::snprintf(set.acf_path_ref_navy, 500, "/acf/Heavy/Tanker 10.acf");
    std::snprintf(set.acf_path_carry, 500, "/acf/Heavy/Carrier.acf");
    set.ref_v_ktas = 400, set.ref_alt_ft = 25000, set.ref_psi_true = 0;
    set.car_v_ktas = 500, set.car_alt_ft = 45000, set.car_psi_true = 0;
    g_dialog_path.clear();
    g_dialogs = 0;
    open_page(manage_acf);
  }
  void TearDown() override { close_page(); }
  // A click on the file icon of row k (0 the shuttle .. 4 the carrier).
  static void pick(int k) { ls::click(55.0f - 17.0f, 350.0f - 25.0f * (float)k + 3.0f); }
};

TEST_F(SpecialAircraftWindow, TheShownNameIsWhatFollowsTheLastSeparator) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {":Heavy Metal:Tanker 10:Tanker 10.acf", "Tanker 10.acf"},
      {"C:\\planes\\Tug.acf", "Tug.acf"},
      {"/Glider.acf", "/Glider.acf"},  // the first character does not count
      {"Plain.acf", "Plain.acf"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(special_acf_shown_name(c.path), c.name) << c.path;
  g_texts.clear();
  ls::pass();
  EXPECT_EQ(drawn_text_at(55.0f, 350.0f), "Orbiter.acf");
  EXPECT_EQ(drawn_text_at(55.0f, 250.0f), "Carrier.acf");
  keep_window_shot("special_aircraft_window");
}

TEST_F(SpecialAircraftWindow, AChosenFileWritesItsFullPathAndCancelKeepsTheSetting) {
  pick(3);  // Cancel
  EXPECT_EQ(g_dialogs, 1);
  EXPECT_STREQ(set.acf_path_ref_navy, "/acf/Heavy/Tanker 10.acf");
  g_dialog_path = "/other/Navy Tanker.acf";
  pick(3);
  EXPECT_STREQ(set.acf_path_ref_navy, "/other/Navy Tanker.acf");
  EXPECT_STREQ(set.acf_path_ref_airforce, "/acf/Heavy/Tanker 10.acf") << "the two tankers are separate";
  g_dialog_path = "/other/Tow 2.acf";
  pick(1);
  EXPECT_STREQ(set.acf_path_tow, "/other/Tow 2.acf");
  EXPECT_TRUE(g_alerts.empty());
  // A path the setting cannot hold is refused with a message; the setting stays.
  g_dialog_path = "/" + std::string(499, 'p');
  pick(4);
  EXPECT_STREQ(set.acf_path_carry, "/acf/Heavy/Carrier.acf");
  ASSERT_EQ(g_alerts.size(), 1u);
  EXPECT_EQ(g_alerts[0].type, ALERT_MESSAGE);
  g_dialog_path = "/" + std::string(498, 'p');  // 499 characters fit
  pick(4);
  EXPECT_EQ(std::strlen(set.acf_path_carry), 499u);
}

TEST_F(SpecialAircraftWindow, TheNumberFieldsHoldTheirRanges) {
  set.ref_psi_true = 360.0f;
  ls::click(225.0f + 25.0f, 65.0f + 5.0f);  // units column, up
  EXPECT_EQ(set.ref_psi_true, 360.0f);
  set.car_psi_true = 0.0f;
  ls::click(305.0f + 25.0f, 65.0f - 5.0f);  // units column, down
  EXPECT_EQ(set.car_psi_true, 0.0f);
  ls::click(305.0f + 25.0f, 65.0f + 5.0f);
  EXPECT_EQ(set.car_psi_true, 1.0f);
  // Every field clamps on every pass, clicked or not.
  set.ref_v_ktas = 123456.0f, set.ref_alt_ft = -5.0f, set.car_alt_ft = 2e6f, set.ref_psi_true = 400.0f;
  ls::pass();
  EXPECT_EQ(set.ref_v_ktas, 99999.0f);
  EXPECT_EQ(set.ref_alt_ft, 0.0f);
  EXPECT_NEAR(set.car_alt_ft, 999999.0f, 0.5f);
  EXPECT_EQ(set.ref_psi_true, 360.0f);
}

// ---- failures ---------------------------------------------------------------------------------

class FailuresWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    for (int c = 0; c < 167; c++) flt[0].fail_stat[c] = 0, flt[0].fail_tm_v[c] = 0.0f;
    flt[0].over_g = flt[0].over_vne = flt[0].over_vfe = flt[0].over_vle = 0;
    veh[0].num_engines = 2;
    rel.real_MTBF_hours = 1000.0f;
    set.relW_tab = 0;
    open_page(manage_rel);
  }
  void TearDown() override { close_page(); }
  static float row_y(int row) { return mnw.win_dy - 90.0f - 40.0f * (float)row; }
  static std::vector<std::string> mode_names() {
    std::vector<std::string> out(1);
    for (char ch : stl.text[93])
      if (ch == '-') out.emplace_back();
      else out.back() += ch;
    return out;
  }
  // The rows a pass draws: (column x, row) of each mode list shown.
  static std::vector<std::pair<int, int>> rows() {
    g_texts.clear();
    ls::pass();
    const std::vector<std::string> names = mode_names();
    std::vector<std::pair<int, int>> out;
    for (const drawn_text& t : g_texts) {
      bool is_mode = false;
      for (const std::string& n : names) is_mode |= t.text == n;
      if (!is_mode) continue;
      for (int col : {160, 480, 800})
        for (int row = 0; row < 16; row++)
          if (t.y == row_y(row) && std::abs(t.x - (float)col) < 80.0f) out.push_back({col, row});
    }
    return out;
  }
  // Picks mode `item` in the list at (x, y) that shows mode `shown`.
  static void pick(float x, float y, int shown, int item) {
    ls::click(x, y + 3.0f);
    ls::click(x, y - 12.0f * (float)(item - shown) + 6.0f);
    ls::pass();
  }
  static bool drew_at(const std::string& s, float y) {
    for (const drawn_text& t : g_texts)
      if (t.text == s && t.y == y) return true;
    return false;
  }
};

TEST_F(FailuresWindow, EachTabShowsItsSlotsInTheirRows) {
  set.relW_tab = 3;  // the engines of a twin: rows 0, 1, 8 and 9 of two columns
  const std::vector<std::pair<int, int>> want = {{160, 0}, {160, 1}, {160, 8}, {160, 9},
                                                 {480, 0}, {480, 1}, {480, 8}, {480, 9}};
  std::vector<std::pair<int, int>> got = rows();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  set.relW_tab = 2;  // slot 50 closes the third column of the controls
  got = rows();
  EXPECT_EQ(got.size(), 34u);
  EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(800, 8)), got.end());
  keep_window_shot("failures_window");
  set.relW_tab = 5;  // the wing parts carry their part names
  got = rows();
  EXPECT_EQ(got.size(), 36u);
  bool named = false;
  for (const drawn_text& t : g_texts) named |= t.text == stl.text[828] && t.y == row_y(0);
  EXPECT_TRUE(named) << stl.text[828];
}

TEST_F(FailuresWindow, TheModeListHasSevenModesAndTheValueFollowsTheMode) {
  const std::vector<std::string> names = mode_names();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[6], "failed");
  set.relW_tab = 2;
  flt[0].fail_stat[44] = 6;  // failed by the flight loop
  flt[0].fail_tm_v[44] = 12.5f;
  g_texts.clear();
  ls::pass();
  EXPECT_TRUE(drew_at("failed", row_y(2)));
  // After a time: the minutes field shows from the next pass; the number stays.
  pick(800.0f, row_y(2), 6, 2);
  EXPECT_EQ(flt[0].fail_stat[44], 2);
  g_texts.clear();
  ls::pass();
  EXPECT_TRUE(drew_at("min", row_y(2)));
  pick(800.0f, row_y(2), 2, 3);
  EXPECT_EQ(flt[0].fail_stat[44], 3);
  EXPECT_FLOAT_EQ(flt[0].fail_tm_v[44], 12.5f) << "the minutes become knots";
  g_texts.clear();
  ls::pass();
  EXPECT_TRUE(drew_at("kt", row_y(2)));
  // The value holds what six digits with two decimals show; a slot without a
  // value keeps its number untouched.
  flt[0].fail_tm_v[44] = 20000.0f;
  flt[0].fail_tm_v[45] = -3.0f;
  ls::pass();
  EXPECT_NEAR(flt[0].fail_tm_v[44], 9999.99f, 0.001f);
  EXPECT_EQ(flt[0].fail_tm_v[45], -3.0f);
  flt[0].fail_tm_v[44] = -3.0f;
  ls::pass();
  EXPECT_EQ(flt[0].fail_tm_v[44], 0.0f);
  // A mode stored past the list reads as the last one.
  flt[0].fail_stat[43] = -1;
  ls::pass();
  EXPECT_EQ(flt[0].fail_stat[43], 6);
}

TEST_F(FailuresWindow, ClearRepairsEverythingAndKeepsTheValues) {
  for (int tab : {0, 4}) {
    set.relW_tab = tab;
    for (int c = 0; c < 167; c++) flt[0].fail_stat[c] = 6, flt[0].fail_tm_v[c] = (float)c;
    flt[0].over_g = flt[0].over_vne = flt[0].over_vfe = flt[0].over_vle = 1;
    for (int p = 60; p < 73; p++) flt[0].tire_drag_dis[p] = 50.0f;
    ls::click(918.0f, mnw.win_dy - 35.0f);
    for (int c = 0; c < 167; c++) ASSERT_EQ(flt[0].fail_stat[c], 0) << "tab " << tab << ", slot " << c;
    EXPECT_EQ(flt[0].over_g + flt[0].over_vne + flt[0].over_vfe + flt[0].over_vle, 0);
    EXPECT_EQ(flt[0].fail_tm_v[99], 99.0f);
    for (int p = 67; p < 73; p++) EXPECT_EQ(flt[0].tire_drag_dis[p], 0.0f) << p;
    EXPECT_EQ(flt[0].tire_drag_dis[66], 50.0f) << "only the gears' skids";
  }
}

TEST_F(FailuresWindow, TheMeanTimeHoldsWholeHoursUpTo99999) {
  rel.real_MTBF_hours = 250000.0f;
  ls::pass();
  EXPECT_EQ(rel.real_MTBF_hours, 99999.0f);
  rel.real_MTBF_hours = -1.0f;
  ls::pass();
  EXPECT_EQ(rel.real_MTBF_hours, 0.0f);
  ls::click(mnw.win_dx * 0.5f - 100.0f + 45.0f, mnw.win_dy * 0.5f + 5.0f);  // units up
  EXPECT_EQ(rel.real_MTBF_hours, 1.0f);
  set.relW_tab = 1;
  rel.real_MTBF_hours = 250000.0f;
  ls::pass();
  EXPECT_EQ(rel.real_MTBF_hours, 250000.0f) << "only tab 0 holds the field";
}

// ---- flight plan ------------------------------------------------------------------------------

class FlightPlanWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    mnw.zulu_time = 14 * 3600 + 5 * 60 + 30;
    mnw.locl_time = 9 * 3600 + 5 * 60;
    fpl.ifr = 1, fpl.vfr = fpl.mr = fpl.mrs = 0;
    fpl.onfile = fpl.activated = 0;
    fpl.dep_id_str = "KABC", fpl.arr_id_str = "KXYZ";
    fpl.cruise_alt = 8500;
    std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "N123");
    std::snprintf(veh[0].name, sizeof veh[0].name, "Trainer.acf");
    veh[0].Vne_kts = 160.0f;
    set_fuel_hours(3.2f);
    flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.0;
    atc.plan_apt_wrl = atc.plan_rwy_wrl = atc.plan_rwy_dir = 0;
    saved_apt = vec_apt;
    vec_apt.clear();
    open_page(manage_pln);
  }
  void TearDown() override {
    close_page();
    vec_apt = saved_apt;
  }
  // One piston engine whose flow is 100 kg an hour, with fuel for `hours`.
  static void set_fuel_hours(float hours) {
    veh[0].num_engines = 1;
    veh[0].engn_type[0] = 0;
    veh[0].power_max = 1000.0f;
    veh[0].SFC[0] = 100.0f / (1000.0f * 0.65f * 3600.0f);
    flt[0].m_fuel[0] = 100.0f * hours, flt[0].m_fuel[1] = flt[0].m_fuel[2] = 0.0f;
  }
  static std::string filing() {
    g_texts.clear();
    ls::pass();
    return drawn_text_at(20.0f, 80.0f);
  }
  static void add_airport(const char* id, std::vector<const char*> runways) {
    vec_apt_struct a{};
    std::memcpy(a.apt_id, id, std::strlen(id));
    for (const char* r : runways) {
      vec_rwy_struct w{};
      w.lat = 34.0f, w.lon = -117.0f;
      std::memcpy(w.num_str, r, std::strlen(r));
      a.rwy.push_back(w);
    }
    vec_apt.push_back(a);
  }
  // The runway buttons drawn: the label's y and whether it is left of x 100,
  // 200 or 300 (the column), in the order drawn.
  static std::vector<std::pair<int, float>> runway_buttons() {
    g_texts.clear();
    ls::pass();
    std::vector<std::pair<int, float>> out;
    for (const drawn_text& t : g_texts)
      if (t.text.rfind("RWY", 0) == 0) out.push_back({(int)(t.x + 99.0f) / 100 * 100, t.y});
    return out;
  }
  std::vector<vec_apt_struct> saved_apt;
};

TEST_F(FlightPlanWindow, TheFilingTextReadsAsThePilotSaysIt) {
  EXPECT_EQ(filing(),
            "Good morning flight service! I would like to file an IFR plan please. This is N123, a Trainer. "
            "True airspeed 117 knots, departing KABC. Proposed departure time is 14 5 Zulu, cruising at 8500 "
            "feet, flying direct to KXYZ, no remarks. We have 4 hours fuel on board, no alternate airport filed.");
  keep_window_shot("flight_plan_window");
  const struct {
    float local, zulu, hours;
    const char* part;
  } cases[] = {
      {12 * 3600, 9 * 3600 + 5 * 60, 2.0f, "Good afternoon flight service! "},
      {18 * 3600, 9 * 3600 + 5 * 60, 2.0f, "Good evening flight service! "},
      {12 * 3600 - 1, 9 * 3600 + 5 * 60, 2.0f, "Good morning flight service! "},
      {0, 9 * 3600 + 5 * 60, 2.0f, "departure time is 9 5 Zulu"},
      {0, 0, 2.0f, "We have 3 hours"},
      {0, 0, 2.4f, "We have 3 hours"},
      {0, 0, 0.2f, "We have 1 hours"},
  };
  for (const auto& c : cases) {
    mnw.locl_time = c.local, mnw.zulu_time = c.zulu;
    set_fuel_hours(c.hours);
    EXPECT_NE(filing().find(c.part), std::string::npos) << c.part;
  }
  // Jets cruise at twice two thirds of Vne; no fuel burnt reads 999.9 hours.
  veh[0].engn_type[0] = 4, veh[0].thrust_max = 0.0f;
  const std::string jet = filing();
  EXPECT_NE(jet.find("True airspeed 214 knots"), std::string::npos) << jet;
  EXPECT_NE(jet.find("We have 1000 hours"), std::string::npos) << jet;
}

TEST_F(FlightPlanWindow, TheRuleAndAddressBoxesArePairsThatMayBothBeOff) {
  ls::click(100.0f, 299.0f);  // VFR on: IFR off
  EXPECT_EQ(fpl.vfr, 1);
  EXPECT_EQ(fpl.ifr, 0);
  ls::click(100.0f, 319.0f);  // IFR on: VFR off
  EXPECT_EQ(fpl.ifr, 1);
  EXPECT_EQ(fpl.vfr, 0);
  ls::click(100.0f, 319.0f);  // the ticked IFR off: neither
  EXPECT_EQ(fpl.ifr + fpl.vfr, 0);
  EXPECT_EQ(filing().find("plan please"), std::string::npos);
  ls::click(200.0f, 319.0f);
  EXPECT_EQ(fpl.mr, 1);
  ls::click(200.0f, 299.0f);
  EXPECT_EQ(fpl.mrs, 1);
  EXPECT_EQ(fpl.mr, 0);
  EXPECT_EQ(fpl.ifr + fpl.vfr, 0) << "the pairs are separate";
}

TEST_F(FlightPlanWindow, AltitudeAndIdentifiersAreHeldToTheirFields) {
  fpl.cruise_alt = 150000;
  ls::pass();
  EXPECT_EQ(fpl.cruise_alt, 99999);
  fpl.cruise_alt = -20;
  ls::pass();
  EXPECT_EQ(fpl.cruise_alt, 0);
  // Typed in lower case: capitals at the end of the same pass, four at most.
  fpl.arr_id_str.clear();
  ls::click(470.0f, 258.0f);
  ls::post_text("kxyzq");
  ls::pass();
  EXPECT_EQ(fpl.arr_id_str, "KXYZ");
  fpl.dep_id_str = "abcdef";
  ls::pass();
  EXPECT_EQ(fpl.dep_id_str, "ABCD");
}

TEST_F(FlightPlanWindow, TheArrivalsRunwaysStandThreeToAColumn) {
  add_airport("KXYZ", {"09", "18", "xA", "27L", "36"});
  add_airport("KQQQ", {"04"});
  const std::vector<std::pair<int, float>> want = {{100, 220}, {100, 200}, {100, 180}, {100, 160},
                                                   {100, 140}, {100, 120}, {200, 220}, {200, 200}};
  EXPECT_EQ(runway_buttons(), want);
  EXPECT_EQ(atc.plan_apt_wrl, 0);
  ls::click(200.0f, 204.0f);  // the fourth runway's second end
  EXPECT_EQ(atc.plan_rwy_wrl, 4);
  EXPECT_EQ(atc.plan_rwy_dir, 1);
  ls::click(100.0f, 184.0f);
  EXPECT_EQ(atc.plan_rwy_wrl, 1);
  EXPECT_EQ(atc.plan_rwy_dir, 0);
  fpl.arr_id_str = "KNOT";  // unknown: no buttons, the stored choice stays
  EXPECT_TRUE(runway_buttons().empty());
  EXPECT_EQ(atc.plan_apt_wrl, 0);
  EXPECT_EQ(atc.plan_rwy_wrl, 1);
}

// ---- weight, balance and weapons --------------------------------------------------------------

class WeightWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    con.kgstolbs = 2.2046226f, con.mtrstoft = 3.2808399f, con.fttomtrs = 0.3048f, con.g = 9.8f;
    veh_struct& v = veh[0];
    v.m_empty = 500, v.m_max = 1000, v.m_fuel_tot = 800;
    v.num_tanks = 2;
    v.tank_rat[0] = v.tank_rat[1] = 0.5f, v.tank_rat[2] = 0.0f;
    v.m_jettison = 0, v.jett_is_slung = 0;
    v.cgZ_fwd = -0.2f, v.cgZ_aft = 0.3f, v.average_MAC_acf = 1.0f;
    v.jato_thrust = v.jato_dur = v.jato_sfc = 0.0f;
    v.num_engines = 0;
    for (int w = 0; w < 25; w++) v.wpn[w] = wpn_struct{};
    std::memset(v.wpn_name, 0, sizeof v.wpn_name);
    flt_struct& f = flt[0];
    f.m_fixed = 100, f.m_fuel[0] = f.m_fuel[1] = f.m_fuel[2] = 0, f.m_jettison = 0;
    f.cgz_ref_to_default = 0, f.jato_left = 0, f.jett_len = 10;
    set.wgtW_tab = 0;
    g_dialog_path.clear();
    g_weapon_calls.clear();
    open_page(manage_wgt);
  }
  void TearDown() override { close_page(); }
  static std::vector<drawn_scale> scales() {
    g_scales.clear();
    ls::pass();
    return g_scales;
  }
  static const drawn_scale* at(const std::vector<drawn_scale>& s, float y) {
    for (const drawn_scale& d : s)
      if (d.y == y) return &d;
    return nullptr;
  }
  static void drag(float x1, float x2, float y) {
    ls::post_press(x1, y);
    ls::pass();
    ls::post_move(x2, y);
    ls::pass();
    ls::post_release();
    ls::pass();
  }
};

TEST_F(WeightWindow, TheScalesShowWeightBalanceAndLimits) {
  std::vector<drawn_scale> s = scales();
  ASSERT_EQ(s.size(), 8u) << "no JATO, no jettison load";
  const float ys[8] = {560, 510, 460, 410, 360, 310, 110, 60};
  for (int k = 0; k < 8; k++) EXPECT_EQ(s[(size_t)k].y, ys[k]);
  EXPECT_EQ(at(s, 560)->lo, -0.7f);
  EXPECT_EQ(at(s, 560)->hi, 0.8f);
  EXPECT_EQ(at(s, 510)->hi, 1500.0f);
  EXPECT_EQ(at(s, 510)->allow_change, 0);
  EXPECT_EQ(at(s, 110)->printed, "1322");  // 600 kg: empty and payload
  keep_window_shot("weight_window");
  // Heavier than the maximum: the total and maximum scales turn red.
  const struct {
    float payload;
    int col;
  } weights[] = {{500, 46}, {500.5f, 53}, {0, 46}};
  for (const auto& c : weights) {
    flt[0].m_fixed = c.payload;
    s = scales();
    EXPECT_EQ(at(s, 110)->col, c.col) << c.payload;
    EXPECT_EQ(at(s, 60)->col, c.col) << c.payload;
  }
  // The balance: green within the limits ahead of the design point, yellow
  // behind it, red beyond a limit.
  const struct {
    float cg;
    int col;
    const char* inches;
  } balance[] = {{0.0f, 46, "0"}, {-0.2f, 46, "-7"}, {0.3f, 54, "11"}, {0.3001f, 53, "11"}, {-0.2001f, 53, "-7"}};
  for (const auto& c : balance) {
    flt[0].cgz_ref_to_default = c.cg;
    s = scales();
    EXPECT_EQ(at(s, 560)->col, c.col) << c.cg;
    EXPECT_EQ(at(s, 560)->printed, c.inches) << c.cg;
  }
  // Past the right end: the true pounds are printed.
  flt[0].m_fixed = 1000.0f;
  EXPECT_EQ(at(scales(), 460)->printed, "2204");
}

TEST_F(WeightWindow, TheFuelTotalIsSpreadOverTheTanksByTheirShares) {
  drag(110.0f, 410.0f, 410.0f);  // 0.4 of 1,500 kg
  EXPECT_NEAR(flt[0].m_fuel[0], 300.0f, 2.0f);
  EXPECT_EQ(flt[0].m_fuel[0], flt[0].m_fuel[1]);
  EXPECT_EQ(flt[0].m_fuel[2], 0.0f);
  // Each tank is held to its share, shown or not.
  flt[0].m_fuel[0] = 700.0f, flt[0].m_fuel[2] = 50.0f;
  ls::pass();
  EXPECT_EQ(flt[0].m_fuel[0], 400.0f);
  EXPECT_EQ(flt[0].m_fuel[2], 0.0f);
  // Without tanks: no tank scales, and the total moves no tank.
  veh[0].num_tanks = 0;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 100.0f;
  const std::vector<drawn_scale> s = scales();
  EXPECT_EQ(at(s, 360), nullptr);
  EXPECT_EQ(at(s, 310), nullptr);
  drag(200.0f, 500.0f, 410.0f);
  EXPECT_EQ(flt[0].m_fuel[0], 100.0f);
  EXPECT_EQ(flt[0].m_fuel[1], 100.0f);
}

TEST_F(WeightWindow, EnduranceJatoAndRope) {
  // One jet without burner: 0.0001 x 50,000 x 0.35 x 0.75 x 3,600 = 4,725 kg/h.
  veh_struct& v = veh[0];
  v.num_engines = 1, v.engn_type[0] = 4, v.SFC[0] = 0.0001f, v.thrust_max = 50000.0f, v.burner_inc = 0.0f;
  flt[0].m_fuel[0] = 1890.0f;
  EXPECT_NEAR(util_hours_fuel(), 0.4f, 1e-5f);
  v.burner_inc = 2.0f;  // with a burner, three times the flow
  EXPECT_NEAR(util_hours_fuel(), 0.4f / 3.0f, 1e-5f);
  v.engn_type[0] = 3;
  EXPECT_EQ(util_hours_fuel(), 999.9f);
  v.num_engines = 0;
  EXPECT_EQ(util_hours_fuel(), 999.9f);
  // JATO thrust without a propellant figure: half the burn, every pass.
  v.jato_thrust = 1000.0f, v.jato_sfc = 0.0f, v.jato_dur = 10.0f;
  for (int k = 0; k < 2; k++) {
    flt[0].jato_left = 0.0f;
    ls::pass();
    EXPECT_EQ(flt[0].jato_left, 5.0f);
  }
  // A slung load's rope: 5 to 500 ft.
  v.jett_is_slung = 1;
  flt[0].jett_len = 3.0f * 0.3048f;
  ls::pass();
  EXPECT_NEAR(flt[0].jett_len * con.mtrstoft, 5.0f, 1e-3f);
  flt[0].jett_len = 600.0f * 0.3048f;
  ls::pass();
  EXPECT_NEAR(flt[0].jett_len * con.mtrstoft, 500.0f, 1e-3f);
}

TEST_F(WeightWindow, WeaponsAreRemovedLoadedAndReloaded) {
  set.wgtW_tab = 1;
  std::snprintf(veh[0].wpn_name[0], 500, "gun.wpn");
  std::snprintf(veh[0].wpn_name[3], 500, "bomb.wpn");
  veh[0].wpn[0].type = veh[0].wpn[3].type = 3;
  const float row1 = -25.0f;  // slots 2 and 3
  ls::click(451.0f + 72.0f, row1 + 303.0f);  // remove slot 3
  EXPECT_EQ(veh[0].wpn[3].type, 0);
  EXPECT_STREQ(veh[0].wpn_name[3], "bomb.wpn") << "the row stays";
  g_weapon_calls.clear();
  ls::click(451.0f + 72.0f, row1 + 303.0f);  // load it again
  EXPECT_EQ(g_weapon_calls, (std::vector<std::string>{"read 3 bomb.wpn", "geometry", "draw 3"}));
  EXPECT_EQ(veh[0].wpn[3].type, 3);
  // The file field: Cancel keeps the slot, a file names it and loads it.
  g_weapon_calls.clear();
  ls::click(159.0f - 17.0f, 299.0f + 3.0f);
  EXPECT_STREQ(veh[0].wpn_name[0], "gun.wpn");
  EXPECT_EQ(g_weapon_calls, std::vector<std::string>{"draw 3"});
  g_dialog_path = "/w/rocket.wpn";
  g_weapon_calls.clear();
  ls::click(159.0f - 17.0f, 299.0f + 3.0f);
  EXPECT_STREQ(veh[0].wpn_name[0], "rocket.wpn");
  EXPECT_EQ(g_weapon_calls, (std::vector<std::string>{"read 0 rocket.wpn", "geometry", "draw 0"}));
  keep_window_shot("weight_window_weapons");
  // Reload: every named slot read, the geometry built once.
  g_weapon_calls.clear();
  ls::click(mnw.win_dx / 2.0f, 338.0f);
  EXPECT_EQ(g_weapon_calls,
            (std::vector<std::string>{"read 0 rocket.wpn", "read 3 bomb.wpn", "geometry", "draw 0"}));
  // A released weapon shown in the preview keeps its place in the world.
  wpn_struct& flying = veh[0].wpn[0];
  flying.free_flyer = 1, flying.action_mode = 1;
  flying.x = 1234.5f, flying.y = 300.25f, flying.z = -987.0f;
  flying.psi_wrl = 45.0f, flying.the_wrl = -10.0f, flying.phi_wrl = 5.0f;
  g_weapon_calls.clear();
  ls::pass();
  EXPECT_EQ(g_weapon_calls, std::vector<std::string>{"draw 0"});
  EXPECT_EQ(flying.x, 1234.5f);
  EXPECT_EQ(flying.y, 300.25f);
  EXPECT_EQ(flying.z, -987.0f);
  EXPECT_EQ(flying.psi_wrl, 45.0f);
  EXPECT_EQ(flying.the_wrl, -10.0f);
  EXPECT_EQ(flying.phi_wrl, 5.0f);
  flying.free_flyer = 0, flying.action_mode = 0;
  // A slot without a weapon is not drawn.
  veh[0].wpn[0].type = 0;
  g_weapon_calls.clear();
  ls::pass();
  EXPECT_TRUE(g_weapon_calls.empty());
}

TEST_F(WeightWindow, ThePreviewTurnsAgainASecondAfterItSettles) {
  set.wgtW_tab = 1;
  mnw.prd_UI = 0.05f;
  float psi, tpsi, phi, tphi;
  // Run until the view has settled on a target and waited.
  HL_srand(7);
  float settled_at = -1.0f, moved_at = -1.0f, tpsi0 = 0.0f, tphi0 = 0.0f;
  for (int k = 0; k < 2000 && moved_at < 0.0f; k++) {
    ls::pass();
    weight_preview_state(&psi, &tpsi, &phi, &tphi);
    const bool at_rest = std::fabs(psi - tpsi) < 0.01f && std::fabs(phi - tphi) < 0.01f;
    if (at_rest && settled_at < 0.0f) settled_at = mnw.real_time, tpsi0 = tpsi, tphi0 = tphi;
    if (!at_rest && settled_at >= 0.0f) moved_at = mnw.real_time;
  }
  ASSERT_GE(moved_at, 0.0f);
  EXPECT_GE(moved_at - settled_at, 1.0f);
  EXPECT_LE(moved_at - settled_at, 1.11f);
  // Either the heading target turned half round or the bank target a quarter.
  const float d_psi = std::fabs(tpsi - tpsi0), d_phi = std::fabs(tphi - tphi0);
  const bool heading = std::fabs(d_psi - 180.0f) < 0.01f && d_phi == 0.0f;
  const bool bank = d_psi == 0.0f && (std::fabs(d_phi - 90.0f) < 0.01f || std::fabs(d_phi - 270.0f) < 0.01f);
  EXPECT_TRUE(heading || bank) << d_psi << " " << d_phi;
}

TEST_F(WeightWindow, ThePreviewDrawsALoadedWeaponInThePanelOnly) {
  g_real_weapons = true;
  wpn_path = std::string(AVIORA_RUN_DIR) + "/Weapons:";
  veh[0].path[0] = 0;
  set.wgtW_tab = 1;
  std::snprintf(veh[0].wpn_name[0], 500, "Drop Tank.wpn");
  ls::click(72.0f, 303.0f);  // load
  if (veh[0].wpn[0].type == 0) g_real_weapons = false;
  ASSERT_NE(veh[0].wpn[0].type, 0) << "the data tree's drop tank";
  // The panel's pixels with the weapon and without it.
  auto panel_differs = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, bool inside) {
    int n = 0;
    for (int y = 0; y < 768; y++)
      for (int x = 0; x < 1024; x++) {
        const bool in = x > 12 && x < 1012 && y > 368 && y < 704;
        if (in != inside) continue;
        const size_t i = ((size_t)y * 1024 + (size_t)x) * 3;
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
      }
    return n;
  };
  ls::pass();
  const std::vector<unsigned char> with = ls::frame_now();
  keep_window_shot("weight_window_preview");
  veh[0].wpn[0].type = 0;
  ls::pass();
  const std::vector<unsigned char> without = ls::frame_now();
  ls::pass();
  const std::vector<unsigned char> without2 = ls::frame_now();
  g_real_weapons = false;
  ASSERT_EQ(with.size(), 1024u * 768u * 3u);
  EXPECT_GT(panel_differs(with, without, true), 200);
  EXPECT_EQ(panel_differs(without, without2, true), 0) << "an empty panel stays empty";
}

}  // namespace
