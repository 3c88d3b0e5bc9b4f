// The special aircraft window: the aircraft files of the shuttle, tow,
// refuelling and drop starts, and where the refuelling and carrier aircraft
// fly. It edits the settings only; the starts read them later.
#include <cstring>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/ui/chosen_file.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

// The name shown for a path: what follows its last '\', ':' or '/', looked
// for from the end back to the second character (a separator in the first
// place does not count); else the whole path.
std::string special_acf_shown_name(const char* path) {
  const size_t n = std::strlen(path);
  for (size_t i = n; i-- > 1;)
    if (path[i] == '\\' || path[i] == ':' || path[i] == '/') return std::string(path + i + 1);
  return std::string(path);
}

void manage_acf() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 13, 10.0f, 10.0f, mnw.win_dx - 20.0f, 206.0f, "", &x2, &y2);
  BTN_subwin(0.0f, 13, 10.0f, y2, mnw.win_dx - 20.0f, -1.0f, "", &x2, &y2);

  struct role {
    char* path;
    int text;
  } const roles[5] = {{set.acf_path_shuttle, 618},
                      {set.acf_path_tow, 619},
                      {set.acf_path_ref_airforce, 691},
                      {set.acf_path_ref_navy, 692},
                      {set.acf_path_carry, 693}};
  for (int k = 0; k < 5; k++) {
    std::string name = special_acf_shown_name(roles[k].path);
    std::string path(roles[k].path);
    // The dialog sets the copy to the chosen file's full path, or leaves it
    // on Cancel; a path the setting cannot hold is refused.
    if (BTN_select_file(55.0f, 350.0f - 25.0f * (float)k, &name, &path, 4, 998, stl.text[roles[k].text]))
      store_chosen_text(path, roles[k].path, sizeof set.acf_path_shuttle);
  }

  BTN_flt(205.0f, 165.0f, &set.ref_v_ktas, 5, 0, 0, stl.text[694]);
  BTN_flt(195.0f, 115.0f, &set.ref_alt_ft, 6, 0, 0, stl.text[695]);
  BTN_flt_range(225.0f, 65.0f, &set.ref_psi_true, 3, 0, 0.0f, 360.0f, stl.text[696]);
  BTN_flt(285.0f, 165.0f, &set.car_v_ktas, 5, 0, 0, stl.text[697]);
  BTN_flt(275.0f, 115.0f, &set.car_alt_ft, 6, 0, 0, stl.text[698]);
  BTN_flt_range(305.0f, 65.0f, &set.car_psi_true, 3, 0, 0.0f, 360.0f, stl.text[699]);
}
