// Metbook started as a user starts it, in a program folder of its own under
// the X display, with the generated airports, weather reports and aircraft:
// the pilot picks San Bernardino and Edwards by their identifiers, the
// trainer in the file dialog, asks for the briefing and writes it to
// "Metbook.txt" from the menu.
#include <gtest/gtest.h>

#include "apps/common/tests/editor_test_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "tools/interface_sheet_layout.h"
#include "platform/testkit/testkit.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

const std::string kRun = AVIORA_RUN_DIR;

// The rows of the file dialog: its entries as it lists them (folders and
// aircraft files, by name), and the window y of an entry's row while the
// middle row is the one the dialog starts on.
float dialog_row_y(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  for (const OS_folder_entry& e : OS_list_folder(folder)) {
    const bool acf = e.name.size() > 4 &&
                     lo_case_strcmp(e.name.substr(e.name.size() - 4).c_str(), ".acf") == 0;
    if (!e.name.empty() && e.name[0] != '.' && (e.is_folder || acf)) names.push_back(e.name);
  }
  std::sort(names.begin(), names.end());
  const int at = (int)(std::find(names.begin(), names.end(), name) - names.begin());
  EXPECT_LT(at, (int)names.size()) << name << " in " << folder;
  return 180.0f - 10.0f * (float)(at - (int)names.size() / 2);
}

class MetbookProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(testkit::copy_data_folder(kRun + "/Resources", dir_ + "/Resources"));
    const std::string trainer = "/Aircraft/General Aviation/Trainer Four";
    ASSERT_TRUE(testkit::copy_data_folder(kRun + trainer, dir_ + trainer));
    ASSERT_TRUE(OS_copy_file(kRun + "/Metbook", dir_ + "/Metbook"));
    ASSERT_TRUE(OS_copy_file(kRun + "/metar.lwf", dir_ + "/metar.lwf"));
    ASSERT_TRUE(OS_make_folders(dir_ + "/Resources/Preferences/"));
    // The language was chosen at an earlier start.
    ASSERT_EQ(EDITOR_write_start_resolution(dir_ + "/Resources/Preferences/Solvanes 7 Resolution.prf"),
              1);
  }
  void TearDown() override {
    if (!dir_.empty()) OS_remove_tree(dir_);
  }
  int run(const std::string& script) {
    std::ofstream(dir_ + "/script.txt") << script;
    return OS_run_program(dir_ + "/Metbook", dir_,
                          {"AVIORA_TEST_SCRIPT=" + dir_ + "/script.txt",
                           "AVIORA_NO_MESSAGE_BOX=1", "SDL_AUDIODRIVER=dummy"},
                          90.0);
  }
  std::string dir_;
};

std::string click(float x, float y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 2\n";
}

TEST_F(MetbookProgram, BriefsSanBernardinoToEdwardsAndWritesTheFile) {
  const std::string acf = dir_ + "/Aircraft";
  std::string script = "wait 10\n";
  // Each list's identifier field, under the list.
  script += click(270, 437) + "type KSBD\nwait 2\n";
  script += click(610, 437) + "type KEDW\nwait 2\n";
  // The aircraft: the file icon, then the folders and the file in the dialog.
  script += click(683, 653) + "wait 2\n";
  script += click(120, dialog_row_y(acf, "General Aviation"));
  script += click(120, dialog_row_y(acf + "/General Aviation", "Trainer Four"));
  script += click(120, dialog_row_y(acf + "/General Aviation/Trainer Four", "Trainer Four.acf"));
  script += "wait 3\n" + click(830, 550) + "wait 3\nshot briefing.bmp\n";
  // The file, after the notice.
  script += "pick 300\nwait 3\nkey 13\nwait 3\nquit\n";
  ASSERT_EQ(run(script), 0) << testkit::read_file(dir_ + "/Error.out");

  const std::string text = testkit::read_file(dir_ + "/Metbook.txt");
  std::vector<std::string> parts;
  for (size_t at = 0, end; (end = text.find("\n\n", at)) != std::string::npos; at = end + 2)
    parts.push_back(text.substr(at, end - at));
  ASSERT_EQ(parts.size(), 4u) << text;
  EXPECT_EQ(text.size(), parts[0].size() + parts[1].size() + parts[2].size() + parts[3].size() + 8);
  EXPECT_NE(parts[0].find("a Trainer Four, planning a flight from San Bernardino Intl to Edwards "
                          "AFB. Estimated time of departure will be 1825 zulu, estimating "),
            std::string::npos)
      << parts[0];
  for (const char* phrase : {"at 1753 zulu, San Bernardino Intl is reporting skies 1500 scattered",
                             "visibility 10 miles", "Temperature 24 C, dewpoint 12 C",
                             "Wind 250 at 8, ", "barometric pressure 2990. "})
    EXPECT_NE(parts[1].find(phrase), std::string::npos) << phrase << "\n" << parts[1];
  for (const char* phrase : {"at 1755 zulu, Edwards AFB is reporting clear skies",
                             "visibility 10 miles", "Temperature 31 C, dewpoint -2 C",
                             "Wind 240 at 15 gust 25, ", "barometric pressure 2985. "})
    EXPECT_NE(parts[3].find(phrase), std::string::npos) << phrase << "\n" << parts[3];

  // On screen: the briefing's text colour in the rows of the request and of
  // each weather paragraph.
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(dir_ + "/briefing.bmp"));
  int r = 0, g = 0, b = 0;
  for (const auto& c : interface_sheet::kColours)
    if (c.index == 42) r = c.r, g = c.g, b = c.b;
  for (int row : {400, 290, 190, 90})
    EXPECT_GT(shot.count(row - 4, row + 8, r, g, b), 100) << "text row " << row;
}

}  // namespace
