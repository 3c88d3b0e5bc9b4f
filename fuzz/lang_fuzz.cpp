// A language text file.
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    MACIBM_init_zero_records();
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::put_file("text.txt", data, size);
  // A fatal alert ends only this read: guarded catches its XException, so the target still returns
  // 0 for the next input.
  fuzz::guarded([&] { LANG_read_texts(path); });
  return 0;
}
