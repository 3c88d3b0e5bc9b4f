/*
 * Keeps one recording with its rate, gain and position per slot, and sums the playing slots and a
 * queue of speech samples into 16-bit stereo. The control calls only change a slot's state. The
 * work happens in render, which adds each playing voice to a float buffer through the mix_as
 * variant for its sample layout, then adds speech, and converts to integers once at the end.
 * Loading or sharing resets the whole voice, so rate and gain return to their defaults and have to
 * be set again afterwards.
 */
#include "simulator/io/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/linux/os_audio.h"

namespace {
bool valid(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }
}  // namespace

void sound_mixer::load(int slot, std::vector<unsigned char>&& data, int channels, int bits) {
  if (!valid(slot)) return;
  voice& v = voice_[slot];
  v = voice{};
  v.channels = channels == 2 ? 2 : 1;
  v.bits = bits == 8 ? 8 : 16;
  const size_t frame_bytes = (size_t)v.channels * (size_t)(v.bits / 8);
  // Counted before the bytes are moved away. The division drops an incomplete last frame: 10 bytes
  // of 16-bit stereo, at 4 bytes a frame, give 2 frames.
  v.frames = data.size() / frame_bytes;
  v.data = std::make_shared<const std::vector<unsigned char>>(std::move(data));
}

void sound_mixer::share(int to, int from) {
  if (!valid(to) || !valid(from) || to == from) return;
  const voice& src = voice_[from];
  voice& v = voice_[to];
  v = voice{};
  v.channels = src.channels;
  v.bits = src.bits;
  v.frames = src.frames;
  // Both slots now own the bytes jointly, so a later load into either one replaces only its own
  // pointer and the other keeps sounding.
  v.data = src.data;
}

void sound_mixer::play(int slot, bool loop) {
  // An empty voice must not start, because the mixing reads at least one frame.
  if (!valid(slot) || voice_[slot].playing || voice_[slot].frames == 0) return;
  voice_[slot].loop = loop;
  voice_[slot].playing = true;
}

void sound_mixer::stop(int slot) {
  if (valid(slot)) voice_[slot].playing = false;
}

void sound_mixer::set_rate(int slot, int samples_per_sec) {
  if (valid(slot)) voice_[slot].rate = std::clamp(samples_per_sec, 100, 100000);
}

void sound_mixer::set_attenuation(int slot, int hundredths_db) {
  // Hundredths of a decibel become an amplitude factor: -2000 gives 0.1, and the floor of -5000
  // gives about 0.003, which is very quiet but not zero.
  if (valid(slot)) voice_[slot].gain = std::pow(10.0f, (float)std::clamp(hundredths_db, -5000, 0) / 2000.0f);
}

bool sound_mixer::playing(int slot) const { return valid(slot) && voice_[slot].playing; }
double sound_mixer::position(int slot) const { return valid(slot) ? voice_[slot].pos : 0.0; }

void sound_mixer::speech_append(const int16_t* samples, size_t n) {
  // The part already played is dropped before the queue grows.
  if (speech_read_ > 0 && speech_read_ >= speech_.size() / 2) {
    // Waiting until half the queue has been played keeps the moving of samples rare: with 10
    // queued, 4 played ones stay and 5 are dropped. The fraction between samples is left alone, so
    // speech continues without a jump.
    speech_.erase(speech_.begin(), speech_.begin() + (std::ptrdiff_t)speech_read_);
    speech_read_ = 0;
  }
  speech_.insert(speech_.end(), samples, samples + n);
}

void sound_mixer::speech_clear() {
  speech_.clear();
  speech_read_ = 0;
  speech_frac_ = 0.0;
}

namespace {

// Sample `i` of channel `c` of data laid out as BITS-bit, CH-channel frames, as -1 ... 1.
template <int BITS, int CH>
inline float sample_of(const unsigned char* d, size_t i, int c) {
  // Counts samples, not bytes: the right channel of stereo frame 3 is sample 7, which in 16-bit
  // data is bytes 14 and 15, low byte first.
  const size_t k = i * CH + (size_t)c;
  if constexpr (BITS == 8) return ((float)d[k] - 128.0f) * (1.0f / 128.0f);
  return (float)(int16_t)(d[2 * k] | (d[2 * k + 1] << 8)) * (1.0f / 32768.0f);
}

}  // namespace

template <int BITS, int CH>
void sound_mixer::mix_as(voice& v, float* acc, int frames) {
  // Source frames advanced per output frame: a rate of 22050 gives about 0.459, so most output
  // frames fall between two source frames and are interpolated.
  const double step = (double)v.rate / OS_AUDIO_RATE;
  const double end = (double)v.frames;
  const unsigned char* d = v.data->data();
  const float gain = v.gain;
  for (int f = 0; f < frames; f++) {
    // The frames whose next source frame lies inside the data go without
    // the checks of the end.
    const double room = end - 1.0 - v.pos;
    if (room > step) {
      // As many frames as can be read with frame i + 1 still inside the data. With 10 source
      // frames, position 0 and step 2, room is 9 and n is 4: frames 0, 2, 4 and 6 are read, and
      // position 8 is left to the checked path below. The cap keeps the conversion to int in
      // range.
      const int n = std::min(frames - f, (int)std::min(room / step, 1e9));
      double pos = v.pos;
      for (int k = 0; k < n; k++, f++, pos += step) {
        const size_t i = (size_t)pos;
        const float t = (float)(pos - (double)i);
        const float l0 = sample_of<BITS, CH>(d, i, 0), l1 = sample_of<BITS, CH>(d, i + 1, 0);
        const float l = (l0 + (l1 - l0) * t) * gain;
        float r = l;
        if constexpr (CH == 2) {
          const float r0 = sample_of<BITS, CH>(d, i, 1), r1 = sample_of<BITS, CH>(d, i + 1, 1);
          r = (r0 + (r1 - r0) * t) * gain;
        }
        acc[2 * f] += l;
        acc[2 * f + 1] += r;
      }
      v.pos = pos;
      if (f >= frames) return;
    }
    const size_t i = (size_t)v.pos;
    const float t = (float)(v.pos - (double)i);
    // The next frame wraps to the start in a loop; a one-shot holds its last.
    const size_t j = i + 1 < v.frames ? i + 1 : (v.loop ? 0 : i);
    const float l0 = sample_of<BITS, CH>(d, i, 0), l1 = sample_of<BITS, CH>(d, j, 0);
    const float l = (l0 + (l1 - l0) * t) * gain;
    float r = l;
    if constexpr (CH == 2) {
      const float r0 = sample_of<BITS, CH>(d, i, 1), r1 = sample_of<BITS, CH>(d, j, 1);
      r = (r0 + (r1 - r0) * t) * gain;
    }
    acc[2 * f] += l;
    acc[2 * f + 1] += r;
    v.pos += step;
    if (v.pos >= end) {
      if (v.loop) {
        // The remainder keeps the overshoot, so the loop's pitch stays even: 10.5 in a recording
        // of 10 frames becomes 0.5. It also copes with a step longer than the whole recording.
        v.pos = std::fmod(v.pos, end);
      } else {
        v.playing = false;
        // A finished one-shot rewinds, so its next play begins at the start, whereas stop leaves
        // the position where it was.
        v.pos = 0.0;
        return;
      }
    }
  }
}

void sound_mixer::render(int16_t* out, int frames) {
  if (frames <= 0) return;
  acc_.assign((size_t)frames * 2, 0.0f);
  float* acc = acc_.data();
  for (voice& v : voice_) {
    if (!v.playing || v.frames == 0) continue;
    if (v.bits == 16)
      v.channels == 2 ? mix_as<16, 2>(v, acc, frames) : mix_as<16, 1>(v, acc, frames);
    else
      v.channels == 2 ? mix_as<8, 2>(v, acc, frames) : mix_as<8, 1>(v, acc, frames);
  }
  // The speech voice: mono at the synthesiser's rate, full level.
  const double step = (double)SOUND_FILE_RATE / OS_AUDIO_RATE;
  for (int f = 0; f < frames && speech_read_ < speech_.size(); f++) {
    const size_t i = speech_read_;
    const float s0 = (float)speech_[i] / 32768.0f;
    // The last queued sample has no successor yet and is blended with itself.
    const float s1 = i + 1 < speech_.size() ? (float)speech_[i + 1] / 32768.0f : s0;
    const float s = s0 + (s1 - s0) * (float)speech_frac_;
    acc[2 * f] += s;
    acc[2 * f + 1] += s;
    speech_frac_ += step;
    while (speech_frac_ >= 1.0) {
      speech_frac_ -= 1.0;
      speech_read_++;
    }
  }
  if (speech_read_ >= speech_.size()) speech_clear();
  for (int k = 0; k < frames * 2; k++) {
    // Voices are summed without a limit, so the clamp comes last. Even a single sum of 1.0 would
    // be 32768, one more than 16 bits can hold.
    const float x = std::clamp(acc[k] * 32768.0f, -32768.0f, 32767.0f);
    out[k] = (int16_t)std::lrint(x);
  }
}
