// The flight-data recorder window: how to write a recorder file, the picker
// that reads one into the replay, what the last file set, and its records
// as a table of the 93 sample columns, one row a record.
#include <cmath>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/ui/fdr.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/windows.h"

namespace {

int f_cen = 0;       // the record in the table's first row
float x_os = 0.0f;   // the table's horizontal scroll, 0 .. 3000

const char* const kHelp[14] = {
    "Create a text file with any name you like that ends in '.FDR'.",
    "This is a flight data recorder file, storing data from an actual Flight Data Recorder, or perhaps just a "
    "simulated flight.",
    "Each line of this text file (up to 12,000!) must start with one of the following 4 characters, followed by "
    "the data listed below:",
    "     COMM : any comment you like",
    "     ACFT : the aircraft file to use in Aviora, with directory path from Aviora itself, for example: "
    "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf",
    "     TAIL : the tail number of the aircraft, for example: N123. This line must come AFTER the ACFT line.",
    "     TIME : the time of the beginning of the flight, for example: 18:54:32",
    "     DATE : the date of the flight, for example: 03/05/02",
    "     PRES : the sea-level pressure during the flight in inches HG, for example: 29.92",
    "     WIND : the wind during the flight in degrees then knots, for example: 230,17",
    "     TEXT : spoken txt that will be read aloud by the computer using speech synthesis",
    "     WARN : aircraft warning WAV file",
    "     DATA : a bunch of comma-delimited floating-point numbers, following the labels in the screen below",
    "Once you have clicked below to read in the file, close this windows and play the flight in Aviora with the "
    "VCR buttons at the top of the screen.",
};

void draw_summary(float top) {
  const float x = 15.0f, v = 100.0f;
  OGL_string(42, x, top, "file version:", 9999.0f, 101);
  OGL_number(42, v, top, (float)fdr.version, 3, 0, 101);
  const struct {
    const char* label;
    const std::string& value;
  } rows[] = {{"aircraft:", fdr.acf_name}, {"tail number:", fdr.tail_num}, {"time:", fdr.time_str},
              {"date:", fdr.date_str},     {"pressure:", fdr.pres_str},    {"wind:", fdr.wind_str}};
  float y = top;
  for (const auto& r : rows) {
    y -= 12.0f;
    OGL_string(42, x, y, r.label, 9999.0f, 101);
    OGL_string(42, v, y, r.value, 9999.0f, 101);
  }
}

}  // namespace

float fdr_display_dat(int fdisp, float x, float y, const std::string& label, float input) {
  if (fdisp == -1) {
    OGL_string(42, x, 414.0f, label.substr(0, 5), 9999.0f, 101);
    if (label.size() > 6) OGL_string(42, x, 402.0f, label.substr(6), 9999.0f, 101);
  } else {
    OGL_number(42, x, y, input, 4, 1, 101);
  }
  return x + 40.0f;
}

void manage_fdr() {
  BTN_fillwin(1, 19);
  float wx1 = 0.0f, wy1 = 0.0f, wy2 = 0.0f;
  BTN_subwin(0.0f, 15, -1.0f, -1.0f, 980.0f, 505.0f, "", &wx1, &wy1);
  BTN_subwin(0.0f, 13, -1.0f, wy1 + 20.0f, 980.0f, -1.0f, "", &wx1, &wy2);
  OGL_grayrect(15.0f, 400.0f, 985.0f, 424.0f, 0.5f);
  for (int l = 0; l < 14; l++) OGL_string(39, 15.0f, l < 13 ? 710.0f - 10.0f * (float)l : 570.0f, kHelp[l], 980.0f, 100);
  draw_summary(wy1 - 27.0f);

  wrk_path = app_path;
  // A cancelled dialog leaves the previous choice, which is read again.
  if (BTN_select_file(120.0f, 555.0f, &fdr.fdr_file, &fdr.fdr_path, 20, 998, "Flight Data Recorder file")) fdr_read();

  BTN_vert_slider(1005.0f, 20.0f, wy1 - 19.0f, 0, fdr.f_max, &f_cen);
  // The slider keeps the row in range only over two records or more; a
  // shorter file must not leave its record scrolled out of view.
  if (f_cen > fdr.f_max) f_cen = fdr.f_max;
  if (f_cen < 0) f_cen = 0;
  BTN_slide_scale(20.0f, wy1, 960.0f, 15, 0.0f, 3000.0f, &x_os, 1, "", "");

  OGL_scissors(20.0f, 0.0f, 960.0f, 768.0f);
  float y = 414.0f;
  for (int i = f_cen - 1; i <= fdr.f_max && i - f_cen <= 31; i++) {
    const int d = i - f_cen;
    y -= 12.0f;
    if (i >= 0 && pat.snap[i].chr_dat[0] != 0) SIM_snap_restore(i);
    // Only the cells inside the clip are drawn: with the table scrolled
    // anywhere, some 70 of the 93 columns lie outside it.
    float x = 20.0f - x_os;
    for (int col = 0; col < FDR_COLUMNS; col++)
      x = (x + 40.0f > 20.0f && x < 980.0f) ? fdr_display_dat(d, x, y, fdr_label(col), fdr_column_value(col))
                                             : x + 40.0f;
  }
  OGL_scissors_end();

  // The clock follows the records shown, and only while a file's records
  // are loaded: a window opened without one leaves the flight's time alone.
  if (fdr.f_max >= 0) {
    mnw.totl_time = 0.0f;
    mnw.locl_time = fdr.start_time;
    const float zone = std::round((float)flt[0].dob_lon / 15.0f);
    float z = std::fmod(mnw.sys_offset_hours * 3600.0f + mnw.locl_time - 3600.0f * zone, 86400.0f);
    if (z < 0.0f) z += 86400.0f;
    mnw.zulu_time = z;
  }
}
