// The editor's undo history and the snapshots it keeps. Every undoable action
// opens a command, which snapshots the open editor's state; completing it
// makes that snapshot the newest step. Undo and Redo trade the current state
// for a step's snapshot. At most 40 steps are kept. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What an imported panel brings besides its slots: the cockpit and HUD kind,
// the HUD and yaw-string placement, the speed units and the custom gauges.
// Named as in the aircraft record, so one copy serves both directions.
struct panel_extras {
  int32_t has_HOOPS_HUD, asi_is_kts, cockpit_type;
  float yawstring_x, yawstring_y, HUD_ctr_x, HUD_ctr_y[1], HUD_del_x, HUD_del_y;
  int32_t cus_rnd_use[50], cus_rnd_mirror[50], cus_rnd_label[50], cus_dig_use[50];
  float cus_rnd_lo_val[50], cus_rnd_hi_val[50], cus_rnd_lo_ang[50], cus_rnd_hi_ang[50];
  float cus_dig_offset[50], cus_dig_scale[50];
  int32_t cus_dig_dig[50], cus_dig_dec[50], cus_non_lin[50];
  float cus_doub_val[50];
};

template <class To, class From>
void copy_panel_extras(To& d, const From& s) {
  d.has_HOOPS_HUD = s.has_HOOPS_HUD;
  d.asi_is_kts = s.asi_is_kts;
  d.cockpit_type = s.cockpit_type;
  d.yawstring_x = s.yawstring_x;
  d.yawstring_y = s.yawstring_y;
  d.HUD_ctr_x = s.HUD_ctr_x;
  d.HUD_ctr_y[0] = s.HUD_ctr_y[0];
  d.HUD_del_x = s.HUD_del_x;
  d.HUD_del_y = s.HUD_del_y;
  for (int n = 0; n < 50; n++) {
    d.cus_rnd_use[n] = s.cus_rnd_use[n];
    d.cus_rnd_lo_val[n] = s.cus_rnd_lo_val[n];
    d.cus_rnd_hi_val[n] = s.cus_rnd_hi_val[n];
    d.cus_rnd_lo_ang[n] = s.cus_rnd_lo_ang[n];
    d.cus_rnd_hi_ang[n] = s.cus_rnd_hi_ang[n];
    d.cus_rnd_mirror[n] = s.cus_rnd_mirror[n];
    d.cus_rnd_label[n] = s.cus_rnd_label[n];
    d.cus_dig_use[n] = s.cus_dig_use[n];
    d.cus_dig_offset[n] = s.cus_dig_offset[n];
    d.cus_dig_scale[n] = s.cus_dig_scale[n];
    d.cus_dig_dig[n] = s.cus_dig_dig[n];
    d.cus_dig_dec[n] = s.cus_dig_dec[n];
    d.cus_non_lin[n] = s.cus_non_lin[n];
    d.cus_doub_val[n] = s.cus_doub_val[n];
  }
}

// One snapshot: a value owning its lists. Which lists are filled depends on
// the window open when it was taken: the panel editor the four slot lists,
// the selection and the import's other fields (one entry), a body window the
// body's nodes (station-major).
struct xundo_t {
  std::string cmd;
  std::vector<int> ins_type;
  std::vector<float> ins_size;
  std::vector<float> ins_x;
  std::vector<float> ins_y;
  std::set<int> selection;
  std::vector<float> body_X;
  std::vector<float> body_Y;
  std::vector<float> body_Z;
  std::vector<char> body_l;
  std::vector<panel_extras> extras;
};

inline constexpr int UNDO_MAX_STEPS = 40;

// Opens a command under this name, snapshotting the current state. Beginning
// over an open command replaces its name and snapshot.
void UNDO_BeginCommand(const char* inCommandName);
// Closes the open command (if any) as the newest step; always empties the
// redo stack and keeps the newest 40 steps.
void UNDO_CompleteCommand();
// Closes the open command and puts back the state it snapshotted.
void UNDO_AbortCommand();
void UNDO_Undo();
void UNDO_Redo();
// Forgets both stacks; an open command stays open.
void UNDO_PurgeUndo();

// A command for the length of one action: Commit() once the change is made;
// leaving the scope without it takes the change back.
class UNDO_Command {
 public:
  explicit UNDO_Command(const char* inCommand);
  ~UNDO_Command();
  UNDO_Command(const UNDO_Command&) = delete;
  UNDO_Command& operator=(const UNDO_Command&) = delete;
  void Commit() { mCommited = true; }

 private:
  bool mCommited;
};

// What the history sees of its steps, for tests and diagnostics: the names
// on each stack, oldest first, and whether a command is open.
std::vector<std::string> UNDO_undo_names();
std::vector<std::string> UNDO_redo_names();
bool UNDO_command_open();

// ---- the snapshots, supplied by the editor ----------------------------------------------
// Fills the snapshot from the open window's state (its name untouched).
void APPLICATION_saveundo(xundo_t* inUndo);
// Writes the snapshot back into the open window's state; one that does not
// fit the open window is a fatal alert.
void APPLICATION_restoreundo(xundo_t* inUndo);

// The panel editor's selected slots, ascending.
extern std::set<int> glo_ins_sel;
// The body the open window edits, with its station and radius counts; -1
// (counts untouched) when it edits none.
int get_edit_body(int* sdim, int* rdim);
// The lock flag of node (part en, station s, radius r). The lock table has 12
// station rows a part; the fuselage's stations 12 to 19 keep theirs in the
// rows of part 67, which has no body grid.
char& HW_node_lock(int en, int s, int r);

// ---- number fields that record --------------------------------------------------------------
// The kit's digit fields, opening the command `undo` (when not null) before
// each digit step; the caller completes it in the pass they return 1.
int BTN_flt_range_undo(float x, float y, float* var, int dig, int dec, float lo, float hi,
                       std::string label0, const char* undo);
int BTN_flt_undo(float x, float y, float* var, int dig, int dec, int sign, std::string label0,
                 const char* undo);
