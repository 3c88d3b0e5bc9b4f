// Situation snapshots: packing an aircraft into a snap_struct, restoring it
// from two of them, the wire image of the "SNAP" message, the replay ring and
// the motion of aircraft whose state comes from a peer or from the replay.
#pragma once

#include "platform/records/snap.h"

// Size of the snapshot on the wire: the 258 bytes of the fields and two zero
// bytes of padding.
inline constexpr int SNAP_WIRE_BYTES = 260;

// Packs aircraft p and the program-wide state it carries into *snap.
void snap_save(snap_struct* snap, int p);

// Restores the aircraft of snap_1 to the situation part_2 of the way from
// snap_1 to snap_2: the user's aircraft is set outright, a peer's aircraft
// is steered toward it. Nothing happens when either snapshot is empty, its
// aircraft index is not one of ours, or its position is not a real place.
void snap_recall(snap_struct snap_1, snap_struct snap_2, float part_2);

// One quantised byte of chr_dat decoded and interpolated: 0..1, or -1..1
// when both_signs is set; the caller multiplies by the field's scale.
float reco_data(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en,
                int both_signs);
// The same for a heading byte, in degrees 0..360, the shorter way round.
float reco_data_360(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en);

// The quantisation of one value v (0..1 is 0..255); out-of-range values and
// NaN give the nearest end (NaN gives 0).
int snap_quantise(float v);

// Radio frequencies of one receiver pair: navigation receiver (in 10 kHz)
// times 10,000 plus the ADF (kHz).
int snap_pack_radio(int nav_freq, int adf_freq);
void snap_unpack_radio(long long packed, int* nav_freq, int* adf_freq);

// The wire image: every number big-endian, chr_dat as it stands, the last
// two bytes zero.
void snap_to_wire(const snap_struct& snap, unsigned char* out);
// Reads a wire image of len bytes; 0 (and *snap untouched) when the length
// is wrong or a recorded snapshot names an aircraft index above 9.
int snap_from_wire(const unsigned char* in, int len, snap_struct* snap);

// ---- the replay ring `pat` ------------------------------------------------------

// Packs aircraft 0 into the next slot of the ring and clears the slot after
// it, so an empty slot always separates the newest snapshot from the oldest.
void replay_record();

// Plays the recording back into the user's aircraft by mnw.replay_mode.
void update_with_replay();

// Dead-reckons aircraft p between the snapshots its peer sends.
void update_with_net(int p);
