// The window layer: SDL's events become the window messages the frame
// expects, a window manager's close request becomes the destroy message, and
// the window gets a depth buffer from the list of depths.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace {

std::vector<os_event> g_seen;
void record(const os_event& ev) { g_seen.push_back(ev); }

std::vector<os_event> pump() {
  g_seen.clear();
  OS_set_window_proc(record);
  OS_pump_events();
  return g_seen;
}

void push_key(SDL_Scancode sc, Uint16 mod, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(Events, KeysBecomeUsVirtualKeysWithTheirModifiers) {
  ASSERT_TRUE(OS_events_start());
  pump();
  struct {
    SDL_Scancode sc;
    int vkey;
  } cases[] = {{SDL_SCANCODE_A, 'A'},          {SDL_SCANCODE_0, '0'},
               {SDL_SCANCODE_F12, 0x7B},       {SDL_SCANCODE_UP, 0x26},
               {SDL_SCANCODE_KP_8, 0x68},      {SDL_SCANCODE_MINUS, 0xBD},
               {SDL_SCANCODE_GRAVE, 0xC0},     {SDL_SCANCODE_RETURN, 0x0D},
               {SDL_SCANCODE_KP_ENTER, 0x0D},  {SDL_SCANCODE_DELETE, 0x2E},
               {SDL_SCANCODE_RSHIFT, 0x10},    {SDL_SCANCODE_BACKSLASH, 0xDC}};
  for (const auto& c : cases) {
    push_key(c.sc, KMOD_LSHIFT, true);
    std::vector<os_event> seen = pump();
    ASSERT_EQ(seen.size(), 1u) << c.vkey;
    EXPECT_EQ(seen[0].type, OS_EV_KEYDOWN);
    EXPECT_EQ(seen[0].vkey, c.vkey);
    EXPECT_TRUE(OS_shift_down());
    EXPECT_FALSE(OS_ctrl_down());
  }
  // Auto-repeat arrives as further key-downs; the release as a key-up.
  push_key(SDL_SCANCODE_B, KMOD_LCTRL, true);
  push_key(SDL_SCANCODE_B, KMOD_LCTRL, true, true);
  push_key(SDL_SCANCODE_B, KMOD_NONE, false);
  std::vector<os_event> seen = pump();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].type, OS_EV_KEYDOWN);
  EXPECT_EQ(seen[2].type, OS_EV_KEYUP);
  EXPECT_EQ(seen[2].vkey, 'B');
  // A key with no virtual key of its own is not passed on.
  push_key(SDL_SCANCODE_APPLICATION, KMOD_NONE, true);
  EXPECT_TRUE(pump().empty());
}

// Alt and Caps Lock count from the message that presses them to the one
// that lets them go, whatever comes between.
TEST(Events, AltAndCapsLockHeldBetweenTheirMessages) {
  ASSERT_TRUE(OS_events_start());
  pump();
  for (SDL_Scancode alt : {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
    EXPECT_FALSE(OS_alt_down());
    push_key(alt, KMOD_NONE, true);
    push_key(SDL_SCANCODE_A, KMOD_NONE, true);
    pump();
    EXPECT_TRUE(OS_alt_down());
    EXPECT_FALSE(OS_caps_lock());
    push_key(alt, KMOD_NONE, false);
    pump();
    EXPECT_FALSE(OS_alt_down());
  }
  ASSERT_TRUE(OS_post_key(0x14, true, false, false));
  pump();
  EXPECT_TRUE(OS_caps_lock());
  EXPECT_FALSE(OS_alt_down());
  ASSERT_TRUE(OS_post_key(0x14, false, false, false));
  pump();
  EXPECT_FALSE(OS_caps_lock());
}

TEST(Events, MouseAndQuit) {
  ASSERT_TRUE(OS_events_start());
  pump();
  OS_post_mouse_move(3, 4);
  OS_post_mouse_button(false, true, 3, 4);
  OS_post_mouse_button(true, false, 3, 4);
  OS_post_mouse_wheel(-2);
  SDL_Event middle{};
  middle.type = SDL_MOUSEBUTTONDOWN;
  middle.button.button = SDL_BUTTON_MIDDLE;
  SDL_PushEvent(&middle);
  OS_post_quit();
  std::vector<os_event> seen = pump();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].type, OS_EV_MOUSEMOVE);
  EXPECT_EQ(seen[0].x, 3);
  EXPECT_EQ(seen[0].y, 4);
  EXPECT_EQ(seen[1].type, OS_EV_LBUTTONDOWN);
  EXPECT_EQ(seen[2].type, OS_EV_RBUTTONUP);
  EXPECT_EQ(seen[3].type, OS_EV_MOUSEWHEEL);
  EXPECT_EQ(seen[3].wheel, -240);
  EXPECT_EQ(seen[4].type, OS_EV_DESTROY);
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
  }
  void TearDown() override { OS_destroy_window(); }
};

TEST_F(Window, DepthFallsBackToTheFirstTheDriverOffers) {
  // No driver offers a 64-bit depth buffer: the next in the list is taken.
  const int depths[] = {64, 24, 16};
  ASSERT_TRUE(OS_create_window_depths("Solvanes", 320, 240, 32, depths, 3));
  ASSERT_TRUE(OS_make_gl_current());
  EXPECT_GE(OS_gl_depth_bits(), 24);  // at least what was asked for
  EXPECT_LT(OS_gl_depth_bits(), 64);
  EXPECT_NE(OS_gl_proc_address("glActiveTextureARB"), nullptr);
  // The window announces itself first, then shows and is exposed.
  std::vector<os_event> seen = pump();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].type, OS_EV_CREATE);
  OS_show_window();
  bool painted = false;
  for (int i = 0; i < 1000 && !painted; i++) {
    for (const os_event& ev : pump()) painted |= ev.type == OS_EV_PAINT;
    if (!painted) SDL_Delay(5);
  }
  EXPECT_TRUE(painted);
  // Exposed again (another window passed over it): no second paint.
  SDL_Event expose{};
  expose.type = SDL_WINDOWEVENT;
  expose.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&expose);
  for (const os_event& ev : pump()) EXPECT_NE(ev.type, OS_EV_PAINT);
  // A scripted pointer: the window system's pointer messages are dropped.
  SDL_Event real{};
  real.type = SDL_MOUSEMOTION;
  real.motion.windowID = 1;
  real.motion.x = 7;
  OS_pointer_from_posts_only(true);
  SDL_PushEvent(&real);
  OS_post_mouse_move(11, 12);
  std::vector<int> xs;
  for (const os_event& ev : pump())
    if (ev.type == OS_EV_MOUSEMOVE) xs.push_back(ev.x);
  EXPECT_EQ(xs, std::vector<int>{11});
  OS_pointer_from_posts_only(false);
  SDL_PushEvent(&real);
  bool real_seen = false;
  for (const os_event& ev : pump()) real_seen |= ev.type == OS_EV_MOUSEMOVE && ev.x == 7;
  EXPECT_TRUE(real_seen);
  // Only one window at a time.
  EXPECT_FALSE(OS_create_window("Solvanes", 320, 240, 32));
}

// The user clicks the close box: the window manager's request comes through
// the display server, from another connection, and ends as the one message
// the frame knows for it.
TEST_F(Window, CloseRequestOfTheWindowManagerBecomesTheDestroyMessage) {
  ASSERT_TRUE(OS_create_window("Solvanes", 320, 240, 32));
  ASSERT_TRUE(OS_make_gl_current());
  OS_show_window();
  pump();
  ASSERT_TRUE(testkit::request_window_close());
  // The server passes the request on in its own time: pump until it has
  // arrived, with a bound no load comes near.
  int destroys = 0;
  const double give_up = OS_clock_sec() + 60.0;
  while (destroys == 0 && OS_clock_sec() < give_up) {
    for (const os_event& ev : pump()) destroys += ev.type == OS_EV_DESTROY;
    if (destroys == 0) SDL_Delay(2);
  }
  EXPECT_EQ(destroys, 1);
}

TEST_F(Window, NoDepthOfferedMeansNoWindow) {
  const int depths[] = {64};
  EXPECT_FALSE(OS_create_window_depths("Solvanes", 320, 240, 32, depths, 1));
  EXPECT_FALSE(OS_window_exists());
}

TEST_F(Window, DisplayModesAreListed) {
  int w = 0, h = 0, bits = 0;
  ASSERT_TRUE(OS_display_mode_now(&w, &h, &bits));
  EXPECT_GT(w, 0);
  EXPECT_GT(bits, 0);
  ASSERT_GE(OS_display_mode_count(), 1);
  ASSERT_TRUE(OS_display_mode(0, &w, &h, &bits));
  EXPECT_FALSE(OS_display_mode(OS_display_mode_count(), &w, &h, &bits));
}

// A desktop window: decorated (title bar, close box, movable), titled as
// asked, so that task bars tell the programs apart, and not full screen
// unless a display mode was chosen.
TEST_F(Window, AnOrdinaryTitledDesktopWindow) {
  ASSERT_TRUE(OS_create_window("Metbook", 320, 240, 32));
  ASSERT_TRUE(OS_make_gl_current());
  SDL_Window* win = SDL_GL_GetCurrentWindow();
  ASSERT_NE(win, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(win), "Metbook");
  const Uint32 flags = SDL_GetWindowFlags(win);
  EXPECT_EQ(flags & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN, 0u);
}

}  // namespace
