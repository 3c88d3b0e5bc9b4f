// Aviora started in its test mode: a flight-data recorder file written into
// the program folder is picked in the recorder window from the Settings
// menu, and once the window closes the flight is in replay at the file's
// first sample with the file's aircraft; the logbook window lists the
// flight, the instructor window turns to its fourth tab, and at the end the
// logbook file holds the flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_string.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif
#ifndef FDR_FILES_PY
#error "the recorder file writer is needed"
#endif

namespace {

// The window y of an entry's row in the open dialog for recorder files,
// which lists the folders and the ".FDR" files by name and starts on the
// middle row.
float dialog_row_y(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  for (const OS_folder_entry& e : OS_list_folder(folder)) {
    const bool fdr = e.name.size() > 4 && lo_case_strcmp(e.name.substr(e.name.size() - 4).c_str(), ".fdr") == 0;
    if (!e.name.empty() && e.name[0] != '.' && (e.is_folder || fdr)) names.push_back(e.name);
  }
  std::sort(names.begin(), names.end());
  const int at = (int)(std::find(names.begin(), names.end(), name) - names.begin());
  EXPECT_LT(at, (int)names.size()) << name << " in " << folder;
  return 180.0f - 10.0f * (float)(at - (int)names.size() / 2);
}

TEST(RecordsEndToEnd, RecorderFilePickedInTheWindowIsReplayedAndTheFlightLogged) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string py = "PYTHONDONTWRITEBYTECODE=1 " + testkit::python() + " '" + FDR_FILES_PY + "' '" + tree + "' flight.FDR";
  ASSERT_EQ(std::system(py.c_str()), 0) << py;

  std::ostringstream s;
  s << "calm\nstart KSBD 0 601\nwait 20\n"
    << "menu 914\nwait 2\n"
    << "click 103 558\nwait 2\n"  // the file picker's icon
    << "click 120 " << dialog_row_y(tree, "flight.FDR") << "\nwait 3\n"
    << "shot " << tree << "fdr.bmp\n"
    << "click 16 740\nwait 20\n"  // the close box
    << "state " << tree << "state.txt\nplanes " << tree << "planes.txt\n"
    << "menu 1205\nwait 2\nshot " << tree << "logbook.bmp\nclick 16 626\nwait 2\n"
    << "menu 1800\nwait 2\nclick 326 636\nwait 2\nshot " << tree << "instructor.bmp\nclick 16 664\nwait 2\nquit\n";
  std::ofstream(tree + "script.txt") << s.str();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");

  const auto state = testkit::read_state(tree + "state.txt");
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(state.at("replay_mode"), 5.0);
  EXPECT_NEAR(state.at("lat"), 34.0954, 0.0001);
  EXPECT_NEAR(state.at("lon"), -117.2350, 0.0001);
  const std::string planes = testkit::read_file(tree + "planes.txt");
  EXPECT_NE(planes.substr(0, planes.find('\n')).find("Trainer Four.acf"), std::string::npos) << planes;

  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  const int today = (t->tm_year + 1900 - 2000) * 10000 + (t->tm_mon + 1) * 100 + t->tm_mday;
  const std::string log = testkit::read_file(tree + "Output/logbooks/Aviora Pilot.txt");
  EXPECT_NE(log.find("2 " + std::to_string(today)), std::string::npos) << log;
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) {
    OS_copy_file(tree + "fdr.bmp", std::string(d) + "/e2e_fdr_window.bmp");
    OS_copy_file(tree + "logbook.bmp", std::string(d) + "/e2e_logbook_window.bmp");
    OS_copy_file(tree + "instructor.bmp", std::string(d) + "/e2e_instructor_window.bmp");
  }
  OS_remove_tree(tree);
}

}  // namespace
