#include "frame/hl_alert_window.h"

#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

const char* const ALERT_about_lines[4] = {
    "Solvanes 7.40: Aviora, Hullwright, Landwright, Metbook and Wingwright.",
    "Written and drawn by the Solvanes developers.",
    "For questions and fault reports, see the README that came with this program.",
    "With thanks to everyone who tested, translated and sent in fault reports.",
};
const char* const ALERT_startup_credit = "Solvanes 7.40, by the Solvanes developers";

namespace {

constexpr int kAlertWindow = 996;

const char* const kLanguages[7] = {"|English", "|French",  "|German",    "|Italian",
                                   "|Spanish", "|Korean", "|Portuguese"};

// Draws the alert over the window background; true when its button was
// pressed (a click on it, or Return) in the pass just run.
bool draw_alert(const std::string (&line)[4], int type) {
  const bool chooser = type == ALERT_LANG;
  OGL_plot_background();
  if (chooser) stl.win_name = "Language:";
  BTN_fillwin(1, 19);
  if (chooser) {
    for (int k = 0; k < 7; k++)
      BTN_is_int(mnw.win_dx / 2.0f - 25.0f, 180.0f - 20.0f * (float)k, &mnw.lang, k,
                      kLanguages[k]);
  } else {
    const float y[4] = {185.0f, 145.0f, 105.0f, 65.0f};
    for (int k = 0; k < 4; k++) OGL_string(39, 10.0f, y[k], line[k], mnw.win_dx - 20.0f, 100);
  }
  const std::string label = chooser ? std::string("Accept") : stl.text[602];
  return BTN_action(mnw.win_dx / 2.0f, 18.0f, 0, 1, label) || return_hit;
}

}  // namespace

void MACIBM_alert_window(const alert_record& rec) {
  const bool fatal = rec.type == ALERT_FATAL;
  // Whatever runs inside the passes of an alert that is up cannot raise
  // another; a fatal one still may not return to code that cannot go on.
  if (mnw.top_win == kAlertWindow && !fatal) return;

  std::string line[4] = {rec.line[0], rec.line[1], rec.line[2], rec.line[3]};
  if (rec.type == ALERT_ABOUT)
    for (int k = 0; k < 4; k++) line[k] = ALERT_about_lines[k];
  if (fatal) ALERT_log_fatal(rec);
  const float mx = mnw.mx, my = mnw.my;

  if (!g_OGL_inited) {
    ALERT_message_box(line, fatal);
  } else {
    // Return pressed for whatever raised the alert must not dismiss it.
    return_hit = 0;
    MACIBM_startwind(kAlertWindow, "from alert open");
    while (mnw.top_win == kAlertWindow) {
      if (draw_alert(line, rec.type)) {
        return_hit = 0;
        if (fatal) break;
        MACIBM_startwind(rec.close_to, "from alert close");
        // The window below gets the pointer it had; the next click brings
        // the pointer's real place with it.
        mnw.mx = mx;
        mnw.my = my;
      }
      if (mnw.top_win == kAlertWindow) MACIBM_event_proc();
    }
  }

  if (!fatal) return;
  g_done = 1;
  MACIBM_finishup(0);
  ALERT_stop();
}
