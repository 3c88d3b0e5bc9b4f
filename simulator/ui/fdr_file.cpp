// The flight-data recorder file reader. The file is outside input: every
// number is held finite and the position on the globe, texts are bounded,
// an aircraft path must stay inside the program folder, and nothing in the
// file can end the program.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hl_log_limit.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/ui/fdr.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

fdr_state fdr;

namespace {

// A column's live field: a float, an int or a double, and for the columns in
// other units the factors from the file's unit and back.
struct column {
  const char* label;
  float* f;
  int* i;
  double* d;
  const float* to_live;
  const float* to_file;
};

column F(const char* l, float* f, const float* in = nullptr, const float* out = nullptr) {
  return {l, f, nullptr, nullptr, in, out};
}
column I(const char* l, int* i) { return {l, nullptr, i, nullptr, nullptr, nullptr}; }
column D(const char* l, double* d, const float* in = nullptr, const float* out = nullptr) {
  return {l, nullptr, nullptr, d, in, out};
}

struct column_table {
  column c[FDR_COLUMNS];
  column_table() {
    int n = 0;
    auto add = [&](column col) { c[n++] = col; };
    add(F(" time secon", &mnw.totl_time));
    add(F(" temp deg C", &con.lcl_T_cel));
    add(D("  lon degre", &flt[0].dob_lon));
    add(D("  lat degre", &flt[0].dob_lat));
    add(D("h msl    ft", &flt[0].dob_ele, &con.fttomtrs, &con.mtrstoft));
    add(F("h rad    ft", &flt[0].y_agl_mtr, &con.fttomtrs, &con.mtrstoft));
    add(F(" ailn ratio", &flt[0].FC_roll));
    add(F(" elev ratio", &flt[0].FC_ptch));
    add(F(" rudd ratio", &flt[0].FC_hdng));
    add(F(" ptch   deg", &flt[0].the));
    add(F(" roll   deg", &flt[0].phi));
    add(F(" hdng   deg", &flt[0].psi));
    add(F("speed  KIAS", &flt[0].v_ind_kts));
    add(F("  VVI ft/mn", &flt[0].vvi_ind_fpm));
    add(F(" mach     #", &flt[0].Mach));
    add(F("  AOA   deg", &flt[0].alpha));
    add(I("stall  warn", &flt[0].stall_warning));
    add(F("flapR ratio", &flt[0].flap_rqst));
    add(F("flapS ratio", &flt[0].flap_rat));
    add(F(" slat ratio", &flt[0].slat_rat));
    add(F(" sbrk ratio", &flt[0].sbrk_rat));
    add(F(" gear handl", &flt[0].gear_handle));
    add(F("Ngear  down", &veh[0].gear_deploy[67]));
    add(F("Lgear  down", &veh[0].gear_deploy[68]));
    add(F("Rgear  down", &veh[0].gear_deploy[69]));
    add(F("OBS-1   deg", &nav.OBS_mag[0]));
    add(F("OBS-2   deg", &nav.OBS_mag[1]));
    add(F("DME-1    nm", &nav.dme_dist_nm[0]));
    add(F("DME-2    nm", &nav.dme_dist_nm[1]));
    add(F("NAV-1 h-def", &nav.hdef_dot[0]));
    add(F("NAV-2 h-def", &nav.hdef_dot[1]));
    add(I("NAV-1 n/t/f", &nav.ntf[0]));
    add(I("NAV-2 n/t/f", &nav.ntf[1]));
    add(F("NAV-1 v-def", &nav.vdef_dot[0]));
    add(F("NAV-2 v-def", &nav.vdef_dot[1]));
    add(I("   OM  over", &nav.ovr_OM));
    add(I("   MM  over", &nav.ovr_MM));
    add(I("   IM  over", &nav.ovr_IM));
    add(I("f-dir   0/1", &nav.mode_fdir));
    add(F("f-dir  ptch", &nav.fd_ptch));
    add(F("f-dir  roll", &nav.fd_roll));
    add(I("ktmac   0/1", &nav.km_is_mach));
    add(I("throt  mode", &nav.mode_thro));
    add(I("  hdg  mode", &nav.mode_hdng));
    add(I("  alt  mode", &nav.mode_alt_));
    add(I(" hnav  mode", &nav.mode_hnav));
    add(I(" vnav  mode", &nav.mode_vnav));
    add(I(" back  mode", &nav.loc_is_back));
    add(F("speed selec", &nav.asi_hold_kts_mac));
    add(F("  hdg selec", &nav.hdg_hold_mag));
    add(F("  vvi selec", &nav.vvi_hold_fpm));
    add(F("  alt selec", &nav.alt_hold_ft_dial));
    add(F("s-bar in hg", &nav.baro_setting_HG));
    add(F("   DH    ft", &nav.radalt_bug_ft));
    add(I("Mcaut   0/1", &set.ann_code[0]));
    add(I("Mwarn   0/1", &set.ann_code[1]));
    add(I(" GPWS   0/1", &set.BB_pullup));
    for (int e = 0; e < 4; e++) add(F("throt ratio", &flt[0].CONT_thro_ref[e]));
    for (int e = 0; e < 4; e++) add(F("   N1     %", &flt[0].ENGN_N1_[e]));
    for (int e = 0; e < 4; e++) add(F("   N2     %", &flt[0].ENGN_N2_[e]));
    for (int e = 0; e < 4; e++) add(F("  EPR   ind", &flt[0].ENGN_EPR[e]));
    for (int e = 0; e < 4; e++) add(F("  EGT deg C", &flt[0].ENGN_EGT[e]));
    for (int e = 0; e < 4; e++) add(F("   FF lb/hr", &flt[0].ENGN_FF_kgs[e], &con.lbhtokgs, &con.kgstolbh));
    for (int e = 0; e < 4; e++) add(F(" torq ft*lb", &flt[0].ENGN_TRQ_nm[e], &con.ftlbtonm, &con.nmtoftlb));
    for (int e = 0; e < 4; e++) add(F("p-set   rpm", &flt[0].CONT_prop_rsc[e], &con.rpmtorsc, &con.rsctorpm));
    for (int e = 0; e < 4; e++) add(F("p-pit   deg", &flt[0].POINT_pitch_deg_ref[e]));
  }
};

const column_table& columns() {
  static const column_table t;
  return t;
}

// An integer field takes the number truncated toward zero, held to the
// range of an int.
int to_int(float v) {
  if (v >= 2147483520.0f) return 2147483647;
  if (v <= -2147483648.0f) return (-2147483647 - 1);
  return (int)v;
}

// Column col (0 based) set from the file's number v.
void store(int col, float v) {
  const column& c = columns().c[col];
  if (col == 2) v = std::fmax(-180.0f, std::fmin(180.0f, v));  // longitude
  if (col == 3) v = std::fmax(-90.0f, std::fmin(90.0f, v));    // latitude
  const float live = c.to_live ? v * *c.to_live : v;
  if (c.f) *c.f = (col == 21) ? std::trunc(live) : live;  // the gear handle is a whole number
  if (c.i) *c.i = to_int(live);
  if (c.d) *c.d = (double)live;
  switch (col) {
    case 0: mnw.locl_time = fdr.start_time + v; break;
    case 27:
    case 28: nav.has_dme[col - 27] = v > 0.0f ? 1 : 0; break;
    case 29:
    case 30: nav.type[col - 29] = 4; break;
    default: break;
  }
}

// A character of a TIME or DATE text as the formulas read it.
int pos_value(const std::string& s, size_t i) {
  if (i >= s.size()) return 0;
  const char c = s[i];
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '+') return 1;
  if (c == '-') return -1;
  return 0;
}

// One line about the file, at most once a second for each kind.
void refuse(const std::string& kind, const std::string& what) {
  int held = 0;
  if (!xer || !LOG_once_a_second("fdr " + kind, mnw.real_time, &held)) return;
  std::fprintf(xer, "Flight data recorder file %s: %s", shown_path(fdr.fdr_path).c_str(), what.c_str());
  if (held > 0) std::fprintf(xer, " (%d more like it since)", held);
  std::fprintf(xer, ".\n");
  std::fflush(xer);
}

// An aircraft path from the file: relative to the program folder, never
// leaving it, naming an aircraft design file.
bool acft_path_ok(const std::string& t) {
  if (t.empty() || t[0] == '/' || t[0] == '\\' || t[0] == ':') return false;
  if (t.size() >= 2 && std::isalpha((unsigned char)t[0]) && t[1] == ':') return false;
  size_t start = 0;
  while (start <= t.size()) {
    size_t end = t.find_first_of("/\\:", start);
    if (end == std::string::npos) end = t.size();
    if (t.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  if (t.size() < 4) return false;
  std::string ext = t.substr(t.size() - 4);
  for (char& ch : ext) ch = (char)std::tolower((unsigned char)ch);
  return ext == ".acf" && app_path.size() + t.size() < sizeof veh[0].path;
}

// The file as a sequence of characters: line ends arrive as '\n' (the
// stream reads CR LF and CR alike), -1 at the end.
class reader {
 public:
  explicit reader(std::streambuf* sb) : sb_(sb) {}

  static bool is_sep(int c) { return c == '\n' || c == '\r' || c == '\t' || c == ' ' || c == ','; }
  static bool is_end(int c) { return c == '\n' || c == '\r' || c < 0; }

  // Whether the last field read ended its line (or the file).
  bool line_ended = false;

  // The four characters of a tag, separators among them skipped; false at
  // the end of the file.
  bool tag(char out[5]) {
    int n = 0;
    while (n < 4) {
      const int c = sb_->sbumpc();
      if (c < 0) return false;
      if (!is_sep(c)) out[n++] = (char)c;
    }
    out[4] = 0;
    // The character after the tag is dropped unread.
    line_ended = is_end(sb_->sbumpc());
    return true;
  }

  // One word, separators before it skipped and the one after it consumed;
  // at most 499 characters are kept. Only a sample's numbers run on across
  // line ends: a field of another line that is missing reads as empty,
  // rather than taking the next line's first word.
  void word(std::string& out, bool across_lines = true) {
    out.clear();
    int c = sb_->sbumpc();
    while (c >= 0 && is_sep(c) && (across_lines || !is_end(c))) c = sb_->sbumpc();
    if (is_end(c)) {
      line_ended = true;
      return;
    }
    while (c >= 0 && !is_sep(c)) {
      if (out.size() < 499) out.push_back((char)c);
      c = sb_->sbumpc();
    }
    line_ended = is_end(c);
  }

  // A number as the C library reads a word's leading number, in single
  // precision; what is not a finite number is 0.
  float number(bool across_lines = true) {
    word(word_, across_lines);
    const float v = (float)std::strtod(word_.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0f;
  }

  // Whether the last number read had a word to read.
  bool got_number() const { return !word_.empty(); }

  // A text field up to a comma or the line end (consumed), leading blanks
  // and tabs skipped, at most 498 characters kept.
  std::string text() {
    std::string out;
    int c = sb_->sbumpc();
    while (c == ' ' || c == '\t') c = sb_->sbumpc();
    while (c != ',' && !is_end(c)) {
      if (out.size() < 498) out.push_back((char)c);
      c = sb_->sbumpc();
    }
    line_ended = is_end(c);
    return out;
  }

  // The rest of the line, its end included; nothing when the last field
  // already ended it.
  void finish_line() {
    if (line_ended) return;
    int c;
    do c = sb_->sbumpc();
    while (!is_end(c));
  }

 private:
  std::streambuf* sb_;
  std::string word_;
};

// A pressure line (inches of mercury); one without its number leaves the
// pressure as it was.
void read_pressure(reader& r) {
  const float hg = r.number(false);
  if (!r.got_number()) return;
  con.lcl_P_pas = hg * con.hg_topas;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3.2f", (double)(con.lcl_P_pas * con.pasto_hg));
  fdr.pres_str = buf;
}

// A wind line, direction then speed, for all three layers; one without its
// numbers leaves the wind as it was.
void read_wind(reader& r) {
  const float dir = r.number(false);
  if (!r.got_number()) return;
  const float spd = r.line_ended ? 0.0f : r.number(false);
  for (int l = 0; l < 3; l++) {
    atm.set_wind_dir_mag[l] = dir;
    atm.set_wind_spd_kts[l] = spd;
  }
  char buf[96];
  std::snprintf(buf, sizeof buf, "%1.0f deg @ %1.0f kt", (double)dir, (double)spd);
  fdr.wind_str = buf;
}

bool tag_is(const char* tag, const char* name) {
  for (int k = 0; k < 4; k++)
    if (std::tolower((unsigned char)tag[k]) != std::tolower((unsigned char)name[k])) return false;
  return true;
}

void set_acft(const std::string& t) {
  if (!acft_path_ok(t)) {
    refuse("aircraft", "the aircraft \"" + t.substr(0, 80) +
                           "\" is not a design file inside the program folder; the previous aircraft stays");
    return;
  }
  fdr.acf_name = t;
  const std::string path = app_path + t;
  std::memcpy(veh[0].path, path.c_str(), path.size() + 1);
}

void set_tail(const std::string& t) {
  if (t.size() >= sizeof veh[0].tailnum) {
    refuse("tail", "a tail number of " + std::to_string(t.size()) + " characters is too long; the previous one stays");
    return;
  }
  fdr.tail_num = t;
}

// One pass over the file. The first (acft_only) takes the aircraft lines
// alone, so the aircraft is loaded before any record is made; the second
// takes everything else.
void read_pass(std::streambuf* sb, bool acft_only) {
  reader r(sb);
  std::string first, skipped;
  r.word(first);
  if (!acft_only) {
    const float v = (float)std::strtod(first.c_str(), nullptr);
    fdr.version = std::isfinite(v) ? to_int(v) : 0;
  }
  char tag[5];
  while (r.tag(tag)) {
    // A line that ends at its tag has no fields (a comment line may be bare).
    const bool bare = r.line_ended;
    if (tag_is(tag, "DATA")) {
      for (int col = 0; col < FDR_COLUMNS; col++) {
        if (acft_only)
          r.word(skipped);
        else
          store(col, r.number());
      }
      if (!acft_only && fdr.f_max < PATH_SNAPS - 1) {
        fdr.f_max++;
        SIM_snap_record(fdr.f_max);
      }
      continue;
    }
    if (!bare) {
      if (tag_is(tag, "ACFT")) {
        const std::string t = r.text();
        if (acft_only) set_acft(t);
      } else if (acft_only) {
        // Everything else waits for the second pass.
      } else if (tag_is(tag, "TAIL")) {
        set_tail(r.text());
      } else if (tag_is(tag, "TIME")) {
        fdr.time_str = r.text();
        const std::string& s = fdr.time_str;
        fdr.start_time = (float)(36000 * pos_value(s, 0) + 3600 * pos_value(s, 1) + 600 * pos_value(s, 3) +
                                 60 * pos_value(s, 4) + 10 * pos_value(s, 6) + pos_value(s, 7));
      } else if (tag_is(tag, "DATE")) {
        fdr.date_str = r.text();
        const std::string& s = fdr.date_str;
        const int day = 300 * pos_value(s, 0) + 30 * (pos_value(s, 1) - 1) + 10 * pos_value(s, 3) + pos_value(s, 4) - 1;
        mnw.locl_date_jan1 = day < 0 ? 0 : day > 365 ? 365 : day;
      } else if (tag_is(tag, "PRES")) {
        read_pressure(r);
      } else if (tag_is(tag, "WIND")) {
        read_wind(r);
      } else if (tag_is(tag, "WARN")) {
        std::string w;
        r.word(w, false);
        if (!r.line_ended) r.text();
      }
      // COMM, TEXT and unknown tags: no field is read.
    }
    r.finish_line();
  }
}

bool open_file() { return inf_open(fdr.fdr_path, 20, 0, 1) == 1; }

}  // namespace

const char* fdr_label(int col) { return columns().c[col].label; }

float fdr_column_value(int col) {
  const column& c = columns().c[col];
  float v = c.f ? *c.f : c.i ? (float)*c.i : (float)*c.d;
  return c.to_file ? v * *c.to_file : v;
}

void fdr_read() {
  if (fdr.fdr_path.empty() || !open_file()) return;
  SIM_replay_start();
  read_pass(inf[inf_use].rdbuf(), true);
  inf[inf_use].close();
  SIM_load_user_plane();

  std::memset(&pat, 0, sizeof pat);
  fdr.f_max = -1;
  if (open_file()) {
    read_pass(inf[inf_use].rdbuf(), false);
    inf[inf_use].close();
  }
  std::memcpy(veh[0].tailnum, fdr.tail_num.c_str(), fdr.tail_num.size() + 1);
}
