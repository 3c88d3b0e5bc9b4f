// What the world's drawing calls in other subsystems: the aircraft loader,
// sound, the autogen specifications, the region loader, flight starts and the
// plug-in hooks. Those not built yet have stand-ins of least behaviour that
// the real subsystem replaces (they are weak symbols).
#pragma once

#include <string>

#include "simulator/io/plugins.h"
#include "simulator/shell/flight_start.h"
#include "simulator/world/region.h"

// Loads aircraft slot p's design (stand-in: nothing).
void load_plane(int p);
// Fills sound slot `slot` from the WAV `name` in `folder` below the sounds
// folder (stand-in: nothing).
void SOUND_fill_buffer(int slot, const std::string& folder, const std::string& name);
// The autogen texture specifications (stand-in: nothing).
void init_tex_specs();
// Plug-in drawing hook at phase `phase`; non-zero lets the program draw
// (stand-in: 1).
int AVPDoDrawingHook(int phase);
