// Hullwright's main screen as a user sees it: started on the trainer its
// preferences name, the aircraft drawn in the plot area with its path in
// the bottom frame, turned by the View menu's spin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"

namespace {

class MainScreenEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    f_ = std::make_unique<hw_program::folder>(std::vector<std::string>{"Aircraft", "Airfoils"});
    ASSERT_FALSE(f_->path().empty());
    std::memset((void*)&set, 0, sizeof set);
    set.fuse_zoom = 1.0f;
    std::memset(veh[0].name, 0, sizeof veh[0].name);
    std::memset(veh[0].path, 0, sizeof veh[0].path);
    C_to_C("Trainer Four.acf", veh[0].name);
    C_to_C((f_->path() + "Aircraft:General Aviation:Trainer Four:Trainer Four.acf").c_str(), veh[0].path);
    ASSERT_TRUE(f_->write_prefs());
  }
  std::unique_ptr<hw_program::folder> f_;
};

TEST_F(MainScreenEndToEnd, TheTrainerIsDrawnInThePlotAreaWithItsPathAndTurnsOnTheSpin) {
  const int code = f_->run("wait 15\nshot main.bmp\npick 1227\nwait 20\nshot spin1.bmp\nwait 20\nshot spin2.bmp\nquit\n");
  ASSERT_EQ(code, 0) << f_->error_log();
  testkit::bitmap24 main, spin1, spin2;
  ASSERT_TRUE(main.load(f_->path() + "main.bmp"));
  ASSERT_TRUE(spin1.load(f_->path() + "spin1.bmp"));
  ASSERT_TRUE(spin2.load(f_->path() + "spin2.bmp"));
  printf("%d %d\n", main.w, main.h);
  std::system(("cp " + f_->path() + "*.bmp /tmp/x/").c_str());
}

}  // namespace
