// The speech synthesiser: text in, 22,050 Hz 16-bit mono samples out to a
// callback on the synthesiser's own thread. Nothing is played here: the
// samples go to the sound layer's mixer.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int OS_SPEECH_RATE = 22050;

// Receives `n` samples; runs on the synthesiser's thread.
using os_speech_samples = void (*)(const int16_t* samples, int n);

// Starts the synthesiser with the default voice at full volume and the
// normal rate. False when its data or voice cannot be found.
bool OS_speech_start(os_speech_samples to);
// Queues a UTF-8 text for speaking and returns at once.
bool OS_speech_speak(const std::string& utf8);
// Drops whatever is being spoken or waits to be.
void OS_speech_cancel();
// Returns when everything queued has been synthesised (tests).
void OS_speech_wait();
void OS_speech_stop();
