// The sounds the data tools write: 16-bit mono PCM in a RIFF WAVE file,
// written through a temporary file and renamed into place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace wav_file {

inline void put16(std::vector<unsigned char>& b, int v) {
  b.push_back((unsigned char)(v & 255));
  b.push_back((unsigned char)((v >> 8) & 255));
}
inline void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int k = 0; k < 4; k++) b.push_back((unsigned char)((v >> (8 * k)) & 255));
}

// False when the file could not be written whole.
inline bool write(const std::string& path, const std::vector<int16_t>& pcm, int rate) {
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
  if (std::fclose(f) != 0 || !ok) {
    std::remove(tmp.c_str());
    return false;
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace wav_file
