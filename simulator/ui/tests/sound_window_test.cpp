// The sound window used as a user uses it: clicks and drags posted into the
// frame's real event procedure while the window draws in every pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/tests/list_support.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

struct drawn_text {
  int color;
  float x, y;
  std::string text;
};
std::vector<drawn_text> g_texts;  // the strings drawn since the last clear

extern "C" void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int, float, float, const std::string&, float, int);
extern "C" void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& s, float dx, int charset) {
  g_texts.push_back({color, x, y, s});
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, s, dx, charset);
}

namespace {

class SoundWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    mnw.sound_on = mnw.headset_on = mnw.radio_chatter_on = mnw.voice_on = 0;
    set.warn_bb = set.text_out = 0;
    mnw.vol_rat = 0.5f;
    mnw.voice_avail = 1;
    ls::set_page([] { manage_snd(); });
    ls::pass();
  }
  void TearDown() override { ls::set_page(nullptr); }
  // The six switches in the window's order.
  static std::vector<int> switches() {
    return {mnw.sound_on, mnw.headset_on, set.warn_bb, mnw.radio_chatter_on, mnw.voice_on, set.text_out};
  }
  // The texts of the message area drawn by one pass.
  static std::vector<std::string> message() {
    g_texts.clear();
    ls::pass();
    std::vector<std::string> out;
    for (const drawn_text& t : g_texts)
      if (t.x == 20.0f + mnw.win_x && t.color == 42) out.push_back(t.text);
    return out;
  }
};

TEST_F(SoundWindow, EachBoxTogglesItsOwnSwitch) {
  const float box[6][2] = {{26, 265}, {46, 245}, {26, 225}, {26, 205}, {26, 185}, {26, 165}};
  for (int k = 0; k < 6; k++) {
    ls::click(box[k][0], box[k][1] + 4.0f);
    std::vector<int> want(6, 0);
    for (int j = 0; j <= k; j++) want[(size_t)j] = 1;
    EXPECT_EQ(switches(), want) << "box " << k;
  }
  ls::click(46.0f, 249.0f);
  EXPECT_EQ(mnw.headset_on, 0);
  EXPECT_FLOAT_EQ(mnw.vol_rat, 0.5f) << "no box moves the volume";
}

TEST_F(SoundWindow, TheVolumeThumbRunsFromOnePercentToFull) {
  // The thumb stands at the half; dragged just past each end it stops there.
  ls::post_press(400.0f, 243.0f);
  ls::pass();
  ls::post_move(315.0f, 243.0f);  // just past the left end, still over the scale
  ls::pass();
  ls::post_release();
  ls::pass();
  EXPECT_FLOAT_EQ(mnw.vol_rat, 0.01f);
  ls::post_press(316.0f, 243.0f);
  ls::pass();
  ls::post_move(485.0f, 243.0f);
  ls::pass();
  ls::post_release();
  ls::pass();
  EXPECT_FLOAT_EQ(mnw.vol_rat, 1.0f);
  EXPECT_EQ(switches(), std::vector<int>(6, 0));
}

TEST_F(SoundWindow, TheMessageSaysWhetherSpeechIsThere) {
  EXPECT_EQ(message(), std::vector<std::string>{stl.text[284]});
  mnw.voice_avail = 0;
  EXPECT_EQ(message(), (std::vector<std::string>{stl.text[285], stl.text[287]}));
  ASSERT_FALSE(stl.text[287].empty());
  // A shot of the window without a voice, for a reviewer.
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR")) {
    std::vector<unsigned char> frame;
    ls::script({[&frame] { frame = ls::frame_now(); }});
    ls::pass();
    ls::end_script();
    ASSERT_FALSE(frame.empty());
    EXPECT_TRUE(ls::write_png(std::string(dir) + "/sound_window.png", frame));
  }
}

}  // namespace
