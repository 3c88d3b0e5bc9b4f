// Aviora itself with a serial console on a pseudo-terminal: the equipment
// tab declares the centre console and the switch panel, the console's board
// (a Python script at the master's end) gets the start-up records and the
// radio windows, turns NAV 1's standby knob, swaps the windows and steps the
// transponder, and the line stays quiet in steady flight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

std::map<std::string, long> read_found(const std::string& file) {
  std::map<std::string, long> m;
  std::istringstream in(testkit::read_file(file));
  std::string name;
  long v = 0;
  while (in >> name >> v) m[name] = v;
  return m;
}

TEST(ConsoleEndToEnd, TheConsoleTunesTheRadiosAndSeesThemChange) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // The joystick window's equipment tab (tab 2): the centre-console and
  // switch-panel boxes, kept open past a whole second so its once-a-second
  // reopening opens the port; then the close box. 1,500 passes (30 s) for the
  // console's knobs, then 3,000 (60 s) of steady flight between two marks.
  // Only the bytes on the line are looked at: the passes run their drawing
  // without the rasteriser. The knobs' few exchanges take the console well
  // under a second; the 1,500 passes last several seconds even so.
  std::ofstream(tree + "console.script") << "wait 50\n"
                                         << "menu 916\nwait 5\n"
                                         << "click 238 730\nwait 3\n"
                                         << "click 160 400\nwait 3\n"
                                         << "click 160 362\nwait 60\n"
                                         << "click 16 758\nwait 1500\n"
                                         << "state steady_begin.txt\nwait 3000\n"
                                         << "state steady_end.txt\n"
                                         << "quit\n";
  const std::string sh = tree + "run.sh";
  std::ofstream(sh) << "#!/bin/sh\nPYTHONDONTWRITEBYTECODE=1 exec " << testkit::python() << " '" << CONSOLE_TESTS_DIR
                    << "/console_e2e.py' '" << tree << "' >'" << tree << "console.log' 2>&1\n";
  ASSERT_EQ(std::system(("chmod +x '" + sh + "'").c_str()), 0);
  ASSERT_EQ(OS_run_program(sh, tree, {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                            testkit::kThinDrawing},
                           800.0),
            0)
      << testkit::read_file(tree + "console.log");
  const std::string errors = testkit::read_file(tree + "Error.out");
  const std::map<std::string, long> found = read_found(tree + "console.txt");
  // The start-up records come first of all, then each change of the radios.
  struct step { const char* name; bool first; } steps[] = {{"startup_at", true},        {"nav1_active", false},
                                                          {"nav1_standby_up", false},   {"nav1_swapped", false},
                                                          {"transponder_0200", false}};
  for (const step& s : steps) {
    ASSERT_TRUE(found.count(s.name)) << s.name << "\n" << errors;
    if (s.first)
      EXPECT_EQ(found.at(s.name), 0) << s.name;
    else
      EXPECT_GT(found.at(s.name), 0) << s.name << " never arrived\n" << errors;
  }
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  ASSERT_TRUE(found.count("exit") && found.count("steady_bytes") && found.count("late"));
  EXPECT_EQ(found.at("exit"), 0) << errors;
  EXPECT_EQ(found.at("late"), 0) << "the knobs' replies took longer than the script's 30 s";
  // A tenth of the 9,600-baud line at most: 96 bytes a second over 60 s.
  ASSERT_GE(found.at("steady_bytes"), 0);
  const double per_second = found.at("steady_bytes") / 60.0;
  RecordProperty("bytes_per_second", std::to_string(per_second));
  std::printf("steady flight: %.2f bytes a second\n", per_second);
  EXPECT_LE(per_second, 96.0);
  OS_remove_tree(tree);
}

}  // namespace
