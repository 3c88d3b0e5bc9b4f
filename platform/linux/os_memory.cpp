#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/linux/os_memory.h"

namespace {

struct span {
  uintptr_t from, to;
};

// The private anonymous mappings (the program's zero-initialised data, the
// heap): a page of theirs that was never touched holds zeros. In a file's
// mapping an untouched page holds the file's bytes.
std::vector<span> anonymous_spans() {
  std::vector<span> out;
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return out;
  char line[512];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long a = 0, b = 0, inode = 1;
    char perms[8] = {};
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &a, &b, perms, &inode) != 4) continue;
    if (inode != 0 || perms[3] != 'p') continue;
    out.push_back({(uintptr_t)a, (uintptr_t)b});
  }
  std::fclose(maps);
  return out;
}

// The memory map and the page map, read for any number of ranges, and only
// once a range with a whole page asks: the memory map is read once,
// however many ranges are looked up.
class page_probe {
 public:
  page_probe() = default;
  page_probe(const page_probe&) = delete;
  page_probe& operator=(const page_probe&) = delete;
  ~page_probe() {
    if (fd_ >= 0) close(fd_);
  }
  const std::vector<span>& anon() const {
    read();
    return anon_;
  }
  int fd() const {
    read();
    return fd_;
  }

 private:
  void read() const {
    if (read_) return;
    read_ = true;
    anon_ = anonymous_spans();
    if (!anon_.empty()) fd_ = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  }
  mutable bool read_ = false;
  mutable std::vector<span> anon_;
  mutable int fd_ = -1;
};


// The whole pages of [from, to) and, for each, whether it was never
// touched. A page map that cannot be read marks none untouched.
struct page_list {
  uintptr_t page = 0, first = 0, last = 0;
  std::vector<bool> untouched;
};

page_list untouched_pages(const page_probe& probe, uintptr_t from, uintptr_t to) {
  page_list out;
  out.page = (uintptr_t)sysconf(_SC_PAGESIZE);
  if (out.page == 0 || to <= from) return out;
  out.first = (from + out.page - 1) / out.page * out.page;
  out.last = to / out.page * out.page;
  if (out.first >= out.last) {
    out.first = out.last = 0;
    return out;
  }
  const uintptr_t page = out.page, first = out.first, last = out.last;
  // Whole pages are looked up in the page map: one neither in memory nor
  // swapped out has never been touched.
  constexpr uint64_t kPresent = 1ull << 63, kSwapped = 1ull << 62;
  std::vector<uint64_t> entries((last - first) / page);
  out.untouched.assign(entries.size(), false);
  std::vector<span> anon;
  for (const span& s : probe.anon())
    if (s.to > first && s.from < last) anon.push_back(s);
  const int fd = probe.fd();
  bool known = false;
  if (!anon.empty() && fd >= 0) {
    const std::size_t bytes = entries.size() * sizeof(uint64_t);
    known = pread(fd, entries.data(), bytes, (off_t)(first / page * sizeof(uint64_t))) == (ssize_t)bytes;
    // A page map that hides what is in memory (a restricted system) must
    // not pass for one of untouched pages: the entries' own page is in memory.
    uint64_t own = 0;
    const uintptr_t at = (uintptr_t)entries.data();
    known = known && pread(fd, &own, sizeof own, (off_t)(at / page * sizeof own)) == (ssize_t)sizeof own &&
            (own & kPresent);
  }
  if (!known) return out;
  for (std::size_t k = 0; k < entries.size(); k++) {
    const uintptr_t at = first + k * page;
    if ((entries[k] & (kPresent | kSwapped)) == 0)
      out.untouched[k] =
          std::any_of(anon.begin(), anon.end(), [&](const span& s) { return s.from <= at && at + page <= s.to; });
  }
  return out;
}

}  // namespace

namespace {

void zero_memory(const page_probe& probe, void* where, std::size_t n) {
  unsigned char* p = static_cast<unsigned char*>(where);
  const uintptr_t from = (uintptr_t)p, to = from + n;
  const page_list pages = untouched_pages(probe, from, to);
  if (n == 0 || pages.first >= pages.last) {
    OS_clear_bytes(p, n);
    return;
  }
  OS_clear_bytes(p, pages.first - from);
  for (std::size_t k = 0; k < pages.untouched.size(); k++)
    if (!pages.untouched[k]) OS_clear_bytes(reinterpret_cast<unsigned char*>(pages.first + k * pages.page), pages.page);
  OS_clear_bytes(reinterpret_cast<unsigned char*>(pages.last), to - pages.last);
}

}  // namespace

void OS_zero_memory(void* where, std::size_t n) {
  const page_probe probe;
  zero_memory(probe, where, n);
}

void OS_zero_memory(const std::vector<OS_range>& ranges) {
  const page_probe probe;
  for (const OS_range& r : ranges) zero_memory(probe, r.p, r.n);
}

namespace {

void touched_spans(const page_probe& probe, const void* where, std::size_t n,
                   const std::function<void(std::size_t, std::size_t)>& visit) {
  const uintptr_t from = (uintptr_t)where, to = from + n;
  const page_list pages = untouched_pages(probe, from, to);
  // Runs of pages that may hold something, with the partial pages at the ends.
  std::size_t run_from = 0;
  bool in_run = false;
  auto close_run = [&](std::size_t at) {
    if (in_run && at > run_from) visit(run_from, at - run_from);
    in_run = false;
  };
  if (pages.first >= pages.last) {
    if (n > 0) visit(0, n);
    return;
  }
  run_from = 0;
  in_run = pages.first > from;
  for (std::size_t k = 0; k < pages.untouched.size(); k++) {
    const std::size_t at = pages.first + k * pages.page - from;
    if (pages.untouched[k]) {
      close_run(at);
    } else if (!in_run) {
      run_from = at;
      in_run = true;
    }
  }
  if (to > pages.last && !in_run) {
    run_from = pages.last - from;
    in_run = true;
  }
  close_run(n);
}

}  // namespace

void OS_touched_spans(const void* where, std::size_t n, const std::function<void(std::size_t, std::size_t)>& visit) {
  const page_probe probe;
  touched_spans(probe, where, n, visit);
}

void OS_touched_spans(const std::vector<OS_range>& ranges,
                      const std::function<void(std::size_t, std::size_t, std::size_t)>& visit) {
  const page_probe probe;
  for (std::size_t r = 0; r < ranges.size(); r++)
    touched_spans(probe, ranges[r].p, ranges[r].n,
                  [&](std::size_t at, std::size_t length) { visit(r, at, length); });
}

void OS_clear_bytes(void* where, std::size_t n) {
  static const unsigned char zeros[4096] = {};
  unsigned char* p = static_cast<unsigned char*>(where);
  for (std::size_t k = 0; k < n; k += sizeof zeros) {
    const std::size_t len = std::min(sizeof zeros, n - k);
    if (std::memcmp(p + k, zeros, len) != 0) std::memset(p + k, 0, len);
  }
}

void OS_prefer_large_pages(void* where, std::size_t n) {
  const uintptr_t big = OS_LARGE_PAGE_BYTES;
  const uintptr_t from = ((uintptr_t)where + big - 1) & ~(big - 1);
  const uintptr_t to = ((uintptr_t)where + n) & ~(big - 1);
  // A refusal (no large pages here) leaves the memory as it was.
  if (to > from) (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
