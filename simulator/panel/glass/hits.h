// The synthetic view inset of the panel (191, 435, 589).
#pragma once

// The weapon station the guide (435) looks from: the last station carrying
// a type 14 or 21 weapon, a released one still flying (action 1) before
// any other; -1 for none.
int hits_station();
