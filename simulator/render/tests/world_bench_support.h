// What the benchmarks that draw the world share: a window, and the default
// region loaded as the program loads it at start.
#pragma once

// A 1024 x 768 window with the drawing kit's fixed state. False without a
// display or a window.
bool bench_open_window();
// That window (once), and the default region around (lat, lon) with the
// user's aircraft `agl` metres above the ground there, heading `psi`, on a
// June noon with 40 km visibility. The ground height under it goes to
// `ground_y`.
bool bench_open_world(double lat, double lon, float agl, float psi, float* ground_y);
