#include "simulator/aircraft/acf_airfoil_io.h"

#include <array>
#include <charconv>
#include <iomanip>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_airfoil.h"

namespace {

constexpr int afl_file_type = 2;
constexpr int afl_write_version = 700;
constexpr int afl_device_code = 1234;
// Newest first: the first version whose header matches is the file's.
constexpr int afl_read_versions[] = {700, 650, 641, 613, 363};

// The parameter lines, field by field in file order. A null entry is a value
// the file carries and the reader throws away.
constexpr int n_par_700 = 30, n_par_650 = 29, n_par_641 = 30, n_par_613 = 25;

// clang-format off
std::array<float*, n_par_700> par_700(airfoil_struct* a, int RT, int Re) {
  // DminCL, Dal10 and Dpow stand twice; on reading the second copy wins.
  return {&a->re_num[RT][Re], &a->t_rat[RT], &a->mach_div[RT],
          &a->clM[RT][Re], &a->clB[RT][Re], &a->almin[RT][Re], &a->almax[RT][Re],
          &a->Llinrange, &a->Lpow, &a->Lstall, &a->Ldrop1, &a->Lpowstl, &a->Ldrop2,
          &a->Dmin, &a->DminCL, &a->Dal10, &a->Dpow, &a->DminCL, &a->Dal10, &a->Dpow,
          &a->Bloc, &a->Bwidth, &a->Bdepth, &a->Bpower,
          &a->cmal2, &a->cmal3, &a->cm1, &a->cm2, &a->cm3, &a->cm4};
}

std::array<float*, n_par_650> par_650(airfoil_struct* a, int RT, int Re) {
  return {&a->re_num[RT][Re], &a->t_rat[RT], &a->mach_div[RT], &a->clM[RT][Re], &a->clB[RT][Re],
          &a->Lpow, &a->Lstall, &a->Ldrop1, &a->Lpowstl, &a->Ldrop2,
          &a->Dmin, &a->DminCL, &a->Dal10, &a->Dpow, &a->DminCL, &a->Dal10, &a->Dpow,
          &a->Bloc, &a->Bwidth, &a->Bdepth, &a->Bpower,
          &a->cmal2, &a->cmal3, &a->cm1, &a->cm2, &a->cm3, &a->cm4,
          &a->almin[RT][Re], &a->almax[RT][Re]};
}

// As 650, with a value after mach_div that is thrown away.
std::array<float*, n_par_641> par_641(airfoil_struct* a, int RT, int Re) {
  auto p = par_650(a, RT, Re);
  std::array<float*, n_par_641> out{};
  for (int k = 0, j = 0; k < n_par_641; k++) out[k] = (k == 3) ? nullptr : p[j++];
  return out;
}

// 613 and 363, after a word that is thrown away.
std::array<float*, n_par_613> par_613(airfoil_struct* a, int RT, int Re) {
  return {&a->t_rat[RT], &a->re_num[RT][Re], &a->almin[RT][Re], &a->almax[RT][Re],
          &a->clB[RT][Re], &a->clM[RT][Re],
          &a->Lpow, &a->Lstall, &a->Ldrop1, &a->Ldrop2, &a->Lpowstl,
          &a->DminCL, &a->Dmin, &a->Dal10, &a->Dpow,
          &a->cmal2, &a->cmal3, &a->cm1, &a->cm2, &a->cm3, &a->cm4,
          &a->Bwidth, &a->Bdepth, &a->Bpower, &a->Bloc};
}
// clang-format on

void alert_corrupt(const char* what, const std::string& path) {
  __MACIBM_alert(0, what, path, "It is corrupt!", "Throw it away or fix it in Wingwright!",
                 ALERT_MESSAGE, "IO_AFL", __LINE__);
}

// The version of the airfoil file at `path` by its header, or 0. Looked at
// without the stream scanners, which would stop the program on a header cut
// short before its version number.
int afl_file_version(const std::string& path) {
  const unsigned char* add = nullptr;
  XMappedFile file(path.c_str(), add);
  if (!add) return 0;
  for (int version : afl_read_versions) {
    int c = 0, c_max = 0;
    const std::string want = std::to_string(version);
    if (MAP_check_file(afl_file_type, file, add, c, c_max, want.c_str())) return version;
  }
  return 0;
}

// Values from the open input stream. The first value that does not read (the
// end of the file, a word that is not a number, a number out of range) marks
// the whole read as failed; nothing after it is read.
struct afl_scanner {
  hl_ifstream& in;
  bool ok = true;

  template <typename T>
  T value() {
    T v{};
    if (ok) {
      in >> v;
      ok = !in.fail();
    }
    return v;
  }
  void values(float* const* fields, int n) {
    for (int k = 0; k < n; k++) {
      float v = value<float>();
      if (ok && fields[k]) *fields[k] = v;
    }
  }
  // Past the end of the current line; a last line that ends with the file is
  // at its end already.
  void finish_line() {
    if (ok && !in.eof()) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ok = ok && !in.fail();
  }
  void word() {
    std::string w;
    if (ok) ok = wrd_scan(w, C_STR_LEN, 0) != 0 && !in.fail();
  }
};

// What one airfoil file holds: its version and its values in set [0][0] of
// `set`, to be copied into whichever set the caller reads it for.
struct afl_parsed {
  int version = 0;
  airfoil_struct set{};
};

// The files read while an afl_read_once lives: the path as opened, and what
// it gave (version 0: missing, or no airfoil file).
struct afl_read_memo {
  std::unordered_map<std::string, afl_parsed> files;
};
thread_local afl_read_memo* read_memo = nullptr;

// Reads the file at platform path `path` into `out`. 0 when the file is
// missing or of no airfoil version (no alert), -1 when it is refused (with
// its alert), else the version read.
int afl_parse(const std::string& path, afl_parsed& out) {
  const int version = afl_file_version(path);
  if (!version || !inf_open(path, afl_file_type, version, 0)) return 0;
  hl_ifstream& in = inf[inf_use ? 1 : 0];

  airfoil_struct* got = &out.set;
  afl_scanner s{in};

  const int code = s.value<int>();
  if (s.ok && code != afl_device_code) {
    in.close();
    __MACIBM_alert(0, "This does not appear to be a valid Airfoil for Wingwright!", "", "", "",
                   ALERT_FATAL, "IO_AFL", __LINE__);
    return -1;
  }
  s.finish_line();

  if (version >= 641) {
    if (version == 700) s.values(par_700(got, 0, 0).data(), n_par_700);
    if (version == 650) s.values(par_650(got, 0, 0).data(), n_par_650);
    if (version == 641) s.values(par_641(got, 0, 0).data(), n_par_641);
    s.finish_line();
    s.finish_line();  // "alpha cl cd cm:"
    for (int i = 0; i < AFL_ROWS && s.ok; i++) {
      s.value<float>();  // the angle: the row number says it
      float cl = s.value<float>(), cd = s.value<float>(), cm = s.value<float>();
      got->cl[0][0][i] = cl;
      got->cd[0][0][i] = cd;
      got->cm[0][0][i] = cm;
    }
  } else {
    s.word();
    s.values(par_613(got, 0, 0).data(), n_par_613);
    s.finish_line();
    if (version == 613)
      got->mach_div[0] = s.value<float>();
    else
      got->mach_div[0] = 0.75f;
  }
  in.close();

  if (!s.ok) {
    alert_corrupt("This airfoil file is damaged or ends too soon:", path);
    return -1;
  }
  out.version = version;
  return version;
}

template <std::size_t N>
void copy_fields(const std::array<float*, N>& from, const std::array<float*, N>& to) {
  for (std::size_t k = 0; k < N; k++)
    if (from[k] && to[k]) *to[k] = *from[k];
}

// Takes what a file gave into set [RT][Re] of `afl`, as reading it there
// would have.
int afl_take(const afl_parsed& f, airfoil_struct* afl, int RT, int Re) {
  // Everything goes to a copy first, so a generator that stops the program
  // changes nothing.
  auto got = std::make_unique<airfoil_struct>(*afl);
  airfoil_struct* src = const_cast<airfoil_struct*>(&f.set);
  const int version = f.version;
  if (version == 700) copy_fields(par_700(src, 0, 0), par_700(got.get(), RT, Re));
  if (version == 650) copy_fields(par_650(src, 0, 0), par_650(got.get(), RT, Re));
  if (version == 641) copy_fields(par_641(src, 0, 0), par_641(got.get(), RT, Re));
  if (version >= 641) {
    for (int i = 0; i < AFL_ROWS; i++) {
      got->cl[RT][Re][i] = src->cl[0][0][i];
      got->cd[RT][Re][i] = src->cd[0][0][i];
      got->cm[RT][Re][i] = src->cm[0][0][i];
    }
  } else {
    copy_fields(par_613(src, 0, 0), par_613(got.get(), RT, Re));
    got->mach_div[RT] = src->mach_div[0];
  }
  if (version != 700) got->Llinrange = 10.0f;
  // Parameters that divide by zero raise the generator's own alert: the
  // simulator stops there, before anything is taken over; the editors keep
  // the airfoil so its parameters can be mended.
  if (version <= 613) gen_cl_cd_cm(got.get(), RT, Re);
  *afl = *got;
  return version;
}

int afl_read(airfoil_struct* afl, int RT, int Re, std::string path) {
  set_dir_chars(path);
  if (read_memo) {
    auto it = read_memo->files.find(path);
    if (it != read_memo->files.end()) return it->second.version ? afl_take(it->second, afl, RT, Re) : 0;
  }
  auto parsed = std::make_unique<afl_parsed>();
  const int version = afl_parse(path, *parsed);
  // A refused file is not kept: every read of it says so again.
  if (version >= 0 && read_memo) read_memo->files.emplace(path, *parsed);
  if (version <= 0) return 0;
  return afl_take(*parsed, afl, RT, Re);
}

// A float with the fewest digits that read back as the same float.
void put_shortest(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  ouf.write(buf, res.ptr - buf);
}

int afl_write(airfoil_struct* afl, int RT, int Re, std::string path) {
  set_dir_chars(path);
  const auto par = par_700(afl, RT, Re);

  // A value that is no number cannot be read back: such a set is not saved.
  bool bad = false;
  for (const float* p : par) bad = bad || check_nan(*p);
  for (int i = 0; i < AFL_ROWS; i++)
    bad = bad || check_nan(afl->cl[RT][Re][i]) || check_nan(afl->cd[RT][Re][i]) ||
          check_nan(afl->cm[RT][Re][i]);
  if (bad) {
    alert_corrupt("I have found a NAN value for this aifoil:", path);
    return 0;
  }

  if (!ouf_open(path, afl_file_type, afl_write_version)) return 0;
  const std::ios::fmtflags flags = ouf.flags();
  const std::streamsize precision = ouf.precision();

  ouf << afl_device_code << " device type code\n";
  for (int k = 0; k < n_par_700; k++) {
    put_shortest(*par[k]);
    ouf << (k + 1 < n_par_700 ? ' ' : '\n');
  }
  ouf << "alpha cl cd cm:\n";
  ouf << std::defaultfloat;
  for (int i = 0; i < AFL_ROWS; i++) {
    ouf << std::setprecision(1) << std::setw(6) << ret_alpha(i) << ' ' << std::setprecision(5)
        << std::setw(8) << afl->cl[RT][Re][i] << ' ' << std::setw(8) << afl->cd[RT][Re][i] << ' '
        << std::setw(8) << afl->cm[RT][Re][i] << '\n';
  }

  ouf.flags(flags);
  ouf.precision(precision);
  return ouf.close() ? afl_write_version : 0;
}

}  // namespace

afl_read_once::afl_read_once() : owner_(read_memo == nullptr) {
  if (owner_) read_memo = new afl_read_memo;
}

afl_read_once::~afl_read_once() {
  if (!owner_) return;
  delete read_memo;
  read_memo = nullptr;
}

int IO_afl(int IO_type, airfoil_struct* afl, int RT, int Re, std::string path) {
  if (!afl || RT < 0 || RT > 1 || Re < 0 || Re > 1) return 0;
  if (IO_type == AFL_IO_READ) return afl_read(afl, RT, Re, path);
  if (IO_type == AFL_IO_WRITE) return afl_write(afl, RT, Re, path);
  return 0;
}
