// Memory the operating system hands out zeroed.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

// Sets `n` bytes at `p` to zero, writing only what is not zero already. A
// page of zero-initialised data the program never touched is neither read
// nor written: reading one still costs a page fault (on a virtual machine
// the tens of megabytes of the program's records took a few tenths of a
// second of processor time, more than a short test's whole run), and
// writing one would make it resident.
void OS_zero_memory(void* p, std::size_t n);

// Sets `n` bytes at `p` to zero, writing only the blocks of 4 KB that hold
// something else: a buffer cleared again and again is mostly zero already,
// and reading it costs less than writing it. Unlike OS_zero_memory it never
// reads the memory map, so it suits buffers cleared many times a second.
void OS_clear_bytes(void* p, std::size_t n);

// Large memory pages for a buffer the program fills whole: each large page
// then costs one page fault where its 4 KB pages cost one each, and on a
// virtual machine a fault costs some microseconds. Only the whole large
// pages inside [p, p + n) ask for it, so nothing past the buffer becomes
// resident with it; where the system keeps no large pages, nothing changes.
// A buffer meant for it starts on an OS_LARGE_PAGE_BYTES boundary.
inline constexpr std::size_t OS_LARGE_PAGE_BYTES = (std::size_t)2 << 20;
void OS_prefer_large_pages(void* p, std::size_t n);

// Calls visit(offset, length) for the runs of [p, p + n) that may hold
// something other than zeros: everything but whole pages of zero-initialised
// memory the program never touched, which are neither read nor written.
// Where the page map cannot be read, the whole range is one run.
void OS_touched_spans(const void* p, std::size_t n, const std::function<void(std::size_t, std::size_t)>& visit);

// Several ranges at once: the memory map is read once for all of them (in
// a process with a few hundred mappings one reading costs more than a few
// page faults).
struct OS_range {
  void* p;
  std::size_t n;
};
// OS_zero_memory for each range.
void OS_zero_memory(const std::vector<OS_range>& ranges);
// OS_touched_spans for each range: visit(range, offset, length) with the
// range's index.
void OS_touched_spans(const std::vector<OS_range>& ranges,
                      const std::function<void(std::size_t, std::size_t, std::size_t)>& visit);
