// Air traffic control: the module state, the request codes and the phrase
// builders every transmission is made of.
#include "simulator/world/atc.h"

#include <cmath>
#include <cstring>

#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/world/atc_util.h"

// Turns numbers and simulator state into the words of a radio call, mostly by appending one spoken
// element at a time to the caller's string. Random elements go through draw, spaced digits through
// digit, and letters through get_phonetic. start_command_string with us set overwrites the string,
// so it has to run before the app_ builders. In the other direction, request_code and
// facility_name take a pilot's text apart.
atc_module_state atc_mod;

void reset_atc_module() { atc_mod = atc_module_state(); }

namespace atc_util {

// The product is widened to long long before multiplying so it can't overflow, and dividing by one
// more than the maximum keeps the result in 0..n-1: draw(8) gives 0..7.
int draw(int n) { return (int)((long long)HL_rand() * n / (HL_RAND_MAX + 1)); }

double rand01() { return HL_rand() / (double)HL_RAND_MAX; }

int cut(double v) {
  // Only NaN differs from itself, and it becomes 0. The limits below come before the cast because
  // converting an out-of-range double to int is undefined.
  if (!(v == v)) return 0;
  if (v > 2.0e9) return 2000000000;
  if (v < -2.0e9) return -2000000000;
  return (int)v;
}

int round_away(double v) { return cut(v < 0.0 ? v - 0.5 : v + 0.5); }

// fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
// enough: 350 becomes -10. Both 180 and -180 stay as they are.
float wrap180(float d) {
  if (!std::isfinite(d)) return 0.0f;
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

std::string int_text(int v) {
  std::string s;
  int_to_str(v, s, 0);
  return s;
}

}  // namespace atc_util

using namespace atc_util;

namespace {

char digit(int v) { return (v >= 0 && v <= 9) ? (char)('0' + v) : '0'; }

const char* const kPhoneticDigits[10] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "niner"};
const char* const kPhoneticLetters[26] = {
    "alpha",   "bravo",  "charlie", "delta",  "echo",    "foxtrot", "golf",
    "hotel",   "india",  "juliet",  "kilo",   "leema",   "mike",    "november",
    "oscar",   "papa",   "quebec",  "romeo",  "sierra",  "tango",   "uniform",
    "victor",  "whiskey", "x ray",  "yankee", "zooloo"};

// The project's own type names, from light singles through twins and
// business aircraft to airliners; low traffic draws 0..17, high 11..25.
const char* const kPlaneTypes[26] = {
    "Larkspur 2",       "Larkspur 4",      "Meadowlark",      "Meadowlark Sport",
    "Meadowlark Retract", "Stormbird Twin", "Wren",           "Wren Retract",
    "Swiftwing",        "Kestrel Kit",     "Lancer Kit",      "Tern Twin",
    "Heron Twin",       "Heron Six",       "Heron Eight",     "Northstar Turboprop",
    "Canard Twin",      "Gullwing Turboprop", "Dartjet 30",   "Dartjet 50",
    "Dartjet 70",       "Skyliner 3",      "Skyliner 2",      "Skyliner 5",
    "Skyliner 6",       "Widebody 3"};

struct request_row {
  const char* prefix;
  int code;
};
const request_row kRequests[] = {
    {"request VEC", 3}, {"request LAN", 4}, {"request ILS", 5}, {"request LOC", 6},
    {"request PAR", 7}, {"request TAX", 8}, {"request TAK", 9}, {"WIN", 10},
    {"ALT", 11},        {"MIS", 12},        {"DEC", 13},        {"CAR", 14},
    {"FRI", 15},        {"TAN", 16},        {"BRI", 17},        {"DIM", 18}};

void app_digits3(std::string* input, int v) {
  *input += digit(v / 100);
  *input += ' ';
  *input += digit(v / 10 % 10);
  *input += ' ';
  *input += digit(v % 10);
}

}  // namespace

int request_code(const std::string& text) {
  for (const request_row& r : kRequests) {
    const size_t n = std::strlen(r.prefix);
    if (text.size() >= n && text.compare(0, n, r.prefix) == 0) return r.code;
  }
  return 19;
}

std::string facility_name(const std::string& text) {
  // The 11 characters are "request " plus three letters. A blank after them stays in the result,
  // so "request LAN X" gives " X".
  return text.size() > 11 ? text.substr(11) : std::string();
}

std::string callsign_from_file_name(const std::string& file) {
  std::string name = file;
  if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  const size_t blank = name.find(' ');
  if (blank != std::string::npos) name.resize(blank);
  return name;
}

void get_phonetic(char w, std::string* input) {
  if (w >= '0' && w <= '9') *input = kPhoneticDigits[w - '0'];
  if (w >= 'A' && w <= 'Z') *input = kPhoneticLetters[w - 'A'];
}

void app_rand_plane(std::string* input, float z) {
  // The draws are tied to the order and size of kPlaneTypes: 11 + draw(15) ends at 25, its last
  // index.
  const int i = z < 10000.0f ? draw(18) : 11 + draw(15);
  *input += kPlaneTypes[i];
}

void app_freq(std::string* input, int f1, int f2) {
  app_digits3(input, f1);
  *input += " point ";
  *input += digit(f2 / 10);
  *input += ' ';
  *input += digit(f2 % 10);
}

void app_squawk(std::string* input) {
  for (int k = 0; k < 4; k++) {
    if (k) *input += ' ';
    *input += digit(draw(8));
  }
}

void app_current_rway_string(std::string* input, int apt_wrl_use, int check_lwf) {
  if (apt_wrl_use < 0 || apt_wrl_use >= (int)vec_apt.size() || vec_apt[apt_wrl_use].rwy.empty())
    return;
  int rwy = 0, direction = 1, ils_found = 0, ils = 0;
  get_active_rway(apt_wrl_use, &rwy, &direction, &ils_found, &ils, check_lwf);
  std::string raw1, raw2;
  get_rway_strings(apt_wrl_use, rwy, &raw1, &raw2);
  *input += "runway ";
  *input += (direction == -1 ? raw2 : raw1).substr(0, 3);
  // The side is read from raw1 in both directions and mirrored for the reciprocal end: an 'L'
  // there with direction -1 is spoken as right. A string too short to hold a side adds none.
  const char side = raw1.size() > 4 ? raw1[4] : ' ';
  if (side == 'L') *input += direction == 1 ? " left" : " right";
  if (side == 'C') *input += " center";
  if (side == 'R') *input += direction == 1 ? " right" : " left";
}

void app_heading_string(std::string* input, int h, int hownear) {
  h %= 360;
  if (h < 0) h += 360;
  if (hownear < 1) hownear = 1;
  // Rounds to the nearest step, then turns 0 into 360: with hownear 10, an h of -7 becomes 353 and
  // then 350, while 357 and 4 both end as 360.
  int r = hownear * round_away((double)h / hownear);
  if (r == 0) r = 360;
  app_digits3(input, r);
}

void app_altimeter_string(std::string* input, float baro_inhg) {
  if (con.metric_press) {
    *input += "area QNH " + int_text(round_away((double)baro_inhg * con.hg_tomil));
  } else {
    *input += "altimeter " + int_text(round_away((double)baro_inhg * 100.0));
  }
}

void app_wind_string(std::string* input, int wnd_dir, int wnd_spd, int shr_dir, int shr_spd) {
  // The calm and light tests use wind plus shear, so wind 2 with shear 7 still gets the full
  // phrase, "at 2" and "gust 9".
  const int s = wnd_spd + shr_spd;
  if (s < 1) {
    *input += "Wind calm";
    return;
  }
  if (s < 5) {
    *input += "Wind light and variable";
    return;
  }
  if (shr_spd > 5) *input += "Wind shear alert. ";
  *input += "Wind ";
  app_heading_string(input, wnd_dir, 10);
  *input += " at " + int_text(wnd_spd);
  if (shr_dir > 10) {
    *input += " variable ";
    app_heading_string(input, wnd_dir - shr_dir, 10);
    *input += " to ";
    app_heading_string(input, wnd_dir + shr_dir, 10);
  }
  if (shr_spd >= 6) *input += " gust " + int_text(s);
}

void start_command_string(std::string* input, int us) {
  std::string reg;
  // strnlen bounds the copy by the array size, so a callsign that fills the array without a
  // terminating null isn't read past its end.
  if (us) {
    *input = std::string(atc.callsign_for_us, strnlen(atc.callsign_for_us, sizeof atc.callsign_for_us));
    *input += ' ';
    reg.assign(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum));
  } else {
    for (int k = 0; k < 3; k++) reg += code_to_char(1 + draw(10));
    reg += code_to_char(1 + draw(36));
    reg += code_to_char(11 + draw(26));
  }
  // Starts at 1, so the first character of the registration isn't spoken: "N12A" gives "one two
  // alpha ". A character get_phonetic doesn't know leaves word empty and is skipped, which avoids
  // a double blank.
  for (size_t k = 1; k < reg.size(); k++) {
    std::string word;
    get_phonetic(reg[k], &word);
    if (word.empty()) continue;
    *input += word + ' ';
  }
}

