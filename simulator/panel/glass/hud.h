// The head-up display: its slots (types 553 to 572) handed over one at a
// time by the overlay pass, the combiner glass that folds down when the HUD
// is switched on, and the symbology drawn over the outside view.
#pragma once

// How far the combiner glass is down: 0 stowed, 1 fully deployed. It lives
// for the whole run and moves one step for every HUD slot handed over.
extern float HUD_deploy_rat;

// Slot n of the user's aircraft: the deployment step, the two gates (glass
// in view 1500; symbology in 1500 when deployed and powered, always in
// 1524), the slot's origin and scale, then its element.
void HUD_reg_plot(int n);

// The offset in panel units of a direction a degrees off the view axis, on
// the frustum the 3-D pass sets, held at 89 degrees.
float hud_offset(float a_deg);

// The horizon element (554) of the current slot.
void hud_horizon();
// The tapes, scales, read-outs, lamps and annunciator (555 to 572) of the
// current slot.
void hud_element();
