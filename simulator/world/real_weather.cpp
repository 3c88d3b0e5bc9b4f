// The real-weather step: a due check fetches the report file from the
// weather server or reads the copy on disk, and every pass holds the weather
// at the last report's values while the visibility eases toward it.
//
// A transfer is driven a little on the passes of the 20-a-second tick and
// never waits. The client writes the body beside the file and puts it in
// place only once a whole answer of 200..299 has arrived, so a failed
// download (an empty or over-long body, or one past its deadline, among
// them) leaves the file on disk and the weather as they were; the client is
// dropped, the user is told in the log why, and the next check tries again.
#include "simulator/world/real_weather.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/metar.h"

size_t real_weather_max_bytes = 8u * 1024u * 1024u;
double real_weather_deadline_sec = 120.0;

namespace {

struct lwf_state {
  bool started = false;
  int o_lat = 0, o_lon = 0;
  // the weather of the last report
  float wxr_baseMSL[2] = {0, 0}, wxr_topsMSL[2] = {0, 0};
  float wxr_vis = 0, wxr_rain = 0, wxr_tstm = 0;
  bool told_unread = false;  // the file's lack of a readable report is in the log
};
lwf_state s;

void* transfer() { return atm.lwf_download_object; }

void drop_transfer() {
  SIM_download_drop(atm.lwf_download_object);
  atm.lwf_download_object = nullptr;
}

// The user is told in the log; the server's text is data, never a format.
void notice(const char* what, const std::string& detail) {
  if (!xer) return;
  std::fprintf(xer, "Real weather: %s (%s); the weather stays as it is and the next check tries again.\n", what,
               detail.c_str());
  std::fflush(xer);
}

// Starts a transfer; false (with a notice) when the server preference
// cannot name one.
bool start_transfer() {
  std::string host;
  uint16_t port = 80;
  if (!real_weather_server(set.lwf_server, &host, &port)) {
    notice("the weather server is not a host name or host:port", std::string(set.lwf_server));
    return false;
  }
  // The Host field carries the port when the preference names one; an
  // empty answer, one past any real report file or one that never ends is
  // no weather: the file on disk stays as it is.
  atm.lwf_download_object = SIM_download_start(host, port, kMetarRequest, std::string(set.lwf_server),
                                               app_path + kMetarFile, real_weather_max_bytes,
                                               real_weather_deadline_sec);
  return true;
}

// One polling pass; true when a whole file has arrived and is to be read.
bool poll_transfer() {
  float pct = 0.0f;
  std::string why, server_text;
  const int end = SIM_download_poll(atm.lwf_download_object, &pct, &why, &server_text);
  atm.lwf_percent_downloaded = std::isfinite(pct) ? fltlim(pct, 0.0f, 100.0f) : 0.0f;
  if (end == 0) return false;
  atm.lwf_download_object = nullptr;  // freed at either end
  if (end > 0) return true;
  notice(why.c_str(), std::string(set.lwf_server) + server_text);
  return false;
}

// The three wind layers from the lowest as the report gave it.
void wind_profile() {
  const float ground = flt[0].terrain_y_cg;
  for (int l = 0; l < 3; l++) atm.set_wind_alt_mtrs[l] = ground + 4000.0f * (float)(l + 1);
  atm.set_wind_dir_mag[1] = atm.set_wind_dir_mag[2] = atm.set_wind_dir_mag[0];
  atm.set_wind_spd_kts[1] = 2.0f * atm.set_wind_spd_kts[0];
  atm.set_wind_spd_kts[2] = 2.0f * atm.set_wind_spd_kts[1];
  atm.set_shear_spd_kts[1] = 0.5f * atm.set_shear_spd_kts[0];
  atm.set_shear_spd_kts[2] = 0.0f;
  atm.set_shear_dir[0] = atm.set_shear_spd_kts[0];
  atm.set_shear_dir[1] = atm.set_shear_spd_kts[1];
  atm.set_shear_dir[2] = 0.0f;
  atm.set_turb_inc[0] = 0.05f * atm.set_wind_spd_kts[0];
  atm.set_turb_inc[1] = 0.025f * atm.set_shear_spd_kts[1];
  atm.set_turb_inc[2] = 0.0f;
  atm.wind_tbl = 0.0f;
}

void read_report() {
  float z_time = 0.0f;
  int obs_vis = 0, obs_den = 0;
  float baro = con.sl_P_pas * con.pasto_hg;
  const int apt = get_METAR((float)flt[0].dob_lat, (float)flt[0].dob_lon, &z_time, atm.cld_type, s.wxr_baseMSL,
                            s.wxr_topsMSL, &s.wxr_vis, &obs_vis, &obs_den, &con.sl_T_cel, &atm.dewp_sea_C,
                            &atm.set_wind_dir_mag[0], &atm.set_wind_spd_kts[0], &atm.set_shear_spd_kts[0], &baro);
  atm.has_lwf = apt >= 0 ? 1 : 0;
  s.wxr_vis = fltlim(s.wxr_vis, 0.0f, atm.lwf_max_vis_nm * con.nmtomtrs);
  con.sl_P_pas = baro * con.hg_topas;
  atm.rate_change = 0.0f;
  // A file with no report that reads near the aircraft (damaged, or of
  // another kind) is noted once until a report reads again.
  if (apt < 0 && !s.told_unread) notice("the weather file holds no report near the aircraft that reads", shown_path(app_path + kMetarFile));
  s.told_unread = apt < 0;
  if (apt < 0) return;
  atm.rway_fric_code = 0;
  atm.burst_prob = s.wxr_tstm = s.wxr_rain = 0.0f;
  if (obs_den >= 1 && obs_den <= 3) {
    const float level = 0.25f * (float)obs_den;
    if (obs_vis == 2) {
      atm.burst_prob = s.wxr_tstm = level;
      atm.rway_fric_code = obs_den - 1;
    } else if (obs_vis == 1) {
      s.wxr_rain = level;
      atm.rway_fric_code = obs_den - 1;
    }
  }
  wind_profile();
}

}  // namespace

bool real_weather_server(const char* pref, std::string* host, uint16_t* port) {
  if (!pref) return false;
  const std::string p(pref, strnlen(pref, sizeof set.lwf_server));
  const size_t colon = p.find(':');
  std::string h = p.substr(0, colon);
  if (h.empty()) return false;
  for (char c : h)
    if (!std::isalnum((unsigned char)c) && c != '.' && c != '-' && c != '_') return false;
  unsigned long n = 80;
  if (colon != std::string::npos) {
    const std::string digits = p.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return false;
    for (char c : digits)
      if (c < '0' || c > '9') return false;
    n = std::strtoul(digits.c_str(), nullptr, 10);
    if (n < 1 || n > 65535) return false;
  }
  *host = h;
  *port = (uint16_t)n;
  return true;
}

void real_weather_stop() { drop_transfer(); }

void real_weather_reset() {
  drop_transfer();
  s = lwf_state();
}

void real_weather_step() {
  if (!s.started) {
    s.started = true;
    for (int l = 0; l < 2; l++) {
      s.wxr_baseMSL[l] = atm.base_h_MSL[l];
      s.wxr_topsMSL[l] = atm.tops_h_MSL[l];
    }
    s.wxr_vis = atm.vis_rep;
    s.wxr_rain = atm.rain_set;
    s.wxr_tstm = atm.tstm_set;
  }

  // A whole degree crossed makes a check due at once.
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  const int la = std::isfinite(lat) ? (int)fltlim((float)lat, -90.0f, 90.0f) : 0;
  const int lo = std::isfinite(lon) ? (int)fltlim((float)lon, -360.0f, 360.0f) : 0;
  if (la != s.o_lat || lo != s.o_lon) {
    s.o_lat = la;
    s.o_lon = lo;
    atm.lwf_next_check_time = 0.0f;
  }

  bool read = false;
  if (mnw.real_time >= atm.lwf_next_check_time && !transfer()) {
    atm.lwf_next_check_time = mnw.real_time + atm.lwf_check_minutes * 60.0f;
    // Without a server named the file on disk is the source.
    if (atm.download_lwf && set.lwf_server[0])
      start_transfer();
    else
      read = true;
  }
  if (mnw.puff20 && transfer() && poll_transfer()) read = true;

  if (read) read_report();

  if (atm.has_lwf) {
    const float k = 0.005f * mnw.prd_FM;
    atm.vis_rep = (1.0f - k) * atm.vis_rep + k * s.wxr_vis;
    for (int l = 0; l < 2; l++) {
      atm.base_h_MSL[l] = s.wxr_baseMSL[l];
      atm.tops_h_MSL[l] = s.wxr_topsMSL[l];
    }
    atm.rain_set = s.wxr_rain;
    atm.tstm_set = s.wxr_tstm;
  }
}
