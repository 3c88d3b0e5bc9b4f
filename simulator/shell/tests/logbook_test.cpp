// The logbook file: its columns, a round trip of every field, the 5,000-entry
// limit, damaged files and the entry of a new flight.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/shell/logbook.h"
#include "simulator/ui/set_struct.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

class LogbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_path = testkit::scratch_folder();
    std::strcpy(msc.log_pilot, "Test Pilot.txt");
    std::memset(msc.log_date, 0, sizeof msc.log_date);
    msc.log_index = -1;
    testkit::clear_alerts();
  }
  static std::string file() {
    std::ifstream in(log_path + "Test Pilot.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void write_file(const std::string& body) {
    std::ofstream(log_path + "Test Pilot.txt", std::ios::binary) << body;
  }
  static void entry(int i, int date, const char* depa, const char* dest, int land, float t0,
                    float t1, float t2, float t3, const char* tail, const char* acft) {
    msc.log_date[i] = date;
    std::strcpy(msc.log_depa[i], depa);
    std::strcpy(msc.log_dest[i], dest);
    msc.log_numb_land[i] = land;
    msc.log_flit_time[i] = t0, msc.log_nigt_time[i] = t1, msc.log_inst_time[i] = t2,
    msc.log_xcnt_time[i] = t3;
    std::strcpy(msc.log_tail[i], tail);
    std::strncpy(msc.log_acft[i], acft, 39);
    msc.log_acft[i][39] = 0;
  }
};

TEST_F(LogbookTest, WritesTheFixedColumns) {
  msc.log_index = 1;
  entry(0, logbook_date(2004, 7, 20), "KSEA", "KPDX", 1, 1.2f, 0, 0.5f, 1.2f, "N401TF",
        "Trainer Four");
  entry(1, logbook_date(2011, 3, 5), "", "X1", 12, 10.25f, 0, 0, 0, "", "");
  logbook_write();
  EXPECT_EQ(file(),
            "I\n1 version\n"
            "2  40720    KSEA    KPDX   1   1.2   0.0   0.5   1.2  N401TF  Trainer Four\n"
            "2 110305       -      X1  12  10.2   0.0   0.0   0.0       -  \n"
            "99\n");
  msc.log_index = -1;
  logbook_write();
  EXPECT_EQ(file(), "I\n1 version\n99\n");
}

TEST_F(LogbookTest, ReadsBackEveryField) {
  const std::string long_name = "A Very Long Aircraft Name That Runs On 39";  // 41 characters
  msc.log_index = 2;
  entry(0, 40720, "KSEA", "KPDX", 1, 1.2f, 0.1f, 0.5f, 1.2f, "N401TF", "Trainer Four");
  entry(1, 120101, "", "", 0, 0, 0, 0, 0, "", "");
  entry(2, 90909, "EGLL", "LFPG", 3, 2.5f, 1.5f, 0.7f, 2.0f, "GABCD", long_name.c_str());
  logbook_write();
  std::memset(msc.log_acft, 'x', sizeof msc.log_acft);
  msc.log_index = 77;
  logbook_read();
  ASSERT_EQ(msc.log_index, 2);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_EQ(msc.log_date[0], 40720);
  EXPECT_STREQ(msc.log_depa[0], "KSEA");
  EXPECT_STREQ(msc.log_dest[0], "KPDX");
  EXPECT_EQ(msc.log_numb_land[0], 1);
  EXPECT_FLOAT_EQ(msc.log_nigt_time[0], 0.1f);
  EXPECT_FLOAT_EQ(msc.log_inst_time[0], 0.5f);
  EXPECT_STREQ(msc.log_tail[0], "N401TF");
  EXPECT_STREQ(msc.log_acft[0], "Trainer Four");
  EXPECT_STREQ(msc.log_depa[1], "");
  EXPECT_STREQ(msc.log_tail[1], "");
  EXPECT_STREQ(msc.log_acft[1], "");
  EXPECT_EQ(msc.log_date[2], 90909);
  EXPECT_FLOAT_EQ(msc.log_flit_time[2], 2.5f);
  EXPECT_FLOAT_EQ(msc.log_xcnt_time[2], 2.0f);
  EXPECT_EQ(msc.log_numb_land[2], 3);
  EXPECT_EQ(std::string(msc.log_acft[2]), long_name.substr(0, 39));
}

TEST_F(LogbookTest, KeepsAtMostFiveThousandEntries) {
  std::string body = "I\n1 version\n";
  for (int i = 0; i < 5001; i++)
    body += "2 " + std::to_string(i) + " A B 0 0 0 0 0 T Plane\n";
  write_file(body + "99\n");
  logbook_read();
  EXPECT_EQ(msc.log_index, 4999);
  EXPECT_EQ(msc.log_date[4999], 4999);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].line[0], "Too many logbook entries! (Aviora allows 5000).");
}

TEST_F(LogbookTest, DamagedFilesKeepWhatWasRead) {
  struct Case {
    const char* what;
    std::string body;
    int index;
    int alerts;
  } cases[] = {
      {"missing file", "", -1, 0},
      {"cut short", "I\n1 version\n2 40720 KSEA KPDX 1 1.2 0 0 0 N1 Plane\n2 40721 KSEA", 0, 1},
      {"not a number", "I\n1 version\n2 40720 KSEA KPDX 1 1.2 0 0 0 N1 Plane\n2 x K K 1 1 1 1 1 N P\n99\n",
       0, 1},
      {"no end line", "I\n1 version\n2 40720 KSEA KPDX 1 1.2 0 0 0 N1 Plane\n", 0, 1},
      {"other version", "I\n2 version\n2 40720 KSEA KPDX 1 1.2 0 0 0 N1 Plane\n99\n", -1, 1},
      {"CR LF lines", "I\r\n1 version\r\n2 40720 KSEA KPDX 1 1.2 0 0 0 N1 Plane\r\n99\r\n", 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    if (!c.body.empty()) write_file(c.body);
    logbook_read();
    EXPECT_EQ(msc.log_index, c.index) << c.what;
    EXPECT_EQ((int)testkit::alerts().size(), c.alerts) << c.what;
    if (c.index == 0) EXPECT_STREQ(msc.log_acft[0], "Plane") << c.what;
  }
}

TEST_F(LogbookTest, NewFlightsFillOrReuseTheCurrentEntry) {
  std::strcpy(veh[0].name, "Aircraft:General Aviation:Trainer Four.acf");
  std::strcpy(veh[0].tailnum, "N 4,01TF9");
  vec_apt.assign(1, vec_apt_struct{});
  std::memcpy(vec_apt[0].apt_id, "KSEAX", 5);  // five characters, no terminator
  msc.loc_apt_wrl = 0;
  logbook_entry();
  ASSERT_EQ(msc.log_index, 0);
  EXPECT_STREQ(msc.log_acft[0], "Trainer Four");
  EXPECT_STREQ(msc.log_tail[0], "N401TF");
  EXPECT_STREQ(msc.log_depa[0], "KSEA");
  EXPECT_STREQ(msc.log_dest[0], "KSEA");
  EXPECT_GT(msc.log_date[0], 200000);
  msc.log_flit_time[0] = 0.05f;  // three minutes: reused
  logbook_entry();
  EXPECT_EQ(msc.log_index, 0);
  EXPECT_EQ(msc.log_flit_time[0], 0.0f);
  msc.log_flit_time[0] = 0.2f;
  logbook_entry();
  EXPECT_EQ(msc.log_index, 1);
  logbook_clear();
  EXPECT_EQ(msc.log_index, 0);
  logbook_write();
  logbook_read();
  EXPECT_EQ(msc.log_index, 0);
  EXPECT_STREQ(msc.log_acft[0], "Trainer Four");
  vec_apt.clear();
}

}  // namespace
