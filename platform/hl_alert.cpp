#include "platform/hl_alert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/hl_exception.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"

namespace {
alert_handler g_frame_handler = nullptr;
alert_handler g_sink = nullptr;
int g_alerts_raised = 0;
}  // namespace

void ALERT_set_frame_handler(alert_handler h) { g_frame_handler = h; }
void ALERT_set_sink(alert_handler h) { g_sink = h; }
alert_handler ALERT_sink() { return g_sink; }

std::string ALERT_box_text(const std::string (&line)[4]) {
  std::string text = line[0] + "\n\n" + line[1] + "\n\n" + line[2] + "\n\n" + line[3];
  constexpr size_t kBuffer = 2000;
  if (text.size() > kBuffer - 1) text.resize(kBuffer - 1);
  return text;
}

void ALERT_message_box(const std::string (&line)[4], bool fatal) {
  OS_message_box(ALERT_BOX_TITLE, ALERT_box_text(line).c_str(), fatal);
}

void ALERT_log_fatal(const alert_record& rec) {
  FILE* logs[2] = {xer, stderr};
  for (FILE* f : logs) {
    if (!f) continue;
    std::fprintf(f, "file: %s, line: %d\n", rec.file.c_str(), rec.line_no);
    for (const std::string& l : rec.line) std::fprintf(f, "%s\n", l.c_str());
    std::fflush(f);
  }
}

void ALERT_stop() {
  // No destructors or exit handlers: the program is in the middle of
  // whatever failed, and workers that did not stop in time may still run.
  std::fflush(nullptr);
  std::_Exit(1);
}

void ALERT_fatal_stop(const alert_record& rec) {
  ALERT_log_fatal(rec);
  ALERT_stop();
}

int ALERT_raised() { return g_alerts_raised; }

void __MACIBM_alert(int close_to, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& line4, int type,
                    const char* file, int line) {
  // Nothing can be shown on a worker thread: whatever its type, the alert
  // travels to the main thread as an exception, which the pool throws there.
  if (THREAD_IsInited() && !THREAD_IsMainThread())
    throw XException(line1, line2, line3, line4, file ? file : "", line);
  // A file is named to the user by its real path, never the program's own
  // form with ':' between folders.
  alert_record rec{close_to,
                   {shown_paths_in(line1), shown_paths_in(line2), shown_paths_in(line3), shown_paths_in(line4)},
                   type,
                   file ? file : "",
                   line};
  g_alerts_raised++;
  if (g_sink) {
    g_sink(rec);
    return;
  }
  if (g_frame_handler) {
    g_frame_handler(rec);
    return;
  }
  if (type == ALERT_FATAL) ALERT_log_fatal(rec);
  ALERT_message_box(rec.line, type == ALERT_FATAL);
  if (type == ALERT_FATAL) ALERT_stop();
}
