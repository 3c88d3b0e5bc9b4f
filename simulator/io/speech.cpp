// The least form of speech: no voice yet, so speech does not work.
#include "simulator/io/speech.h"

int SPEECH_init() { return 0; }
void SPEECH_speakstring(const std::string&, int) {}
