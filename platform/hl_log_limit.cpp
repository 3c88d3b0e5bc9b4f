#include "platform/hl_log_limit.h"

namespace {

struct entry {
  std::string kind;
  float last = 0.0f;
  int held = 0;
  bool written = false;  // a line of the kind went out before
};
constexpr int kKinds = 128;
entry g_seen[kKinds];
int g_used = 0;

}  // namespace

bool LOG_once_a_second(const std::string& kind, float now, int* held) {
  entry* e = nullptr;
  for (int k = 0; k < g_used && !e; k++)
    if (g_seen[k].kind == kind) e = &g_seen[k];
  if (!e) {
    // A full table puts every further kind on its last entry.
    e = &g_seen[g_used < kKinds ? g_used++ : kKinds - 1];
    if (!e->written) e->kind = kind;
  }
  // A clock that went back (a test resetting it) starts the second afresh.
  if (e->written && now - e->last < 1.0f && now >= e->last) {
    e->held++;
    return false;
  }
  if (held) *held = e->held;
  e->last = now;
  e->held = 0;
  e->written = true;
  return true;
}
