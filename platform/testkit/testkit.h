// Test support shared by every test program: the alert sink, which records
// each alert instead of showing it. A message alert is dismissed at once; a
// fatal one is recorded and then thrown as an XException, so a test can see
// that the program would have stopped without stopping the test run.
#pragma once

#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_exception.h"

namespace testkit {

// Every alert raised since the last clear, oldest first.
const std::vector<alert_record>& alerts();
void clear_alerts();
// The number of recorded alerts of this type.
int count_alerts(int type);

}  // namespace testkit
