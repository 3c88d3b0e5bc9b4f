#include "simulator/shell/test_mode.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "simulator/shell/flight_test_input.h"

namespace {

int g_mode = -1;

// Every alert goes to the error log (and standard error) and is answered as
// its first button would be: a message returns, the language stays English,
// a fatal alert ends the program with a failure status.
void answer(const alert_record& rec) {
  if (rec.type == ALERT_FATAL) ALERT_fatal_stop(rec);
  FILE* out[2] = {xer, stderr};
  for (FILE* f : out) {
    if (!f) continue;
    std::fprintf(f, "alert %d (%s, line %d): %s | %s | %s | %s\n", rec.type, rec.file.c_str(),
                 rec.line_no, rec.line[0].c_str(), rec.line[1].c_str(), rec.line[2].c_str(),
                 rec.line[3].c_str());
    std::fflush(f);
  }
  if (rec.type == ALERT_LANG && mnw.lang < 0) mnw.lang = 0;
}

bool exists(std::string stl_path) {
  set_dir_chars(stl_path);
  FILE* f = std::fopen(stl_path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

int SIM_test_mode() {
  if (g_mode < 0) {
    const char* s = std::getenv("AVIORA_TEST_MODE");
    g_mode = (s && std::atoi(s) != 0) ? 1 : 0;
  }
  return g_mode;
}

void SIM_set_test_mode(int on) { g_mode = on ? 1 : 0; }

void SIM_test_mode_prepare() {
  if (!SIM_test_mode()) return;
  // Test runs are counted in passes, most at a fixed pass period: they run
  // unthrottled, as fast as they draw.
  MNW_set_scripted(true);
  ALERT_set_sink(answer);
  SIM_flight_test_input_install();
  // The paths as the frame will set them; it sets them again itself.
  MACIBM_init_paths(OS_exe_path());
  if (!exists(res_path)) {
    // 1024 by 768 in the window as it is (no display switch), English.
    mnw.x_res_req = 1024;
    mnw.y_res_req = 768;
    mnw.col_res_req = 32;
    mnw.set_res_req = 0;
    mnw.lang = 0;
    mnw.keylist_up = 0;
    mnw.prd_FM = mnw.prd_UI = 0.02f;
    handle_prefs(0, PRF_WRITE, res_path);
  }
  if (!exists(eul_path)) handle_prefs(4, PRF_WRITE, eul_path);
}
