/*
 * Brings the global records to a known start and catches the calls the linker's wraps redirect.
 * Network sends are recorded and passed on, while sound, effect and init_flt_0 calls end in the
 * recordings. flight_fresh resets both the records and the recordings, so a test calls it first
 * and makes its own settings afterwards.
 */
#include "simulator/flight/tests/flight_support.h"

#include <cmath>
#include <cstring>

#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/linux/os_memory.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/tests/flat_ground.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/flight/tests/flight_model_stub.h"
#include "simulator/shell/world_pass.h"
#include "simulator/ui/set_struct.h"

std::vector<int> sound_start_stop_calls;
int init_flt_0_calls = 0;
std::vector<sent_datagram> sent;
std::vector<effect_call> puffs, washes;

extern "C" void __real__Z8NET_sendPKcS0_ii(const char* label, const char* data, int len, int slot);
extern "C" void __wrap__Z8NET_sendPKcS0_ii(const char* label, const char* data, int len, int slot) {
  // The label is read as exactly four bytes and needs no terminator. Label and payload are copied,
  // so the record outlives the caller's buffer.
  sent.push_back({std::string(label, 4), std::vector<unsigned char>(data, data + len), slot});
  __real__Z8NET_sendPKcS0_ii(label, data, len, slot);
}

extern "C" void __wrap__Z16SOUND_start_stopi(int play) { sound_start_stop_calls.push_back(play); }
extern "C" void __wrap__Z10init_flt_0ii(int, int) {
  init_flt_0_calls++;
  // Raised along with the count, so code that reads the flag after the call finds it set although
  // the wrap initialises nothing else.
  mnw.first_miss_cycle = 1;
}
extern "C" void __wrap__Z10spawn_pufffffffffif(float x, float y, float z, float vx, float vy, float vz,
                                               float size, int color, float alpha) {
  // A puff has no growth or age, so that field is 0.
  puffs.push_back({x, y, z, vx, vy, vz, size, 0.0f, color, alpha});
}
extern "C" void __wrap__Z14spawn_vis_washfffffffffi(float x, float y, float z, float vx, float vy,
                                                    float vz, float size, float grow, float age,
                                                    int en) {
  // The shared record has no separate growth field: a wash's age goes into grow_or_age and its
  // growth into alpha.
  washes.push_back({x, y, z, vx, vy, vz, size, age, en, grow});
}

void flat_ground(float h) { flat_ground_grid(h, 90.0f); }

void flight_fresh() {
  // The aircraft records and the main window's are tens of megabytes, most
  // of it never touched by a test: only what holds something is cleared
  // (a plain clear of it all made each call cost more than most tests'
  // own work).
  OS_zero_memory({{(void*)veh, sizeof veh}, {(void*)flt, sizeof flt}, {(void*)&mnw, sizeof mnw},
                  {(void*)&atm, sizeof atm}, {(void*)&env, sizeof env}, {(void*)&msc, sizeof msc},
                  {(void*)&nav, sizeof nav}, {(void*)&set, sizeof set}, {(void*)&scn, sizeof scn}});
  // net is not among the records cleared above, so only the fields named here return to a known
  // value.
  for (int i = 0; i < 40; i++) net.use_ip[i] = net.got_ip[i] = 0;
  net.getting_ptch = net.getting_roll = net.getting_hdng = net.getting_rawjoy = 0;
  net.getting_loc_0 = net.getting_thro = net.getting_indcons = 0;
  net.data_rate = 20.0f;
  MACIBM_init_tables();
  // con is not cleared either. Setting these again undoes a test that changed them, such as one
  // that cools sl_T_cel for contrails.
  con.planet_rad = 6378145.0f;
  con.planet_mu = 3.986012e14f;
  con.sl_T_cel = 15.0f;
  con.sl_P_pas = 101325.0f;
  env.planet = 0;
  env.lat_sou = 46.0f;  // reference point 47 N, 9.5 E
  env.lon_wes = 8.0f;
  // Has to follow the clearing of env and flt, which would wipe the region's bounds and the upward
  // normal it writes.
  flat_ground(0.0f);
  // Brings back the default 90 deg/s yaw rate and empties the call log.
  flight_model_stub() = flight_model_stub_state();
  wind_reset();
  puffs.clear();
  washes.clear();
  WORLD_reset_world_math();
  WORLD_set_clock_source(nullptr);
  sound_start_stop_calls.clear();
  init_flt_0_calls = 0;
  sent.clear();
  init_quaternion(0.0f, 0.0f, 0.0f, flt[0].q);
  // The clear left the angles and their sines at 0, which is right for level flight north, but the
  // cosines must be 1.
  flt[0].cos_the = flt[0].cos_psi = flt[0].cos_phi = 1.0f;
  flt[0].cos_alph = flt[0].cos_beta = 1.0f;
  mnw.prd_FM = 0.02f;
  isa_at(0.0f);
}

void isa_at(float h) { fm_harness::standard_air(h); }
