// Speech: the line that shows the last spoken text. The voice itself is not
// here yet, so speech does not work and nothing is heard.
#include "simulator/io/speech.h"

#include "platform/hl_types.h"

int SPEECH_init() { return 0; }

void SPEECH_speakstring(const std::string& text, int can_write) {
  if (!can_write) return;
  // Shown for 6 seconds and an eighth of a second a character.
  stl.verbal_string = text;
  stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)text.size();
}
