#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <mutex>

namespace testkit {
namespace {
std::mutex g_lock;
std::vector<alert_record> g_alerts;

void sink(const alert_record& rec) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_alerts.push_back(rec);
  }
  if (rec.type == ALERT_FATAL)
    throw XException(rec.line[0], rec.line[1], rec.line[2], rec.line[3], rec.file, rec.line_no);
}

// Clears the record before each test so one test's alerts never leak into the next.
class SinkListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { clear_alerts(); }
};
}  // namespace

const std::vector<alert_record>& alerts() { return g_alerts; }
void clear_alerts() {
  std::lock_guard<std::mutex> hold(g_lock);
  g_alerts.clear();
}
int count_alerts(int type) {
  std::lock_guard<std::mutex> hold(g_lock);
  int n = 0;
  for (const alert_record& a : g_alerts) n += (a.type == type);
  return n;
}

}  // namespace testkit

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ALERT_set_sink(testkit::sink);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testkit::SinkListener);
  return RUN_ALL_TESTS();
}
