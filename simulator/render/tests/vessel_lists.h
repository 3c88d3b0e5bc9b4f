// The four vessels' display lists made as the simulator's start-up makes
// them, for the ship tests and benchmark.
#pragma once

#include <GL/gl.h>

// Compiles the carrier's, frigate's, oil platform's and oil rig's lists in
// `mode` (GL_COMPILE, or GL_COMPILE_AND_EXECUTE to see them drawn as they
// compile), each from the state the start-up sets before it; the kit then
// forgets its state.
void make_vessel_lists(GLenum mode);
