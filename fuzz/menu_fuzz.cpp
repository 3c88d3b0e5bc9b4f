// A menu file, read as the English menus of the work folder. The records are
// made once; each input starts from menus without texts.
#include "frame/hl_init.h"
#include "frame/hl_menu.h"
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    MACIBM_init_zero_records();
    return true;
  }();
  (void)ready;
  for (int m = 0; m < MENU_COUNT; m++) {
    stl.menu_name[m].clear();
    for (int k = 0; k < MENU_ITEMS; k++) stl.item_name[m][k].clear();
  }
  men_path = fuzz::work_folder();
  mnw.lang = 0;
  fuzz::put_file("english/menus.txt", data, size);
  fuzz::guarded([] { MACIBM_read_menus("menus.txt"); });
  return 0;
}
