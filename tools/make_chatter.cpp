// Writes the radio-chatter sounds the simulator plays in the background:
// short bursts of band-limited static with a squelch click, as a busy
// frequency sounds between transmissions. Usage: make_chatter <run folder>.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void put16(std::vector<unsigned char>& b, int v) {
  b.push_back((unsigned char)(v & 255));
  b.push_back((unsigned char)((v >> 8) & 255));
}
void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int k = 0; k < 4; k++) b.push_back((unsigned char)((v >> (8 * k)) & 255));
}

bool write_wav(const std::string& path, const std::vector<int16_t>& pcm, int rate) {
  std::vector<unsigned char> b;
  const uint32_t data = (uint32_t)pcm.size() * 2;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  put32(b, 36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, (uint32_t)rate);
  put32(b, (uint32_t)rate * 2);
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, data);
  for (int16_t s : pcm) put16(b, s);
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  if (std::fclose(f) != 0 || !ok) return false;
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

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
    if (!write_wav(dir + name, pcm, rate)) {
      std::fprintf(stderr, "make_chatter: cannot write %s%s\n", dir.c_str(), name);
      return 1;
    }
  }
  return 0;
}
