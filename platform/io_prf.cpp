// Preference, situation and replay files: the field routines and the file
// kinds that every program shares. The main field lists differ per program
// and live in io_prf_program.cpp, compiled once for each program kind.
#include "platform/io_prf.h"

#include <bit>
#include <cstdio>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

static_assert(std::endian::native == std::endian::little,
              "the binary fields are the writer's little-endian memory");
static_assert(sizeof(int) == 4 && sizeof(unsigned) == 4 && sizeof(float) == 4 &&
              sizeof(double) == 8);

namespace {

constexpr int PRF_VERSION = 740;
constexpr int EULA_VERSION = 1;
constexpr int PREFS_FILE_TYPE = 21;  // binary preference, situation and replay files

// Set while handle_prefs reads a file: a value that cannot be read, or any
// damage the checks find, marks the file refused instead of stopping the
// program, and handle_prefs then puts back everything the file changed.
bool g_reading_prefs = false;
bool g_refused = false;

hl_ifstream& in_stream() { return inf[inf_use ? 1 : 0]; }
bool in_is_bin() { return inf_is_bin[inf_use ? 1 : 0] != 0; }

void refuse() {
  if (g_reading_prefs) g_refused = true;
}

// ---- what a refused file puts back --------------------------------------------------

// While a file is read, every store the field routines make first keeps the
// bytes it overwrites; a refused file puts them back, newest first. Only
// what the file touched is kept, so reading a file costs no copy of the
// records it could reach (megabytes for the window and replay records).
struct kept_bytes {
  void* at;
  std::size_t from, n;
};
std::vector<kept_bytes> g_kept;
std::vector<unsigned char> g_kept_bytes;

void keep_before_store(void* at, std::size_t n) {
  if (!g_reading_prefs) return;
  g_kept.push_back({at, g_kept_bytes.size(), n});
  const auto* p = static_cast<const unsigned char*>(at);
  g_kept_bytes.insert(g_kept_bytes.end(), p, p + n);
}

void forget_kept() {
  g_kept.clear();
  g_kept_bytes.clear();
}

void put_back() {
  for (auto it = g_kept.rbegin(); it != g_kept.rend(); ++it)
    std::memcpy(it->at, g_kept_bytes.data() + it->from, it->n);
  forget_kept();
}

// Whether the read just made went through. Outside handle_prefs a failed read
// is the scanners' fatal "File-scanning error!".
bool read_went_through() {
  if (!in_stream().fail()) return true;
  if (g_reading_prefs)
    g_refused = true;
  else
    check_scan("io");
  return false;
}

template <typename T>
bool read_bytes(T& v) {
  char b[sizeof(T)];
  in_stream().read(b, sizeof b);
  if (!read_went_through()) return false;
  std::memcpy(&v, b, sizeof b);
  return true;
}

template <typename T>
void write_bytes(const T& v) {
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof b);
  ouf.write(b, sizeof b);
}

// A number right-aligned in `width` characters. A number as wide as its
// field or wider gets a blank before it, so that two values never run
// together.
void write_text_number(const char* first, const char* last, int width) {
  int len = (int)(last - first);
  int pad = len >= width ? 1 : width - len;
  for (int k = 0; k < pad; k++) ouf.put(' ');
  ouf.write(first, len);
}

void write_text_int(long long v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  write_text_number(buf, r.ptr, 6);
}

void write_text_fixed(double v) {
  char buf[400];  // the widest double in fixed notation with 6 decimals fits
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  if (r.ec != std::errc()) return;
  write_text_number(buf, r.ptr, 12);
}

template <typename T>
void number_io(int apply, T* io, int opr) {
  if (opr == PRF_READ) {
    T v{};
    if (in_is_bin()) {
      if (!read_bytes(v)) return;
    } else {
      in_stream() >> v;
      if (!read_went_through()) return;
    }
    if (apply) {
      keep_before_store(io, sizeof *io);
      *io = v;
    }
  } else if (opr == PRF_WRITE) {
    if (ouf_is_bin) {
      write_bytes(*io);
    } else if constexpr (std::is_floating_point_v<T>) {
      write_text_fixed((double)*io);
    } else {
      write_text_int((long long)*io);
    }
  }
}

bool is_sep(char c) { return is_a_dir_char(c) != 0; }

// Whether a part of a path (between separators) is "..".
bool climbs_out(const char* s, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= n; i++) {
    if (i == n || is_sep(s[i])) {
      if (i - start == 2 && s[start] == '.' && s[start + 1] == '.') return true;
      start = i + 1;
    }
  }
  return false;
}

// ---- the header ---------------------------------------------------------------------

// Whether a file that is there has a header cut short before its version
// number: the header reader would stop the program over it. A missing file,
// or one with another first letter, is left to the header reader, which
// turns it down quietly.
bool header_cut_short(const std::string& stl_path, bool bin) {
  std::string path = stl_path;
  set_dir_chars(path);
  hl_ifstream probe;
  probe.open(path, true);
  if (!probe.is_open()) return false;
  char b[512];
  probe.read(b, sizeof b);
  const std::size_t n = (std::size_t)probe.gcount();
  probe.close();
  // An empty file has no header at all: like a missing one, not damage.
  if (n == 0) return false;
  if (bin) return (b[0] == 'i' || b[0] == 'a') && n < 5;
  if (b[0] != 'I' && b[0] != 'A') return false;
  std::size_t k = 2;  // the letter and the line end after it
  while (k < n && (b[k] == ' ' || b[k] == '\t' || b[k] == '\n' || b[k] == '\r' || b[k] == '\v' ||
                   b[k] == '\f'))
    k++;
  bool negative = false;
  if (k < n && (b[k] == '+' || b[k] == '-')) negative = b[k++] == '-';
  // A number the version reader cannot take stops it just the same.
  long long v = 0;
  std::size_t digits = 0;
  while (k + 1 < n && b[k] == '0' && b[k + 1] >= '0' && b[k + 1] <= '9') k++;
  for (; k < n && b[k] >= '0' && b[k] <= '9' && digits <= 10; k++, digits++)
    v = v * 10 + (b[k] - '0');
  const long long limit = negative ? -(long long)INT32_MIN : INT32_MAX;
  return digits == 0 || v > limit;
}

void report_refused(const std::string& stl_path) {
  std::string path = stl_path;
  set_dir_chars(path);
  __MACIBM_alert(0, "This file is damaged or cut short, so nothing was taken from it:", path,
                 "Everything stays as it was before the file was opened.", "", ALERT_MESSAGE,
                 "io_prf", __LINE__);
}

// A preference file of this program's own that could not be taken would be
// overwritten with the defaults at quit, and the user's settings lost
// without a word: a damaged one, or one that is no preference file at all,
// is moved aside whole, and the user is told once. An empty or missing file
// is a first start, and one of ours of another version is turned down
// quietly (a start whose window failed leaves such a file on purpose, so
// that the next start takes the defaults). True when the file was moved
// aside (and the user told).
bool keep_unreadable_prefs(const std::string& stl_path, bool damaged) {
  std::string path = stl_path;
  set_dir_chars(path);
  const std::string found = OS_find_path(path);
  if (found.empty()) return false;
  std::FILE* f = std::fopen(found.c_str(), "rb");
  if (!f) return false;
  const int letter = std::fgetc(f);
  std::fclose(f);
  if (letter == EOF) return false;
  // Either header letter: the marker of a failed start is binary even in
  // place of the text resolution file.
  const bool ours = letter == 'i' || letter == 'a' || letter == 'I' || letter == 'A';
  if (ours && !damaged) return false;
  // Built without appending to strings, which would make this file the one
  // that lends string appends to whatever links the library.
  char kept[C_STR_LEN + 16];
  std::snprintf(kept, sizeof kept, "%s.damaged", found.c_str());
  const bool moved = std::rename(found.c_str(), kept) == 0;
  const char* name = std::strrchr(kept, '/');
  char line3[sizeof kept + 64];  // the name and the sentence around it
  if (moved)
    std::snprintf(line3, sizeof line3, "It is kept beside it as \"%s\"; the defaults are used.",
                  name ? name + 1 : kept);
  else
    std::snprintf(line3, sizeof line3,
                  "It could not be moved aside and will be replaced by the defaults at quit.");
  __MACIBM_alert(0,
                 damaged ? "This file is damaged or cut short, so nothing was taken from it:"
                         : "This is not a preference file of this version, so nothing was taken "
                           "from it:",
                 found, line3, "", ALERT_MESSAGE, "io_prf", __LINE__);
  return true;
}

// ---- the kinds --------------------------------------------------------------------

void resolution_fields(int opr) {
  int_io(1, &mnw.x_res_req, opr);
  int_io(1, &mnw.y_res_req, opr);
  int_io(1, &mnw.col_res_req, opr);
  int_io(1, &mnw.set_res_req, opr);
  int_io(1, &mnw.lang, opr);
  int_io(1, &mnw.keylist_up, opr);
  flt_io(1, &mnw.prd_FM, opr);
  flt_io(1, &mnw.prd_UI, opr);
}

void snapshot_fields(snap_struct& s, int opr) {
  for (float& v : s.lcl_tot_time) flt_io(1, &v, opr);
  for (double& v : s.lat_lon_ele) dob_io(1, &v, opr);
  for (float& v : s.pln_vel_angs) flt_io(1, &v, opr);
  for (float& v : s.hi_defs) flt_io(1, &v, opr);
  for (int32_t& v : s.radio_frqs) int_io(1, &v, opr);
  uin_io(1, &s.int_sit, opr);
  for (float& v : s.boat_loc) flt_io(1, &v, opr);
  for (char& v : s.chr_dat) chr_io(1, &v, opr);
  // The second byte of a recorded snapshot is the aircraft it belongs to:
  // situations and replays record the user's aircraft only.
  if (s.chr_dat[0] != 0) PRF_check_range(opr, (unsigned char)s.chr_dat[1], 0, 0);
}

void snapshots(int prf, int opr) {
  if (prf == 2) {
    // A situation is written from the newest snapshot and read into the first.
    int from = opr == PRF_WRITE ? intlim(pat.cntr_record, 0, PATH_SNAPS - 1) : 0;
    snapshot_fields(pat.snap[from], opr);
    return;
  }
  for (int i = 0; i < PATH_SNAPS; i++) {
    snap_struct& s = pat.snap[i];
    snapshot_fields(s, opr);
    if (opr == PRF_READ && s.chr_dat[0] != 0 && s.lcl_tot_time[1] < mnw.totl_time) {
      keep_before_store(&mnw.totl_time, sizeof mnw.totl_time);
      mnw.totl_time = s.lcl_tot_time[1];
    }
  }
}

}  // namespace

// ---- the field routines -----------------------------------------------------------

void int_io(int apply, int* io, int opr) { number_io(apply, io, opr); }
void uin_io(int apply, unsigned* io, int opr) { number_io(apply, io, opr); }
void flt_io(int apply, float* io, int opr) { number_io(apply, io, opr); }
void dob_io(int apply, double* io, int opr) { number_io(apply, io, opr); }

void chr_io(int apply, char* io, int opr) {
  if (opr == PRF_READ) {
    char c = 0;
    if (in_is_bin())
      in_stream().get(c);
    else
      in_stream() >> c;
    if (!read_went_through()) return;
    if (apply) {
      keep_before_store(io, 1);
      *io = c;
    }
  } else if (opr == PRF_WRITE) {
    ouf.put(*io);
  }
}

void str_io(int apply, char* io, int opr, int dim) {
  if (dim < 1) return;
  if (opr == PRF_READ) {
    if (in_is_bin()) {
      std::vector<char> buf((std::size_t)dim);
      in_stream().read(buf.data(), dim);
      if (!read_went_through()) return;
      if (!std::memchr(buf.data(), 0, (std::size_t)dim)) {
        refuse();
        buf[(std::size_t)dim - 1] = 0;
      }
      if (apply) {
        keep_before_store(io, std::strlen(buf.data()) + 1);
        C_to_C(buf.data(), io);
      }
    } else {
      char buf[C_STR_LEN];
      wrd_scan(buf, dim < C_STR_LEN ? dim : C_STR_LEN, 0);
      if (apply) {
        keep_before_store(io, std::strlen(buf) + 1);
        C_to_C(buf, io);
      }
    }
  } else if (opr == PRF_WRITE) {
    if (ouf_is_bin)
      ouf.write(io, dim);
    else
      ouf.write(io, (std::streamsize)strnlen(io, (std::size_t)dim));
  }
}

void rev_byte_order8(unsigned char* bytes) {
  for (int i = 0, j = 7; i < j; i++, j--) {
    unsigned char t = bytes[i];
    bytes[i] = bytes[j];
    bytes[j] = t;
  }
}

int prf_is_plain_name(const char* name) {
  if (!name || !*name) return 0;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return 0;
  for (const char* p = name; *p; p++)
    if (is_sep(*p)) return 0;
  return 1;
}

// ---- checks and blocks for the field lists ----------------------------------------

void PRF_block_io(void* block, int bytes, int opr) {
  if (bytes < 1) return;
  if (opr == PRF_READ) {
    std::vector<char> buf((std::size_t)bytes);
    in_stream().read(buf.data(), bytes);
    if (!read_went_through()) return;
    keep_before_store(block, (std::size_t)bytes);
    std::memcpy(block, buf.data(), (std::size_t)bytes);
  } else if (opr == PRF_WRITE) {
    ouf.write(static_cast<const char*>(block), bytes);
  }
}

void PRF_check_string(int opr, const char* s, int dim) {
  if (opr == PRF_READ && !std::memchr(s, 0, (std::size_t)dim)) refuse();
}

void PRF_check_name(int opr, const char* name, int dim) {
  if (opr != PRF_READ) return;
  PRF_check_string(opr, name, dim);
  if (std::memchr(name, 0, (std::size_t)dim) && *name && !prf_is_plain_name(name)) refuse();
}

void PRF_check_path(int opr, const char* path, int dim) {
  if (opr != PRF_READ) return;
  PRF_check_string(opr, path, dim);
  if (climbs_out(path, strnlen(path, (std::size_t)dim))) refuse();
}

void PRF_check_range(int opr, int value, int lo, int hi) {
  if (opr == PRF_READ && (value < lo || value > hi)) refuse();
}

int PRF_more_fields(int opr) {
  if (opr == PRF_WRITE) return 1;
  if (opr != PRF_READ || in_stream().fail()) return 0;
  return in_stream().peek() != std::char_traits<char>::eof() ? 1 : 0;
}

// ---- handle_prefs -------------------------------------------------------------------

int handle_prefs(int prf, int opr, const std::string& stl_path) {
  if (prf < 0 || prf > 4 || (opr != PRF_READ && opr != PRF_WRITE)) return 0;
  const bool list_kind = prf >= 1 && prf <= 3;
  // Only the simulator has situations and replays; the briefing tool reads
  // the simulator's main preference file and never writes one.
  if ((prf == 2 || prf == 3) && !PRF_program.has_situations) return 0;
  if (prf == 1 && opr == PRF_WRITE && !PRF_program.writes_main) return 0;

  const int version = prf == 4 ? EULA_VERSION : PRF_VERSION;
  const int ftype = list_kind ? PREFS_FILE_TYPE : 0;
  const int isprf = prf == 1 ? 1 : 0;

  int open_ok = 0;
  bool refused = false;
  if (opr == PRF_READ) {
    if (header_cut_short(stl_path, list_kind)) {
      refused = true;
    } else {
      open_ok = inf_open(stl_path, ftype, version, 0);
    }
  } else {
    open_ok = ouf_open(stl_path, ftype, version);
  }

  if (opr == PRF_READ && !open_ok) in_stream().close();  // a file of another kind or version

  if (open_ok) {
    // Reading stays quiet until the end of this call, however it ends.
    struct quiet_reading {
      explicit quiet_reading(bool on) {
        g_reading_prefs = on;
        g_refused = false;
        forget_kept();
      }
      ~quiet_reading() {
        g_reading_prefs = false;
        forget_kept();
      }
    } quiet(opr == PRF_READ);
    if (prf == 0) {
      resolution_fields(opr);
    } else if (list_kind) {
      PRF_program.main_fields(isprf, opr);
      if (prf != 1) snapshots(prf, opr);
    }
    if (opr == PRF_READ) {
      // A file longer than its list is not one of ours either.
      const bool whole_file = list_kind && !(prf == 1 && PRF_program.reads_longer_file);
      if (whole_file && !in_stream().fail() && in_stream().peek() != std::char_traits<char>::eof())
        g_refused = true;
      refused = g_refused;
      in_stream().close();
      if (refused) {
        put_back();
        open_ok = 0;
      }
    } else if (!ouf.close()) {
      open_ok = 0;  // the write failed and was reported; the old file is whole
    }
  }
  // The resolution file and a program's own main file are written back at quit.
  const bool written_back = prf == 0 || (prf == 1 && PRF_program.writes_main);
  if (opr == PRF_READ && !open_ok && written_back) {
    if (!keep_unreadable_prefs(stl_path, refused) && refused) report_refused(stl_path);
  } else if (refused) {
    report_refused(stl_path);
  }

  if (prf == 0) {
    if (open_ok) {
      if (mnw.x_res_req < 1024 || mnw.x_res_req > 9999) mnw.x_res_req = 1024;
      if (mnw.y_res_req < 768 || mnw.y_res_req > 9999) mnw.y_res_req = 768;
      // The language picks the folders of the texts and menus: one outside
      // the list counts as none, so the user is asked again as at a first start.
      if (mnw.lang < 0 || mnw.lang >= PRF_LANGUAGES) mnw.lang = -1;
    }
    mnw.x_res_now = mnw.x_res_req;
    mnw.y_res_now = mnw.y_res_req;
    mnw.col_res_now = mnw.col_res_req;
    mnw.set_res_now = mnw.set_res_req;
  }
  return open_ok;
}
