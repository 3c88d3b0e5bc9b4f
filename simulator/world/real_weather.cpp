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
#include <map>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/net_socket.h"
#include "simulator/ui/set_struct.h"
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

HTTPClient* transfer() { return static_cast<HTTPClient*>(atm.lwf_download_object); }

void drop_transfer() {
  delete transfer();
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
  if (!g_SOC_inited) {
    NetSocket::StartupNetworking(g_OT_inited == 0);
    g_OT_inited = g_SOC_inited = 1;
  }
  // The Host field carries the port when the preference names one.
  const std::map<std::string, std::string> fields{{"Host", std::string(set.lwf_server)}};
  const std::string dest = app_path + kMetarFile;
  HTTPClient* c = new HTTPClient(host.c_str(), port, kMetarRequest, false, fields, nullptr, 0, dest.c_str());
  // An empty answer, one past any real report file or one that never ends
  // is no weather: the file on disk stays as it is.
  c->SetEmptyBodyFails(true);
  c->SetBodyLimit(real_weather_max_bytes);
  c->SetTransferLimit(real_weather_deadline_sec);
  atm.lwf_download_object = c;
  return true;
}

// One polling pass; true when a whole file has arrived and is to be read.
bool poll_transfer() {
  HTTPClient* c = transfer();
  if (!c->IsDone()) c->DoProcessing();
  const float pct = c->GetPercentDone();
  atm.lwf_percent_downloaded = std::isfinite(pct) ? fltlim(pct, 0.0f, 100.0f) : 0.0f;
  if (!c->IsDone()) return false;
  const HTTPClient_Status st = c->GetStatus();
  const int code = c->GetResponseNum();
  if (st == httpstatus_Done && code >= 200 && code <= 299) {
    drop_transfer();
    return true;
  }
  char what[120];
  if (st == httpstatus_Error && !c->GetFailure().empty())
    std::snprintf(what, sizeof what, "the download failed: %s", c->GetFailure().c_str());
  else if (st == httpstatus_Error)
    std::snprintf(what, sizeof what, "the download failed");
  else if (code > 0)
    std::snprintf(what, sizeof what, "the weather server answered %d", code);
  else
    std::snprintf(what, sizeof what, "the weather server could not be reached");
  notice(what, std::string(set.lwf_server) + (code > 0 ? " " + c->GetResponseName() : std::string()));
  drop_transfer();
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
