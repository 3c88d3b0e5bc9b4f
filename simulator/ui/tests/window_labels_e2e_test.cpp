// The labels of the settings and map windows as a new user sees them at
// 1,024 x 768: Aviora opens each window from its menu, and the text
// recogniser reads each named label whole from the screenshot, where a label
// cut at the window's edge, covered by the map or by a slider's thumb, or
// run into its neighbour would read otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/world/tests/shot_text.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// A label's place on the screenshot, in pixels from the top left, and the
// pattern the whole of what is read there must match (spaces dropped). The
// small type's zero reads as 0, 4, 6 or 8 to the recogniser: digits are
// matched as digits.
struct label {
  const char* shot;
  int x1, y1, x2, y2;
  const char* pattern;
};

TEST(WindowLabels, EachNamedLabelReadsWholeAt1024x768) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  // Failures, weather, quick flight, the local map and an airport's chart.
  std::ofstream script(tree + "script.txt");
  script << "wait 40\n";
  for (const char* m : {"906", "902", "909", "1200", "2100"}) script << "menu " << m << "\nwait 8\nshot w" << m << ".bmp\n";
  script << "quit\n";
  script.close();
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt", "AVIORA_TEST_PERIOD=0.05"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 300.0), 0) << testkit::read_file(tree + "Error.out");

  const label labels[] = {
      {"w906", 880, 30, 970, 52, "clearall"},                 // the failures window's button, inside its edge
      {"w902", 150, 448, 300, 467, "\\d\\d\\.\\dnm.?clear"},   // the visibility caption above its thumb
      {"w909", 696, 566, 985, 578, ".*HeavyMetal.*Jumbo.*"},  // the quick flight's design file on one line ...
      {"w909", 696, 578, 985, 590, "J\\d{3,4}"},                // ... and the type code alone under it
      {"w1200", 910, 172, 1020, 188, "Speedkt"},              // beside the local map, not under it
      {"w1200", 925, 236, 1020, 250, "Youraircra.t"},
      {"w2100", 15, 726, 80, 741, "1,\\d\\d\\dAGL"},           // the approach profile's heights apart
  };
  for (const label& l : labels) {
    testkit::bitmap24 shot;
    ASSERT_TRUE(shot.load(tree + l.shot + ".bmp")) << l.shot;
    ASSERT_EQ(shot.w, 1024);
    ASSERT_EQ(shot.h, 768);
    const std::string read = shot_text::read_light_line(shot, l.x1, l.x2, shot.h - 1 - l.y2, shot.h - 1 - l.y1, 330, true);
    EXPECT_TRUE(std::regex_match(read, std::regex(l.pattern))) << l.shot << ": " << l.pattern << " read as \"" << read << "\"";
  }
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR"))
    for (const char* m : {"906", "902", "909", "1200", "2100"})
      OS_copy_file(tree + "w" + m + ".bmp", std::string(dir) + "/window_labels_" + m + ".bmp");
  if (!HasFailure()) OS_remove_tree(tree);
}

}  // namespace
