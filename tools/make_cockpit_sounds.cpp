// Writes the cockpit's sounds into the data tree, 22,050 Hz 16-bit mono:
// the stall buzz, the Morse and marker tones, the flap motor, variometer
// tones, gear thump and click (Resources/sounds/systems), the voice
// warnings, callouts and caution chime (Resources/sounds/alert; the words
// are spoken by the speech synthesiser), the impacts, rolling, skids and
// splash (Resources/sounds/contact), thunder, wind, rain and hail
// (Resources/sounds/weather) and the engines, propellers, starters,
// afterburner and reverse thrust (Resources/sounds/engine). Loops repeat
// without a click: tones of whole periods, noise whose ends are cross-faded.
// Every noise has a fixed seed, so each build writes the same files.
// Usage: make_cockpit_sounds <run folder>.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <utility>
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

// Noise of a fixed seed, -1 ... 1.
struct noise_source {
  uint32_t seed;
  float next() {
    seed = seed * 1103515245u + 12345u;
    return (float)((seed >> 16) & 32767) / 16384.0f - 1.0f;
  }
};

// A one-pole low-pass coefficient for a cut-off in Hz.
float lowpass_coeff(double hz) { return (float)(1.0 - std::exp(-2.0 * kPi * hz / kRate)); }

// A loop of `seconds` of noise low-passed at `lo_hz` and (when hi_hz > 0)
// with what is below hi_hz taken out: the two ends are cross-faded over
// 0.1 s, so the loop repeats without a step.
std::vector<float> noise_loop(double seconds, double lo_hz, double hi_hz, float amp, uint32_t seed) {
  const int n = (int)(seconds * kRate), fade = kRate / 10;
  noise_source src{seed};
  const float a = lowpass_coeff(lo_hz), b = hi_hz > 0.0 ? lowpass_coeff(hi_hz) : 0.0f;
  std::vector<float> raw((size_t)(n + fade));
  float lp1 = 0.0f, lp2 = 0.0f, hp = 0.0f, peak = 1e-6f;
  for (int i = -kRate / 5; i < n + fade; i++) {  // a lead-in settles the filters
    const float w = src.next();
    lp1 += a * (w - lp1);
    lp2 += a * (lp1 - lp2);
    hp += b * (lp2 - hp);
    const float v = hi_hz > 0.0 ? lp2 - hp : lp2;
    if (i >= 0) {
      raw[(size_t)i] = v;
      peak = std::max(peak, std::fabs(v));
    }
  }
  std::vector<float> out((size_t)n);
  for (int i = 0; i < n; i++) {
    float v = raw[(size_t)i];
    if (i < fade) {
      const float t = (float)i / (float)fade;
      v = t * v + (1.0f - t) * raw[(size_t)(n + i)];
    }
    out[(size_t)i] = amp * v / peak;
  }
  return out;
}

// A one-second loop of whole-hertz partials (so whole periods), each
// (frequency, amplitude), over `noise` of the given loop.
std::vector<float> partials(std::initializer_list<std::pair<int, float>> parts, const std::vector<float>& noise = {}) {
  std::vector<float> out((size_t)kRate);
  for (int i = 0; i < kRate; i++) {
    double v = i < (int)noise.size() ? noise[(size_t)i] : 0.0;
    for (const auto& p : parts) v += p.second * std::sin(2.0 * kPi * p.first * i / kRate);
    out[(size_t)i] = (float)v;
  }
  return out;
}

// The piston's buzz: 110 Hz firing pulses, rich in harmonics, one second.
std::vector<float> piston() {
  std::vector<float> out((size_t)kRate);
  for (int i = 0; i < kRate; i++) {
    const double ph = std::fmod(110.0 * i / kRate, 1.0);
    const double pulse = std::exp(-ph * 9.0) - 0.12;
    out[(size_t)i] = (float)(0.55 * pulse + 0.12 * std::sin(2.0 * kPi * 55.0 * i / kRate));
  }
  return out;
}

// A blade-rate pulse: bursts of noise `rate_hz` times a second, one second.
std::vector<float> blades(int rate_hz, float amp, uint32_t seed) {
  const std::vector<float> hiss = noise_loop(1.0, 1500.0, 0.0, 1.0f, seed);
  std::vector<float> out((size_t)kRate);
  for (int i = 0; i < kRate; i++) {
    const double ph = std::fmod((double)rate_hz * i / kRate, 1.0);
    const double env = std::exp(-ph * 6.0);
    out[(size_t)i] = (float)(amp * env * (0.6 * hiss[(size_t)i] + 0.4 * std::sin(2.0 * kPi * rate_hz * 2 * i / kRate)));
  }
  return out;
}

// A starter: a whine rising from `f0` to `f1` Hz over `seconds`, with the
// cranking's beat `crank_hz` (0: none), faded at both ends.
std::vector<float> starter(double seconds, double f0, double f1, double crank_hz) {
  const int n = (int)(seconds * kRate);
  std::vector<float> out((size_t)n);
  double ph = 0.0;
  for (int i = 0; i < n; i++) {
    const double t = (double)i / kRate;
    const double f = f0 + (f1 - f0) * t / seconds;
    ph += 2.0 * kPi * f / kRate;
    const double env = std::min({1.0, t / 0.05, (seconds - t) / 0.2});
    const double crank = crank_hz > 0.0 ? 0.6 + 0.4 * std::sin(2.0 * kPi * crank_hz * t) : 1.0;
    out[(size_t)i] = (float)(0.5 * env * crank * (std::sin(ph) + 0.3 * std::sin(2.0 * ph)));
  }
  return out;
}

// A tyre's squeal: a carrier with a whole-hertz vibrato, one second.
std::vector<float> squeal(int hz, float amp) {
  std::vector<float> out((size_t)kRate);
  for (int i = 0; i < kRate; i++)
    out[(size_t)i] = (float)(amp * std::sin(2.0 * kPi * hz * i / kRate + 4.0 * std::sin(2.0 * kPi * 6.0 * i / kRate)));
  return out;
}

// Samples added together, each `gain` times.
std::vector<float> mix(const std::vector<float>& a, const std::vector<float>& b, float gain_a, float gain_b) {
  std::vector<float> out(std::max(a.size(), b.size()));
  for (size_t i = 0; i < out.size(); i++)
    out[i] = (i < a.size() ? gain_a * a[i] : 0.0f) + (i < b.size() ? gain_b * b[i] : 0.0f);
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
  for (const char* d : {"systems", "alert", "contact", "weather", "engine"}) std::filesystem::create_directories(root + d);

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

  ok &= save(sys + "flap.wav", partials({{150, 0.3f}, {300, 0.25f}, {450, 0.08f}}, noise_loop(1.0, 2000.0, 0.0, 0.05f, 11u)));
  ok &= save(sys + "descend.wav", partials({{400, 0.5f}}));
  ok &= save(sys + "climb.wav", partials({{800, 0.5f}}));
  ok &= save(sys + "gear.wav", boom(0.6, 300.0, 515u));
  ok &= save(sys + "click.wav", boom(0.02, 6000.0, 99u));

  // The weather and the wheels: filtered noise, each a loop.
  const std::string weather = root + "weather/";
  ok &= save(weather + "wind.wav", noise_loop(3.0, 500.0, 60.0, 0.6f, 21u));
  ok &= save(weather + "rain.wav", noise_loop(3.0, 6000.0, 800.0, 0.5f, 22u));
  ok &= save(weather + "hail.wav", mix(noise_loop(3.0, 8000.0, 1500.0, 0.5f, 23u), blades(13, 1.0f, 24u), 1.0f, 0.3f));
  ok &= save(contact + "ROLL_RUNWAY.WAV", noise_loop(2.0, 250.0, 40.0, 0.6f, 31u));
  ok &= save(contact + "ROLL_GROUND.WAV", mix(noise_loop(2.0, 700.0, 30.0, 0.6f, 32u), blades(7, 0.6f, 33u), 1.0f, 0.4f));
  ok &= save(contact + "skid_dry.wav", squeal(900, 0.5f));
  ok &= save(contact + "skid_wet.wav", mix(squeal(700, 0.3f), noise_loop(1.0, 3000.0, 500.0, 0.3f, 34u), 1.0f, 1.0f));
  ok &= save(contact + "LAND_WATER.WAV", boom(1.2, 2500.0, 35u));

  // The engines: loops of one to three seconds; starters once, at most 2 s.
  const std::string engine = root + "engine/";
  ok &= save(engine + "ENGINE_RECIPROCATING.wav", piston());
  ok &= save(engine + "ENGINE_TURBOPROP.wav", partials({{1800, 0.2f}, {3600, 0.08f}}, noise_loop(1.0, 1500.0, 100.0, 0.35f, 41u)));
  ok &= save(engine + "ENGINE_ELECTRIC.wav", partials({{400, 0.35f}, {800, 0.15f}, {1200, 0.05f}}));
  ok &= save(engine + "ENGINE_LO_BYPASS_JET.wav", partials({{2500, 0.12f}}, noise_loop(1.0, 900.0, 60.0, 0.55f, 42u)));
  ok &= save(engine + "ENGINE_HI_BYPASS_JET.wav", partials({{1200, 0.18f}, {2400, 0.06f}}, noise_loop(1.0, 2500.0, 200.0, 0.4f, 43u)));
  ok &= save(engine + "ENGINE_ROCKET.wav", noise_loop(2.0, 300.0, 20.0, 0.75f, 44u));
  ok &= save(engine + "PROPELLER_OF_AIRPLANE.wav", blades(80, 0.5f, 45u));
  ok &= save(engine + "PROPELLER_OF_GYRO.wav", blades(20, 0.5f, 46u));
  ok &= save(engine + "PROPELLER_OF_LIFTFAN.wav", blades(200, 0.4f, 47u));
  ok &= save(engine + "PROPELLER_OF_HELO.wav", blades(18, 0.6f, 48u));
  ok &= save(engine + "STARTER_RECIP.WAV", starter(1.5, 60.0, 90.0, 8.0));
  ok &= save(engine + "STARTER_TURBOPROP.WAV", starter(1.8, 300.0, 1500.0, 0.0));
  ok &= save(engine + "STARTER_JET.WAV", starter(2.0, 400.0, 2200.0, 0.0));
  ok &= save(engine + "AFTERBURNER.WAV", noise_loop(2.0, 500.0, 30.0, 0.8f, 49u));
  ok &= save(engine + "REVERSE_THRUST.WAV", noise_loop(2.0, 1200.0, 80.0, 0.6f, 50u));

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
                {"wshr", "wind shear"},     {"mini", "minimums"},    {"tcas", "traffic, traffic"}};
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
