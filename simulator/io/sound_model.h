// The sound model's own state (SOUND_maintain is declared with the engine).
#pragma once

// The next pass takes the camera's distance as it finds it: the passes in
// between (a window, a pause) were not motion.
void SOUND_model_resync();
// Back to the state of the program's start (tests).
void SOUND_model_reset();
