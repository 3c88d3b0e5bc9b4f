// The panel's warning lamps: each lights from the lamp code the flight loop
// computes every frame. The three master lamps are also buttons that cancel
// themselves, and the test button lights every lamp while it is held. The
// whole instrument needs the bus: without it nothing shows and no click is
// taken, so the panel shows through.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

// The lamp code of a lamp type, and whether it is an engine mask (codes 10
// to 17) rather than a flag; -1 for types that are no lamp.
int lamp_code(int type, bool& per_engine) {
  per_engine = false;
  switch (type) {
    case 355: return 0;
    case 138: return 1;
    case 376: return 2;
    case 356: return 3;
    case 357: return 4;
    case 358: return 5;
    case 359: return 6;
    case 367: return 7;
    case 609: return 8;
    case 610: return 9;
    default: break;
  }
  per_engine = true;
  switch (type) {
    case 360: return 10;
    case 361: return 11;
    case 362: return 12;
    case 363: return 13;
    case 364: return 14;
    case 365: return 15;
    case 366: return 16;
    case 386: return 17;
    default: return -1;
  }
}

int* master_flag(int type) {
  switch (type) {
    case 355: return &set.master_caution_working;
    case 138: return &set.master_warning_working;
    case 376: return &set.master_accept__working;
    default: return nullptr;
  }
}

}  // namespace

void update_annunciator(int en) {
  if (tot_volt_avail() <= 0.1f) return;
  const int type = ins_type;

  if (type == 368) {
    const int pressed = but_mouse_region(-10, -10, 10, 10, 1) ? 1 : 0;
    plot_ins_overlay(0, 0, 0, pressed, 2, 0, 0, 1);
    if (pressed) set.annunciator_test_timeout = mnw.totl_time + 2.0f * mnw.prd_FM;
    return;
  }

  // A click cancels a master lamp; it goes dark once the flight loop has
  // seen the cancelled flag.
  if (int* flag = master_flag(type))
    if (but_mouse_region(-15, -15, 15, 15, 0)) *flag = 0;

  bool per_engine = false;
  const int k = lamp_code(type, per_engine);
  if (k < 0) return;
  int lit;
  if (per_engine) lit = get_ann_code_eng(set.ann_code[k], en);
  else if (type == 355) lit = set.ann_code[0] != 0 && intround(mnw.totl_time * 2.5f) % 2 != 0;  // 0.4 s on, 0.4 s off
  else lit = set.ann_code[k] != 0;
  plot_ins_overlay(0, 0, 0, lit, 2, 1, 0, 1);
}
