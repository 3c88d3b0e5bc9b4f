// load_plane on the designs the build writes into the data tree (the tests
// run from its root): the default when a design cannot be read, the fatal
// end when the default cannot be either, and the trainer's build-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"


namespace {

class LoadPlane : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int p = 0; p < ACF_COUNT; p++) acf_test::reset(p);
    app_path = std::filesystem::current_path().string() + "/";
    afl_path = app_path + "Airfoils:";
    acf_path = app_path + "Aircraft:";
    wav_path = app_path + "Resources:sounds:";  // a design's load fills its sound slots
    std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kTrainerPath);
    std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Trainer Four.acf");
    set.numacf = 1;
    testkit::clear_alerts();
  }
  static void aim(int p, const std::string& relative) {
    std::snprintf(veh[p].path, sizeof veh[p].path, "%s", (app_path + relative).c_str());
  }
  static float line_value(const std::string& text, const std::string& key, std::size_t from = 0) {
    const std::size_t at = text.find(key, from);
    if (at == std::string::npos) return NAN;
    return std::stof(text.substr(at + key.size(), 10));
  }
};

TEST_F(LoadPlane, TheTrainersBuildUp) {
  aim(0, aircraft_designs::kTrainerPath);
  acf_test::printout out;
  EXPECT_EQ(load_plane(0), 1);
  const std::string text = out.take();
  if (std::getenv("AVIORA_SHOW_PRINTOUT")) std::fwrite(text.data(), 1, text.size(), stdout);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  const veh_struct& v = veh[0];
  EXPECT_STREQ(v.name, "Trainer Four.acf");
  EXPECT_EQ(v.is_ga, 1);
  // The inner and outer panels of each side join into one wing.
  EXPECT_NE(text.find("TO FORM ONE CONTINUOUS WING!"), std::string::npos);
  for (const char* wing : {"Left Wing 1:", "Right Wing 1:", "Left Wing 2:", "Right Wing 2:"}) {
    const std::size_t from = text.find(std::string("Build-Up for ") + wing);
    ASSERT_NE(from, std::string::npos) << wing;
    EXPECT_NEAR(line_value(text, "After any wing-joining, our semi-length        is ", from), 5.50f, 0.005f) << wing;
    // From the joined root and tip chords, 2 x 5.5 / ((1.63 + 1.05) / 2).
    EXPECT_NEAR(line_value(text, "After any wing-joining, our aspect ratio       is ", from), 8.21f, 0.005f) << wing;
  }
  EXPECT_NEAR(v.discarea[0], 3.14159265f * 0.95f * 0.95f, 0.002f);
  EXPECT_NEAR(line_value(text, "TOTAL DISC AREA="), 2.835f, 0.0005f);
  const float roll = std::sqrt(v.Jzz_unitmass), pitch = std::sqrt(v.Jxx_unitmass), yaw = std::sqrt(v.Jyy_unitmass);
  EXPECT_GE(pitch, 1.4f);
  EXPECT_LE(pitch, 2.8f);
  EXPECT_GE(roll, 1.3f);
  EXPECT_LE(roll, 1.7f);
  EXPECT_GE(yaw, 1.8f);
  EXPECT_LE(yaw, 3.2f);
  EXPECT_GT(line_value(text, "So you could say the static margin is "), 0.0f);
  // Complete: through the static margin, six lines per body.
  EXPECT_NE(text.find("The longitudinal centroid of the "), std::string::npos);
  EXPECT_NE(text.find("Final combined results:\n"), std::string::npos);
  EXPECT_NE(text.find("DOWNWASH SITUATION:"), std::string::npos);
  EXPECT_GT(flt[0].m_fuel[0], 0.0f);
  EXPECT_GT(v.est_Vs_msc, 20.0f);
  EXPECT_LT(v.est_Vs_msc, 35.0f);
}

TEST_F(LoadPlane, AMissingFileGivesTheDefault) {
  aim(0, "Aircraft:Nowhere:Missing.acf");
  acf_test::printout out;
  EXPECT_EQ(load_plane(0), 0);
  EXPECT_STREQ(veh[0].name, "Trainer Four.acf");
  const std::string text = out.take();
  EXPECT_NE(text.find("Simulating " + app_path + aircraft_designs::kTrainerPath + "\n"), std::string::npos);
  EXPECT_EQ(testkit::alerts().size(), 0u);  // without a message
}

// The default is needed to start: missing, it names the 'Aircraft' folder
// and the path looked at; damaged, the reader's message comes once and the
// fatal alert does not contradict it.
TEST_F(LoadPlane, AMissingOrDamagedDefaultIsFatal) {
  const std::string dir = std::filesystem::absolute(fixtures::test_folder()).string() + "/";
  const std::string whole = fixtures::read_file(app_path + "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  ASSERT_GT(whole.size(), 1000u);
  std::filesystem::create_directories(dir + "Aircraft/Heavy Metal");
  fixtures::write_file(dir + "Aircraft/Heavy Metal/Cut.acf", whole.substr(0, whole.size() / 2));
  fixtures::write_file(dir + "Aircraft/Heavy Metal/Noise.acf", std::string(whole.size(), '\x5a'));
  app_path = dir;
  const struct {
    const char* def;  // the default, relative to the program folder
    bool ask_default;  // the default itself was asked for
    const char* first;
    size_t messages;
  } cases[] = {
      {"Aircraft:Nowhere:Default.acf", false, "is missing from the 'Aircraft' folder", 0},
      {"Aircraft:Nowhere:Default.acf", true, "is missing from the 'Aircraft' folder", 0},
      {"Aircraft:Heavy Metal:Cut.acf", false, "could not be read", 1},
      {"Aircraft:Heavy Metal:Cut.acf", true, "could not be read", 1},
      {"Aircraft:Heavy Metal:Noise.acf", true, "could not be read", 0},  // not a design at all
  };
  for (const auto& c : cases) {
    std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", c.def);
    aim(0, c.ask_default ? c.def : "Aircraft:Nowhere:Missing.acf");
    testkit::clear_alerts();
    EXPECT_THROW(load_plane(0), XException) << c.def;
    ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1) << c.def;
    EXPECT_EQ(testkit::alerts().size(), c.messages + 1) << c.def;
    const alert_record& a = testkit::alerts().back();
    EXPECT_NE(a.line[0].find(c.first), std::string::npos) << a.line[0];
    std::string shown = dir + c.def;
    for (size_t k = dir.size(); k < shown.size(); k++)
      if (shown[k] == ':') shown[k] = '/';
    EXPECT_EQ(a.line[1], shown);
    EXPECT_NE(a.line[3].find("'Aircraft' folder"), std::string::npos);
    if (c.messages) {
      // The reader's message names the same file, once.
      EXPECT_NE(testkit::alerts()[0].line[1].find("Heavy Metal"), std::string::npos);
    }
  }
}

TEST_F(LoadPlane, SlotCountFailuresAndSilentOtherSlots) {
  set.numacf = 2;
  aim(5, aircraft_designs::kTrainerPath);
  std::memset(flt[5].fail_stat, 6, sizeof flt[5].fail_stat);  // everything failed before
  acf_test::printout out;
  EXPECT_EQ(load_plane(5), 1);
  EXPECT_EQ(set.numacf, 6);
  EXPECT_EQ(flt[5].fail_stat[130], 0);
  EXPECT_GT(veh[5].AR[8], 1.0f);  // parts counted as present again
  EXPECT_EQ(out.take(), "");
  aim(0, aircraft_designs::kTrainerPath);
  load_plane(0);
  EXPECT_EQ(set.numacf, 6);
}

TEST_F(LoadPlane, TwoLoadsWriteTheSameBytes) {
  acf_test::printout out;
  aim(0, aircraft_designs::kTrainerPath);
  load_plane(0);
  const std::string first = out.take();
  aim(0, aircraft_designs::kTrainerPath);
  load_plane(0);
  EXPECT_EQ(out.take(), first);
}

TEST_F(LoadPlane, ABodyWithoutFrontalAreaFallsBackToTheDefault) {
  // A program folder of the test's own: the trainer as the default, and the
  // trainer saved again with one body squashed flat.
  const std::string run = app_path;
  const std::string dir = std::filesystem::absolute(fixtures::test_folder()).string() + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "Aircraft/General Aviation/Trainer Four");
  std::filesystem::create_directories(dir + "Aircraft/Test Flat");
  std::filesystem::copy_file(run + "Aircraft/General Aviation/Trainer Four/Trainer Four.acf",
                             dir + "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  app_path = dir;
  acf_path = dir + "Aircraft:";
  aim(0, aircraft_designs::kTrainerPath);
  ASSERT_EQ(IO_acf(ACF_IO_READ, 0, 0), 1);
  int body = -1;
  for (int part = 44; part <= 66 && body < 0; part++)
    if (veh[0].part_eq[part]) body = part;
  ASSERT_GE(body, 0);
  for (int s = 0; s < 20; s++)
    for (int k = 0; k < 18; k++) veh[0].body_X[body][s][k] = 0.0f;
  const std::string rel = "Aircraft:Test Flat:Flat.acf";
  aim(0, rel);
  std::snprintf(veh[0].name, sizeof veh[0].name, "Flat.acf");
  ASSERT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 1);
  testkit::clear_alerts();

  aim(0, rel);
  EXPECT_EQ(load_plane(0), 0);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  const alert_record& a = testkit::alerts().back();
  EXPECT_EQ(a.line[0], "I have found a body with no frontal area!. This is bad news for the math engine!");
  EXPECT_EQ(a.line[2], "Flat.acf");
  EXPECT_EQ(a.line[3], stl.text[820 + body]);
  EXPECT_STREQ(veh[0].name, "Trainer Four.acf");

  // The same fault in the default itself ends the program.
  std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", rel.c_str());
  std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Flat.acf");
  testkit::clear_alerts();
  aim(0, rel);
  EXPECT_THROW(load_plane(0), XException);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  app_path = run;
  std::filesystem::remove_all(dir);
}

// The size the geometry build gives the trainer: its wing tip's distance
// from the centre line, as the design enters it (feet in the file).
using AircraftGeometry = LoadPlane;

TEST_F(AircraftGeometry, TheTrainersHalfWidthIsItsWingTip) {
  aim(0, aircraft_designs::kTrainerPath);
  ASSERT_EQ(load_plane(0), 1);
  static veh_struct design;
  std::memset(static_cast<void*>(&design), 0, sizeof design);
  aircraft_designs::build_trainer(design);
  float tip = 0.0f;
  for (int en = 8; en <= 15; en++) {
    if (!design.part_eq[en]) continue;
    const float d = design.dihed1[en] * con.degtorad, sw = design.sweep1[en] * con.degtorad;
    const float side = (en % 2 == 0) ? -1.0f : 1.0f;  // left parts are the even ones
    const float x = design.Xarm[en] + side * design.semilen_SEG[en] * std::cos(sw) * std::cos(d);
    tip = std::max(tip, std::fabs(x) * acf_test::FT);
  }
  EXPECT_NEAR(veh[0].size_x, tip, 0.01f);
  EXPECT_NEAR(veh[0].size_tot, std::sqrt(veh[0].size_x * veh[0].size_x + veh[0].size_z * veh[0].size_z), 1e-4f);
}

// The paints the build writes beside every generated design: 24-bit
// bitmaps of the sheets' sizes, magenta where no part is painted, the
// gear's colours in the first 16 columns.
using PaintFiles = LoadPlane;

TEST_F(PaintFiles, EveryGeneratedDesignHasItsPaints) {
  auto bytes_of = [](const std::string& path) -> std::string {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    std::string b;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.append(buf, n);
    std::fclose(f);
    return b;
  };
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    std::string stem = app_path + d.path;
    stem.resize(stem.size() - 4);
    for (char& c : stem)
      if (c == ':') c = '/';
    const std::string paint = bytes_of(stem + "_paint.bmp"), paint2 = bytes_of(stem + "_paint2.bmp");
    EXPECT_EQ(paint.size(), 3145782u) << d.path;
    EXPECT_EQ(paint2.size(), 786486u) << d.path;
    if (paint.size() != 3145782u) continue;
    EXPECT_EQ(paint.substr(54 + 16 * 3, 3), std::string("\xff\x00\xff", 3)) << d.path << ": the first row is unpainted";
    EXPECT_NE(paint.substr(54, 3), std::string("\xff\x00\xff", 3)) << d.path << ": the corner holds the tyres' rubber";
  }
  std::string lit = app_path + aircraft_designs::kDefaultPath;
  lit.resize(lit.size() - 4);
  for (char& c : lit)
    if (c == ':') c = '/';
  EXPECT_EQ(bytes_of(lit + "_paint_LIT.bmp").size(), 3145782u);
  EXPECT_FALSE(bytes_of(app_path + "Resources/bitmaps/world/overlays/prop_disc.bmp").empty());
}

}  // namespace
