// The data items' accessors and their registration with the plug-in
// manager. Plug-in calls are untrusted: offsets and counts are checked, an
// item converts between its type and its variable's kind, a value an int
// variable cannot hold and a real that is not finite or beyond any state's
// range are refused with a line in the error log, and texts stay
// terminated.
#include "simulator/io/plugins/data_refs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

char gBuildInfoStringSim[256];
char gBuildInfoStringAVLM[256];
int gPropFontsSDK;
int gRegionExtentDeg[4] = {2, 3, 5, 6};
int gWeaponCount = 25;
void* gWeaponAddresses[25];
void* gAircraftAddresses[10];
void* gFlightRecordAddress[1];

static_assert(sizeof gWeaponAddresses / sizeof gWeaponAddresses[0] ==
                  sizeof veh[0].wpn / sizeof veh[0].wpn[0],
              "one address per weapon record");
static_assert(sizeof gAircraftAddresses / sizeof gAircraftAddresses[0] == ACF_COUNT,
              "one address per aircraft");

const AVValueMapping kViewMapping[kViewMappingCount] = {
    {1000, 1500}, {1001, 1503}, {1002, 1503}, {1004, 1505}, {1005, 1506}, {1006, 1507},
    {1007, 1508}, {1008, 1509}, {1009, 1510}, {1010, 1511}, {1011, 1512}, {1012, 1513},
    {1014, 1515}, {1015, 1516}, {1017, 1518}, {1018, 1519}, {1019, 1520}, {1020, 1521},
    {1021, 1522}, {1023, 1524}, {1024, 1525}};
const AVValueMapping kCloudMapping[kCloudMappingCount] = {{0, 0}, {1, 1}, {2, 3},
                                                          {3, 4}, {4, 5}, {5, 2}};

namespace {

// ---- refused writes ----------------------------------------------------------------

// The largest magnitude a plug-in may write into a real-valued item. No
// state of the simulator comes near it in its units (metres within the
// region, kilograms, seconds, pascals), while the products of the flight
// model overflow on numbers far beyond it.
constexpr double kMaxRealWrite = 1.0e9;

void refuse(const char* callback, const char* name, const char* why) {
  char text[200];
  std::snprintf(text, sizeof text, "%s: %s", name, why);
  AV_refuse(callback, text);
}

// Whether v may be written into a real-valued item; refused else.
bool real_ok(const char* callback, const char* name, double v) {
  if (!std::isfinite(v)) {
    refuse(callback, name, "not a finite number");
    return false;
  }
  if (std::fabs(v) > kMaxRealWrite) {
    refuse(callback, name, "out of range");
    return false;
  }
  return true;
}

// ---- conversion between an item's value and its variable ---------------------------

int to_int(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return (int)v;
}

int load_int(const void* p, AVVarKind k) {
  switch (k) {
    case kVarInt8: return *(const signed char*)p;
    case kVarInt32: return *(const int*)p;
    case kVarFloat: return to_int(*(const float*)p);
    case kVarDouble: return to_int(*(const double*)p);
    case kVarRaw: return *(const unsigned char*)p;
  }
  return 0;
}

double load_real(const void* p, AVVarKind k) {
  switch (k) {
    case kVarFloat: return *(const float*)p;
    case kVarDouble: return *(const double*)p;
    default: return load_int(p, k);
  }
}

// Whether an int variable of kind k can take v within lo..hi.
bool int_fits(long long v, AVVarKind k, int lo, int hi) {
  if (k == kVarInt8 && (v < -128 || v > 127)) return false;
  return v >= lo && v <= hi;
}

void store_int_checked(void* p, AVVarKind k, int lo, int hi, long long v, const char* name, const char* callback) {
  switch (k) {
    case kVarInt8:
    case kVarInt32:
    case kVarRaw:
      if (!int_fits(v, k, lo, hi)) return refuse(callback, name, "out of range");
      if (k == kVarInt32) *(int*)p = (int)v;
      else *(signed char*)p = (signed char)v;
      return;
    case kVarFloat: *(float*)p = (float)v; return;
    case kVarDouble: *(double*)p = (double)v; return;
  }
}

// A real value into the variable: an int variable takes its whole part.
void store_real_checked(void* p, AVVarKind k, int lo, int hi, double v, const char* name, const char* callback) {
  if (k == kVarFloat || k == kVarDouble) {
    if (!real_ok(callback, name, v)) return;
    if (k == kVarFloat) *(float*)p = (float)v;
    else *(double*)p = v;
    return;
  }
  if (!std::isfinite(v)) return refuse(callback, name, "not a finite number");
  if (v >= 2147483648.0 || v <= -2147483649.0) return refuse(callback, name, "out of range");
  store_int_checked(p, k, lo, hi, (long long)std::trunc(v), name, callback);
}

// ---- the single-value items ---------------------------------------------------------
// Their context is the variable's address. Most are bound to a variable of
// their own type and are read and written directly; the few bound to
// another kind, or with a range, are found through a small filter on the
// address before the plain access.

struct Special {
  const void* addr;
  const AVDataItem* item;
};

struct Specials {
  std::vector<Special> list;  // by address
  unsigned char marked[4096] = {};  // some special item's address falls on the slot

  static unsigned slot(const void* p) { return (unsigned)(((uintptr_t)p >> 2) & 4095u); }

  Specials() {
    auto add = [&](const AVDataItem* table, AVVarKind native) {
      for (const AVDataItem* it = table; it->name; it++) {
        if (it->var == native && it->lo == INT_MIN && it->hi == INT_MAX) continue;
        list.push_back({it->data, it});
        marked[slot(it->data)] = 1;
      }
    };
    add(gIntItems, kVarInt32);
    add(gFloatItems, kVarFloat);
    add(gDoubleItems, kVarDouble);
    std::stable_sort(list.begin(), list.end(),
                     [](const Special& a, const Special& b) { return a.addr < b.addr; });
  }

  const AVDataItem* find(const void* p) const {
    if (!marked[slot(p)]) [[likely]]
      return nullptr;
    auto it = std::lower_bound(list.begin(), list.end(), p,
                               [](const Special& a, const void* q) { return a.addr < q; });
    return it != list.end() && it->addr == p ? it->item : nullptr;
  }
};

// Built at start-up from the constant tables, before any plug-in can call.
const Specials gSpecials;
const Specials& specials() { return gSpecials; }

// ---- the array items --------------------------------------------------------------------

// The elements offset to offset + n - 1 of an item of count elements that
// a call for max elements reaches; 0 for offsets or counts out of range.
int span(int count, long offset, long max) {
  if (offset < 0 || max <= 0 || offset >= count) return 0;
  return (int)std::min<long>(max, count - offset);
}

void* element(const AVArrayDataItem& it, int i) {
  const int size = it.var == kVarInt8 || it.var == kVarRaw ? 1 : 4;
  return (char*)it.data + (long)i * size;
}

template <class T>
int get_array(void* ref, T* out, int offset, int max, AVVarKind want) {
  const auto& it = *(const AVArrayDataItem*)ref;
  if (!out) return it.count;
  const int n = span(it.count, offset, max);
  if (it.var == want) {
    if (n > 0) std::memcpy(out, element(it, offset), (size_t)n * sizeof(T));
    return n;
  }
  for (int i = 0; i < n; i++) {
    const void* p = element(it, offset + i);
    if constexpr (std::is_same_v<T, float>) out[i] = (float)load_real(p, it.var);
    else out[i] = load_int(p, it.var);
  }
  return n;
}

// Whether every value of a write of reals may be written; a write with one
// bad value is refused whole, so an item is never left half written.
bool reals_ok(const char* callback, const char* name, const float* in, int n) {
  for (int i = 0; i < n; i++)
    if (!real_ok(callback, name, in[i])) return false;
  return true;
}

template <class T>
void set_array(void* ref, const T* in, int offset, int count, AVVarKind want, const char* callback) {
  const auto& it = *(const AVArrayDataItem*)ref;
  if (!in) return;
  const int n = span(it.count, offset, count);
  if constexpr (std::is_same_v<T, float>)
    if (!reals_ok(callback, it.name, in, n)) return;
  if (it.var == want) {
    if (n > 0) std::memcpy(element(it, offset), in, (size_t)n * sizeof(T));
    return;
  }
  for (int i = 0; i < n; i++) {
    void* p = element(it, offset + i);
    if constexpr (std::is_same_v<T, float>)
      store_real_checked(p, it.var, INT_MIN, INT_MAX, in[i], it.name, callback);
    else store_int_checked(p, it.var, INT_MIN, INT_MAX, in[i], it.name, callback);
  }
}

template <class T>
int get_offset_array(void* ref, T* out, int offset, int max) {
  const auto& it = *(const AVOffsetArrayDataItem*)ref;
  if (!out) return it.count;
  const int n = span(it.count, offset, max);
  for (int i = 0; i < n; i++) {
    const void* p = (const char*)it.data + (long)(offset + i) * it.delta;
    if constexpr (std::is_same_v<T, float>) out[i] = (float)load_real(p, it.var);
    else out[i] = load_int(p, it.var);
  }
  return n;
}

template <class T>
void set_offset_array(void* ref, const T* in, int offset, int count, const char* callback) {
  const auto& it = *(const AVOffsetArrayDataItem*)ref;
  if (!in) return;
  const int n = span(it.count, offset, count);
  if constexpr (std::is_same_v<T, float>)
    if (!reals_ok(callback, it.name, in, n)) return;
  for (int i = 0; i < n; i++) {
    void* p = (char*)it.data + (long)(offset + i) * it.delta;
    if constexpr (std::is_same_v<T, float>)
      store_real_checked(p, it.var, INT_MIN, INT_MAX, in[i], it.name, callback);
    else store_int_checked(p, it.var, INT_MIN, INT_MAX, in[i], it.name, callback);
  }
}

// ---- the computed items -----------------------------------------------------------------

void press_key_map(int slot) { APPLICATION_handlekey(0, mnw.key[slot]); }

int map_lookup(const AVValueMapping* map, int n, int value, bool from_public) {
  for (int i = 0; i < n; i++)
    if ((from_public ? map[i].pub : map[i].sim) == value) return from_public ? map[i].sim : map[i].pub;
  return value;
}

int autopilot_state() {
  int s = 0;
  if (nav.mode_thro == 10) s |= 1;
  if (nav.mode_hdng == 11) s |= 2;
  if (nav.mode_hdng == 12) s |= 4;
  for (int m = 13; m <= 17; m++)
    if (nav.mode_alt_ == m) s |= 8 << (m - 13);
  if (nav.mode_hnav == 18) s |= 256;
  if (nav.mode_hnav == 19) s |= 512;
  if (nav.mode_vnav == 20) s |= 1024;
  if (nav.mode_vnav == 21) s |= 2048;
  return s;
}

void press_autopilot(int value) {
  if (value == 0) press_key_map(9);
  for (int bit = 0; bit <= 8; bit++)
    if (value & (1 << bit)) press_key_map(10 + bit);
  if (value & 1024) press_key_map(20);
}

// The panel view whose scroll limits the scroll position is measured in.
int scroll_view() {
  switch (ren.view_type_act) {
    case 1500:
    case 1520: return ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
    case 1506:
    case 1513: return 1;
    case 1508: return 2;
    case 1510: return 3;
    case 1511: return 4;
    case 1509: return 5;
    case 1507: return 6;
    case 1505:
    case 1512: return 7;
    default: return 0;
  }
}

float scroll_span() {
  const int i = scroll_view();
  return std::fabs(mnw.look_up_UP[i] - mnw.look_up_DN[i]);
}

// The engine readings shown as ratios of their red lines; 0 while the
// design gives no red line.
float* engine_reading(int number, float*& limit) {
  flt_struct& f = flt[0];
  switch (number) {
    case 9: limit = &veh[0].max_EGT; return f.ENGN_EGT;
    case 10: limit = &veh[0].max_ITT; return f.ENGN_ITT;
    case 11: limit = &veh[0].max_CHT; return f.ENGN_CHT;
    case 12: limit = &veh[0].max_OILP; return f.ENGN_OILP;
    case 13: limit = &veh[0].max_OILT; return f.ENGN_OILT;
    default: return nullptr;
  }
}

int custom_number(void* ref) { return (int)(intptr_t)ref; }

}  // namespace

void AV_refuse(const char* callback, const char* why) {
  // A plug-in that gets a call wrong usually does so every frame: each
  // callback logs at most a line a second of the program's clock, with the
  // count it held back.
  int held = 0;
  if (!LOG_once_a_second(std::string("plug-in ") + callback, mnw.real_time, &held)) return;
  std::FILE* out = xer ? xer : stderr;  // before the error log is open
  std::fprintf(out, "Plug-in call refused: %s: %s", callback, why);
  if (held) std::fprintf(out, " (%d more refused before)", held);
  std::fprintf(out, "\n");
  std::fflush(out);
}

// ---- accessors ------------------------------------------------------------------------------

int AVGetIntData(void* ref) {
  if (const AVDataItem* it = specials().find(ref)) return load_int(ref, it->var);
  return *(const int*)ref;
}
void AVSetIntData(void* ref, int v) {
  if (const AVDataItem* it = specials().find(ref))
    return store_int_checked(ref, it->var, it->lo, it->hi, v, it->name, "AVSetIntData");
  *(int*)ref = v;
}
float AVGetFloatData(void* ref) {
  if (const AVDataItem* it = specials().find(ref)) return (float)load_real(ref, it->var);
  return *(const float*)ref;
}
void AVSetFloatData(void* ref, float v) {
  if (const AVDataItem* it = specials().find(ref))
    return store_real_checked(ref, it->var, it->lo, it->hi, v, it->name, "AVSetFloatData");
  if (!real_ok("AVSetFloatData", "a float item", v)) return;
  *(float*)ref = v;
}
double AVGetDoubleData(void* ref) {
  if (const AVDataItem* it = specials().find(ref)) return load_real(ref, it->var);
  return *(const double*)ref;
}
void AVSetDoubleData(void* ref, double v) {
  if (const AVDataItem* it = specials().find(ref))
    return store_real_checked(ref, it->var, it->lo, it->hi, v, it->name, "AVSetDoubleData");
  if (!real_ok("AVSetDoubleData", "a double item", v)) return;
  *(double*)ref = v;
}
float AVGetDoubleDataAsFloat(void* ref) { return (float)AVGetDoubleData(ref); }
void AVSetDoubleDataAsFloat(void* ref, float v) { AVSetDoubleData(ref, v); }

int AVGetIntArrayData(void* ref, int* out, int offset, int max) {
  return get_array(ref, out, offset, max, kVarInt32);
}
void AVSetIntArrayData(void* ref, int* in, int offset, int count) {
  set_array(ref, in, offset, count, kVarInt32, "AVSetIntArrayData");
}
int AVGetFloatArrayData(void* ref, float* out, int offset, int max) {
  return get_array(ref, out, offset, max, kVarFloat);
}
void AVSetFloatArrayData(void* ref, float* in, int offset, int count) {
  set_array(ref, in, offset, count, kVarFloat, "AVSetFloatArrayData");
}

int AVGetByteArrayData(void* ref, void* out, int offset, long max) {
  const auto& it = *(const AVArrayDataItem*)ref;
  if (!out) return it.count;
  const int n = span(it.count, offset, max);
  if (it.var == kVarRaw) {
    if (n > 0) std::memcpy(out, (const char*)it.data + offset, (size_t)n);
    return n;
  }
  // One byte per entry of an int table.
  for (int i = 0; i < n; i++)
    ((signed char*)out)[i] = (signed char)std::clamp(((const int*)it.data)[offset + i], -128, 127);
  return n;
}
void AVSetByteArrayData(void* ref, void* in, int offset, long count) {
  const auto& it = *(const AVArrayDataItem*)ref;
  if (!in) return;
  const int n = span(it.count, offset, count);
  if (n <= 0) return;
  if (it.var != kVarRaw) {
    for (int i = 0; i < n; i++) ((int*)it.data)[offset + i] = ((const signed char*)in)[i];
    return;
  }
  char* data = (char*)it.data;
  std::memmove(data + offset, in, (size_t)n);
  // Each text the write reached keeps its last byte zero.
  if (it.text > 0)
    for (int end = (offset / it.text + 1) * it.text; end - it.text < offset + n && end <= it.count;
         end += it.text)
      data[end - 1] = 0;
}

int AVGetIntOffsetArrayData(void* ref, int* out, int offset, int max) {
  return get_offset_array(ref, out, offset, max);
}
void AVSetIntOffsetArrayData(void* ref, int* in, int offset, int count) {
  set_offset_array(ref, in, offset, count, "AVSetIntOffsetArrayData");
}
int AVGetFloatOffsetArrayData(void* ref, float* out, int offset, int max) {
  return get_offset_array(ref, out, offset, max);
}
void AVSetFloatOffsetArrayData(void* ref, float* in, int offset, int count) {
  set_offset_array(ref, in, offset, count, "AVSetFloatOffsetArrayData");
}

int AVGetIntDataCustom(void* ref) {
  const int n = custom_number(ref);
  switch (n) {
    case 2: return autopilot_state();
    case 5: return set.tran_alpha > 0.3f ? 1 : 0;
    case 8: return nav.map_mode_is_HSI == 0 ? 1 : 0;
    case 17: return map_lookup(kViewMapping, kViewMappingCount, ren.view_type_act, false);
    case 18:
    case 19: return map_lookup(kCloudMapping, kCloudMappingCount, atm.cld_type[n - 18], false);
  }
  if (n >= 1000001 && n <= 1000009) return flt[n - 1000000].update_type == 3 ? 1 : 0;
  return 0;
}
void AVSetIntDataCustom(void* ref, int v) {
  const int n = custom_number(ref);
  switch (n) {
    case 2: press_autopilot(v); return;
    case 8: nav.map_mode_is_HSI = v == 0 ? 1 : 0; return;
    case 17: ren.view_type_act = map_lookup(kViewMapping, kViewMappingCount, v, true); return;
    case 18:
    case 19: atm.cld_type[n - 18] = map_lookup(kCloudMapping, kCloudMappingCount, v, true); return;
  }
  if (n >= 1000001 && n <= 1000009) flt[n - 1000000].update_type = v ? 3 : 1;
}

float AVGetFloatDataCustom(void* ref) {
  const int n = custom_number(ref);
  switch (n) {
    case 1: return nav.hdg_hold_mag - env.mag_var;
    case 3:
    case 4: return nav.OBS_mag[n - 3] - env.mag_var;
    case 6:
    case 7: return nav.OBS_mag[n - 4] - env.mag_var;
    case 14: return flt[0].CONT_thro_use[0];
    case 15: return flt[0].vvi_ind_fpm * con.fpmtomsc;
    case 16: return scroll_span() - mnw.look_up;
    case 20: return con.sl_P_pas * con.pasto_hg;
    case 21: return con.lcl_P_pas * con.pasto_hg;
    case 22:
    case 23:
    case 24: return atm.set_wind_dir_mag[n - 22] - env.mag_var;
    default: return 0.0f;
  }
}
void AVSetFloatDataCustom(void* ref, float v) {
  const int n = custom_number(ref);
  if (!real_ok("AVSetFloatDataCustom", "a computed item", v)) return;
  switch (n) {
    case 1: nav.hdg_hold_mag = v + env.mag_var; return;
    case 3:
    case 4: nav.OBS_mag[n - 3] = v + env.mag_var; return;
    case 6:
    case 7: nav.OBS_mag[n - 4] = v + env.mag_var; return;
    case 14:
      net.getting_thro = v == -2.0f ? 0 : 1;
      if (v != -2.0f)
        for (int e = 0; e < std::clamp(veh[0].num_engines, 0, 8); e++) flt[0].CONT_thro_use[e] = v;
      return;
    case 15: flt[0].vvi_ind_fpm = v * con.msctofpm; return;
    case 16: mnw.look_up = scroll_span() - v; return;
    case 20: con.sl_P_pas = v * con.hg_topas; return;
    case 21: con.lcl_P_pas = v * con.hg_topas; return;
    case 22:
    case 23:
    case 24: atm.set_wind_dir_mag[n - 22] = v + env.mag_var; return;
  }
}

double AVGetDoubleDataCustom(void*) { return 0.0; }
void AVSetDoubleDataCustom(void*, double) {}

int AVGetFloatArrayDataCustom(void* ref, float* out, int offset, int max) {
  float* limit = nullptr;
  float* reading = engine_reading(custom_number(ref), limit);
  if (!reading) return 0;
  if (!out) return 8;
  const int n = span(8, offset, max);
  for (int i = 0; i < n; i++)
    out[i] = *limit != 0.0f ? reading[offset + i] / *limit : 0.0f;
  return n;
}
void AVSetFloatArrayDataCustom(void* ref, float* in, int offset, int count) {
  float* limit = nullptr;
  float* reading = engine_reading(custom_number(ref), limit);
  if (!reading || !in) return;
  const int n = span(8, offset, count);
  if (!reals_ok("AVSetFloatArrayDataCustom", "an engine reading", in, n)) return;
  for (int i = 0; i < n; i++) reading[offset + i] = in[i] * *limit;
}

// ---- registration ---------------------------------------------------------------------------

namespace {

struct Slots {
  AVGetInt_f gi = nullptr;
  AVSetInt_f si = nullptr;
  AVGetFloat_f gf = nullptr;
  AVSetFloat_f sf = nullptr;
  AVGetDouble_f gd = nullptr;
  AVSetDouble_f sd = nullptr;
  AVGetIntArray_f gia = nullptr;
  AVSetIntArray_f sia = nullptr;
  AVGetFloatArray_f gfa = nullptr;
  AVSetFloatArray_f sfa = nullptr;
  AVGetData_f gb = nullptr;
  AVSetData_f sb = nullptr;
};

void call(AVLMRegisterDataAccessor_f reg, const char* name, int type, const Slots& s, void* ref) {
  reg(name, type, 1, s.gi, s.si, s.gf, s.sf, s.gd, s.sd, s.gia, s.sia, s.gfa, s.sfa, s.gb, s.sb, ref,
      ref);
}

void* ref_of(const void* p) { return const_cast<void*>(p); }

template <class Entry>
void each_data(AVLMRegisterDataAccessor_f reg, const Entry* table, int type, const Slots& s) {
  for (const Entry* it = table; it->name; it++) call(reg, it->name, type, s, it->data);
}
template <class Entry>
void each_entry(AVLMRegisterDataAccessor_f reg, const Entry* table, int type, const Slots& s) {
  for (const Entry* it = table; it->name; it++) call(reg, it->name, type, s, ref_of(it));
}
template <class Entry>
void each_custom(AVLMRegisterDataAccessor_f reg, const Entry* table, int type, const Slots& s) {
  for (const Entry* it = table; it->name; it++) call(reg, it->name, type, s, (void*)(intptr_t)it->data);
}

}  // namespace

void RegisterDataAccessors(AVLMRegisterDataAccessor_f reg) {
  for (int k = 0; k < 25; k++) gWeaponAddresses[k] = &veh[0].wpn[k];
  for (int k = 0; k < ACF_COUNT; k++) gAircraftAddresses[k] = &veh[k];
  gFlightRecordAddress[0] = &flt[0];
  if (!reg) return;

  Slots s;
  s.gi = AVGetIntData, s.si = AVSetIntData;
  each_data(reg, gIntItems, kTypeInt, s);
  s = {};
  s.gf = AVGetFloatData, s.sf = AVSetFloatData;
  each_data(reg, gFloatItems, kTypeFloat, s);
  s = {};
  s.gf = AVGetDoubleDataAsFloat, s.sf = AVSetDoubleDataAsFloat;
  s.gd = AVGetDoubleData, s.sd = AVSetDoubleData;
  each_data(reg, gDoubleItems, kTypeFloat | kTypeDouble, s);
  s = {};
  s.gfa = AVGetFloatArrayData, s.sfa = AVSetFloatArrayData;
  each_entry(reg, gFloatArrayItems, kTypeFloatArray, s);
  s = {};
  s.gia = AVGetIntArrayData, s.sia = AVSetIntArrayData;
  each_entry(reg, gIntArrayItems, kTypeIntArray, s);
  s = {};
  s.gb = AVGetByteArrayData, s.sb = AVSetByteArrayData;
  each_entry(reg, gByteArrayItems, kTypeData, s);
  s = {};
  s.gfa = AVGetFloatOffsetArrayData, s.sfa = AVSetFloatOffsetArrayData;
  each_entry(reg, gOffsetFloatItems, kTypeFloatArray, s);
  s = {};
  s.gia = AVGetIntOffsetArrayData, s.sia = AVSetIntOffsetArrayData;
  each_entry(reg, gOffsetIntItems, kTypeIntArray, s);
  s = {};
  s.gi = AVGetIntDataCustom, s.si = AVSetIntDataCustom;
  each_custom(reg, gCustomIntItems, kTypeInt, s);
  s = {};
  s.gf = AVGetFloatDataCustom, s.sf = AVSetFloatDataCustom;
  each_custom(reg, gCustomFloatItems, kTypeFloat, s);
  s = {};
  s.gf = AVGetFloatDataCustom, s.sf = AVSetFloatDataCustom;
  s.gd = AVGetDoubleDataCustom, s.sd = AVSetDoubleDataCustom;
  each_custom(reg, gCustomDoubleItems, kTypeFloat | kTypeDouble, s);
  s = {};
  s.gfa = AVGetFloatArrayDataCustom, s.sfa = AVSetFloatArrayDataCustom;
  each_custom(reg, gCustomFloatArrayItems, kTypeFloatArray, s);
}
