// Speech: the voice that speaks messages and air traffic control.
#pragma once

#include <string>

// Starts the speech voice; non-zero when speech works.
int SPEECH_init();
// Speaks the text with the speech voice; can_write 1: it may also be shown.
void SPEECH_speakstring(const std::string& text, int can_write);
