// Zeroing memory without touching the pages that are zero by never having
// been used.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/os_memory.h"

namespace {

constexpr std::size_t kPage = 4096, kPages = 64, kBytes = kPage * kPages;

bool all_zero(const unsigned char* p, std::size_t n) {
  for (std::size_t k = 0; k < n; k++)
    if (p[k]) return false;
  return true;
}

// How many of the pages at p are in memory.
int resident(const void* p, std::size_t n) {
  std::vector<unsigned char> in((n + kPage - 1) / kPage);
  if (mincore(const_cast<void*>(p), n, in.data()) != 0) return -1;
  int count = 0;
  for (unsigned char c : in) count += c & 1;
  return count;
}

alignas(kPage) unsigned char g_untouched[kBytes];
alignas(kPage) unsigned char g_written[kBytes];
alignas(kPage) unsigned char g_spans[kBytes];
alignas(kPage) unsigned char g_many[kBytes];

constexpr std::array<unsigned char, kBytes> pattern() {
  std::array<unsigned char, kBytes> a{};
  for (std::size_t k = 0; k < kBytes; k++) a[k] = (unsigned char)(k % 251 + 1);
  return a;
}
// Initialised data lies in the program file's mapping: a page of it not yet
// read holds the file's bytes, not zeros.
alignas(kPage) std::array<unsigned char, kBytes> g_initialised = pattern();

TEST(ZeroMemory, UntouchedPagesStayOutOfMemory) {
  ASSERT_EQ(kPage, (std::size_t)sysconf(_SC_PAGESIZE));
  ASSERT_EQ(resident(g_untouched, kBytes), 0);
  OS_zero_memory(g_untouched, kBytes);
  EXPECT_EQ(resident(g_untouched, kBytes), 0);
  EXPECT_TRUE(all_zero(g_untouched, kBytes));
}

TEST(ZeroMemory, WhateverIsNotZeroBecomesZero) {
  // Bytes set in the part before the first whole page, in whole pages and
  // in the part after the last, of a range that starts and ends inside pages.
  // The same for the clear that skips the map and reads blocks of 4 KB.
  unsigned char* range = g_written + 100;
  const std::size_t n = kBytes - 300;
  using zeroer = void (*)(void*, std::size_t);
  for (zeroer zero : {zeroer([](void* p, std::size_t k) { OS_zero_memory(p, k); }), zeroer(OS_clear_bytes)}) {
    for (std::size_t at : {0ul, 50ul, kPage * 7 - 100, kPage * 7 - 99, kPage * 40 + 1, n - 1}) {
      range[at] = 0x5A;
      range[(at + kPage / 2) % n] = 0xA5;
      zero(range, n);
      EXPECT_TRUE(all_zero(range, n)) << at;
    }
    // Outside the range nothing is written.
    g_written[99] = 1;
    g_written[kBytes - 200] = 2;
    zero(range, n);
    EXPECT_EQ(g_written[99], 1);
    EXPECT_EQ(g_written[kBytes - 200], 2);
  }

  std::vector<unsigned char> heap(kBytes, 0xAB);
  OS_zero_memory(heap.data(), heap.size());
  EXPECT_TRUE(all_zero(heap.data(), heap.size()));

  OS_zero_memory(g_initialised.data(), kBytes);
  EXPECT_TRUE(all_zero(g_initialised.data(), kBytes));

  unsigned char small[5] = {1, 2, 3, 4, 5};
  OS_zero_memory(small, sizeof small);
  EXPECT_TRUE(all_zero(small, sizeof small));
  OS_zero_memory(small, 0);
}

// The runs that may hold something: the written pages and the partial pages
// at the ends; pages never touched are neither listed nor made resident.
TEST(TouchedSpans, ListsOnlyWrittenPagesAndTheEnds) {
  ASSERT_EQ(resident(g_spans, kBytes), 0);
  g_spans[kPage * 3 + 10] = 1;
  g_spans[kPage * 4] = 1;
  g_spans[kPage * 9 + 4095] = 1;
  struct row {
    std::size_t offset, n;
    std::vector<std::pair<std::size_t, std::size_t>> want;
  };
  const row rows[] = {
      {0, kBytes, {{kPage * 3, kPage * 2}, {kPage * 9, kPage}}},
      // Starting and ending inside pages: the partial pages are runs.
      {100, kPage * 20 - 200, {{0, kPage - 100}, {kPage * 3 - 100, kPage * 2}, {kPage * 9 - 100, kPage}, {kPage * 19 - 100, kPage - 100}}},
      // No whole page: the range is one run.
      {kPage * 5 + 8, 64, {{0, 64}}},
  };
  for (const row& r : rows) {
    std::vector<std::pair<std::size_t, std::size_t>> got;
    OS_touched_spans(g_spans + r.offset, r.n, [&](std::size_t from, std::size_t length) { got.push_back({from, length}); });
    EXPECT_EQ(got, r.want) << r.offset;
  }
  EXPECT_EQ(resident(g_spans, kBytes), 3);
  // Heap pages in use are all listed.
  std::vector<unsigned char> heap(kBytes, 1);
  std::size_t listed = 0;
  OS_touched_spans(heap.data(), heap.size(), [&](std::size_t, std::size_t length) { listed += length; });
  EXPECT_EQ(listed, heap.size());
}

// Several ranges in one call, as a program zeroes its records and hands
// its static data to the leak checker: each range as the one-range call
// has it, untouched pages left out of memory, the heap and the partial
// pages included.
TEST(ManyRanges, EachRangeAsAloneAndUntouchedPagesStayOut) {
  ASSERT_EQ(resident(g_many, kBytes), 0);
  unsigned char* a = g_many;                   // pages 0-15, one written
  unsigned char* b = g_many + kPage * 20 + 8;  // inside pages 20-39, two written
  unsigned char* c = g_many + kPage * 48;      // pages 48-63, none written
  a[kPage * 2 + 1] = 7;
  b[kPage * 3] = 7;
  b[kPage * 10 - 1] = 7;
  std::vector<unsigned char> heap(kPage * 3, 9);
  const std::vector<OS_range> ranges = {
      {a, kPage * 16}, {b, kPage * 19}, {c, kPage * 16}, {heap.data(), heap.size()}, {a + 3, 10}};
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> alone(ranges.size()), together(ranges.size());
  for (std::size_t k = 0; k < ranges.size(); k++)
    OS_touched_spans(ranges[k].p, ranges[k].n,
                     [&](std::size_t at, std::size_t n) { alone[k].push_back({at, n}); });
  OS_touched_spans(ranges, [&](std::size_t k, std::size_t at, std::size_t n) { together[k].push_back({at, n}); });
  EXPECT_EQ(together, alone);
  EXPECT_TRUE(together[2].empty());
  EXPECT_EQ(resident(g_many, kBytes), 3);

  OS_zero_memory(ranges);
  EXPECT_EQ(resident(c, kPage * 16), 0);
  EXPECT_TRUE(all_zero(g_many, kBytes));
  EXPECT_TRUE(all_zero(heap.data(), heap.size()));
}

}  // namespace

namespace {

// The flags of the mapping that holds p, as the system lists them.
std::string mapping_flags(const void* p) {
  std::FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return "";
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  char line[512];
  bool inside = false;
  std::string flags;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long a = 0, b = 0;
    if (std::sscanf(line, "%lx-%lx ", &a, &b) == 2 && std::strchr(line, '-') < std::strchr(line, ' ')) {
      inside = at >= a && at < b;
    } else if (inside && std::strncmp(line, "VmFlags:", 8) == 0) {
      flags = line + 8;
      break;
    }
  }
  std::fclose(f);
  return flags;
}

bool asks_large_pages(const void* p) { return mapping_flags(p).find(" hg") != std::string::npos; }

}  // namespace

// Only the whole large pages inside a buffer ask for large pages: memory
// either side of it (another record's) keeps its small pages, and a buffer
// smaller than a large page is left alone.
TEST(LargePages, OnlyTheWholeLargePagesInsideTheBufferAskForThem) {
  constexpr std::size_t big = OS_LARGE_PAGE_BYTES;
  void* m = mmap(nullptr, 5 * big, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  unsigned char* a = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(m) + big - 1) & ~(big - 1));
  // Two large pages and a little, starting a page past a boundary: only the
  // second large page lies whole inside.
  unsigned char* buffer = a + kPage;
  OS_prefer_large_pages(buffer, 2 * big);
  const bool system_has_them = access("/sys/kernel/mm/transparent_hugepage/enabled", F_OK) == 0;
  EXPECT_FALSE(asks_large_pages(buffer));
  EXPECT_EQ(asks_large_pages(a + big), system_has_them);
  EXPECT_EQ(asks_large_pages(a + 2 * big - 1), system_has_them);
  EXPECT_FALSE(asks_large_pages(a + 2 * big));
  // A buffer within one large page asks for nothing.
  OS_prefer_large_pages(a + 3 * big + kPage, big - 2 * kPage);
  EXPECT_FALSE(asks_large_pages(a + 3 * big + kPage));
  // The memory reads and writes as before.
  std::memset(buffer, 7, 2 * big);
  EXPECT_EQ(buffer[big + 5], 7);
  munmap(m, 5 * big);
}
