// The least form of the preference files: the resolution file (set 0), which
// every program reads at start and writes at a normal exit. The other sets
// are not read or written yet.
#include "platform/io_prf.h"

#include <cstdio>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"

namespace {

constexpr int RES_VERSION = 740;

// Reads the text header; true when it is "I" or "A" and the wanted version.
bool read_text_header(FILE* f, int version) {
  char line[500];
  if (!std::fgets(line, sizeof line, f)) return false;
  if (line[0] != 'I' && line[0] != 'A') return false;
  int v = 0;
  if (std::fscanf(f, "%d", &v) != 1 || v != version) return false;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n' && c != '\r') {
  }
  return true;
}

void scan_failed(const std::string& path) {
  APP_alert("File-scanning error!", "", "file:", path, ALERT_FATAL);
}

int read_resolution(const std::string& stl_path) {
  std::string path = stl_path;
  set_dir_chars(path);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  if (!read_text_header(f, RES_VERSION)) {
    std::fclose(f);
    return 0;
  }
  int* ints[6] = {&mnw.x_res_req, &mnw.y_res_req, &mnw.col_res_req,
                  &mnw.set_res_req, &mnw.lang, &mnw.keylist_up};
  for (int* p : ints) {
    if (std::fscanf(f, "%d", p) != 1) {
      std::fclose(f);
      scan_failed("io");
      return 0;
    }
  }
  float* flts[2] = {&mnw.prd_FM, &mnw.prd_UI};
  for (float* p : flts) {
    if (std::fscanf(f, "%f", p) != 1) {
      std::fclose(f);
      scan_failed("io");
      return 0;
    }
  }
  std::fclose(f);
  return 1;
}

// Written beside the old file and put in its place only once complete, so a
// failed write leaves the old file whole.
int write_resolution(const std::string& stl_path) {
  std::string tmp = stl_path + ".tmp" + std::to_string(OS_process_id());
  if (!ouf_open(tmp, 0, RES_VERSION)) return 0;
  std::fprintf(ouf, "%6d%6d%6d%6d%6d%6d%12.6f%12.6f", mnw.x_res_req, mnw.y_res_req,
               mnw.col_res_req, mnw.set_res_req, mnw.lang, mnw.keylist_up, mnw.prd_FM,
               mnw.prd_UI);
  bool ok = std::fflush(ouf) == 0 && !std::ferror(ouf);
  ok = (std::fclose(ouf) == 0) && ok;
  ouf = nullptr;
  std::string from = tmp, to = stl_path;
  set_dir_chars(from);
  set_dir_chars(to);
  if (!ok || std::rename(from.c_str(), to.c_str()) != 0) {
    std::remove(from.c_str());
    APP_alert("I could not save the file! Could the directory that the file sits in be missing? "
              "Or flagged as READ-ONLY by the operating system? (Windows machines typically do "
              "this).",
              stl_path, "", "", ALERT_MESSAGE);
    return 0;
  }
  return 1;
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
