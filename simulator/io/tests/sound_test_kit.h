// What the sound tests share: a recorder in the mixer's place, the program
// records set for sound, and WAV files written as the tests need them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/io/sound_mixer.h"

namespace sound_test {

// 16-bit mono samples as a voice's bytes.
inline std::vector<unsigned char> bytes16(const std::vector<int16_t>& s) {
  std::vector<unsigned char> b;
  for (int16_t v : s) {
    b.push_back((unsigned char)(v & 255));
    b.push_back((unsigned char)((v >> 8) & 255));
  }
  return b;
}

struct event {
  char kind;  // 'l' load, 'h' shared from another slot, 'p' play, 's' stop, 'r' rate, 'a' attenuation
  int slot;
  int value;  // play: 1 looping; load: the data bytes; shared: the slot shared from; rate, attenuation: the value
  bool operator==(const event&) const = default;
};

class recorder final : public sound_voices {
 public:
  std::vector<event> events;
  void load(int slot, std::vector<unsigned char>&& data, int, int) override {
    events.push_back({'l', slot, (int)data.size()});
  }
  void share(int to, int from) override { events.push_back({'h', to, from}); }
  void play(int slot, bool loop) override { events.push_back({'p', slot, loop ? 1 : 0}); }
  void stop(int slot) override { events.push_back({'s', slot, 0}); }
  void set_rate(int slot, int v) override { events.push_back({'r', slot, v}); }
  void set_attenuation(int slot, int v) override { events.push_back({'a', slot, v}); }
  // The events of one kind, in order.
  std::vector<event> of(char kind) const;
  // The last value of a kind sent to a slot; `none` when there was none.
  int last(char kind, int slot, int none = -99999) const;
  int count(char kind, int slot) const;
};

// Sound available and on, master volume 1, inside view, factors 1, every
// slot forgotten, and `rec` in the mixer's place.
void reset_engine(recorder* rec);
// Marks slots as loaded through the recorder, from a one-second file.
void load_slots(const std::vector<int>& slots);

// The bytes of a WAV file: the fmt chunk's fields and the data size as given,
// then `data_bytes` bytes of a ramp (fewer when `truncate_to` is smaller).
struct wav_spec {
  int tag = 1, channels = 1, rate = 22050, bits = 16;
  int fmt_size = 16;
  uint32_t data_size = 0;     // 0: the data bytes' own size
  std::string before_data;   // whole chunks put between fmt and data
  bool no_data = false;
};
std::string wav_bytes(const wav_spec& w, const std::vector<unsigned char>& data);
void write_file(const std::string& path, const std::string& bytes);
// A file written by Python's wave module: `frames` frames of a ramp.
bool python_wav(const std::string& path, int channels, int bytes_per_sample, int rate, int frames);

}  // namespace sound_test
