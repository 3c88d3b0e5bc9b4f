// The unit constants every program starts with.
#pragma once

// Sets the planet and unit constants of `con` as every program starts with
// them: the frame's start-up and the data tools set them alike, so what a
// tool derives from a design is what a program derives, to the last bit.
void set_unit_constants();
