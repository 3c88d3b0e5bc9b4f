// A land texture's autogen file, read into a texture slot as the
// terrain reads it when it loads the texture. The autogen object folder is
// empty here, so every object the file names is one not found. The file
// comes with the scenery: a fatal alert while it is read is a finding, for
// the reader refuses a damaged file with a line.
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/render/autogen.h"

namespace {

bool g_fatal = false;

void sink(const alert_record& a) {
  if (a.type == ALERT_FATAL) {
    std::fprintf(stderr, "fatal alert from %s:%d: %s\n", a.file.c_str(), a.line_no, a.line[0].c_str());
    g_fatal = true;
    throw XException();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ALERT_set_sink(sink);
  g_fatal = false;
  static const bool ready = [] {
    app_path.clear();
    aut_path = fuzz::work_folder() + "AutoGen:";
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::put_file("terrain/town0_000.txt", data, size);
  fuzz::guarded([&] { grab_tex_specs(path, 3); });
  if (g_fatal) __builtin_trap();
  return 0;
}
