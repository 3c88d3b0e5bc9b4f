// The flight plan of 100 entries: positions from what was typed, the
// once-a-second pass along the legs, and the hand-over of an entry to the
// GPS receiver.
#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/panel/gps_fms.h"

float dis_to_go_nm = 0.0f;
int ete_hrs = 0, ete_min = 0;
int old_fms_next_index = -1;

namespace {

int clamp_entry(int e) { return intlim(e, 0, FMS_ENTRIES - 1); }

// The identifier of an entry as text: never past its 150 bytes.
std::string idstr_of(int e) {
  return std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], sizeof nav.fms_idstr[e]));
}

// An entry has no position when it sits on (0, 0) or off the globe; the
// legs go over it.
bool has_position(int e) {
  const float lat = nav.fms_lat[e], lon = nav.fms_lon[e];
  if (!std::isfinite(lat) || !std::isfinite(lon)) return false;
  if (std::fabs(lat) > 90.0f || std::fabs(lon) > 180.0f) return false;
  return !(std::fabs(lat) < 0.01f && std::fabs(lon) < 0.01f);
}

// The position text of a latitude/longitude entry: +DD.DD +DDD.DD.
void force_position_layout(char* t) {
  for (int k : {0, 7})
    if (t[k] != '-') t[k] = '+';
  t[3] = t[11] = '.';
  t[6] = ' ';
  t[14] = 0;
  for (int k : {1, 2, 4, 5, 8, 9, 10, 12, 13})
    if (!chr_is_int(t[k])) t[k] = '0';
}

float digit(const char* t, int k) { return (float)(t[k] - '0'); }

// Only one to five decimal digits make an altitude worth handing on.
bool altitude_text(const char* alt, int* feet) {
  const std::size_t n = strnlen(alt, 6);
  if (n < 1 || n > 5) return false;
  for (std::size_t k = 0; k < n; k++)
    if (!chr_is_int(alt[k])) return false;
  *feet = str_to_int(std::string(alt, n));
  return true;
}

}  // namespace

void clear_fms_plan() {
  for (int e = 0; e < FMS_ENTRIES; e++) {
    nav.fms_type[e] = 0;
    std::memset(nav.fms_idstr[e], 0, sizeof nav.fms_idstr[e]);
    std::memset(nav.fms_altstr[e], 0, sizeof nav.fms_altstr[e]);
    nav.fms_lat[e] = nav.fms_lon[e] = 0.0f;
  }
  nav.fms_next_index = 0;
}

void clear_fms_entry(int e) {
  if (e < 0 || e >= FMS_ENTRIES) return;
  nav.fms_type[e] = 0;
  std::memset(nav.fms_idstr[e], 0, sizeof nav.fms_idstr[e]);
  std::memset(nav.fms_idstr[e], ' ', 5);
  std::memset(nav.fms_altstr[e], 0, sizeof nav.fms_altstr[e]);
}

void get_targ_for_index(int index) {
  if (index < 0 || index >= FMS_ENTRIES) return;
  const std::string id = idstr_of(index);
  C_to_C(id.c_str(), nav.nav_id[4]);
  nav.gps_type = nav.fms_type[index];
  nav.gps_use_index = nav.fms_index[index];
}

void resolve_fms_entry(int e, int alt_field) {
  if (e < 0 || e >= FMS_ENTRIES) return;
  const int kind = nav.fms_type[e];
  char* t = nav.fms_idstr[e];
  if (kind == 13 && alt_field == 0) {
    force_position_layout(t);
    const float s_lat = t[0] == '-' ? -1.0f : 1.0f, s_lon = t[7] == '-' ? -1.0f : 1.0f;
    nav.fms_lat[e] = s_lat * (10 * digit(t, 1) + digit(t, 2) + 0.1f * digit(t, 4) + 0.01f * digit(t, 5));
    nav.fms_lon[e] = s_lon * (100 * digit(t, 8) + 10 * digit(t, 9) + digit(t, 10) + 0.1f * digit(t, 12) +
                              0.01f * digit(t, 13));
  } else if (kind != 0) {
    int found = nav.fms_index[e];
    if (get_index_from_id(idstr_of(e), kind, &found, (float)flt[0].dob_lat, (float)flt[0].dob_lon)) {
      nav.fms_index[e] = found;
      if (kind == 1) {
        if (found >= 0 && found < (int)vec_apt.size() && !vec_apt[found].rwy.empty()) {
          nav.fms_lat[e] = vec_apt[found].rwy[0].lat;
          nav.fms_lon[e] = vec_apt[found].rwy[0].lon;
        }
      } else if (kind == 11) {
        if (found >= 0 && found < (int)vec_fix.size()) {
          nav.fms_lat[e] = vec_fix[found].lat;
          nav.fms_lon[e] = vec_fix[found].lon;
        }
      } else if (kind != 13) {
        if (found >= 0 && found < (int)vec_nav.size()) {
          nav.fms_lat[e] = vec_nav[found].lat;
          nav.fms_lon[e] = vec_nav[found].lon;
        }
      }
    }
  }
  if (e == 0) get_targ_for_index(0);
}

float fms_great_circle_nm(float lat1, float lon1, float lat2, float lon2) {
  // Worked in double: near-coincident points leave the arcsine too little
  // room in single precision.
  const double d = (double)con.degtorad;
  const double p1 = lat1 * d, p2 = lat2 * d, dl = (double)(lon1 - lon2) * d;
  double v = std::cos(p2) * std::cos(p1) * std::cos(dl) + std::sin(p2) * std::sin(p1);
  v = v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v);
  return (float)((M_PI / 2.0 - std::asin(v)) * 180.0 * 60.0 / M_PI);
}

float fms_leg_nm(float lat1, float lon1, float lat2, float lon2, float* course_true) {
  const float great = fms_great_circle_nm(lat1, lon1, lat2, lon2);
  double x1, y1, z1, x2, y2, z2;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, lat1, lon1, 0.0);
  xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, 0.0);
  const float dx = (float)(x2 - x1), dz = (float)(z1 - z2);
  const float flat = pythag(dx, dz) * con.mtrstonm;
  if (course_true) *course_true = fltwrap(std::atan2(dx, dz) * con.radtodeg, 0.0f, 360.0f);
  return interp(10.0f, flat, 20.0f, great, (flat + great) * 0.5f, 0);
}

void fms_time_to_go(float nm, float v_msc, int* hrs, int* min) {
  const float v = fltlim(v_msc, 0.01f, 9.9e9f);
  // Held within 99:59 while still a float: a long way at a crawl would not
  // fit an int.
  float sec = nm * con.nmtomtrs / v;
  sec = sec == sec ? fltlim(sec, 0.0f, 359940.0f) : 0.0f;
  const int ete_sec = (int)sec;
  *hrs = ete_sec / 3600;
  *min = ete_sec / 60 - 60 * *hrs;
}

void sequence_fms_plan() {
  dis_to_go_nm = 0.0f;
  const int e1 = clamp_entry(nav.fms_next_index);
  // Each leg starts where the last measured one ended; the first at the aircraft.
  float lat1 = (float)flt[0].dob_lat, lon1 = (float)flt[0].dob_lon;
  for (int e = e1; e <= FMS_ENTRIES - 2; e++) {
    if (!has_position(e)) continue;
    const float lat2 = nav.fms_lat[e], lon2 = nav.fms_lon[e];
    float crs_to_e = 0.0f;
    const float dis_to_e = fms_leg_nm(lat1, lon1, lat2, lon2, &crs_to_e);
    lat1 = lat2;
    lon1 = lon2;
    if (e <= nav.fms_disp_index) dis_to_go_nm += dis_to_e;
    const float del_to_e = fltwrap(flt[0].psi - crs_to_e, -180.0f, 180.0f);
    if (e == nav.fms_next_index && dis_to_e < 10.0f && std::fabs(del_to_e) > 90.0f) {
      nav.fms_next_index = e + 1;
      get_targ_for_index(e + 1);
    }
  }

  const int active = clamp_entry(nav.fms_next_index);
  int feet = 0;
  if (nav.HSIsel == 2 && nav.mode_hnav == 19 && altitude_text(nav.fms_altstr[active], &feet)) {
    nav.alt_hold_ft_dial = (float)feet;
    nav.alt_hold_ft_use = (float)feet;
  }

  fms_time_to_go(dis_to_go_nm, flt[0].V_msc, &ete_hrs, &ete_min);

  if (old_fms_next_index != nav.fms_next_index) {
    old_fms_next_index = nav.fms_next_index;
    nav.fms_disp_index = active;
  }
}
