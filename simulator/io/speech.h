// Speech: the voice that speaks messages and air traffic control.
#pragma once

// Starts the speech voice; non-zero when speech works.
int SPEECH_init();
