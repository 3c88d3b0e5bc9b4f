#include "fuzz/image_fuzz.h"

// No PNG of the same name is ever written, so the BMP reader reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_image("picture.bmp", data, size);
  return 0;
}
