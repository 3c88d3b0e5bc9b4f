// The calibration files that tie the panel art to numbers: where a value
// lies on a tape image, where the digit windows of a drum counter sit, how a
// glass tape spaces its ticks, and the pivots of moving parts. An aircraft
// may bring its own copy of any of them; the program's copy is used else.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_scan.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/panel/calibration_files.h"
#include "simulator/panel/panel.h"

float t_bot_tape[TAPE_COUNT][2], t_top_tape[TAPE_COUNT][2], v_bot_tape[TAPE_COUNT][2], v_top_tape[TAPE_COUNT][2],
    misc1_tape[TAPE_COUNT][2];
float s_lft_scroll[SCROLL_COUNT][SCROLL_ROWS], s_rgt_scroll[SCROLL_COUNT][SCROLL_ROWS],
    t_bot_scroll[SCROLL_COUNT][SCROLL_ROWS], t_top_scroll[SCROLL_COUNT][SCROLL_ROWS];
float sma_tic_scroll[SCROLL_COUNT], scale_scroll[SCROLL_COUNT];
int big_tic_scroll[SCROLL_COUNT], num_mod_scroll[SCROLL_COUNT];
float cus_dat_1[611], cus_dat_2[611], cus_dat_3[611], cus_dat_4[611], cus_dat_5[611], cus_dat_6[611],
    cus_dat_7[611], cus_dat_8[611];


namespace {

hl_ifstream& stream() { return inf[inf_use ? 1 : 0]; }

// A file whose letter is followed by a carriage return ends its lines with
// CR or CR LF; the LF of a CR LF pair belongs to the line end just passed.
void pass_crlf() {
  hl_ifstream& in = stream();
  if (x_eln == '\r' && !in.fail() && in.peek() == '\n') in.get();
}

// To the start of the next line. A file that ends right after its last
// number is whole: the end of the file stands for the last line end.
void next_line(const std::string& fname) {
  hl_ifstream& in = stream();
  if (!in.fail() && in.peek() == std::char_traits<char>::eof()) {
    in.clear(std::ios::eofbit);
    return;
  }
  lin_scan(fname);
  pass_crlf();
}

// Whether the aircraft's folder holds calibration files at all, asked once
// a load: most aircraft bring none, and every file then comes straight
// from the program's folder.
std::string checked_folder;
bool folder_has_cockpit = false;

bool own_files_possible(const std::string& folder) {
  if (folder != checked_folder) {
    checked_folder = folder;
    std::string cockpit = folder + "cockpit";
    set_dir_chars(cockpit);
    folder_has_cockpit = !OS_find_path(cockpit).empty();
  }
  return folder_has_cockpit;
}

std::string aircraft_folder() {
  const std::string p(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  const std::size_t cut = p.find_last_of(":/\\");
  return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

// The largest magnitude a calibration number may have: pixel places and
// instrument values (feet, knots, feet a minute) stay far below it, and the
// drawers turn such numbers into ints.
constexpr float kMaxCalibration = 1.0e6f;
// The file whose bad number was reported since it was opened.
bool bad_reported = false;

// The next number of the file; one that is not finite or of a magnitude
// past kMaxCalibration is dropped for 0 and the first of a file is
// reported, naming the file and where in it the number stands (data line
// 1 is the file's line 4, after the letter, the version and the free text).
float cal_scan(const std::string& fname, int data_line, int number) {
  const float v = flt_scan(fname);
  if (std::isfinite(v) && std::fabs(v) <= kMaxCalibration) return v;
  if (!bad_reported) {
    bad_reported = true;
    char where[80];
    std::snprintf(where, sizeof where, "Line %d, number %d, is %g; 0 is used in its place.", data_line + 3,
                  number, (double)v);
    __MACIBM_alert(0, "This instrument calibration file holds a number out of any instrument's range:", fname,
                   where, "", ALERT_MESSAGE, "CALIBRATION", __LINE__);
  }
  return 0.0f;
}

bool open_at_data(const std::string& path) {
  bad_reported = false;
  if (!inf_open(path, 0, 750, 0)) return false;
  // The header reader leaves the stream after the version line; the third
  // line is free text.
  pass_crlf();
  hl_ifstream& in = stream();
  if (in.fail()) return false;
  char c = 0;
  while (in.get(c) && c != x_eln && c != '\r' && c != '\n') {
  }
  if (in.fail()) return false;
  if (c == '\r') pass_crlf();
  return true;
}

}  // namespace

int open_ins_file(int, const std::string& C_sub_path) {
  const std::string own = aircraft_folder();
  if (!own.empty() && own_files_possible(own) && open_at_data(own + C_sub_path)) return 1;
  if (open_at_data(app_path + "Resources:bitmaps:" + C_sub_path)) return 1;
  hl_ifstream& in = stream();
  in.close();
  in.setstate(std::ios::failbit);
  return 0;
}

void init_cus_specs(int en, const std::string& C_sub_path, int lines) {
  if (en < 0 || en >= 611) return;
  if (!open_ins_file(en, C_sub_path)) return;
  float* dat[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
  lines = lines < 1 ? 1 : (lines > 4 ? 4 : lines);
  for (int k = 0; k < lines; k++) {
    if (k > 0) next_line(C_sub_path);
    dat[2 * k][en] = cal_scan(C_sub_path, k + 1, 1);
    dat[2 * k + 1][en] = cal_scan(C_sub_path, k + 1, 2);
  }
  stream().close();
}

void init_tapes_specs() {
  checked_folder.clear();  // the aircraft's folder may have changed since the last load
  float* dat[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
  for (float* d : dat) std::fill(d, d + 611, 0.0f);

  for (int tape = 0; tape < TAPE_COUNT; tape++) {
    const std::string name = TAPE_FILES[tape].file;
    open_ins_file(-1, name);
    for (int row = 0; row < TAPE_FILES[tape].rows; row++) {
      t_bot_tape[tape][row] = cal_scan(name, row + 1, 1);
      t_top_tape[tape][row] = cal_scan(name, row + 1, 2);
      v_bot_tape[tape][row] = cal_scan(name, row + 1, 3);
      v_top_tape[tape][row] = cal_scan(name, row + 1, 4);
      if (tape == 6) misc1_tape[tape][row] = cal_scan(name, row + 1, 5);
      next_line(name);
    }
    stream().close();
  }
  for (int counter = 0; counter < SCROLL_COUNT; counter++) {
    const counter_file& f = COUNTER_FILES[counter];
    const std::string name = f.file;
    open_ins_file(-1, name);
    for (int row = 0; row < f.rows; row++) {
      s_lft_scroll[counter][row] = cal_scan(name, row + 1, 1);
      s_rgt_scroll[counter][row] = cal_scan(name, row + 1, 2);
      t_bot_scroll[counter][row] = cal_scan(name, row + 1, 3);
      t_top_scroll[counter][row] = cal_scan(name, row + 1, 4);
      next_line(name);
    }
    if (f.ticks) {
      sma_tic_scroll[counter] = cal_scan(name, f.rows + 1, 1);
      next_line(name);
      big_tic_scroll[counter] = int_scan(name);
      next_line(name);
      num_mod_scroll[counter] = int_scan(name);
      next_line(name);
      scale_scroll[counter] = cal_scan(name, f.rows + 4, 1);
      next_line(name);
    }
    stream().close();
  }
  for (int k = 0; k < CUS_FILE_COUNT; k++) init_cus_specs(CUS_FILES[k].type, CUS_FILES[k].file, CUS_FILES[k].lines);
}
