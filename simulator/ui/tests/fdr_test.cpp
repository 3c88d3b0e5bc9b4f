// Flight-data recorder files read into the replay, and the window that picks
// them and shows their records. The files are written by fdr_files.py; the
// replay switch, the aircraft load and the records' saving and restoring are
// recorded on their way to the simulator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/ui/fdr.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/tests/drawn_texts.h"
#include "simulator/ui/windows.h"

#ifndef FDR_FILES_PY
#error "the recorder file writer is needed"
#endif

namespace ls = list_support;

namespace {

// What a record kept of the live state, and what a restore puts back.
struct kept {
  float totl_time;
  double lat, lon;
  float n1;
};
// Indexed by record number: a save grows it to fit, so its size is the highest saved number plus
// one.
std::vector<kept> g_records;
// Record numbers in the order the window restored them; the values of the last one stay in the
// live state.
std::vector<int> g_restored;
std::vector<std::string> g_calls;  // the replay switch, the loads and the first records

struct drawn_number {
  float x, y, value;
};
std::vector<drawn_number> g_numbers;

// What the wrapped file dialog returns: 0 is a cancel, 1 hands back g_dialog_name. FdrWindow::pick
// sets it for one click and then puts it back to 0.
int g_dialog_answer = 0;
std::string g_dialog_name;

}  // namespace

// Does not start a real replay: it notes the call and sets the mode to 5, the value the tests look
// for to see that a read switched to replay.
extern "C" void __wrap__Z16SIM_replay_startv() {
  g_calls.push_back("replay");
  mnw.replay_mode = 5;
}
// The path is copied at the moment of the call, so the log shows which aircraft was in veh[0] when
// the load was asked for, not what was put there later.
extern "C" void __wrap__Z19SIM_load_user_planev() { g_calls.push_back(std::string("load ") + veh[0].path); }
extern "C" void __wrap__Z15SIM_snap_recordi(int i) {
  // Only records 0 and 1 are logged; that is enough to check the order against the load without
  // 12,000 entries from the long file.
  if (i < 2) g_calls.push_back("record " + std::to_string(i));
  if ((int)g_records.size() <= i) g_records.resize((size_t)i + 1);
  g_records[(size_t)i] = {mnw.totl_time, flt[0].dob_lat, flt[0].dob_lon, flt[0].ENGN_N1_[0]};
  // Marks the slot as taken. Tests read this byte to see whether a read wiped the records of an
  // earlier flight.
  pat.snap[i].chr_dat[0] = 1;
}
extern "C" void __wrap__Z16SIM_snap_restorei(int i) {
  g_restored.push_back(i);
  // The checked access throws for a record that was never saved, so a window that scrolls past the
  // end fails its test instead of reading stray memory.
  const kept& k = g_records.at((size_t)i);
  mnw.totl_time = k.totl_time;
  flt[0].dob_lat = k.lat;
  flt[0].dob_lon = k.lon;
  flt[0].ENGN_N1_[0] = k.n1;
}
extern "C" void __real__Z10OGL_numberifffiii(int, float, float, float, int, int, int);
extern "C" void __wrap__Z10OGL_numberifffiii(int color, float x, float y, float v, int dig, int dec, int cs) {
  g_numbers.push_back({x, y, v});
  __real__Z10OGL_numberifffiii(color, x, y, v, dig, dec, cs);
}
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string* file, std::string* path);

namespace {

// Runs the Python writer on the first call only; the process id in the name keeps parallel test
// runs apart. The path is set before the writer runs, so a failure is reported once and the writer
// is not started again.
std::string folder() {
  static std::string f;
  if (f.empty()) {
    f = ::testing::TempDir() + "fdr_files_" + std::to_string(::getpid()) + "/";
    const std::string cmd = "PYTHONDONTWRITEBYTECODE=1 " + testkit::python() + " '" + FDR_FILES_PY + "' '" + f + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  return f;
}

std::string error_log_path() { return folder() + "Error.out"; }

// Resets the recorder state, the saved records, the call log and the error log before each test.
// The weather, the aircraft state and the clock keep what earlier reads left, so a test that
// checks that such a value is unchanged has to set it first.
class FdrFile : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();  // the unit factors
    app_path = "/opt/aviora/";
    // A known aircraft to start from: a file without an aircraft line loads this one again.
    std::strcpy(veh[0].path, "/opt/aviora/Aircraft/Flown Before.acf");
    fdr = fdr_state();
    mnw.replay_mode = 0;
    g_calls.clear();
    g_records.clear();
    std::memset(&pat, 0, sizeof pat);
    if (xer) std::fclose(xer);
    // Opening for writing empties the log, so each test sees only its own lines.
    xer = std::fopen(error_log_path().c_str(), "w");
    mnw.real_time += 10.0f;  // a new second for the refusal lines
  }
  void TearDown() override {
    if (xer) std::fclose(xer);
    // The next SetUp closes xer when it is not null, so leaving the old pointer here would close
    // the file twice.
    xer = nullptr;
  }
  static void read(const std::string& name) {
    fdr.fdr_file = name;
    fdr.fdr_path = folder() + name;
    fdr_read();
  }
  static std::string error_log() {
    // The log is still open for writing; without the flush, lines held in its buffer would be
    // missing from the text read back.
    std::fflush(xer);
    std::ifstream f(error_log_path());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(FdrFile, HeaderLinesSetTheirFieldsInAnyLetterCase) {
  read("fields.FDR");
  EXPECT_EQ(fdr.version, 1);
  EXPECT_EQ(fdr.time_str, "18:54:32");
  // 18 * 3600 + 54 * 60 + 32 = 68072 seconds after midnight.
  EXPECT_EQ(fdr.start_time, 68072.0f);
  EXPECT_EQ(fdr.date_str, "03/05/02");
  // March 5 as 31 + 28 + 5 = 64.
  EXPECT_EQ(mnw.locl_date_jan1, 64);
  // The pressure is stored in pascals, while pres_str keeps the figure as the file has it.
  EXPECT_FLOAT_EQ(con.lcl_P_pas, 29.92f * con.hg_topas);
  EXPECT_EQ(fdr.pres_str, "29.92");
  for (int l = 0; l < 3; l++) {
    EXPECT_EQ(atm.set_wind_dir_mag[l], 230.0f);
    EXPECT_EQ(atm.set_wind_spd_kts[l], 17.0f);
  }
  EXPECT_EQ(fdr.wind_str, "230 deg @ 17 kt");
  EXPECT_EQ(fdr.acf_name, "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  EXPECT_STREQ(veh[0].tailnum, "N123");
  read("lower.FDR");  // lower-case tags, CR LF line ends
  EXPECT_EQ(fdr.start_time, 68072.0f);
  EXPECT_EQ(mnw.locl_date_jan1, 360);
  EXPECT_STREQ(veh[0].tailnum, "N123") << "a file without a tail keeps the previous one";
}

TEST_F(FdrFile, DataLineFeedsEveryColumn) {
  read("fields.FDR");  // an unknown tag and a WARN line before it are skipped
  // f_max is the index of the last record, so 0 means one sample was kept and -1 means none.
  ASSERT_EQ(fdr.f_max, 0);
  // The wanted values are in the program's units: 1000 feet become 304.8 m, 1000 pounds an hour
  // 0.125998 kg/s, and 2400 turns a minute 251.33 rad/s.
  const struct {
    const char* what;
    double got, want;
  } cases[] = {
      {"total time", mnw.totl_time, 12.5},
      {"local time", mnw.locl_time, 68072 + 12.5},
      {"temperature", con.lcl_T_cel, 2.5},
      {"longitude", flt[0].dob_lon, -117.25},
      {"latitude", flt[0].dob_lat, 34.125},
      {"elevation m", flt[0].dob_ele, 304.8},
      {"height m", flt[0].y_agl_mtr, 304.8},
      {"roll control", flt[0].FC_roll, 7.5},
      {"yaw control", flt[0].FC_hdng, 9.5},
      {"heading", flt[0].psi, 12.5},
      {"stall warning", (double)flt[0].stall_warning, 17},
      {"gear handle", flt[0].gear_handle, 22},
      {"nose gear", veh[0].gear_deploy[67], 23.5},
      {"right gear", veh[0].gear_deploy[69], 25.5},
      {"DME-1", nav.dme_dist_nm[0], 5.5},
      {"has DME-1", (double)nav.has_dme[0], 1},
      {"has DME-2", (double)nav.has_dme[1], 0},
      {"nav type 1", (double)nav.type[0], 4},
      {"nav type 2", (double)nav.type[1], 4},
      {"to/from 2", (double)nav.ntf[1], 33},
      {"back course", (double)nav.loc_is_back, 48},
      {"decision height", nav.radalt_bug_ft, 54.5},
      {"master caution", (double)set.ann_code[0], 55},
      {"GPWS", (double)set.BB_pullup, 57},
      {"throttle 1", flt[0].CONT_thro_ref[0], 58.5},
      {"N1 4", flt[0].ENGN_N1_[3], 65.5},
      {"EGT 4", flt[0].ENGN_EGT[3], 77.5},
      {"fuel flow kg/s", flt[0].ENGN_FF_kgs[2], 0.125998},
      {"torque N*m", flt[0].ENGN_TRQ_nm[1], 135.466},  // the program's 4.4444 N a pound-force
      {"prop speed rad/s", flt[0].CONT_prop_rsc[3], 251.33},
      {"prop pitch 4", flt[0].POINT_pitch_deg_ref[3], 93.5},
  };
  // The tolerance is a ten-thousandth of the wanted value, about 0.03 for 304.8; the added 1e-6
  // keeps it above zero where the wanted value is 0, as for DME-2.
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, std::fabs(c.want) * 1e-4 + 1e-6) << c.what;
  // The table shows every column back in the file's unit.
  EXPECT_NEAR(fdr_column_value(4), 1000.0f, 0.01f);
  // The conversion undone: 0.125998 kg/s has to come back as 1000. The next two do the same for
  // torque and propeller speed.
  EXPECT_NEAR(fdr_column_value(80), 1000.0f, 0.1f);
  EXPECT_NEAR(fdr_column_value(84), 100.0f, 0.01f);
  EXPECT_NEAR(fdr_column_value(88), 2400.0f, 0.1f);
  EXPECT_EQ(std::string(fdr_label(12)), "speed  KIAS");
  EXPECT_EQ(std::string(fdr_label(92)), "p-pit   deg");
}

TEST_F(FdrFile, TwelveThousandRecordsAtMostAndTheAircraftLoadedFirst) {
  read("many.FDR");
  // Records run from 0 to 11999. The sample at time 12000 finds no slot left, yet its values still
  // reach the live state.
  EXPECT_EQ(fdr.f_max, 11999);
  ASSERT_EQ(g_records.size(), 12000u);
  EXPECT_EQ(g_records[11999].totl_time, 11999.0f);
  EXPECT_EQ(mnw.totl_time, 12000.0f) << "the last line sets the live state only";
  EXPECT_EQ(mnw.replay_mode, 5);
  // The aircraft is in place before the first record is taken.
  read("fields.FDR");
  // The calls of the long file are still in g_calls, so only the last three entries belong to this
  // read.
  const std::vector<std::string> want = {
      "replay", "load /opt/aviora/Aircraft/General Aviation/Trainer Four/Trainer Four.acf", "record 0"};
  EXPECT_EQ(std::vector<std::string>(g_calls.end() - 3, g_calls.end()), want);
}

TEST_F(FdrFile, CommentsOnlyReplayPausedWithoutRecords) {
  pat.snap[5].chr_dat[0] = 1;  // a record of the flight before
  read("comments.FDR");
  // With no sample there is no record, but the replay still starts, the old records are wiped and
  // the aircraft already in place is loaded again.
  EXPECT_EQ(fdr.f_max, -1);
  EXPECT_EQ(mnw.replay_mode, 5);
  EXPECT_EQ(pat.snap[5].chr_dat[0], 0);
  EXPECT_EQ(g_calls, std::vector<std::string>({"replay", "load /opt/aviora/Aircraft/Flown Before.acf"}));
}

TEST_F(FdrFile, MissingFileChangesNothing) {
  // A good read first, so that there is a version, a record count and a saved slot that the failed
  // read could spoil.
  read("fields.FDR");
  pat.snap[3].chr_dat[0] = 1;
  g_calls.clear();
  mnw.replay_mode = 0;
  read("no such file.FDR");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(mnw.replay_mode, 0);
  EXPECT_EQ(fdr.f_max, 0);
  EXPECT_EQ(pat.snap[3].chr_dat[0], 1);
  EXPECT_EQ(fdr.version, 1);
}

TEST_F(FdrFile, LineEndsTagsAndNumbersAcrossLines) {
  read("tagfirst.FDR");  // the first tag is taken as the version
  EXPECT_EQ(fdr.version, 0);
  EXPECT_EQ(fdr.start_time, 0.0f);
  EXPECT_EQ(mnw.locl_date_jan1, 64);
  // A time ending at its line end, then a sample; a bare comment line, then a date.
  mnw.locl_date_jan1 = 0;
  read("bare_ends.FDR");
  EXPECT_EQ(fdr.start_time, 68072.0f);
  EXPECT_EQ(fdr.f_max, 0);
  EXPECT_EQ(mnw.locl_date_jan1, 64);
  // Pressure and wind lines without their numbers change nothing and take
  // nothing from the next line.
  con.lcl_P_pas = 101325.0f;
  atm.set_wind_spd_kts[0] = 5.0f;
  // The read before left 64 here; without the reset the check below would pass even if this file's
  // date line were missed.
  mnw.locl_date_jan1 = 0;
  read("missing_fields.FDR");
  EXPECT_EQ(con.lcl_P_pas, 101325.0f);
  EXPECT_EQ(atm.set_wind_spd_kts[0], 5.0f);
  EXPECT_EQ(mnw.locl_date_jan1, 64);
  // A sample's numbers split over two lines make one record.
  read("split.FDR");
  EXPECT_EQ(fdr.f_max, 0);
  // The last column of the sample, so its being filled shows that the numbers of the second line
  // were taken too.
  EXPECT_EQ(flt[0].POINT_pitch_deg_ref[3], 8.0f);
  EXPECT_EQ(fdr.start_time, 10.0f);
}

TEST_F(FdrFile, OutsideValuesAreHeldOrRefused) {
  read("not_finite.FDR");
  // A position outside the range does not drop its sample: both are kept, with latitude held to 90
  // and longitude to 180 either way.
  ASSERT_EQ(fdr.f_max, 1);
  EXPECT_EQ(g_records[0].lat, 0.0);
  EXPECT_EQ(g_records[0].lon, -180.0);
  EXPECT_EQ(g_records[1].lat, 90.0);
  EXPECT_EQ(g_records[1].lon, 180.0);

  // Puts a valid aircraft and tail number in place, which the refused lines of the next file must
  // leave alone.
  read("fields.FDR");
  read("bad_acft.FDR");
  EXPECT_EQ(fdr.acf_name, "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  EXPECT_STREQ(veh[0].path, "/opt/aviora/Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  EXPECT_STREQ(veh[0].tailnum, "N123");
  const std::string log = error_log();
  // One line for the three aircraft (once a second), one for the tail.
  EXPECT_NE(log.find("../x.acf"), std::string::npos) << log;
  EXPECT_EQ(log.find("/etc/passwd"), std::string::npos) << log;
  EXPECT_NE(log.find("tail number of 45 characters"), std::string::npos) << log;
  int lines = 0;
  // Adds one for each line end. The log covers both reads, so the total of 2 also shows that
  // fields.FDR logged nothing.
  for (char c : log) lines += c == '\n';
  EXPECT_EQ(lines, 2) << log;

  read("odd_texts.FDR");
  EXPECT_EQ(mnw.locl_date_jan1, 365);
  // Digits weighed by their place: one ten of hours, eight hours and five tens of minutes make
  // 36000 + 28800 + 3000 = 67800.
  EXPECT_EQ(fdr.start_time, 36000.0f + 8 * 3600 + 600 * 5);
}

// ---- the window ---------------------------------------------------------------------------

class FdrWindow : public FdrFile {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    FdrFile::SetUp();
    // FdrFile::SetUp does not clear this list.
    g_restored.clear();
    ls::set_page([] { manage_fdr(); });
  }
  void TearDown() override {
    ls::set_page(nullptr);
    FdrFile::TearDown();
  }
  static void pass() {
    // Emptied before drawing, so the lists hold what this one pass drew and restored.
    g_texts.clear();
    g_numbers.clear();
    g_restored.clear();
    ls::pass();
  }
  // The totl_time cells of the record rows drawn by the last pass, top down.
  static std::vector<float> first_column() {
    // x is 20 for the first column only while the columns are not scrolled sideways; the limit on
    // y keeps out numbers drawn above the rows.
    std::vector<float> out;
    for (const drawn_number& n : g_numbers)
      if (n.x == 20.0f && n.y < 400.0f) out.push_back(n.value);
    return out;
  }
  // Clicks the file button with the dialog's answer prepared; an empty name is a cancel. The lists
  // are emptied before the click, so a test can look at what the click itself drew without another
  // pass.
  static void pick(const std::string& name) {
    g_dialog_answer = name.empty() ? 0 : 1;
    g_dialog_name = name;
    g_texts.clear();
    g_numbers.clear();
    g_restored.clear();
    ls::click(103.0f, 558.0f);
    g_dialog_answer = 0;
  }
};

TEST_F(FdrWindow, WithoutAFileOnlyTheLabelsAndTheClockUntouched) {
  mnw.totl_time = 123.0f;
  mnw.locl_time = 45000.0f;
  pass();
  // With no record to restore, nothing overwrites the live time set above.
  EXPECT_TRUE(g_restored.empty());
  EXPECT_TRUE(first_column().empty());
  EXPECT_EQ(drawn_text_at(20.0f, 414.0f), " time");
  // Column 12's label, "speed  KIAS", is split over two lines: its first five characters at 414
  // and its last five at 402.
  EXPECT_EQ(drawn_text_at(20.0f + 40.0f * 12, 414.0f), "speed");
  EXPECT_EQ(drawn_text_at(20.0f + 40.0f * 12, 402.0f), " KIAS");
  EXPECT_EQ(mnw.totl_time, 123.0f);
  EXPECT_EQ(mnw.locl_time, 45000.0f);
  // The help and the summary.
  EXPECT_EQ(drawn_text_at(15.0f, 710.0f), "Create a text file with any name you like that ends in '.FDR'.");
  EXPECT_NE(drawn_text_at(15.0f, 690.0f).find("(up to 12,000!)"), std::string::npos);
  EXPECT_NE(drawn_text_at(15.0f, 670.0f).find("Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf"), std::string::npos);
  EXPECT_NE(drawn_text_at(15.0f, 660.0f).find("example: N123."), std::string::npos);
  EXPECT_EQ(drawn_text_at(15.0f, 580.0f), "(none)");
  EXPECT_EQ(drawn_text_at(15.0f, 570.0f).substr(0, 20), "Once you have clicke");
  EXPECT_EQ(drawn_text_at(15.0f, 498.0f), "file version:");
  EXPECT_EQ(drawn_text_at(15.0f, 426.0f), "wind:");
}

TEST_F(FdrWindow, PickedFileShowsItsRecordsAndEndsOnTheLastRow) {
  pick("hundred.FDR");
  EXPECT_EQ(fdr.f_max, 100);
  EXPECT_EQ(drawn_text_at(100.0f, 486.0f), "") << "no aircraft line in this file";
  pass();
  std::vector<float> rows = first_column();
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows.front(), 0.0f);
  // The samples are half a second apart, so the 32nd row, record 31, shows 15.5.
  EXPECT_EQ(rows.back(), 15.5f);
  // Down to record 50: the label row restores 49, the last row is 81.
  for (int guard = 0; guard < 60 && g_restored.empty() == false && g_restored.front() != 49; guard++) {
    // Scrolls down a step at a time. The limit of 60 tries lets a scroll that never arrives fail
    // the checks below instead of looping for ever.
    ls::click(1005.0f, 10.0f);
    pass();
  }
  ASSERT_FALSE(g_restored.empty());
  EXPECT_EQ(g_restored.front(), 49);
  EXPECT_EQ(g_restored.back(), 81);
  rows = first_column();
  ASSERT_EQ(rows.size(), 32u);
  // Record 50 at half a second each. The record restored for the label row, 49, adds no cell here.
  EXPECT_EQ(rows.front(), 25.0f);
  // Restoring record 81 puts 40.5 into the time, so a zero here shows that the window sets the
  // clock afterwards.
  EXPECT_EQ(mnw.totl_time, 0.0f) << "the clock is set after the rows";
  // The position is not put back after the rows: it stays that of the last record drawn.
  EXPECT_EQ(flt[0].dob_lat, g_records[81].lat);
  // A new file of ten records: the row comes back in the same pass.
  pick("ten.FDR");
  EXPECT_EQ(fdr.f_max, 9);
  // The scroll stood at record 50, past the new end at 9, so it is pulled back to 9 and the label
  // row takes the record before it.
  EXPECT_EQ(g_restored.front(), 8);
  EXPECT_EQ(g_restored.back(), 9);
}

TEST_F(FdrWindow, CancelReadsThePreviousFileAgainAndTheClockFollowsTheZone) {
  pick("fields.FDR");
  ASSERT_EQ(fdr.f_max, 0);
  g_calls.clear();
  pick("");  // cancelled
  // The log was emptied before the cancel, so this entry can only come from the file being read
  // again.
  EXPECT_EQ(g_calls.front(), "replay");
  EXPECT_EQ(fdr.f_max, 0);
  EXPECT_EQ(drawn_text_at(100.0f, 462.0f), "18:54:32");
  EXPECT_EQ(drawn_text_at(100.0f, 426.0f), "230 deg @ 17 kt");
  // Longitude -117.25 is zone -8: Zulu is local + offset + 8 hours, wrapped.
  mnw.sys_offset_hours = 1.0f;
  pass();
  // The 12.5 seconds that the sample had added to the local time are gone: the window sets it from
  // the file's start time.
  EXPECT_EQ(mnw.locl_time, 68072.0f);
  // -117.25 / 15 is about -7.8, which rounds to zone -8. The sum 68072 + 3600 + 28800 = 100472
  // passes midnight, and taking off 86400 leaves 14072.
  EXPECT_EQ(mnw.zulu_time, std::fmod(68072.0f + 3600.0f + 28800.0f, 86400.0f));
  // The fixture does not reset the offset, so it would carry over into later tests.
  mnw.sys_offset_hours = 0.0f;
}

TEST_F(FdrWindow, ScrolledFarRightTheLastColumnStartsAt700) {
  pick("fields.FDR");
  // Drag the column scroll to its right end.
  ls::post_press(20.0f, 525.0f);
  // A pass after the press and another after the move let the window handle each step while the
  // button is still down.
  ls::pass();
  ls::post_move(980.0f, 525.0f);
  ls::pass();
  ls::post_release();
  pass();
  // Both start far outside the screen, so the first number found replaces them. Only y = 390, the
  // first record row, is measured.
  float first = 1e9f, last = -1e9f;
  for (const drawn_number& n : g_numbers)
    if (n.y == 390.0f) first = std::fmin(first, n.x), last = std::fmax(last, n.x);
  EXPECT_EQ(last, 700.0f);
  // 3000 is 75 steps of 40, so adding it does not change the remainder. Zero means the columns
  // still stand whole steps from x = 20, as 700 does: 680 is 17 steps.
  EXPECT_EQ(std::fmod(first - 20.0f + 3000.0f, 40.0f), 0.0f);
}

}  // namespace

// Answers at once in place of the file dialog. A cancel leaves both strings untouched, so the
// caller keeps the previous file; otherwise file gets the bare name and path the full one in the
// test folder.
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string* file, std::string* path) {
  if (!g_dialog_answer) return 0;
  *file = g_dialog_name;
  *path = folder() + g_dialog_name;
  return 1;
}
