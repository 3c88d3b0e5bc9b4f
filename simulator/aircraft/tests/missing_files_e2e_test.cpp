// Aviora itself on a scratch tree that lacks files its default airliner's
// panel needs: the panel background and the airspeed indicator's image.
// Each missing file is named once in the error log, and the panel is drawn
// over a plain opaque panel colour instead of letting the world show
// through.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

const std::string kBackground = "Resources/bitmaps/cockpit/-panels-/Panel_Airliner.png";
const std::string kAirspeed = "Resources/bitmaps/cockpit/standard six/airspeed/asi_adap_HM_dig.png";

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

TEST(MissingFiles, EachMissingPanelFileIsNamedOnceAndThePanelStaysOpaque) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // The tree's files are links to the build's: only the links go.
  ASSERT_EQ(std::remove((tree + kBackground).c_str()), 0);
  ASSERT_EQ(std::remove((tree + kAirspeed).c_str()), 0);
  // The airliner loaded a second time: still one line a file.
  std::ofstream(tree + "missing.script") << "wait 30\n"
                                         << "plane Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf\n"
                                         << "wait 30\n"
                                         << "shot panel.bmp\n"
                                         << "place 34.5 -117.7 300\n"
                                         << "wait 10\n"
                                         << "shot moved.bmp\n"
                                         << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "missing.script", "AVIORA_TEST_PERIOD=0.02"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 600.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(occurrences(log, tree + kBackground + " could not be read"), 1) << log;
  EXPECT_EQ(occurrences(log, tree + kAirspeed + " could not be read"), 1) << log;

  // The world behind the panel changes completely when the aircraft is
  // moved from the runway to 300 m over the hills; the panel's lower part,
  // where a see-through panel would show it, hardly changes (its needles and
  // read-outs only).
  testkit::bitmap24 shot, moved;
  ASSERT_TRUE(shot.load(tree + "panel.bmp"));
  ASSERT_TRUE(moved.load(tree + "moved.bmp"));
  const int changed = testkit::differing(shot, moved, 0, 299);
  EXPECT_LT(changed, shot.w * 300 / 10) << "pixels of the panel's lowest 300 rows that changed: " << changed;
  if (!HasFailure()) OS_remove_tree(tree);
}

}  // namespace
