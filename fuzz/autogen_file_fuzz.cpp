// A land texture's autogen file, read into a texture slot as the
// terrain reads it when it loads the texture. The autogen object folder is
// empty here, so every object the file names is one not found.
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/render/autogen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    app_path.clear();
    aut_path = fuzz::work_folder() + "AutoGen:";
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::put_file("terrain/town0_000.txt", data, size);
  fuzz::guarded([&] { grab_tex_specs(path, 3); });
  return 0;
}
