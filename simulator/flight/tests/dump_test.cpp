// The cycle dump's lines of one sub-step, byte for byte against files kept
// beside the test: the header, ground-effect heights, JATO's running totals,
// the gear drag's totals, the added masses, one ground contact with its gear
// totals and the grand totals; then a propeller's and a rotor's disc, ring
// and moment lines, and the stability report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hl_types.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

namespace {

std::string read_all(std::FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  return s;
}

// What `run` writes to the dump stream.
template <class F>
std::string captured(F run) {
  std::FILE* f = std::tmpfile();
  if (!f) return "";
  std::FILE* saved = cyc;
  cyc = f;
  run();
  std::fflush(f);
  std::string s = read_all(f);
  cyc = saved;
  std::fclose(f);
  return s;
}

std::string kept(const std::string& name) {
  const std::string path = std::string(FM_TEST_SOURCE_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream want;
  want << in.rdbuf();
  return want.str();
}

void keep_if_asked(const std::string& name, const std::string& got) {
  if (std::getenv("FM_WRITE_GOLDEN"))
    std::ofstream(std::string(FM_TEST_SOURCE_DIR) + "/" + name, std::ios::binary) << got;
}

std::string dump_of_one_frame() {
  fm_harness::init();
  veh_struct& v = veh[0];
  v.m_empty = 900.0f;
  v.m_max = 1100.0f;
  v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 1.5f;
  v.part_eq[8] = 1;
  v.els[8] = 4;
  v.element_len[8] = 1.25f;
  v.lat_sign[8] = -1.0f;
  v.Yarm[8] = -0.4f;
  v.average_MAC[8] = 1.5f;
  v.semilen_JND[8] = 5.0f;
  v.AR[8] = 6.7f;  // as the build-up leaves a wing: an aspect ratio and span efficiency
  v.e[8] = 0.8f;
  flt[0].cos_act_sweep[8] = flt[0].cos_act_dihed[8] = 1.0f;
  v.num_tanks = 2;
  v.tank_X[0] = -1.5f;
  v.tank_X[1] = 1.5f;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 40.0f;
  v.jato_thrust = 4000.0f;
  v.jato_theta = 10.0f;
  v.jato_Y = -0.3f;
  v.jato_Z = 1.0f;
  set.jato_on = 1;
  flt[0].jato_left = 5.0f;
  v.tire_radius[67] = 0.25f;
  v.tire_mi[67] = 0.3f;
  fm_harness::place(0.0, 1.5, 0.0, 0, 0, 0, 0, 0, -20.0f);

  std::FILE* f = std::tmpfile();
  if (!f) return "";
  std::FILE* saved = cyc;
  cyc = f;
  mnw.cyc_out = 1;
  fm_harness::frame(0.04f);  // only sub-step 0 is dumped
  mnw.cyc_out = 1;
  float steer = 0.0f;
  handle_contact_point(0, 67, 0, 0, 0.5f, 0, 0.02f, 1.0f, -0.5f, -1.1f, 0, 0.8f, 60000.0f, &steer, 0, -20.0f, -1.2f, 0,
                       0.56f, 3000.0f);
  mnw.cyc_out = 0;
  std::fflush(f);
  std::string s = read_all(f);
  cyc = saved;
  std::fclose(f);
  return s;
}

TEST(CycleDump, LinesOfOneSubStepMatchTheKeptFile) {
  const std::string got = dump_of_one_frame();
  ASSERT_FALSE(got.empty());
  keep_if_asked("cycle_dump.golden", got);
  EXPECT_EQ(got, kept("cycle_dump.golden"));

  // Every rule and running-total title is 100 bytes wide.
  std::istringstream lines(got);
  int titled = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("\xA5\xA5\xA5RUNNING", 0) == 0 || line == std::string(100, '\xA5')) {
      EXPECT_EQ(line.size(), 100u) << line;
      titled++;
    }
  }
  // JATO's, the gear drag's and the contact's reports and one after each of
  // the wing's four elements: three rules and a title each; two rules in each
  // element's header; four in the dump's header and two in the grand totals.
  EXPECT_EQ(titled, 7 * 4 + 4 * 2 + 4 + 2);
}

TEST(CycleDump, WidthIsForOneNumberAndPrecisionSticks) {
  std::FILE* f = std::tmpfile();
  ASSERT_TRUE(f);
  std::FILE* saved = cyc;
  cyc = f;
  cyc_reset_for_tests();
  cyc_num(1.5);           // the stream's start precision
  cyc_txt("|");
  cyc_num(3.14159, 8, 2);
  cyc_txt("|");
  cyc_num(-2.0);          // no width, precision 2 kept
  cyc_txt("|");
  cyc_int(42, 4);
  cyc_num(123456.789, 3, 1);  // wider than its field: written whole
  cyc_title("AB");
  std::fflush(f);
  const std::string s = read_all(f);
  cyc = saved;
  std::fclose(f);
  EXPECT_EQ(s.substr(0, 41), "1.500000|    3.14|-2.00|  42123456.8\xA5\xA5\xA5" "AB");
  EXPECT_EQ(s.size(), 36u + 101u);
  cyc_reset_for_tests();
}

// ---- propellers, rotors, header and totals ----------------------------------

// The trainer cruising at 2,000 m with its engine at 2,400 rpm, part
// throttle: one frame; or, with `discs_only`, its discs' own lines alone.
void trainer_aloft() {
  design_fixture::load(aircraft_designs::build_trainer);
  design_fixture::run_engine(0, 0.7f, 2400.0f * con.rpmtorsc);
  fm_harness::place(0.0, 2000.0, 0.0, 0.0f, 2.0f, 1.0f, 0.0f, 0.0f, -50.0f);
  flt[0].Prad = 0.02f;
  flt[0].Qrad = -0.01f;
}

// The helicopter in a slow climb near the ground, its rotor at speed.
void helicopter_hover() {
  design_fixture::load(aircraft_designs::build_helicopter);
  for (int e = 0; e < veh[0].num_engines && e < 8; e++)
    design_fixture::run_engine(e, 0.8f, veh[0].RSC_redline_ENGN);
  for (int e = 0; e < veh[0].num_thrustpoints && e < 8; e++) flt[0].POINT_tac_rad[e] = veh[0].RSC_redline_PROP;
  fm_harness::place(0.0, 3.0, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, -2.0f);
}

// The discs named as the language file names them.
void disc_names() {
  for (int e = 0; e < 8; e++) stl.text[820 + e] = "Propeller " + std::to_string(e + 1);
}

std::string discs_dumped() {
  // The loads write their build-up to the same stream; only the frames count.
  trainer_aloft();
  disc_names();
  std::string out = captured([] {
    mnw.cyc_out = 1;
    fm_harness::frame(0.04f);
    mnw.cyc_out = 0;
  });
  // The rotor's and tail rotor's own lines; the rest of the helicopter's
  // sub-step tells nothing new.
  helicopter_hover();
  disc_names();
  fm_harness::frame(0.04f);
  out += captured([] {
    mnw.cyc_out = 1;
    do_all_props();
    mnw.cyc_out = 0;
  });
  return out;
}

int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

TEST(DumpReports, PropellerRotorHeaderAndTotalsMatchTheKeptFile) {
  const std::string got = discs_dumped();
  keep_if_asked("disc_dump.golden", got);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got, kept("disc_dump.golden"));

  // The file shows what a reader looks for, not only what it held before.
  const int els = veh[0].els[0];  // the helicopter's rotor, still loaded
  EXPECT_NE(got.find("AT TIME="), std::string::npos);
  EXPECT_NE(got.find("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP"), std::string::npos);
  EXPECT_NE(got.find("   The prop is turning clockwise at "), std::string::npos);
  EXPECT_EQ(count(got, "Before torque applications:"), count(got, "After torque applications:"));
  EXPECT_GE(count(got, "After torque applications:"), 2);
  EXPECT_NE(got.find("RADIAL ELEMENT  1 of " + std::to_string(els).insert(0, els < 10 ? " " : "")),
            std::string::npos);
  // The velocities carry the density's four decimals and no width.
  EXPECT_NE(got.find("vx      =0.0000\nvy      =0.0000\nvz      =-50.0000\n"), std::string::npos);

  // A disc turning the other way says so.
  trainer_aloft();
  veh[0].prop_dir[0] = -1.0f;
  const std::string reversed = captured([] {
    mnw.cyc_out = 1;
    do_a_prop(0);
    mnw.cyc_out = 0;
  });
  EXPECT_NE(reversed.find("   The prop is turning counter-clockwise at "), std::string::npos);
}

TEST(DumpReports, EveryRuleIsOneHundredBytesAsAByteToolReadsIt) {
  const std::string got = discs_dumped();
  const std::string path = ::testing::TempDir() + "disc_dump_rules.out";
  const std::string counted = ::testing::TempDir() + "disc_dump_rules.count";
  std::ofstream(path, std::ios::binary) << got;
  // grep counts bytes, not characters, in the C locale.
  // The lines matching `pattern`, and `then` as well when it is given.
  auto grep_count = [&](const std::string& pattern, const std::string& then = ".") {
    const std::string cmd = "LC_ALL=C grep -a -E '" + pattern + "' '" + path + "' | LC_ALL=C grep -a -c -E '" + then +
                            "' > '" + counted + "'";
    std::system(cmd.c_str());
    int n = -1;
    std::ifstream(counted) >> n;
    return n;
  };
  // Lines of nothing but the rule byte, and those of exactly 100 of them;
  // the titles of the header, the running and grand totals and the discs
  // and rings (with the language file's disc names) run to 100 bytes.
  const int rules = grep_count("^\xA5+$");
  EXPECT_GT(rules, 20);
  EXPECT_EQ(grep_count("^\xA5{100}$"), rules);
  const char* titled = "^\xA5{3}(Propeller|AT TIME|GRAND|FINAL|MASSES|RUNNING)";
  const int titles = grep_count(titled);
  EXPECT_GT(titles, 20);
  EXPECT_EQ(grep_count(titled, "^.{100}$"), titles);
  std::remove(path.c_str());
  std::remove(counted.c_str());
}

TEST(DumpReports, TheDiscsFlyTheSameWithTheDumpOnAndOff) {
  struct result {
    float thrust[8], dv[8], ring[8][10], drag_trq[8], prop[3], L, M, N, vx, vy, vz;
  };
  auto fly = [](bool dump) {
    result r{};
    captured([&] {
      trainer_aloft();
      mnw.cyc_out = dump ? 1 : 0;
      fm_harness::frame(0.04f);
      mnw.cyc_out = 0;
      const flt_struct& f = flt[0];
      for (int e = 0; e < 8; e++) {
        r.thrust[e] = f.POINT_thrust[e];
        r.dv[e] = f.POINT_DVinc[e];
        r.drag_trq[e] = f.POINT_drag_TRQ[e];
        for (int el = 0; el < 10; el++) r.ring[e][el] = f.RING_DVinc[e][el];
      }
      r.prop[0] = f.faxil_prop_acf;
      r.prop[1] = f.fside_prop_acf;
      r.prop[2] = f.fnrml_prop_acf;
      r.L = f.L, r.M = f.M, r.N = f.N, r.vx = f.vx, r.vy = f.vy, r.vz = f.vz;
    });
    return r;
  };
  const result on = fly(true), off = fly(false);
  EXPECT_EQ(std::memcmp(&on, &off, sizeof on), 0);
  EXPECT_NE(on.thrust[0], 0.0f);
}

TEST(DumpReports, StabilityReportWithAndWithoutTheDumpBothTestsInOne) {
  for (const bool dump : {false, true}) {
    SCOPED_TRACE(dump ? "with the dump" : "without the dump");
    const std::string got = captured([&] {
      trainer_aloft();
      msc.stab_ptch_test = msc.stab_hdng_test = 1;
      mnw.cyc_out = dump ? 1 : 0;
      fm_harness::frame(0.04f);
      mnw.cyc_out = 0;
    });
    EXPECT_EQ(msc.stab_ptch_test, 0);
    EXPECT_EQ(msc.stab_hdng_test, 0);
    const std::size_t at = got.find("OK I have offset the  pitch  by exactly 1 degree  up  (at ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(count(got, "OK I have offset"), 2);  // one report, sub-step 0 only
    const std::string report = got.substr(at - 101);
    const std::string rule(100, '\xA5');
    ASSERT_EQ(report.substr(0, 101), rule + "\n");
    const std::string body = report.substr(101, report.find(rule, 101) - 101);
    for (const char* line : {"OK I have offset the heading by exactly 1 degree left (at ",
                             "Pitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n",
                             " Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n", "   M   =", "   N   =",
                             "   Sref=", "   Cref=", "   Bref=", "   Q   =", "so Cm  =", "so Cn  ="})
      EXPECT_NE(body.find(line), std::string::npos) << line;
    EXPECT_EQ(dump, got.find("GRAND TOTALS") != std::string::npos);
  }
  // With one test set only its own lines are written.
  const std::string pitch_only = captured([] {
    trainer_aloft();
    msc.stab_ptch_test = 1;
    fm_harness::frame(0.04f);
  });
  EXPECT_NE(pitch_only.find("so Cm  ="), std::string::npos);
  EXPECT_EQ(pitch_only.find("so Cn  ="), std::string::npos);
  EXPECT_EQ(pitch_only.find("   Bref="), std::string::npos);
}

}  // namespace
