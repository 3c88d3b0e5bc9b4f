// The sound slots' voices, mixed in software into the playback stream.
//
// Each slot holds one recording as its file stores it (8-bit unsigned or
// 16-bit signed, mono or stereo, 22,050 samples a second), a playback rate
// (100 ... 100,000 samples a second), an attenuation in hundredths of a
// decibel (-5,000 ... 0), a loop flag, a playing flag and a position. A
// speech voice beside them plays the synthesiser's 22,050 Hz samples at full
// level while it holds any. Nothing here locks: the caller holds the audio
// device's lock around every call while the device runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int SOUND_SLOTS = 221;
inline constexpr int SOUND_FILE_RATE = 22050;

// What the sound engine asks of its voices: the mixer does it, tests record it.
class sound_voices {
 public:
  virtual ~sound_voices() = default;
  // Replaces the slot's recording; the slot stops and rests at its start.
  virtual void load(int slot, std::vector<unsigned char>&& data, int channels, int bits) = 0;
  // Gives slot `to` the recording slot `from` holds, without a copy of its
  // bytes (a file that fills many slots is kept once); `to` stops and rests
  // at its start, as after a load.
  virtual void share(int to, int from) = 0;
  // Starts a slot that is not playing, from its position; a playing one is left alone.
  virtual void play(int slot, bool loop) = 0;
  // Stops the slot; its position stays.
  virtual void stop(int slot) = 0;
  virtual void set_rate(int slot, int samples_per_sec) = 0;
  virtual void set_attenuation(int slot, int hundredths_db) = 0;
};

class sound_mixer : public sound_voices {
 public:
  void load(int slot, std::vector<unsigned char>&& data, int channels, int bits) override;
  void share(int to, int from) override;
  void play(int slot, bool loop) override;
  void stop(int slot) override;
  void set_rate(int slot, int samples_per_sec) override;
  void set_attenuation(int slot, int hundredths_db) override;

  bool playing(int slot) const;
  // Where the slot reads next, in source frames.
  double position(int slot) const;

  // The speech voice's queue: appended to by the synthesiser, emptied by a purge.
  void speech_append(const int16_t* samples, size_t n);
  void speech_clear();
  size_t speech_queued() const { return speech_.size() - speech_read_; }

  // Mixes `frames` stereo frames at 48,000 a second into `out` (left, right).
  void render(int16_t* out, int frames);

 private:
  struct voice {
    // Shared by the slots that hold the same recording; never changed once loaded.
    std::shared_ptr<const std::vector<unsigned char>> data;
    size_t frames = 0;  // source frames held
    int channels = 1, bits = 16;
    int rate = SOUND_FILE_RATE;
    float gain = 1.0f;
    bool loop = false, playing = false;
    double pos = 0.0;
  };
  // Adds the voice, of BITS-bit CH-channel data, into `acc`.
  template <int BITS, int CH>
  void mix_as(voice& v, float* acc, int frames);

  voice voice_[SOUND_SLOTS];
  std::vector<int16_t> speech_;
  size_t speech_read_ = 0;
  double speech_frac_ = 0.0;
  std::vector<float> acc_;
};

// The program's mixer, which the audio device plays; the speech voice feeds
// its queue under the device's lock.
sound_mixer& SOUND_mixer();
// The voices the sound engine drives: the program's mixer (behind the
// device's lock) unless a test gives its own; null gives the mixer back.
void SOUND_use_voices(sound_voices* voices);
