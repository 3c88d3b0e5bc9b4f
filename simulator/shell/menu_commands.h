// The simulator's menu commands: APPLICATION_handlemenu (frame/hl_app.h).
#pragma once

// The snapshot a situation or replay starts from: the recorded one with the
// earliest time (the lower index on a tie), 0 when none is recorded.
int SHELL_earliest_snapshot();
