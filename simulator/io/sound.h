// Sound: the sound system, its slots and the looping sounds.
#pragma once

#include <string>

// Starts the sound system; non-zero when sound works.
int SOUND_init();
// Fills sound slot `slot` from the WAV `name` in `folder` below the sounds
// folder (the aircraft's own sound of that purpose first).
void SOUND_fill_buffer(int slot, const std::string& folder, const std::string& name);
// Releases the speech voice and the sound system, if sound was available.
void SOUND_close();
// Plays sound slot 0..221 unless sound is off, unavailable or the slot empty.
void SOUND_play_buffer(int slot, float frq_rat, float vol_rat);
// Sets a playing slot's pitch and volume as ratios of its recorded ones.
void SOUND_set_frq_vol(int slot, float frq_rat, float vol_rat);
// Stops sound slot 0..221 if it is playing.
void SOUND_stop_buffer(int slot);
// 0 stops every sound slot, 1 starts the looping sounds the aircraft calls for.
void SOUND_start_stop(int start);
// Keeps the looping sounds going; every pass with no window open, not paused.
void SOUND_maintain();
