// Writes the cockpit's sounds into the data tree, 22,050 Hz 16-bit mono:
// the stall buzz, the Morse and marker tones (Resources/sounds/systems),
// the voice warnings, callouts and caution chime (Resources/sounds/alert;
// the words are spoken by the speech synthesiser) and the impact sounds
// (Resources/sounds/contact), and the thunder (Resources/sounds/weather). Usage: make_cockpit_sounds <run folder>.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/wav_file.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

std::vector<float> g_speech;  // the synthesiser's samples at its own rate

int on_speech(short* wav, int n, espeak_EVENT*) {
  for (int i = 0; wav && i < n; i++) g_speech.push_back((float)wav[i] / 32768.0f);
  return 0;
}

// A sine tone with 5-ms ramps at both ends, so it starts and stops without a click.
std::vector<float> tone(double hz, double seconds, float amp = 0.6f) {
  const int n = (int)std::lround(seconds * kRate);
  const int ramp = kRate / 200;
  std::vector<float> out((size_t)n);
  for (int i = 0; i < n; i++) {
    const float edge = std::min({1.0f, (float)i / (float)ramp, (float)(n - 1 - i) / (float)ramp});
    out[(size_t)i] = amp * edge * (float)std::sin(2.0 * kPi * hz * i / kRate);
  }
  return out;
}

// The stall buzz: a harsh 220 Hz wave of whole cycles, so the loop is seamless.
std::vector<float> buzz() {
  const int period = 100;  // samples: 220.5 Hz
  std::vector<float> out((size_t)period * 110);
  for (size_t i = 0; i < out.size(); i++) {
    const double ph = 2.0 * kPi * (double)(i % period) / period;
    out[i] = 0.35f * (float)(std::tanh(4.0 * std::sin(ph)) + 0.3 * std::sin(3.0 * ph));
  }
  return out;
}

// Thunder: a sharp crack, then a low rumble of smoothed noise that swells
// and dies over about four seconds. The noise comes from a fixed seed, so
// the file is the same on every build.
std::vector<float> rumble() {
  const int n = kRate * 4;
  std::vector<float> out((size_t)n);
  uint32_t seed = 12345;
  auto noise = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (float)((seed >> 8) & 0xffff) / 32768.0f - 1.0f;
  };
  float lo1 = 0, lo2 = 0, peak = 0;
  for (int i = 0; i < n; i++) {
    const double t = (double)i / kRate;
    const float w = noise();
    lo1 += 0.02f * (w - lo1);  // about 70 Hz and below
    lo2 += 0.02f * (lo1 - lo2);
    const double crack = std::exp(-t / 0.08) * 0.6;
    const double roll = std::min(1.0, t / 0.3) * std::exp(-t / 1.3) * (1.0 + 0.5 * std::sin(2.0 * kPi * 1.7 * t));
    out[(size_t)i] = (float)(crack * w + roll * 12.0 * lo2);
    peak = std::max(peak, std::fabs(out[(size_t)i]));
  }
  for (float& v : out) v *= 0.8f / std::max(peak, 1e-6f);
  return out;
}

// Two falling notes, as a caution chime.
std::vector<float> chime() {
  std::vector<float> out;
  for (double hz : {880.0, 660.0}) {
    const int n = kRate * 35 / 100;
    for (int i = 0; i < n; i++) {
      const double t = (double)i / kRate;
      const double env = std::min(1.0, t / 0.005) * std::exp(-4.0 * t);
      out.push_back((float)(0.5 * env * (std::sin(2.0 * kPi * hz * t) + 0.3 * std::sin(4.0 * kPi * hz * t))));
    }
  }
  return out;
}

// An impact: low-passed noise with a fast attack and a decay of `seconds`.
std::vector<float> boom(double seconds, double cutoff, uint32_t seed) {
  const int n = (int)(seconds * kRate);
  std::vector<float> out((size_t)n);
  const float a = (float)(1.0 - std::exp(-2.0 * kPi * cutoff / kRate));
  float lp1 = 0.0f, lp2 = 0.0f;
  for (int i = 0; i < n; i++) {
    seed = seed * 1103515245u + 12345u;
    const float noise = (float)((seed >> 16) & 32767) / 16384.0f - 1.0f;
    lp1 += a * (noise - lp1);
    lp2 += a * (lp1 - lp2);
    const double t = (double)i / kRate;
    const double env = std::min(1.0, t / 0.003) * std::exp(-5.0 * t / seconds);
    out[(size_t)i] = (float)(env * lp2 * 4.0);
  }
  return out;
}

// The synthesiser's words at 22,050 Hz.
bool speak(const std::string& words, int speech_rate, std::vector<float>* out) {
  g_speech.clear();
  if (espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr) !=
      EE_OK)
    return false;
  espeak_Synchronize();
  out->clear();
  if (g_speech.empty() || speech_rate <= 0) return false;
  const double step = (double)speech_rate / kRate;
  for (double x = 0.0; x + 1.0 < (double)g_speech.size(); x += step) {
    const size_t i = (size_t)x;
    const double f = x - (double)i;
    out->push_back((float)((1.0 - f) * g_speech[i] + f * g_speech[i + 1]));
  }
  return true;
}

bool save(const std::string& path, const std::vector<float>& pcm) {
  std::vector<int16_t> s(pcm.size());
  for (size_t i = 0; i < pcm.size(); i++)
    s[i] = (int16_t)std::lround(32767.0f * std::clamp(pcm[i], -1.0f, 1.0f));
  if (wav_file::write(path, s, kRate)) return true;
  std::fprintf(stderr, "make_cockpit_sounds: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_cockpit_sounds <run folder>\n");
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/Resources/sounds/";
  for (const char* d : {"systems", "alert", "contact", "weather"}) std::filesystem::create_directories(root + d);

  bool ok = true;
  const std::string sys = root + "systems/";
  ok &= save(root + "weather/thunder.wav", rumble());
  // A hailstone on the windshield: a short, bright click.
  ok &= save(root + "weather/hail_impact.wav", boom(0.04, 5000.0, 4242u));
  ok &= save(sys + "stall.wav", buzz());
  ok &= save(sys + "mdot.wav", tone(1020.0, 0.12));
  ok &= save(sys + "mdas.wav", tone(1020.0, 0.36));
  ok &= save(sys + "dash_OUTER.WAV", tone(400.0, 0.4));
  ok &= save(sys + "dot_MIDDLE.WAV", tone(1300.0, 0.15));
  ok &= save(sys + "dash_MIDDLE.WAV", tone(1300.0, 0.45));
  ok &= save(sys + "dot_INNER.WAV", tone(3000.0, 0.15));

  const std::string contact = root + "contact/";
  const double boom_len[4] = {0.4, 0.7, 1.0, 2.5}, boom_cut[4] = {900.0, 600.0, 400.0, 250.0};
  for (int k = 0; k < 4; k++)
    ok &= save(contact + "BOOM" + std::to_string(k + 1) + ".WAV", boom(boom_len[k], boom_cut[k], 777u + (uint32_t)k));

  const std::string alert = root + "alert/";
  ok &= save(alert + "caut.wav", chime());
  const int speech_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, 0);
  if (speech_rate <= 0) {
    std::fprintf(stderr, "make_cockpit_sounds: the speech synthesiser did not start (is espeak-ng-data installed?)\n");
    return 1;
  }
  espeak_SetSynthCallback(on_speech);
  espeak_SetVoiceByName("en");
  espeak_SetParameter(espeakRATE, 190, 0);
  const struct {
    const char* file;
    const char* words;
  } spoken[] = {{"sink", "sink rate"},      {"pull", "pull up"},     {"gwrn", "too low, gear"},
                {"glid", "glide slope"},    {"1000ft", "one thousand"}, {"500ft", "five hundred"},
                {"400ft", "four hundred"},  {"300ft", "three hundred"}, {"200ft", "two hundred"},
                {"100ft", "one hundred"},   {"50ft", "fifty"},       {"40ft", "forty"},
                {"30ft", "thirty"},         {"20ft", "twenty"},      {"10ft", "ten"},
                {"wshr", "wind shear"}};
  for (const auto& s : spoken) {
    std::vector<float> pcm;
    if (!speak(s.words, speech_rate, &pcm)) {
      std::fprintf(stderr, "make_cockpit_sounds: the synthesiser said nothing for \"%s\"\n", s.words);
      return 1;
    }
    ok &= save(alert + s.file + ".wav", pcm);
  }
  espeak_Terminate();
  return ok ? 0 : 1;
}
