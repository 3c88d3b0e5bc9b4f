// Flight-data recorder files: a text file of one recorded flight (aircraft,
// tail number, start time and date, pressure, wind and timed samples of 93
// numbers) read into the replay record pat, and the window that picks such
// a file and shows its samples as a table.
#pragma once

#include <string>

// What the last files read set. Each field changes only when a line of its
// kind is read, so a file without, say, a tail number keeps the previous
// file's.
struct fdr_state {
  int version = 0;
  std::string acf_name, tail_num, time_str, date_str, pres_str, wind_str;
  float start_time = 0.0f;  // seconds after midnight of the first sample
  int f_max = -1;           // the last record made, -1 none
  std::string fdr_file, fdr_path;  // the file chosen in the window
};
extern fdr_state fdr;

// The sample columns in file order: the window's 11-character label, and
// the live field each one feeds, in the file's unit.
inline constexpr int FDR_COLUMNS = 93;
const char* fdr_label(int col);
float fdr_column_value(int col);

// Reads the file at fdr.fdr_path into the replay: a file that does not open
// changes nothing. Otherwise the replay goes on, paused; the file's aircraft
// is loaded; every sample sets the live state and, while there is room,
// becomes the next record of pat.
void fdr_read();

// One table cell: the label row (fdisp -1) shows the label's first five
// characters over the rest, another row the value. Returns x + 40.
float fdr_display_dat(int fdisp, float x, float y, const std::string& label, float input);
