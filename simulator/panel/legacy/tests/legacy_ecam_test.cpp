// The legacy engine and systems display: the power gate, the page buttons
// and the built-in button row, the engine gauges each variant hands on, the
// rotorcraft read-outs and the fuel, flight-control, hydraulics and failure
// pages, all recorded on their way out of the drawers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_calls.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace {

// One drawing call: what it was, its colour, place, size or value, and the
// slot origin's height when it was made.
struct call {
  std::string what;  // "text", "number", "line", "fill", "frame", "needle", "handle", "gauge"
  int colour;
  float x, y, a, b;  // a, b: the size, the line's end, or the number and its digits
  std::string s;
  float origin_y;
  // Texts and numbers keep their charset here, handles keep the slot type that drew them, and the
  // other kinds leave it at 0.
  int charset;
  // The origin's height is left out, so two passes compare equal when they draw the same things at
  // the same slot coordinates.
  bool operator==(const call& o) const {
    return what == o.what && colour == o.colour && x == o.x && y == o.y && a == o.a && b == o.b && s == o.s &&
           charset == o.charset;
  }
};
// The wrappers below append to this list in drawing order and pass() empties it, so a pointer or
// index into it holds only until the next pass.
std::vector<call> calls;

// The origin is read at the moment of the call, which lets a test see whether the drawer had
// already moved it.
void note(const char* what, int colour, float x, float y, float a, float b, std::string s = "", int charset = 0) {
  calls.push_back({what, colour, x, y, a, b, std::move(s), mnw.win_y, charset});
}

}  // namespace

// The linker's wrap option sends calls of the drawing function here, and nothing is passed on to
// the real one. The name holds the mangled parameter list, so a change of the real signature needs
// the same change here, or the calls are no longer caught.
extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int colour, float x, float y, const char* s, float dx, int cs) {
  note("text", colour, x, y, dx, 0, s ? s : "(null)", cs);
}
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int colour, float x, float y, float v, int dig, int dec, int,
                                                  int cs) {
  // Digits and decimals share one field as 10 * dig + dec, so three digits with one decimal are
  // recorded as 31.
  note("number", colour, x, y, v, (float)(10 * dig + dec), "", cs);
}
// The unnamed float is dropped from the record, here and for the two rectangles, so no test can
// check it.
extern "C" void __wrap__Z8OGL_lineifffff(int colour, float, float x1, float y1, float x2, float y2) {
  note("line", colour, x1, y1, x2, y2);
}
extern "C" void __wrap__Z12OGL_fillrectifffff(int colour, float, float x, float y, float dx, float dy) {
  note("fill", colour, x, y, dx, dy);
}
extern "C" void __wrap__Z13OGL_framerectifffff(int colour, float, float x, float y, float dx, float dy) {
  note("frame", colour, x, y, dx, dy);
}
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) {
  // A needle has no colour argument, so its kind takes that field and its angle goes into `a`.
  note("needle", kind, x, y, angle, 0);
}
extern "C" void __wrap__Z19OLD_plot_INS_handleffi(float x, float y, int state) {
  // The state goes into the colour field and the slot type into the charset field, so a test can
  // tell which button was lit.
  note("handle", state, x, y, 0, 0, "", ins_type);
}
// The engine gauges: the type as colour, the offsets, the engine and ec_type.
extern "C" void __wrap__Z18OLD_update_eng_asiiffii(int type, float dx, float dy, int en, int ec) {
  note("gauge", type, dx, dy, (float)en, (float)ec);
}

namespace {

constexpr float OX = 400, OY = 300;  // the slot origin
constexpr int WHITE = 45, GREEN = 46, RED = 53, YELLOW = 54, BLUE = 55, DARK_GREY = 63;

// Each test fills in the globals the display reads, runs pass() and then looks through the
// recorded calls. The helpers below only search that record.
class LegacyEcam : public ::testing::Test {
 protected:
  // The order matters: the power switches are set again after `set` has been zeroed, or the
  // display would stay dark. Zeroing leaves each test with only the navigation, failure and switch
  // values it sets itself.
  void SetUp() override {
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    std::memset(&set, 0, sizeof set);
    std::memset(&nav, 0, sizeof nav);
    std::memset(&rel, 0, sizeof rel);
    set.battery = set.avionics = 1;
    con.kgstolbs = 2.2046226f;
    con.msctokts = 1.9438445f;
    con.rsctorpm = 9.5492966f;
    con.nm_to_sm = 1.1507794f;
    mnw.mx = mnw.my = -1000;
  }
  // One pass of slot `type` at `size`, the mouse at slot point (x, y) and
  // clicked when `click`, or away.
  static void pass(int type, float size = 1, bool click = false, float x = -1000, float y = -1000) {
    panel_fixture::make_slot(0, type, OX, OY, size);
    // The point is given in slot units and scaled like the slot, so x 10 at size 1.5 puts the
    // mouse at 400 + 15 = 415.
    mnw.mx = OX + x * size;
    mnw.my = OY + y * size;
    mnw.mouse_clicked = click ? 1 : 0;
    // Emptied after the slot is made and just before the drawer runs, so the record holds this
    // pass alone.
    calls.clear();
    // Types from 206 up are the separate page buttons; the lower ones are the display variants,
    // and each group has its own entry function.
    if (type >= 206)
      OLD_update_ECAM_mode();
    else
      OLD_update_ECAM_display();
    // The click is taken back so that it counts for one pass.
    mnw.mouse_clicked = 0;
  }
  static std::vector<call> of(const std::string& what) { return legacy_calls::of(calls, what); }
  static std::vector<std::string> texts() { return legacy_calls::texts(calls); }
  // The result points into `calls`; copy what is needed before the next pass().
  static const call* text(const std::string& s) { return legacy_calls::text(calls, s); }
  // The number drawn at height y.
  static float number_at(float y) {
    for (const call& c : calls)
      if (c.what == "number" && c.y == y) return c.a;
    ADD_FAILURE() << "no number at y " << y;
    return -1;
  }
};

TEST_F(LegacyEcam, ABusOfOneTenthIsDarkAndDeafJustAboveItDrawsAndClicks) {
  // The bus has to be above 0.1, not equal to it, both for drawing and for taking clicks.
  struct {
    float volts;
    bool live;
  } cases[] = {{0.1f, false}, {0.1001f, true}};
  for (const auto& c : cases)
    for (int type : {208, 195}) {
      flt[0].ENGN_bat_volt[0] = c.volts;
      nav.mode_ecam = 0;
      // 208's own box, or 195's built-in FCON button.
      if (type == 208)
        pass(208, 1, true, 5, -5);
      else
        pass(195, 1, true, 0, -70);
      // Either click asks for page 2: button 208 does so itself, and on 195 it is the middle of
      // the five built-in buttons, at x -60 + 30 * 2 = 0.
      EXPECT_EQ(nav.mode_ecam, c.live ? 2 : 0) << type << " at " << c.volts;
      EXPECT_EQ(calls.empty(), !c.live) << type << " at " << c.volts;
    }
}

TEST_F(LegacyEcam, AClickLightsItsButtonAtOnceAndAnEarlierButtonInTheNextFrame) {
  nav.mode_ecam = 0;
  pass(206);
  ASSERT_EQ(of("handle").size(), 1u);
  // The box reaches 10 slot units from its centre and its edge counts as inside; the 10.1 tried at
  // the end falls outside.
  pass(208, 1.5f, true, 10, 10);  // on the scaled box's corner
  EXPECT_EQ(nav.mode_ecam, 2);
  // The click is handled before the lamp is drawn, so the handle already appears in this pass.
  ASSERT_EQ(of("handle").size(), 1u);
  EXPECT_EQ(of("handle")[0].charset, 208);
  EXPECT_EQ(of("handle")[0].x, 0);
  EXPECT_EQ(of("handle")[0].y, 0);
  // The next frame: 206 is dark, 208 lit.
  pass(206);
  // Button 206 finds the new page only when it is drawn again, since it had been drawn lit before
  // the click on 208.
  EXPECT_TRUE(of("handle").empty());
  pass(208);
  EXPECT_EQ(of("handle").size(), 1u);
  // Just outside the scaled box nothing changes.
  pass(210, 1.5f, true, 10.1f, 0);
  EXPECT_EQ(nav.mode_ecam, 2);
}

TEST_F(LegacyEcam, OnlyTheFirstFourVariantsHaveButtonsTestedBeforeTheirContentMovesUp) {
  nav.mode_ecam = 3;
  for (int type = 193; type <= 205; type++) {
    const bool built_in = type <= 196;
    // The five buttons are centred at x -60, -30, 0, 30 and 60 and choose pages 0 to 4.
    for (int p = 0; p < 5; p++) {
      nav.mode_ecam = 3;
      // Inside the unshifted box near its lower edge: outside it once the
      // origin has moved 15 up.
      pass(type, 1, true, -60.0f + 30 * p, -78);
      // Button 3 asks for the page already set, so it proves nothing by itself; the other four
      // show that the click was taken.
      EXPECT_EQ(nav.mode_ecam, built_in ? p : 3) << type << " button " << p;
    }
    nav.mode_ecam = 3;
    pass(type);
    ASSERT_FALSE(calls.empty()) << type;
    // Even the first recorded call carries the moved origin, 315 instead of 300, so the shift
    // comes after the button test and before any drawing.
    for (const call& c : calls) EXPECT_EQ(c.origin_y, built_in ? OY + 15 : OY) << type << " " << c.what;
  }
}

TEST_F(LegacyEcam, EachVariantHandsItsEnginesToTheGauges) {
  using g = std::vector<std::vector<float>>;  // type, x, y, engine, ec_type
  // Variants 193, 199 and 203 set their gauges side by side, 6 further right for each engine, and
  // give ec_type 1 to the last engine and 2 to those before it. With four engines on 199, type 311
  // stands at -40, -34, -28 and -22. Variants 196, 198 and 200 use ec_type 1 throughout, and 200
  // places its second engine at +36 instead of -36.
  struct {
    int type, engines;
    g gauges;
  } cases[] = {
      {198, 1, {{295, -36, 30, 0, 1}, {299, -36, -35, 0, 1}}},
      {200, 2, {{297, -36, 30, 0, 1}, {299, -36, -35, 0, 1}, {297, 36, 30, 1, 1}, {299, 36, -35, 1, 1}}},
      {199, 4, {{311, -40, -10, 0, 2}, {313, 22, -10, 0, 2}, {311, -34, -10, 1, 2}, {313, 28, -10, 1, 2},
                {311, -28, -10, 2, 2}, {313, 34, -10, 2, 2}, {311, -22, -10, 3, 1}, {313, 40, -10, 3, 1}}},
      {203, 4, {{311, -60, -10, 0, 2}, {309, 0, -10, 0, 2}, {311, -54, -10, 1, 2}, {309, 6, -10, 1, 2},
                {311, -48, -10, 2, 2}, {309, 12, -10, 2, 2}, {311, -42, -10, 3, 1}, {309, 18, -10, 3, 1}}},
      {193, 2, {{463, -40, -10, 0, 2}, {463, -34, -10, 1, 1}}},
      {196, 1, {{461, -36, 30, 0, 1}, {298, -36, -35, 0, 1}}},
      {205, 4, {}},
      {199, 0, {}},
  };
  for (const auto& c : cases) {
    veh[0].num_engines = c.engines;
    nav.mode_ecam = 0;
    pass(c.type);
    g got;
    // The fields are put back in the order of the table: type, offsets, engine, ec_type.
    for (const call& k : of("gauge")) got.push_back({(float)k.colour, k.x, k.y, k.a, k.b});
    EXPECT_EQ(got, c.gauges) << c.type << " with " << c.engines;
    // On page 0 the custom variant draws nothing at all, even with four engines.
    if (c.type == 205) {
      EXPECT_TRUE(calls.empty());
    }
  }
}

TEST_F(LegacyEcam, TheFlapAndGearBlockReadsTheFlapsAndAllThreeGearParts) {
  veh[0].num_engines = 2;
  flt[0].flap_def[8] = 25;
  flt[0].flap_rat = 0.5f;
  struct {
    float gear[3];
    const char* shown;
    int colour;
  } cases[] = {{{1, 1, 1}, "DOWN", GREEN}, {{0, 0, 0}, " UP ", 47}, {{1, 0.5f, 1}, nullptr, 0}};
  for (const auto& c : cases) {
    // The three gear parts sit at indices 67 to 69. In the last case the middle one is half way,
    // so neither DOWN nor UP may appear.
    for (int k = 0; k < 3; k++) veh[0].gear_deploy[67 + k] = c.gear[k];
    pass(203);
    EXPECT_EQ(number_at(42), 25);
    ASSERT_EQ(of("fill").size(), 1u);
    const call bar = of("fill")[0];
    EXPECT_EQ(std::vector<float>({bar.x, bar.y, bar.a, bar.b}), std::vector<float>({54, 13, 5, 25}));
    ASSERT_NE(text("FLAP"), nullptr);
    ASSERT_NE(text("GEAR"), nullptr);
    const call* g = c.shown ? text(c.shown) : nullptr;
    if (c.shown) {
      ASSERT_NE(g, nullptr) << c.shown;
      EXPECT_EQ(g->colour, c.colour);
      EXPECT_EQ(g->y, -44);
    } else {
      // While the gear is in transit only the two labels FLAP and GEAR are left.
      EXPECT_EQ(texts().size(), 2u);
    }
  }
}

TEST_F(LegacyEcam, TheCustomVariantShowsTheSystemPagesLikeTheOthers) {
  veh[0].num_engines = 2;
  // One value each for fuel, engine speed and a failure, so that the pages compared are not just
  // blank defaults.
  flt[0].m_fuel[0] = 500;
  flt[0].ENGN_N1_[0] = 60;
  flt[0].fail_stat[52] = 6;
  for (int page = 1; page <= 4; page++) {
    nav.mode_ecam = page;
    pass(199);
    // A copy is needed because the next pass() empties `calls`.
    const std::vector<call> other = calls;
    pass(205);
    EXPECT_FALSE(calls.empty()) << page;
    EXPECT_EQ(calls, other) << page;
  }
}

TEST_F(LegacyEcam, TheRotorcraftShowsOnlyItsRowsWhitePageByPage) {
  veh[0].num_engines = 1;
  // The equipment flags are on so that a flap, slat or speedbrake marker, if one were drawn, would
  // add calls and break the row count.
  veh[0].slatEQ = veh[0].flapEQ = veh[0].sbrkEQ = 1;
  // The number of rows on pages 0 to 4. Each row makes two calls, a label and then its value, so
  // page 0 has 18.
  const size_t rows[5] = {9, 8, 8, 8, 6};
  for (int page = 0; page < 5; page++) {
    nav.mode_ecam = page;
    pass(204);
    // Labels and numbers alike go out as text: no gauge, line, fill or marker.
    ASSERT_EQ(calls.size(), 2 * rows[page]) << page;
    for (size_t k = 0; k < calls.size(); k++) {
      const call& c = calls[k];
      EXPECT_EQ(c.what, "text");
      EXPECT_EQ(c.colour, WHITE);
      EXPECT_EQ(c.charset, 110);
      // Both calls of a row share one height, and rows go down by 10 from 40: calls 16 and 17 are
      // row 8, at -40.
      EXPECT_EQ(c.y, 40.0f - 10 * (float)(k / 2)) << page << " row " << k / 2;
      if (k % 2 == 0) {
        EXPECT_EQ(c.x, -70);
        // Labels are padded with blanks to 18 characters.
        EXPECT_EQ(c.s.size(), 18u) << c.s;
      }
    }
  }
  // A page number past the last page draws nothing.
  nav.mode_ecam = 7;
  pass(204);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LegacyEcam, RotorcraftValuesAndTheirPlaces) {
  flt[0].V_msc = 0.05f;         // over a standing rotor: 0.05 / 0.1
  // The fraction is cut off, so 28.7 is shown as 0028.
  flt[0].ENGN_MPR[0] = 28.7f;
  // Negative angles are held at zero: the pylon's -45 shows as 000 and the spindle's -93 as 000.0.
  flt[0].vert_nace_cant_vector[1] = 45;  // pylon at -45
  flt[0].cyclic_elev_command[1] = -3;    // spindle F/A at -3 - 90
  struct {
    int page;
    const char* label;
    std::string value;
    float x;  // where the number starts
  } cases[] = {
      {1, "Mu                ", "0.500", 44},
      {3, "Pylon Angle       ", "000", 50},
      {2, "Spindle F/A       ", "000.0", 44},
      {4, "Manifold Pressure ", "0028", 44},
  };
  for (const auto& c : cases) {
    nav.mode_ecam = c.page;
    pass(204);
    const call* label = text(c.label);
    ASSERT_NE(label, nullptr) << c.label;
    // The value is the call right after its label, which holds because the rows go out as label
    // and value pairs.
    const call& value = *(label + 1);
    EXPECT_EQ(value.s, c.value) << c.label;
    EXPECT_EQ(value.x, c.x) << c.label;
    EXPECT_EQ(value.y, label->y);
  }
  // Page 4: the power and the manifold pressure each under their own label.
  nav.mode_ecam = 4;
  pass(204);
  // With labels and values alternating, row r has its label at index 2 * r, so 4 and 6 are rows 2
  // and 3.
  EXPECT_EQ(texts()[4], "Engine Power-Trq  ");
  EXPECT_EQ(texts()[6], "Manifold Pressure ");
}

TEST_F(LegacyEcam, FuelPageRowsEnduranceAndRange) {
  veh[0].num_engines = 4;
  flt[0].m_fuel[0] = 100, flt[0].m_fuel[1] = 200, flt[0].m_fuel[2] = 300;
  flt[0].V_msc = 100;
  flt[0].m_total = 1000;
  nav.mode_ecam = 1;
  pass(199);
  std::vector<float> ys;
  for (const call& c : of("text")) ys.push_back(c.y);
  // Three tanks and their total come first, then after a gap one flow row for each of the four
  // engines, then endurance at -42, range at -52 and one more row.
  EXPECT_EQ(ys, (std::vector<float>{48, 38, 28, 18, -2, -12, -22, -32, -42, -52, -62}));
  EXPECT_EQ(texts()[3], "FUEL TOT:        LB");
  EXPECT_EQ(texts()[7], "FF #4:           PPH");
  for (const call& c : calls) EXPECT_EQ(c.colour, BLUE);
  // The total is the sum of the three tanks, 600 kg, and not the 1000 kg in m_total.
  EXPECT_FLOAT_EQ(number_at(18), 600 * con.kgstolbs);
  // No flow at all: the floor of 0.000001 kg/s.
  const float endurance = 600 / 0.0036f;
  // The floor keeps the division finite: 0.000001 kg/s is 0.0036 kg/h, which gives about 166,667
  // hours. The tolerance is relative because floats are coarse at that size.
  EXPECT_NEAR(number_at(-42), endurance, endurance * 1e-5f);
  EXPECT_NEAR(number_at(-52), endurance * 100 * con.msctokts, endurance * 100 * con.msctokts * 1e-5f);
  // Flowing: 0.05 kg/s from each of the four engines.
  for (int en = 0; en < 4; en++) flt[0].ENGN_FF_kgs[en] = 0.05f;
  pass(199);
  // Four engines burn 0.2 kg/s together, so 600 kg last 3000 s, or 0.833 hours.
  EXPECT_NEAR(number_at(-42), 600.0f / 0.2f / 3600, 1e-4f);
  // Flow is shown per hour and in pounds: 0.05 * 3600 = 180 kg, about 397 lb.
  EXPECT_NEAR(number_at(-2), 0.05f * con.kgstolbs * 3600, 1e-2f);
}

TEST_F(LegacyEcam, WithoutEnginesNoFuelPageAndOnlyTheLeftFailureColumn) {
  veh[0].num_engines = 0;
  set.battery = 1;
  nav.mode_ecam = 1;
  pass(199);
  EXPECT_TRUE(calls.empty());
  nav.mode_ecam = 4;
  pass(199);
  // The eleven airframe names stay, while the engine column is empty because it has one entry per
  // engine.
  EXPECT_EQ(texts().size(), 11u);
  for (const call& c : calls) EXPECT_EQ(c.x, -68) << c.s;
}

TEST_F(LegacyEcam, FailureNamesTheirColoursAndSkidGear) {
  veh[0].num_engines = 2;
  // One failed entry is enough to turn a name red, even when it is not the first entry behind that
  // name.
  flt[0].fail_stat[18] = 6;  // the second aileron entry
  flt[0].fail_stat[100] = 6;  // oil pressure of engine 2
  for (int skid = 0; skid < 2; skid++) {
    veh[0].is_skid_gear = skid;
    nav.mode_ecam = 4;
    pass(199);
    std::vector<std::string> left, right;
    for (const call& c : of("text")) (c.x == -68 ? left : right).push_back(c.s);
    // The right column goes failure by failure, with all engines under each, not engine by engine.
    EXPECT_EQ(right, (std::vector<std::string>{"ENGINE #1", "ENGINE #2", "OIL PRES #1", "OIL PRES #2",
                                               "REVERSE #1", "REVERSE #2"}));
    EXPECT_EQ(left.size(), skid ? 8u : 11u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "NOSE GEAR"), skid ? 0 : 1);
    // The names below the gear move up with them.
    EXPECT_EQ(text("ANTI-ICE")->y, skid ? -12 : -42);
    EXPECT_EQ(text("AILERONS")->colour, RED);
    EXPECT_EQ(text("ELEVATORS")->colour, DARK_GREY);
    EXPECT_EQ(text("OIL PRES #2")->colour, RED);
    // It is the fourth name of its column, three rows below the top at 48.
    EXPECT_EQ(text("OIL PRES #2")->y, 48 - 30);
  }
}

TEST_F(LegacyEcam, FlightControlBarsAndMarkers) {
  veh[0].flapEQ = 1;
  struct {
    float rat, request;
    int colour;  // 0: no bar
  } flaps[] = {{0.5f, 0.505f, GREEN}, {0.5f, 0.52f, YELLOW}, {0.005f, 0.005f, 0}};
  nav.mode_ecam = 2;
  for (const auto& c : flaps) {
    flt[0].flap_rat = c.rat;
    flt[0].flap_rqst = c.request;
    pass(199);
    // The flap bars are picked out by their width of 44. There are two of them and they have to
    // agree in colour.
    std::vector<int> bars;
    for (const call& f : of("fill"))
      if (f.a == 44) bars.push_back(f.colour);
    const std::vector<int> want = c.colour ? std::vector<int>{c.colour, c.colour} : std::vector<int>{};
    EXPECT_EQ(bars, want) << c.request;
  }
  // Full right stick at size 2: the needle is handed half the offset.
  flt[0].FC_roll = 1, flt[0].FC_hdng = -1, flt[0].FC_ptch = 0;
  pass(199, 2);
  std::vector<std::vector<float>> got;
  for (const call& n : of("needle")) got.push_back({(float)n.colour, n.x, n.y});
  // The marker is centred at x 10 and full travel is 15 to either side, so inputs of 1, -1 and 0
  // give 25, -5 and 10.
  EXPECT_EQ(got, (std::vector<std::vector<float>>{{38, 25, 3}, {38, -5, -8}, {38, 10, -19}}));
  EXPECT_EQ(text("ELEVATOR")->a, 99);
}

TEST_F(LegacyEcam, HydraulicBandAndPumps) {
  nav.mode_ecam = 3;
  veh[0].num_engines = 2;
  pass(199);
  std::vector<int> band;
  // Only the lines starting at height 8 form the pressure band; the vector also fixes the order in
  // which its colours are drawn.
  for (const call& l : of("line"))
    if (l.y == 8) band.push_back(l.colour);
  EXPECT_EQ(band, (std::vector<int>{RED, YELLOW, GREEN}));
  // With two engines each pump follows its own engine, red at N1 5 and dark grey at 50. With one
  // engine both pumps follow the first, so the 50 left in the second slot does not help pump 2.
  // Without engines, or with engine type 7, neither pump turns red even at N1 0.
  struct {
    int engines, kind;
    float n1[2];
    int pump1, pump2;
  } cases[] = {
      {2, 0, {5, 50}, RED, DARK_GREY},      {2, 0, {50, 5}, DARK_GREY, RED},
      {1, 0, {5, 50}, RED, RED},            {1, 0, {50, 0}, DARK_GREY, DARK_GREY},
      {0, 0, {0, 0}, DARK_GREY, DARK_GREY}, {2, 7, {0, 0}, DARK_GREY, DARK_GREY},
  };
  for (const auto& c : cases) {
    veh[0].num_engines = c.engines;
    veh[0].engn_type[0] = c.kind;
    flt[0].ENGN_N1_[0] = c.n1[0], flt[0].ENGN_N1_[1] = c.n1[1];
    // Keeps the bus above the 0.1 gate, or the page would be blank and the label lookups below
    // would find nothing.
    flt[0].ENGN_bat_volt[0] = 1;
    pass(199);
    EXPECT_EQ(text("HYDRAULIC PUMP 1")->colour, c.pump1) << c.engines << " " << c.n1[0];
    EXPECT_EQ(text("HYDRAULIC PUMP 2")->colour, c.pump2) << c.engines << " " << c.n1[1];
  }
  // The last case of the loop is still set, so the ram air turbine is the only thing that differs
  // from the pass before.
  rel.RAT_on = 1;
  rel.hyd_rat = 1;
  pass(199);
  EXPECT_EQ(text("RAM AIR TURBINE ON")->colour, YELLOW);
  EXPECT_EQ(of("needle")[0].x, 62);
  EXPECT_EQ(of("needle")[1].y, -18);
}

}  // namespace
