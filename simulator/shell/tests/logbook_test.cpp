// The logbook file: its columns, a round trip of every field, the 5,000-entry
// limit, damaged files and the entry of a new flight.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    logbook_read();  // no file yet: an empty logbook, every entry from here on this program's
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

// The flights of a session, each a line of its own.
class LogbookEntries : public LogbookTest {};

void trainer_at(const char* airport) {
  std::strcpy(veh[0].name, "Aircraft:General Aviation:Trainer Four.acf");
  std::strcpy(veh[0].tailnum, "N401TF");
  vec_apt.assign(1, vec_apt_struct{});
  std::strncpy(vec_apt[0].apt_id, airport, sizeof vec_apt[0].apt_id);
  msc.loc_apt_wrl = 0;
}

TEST_F(LogbookTest, NewFlightsFillTheirEntry) {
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
  logbook_clear();
  EXPECT_EQ(msc.log_index, 0);
  logbook_write();
  logbook_read();
  EXPECT_EQ(msc.log_index, 0);
  EXPECT_STREQ(msc.log_acft[0], "Trainer Four");
  vec_apt.clear();
}

// A 2-minute flight, a special start, a crash and the flight after it: each
// keeps its line, in order, and the crash is marked as one (not a landing)
// in a line every reader still takes whole.
TEST_F(LogbookEntries, EveryFlightKeepsItsLineAndACrashIsMarked) {
  trainer_at("KSBD");
  logbook_entry();
  msc.log_flit_time[msc.log_index] = 2.0f / 60.0f;
  logbook_entry();  // the special start
  msc.log_flit_time[msc.log_index] = 0.5f / 60.0f;
  msc.log_crash[msc.log_index] = 1;  // as the world step marks it
  logbook_entry();  // the flight the crash restarts
  EXPECT_EQ(msc.log_index, 2);
  EXPECT_EQ(msc.log_crash[2], 0);
  logbook_write();
  const std::string f = file();
  const std::string plain = "  N401TF  Trainer Four\n";
  ASSERT_EQ(f.substr(0, 12), "I\n1 version\n");
  std::vector<std::string> lines;
  for (std::size_t at = 12, nl; (nl = f.find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(f.substr(at, nl - at + 1));
  ASSERT_EQ(lines.size(), 4u) << f;
  EXPECT_NE(lines[0].find("KSBD    KSBD   0   0.0"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].substr(lines[0].size() - plain.size()), plain);
  EXPECT_EQ(lines[1].substr(lines[1].size() - 33), "  N401TF  Trainer Four (crashed)\n");
  EXPECT_EQ(lines[2].substr(lines[2].size() - plain.size()), plain);
  EXPECT_EQ(lines[3], "99\n");

  logbook_read();
  ASSERT_EQ(msc.log_index, 2);
  for (int i = 0; i < 3; i++) {
    EXPECT_STREQ(msc.log_acft[i], "Trainer Four") << i;
    EXPECT_EQ(msc.log_crash[i], i == 1 ? 1 : 0) << i;
  }
  vec_apt.clear();
}

// Two copies of the program sharing one logbook: whichever writes first,
// the file is read afresh at each write and no copy's flights overwrite the
// other's. The other copy is the line that appears in the file meanwhile.
TEST_F(LogbookEntries, TwoCopiesKeepBothFlightsInEitherOrder) {
  const std::string head = "I\n1 version\n";
  const std::string other = "2 261215    KLAX    KLAX   1   0.4   0.0   0.0   0.0       B  Other Copy\n";
  trainer_at("KSBD");

  // The other copy quits first.
  logbook_entry();
  write_file(head + other + "99\n");
  logbook_write();
  std::string f = file();
  EXPECT_NE(f.find(other), std::string::npos) << f;
  EXPECT_NE(f.find("Trainer Four\n99\n"), std::string::npos) << f;

  // This copy writes first; the other copy's line comes after; this copy
  // flies on and writes again: its own lines stay in their place, once.
  SetUp();
  trainer_at("KSBD");
  logbook_entry();
  logbook_write();
  f = file();
  write_file(f.substr(0, f.size() - 3) + other + "99\n");
  msc.log_flit_time[0] = 1.0f;
  logbook_entry();
  logbook_write();
  logbook_read();
  ASSERT_EQ(msc.log_index, 2) << file();
  EXPECT_STREQ(msc.log_acft[0], "Trainer Four");
  EXPECT_FLOAT_EQ(msc.log_flit_time[0], 1.0f);
  EXPECT_STREQ(msc.log_acft[1], "Trainer Four");
  EXPECT_STREQ(msc.log_acft[2], "Other Copy");
  vec_apt.clear();
}

}  // namespace
