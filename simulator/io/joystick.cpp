// The least form of the joysticks: none are looked for yet.
#include "simulator/io/joystick.h"

#include "platform/hl_types.h"

void JOY_init() {}
void JOY_close() {}
void start_fire() { mnw.fire_key_is_down = 1; }
void stop_fire() { mnw.fire_key_is_down = 0; }
