/*
 * Holds an alert's lines and origin until ReportAndQuit raises them again as fatal.
 */
#include "platform/hl_exception.h"

#include "platform/hl_alert.h"

XException::XException() : file_("no exception"), line_(0) {}

XException::XException(const std::string& c1, const std::string& c2, const std::string& c3,
                       const std::string& c4, const std::string& file, int line)
    : c1_(c1), c2_(c2), c3_(c3), c4_(c4), file_(file), line_(line) {}

XException::~XException() = default;

void XException::ReportAndQuit() const {
  // Off the main thread while the pool runs, this throws a new XException instead.
  __MACIBM_alert(0, c1_, c2_, c3_, c4_, ALERT_FATAL, "IO_UTILS", __LINE__);
}
