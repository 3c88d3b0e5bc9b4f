// Speech: the verbal display and the synthesiser, whose samples play
// through the sound mixer's speech voice.
#include "simulator/io/speech.h"

#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os_audio.h"
#include "platform/linux/os_speech.h"
#include "simulator/io/sound_mixer.h"

namespace {

// The longest text the voice is given; the display keeps the whole text.
constexpr size_t SPOKEN_MAX = 499;

void to_mixer(const int16_t* samples, int n) {
  OS_audio_lock();
  SOUND_mixer().speech_append(samples, (size_t)n);
  OS_audio_unlock();
}

}  // namespace

// The synthesiser is started by the first message spoken, not at the
// program's start: loading it and its voice costs a start tens of
// milliseconds, and many flights never speak. Until a message fails to
// start it, speech counts as available.
int SPEECH_init() {
  MACIBM_showinit("Will init speech synthesis.");
  MACIBM_showinit("Speech synthesis starts with the first message.");
  return 1;
}

void SPEECH_close() { OS_speech_stop(); }

void SPEECH_speakstring(const std::string& text, int can_write) {
  if (can_write) {
    // Shown for 6 seconds and an eighth of a second a character.
    stl.verbal_string = text;
    stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)text.size();
  }
  if (!mnw.voice_avail || !mnw.voice_on) return;
  if (!OS_speech_start(to_mixer)) {
    // No voice after all: speech is unavailable from now on, and the text
    // stays shown. The user's choice (voice_on) is left as it is saved.
    mnw.voice_avail = 0;
    return;
  }
  // The text's bytes are Latin-1 characters; the synthesiser reads UTF-8.
  std::string utf8;
  const size_t n = text.size() < SPOKEN_MAX ? text.size() : SPOKEN_MAX;
  for (size_t k = 0; k < n; k++) {
    const unsigned char c = (unsigned char)text[k];
    if (c == 0) break;
    if (c < 0x80) {
      utf8 += (char)c;
    } else {
      utf8 += (char)(0xC0 | (c >> 6));
      utf8 += (char)(0x80 | (c & 0x3F));
    }
  }
  // A new message cuts off the one being spoken.
  OS_speech_cancel();
  OS_audio_lock();
  SOUND_mixer().speech_clear();
  OS_audio_unlock();
  OS_speech_speak(utf8);
}
