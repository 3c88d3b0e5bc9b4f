// Speech: the voice that speaks messages and air traffic control.
#pragma once

#include <string>

// Readies the speech voice: 1, as speech counts as available until the
// first message to be spoken fails to start the synthesiser.
int SPEECH_init();
// Shows the text (can_write 1) and, with the voice available and on, speaks
// it at once, cutting off whatever was being spoken. Never waits. The first
// message starts the synthesiser; when it cannot start, speech becomes
// unavailable (mnw.voice_avail 0, the user's voice_on kept), without a message.
void SPEECH_speakstring(const std::string& text, int can_write);
// Ends the voice; the sound engine's close calls it.
void SPEECH_close();
