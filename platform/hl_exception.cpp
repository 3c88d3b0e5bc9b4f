#include "platform/hl_exception.h"

#include "platform/hl_alert.h"

void XException::ReportAndQuit() const {
  __MACIBM_alert(0, c1_, c2_, c3_, c4_, ALERT_FATAL, "IO_UTILS", line_);
}
