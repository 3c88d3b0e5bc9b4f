#include "platform/hl_alert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/hl_exception.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {
alert_handler g_frame_handler = nullptr;
alert_handler g_sink = nullptr;
}  // namespace

void ALERT_set_frame_handler(alert_handler h) { g_frame_handler = h; }
void ALERT_set_sink(alert_handler h) { g_sink = h; }
alert_handler ALERT_sink() { return g_sink; }

void ALERT_fatal_stop(const alert_record& rec) {
  FILE* logs[2] = {xer, stderr};
  for (FILE* f : logs) {
    if (!f) continue;
    std::fprintf(f, "file: %s, line: %d\n", rec.file.c_str(), rec.line_no);
    for (const std::string& l : rec.line) std::fprintf(f, "%s\n", l.c_str());
    std::fflush(f);
  }
  std::exit(1);
}

void __MACIBM_alert(int close_to, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& line4, int type,
                    const char* file, int line) {
  // Nothing can be shown on a worker thread: whatever its type, the alert
  // travels to the main thread as an exception, which the pool throws there.
  if (THREAD_IsInited() && !THREAD_IsMainThread())
    throw XException(line1, line2, line3, line4, file ? file : "", line);
  alert_record rec{close_to, {line1, line2, line3, line4}, type, file ? file : "", line};
  if (g_sink) {
    g_sink(rec);
    return;
  }
  if (g_frame_handler) {
    g_frame_handler(rec);
    return;
  }
  std::string text = line1 + "\n" + line2 + "\n" + line3 + "\n" + line4;
  OS_message_box(type == ALERT_FATAL ? "Error" : "Message", text.c_str(), type == ALERT_FATAL);
  if (type == ALERT_FATAL) ALERT_fatal_stop(rec);
}
