// The data channel table: for each of the 112 channels its label text, the
// rule that says which of its values the aircraft has, its input flag and
// mask, and eight value slots, each a field of a record with its factor and
// the range a received value must fall in.
#pragma once

inline constexpr int DATA_CHANNELS = 112;
inline constexpr float DATA_NO_VALUE = -999.0f;  // no value; on input: leave the field alone
inline constexpr float DATA_IS_INT = -998.0f;    // the factor of an int field
inline constexpr float DATA_CLAMP = 9.9e9f;      // every value is held within this

// A unit factor: c times the record constants a and b, or c divided by a.
struct data_factor {
  float c = 1.0f;
  const float* a = nullptr;
  const float* b = nullptr;
  bool divide = false;
  float value() const;
};

// Where a slot's field is found when the channel is evaluated.
enum data_where : unsigned char {
  DW_FIELD,     // the field itself
  DW_EMPTY,     // no field: always the no-value marker, takes nothing
  DW_RATE,      // 1 / mnw.prd_FM, computed (input has no effect)
  DW_STEER,     // element veh[0].steer_gear of the array
  DW_DME,       // element nav.DME_01 of the array
  DW_WEAPON,    // a copy from the weapon in flight (input has no effect)
};

struct data_slot {
  data_where where = DW_EMPTY;
  float* f = nullptr;  // a float field (or the array's first element), or
  int* i = nullptr;    // an int field
  data_factor factor;
  bool whole = false;  // an integer value (int fields, and float fields kept whole)
  float lo = -DATA_CLAMP, hi = DATA_CLAMP;  // what a received value may be
  int weapon_value = 0;                     // DW_WEAPON: which copy, 0 to 7
};

struct data_channel {
  int text;      // the label text entry
  int use_type;  // the existence rule, 0 to 10
  int* flag;     // the input flag, or none
  const char* mask;
  data_slot v[8];
};

// The row of channel c (0 to 111); nullptr for any other number.
const data_channel* DATA_channel(int c);
