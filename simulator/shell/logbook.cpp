// The pilot's logbook.
#include "simulator/shell/logbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_stream.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

namespace {

constexpr int LOG_MAX = 5000;

const char* const kTooMany2 = "Throw away your logbook file in your logbook folder!";
const char* const kTooMany3 =
    "Or, if you want to keep a record of your flights, rename it to the dates it was in use or "
    "something like that.";
const char* const kTooMany4 =
    "That way, you can keep your old logbook saved and Aviora will start a new one, just like "
    "pilots save old logbooks.";

// Copies at most n characters of a field that may lack its terminator,
// leaving out blanks, tabs and commas, which would split the word on reading.
void copy_word(char* dst, int dst_size, const char* src, int src_size) {
  int n = 0;
  for (int i = 0; i < src_size && src[i] != 0 && n < dst_size - 1; i++)
    if (src[i] != ' ' && src[i] != '\t' && src[i] != ',') dst[n++] = src[i];
  dst[n] = 0;
}

// Whole hours to one decimal never overflow the conversion: it is clamped first.
double finite_or_zero(float v) { return std::isfinite(v) ? (double)v : 0.0; }

// ---- the reader's cursor over the file in memory ----

struct Cursor {
  const unsigned char* c;
  const unsigned char* end;
  bool sep(unsigned char b) const { return b == ' ' || b == '\t' || b == ',' || b == '\r' || b == '\n'; }
  void skip_seps() {
    while (c < end && sep(*c)) c++;
  }
  // A word of at most keep characters; false at the end of the file.
  bool word(char* out, int keep) {
    skip_seps();
    if (c >= end) return false;
    int n = 0;
    while (c < end && !sep(*c)) {
      if (n < keep) out[n++] = (char)*c;
      c++;
    }
    out[n] = 0;
    if (std::strcmp(out, "-") == 0) out[0] = 0;
    return true;
  }
  bool number(double* v) {
    char buf[64];
    skip_seps();
    int n = 0;
    while (c < end && !sep(*c) && n < 63) buf[n++] = (char)*c++;
    buf[n] = 0;
    if (n == 0) return false;
    char* stop = nullptr;
    *v = std::strtod(buf, &stop);
    return stop && *stop == 0 && std::isfinite(*v);
  }
  bool integer(int* v) {
    double d;
    if (!number(&d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return false;
    *v = (int)d;
    return true;
  }
  // The rest of the line, leading blanks and tabs skipped, keep characters.
  void rest_of_line(char* out, int keep) {
    while (c < end && (*c == ' ' || *c == '\t')) c++;
    int n = 0;
    while (c < end && *c != '\r' && *c != '\n') {
      if (n < keep) out[n++] = (char)*c;
      c++;
    }
    out[n] = 0;
  }
  void next_line() {
    while (c < end && *c != '\r' && *c != '\n') c++;
    if (c < end && *c == '\r') c++;
    if (c < end && *c == '\n') c++;
  }
};

void clear_entries() {
  msc.log_index = -1;
  std::memset(msc.log_date, 0, sizeof msc.log_date);
  std::memset(msc.log_depa, 0, sizeof msc.log_depa);
  std::memset(msc.log_dest, 0, sizeof msc.log_dest);
  std::memset(msc.log_numb_land, 0, sizeof msc.log_numb_land);
  std::memset(msc.log_flit_time, 0, sizeof msc.log_flit_time);
  std::memset(msc.log_nigt_time, 0, sizeof msc.log_nigt_time);
  std::memset(msc.log_inst_time, 0, sizeof msc.log_inst_time);
  std::memset(msc.log_xcnt_time, 0, sizeof msc.log_xcnt_time);
  std::memset(msc.log_tail, 0, sizeof msc.log_tail);
  std::memset(msc.log_acft, 0, sizeof msc.log_acft);
  std::memset(msc.log_crash, 0, sizeof msc.log_crash);
}

// One logbook line, as the file holds it.
struct entry {
  int date = 0;
  char depa[5] = {}, dest[5] = {};
  int land = 0;
  float times[4] = {};  // flight, night, instrument, cross-country (h)
  char tail[7] = {};
  char acft[40] = {};
  bool crashed = false;
};

entry from_msc(int i) {
  entry e;
  e.date = msc.log_date[i];
  std::memcpy(e.depa, msc.log_depa[i], sizeof e.depa);
  std::memcpy(e.dest, msc.log_dest[i], sizeof e.dest);
  e.land = msc.log_numb_land[i];
  e.times[0] = msc.log_flit_time[i], e.times[1] = msc.log_nigt_time[i];
  e.times[2] = msc.log_inst_time[i], e.times[3] = msc.log_xcnt_time[i];
  std::memcpy(e.tail, msc.log_tail[i], sizeof e.tail);
  std::memcpy(e.acft, msc.log_acft[i], sizeof e.acft);
  e.crashed = msc.log_crash[i] != 0;
  return e;
}

void to_msc(int i, const entry& e) {
  msc.log_date[i] = e.date;
  std::memcpy(msc.log_depa[i], e.depa, sizeof e.depa);
  std::memcpy(msc.log_dest[i], e.dest, sizeof e.dest);
  msc.log_numb_land[i] = e.land;
  msc.log_flit_time[i] = e.times[0], msc.log_nigt_time[i] = e.times[1];
  msc.log_inst_time[i] = e.times[2], msc.log_xcnt_time[i] = e.times[3];
  std::memcpy(msc.log_tail[i], e.tail, sizeof e.tail);
  std::memcpy(msc.log_acft[i], e.acft, sizeof e.acft);
  msc.log_crash[i] = e.crashed ? 1 : 0;
}

// A flight that ended in a crash carries this after its aircraft, so the
// line keeps its columns and every reader still takes the rest of the line
// as the aircraft.
const char kCrashMark[] = " (crashed)";

// This program's own flights: msc's entries from `first` on are flights
// flown since the logbook was read; once written they stand in the file
// from line `at` (count lines), wherever other copies' lines fall around them.
struct own_flights {
  int first = 0;
  int at = -1;
  int count = 0;
};
own_flights g_own;

}  // namespace

int logbook_date(int year, int month, int day) { return (year - 2000) * 10000 + month * 100 + day; }

std::string logbook_path() {
  msc.log_pilot[sizeof msc.log_pilot - 1] = 0;
  return log_path + msc.log_pilot;
}

void logbook_entry() {
  const std::time_t now = std::time(nullptr);
  std::tm lt{};
  if (const std::tm* t = std::localtime(&now)) lt = *t;

  // Every flight keeps a line of its own, however short.
  msc.log_index = intlim(msc.log_index + 1, 0, LOG_MAX - 1);
  if (msc.log_index >= LOG_MAX - 1)
    APP_alert("Too many logbook entries! (Aviora allows 5000.)", kTooMany2, kTooMany3, kTooMany4,
              ALERT_MESSAGE);

  const int i = msc.log_index;
  msc.log_date[i] = logbook_date(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
  copy_word(msc.log_tail[i], sizeof msc.log_tail[i], veh[0].tailnum, sizeof veh[0].tailnum);

  // The aircraft is its file's name without the path and the extension.
  const int name_len = (int)strnlen(veh[0].name, sizeof veh[0].name);
  int start = name_len;
  while (start > 0 && veh[0].name[start - 1] != ':' && veh[0].name[start - 1] != '/') start--;
  const int stem = name_len - start > 4 ? name_len - start - 4 : 0;
  const int keep = stem < (int)sizeof msc.log_acft[i] - 1 ? stem : (int)sizeof msc.log_acft[i] - 1;
  std::memcpy(msc.log_acft[i], veh[0].name + start, (size_t)keep);
  msc.log_acft[i][keep] = 0;

  msc.log_depa[i][0] = 0;
  if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size())
    copy_word(msc.log_depa[i], sizeof msc.log_depa[i], vec_apt[(size_t)msc.loc_apt_wrl].apt_id,
              sizeof vec_apt[0].apt_id);
  std::memcpy(msc.log_dest[i], msc.log_depa[i], sizeof msc.log_dest[i]);
  msc.log_numb_land[i] = 0;
  msc.log_flit_time[i] = msc.log_nigt_time[i] = msc.log_inst_time[i] = msc.log_xcnt_time[i] = 0.0f;
  msc.log_crash[i] = 0;
}

namespace {
// A flight has started and its first simulated step, which opens its
// logbook entry, has not come yet (a window or the pause may hold it back).
bool g_flight_entry_owed = false;
}  // namespace

void logbook_flight_started() { g_flight_entry_owed = true; }

bool logbook_take_flight_start() {
  const bool owed = g_flight_entry_owed;
  g_flight_entry_owed = false;
  return owed;
}

void logbook_clear() {
  clear_entries();
  g_own = own_flights{};
  logbook_entry();
}

namespace {

std::string platform_logbook_path() {
  std::string path = logbook_path();
  set_dir_chars(path);
  return path;
}

// The entries of the logbook file (none when there is no file yet). A
// damaged file keeps the entries before the damage, with a message when
// `tell` is set.
std::vector<entry> read_entries(bool tell) {
  std::vector<entry> out;
  const std::string path = platform_logbook_path();
  const unsigned char* data = nullptr;
  XMappedFile file(path.c_str(), data);
  if (!file.ok()) return out;  // no logbook yet
  Cursor in{file.begin(), file.end()};

  auto damaged = [&](const char* why) {
    if (tell)
      APP_alert("The logbook could not be read whole:", path.c_str(), why, "The entries before that point are kept.",
                ALERT_MESSAGE);
  };
  char letter[8];
  int version = 0;
  if (!in.word(letter, 7) || (std::strcmp(letter, "I") != 0 && std::strcmp(letter, "A") != 0)) {
    damaged("It does not begin as a logbook file does.");
    return out;
  }
  if (!in.integer(&version) || version != 1) {
    damaged("It is of another version.");
    return out;
  }
  in.next_line();

  for (;;) {
    int marker = 0;
    if (!in.integer(&marker)) {
      damaged("It ends before its last line.");
      break;
    }
    if (marker != 2) break;
    int date = 0, land = 0;
    double times[4];
    char depa[8], dest[8], tail[8];
    bool ok = in.integer(&date) && in.word(depa, 4) && in.word(dest, 4) && in.integer(&land);
    for (int k = 0; ok && k < 4; k++) ok = in.number(&times[k]);
    ok = ok && in.word(tail, 6);
    if (!ok) {
      damaged("One of its entries is damaged.");
      break;
    }
    entry e;
    e.date = date;
    std::memcpy(e.depa, depa, 5);
    std::memcpy(e.dest, dest, 5);
    e.land = land;
    for (int k = 0; k < 4; k++) e.times[k] = fltlim((float)times[k], -1e6f, 1e6f);
    std::memcpy(e.tail, tail, 7);
    char rest[256];
    in.rest_of_line(rest, 255);
    std::size_t n = std::strlen(rest);
    const std::size_t m = sizeof kCrashMark - 1;
    if (n >= m && std::strcmp(rest + n - m, kCrashMark) == 0) {
      e.crashed = true;
      rest[n -= m] = 0;
    }
    std::memcpy(e.acft, rest, std::min<std::size_t>(n, 39));
    e.acft[std::min<std::size_t>(n, 39)] = 0;
    in.next_line();
    out.push_back(e);
  }
  return out;
}

bool write_entries(const std::vector<entry>& entries) {
  if (!ouf_open(logbook_path(), 8, 1)) return false;
  for (const entry& e : entries) {
    auto word = [](const char* w, int size) -> std::string {
      const std::string s(w, strnlen(w, (size_t)size));
      return s.empty() ? "-" : s;
    };
    char line[256];
    std::snprintf(line, sizeof line, "2 %6d  %6s  %6s  %2d  %4.1f  %4.1f  %4.1f  %4.1f  %6s  ",
                  intlim(e.date, 0, 999999), word(e.depa, 5).c_str(), word(e.dest, 5).c_str(), e.land,
                  finite_or_zero(e.times[0]), finite_or_zero(e.times[1]), finite_or_zero(e.times[2]),
                  finite_or_zero(e.times[3]), word(e.tail, 7).c_str());
    ouf << line << std::string(e.acft, strnlen(e.acft, 40)) << (e.crashed ? kCrashMark : "") << '\n';
  }
  ouf << "99\n";
  return ouf.close();  // a failed save has shown its message
}

}  // namespace

void logbook_write() {
  // A new program folder has no logbook folder until the first logbook is kept.
  IO_make_folder(log_path);
  std::string folder = log_path;
  set_dir_chars(folder);
  // Other copies of the program may share the logbook: under the folder's
  // lock the file is read afresh, this program's flights go in where they
  // stood (or after everything the first time) and the whole is put back,
  // so no copy's flights overwrite another's.
  const int lock = OS_lock_folder(folder);
  std::vector<entry> entries = read_entries(false);
  std::vector<entry> own;
  for (int i = intlim(g_own.first, 0, LOG_MAX); i <= intlim(msc.log_index, -1, LOG_MAX - 1); i++)
    own.push_back(from_msc(i));
  int at = g_own.at;
  if (at < 0 || at + g_own.count > (int)entries.size()) {
    at = (int)entries.size();
  } else {
    entries.erase(entries.begin() + at, entries.begin() + at + g_own.count);
  }
  entries.insert(entries.begin() + at, own.begin(), own.end());
  if (write_entries(entries)) {
    g_own.at = at;
    g_own.count = (int)own.size();
  }
  OS_unlock_folder(lock);
}

void logbook_read() {
  clear_entries();
  const std::vector<entry> entries = read_entries(true);
  for (const entry& e : entries) {
    if (msc.log_index >= LOG_MAX - 1) break;  // entries past 5,000 are not kept
    to_msc(++msc.log_index, e);
  }
  // Flights from here on are this program's own, not yet in the file.
  g_own = own_flights{};
  g_own.first = msc.log_index + 1;
  if (msc.log_index >= LOG_MAX - 1)
    APP_alert("Too many logbook entries! (Aviora allows 5000).", kTooMany2, kTooMany3, kTooMany4,
              ALERT_MESSAGE);
}
