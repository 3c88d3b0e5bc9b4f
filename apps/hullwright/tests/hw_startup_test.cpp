// Hullwright's start in a program folder of its own: the preferences of the
// last run with their values brought into range, a new design where the
// last one is gone, and the instrument checks that stop the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"

#ifndef HW_DUP_INS_PROGRAM
#error "the program with a duplicate instrument image is needed"
#endif

namespace {

// Starts, then quits from the File menu once the main view is up.
const char* kQuit = "wait 5\nmenu 305\nwait 5\nquit\n";
// Closes the window once it is up: a fatal alert ends the program then.
const char* kClose = "wait 5\nquit\n";

// The images the start counts under the folder, by the listing's rules.
int counted(const std::string& folder) {
  int n = 0;
  for (const opensave_item& item : opensave_list_tree_level(folder, 19))
    n += item.type == OPENSAVE_FOLDER ? counted(item.path) : 1;
  return n;
}

void touch(const std::string& path) {
  OS_make_folders(path);
  std::ofstream(path) << "x";
}

class HullwrightStartup : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_DISPLAY(); }
};

TEST_F(HullwrightStartup, FirstStartHasTheViewDefaultsAndANewDesign) {
  hw_program::folder f({});
  ASSERT_FALSE(f.path().empty());
  ASSERT_EQ(f.run(kQuit), 0) << f.error_log();
  ASSERT_TRUE(f.read_prefs());
  EXPECT_EQ(set.fuse_zoom, 1.0f);
  EXPECT_EQ(set.interface_x, 512.0f);
  EXPECT_EQ(set.interface_y, 384.0f);
  EXPECT_EQ(set.show_panel, 1);
  EXPECT_EQ(set.show_editor, 1);
  EXPECT_EQ(set.acf_mod, 0);
  EXPECT_EQ(set.wpn_mod, 0);
  EXPECT_EQ(set.fuse_osx, 0.0f);
  EXPECT_EQ(set.rotate_code, 0);
  EXPECT_STREQ(set.weapn_name, "");
  EXPECT_STREQ(veh[0].name, "Untitled.acf");
  EXPECT_EQ(flt[0].psi, 250.0f);
}

// The last run's values that choose parts, rows or the view come back in
// range; a design that is gone gives a new one, which has no weapon.
TEST_F(HullwrightStartup, PreferencesAreBroughtIntoRangeAndAGoneDesignGivesANewOne) {
  hw_program::folder f({});
  ASSERT_FALSE(f.path().empty());
  std::memset((void*)&set, 0, sizeof set);
  C_to_C("Gone.wpn", set.weapn_name);
  set.wpn_mod = 1;
  set.acf_mod = 1;
  set.bodyW_tab = 99;
  set.fairW_tab = -3;
  set.wbldW_tab = 3;
  set.body_edit_view = 7;
  set.fuse_zoom = std::numeric_limits<float>::quiet_NaN();
  set.interface_x = std::numeric_limits<float>::infinity();
  set.fuse_osy = 25.0f;
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  C_to_C("Gone.acf", veh[0].name);
  C_to_C((f.path() + "Aircraft:Gone.acf").c_str(), veh[0].path);
  ASSERT_TRUE(f.write_prefs());
  ASSERT_EQ(f.run(kQuit), 0) << f.error_log();
  ASSERT_TRUE(f.read_prefs());
  EXPECT_EQ(set.wpn_mod, 0);
  EXPECT_EQ(set.acf_mod, 0);
  EXPECT_STREQ(set.weapn_name, "");
  EXPECT_STREQ(veh[0].name, "Untitled.acf");
  EXPECT_EQ(set.bodyW_tab, 0);
  EXPECT_EQ(set.fairW_tab, 0);
  EXPECT_EQ(set.wbldW_tab, 3);
  EXPECT_EQ(set.body_edit_view, 0);
  EXPECT_EQ(set.fuse_zoom, 1.0f);
  EXPECT_EQ(set.interface_x, 512.0f);
  EXPECT_EQ(set.fuse_osy, 25.0f);
}

TEST_F(HullwrightStartup, InstrumentChecksStopTheProgramWithTheirLines) {
  struct {
    const char* what;
    const char* program;
    int deleted_type, extra_files;
    const char* lines;
  } cases[] = {
      {"two types with one image", HW_DUP_INS_PROGRAM, -1, 0,
       "Instrument used multiple times!\ncockpit:de-ice:pitot_heat.png\n\nIntolerable!\n"},
      {"an image deleted", "", 90, 0,
       "I could not find an instrument!\nI need this instrument:\n"
       "cockpit:standard six:artificial horizons:horizon_GA_vac_adjust.png\n\n"},
      {"2,444 images", "", -1, 1, "Too many instruments found!\n\n\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hw_program::folder f({}, c.program);
    ASSERT_FALSE(f.path().empty());
    const std::string cockpit = f.path() + "Resources/bitmaps/cockpit/";
    if (c.deleted_type >= 0) {
      std::string rel = ins_path[c.deleted_type];
      for (char& ch : rel)
        if (ch == ':') ch = '/';
      ASSERT_EQ(std::remove((f.path() + "Resources/bitmaps/" + rel).c_str()), 0);
    }
    if (c.extra_files) {
      bmp_path = f.path() + "Resources:bitmaps:";
      const int now = counted(bmp_path + "cockpit:");
      ASSERT_LT(now, 2443);
      for (int k = now; k < 2444; k++) touch(cockpit + "extra/more/x" + std::to_string(k) + ".png");
    }
    EXPECT_NE(f.run(kClose), 0);
    EXPECT_NE(f.error_log().find("file: PLN_MAIN, line: "), std::string::npos) << f.error_log();
    EXPECT_NE(f.error_log().find(c.lines), std::string::npos) << f.error_log();
  }
}

// One file short of the limit starts; panel backgrounds, layer images and
// hidden files are not counted.
TEST_F(HullwrightStartup, ImagesUpToTheLimitStartAndPanelsLayersAndHiddenFilesAreNotCounted) {
  hw_program::folder f({});
  ASSERT_FALSE(f.path().empty());
  bmp_path = f.path() + "Resources:bitmaps:";
  const std::string cockpit = f.path() + "Resources/bitmaps/cockpit/";
  const int now = counted(bmp_path + "cockpit:");
  for (int k = now; k < 2443; k++) touch(cockpit + "extra/x" + std::to_string(k) + ".png");
  for (int k = 0; k < 3; k++) {
    touch(cockpit + "-PANELS-/more" + std::to_string(k) + ".png");
    touch(cockpit + "extra/y" + std::to_string(k) + "-2.png");
    touch(cockpit + "extra/.z" + std::to_string(k) + ".png");
  }
  ASSERT_EQ(f.run(kQuit), 0) << f.error_log();
  EXPECT_EQ(f.error_log().find("Too many"), std::string::npos);
}

}  // namespace
