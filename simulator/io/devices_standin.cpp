// Least forms of the device and data-output steps the world update calls:
// no joystick, no looping sound to keep up, nothing sent to a motion
// platform; a data channel carries its number and eight zeros.
#include "platform/hl_types.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/io/sound.h"

void SOUND_maintain() {}
void JOY_get() {}
void motion_platform() {}

void in_out_dat(int out_type, int index, int data) {
  if (out_type != 1 || data < 0 || data >= 200) return;
  net_data[data].index = index;
  for (float& d : net_data[data].data) d = 0.0f;
}
