// The text scanners. The first byte holds the steps: the mapped scanners
// walk the rest of the input as a buffer (binary and text, numbers, words
// and lines, in an order picked by the input), then the stream scanners
// read it as a text file opened through the file layer.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/hl_scan.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

void mapped(const unsigned char* d, int n, unsigned steps) {
  int c = 0;
  std::string word;
  for (int k = 0; k < 4096 && c < n; k++) {
    const int before = c;
    switch ((steps + (unsigned)k) % 9) {
      case 0: TXT_MAP_int_scan(d, c, n); break;
      case 1: TXT_MAP_flt_scan(d, c, n); break;
      case 2: TXT_MAP_str_scan_space(d, c, n, &word); break;
      case 3: TXT_MAP_str_scan_eoln(d, c, n, &word); break;
      case 4: TXT_MAP_finish_line(d, c, n); break;
      case 5: BIN_MAP_int_scan(d, c, n); break;
      case 6: BIN_MAP_shr_scan(d, c, n); break;
      case 7: BIN_MAP_lon_scan(d, c, n); break;
      default: BIN_MAP_chr_scan(d, c, n); break;
    }
    TXT_MAP_eoln(d, c, n);
    TXT_MAP_continue(d, c, n);
    if (c < before || c > n) __builtin_trap();  // a cursor outside the buffer
    if (c == before) c++;
  }
}

void streamed(const std::string& path, unsigned steps) {
  if (!inf_open(path, 0, 0, 0)) return;
  char buf[64];
  std::string s;
  for (int k = 0; k < 512 && !inf[inf_use].fail(); k++) {
    switch ((steps + (unsigned)k) % 7) {
      case 0: int_scan("fuzz"); break;
      case 1: flt_scan("fuzz"); break;
      case 2: dob_scan("fuzz"); break;
      case 3: chr_scan("fuzz"); break;
      case 4: str_scan(buf, sizeof buf, (int)(steps & 1)); break;
      case 5: wrd_scan(s, 40, (int)((steps >> 1) & 1)); break;
      default: str_scan_to_EOL(s); break;
    }
  }
  inf[inf_use].close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  if (size == 0 || size > (1u << 20)) return 0;
  const unsigned steps = data[0];
  mapped(data + 1, (int)size - 1, steps);
  const std::string path = fuzz::put_file("scan.txt", data + 1, size - 1);
  fuzz::guarded([&] { streamed(path, steps); });
  return 0;
}
