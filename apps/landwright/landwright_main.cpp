// Entry point of the program. Until its editing windows are built,
// Landwright finishes its start-up screen, shows its empty window with working
// menus and quits from the File menu or the window's close button.
#include "apps/common/empty_editor.h"
#include "apps/landwright/set_struct.h"

namespace {

constexpr int kQuit = 307;  // File > Quit

}  // namespace

int main(int, char**) { return EDITOR_run_empty(kQuit); }
