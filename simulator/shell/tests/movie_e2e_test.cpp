// Aviora records a take as a user does, from the Special menu's movie item
// and again to end it; the file is read back by ffprobe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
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

TEST(MovieEndToEnd, TheMovieItemRecordsATakeThatFfprobeReads) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "movie.script") << "wait 25\nmenu 1806\nwait 200\nmenu 1806\nwait 5\nquit\n";
  // The take's format, size, frame count and length are checked, not its
  // pictures: the passes run their drawing (the capture's included) without
  // the rasteriser.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", testkit::kThinDrawing,
                                        "AVIORA_TEST_SCRIPT=" + tree + "movie.script", "AVIORA_TEST_PERIOD=0.02"};
  const int rc = OS_run_program(tree + "Aviora", tree, env, 600.0);
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(rc, 0) << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;

  const std::string file = tree + "untitled take-1.mov", out = tree + "probe.json";
  ASSERT_FALSE(OS_find_path(file).empty()) << log;
  std::system(("ffprobe -v error -select_streams v -count_frames -show_entries "
               "format=format_name,duration:stream=codec_name,width,height,nb_read_frames -of json '" +
               file + "' > '" + out + "' 2>&1")
                  .c_str());
  const std::string probe = testkit::read_file(out);
  EXPECT_TRUE(std::regex_search(probe, std::regex("\"format_name\": \"[^\"]*\\bmov\\b"))) << probe;
  EXPECT_NE(probe.find("\"codec_name\": \"mjpeg\""), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"width\": 320"), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"height\": 240"), std::string::npos) << probe;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(probe, m, std::regex("\"nb_read_frames\": \"(\\d+)\""))) << probe;
  EXPECT_GE(std::stoi(m[1]), 10);
  ASSERT_TRUE(std::regex_search(probe, m, std::regex("\"duration\": \"([0-9.]+)\""))) << probe;
  EXPECT_GT(std::stod(m[1]), 0.5);
  OS_remove_tree(tree);
}

}  // namespace
