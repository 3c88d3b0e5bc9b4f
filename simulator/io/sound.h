// Sound: the sound engine's 221 slots (0..220), each one recording, looping
// (engines, propellers, wind, weather, rolling, systems hums) or played once
// (starters, impacts, warnings, markers, chatter, peers' sounds, the click).
// One-shots share 43 channels; a one-shot is dropped while its channel is
// still busy with an earlier sound.
#pragma once

#include <string>

// Starts the sound device; 1 when it is open (a device that cannot be
// opened is a fatal alert).
int SOUND_init();
// Ends the speech voice (when there is one) and closes the device.
void SOUND_close();
// With `on`, set before SOUND_init, the stream follows the pass clock
// instead of the wall clock: the device's own thread stays held and each
// pass renders its own period's frames (SOUND_render_pass), so a run with a
// fixed pass period hears, and captures, the same sound however fast the
// machine runs its passes.
void SOUND_follow_pass_clock(bool on);
// Renders `seconds` of the stream when it follows the pass clock (the
// fraction of a frame is carried to the next call); nothing otherwise.
void SOUND_render_pass(float seconds);
// Loads a WAV file into a slot: the aircraft's own version first (in
// "sounds" beside the aircraft file, in `dir` and then directly), else the
// program's sound folder + dir + file.
void SOUND_fill_buffer(int snd_en, const std::string& dir, const std::string& file);
// Gives a slot the recording another slot holds, as though it had been
// filled from the same file; a slot that holds none gives nothing.
void SOUND_share_buffer(int snd_en, int from);
// While one is alive, SOUND_fill_buffer reads each file once: a slot that
// names the file another slot was filled from during the batch (and still
// holds) shares that slot's recording, as the engines of one kind do.
class SOUND_load_batch {
 public:
  SOUND_load_batch();
  ~SOUND_load_batch();
  SOUND_load_batch(const SOUND_load_batch&) = delete;
  SOUND_load_batch& operator=(const SOUND_load_batch&) = delete;

 private:
  bool owner_;  // a batch opened inside another leaves it to the outer one
};
// While one is alive, SOUND_fill_buffer finds the file (a missing one is
// refused as ever) but reads it only when the slot is first played: most
// one-shots (warnings, impacts, thunder) are never heard in a flight, and
// the start need not read them. A file that no longer reads by then leaves
// the slot empty, with one line in the error log.
class SOUND_read_at_first_play {
 public:
  SOUND_read_at_first_play();
  ~SOUND_read_at_first_play();
  SOUND_read_at_first_play(const SOUND_read_at_first_play&) = delete;
  SOUND_read_at_first_play& operator=(const SOUND_read_at_first_play&) = delete;
};
// Plays a slot at a frequency ratio (1 = recorded speed) and volume ratio.
void SOUND_play_buffer(int snd_en, float frq_rat, float vol_rat);
// Changes the pitch and volume of a slot that has been started.
void SOUND_set_frq_vol(int snd_en, float frq_rat, float vol_rat);
// Stops a slot, whether sound is switched on or not.
void SOUND_stop_buffer(int snd_en);
// 0 stops every slot, non-zero starts the aircraft's loops at volume 0.
void SOUND_start_stop(int play);
// The per-pass sound model: pitch and volume of the loops from the
// aircraft, the weather and the viewpoint.
void SOUND_maintain();

// The one-shot channel of a slot (0..42).
int snd_to_cha(int snd_en);
// The name under which the user's aircraft may bring its own version of a
// sound, into *path (the program's mixed form).
void UTIL_try_path(int en, const std::string& dir, const std::string& file, std::string* path);

// The viewpoint's factors the sound model sets each pass and the engine
// applies to every slot: distance fade and Doppler shift outside, 1 inside.
extern float ext_fac_vol, ext_fac_frq;

// What the engine holds for a slot, for the tests and the model.
int SOUND_slot_inited(int snd_en);
int SOUND_slot_playing(int snd_en);
float SOUND_slot_duration(int snd_en);
// Forgets every slot's state and the channels' reservations (tests).
void SOUND_reset_slots();
