// The flight-plan file: a round trip through the file dialog (wrapped), the
// file's columns read back by a reader of its own, and the damaged files a
// load must survive with the plan as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/fms_plan_file.h"

namespace dialog {
bool cancel = false;
std::string answer;  // the path the user "chooses"; empty takes the proposed one
// What the caller passed in, kept before the answer overwrites the path.
std::string proposed_file, proposed_path;
// The two codes of the last call in one number: a save (999) of file type 9 gives 99909, a load
// (998) gives 99809. It is -1 while no dialog has been asked for.
int shown = -1;
}  // namespace dialog

// Stands in for the file dialog at link time. Cancelling returns 0 and leaves the caller's strings
// alone; otherwise it returns 1, with the path replaced only if a test has set an answer.
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int open_save, int file_type, std::string* file, std::string* path) {
  dialog::shown = open_save * 100 + file_type;
  dialog::proposed_file = *file;
  dialog::proposed_path = *path;
  if (dialog::cancel) return 0;
  if (!dialog::answer.empty()) *path = dialog::answer;
  return 1;
}

namespace {

const char* kCouldNot = "I could not deal with this flight plan file!";

std::string folder;  // the program folder
// The same folder as fms_path, written with slashes for the standard library where the program's
// own path has colons.
std::string plan_folder() { return folder + "Output/FMS plans/"; }

// Both texts are zeroed over their full length before the copy, because plan_bytes() compares
// whole arrays and leftovers behind a terminator would show as a difference.
void put_entry(int e, int kind, const char* id, const char* alt, float lat, float lon) {
  nav.fms_type[e] = kind;
  std::memset(nav.fms_idstr[e], 0, sizeof nav.fms_idstr[e]);
  std::strcpy(nav.fms_idstr[e], id);
  std::memset(nav.fms_altstr[e], 0, sizeof nav.fms_altstr[e]);
  std::strcpy(nav.fms_altstr[e], alt);
  nav.fms_lat[e] = lat;
  nav.fms_lon[e] = lon;
}

// A plan of three invented waypoints, one with a blank in its identifier.
void three_waypoints() {
  std::memset(&nav, 0, sizeof nav);
  put_entry(0, 1, "QAA", "", 47.449001f, -122.311996f);
  put_entry(1, 3, "QV 1", "9000", 47.5f, -121.5f);
  put_entry(2, 13, "+47.60 -120.25", "12000", 47.6f, -120.25f);
  // Both indexes are other than 0, so a load that sets them back to the first entry can be told
  // from one that leaves them.
  nav.fms_next_index = 2;
  nav.fms_disp_index = 1;
}

// The plan's five entry arrays as one block, so that one comparison covers all entries. The next
// and display indexes and fms_index are not in it; tests check those by themselves.
std::vector<char> plan_bytes() {
  std::vector<char> b(sizeof nav.fms_type + sizeof nav.fms_idstr + sizeof nav.fms_altstr + sizeof nav.fms_lat +
                      sizeof nav.fms_lon);
  char* p = b.data();
  // Only the first element spells out the pair type; the braces after it are converted to that
  // type.
  for (auto [src, n] : {std::pair<const void*, size_t>{nav.fms_type, sizeof nav.fms_type},
                        {nav.fms_idstr, sizeof nav.fms_idstr},
                        {nav.fms_altstr, sizeof nav.fms_altstr},
                        {nav.fms_lat, sizeof nav.fms_lat},
                        {nav.fms_lon, sizeof nav.fms_lon}}) {
    std::memcpy(p, src, n);
    p += n;
  }
  return b;
}

// A file that cannot be opened gives an empty string. Binary mode keeps the line ends as they are
// on disk.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Counts only message alerts with this first line. Tests that expect a single alert also check the
// size of the whole list, so that another kind does not slip by.
int could_not_alerts() {
  int n = 0;
  for (const alert_record& a : testkit::alerts())
    if (a.line[0] == kCouldNot && a.type == ALERT_MESSAGE) n++;
  return n;
}

// Gives each test a program folder with an empty answer and no cancel in the dialog, and
// navigation lists that hold one airport, QAA, at the place of the plan's first waypoint. The
// other two waypoints are in no list.
class FmsPlanFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testkit::scratch_folder();
    app_path = folder;
    fms_path = folder + "Output:FMS plans:";
    std::filesystem::create_directories(plan_folder());
    dialog::cancel = false;
    dialog::answer.clear();
    dialog::shown = -1;
    vec_apt.clear();
    vec_nav.clear();
    vec_fix.clear();
    vec_apt_struct a{};
    // The record starts zeroed, so the three letters need no terminator of their own.
    std::memcpy(a.apt_id, "QAA", 3);
    a.apt_name = "Alpha Field";
    vec_rwy_struct r{};
    r.lat = 47.449001f;
    r.lon = -122.311996f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    testkit::clear_alerts();
  }
  void TearDown() override { vec_apt.clear(); }
};

// The file as an outside reader sees it: the header, the two indexes and
// 100 entry lines cut by their columns.
struct file_entry {
  int type;
  std::string id, alt;
  double lat, lon;
};
bool read_columns(const std::string& text, int* next, int* disp, std::vector<file_entry>* out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != "I") return false;
  if (!std::getline(in, line) || line != "3 version") return false;
  if (!std::getline(in, line) || line.size() != 6) return false;
  *next = std::stoi(line);
  if (!std::getline(in, line) || line.size() != 6) return false;
  *disp = std::stoi(line);
  while (std::getline(in, line)) {
    file_entry e;
    e.type = std::stoi(line.substr(0, 6));
    if (line.substr(6, 2) != "  ") return false;
    const size_t id_end = line.find("  ", 8);
    e.id = line.substr(8, id_end - 8);
    const size_t alt_end = line.find("  ", id_end + 2);
    e.alt = line.substr(id_end + 2, alt_end - id_end - 2);
    // An exact length also refuses anything that trails the longitude.
    if (line.size() != alt_end + 2 + 12 + 2 + 12) return false;
    e.lat = std::stod(line.substr(alt_end + 2, 12));
    if (line.substr(alt_end + 14, 2) != "  ") return false;
    e.lon = std::stod(line.substr(alt_end + 16, 12));
    out->push_back(e);
  }
  return true;
}

TEST_F(FmsPlanFile, SavedIntoTheDefaultFolderInFixedColumns) {
  three_waypoints();
  // Taken before the save, to show that writing the file's forms does not alter the plan itself.
  const std::vector<char> before = plan_bytes();
  save_load_fms_plan(999);
  EXPECT_EQ(dialog::shown, 999 * 100 + 9);
  EXPECT_EQ(dialog::proposed_file, "Unitled.FMS");
  // The plan in memory keeps its empty texts and blanks; only the file has
  // the file's forms.
  EXPECT_EQ(plan_bytes(), before);
  EXPECT_EQ(could_not_alerts(), 0);

  // The proposed name ends in .FMS, but the file on disk ends in .fms.
  const std::string path = plan_folder() + "Unitled.fms";
  ASSERT_TRUE(std::filesystem::exists(path));
  int next = -1, disp = -1;
  std::vector<file_entry> entries;
  ASSERT_TRUE(read_columns(read_file(path), &next, &disp, &entries));
  EXPECT_EQ(next, 2);
  EXPECT_EQ(disp, 1);
  // All 100 slots are written, though only three are in use.
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries[0].type, 1);
  EXPECT_EQ(entries[0].id, "QAA");
  EXPECT_EQ(entries[0].alt, "0");
  EXPECT_NEAR(entries[0].lat, 47.449001, 1e-6);
  EXPECT_NEAR(entries[0].lon, -122.311996, 1e-6);
  EXPECT_EQ(entries[1].id, "QV_1");
  EXPECT_EQ(entries[1].alt, "9000");
  EXPECT_EQ(entries[2].id, "+47.60_-120.25");
  // An unused slot still needs something in each column, so an empty id is written as "----" and
  // an empty altitude as "0".
  for (int e = 3; e < 100; e++) {
    EXPECT_EQ(entries[e].type, 0);
    EXPECT_EQ(entries[e].id, "----");
    EXPECT_EQ(entries[e].alt, "0");
  }
}

TEST_F(FmsPlanFile, LoadGivesBackThePlanAtItsFirstEntryAsTheGpsTarget) {
  three_waypoints();
  const std::vector<char> saved = plan_bytes();
  save_load_fms_plan(999);
  // With the plan wiped, whatever comes back must have come from the file.
  std::memset(&nav, 0, sizeof nav);
  nav.fms_index[1] = 42;  // not in the lists: kept

  // The unit's load key: the plan comes back, shown from its first entry,
  // which becomes the GPS target.
  set.avionics = set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1;
  // These settings place the unit at (300, 300) with power on, and the click at (240, 214) falls
  // on its load key, so the load runs through update_FMS() instead of a direct call.
  ins_index = 3;
  ins_type = 374;
  ins_size = 1;
  mnw.win_x = mnw.win_y = 300;
  mnw.menu_up = -1;
  mnw.mx = 300 - 60;
  mnw.my = 300 - 86;
  mnw.mouse_clicked = 1;
  dialog::answer = plan_folder() + "Unitled.fms";
  update_FMS();
  mnw.mouse_clicked = 0;
  EXPECT_EQ(dialog::shown, 998 * 100 + 9);
  EXPECT_EQ(could_not_alerts(), 0);

  // Holds to the last bit: "QV_1" is a blank again and "0" an empty altitude. Six decimals are
  // enough, as neighbouring floats lie about 0.000004 apart near 47 and 0.000008 near 122.
  EXPECT_EQ(plan_bytes(), saved);
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_EQ(nav.fms_index[0], 0);
  EXPECT_EQ(nav.fms_index[1], 42);
  // The target takes the first entry's kind, 1, and the airport's index in vec_apt, 0.
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, 0);
  EXPECT_STREQ(nav.nav_id[4], "QAA");
}

TEST_F(FmsPlanFile, CancelChangesNothing) {
  three_waypoints();
  const std::vector<char> before = plan_bytes();
  dialog::cancel = true;
  // Save and load are both cancelled: the first must leave no file behind, the second must not
  // touch the plan.
  save_load_fms_plan(999);
  save_load_fms_plan(998);
  EXPECT_EQ(plan_bytes(), before);
  EXPECT_EQ(nav.fms_next_index, 2);
  EXPECT_TRUE(std::filesystem::is_empty(plan_folder()));
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(FmsPlanFile, DamagedFilesLeaveThePlanAsItWas) {
  three_waypoints();
  save_load_fms_plan(999);
  const std::string good = read_file(plan_folder() + "Unitled.fms");
  // Cut after entry 40: the header's four lines and 40 entry lines.
  size_t cut = 0;
  // Each turn steps past one line end, so after 44 of them cut is where the 41st entry line
  // begins.
  for (int k = 0; k < 44; k++) cut = good.find('\n', cut) + 1;
  std::string bad_lat = good;
  // The replacement is also nine characters wide, so the columns stay in place and only the number
  // is bad.
  bad_lat.replace(bad_lat.find("47.500000"), 9, "        x");
  std::string bad_kind = good;
  // The id in the search text makes sure that the entry is hit and not another 3 in the file.
  bad_kind.replace(bad_kind.find("     3  QV_1"), 6, "    57");
  std::string bad_version = good;
  bad_version.replace(bad_version.find("3 version"), 1, "4");

  struct row {
    const char* name;
    std::string text;  // empty: no file at all
  };
  const row rows[] = {
      {"missing", ""},         {"cut after entry 40", good.substr(0, cut)},
      {"x for a latitude", bad_lat}, {"kind 57", bad_kind},
      {"version 4", bad_version},    {"not a plan", "I\nthree version\n"},
  };
  for (const row& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    // A lone entry in slot 7 shows both a load that clears the plan before failing and one that
    // keeps the entries read so far.
    put_entry(7, 11, "QFX01", "500", 1, 2);
    const std::vector<char> before = plan_bytes();
    const std::string path = plan_folder() + "damaged.fms";
    // The "missing" row depends on there being no file at this path.
    std::filesystem::remove(path);
    if (!r.text.empty()) write_file(path, r.text);
    dialog::answer = path;
    testkit::clear_alerts();
    save_load_fms_plan(998);
    EXPECT_EQ(could_not_alerts(), 1) << r.name;
    EXPECT_EQ(testkit::alerts().size(), 1u) << r.name;
    EXPECT_EQ(plan_bytes(), before) << r.name;
  }
}

TEST_F(FmsPlanFile, LoadTakesTheFileFormsBackAndBoundsWhatItReads) {
  // The indexes 5 and 3 are read but not kept: the plan is shown from entry 0.
  std::string text = "I\n3 version\n     5\n     3\n";
  const std::string long_id(200, 'Q');
  // The 200-letter id is cut to 149 characters and the altitude to five, "12345". The coordinates
  // are not 12 wide here, so the load must go by fields and not by columns.
  text += "     1  " + long_id + "  123456789  0.0  -0\n";
  text += "    11  ----  0  1.5  -2.5\n";
  // A lone underscore is a blank, not an empty text, and a coordinate may have an exponent: -1.0e1
  // is -10.
  text += "     3  A_B  _  -1.0e1  20\n";
  for (int e = 3; e < 100; e++) text += "     0  ----  0      0.000000      0.000000\n";
  write_file(plan_folder() + "odd.fms", text);
  dialog::answer = plan_folder() + "odd.fms";
  std::memset(&nav, 0, sizeof nav);
  save_load_fms_plan(998);
  EXPECT_EQ(could_not_alerts(), 0);
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_EQ(std::strlen(nav.fms_idstr[0]), 149u);
  EXPECT_STREQ(nav.fms_altstr[0], "12345");
  EXPECT_EQ(nav.fms_lat[0], 0.0f);
  EXPECT_EQ(nav.fms_lon[0], 0.0f);
  EXPECT_STREQ(nav.fms_idstr[1], "");
  EXPECT_STREQ(nav.fms_altstr[1], "");
  EXPECT_FLOAT_EQ(nav.fms_lon[1], -2.5f);
  EXPECT_STREQ(nav.fms_idstr[2], "A B");
  EXPECT_STREQ(nav.fms_altstr[2], " ");
  EXPECT_FLOAT_EQ(nav.fms_lat[2], -10.0f);
}

// Coordinates no place has (a latitude of 1e30 or 999, a longitude of 181),
// numbers that are not finite or too large for a float, and a number of 41
// characters or more refuse the whole file, the message naming the file and
// the entry's field with what it holds; the plan stays as it was.
using HugeNumbers = FmsPlanFile;

TEST_F(HugeNumbers, AFlightPlanFileRefusesThemNamingFileAndField) {
  three_waypoints();
  save_load_fms_plan(999);
  const std::string good = read_file(plan_folder() + "Unitled.fms");
  // One character short of the length limit, so it is refused for its value, about 7.8e39 where a
  // float ends near 3.4e38, and the message quotes it in full.
  const std::string digits40(40, '7');
  const struct {
    const char* lat;
    const char* lon;
    // Empty for the 41-character row, where only the start of the message is compared.
    std::string why;
  } rows[] = {
      {"1e30", "-121.5", "entry 2: the latitude cannot be \"1e30\""},
      {"999", "-121.5", "entry 2: the latitude cannot be \"999\""},
      {"-90.5", "-121.5", "entry 2: the latitude cannot be \"-90.5\""},
      {"nan", "-121.5", "entry 2: the latitude cannot be \"nan\""},
      {"47.5", "inf", "entry 2: the longitude cannot be \"inf\""},
      {"47.5", "1e39", "entry 2: the longitude cannot be \"1e39\""},
      {"47.5", "181", "entry 2: the longitude cannot be \"181\""},
      {"0.000000000000000000000000000000000000001", "-121.5", ""},  // 41 characters
      {"47.5", digits40.c_str(), "entry 2: the longitude cannot be \"" + digits40 + "\""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.lat) + " " + r.lon);
    std::string text = good;
    const size_t at = text.find("47.500000");
    // Replaces everything from the second entry's latitude to the end of its line, so one step
    // sets both coordinates. The message counts entries from 1, hence "entry 2".
    text.replace(at, text.find('\n', at) - at, std::string(r.lat) + "  " + r.lon);
    const std::string path = plan_folder() + "huge.fms";
    write_file(path, text);
    std::memset(&nav, 0, sizeof nav);
    put_entry(7, 11, "QFX01", "500", 1, 2);
    const std::vector<char> before = plan_bytes();
    dialog::answer = path;
    testkit::clear_alerts();
    save_load_fms_plan(998);
    // Stops the test here on a mismatch, because the next line takes the first alert.
    ASSERT_EQ(testkit::alerts().size(), 1u);
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.line[0], kCouldNot);
    EXPECT_EQ(a.line[1], path);
    if (!r.why.empty()) EXPECT_EQ(a.line[2], r.why);
    else EXPECT_EQ(a.line[2].rfind("entry 2: the latitude cannot be \"0.0000", 0), 0u) << a.line[2];
    EXPECT_EQ(plan_bytes(), before);
  }
}

}  // namespace
