// The playback stream through SDL2's audio device, with the capture hook.
#include "platform/linux/os_audio.h"

#include "platform/linux/os_sdl.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SDL_AudioDeviceID g_dev = 0;
os_audio_fill g_fill = nullptr;
void* g_user = nullptr;
std::FILE* g_capture = nullptr;
uint32_t g_captured = 0;  // bytes of sample data in the capture file
// True only while a subsystem started here is running, so closing never shuts down audio that was
// already up before.
bool g_started_subsystem = false;

// Lowest byte first, as WAV wants, whatever the machine's own order: 48000 (0xBB80) is stored as
// 80 BB 00 00.
void put32(unsigned char* p, uint32_t v) {
  for (int k = 0; k < 4; k++) p[k] = (unsigned char)(v >> (8 * k));
}

// The 44-byte header of a 48 kHz 16-bit stereo WAV holding `data` bytes.
void wav_header(unsigned char* h, uint32_t data) {
  const unsigned char fixed[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                   16,  0,   0,   0,   1, 0, 2, 0, 0,   0,   0,   0,   0,   0,   0,   0,
                                   4,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
  for (int k = 0; k < 44; k++) h[k] = fixed[k];
  // The RIFF size leaves out the 8 bytes up to and including itself: 4096 bytes of samples give
  // 4132.
  put32(h + 4, 36 + data);
  put32(h + 24, OS_AUDIO_RATE);
  put32(h + 28, OS_AUDIO_RATE * 4);
  put32(h + 40, data);
}

// Runs with the device locked (SDL holds the lock around its callback).
void fill(int16_t* out, int frames) {
  // SDL2 expects the callback to fill the whole buffer, so without a mixer silence is written.
  if (g_fill)
    g_fill(out, frames, g_user);
  else
    for (int k = 0; k < frames * 2; k++) out[k] = 0;
  if (g_capture) {
    const size_t bytes = (size_t)frames * 4;
    // Sample data stays below 2 GiB so that the header's 32-bit sizes hold; a buffer that would
    // pass the limit is left out while playing goes on.
    if (g_captured + bytes < 0x7fffffffu && std::fwrite(out, 1, bytes, g_capture) == bytes)
      g_captured += (uint32_t)bytes;
  }
}

void SDLCALL callback(void*, Uint8* stream, int len) { fill((int16_t*)stream, len / 4); }

}  // namespace

bool OS_audio_open(os_audio_fill fill_fn, void* user, std::string* why) {
  // A second open succeeds but keeps the first mixer; the new one is ignored.
  if (g_dev) return true;
  if (!OS_sdl().SDL_WasInit(SDL_INIT_AUDIO)) {
    if (OS_sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (why) *why = OS_sdl().SDL_GetError();
      return false;
    }
    g_started_subsystem = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = OS_AUDIO_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = OS_AUDIO_MAX_FRAMES;
  want.callback = callback;
  g_fill = fill_fn;
  g_user = user;
  // No changes allowed: SDL converts to whatever the card takes.
  g_dev = OS_sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_dev) {
    if (why) *why = OS_sdl().SDL_GetError();
    g_fill = nullptr;
    if (g_started_subsystem) OS_sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_started_subsystem = false;
    return false;
  }
  // SDL2 opens devices paused, so the callback cannot run while the capture is being set up.
  const char* cap = std::getenv("AVIORA_SOUND_CAPTURE");
  if (cap && *cap) {
    g_capture = std::fopen(cap, "wb");
    unsigned char h[44];
    wav_header(h, 0);
    if (g_capture && std::fwrite(h, 1, 44, g_capture) != 44) {
      std::fclose(g_capture);
      g_capture = nullptr;
    }
    g_captured = 0;
  }
  return true;
}

bool OS_audio_is_open() { return g_dev != 0; }

void OS_audio_render(int frames) {
  if (!g_dev) return;
  std::vector<int16_t> buf((size_t)OS_AUDIO_MAX_FRAMES * 2);
  // Held for the whole render so the device's own thread cannot run the mixer or the capture in
  // between.
  OS_sdl().SDL_LockAudioDevice(g_dev);
  while (frames > 0) {
    // 2500 frames go out as 1024, 1024 and 452, never more than buf holds.
    const int n = frames < OS_AUDIO_MAX_FRAMES ? frames : OS_AUDIO_MAX_FRAMES;
    fill(buf.data(), n);
    frames -= n;
  }
  OS_sdl().SDL_UnlockAudioDevice(g_dev);
}

void OS_audio_pause(bool paused) {
  if (g_dev) OS_sdl().SDL_PauseAudioDevice(g_dev, paused ? 1 : 0);
}

void OS_audio_lock() {
  if (g_dev) OS_sdl().SDL_LockAudioDevice(g_dev);
}

void OS_audio_unlock() {
  if (g_dev) OS_sdl().SDL_UnlockAudioDevice(g_dev);
}

void OS_audio_close() {
  // Comes first: once SDL has closed the device the callback no longer runs, so the mixer and the
  // capture file can go.
  if (g_dev) OS_sdl().SDL_CloseAudioDevice(g_dev);
  g_dev = 0;
  g_fill = nullptr;
  if (g_capture) {
    unsigned char h[44];
    wav_header(h, g_captured);
    std::fseek(g_capture, 0, SEEK_SET);
    std::fwrite(h, 1, 44, g_capture);
    std::fclose(g_capture);
    g_capture = nullptr;
  }
  if (g_started_subsystem) OS_sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_started_subsystem = false;
}
