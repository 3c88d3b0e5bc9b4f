// The sound engine: the slots, their channels and the WAV files' loading,
// with pitch and volume turned into the mixer's rate and attenuation.
#include "simulator/io/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_audio.h"
#include "platform/linux/os_files.h"
#include "simulator/io/sound_mixer.h"
#include "simulator/io/sound_model.h"
#include "simulator/io/speech.h"
#include "simulator/io/wav_read.h"

float ext_fac_vol = 0.0f, ext_fac_frq = 0.0f;

namespace {

constexpr int CHANNELS = 43;

int buffer_inited[SOUND_SLOTS];
int buffer_playing[SOUND_SLOTS];
int snd_loops[SOUND_SLOTS];
float sound_duration[SOUND_SLOTS];
float prev_frq[SOUND_SLOTS], prev_vol[SOUND_SLOTS];
float chan_expiration[CHANNELS];
// A slot whose file is found but not yet read: its platform path, read at
// the slot's first play (or when another slot takes its recording).
std::string unread_file[SOUND_SLOTS];
// While a SOUND_read_at_first_play lives, filled slots are left unread.
int g_read_later = 0;

sound_mixer g_mixer;
// The stream rendered by the passes (SOUND_follow_pass_clock), and the
// frames a pass owed but could not yet render whole.
bool g_follow_passes = false;
double g_frames_owed = 0.0;

// The mixer behind the device's lock, as the main thread must reach it.
struct locked_voices final : sound_voices {
  void load(int slot, std::vector<unsigned char>&& data, int channels, int bits) override {
    OS_audio_lock();
    g_mixer.load(slot, std::move(data), channels, bits);
    OS_audio_unlock();
  }
  void share(int to, int from) override {
    OS_audio_lock();
    g_mixer.share(to, from);
    OS_audio_unlock();
  }
  void play(int slot, bool loop) override {
    OS_audio_lock();
    g_mixer.play(slot, loop);
    OS_audio_unlock();
  }
  void stop(int slot) override {
    OS_audio_lock();
    g_mixer.stop(slot);
    OS_audio_unlock();
  }
  void set_rate(int slot, int rate) override {
    OS_audio_lock();
    g_mixer.set_rate(slot, rate);
    OS_audio_unlock();
  }
  void set_attenuation(int slot, int att) override {
    OS_audio_lock();
    g_mixer.set_attenuation(slot, att);
    OS_audio_unlock();
  }
};
locked_voices g_locked;
sound_voices* g_voices = &g_locked;

void fill_from_mixer(int16_t* out, int frames, void*) { g_mixer.render(out, frames); }

bool checkrange(int snd_en) {
  if (snd_en >= 0 && snd_en < SOUND_SLOTS) return true;
  APP_alert("checkrange  sound  out of range hi!", "", "", "", ALERT_FATAL);
  return false;
}

// Slots peers fill: their files are outside input, refused without an alert.
bool peer_slot(int snd_en) { return snd_en >= 120 && snd_en <= 219; }

// One line in the error log per kind of refusal a second at most.
void log_refused(int snd_en, const std::string& reason, const std::string& file) {
  static std::string last_reason[4];
  static float last_time[4] = {-1e30f, -1e30f, -1e30f, -1e30f};
  static int next = 0;
  int k = 0;
  while (k < 4 && last_reason[k] != reason) k++;
  if (k == 4) {
    k = next;
    next = (next + 1) % 4;
    last_reason[k] = reason;
    last_time[k] = -1e30f;
  }
  if (mnw.real_time - last_time[k] < 1.0f && mnw.real_time >= last_time[k]) return;
  last_time[k] = mnw.real_time;
  if (!xer) return;
  std::fprintf(xer, "Sound slot %d is left empty: %s (%s)\n", snd_en, reason.c_str(), file.c_str());
  std::fflush(xer);
}

// The files read during the open load batch and the slot each went into;
// null outside a batch.
std::vector<std::pair<std::string, int>>* g_batch = nullptr;

// A slot is filled anew: whatever file it held is no longer there to share.
void batch_forget_slot(int snd_en) {
  if (g_batch) std::erase_if(*g_batch, [snd_en](const auto& e) { return e.second == snd_en; });
}

// The slot of the batch that holds this file, or -1.
int batch_slot_of(const std::string& found) {
  if (!g_batch) return -1;
  for (const auto& e : *g_batch)
    if (e.first == found && buffer_inited[e.second]) return e.second;
  return -1;
}

// The platform path of a file named in the program's mixed form, found in
// any letter case of its components; "" when there is none.
std::string existing(std::string mixed) {
  set_dir_chars(mixed);
  return OS_find_path(mixed);
}

// A peer's file name with a folder in front can be longer than any path the
// program opens: such a place holds no file of the peer's.
std::string existing_for(int snd_en, const std::string& mixed) {
  if (peer_slot(snd_en) && mixed.size() >= (size_t)C_STR_LEN) return "";
  return existing(mixed);
}

}  // namespace

SOUND_load_batch::SOUND_load_batch() : owner_(g_batch == nullptr) {
  if (owner_) g_batch = new std::vector<std::pair<std::string, int>>();
}

SOUND_load_batch::~SOUND_load_batch() {
  if (!owner_) return;
  delete g_batch;
  g_batch = nullptr;
}

SOUND_read_at_first_play::SOUND_read_at_first_play() { g_read_later++; }
SOUND_read_at_first_play::~SOUND_read_at_first_play() { g_read_later--; }

sound_mixer& SOUND_mixer() { return g_mixer; }
void SOUND_use_voices(sound_voices* voices) { g_voices = voices ? voices : &g_locked; }

int snd_to_cha(int snd_en) {
  if (!checkrange(snd_en)) return 0;
  if (snd_en <= 37) return snd_en;
  if (snd_en <= 44) return 38;
  if (snd_en <= 69) return 39;
  if (snd_en <= 119) return 40;
  if (snd_en <= 219) return 41;
  if (snd_en == 220) return 42;
  APP_alert("Bad sound enum to find a channel for!", "", "", "", ALERT_FATAL);
  return 0;
}

void SOUND_reset_slots() {
  for (int s = 0; s < SOUND_SLOTS; s++) {
    buffer_inited[s] = buffer_playing[s] = 0;
    unread_file[s].clear();
    sound_duration[s] = prev_frq[s] = prev_vol[s] = 0.0f;
    snd_loops[s] = (s <= 15) || (s >= 24 && s <= 28) || (s >= 30 && s <= 37);
  }
  for (float& c : chan_expiration) c = 0.0f;
}

int SOUND_init() {
  SOUND_reset_slots();
  MACIBM_showinit("Will init sound.");
  MACIBM_showinit("Will open the sound device.");
  std::string why;
  if (!OS_audio_open(fill_from_mixer, nullptr, &why)) {
    APP_alert("Could not init sound!", why, "", "", ALERT_FATAL);
    return 0;
  }
  MACIBM_showinit("Will start the sound mixer.");
  if (!g_follow_passes) OS_audio_pause(false);
  return 1;
}

void SOUND_follow_pass_clock(bool on) {
  g_follow_passes = on;
  g_frames_owed = 0.0;
}

void SOUND_render_pass(float seconds) {
  if (!g_follow_passes || !OS_audio_is_open() || !(seconds > 0.0f)) return;
  g_frames_owed += (double)seconds * OS_AUDIO_RATE;
  const int frames = (int)g_frames_owed;
  g_frames_owed -= frames;
  if (frames > 0) OS_audio_render(frames);
}

void SOUND_close() {
  if (!mnw.sound_avail) return;
  if (mnw.voice_avail) SPEECH_close();
  OS_audio_close();
}

namespace {

// The user's aircraft's own sounds folder: its design file's folder (up to
// the last separator from the second character on; the first character
// alone when there is none) and "sounds:".
std::string own_sounds_folder() {
  const std::string acf_path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  std::string folder = acf_path.substr(0, 1);
  for (size_t k = acf_path.size(); k-- > 1;)
    if (acf_path[k] == '\\' || acf_path[k] == ':' || acf_path[k] == '/') {
      folder = acf_path.substr(0, k + 1);
      break;
    }
  return folder + "sounds:";
}

}  // namespace

void UTIL_try_path(int en, const std::string& dir, const std::string& file, std::string* path) {
  std::string name = file;
  if (en >= 0 && en <= 7) name = "engn" + std::to_string(en + 1) + ".wav";
  if (en >= 8 && en <= 15) name = "prop" + std::to_string(en - 7) + ".wav";
  if (en >= 16 && en <= 23) name = "star" + std::to_string(en - 15) + ".wav";
  std::string p = own_sounds_folder() + dir + std::string(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name));
  p.resize(p.size() >= 4 ? p.size() - 4 : 0);
  *path = p + " " + name;
}

void SOUND_fill_buffer(int snd_en, const std::string& dir, const std::string& file) {
  if (snd_en % 50 == 0) MACIBM_showinit("Loading sound " + file + ".");
  if (!checkrange(snd_en)) return;
  const bool peer = peer_slot(snd_en);
  // The aircraft's own version in its sounds folder, then directly there;
  // the program's own last.
  std::string own, found;
  // Both of the aircraft's places lie in its sounds folder: without that
  // folder neither is looked for.
  if (!existing(own_sounds_folder()).empty()) {
    UTIL_try_path(snd_en, dir, file, &own);
    found = existing_for(snd_en, own);
    if (found.empty()) {
      UTIL_try_path(snd_en, "", file, &own);
      found = existing_for(snd_en, own);
    }
  }
  std::string last = wav_path + dir + file;
  if (peer && last.size() >= (size_t)C_STR_LEN) {
    if (found.empty()) return log_refused(snd_en, "the path is too long with the sounds folder before it", file);
  } else {
    set_dir_chars(last);
  }
  if (found.empty()) found = OS_find_path(last);
  if (found.empty()) {
    if (peer) return log_refused(snd_en, "no such file", file);
    APP_alert("Cannot open a certain sound file!", last, "", "", ALERT_FATAL);
    return;
  }
  const int holder = batch_slot_of(found);
  batch_forget_slot(snd_en);
  unread_file[snd_en].clear();
  if (g_read_later > 0) {
    // Found now, so a missing file still shows at the start; read when first
    // played, which replaces whatever recording the slot held.
    g_voices->stop(snd_en);
    unread_file[snd_en] = found;
    buffer_inited[snd_en] = 1;
    buffer_playing[snd_en] = 0;
    sound_duration[snd_en] = 0.0f;
    prev_frq[snd_en] = prev_vol[snd_en] = -1.0f;
    return;
  }
  if (holder >= 0 && holder != snd_en) {
    SOUND_share_buffer(snd_en, holder);
    g_batch->emplace_back(found, snd_en);
    return;
  }
  wav_data wav;
  std::string lines[4];
  if (!wav_read(found, &wav, lines)) {
    if (peer) return log_refused(snd_en, lines[0], file);
    APP_alert(lines[0], lines[1], lines[2], lines[3], ALERT_FATAL);
    return;
  }
  const float bytes = (float)wav.data.size();
  g_voices->stop(snd_en);
  g_voices->load(snd_en, std::move(wav.data), wav.channels, wav.bits);
  buffer_inited[snd_en] = 1;
  sound_duration[snd_en] = bytes / (float)wav.bytes_per_sec;
  // The new recording starts at the rate and level its first setting sends.
  prev_frq[snd_en] = prev_vol[snd_en] = -1.0f;
  if (g_batch) g_batch->emplace_back(found, snd_en);
}

namespace {

// Reads the file of a slot left unread; false when it no longer reads (it
// changed or went since it was found), which empties the slot with one line
// in the error log: the flight goes on without that sound.
bool read_if_unread(int snd_en) {
  if (unread_file[snd_en].empty()) return true;
  const std::string path = std::move(unread_file[snd_en]);
  unread_file[snd_en].clear();
  wav_data wav;
  std::string lines[4];
  if (!wav_read(path, &wav, lines)) {
    buffer_inited[snd_en] = 0;
    if (xer) {
      std::fprintf(xer, "Sound slot %d is left empty: %s (%s)\n", snd_en, lines[0].c_str(), shown_path(path).c_str());
      std::fflush(xer);
    }
    return false;
  }
  sound_duration[snd_en] = (float)wav.data.size() / (float)wav.bytes_per_sec;
  g_voices->load(snd_en, std::move(wav.data), wav.channels, wav.bits);
  return true;
}

}  // namespace

void SOUND_share_buffer(int snd_en, int from) {
  if (!checkrange(snd_en) || !checkrange(from)) return;
  if (!buffer_inited[from] || snd_en == from) return;
  if (!read_if_unread(from)) return;
  unread_file[snd_en].clear();
  g_voices->stop(snd_en);
  g_voices->share(snd_en, from);
  buffer_inited[snd_en] = 1;
  sound_duration[snd_en] = sound_duration[from];
  prev_frq[snd_en] = prev_vol[snd_en] = -1.0f;
}

void SOUND_set_frq_vol(int snd_en, float frq_rat, float vol_rat) {
  if (!checkrange(snd_en)) return;
  if (!mnw.sound_on || !mnw.sound_avail || !buffer_inited[snd_en] || !buffer_playing[snd_en]) return;
  if (snd_en <= 44 && mnw.headset_on && !ren.view_is_external) vol_rat *= 0.25f;
  float v = mnw.vol_rat * 0.5f * vol_rat;
  float f = frq_rat * ext_fac_frq;
  v *= ext_fac_vol;
  // A value that is not a number is silence at the lowest rate.
  f = std::isfinite(f) ? std::clamp(f, 0.0f, 100.0f) : 0.0f;
  v = std::isfinite(v) ? std::clamp(v, 0.0f, 100.0f) : 0.0f;
  if (!mnw.first_miss_cycle && f == prev_frq[snd_en] && v == prev_vol[snd_en]) return;
  prev_frq[snd_en] = f;
  prev_vol[snd_en] = v;
  g_voices->set_attenuation(snd_en, (int)std::clamp(5000.0f * std::sqrt(v) - 5000.0f, -5000.0f, 0.0f));
  g_voices->set_rate(snd_en, (int)std::clamp(f * (float)SOUND_FILE_RATE, 100.0f, 100000.0f));
}

void SOUND_play_buffer(int snd_en, float frq_rat, float vol_rat) {
  if (!checkrange(snd_en)) return;
  const int c = snd_to_cha(snd_en);
  const int loop = snd_loops[snd_en];
  if (!mnw.sound_on || !mnw.sound_avail || !buffer_inited[snd_en]) return;
  if (loop && buffer_playing[snd_en]) return;
  if (!read_if_unread(snd_en)) return;
  buffer_playing[snd_en] = 1;
  if (!loop) {
    if (mnw.real_time < chan_expiration[c]) return;
    chan_expiration[c] = mnw.real_time + sound_duration[snd_en];
  }
  const bool cockpit_only = snd_en == 34 || snd_en == 36 || snd_en == 37 || (snd_en >= 45 && snd_en <= 119);
  if (ren.view_is_external && cockpit_only) return;
  SOUND_set_frq_vol(snd_en, frq_rat, vol_rat);
  g_voices->play(snd_en, loop != 0);
}

void SOUND_stop_buffer(int snd_en) {
  if (!checkrange(snd_en)) return;
  if (!mnw.sound_avail || !buffer_inited[snd_en] || !buffer_playing[snd_en]) return;
  buffer_playing[snd_en] = 0;
  g_voices->stop(snd_en);
}

void SOUND_start_stop(int play) {
  if (!play) {
    SOUND_model_resync();
    for (int s = 0; s < SOUND_SLOTS; s++) SOUND_stop_buffer(s);
    return;
  }
  for (int n = 0; n < 8; n++) {
    if (have_this_part(0, n, 0)) SOUND_play_buffer(n, 1.0f, 0.0f);
    if (have_this_part(0, n, 6)) SOUND_play_buffer(n + 8, 1.0f, 0.0f);
  }
  for (int s : {25, 24, 35, 26}) SOUND_play_buffer(s, 1.0f, 0.0f);
  if (atm.rain_rat_amb > 0.01f) SOUND_play_buffer(27, 1.0f, 0.0f);
  if (atm.hail_rat_amb > 0.01f) SOUND_play_buffer(28, 1.0f, 0.0f);
  SOUND_play_buffer(30, 1.0f, 0.0f);
  SOUND_play_buffer(31, 1.0f, 0.0f);
  SOUND_play_buffer(atm.rway_fric_code == 0 ? 32 : 33, 1.0f, 0.0f);
}

int SOUND_slot_inited(int snd_en) { return snd_en >= 0 && snd_en < SOUND_SLOTS ? buffer_inited[snd_en] : 0; }
int SOUND_slot_playing(int snd_en) { return snd_en >= 0 && snd_en < SOUND_SLOTS ? buffer_playing[snd_en] : 0; }
float SOUND_slot_duration(int snd_en) {
  return snd_en >= 0 && snd_en < SOUND_SLOTS ? sound_duration[snd_en] : 0.0f;
}
