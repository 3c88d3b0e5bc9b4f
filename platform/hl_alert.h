// The alert every module raises: up to four lines, a type and the caller's
// source file and line. Type 16 is a message, 17 fatal, 13 the language
// chooser, 15 the about box.
//
// The frame draws alerts in the program's own window once it exists; before
// that (and in programs or tests without a frame) the alert falls back to a
// system message box, and a fatal one logs and stops the program. Tests
// install a sink so that no alert can wait for a button nobody will press.
// Raised on a worker thread of the running pool, an alert shows nothing and
// throws an XException with its lines, file and line instead.
#pragma once

#include <string>

inline constexpr int ALERT_LANG = 13;
inline constexpr int ALERT_ABOUT = 15;
inline constexpr int ALERT_MESSAGE = 16;
inline constexpr int ALERT_FATAL = 17;

void __MACIBM_alert(int close_to, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& line4, int type,
                    const char* file, int line);

// The same with the caller's file and line filled in.
#define APP_alert(l1, l2, l3, l4, type) __MACIBM_alert(0, l1, l2, l3, l4, type, __FILE__, __LINE__)

struct alert_record {
  int close_to;
  std::string line[4];
  int type;
  std::string file;
  int line_no;
};

// How many alerts have been raised on the main thread so far: a caller can
// tell whether what it called has told the user already.
int ALERT_raised();

// Where alerts go: the frame installs its window alert, tests their sink.
// With neither, the fallback above runs.
using alert_handler = void (*)(const alert_record&);
void ALERT_set_frame_handler(alert_handler h);
void ALERT_set_sink(alert_handler h);
alert_handler ALERT_sink();

// The pieces the fallback and the frame's alert share.

// The title of the system message box.
inline constexpr const char* ALERT_BOX_TITLE = "Solvanes Message";
// The four lines as the system message box shows them: a blank line between
// each two, cut to the box's 2000-character buffer (1999 and the end).
std::string ALERT_box_text(const std::string (&line)[4]);
// The system message box with that text; returns when it is closed.
void ALERT_message_box(const std::string (&line)[4], bool fatal);
// Writes "file: ", the name, ", line: ", the line, a line break and each of
// the four lines with a line break to the error log (and standard error),
// and flushes it.
void ALERT_log_fatal(const alert_record& rec);
// Stops the process at once with a failure status; what was to be closed
// has been closed by then.
[[noreturn]] void ALERT_stop();
// The least fatal path: the log, then the stop.
[[noreturn]] void ALERT_fatal_stop(const alert_record& rec);
