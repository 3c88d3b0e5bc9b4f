// The aircraft design file as the simulator reads and writes it: the header
// and size, the round trip, big-endian files, the folder test, files of other
// versions or cut short, the repairs of out-of-range values, and the
// airfoils a read loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/io_utils.h"
#include "platform/hl_string.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "simulator/aircraft/tests/acf_test_support.h"
#include "simulator/ui/set_struct.h"
#include "tools/airfoil_set.h"
#include "tools/make_aircraft_designs.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

using namespace acf_test;
using fixtures::read_file;
using fixtures::write_file;

constexpr int kBody = 647096;

// Body offsets as the file format documents them, independent of the record.
constexpr int kEls = 22924, kNumTanks = 625260, kSteerGear = 638016, kInsType = 2308, kWpnAttCon = 645812;
constexpr int kFlapDetents = 624332, kCockpitType = 2280, kTailnum = 1004, kICAO = 646098, kIsAPL = 0;
// The runs of one-byte fields, which a big-endian writer stores unswapped.
const std::pair<int, int> kByteRuns[] = {
    {4, 2044}, {11244, 22924}, {625700, 637700}, {646096, 646140}, {647016, 647096}};

std::string bytes_of(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

void put32(std::string& file, int body_offset, uint32_t v) { std::memcpy(&file[5 + body_offset], &v, 4); }

// The same design as a big-endian writer would have stored it.
std::string as_big_endian(const std::string& little) {
  std::string big = little;
  big[0] = 'a';
  for (int i = 0; i < 4; i++) big[1 + i] = little[4 - i];
  auto in_run = [](int off) {
    for (auto [lo, hi] : kByteRuns)
      if (off >= lo && off < hi) return true;
    return false;
  };
  for (int off = 0; off < kBody; off += 4)
    if (!in_run(off))
      for (int i = 0; i < 4; i++) big[5 + off + i] = little[5 + off + 3 - i];
  const unsigned char one_be[4] = {0, 0, 0, 1};
  std::memcpy(&big[5 + kIsAPL], one_be, 4);
  return big;
}

class AcfIo : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = scratch_program_folder(); }

  std::string trainer() {
    build_slot(0, aircraft_designs::build_trainer);
    return write_slot0("Trainer");
  }

  // Reads path into slot 0 after filling the slot with a pattern.
  int read(const std::string& path) {
    std::memset(&veh[0], 0x5A, sizeof veh[0]);
    set_name_path(0, "design.acf", path);
    return IO_acf(ACF_IO_READ, 0, 0);
  }

  std::string dir_;
};

TEST_F(AcfIo, WrittenFileHasTheHeaderAndReadsBackTheSameBytes) {
  const std::string path = trainer();
  const std::string file = read_file(platform(path));
  ASSERT_EQ(file.size(), 647101u);
  EXPECT_EQ(file.substr(0, 5), std::string("i\xE4\x02\x00\x00", 5));
  EXPECT_EQ(file.substr(5), bytes_of(body_of(0), kBody));

  static veh_body_struct written;
  std::memcpy(&written, body_of(0), sizeof written);
  ASSERT_EQ(read(path), 1);
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_EQ(veh[0].cockpit_M, -1);
  EXPECT_STREQ(veh[0].name, "design.acf");
  written.cockpit_M = -1;
  std::memcpy(written.name, veh[0].name, sizeof written.name);
  EXPECT_EQ(std::memcmp(&written, body_of(0), sizeof written), 0);
  // The derived part is filled afresh: the wing's airfoil is the data tree's.
  EXPECT_NEAR(veh[0].afl[8].cl[0][1][360], 0.25f, 0.05f);
}

TEST_F(AcfIo, BigEndianFileReadsAsItsLittleEndianTwin) {
  // Texts that straddle the words a big-endian body is swapped by: a
  // six-character tail, a 39-character airfoil name and the ICAO code that
  // begins two bytes into its word.
  const std::string long_foil = "Cambered wing with a long file name.afl";
  ASSERT_EQ(long_foil.size(), 39u);
  std::filesystem::create_directories(dir_ + "Aircraft/Trainer/airfoils");
  std::filesystem::copy_file(platform(afl_path + "Cambered wing.afl"), dir_ + "Aircraft/Trainer/airfoils/" + long_foil);
  build_slot(0, aircraft_designs::build_trainer);
  std::strcpy(veh[0].Rafl0[8], long_foil.c_str());
  std::strcpy(veh[0].ICAO, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ");
  veh[0].is_hm = 3;
  const std::string path = write_slot0("Trainer");
  const std::string little = read_file(platform(path));

  ASSERT_EQ(read(path), 1);
  static veh_body_struct from_little;
  std::memcpy(&from_little, body_of(0), sizeof from_little);

  const std::string big_path = app_path + "Aircraft:Trainer:Big.acf";
  write_file(platform(big_path), as_big_endian(little));
  ASSERT_EQ(read(big_path), 1);
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_EQ(veh[0].is_APL, 1);
  EXPECT_STREQ(veh[0].tailnum, "N401TF");
  EXPECT_STREQ(veh[0].Rafl0[8], long_foil.c_str());
  EXPECT_STREQ(veh[0].ICAO, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ");
  EXPECT_EQ(veh[0].is_hm, 3);
  EXPECT_FLOAT_EQ(veh[0].m_max, 1157.0f / 0.4535925f);
  from_little.is_APL = 1;
  std::memcpy(from_little.path, veh[0].path, sizeof from_little.path);
  EXPECT_EQ(std::memcmp(&from_little, body_of(0), sizeof from_little), 0);
}

TEST_F(AcfIo, OnlyPathsInsideTheProgramFolderAreRead) {
  const std::string path = trainer();
  std::string upper = path;
  for (std::size_t i = 0; i < app_path.size(); i++) upper[i] = (char)std::toupper((unsigned char)upper[i]);
  std::filesystem::create_directories("test_files/outside");
  std::filesystem::copy_file(platform(path), "test_files/outside/Trainer.acf",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string outside = std::filesystem::absolute("test_files/outside/Trainer.acf").string();

  struct row {
    std::string path;
    int result;
  } rows[] = {
      {path, 1},
      {upper, 1},                                                     // the folder compared without case
      {outside, 0},                                                   // a file beside the program folder
      {app_path + "..:outside:Trainer.acf", 0},                       // climbing out with ".."
      {app_path + "Aircraft:..:..:outside:Trainer.acf", 0},
  };
  for (const row& r : rows) {
    std::memset(&veh[0], 0x5A, sizeof veh[0]);
    set_name_path(0, "Trainer.acf", r.path);
    static veh_struct before;
    std::memcpy(&before, &veh[0], sizeof before);
    EXPECT_EQ(IO_acf(ACF_IO_READ, 0, 0), r.result) << r.path;
    if (r.result == 0) {
      EXPECT_EQ(std::memcmp(&before, &veh[0], sizeof before), 0) << "slot touched: " << r.path;
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(AcfIo, OtherVersionsAndShortFilesReadNothing) {
  const std::string good = read_file(platform(trainer()));
  std::string v741 = good, v700 = good, v600 = good, big741 = as_big_endian(good);
  v741[1] = (char)0xE5;
  v700[1] = (char)0xBC;
  v600[1] = (char)0x58;
  v600[2] = (char)0x02;
  big741[4] = (char)0xE5;
  struct row {
    const char* what;
    std::string bytes;
    int messages;
    const char* says = "";  // in the message's first line
  } rows[] = {
      {"version 741", v741, 1, "(741) this program does not know"},
      {"version 741, big-endian", big741, 1, "(741) this program does not know"},
      {"version 700 (an older design) cut short", v700.substr(0, 1000), 1, "cut short"},
      {"version 600 (an older design) cut short", v600.substr(0, 1000), 1, "cut short"},
      {"not a design file", "x" + good.substr(1), 0},
      {"empty", "", 0},
      {"cut inside the version", good.substr(0, 3), 1},
      {"cut inside the body", good.substr(0, 1000), 1},
      {"one byte short", good.substr(0, good.size() - 1), 1},
  };
  for (const row& r : rows) {
    testkit::clear_alerts();
    const std::string path = app_path + "Aircraft:odd.acf";
    write_file(platform(path), r.bytes);
    EXPECT_EQ(read(path), 0) << r.what;
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), r.messages) << r.what;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << r.what;
    if (r.messages) {
      // The message names the file that was read.
      EXPECT_NE(testkit::alerts()[0].line[0].find(r.says), std::string::npos) << testkit::alerts()[0].line[0];
      EXPECT_EQ(testkit::alerts()[0].line[1], shown_path(path)) << r.what;
    }
    // Nothing of the file and nothing of what the slot held before.
    EXPECT_EQ(veh[0].cockpit_M, -1) << r.what;
    EXPECT_STREQ(veh[0].path, path.c_str()) << r.what;
    EXPECT_EQ(veh[0].m_max, 0.0f) << r.what;
    EXPECT_EQ(veh[0].afl[8].cl[0][0][400], 0.0f) << r.what;
  }
  testkit::clear_alerts();
  EXPECT_EQ(read(app_path + "Aircraft:missing.acf"), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(AcfIo, NameOrPathThatFillsItsFieldIsRefused) {
  const std::string path = trainer();
  const float m_max = veh[0].m_max;
  for (int field = 0; field < 2; field++) {
    testkit::clear_alerts();
    set_name_path(0, "Trainer.acf", path);
    std::memset(field ? veh[0].path : veh[0].name, 'n', C_STR_LEN);  // no terminating zero anywhere
    EXPECT_EQ(IO_acf(ACF_IO_READ, 0, 0), 0) << field;
    EXPECT_EQ(veh[0].m_max, m_max) << field;
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1) << field;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << field;
  }
  // A path that fills its field cannot be saved either.
  testkit::clear_alerts();
  EXPECT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

TEST_F(AcfIo, ValuesThatIndexArraysAreBroughtIntoRangeWithOneMessage) {
  std::string file = read_file(platform(trainer()));
  put32(file, kEls + 4 * 18, 12);  // the fin
  put32(file, kNumTanks, 5);
  put32(file, kSteerGear, 3);
  put32(file, kInsType + 4 * 7, 900);
  put32(file, kWpnAttCon + 4 * 2, 40);
  put32(file, kFlapDetents, (uint32_t)-1);
  put32(file, kCockpitType, 9);
  std::memset(&file[5 + kTailnum], 'T', 40);  // texts without their zero
  std::memset(&file[5 + kICAO], 'C', 40);
  const std::string path = app_path + "Aircraft:Trainer:Repaired.acf";
  write_file(platform(path), file);

  ASSERT_EQ(read(path), 1);
  const veh_struct& v = veh[0];
  EXPECT_EQ(v.els[18], 10);
  EXPECT_EQ(v.num_tanks, 3);
  EXPECT_EQ(v.steer_gear, 67);
  EXPECT_EQ(v.ins_type[7], -1);
  EXPECT_EQ(v.wpn_att_con[2], 17);
  EXPECT_EQ(v.flap_detents, 0);
  EXPECT_EQ(v.cockpit_type, 7);
  EXPECT_STREQ(v.tailnum, "TTTTTT");
  EXPECT_EQ(std::strlen(v.ICAO), 39u);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE);
  // The file read, not the path the design stored when it was saved as Trainer.acf.
  EXPECT_EQ(testkit::alerts()[0].line[1], shown_path(path));
  EXPECT_NE(testkit::alerts()[0].line[2].find("7 values"), std::string::npos) << testkit::alerts()[0].line[2];
}

// A number that is not finite anywhere in a design would fly as one: the
// design is refused with a message naming the file and the field, whichever
// byte order the file was written in.
TEST_F(AcfIo, NumbersThatAreNotFiniteRefuseTheDesignNamingFileAndField) {
  const std::string good = read_file(platform(trainer()));
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    std::size_t offset;
    float value;
    const char* field;  // "" when the design reads
  } rows[] = {
      {offsetof(veh_body_struct, m_max), nan, "m_max"},
      {offsetof(veh_body_struct, Vne_kts), -inf, "Vne_kts"},
      {offsetof(veh_body_struct, Xarm) + 4 * 3, inf, "Xarm[3]"},
      {offsetof(veh_body_struct, part_psi) + 4 * 72, -nan, "part_psi[72]"},
  };
  for (bool big : {false, true}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.field) + (big ? " big-endian" : ""));
      std::string file = good;
      uint32_t bits;
      std::memcpy(&bits, &r.value, 4);
      put32(file, (int)r.offset, bits);
      if (big) file = as_big_endian(file);
      const std::string path = app_path + "Aircraft:Trainer:Odd.acf";
      write_file(platform(path), file);
      testkit::clear_alerts();
      if (!*r.field) {
        EXPECT_EQ(read(path), 1);
        continue;
      }
      EXPECT_EQ(read(path), 0);
      ASSERT_EQ(testkit::alerts().size(), 1u);
      const alert_record& a = testkit::alerts()[0];
      EXPECT_EQ(a.type, ALERT_MESSAGE);
      EXPECT_EQ(a.line[1], shown_path(path));
      EXPECT_EQ(a.line[2], std::string("The field is ") + r.field + ".");
      EXPECT_EQ(veh[0].m_max, 0.0f);  // nothing of the design is kept
    }
  }
}

// Numbers far beyond any design (a root chord of 1e30 ft, a maximum weight
// of 1e38 lb) are refused as the ones that are not finite are, naming the
// file and the field; a count out of its range is repaired, the message
// naming the file and the first field repaired. Every design the build
// writes still reads.
using HugeNumbers = AcfIo;

TEST_F(HugeNumbers, TheAircraftFileRefusesThemNamingFileAndField) {
  const std::string good = read_file(platform(trainer()));
  const struct {
    std::size_t offset;
    uint32_t bits;
    int read;
    const char* line0;
    const char* line2;
  } rows[] = {
      {offsetof(veh_body_struct, Croot) + 4 * 8, std::bit_cast<uint32_t>(1e30f), 0,
       "This aircraft file holds a number too large for any design and cannot be flown:", "The field is Croot[8]."},
      {offsetof(veh_body_struct, m_max), std::bit_cast<uint32_t>(1e38f), 0,
       "This aircraft file holds a number too large for any design and cannot be flown:", "The field is m_max."},
      {offsetof(veh_body_struct, sweep1) + 4 * 8, std::bit_cast<uint32_t>(-2e8f), 0,
       "This aircraft file holds a number too large for any design and cannot be flown:",
       "The field is sweep1[8]."},
      {(std::size_t)kFlapDetents, (uint32_t)-3, 1,
       "This aircraft file holds values out of their range; they were set to the nearest allowed value:",
       "1 value was repaired, the first in the field flap_detents."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line2);
    std::string file = good;
    put32(file, (int)r.offset, r.bits);
    const std::string path = app_path + "Aircraft:Trainer:Huge.acf";
    write_file(platform(path), file);
    testkit::clear_alerts();
    EXPECT_EQ(read(path), r.read);
    ASSERT_EQ(testkit::alerts().size(), 1u);
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.type, ALERT_MESSAGE);
    EXPECT_EQ(a.line[0], r.line0);
    EXPECT_EQ(a.line[1], shown_path(path));
    EXPECT_EQ(a.line[2], r.line2);
    if (r.read) EXPECT_EQ(veh[0].flap_detents, 0);
    else EXPECT_EQ(veh[0].m_max, 0.0f);  // nothing of the design is kept
  }
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    SCOPED_TRACE(d.name);
    build_slot(0, d.build);
    const std::string path = write_slot0("Check");
    testkit::clear_alerts();
    EXPECT_EQ(read(path), 1);
    EXPECT_TRUE(testkit::alerts().empty());
  }
}

// Writes an airfoil of the cambered section at Reynolds number `re` as
// `name` in the design's own airfoils folder.
void own_airfoil(const std::string& design_folder, const std::string& name, float re) {
  static airfoil_struct a;
  std::memset(&a, 0, sizeof a);
  airfoil_set::put_section(airfoil_set::kSections[2], &a);
  a.re_num[0][0] = re;
  gen_cl_cd_cm(&a, 0, 0);
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, &a, 0, 0, design_folder + "airfoils:" + name), 700);
}

TEST_F(AcfIo, ReynoldsPairsAndTheDesignsOwnAirfoilFolder) {
  const std::string folder = app_path + "Aircraft:Trainer:";
  OS_make_folders(platform(folder + "airfoils:x"));
  struct row {
    int part;
    float re_a, re_b;
    bool merged;
  } rows[] = {
      {8, 1.0f, 1.0f, true}, {9, 1.0f, 1.005f, true}, {10, 1.0f, 1.02f, false}, {11, 3.0f, 1.0f, false}};
  build_slot(0, aircraft_designs::build_trainer);
  for (const row& r : rows) {
    const std::string a = "re a " + std::to_string(r.part) + ".afl", b = "re b " + std::to_string(r.part) + ".afl";
    own_airfoil(folder, a, r.re_a);
    own_airfoil(folder, b, r.re_b);
    std::strcpy(veh[0].Rafl0[r.part], a.c_str());
    std::strcpy(veh[0].Rafl1[r.part], b.c_str());
    // The tip pair of the same part is left at the data tree's pair.
  }
  // The design's own copy of a program airfoil wins over the program's.
  own_airfoil(folder, "Symmetric tail.afl", 7.5f);
  const std::string path = write_slot0("Trainer");

  ASSERT_EQ(read(path), 1);
  EXPECT_TRUE(testkit::alerts().empty());
  for (const row& r : rows) {
    const float* root = veh[0].afl[r.part].re_num[0];
    if (r.merged) {
      EXPECT_EQ(root[0], 0.0f) << r.part;
      EXPECT_FLOAT_EQ(root[1], 99.9f) << r.part;
    } else {
      EXPECT_FLOAT_EQ(root[0], r.re_a) << r.part;
      EXPECT_FLOAT_EQ(root[1], r.re_b) << r.part;
    }
    // One file at both tip sets: the tip pair is merged on its own.
    EXPECT_EQ(veh[0].afl[r.part].re_num[1][0], 0.0f) << r.part;
    EXPECT_FLOAT_EQ(veh[0].afl[r.part].re_num[1][1], 99.9f) << r.part;
  }
  // Rafl0 and Rafl1 of the fin name the own copy: one Reynolds number, merged.
  EXPECT_FLOAT_EQ(veh[0].afl[18].re_num[0][1], 99.9f);
  static airfoil_struct direct;
  ASSERT_EQ(IO_afl(AFL_IO_READ, &direct, 0, 0, folder + "airfoils:Symmetric tail.afl"), 700);
  EXPECT_FLOAT_EQ(veh[0].afl[18].t_rat[0], direct.t_rat[0]);
  EXPECT_EQ(std::memcmp(veh[0].afl[18].cl[0][0], direct.cl[0][0], sizeof direct.cl[0][0]), 0);
}

TEST_F(AcfIo, SimulatorTakesABadDesignAsAMessageAndReadsNothing) {
  struct row {
    const char* what;
    void (*spoil)(veh_struct&);
    int line;
  } rows[] = {
      {"failed design check", [](veh_struct& v) { v.Vne_kts = 0.0f; }, 446},
      {"missing airfoil", [](veh_struct& v) { std::strcpy(v.Tafl1[17], "No such airfoil.afl"); }, 350},
      {"airfoil name climbing out", [](veh_struct& v) { std::strcpy(v.Rafl0[8], "..:Airfoils:Cambered wing.afl"); }, 350},
      {"airfoil name with a folder", [](veh_struct& v) { std::strcpy(v.Rafl0[8], "x/Cambered wing.afl"); }, 350},
      {"airfoil name with a backslash", [](veh_struct& v) { std::strcpy(v.Rafl0[8], "x\\Cambered wing.afl"); }, 350},
  };
  for (const row& r : rows) {
    testkit::clear_alerts();
    build_slot(0, aircraft_designs::build_trainer);
    r.spoil(veh[0]);
    const std::string path = write_slot0("Trainer");
    testkit::clear_alerts();
    EXPECT_EQ(read(path), 0) << r.what;
    ASSERT_EQ(testkit::alerts().size(), 1u) << r.what;
    EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE) << r.what;
    EXPECT_EQ(testkit::alerts()[0].line_no, r.line) << r.what;
  }
}

TEST_F(AcfIo, FailedSaveKeepsTheOldFileAndSaysSo) {
  const std::string path = trainer();
  const std::string before = read_file(platform(path));
  std::filesystem::permissions(platform(path), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
  veh[0].Vno_kts = 1.0f;
  testkit::clear_alerts();
  EXPECT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 0);
  EXPECT_EQ(read_file(platform(path)), before);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);

  set_name_path(0, "x.acf", app_path + "No such folder:x.acf");
  testkit::clear_alerts();
  EXPECT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(IO_acf(7, 0, 0), 0);
  EXPECT_EQ(IO_acf(ACF_IO_READ, 10, 0), 0);
}

// A design saved into a folder flagged read-only: the old file stays whole,
// and the message names the folder and the system's reason.
TEST_F(AcfIo, SaveIntoAReadOnlyFolderNamesTheFolderAndTheReason) {
  const std::string path = trainer();
  const std::string file = platform(path), folder = file.substr(0, file.rfind('/') + 1);
  const std::string before = read_file(file);
  namespace fs = std::filesystem;
  const fs::perms was = fs::status(folder).permissions();
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  veh[0].Vno_kts = 1.0f;
  testkit::clear_alerts();
  EXPECT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 0);
  fs::permissions(folder, was);
  EXPECT_EQ(read_file(file), before);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  const alert_record& a = testkit::alerts()[0];
  EXPECT_NE(a.line[2].find("Permission denied"), std::string::npos) << a.line[2];
  EXPECT_NE(a.line[3].find(folder), std::string::npos) << a.line[3];
}

}  // namespace
