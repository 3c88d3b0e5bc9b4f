// The cycle dump's lines of one sub-step, byte for byte against a file kept
// beside the test: ground-effect heights, JATO's running totals, the gear
// drag's totals, the added masses, and one ground contact with its gear
// totals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hl_types.h"
#include "simulator/flight/fm_contact.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"

namespace {

std::string read_all(std::FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  return s;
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
  const std::string path = std::string(FM_TEST_SOURCE_DIR) + "/cycle_dump.golden";
  if (std::getenv("FM_WRITE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << got;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str());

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
  // element's header.
  EXPECT_EQ(titled, 7 * 4 + 4 * 2);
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

}  // namespace
