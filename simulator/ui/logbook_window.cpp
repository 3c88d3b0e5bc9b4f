// The logbook window: the pilot's flights, forty rows at a time, their
// totals, and the buttons that switch to another logbook or begin a new one.
// The entries belong to the shell's logbook service; the window only reads
// them and asks the service to write, read or clear.
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/text_format.h"
#include "simulator/ui/windows.h"

namespace {

int center_index = 0;  // the entry in the top row

// The name the dialog gave, or false (with a message) when msc.log_pilot
// cannot hold it.
bool name_fits(const std::string& name) {
  if (name.size() < sizeof msc.log_pilot) return true;
  APP_alert("That logbook name is too long.", "A logbook name may have at most " +
                std::to_string(sizeof msc.log_pilot - 1) + " characters:", name, "", ALERT_MESSAGE);
  return false;
}

// The file dialog (open_save) with the current logbook's name proposed; a
// name chosen that fits: the logbook in memory is written to its file and
// the chosen name becomes the logbook's. False on cancel or refusal.
bool switch_logbook(int open_save) {
  std::string file = field_text(msc.log_pilot), path;
  if (!dialog_opensave(open_save, 8, &file, &path) || !name_fits(file)) return false;
  SIM_logbook_write();
  file.copy(msc.log_pilot, sizeof msc.log_pilot - 1);
  msc.log_pilot[file.size()] = 0;
  return true;
}

void draw_row(int e, float y) {
  const int date = msc.log_date[e];
  const int year = date / 10000, month = date / 100 - 100 * year, day = date - 100 * month - 10000 * year;
  OGL_number(42, 52.0f, y, (float)year, 2, 0, 101);
  OGL_string(42, 64.0f, y, "-", 9999.0f, 101);
  OGL_number(42, 70.0f, y, (float)month, 2, 0, 101);
  OGL_string(42, 82.0f, y, "-", 9999.0f, 101);
  OGL_number(42, 88.0f, y, (float)day, 2, 0, 101);
  OGL_string(42, 105.0f, y, field_text(msc.log_tail[e]), 9999.0f, 101);
  OGL_string(42, 154.0f, y, field_text(msc.log_acft[e]), 9999.0f, 101);
  OGL_string(42, 358.0f, y, field_text(msc.log_depa[e]), 9999.0f, 101);
  OGL_string(42, 418.0f, y, field_text(msc.log_dest[e]), 9999.0f, 101);
  OGL_number(42, 490.0f, y, (float)msc.log_numb_land[e], 2, 0, 101);
  const float times[4] = {msc.log_flit_time[e], msc.log_nigt_time[e], msc.log_inst_time[e], msc.log_xcnt_time[e]};
  for (int t = 0; t < 4; t++) OGL_number(42, 550.0f + 60.0f * (float)t, y, times[t], 3, 1, 101);
}

}  // namespace

void manage_log() {
  BTN_fillwin(1, 19);
  BTN_frame2(15, 10.0f, 10.0f, 790.0f, 562.0f, "");

  // Either button first writes the flights in memory to their own file, so
  // switching logbooks or beginning a new one never loses them.
  if (BTN_action(80.0f, 600.0f, 0, 1, stl.text[289]) && switch_logbook(DIALOG_OPEN)) SIM_logbook_read();
  if (BTN_action(202.0f, 600.0f, 0, 1, stl.text[290]) && switch_logbook(DIALOG_SAVE)) SIM_logbook_clear();

  OGL_string(42, 52.0f, 562.0f, field_text(msc.log_pilot), 9999.0f, 100);
  OGL_string(42, 52.0f, 550.0f, stl.text[291], 9999.0f, 100);

  BTN_vert_slider(816.0f, 20.0f, 582.0f, 0, msc.log_index, &center_index);
  // The slider keeps the index in range only over two entries or more; a
  // shorter logbook must not leave its one entry scrolled out of view.
  center_index = intmax2(0, intmin2(center_index, msc.log_index));

  float tot_land = 0.0f, tot_flit = 0.0f, tot_nigt = 0.0f, tot_inst = 0.0f, tot_xcnt = 0.0f;
  for (int e = 0; e <= msc.log_index && e < (int)(sizeof msc.log_date / sizeof msc.log_date[0]); e++) {
    tot_land += (float)msc.log_numb_land[e];
    tot_flit += msc.log_flit_time[e];
    tot_nigt += msc.log_nigt_time[e];
    tot_inst += msc.log_inst_time[e];
    tot_xcnt += msc.log_xcnt_time[e];
    const int k = e - center_index;
    if (k >= 0 && k <= 39) draw_row(e, 538.0f - 12.0f * (float)k);
  }
  OGL_number(42, 478.0f, 58.0f, tot_land, 4, 0, 101);
  const float totals[4] = {tot_flit, tot_nigt, tot_inst, tot_xcnt};
  for (int t = 0; t < 4; t++) OGL_number(42, 544.0f + 60.0f * (float)t, 58.0f, totals[t], 4, 1, 101);
}
