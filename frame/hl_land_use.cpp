#include "frame/hl_land_use.h"

#include <cstring>

#include "frame/hl_app.h"
#include "platform/hl_alert.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

constexpr int kEntries = 80;      // entries of the table after its free lines
constexpr int kMaxCode = 96;      // land-use codes are 0 to 96
constexpr int kMaxTextures = 49;  // slots of stl.tex_path

bool stream_failed() { return inf[inf_use ? 1 : 0].fail(); }

bool is_water_code(int code) { return code == 14 || code == 15; }

}  // namespace

namespace {

// The entries after the free lines; false at the first failure, whose alert
// has been raised.
bool read_entries(const std::string& path) {
  // Names and codes of the entries read so far, for repeated names.
  std::string names[kEntries];
  int codes[kEntries] = {};
  for (int t = 0; t < kEntries; t++) {
    std::string word;
    wrd_scan(word, C_STR_LEN, 0);
    const int code = int_scan(path);
    if (stream_failed()) return false;
    if (code < 0 || code > kMaxCode) {
      APP_alert("Invalid land-use!", "A 'land_use.txt' file is corrupted!",
                "Re-install it or revert to backup of it!", path, ALERT_FATAL);
      return false;
    }
    str_scan_to_EOL(names[t]);
    codes[t] = code;

    // A name given before takes the texture its earlier code has now; the
    // latest such entry counts.
    int earlier = -1;
    for (int k = t - 1; k >= 0 && earlier < 0; k--)
      if (names[k] == names[t]) earlier = k;
    if (earlier >= 0) {
      ren.tex_of_use[code] = ren.tex_of_use[codes[earlier]];
      continue;
    }

    const int n = ren.num_land_texes;
    const bool water = is_water_code(code);
    // The terrain draws water textures first: they must hold the lowest numbers.
    if (water && n > 0 && !ren.tex_is_water[n - 1]) {
      APP_alert(
          "I found a water land-use type declared AFTER a NON water land-use type in the "
          "land-use file!",
          "This cannot be!", "You must have your water land-use types declared FIRST!", path,
          ALERT_FATAL);
      return false;
    }
    if (n == kMaxTextures) {
      APP_alert("Too many land-use textures!", path, "", "", ALERT_FATAL);
      return false;
    }
    ren.tex_of_use[code] = n;
    stl.tex_path[n] = "terrain:" + names[t] + "0_000";
    ren.tex_is_water[n] = water ? 1 : 0;
    ren.num_land_texes = n + 1;
  }
  return true;
}

}  // namespace

int LAND_read_use_table(const std::string& path) {
  std::memset(ren.tex_of_use, 0, sizeof ren.tex_of_use);
  std::memset(ren.tex_is_water, 0, sizeof ren.tex_is_water);
  ren.num_land_texes = 0;

  if (!inf_open(path, 0, 3, 1)) {
    APP_alert("Could not open the land_use file!",
              "You should re-install " + std::string(FRAME_program.name) + "!", "Exact path is:",
              shown_path(path), ALERT_FATAL);
    return 0;
  }
  for (int k = 0; k < 5; k++) lin_scan(path);
  const bool ok = !stream_failed() && read_entries(path);
  inf[inf_use ? 1 : 0].close();
  return ok ? 1 : 0;
}

void LAND_check_textures() {
  for (int n = 0; n < ren.num_land_texes; n++) {
    if (ren.tex_is_water[n]) continue;
    // Without a folder for the texture the names stay the table's own, so
    // the check below names the images it expected.
    const std::string& stem = stl.tex_path[n];
    std::string path[5] = {stem + ".bmp", stem + "_C1.bmp", stem + "_C2.bmp", stem + "_C3.bmp",
                           stem + "_C4.bmp"};
    if (FRAME_program.tex_paths)
      FRAME_program.tex_paths(n, &path[0], &path[1], &path[2], &path[3], &path[4], 0.0f, 0.0f);
    for (std::string& p : path) {
      p = bmp_path + p;
      set_dir_chars(p);
    }
    // Only whether each corner image would open is checked here: its
    // bytes are read when the region that uses it is drawn.
    for (int k = 1; k <= 4; k++) {
      if (!IO_file_has_bytes(path[k].c_str())) {
        APP_alert("Pre-flight texture-check: Could not open land-use texture!", path[k], "", "",
                  ALERT_FATAL);
        return;
      }
    }
  }
}

void MACIBM_read_land_use() {
  if (LAND_read_use_table(bmp_path + "terrain:land_use.txt")) LAND_check_textures();
}
