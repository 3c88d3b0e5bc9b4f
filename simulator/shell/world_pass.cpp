// The world's part of every pass: clock and date, sound start and stop,
// devices, the weather step, the local atmosphere at the user's aircraft,
// the real weather, the sea waves, the replay ring and the data outputs.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/flight/snap.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/io/sound.h"
#include "simulator/render/render_services.h"
#include "simulator/render/weather.h"
#include "simulator/render/world_rendering.h"
#include "simulator/shell/world_pass.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/real_weather.h"

namespace {

struct world_state {
  bool started = false;
  float prev_locl_time = 0.0f;
  int old_sound_avail = 0;
  float prev_send_time = 0.0f;
};
world_state w;

world_clock_source clock_source = nullptr;

void local_calendar(int* hour, int* minute, int* second, int* month, int* mday) {
  if (clock_source) {
    clock_source(hour, minute, second, month, mday);
    return;
  }
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);  // main thread only
  std::tm lt{};
  if (t) lt = *t;
  *hour = lt.tm_hour;
  *minute = lt.tm_min;
  *second = lt.tm_sec;
  *month = lt.tm_mon;
  *mday = lt.tm_mday;
}

void clock_step() {
  if (mnw.use_sys_time) {
    int h, m, s, mon, day;
    local_calendar(&h, &m, &s, &mon, &day);
    mnw.locl_time = (float)(h * 3600 + m * 60 + s);
    // Months of 30 days; the 31st of a month counts as the 1st of the next,
    // and the last day of the year stays 359.
    mnw.locl_date_jan1 = intlim(mon * 30 + day - 1, 0, 359);
    const int z = intround((float)(flt[0].dob_lon / 15.0));
    mnw.zulu_time = fltwrap(mnw.sys_offset_hours * 3600.0f + mnw.locl_time - (float)z * 3600.0f, 0.0f, 86400.0f);
  }
  if (!w.started) w.prev_locl_time = mnw.locl_time;
  if (w.prev_locl_time > 86399.0f && mnw.locl_time < 1.0f)
    mnw.locl_date_jan1 = (mnw.locl_date_jan1 + 1 + 360) % 360;
  if (w.prev_locl_time < 1.0f && mnw.locl_time > 86399.0f)
    mnw.locl_date_jan1 = (mnw.locl_date_jan1 - 1 + 360) % 360;
  w.prev_locl_time = mnw.locl_time;
}

void sound_step() {
  const int want = (mnw.sound_on && !mnw.paused && mnw.top_win == 0) ? 1 : 0;
  if (!w.started) w.old_sound_avail = 1 - want;
  if (want != w.old_sound_avail) {
    w.old_sound_avail = want;
    SOUND_start_stop(want);
  }
  if (mnw.top_win == 0 && !mnw.paused) SOUND_maintain();
}

void local_atmosphere() {
  const float h = (float)flt[0].dob_ele;
  const float r = con.planet_rad + (float)flt[0].dob_y;
  con.lcl_g = (r > 0.0f) ? con.planet_mu / (r * r) : 0.0f;
  con.lcl_T_cel = find_temp_cel(h);
  con.lcl_r_met = find_standard_rho(env.planet, h) * find_current_rho_rat();
  // Below 1 K the gas relations lose their meaning: 1 K stands for any colder air.
  const float T = fmaxf(con.lcl_T_cel + 273.15f, 1.0f);
  con.lcl_P_pas = T * con.lcl_r_met * con.R;
  con.lcl_sig = con.lcl_r_met / 1.225f;
  con.lcl_a = std::sqrt(fmaxf(con.R * 1.4f * T, 0.0f));
  const float m = (con.lcl_a > 0.0f) ? flt[0].AV_msc / con.lcl_a : 0.0f;
  con.lcl_T_cel_total = T * (1.0f + 0.2f * m * m) - 273.15f;
}

void waves() {
  const float amp = fmaxf(atm.wave_amp, 0.0f);
  atm.wave_length = amp * 12.0f;
  atm.wave_speed = 1.34f * std::sqrt(atm.wave_length * con.mtrstoft) * con.ktstomsc;
}

bool recording_allowed() {
  const bool master_view = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
  return mnw.replay_mode == 0 && !mnw.paused && !(mnw.top_win > 0 && !master_view);
}

void replay_ring() {
  if (mnw.puff10 && recording_allowed()) replay_record();
}

void data_outputs() {
  // A rate of 0 or less never falls due.
  bool due = false;
  if (net.data_rate > 0.0f && mnw.real_time > w.prev_send_time + 1.0f / net.data_rate - mnw.prd_FM / 2.0f) {
    w.prev_send_time = mnw.real_time;
    due = true;
  }
  if (net.use_ip[19]) motion_platform();
  DATA_pass(due);
}

}  // namespace

void WORLD_set_clock_source(world_clock_source src) { clock_source = src; }
void WORLD_reset_world_math() {
  w = world_state();
  real_weather_reset();
  weather_reset();
}

void WORLD_math_all_cases() {
  if (mnw.top_win == 0) init_world_rendering(2);
  clock_step();
  sound_step();
  w.started = true;
  JOY_get();
  if (atm.use_lwf) real_weather_step();
  weather_step();
  local_atmosphere();
  waves();
  replay_ring();
  data_outputs();
}
