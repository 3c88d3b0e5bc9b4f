// Sanitised builds: the leak checker at a process's exit scans every page
// of the program's static data for pointers to heap blocks, and the records
// are some two hundred megabytes of pages most processes never touch.
// Reading such a page maps it (on a virtual machine a page fault costs tens
// of microseconds): the scan took about two of the four processor seconds
// of a sanitised test process. A page never touched holds zeros and points
// at nothing, so the checker is given the same static data less those
// pages: its own scan of static data is off, and just before it runs the
// words of each module's writable segments, touched pages only, are copied
// into one heap block that the checker is told to ignore. An ignored block
// is never reported and is scanned like a root, so what the copy points at
// is reachable. The checker's own root regions would do the same, but it
// reads the whole memory map again for each one, and a sanitised test
// process has a few hundred runs of touched pages: reading the map that
// often was a second of processor time at every exit. The allocator's own
// record, which points at every block, is left out as the checker's own
// scan leaves it out. It checks what it checked before; a pointer it missed
// would only add a report, never hide one.
//
// The copy is taken as late as it can be: the exit handler that takes it is
// registered before the C library's own and before any static object is
// made, so every destructor and every library's finaliser has run when it
// runs, and only the checker runs after it.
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

// Each module's writable segments.
int module_segments(dl_phdr_info* info, size_t, void* data) {
  auto& ranges = *static_cast<std::vector<OS_range>*>(data);
  for (int k = 0; k < info->dlpi_phnum; k++) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[k];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_W) || ph.p_memsz == 0) continue;
    ranges.push_back({reinterpret_cast<void*>(info->dlpi_addr + ph.p_vaddr), ph.p_memsz});
  }
  return 0;
}

struct span {
  uintptr_t from, to;
};

// The words of [from, to) the checker would scan (those at a pointer's
// alignment), less the allocator's record.
void add_span(std::vector<span>& out, uintptr_t from, uintptr_t to, uintptr_t skip_from, uintptr_t skip_to) {
  from = (from + sizeof(uintptr_t) - 1) / sizeof(uintptr_t) * sizeof(uintptr_t);
  to = to / sizeof(uintptr_t) * sizeof(uintptr_t);
  if (to <= from) return;
  if (from < skip_to && skip_from < to) {
    add_span(out, from, skip_from, skip_from, skip_from);
    add_span(out, skip_to, to, skip_to, skip_to);
    return;
  }
  out.push_back({from, to});
}

// The words other than zero (a zero points at nothing), or their count. The
// words are read as the checker reads them, unchecked: static data holds the
// sanitizer's poisoned margins between its variables.
__attribute__((no_sanitize("address"))) std::size_t copy_words(const std::vector<span>& spans, uintptr_t* to) {
  std::size_t n = 0;
  for (const span& s : spans)
    for (uintptr_t at = s.from; at < s.to; at += sizeof(uintptr_t)) {
      const uintptr_t word = *reinterpret_cast<const uintptr_t*>(at);
      if (word == 0) continue;
      if (to) to[n] = word;
      n++;
    }
  return n;
}

void hand_over_roots() {
  unsigned long allocator_from = 0, allocator_to = 0;
  __lsan::GetAllocatorGlobalRange(&allocator_from, &allocator_to);
  std::vector<OS_range> ranges;
  dl_iterate_phdr(module_segments, &ranges);
  // The touched pages of every segment from one reading of the memory map.
  std::vector<span> spans;
  OS_touched_spans(ranges, [&](std::size_t k, std::size_t at, std::size_t n) {
    const uintptr_t begin = reinterpret_cast<uintptr_t>(ranges[k].p) + at;
    add_span(spans, begin, begin + n, allocator_from, allocator_to);
  });
  const std::size_t words = copy_words(spans, nullptr);
  if (words == 0) return;
  auto* copy = static_cast<uintptr_t*>(std::malloc(words * sizeof(uintptr_t)));
  if (!copy) return;
  copy_words(spans, copy);
  __lsan_ignore_object(copy);
}

// Run from the program's pre-initialisers, before the C library registers
// its own exit handler and before any static object's constructor: exit
// handlers run in the reverse order of their registration, and the
// checker's was registered when the sanitizer started, so this one runs
// last but for the checker.
void install(int, char**, char**) {
  if (roots_by_hand()) std::atexit(hand_over_roots);
}
__attribute__((section(".preinit_array"), used)) void (*const g_install)(int, char**, char**) = install;

}  // namespace

extern "C" const char* __lsan_default_options() { return roots_by_hand() ? "use_globals=0" : ""; }
#endif
