// The host callbacks: coordinates, menus, versions, language, commands,
// textures, graphics state, the aircraft drawing and the refusal of calls a
// plug-in gets wrong.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_alert_window.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/plugins/host_callbacks.h"
#include "simulator/ui/set_struct.h"

namespace {

// What the wrapped joystick buttons and the aircraft drawing saw.
std::vector<std::string> joy;
// Values are copied while the draw call runs, because AVDrawPlane puts the records back before it
// returns and a later look at flt or veh would show the old ones. gear, thro3 and tac7 each sample
// one element (69, 3 and 7) of a longer array.
struct drawn {
  int p, type;
  float dat_x, the, flap, spoiler, gear, thro3, tac7, yoke_roll;
  int nav_lite;
};
std::vector<drawn> draws;

}  // namespace

extern "C" {
// The name is the linker's --wrap prefix followed by the mangled form of JOY_press_one(int), so
// calls to that function land here. extern "C" keeps the compiler from mangling it a second time;
// a changed signature needs a changed name.
void __wrap__Z13JOY_press_onei(int f) { joy.push_back("press " + std::to_string(f)); }
void __wrap__Z16JOY_press_alwaysi(int f) { joy.push_back("hold " + std::to_string(f)); }
void __wrap__Z15JOY_release_onei(int f) { joy.push_back("release " + std::to_string(f)); }
void __wrap__Z18JOY_release_alwaysi(int f) { joy.push_back("let go " + std::to_string(f)); }
// Left empty so that it changes nothing in the flight record, which the drawing test compares byte
// for byte.
void __wrap__Z17update_def_anglesi(int) {}
void __wrap__Z13plot_plane_3Dii(int p, int type) {
  const flt_struct& f = flt[p];
  draws.push_back({p, type, f.dat_x, f.the, f.flap_rat, veh[p].spo1_up, veh[p].gear_deploy[69],
                   f.CONT_thro_ref[3], f.POINT_tac_rad[7], f.FC_roll, f.nav_lite});
}
}

namespace {

TEST(PluginCallbacks, WorldToLocalAndBackOnTheRegionFrame) {
  env.planet = 0;
  env.lat_sou = 46.0f;
  env.lon_wes = -124.0f;
  con.planet_rad = 6378145.0f;
  // The frame's origin is offset from the region's south-west corner by these amounts, so this
  // point must come out as 0, 0, 0.
  const double lat0 = 46.0 + lat_secs_os[0], lon0 = -124.0 + lon_secs_os[0];
  // y is up and north is -z, on a plane touching the globe at the origin. One degree north gives z
  // = -6378145 * sin(1 degree) = -111313.98, and y = -6378145 * (1 - cos(1 degree)) = -971.42, the
  // drop of the globe below that plane.
  const struct {
    double lat, lon, alt, x, y, z;
  } cases[] = {{lat0, lon0, 0.0, 0.0, 0.0, 0.0},
               {lat0, lon0, 1.0, 0.0, 1.0, 0.0},
               {lat0 + 1.0, lon0, 0.0, 0.0, -971.42, -111313.98}};
  for (const auto& c : cases) {
    double x, y, z;
    AVWorldToLocal(c.lat, c.lon, c.alt, &x, &y, &z);
    EXPECT_NEAR(x, c.x, 1e-3);
    // The two far values are written to two decimals, so they can only be held to half a
    // hundredth; the others are exact.
    EXPECT_NEAR(y, c.y, c.y == -971.42 ? 0.005 : 1e-3);
    EXPECT_NEAR(z, c.z, c.z == -111313.98 ? 0.005 : 1e-3);
    double la, lo, al;
    // Converts the computed x, y, z and not the rounded table values, which is what lets the
    // tolerance be as tight as 1e-9 degrees.
    AVLocalToWorld(x, y, z, &la, &lo, &al);
    EXPECT_NEAR(la, c.lat, 1e-9);
    EXPECT_NEAR(lo, c.lon, 1e-9);
    EXPECT_NEAR(al, c.alt, 1e-6);
  }
  double x, y, z;
  AVWorldToLocal(lat0, lon0 + 0.5, 0.0, &x, &y, &z);
  EXPECT_GT(x, 0.0) << "east is +x";
}

TEST(PluginCallbacks, MenuItemCodesAreUniqueForItemsZeroToNinetyNine) {
  // The accepted codes fit -(menu * 100 + item + 2): 1220 and 99 give -122101, and 1221 and 0 give
  // -122102. Item 100 of menu 1220 would also give -122102, so it has to be refused. The formula
  // never yields -1 for a valid pair, which leaves that value free to mean refusal.
  const struct {
    int menu, item, code;
  } cases[] = {{1220, 0, -122002}, {1220, 99, -122101}, {1221, 0, -122102},
               {1220, 100, -1},    {1520, 0, -1},       {-1, 0, -1}};
  testkit::logged([&] {
    for (const auto& c : cases) EXPECT_EQ(AVAppendMenu(c.menu, c.item, "Item", 1), c.code) << c.menu << " " << c.item;
  });
  // a title the menu cannot hold is refused, not the end of the program
  testkit::logged([] { EXPECT_EQ(AVAppendMenu(1220, 1, std::string(40, 'T').c_str(), 1), -1); });
  // A refusal must leave the menu table as it was, so the slots of the over-long title and of item
  // 100 stay empty.
  EXPECT_TRUE(stl.item_name[1220][1].empty());
  EXPECT_EQ(stl.item_name[1220][99], "Item");
  EXPECT_TRUE(stl.item_name[1220][100].empty());
}

TEST(PluginCallbacks, VersionsAndLanguages) {
  // Major number times 100 plus the two decimals, whatever text stands around it: 10.02 gives
  // 1002. Text without a number gives 0.
  const struct {
    const char* text;
    int version;
  } texts[] = {{"Solvanes 7.50, by the developers", 750}, {"7.40", 740}, {"v10.02", 1002}, {"none", 0}};
  for (const auto& t : texts) EXPECT_EQ(AV_version_from_text(t.text), t.version) << t.text;
  int version = 0, host = 0;
  AVGetVersions(&version, &host);
  EXPECT_EQ(version, AV_version_from_text(ALERT_startup_credit));
  // Without this the comparison above would also pass if the credit held no number, with 0 on both
  // sides.
  EXPECT_GT(version, 700);
  EXPECT_EQ(host, 1);
  // The plug-in's language code is the program's index plus one; indexes outside 0 to 5 give 0.
  const int langs[][2] = {{-1, 0}, {0, 1}, {2, 3}, {5, 6}, {6, 0}};
  for (const auto& l : langs) {
    mnw.lang = l[0];
    EXPECT_EQ(AVGetLanguage(), l[1]) << l[0];
  }
}

TEST(PluginCallbacks, ButtonListsStopAtZeroAndSkipNumbersWithoutAButton) {
  // 5 and 7 translate to buttons 6 and 8, 200 and -3 have no button and are passed over, and the 0
  // ends the list before 9 is reached.
  int list[] = {5, 200, -3, 7, 0, 9};
  joy.clear();
  AVCommandButtonPress(list, 0, 0);
  EXPECT_EQ(joy, (std::vector<std::string>{"press 6", "press 8"}));
  // 93 translates to button 85 while 5 gave 6, so the translation is not a fixed offset.
  int one[] = {93, 0};
  const struct {
    int up, repeating;
    const char* want;
  } kinds[] = {{0, 1, "hold 85"}, {1, 0, "release 85"}, {1, 1, "let go 85"}};
  for (const auto& k : kinds) {
    joy.clear();
    AVCommandButtonPress(one, k.up, k.repeating);
    EXPECT_EQ(joy, std::vector<std::string>{k.want});
  }
}

TEST(PluginCallbacks, DrawingAnAircraftPutsBackEveryValueItReplaced) {
  flt_struct& f = flt[2];
  veh_struct& v = veh[2];
  // Mostly distinct, nonzero values, so that a field left overwritten or cleared shows up in the
  // comparison at the end.
  f.dat_x = 11.5f, f.dob_x = 12.25, f.the = 3.0f, f.psi = 4.0f, f.phi = 5.0f, f.flap_rat = 0.3f;
  f.sbrk_rat = 0.1f, f.slat_rat = 0.2f, f.swdi_rat = 0.4f, f.FC_roll = -0.5f, f.FC_ptch = 0.25f;
  for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.1f * e, f.POINT_tac_rad[e] = 100.0f + e;
  f.nav_lite = 0, f.lan_lite = 0;
  for (int g = 67; g < 72; g++) v.gear_deploy[g] = 0.5f;
  v.spo1_up = 7.0f;
  const flt_struct f_before = f;
  const veh_struct v_before = v;

  // The first member is the size of the state in bytes: an int and ten floats make 44, so every
  // field counts.
  AVLMPlaneDrawState_t st = {44, 1.0f, 0.75f, 20.0f, 0.5f, 0.6f, 0.7f, 0.9f, 0.1f, 0.2f, 0.3f};
  draws.clear();
  AVDrawPlane(2, 100.0f, 200.0f, 300.0f, 10.0f, 20.0f, 30.0f, 0, &st);
  // 12 bytes end after the second float. The 5s lie beyond that and must not reach the drawing.
  AVLMPlaneDrawState_t short_state = {12, 1.0f, 0.75f, 20.0f, 5, 5, 5, 5, 5, 5, 5};
  AVDrawPlane(2, 100.0f, 200.0f, 300.0f, 10.0f, 20.0f, 30.0f, 1, &short_state);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].type, 0);
  EXPECT_EQ(draws[0].dat_x, 100.0f);
  EXPECT_EQ(draws[0].the, 10.0f);
  EXPECT_EQ(draws[0].flap, 0.75f);
  EXPECT_EQ(draws[0].spoiler, 20.0f);
  EXPECT_EQ(draws[0].gear, 1.0f);
  EXPECT_EQ(draws[0].thro3, 0.9f);
  EXPECT_EQ(draws[0].tac7, 20.0f);
  EXPECT_EQ(draws[0].yoke_roll, 0.3f);
  // It was 0 before the call, so the light is on only for the drawing.
  EXPECT_EQ(draws[0].nav_lite, 1);
  // a 12-byte state: gear and flaps only, every later field 0
  EXPECT_EQ(draws[1].type, 2);
  EXPECT_EQ(draws[1].gear, 1.0f);
  EXPECT_EQ(draws[1].flap, 0.75f);
  EXPECT_EQ(draws[1].spoiler, 0.0f);
  EXPECT_EQ(draws[1].thro3, 0.0f);

  // Comparing whole records also catches a change to a field this test never names.
  EXPECT_EQ(std::memcmp(&f, &f_before, sizeof f), 0) << "the flight record as it was";
  EXPECT_EQ(std::memcmp(&v, &v_before, sizeof v), 0) << "the design record as it was";
}

TEST(PluginCallbacks, CallsOutsideWhatACallbackServesDoNothingAndAreLoggedOnce) {
  draws.clear();
  std::string long_text(600, 'x');
  float red[3] = {1, 0, 0};
  int w = 0, h = 0;
  char path[500] = "unchanged";
  const std::string log = testkit::logged([&] {
    EXPECT_EQ(AVGetTexture(3), -1);
    EXPECT_EQ(AVGetTexture(-1), -1);
    AVDrawString(red, 10, 10, long_text.data(), nullptr, 0);
    // Font 18 is one past the last; font 17 is asked for below and must answer.
    AVDrawString(red, 10, 10, path, nullptr, 18);
    AVGetFontDimensions(-1, &w, &h, nullptr);
    AVDrawPlane(10, 0, 0, 0, 0, 0, 0, 0, nullptr);
    AVDrawPlane(0, NAN, 0, 0, 0, 0, 0, 0, nullptr);
    AVGetPlaneName(-1, path, nullptr);
    EXPECT_EQ(AVCreateMenu(0, 0, long_text.c_str()), -1);
    AVBindTexture2d(5, 4);
  });
  // A refused call leaves the caller's output variables untouched.
  EXPECT_EQ(w, 0);
  EXPECT_TRUE(draws.empty());
  EXPECT_STREQ(path, "unchanged");
  // each callback a line at most, though AVGetTexture and AVDrawString were refused twice
  for (const char* name : {"AVGetTexture", "AVDrawString", "AVGetFontDimensions", "AVDrawPlane",
                           "AVGetPlaneName", "AVCreateMenu", "AVBindTexture2d"}) {
    const std::string line = std::string("Plug-in call refused: ") + name + ":";
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << name << "\n" << log;
    // When the line is missing, at + 1 wraps round to 0 and this check passes, so the check above
    // is the one that reports it.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << name << "\n" << log;
  }
  AVGetFontDimensions(17, &w, &h, nullptr);
  EXPECT_EQ(w, 14);
  EXPECT_EQ(h, 11);
}

// Counts a plug-in passes are held to what can be drawn: a field of 1e8
// digits or decimals, or 1e8 texture names, is refused at once (the frame
// would otherwise loop over each), with a line per callback.
TEST(PluginBounds, CountsBeyondWhatCanBeDrawnAreRefusedAtOnce) {
  float red[3] = {1, 0, 0};
  // Starting at -1 makes any name written by a refused call visible.
  int ids[2] = {-1, -1};
  const std::string log = testkit::logged([&] {
    AVDrawNumber(red, 10, 10, 1.0, 100000000, 0, 0, 0);
    AVDrawNumber(red, 10, 10, 1.0, 5, 100000000, 0, 0);
    AVDrawNumber(red, 10, 10, 1.0, -1, 0, 0, 0);
    AVDrawNumber(red, 10, 10, NAN, 5, 0, 0, 0);
    AVGenerateTextureIDs(ids, 100000000);
    AVGenerateTextureIDs(ids, -5);
  });
  EXPECT_EQ(ids[0], -1);
  // Only the first refusal of a callback is logged, so the expected text belongs to the first bad
  // call of each; reordering the calls above changes it.
  EXPECT_NE(log.find("Plug-in call refused: AVDrawNumber: digits 100000000 outside 0..64"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Plug-in call refused: AVGenerateTextureIDs: count 100000000 outside 0..4096"),
            std::string::npos)
      << log;
  // one line for each callback within the second
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

// Numbers no field can hold, and fields wider than any the drawers have, are
// drawn in the drawers' short form (or as many places as they have), never
// reaching a conversion of an infinite quotient. A NaN is refused unseen.
TEST(PluginDrawBounds, HugeValuesAndFieldsDrawInTheShortForm) {
  float red[3] = {1, 0, 0};
  const struct {
    double value;
    int digits, decimals;
  } cases[] = {{1e30, 5, 0},      {1e30, 40, 30},    {1e30, 64, 64},    {INFINITY, 40, 30},
               {-INFINITY, 5, 2}, {-1e30, 40, 0},    {123.0, 40, 0},    {1.0, 11, 11},
               {DBL_MAX, 12, 0},  {-DBL_MAX, 64, 64}};
  for (int font : {0, 4}) {  // the frame's number drawer; the legacy panel's bounds its own
    for (const auto& c : cases) {
      gl_record::start();
      const std::string log =
          testkit::logged([&] { AVDrawNumber(red, 10, 10, c.value, c.digits, c.decimals, 1, font); });
      // An empty log means the value was accepted, infinities included; a refusal would have
      // written a line.
      EXPECT_EQ(log, "") << c.value << " in " << c.digits << "." << c.decimals << ", font " << font;
      // Each character is a quad of four vertices, so the count is the number of characters drawn.
      size_t quads = 0;
      for (const auto& prim : gl_record::got().prims)
        if (prim.mode == GL_QUADS) quads += prim.v.size() / 4;
      // sign, eleven places, point and three commas at the most
      EXPECT_GE(quads, 5u) << c.value << ", font " << font;
      EXPECT_LE(quads, 16u) << c.value << " in " << c.digits << "." << c.decimals << ", font " << font;
    }
  }
  gl_record::start();
  testkit::logged([&] { AVDrawNumber(red, 10, 10, NAN, 40, 30, 0, 0); });
  EXPECT_TRUE(gl_record::got().prims.empty());
}

// The window stays open from one test to the next, so GL state left by one is still there for the
// following one.
class PluginCallbacksGL : public ::testing::Test {
 protected:
  // one window for the tests of the suite
  void SetUp() override { TESTKIT_NEED_WINDOW(OS_window_exists() || testkit::open_window(640, 480)); }
};

TEST_F(PluginCallbacksGL, TextureNamesAreTheFirstFreeFrom9142AndNotReserved) {
  // Binding an unused name creates the texture object, which is why 9143 is missing from the names
  // expected below.
  glBindTexture(GL_TEXTURE_2D, 9143);  // a texture now
  int a[3], b[3];
  AVGenerateTextureIDs(a, 3);
  // Nothing has bound the first three names, so they are still free and come back again.
  AVGenerateTextureIDs(b, 3);
  EXPECT_EQ(std::vector<int>(a, a + 3), (std::vector<int>{9142, 9144, 9145}));
  EXPECT_EQ(std::vector<int>(b, b + 3), std::vector<int>(a, a + 3));
  glBindTexture(GL_TEXTURE_2D, 0);
}

TEST_F(PluginCallbacksGL, ARepeatedGraphicsStateSwitchesNothing) {
  ren.num_tex_units = 2;
  // Brings GL to a known state before recording starts, so that the second, equal call has nothing
  // left to switch.
  AVSetGraphicsState(1, 1, 1, 1, 1, 1, 1);
  gl_record::start();
  AVSetGraphicsState(1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(gl_record::got().enables, 0);
  EXPECT_EQ(gl_record::got().disables, 0);
  GLboolean mask = GL_FALSE;
  // The depth mask is not set through glEnable or glDisable, so the counters cannot show it and GL
  // is asked directly.
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_EQ(mask, GL_TRUE);
  AVSetGraphicsState(0, 0, 0, 0, 0, 0, 0);
  // A real change must still get through; remembering the last state too eagerly would leave this
  // at 0.
  EXPECT_GT(gl_record::got().disables, 0);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

}  // namespace
