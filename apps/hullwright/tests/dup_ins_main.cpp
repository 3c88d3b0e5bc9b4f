// Hullwright with two instrument types given the same image, for the test
// of the start-up's duplicate check.
#include "apps/hullwright/hullwright.h"
#include "frame/hl_run.h"
#include "platform/hl_types.h"

int main(int, char**) {
  ins_path[7] = ins_path[3];
  return MACIBM_run(HW_before_init, HW_start);
}
