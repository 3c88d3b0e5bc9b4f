// Least forms of the joystick steps the world update calls: no joystick.
#include "platform/hl_types.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"

void JOY_get() {}
// The button functions act on the controls once the joystick buttons exist.
void JOY_press_one(int) {}
void JOY_press_always(int) {}
void JOY_release_one(int) {}
void JOY_release_always(int) {}
