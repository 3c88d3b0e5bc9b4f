// Sanitised builds: the leak checker at a process's exit scans every page
// of the program's static data for pointers to heap blocks, and the records
// are some two hundred megabytes of pages most processes never touch.
// Reading such a page maps it (on a virtual machine a page fault costs tens
// of microseconds): the scan took about two of the four processor seconds
// of a sanitised test process. A page never touched holds zeros and points
// at nothing, so the checker is given the same static data less those
// pages: its own scan of static data is off, and just before it runs the
// words of each module's writable segments, touched pages only, that may
// point into the heap are copied into one heap block that the checker is
// told to ignore. An ignored block is never reported and is scanned like a
// root, so what the copy points at is reachable. The checker's own root
// regions would do the same, but it reads the whole memory map again for
// each one, and a sanitised test process has a few hundred runs of touched
// pages: reading the map that often was a second of processor time at
// every exit. The allocator's own record, which points at every block, is
// left out as the checker's own scan leaves it out. It checks what it
// checked before; a pointer it missed would only add a report, never hide
// one.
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

#include <algorithm>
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

struct span {
  uintptr_t from, to;
};

// The modules' writable segments, and every loaded segment's pages.
struct modules {
  std::vector<OS_range> writable;
  std::vector<span> loaded;
};

int module_segments(dl_phdr_info* info, size_t, void* data) {
  modules& m = *static_cast<modules*>(data);
  for (int k = 0; k < info->dlpi_phnum; k++) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[k];
    if (ph.p_type != PT_LOAD || ph.p_memsz == 0) continue;
    const uintptr_t from = info->dlpi_addr + ph.p_vaddr;
    constexpr uintptr_t kPage = 4096;
    m.loaded.push_back({from / kPage * kPage, (from + ph.p_memsz + kPage - 1) / kPage * kPage});
    if (ph.p_flags & PF_W) m.writable.push_back({reinterpret_cast<void*>(from), ph.p_memsz});
  }
  return 0;
}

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

// Whether a word may point into a heap block: the checker passes over
// small numbers and, on x86-64, what is no user-space address, and no heap
// block lies in a loaded module, where most of the pointers in static data
// point. Each word left out is a word less to copy, and the copy's fresh
// pages are most of what the hand-over costs. Words that point into a
// module mostly point into the one the word before pointed into.
class heap_words {
 public:
  explicit heap_words(const std::vector<span>& loaded) : loaded_(loaded.data()), n_(loaded.size()) {}
  __attribute__((no_sanitize("undefined"))) bool may_point(uintptr_t word) {
#if defined(__x86_64__)
    if (word < 4 * 4096 || (word >> 47) != 0) return false;
#else
    if (word == 0) return false;
#endif
    if (last_ < n_ && loaded_[last_].from <= word && word < loaded_[last_].to) return false;
    std::size_t lo = 0, hi = n_;  // the first segment that starts after the word
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (loaded_[mid].from <= word) lo = mid + 1;
      else hi = mid;
    }
    if (lo > 0 && word < loaded_[lo - 1].to) {
      last_ = lo - 1;
      return false;
    }
    return true;
  }

 private:
  const span* loaded_;
  std::size_t n_, last_ = 0;
};

// The words that may point into the heap, or their count. The words are
// read as the checker reads them, unchecked: static data holds the
// sanitizer's poisoned margins between its variables.
__attribute__((no_sanitize("address", "undefined"))) std::size_t copy_words(const std::vector<span>& spans,
                                                                            const std::vector<span>& loaded,
                                                                            uintptr_t* to) {
  heap_words filter(loaded);
  std::size_t n = 0;
  for (const span& s : spans)
    for (uintptr_t at = s.from; at < s.to; at += sizeof(uintptr_t)) {
      const uintptr_t word = *reinterpret_cast<const uintptr_t*>(at);
      if (!filter.may_point(word)) continue;
      if (to) to[n] = word;
      n++;
    }
  return n;
}

void hand_over_roots() {
  unsigned long allocator_from = 0, allocator_to = 0;
  __lsan::GetAllocatorGlobalRange(&allocator_from, &allocator_to);
  modules m;
  dl_iterate_phdr(module_segments, &m);
  const std::vector<OS_range>& ranges = m.writable;
  // Segments never overlap, so sorted by their starts they are sorted by their ends.
  std::sort(m.loaded.begin(), m.loaded.end(), [](const span& a, const span& b) { return a.from < b.from; });
  // The touched pages of every segment from one reading of the memory map.
  std::vector<span> spans;
  OS_touched_spans(ranges, [&](std::size_t k, std::size_t at, std::size_t n) {
    const uintptr_t begin = reinterpret_cast<uintptr_t>(ranges[k].p) + at;
    add_span(spans, begin, begin + n, allocator_from, allocator_to);
  });
  const std::size_t words = copy_words(spans, m.loaded, nullptr);
  if (words == 0) return;
  auto* copy = static_cast<uintptr_t*>(std::malloc(words * sizeof(uintptr_t)));
  if (!copy) return;
  copy_words(spans, m.loaded, copy);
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
