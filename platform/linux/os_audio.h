// The sound card: one playback stream of 48,000 stereo 16-bit frames a
// second, filled by a mixer the sound layer registers. The mixer runs on the
// audio thread; every hand-off from the main thread goes between
// OS_audio_lock and OS_audio_unlock.
//
// With AVIORA_SOUND_CAPTURE naming a file, every buffer the stream delivers
// is also appended to that file as a WAV of the same format; its sizes are
// written when the stream closes.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int OS_AUDIO_RATE = 48000;
inline constexpr int OS_AUDIO_MAX_FRAMES = 1024;

// Fills `frames` interleaved stereo frames (left, right) at `out`.
using os_audio_fill = void (*)(int16_t* out, int frames, void* user);

// Opens the default playback device (SDL_AUDIODRIVER is honoured) with
// `fill` as its source, held back until OS_audio_pause(false). False with
// the driver's reason in *why.
bool OS_audio_open(os_audio_fill fill, void* user, std::string* why);
bool OS_audio_is_open();
// Runs the device's own fill for `frames` frames on the calling thread, as
// the device would, capture included: tests render by frame counts with it.
void OS_audio_render(int frames);
// Holds the device's own thread back (true) or lets it run again, so that
// only OS_audio_render feeds the stream.
void OS_audio_pause(bool paused);
void OS_audio_lock();
void OS_audio_unlock();
// Closes the device and finishes the capture file.
void OS_audio_close();
