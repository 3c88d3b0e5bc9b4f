// The airfoil editor's commands: the start with and without preferences, New,
// Save and Quit with the question about unsaved changes answered by clicks,
// the range switch, and the batch re-save of older airfoil files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "apps/common/editor_test_input.h"
#include "apps/common/hl_editor.h"
#include "apps/wingwright/afl_commands.h"
#include "apps/wingwright/set_struct.h"
#include "apps/wingwright/tests/ww_support.h"
#include "frame/hl_app.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"

namespace {

using fixtures::read_file;
using fixtures::write_file;

class AirfoilCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixtures::test_folder();
    OS_remove_tree(folder_);  // nothing left from an earlier run
    TESTKIT_NEED_WINDOW(ww_support::start(folder_));
    testkit::clear_alerts();
  }
  airfoil_struct& afl() { return veh[0].afl[0]; }
  void name_file(const std::string& name) {
    C_to_C(name.c_str(), set.C_file);
    C_to_C((folder_ + name).c_str(), set.C_path);
  }
  // A command whose question is answered by the script's clicks.
  void command_with_script(int item, const std::string& script) {
    EDITOR_test_input_set(script);
    APPLICATION_handlemenu(item);
  }
  std::string folder_;
};

// The airfoil file of the default airfoil with a few values changed.
std::unique_ptr<airfoil_struct> sample() {
  auto a = std::make_unique<airfoil_struct>();
  afl_set_default(a.get());
  a->Llinrange = 9.0f;
  a->clB[0][0] = 0.4f;
  a->Lstall = 1.45f;
  gen_cl_cd_cm(a.get(), 0, 0);
  return a;
}

TEST_F(AirfoilCommands, StartsWithTheDefaultAirfoilWhenThereAreNoPreferences) {
  std::memset(&set, 0, sizeof set);
  afl().clB[0][0] = 9.0f;
  AFL_start();
  EXPECT_STREQ(set.C_file, "Untitled.afl");
  EXPECT_EQ(set.full_range, 0);
  EXPECT_EQ(set.airfoil_mod, 0);
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.25f);
  EXPECT_FLOAT_EQ(afl().cl[0][0][360], 0.25f);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(AirfoilCommands, StartBringsBackTheWholeSetAndTheAirfoilItNames) {
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, sample().get(), 0, 0, folder_ + "Last.afl"), 700);
  name_file("Last.afl");
  set.full_range = 1;
  set.airfoil_mod = 1;  // quit without saving: the file is read fresh
  ASSERT_EQ(handle_prefs(1, PRF_WRITE, gen_path), 1);

  std::memset(&set, 0, sizeof set);
  AFL_start();
  EXPECT_STREQ(set.C_file, "Last.afl");
  EXPECT_EQ(set.full_range, 1);
  EXPECT_EQ(set.airfoil_mod, 1);
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.4f);
  EXPECT_FLOAT_EQ(afl().Llinrange, 9.0f);

  // The file gone: the default airfoil under the remembered name.
  std::remove((folder_ + "Last.afl").c_str());
  AFL_start();
  EXPECT_STREQ(set.C_file, "Last.afl");
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.25f);
}

TEST_F(AirfoilCommands, SaveWritesTheFileAndAFailedSaveKeepsTheChanges) {
  name_file("Saved.afl");
  afl().clB[0][0] = 0.3f;
  gen_cl_cd_cm(&afl(), 0, 0);
  set.airfoil_mod = 1;
  APPLICATION_handlemenu(AFL_SAVE);
  EXPECT_EQ(set.airfoil_mod, 0);
  auto back = std::make_unique<airfoil_struct>();
  ASSERT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, set.C_path), 700);
  EXPECT_FLOAT_EQ(back->clB[0][0], 0.3f);

  // Into a folder that does not exist: told, and still marked unsaved.
  C_to_C((folder_ + "no such folder:x.afl").c_str(), set.C_path);
  set.airfoil_mod = 1;
  APPLICATION_handlemenu(AFL_SAVE);
  EXPECT_EQ(set.airfoil_mod, 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);

  // An airfoil that divides by zero is not saved either.
  testkit::clear_alerts();
  name_file("Saved.afl");
  afl().Lpowstl = 0.0f;
  gen_cl_cd_cm(&afl(), 0, 0);
  APPLICATION_handlemenu(AFL_SAVE);
  EXPECT_EQ(set.airfoil_mod, 1);
  ASSERT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, set.C_path), 700);
  EXPECT_FLOAT_EQ(back->Lpowstl, 1.4f);
}

TEST_F(AirfoilCommands, QuitAsksAboutUnsavedChanges) {
  struct answer_case {
    const char* what;
    const char* click;  // the button, in the prompt's window
    bool writable;
    int want_done, want_mod;
    bool want_written;
  };
  const answer_case cases[] = {
      {"Save", "click 80 60", true, 1, 0, true},
      {"Don't Save", "click 80 25", true, 1, 1, false},
      {"Cancel", "click -80 25", true, 0, 1, false},
      {"Save that fails", "click 80 60", false, 0, 1, false},
  };
  for (const answer_case& c : cases) {
    testkit::clear_alerts();
    g_done = 0;
    name_file(c.writable ? "Quit.afl" : "missing:Quit.afl");
    std::remove((folder_ + "Quit.afl").c_str());
    set.airfoil_mod = 1;
    command_with_script(AFL_QUIT, std::string("wait 2\n") + c.click + "\nwait 1\n");
    EXPECT_EQ(g_done, c.want_done) << c.what;
    EXPECT_EQ(set.airfoil_mod, c.want_mod) << c.what;
    EXPECT_EQ(read_file(folder_ + "Quit.afl") != "<missing>", c.want_written) << c.what;
    EXPECT_EQ(mnw.top_win, 0) << c.what;
  }

  // Nothing to save: no question.
  g_done = 0;
  set.airfoil_mod = 0;
  command_with_script(AFL_QUIT, "");
  EXPECT_EQ(g_done, 1);
}

TEST_F(AirfoilCommands, NewMakesTheDefaultAirfoilThatSaveDoesNotWriteOverTheOldFile) {
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, sample().get(), 0, 0, folder_ + "Old.afl"), 700);
  const std::string old_bytes = read_file(folder_ + "Old.afl");
  name_file("Old.afl");
  ASSERT_EQ(IO_afl(AFL_IO_READ, &afl(), 0, 0, set.C_path), 700);
  afl().Lstall = 1.7f;
  set.airfoil_mod = 1;
  command_with_script(AFL_NEW, "wait 2\nclick 80 25\nwait 1\n");  // Don't Save
  EXPECT_STREQ(set.C_file, "Untitled.afl");
  EXPECT_EQ(set.airfoil_mod, 0);
  EXPECT_FLOAT_EQ(afl().Lstall, 1.6f);
  EXPECT_FLOAT_EQ(afl().Llinrange, 9.0f);  // kept from the airfoil before

  // Save of the new airfoil asks for a name; with none given nothing is written.
  set.airfoil_mod = 1;
  command_with_script(AFL_SAVE, "wait 3\nclick 45 28\nwait 2\n");  // the dialog's Cancel
  EXPECT_EQ(read_file(folder_ + "Old.afl"), old_bytes);
  EXPECT_EQ(set.airfoil_mod, 1);
}

TEST_F(AirfoilCommands, OpenReadsTheFileOrKeepsTheAirfoilAndItsName) {
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, sample().get(), 0, 0, folder_ + "Good.afl"), 700);
  write_file(folder_ + "Short.afl", "I\n700 version\n1234 device type code\n1 2 3\n");
  name_file("Editing.afl");
  afl().Lstall = 1.3f;
  set.airfoil_mod = 1;

  EXPECT_EQ(AFL_open("Short.afl", folder_ + "Short.afl"), 0);
  EXPECT_GE(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  EXPECT_STREQ(set.C_file, "Editing.afl");
  EXPECT_EQ(std::string(set.C_path), folder_ + "Editing.afl");
  EXPECT_FLOAT_EQ(afl().Lstall, 1.3f);
  EXPECT_EQ(set.airfoil_mod, 1);

  EXPECT_EQ(AFL_open("Good.afl", folder_ + "Good.afl"), 1);
  EXPECT_STREQ(set.C_file, "Good.afl");
  EXPECT_EQ(std::string(set.C_path), folder_ + "Good.afl");
  EXPECT_FLOAT_EQ(afl().Lstall, 1.45f);
  EXPECT_EQ(set.airfoil_mod, 0);

  // A refused file leaves an unchanged airfoil unchanged: New asks nothing.
  EXPECT_EQ(AFL_open("Short.afl", folder_ + "Short.afl"), 0);
  EXPECT_EQ(set.airfoil_mod, 0);
  command_with_script(AFL_NEW, "");
  EXPECT_STREQ(set.C_file, "Untitled.afl");
}

// A file that does not open is reported by one alert that says what is
// wrong with it, the reader's where it found the fault.
TEST_F(AirfoilCommands, ADamagedFileIsReportedOnce) {
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, sample().get(), 0, 0, folder_ + "Good.afl"), 700);
  const std::string good = read_file(folder_ + "Good.afl");
  const struct {
    const char* name;
    std::string bytes;
    const char* first_line;
  } cases[] = {
      {"Cut.afl", good.substr(0, good.size() / 2), "This airfoil file is damaged or ends too soon:"},
      {"Header.afl", "I\n7", "I could not open this airfoil!"},
      {"Old.afl", "I\n500 version\n" + good.substr(good.find('\n', 2) + 1), "I could not open this airfoil!"},
      {"Missing.afl", "", "I could not open this airfoil!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) write_file(folder_ + c.name, c.bytes);
    testkit::clear_alerts();
    EXPECT_EQ(AFL_open(c.name, folder_ + c.name), 0);
    ASSERT_EQ(testkit::alerts().size(), 1u);
    EXPECT_EQ(testkit::alerts()[0].line[0], c.first_line);
    EXPECT_NE(testkit::alerts()[0].line[1].find(c.name), std::string::npos);
  }
}

TEST_F(AirfoilCommands, SaveAsAndOpenThroughTheFileDialog) {
  name_file("Untitled.afl");
  afl().clB[0][0] = 0.2f;
  gen_cl_cd_cm(&afl(), 0, 0);
  set.airfoil_mod = 1;
  wrk_path = folder_;

  // Cancelled: nothing changes.
  command_with_script(AFL_SAVE_AS, "wait 3\nclick 45 28\nwait 2\n");
  EXPECT_STREQ(set.C_file, "Untitled.afl");
  EXPECT_EQ(std::string(set.C_path), folder_ + "Untitled.afl");
  EXPECT_EQ(set.airfoil_mod, 1);

  // A name typed over the proposed one, without an extension.
  command_with_script(AFL_SAVE_AS, "wait 3\nkey 8 20\ntype My Wing\nwait 1\nkey 13\nwait 2\n");
  EXPECT_STREQ(set.C_file, "My Wing.afl");
  EXPECT_EQ(set.airfoil_mod, 0);
  auto back = std::make_unique<airfoil_struct>();
  ASSERT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, folder_ + "My Wing.afl"), 700);
  EXPECT_FLOAT_EQ(back->clB[0][0], 0.2f);

  // The only airfoil of the folder, opened with Return.
  APPLICATION_handlemenu(AFL_NEW);
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.25f);
  command_with_script(AFL_OPEN, "wait 3\nkey 13\nwait 2\n");
  EXPECT_STREQ(set.C_file, "My Wing.afl");
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.2f);
  EXPECT_EQ(set.airfoil_mod, 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(AirfoilCommands, SavePromptAnswersAndHowItEnds) {
  EXPECT_EQ(stl.text[610].back(), ' ');  // the name follows the first part
  for (int k = 607; k <= 611; k++) EXPECT_FALSE(stl.text[k].empty()) << k;

  EDITOR_test_input_set("wait 2\nclick 80 25\nwait 1\n");
  EXPECT_EQ(MACIBM_nuke_alert("Wing.afl", 1), 2);
  EXPECT_EQ(mnw.top_win, 0);

  // Without Cancel a click where it would be does nothing; closing the window
  // ends the prompt as cancelled, and the program's loop then answers the close.
  g_done = 0;
  EDITOR_test_input_set("wait 2\nclick -80 25\nwait 3\nquit\nwait 1\n");
  EXPECT_EQ(MACIBM_nuke_alert("Wing.afl", 0), 3);
  EXPECT_EQ(g_done, 0);
  ww_support::pass();
  EXPECT_EQ(g_done, 1);  // nothing to save
}

// The window manager's close request goes through the same question as Quit:
// Cancel keeps the program running with its changes. The request is the
// script's close message, posted into the program's own queue ahead of the
// clicks, so the question is up before the clicks come whatever the load.
TEST_F(AirfoilCommands, ClosingTheWindowAsksAboutUnsavedChanges) {
  const struct {
    const char* what;
    const char* click;
    int want_done, want_mod;
    bool want_written;
  } cases[] = {
      {"Cancel", "click -80 25", 0, 1, false},
      {"Don't Save", "click 80 25", 1, 1, false},
      {"Save", "click 80 60", 1, 0, true},
  };
  for (const auto& c : cases) {
    g_done = 0;
    name_file("Close.afl");
    std::remove((folder_ + "Close.afl").c_str());
    set.airfoil_mod = 1;
    ww_support::run(std::string("quit\nwait 2\n") + c.click + "\nwait 1\n", 2);
    EXPECT_EQ(g_done, c.want_done) << c.what;
    EXPECT_EQ(set.airfoil_mod, c.want_mod) << c.what;
    EXPECT_EQ(read_file(folder_ + "Close.afl") != "<missing>", c.want_written) << c.what;
    EXPECT_EQ(mnw.top_win, 0) << c.what;
  }
  // Nothing to save: the close ends the program at once.
  g_done = 0;
  set.airfoil_mod = 0;
  ww_support::run("quit\n", 0);
  EXPECT_EQ(g_done, 1);
}

TEST_F(AirfoilCommands, FullRangeTwiceIsTheNormalPlotAgain) {
  APPLICATION_handlemenu(AFL_FULL_RANGE);
  EXPECT_EQ(set.full_range, 1);
  APPLICATION_handlemenu(AFL_FULL_RANGE);
  EXPECT_EQ(set.full_range, 0);
  APPLICATION_handlemenu(12345);  // no such command
  EXPECT_EQ(set.full_range, 0);
}

// ---- the batch re-save ---------------------------------------------------------------

// The version-650 form of an airfoil file written now: the stall angles last
// and no linear range on the parameter line, the table as it is.
std::string as_version_650(const std::string& v700) {
  std::string rest = v700.substr(v700.find("alpha"));
  auto a = sample();
  const float v[29] = {a->re_num[0][0], a->t_rat[0], a->mach_div[0], a->clM[0][0], a->clB[0][0],
                       a->Lpow,         a->Lstall,   a->Ldrop1,      a->Lpowstl,   a->Ldrop2,
                       a->Dmin,         a->DminCL,   a->Dal10,       a->Dpow,      a->DminCL,
                       a->Dal10,        a->Dpow,     a->Bloc,        a->Bwidth,    a->Bdepth,
                       a->Bpower,       a->cmal2,    a->cmal3,       a->cm1,       a->cm2,
                       a->cm3,          a->cm4,      a->almin[0][0], a->almax[0][0]};
  std::string line;
  for (float x : v) line += (line.empty() ? "" : " ") + std::to_string(x);
  return "I\n650 version\n1234 device type code\n" + line + "\n" + rest;
}

TEST_F(AirfoilCommands, BatchResavesOlderFilesOfBothTreesOnceAndKeepsTheEditedAirfoil) {
  const std::string tmp = folder_ + "tmp.afl";
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, sample().get(), 0, 0, tmp), 700);
  const std::string v700 = read_file(tmp), v650 = as_version_650(v700);
  std::remove(tmp.c_str());
  const std::string v363 =
      "I\n363 version\n1234 device type code\nfoil 0.1 4.5 -15 15 0.25 0.102 1.4 1.6 0.1 0.8 "
      "1.4 0.2 0.0065 0.0114 2.3 -10 16 0.05 -0.05 -0.025 -0.075 0 0 2 0\n";
  struct file_case {
    const char* path;
    const std::string* bytes;
    bool resaved;
    const char* resaved_as;  // another extension case
  };
  const file_case files[] = {
      {"Airfoils/old.afl", &v650, true, nullptr},
      {"Airfoils/UPPER.AFL", &v650, true, "Airfoils/UPPER.afl"},
      {"Airfoils/oldest.afl", &v363, true, nullptr},
      {"Airfoils/current.afl", &v700, false, nullptr},
      {"Airfoils/notes.txt", &v650, false, nullptr},
      {"Airfoils/.hidden.afl", &v650, false, nullptr},
      {"Airfoils/sub/deeper/deep.afl", &v650, true, nullptr},
      {"Aircraft/plane/wing.Afl", &v650, true, "Aircraft/plane/wing.afl"},
      // Both names in one folder: the one with the upper-case extension
      // would be written over the other, so it is left alone.
      {"Airfoils/twin.afl", &v700, false, nullptr},
      {"Airfoils/twin.AFL", &v650, false, nullptr},
  };
  for (const file_case& f : files) write_file(folder_ + f.path, *f.bytes);

  name_file("Editing.afl");
  afl().clB[0][0] = 0.123f;
  set.airfoil_mod = 1;
  APPLICATION_handlemenu(AFL_RESAVE_OLD);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);  // the notice before the walk
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);

  std::string after[std::size(files)];
  for (size_t k = 0; k < std::size(files); k++) {
    const file_case& f = files[k];
    const std::string now_at = folder_ + (f.resaved_as ? f.resaved_as : f.path);
    after[k] = read_file(now_at);
    if (f.resaved) {
      EXPECT_EQ(after[k].rfind("I\n700 version\n", 0), 0u) << f.path;
      auto back = std::make_unique<airfoil_struct>();
      EXPECT_EQ(IO_afl(AFL_IO_READ, back.get(), 0, 0, now_at), 700) << f.path;
      EXPECT_FLOAT_EQ(back->clB[0][0], f.bytes == &v363 ? 0.25f : 0.4f) << f.path;
      if (f.resaved_as) {
        EXPECT_EQ(read_file(folder_ + f.path), "<missing>") << f.path;
      }
    } else {
      EXPECT_EQ(after[k], *f.bytes) << f.path;
    }
  }
  // The airfoil being edited, its name and its unsaved changes are back.
  EXPECT_STREQ(set.C_file, "Editing.afl");
  EXPECT_EQ(set.airfoil_mod, 1);
  EXPECT_FLOAT_EQ(afl().clB[0][0], 0.123f);

  // A second run finds nothing older to re-save.
  APPLICATION_handlemenu(AFL_RESAVE_OLD);
  for (size_t k = 0; k < std::size(files); k++) {
    const file_case& f = files[k];
    EXPECT_EQ(read_file(folder_ + (f.resaved_as ? f.resaved_as : f.path)), after[k]) << f.path;
  }
}

}  // namespace
