// The airfoil file as the simulator reads it: every version, the table
// written and read back, and files that must be refused.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_airfoil_io.h"

namespace {

using fixtures::read_file;
using fixtures::with_line_end;
using fixtures::write_file;

void init_con() {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
}

// The test's folder in the program's own form, ':' between folders.
std::string colon_folder() {
  std::string dir = fixtures::test_folder();
  for (char& ch : dir)
    if (ch == '/') ch = ':';
  return dir;
}

std::string platform_path(std::string path) {
  for (char& ch : path)
    if (ch == ':') ch = '/';
  return path;
}

// A record with a recognisable byte pattern (0.747 in every float), so that
// anything a read touches or leaves alone shows.
std::unique_ptr<airfoil_struct> patterned() {
  auto a = std::make_unique<airfoil_struct>();
  std::memset(a.get(), 0x3F, sizeof(airfoil_struct));
  return a;
}

bool same(const airfoil_struct& a, const airfoil_struct& b) {
  return std::memcmp(&a, &b, sizeof(airfoil_struct)) == 0;
}

// The 27 values of one set and the shape parameters, in a fixed order.
constexpr int n_fields = 27;
const char* const field_names[n_fields] = {
    "re_num", "t_rat",  "mach_div", "clM",    "clB",   "almin",  "almax", "Llinrange", "Lpow",
    "Lstall", "Ldrop1", "Lpowstl",  "Ldrop2", "Dmin",  "DminCL", "Dal10", "Dpow",      "Bloc",
    "Bwidth", "Bdepth", "Bpower",   "cmal2",  "cmal3", "cm1",    "cm2",   "cm3",       "cm4"};
using Fields = std::array<float, n_fields>;

Fields fields_of(const airfoil_struct& a, int RT, int Re) {
  return {a.re_num[RT][Re],
          a.t_rat[RT],
          a.mach_div[RT],
          a.clM[RT][Re],
          a.clB[RT][Re],
          a.almin[RT][Re],
          a.almax[RT][Re],
          a.Llinrange,
          a.Lpow,
          a.Lstall,
          a.Ldrop1,
          a.Lpowstl,
          a.Ldrop2,
          a.Dmin,
          a.DminCL,
          a.Dal10,
          a.Dpow,
          a.Bloc,
          a.Bwidth,
          a.Bdepth,
          a.Bpower,
          a.cmal2,
          a.cmal3,
          a.cm1,
          a.cm2,
          a.cm3,
          a.cm4};
}

void expect_fields(const Fields& got, const Fields& want, const std::string& what) {
  for (int k = 0; k < n_fields; k++) EXPECT_EQ(got[k], want[k]) << what << ": " << field_names[k];
}

// Everything outside set [RT][Re] and the shape parameters still holds the
// pattern of patterned().
void expect_rest_untouched(const airfoil_struct& a, int RT, int Re) {
  auto ref = patterned();
  auto x = std::make_unique<airfoil_struct>(a);
  // Put the read values into the reference so that only the rest compares.
  ref->re_num[RT][Re] = x->re_num[RT][Re];
  ref->t_rat[RT] = x->t_rat[RT];
  ref->mach_div[RT] = x->mach_div[RT];
  ref->clM[RT][Re] = x->clM[RT][Re];
  ref->clB[RT][Re] = x->clB[RT][Re];
  ref->almin[RT][Re] = x->almin[RT][Re];
  ref->almax[RT][Re] = x->almax[RT][Re];
  std::memcpy(ref->cl[RT][Re], x->cl[RT][Re], sizeof x->cl[RT][Re]);
  std::memcpy(ref->cd[RT][Re], x->cd[RT][Re], sizeof x->cd[RT][Re]);
  std::memcpy(ref->cm[RT][Re], x->cm[RT][Re], sizeof x->cm[RT][Re]);
  std::memcpy(&ref->Llinrange, &x->Llinrange, (char*)(&x->cm4 + 1) - (char*)&x->Llinrange);
  EXPECT_TRUE(same(*ref, *x)) << "a field outside set [" << RT << "][" << Re << "] changed";
}

std::string shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

const char* eol_name(const std::string& eol) {
  return eol == "\n" ? " LF" : eol == "\r\n" ? " CR LF" : " CR";
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A set [1][0] with values of every size: the default airfoil with odd
// parameters, its generated tables, and table values that print in exponent
// form or as negative zero.
std::unique_ptr<airfoil_struct> sample_foil() {
  init_con();
  auto a = patterned();
  afl_set_default(a.get());
  a->re_num[1][0] = 0.123456789f;
  a->t_rat[1] = 0.0912f;
  a->mach_div[1] = 0.7777777f;
  a->clM[1][0] = 0.1043f;
  a->clB[1][0] = 0.31f;
  a->almin[1][0] = -14.3f;
  a->almax[1][0] = 15.7f;
  a->Llinrange = 9.5f;
  a->Dmin = 6.5e-3f;
  a->Bwidth = 1.0f / 3.0f;
  a->Bdepth = 0.0008f;
  gen_cl_cd_cm(a.get(), 1, 0);
  a->cl[1][0][5] = 1.234567e-6f;
  a->cd[1][0][7] = 98765.4321f;
  a->cm[1][0][9] = -3.3e-12f;
  a->cl[1][0][10] = -0.0f;
  return a;
}

// ---- version 700 --------------------------------------------------------------------------

TEST(AirfoilFile, WritesVersion700AndReadsItBackToTheDigitsWritten) {
  auto src = sample_foil();
  const std::string path = colon_folder() + "Round Trip.afl";
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, src.get(), 1, 0, path), 700);
  EXPECT_TRUE(testkit::alerts().empty());

  // The text as laid out: header, device code, 30 parameters, the column
  // line and 721 rows.
  const std::string text = read_file(platform_path(path));
  ASSERT_EQ(text.back(), '\n');
  const auto lines = split_lines(text);
  ASSERT_EQ(lines.size(), 726u);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "700 version");
  EXPECT_EQ(lines[2], "1234 device type code");
  const Fields f = fields_of(*src, 1, 0);
  std::string par;
  for (int k = 0; k < n_fields; k++) {
    par += shortest(f[k]) + " ";
    if (field_names[k] == std::string("Dpow"))  // the drag triple stands twice
      par += shortest(src->DminCL) + " " + shortest(src->Dal10) + " " + shortest(src->Dpow) + " ";
  }
  par.pop_back();
  EXPECT_EQ(lines[3], par);
  EXPECT_EQ(lines[4], "alpha cl cd cm:");
  for (int i = 0; i < AFL_ROWS; i++) {
    const std::string want = fmt("%6.1g", ret_alpha(i)) + " " + fmt("%8.5g", src->cl[1][0][i]) +
                             " " + fmt("%8.5g", src->cd[1][0][i]) + " " +
                             fmt("%8.5g", src->cm[1][0][i]);
    ASSERT_EQ(lines[5 + i], want) << "row " << i;
  }
  // The grid's landmarks, one significant digit.
  EXPECT_EQ(lines[5 + 0].substr(0, 6), "-2e+02");  // -180
  EXPECT_EQ(lines[5 + 360].substr(0, 6), "     0");
  EXPECT_EQ(lines[5 + 361].substr(0, 6), "   0.1");
  EXPECT_EQ(lines[5 + 720].substr(0, 6), " 2e+02");  // +180

  // Read into another set: the parameters exactly, the tables to the five
  // digits written, nothing else touched.
  auto dst = patterned();
  ASSERT_EQ(IO_afl(AFL_IO_READ, dst.get(), 0, 1, path), 700);
  EXPECT_TRUE(testkit::alerts().empty());
  expect_fields(fields_of(*dst, 0, 1), f, "parameters");
  for (int i = 0; i < AFL_ROWS; i++) {
    ASSERT_EQ(dst->cl[0][1][i], std::strtof(fmt("%.5g", src->cl[1][0][i]).c_str(), nullptr)) << i;
    ASSERT_EQ(dst->cd[0][1][i], std::strtof(fmt("%.5g", src->cd[1][0][i]).c_str(), nullptr)) << i;
    ASSERT_EQ(dst->cm[0][1][i], std::strtof(fmt("%.5g", src->cm[1][0][i]).c_str(), nullptr)) << i;
  }
  EXPECT_EQ(dst->cl[0][1][5], 1.2346e-6f);
  EXPECT_EQ(dst->cd[0][1][7], 98765.0f);
  EXPECT_TRUE(std::signbit(dst->cl[0][1][10]));
  expect_rest_untouched(*dst, 0, 1);

  // The stream's number format is left as the next writer expects it.
  EXPECT_TRUE(ouf.flags() & std::ios::fixed);
}

// ---- hand-made files of every version ----------------------------------------------------

std::string header(int version) {
  return "I\n" + std::to_string(version) + " version\n1234 device type code\n";
}

// The values 1, 2, ... n on one line.
std::string counting_line(int n) {
  std::string s;
  for (int k = 1; k <= n; k++) s += std::to_string(k) + (k < n ? " " : "\n");
  return s;
}

// A table in mixed notations, one row split over two lines; `rows` rows.
struct Table {
  std::string text;
  std::vector<float> cl, cd, cm;
};
Table hand_table(int rows = AFL_ROWS) {
  Table t;
  t.text = "alpha cl cd cm:\n";
  for (int i = 0; i < rows; i++) {
    const std::string cl = fmt("%.6f", 0.001 * i - 0.3);
    const std::string cd = fmt("%.3e", 0.01 + 0.0002 * i);
    const std::string cm = fmt("%g", -0.0005 * i);
    t.text += fmt("%g", ret_alpha(i)) + " " + cl + (i == 100 ? "\n" : " ") + cd + " " + cm + "\n";
    t.cl.push_back(std::strtof(cl.c_str(), nullptr));
    t.cd.push_back(std::strtof(cd.c_str(), nullptr));
    t.cm.push_back(std::strtof(cm.c_str(), nullptr));
  }
  return t;
}

TEST(AirfoilFile, ReadsTheTableVersionsByTheirOwnParameterOrder) {
  // The parameter line counts 1, 2, 3, ...; each field names the position
  // it must come from.
  struct Case {
    int version;
    std::string par;
    Fields want;
  } cases[] = {
      // The drag triple stands twice and the second copy wins.
      {700, counting_line(30), {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
      // Stall angles last, no linear range in the file.
      {650, counting_line(29), {1,  2,  3,  4,  5,  28, 29, 10, 6,  7,  8,  9,  10, 11,
                                15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
      // As 650 with a value after mach_div that is thrown away.
      {641, counting_line(30), {1,  2,  3,  5,  6,  29, 30, 10, 7,  8,  9,  10, 11, 12,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
  };
  const Table table = hand_table();
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    for (const Case& c : cases) {
      const std::string what = std::to_string(c.version) + eol_name(eol);
      const std::string path = colon_folder() + "v" + std::to_string(c.version) + ".afl";
      write_file(platform_path(path), with_line_end(header(c.version) + c.par + table.text, eol));
      auto a = patterned();
      ASSERT_EQ(IO_afl(AFL_IO_READ, a.get(), 1, 1, path), c.version) << what;
      expect_fields(fields_of(*a, 1, 1), c.want, what);
      for (int i = 0; i < AFL_ROWS; i++) {
        ASSERT_EQ(a->cl[1][1][i], table.cl[i]) << what << " row " << i;
        ASSERT_EQ(a->cd[1][1][i], table.cd[i]) << what << " row " << i;
        ASSERT_EQ(a->cm[1][1][i], table.cm[i]) << what << " row " << i;
      }
      expect_rest_untouched(*a, 1, 1);
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

// The parameter line of the two oldest versions: a word, then 25 values in
// their order, from a reference airfoil's set [RT][Re].
std::string old_parameter_line(const airfoil_struct& r, int RT, int Re) {
  const float v[25] = {
      r.t_rat[RT],   r.re_num[RT][Re], r.almin[RT][Re], r.almax[RT][Re], r.clB[RT][Re],
      r.clM[RT][Re], r.Lpow,           r.Lstall,        r.Ldrop1,        r.Ldrop2,
      r.Lpowstl,     r.DminCL,         r.Dmin,          r.Dal10,         r.Dpow,
      r.cmal2,       r.cmal3,          r.cm1,           r.cm2,           r.cm3,
      r.cm4,         r.Bwidth,         r.Bdepth,        r.Bpower,        r.Bloc};
  std::string s = "wing_root";
  for (float x : v) s += " " + shortest(x);
  return s + "\n";
}

// A reference airfoil unlike the default in every set-dependent value.
std::unique_ptr<airfoil_struct> old_reference(int RT, int Re) {
  init_con();
  auto r = patterned();
  afl_set_default(r.get());
  r->re_num[RT][Re] = 2.5f;
  r->t_rat[RT] = 0.12f;
  r->clM[RT][Re] = 0.098f;
  r->clB[RT][Re] = 0.3f;
  r->almin[RT][Re] = -13.5f;
  r->almax[RT][Re] = 16.0f;
  r->Bloc = 0.3f;
  r->Bwidth = 0.25f;
  r->Bdepth = 0.001f;
  return r;
}

TEST(AirfoilFile, OldestVersionsGenerateTheirTable) {
  const int RT = 0, Re = 1;
  // With and without a line end after the last value.
  for (const char* eol : {"\n", "\r\n", ""}) {
    for (int version : {613, 363}) {
      const std::string what =
          std::to_string(version) + (*eol ? eol_name(eol) : " no last line end");
      auto ref = old_reference(RT, Re);
      std::string text = header(version) + old_parameter_line(*ref, RT, Re);
      if (version == 613) text += "0.68\n";  // mach_div, after the parameter line
      if (*eol)
        text = with_line_end(text, eol);
      else
        text.pop_back();
      const std::string path = colon_folder() + "old.afl";
      write_file(platform_path(path), text);

      auto a = patterned();
      ASSERT_EQ(IO_afl(AFL_IO_READ, a.get(), RT, Re, path), version) << what;
      EXPECT_EQ(a->mach_div[RT], version == 613 ? 0.68f : 0.75f) << what;
      EXPECT_EQ(a->Llinrange, 10.0f) << what;

      // Everything else from the file, and the table the generator makes of it.
      ref->mach_div[RT] = a->mach_div[RT];
      ref->Llinrange = 10.0f;
      expect_fields(fields_of(*a, RT, Re), fields_of(*ref, RT, Re), what);
      gen_cl_cd_cm(ref.get(), RT, Re);
      EXPECT_EQ(std::memcmp(a->cl[RT][Re], ref->cl[RT][Re], sizeof a->cl[RT][Re]), 0) << what;
      EXPECT_EQ(std::memcmp(a->cd[RT][Re], ref->cd[RT][Re], sizeof a->cd[RT][Re]), 0) << what;
      EXPECT_EQ(std::memcmp(a->cm[RT][Re], ref->cm[RT][Re], sizeof a->cm[RT][Re]), 0) << what;
      EXPECT_NEAR(a->cl[RT][Re][360], 0.3f, 1e-6f) << what;
      expect_rest_untouched(*a, RT, Re);
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

// ---- one design read ----------------------------------------------------------------------

// Within one afl_read_once each file is opened once: removed after its first
// read, it still gives every further set exactly what reading it would have,
// whatever the version. Once the read is over, a changed file is read afresh.
TEST(AirfoilFile, ReadOnceGivesWhatTheFileGaveAndAChangedFileIsReadAgain) {
  const int RT = 0, Re = 1;
  auto ref = old_reference(RT, Re);
  const std::string table = hand_table().text;
  const std::pair<int, std::string> files[] = {
      {700, header(700) + counting_line(30) + table},
      {650, header(650) + counting_line(29) + table},
      {641, header(641) + counting_line(30) + table},
      {613, header(613) + old_parameter_line(*ref, RT, Re) + "0.68\n"},
      {363, header(363) + old_parameter_line(*ref, RT, Re)},
  };
  const std::string path = colon_folder() + "shared.afl";
  const std::string missing = colon_folder() + "never there.afl";
  const int sets[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const auto& [version, text] : files) {
    const std::string what = std::to_string(version);
    write_file(platform_path(path), text);
    auto want = patterned();
    for (const auto& s : sets) ASSERT_EQ(IO_afl(AFL_IO_READ, want.get(), s[0], s[1], path), version) << what;

    auto got = patterned();
    {
      afl_read_once once;
      afl_read_once inner;  // nested: the same reads
      EXPECT_EQ(IO_afl(AFL_IO_READ, got.get(), 0, 0, missing), 0) << what;
      ASSERT_EQ(IO_afl(AFL_IO_READ, got.get(), 0, 0, path), version) << what;
      ASSERT_EQ(std::remove(platform_path(path).c_str()), 0);
      write_file(platform_path(missing), text);  // a miss stays a miss
      for (const auto& s : sets) EXPECT_EQ(IO_afl(AFL_IO_READ, got.get(), s[0], s[1], path), version) << what;
      EXPECT_EQ(IO_afl(AFL_IO_READ, got.get(), 0, 0, missing), 0) << what;
    }
    EXPECT_TRUE(same(*got, *want)) << what << ": not what reading the file gives";
    // Afterwards: the file written since is seen, the removed one is gone.
    EXPECT_EQ(IO_afl(AFL_IO_READ, got.get(), 0, 0, missing), version) << what;
    EXPECT_EQ(IO_afl(AFL_IO_READ, got.get(), 0, 0, path), 0) << what;
    ASSERT_EQ(std::remove(platform_path(missing).c_str()), 0);
  }

  // An edited file between two design reads: the second sees the edit.
  write_file(platform_path(path), header(700) + counting_line(30) + table);
  auto a = patterned();
  {
    afl_read_once once;
    ASSERT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), 700);
  }
  EXPECT_EQ(a->re_num[0][0], 1.0f);
  write_file(platform_path(path), header(700) + "7" + counting_line(30).substr(1) + table);
  {
    afl_read_once once;
    ASSERT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), 700);
  }
  EXPECT_EQ(a->re_num[0][0], 7.0f);

  // A refused file is not kept: each read says so again.
  testkit::clear_alerts();
  write_file(platform_path(path), header(700) + counting_line(30));
  {
    afl_read_once once;
    for (int k = 0; k < 2; k++) EXPECT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), 0);
  }
  EXPECT_EQ(testkit::alerts().size(), 2u);
  testkit::clear_alerts();
}

// ---- files that are refused --------------------------------------------------------------

TEST(AirfoilFile, NotAnAirfoilFileOfAnyVersionIsZeroWithoutAlert) {
  const std::string dir = colon_folder();
  const std::string files[] = {
      "",                                         // empty
      "I\n",                                      // the header cut short
      "I\n70",                                    //
      "I\nabc version\n1234 device type code\n",  // no version number
      "I\n600 version\n1234 device type code\n",  // a version never made
      "X\n700 version\n1234 device type code\n",  // not the header letter
  };
  int n = 0;
  for (const std::string& text : files) {
    const std::string path = dir + "f" + std::to_string(n++) + ".afl";
    write_file(platform_path(path), text);
    auto a = patterned();
    EXPECT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), 0) << text;
    EXPECT_TRUE(same(*a, *patterned())) << text;
  }
  auto a = patterned();
  EXPECT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, dir + "missing.afl"), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST(AirfoilFile, ShortOrDamagedFileIsRefusedWithAMessageAndLoadsNothing) {
  auto src = sample_foil();
  const std::string dir = colon_folder();
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, src.get(), 1, 0, dir + "good.afl"), 700);
  const std::string good = read_file(platform_path(dir + "good.afl"));
  const auto lines = split_lines(good);
  auto first_lines = [&](std::size_t n) {
    std::string s;
    for (std::size_t k = 0; k < n; k++) s += lines[k] + "\n";
    return s;
  };
  auto replaced_row = [&](int row, const std::string& line) {
    std::string s;
    for (std::size_t k = 0; k < lines.size(); k++)
      s += ((int)k == 5 + row ? line : lines[k]) + "\n";
    return s;
  };
  const std::string last = lines.back();
  auto ref = old_reference(0, 0);
  const std::string old_par = old_parameter_line(*ref, 0, 0);

  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"header only", first_lines(2)},
      {"no parameters", first_lines(3)},
      {"parameter line cut", first_lines(3) + lines[3].substr(0, lines[3].size() / 2)},
      {"no column line", first_lines(4)},
      {"no rows", first_lines(5)},
      {"table cut half-way", first_lines(5 + 400)},
      {"last value missing", first_lines(725) + last.substr(0, last.rfind(' '))},
      {"a NaN in the table", replaced_row(300, "     0     nan  0.0065  -0.04")},
      {"a word in the table", replaced_row(300, "     0    0.25  abc  -0.04")},
      {"a number beyond float", replaced_row(300, "     0    0.25  1e39  -0.04")},
      {"650 one row short", header(650) + counting_line(29) + hand_table(720).text},
      {"613 without its mach_div", header(613) + old_par},
      {"363 one value short", header(363) + old_par.substr(0, old_par.rfind(' ')) + "\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    testkit::clear_alerts();
    const std::string path = dir + "bad" + std::to_string(n++) + ".afl";
    write_file(platform_path(path), c.text);
    auto a = patterned();
    EXPECT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), 0) << c.what;
    EXPECT_TRUE(same(*a, *patterned())) << c.what << ": the record changed";
    ASSERT_EQ(testkit::alerts().size(), 1u) << c.what;
    const alert_record& r = testkit::alerts()[0];
    EXPECT_EQ(r.type, ALERT_MESSAGE) << c.what;
    EXPECT_EQ(r.line[0], "This airfoil file is damaged or ends too soon:") << c.what;
    EXPECT_EQ(r.line[1], platform_path(path)) << c.what;
  }

  // The intact file still reads, so the cases above fail for their damage.
  testkit::clear_alerts();
  auto a = patterned();
  EXPECT_EQ(IO_afl(AFL_IO_READ, a.get(), 0, 0, dir + "good.afl"), 700);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST(AirfoilFile, WrongDeviceCodeStopsTheSimulatorWithNothingLoaded) {
  const std::string path = colon_folder() + "code.afl";
  write_file(platform_path(path),
             "I\n700 version\n4321 device type code\n" + counting_line(30) + hand_table().text);
  auto a = patterned();
  EXPECT_THROW(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), XException);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_FATAL);
  EXPECT_EQ(testkit::alerts()[0].line[0],
            "This does not appear to be a valid Airfoil for Wingwright!");
  EXPECT_EQ(testkit::alerts()[0].file, "IO_AFL");
  EXPECT_TRUE(same(*a, *patterned()));
}

// ---- NaN ----------------------------------------------------------------------------------

TEST(AirfoilFile, GeneratedNanStopsTheSimulatorWithNothingLoaded) {
  auto ref = old_reference(0, 0);
  ref->Lpowstl = 0.0f;  // 0 to the power 0 at the negative stall
  const std::string path = colon_folder() + "nan363.afl";
  write_file(platform_path(path), header(363) + old_parameter_line(*ref, 0, 0));
  auto a = patterned();
  EXPECT_THROW(IO_afl(AFL_IO_READ, a.get(), 0, 0, path), XException);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_FATAL);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I have generated a NAN value for this aifoil:");
  EXPECT_TRUE(same(*a, *patterned()));
}

TEST(AirfoilFile, SetWithAnInvalidValueIsNotSaved) {
  const std::string dir = colon_folder();
  const std::string path = dir + "keep.afl";
  auto good = sample_foil();
  ASSERT_EQ(IO_afl(AFL_IO_WRITE, good.get(), 1, 0, path), 700);
  const std::string before = read_file(platform_path(path));

  const std::function<void(airfoil_struct&)> spoil[] = {
      [](airfoil_struct& a) { a.cd[1][0][200] = std::nanf(""); },
      [](airfoil_struct& a) { a.cl[1][0][0] = INFINITY; },
      [](airfoil_struct& a) { a.cm[1][0][720] = -1e10f; },
      [](airfoil_struct& a) { a.clM[1][0] = std::nanf(""); },
      [](airfoil_struct& a) { a.Bpower = INFINITY; },
  };
  int n = 0;
  for (const auto& f : spoil) {
    testkit::clear_alerts();
    auto a = sample_foil();
    f(*a);
    EXPECT_EQ(IO_afl(AFL_IO_WRITE, a.get(), 1, 0, path), 0) << n;
    ASSERT_EQ(testkit::alerts().size(), 1u) << n;
    EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE) << n;
    EXPECT_EQ(testkit::alerts()[0].line[0], "I have found a NAN value for this aifoil:") << n;
    EXPECT_EQ(read_file(platform_path(path)), before) << n;
    n++;
  }
  // The other sets are not the writer's business.
  testkit::clear_alerts();
  auto a = sample_foil();
  a->cd[0][0][200] = std::nanf("");
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, a.get(), 1, 0, path), 700);
  EXPECT_TRUE(testkit::alerts().empty());
}

// ---- the rest of the interface ------------------------------------------------------------

TEST(AirfoilFile, FailedSaveIsReportedNotSuccess) {
  auto a = sample_foil();
  const std::string path = colon_folder() + "no such folder:foil.afl";
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, a.get(), 1, 0, path), 0);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(testkit::alerts()[0].line[0], "I could not save the file:");
  EXPECT_EQ(read_file(platform_path(path)), "<missing>");
}

TEST(AirfoilFile, OtherRequestsDoNothing) {
  auto a = sample_foil();
  auto before = std::make_unique<airfoil_struct>(*a);
  const std::string path = colon_folder() + "other.afl";
  std::remove(platform_path(path).c_str());  // left by an earlier run
  EXPECT_EQ(IO_afl(2, a.get(), 0, 0, path), 0);
  EXPECT_EQ(IO_afl(-1, a.get(), 0, 0, path), 0);
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, a.get(), 2, 0, path), 0);
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, a.get(), 0, -1, path), 0);
  EXPECT_EQ(IO_afl(AFL_IO_WRITE, nullptr, 0, 0, path), 0);
  EXPECT_EQ(read_file(platform_path(path)), "<missing>");
  EXPECT_TRUE(same(*a, *before));
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
