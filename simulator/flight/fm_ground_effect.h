// Ground effect: near the ground a wing or a horizontal rotor lifts more and
// has less induced drag.
#pragma once

// Height (m) above the terrain under the centre of gravity of part en's
// ground-effect point (a wing's mid-span, a disc's hub); 0 for a part that
// takes no ground effect (fins, discs tilted 45 degrees or more from level,
// bodies, gear).
float ret_ge_hgt_mtrs(int en);

// The lift factor (1 at or above one mean chord, up to 2 at the ground) and
// the induced-drag factor (1 at or above one span, down to 0 at the ground)
// of a part at height h (m) with mean chord mac and semispan semilen; both 1
// when h is not above 0.
float ground_effect_cl(float h, float mac);
float ground_effect_cd(float h, float semilen);
