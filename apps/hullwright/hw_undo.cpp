// The undo history: two stacks of whole snapshots and one open command; and
// the digit fields that open a command before each step.
#include "apps/hullwright/hw_undo.h"

#include <utility>

#include "frame/hl_btn.h"

namespace {

// Both stacks keep the oldest step at the front and the newest at the back. A step holds the state
// from before its command ran, so restoring the back of sUndo takes that command back.
std::vector<xundo_t> sUndo;
std::vector<xundo_t> sRedo;
xundo_t sCommand;
bool sCommandInProgress = false;

// Moves the newest step of `from` onto `to`, first keeping the current state
// there under the step's name.
void trade(std::vector<xundo_t>& from, std::vector<xundo_t>& to) {
  if (from.empty()) return;
  // The current state must be saved before the restore overwrites it, or the opposite move would
  // have nothing to return to. The name is copied by hand because APPLICATION_saveundo leaves it
  // alone. Each trade moves one step across, so the two stacks together never grow and Redo needs
  // no trimming.
  xundo_t now;
  now.cmd = from.back().cmd;
  APPLICATION_saveundo(&now);
  to.push_back(std::move(now));
  APPLICATION_restoreundo(&from.back());
  from.pop_back();
}

std::vector<std::string> names(const std::vector<xundo_t>& stack) {
  std::vector<std::string> out;
  for (const xundo_t& u : stack) out.push_back(u.cmd);
  return out;
}

}  // namespace

void UNDO_BeginCommand(const char* inCommandName) {
  sCommand.cmd = inCommandName ? inCommandName : "";
  APPLICATION_saveundo(&sCommand);
  sCommandInProgress = true;
}

void UNDO_CompleteCommand() {
  if (sCommandInProgress) sUndo.push_back(sCommand);
  sCommandInProgress = false;
  sRedo.clear();
  // Drops from the oldest end: with 41 steps, begin() to end() - 40 covers just the first.
  if (sUndo.size() > UNDO_MAX_STEPS)
    sUndo.erase(sUndo.begin(), sUndo.end() - UNDO_MAX_STEPS);
}

void UNDO_AbortCommand() {
  // Without an open command sCommand may hold a stale snapshot, which must not be restored.
  if (!sCommandInProgress) return;
  APPLICATION_restoreundo(&sCommand);
  sCommandInProgress = false;
}

void UNDO_Undo() { trade(sUndo, sRedo); }
void UNDO_Redo() { trade(sRedo, sUndo); }

void UNDO_PurgeUndo() {
  sUndo.clear();
  sRedo.clear();
}

UNDO_Command::UNDO_Command(const char* inCommand) : mCommited(false) {
  UNDO_BeginCommand(inCommand);
}

UNDO_Command::~UNDO_Command() {
  if (mCommited)
    UNDO_CompleteCommand();
  else
    UNDO_AbortCommand();
}

std::vector<std::string> UNDO_undo_names() { return names(sUndo); }
std::vector<std::string> UNDO_redo_names() { return names(sRedo); }
bool UNDO_command_open() { return sCommandInProgress; }

int BTN_flt_range_undo(float x, float y, float* var, int dig, int dec, float lo, float hi,
                       std::string label0, const char* undo) {
  return BTN_flt_range_stepped(x, y, var, dig, dec, lo, hi, std::move(label0),
                               undo ? UNDO_BeginCommand : nullptr, undo);
}

int BTN_flt_undo(float x, float y, float* var, int dig, int dec, int sign, std::string label0,
                 const char* undo) {
  float lo = 0, hi = 0;
  // When no limits can be worked out, the field is skipped and 0 reports no change.
  if (!BTN_flt_limits(dig, dec, sign, label0, &lo, &hi)) return 0;
  return BTN_flt_range_undo(x, y, var, dig, dec, lo, hi, std::move(label0), undo);
}
