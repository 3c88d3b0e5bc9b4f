/*
 * Hands each fuzzer input to fuzz_image under the name image.png.
 */
#include "fuzz/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_image("image.png", data, size);
  return 0;
}
