// A menu file, read as the English menus of the work folder.
#include "frame/hl_init.h"
#include "frame/hl_menu.h"
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  MACIBM_init_zero_records();
  men_path = fuzz::work_folder();
  mnw.lang = 0;
  fuzz::put_file("english/menus.txt", data, size);
  fuzz::guarded([] { MACIBM_read_menus("menus.txt"); });
  return 0;
}
