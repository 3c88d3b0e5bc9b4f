// The region's forest fire (plot_fires is declared with the scenery passes).
#pragma once

// Test access: the fire line's shape and phases are drawn again at the next
// plot_fires, from the random generator's state then.
void fires_reset_for_tests();
