// Sanitised builds: the leak checker at a process's exit scans every page
// of the program's static data for pointers to heap blocks, and the records
// are some two hundred megabytes of pages most processes never touch.
// Reading such a page maps it (on a virtual machine a page fault costs tens
// of microseconds): the scan took about two of the four processor seconds
// of a sanitised test process. A page never touched holds zeros and points
// at nothing, so the checker is given the same static data less those
// pages: its own scan of static data is off, and just before it runs each
// module's writable segments, touched pages only, are handed to it as
// roots. The allocator's own record, which points at every block, is left
// out as the checker's own scan leaves it out. It checks what it checked
// before; a pointer it missed would only add a report, never hide one.
//
// libFuzzer checks for leaks between inputs, long before any exit, so a
// fuzzing process keeps the checker's own scan.
#include <cstddef>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OS_LEAK_ROOTS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(OS_LEAK_ROOTS)
#define OS_LEAK_ROOTS 1
#endif

// Linked into every program (the link asks for this symbol), so that the
// leak checker's options below are always the program's.
extern "C" {
int OS_leak_roots_anchor = 0;
}

#ifdef OS_LEAK_ROOTS
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/os_memory.h"

namespace __lsan {
// The address sanitizer's allocator record, which its leak checker never
// scans (the runtime's own function).
void GetAllocatorGlobalRange(unsigned long* begin, unsigned long* end);
}  // namespace __lsan

extern "C" __attribute__((weak)) int LLVMFuzzerRunDriver(int*, char***, int (*)(const uint8_t*, size_t));

namespace {

bool roots_by_hand() { return LLVMFuzzerRunDriver == nullptr; }

uintptr_t g_allocator_from = 0, g_allocator_to = 0;

void root(uintptr_t from, uintptr_t to) {
  if (to <= from) return;
  if (from < g_allocator_to && g_allocator_from < to) {
    root(from, g_allocator_from);
    root(g_allocator_to, to);
    return;
  }
  __lsan_register_root_region(reinterpret_cast<void*>(from), to - from);
}

// Runs of touched pages a few untouched pages apart are handed over as one:
// each root makes the checker read the process's memory map once.
struct runs {
  uintptr_t from = 0, to = 0;
  void add(uintptr_t a, uintptr_t b) {
    constexpr uintptr_t kJoin = 8 * 4096;
    if (to != 0 && a <= to + kJoin) {
      if (b > to) to = b;
      return;
    }
    flush();
    from = a;
    to = b;
  }
  void flush() {
    if (to != 0) root(from, to);
    from = to = 0;
  }
};

// Each module's writable segments, in the order of the modules.
struct segments {
  std::vector<OS_range> ranges;
  std::vector<int> module;  // of each range
  int modules = 0;
};

int module_segments(dl_phdr_info* info, size_t, void* data) {
  segments& s = *static_cast<segments*>(data);
  for (int k = 0; k < info->dlpi_phnum; k++) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[k];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_W) || ph.p_memsz == 0) continue;
    s.ranges.push_back({reinterpret_cast<void*>(info->dlpi_addr + ph.p_vaddr), ph.p_memsz});
    s.module.push_back(s.modules);
  }
  s.modules++;
  return 0;
}

void hand_over_roots() {
  unsigned long from = 0, to = 0;
  __lsan::GetAllocatorGlobalRange(&from, &to);
  g_allocator_from = from;
  g_allocator_to = to;
  segments s;
  dl_iterate_phdr(module_segments, &s);
  // The touched pages of every segment from one reading of the memory map;
  // a module's runs are joined, never two modules' (their code lies between).
  runs r;
  int module = -1;
  OS_touched_spans(s.ranges, [&](std::size_t k, std::size_t at, std::size_t n) {
    if (s.module[k] != module) r.flush();
    module = s.module[k];
    const uintptr_t begin = reinterpret_cast<uintptr_t>(s.ranges[k].p);
    r.add(begin + at, begin + at + n);
  });
  r.flush();
}

// The checker's exit handler was installed when the sanitizer started, so
// one installed now runs before it.
const bool installed = [] {
  if (roots_by_hand()) std::atexit(hand_over_roots);
  return true;
}();

}  // namespace

extern "C" const char* __lsan_default_options() { return roots_by_hand() ? "use_globals=0" : ""; }
#endif
