// The WAV reader of the sound slots. Files come from outside (aircraft bring
// their own), so the chunks are walked by their sizes and every size is
// checked against what the file holds before anything is allocated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct wav_data {
  int channels = 1, bits = 16;
  uint32_t bytes_per_sec = 44100;  // the data rate: nAvgBytesPerSec, or block align x 22,050
  std::vector<unsigned char> data;
};

// Reads a 22,050 Hz PCM WAV file (8 or 16 bits, mono or stereo) at a
// platform path. False with the four lines of the refusal; the path given
// is the one the lines name.
bool wav_read(const std::string& platform_path, wav_data* out, std::string lines[4]);
// The same over bytes already in memory.
bool wav_parse(const unsigned char* p, size_t size, const std::string& shown, wav_data* out,
               std::string lines[4]);
