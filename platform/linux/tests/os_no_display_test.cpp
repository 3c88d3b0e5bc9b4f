// Without a display no window can be made: SDL's invisible fallback drivers
// do not count, so the program stops with its graphics alert instead of
// running unseen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/linux/os.h"

namespace {

TEST(NoDisplay, NoWindowAndNoDisplayMode) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  int w = 0, h = 0, bits = 0;
  EXPECT_FALSE(OS_display_mode_now(&w, &h, &bits));
  EXPECT_EQ(OS_display_mode_count(), 0);
  EXPECT_FALSE(OS_create_window("Solvanes", 320, 240, 32));
  EXPECT_FALSE(OS_window_exists());
}

}  // namespace
