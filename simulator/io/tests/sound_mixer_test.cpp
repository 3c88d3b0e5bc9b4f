// The mixer's voices rendered by frame counts: through the audio device's
// capture hook (read back as a WAV file) and straight from the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/linux/os_audio.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/sound_mixer.h"
#include "simulator/io/tests/sound_test_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One second at 22,050 of a sine of whole hertz: a seamless loop.
std::vector<int16_t> sine(int hz, double amp = 0.5) {
  std::vector<int16_t> s(22050);
  for (int i = 0; i < 22050; i++) s[(size_t)i] = (int16_t)std::lround(32767.0 * amp * std::sin(2.0 * kPi * hz * i / 22050.0));
  return s;
}

uint32_t u32(const std::string& b, size_t at) {
  return (uint32_t)(unsigned char)b[at] | (uint32_t)(unsigned char)b[at + 1] << 8 |
         (uint32_t)(unsigned char)b[at + 2] << 16 | (uint32_t)(unsigned char)b[at + 3] << 24;
}

// `frames` frames of the mixer through the device and its capture file; the
// left channel. The file's header must say 48 kHz 16-bit stereo.
std::vector<int16_t> captured(sound_mixer& m, int frames) {
  const std::string path = testkit::scratch_folder() + "capture.wav";
  setenv("AVIORA_SOUND_CAPTURE", path.c_str(), 1);
  std::string why;
  const bool opened = OS_audio_open([](int16_t* out, int n, void* user) { ((sound_mixer*)user)->render(out, n); }, &m, &why);
  unsetenv("AVIORA_SOUND_CAPTURE");
  EXPECT_TRUE(opened) << why;
  if (!opened) return {};
  OS_audio_render(frames);
  OS_audio_close();
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return {};
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(u32(b, 24), 48000u);
  EXPECT_EQ(u32(b, 22) & 0xffff, 2u);
  EXPECT_EQ(u32(b, 34) & 0xffff, 16u);
  EXPECT_EQ(u32(b, 40), (uint32_t)frames * 4);
  EXPECT_EQ(b.size(), 44u + (size_t)frames * 4);
  std::vector<int16_t> left;
  for (size_t at = 44; at + 4 <= b.size(); at += 4)
    left.push_back((int16_t)((unsigned char)b[at] | ((unsigned char)b[at + 1] << 8)));
  return left;
}

double rms(const std::vector<int16_t>& s) {
  double sum = 0.0;
  for (int16_t v : s) sum += (double)v * v;
  return std::sqrt(sum / (double)std::max<size_t>(s.size(), 1));
}

// The strongest frequency of 65,536 samples at 48 kHz (an FFT with a Hann
// window, the peak refined between its neighbours).
double peak_hz(const std::vector<int16_t>& s) {
  const size_t n = 65536;
  std::vector<std::complex<double>> x(n);
  for (size_t i = 0; i < n; i++) x[i] = (double)s[i] * (0.5 - 0.5 * std::cos(2.0 * kPi * (double)i / (double)(n - 1)));
  for (size_t i = 1, j = 0; i < n; i++) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * kPi / (double)len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1.0;
      for (size_t k = 0; k < len / 2; k++, wk *= w) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
  size_t best = 1;
  for (size_t k = 1; k < n / 2 - 1; k++)
    if (std::abs(x[k]) > std::abs(x[best])) best = k;
  const double a = std::abs(x[best - 1]), b = std::abs(x[best]), c = std::abs(x[best + 1]);
  const double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
  return ((double)best + shift) * 48000.0 / (double)n;
}

TEST(SoundMixer, RateShiftsThePitchThroughTheCapture) {
  sound_mixer m;
  m.load(0, sound_test::bytes16(sine(1000)), 1, 16);
  m.set_rate(0, 44100);
  m.play(0, true);
  const std::vector<int16_t> left = captured(m, 65536);
  ASSERT_EQ(left.size(), 65536u);
  EXPECT_NEAR(peak_hz(left), 2000.0, 10.0);
}

TEST(SoundMixer, AttenuationScalesTheLevel) {
  const auto level = [](int att) {
    sound_mixer m;
    m.load(3, sound_test::bytes16(sine(441)), 1, 16);
    m.set_attenuation(3, att);
    m.play(3, true);
    return rms(captured(m, 48000));
  };
  const double full = level(0);
  ASSERT_GT(full, 10000.0);
  EXPECT_NEAR(level(-1464) / full, 0.1853, 0.1853 * 0.01);
  EXPECT_NEAR(level(-5000) / full, 0.00316, 0.00316 * 0.02);
}

TEST(SoundMixer, ALoopCrossesItsEndWithoutAStep) {
  sound_mixer m;
  m.load(5, sound_test::bytes16(sine(441, 0.9)), 1, 16);
  m.set_rate(5, 30000);
  m.play(5, true);
  std::vector<int16_t> out(2 * 48000 * 3);
  m.render(out.data(), 48000 * 3);  // the loop's end three times and more
  int step = 0;
  for (size_t i = 2; i < out.size(); i += 2) step = std::max(step, std::abs(out[i] - out[i - 2]));
  // The steepest step of the wave itself at this rate.
  const double own = 32767.0 * 0.9 * 2.0 * kPi * 441.0 * (30000.0 / 22050.0) / 48000.0;
  EXPECT_LE(step, own * 1.02 + 2.0);
  EXPECT_TRUE(m.playing(5));
}

TEST(SoundMixer, StopKeepsThePlaceAndAOneShotRestsAtItsStart) {
  sound_mixer m;
  std::vector<int16_t> ramp(2205);
  for (size_t i = 0; i < ramp.size(); i++) ramp[i] = (int16_t)(i * 10);
  m.load(40, sound_test::bytes16(ramp), 1, 16);
  m.play(40, false);
  std::vector<int16_t> out(2 * 4800);
  m.render(out.data(), 1000);
  m.stop(40);
  const double at = m.position(40);
  EXPECT_NEAR(at, 1000.0 * 22050.0 / 48000.0, 1e-6);
  m.render(out.data(), 1000);
  EXPECT_EQ(m.position(40), at) << "a stopped voice stays where it is";
  EXPECT_EQ(out[0], 0);
  m.play(40, false);
  m.render(out.data(), 1);
  EXPECT_NEAR(out[0], at * 10.0, 10.0) << "play goes on from there";
  m.render(out.data(), 4800);  // past the end
  EXPECT_FALSE(m.playing(40));
  EXPECT_EQ(m.position(40), 0.0);
  m.render(out.data(), 100);
  EXPECT_EQ(out[0], 0);
  // A voice already playing is left alone by play.
  m.play(40, false);
  m.render(out.data(), 100);
  const double mid = m.position(40);
  m.play(40, true);
  EXPECT_EQ(m.position(40), mid);
}

// A shared slot plays its source's recording from its own place, and keeps
// it when the source is loaded with another; an empty source gives nothing.
TEST(SoundMixer, ASharedSlotPlaysTheRecordingOnItsOwn) {
  sound_mixer m;
  std::vector<int16_t> ramp(2205);
  for (size_t i = 0; i < ramp.size(); i++) ramp[i] = (int16_t)(i * 10);
  m.load(70, sound_test::bytes16(ramp), 1, 16);
  m.share(71, 70);
  m.load(70, sound_test::bytes16(std::vector<int16_t>(100, -20000)), 1, 16);
  std::vector<int16_t> out(2 * 1000);
  m.play(71, false);
  m.render(out.data(), 1000);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2 * 480], 2205) << "the ramp, 220.5 frames in at 22,050 of 48,000 a second";
  EXPECT_NEAR(m.position(71), 1000.0 * 22050.0 / 48000.0, 1e-6);
  EXPECT_EQ(m.position(70), 0.0) << "the source's own place is its own";

  m.share(72, 5);  // slot 5 holds nothing
  m.play(72, true);
  EXPECT_FALSE(m.playing(72));
}

TEST(SoundMixer, FastVoicesStayInTheirDataAndManyClampWithoutWrapping) {
  sound_mixer m;
  // Rate 100,000 over voices of one to three frames, looped and once.
  for (int n = 1; n <= 3; n++) {
    m.load(n, sound_test::bytes16(std::vector<int16_t>((size_t)n, 1000)), 1, 16);
    m.set_rate(n, 100000);
    m.play(n, n != 2);
  }
  m.load(4, {200, 100, 50, 10, 20, 30}, 2, 8);  // three stereo 8-bit frames
  m.set_rate(4, 100000);
  m.play(4, true);
  std::vector<int16_t> out(2 * 1024);
  m.render(out.data(), 1024);
  for (int s = 1; s <= 4; s++) m.stop(s);
  for (int sign : {1, -1}) {
    for (int s = 0; s < 200; s++) {
      m.load(s, sound_test::bytes16(std::vector<int16_t>(100, (int16_t)(sign * 16000))), 1, 16);
      m.play(s, true);
    }
    m.render(out.data(), 1024);
    for (int16_t v : out) ASSERT_EQ(v, sign > 0 ? 32767 : -32768);
  }
}

}  // namespace
