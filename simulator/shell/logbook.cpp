// The pilot's logbook.
#include "simulator/shell/logbook.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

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
}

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

  if (msc.log_index < 0 || msc.log_flit_time[intlim(msc.log_index, 0, LOG_MAX - 1)] > 0.05f)
    msc.log_index++;
  msc.log_index = intlim(msc.log_index, 0, LOG_MAX - 1);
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
  msc.log_index = 0;
  logbook_entry();
}

void logbook_write() {
  // A new program folder has no logbook folder until the first logbook is kept.
  IO_make_folder(log_path);
  if (!ouf_open(logbook_path(), 8, 1)) return;
  const int last = intlim(msc.log_index, -1, LOG_MAX - 1);
  for (int i = 0; i <= last; i++) {
    auto word = [](const char* w, int size) -> std::string {
      const std::string s(w, strnlen(w, (size_t)size));
      return s.empty() ? "-" : s;
    };
    char line[256];
    std::snprintf(line, sizeof line, "2 %6d  %6s  %6s  %2d  %4.1f  %4.1f  %4.1f  %4.1f  %6s  ",
                  intlim(msc.log_date[i], 0, 999999), word(msc.log_depa[i], 5).c_str(),
                  word(msc.log_dest[i], 5).c_str(), msc.log_numb_land[i],
                  finite_or_zero(msc.log_flit_time[i]), finite_or_zero(msc.log_nigt_time[i]),
                  finite_or_zero(msc.log_inst_time[i]), finite_or_zero(msc.log_xcnt_time[i]),
                  word(msc.log_tail[i], 7).c_str());
    ouf << line << std::string(msc.log_acft[i], strnlen(msc.log_acft[i], 40)) << '\n';
  }
  ouf << "99\n";
  ouf.close();  // a failed save has shown its message
}

void logbook_read() {
  clear_entries();
  std::string path = logbook_path();
  set_dir_chars(path);
  const unsigned char* data = nullptr;
  XMappedFile file(path.c_str(), data);
  if (!file.ok()) return;  // no logbook yet
  Cursor in{file.begin(), file.end()};

  auto damaged = [&](const char* why) {
    APP_alert("The logbook could not be read whole:", path.c_str(), why,
              "The entries before that point are kept.", ALERT_MESSAGE);
  };
  char letter[8];
  int version = 0;
  if (!in.word(letter, 7) || (std::strcmp(letter, "I") != 0 && std::strcmp(letter, "A") != 0)) {
    damaged("It does not begin as a logbook file does.");
    return;
  }
  if (!in.integer(&version) || version != 1) {
    damaged("It is of another version.");
    return;
  }
  in.next_line();

  for (;;) {
    int marker = 0;
    if (!in.integer(&marker)) {
      damaged("It ends before its last line.");
      break;
    }
    if (marker != 2) break;
    if (msc.log_index >= LOG_MAX - 1) break;  // entries past 5,000 are not kept
    const int i = msc.log_index + 1;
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
    msc.log_index = i;
    msc.log_date[i] = date;
    std::memcpy(msc.log_depa[i], depa, 5);
    std::memcpy(msc.log_dest[i], dest, 5);
    msc.log_numb_land[i] = land;
    float* const fields[4] = {&msc.log_flit_time[i], &msc.log_nigt_time[i], &msc.log_inst_time[i],
                              &msc.log_xcnt_time[i]};
    for (int k = 0; k < 4; k++) *fields[k] = (float)fltlim((float)times[k], -1e6f, 1e6f);
    std::memcpy(msc.log_tail[i], tail, 7);
    in.rest_of_line(msc.log_acft[i], 39);
    in.next_line();
  }
  if (msc.log_index >= LOG_MAX - 1)
    APP_alert("Too many logbook entries! (Aviora allows 5000).", kTooMany2, kTooMany3, kTooMany4,
              ALERT_MESSAGE);
}
