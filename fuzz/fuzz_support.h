// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput
// and hands one input to one reader of outside input, the way the program
// meets such a file: as a file in a folder. Alerts show nothing: a fatal
// one ends the reader's call with an XException, as in the tests, which the
// target catches; only a crash or a sanitizer report is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/hl_exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Installs the quiet alert sink (once).
void quiet_alerts();
// This process's own temporary folder, ending in '/' (made once, removed at exit).
const std::string& work_folder();
// Writes the bytes to `name` below the work folder (folders made as needed)
// and returns the file's full path.
std::string put_file(const std::string& name, const uint8_t* data, size_t size);

// Runs a reader; a fatal alert it raises ends it like the program's stop would.
template <typename F>
void guarded(F f) {
  try {
    f();
  } catch (const XException&) {
  }
}

}  // namespace fuzz
