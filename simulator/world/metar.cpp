#include "simulator/world/metar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

namespace {

constexpr int kLineMax = 499;  // characters of a line; longer lines are no reports
constexpr int kGroupsMax = 40;
constexpr int kBlock = 4096;

// The line being gathered from the file, across block boundaries.
struct line_buf {
  char c[kLineMax + 1];
  int len = 0;
  bool too_long = false;
};

// The report chosen so far.
struct nearest {
  float min_sqr_dis = 99999.0f;
  int apt_used = -1;
  float h_report = 0.0f;
  char wxr[kLineMax + 1] = {0};
  int wxr_len = 0;
  int wxr_body = 0;  // where the groups after the station identifier begin
};

bool is_prefix(const char* s, int len, const char* word) {
  const int n = (int)std::strlen(word);
  return len >= n && std::memcmp(s, word, (size_t)n) == 0;
}

// One line of the file: taken when it is a report of an airport of the
// database that lies nearer to the position than the report taken so far.
void examine(const line_buf& line, float lat_des, float lon_des, nearest* best) {
  if (line.too_long || line.len < 11) return;
  const char* s = line.c;
  const int os = (is_prefix(s, line.len, "METAR") || is_prefix(s, line.len, "SPECI")) ? 6 : 0;
  if (os + 4 >= line.len || is_space(s[os]) || !is_space(s[os + 4])) return;

  const unsigned char* k = (const unsigned char*)s + os;
  const int32_t key = (int32_t)((uint32_t)k[0] | ((uint32_t)k[1] << 8) | ((uint32_t)k[2] << 16) |
                                ((uint32_t)k[3] << 24));
  // Looked up, never entered: a station the database does not know is no report.
  const auto found = apt_hash.find(key);
  if (found == apt_hash.end()) return;
  const int idx = found->second;
  if (idx < 0 || idx >= (int)vec_apt.size()) return;
  apt_wrl = idx;
  const vec_apt_struct& apt = vec_apt[(size_t)idx];
  // The first runway stands for the airport; without one it has no place.
  if (apt.rwy.empty()) return;

  const float d_lat = lat_des - apt.rwy[0].lat;
  const float d_lon = lon_des - apt.rwy[0].lon;
  const float sqr_dis = d_lat * d_lat + d_lon * d_lon;
  if (!(flt_abs(d_lat) < 1.0f && flt_abs(d_lon) < 1.0f && sqr_dis < best->min_sqr_dis)) return;
  best->min_sqr_dis = sqr_dis;
  best->apt_used = idx;
  best->h_report = apt.h;
  std::memcpy(best->wxr, s, (size_t)line.len);
  best->wxr[line.len] = 0;
  best->wxr_len = line.len;
  best->wxr_body = os + 5;
}

// Reads the whole file; false when it cannot be opened.
bool find_nearest(float lat_des, float lon_des, nearest* best) {
  std::string path = app_path + "metar.lwf";
  set_dir_chars(path);
  std::string found = OS_find_path(path);
  std::FILE* f = std::fopen(found.empty() ? path.c_str() : found.c_str(), "rb");
  if (!f) return false;

  char block[kBlock];
  line_buf line;
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) {
    // Each stretch up to a line end is copied whole: what does not fit in
    // the line makes it too long.
    for (size_t i = 0; i < n;) {
      size_t end = i;
      while (end < n && block[end] != '\r' && block[end] != '\n') end++;
      const size_t take = std::min(end - i, (size_t)(kLineMax - line.len));
      std::memcpy(line.c + line.len, block + i, take);
      line.len += (int)take;
      if (end - i > take) line.too_long = true;
      if (end == n) break;
      examine(line, lat_des, lon_des, best);
      line.len = 0;
      line.too_long = false;
      i = end + 1;
    }
  }
  // The last line counts without a line end after it.
  examine(line, lat_des, lon_des, best);
  std::fclose(f);
  return true;
}

// One group of the report: its characters and length.
struct group {
  const char* s;
  int L;
  char c(int k) const { return (k >= 0 && k < L) ? s[k] : 0; }
  int d(int k) const { return chr_to_int(c(k)); }
  bool digit(int k) const { return chr_is_int(c(k)) != 0; }
  bool is(const char* word) const {
    return (int)std::strlen(word) == L && std::memcmp(s, word, (size_t)L) == 0;
  }
  bool ends(const char* word) const {
    const int n = (int)std::strlen(word);
    return L >= n && std::memcmp(s + L - n, word, (size_t)n) == 0;
  }
  bool begins(const char* word) const {
    const int n = (int)std::strlen(word);
    return L >= n && std::memcmp(s, word, (size_t)n) == 0;
  }
  // Characters from..to-1 all digits (and at least one).
  bool digits(int from, int to) const {
    if (from >= to) return false;
    for (int k = from; k < to; k++)
      if (!digit(k)) return false;
    return true;
  }
  // Every character a digit, '-' or '+' (the empty group too).
  bool int_like(int from) const {
    for (int k = from; k < L; k++)
      if (!chr_is_int(s[k]) && s[k] != '-' && s[k] != '+') return false;
    return true;
  }
};

// Weather codes that bring precipitation or convective weather, with the
// class the simulator gives them: 1 precipitation, 2 convective weather.
struct weather_code {
  const char* code;
  int obs_vis;
};
constexpr weather_code kWeather[] = {{"DZ", 1}, {"RA", 1}, {"SG", 1}, {"SN", 1},
                                     {"GS", 2}, {"GR", 2}, {"SQ", 2}, {"TS", 2}};
// Every two-letter code a present-weather group may hold: the descriptors,
// then the phenomena.
constexpr const char* kWeatherLetters[] = {
    "MI", "BC", "PR", "DR", "BL", "SH", "TS", "FZ", "DZ", "RA", "SN", "SG", "IC", "PL", "GR",
    "GS", "UP", "BR", "FG", "FU", "VA", "DU", "SA", "HZ", "PY", "PO", "SQ", "FC", "SS", "DS"};

// A digit run of 2 or 3 from p: its value, and p moved past it; -1 otherwise.
int speed_at(const group& g, int* p) {
  int n = 0, v = 0;
  while (n < 3 && g.digit(*p + n)) v = v * 10 + g.d(*p + n++);
  if (n < 2) return -1;
  *p += n;
  return v;
}

// The unit a wind group ends in: its length and knots per unit; 0 when the
// group ends in none of them.
int wind_unit(const group& g, float* to_kts) {
  if (g.ends("KT")) {
    *to_kts = 1.0f;
    return 2;
  }
  if (g.ends("MPS")) {
    *to_kts = 3600.0f / 1852.0f;
    return 3;
  }
  if (g.ends("KMH")) {
    *to_kts = 1000.0f / 1852.0f;
    return 3;
  }
  return 0;
}

// Wind: direction (three digits or VRB), speed, gust, then the unit; speeds
// in metres per second or kilometres per hour come out as whole knots, as
// a wind in knots is reported. False when the group does not hold its digits.
bool parse_wind(const group& g, int unit_len, float to_kts, float* dir, float* spd, float* gus) {
  const bool vrb = g.begins("VRB");
  if (!vrb && !g.digits(0, 3)) return false;
  int p = 3;
  const int speed = speed_at(g, &p);
  if (speed < 0) return false;
  int gust = -1;
  if (g.c(p) == 'G') {
    p++;
    gust = speed_at(g, &p);
    if (gust < 0) return false;
  }
  if (p != g.L - unit_len) return false;
  const int speed_kts = intround((float)speed * to_kts);
  *dir = vrb ? (float)HL_rand() * 360.0f / 32767.0f : (float)(g.d(0) * 100 + g.d(1) * 10 + g.d(2));
  *spd = (float)speed_kts;
  *gus = gust < 0 ? 0.0f : (float)(intround((float)gust * to_kts) - speed_kts);
  return true;
}

// Wind shear "WShhh/dddffKT": the shear speed, or -1.
int parse_shear(const group& g) {
  if (!g.digits(2, 5) || !g.digits(6, 9) || !g.ends("KT")) return -1;
  int p = 9;
  const int s = speed_at(g, &p);
  return (s >= 0 && p == g.L - 2) ? s : -1;
}

// The number in characters from..to-1: 1 to 3 digits; -1 otherwise.
int number(const group& g, int from, int to) {
  if (to - from < 1 || to - from > 3 || !g.digits(from, to)) return -1;
  int v = 0;
  for (int k = from; k < to; k++) v = v * 10 + g.d(k);
  return v;
}

// Statute miles: "10SM", "1/2SM", "M1/4SM" (less than a quarter: a
// quarter), "P6SM" (more than six: six), and a whole number in the group
// before ("1 1/2SM"). -1 when the group holds no such value.
float parse_statute_miles(const group& g, const group* before) {
  const int a = (g.c(0) == 'M' || g.c(0) == 'P') ? 1 : 0, b = g.L - 2;
  int k = a;
  while (k < b && g.c(k) != '/') k++;
  if (k == b) return (float)number(g, a, b);
  const int num = number(g, a, k), den = number(g, k + 1, b);
  if (num < 0 || den <= 0) return -1.0f;
  float v = (float)num / (float)den;
  if (a == 0 && before && before->L == 1 && before->digit(0)) v += (float)before->d(0);
  return v;
}

// A visibility in metres: four digits, alone or followed by "NDV" (no
// directional variation) or by a compass direction ("1500SW", the lowest
// visibility and where it lies), or a number of kilometres ("10KM").
enum metric_kind { METRIC_NONE, METRIC_PLAIN, METRIC_DIRECTION };
metric_kind parse_metres(const group& g, int* metres) {
  if (g.L >= 3 && g.L <= 4 && g.ends("KM") && g.digits(0, g.L - 2)) {
    *metres = number(g, 0, g.L - 2) * 1000;
    return METRIC_PLAIN;
  }
  if (g.L < 4 || !g.digits(0, 4)) return METRIC_NONE;
  *metres = g.d(0) * 1000 + g.d(1) * 100 + g.d(2) * 10 + g.d(3);
  if (g.L == 4 || (g.L == 7 && g.ends("NDV"))) return METRIC_PLAIN;
  static constexpr const char* kDirections[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  for (const char* d : kDirections)
    if ((int)std::strlen(d) == g.L - 4 && g.ends(d)) return METRIC_DIRECTION;
  return METRIC_NONE;
}

// A cloud group: kind 3 (few, scattered), 4 (broken) or 5 (overcast and
// vertical visibility) and the base in feet above the station; 0 when the
// group is none, -1 when it is one without a base to place (height "///").
int parse_cloud(const group& g, int* feet, bool* vertical) {
  int kind = 0, p = 3;
  *vertical = false;
  if (g.begins("FEW") || g.begins("SCT")) {
    kind = 3;
  } else if (g.begins("BKN")) {
    kind = 4;
  } else if (g.begins("OVC")) {
    kind = 5;
  } else if (g.begins("VV")) {
    kind = 5;
    p = 2;
    *vertical = true;
  }
  if (!kind) return 0;
  const bool unknown = g.c(p) == '/' && g.c(p + 1) == '/' && g.c(p + 2) == '/';
  if (!unknown && !g.digits(p, p + 3)) return 0;
  // The cloud form after the height: cumulonimbus, towering cumulus, not
  // seen, or (as some countries report it) the cloud's genus, which changes
  // nothing here; the vertical visibility has none.
  static constexpr const char* kForms[] = {"CB", "TCU", "///", "AC", "AS", "CC", "CI",
                                           "CS", "CU",  "NS",  "SC", "ST"};
  const group rest{g.s + p + 3, g.L - p - 3};
  bool form = false;
  for (const char* f : kForms) form = form || rest.is(f);
  if (rest.L && (*vertical || !form)) return 0;
  if (unknown) {
    // The sky hidden to the ground: the layer lies on the airport.
    if (!*vertical) return -1;
    *feet = 0;
    return kind;
  }
  *feet = g.d(p) * 10000 + g.d(p + 1) * 1000 + g.d(p + 2) * 100;
  return kind;
}

// A present-weather group: optional intensity ('-' light, none moderate,
// '+' heavy) or "VC" (in the vicinity), then two-letter codes. False when the
// group is none; *cls is the highest class of its codes (0 when none brings
// precipitation or convective weather, and for weather in the vicinity).
bool parse_weather(const group& g, int* cls, int* den, bool* fog) {
  const int p0 = (g.c(0) == '-' || g.c(0) == '+') ? 1 : 0;
  *den = g.c(0) == '-' ? 1 : g.c(0) == '+' ? 3 : 2;
  const bool vicinity = g.c(p0) == 'V' && g.c(p0 + 1) == 'C';
  const int p = vicinity ? p0 + 2 : p0;
  if (g.L - p < 2 || (g.L - p) % 2 != 0) return false;
  *cls = 0;
  *fog = false;
  for (int k = p; k < g.L; k += 2) {
    const group pair{g.s + k, 2};
    bool known = false;
    for (const char* w : kWeatherLetters) known = known || pair.is(w);
    if (!known) return false;
    for (const weather_code& w : kWeather)
      if (pair.is(w.code)) *cls = intmax2(*cls, w.obs_vis);
    *fog = *fog || pair.is("FG");
  }
  if (vicinity) {
    *cls = 0;
    *fog = false;
  }
  return true;
}

// Groups that end the observed part of a report: the remarks, and the trend
// that forecasts the next two hours ("FM1230", "TL1300", "AT1300" give its
// times).
bool ends_observation(const group& g) {
  if (g.is("RMK") || g.is("TEMPO") || g.is("BECMG") || g.is("NOSIG")) return true;
  return (g.begins("FM") || g.begins("TL") || g.begins("AT")) && g.digits(2, g.L);
}

// Temperature and dew point: tt/tt with an optional 'M' before either.
bool parse_temperature(const group& g, float* t, float* dp) {
  int p = 0;
  auto value = [&](float* out) {
    const bool minus = g.c(p) == 'M';
    if (minus) p++;
    if (!g.digit(p) || !g.digit(p + 1)) return false;
    *out = (float)(g.d(p) * 10 + g.d(p + 1)) * (minus ? -1.0f : 1.0f);
    p += 2;
    return true;
  };
  float tt = 0.0f, dd = 0.0f;
  if (!value(&tt) || g.c(p) != '/') return false;
  p++;
  if (!value(&dd) || p != g.L) return false;
  *t = tt;
  *dp = dd;
  return true;
}

}  // namespace

int find_str(const char* look_for, const char* source_str) {
  const size_t n = std::strlen(look_for), m = std::strlen(source_str);
  if (n > m) return 0;
  for (size_t i = 0; i + n <= m; i++)
    if (std::strncmp(source_str + i, look_for, n) == 0) return 1;
  return 0;
}

int is_space(char test) { return (test == ' ' || (unsigned char)test == 0xCA) ? 1 : 0; }

int get_METAR(float lat_des, float lon_des, float* z_time, int* cld_type, float* cld_base,
              float* cld_tops, float* vis, int* obs_vis, int* obs_den, float* temp_SL,
              float* dewp_SL, float* wnd_dir_mag, float* wnd_spd_kts, float* wnd_gus,
              float* baro_inhg, metar_notes* notes) {
  nearest best;
  if (!find_nearest(lat_des, lon_des, &best) || best.apt_used < 0) return -1;
  const bool briefing = hl_program == PROGRAM_BRIEFING;

  // Cutting into groups at runs of blanks, after the prefix and the station
  // identifier, which count among the 40 groups a report may hold but are
  // never read as weather; groups past the 40th are dropped.
  char part_rep[kGroupsMax][kLineMax + 1];
  group groups[kGroupsMax];
  int count = best.wxr_body > 5 ? 2 : 1;
  const int first = count;
  for (int k = 0; k < first; k++) groups[k] = group{"", 0};
  // An '=' ends the report, right after its last group or apart from it.
  for (int i = best.wxr_body; i < best.wxr_len && count < kGroupsMax && best.wxr[i] != '=';) {
    const char ch = best.wxr[i];
    if (is_space(ch) || ch == 0) {
      i++;
      continue;
    }
    int len = 0;
    while (i < best.wxr_len && !is_space(best.wxr[i]) && best.wxr[i] != 0 && best.wxr[i] != '=')
      part_rep[count][len++] = best.wxr[i++];
    part_rep[count][len] = 0;
    groups[count] = group{part_rep[count], len};
    count++;
  }

  const float no_cloud = 10000.0f * con.fttomtrs;
  int cld_lay = 0;
  auto clear_sky = [&] {
    for (int n = 0; n < 2; n++) {
      cld_type[n] = 0;
      cld_base[n] = cld_tops[n] = no_cloud;
    }
    cld_lay = 0;
  };
  clear_sky();
  *obs_vis = *obs_den = 0;
  metar_notes noted;

  bool wind_seen = false, vis_set = false;
  const char* skipped = nullptr;
  int skipped_len = 0;
  auto skip = [&](const group& g) {
    if (!skipped) {
      skipped = g.s;
      skipped_len = g.L;
    }
  };
  auto set_vis = [&](float metres) {
    *vis = metres;
    vis_set = true;
  };

  // Only the observation is read: the remarks and the trend after it would
  // put forecast or coded-remark values in place of the observed ones.
  for (int i = first; i < count && !ends_observation(groups[i]); i++) {
    const group& g = groups[i];
    const int L = g.L;
    float to_kts = 1.0f;
    int unit_len = 0, metres = 0, feet = 0, cls = 0, den = 0;
    float t = 0.0f, dp = 0.0f;
    bool vertical = false, fog = false;

    if (L == 7 && g.c(6) == 'Z') {
      const int hh = g.d(2) * 10 + g.d(3), mm = g.d(4) * 10 + g.d(5);
      if (g.digits(0, 6) && hh <= 23 && mm <= 59)
        *z_time = (float)(hh * 3600 + mm * 60);
      else
        skip(g);
    } else if (g.begins("WS") && g.c(5) == '/') {
      const int s = parse_shear(g);
      if (s >= 0)
        *wnd_gus = (float)s - *wnd_spd_kts;
      else
        skip(g);
    } else if ((unit_len = wind_unit(g, &to_kts)) != 0) {
      wind_seen = true;
      if (!parse_wind(g, unit_len, to_kts, wnd_dir_mag, wnd_spd_kts, wnd_gus)) skip(g);
    } else if (!wind_seen && (L == 5 || (L == 8 && g.c(5) == 'G')) &&
               parse_wind(g, 0, 1.0f, wnd_dir_mag, wnd_spd_kts, wnd_gus)) {
      // A wind group without its unit ("27015") is read in knots.
      wind_seen = true;
    } else if (g.ends("SM")) {
      const float sm = parse_statute_miles(g, &groups[i - 1]);
      if (sm >= 0.0f)
        set_vis(sm * con.sm_to_nm * con.nmtomtrs);
      else
        skip(g);
    } else if (g.is("CAVOK")) {
      // Visibility 10 km or more, no cloud below 5,000 ft, no weather.
      set_vis(15.0f * con.nmtomtrs);
      clear_sky();
    } else if (const metric_kind mk = parse_metres(g, &metres); mk != METRIC_NONE) {
      // "9999" is 10 km or more; "0000" less than 50 m. Four digits read as
      // a visibility only after the wind, so that a wind group cut short
      // is not one; a lowest visibility with its direction counts only
      // where no prevailing one is given.
      if (metres == 9999)
        set_vis(15.0f * con.nmtomtrs);
      else if (wind_seen && (mk == METRIC_PLAIN || !vis_set))
        set_vis(metres == 0 ? 50.0f : (float)metres);
    } else if (L == 4 && g.int_like(0)) {
      skip(g);
    } else if (g.is("NSC") || g.is("SKC") || g.is("CLR") || g.is("NCD")) {
      clear_sky();
      noted.vv_layer = -1;
    } else if (const int kind = parse_cloud(g, &feet, &vertical); kind != 0) {
      if (kind > 0 && cld_lay < 2) {
        const float height = (float)feet * con.fttomtrs;
        const float base = briefing ? height : best.h_report + height;
        const float depth = briefing ? 152.04f : 914.4f;
        cld_base[cld_lay] = base;
        cld_tops[cld_lay] = fltmax2(cld_tops[cld_lay], base + depth * con.mtrstoft);
        cld_type[cld_lay] = (kind == 3 && base > 5000.0f) ? 1 : kind;
        if (vertical) noted.vv_layer = cld_lay;
        cld_lay++;
      }
    } else if (L == 5 && (g.c(0) == 'A' || g.c(0) == 'Q') && g.int_like(1)) {
      if (!g.digits(1, 5)) {
        skip(g);
      } else if (g.c(0) == 'A') {
        *baro_inhg = (float)(g.d(1) * 10 + g.d(2)) + (float)g.d(3) * 0.1f + (float)g.d(4) * 0.01f;
      } else {
        *baro_inhg = (float)(g.d(1) * 1000 + g.d(2) * 100 + g.d(3) * 10 + g.d(4)) * con.milto_hg;
      }
    } else if (parse_temperature(g, &t, &dp)) {
      *dewp_SL = dp;
      *temp_SL = briefing ? t : t + best.h_report * con.mtrstoft * 0.001f * 2.0f;
    } else if (parse_weather(g, &cls, &den, &fog)) {
      if (cls > 0) {
        *obs_vis = intmax2(*obs_vis, cls);
        *obs_den = intmax2(*obs_den, den);
      }
      noted.fog = noted.fog || fog;
    }
  }
  if (notes) *notes = noted;

  if (skipped && xer) {
    std::fprintf(xer, "metar.lwf: report of %.4s: group \"%.*s\" skipped, it does not read\n",
                 vec_apt[(size_t)best.apt_used].apt_id, skipped_len, skipped);
    std::fflush(xer);
  }
  return best.apt_used;
}
