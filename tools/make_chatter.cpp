// Writes the radio-chatter sounds the simulator plays in the background:
// short bursts of band-limited static with a squelch click, as a busy
// frequency sounds between transmissions. Usage: make_chatter <run folder>.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/wav_file.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_chatter <run folder>\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/Resources/sounds/radio chatter";
  std::filesystem::create_directories(dir);
  const int rate = 22050;
  uint32_t seed = 12345;
  for (int n = 1; n <= 3; n++) {
    const int len = rate * (4 + n) / 10;
    std::vector<int16_t> pcm((size_t)len);
    float lp = 0.0f;
    for (int i = 0; i < len; i++) {
      seed = seed * 1103515245u + 12345u;
      const float noise = (float)((seed >> 16) & 32767) / 16384.0f - 1.0f;
      lp += 0.25f * (noise - lp);  // soften the hiss
      const float t = (float)i / (float)len;
      const float env = t < 0.02f ? t / 0.02f : (t > 0.9f ? (1.0f - t) / 0.1f : 1.0f);
      const float click = i < rate / 100 ? std::sin(2.0f * 3.14159265f * 1200.0f * i / rate) : 0.0f;
      pcm[(size_t)i] = (int16_t)(3000.0f * env * lp + 6000.0f * click);
    }
    char name[64];
    std::snprintf(name, sizeof name, "/chatter%02d.wav", n);
    if (!wav_file::write(dir + name, pcm, rate)) {
      std::fprintf(stderr, "make_chatter: cannot write %s%s\n", dir.c_str(), name);
      return 1;
    }
  }
  return 0;
}
