// The frame's alert: the modal message window (window 996) that every module
// raises through __MACIBM_alert once the program's window exists, and the
// system message box before that. It is also the fatal-error path of every
// program and the language chooser of the first start.
#pragma once

#include "platform/hl_alert.h"

// The alert handler the start-up installs. Returns when the alert is
// dismissed, at once when an alert is already up, and never for a fatal
// alert, which logs, shuts the program down without saving preferences and
// stops it with a failure status. A fatal alert raised while another alert
// is up takes the window over and still stops the program.
void MACIBM_alert_window(const alert_record& rec);

// The program family's credits: the four lines of the about box (type 15)
// and the one line of the start-up screen.
extern const char* const ALERT_about_lines[4];
extern const char* const ALERT_startup_credit;
