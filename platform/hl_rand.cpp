#include "platform/hl_rand.h"

#include <atomic>
#include <cstdint>

namespace {
// Atomic so a worker thread drawing a number cannot tear the state; the
// sequence is only defined on one thread, as with the C library's.
std::atomic<unsigned long> g_next{1};
}  // namespace

int HL_rand() {
  unsigned long prev = g_next.load(std::memory_order_relaxed);
  unsigned long next;
  do {
    next = (unsigned long)(uint32_t)(prev * 1103515245ul + 12345ul);
  } while (!g_next.compare_exchange_weak(prev, next, std::memory_order_relaxed));
  return (int)((next / 65536ul) % 32768ul);
}

uint32_t HL_rand_state() { return (uint32_t)g_next.load(std::memory_order_relaxed); }

void HL_srand(unsigned seed) { g_next.store(seed, std::memory_order_relaxed); }
