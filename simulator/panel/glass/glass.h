// The glass flight display's shared drawers, which the head-up display
// uses for its own trend slot.
#pragma once

// The speed trend vector of the current slot: where the indicated speed
// will be in 5 s, from a filtered acceleration that every trend slot shares.
void update_glass_ASI_trend();

// The glass heading display of the current slot: a tape (167, and the
// head-up display's 558) or a rose (168 and 557 half, clipped to their
// window; 169 full).
void update_glass_HSI();
// The HSI's source selection, 0 NAV 1, 1 NAV 2, 2 GPS (anything else reads
// as NAV 1), and the receiver it shows: 0, 1 or 4.
int glass_hsi_sel();
int glass_hsi_receiver();

// The supplementary window of the current slot (173-180, 182-184, 451,
// 452, 586-588, 596), inside the element drawer's gate and light.
void update_EFIS_supplement();

// The visible width and height of the current slot's layer, 0 for a layer
// that was not loaded.
float glass_vis_w(int layer);
float glass_vis_h(int layer);
// Frame `frame` of the `n` of the current slot's layer, lit and unrotated,
// at slot point (x, y); a position that is no number is taken as 0.
void glass_frame(int layer, int frame, int n, float x = 0.0f, float y = 0.0f);
