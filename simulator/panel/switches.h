// What the switch rules share inside the panel: one call of the switch
// routine, its mouse tests and the frame it leaves to draw.
#pragma once

// One call of update_dashbool. In panel mode the mouse acts and the frame
// is drawn; a command acts once and nothing is drawn or hit-tested, since
// the slot origin and mouse of the frame belong to whatever slot was last
// drawn, not to the switch being commanded.
struct switch_call {
  bool panel;    // called by the panel walk for its slot
  int en;        // engine or gear leg the walk bound to the slot
  int val = -1;  // the frame to show, -1 none
  int val_max = -1;

  // A press inside the box this pass (panel mode only); sets the hand.
  bool click(float x1, float y1, float x2, float y2) const;
  // The button held inside the box (panel mode only); sets the hand.
  bool held(float x1, float y1, float x2, float y2) const;
  // A click or the command: what makes a push switch act once.
  bool pressed(float x1, float y1, float x2, float y2) const { return !panel || click(x1, y1, x2, y2); }
  // The step of a selector on the box +-12 split on its diagonal, or on
  // its horizontal line when vertical: +1 or -1 in the frame of a press,
  // 0 otherwise and always in command mode.
  int step(bool vertical = false) const;
  void show(int frame, int last) {
    val = frame;
    val_max = last;
  }
};

// The rules of the gear, brake, jettison, tank, clutch, ignition, fuel,
// weapon, fire-rate and knots/Mach switches; false for any other type.
bool special_switch(int type, switch_call& c);

// The arming selectors turned to the position that arms `armed` (G, R, M,
// B, A for all four, ' ' for off) on the first selector of the user's
// panel that has one, as the pilot would turn it; false when none has.
bool weapon_selector_to(char armed);
