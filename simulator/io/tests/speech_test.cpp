// Speech: the verbal display, and the voice's samples through the mixer's
// speech voice and the audio device's capture hook.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_audio.h"
#include "platform/linux/os_speech.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/sound.h"
#include "simulator/io/sound_mixer.h"
#include "simulator/io/speech.h"

std::vector<std::string> g_spoken;  // what reached the synthesiser

extern "C" bool __real__Z15OS_speech_speakRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(const std::string&);
extern "C" bool __wrap__Z15OS_speech_speakRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(const std::string& t) {
  g_spoken.push_back(t);
  return __real__Z15OS_speech_speakRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(t);
}

namespace {

class SpeechVoice : public ::testing::Test {
 protected:
  std::string capture;
  void SetUp() override {
    capture = testkit::scratch_folder() + "speech.wav";
    setenv("AVIORA_SOUND_CAPTURE", capture.c_str(), 1);
    mnw.real_time = 50.0f;
    mnw.sound_avail = mnw.sound_on = SOUND_init();
    OS_audio_pause(true);  // only the frames rendered below are captured
    mnw.voice_avail = mnw.voice_on = SPEECH_init();
    g_spoken.clear();
  }
  void TearDown() override {
    SOUND_close();
    unsetenv("AVIORA_SOUND_CAPTURE");
  }
  // Renders everything the voice has queued and gives the seconds of the
  // capture from the first to the last sample above -40 dBFS (0 when none),
  // and in *loud the seconds above it in all.
  double spoken_seconds(double* loud = nullptr) {
    OS_speech_wait();
    OS_audio_lock();
    const size_t queued = SOUND_mixer().speech_queued();
    OS_audio_unlock();
    OS_audio_render((int)(queued * 48000 / 22050) + 4800);
    SOUND_close();
    mnw.sound_avail = 0;
    std::ifstream in(capture, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const double floor = 32768.0 * 0.01;  // -40 dBFS
    long first = -1, last = -1, above = 0;
    for (size_t at = 44, f = 0; at + 4 <= b.size(); at += 4, f++) {
      const int16_t v = (int16_t)((unsigned char)b[at] | ((unsigned char)b[at + 1] << 8));
      if (std::abs((int)v) > floor) {
        if (first < 0) first = (long)f;
        last = (long)f;
        above++;
      }
    }
    if (loud) *loud = (double)above / 48000.0;
    return first < 0 ? 0.0 : (double)(last - first) / 48000.0;
  }
};

TEST_F(SpeechVoice, TheDisplayShowsTheTextForItsLength) {
  mnw.voice_on = 0;
  const std::string forty(40, 'a');
  SPEECH_speakstring(forty, 1);
  EXPECT_EQ(stl.verbal_string, forty);
  EXPECT_FLOAT_EQ(stl.verbal_timeout, 61.0f);
  SPEECH_speakstring("not shown", 0);
  EXPECT_EQ(stl.verbal_string, forty);
  EXPECT_FLOAT_EQ(stl.verbal_timeout, 61.0f);
  EXPECT_TRUE(g_spoken.empty()) << "voice off: nothing spoken";
  EXPECT_EQ(spoken_seconds(), 0.0);
}

TEST_F(SpeechVoice, TheVoiceIsHeardThroughTheMixer) {
  ASSERT_EQ(mnw.voice_avail, 1) << "espeak-ng-data is installed by tools/install-deps.sh";
  SPEECH_speakstring("traffic traffic", 0);
  double loud = 0.0;
  spoken_seconds(&loud);
  EXPECT_GE(loud, 0.3);
}

TEST_F(SpeechVoice, TheCallDoesNotWaitForTheVoice) {
  ASSERT_EQ(mnw.voice_avail, 1);
  // The synthesiser's data loaded first, so that only the call is timed.
  SPEECH_speakstring("ready", 0);
  OS_speech_wait();
  std::string text;
  while (text.size() < 480) text += "Traffic, two o'clock, five miles, same altitude. ";
  const double t0 = OS_clock_sec();
  SPEECH_speakstring(text, 0);
  const double call = OS_clock_sec() - t0;
  const double length = spoken_seconds();
  ASSERT_GT(length, 20.0);
  EXPECT_LT(call, length / 100.0);
}

TEST_F(SpeechVoice, ASecondMessageCutsOffTheFirst) {
  ASSERT_EQ(mnw.voice_avail, 1);
  SPEECH_speakstring("Cleared for take off runway two four, wind calm, altimeter three zero one two.", 1);
  SPEECH_speakstring("Contact departure.", 1);
  const double both = spoken_seconds();
  EXPECT_EQ(stl.verbal_string, "Contact departure.");
  // The second alone, in a device of its own.
  mnw.sound_avail = mnw.sound_on = SOUND_init();
  OS_audio_pause(true);
  mnw.voice_avail = SPEECH_init();
  SPEECH_speakstring("Contact departure.", 1);
  const double alone = spoken_seconds();
  ASSERT_GT(alone, 0.3);
  EXPECT_NEAR(both, alone, 0.2 * alone);
}

TEST_F(SpeechVoice, Latin1BecomesUtf8AndLongTextsAreCut) {
  ASSERT_EQ(mnw.voice_avail, 1);
  SPEECH_speakstring("caf\xe9", 1);
  const std::string long_text(600, 'x');
  SPEECH_speakstring(long_text, 1);
  ASSERT_EQ(g_spoken.size(), 2u);
  EXPECT_EQ(g_spoken[0], "caf\xc3\xa9");
  EXPECT_EQ(g_spoken[1], std::string(499, 'x'));
  EXPECT_EQ(stl.verbal_string, long_text);
}

// The synthesiser starts with the first message: until then speech counts as
// available, and a first message that cannot start it makes speech
// unavailable for good while its text is still shown.
TEST(SpeechVoiceMissing, WithoutVoiceDataTheFirstMessageTurnsSpeechOff) {
  const std::string empty = testkit::scratch_folder();
  setenv("ESPEAK_DATA_PATH", empty.c_str(), 1);
  g_spoken.clear();
  mnw.voice_avail = mnw.voice_on = SPEECH_init();
  EXPECT_EQ(mnw.voice_avail, 1);
  SPEECH_speakstring("still shown", 1);
  EXPECT_EQ(stl.verbal_string, "still shown");
  EXPECT_EQ(mnw.voice_avail, 0);
  EXPECT_EQ(mnw.voice_on, 1) << "the user's choice, saved with the preferences, is kept";
  SPEECH_speakstring("shown again", 1);
  EXPECT_EQ(stl.verbal_string, "shown again");
  EXPECT_TRUE(g_spoken.empty());
  unsetenv("ESPEAK_DATA_PATH");
}

}  // namespace
