// The radio receivers of the user's aircraft: every pass each receiver is
// cleared and tuned afresh from the stations on its frequency near the
// aircraft, then the needles, bearings, DME readings and the GPS course are
// worked out from the region-frame positions of what was received.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/flight/world_step.h"
#include "simulator/io/sound.h"
#include "simulator/ui/set_struct.h"

namespace {

// Failure slots of the receivers' parts.
constexpr int kFailNav1 = 9, kFailNav2 = 10, kFailAdf1 = 11, kFailAdf2 = 12, kFailGps = 13, kFailDme = 14,
              kFailLoc = 15, kFailGls = 16;
constexpr int kFailed = 6;
// Marker beacons are indexed under this frequency.
constexpr int32_t kMarkerFrq = 0;
// A station farther than this in latitude or longitude is never received.
constexpr float kBoxDeg = 5.0f;
// A later station replaces an earlier one of the same kind unless the earlier
// one is this much nearer (degrees squared).
constexpr float kKeepMargin = 0.2f;
constexpr float kNoStation = 999.0f;
constexpr float kRad = 57.2957795f;

struct receiver_state {
  float sqr_minrange_locvor[6], sqr_minrange_slo[6], sqr_minrange_dme[6], sqr_minrange_adf[6];
  int got_any_course[6];
  float o_dme_dist[6];
  int in_the_pipe;
  int o_type = -1, o_indx = -1, o_lat = -1, o_lon = -1;  // what the GPS course was last set for
};
receiver_state r;
// The stations of one frequency in the box around the aircraft, by index.
std::vector<int32_t> candidates;

bool failed(int slot) { return flt[0].fail_stat[slot] == kFailed; }
bool powered() { return set.avionics != 0 && tot_volt_avail() > 0.1f; }
float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }
// The longitude difference the short way round.
float dlon_of(double lon, float station_lon) { return (float)dobwrap(lon - (double)station_lon, -180.0, 180.0); }
// First-order lags never overshoot and never run backward.
float lag_k(float k) { return fltlim(k, 0.0f, 1.0f); }
// Float to int toward zero, saturating; NaN gives 0.
int trunc_int(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return (int)v;
}

// The stations of each tuned frequency, sorted by latitude, so that a pass
// looks only at the band of latitudes around the aircraft. The lists are
// built when a frequency is first tuned and dropped whenever the database
// or its index is replaced (their sizes, places or sampled contents change).
struct station {
  float lat, lon;
  int32_t idx;
};
struct database_mark {
  size_t nav_count = 0, hash_count = 0, buckets = 0;
  const vec_nav_struct* data = nullptr;
  uint32_t sample = 0;
  bool operator==(const database_mark&) const = default;
};
std::unordered_map<int32_t, std::vector<station>> by_frequency;
database_mark cached_for;

database_mark mark_of_database() {
  database_mark m;
  m.nav_count = vec_nav.size();
  m.hash_count = nav_hash.size();
  m.buckets = nav_hash.bucket_count();
  m.data = vec_nav.data();
  // Sixteen records spread over the database stand for its contents.
  uint32_t h = 2166136261u;
  for (size_t k = 0; k < 16 && m.nav_count > 0; k++) {
    const vec_nav_struct& n = vec_nav[k * (m.nav_count - 1) / 15];
    uint32_t w[4];
    std::memcpy(&w[0], &n.lat, 4);
    std::memcpy(&w[1], &n.lon, 4);
    w[2] = (uint32_t)n.frq;
    w[3] = (uint32_t)n.type;
    for (uint32_t v : w) h = (h ^ v) * 16777619u;
  }
  m.sample = h;
  return m;
}

const std::vector<station>& stations_on(int32_t frq) {
  const database_mark now = mark_of_database();
  if (!(now == cached_for)) {
    by_frequency.clear();
    cached_for = now;
  }
  auto found = by_frequency.find(frq);
  if (found != by_frequency.end()) return found->second;
  std::vector<station>& list = by_frequency[frq];
  const auto range = nav_hash.equal_range(frq);
  for (auto it = range.first; it != range.second; ++it) {
    const int32_t i = it->second;
    if (i < 0 || i >= (int32_t)vec_nav.size()) continue;
    list.push_back({vec_nav[(size_t)i].lat, vec_nav[(size_t)i].lon, i});
  }
  std::sort(list.begin(), list.end(), [](const station& a, const station& b) {
    return a.lat < b.lat || (a.lat == b.lat && a.idx < b.idx);
  });
  return list;
}

// Fills `candidates` with the stations on frq whose latitude and longitude
// lie within the box around the aircraft, in vec_nav order, so that which
// of two close stations is received never depends on the hash's order.
void gather(int32_t frq) {
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  candidates.clear();
  const std::vector<station>& list = stations_on(frq);
  // A little wider than the box, so float rounding loses no station at its edge.
  const float from = (float)(lat - kBoxDeg) - 0.01f;
  auto it = std::lower_bound(list.begin(), list.end(), from,
                             [](const station& s, float v) { return s.lat < v; });
  for (; it != list.end() && (double)it->lat <= lat + kBoxDeg + 0.01; ++it)
    if (std::fabs(lat - (double)it->lat) <= kBoxDeg && std::fabs(dlon_of(lon, it->lon)) <= kBoxDeg)
      candidates.push_back(it->idx);
  std::sort(candidates.begin(), candidates.end());
}

float sqr_dist_deg(const vec_nav_struct& n) {
  const float dlat = (float)(flt[0].dob_lat - (double)n.lat);
  const float dlon = dlon_of(flt[0].dob_lon, n.lon);
  return dlat * dlat + dlon * dlon;
}

// In range, and not beaten by a station of the same kind already taken;
// passing moves the kind's minimum to this station at once.
bool range_ok(float d2, float sqr_range_deg, float* minimum) {
  if (d2 < sqr_range_deg && d2 < *minimum + kKeepMargin) {
    *minimum = d2;
    return true;
  }
  return false;
}

void copy_id(int w, const vec_nav_struct& n) {
  std::memcpy(nav.nav_id[w], n.nav_id, 5);
  nav.nav_id[w][5] = 0;
}

// Heading (whole degrees) and angle of a glide slope's packed code:
// 100,000 x angle + heading.
void unpack_glide(float code, int* heading, float* angle) {
  const int v = intround(code);
  *heading = v % 1000;
  *angle = (float)(v / 1000) * 0.01f;
}

void needles(int w) {
  const flt_struct& f = flt[0];
  float hd = 0.0f, vd = 0.0f;
  const int t = nav.type[w];
  if (powered() && (t == 3 || t == 4 || t == 5)) {
    const float dx = nav.X_nav[w] - (float)f.dob_x, dz = nav.Z_nav[w] - (float)f.dob_z;
    float del = wrap180(std::atan2(dx, -dz) * kRad - nav.course_true[w]);
    float vdeg = 0.0f;
    if (del >= -90.0f && del <= 90.0f) {
      if (t == 4) {
        const float horiz = pythag(nav.X_gs[w] - (float)f.dob_x, nav.Z_gs[w] - (float)f.dob_z);
        vdeg = std::atan2((float)(f.dob_ele - (double)nav.h_gs[w]), horiz) * kRad - nav.slope[w];
      }
      nav.ntf[w] = 1;
    } else {
      nav.ntf[w] = (t == 3) ? 2 : 1;
      del = -wrap180(del + 180.0f);
    }
    hd = fltlim(del / 3.0f * 2.5f, -2.5f, 2.5f);
    if (t == 4 || t == 5) vd = fltlim(vdeg / 0.7f * 2.5f, -2.5f, 2.5f);

    // The glide-slope callout: armed when established within 10 nm and
    // descending, it calls out below the path between 50 and 1,000 ft.
    if (t == 4 && nav.HSIsel == w && (veh[0].warn1_EQ || veh[0].warn2_EQ) && set.warn_bb) {
      const float hdiff = std::fabs(wrap180(f.psi - nav.course_true[w]));
      if (std::fabs(del) < 2.5f && std::fabs(vdeg) < 2.5f && hdiff < 10.0f && f.vvi_ind_fpm < -100.0f &&
          std::sqrt(dx * dx + dz * dz) < 10.0f * con.nmtomtrs)
        r.in_the_pipe = 1;
      if (f.vvi_ind_fpm > 1000.0f || f.onground_any || hdiff > 45.0f) r.in_the_pipe = 0;
      const float agl_ft = f.y_agl_mtr * con.mtrstoft;
      if (r.in_the_pipe && agl_ft > 50.0f && agl_ft < 1000.0f && vdeg < -1.0f && mnw.puff05)
        SOUND_play_buffer(48, 1.0f, 1.0f);
    }
  }
  const float k = lag_k(mnw.prd_FM);
  nav.hdef_dot[w] = (1.0f - k) * nav.hdef_dot[w] + k * hd;
  nav.vdef_dot[w] = (1.0f - k) * nav.vdef_dot[w] + k * vd;
}

}  // namespace

void handle_nav(int w) {
  if (w < 0 || w > 5) return;
  const flt_struct& f = flt[0];
  gather(nav.Nfreq[w]);
  for (const int32_t i : candidates) {
    const vec_nav_struct& n = vec_nav[(size_t)i];
    double px, py, pz;
    xdob_xyz_with_latlonel(&px, &py, &pz, n.lat, n.lon, n.h);
    const float d2 = sqr_dist_deg(n);

    // VOR and localiser: every station on the frequency moves this minimum.
    if (range_ok(d2, n.sqr_range_deg, &r.sqr_minrange_locvor[w])) {
      const bool loc = (n.type == 4 || n.type == 5) && !failed(kFailLoc);
      if (n.type == 3 || loc) {
        const float crs = z_north_os(n.lat, n.lon) + n.psi_true;
        bool take = true;
        if (loc) {
          // Of the two localisers of a runway the first is taken anyway, a
          // later one only when it points within 90 degrees of the heading.
          take = !r.got_any_course[w] || std::fabs(wrap180(f.psi - crs)) < 90.0f;
          if (take) {
            r.got_any_course[w] = 1;
            nav.course_true[w] = crs;
          }
        } else {
          nav.course_true[w] = crs + nav.OBS_mag[w];
        }
        if (take) {
          nav.type[w] = n.type;
          nav.X_nav[w] = (float)px;
          nav.Y_nav[w] = (float)py;
          nav.Z_nav[w] = (float)pz;
          copy_id(w, n);
        }
      }
    }

    // Glide slope, on the approach side of its antenna only.
    if (!failed(kFailLoc) && !failed(kFailGls) && n.type == 6) {
      int heading;
      float angle;
      unpack_glide(n.psi_true, &heading, &angle);
      const float brg = (float)(std::atan2(px - f.dob_x, f.dob_z - pz) * 57.29577951308232);
      const float rel = wrap180(brg - (float)heading);
      if (rel >= -90.0f && rel <= 90.0f && range_ok(d2, n.sqr_range_deg, &r.sqr_minrange_slo[w])) {
        nav.type[w] = 4;
        nav.X_gs[w] = (float)px;
        nav.Y_gs[w] = (float)py;
        nav.Z_gs[w] = (float)pz;
        nav.h_gs[w] = n.h;
        nav.slope[w] = angle;
      }
    }

    // DME.
    if (!failed(kFailDme) && n.type == 12 && range_ok(d2, n.sqr_range_deg, &r.sqr_minrange_dme[w])) {
      if (nav.type[w] == 0) nav.type[w] = 12;
      nav.has_dme[w] = 1;
      nav.X_dme[w] = (float)px;
      nav.Y_dme[w] = (float)py;
      nav.Z_dme[w] = (float)pz;
      nav.dme_offset[w] = n.psi_true;
      copy_id(w, n);
    }
  }
  if ((w == 0 || w == 1) && !net.getting_nav_NC) needles(w);
}

void handle_adf(int w) {
  if (w < 0 || w > 5) return;
  gather(nav.Nfreq[w]);
  for (const int32_t i : candidates) {
    const vec_nav_struct& n = vec_nav[(size_t)i];
    if (!range_ok(sqr_dist_deg(n), n.sqr_range_deg, &r.sqr_minrange_adf[w])) continue;
    double px, py, pz;
    xdob_xyz_with_latlonel(&px, &py, &pz, n.lat, n.lon, n.h);
    nav.type[w] = 2;
    nav.ntf[w] = 1;
    copy_id(w, n);
    nav.X_nav[w] = (float)px;
    nav.Y_nav[w] = (float)py;
    nav.Z_nav[w] = (float)pz;
  }
}

void RADIO_markers() {
  const flt_struct& f = flt[0];
  nav.ovr_OM = nav.ovr_MM = nav.ovr_IM = 0;
  if (f.onground_any) return;
  gather(kMarkerFrq);
  for (const int32_t i : candidates) {
    const vec_nav_struct& n = vec_nav[(size_t)i];
    if (!n.inreg) continue;
    const float dlat = (float)std::fabs(f.dob_lat - (double)n.lat);
    const float dlon = std::fabs(dlon_of(f.dob_lon, n.lon));
    if (n.type == 7 && dlat < 0.008f && dlon < 0.008f) nav.ovr_OM = 1;
    if (n.type == 8 && dlat < 0.004f && dlon < 0.004f) nav.ovr_MM = 1;
    if (n.type == 9 && dlat < 0.002f && dlon < 0.002f) nav.ovr_IM = 1;
  }
}

void RADIO_tune_all() {
  for (int w : {0, 1, 2, 3, 5}) {
    nav.type[w] = nav.ntf[w] = nav.has_dme[w] = 0;
    nav.dme_offset[w] = 0.0f;
    r.sqr_minrange_locvor[w] = r.sqr_minrange_slo[w] = r.sqr_minrange_dme[w] = r.sqr_minrange_adf[w] =
        kNoStation;
    r.got_any_course[w] = 0;
  }
  if (!failed(kFailNav1)) handle_nav(0);
  if (!failed(kFailNav2)) handle_nav(1);
  if (!failed(kFailAdf1)) handle_adf(2);
  if (!failed(kFailAdf2)) handle_adf(3);
  if (!failed(kFailDme)) handle_nav(5);
}

void RADIO_gps() {
  if (net.getting_nav_GPS || failed(kFailGps)) return;
  const flt_struct& f = flt[0];
  const int idx = nav.gps_use_index;
  float lat = 0.0f, lon = 0.0f;
  auto in = [idx](size_t size) { return idx >= 0 && (size_t)idx < size; };
  switch (nav.gps_type) {
    case 2:
    case 3:
      if (in(vec_nav.size())) lat = vec_nav[(size_t)idx].lat, lon = vec_nav[(size_t)idx].lon;
      break;
    case 11:
      if (in(vec_fix.size())) lat = vec_fix[(size_t)idx].lat, lon = vec_fix[(size_t)idx].lon;
      break;
    case 1:
      if (in(vec_apt.size())) {
        const vec_apt_struct& a = vec_apt[(size_t)idx];
        if (a.rwy.empty()) {
          // Nowhere to steer to: no signal.
          nav.ntf[4] = nav.has_dme[4] = 0;
          return;
        }
        lat = a.rwy[0].lat, lon = a.rwy[0].lon;
      }
      break;
    case 13: {
      const int e = intlim(nav.fms_disp_index, 0, 99);
      lat = nav.fms_lat[e], lon = nav.fms_lon[e];
      break;
    }
    default:
      break;
  }

  double px, py, pz;
  xdob_xyz_with_latlonel(&px, &py, &pz, lat, lon, f.dob_ele);
  nav.X_nav[4] = (float)px;
  nav.Y_nav[4] = (float)py;
  nav.Z_nav[4] = (float)pz;

  const double d = 0.017453292519943295;
  const double p1 = f.dob_lat * d, p2 = (double)lat * d;
  double k = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(f.dob_lon * d - (double)lon * d);
  k = std::clamp(k, -1.0, 1.0);
  const float gc = (float)(std::acos(k) / d * 60.0);
  const float ex = (float)(px - f.dob_x), ez = (float)(f.dob_z - pz);
  const float fl = pythag(ex, ez) * con.mtrstonm;

  nav.gps_crnt_course_true = fltwrap(std::atan2(ex, ez) * kRad, 0.0f, 360.0f);
  // Flat up to a mean distance of 10 nm, the great circle from 20 nm.
  nav.dme_dist_nm[4] = interp(10.0f, fl, 20.0f, gc, (fl + gc) * 0.5f, 0);

  const int lat_sou = trunc_int(env.lat_sou), lon_wes = trunc_int(env.lon_wes);
  if (nav.gps_type != r.o_type || idx != r.o_indx || env.lat_sou != (float)r.o_lat ||
      env.lon_wes != (float)r.o_lon || mnw.first_miss_cycle) {
    nav.OBS_mag[4] = nav.gps_crnt_course_true + env.mag_var;
    r.o_type = nav.gps_type;
    r.o_indx = idx;
    r.o_lat = lat_sou;
    r.o_lon = lon_wes;
  }
  nav.course_true[4] = nav.OBS_mag[4] - env.mag_var;
  const float kk = lag_k(mnw.prd_FM);
  const float xtrack = nav.dme_dist_nm[4] * std::sin((nav.gps_crnt_course_true - nav.course_true[4]) / kRad) * 4.0f;
  nav.hdef_dot[4] = fltlim((1.0f - kk) * nav.hdef_dot[4] + kk * xtrack, -2.5f, 2.5f);
  nav.ntf[4] = 1;
  nav.has_dme[4] = 1;
}

void RADIO_bearings() {
  if (!powered()) return;
  const flt_struct& f = flt[0];
  for (int w = 0; w <= 4; w++) {
    const int supplied = (w <= 1) ? net.getting_nav_NC : (w <= 3) ? net.getting_nav_ADF : net.getting_nav_GPS;
    if (!nav.ntf[w] || supplied) continue;
    nav.rel_bearing[w] =
        wrap180(std::atan2(nav.X_nav[w] - (float)f.dob_x, (float)f.dob_z - nav.Z_nav[w]) * kRad - f.psi);
  }
  if (net.getting_nav_ADF) return;
  for (int w = 2; w <= 3; w++) {
    if (nav.type[w] == 0) {
      nav.rel_bearing[w] = 90.0f;
      continue;
    }
    // Bank and pitch bend the needle toward the wing.
    const float rb = nav.rel_bearing[w] / kRad;
    nav.rel_bearing[w] = wrap180(std::atan2(f.cos_phi * std::sin(rb), f.cos_the * std::cos(rb)) * kRad);
  }
}

void RADIO_dme() {
  const flt_struct& f = flt[0];
  const float p = mnw.prd_FM;
  if (!(p > 0.0f)) return;  // no time passed: the readings stand
  const float k = lag_k(p);
  for (int w : {0, 1, 2, 3, 5}) {
    if (!nav.has_dme[w]) continue;
    const double dx = f.dob_x - nav.X_dme[w], dy = f.dob_y - nav.Y_dme[w], dz = f.dob_z - nav.Z_dme[w];
    const float s = (float)std::sqrt(dx * dx + dy * dy + dz * dz);
    const float o = r.o_dme_dist[w];
    nav.dme_dist_nm[w] = fltlim((1.0f - k) * o + k * (s * con.mtrstonm - nav.dme_offset[w]), 0.0f, 999.0f);
    nav.dme_sped[w] = fltlim(std::fabs(nav.dme_dist_nm[w] - o) / p * 3600.0f, 0.0f, 999.0f);
    nav.dme_time[w] = fltlim(nav.dme_dist_nm[w] / fltlim(nav.dme_sped[w], 1.0f, 99999.9f) * 60.0f, 0.0f, 999.0f);
    r.o_dme_dist[w] = nav.dme_dist_nm[w];
  }
}

void RADIO_transponder() {
  const float p = mnw.prd_FM;
  set.tran_wink_time_left -= p;
  if (set.tran_mode == 0) set.tran_wink_time_left = 0.0f;
  if (set.tran_wink_time_left < 0.0f) {
    set.tran_ID = 0;
    // About one reply a second, each up to half a second long.
    if (flt_rand(0.0f, 1.0f) < p) set.tran_wink_time_left = flt_rand(0.0f, 0.5f);
  }
  const float k = lag_k(4.0f * p);
  set.tran_alpha = (1.0f - k) * set.tran_alpha + k * (set.tran_wink_time_left > 0.0f ? 1.0f : 0.0f);
}

void RADIO_reset_receivers() {
  r = receiver_state();
  candidates.clear();
  by_frequency.clear();
  cached_for = database_mark();
}
