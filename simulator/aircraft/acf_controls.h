// Control surfaces of the wing-type parts: what fraction of the local chord
// a surface takes at a station along the part.
#pragma once

// Surface kinds: 0 aileron 1, 1 aileron 2, 2 spoiler 1, 3 spoiler 2, 4 yaw
// brake, 5 elevator, 6 rudder, 7 flap, 8 speed brake.
//
// The chord fraction of surface kind `control` of aircraft p at span
// position el (in elements from the root, fractions allowed) of part en.
// The surface's chord runs linearly from its root station (root chord ratio)
// to its tip station (tip chord ratio), extrapolated beyond them; equal
// stations give the mean of the two. Another kind, or a station where the
// part has no chord, gives 0.
float control_crat(int p, int en, float el, int control);
