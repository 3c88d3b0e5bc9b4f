// The three hooks through which the frame calls each program.
#pragma once

// The program's work for one pass: update and draw the main view or the open window.
void APPLICATION_update();
// A key: kind 0 a plain character, 1 a special key, 3 with Ctrl held, 4 a
// function key (50..73); in the simulator also kind 2 from the joysticks.
void APPLICATION_handlekey(int kind, int code);
// The menu command with this item code.
void APPLICATION_handlemenu(int item_code);
