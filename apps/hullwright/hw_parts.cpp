// The small rules the design windows share: column labels, coordinate help
// texts, copying one lifting part onto another, and where a gear's wheel sits
// before its strut gives.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "frame/hl_btn.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_io.h"

void label_part(const std::string& label, std::string* out, int keep1, int keep2) {
  std::string line1, line2, help;
  label0to12h(label, &line1, &line2, &help);
  if (!keep1) line1.clear();
  if (!keep2) line2.clear();
  *out = line1 + "|" + line2 + " { " + help;
}

namespace {
char xyz_buf[C_STR_LEN];  // the composed coordinate label; the next call overwrites it
}  // namespace

const char* xyz_name(const std::string& label, char dir) {
  std::string line1, line2, help;
  label0to12h(label, &line1, &line2, &help);
  xyz_buf[0] = 0;
  // app_C ends the program with "String too long!" before a result that
  // would reach the buffer's size is written; each piece is checked too.
  app_C(xyz_buf, line1.c_str());
  app_C(xyz_buf, "|");
  app_C(xyz_buf, line2.c_str());
  app_C(xyz_buf, " { ");
  if (dir == 'x') app_C(xyz_buf, "This is how far to the side of the reference point the ");
  if (dir == 'y') app_C(xyz_buf, "This is how far above the reference point the ");
  if (dir == 'z') app_C(xyz_buf, "This is how far behind the reference point the ");
  app_C(xyz_buf, help.c_str());
  app_C(xyz_buf,
        " is. The reference point may be any point on the aircraft, but you have to use the SAME "
        "reference point for ALL the data you enter on the aircraft. The nose of the aircraft is "
        "a typical reference point.");
  return xyz_buf;
}

void copy_foil(int e1, int e2, int opp) { ACF_copy_foil(0, e1, e2, opp); }

namespace {
// The leg's length less the strut's travel as far as the gear is retracted.
float leg_length(const veh_struct& v, int n) {
  return v.gear_leglen[n] - v.strut_comp[n] * (1.0f - v.gear_deploy[n]);
}
}  // namespace

float ret_gear_xnodef(int p, int n) {
  const veh_struct& v = veh[p];
  return v.Xarm[n] + leg_length(v, n) * std::sin(v.gear_latN[n] * con.degtorad) *
                         std::cos(v.gear_lonN[n] * con.degtorad);
}
float ret_gear_ynodef(int p, int n) {
  const veh_struct& v = veh[p];
  return v.Yarm[n] - leg_length(v, n) * std::cos(v.gear_latN[n] * con.degtorad) *
                         std::cos(v.gear_lonN[n] * con.degtorad);
}
float ret_gear_znodef(int p, int n) {
  const veh_struct& v = veh[p];
  return v.Zarm[n] - leg_length(v, n) * std::sin(v.gear_lonN[n] * con.degtorad);
}

// A picture the user chose is loaded only when the texture loader takes it:
// an uncompressed 24-bit BMP of at most 1024 by 1024 with all its rows. The
// loader ends the program on anything else, and the file is the user's.
bool HW_picture_fits(std::string path) {
  set_dir_chars(path);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char h[54] = {};
  const size_t got = std::fread(h, 1, sizeof h, f);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  if (got < sizeof h || h[0] != 'B' || h[1] != 'M') return false;
  auto le = [&](int at, int n) {
    long v = 0;
    for (int k = n - 1; k >= 0; k--) v = v * 256 + h[at + k];
    return v;
  };
  const long w = (int32_t)le(18, 4), rows = (int32_t)le(22, 4), off = le(10, 4);
  if (w < 1 || w > 1024 || rows < 1 || rows > 1024 || le(28, 2) != 24 || le(30, 4) != 0) return false;
  return off >= 0 && off + ((w * 3 + 3) & ~3L) * rows <= size;
}

