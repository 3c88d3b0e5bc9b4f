// What differs between the five programs in the frame's start-up, passes and
// shutdown. Each program links the part compiled for its own kind, which
// also does the steps that touch records only some programs have.
#pragma once

struct frame_program {
  const char* name;        // "Aviora": the menu and text files are this + ".txt"
  const char* prefs_name;  // the main preference file in "Resources:Preferences:"
  int eula;                // the end-user-terms marker path is set
  int tex_res;             // start value of mnw.tex_res
  int scale_from_res;      // the virtual-screen scale follows the resolution (else 1)
  int cycle_dump;          // the cycle-dump stream "Aviora.out" is opened
  int clock_advances_random;
  int land_use;            // the land-use table is read at start
  int devices;             // sound, speech and joysticks are started
  int plugins;             // the plug-in manager is started
  int main_prefs_at_exit;  // a normal exit writes the main preference file too
};

extern const frame_program FRAME_program;

// Points the program's extra image buffers (the simulator's panel images).
void FRAME_point_program_buffers();
// Zeroes the program's own settings record `set`.
void FRAME_zero_program_set();
// Empties the region grid's lists, the navigation and object lists and the
// land-use grid (the programs with region grids).
void FRAME_empty_region_grids();
