/*
 * Builds the fixtures the sound tests stand on: queries over the recorder's event list, a known
 * engine state, and WAV files made byte by byte or by Python. reset_engine comes first, since it
 * puts the recorder in as the engine's voices; load_slots then fills slots through the engine
 * itself. Neither empties the recorder's list, so a test clears it before counting its own events.
 */
#include "simulator/io/tests/sound_test_kit.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/io/sound.h"
#include "simulator/io/sound_model.h"

namespace sound_test {

std::vector<event> recorder::of(char kind) const {
  std::vector<event> out;
  for (const event& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

int recorder::last(char kind, int slot, int none) const {
  int v = none;
  for (const event& e : events)
    if (e.kind == kind && e.slot == slot) v = e.value;
  return v;
}

int recorder::count(char kind, int slot) const {
  int n = 0;
  for (const event& e : events) n += e.kind == kind && e.slot == slot;
  return n;
}

void reset_engine(recorder* rec) {
  SOUND_use_voices(rec);
  SOUND_reset_slots();
  SOUND_model_reset();
  mnw.sound_avail = mnw.sound_on = 1;
  mnw.headset_on = 0;
  mnw.vol_rat = 1.0f;
  mnw.first_miss_cycle = 0;
  mnw.real_time = 100.0f;
  ren.view_is_external = 0;
  ext_fac_vol = ext_fac_frq = 1.0f;
}

void load_slots(const std::vector<int>& slots) {
  // Written on the first call only and reused by later ones: 44100 bytes at 22050 frames of 2
  // bytes a second last one second.
  static const std::string dir = [] {
    const std::string path = testkit::scratch_folder() + "one_second.wav";
    write_file(path, wav_bytes({}, std::vector<unsigned char>(44100, 0)));
    return path;
  }();
  // The file's path is already complete, so the sounds folder is blanked for the fills and put
  // back afterwards.
  const std::string keep = wav_path;
  for (int s : slots) {
    wav_path = "";
    // The aircraft's own names are not there, so the program's file is read.
    SOUND_fill_buffer(s, "", dir);
  }
  wav_path = keep;
}

namespace {
// Appends the low n bytes of v, lowest first, as RIFF wants: 22050 (0x5622) in 4 bytes gives 22 56
// 00 00.
void put(std::string& b, uint32_t v, int n) {
  for (int k = 0; k < n; k++) b += (char)((v >> (8 * k)) & 255);
}
}  // namespace

std::string wav_bytes(const wav_spec& w, const std::vector<unsigned char>& data) {
  std::string fmt;
  put(fmt, (uint32_t)w.tag, 2);
  put(fmt, (uint32_t)w.channels, 2);
  put(fmt, (uint32_t)w.rate, 4);
  put(fmt, (uint32_t)(w.rate * w.channels * w.bits / 8), 4);
  put(fmt, (uint32_t)(w.channels * w.bits / 8), 2);
  put(fmt, (uint32_t)w.bits, 2);
  // The fields above take 16 bytes; 12 cuts off the last two fields, 18 adds two zero bytes.
  fmt.resize((size_t)std::max(w.fmt_size, 0), '\0');
  std::string body = "WAVEfmt ";
  put(body, (uint32_t)w.fmt_size, 4);
  body += fmt;
  body += w.before_data;
  if (!w.no_data) {
    body += "data";
    // A non-zero data_size is written as it stands, so the header can claim more than follows.
    put(body, w.data_size ? w.data_size : (uint32_t)data.size(), 4);
    body.append(data.begin(), data.end());
  }
  std::string out = "RIFF";
  put(out, (uint32_t)body.size(), 4);
  return out + body;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool python_wav(const std::string& path, int channels, int bytes_per_sample, int rate, int frames) {
  char cmd[1024];
  std::snprintf(cmd, sizeof cmd,
                "%s -c \"import wave,sys\nw=wave.open(sys.argv[1],'wb')\nw.setnchannels(%d)\n"
                "w.setsampwidth(%d)\nw.setframerate(%d)\nw.writeframes(bytes((i*7)%%256 for i in range(%d)))\n"
                "w.close()\" '%s'",
                testkit::python().c_str(), channels, bytes_per_sample, rate, frames * channels * bytes_per_sample, path.c_str());
  return std::system(cmd) == 0;
}

}  // namespace sound_test
