// A frame without a window for the tests and the benchmark: the pass runs on
// a clock the test sets, input comes through the real event queue, and the
// program hooks record what reaches them.
#pragma once

#include <utility>
#include <vector>

namespace frame_support {

// The clock the passes read, in seconds.
extern float now;
// Every APPLICATION_handlekey call since the last reset, as (kind, code).
extern std::vector<std::pair<int, int>> keys;
// Every APPLICATION_handlemenu code since the last reset.
extern std::vector<int> menus;
extern int updates;

// Records zeroed, a 1024 x 768 simulator screen, the pass state as at start,
// the test clock at 0 and the window painted once, so that the next pass is
// the first full one.
void start_frame(int x_res = 1024, int y_res = 768);
// One pass at time t.
void pass_at(float t);

}  // namespace frame_support
