// The sound slots' WAV reader, given the bytes of a file as an aircraft
// might bring it.
#include <string>

#include "fuzz/fuzz_support.h"
#include "simulator/io/wav_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wav_data wav;
  std::string lines[4];
  if (wav_parse(data, size, "fuzz.wav", &wav, lines)) {
    // What the mixer will read: whole frames of the layout it was told.
    const size_t frame = (size_t)wav.channels * (size_t)(wav.bits / 8);
    if (frame == 0 || wav.bytes_per_sec == 0) __builtin_trap();
  }
  return 0;
}
