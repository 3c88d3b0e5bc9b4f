// Preference, situation, replay, resolution and end-user-terms files: the
// first byte picks the kind (modulo 5), the rest is the file.
#include "fuzz/fuzz_support.h"
#include "platform/io_prf.h"
#include "simulator/ui/set_struct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  if (size == 0) return 0;
  const int kind = data[0] % 5;
  const std::string path = fuzz::put_file("input.prf", data + 1, size - 1);
  fuzz::guarded([&] { handle_prefs(kind, PRF_READ, path); });
  return 0;
}
