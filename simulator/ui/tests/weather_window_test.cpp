// The weather window used as a user uses it: clicks and drags posted into
// the frame's real event procedure while the window draws in every pass.
// The numbers and words the window draws are recorded to read its fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/list_support.h"
#include "platform/hl_grids.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/clouds.h"
#include "simulator/render/weather.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/real_weather.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// Drives the weather window through posted presses and checks two things: that the shared atm, con
// and set structures change by the window's rules, and that the window draws those values back.
// The fixture puts the globals into a known state and installs a page that runs manage_wxr(), so
// ls::pass() both handles the posted input and draws. The wrapped drawing calls append what they
// are given to global lists, which shown(), drew() and the tests read afterwards. Those lists grow
// over passes, so a test calls draw() before it reads a field or a caption.
struct drawn_text {
  float x, y;
  std::string text;
};
std::vector<drawn_text> g_texts;  // strings drawn since the last clear
struct drawn_number {
  float x, y, value;
};
std::vector<drawn_number> g_numbers;  // numbers drawn since the last clear
// Not emptied by draw(): it grows over passes until SetUp or a test clears it, so a test that
// counts blends clears it just before the click it measures.
std::vector<float> g_wind_blends;     // assign_wind_tbl's arguments

extern "C" void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int, float, float, const std::string&, float, int);
// Relies on the linker's wrap option: calls to the mangled name land here, and the __real_ name
// reaches the wrapped function. The parameter types are part of that name, so a changed signature
// of OGL_string needs both names changed too. The position is stored relative to the window's
// corner, and the call is passed on unchanged so that the screen stays as it would be.
extern "C" void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& s, float dx, int charset) {
  g_texts.push_back({x - mnw.win_x, y - mnw.win_y, s});
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, s, dx, charset);
}
extern "C" void __real__Z10OGL_numberifffiii(int, float, float, float, int, int, int);
// The position is kept just as it was passed, because shown() looks a number up by exact
// comparison with these coordinates.
extern "C" void __wrap__Z10OGL_numberifffiii(int color, float x, float y, float v, int dig, int dec, int cs) {
  g_numbers.push_back({x, y, v});
  __real__Z10OGL_numberifffiii(color, x, y, v, dig, dec, cs);
}
extern "C" void __real__Z15assign_wind_tblf(float);
extern "C" void __wrap__Z15assign_wind_tblf(float newpart) {
  g_wind_blends.push_back(newpart);
  __real__Z15assign_wind_tblf(newpart);
}

namespace {

constexpr float kFt = 0.3048f;

// A digit field's columns at (x, y): a press above y + 3 adds the column's step.
struct field {
  float x, y;
  // dig counts the columns, 10 units apart, and dec says how many of them stand after the point.
  // With 4 and 2, as in kPress, the columns step by 10, 1, 0.1 and 0.01.
  int dig, dec;
};
constexpr field kTops0{125, 550, 5, 0}, kBase0{125, 500, 5, 0}, kAgl0{235, 500, 5, 0};
// The two pressure fields share one place and differ only in their decimals: the last column steps
// a hundredth of an inch in one unit and a whole millibar in the other.
constexpr field kTemp{160, 400, 3, 0}, kPress{150, 350, 4, 2}, kMillibar{150, 350, 4, 0};
constexpr field kWindAlt0{490, 575, 5, 0}, kWaveAmp{130, 215, 3, 1};

class WeatherWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    // Zeroing the whole structure keeps one test's clouds, rain and report flags from reaching the
    // next. The values set after it are those that must not start at zero here, such as wind
    // layers at 2,000, 7,000 and 12,000 ft, which already stand far enough apart to be left alone.
    std::memset(&atm, 0, sizeof atm);
    atm.vis_rep = 10000.0f;
    atm.cld_type[0] = atm.cld_type[1] = 0;
    for (int i = 0; i < 3; i++) atm.set_wind_alt_mtrs[i] = (2000.0f + 5000.0f * (float)i) * kFt;
    atm.lwf_check_minutes = 10.0f;
    atm.lwf_max_vis_nm = 10.0f;
    con.metric_temp = con.metric_press = 0;
    con.sl_T_cel = 15.0f;
    con.sl_P_pas = 101325.0f;
    con.lcl_T_cel = 15.0f;
    env.planet = 0;
    vec_apt.clear();
    msc.loc_apt_wrl = 0;
    set.wxrW_tab = 0;
    flt[0].terrain_y_cg = 300.0f;
    g_wind_blends.clear();
    // The window is drawn only while it is the top one, so the page draws nothing once a click has
    // closed it.
    ls::set_page([] {
      if (mnw.top_win == ls::kWindow) manage_wxr();
    });
    ls::pass();
  }
  void TearDown() override { ls::set_page(nullptr); }

  // Steps a digit field from its shown value to `to`, a column at a time.
  static void set_field(const field& f, float from, float to) {
    double diff = std::round(((double)to - from) * std::pow(10.0, f.dec));
    for (int i = 0; i < f.dig; i++) {
      const double step = std::pow(10.0, f.dig - 1 - i);
      const int n = (int)std::trunc(diff / step);
      diff -= n * step;
      for (int k = 0; k < std::abs(n); k++) ls::click(f.x + 10.0f * (float)i + 5.0f, f.y + (n > 0 ? 12.0f : -8.0f));
    }
  }
  // A press held for one pass on a slider at (x, y), dx long over lo .. hi,
  // where it shows v.
  static void slide_to(float x, float y, float dx, float lo, float hi, float v) {
    ls::post_press(x + (v - lo) / (hi - lo) * dx, y);
    ls::pass();
    ls::post_release();
    ls::pass();
  }
  // Picks item `item` of the pop-up list at (x, y) that shows item `shown`.
  static void pick(float x, float y, int shown, int item) {
    ls::click(x, y + 3.0f);
    ls::click(x, y - 12.0f * (float)(item - shown) + 6.0f);
    ls::pass();
  }
  // What one pass draws.
  static void draw() {
    g_texts.clear();
    g_numbers.clear();
    ls::pass();
  }
  // The number a field at (x, y) showed in the last drawn pass.
  static float shown(const field& f) {
    for (const drawn_number& n : g_numbers)
      if (n.x == f.x + 4.0f && n.y == f.y) return n.value;
    ADD_FAILURE() << "no field at " << f.x << ", " << f.y;
    return NAN;
  }
  // Compares whole strings, so a caption is found only if it was drawn in a single call with the
  // same spaces.
  static bool drew(const std::string& s) {
    for (const drawn_text& t : g_texts)
      if (t.text == s) return true;
    return false;
  }
  // Writes the globals directly, in metres; the window's rules act on them only at the next pass.
  static void layer0(int type, float base_ft, float tops_ft) {
    atm.cld_type[0] = type;
    atm.base_h_MSL[0] = base_ft * kFt;
    atm.tops_h_MSL[0] = tops_ft * kFt;
  }
};

using BasicWeatherPanel = WeatherWindowTest;
using WeatherWindow = WeatherWindowTest;
using RandomWeather = WeatherWindowTest;

TEST_F(BasicWeatherPanel, TheLayerRuleKeepsThreeThousandFeetAndTheTypesDepth) {
  // The edited field keeps its entry and the other one gives way. Type 5 may grow deep, so tops of
  // 20,000 leave the base at 5,000, but tops of 5,500 push it down to 2,500 to keep 3,000 ft. Type
  // 3 is held at 3,000 ft, so the same tops pull its base up to 17,000. The last row starts only
  // 2,000 ft deep.
  struct row {
    int type;
    const field* f;
    float from, to;  // the edited field
    float base, tops;  // ft, after the edit
  } const rows[] = {
      {5, &kTops0, 8000, 20000, 5000, 20000}, {5, &kTops0, 8000, 5500, 2500, 5500},
      {3, &kTops0, 8000, 20000, 17000, 20000}, {3, &kBase0, 5000, 5000, 5000, 8000},
      {3, &kBase0, 6000, 5000, 5000, 8000},
  };
  for (const row& r : rows) {
    layer0(r.type, r.f == &kBase0 ? r.from : 5000.0f, r.f == &kTops0 ? r.from : 8000.0f);
    ls::pass();
    set_field(*r.f, r.from, r.to);
    EXPECT_NEAR(atm.base_h_MSL[0] / kFt, r.base, 0.01) << "type " << r.type << " to " << r.to;
    EXPECT_NEAR(atm.tops_h_MSL[0] / kFt, r.tops, 0.01) << "type " << r.type << " to " << r.to;
  }
  // The world pass's limits keep what was entered, and so do the fields.
  layer0(5, 5000, 8000);
  ls::pass();
  set_field(kTops0, 8000, 5500);
  weather_step();
  for (int k = 0; k < 100; k++) ls::pass();
  draw();
  EXPECT_NEAR(shown(kTops0), 5500.0f, 0.01f);
  EXPECT_NEAR(shown(kBase0), 2500.0f, 0.01f);
  EXPECT_EQ(atm.cld_type[0], 5);
}

TEST_F(BasicWeatherPanel, TheBaseAboveFieldCountsFromTheSelectedAirport) {
  vec_apt.resize(1);
  vec_apt[0].h = 1000.0f * kFt;
  layer0(3, 1000, 4000);
  draw();
  EXPECT_NEAR(shown(kAgl0), 0.0f, 0.01f);
  set_field(kAgl0, 0, 2000);
  EXPECT_NEAR(atm.base_h_MSL[0] / kFt, 3000.0f, 0.01f);
  EXPECT_NEAR(atm.tops_h_MSL[0] / kFt, 6000.0f, 0.01f);
  // An index outside the list counts from sea level.
  for (int stale : {1, -1}) {
    msc.loc_apt_wrl = stale;
    draw();
    EXPECT_NEAR(shown(kAgl0), shown(kBase0), 0.01f) << stale;
  }
}

TEST_F(BasicWeatherPanel, PrecipitationFollowsTheCloudTypes) {
  // A dry type chosen while the other layer is dry too takes the rain away.
  for (int other : {0, 3}) {
    atm.cld_type[0] = 4;
    atm.cld_type[1] = other;
    atm.rain_set = atm.tstm_set = 0.5f;
    ls::pass();
    // Type 2 is dry while type 3 still carries rain: with the other layer at 3 the rain and storms
    // stay at 0.5, and with it at 0 both drop to zero.
    pick(262, 550, 4, 2);
    EXPECT_EQ(atm.cld_type[0], 2);
    const float left = other == 0 ? 0.0f : 0.5f;
    EXPECT_EQ(atm.rain_set, left) << "other layer " << other;
    EXPECT_EQ(atm.tstm_set, left) << "other layer " << other;
  }
  // The rain slider itself changes no type.
  atm.cld_type[0] = atm.cld_type[1] = 0;
  atm.rain_set = atm.tstm_set = 0.0f;
  slide_to(100, 240, 220, 0, 1, 0.5f);
  EXPECT_NEAR(atm.rain_set, 0.5f, 0.01f);
  EXPECT_EQ(atm.cld_type[0], 0);
  // Thunderstorms never exceed the rain, whichever slider moves.
  atm.cld_type[0] = 5;
  atm.rain_set = 0.3f;
  atm.tstm_set = 0.0f;
  // The slider being moved wins: storms dragged to 0.7 raise the rain from 0.3 to 0.7, and further
  // down rain dragged to 0.2 pulls the storms down from 0.6.
  slide_to(100, 190, 220, 0, 1, 0.7f);
  EXPECT_NEAR(atm.tstm_set, 0.7f, 0.01f);
  EXPECT_EQ(atm.rain_set, atm.tstm_set);
  atm.rain_set = atm.tstm_set = 0.6f;
  slide_to(100, 240, 220, 0, 1, 0.2f);
  EXPECT_NEAR(atm.rain_set, 0.2f, 0.01f);
  EXPECT_EQ(atm.tstm_set, atm.rain_set);
  // Turbulence blends in new winds half-way, once a move.
  g_wind_blends.clear();
  slide_to(100, 140, 220, 0, 1, 0.6f);
  // Comparing the whole list checks the count too: the press and the release take two passes, but
  // only one blend may come of them.
  EXPECT_EQ(g_wind_blends, std::vector<float>{0.5f});
}

TEST_F(BasicWeatherPanel, CaptionsNameTheLevels) {
  struct row {
    float vis_nm, rain, burst, change;
    std::string visi;
    int rain_text, burst_text, change_text;
  } const rows[] = {
      // the stored 0.8f and 0.2f lie above 0.8 and 0.2: they take the word of the level above
      {0.45f, 0.8f, 0.0f, -0.3f, ".4 ", 225, 234, 238}, {12.5f, 0.61f, 0.9f, 0.0f, "12.5 ", 226, 230, 237},
      {0.0f, 0.2f, 0.3f, 0.6f, ".0 ", 228, 233, 235},    {4.99f, 0.41f, 0.5f, -1.0f, "4.9 ", 227, 232, 239},
  };
  for (const row& r : rows) {
    atm.vis_rep = r.vis_nm * con.nmtomtrs;
    atm.cld_type[0] = 5;
    atm.rain_set = atm.tstm_set = atm.wind_tbl = r.rain;
    atm.burst_prob = r.burst;
    atm.rate_change = r.change;
    draw();
    const int visi_text = r.vis_nm < 0.5f ? 217 : r.vis_nm < 5.0f ? 221 : 224;
    EXPECT_TRUE(drew(r.visi + stl.text[visi_text])) << r.visi;
    EXPECT_TRUE(drew(stl.text[r.rain_text])) << r.rain;
    EXPECT_TRUE(drew(stl.text[r.burst_text])) << r.burst;
    EXPECT_TRUE(drew(stl.text[r.change_text])) << r.change;
  }
  // The change of weather fills its scale in a colour of its own while the
  // weather worsens, in the microbursts' colour otherwise.
  auto colours_along = [](float y) {
    std::set<std::array<float, 4>> out;
    for (const gl_record::primitive& p : gl_record::got().prims) {
      bool along = !p.v.empty();
      for (const gl_record::vertex& v : p.v) along = along && v.x > 95 && v.x < 330 && std::fabs(v.y - y) < 12;
      if (along) out.insert(p.colour);
    }
    return out;
  };
  atm.burst_prob = 0.5f;
  for (float change : {-0.3f, 0.0f, 0.3f}) {
    atm.rate_change = change;
    gl_record::start();
    ls::pass();
    EXPECT_EQ(colours_along(45) == colours_along(95), change >= 0.0f) << change;
  }
  // The visibility slider ends at 25 nm on Earth and 60 on Mars.
  for (int planet : {0, 1}) {
    env.planet = planet;
    // The press is at the slider's right end in both rounds, so the result is the top of the scale
    // whatever its unit.
    slide_to(100, 290, 220, 0, 1, 1.0f);
    EXPECT_NEAR(atm.vis_rep * con.mtrstonm, planet ? 60.0f : 25.0f, 0.01f);
  }
}

TEST_F(BasicWeatherPanel, TemperatureAndPressureInEitherUnit) {
  draw();
  EXPECT_NEAR(shown(kTemp), 59.0f, 0.001f);
  const float t = con.sl_T_cel, p = con.sl_P_pas;
  for (int k = 0; k < 100; k++) ls::pass();
  // The field shows Fahrenheit, 15 degrees Celsius being 59, while the store is Celsius. A pass
  // that converted the shown value back without an edit could shift the last bits, which a
  // comparison with a tolerance would miss.
  EXPECT_EQ(std::memcmp(&t, &con.sl_T_cel, sizeof t), 0) << "kept bit for bit";
  EXPECT_EQ(std::memcmp(&p, &con.sl_P_pas, sizeof p), 0) << "kept bit for bit";
  con.sl_P_pas = 30.0f * con.hg_topas;
  set_field(kPress, 30.0f, 29.92f);
  EXPECT_NEAR(con.sl_P_pas, 101325.0f, 5.0f);
  ls::click(235, 344);  // millibars
  con.sl_P_pas = 101400.0f;
  set_field(kMillibar, 1014, 1013);
  EXPECT_NEAR(con.sl_P_pas, 101300.0f, 0.5f);
  ls::click(235, 394);  // Celsius
  set_field(kTemp, 15, 20);
  EXPECT_EQ(con.sl_T_cel, 20.0f);
  EXPECT_EQ(con.metric_temp, 1);
  EXPECT_EQ(con.metric_press, 1);
}

TEST_F(WeatherWindow, WindLayersStandAThousandFeetApart) {
  struct row {
    float ft[3], want[3];
  } const rows[] = {
      {{1000, 1500, 9000}, {1000, 2000, 9000}},
      {{8000, 2000, 2500}, {8000, 9000, 10000}},
  };
  for (const row& r : rows) {
    for (int i = 0; i < 3; i++) atm.set_wind_alt_mtrs[i] = r.ft[i] * kFt;
    ls::pass();
    for (int i = 0; i < 3; i++) EXPECT_NEAR(atm.set_wind_alt_mtrs[i], r.want[i] * kFt, 0.001f) << i;
  }
  atm.set_wind_alt_mtrs[0] = 1500.0f * kFt;
  ls::pass();
  set_field(kWindAlt0, 1500, 500);
  // The entry of 500 ft ends at 1,000, the lowest height for the first layer.
  EXPECT_NEAR(atm.set_wind_alt_mtrs[0], 1000.0f * kFt, 0.001f);
}

TEST_F(WeatherWindow, TheRunwayFollowsTheRainAndItsListsTheAir) {
  atm.cld_type[0] = 5;
  atm.rain_set = 0.3f;
  ls::pass();
  const struct {
    float rain;
    int code;
  } steps[] = {{0.5f, 1}, {0.9f, 2}, {0.6f, 1}, {0.1f, 0}};
  for (const auto& s : steps) {
    slide_to(100, 240, 220, 0, 1, s.rain);
    EXPECT_EQ(atm.rway_fric_code, s.code) << s.rain;
  }
  atm.rain_set = 0.5f;
  ls::pass();
  // The code on show is read rather than assumed, because pick() counts rows from it. The passes
  // that follow would undo the choice if the window derived the runway from the rain in every pass
  // rather than when the rain changes.
  pick(800, 520, atm.rway_fric_code, 2);
  for (int k = 0; k < 5; k++) ls::pass();
  EXPECT_EQ(atm.rway_fric_code, 2) << "the user's choice stays at steady rain";
  // The list names the wet conditions above freezing, the frozen ones at or below.
  atm.rway_fric_code = 1;
  draw();
  EXPECT_TRUE(drew("wet"));
  EXPECT_TRUE(drew("even")) << "the patchy list shows while the runway is not dry";
  con.lcl_T_cel = 0.0f;
  draw();
  EXPECT_TRUE(drew("snow"));
  atm.rway_fric_code = 0;
  draw();
  EXPECT_FALSE(drew("even"));
}

TEST_F(WeatherWindow, RealWeatherSwitches) {
  // A time still to run shows that switching the download on sets it to zero. The download also
  // switches the use of reports on, and ending that use ends the download with it.
  atm.lwf_next_check_time = 500.0f;
  ls::click(670, 444);
  EXPECT_EQ(atm.download_lwf, 1);
  EXPECT_EQ(atm.use_lwf, 1);
  EXPECT_EQ(atm.lwf_next_check_time, 0.0f);
  ls::click(670, 414);
  EXPECT_EQ(atm.use_lwf, 0);
  EXPECT_EQ(atm.download_lwf, 0);
}

TEST_F(WeatherWindow, RealWeatherPutsTheReportsLayerAboveTheField) {
  app_path = std::string(AVIORA_RUN_DIR) + "/";
  ear_path = "Resources:Earth nav data:";
  mar_path = "Resources:Mars nav data:";
  // The airports are read while app_path still names the data tree; it is then turned to the
  // scratch folder, where the report file is written. The two steps cannot change places.
  ASSERT_EQ(IO_apt(0, ""), 1);
  const auto it = apt_hash.find(apt_hash_key("KSBD"));
  ASSERT_NE(it, apt_hash.end());
  msc.loc_apt_wrl = it->second;
  const float field = vec_apt[(size_t)it->second].h;
  app_path = testkit::scratch_folder();
  std::ofstream(app_path + "metar.lwf") << "METAR KSBD 121753Z 16012KT 1SM RA OVC008 18/15 A2990\n";
  flt[0].dob_lat = 34.0953;
  flt[0].dob_lon = -117.2350;
  real_weather_reset();
  ls::click(670, 414);  // use real weather
  ASSERT_EQ(atm.use_lwf, 1);
  mnw.prd_FM = 0.05f;
  // Called by hand because the test's page runs only the window. has_lwf was zeroed in SetUp, so a
  // 1 afterwards comes from this step.
  real_weather_step();  // the world pass's
  EXPECT_EQ(atm.has_lwf, 1);
  EXPECT_EQ(atm.cld_type[0], 5);
  // OVC008 gives the base in hundreds of feet above the field, so the airport's elevation is added
  // to 800 ft, or 243.8 m, to get the height above sea level.
  EXPECT_NEAR(atm.base_h_MSL[0], field + 800.0f * kFt, 0.5f);
  draw();
  EXPECT_NEAR(shown(kAgl0), 800.0f, 0.5f);
  real_weather_reset();
}

TEST_F(WeatherWindow, MarsKeepsAClearDrySkyWithoutReports) {
  env.planet = 1;
  atm.cld_type[0] = 5;
  atm.cld_type[1] = 3;
  atm.rain_set = atm.tstm_set = 0.5f;
  atm.use_lwf = 1;
  // This pass clears the sky before pick() is told that item 0 is on show; the click, the pick and
  // the drag after it then try to bring reports, clouds and rain back.
  ls::pass();
  ls::click(670, 414);  // use real weather
  pick(262, 550, 0, 5);
  slide_to(100, 240, 220, 0, 1, 0.9f);
  EXPECT_EQ(atm.cld_type[0], 0);
  EXPECT_EQ(atm.cld_type[1], 0);
  EXPECT_EQ(atm.rain_set, 0.0f);
  EXPECT_EQ(atm.tstm_set, 0.0f);
  EXPECT_EQ(atm.use_lwf, 0);
}

TEST_F(WeatherWindow, NewCloudShapesChangeOnlyTheSeed) {
  atm.cld_type[0] = 4;
  atm.rain_set = 0.4f;
  ls::pass();
  // Two runs start from the same bytes: one plain pass gives `without`, then the saved state is
  // put back and the button clicked. Copying the new seed into `without` leaves any other changed
  // byte to show in the comparison. The fixed HL_srand() makes the seed repeatable.
  atm_struct a0;
  con_struct c0;
  std::memcpy(&a0, &atm, sizeof atm);
  std::memcpy(&c0, &con, sizeof con);
  ls::pass();
  atm_struct without;
  con_struct c_without;
  std::memcpy(&without, &atm, sizeof atm);
  std::memcpy(&c_without, &con, sizeof con);
  std::memcpy(&atm, &a0, sizeof atm);
  std::memcpy(&con, &c0, sizeof con);
  HL_srand(1);
  ls::click(824, 28);
  EXPECT_EQ(atm.weather_seed, 65);
  without.weather_seed = atm.weather_seed;
  EXPECT_EQ(std::memcmp(&without, &atm, sizeof atm), 0);
  EXPECT_EQ(std::memcmp(&c_without, &con, sizeof con), 0);
}

TEST_F(WeatherWindow, TheRadarShowsTheRainOfTheLayer) {
  // The radar's slice of the cloud volume: dense, raining cloud in its
  // middle quarter, then none.
  atm.prim_layer = 0;
  atm.base_h_MSL[0] = 1000.0f;
  ren.act_puf_rad = 1000.0f;
  ren.all_bucs_dh = 6300.0f;
  // The slice at the height of the base plus one puff radius: (1000 + 1000) * 63 / 6300 = 20. The
  // cloud must be written at this level to appear on the radar.
  const int k = (int)((atm.base_h_MSL[0] + ren.act_puf_rad) * 63.0f / ren.all_bucs_dh);
  // Gives the share of strongly red pixels in a box whose upper limits are excluded, or 0 for an
  // empty box. It indexes rows of 1,024 pixels of three bytes without a check, so the frame's size
  // has to be asserted before the call.
  auto red_share = [](const std::vector<unsigned char>& f, float x1, float y1, float x2, float y2) {
    int n = 0, red = 0;
    for (int y = (int)y1; y < (int)y2; y++)
      for (int x = (int)x1; x < (int)x2; x++, n++) {
        const unsigned char* p = &f[((size_t)y * 1024 + (size_t)x) * 3];
        if (p[0] > 200 && p[1] < 60 && p[2] < 60) red++;
      }
    return n ? (double)red / n : 0.0;
  };
  auto frame = [] {
    std::vector<unsigned char> f;
    // The callback fills the local f by reference, so it has to run in the pass below, before the
    // function returns.
    ls::script({[&f] { f = ls::frame_now(); }});
    ls::pass();
    ls::end_script();
    return f;
  };
  for (bool rain : {true, false}) {
    // Cleared in each round, so the dry round keeps no cloud from the wet one. The radar texture
    // is updated only after the volume has been written.
    std::memset(parcel_rho, 0, sizeof parcel_rho);
    if (rain)
      for (int i = 64; i < 192; i++)
        for (int j = 64; j < 192; j++) parcel_rho[i][k][j] = 0.9f;
    cloud_volume_written();
    radar_tex_update();
    const std::vector<unsigned char> f = frame();
    ASSERT_EQ(f.size(), (size_t)1024 * 768 * 3);
    const double inside = red_share(f, 671, 51, 977, 311);
    if (rain) {
      EXPECT_GT(inside, 0.1) << "the echo shows inside the radar box";
    } else {
      EXPECT_EQ(inside, 0.0) << "no echo without rain";
    }
    EXPECT_EQ(red_share(f, 600, 51, 660, 311), 0.0) << "nothing drawn left of the box";
  }
}

TEST_F(WeatherWindow, WavesAndSky) {
  set.wxrW_tab = 1;
  atm.wave_amp = 3.0f;
  draw();
  EXPECT_NEAR(shown(kWaveAmp), 9.84f, 0.01f);
  for (int k = 0; k < 100; k++) ls::pass();
  // 3 m shows as 9.84 ft in a field with one decimal. Writing the displayed 9.8 back would give
  // 2.987 m, outside this tolerance.
  EXPECT_NEAR(atm.wave_amp, 3.0f, 0.001f);
  set.wxrW_tab = 2;
  ls::pass();
  ls::click(100, 619);
  EXPECT_EQ(atm.plot_aurora, 1);
  ls::click(100, 619);
  EXPECT_EQ(atm.plot_aurora, 0);
}

TEST_F(WeatherWindow, EachTabKeepsAShot) {
  const char* dir = std::getenv("AVIORA_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "AVIORA_SHOT_DIR names no folder";
  layer0(5, 3000, 9000);
  atm.rain_set = 0.6f;
  for (int tab = 0; tab < 3; tab++) {
    set.wxrW_tab = tab;
    // A new vector for each tab, so a capture that fails leaves it empty instead of passing off
    // the previous tab's picture.
    std::vector<unsigned char> frame;
    ls::script({[&frame] { frame = ls::frame_now(); }});
    ls::pass();
    ls::end_script();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(ls::write_png(std::string(dir) + "/weather_window_tab" + std::to_string(tab) + ".png", frame));
  }
}

TEST_F(RandomWeather, ASkyOfOneStrengthThenTheWindowCloses) {
  const float G = 300.0f + 50.0f * kFt, H = 30000.0f * kFt;
  bool type_seen[6] = {};
  for (unsigned seed = 1; seed <= 200; seed++) {
    // The button closes the window, so each seed has to open it again and give it a pass before
    // the click. The blends are cleared after that pass, and the single 1.0 expected is a full
    // change of wind, against the half-way one of the turbulence slider.
    MACIBM_startwind(ls::kWindow, "random weather test");
    ls::pass();
    g_wind_blends.clear();
    HL_srand(seed);
    ls::click(mnw.win_dx / 2.0f, 28.0f);
    ASSERT_EQ(mnw.top_win, 0) << seed;
    EXPECT_EQ(g_wind_blends, std::vector<float>{1.0f}) << seed;
    const float h[4] = {atm.base_h_MSL[0], atm.tops_h_MSL[0], atm.base_h_MSL[1], atm.tops_h_MSL[1]};
    for (int k = 0; k < 4; k++) {
      EXPECT_GE(h[k], G) << seed;
      EXPECT_LE(h[k], H) << seed;
      if (k > 0) {
        EXPECT_LE(h[k], h[k - 1]) << seed;
      }
    }
    for (int L = 0; L < 2; L++) {
      // These two stop the test on a bad type, since the type is the index into type_seen just
      // below.
      ASSERT_GE(atm.cld_type[L], 0);
      ASSERT_LE(atm.cld_type[L], 5);
      type_seen[atm.cld_type[L]] = true;
    }
    EXPECT_GE(atm.vis_rep, 100.0f);
    // 46,300 m is 25 nm, the end of the visibility slider on Earth; the 111,120 m further down is
    // the 60 nm of Mars.
    EXPECT_LE(atm.vis_rep, 46300.0f);
    EXPECT_GE(con.sl_T_cel, -10.0f);
    EXPECT_LE(con.sl_T_cel, 30.0f);
    EXPECT_GE(con.sl_P_pas, con.hg_topas * 29.8f);
    EXPECT_LE(con.sl_P_pas, con.hg_topas * 30.2f);
    if (std::max(atm.cld_type[0], atm.cld_type[1]) < 3) {
      EXPECT_EQ(atm.rain_set, 0.0f) << seed;
      EXPECT_EQ(atm.tstm_set, 0.0f) << seed;
    }
  }
  // Over 200 seeds and two layers each of the six types has to turn up at least once, so a
  // generator that can no longer reach one of them fails here.
  for (int t = 0; t < 6; t++) EXPECT_TRUE(type_seen[t]) << "type " << t;
  // Mars has a clear sky of its own.
  env.planet = 1;
  MACIBM_startwind(ls::kWindow, "random weather test");
  ls::pass();
  ls::click(mnw.win_dx / 2.0f, 28.0f);
  EXPECT_LE(atm.vis_rep, 111120.0f);
  EXPECT_EQ(atm.cld_type[0] + atm.cld_type[1], 0);
}

}  // namespace
