// The panel editor's keys: delete, select, scroll, zoom, undo, nudge and
// the drawing order.
#include <utility>

#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "platform/hl_types.h"

namespace {

// Turns key events into edits of the instruments in veh[0], with glo_ins_sel holding the slot
// numbers they act on. Characters come in with use_code 0 and arrow codes with use_code 1, and
// each set has its own switch. An edit of the slots sits between the building of an UNDO_Command
// and its Commit, so both happen around the writes. Scroll and zoom keys change only the view.
constexpr int SLOTS = 300;
constexpr int KEY_UP = 32256, KEY_LEFT = 31488, KEY_DOWN = 32000, KEY_RIGHT = 31744;
constexpr int SHIFT_UP = 50000, SHIFT_LEFT = 50001, SHIFT_DOWN = 50002, SHIFT_RIGHT = 50003;

void character(int c) {
  if (c == 8 || c == 46) {
    UNDO_Command cmd("Delete Instruments");
    // Type -1 marks a slot as empty, so deleting writes nothing else. The selection is then
    // cleared because its numbers would point at empty slots.
    for (int n : glo_ins_sel) veh[0].ins_type[n] = -1;
    glo_ins_sel.clear();
    cmd.Commit();
  } else if (c == 'd' || c == 'D') {
    glo_ins_sel.clear();
  } else if (c == 'a' || c == 'A') {
    UNDO_Command cmd("Total Selection");
    glo_ins_sel.clear();
    for (int n = 0; n < SLOTS; n++)
      if (veh[0].ins_type[n] != -1 && is_showing(n, 0)) glo_ins_sel.insert(n);
    cmd.Commit();
  }
  // A scroll offset is in screen pixels: 10 × zoom of them are 10 panel units.
  const float z = panel_scroll_zoom;
  switch (c) {
    case 'w': panel_scroll_dy += 10 * z; break;
    case 's': panel_scroll_dy -= 10 * z; break;
    case 'W': panel_scroll_dy += 20 * z; break;
    case 'S': panel_scroll_dy -= 20 * z; break;
    case 'e': panel_scroll_dx += 10 * z; break;
    case 'q': panel_scroll_dx -= 10 * z; break;
    case 'E': panel_scroll_dx += 20 * z; break;
    case 'Q': panel_scroll_dx -= 20 * z; break;
    case '-': do_panel_zoom(1, 0.5f, 8, mnw.mx, mnw.my); break;
    case '=': do_panel_zoom(1, 2, 8, mnw.mx, mnw.my); break;
    default: break;
  }
  // Scroll keys add to the offsets unchecked, so this call pulls the panel back to its limits.
  do_panel_constrain();
  if (c == 'z' || c == 'Z') UNDO_Undo();
  if (c == 'y' || c == 'Y') UNDO_Redo();
  if (c == '[') move_inst_order(-1);
  if (c == ']') move_inst_order(1);
}

}  // namespace

void PANEL_handlekey(int use_code, int int_key) {
  if (use_code == 0) {
    character(int_key);
    return;
  }
  if (use_code != 1) return;
  switch (int_key) {
    case KEY_UP: nudge_insts(0, 1); break;
    case KEY_LEFT: nudge_insts(-1, 0); break;
    case KEY_DOWN: nudge_insts(0, -1); break;
    case KEY_RIGHT: nudge_insts(1, 0); break;
    case SHIFT_UP: nudge_insts(0, 10); break;
    case SHIFT_LEFT: nudge_insts(-10, 0); break;
    case SHIFT_DOWN: nudge_insts(0, -10); break;
    case SHIFT_RIGHT: nudge_insts(10, 0); break;
    default: break;
  }
}

void nudge_insts(float dx, float dy) {
  UNDO_Command cmd("Nudge instruments.");
  for (int n : glo_ins_sel) {
    veh[0].ins_x[n] += dx;
    veh[0].ins_y[n] += dy;
  }
  cmd.Commit();
}

void move_inst_order(int spaces_to_move) {
  // The drawing order is the slot order, so a move swaps two neighbouring slots. With slot 7
  // selected and a step of 1, slots 7 and 8 trade contents and the selection becomes 8.
  if (glo_ins_sel.size() != 1) return;
  const int p1 = *glo_ins_sel.begin(), p2 = p1 + spaces_to_move;
  // A step past slot 0 or 299 ends here, before an undo command is built.
  if (p1 < 0 || p1 >= SLOTS || p2 < 0 || p2 >= SLOTS) return;
  UNDO_Command cmd("Change instrument order.");
  veh_struct& a = veh[0];
  std::swap(a.ins_type[p1], a.ins_type[p2]);
  std::swap(a.ins_size[p1], a.ins_size[p2]);
  std::swap(a.ins_x[p1], a.ins_x[p2]);
  std::swap(a.ins_y[p1], a.ins_y[p2]);
  glo_ins_sel.erase(p1);
  glo_ins_sel.insert(p2);
  cmd.Commit();
}
