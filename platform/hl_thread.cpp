// The least form of the worker pool: it knows the main thread and the number
// of processors. Nothing queues work on it yet, so it starts no workers.
#include "platform/hl_thread.h"

#include <atomic>
#include <thread>

#include "platform/linux/os.h"

namespace {
std::atomic<bool> g_inited{false};
std::thread::id g_main;
int g_processors = 0;
}  // namespace

void THREAD_Init() {
  g_main = std::this_thread::get_id();
  g_processors = OS_processor_count();
  g_inited = true;
}

void THREAD_Cleanup() { g_inited = false; }

bool THREAD_IsInited() { return g_inited; }
bool THREAD_IsMainThread() { return !g_inited || std::this_thread::get_id() == g_main; }
