// The glass flight display's shared drawers, which the head-up display
// uses for its own trend slot.
#pragma once

// The speed trend vector of the current slot: where the indicated speed
// will be in 5 s, from a filtered acceleration that every trend slot shares.
void update_glass_ASI_trend();
