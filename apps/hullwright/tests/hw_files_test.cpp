// The design file commands: Save and Save As, the extension, the questions
// before unsaved work is dropped, Open with the design folder's own images,
// a damaged file refused with nothing lost, and the batch re-save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "platform/hl_alert.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/aircraft/acf_io.h"

namespace {

using hw_support::bytes;
using hw_support::rec;

// A texture nothing else uses, to measure images in.
constexpr int kSpareTex = TEX_COUNT - 1;

std::string platform_path(std::string p) {
  for (char& c : p)
    if (c == ':') c = '/';
  return p;
}

void write_bytes(const std::string& path, const std::string& data) {
  std::ofstream(platform_path(path), std::ios::binary) << data;
}

// The width a PNG file's header gives.
int png_width(const std::string& path) {
  const std::string b = bytes(path);
  if (b.size() < 24) return 0;
  return ((unsigned char)b[16] << 24) | ((unsigned char)b[17] << 16) | ((unsigned char)b[18] << 8) |
         (unsigned char)b[19];
}

class HullwrightFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testkit::scratch_folder();
    TESTKIT_NEED_WINDOW(hw_support::start(dir_));
  }
  // Opens the design at `path` from the File menu.
  void open(const std::string& path) {
    rec().chosen.push_back({path.substr(path.find_last_of(":/") + 1), path});
    APPLICATION_handlemenu(HW_OPEN);
  }
  std::string dir_;
};

TEST_F(HullwrightFiles, TheDesignExtensionIsAddedUnlessThePathEndsInOneExactly) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"abc", "abc.acf"},     {"X.ACF", "X.ACF"}, {"X.Acf", "X.Acf.acf"},
               {"X", "X.acf"},         {"X.acf", "X.acf"}, {"", ".acf"},
               {"dir:X.afl", "dir:X.afl.acf"}};
  for (const auto& c : cases) EXPECT_EQ(HW_with_acf_ext(c.in), c.out) << c.in;
}

// Read and written again with nothing changed, a design is the same file.
TEST_F(HullwrightFiles, SaveAfterOpenWritesTheSameBytesAndSaveAsAddsTheExtension) {
  const std::string first = hw_support::trainer_copy("Aircraft:Trainer:Trainer.acf");
  open(first);
  ASSERT_STREQ(veh[0].path, first.c_str());
  APPLICATION_handlemenu(HW_SAVE);
  EXPECT_EQ(set.acf_mod, 0);
  const std::string saved = bytes(first);
  ASSERT_EQ((int)saved.size(), ACF_FILE_BYTES);
  open(first);
  APPLICATION_handlemenu(HW_SAVE);
  EXPECT_TRUE(bytes(first) == saved) << "a second save changed the file";

  // Save As under a name typed without the extension.
  rec().chosen.push_back({"Copy", dir_ + "Aircraft:Copy"});
  APPLICATION_handlemenu(HW_SAVE_AS);
  // The name is the file's, with the extension it was saved under.
  EXPECT_STREQ(veh[0].name, "Copy.acf");
  EXPECT_EQ(std::string(veh[0].path), dir_ + "Aircraft:Copy.acf");
  EXPECT_EQ(bytes(dir_ + "Aircraft:Copy.acf").size(), saved.size());
  EXPECT_EQ(set.acf_mod, 0);
}

// A new design lives nowhere yet: Save asks for a name; cancelled, nothing
// is written and the design still has changes to save.
TEST_F(HullwrightFiles, SaveOfANewDesignAsksForANameFirst) {
  rec().chosen.push_back({"", ""});
  APPLICATION_handlemenu(HW_SAVE);
  EXPECT_EQ(rec().dialogs, 1);
  EXPECT_EQ(set.acf_mod, 1);
  EXPECT_TRUE(bytes("Untitled.acf").empty());
  EXPECT_TRUE(bytes(dir_ + "Untitled.acf").empty());
}

TEST_F(HullwrightFiles, NewAsksAboutTheDesignFirstAndTheWeaponOnlyWhenToldToGoOn) {
  const std::string path = hw_support::trainer_copy("Aircraft:Trainer:Trainer.acf");
  open(path);
  C_to_C("Rocket.wpn", set.weapn_name);
  const std::string tail = veh[0].tailnum;
  const struct {
    std::vector<int> answers;
    bool weapon_fails;
    std::vector<std::string> asked;
    int weapon_writes;
    bool renewed;
  } cases[] = {
      {{1, 1}, false, {"Trainer.acf", "Rocket.wpn"}, 1, true},
      {{2, 2}, false, {"Trainer.acf", "Rocket.wpn"}, 0, true},
      {{3}, false, {"Trainer.acf"}, 0, false},
      {{2, 3}, false, {"Trainer.acf", "Rocket.wpn"}, 0, false},
      // A weapon that was not written keeps its changes: New stops.
      {{2, 1}, true, {"Trainer.acf", "Rocket.wpn"}, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.answers[0] << " " << c.answers.back());
    open(path);
    C_to_C("Rocket.wpn", set.weapn_name);
    rec().asked.clear();
    rec().weapon_writes.clear();
    rec().answers.assign(c.answers.begin(), c.answers.end());
    rec().weapon_write_fails = c.weapon_fails;
    set.acf_mod = set.wpn_mod = 1;
    APPLICATION_handlemenu(HW_NEW);
    EXPECT_EQ(rec().asked, c.asked);
    EXPECT_EQ((int)rec().weapon_writes.size(), c.weapon_writes);
    EXPECT_EQ(std::string(veh[0].name) == "Untitled.acf", c.renewed);
  }
  rec().asked.clear();
  set.acf_mod = set.wpn_mod = 0;
  APPLICATION_handlemenu(HW_QUIT);
  EXPECT_TRUE(rec().asked.empty());
  EXPECT_EQ(g_done, 1);
  g_done = 0;
}

// A file that does not read is refused with the message; the design being
// edited, its name, path, changes and locks stay, and the file is untouched.
TEST_F(HullwrightFiles, ADamagedFileIsRefusedAndNothingIsLost) {
  const std::string good = hw_support::trainer_copy("Aircraft:Trainer:Trainer.acf");
  open(good);
  set.acf_mod = 1;
  set.body_locked[44][0][0] = 1;
  const std::string tail = veh[0].tailnum;
  const std::string damaged = dir_ + "Aircraft:Broken.acf";
  const std::string cut = bytes(good).substr(0, 300000);
  write_bytes(damaged, cut);
  testkit::clear_alerts();
  rec().answers.push_back(2);  // the changes are not to be saved now
  open(damaged);
  bool told = false;
  for (const alert_record& a : testkit::alerts()) told |= a.line[0] == "I could not open this airplane!";
  EXPECT_TRUE(told);
  EXPECT_EQ(std::string(veh[0].path), good);
  EXPECT_STREQ(veh[0].name, "Trainer.acf");
  EXPECT_EQ(tail, veh[0].tailnum);
  EXPECT_EQ(set.acf_mod, 1);
  EXPECT_EQ(set.body_locked[44][0][0], 1);
  EXPECT_TRUE(bytes(damaged) == cut);
}

// An image in the design's own folder stands in for the default while that
// design is open; the next design without one shows the default again.
TEST_F(HullwrightFiles, ADesignFoldersOwnInstrumentImageReplacesTheDefaultWhileItIsOpen) {
  const std::string own = hw_support::trainer_copy("Aircraft:Own:Own.acf");
  const std::string plain = hw_support::trainer_copy("Aircraft:Plain:Plain.acf");
  open(plain);
  int type = -1;
  for (int t : veh[0].ins_type)
    if (t >= 0) {
      type = t;
      break;
    }
  ASSERT_GE(type, 0);
  const int tex = HW_INS_TEX + type;
  const int default_width = hw_support::tex_width(tex);
  // Another type's image of another width, under this type's name.
  int other = -1;
  for (int t = 0; t < INS_TYPES && other < 0; t++)
    if (png_width("Resources:bitmaps:" + ins_path[t]) != png_width("Resources:bitmaps:" + ins_path[type]))
      other = t;
  ASSERT_GE(other, 0);
  OGL_texbmp(-100, kSpareTex, -109, ins_path[other]);
  std::string image = platform_path(dir_ + "Aircraft:Own:" + ins_path[type]);
  ASSERT_TRUE(OS_make_folders(image));
  ASSERT_TRUE(OS_copy_file(platform_path("Resources:bitmaps:" + ins_path[other]), image));
  open(own);
  EXPECT_EQ(hw_support::tex_width(tex), hw_support::tex_width(kSpareTex));
  open(plain);
  EXPECT_EQ(hw_support::tex_width(tex), default_width);
}

TEST_F(HullwrightFiles, BatchRewritesEveryDesignDepthFirstAndLeavesUnreadableOnesAlone) {
  // Listing order: "A.acf", "Broken.acf", "Sub/" (its "Deep/" then "E.acf"), "Z.acf".
  const std::vector<std::string> designs = {"Aircraft:A.acf", "Aircraft:Sub:Deep:C.acf",
                                            "Aircraft:Sub:E.acf", "Aircraft:Z.acf"};
  for (const std::string& d : designs) hw_support::trainer_copy(d);
  // Z carries a static deflection on gear parts it does not have: the
  // batch leaves it there, as it leaves everything the design does not use.
  open(dir_ + "Aircraft:Z.acf");
  for (int en = 70; en <= 72; en++) veh[0].gearstatdef[en] = 0.5f;
  APPLICATION_handlemenu(HW_SAVE);
  const std::string cut = bytes(dir_ + "Aircraft:A.acf").substr(0, 1000);
  write_bytes(dir_ + "Aircraft:Broken.acf", cut);
  hw_support::shown().clear();
  testkit::clear_alerts();
  APPLICATION_handlemenu(HW_BATCH);

  EXPECT_EQ(hw_support::shown(), (std::vector<std::string>{"A.acf", "C.acf", "E.acf", "Z.acf"}));
  EXPECT_TRUE(bytes(dir_ + "Aircraft:Broken.acf") == cut);
  ASSERT_EQ(HW_batch_skipped().size(), 1u);
  EXPECT_EQ(HW_batch_skipped()[0], dir_ + "Aircraft:Broken.acf");
  EXPECT_NE(testkit::alerts().back().line[1].find("Broken.acf"), std::string::npos);
  EXPECT_STREQ(veh[0].name, "Z.acf");
  // Read back from outside at the layout's offsets.
  for (const std::string& d : designs) {
    const std::string json = dir_ + "fields.json";
    const std::string cmd = testkit::python() + " '" + std::string(HW_READ_FIELDS) + "' '" +
                            platform_path(dir_ + d) + "' '" + platform_path(json) + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string fields = bytes(json);
    EXPECT_NE(fields.find("\"version\": 740"), std::string::npos) << d;
    EXPECT_NE(fields.find("\"size\": 647101"), std::string::npos) << d;
    const size_t at = fields.find("\"gearstatdef\": [");
    ASSERT_NE(at, std::string::npos);
    const std::string gear = fields.substr(at, fields.find(']', at) - at);
    // Gear parts 70..72, which the trainer does not have, as they were.
    std::vector<double> values;
    for (size_t p = gear.find('[') + 1; p < gear.size();) {
      values.push_back(std::strtod(gear.c_str() + p, nullptr));
      p = gear.find(',', p);
      if (p == std::string::npos) break;
      p++;
    }
    ASSERT_EQ(values.size(), 73u) << d;
    for (int en = 70; en <= 72; en++) EXPECT_EQ(values[(size_t)en], d == "Aircraft:Z.acf" ? 0.5 : 0.0) << d << " " << en;
  }
}

TEST_F(HullwrightFiles, BatchListsADesignItCannotWriteWithTheReasonAndKeepsItWhole) {
  hw_support::trainer_copy("Aircraft:A.acf");
  const std::string locked = hw_support::trainer_copy("Aircraft:Locked.acf");
  const std::string before = bytes(locked);
  ASSERT_EQ(chmod(platform_path(locked).c_str(), 0444), 0);
  testkit::clear_alerts();
  APPLICATION_handlemenu(HW_BATCH);
  chmod(platform_path(locked).c_str(), 0644);
  EXPECT_TRUE(bytes(locked) == before);
  ASSERT_EQ(HW_batch_unwritten().size(), 1u);
  EXPECT_EQ(HW_batch_unwritten()[0].rfind(locked + " (", 0), 0u) << HW_batch_unwritten()[0];
  EXPECT_NE(HW_batch_unwritten()[0].find("ermission denied"), std::string::npos) << HW_batch_unwritten()[0];
  ASSERT_FALSE(testkit::alerts().empty());
  EXPECT_EQ(testkit::alerts().back().line[0], "These airplanes could not be saved and were left as they were:");
  EXPECT_NE(testkit::alerts().back().line[1].find("Locked.acf ("), std::string::npos);
}

TEST_F(HullwrightFiles, BatchAsksAboutUnsavedWorkFirstAndCancelStopsIt) {
  const std::string path = hw_support::trainer_copy("Aircraft:A.acf");
  const std::string before = bytes(path);
  set.acf_mod = 1;
  rec().answers.push_back(3);
  APPLICATION_handlemenu(HW_BATCH);
  EXPECT_EQ(rec().asked.size(), 1u);
  EXPECT_TRUE(hw_support::shown().empty() || hw_support::shown().back() == "Untitled.acf");
  EXPECT_TRUE(bytes(path) == before);
  EXPECT_STREQ(veh[0].name, "Untitled.acf");
}

}  // namespace
