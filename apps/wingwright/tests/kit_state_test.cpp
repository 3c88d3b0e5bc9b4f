// The drawing kit's record of the OpenGL state matches OpenGL after the
// airfoil editor's passes, its widest use of widgets, curves and text.
#include <gtest/gtest.h>

#include "apps/wingwright/tests/ww_support.h"
#include "frame/hl_graph.h"
#include "platform/testkit/testkit.h"

namespace {

TEST(WingwrightKitState, RecordMatchesOpenGLAfterEachPass) {
  TESTKIT_NEED_WINDOW(ww_support::start("test_files/KitState/"));
  for (int k = 0; k < 3; k++) {
    ww_support::pass();
    EXPECT_EQ(OGL_state_check(), "") << "pass " << k;
  }
}

}  // namespace
