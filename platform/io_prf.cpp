// The least form of the preference files: the resolution file (set 0), which
// every program reads at start and writes at a normal exit. The other sets
// are not read or written yet.
#include "platform/io_prf.h"

#include <cstdio>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/hl_scan.h"

namespace {

constexpr int RES_VERSION = 740;

int read_resolution(const std::string& stl_path) {
  if (!inf_open(stl_path, 0, RES_VERSION, 0)) return 0;
  int* ints[6] = {&mnw.x_res_req, &mnw.y_res_req, &mnw.col_res_req,
                  &mnw.set_res_req, &mnw.lang, &mnw.keylist_up};
  for (int* p : ints) *p = int_scan("io");
  mnw.prd_FM = flt_scan("io");
  mnw.prd_UI = flt_scan("io");
  inf[inf_use].close();
  return 1;
}

int write_resolution(const std::string& stl_path) {
  if (!ouf_open(stl_path, 0, RES_VERSION)) return 0;
  char line[200];
  std::snprintf(line, sizeof line, "%6d%6d%6d%6d%6d%6d%12.6f%12.6f", mnw.x_res_req,
                mnw.y_res_req, mnw.col_res_req, mnw.set_res_req, mnw.lang, mnw.keylist_up,
                mnw.prd_FM, mnw.prd_UI);
  ouf << line;
  return ouf.close() ? 1 : 0;
}

}  // namespace

int handle_prefs(int prf, int opr, const std::string& stl_path) {
  if (prf != 0) return 0;
  int result = opr == 6 ? read_resolution(stl_path) : write_resolution(stl_path);
  if (mnw.x_res_req < 1024 || mnw.x_res_req > 9999) mnw.x_res_req = 1024;
  if (mnw.y_res_req < 768 || mnw.y_res_req > 9999) mnw.y_res_req = 768;
  mnw.x_res_now = mnw.x_res_req;
  mnw.y_res_now = mnw.y_res_req;
  mnw.col_res_now = mnw.col_res_req;
  mnw.set_res_now = mnw.set_res_req;
  return result;
}
