// Speech: the voice that speaks messages and air traffic control.
#pragma once

#include <string>

// Starts the speech voice; 1 when speech works, 0 (without a message) when not.
int SPEECH_init();
// Shows the text (can_write 1) and, with the voice available and on, speaks
// it at once, cutting off whatever was being spoken. Never waits.
void SPEECH_speakstring(const std::string& text, int can_write);
// Ends the voice; the sound engine's close calls it.
void SPEECH_close();
