// Each of the five programs, started as a user starts it: it opens its
// window on the X display, runs its passes, is closed through the window
// system's quit message and exits cleanly, leaving its logs in the folder it
// was started from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/linux/os.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

class Program : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) GTEST_SKIP() << "no X display";
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    if (!dir_.empty()) OS_remove_tree(dir_);
  }
  std::string dir_;
};

TEST_P(Program, RunsItsPassesAndExitsCleanlyWhenClosed) {
  const std::string name = GetParam();
  // A log left by an earlier run is emptied at the start.
  std::ofstream(dir_ + "/Error.out") << "left from an earlier run\n";

  const std::string exe = std::string(AVIORA_RUN_DIR) + "/" + name;
  const std::vector<std::string> env = {
      "AVIORA_TEST_PASSES=30",   // then the window is closed through the event queue
      "AVIORA_NO_MESSAGE_BOX=1",  // a first start asks for the language: nobody answers here
      "SDL_AUDIODRIVER=dummy",
  };
  int code = OS_run_program(exe, dir_, env, 90.0);
  const std::string log = read_all(dir_ + "/Error.out");
  ASSERT_EQ(code, 0) << name << " error log:\n" << log;

  EXPECT_EQ(log.find("left from an earlier run"), std::string::npos);
  EXPECT_NE(log.find("OpenGL Situation:\nOpenGL Vendor    :"), std::string::npos) << log;
  for (const char* label : {"OpenGL Render    :", "OpenGL Version   :", "OpenGL Extensions:GL_",
                            "found_mul_tex    :", "num_tex_units    :", "max_iso_filtering:",
                            "max texture size :"})
    EXPECT_NE(log.find(label), std::string::npos) << label;
  // The program's texts came from its file of the language chosen at the first start.
  EXPECT_NE(log.find(":text:english:" + name + ".txt lowest free text index="), std::string::npos)
      << log;
  EXPECT_TRUE(exists(dir_ + "/Data.out"));
  EXPECT_EQ(exists(dir_ + "/Aviora.out"), name == "Aviora");
}

INSTANTIATE_TEST_SUITE_P(Programs, Program,
                         ::testing::Values("Aviora", "Hullwright", "Landwright", "Metbook",
                                           "Wingwright"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
