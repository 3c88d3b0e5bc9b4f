// The frame hooks of an editor whose editing windows are not built yet: it
// finishes its start-up screen, shows its empty window with working menus
// and quits from the File menu or the window's close button. The program
// keeps its own settings and menu commands; it hands over the command of
// its File menu's Quit item.
#pragma once

// Runs the program with scripted test input installed; the exit status.
int EDITOR_run_empty(int quit_command);
