// The systems window: starter and battery, force feedback, the controls'
// manual reversion and the cabin's pressure differential.
#include "apps/hullwright/hw_windows.h"
#include "platform/hl_types.h"

namespace hw_systems {
const hw_row kRows[FIELDS] = {
    {{175, 365, 3, 2}, 'n', 0, 0, 529, HW_FIELD(starter_rat)},
    {{175, 315, 3, 2}, 'n', 0, 0, 530, HW_FIELD(battery_rat)},
    {{48, 225, 0, 0}, 'b', 0, 0, 37, HW_IFIELD(ff_hydraulic)},
    {{48, 195, 0, 0}, 'b', 0, 0, 38, HW_IFIELD(ff_stickshaker)},
    {{175, 155, 3, 2}, 'n', 0, 0, 100, HW_FIELD(manual_reversion_rat)},
    {{165, 65, 4, 2}, 'n', 0, 0, 324, HW_FIELD(max_press_diff)},
};
}  // namespace hw_systems

void HW_systems_window() {
  float x2 = 0, y2 = 0;
  HW_panel(-1, -1, -1, 106, HW_text(461), &x2, &y2);
  HW_panel(-1, y2, -1, 146, HW_text(403), &x2, &y2);
  HW_panel(-1, y2, -1, -1, HW_text(373));
  for (const hw_row& r : hw_systems::kRows) HW_row(r);
}
