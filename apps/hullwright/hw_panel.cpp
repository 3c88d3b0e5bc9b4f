// The panel editor's selection and the undo snapshots of the open window:
// the panel's 300 slots in window 602, a body's nodes in a body window.
#include <string>

#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

// Takes and restores the undo snapshots of what the top window edits, and tells which body that
// is. Saving and restoring both choose what to copy from mnw.top_win: window 602 gives the
// instrument slots, extras and selection, a body window the nodes and locks of the part that
// get_edit_body names. A snapshot must therefore be restored under the kind of window it was taken
// in. The list sizes are checked before anything is written back, and a mismatch ends in a fatal
// alert.
std::set<int> glo_ins_sel;

namespace {

constexpr int PANEL_WIN = 602;
constexpr int SLOTS = 300;
// The lock table's station rows a part, and the part without a grid whose
// rows hold the fuselage's further stations.
constexpr int LOCK_ROWS = 12, FUSELAGE = 44, SPARE_LOCK_PART = 67;

[[noreturn]] void undo_problem(const char* expected, const char* list) {
  APP_alert("Internal undo problem in HW", expected, list, "", ALERT_FATAL);
  ALERT_stop();
}

template <class L>
void check_panel(const L& list, const char* name) {
  if (list.size() != SLOTS)
    undo_problem("Expected last cmd to be a panel command, but it is not.", name);
}

template <class L>
void check_body(const L& list, size_t n, const char* name) {
  if (list.size() != n) undo_problem("Expected last cmd to be a body cmd, but it was not.", name);
}

}  // namespace

// Returns the part's index in the body arrays and sets its two dimensions, or returns -1 and
// leaves both untouched. Tabs shift the index: tab 2 of window 612 gives 45 + 2 = 47. Window 908
// has a body only on tab 3.
int get_edit_body(int* sdim, int* rdim) {
  auto dims = [&](int s, int r) {
    *sdim = s;
    *rdim = r;
  };
  switch (mnw.top_win) {
    case 611: dims(20, 18); return FUSELAGE;
    case 612: dims(12, 18); return 45 + set.bodyW_tab;
    case 613: dims(12, 18); return 53 + set.naceW_tab;
    case 614: dims(8, 10); return 61 + set.fairW_tab;
    case 908:
      if (set.wbldW_tab != 3) return -1;
      dims(12, 18);
      return 24;
    default: return -1;
  }
}

// Returns a reference, so saving reads and restoring writes through one mapping. Fuselage station
// 14 is row 14 - 12 = 2 of part 67.
char& HW_node_lock(int en, int s, int r) {
  if (en == FUSELAGE && s >= LOCK_ROWS) return set.body_locked[SPARE_LOCK_PART][s - LOCK_ROWS][r];
  return set.body_locked[en][s][r];
}

void APPLICATION_saveundo(xundo_t* u) {
  // Every list is emptied first, since only those of the top window are filled again.
  u->ins_type.clear();
  u->ins_size.clear();
  u->ins_x.clear();
  u->ins_y.clear();
  u->body_X.clear();
  u->body_Y.clear();
  u->body_Z.clear();
  u->body_l.clear();
  u->extras.clear();
  const veh_struct& a = veh[0];
  if (mnw.top_win == PANEL_WIN) {
    u->extras.resize(1);
    copy_panel_extras(u->extras[0], a);
    u->ins_type.assign(a.ins_type, a.ins_type + SLOTS);
    u->ins_size.assign(a.ins_size, a.ins_size + SLOTS);
    u->ins_x.assign(a.ins_x, a.ins_x + SLOTS);
    u->ins_y.assign(a.ins_y, a.ins_y + SLOTS);
    u->selection = glo_ins_sel;
  }
  int sdim = 0, rdim = 0;
  const int en = get_edit_body(&sdim, &rdim);
  if (en < 0) return;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      u->body_X.push_back(a.body_X[en][s][r]);
      u->body_Y.push_back(a.body_Y[en][s][r]);
      u->body_Z.push_back(a.body_Z[en][s][r]);
      u->body_l.push_back(HW_node_lock(en, s, r));
    }
}

void APPLICATION_restoreundo(xundo_t* u) {
  veh_struct& a = veh[0];
  if (mnw.top_win == PANEL_WIN) {
    check_panel(u->ins_type, "ins_type");
    check_panel(u->ins_size, "ins_size");
    check_panel(u->ins_x, "ins_x   ");
    check_panel(u->ins_y, "ins_y   ");
    for (int n = 0; n < SLOTS; n++) {
      a.ins_type[n] = u->ins_type[n];
      a.ins_size[n] = u->ins_size[n];
      a.ins_x[n] = u->ins_x[n];
      a.ins_y[n] = u->ins_y[n];
    }
    glo_ins_sel = u->selection;
    if (!u->extras.empty()) copy_panel_extras(a, u->extras[0]);
  }
  int sdim = 0, rdim = 0;
  const int en = get_edit_body(&sdim, &rdim);
  if (en < 0) return;
  const size_t n = static_cast<size_t>(sdim) * rdim;
  check_body(u->body_X, n, "body_X");
  check_body(u->body_Y, n, "body_Y");
  check_body(u->body_Z, n, "body_Z");
  check_body(u->body_l, n, "body_l");
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      // Matches the push order of the save: fuselage station 2, node 5 is entry 2 * 18 + 5 = 41.
      const size_t i = static_cast<size_t>(s) * rdim + r;
      a.body_X[en][s][r] = u->body_X[i];
      a.body_Y[en][s][r] = u->body_Y[i];
      a.body_Z[en][s][r] = u->body_Z[i];
      HW_node_lock(en, s, r) = u->body_l[i];
    }
}

int is_showing(int, int) { return 1; }

int has_shiftkey() { return OS_shift_down() ? 1 : 0; }
int has_optionkey() { return OS_alt_down() ? 1 : 0; }
int has_capslock() { return OS_caps_lock() ? 1 : 0; }
